#pragma once
// Records of the pane player: play state, stream figures, recordings and their
// tags, locks and pictures, and the voice state.

#include <list>
#include <map>
#include <string>
#include <vector>

#include "svc_types.h"

// What a pane plays (CPlayStatusBean::nPlayType).
enum VIDEO_PLAY_TYPE_E {
    VIDEO_PLAY_NONE = 0,
    VIDEO_PLAY_LIVE_REQUESTED = 1,
    VIDEO_PLAY_LIVE = 2,
    VIDEO_PLAY_RECORD = 3,
    VIDEO_PLAY_RECORD_INSTANT = 4,
    VIDEO_PLAY_SPEED_OR_FILE = 5
};

// Capability bits of AvPlayGetCapability.
enum PaneCapability : unsigned int {
    PANE_CAP_FISHEYE = 0x1,
    PANE_CAP_DIGITAL_ZOOM = 0x4,
    PANE_CAP_SNAPSHOT = 0x20,
    PANE_CAP_LOCAL_RECORD = 0x40,
    PANE_CAP_PTZ = 0x80,
    PANE_CAP_CLIP = 0x100,
    PANE_CAP_TALK = 0x200,
    PANE_CAP_ALARM_OUT = 0x800,
    PANE_CAP_AUDIO = 0x1000,
    PANE_CAP_INSTANT_PLAYBACK = 0x2000,
    PANE_CAP_CENTRAL_RECORD = 0x4000,
    PANE_CAP_VIDEO_SETTINGS = 0x8000
};

// Recording types.
enum tagRecordType {
    RECORD_TYPE_0 = 0,
    RECORD_TYPE_EVENT = 1,
    RECORD_TYPE_MOTION = 2,
    RECORD_TYPE_ALARM_IN = 3,
    RECORD_TYPE_VIDEO_LOSS = 4,
    RECORD_TYPE_SMART = 5,
    RECORD_TYPE_6 = 6,
    RECORD_TYPE_8 = 8,
    RECORD_TYPE_9 = 9,
    RECORD_TYPE_VCA = 10,
    RECORD_TYPE_VCA_AUDIO = 11,
    RECORD_TYPE_VCA_FACE = 12,
    RECORD_TYPE_VCA_CROSS_LINE = 13,
    RECORD_TYPE_VCA_INTRUSION = 14,
    RECORD_TYPE_VCA_DEFOCUS = 15,
    RECORD_TYPE_VCA_SCENE_CHANGE = 16,
    RECORD_TYPE_VCA_AUTO_TRACKING = 17,
    RECORD_TYPE_ALL = 18
};

// Playback speed codes of AvSpeedPlay.
enum tagPlaybackSpeed {
    PLAY_SPEED_FORWARD_1 = 1,
    PLAY_SPEED_FORWARD_2 = 2,
    PLAY_SPEED_NORMAL = 3,
    PLAY_SPEED_FORWARD_4 = 4,
    PLAY_SPEED_FORWARD_5 = 5,
    PLAY_SPEED_FORWARD_6 = 6,
    PLAY_SPEED_FORWARD_7 = 7,
    PLAY_SPEED_BACKWARD_103 = 103,
    PLAY_SPEED_BACKWARD_104 = 104,
    PLAY_SPEED_BACKWARD_105 = 105,
    PLAY_SPEED_SYNC_202 = 202,
    PLAY_SPEED_SYNC_203 = 203,
    PLAY_SPEED_SYNC_204 = 204,
    PLAY_SPEED_SYNC_302 = 302,
    PLAY_SPEED_SYNC_303 = 303,
    PLAY_SPEED_SYNC_304 = 304
};

// Video encodings of AvVideoGetEncodeType.
enum tagVideoEnc {
    VIDEO_ENC_MJPEG = 0,
    VIDEO_ENC_H264 = 1,
    VIDEO_ENC_H265 = 2
};

// State of one pane's player.
class CPlayStatusBean
{
public:
    int nPlayType = VIDEO_PLAY_NONE;   // VIDEO_PLAY_TYPE_E
    int nDigitalZoom = 0;
    int n3DPos = 0;
    int nPlaying = 0;                  // video present
    int nPaused = 0;
    int nLocalRec = 0;
    int nCentralRec = 0;
    int nReserved1 = 0;
    CHN_ID lChnId = -1;
    long long lReserved2 = 0;
    int nAutoStream = 0;
    int nStream = 0;
    int nTalk = 0;
    int nReserved3 = 0;
    int nSound = 0;
    int nDisplayRatio = 0;             // 0 stretch, 1 keep the ratio
    int nSpeed = PLAY_SPEED_NORMAL;
};

// Measured figures of a pane's stream.
class CStreamStatBean
{
public:
    int nFrameRate = 0;    // frames per second
    int nBitRate = 0;      // bits per second
    int nLossRate = -1;    // hundredths of a percent; negative = unknown
};

// The last decoded frame as YUV 4:2:0 planes.
class CVideoData
{
public:
    int nNewFrame = 0;
    int nWidth = 0;
    int nHeight = 0;
    std::string baY;
    std::string baU;
    std::string baV;
};

// Area of a 3D zoom: centre, size, and the pane's size.
class CZoomAreaBean
{
public:
    int nCenterX = 0;
    int nCenterY = 0;
    int nWidth = 0;
    int nHeight = 0;
    int nPaneWidth = 0;
    int nPaneHeight = 0;
};

// One recorded segment.
class CRecordBean
{
public:
    CHN_ID lChnId = -1;
    N_TIME_T nBegin = -1;
    N_TIME_T nEnd = -1;
    int nSource = RECORD_SRC_CENTER;   // RECORD_SRC_E
    int nType = RECORD_TYPE_ALL;       // tagRecordType

    bool operator==(const CRecordBean& o) const
    {
        return lChnId == o.lChnId && nBegin == o.nBegin && nEnd == o.nEnd && nSource == o.nSource && nType == o.nType;
    }
    bool operator!=(const CRecordBean& o) const { return !(*this == o); }
    bool IsInRange(int t) const { return nBegin <= t && t <= nEnd; }
};
using RECORD_LIST = std::list<CRecordBean>;

// A search over several channels.
class CSearchRecordInfo
{
public:
    std::list<long long> lstChn;
    int nSource = RECORD_SRC_CENTER;
    int nType = RECORD_TYPE_ALL;
    N_TIME_T nBegin = -1;
    N_TIME_T nEnd = -1;
};

// What recorded playback starts with: a record list, one file, or a smart search.
class CVideoRecordParam
{
public:
    CHN_ID lChnId = -1;
    N_TIME_T nDayBegin = -1;
    N_TIME_T nDayEnd = -1;
    N_TIME_T nPlayTime = -1;
    RECORD_LIST lstRecord;
    int nSource = RECORD_SRC_CENTER;
    int nType = RECORD_TYPE_ALL;
    int nSmart = 0;                    // 1 smart playback
};

// A playback tag; the library sets the key.
class CPlaybackTagInfo
{
public:
    CHN_ID lChnId = -1;
    std::string strKey;
    N_TIME_T nTime = -1;
    std::string strName;               // UTF-8, 1 to 12 characters
    int nSource = RECORD_SRC_CENTER;
};
using RECORDTAG_LIST = std::list<CPlaybackTagInfo>;

// A locked recording range; the identifier stays empty until stored.
class CPlaybackLockInfo
{
public:
    CHN_ID lChnId = -1;
    unsigned int uSource = RECORD_SRC_CENTER;
    std::string strId;
    N_TIME_T nBegin = -1;
    N_TIME_T nEnd = -1;
    std::string strRemarks;            // at most 20 characters

    // The same range of the same channel and source.
    bool operator==(const CPlaybackLockInfo& o) const
    {
        return lChnId == o.lChnId && uSource == o.uSource && nBegin == o.nBegin && nEnd == o.nEnd;
    }
    bool operator!=(const CPlaybackLockInfo& o) const { return !(*this == o); }
};
using RECORDLOCK_LIST = std::list<CPlaybackLockInfo>;

// A picture taken at an event; the channel id is split in two unsigned halves.
class CSnapBean
{
public:
    unsigned int uChnLow = 0;
    unsigned int uChnHigh = 0;
    std::string strPath;               // local 8-bit
    N_TIME_T nTime = -1;

    CHN_ID ChnId() const { return (static_cast<long long>(uChnHigh) << 32) | uChnLow; }
    bool operator==(const CSnapBean& o) const
    {
        return uChnLow == o.uChnLow && uChnHigh == o.uChnHigh && strPath == o.strPath && nTime == o.nTime;
    }
    bool operator!=(const CSnapBean& o) const { return !(*this == o); }
};
using SNAP_LIST = std::list<CSnapBean>;

// A month-status query.
class CRecMonthInfo
{
public:
    std::list<long long> lstChn;
    int nSource = RECORD_SRC_CENTER | RECORD_SRC_DEVICE;   // mask 3 or 7
    int nYear = 0;
    int nMonth = 0;
    int nRequester = 0;    // 0 page calendar, 1 timeline pop-up, 2 wall search
};

// Picture adjustments, 0 to 255.
class CImageEnhanceInfo
{
public:
    int nBrightness = 128;
    int nContrast = 128;
    int nSaturation = 128;
    int nSharpness = 128;
};

// One broadcast target and its result.
class CBroadcastChn
{
public:
    CHN_ID lChnId = -1;
    int nResult = 0;
};

// Talk and broadcast state. Talk runs when lTalkChn > 0 and lTalkActive != 0;
// broadcast runs when lBroadcastActive != 0 and lstBroadcast is not empty.
class CVoiceStateInfo
{
public:
    long long lCarried1 = -1;
    long long lCarried2 = 0;
    long long lCarried3 = 0;
    CHN_ID lTalkChn = -1;
    long long lTalkActive = 0;
    int nTalkSpeaker = 0;
    int nTalkMic = 0;
    long long lTalkWnd = 0;            // 0: talk stops when the audio page is left
    long long lCarried9 = -1;
    long long lBroadcastActive = 0;
    std::list<CBroadcastChn> lstBroadcast;
    int nCarried12 = 0;
    int nBroadcastMic = 0;
    int nSpeakerVol = 100;
    int nMicVol = 100;
};

// A pending voice request: 1 start, 3 close.
class CVoiceOpenState
{
public:
    int nState = 0;
    CHN_ID lChnId = -1;
};
