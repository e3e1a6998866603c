#pragma once
// Sequences: named, ordered lists of channels a pane or a wall window shows in turn.

#include <string>
#include <vector>

#include "svc_types.h"

// Limits the library keeps for a sequence.
constexpr int PATROL_INTERVAL_MIN = 5;     // seconds per item
constexpr int PATROL_INTERVAL_MAX = 300;
constexpr int PATROL_ITEMS_MAX = 256;

// One item: a channel with its stream and the preset to go to.
class CPatrolRes
{
public:
    CHN_ID lChnId = -1;
    int nStream = 255;         // 0 main, 1 sub, 2 third, 255 automatic
    int nPreset = 0;           // 0 none
    std::string strDevCode;    // when set, the item stands for the device (or camera) of this code
};

class CPatrolBean
{
public:
    long long lId = -1;        // above 0 once stored
    int nEnable = 1;           // 0 disabled
    int nInterval = PATROL_INTERVAL_MIN;
    std::string strName;       // UTF-8
    std::string strRemarks;    // UTF-8
    std::vector<CPatrolRes> vecRes;
};
