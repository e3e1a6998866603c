#pragma once
// Saved views: a layout and what each pane of the grid shows.

#include <map>
#include <string>

#include "svc_types.h"

// One pane's resource: a channel with its stream, or a sequence.
class CViewRes
{
public:
    int nType = 0;             // 0 channel, 1 sequence
    long long nSeqId = -1;     // sequence id (type 1)
    CHN_ID lChnId = -1;        // < 1 = empty (type 0)
    int nStream = 255;         // 0 main, 1 sub, 2 third, 255 automatic
    int nPreset = 0;           // <= 0 none
    std::string strDevCode;
};

class CViewBean
{
public:
    long long lId = -1;        // -1 new; 1 to 5 the default views
    int nLayout = 3;           // VIDEO_LAYOUT_E (3: four panes)
    std::string strName;       // UTF-8
    int nType = 1;             // 0 default, 1 custom
    std::string strRemarks;
    std::map<int, CViewRes> mapRes;  // pane 0 to 63
};
