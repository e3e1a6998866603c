#pragma once
// E-map records: maps, hot zones and hot spots, and map pictures.

#include <list>
#include <string>

#include "svc_types.h"

// One element: a map, a hot zone (a map shown on its parent) or a hot spot (a channel
// placed on a map).
class CEmapPointBean
{
public:
    long long lId = -1; // -1: not stored yet
    long long lParentId = 0; // 0: a top-level map
    std::string strName; // UTF-8
    int nKind = 0; // 0 hot spot, other values map or hot zone (the client writes 1)
    long long lLinkId = 0; // picture of a map or zone, channel of a spot
    int nX = 0; // position in the parent map's scene coordinates
    int nY = 0;
    int nColor = 0; // MAP_COLOR_E, 0 to 6
    std::string strDevKey; // cloud devices only
    std::string strCloudUser; // cloud account the spot was placed under
};

// A map as the canvas loads it: the element with its saved view, layer and elements.
class CEmapBean : public CEmapPointBean
{
public:
    int nHScroll = 0; // saved view: scroll values and zoom level (300 to 450)
    int nVScroll = 0;
    int nZoom = 400;
    int nLayer = 0; // a zone may be added while below 6
    std::list<CEmapPointBean> lstElem;
};

class CEmapPic
{
public:
    long long lId = -1;
    std::string strName; // UTF-8
    std::string strFileName; // given by the library; also the thumbnail's name
    std::string strPath; // full-picture path (UTF-8)
};
