#pragma once
// Alarm records delivered to alarm observers.

#include <string>

class CAlarmBean
{
public:
    long long lAlarmId = -1;  // < 1 = none
    int nType = 0;            // alarm type code
    long long lSubType = 0;
    int nLevel = 0;           // 0 to 4
    long long lSrcId = -1;    // channel, or device for device alarms
    std::string strTime;      // "yyyy-MM-dd hh:mm:ss" local
    std::string strText1;     // channel name
    std::string strText2;     // alarm description
    std::string strSrcName;
    std::string strAckUser;
    std::string strAckTime;
    std::string strRemarks;
    int nAck = 0;             // 0 = not acknowledged
    bool operator==(const CAlarmBean& o) const
    {
        return lAlarmId == o.lAlarmId && nType == o.nType && lSubType == o.lSubType && nLevel == o.nLevel
            && lSrcId == o.lSrcId && strTime == o.strTime && strText1 == o.strText1 && strText2 == o.strText2
            && strSrcName == o.strSrcName && strAckUser == o.strAckUser && strAckTime == o.strAckTime
            && strRemarks == o.strRemarks && nAck == o.nAck;
    }
    bool operator!=(const CAlarmBean& o) const { return !(*this == o); }
};

class CAlarmTrapBean
{
public:
    long long lDevId = -1;
    int nType = 0;
    int nLevel = 0;
    std::string strTime;
};
