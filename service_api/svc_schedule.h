#pragma once
// Recording schedule records: a channel's local recording schedule and the schedule
// templates. Times of day are "hh:mm:ss" texts (the end of the day is "24:00:00"),
// converted with CCommonUtil::TimeStringToSecCount2 and SecCountToString2.

#include <list>
#include <string>

// One period of a day plan; empty when start and end both convert to 0 seconds.
class CPeriod
{
public:
    std::string strStart = "00:00:00";
    std::string strEnd = "00:00:00";
    int nKind = 0; // kept as stored; the client copies it with the resource
    int nRes = -1; // related patrol resource, -1 none

    bool operator==(const CPeriod& o) const
    {
        return strStart == o.strStart && strEnd == o.strEnd && nKind == o.nKind && nRes == o.nRes;
    }
    bool operator!=(const CPeriod& o) const { return !(*this == o); }
};

// The 8 periods of one day.
class CDayPlan
{
public:
    static const int kPeriods = 8;
    CPeriod aPeriod[kPeriods];

    bool operator==(const CDayPlan& o) const
    {
        for (int i = 0; i < kPeriods; ++i)
            if (aPeriod[i] != o.aPeriod[i])
                return false;
        return true;
    }
    bool operator!=(const CDayPlan& o) const { return !(*this == o); }
};

// A slot of the week: a header the client only carries, then the day plan.
class CPlanDay
{
public:
    unsigned char abHead[8] = {};
    CDayPlan stDay;

    bool operator==(const CPlanDay& o) const
    {
        for (int i = 0; i < 8; ++i)
            if (abHead[i] != o.abHead[i])
                return false;
        return stDay == o.stDay;
    }
    bool operator!=(const CPlanDay& o) const { return !(*this == o); }
};

// A dated holiday.
class CExPlanBean
{
public:
    int nNo = 0; // 1, 2, ... in list order
    std::string strDate; // "yyyy-MM-dd"
    CDayPlan stDay;

    bool operator==(const CExPlanBean& o) const { return nNo == o.nNo && strDate == o.strDate && stDay == o.stDay; }
    bool operator!=(const CExPlanBean& o) const { return !(*this == o); }
};

// A week schedule: slot 0 the general holiday plan, slots 1 to 7 Monday to Sunday, and
// the dated holidays in ascending date order (at most 16). Copies are deep.
class CPlanBean
{
public:
    static const int kDays = 8;
    std::string strText; // carried
    CPlanDay aDay[kDays];
    std::list<CExPlanBean> lstHoliday;

    CPlanBean() = default;
    CPlanBean(const CPlanBean& o) = default;
    CPlanBean& operator=(const CPlanBean& o) = default;

    bool operator==(const CPlanBean& o) const
    {
        if (strText != o.strText || lstHoliday != o.lstHoliday)
            return false;
        for (int i = 0; i < kDays; ++i)
            if (aDay[i] != o.aDay[i])
                return false;
        return true;
    }
    bool operator!=(const CPlanBean& o) const { return !(*this == o); }
};

// A schedule template: ids 1 "All Day" and 2 "Work Day" are fixed, 3 to 19 free.
class CPlanTemplateBean
{
public:
    long long lId = 0;
    std::string strName; // UTF-8, empty while unnamed
    CPlanBean stPlan;

    bool operator==(const CPlanTemplateBean& o) const
    {
        return lId == o.lId && strName == o.strName && stPlan == o.stPlan;
    }
    bool operator!=(const CPlanTemplateBean& o) const { return !(*this == o); }
};

// Where a channel's recordings are stored; a plain value the client does not read. The
// schedule page zeroes the first field after taking the default schedule.
class CStoreSrcBean
{
public:
    int nSrc = 0;
    int nDiskGroup = 0;
    int nStream = 0;
    int nReserved = 0;

    bool operator==(const CStoreSrcBean& o) const
    {
        return nSrc == o.nSrc && nDiskGroup == o.nDiskGroup && nStream == o.nStream && nReserved == o.nReserved;
    }
    bool operator!=(const CStoreSrcBean& o) const { return !(*this == o); }
};

// The local recording schedule of one channel.
class CLocalRecordPlanBean
{
public:
    int nEnable = 0; // recording by schedule on
    int nStorage = 0; // non-zero: the page offers "Storage Capacity"
    int nHoliday = 0; // non-zero: the schedule may hold holidays
    CStoreSrcBean stStore;
    CPlanBean stPlan;

    bool operator==(const CLocalRecordPlanBean& o) const
    {
        return nEnable == o.nEnable && nStorage == o.nStorage && nHoliday == o.nHoliday && stStore == o.stStore
            && stPlan == o.stPlan;
    }
    bool operator!=(const CLocalRecordPlanBean& o) const { return !(*this == o); }
};
