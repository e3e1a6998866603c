#pragma once
// People-flow search records: the condition, one result record per channel, and the
// client's realtime sample and report row.

#include <list>
#include <string>

#include "svc_types.h"

// Counting units of a search.
enum TRAFFIC_UNIT_E {
    TRAFFIC_BY_MINUTE = 0,
    TRAFFIC_BY_HOUR = 1,
    TRAFFIC_BY_DAY = 2, // local midnight to local midnight
    TRAFFIC_BY_MONTH = 3
};

const int kTrafficMaxUnits = 60;

class CTrafficStatisticsCond
{
public:
    std::list<long long> lstChn;
    int nKind = 3;
    int nType = 4; // TRAFFIC_UNIT_E
    int nBegin = -1; // seconds since 1970
    int nEnd = -1; // the first second after the period
};

class CTrafficStatisticsData
{
public:
    long long lChnId = 0;
    std::string strChnName; // UTF-8
    unsigned int uUnits = 0; // filled units, at most 60
    int nResult = 0; // 1 success
    unsigned int auEnter[kTrafficMaxUnits] = {};
    unsigned int auLeave[kTrafficMaxUnits] = {};
};

// One realtime sample of the counting page.
class CPassengerRealData
{
public:
    unsigned int uEnter = 0;
    unsigned int uLeave = 0;
    unsigned int uRemain = 0;
    std::string strTime;
};

// One row of a counting report: channel name, statistics time, entered, left, result.
class CPassengerInfo
{
public:
    std::string strChnName;
    std::string strTime;
    std::string strEnter;
    std::string strLeave;
    std::string strResult;
};
