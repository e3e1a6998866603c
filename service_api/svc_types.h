#pragma once
// Identifier types and enumerations shared by the service library and the client.

#include <list>
#include <string>

using CHN_ID = long long;    // (channel number << 32) | (device id & 0xFFFFFFFF)
using DEV_ID = long long;
using ORG_ID = long long;
using COMMON_ID = long long;
using WALL_ID = long long;
using N_TIME_T = int;        // seconds since 1970; -1 = no time
using N_HWND = void*;        // native window handle of a pane (winId cast)
using N_BOOL = int;
using N_LPVOID = void*;

// The device that owns a channel: the low 32 bits of the channel id, sign-extended.
inline DEV_ID ChnToDevId(CHN_ID chn) { return static_cast<DEV_ID>(static_cast<int>(chn & 0xFFFFFFFFLL)); }
// The channel number of a channel id (0 for the device itself).
inline int ChnNumber(CHN_ID chn) { return static_cast<int>(chn >> 32); }
inline CHN_ID MakeChnId(DEV_ID dev, int number)
{
    return (static_cast<long long>(number) << 32) | (dev & 0xFFFFFFFFLL);
}

// Pages of the main window. Fixed to int: a page number from outside may be anything,
// which is refused.
enum TAB_PAGE_E : int {
    TAB_HOME = 0,
    TAB_LIVE_1 = 1,
    TAB_LIVE_2 = 2,
    TAB_LIVE_3 = 3,
    TAB_LIVE_4 = 4,
    TAB_PLAYBACK = 5,
    TAB_EMAP = 6,
    TAB_WALL = 7,
    TAB_VIEW = 8,
    TAB_ALARM_CONFIG = 9,
    TAB_ALARM_RECORD = 10,
    TAB_SEQUENCE = 11,
    TAB_AUDIO = 12,
    TAB_PASSENGER = 13,
    TAB_DEVICE = 14,
    TAB_USER = 15,
    TAB_RECORD_SCHEDULE = 16,
    TAB_OPERATION_LOG = 17,
    TAB_PAGE_COUNT = 18
};

// Pane layouts of a video grid: 0 to 20, 21 a wall grid of rows by columns, 27 none yet.
// Fixed to int: a layout read back from settings may hold any number, which is refused.
enum VIDEO_LAYOUT_E : int {
    VIDEO_LAYOUT_0 = 0,
    VIDEO_LAYOUT_1,
    VIDEO_LAYOUT_2,
    VIDEO_LAYOUT_3,
    VIDEO_LAYOUT_4,
    VIDEO_LAYOUT_5,
    VIDEO_LAYOUT_6,
    VIDEO_LAYOUT_7,
    VIDEO_LAYOUT_8,
    VIDEO_LAYOUT_9,
    VIDEO_LAYOUT_10,
    VIDEO_LAYOUT_11,
    VIDEO_LAYOUT_12,
    VIDEO_LAYOUT_13,
    VIDEO_LAYOUT_14,
    VIDEO_LAYOUT_15,
    VIDEO_LAYOUT_16,
    VIDEO_LAYOUT_17,
    VIDEO_LAYOUT_18,
    VIDEO_LAYOUT_19,
    VIDEO_LAYOUT_20,
    VIDEO_LAYOUT_GRID = 21,
    VIDEO_LAYOUT_NONE = 27
};
using tagVideoLayout = VIDEO_LAYOUT_E;

// Record sources, as bits.
enum RECORD_SRC_E {
    RECORD_SRC_CENTER = 1,
    RECORD_SRC_DEVICE = 2,
    RECORD_SRC_BACKUP = 4,
    RECORD_SRC_LOCAL = 8
};
using tagRecordSrc = RECORD_SRC_E;
