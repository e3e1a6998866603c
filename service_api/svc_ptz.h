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

// One stop of a patrol route.
class CTrackBean
{
public:
    int nPosition = 0;   // row index, from 0
    int nPause = 0;      // seconds at the preset (5 to 1800)
    int nCarried = 0;    // kept as constructed
    int nPreset = 0;     // preset number, 1 to 255
    int nFlag = 0;       // written as 0
};

// A patrol route (cruise) of a PTZ channel: route 1 to 15 (1 to 4 on device types
// 36865 and 36871); the recorded patrol is listed as route 0.
class CCruiseBean
{
public:
    int nNumber = 0;
    std::string strName;   // UTF-8, 1 to 20 characters
    std::list<CTrackBean> lstTrack;   // visiting order, 2 to 32 tracks
};

// Patrol state of a channel; the client clears it before a read.
class CCruiseStatus
{
public:
    int nRecording = 0;   // a patrol track is being recorded
    int nRunning = 0;     // a patrol runs
    int nCurrent = 0;     // number of the current (or last) patrol
};

// Guard position: what the camera does after nIdle seconds without PTZ operation.
class CWatchBean
{
public:
    int nEnable = 0;   // 1 on
    int nMode = 0;     // 0 go to a preset, 1 run a route, 2 run the recorded patrol
    int nNumber = 0;   // preset or route number; 16 for the recorded patrol; 0 none
    int nIdle = 0;     // seconds, 10 to 3600
};

// Routes a channel can hold, and the stops of one route.
constexpr int PTZ_ROUTE_MIN = 1;
constexpr int PTZ_ROUTE_MAX = 15;
constexpr int PTZ_ROUTE_MAX_SMALL = 4;   // device types 36865 and 36871
constexpr int PTZ_TRACK_MIN = 2;
constexpr int PTZ_TRACK_MAX = 32;
// The recorded patrol as the route list names it, and as the guard record stores it.
constexpr int PTZ_RECORDED_ROUTE = 0;
constexpr int PTZ_GUARD_RECORDED = 16;
