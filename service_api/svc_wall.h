#pragma once
// Video walls: walls of decoder outputs, their decoders' capabilities, scenes, windows
// with their sub-windows, LED text boxes, play on the wall and screen power.
// Wall units: every screen measures 10080 x 10080; areas are left, top, right, bottom.

#include <list>
#include <map>
#include <string>

#include "svc_types.h"

// Wall units of one screen.
const int kWallUnitsPerScreen = 10080;

enum tagVideoWallType {
    VIDEO_WALL_DC = 0, // screens driven by decoders
    VIDEO_WALL_PZ = 1, // screens driven by the outputs of one KVJ device
    VIDEO_WALL_CARD = 2 // decoding card
};

// How a window drawn with the mouse is placed.
enum WND_OPEN_MODE_E { WND_OPEN_NONE = 0, WND_OPEN_ONE_SCREEN = 1, WND_OPEN_WHOLE_SCREENS = 2, WND_OPEN_ANYWHERE = 3 };

// Play state of a sub-window.
enum WALL_SUBWND_STATE_E {
    WALL_SUBWND_IDLE = 0,
    WALL_SUBWND_LIVE = 2,
    WALL_SUBWND_PLAYBACK = 4,
    WALL_SUBWND_ALARM_LIVE = 10
};

// Output video formats of a screen, 0 to 26; 27 none.
enum tagVideoFmt { VIDEO_FMT_FIRST = 0, VIDEO_FMT_1080P60 = 20, VIDEO_FMT_LAST = 26, VIDEO_FMT_NONE = 27 };

// Target of a sequence display.
enum tagResourceType { RESOURCE_WINDOW = 0, RESOURCE_GROUP_PATROL = 1 };

enum tagScreenSwitchType { SCREEN_SWITCH_ON = 0, SCREEN_SWITCH_OFF = 1 };

// State of a wall's group patrol: 1 playing, anything else paused.
enum tagPatrolStatus { PATROL_STATUS_NONE = 0, PATROL_STATUS_PLAYING = 1, PATROL_STATUS_PAUSED = 2 };

// Play kinds of a live start on the wall.
const int kWallPlayAlarmLive = 10;
const int kWallPlaySignalSource = 11;

class CVideoWallBindInfo
{
public:
    CHN_ID lOutChn = -1; // bound decoder output
    long long lReserved = 0;
};

class CVideoWallInfo
{
public:
    WALL_ID lWallId = -1;
    int nWallType = VIDEO_WALL_DC; // tagVideoWallType
    int nReserved0 = 0;
    DEV_ID lDecDevId = -1; // decoder, card or KVJ device of the wall
    long long lReserved1 = 0;
    long long lReserved2 = 0;
    std::string strName; // UTF-8
    int nCols = 2;
    int nRows = 2;
    int nOutFormat = VIDEO_FMT_1080P60; // tagVideoFmt of the screens
    int nReserved3 = 0;
    std::map<long long, CVideoWallBindInfo> mapBind; // screen number (from 1) -> output
    std::map<long long, int> mapScreenFmt; // screen number -> its own format
    int nLedPitch = 0; // small-pitch LED wall: the sizes below are real pixels
    int nLedWidth = 0;
    int nLedHeight = 0;
    int nLastColWidth = 0;
    int nLastRowHeight = 0;
};

class CKVJCapability
{
public:
    int nWallLimit = 0; // walls one KVJ device drives
    int nSceneLimit = 0;
    int nWndLimit = 0; // windows; sub-windows on PZ walls
    int nMinWndW = 0; // real pixels, 0 none
    int nMinWndH = 0;
    int nMaxRows = 0;
    int nMaxCols = 0;
    int nLedLimit = 0; // 0: no LEDs
    int nLedLineLimit = 0;
    int nLedTextLimit = 0;
    int nLedPitchSupport = 0;
    int nOverlap = 0; // a window may lie over others
    int nLayoutMode = 0; // 0 default list, 1 default for windows over one screen, else the decoder's
    int nRoaming = 0; // windows may be moved, resized and layered
    int nOpenMode = WND_OPEN_NONE; // WND_OPEN_MODE_E
    std::list<int> lstLed;
    std::list<int> lstOutFormat; // tagVideoFmt codes
};

class CVideoWallSceneSubWndInfo
{
public:
    int nSubId = 0; // index in its window, from 0
    int nReserved0 = 0;
    CHN_ID lChnId = 0; // 0 or less: none
    int nChnKind = 0; // 0 video channel, 8 signal source
    int nStream = 0; // 0 main, 1 sub, 2 third
    int nState = WALL_SUBWND_IDLE; // WALL_SUBWND_STATE_E
    int nTask = 0; // 0 after a stop, -1 after a failed alarm live
    int nReserved1 = 0;
    int nPreset = 0;

    bool operator==(const CVideoWallSceneSubWndInfo& o) const
    {
        return nSubId == o.nSubId && nReserved0 == o.nReserved0 && lChnId == o.lChnId && nChnKind == o.nChnKind
            && nStream == o.nStream && nState == o.nState && nTask == o.nTask && nReserved1 == o.nReserved1
            && nPreset == o.nPreset;
    }
    bool operator!=(const CVideoWallSceneSubWndInfo& o) const { return !(*this == o); }
};

// A window as it is added or edited.
class CVideoWallSceneWndInfo
{
public:
    int nWndId = -1;
    int nHidden = 0;
    int nWndNo = 0; // number shown on the window, from 1
    int nLocked = 0;
    std::string strName;
    int nLayout = VIDEO_LAYOUT_0; // tagVideoLayout of the sub-windows
    int nLayer = 10; // 10 to 2048, higher on top
    int nReserved0 = 0;
    int nLeft = 0;
    int nTop = 0;
    int nRight = 0;
    int nBottom = 0;
    int nReserved1 = 0;
    CHN_ID lBindChn = 0; // the screen's output, the KVJ device of a PZ wall, 0 by coordinates
    int nReserved2 = 0;
    int nMax = 0;
};

// A window as it is read, with its sub-windows.
class CVideoWallSceneWndBean : public CVideoWallSceneWndInfo
{
public:
    long long lSeqId = 0; // above 0 while a sequence display runs
    int nReserved3 = 0;
    int nSeqPaused = 0;
    std::map<int, CVideoWallSceneSubWndInfo> mapSub;

    bool operator==(const CVideoWallSceneWndBean& o) const
    {
        return nWndId == o.nWndId && nHidden == o.nHidden && nWndNo == o.nWndNo && nLocked == o.nLocked
            && strName == o.strName && nLayout == o.nLayout && nLayer == o.nLayer && nReserved0 == o.nReserved0
            && nLeft == o.nLeft && nTop == o.nTop && nRight == o.nRight && nBottom == o.nBottom
            && nReserved1 == o.nReserved1 && lBindChn == o.lBindChn && nReserved2 == o.nReserved2 && nMax == o.nMax
            && lSeqId == o.lSeqId && nReserved3 == o.nReserved3 && nSeqPaused == o.nSeqPaused && mapSub == o.mapSub;
    }
    bool operator!=(const CVideoWallSceneWndBean& o) const { return !(*this == o); }
};

class CVideoWallFontInfo
{
public:
    int nFamily = 0; // 0 "宋体", 1 "黑体", 2 "楷体", 3 "Arial"
    int nSize = 0; // LED_FONT_SIZE_E
    int nAutoSize = 0; // size used when nSize is 7
    int nColor = 0xFFFFFF; // 0xRRGGBB
    int nSpacing = 1; // letter-spacing factor
    int nHAlign = 0; // 0 left, 1 centre, 2 right
    int nVAlign = 0; // 0 top, 1 centre, 2 bottom
    int nReserved0 = 0;
    int nReserved1 = 0;
};

class CVideoWallLEDBean
{
public:
    COMMON_ID lLedId = -1; // -1: a new LED
    int nEnabled = 1;
    int nSaveFlag = 0;
    int nLeft = 0;
    int nTop = 0;
    int nRight = 0;
    int nBottom = 0;
    int nBgColor = 0; // 0xRRGGBB
    int nAlpha = 0; // percent
    CVideoWallFontInfo stFont;
    int nReserved = 0;
    int nMoveMode = 0; // 0 to 4
    int nMoveSpeed = 1; // 1 to 10
    std::string strText; // UTF-8, lines separated by "\r"
};

// An item of a wall's scene list.
class CVideoWallSceneInfo
{
public:
    COMMON_ID lSceneId = -1;
    WALL_ID lWallId = -1;
    std::string strName;
    std::string strRemarks;
};

// A wall's current scene.
class CVideoWallScene
{
public:
    COMMON_ID lSceneId = -1;
    WALL_ID lWallId = -1;
    std::string strName;
    std::string strRemarks;
    int nReserved0 = 0;
    long long lGroupPatrolTarget = 0;
    int nPatrolFlag = 0; // 1: the scene shows a sequence
    long long lPatrolId = 0;
    long long alReserved[5] = {0, 0, 0, 0, 0};
    std::list<CVideoWallLEDBean> lstLed;
    std::list<CVideoWallSceneWndBean> lstWnd;
};

class CVideoWallLiveParam
{
public:
    WALL_ID lWallId = -1;
    int nWndId = -1;
    int nSubId = -1;
    CHN_ID lChnId = -1;
    int nStream = 0; // never 255
    int nReserved0 = 0;
    std::string strReserved0;
    std::string strReserved1;
    std::string strReserved2;
    int nTask = 0; // written by the library
    int nPlayKind = 0; // 10 alarm-linkage live, 11 signal source
    int nReserved1 = 0;
    int nChnKind = 0; // 0 video channel, 8 signal source
};

class CVideoWallPlaybackParam
{
public:
    WALL_ID lWallId = -1;
    int nWndId = -1;
    int nSubId = -1;
    CHN_ID lChnId = -1;
    unsigned int uStart = 0;
    unsigned int uEnd = 0;
    int nType = 18;
    int nSource = RECORD_SRC_CENTER;
    int nTask = 0; // written by the library
};

class CVideoWallStopParam
{
public:
    WALL_ID lWallId = -1;
    int nWndId = -1;
    int nSubId = -1;
    int nSeqFlag = 0; // 1 stop the window's sequence, 0 one sub-window's play
};

class CVideoWallScreenCtrlInfo
{
public:
    int nProtocol = 0; // 0 "UA", 1 "UA-A", 2 "MODBUS"
    unsigned int uPort = 0;
    std::string strReserved0;
    std::string strReserved1;
    std::string strReserved2;
    int nReserved0 = 0;
    int nReserved1 = 0;
};

class CVideoWallComCfgInfo
{
public:
    unsigned int uPort = 0;
    std::string strName;
    int nBaudRate = 9600;
};

class CVideoWallTimingSwitchInfo
{
public:
    int nOnEnabled = 0;
    int nOffEnabled = 0;
    std::string strOnTime; // "hh:mm:ss", empty when not enabled
    std::string strOffTime;
};

class CVideoWallDelaySwitchInfo
{
public:
    int nType = SCREEN_SWITCH_OFF;
    int nMinutes = 0; // 1 to 720
};

// Decoding state of one sub-window; -1 where unknown.
class CVideoWallWndDeCodeInfo
{
public:
    int nWndId = -1;
    int nSubId = -1;
    int nTask = -1;
    int nSrcPort = -1;
    std::string strEncDev;
    std::string strStreamSrc;
    std::string strEncChn;
    std::string strDecDev;
    std::string strAudio;
    std::string strVideo;
    std::string strStreamType;
    int nFrameRate = -1;
    int nWidth = -1;
    int nHeight = -1;
    int nStreamState = 0; // 0 to 5
    float fLossRate = -1;
};

// The PZ alarm window as the client's alarm-linkage file keeps it.
class CJQWndIniInfo
{
public:
    long long TVWallId = -1;
    long long WndId = -1;
    int PaneLayout = 0;
};

// An item of the list events 46, 47 and 48: w1 points to a std::list of them.
class CVideoWallEventItem
{
public:
    long long lId = 0; // window, LED or wall id
    WALL_ID lWallId = 0; // 0: any wall
    long long lReserved = 0;
};
