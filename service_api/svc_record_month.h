#pragma once
// Month status record: which days of one month hold recordings, as the library
// reports them for a set of channels. Filled by the library's month query; the
// client copies it whole and reads the day statuses, the year and the month.

#include <list>

class CRecMonthResult
{
public:
    int nHead = 0; // unused
    int anDay[32] = {}; // anDay[d - 1] = status of day d: 0 none, 1 or 2 recordings
    int nYear = 0;
    int nMonth = 0; // 1 to 12
    std::list<long long> lstChn; // the channels asked about
    int nRequester = 0; // who asked: 0 page calendar, 1 timeline pop-up, 2 wall search

    // Status of day 1 to 31; any other day has none.
    int DayStatus(int day) const { return (day >= 1 && day <= 31) ? anDay[day - 1] : 0; }
};
