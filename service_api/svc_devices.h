#pragma once
// Channel records and channel kinds.

#include <list>
#include <string>

#include "svc_types.h"

// Kinds of channel. 10 is not a kind: list calls take it for "devices only, no channels".
enum tagChannelType {
    CHN_TYPE_VIDEO = 0,
    CHN_TYPE_DECODER_OUT = 1,
    CHN_TYPE_ALARM_IN = 2,
    CHN_TYPE_ALARM_OUT = 3,
    CHN_TYPE_AUDIO = 4,
    CHN_TYPE_HIDDEN = 5,         // never shown
    CHN_TYPE_ALARM_POINT = 6,    // alarm-host zone or partition
    CHN_TYPE_DOOR = 7,
    CHN_TYPE_SIGNAL_SOURCE = 8,
    CHN_TYPE_RING = 9,           // ring / emergency bell
    CHN_TYPE_DEVICES_ONLY = 10
};
using CHN_TYPE_E = tagChannelType;

// One channel as the library describes it. The caller may preset nKind before GetChnInfo.
class CChannelBean
{
public:
    CHN_ID lId = -1;
    std::string strName;               // UTF-8
    long long lOwnerId = -1;
    int nKind = CHN_TYPE_VIDEO;        // tagChannelType
    DEV_ID lDevId = -1;
    int nStatus = 0;                   // 0, 2014 and 5095 online; any other code is the offline reason
    int nNumber = 0;                   // channel number within its device
    unsigned int uCapability = 0;      // 0x1 live, 0x2/0x4 playable, 0x4 download, 0x8 PTZ, 0x2000 alarm linkage
    unsigned int uRights = 0;          // the logged-in user's rights: bit 0 live, 1 playback, 15 configuration, 16 time sync
    int nPtz = 0;                      // non-zero: a PTZ camera
    int nPtzSpeed = 5;                 // 1 to 9
    int nRecordCruise = 0;             // recorded patrol supported
    int nFrameStep = 0;                // non-zero allows stepping
    int nMotionSearch = 0;
    int nFavorite = 0;                 // 1 = in favourites
    int nDevType = 0;                  // owning device's type code
    int nStreamCount = 0;              // 0 to 3
    int nAudioSrc = 0;                 // audio channel: 0 from a recorder, else from a camera
    CHN_ID lCameraVideoChn = -1;       // video channel of a camera-audio channel
    CHN_ID lTalkChn = -1;
    int nAlarmOutState = 1;            // 0 triggered, 1 cleared
    int nBellKind = 0;                 // emergency bell 0 or 1
    int nPeopleCounting = 0;           // non-zero: counts people
    int nBroadcastCap = 0;
    std::list<int> lstOutFormat;       // decoder output formats (tagVideoFmt)
    int nOutFormat = 27;
    int nInputType = 0;                // signal source: 0 BNC, 1 VGA, 2 HDMI, 3 DVI-D, 4 DVI-I, 5 DP, 6 SDI
    std::list<tagVideoLayout> lstLayout;
    int nDoorState = 1;                // 0 open, 1 closed
    int nAlarmPointKind = 0;           // 0 zone, else partition
    int nAlarmPointState = 0;          // zones 2 bypassed / 3 unbypassed; partitions 0 armed / 1 disarmed
};

// An organisation, a logical group or a favourites folder.
class COrgBean
{
public:
    ORG_ID lId = -1;
    int nKind = 0;           // 0 organisation, 2 device group, 3 favourites folder
    std::string strName;     // UTF-8
    ORG_ID lParentId = 0;
};

// One device, or the camera element of a channel (DevGetElement with a channel id).
class CDeviceBean
{
public:
    DEV_ID lId = -1;
    std::string strName;               // UTF-8
    std::string strAddress;            // IP address or domain
    std::string strAddress2;           // alternative address, shown instead when not empty
    int nPort = 0;
    std::string strUser;
    std::string strPassword;           // plain, in memory only
    int nCategory = 0;                 // 0 encoding, 1 decoder, 3/6 alarm host, 3/7 door access, 4, 5 vehicle analysis
    int nType = 0;                     // device type code, bit-tested
    int statusCode = 0;                // 0, 2014 and 5095 online; any other code is the offline reason
    int nNotify = 0;                   // non-zero: a notification waits (tree icons pick the notify variant)
    std::string strCode;               // device code or cloud device key
    long long lSecondId = -1;          // second id (alarm key of some types)
    long long lOwnerId = -1;
    std::string strCameraKey;          // camera key text
    std::string strModel;
    std::string deviceConfig;          // configuration text
    std::string strVersion;
    int nAddrType = 1;                 // 1 IP or domain, 2 dynamic DNS
    int nRefreshState = 0;             // 1 while refreshing
    std::string strRegisterCode;
    int onlineFlag = 0;
    int managedFlag = 0;
    std::string ownerAccount;
    int shareExpiry = 0;               // seconds
    std::string shareRights;           // ";"-separated
    int nSmartCap = 0;                 // 0x04 face tasks, 0x08 live face
    DEV_ID lParentDevId = -1;          // owning device of a camera element or sub-device

    bool operator==(const CDeviceBean& o) const
    {
        return lId == o.lId && strName == o.strName && strAddress == o.strAddress && strAddress2 == o.strAddress2
            && nPort == o.nPort && strUser == o.strUser && strPassword == o.strPassword && nCategory == o.nCategory
            && nType == o.nType && statusCode == o.statusCode && nNotify == o.nNotify && strCode == o.strCode
            && lSecondId == o.lSecondId && lOwnerId == o.lOwnerId && strCameraKey == o.strCameraKey
            && strModel == o.strModel && deviceConfig == o.deviceConfig && strVersion == o.strVersion
            && nAddrType == o.nAddrType && nRefreshState == o.nRefreshState && strRegisterCode == o.strRegisterCode
            && onlineFlag == o.onlineFlag && managedFlag == o.managedFlag && ownerAccount == o.ownerAccount
            && shareExpiry == o.shareExpiry && shareRights == o.shareRights && nSmartCap == o.nSmartCap
            && lParentDevId == o.lParentDevId;
    }
    bool operator!=(const CDeviceBean& o) const { return !(*this == o); }
};
// One camera of a device (DevGetAllDevAndCameraMap).
class CCameraInfo
{
public:
    std::string strId;    // decimal channel id
    std::string strName;  // UTF-8
    std::string strCode;  // camera code "C<channel id>"
    int nState = 0;       // 1 online
};

// One disk of a recorder.
class CDiskInfo
{
public:
    int nNo = 0;
    int nTotalMB = 0;
    int nFreeMB = 0;
    int nState = 0;  // 0 no disk, 1 not formatted, 2 formatting, 3 running, 4 sleeping, 5 abnormal
};

// The disks of a recorder (DevGetDiskStatus).
class CDiskListInfo
{
public:
    int nStatus = 0;  // -1 query failed, 0 no disk, 1 abnormal, 2 normal
    int nTotalMB = 0;
    int nUsedMB = 0;
    std::list<CDiskInfo> lstDisk;
};

