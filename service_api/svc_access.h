#pragma once
// Access control: door and alarm-point commands, persons, cards and entry/exit records.

#include <list>
#include <string>

#include "svc_types.h"

// Doors and alarm points.
// Door commands (DoorSetCommand): the door channels' ids go in the batch items.
enum tagDoorAction : int {
    DOOR_ACTION_OPEN = 0,
    DOOR_ACTION_CLOSE = 1
};

// Alarm-point commands (AlarmPointSetCommand): arming and disarming are partition
// commands, bypassing and its cancelling zone commands.
enum tagAlarmPointAction : int {
    ALARM_POINT_ARM = 0,
    ALARM_POINT_DISARM = 1,
    ALARM_POINT_BYPASS = 2,
    ALARM_POINT_UNBYPASS = 3
};

// Persons, cards and entry/exit records.

// ACSPersonCtrl: 0 reads the person whose id the record carries, 1 adds the record's
// person (the new id written back), 2 modifies the person whose id the record carries.
enum tagACSPersonType {
    ACS_PERSON_READ = 0,
    ACS_PERSON_ADD = 1,
    ACS_PERSON_MODIFY = 2,
};

class CAcsPerson
{
public:
    CAcsPerson() = default;

    bool operator==(const CAcsPerson& other) const
    {
        return lId == other.lId && strName == other.strName && nGender == other.nGender && strIdNo == other.strIdNo
            && strPhone == other.strPhone && strCompany == other.strCompany && strDepartment == other.strDepartment
            && strRemarks == other.strRemarks;
    }
    bool operator!=(const CAcsPerson& other) const { return !(*this == other); }

    long long lId = -1;
    std::string strName;      // UTF-8, as all texts here
    int nGender = 1;          // 1 male, 0 female
    std::string strIdNo;
    std::string strPhone;
    std::string strCompany;
    std::string strDepartment;
    std::string strRemarks;
};

class CAcsPersonCard
{
public:
    CAcsPersonCard() = default;

    long long lId = -1;
    std::string strCardNo;
};

// One condition of an entry/exit query. Fields: 0 person name, 1 door name, 2 event time,
// 3 card number. Operators: 3 at least, 4 at most (times as decimal epoch seconds),
// 5 contains (any case, the value as given, untrimmed).
class CAcsLogQueryCond
{
public:
    CAcsLogQueryCond() = default;

    int nField = 0;
    int nOperator = 0;
    std::string strValue;
};

class CAcsLogQueryInfo
{
public:
    CAcsLogQueryInfo() = default;

    int nCount = 0;
    int nStart = 0;
    int nCondCount = 0;
    std::list<CAcsLogQueryCond> lstCond;
};

// One entry or exit at a door.
class CAcsLog
{
public:
    CAcsLog() = default;

    int nEventCode = 0;       // door-access alarm sub-type (100400 to 100999)
    int nTime = 0;            // seconds since 1970 (UTC)
    std::string strDoorName;
    std::string strDoorNo;
    long long lReserved = 0;
    std::string strCardNo;
    std::string strPerson;
    std::string strPhone;
    std::string strDepartment;
    std::string strCompany;
    std::string strPeriod;
    std::string strLocks;
};
