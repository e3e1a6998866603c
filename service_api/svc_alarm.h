#pragma once
// Alarm records delivered to alarm observers.

#include <list>
#include <map>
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

// One criterion of an alarm query: field, operator and a UTF-8 value. Fields: 0 camera
// name, 1 time (epoch seconds), 2 type, 3 source name, 4 level, 5 acknowledged (0/1),
// 6 acknowledging user, 10 sub-type. Operators: 0 equal, 3 at least, 4 at most,
// 5 contains, 7 newest first (field 1, no value, last), 9 in a "," list of integers.
class CAlarmQueryCondItem
{
public:
    int nField = 0;
    int nOperator = 0;
    std::string strValue;
};

// An alarm query: the criteria, and the slice wanted of the result.
class CAlarmQueryCond
{
public:
    int nPageSize = 0;
    int nOffset = 0;
    std::list<CAlarmQueryCondItem> lstCondItem;
};

// An alarm source as alarm configuration names it: alarm type, sub-type (701 and 801)
// and source id (a device for device alarms, else a channel).
class CAlarmSrcBean
{
public:
    int nAlarmType = 0;
    long long lSubType = 0;
    long long lSrcId = -1;
    bool operator==(const CAlarmSrcBean& o) const
    {
        return nAlarmType == o.nAlarmType && lSubType == o.lSubType && lSrcId == o.lSrcId;
    }
    bool operator!=(const CAlarmSrcBean& o) const { return !(*this == o); }
};

// One snapshot of an alarm: the client reads only the URL and hands it back unchanged.
class CAlarmSnapshotPic
{
public:
    std::string strUrl;
    std::string strName;
};

// Settings of one alarm input of a device, by the input's number.
class tagAlarmInputParam
{
public:
    int nEnable = 0;          // non-zero: the input is enabled
    int nReserved = 0;        // carried unchanged
    int nStatus = 0;          // contact: 1 normally open, 2 normally closed
    std::string strName;      // UTF-8
    std::string strAlarmId;   // UTF-8
    long long lInputNo = 0;   // as DevGetSwitchInList numbers the input
};

class CAlarmTrapBean
{
public:
    long long lDevId = -1;
    int nType = 0;
    int nLevel = 0;
    std::string strTime;
};

// Alarm type codes of alarm records and traps. 701 and 801 carry a sub-type (the
// record's lSubType); 1202 stands for all types or none. The texts are the client's.
// Fixed to int: the service also hands out codes (sub-types, new types) not listed here.
enum ALARM_TYPE_E : int {
    ALARM_TYPE_DISK_OFFLINE = 1,
    ALARM_TYPE_DISK_ABNORMAL = 9,
    ALARM_TYPE_ARRAY_NORMAL = 11,
    ALARM_TYPE_ARRAY_DAMAGED = 12,
    ALARM_TYPE_ARRAY_DEGRADED = 14,
    ALARM_TYPE_DISK_ONLINE = 16,
    ALARM_TYPE_DEVICE_ONLINE = 18,
    ALARM_TYPE_DEVICE_OFFLINE = 19,
    ALARM_TYPE_HIGH_TEMPERATURE = 22,
    ALARM_TYPE_LOW_TEMPERATURE = 23,
    ALARM_TYPE_TEMPERATURE_CLEARED = 24,
    ALARM_TYPE_ILLEGAL_ACCESS = 300,
    ALARM_TYPE_NET_DISCONNECT = 301,
    ALARM_TYPE_NET_DISCONNECT_CLEARED = 302,
    ALARM_TYPE_IP_CONFLICT = 303,
    ALARM_TYPE_MOTION_START = 501,
    ALARM_TYPE_MOTION_END = 502,
    ALARM_TYPE_TAMPER_START = 503,
    ALARM_TYPE_TAMPER_END = 504,
    ALARM_TYPE_VIDEO_LOST_START = 505,
    ALARM_TYPE_VIDEO_LOST_END = 506,
    ALARM_TYPE_IPC_ONLINE = 507,
    ALARM_TYPE_IPC_OFFLINE = 508,
    ALARM_TYPE_INPUT_START = 601,
    ALARM_TYPE_INPUT_END = 602,
    ALARM_TYPE_ALARM_PANEL = 701,
    ALARM_TYPE_DOOR_ACCESS = 801,
    ALARM_TYPE_AUDIO_START = 901,
    ALARM_TYPE_AUDIO_END = 902,
    ALARM_TYPE_FACE_DETECTION = 903,
    ALARM_TYPE_INTRUSION = 904,
    ALARM_TYPE_CROSS_LINE = 905,
    ALARM_TYPE_DEFOCUS_START = 906,
    ALARM_TYPE_DEFOCUS_END = 907,
    ALARM_TYPE_SCENE_CHANGE = 908,
    ALARM_TYPE_FACE_BLACKLIST = 909,
    ALARM_TYPE_FACE_BLACKLIST_CLEARED = 910,
    ALARM_TYPE_FACE_WHITELIST = 911,
    ALARM_TYPE_FACE_WHITELIST_CLEARED = 912,
    ALARM_TYPE_PEOPLE_GATHERING = 913,
    ALARM_TYPE_OBJECT_LEFT = 914,
    ALARM_TYPE_AUTO_TRACKING = 915,
    ALARM_TYPE_AUTO_TRACKING_CLEARED = 916,
    ALARM_TYPE_LOITERING = 917,
    ALARM_TYPE_VEHICLE_BLACKLIST = 918,
    ALARM_TYPE_VEHICLE_BLACKLIST_CLEARED = 919,
    ALARM_TYPE_ENTER_AREA = 920,
    ALARM_TYPE_LEAVE_AREA = 921,
    ALARM_TYPE_OBJECT_REMOVED = 922,
    ALARM_TYPE_MANUAL = 1200,
    ALARM_TYPE_ALL = 1202,
};
using tagAlarmType = ALARM_TYPE_E;

// One action an alarm's linkage takes; the library's list holds the derived records.
class CLinkActBean
{
public:
    virtual ~CLinkActBean() = default;
    long long lAlarmId = -1; // the alarm that triggered it
    int nActType = 0; // kind of action (1 live view)
    long long lSrcId = -1; // the alarm's source
};

// Live view of a channel, linked to an alarm: the channel and how long it plays
// (seconds; 0 or less: until closed).
class CLinkLiveBean : public CLinkActBean
{
public:
    CLinkLiveBean() { nActType = 1; }
    CLinkLiveBean(long long chn, int seconds) : lChnId(chn), nPlayTime(seconds) { nActType = 1; }
    long long lChnId = -1;
    int nPlayTime = 30;
    int nStream = 255;
};

// A PTZ preset called on a channel (0: none).
class CLinkPresetBean : public CLinkActBean
{
public:
    CLinkPresetBean() { nActType = 2; }
    long long lChnId = -1;
    int nPreset = 0;
};

// An alarm output switched on.
class CLinkSwitchBean : public CLinkActBean
{
public:
    CLinkSwitchBean() { nActType = 3; }
    long long lOutChn = -1;
};

// An alarm-to-wall task run for a time (seconds, 30 to 3600).
class CLinkWallBean : public CLinkActBean
{
public:
    CLinkWallBean() { nActType = 4; }
    long long lTaskId = -1;
    int nPlayTime = 60;
};

// The linkage of one alarm source of a plan, one list per kind of action.
class CAlarmLinkRule
{
public:
    long long lRuleId = -1; // -1: not stored yet
    CAlarmSrcBean stSrc;
    std::list<CLinkWallBean> lstWall;
    std::list<CLinkPresetBean> lstPreset;
    std::list<CLinkLiveBean> lstLive;
    std::list<CLinkSwitchBean> lstSwitch;
};

// The basic fields of an alarm plan. The sound text holds expression tokens "${0}" to
// "${4}" (organisation, device, alarm source, alarm time, alarm type).
class CAlarmPlanInfo
{
public:
    long long lId = -1;
    long long lTemplateId = -1; // -1: the plan's template was deleted
    int nEnable = 0;
    int nSound = 0;
    std::string strSoundText; // UTF-8
    std::string strName;      // UTF-8, 1 to 64 characters
    std::string strRemarks;   // UTF-8, at most 128 characters
};

// An alarm plan with the linkage rule of each of its alarm sources.
class CAlarmPlanBean : public CAlarmPlanInfo
{
public:
    std::list<CAlarmLinkRule> lstRule;
};

// A time template during which an alarm plan is active.
class CPlanTemplateInfo
{
public:
    long long lId = -1;
    std::string strName; // UTF-8
    std::string strDesc; // UTF-8
};

// One alarm mail, texts in UTF-8; the content's lines are joined by "<br>".
class CEmailLetter
{
public:
    CEmailLetter() = default;
    CEmailLetter(const std::string& subject, const std::string& content) : strSubject(subject), strContent(content) {}
    std::string strSubject;
    std::string strContent;
};

// The actions an alarm triggers on one linked camera or device.
class CAlarmLinkActBean
{
public:
    long long lId = -1;          // the linked element (equal to its key in the map)
    int nToWall = 0;             // 1: show on the PZ video wall
    int nPreset = -1;            // preset to go to; -1 none
    int nLiveView = -1;          // live view for that many seconds; -1 none
    int nAlarmOut = -1;          // alarm output to trigger; -1 none
    std::string strCode;         // the linked element's code
    std::string strPresetName;   // UTF-8
    std::string strAlarmOutName; // UTF-8
    bool operator==(const CAlarmLinkActBean& o) const
    {
        return lId == o.lId && nToWall == o.nToWall && nPreset == o.nPreset && nLiveView == o.nLiveView
            && nAlarmOut == o.nAlarmOut && strCode == o.strCode && strPresetName == o.strPresetName
            && strAlarmOutName == o.strAlarmOutName;
    }
    bool operator!=(const CAlarmLinkActBean& o) const { return !(*this == o); }
};

// One alarm source's linkage for one alarm type (and alarm input).
class CAlarmLinkActCfg
{
public:
    int nSendMail = 0; // 1: send an e-mail
    std::map<long long, CAlarmLinkActBean> mapAct;
    void Clear()
    {
        nSendMail = 0;
        mapAct.clear();
    }
    bool operator==(const CAlarmLinkActCfg& o) const { return nSendMail == o.nSendMail && mapAct == o.mapAct; }
    bool operator!=(const CAlarmLinkActCfg& o) const { return !(*this == o); }
};

// The alarm types the linkage editor may offer, exported by the library.
extern int ALARM_CAPABILITY_SET[];
extern int ALARM_CAPABILITY_COUNT;
