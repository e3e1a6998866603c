#pragma once
// PTZ records.

#include <list>
#include <string>

// A numbered, named resource of a channel: a PTZ preset (1 to 255), or an alarm
// input or output number.
class CResourceBean
{
public:
    CResourceBean() = default;
    CResourceBean(long long number, const std::string& name) : lNumber(number), strName(name) {}

    long long lNumber = 0;
    std::string strName;   // UTF-8
};

// Presets a channel can hold.
constexpr int PTZ_PRESET_MIN = 1;
constexpr int PTZ_PRESET_MAX = 255;

// One point of a patrol route: position in the route, pause in seconds (5 to 1800),
// a carried value, the preset visited and a reserved 0.
class CTrackBean
{
public:
    int nPosition = 0;
    int nPause = 5;
    int nCarried = 0;
    int nPreset = 0;
    int nReserved = 0;
};

// A patrol route of a channel: number 1 to 15 (0: the recorded patrol), name, and its
// points in visiting order.
class CCruiseBean
{
public:
    CCruiseBean() = default;
    CCruiseBean(int number, const std::string& name) : nNumber(number), strName(name) {}

    int nNumber = 0;
    std::string strName;   // UTF-8
    std::list<CTrackBean> lstTrack;
};

// The channel's recorded patrol, passed to the recorded-patrol operations.
class CTrackCruiseBean
{
public:
    long long lReserved = 0;
    std::string strName;   // UTF-8
};

// A channel's patrol state.
class CCruiseStatus
{
public:
    int nRecording = 0;   // a patrol is being recorded by hand
    int nRunning = 0;     // a route runs
    int nCurrent = 0;     // number of the running or last route
};

// The camera's own patrol state; the second field tells whether a route runs.
class CIpcCruiseStatus
{
public:
    int nReserved = 0;
    int nRunning = 0;
    int nCurrent = 0;
};

// Routes a channel can hold (1 to 4 on the small dome types).
constexpr int PTZ_ROUTE_MIN = 1;
constexpr int PTZ_ROUTE_MAX = 15;
constexpr int PTZ_ROUTE_MAX_SMALL = 4;
// Route number of the recorded patrol.
constexpr int PTZ_ROUTE_RECORDED = 0;

// PTZ command codes: the high byte names the function, the low byte the action.
enum tagPtzCmd {
    PTZ_CMD_FOCUS_STOP = 0x0201,
    PTZ_CMD_FOCUS_MINUS = 0x0202,
    PTZ_CMD_FOCUS_PLUS = 0x0204,
    PTZ_CMD_ZOOM_IN = 0x0302,
    PTZ_CMD_ZOOM_OUT = 0x0304,
    PTZ_CMD_UP = 0x0402,
    PTZ_CMD_DOWN = 0x0404,
    PTZ_CMD_RIGHT = 0x0502,
    PTZ_CMD_LEFT = 0x0504,
    PTZ_CMD_LEFT_UP = 0x0702,
    PTZ_CMD_LEFT_DOWN = 0x0704,
    PTZ_CMD_RIGHT_UP = 0x0802,
    PTZ_CMD_RIGHT_DOWN = 0x0804,
    PTZ_CMD_STOP = 0x0908,
    PTZ_CMD_ZOOM_STOP = 0x0909,
    PTZ_CMD_WIPER_ON = 0x0A01,
    PTZ_CMD_WIPER_OFF = 0x0A02,
    PTZ_CMD_LIGHT_ON = 0x0B01,
    PTZ_CMD_LIGHT_OFF = 0x0B02,
    PTZ_CMD_HEATER_ON = 0x0C01,
    PTZ_CMD_HEATER_OFF = 0x0C02,
    PTZ_CMD_IR_ON = 0x0D01,
    PTZ_CMD_IR_OFF = 0x0D02,
    PTZ_CMD_SNOW_ON = 0x1301,
    PTZ_CMD_SNOW_OFF = 0x1302,
};

// Points a stored route holds.
constexpr int PTZ_TRACK_MIN = 2;
constexpr int PTZ_TRACK_MAX = 32;

// Guard position: what the camera does after nIdle seconds without PTZ operation.
class CWatchBean
{
public:
    int nEnable = 0;   // 1 on
    int nMode = 0;     // 0 go to a preset, 1 run a route, 2 run the recorded patrol
    int nNumber = 0;   // preset or route number; 16 for the recorded patrol; 0 none
    int nIdle = 0;     // seconds, 10 to 3600
};

// The recorded patrol as the guard record names it.
constexpr int PTZ_GUARD_RECORDED = 16;
