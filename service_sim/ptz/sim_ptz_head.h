#pragma once
// The simulated PTZ heads: position, switches, presets' positions and patrol routes
// of every PTZ channel, kept in memory and forgotten at ResetSite.

#include <functional>
#include <map>
#include <string>

#include "svc_player.h"
#include "svc_ptz.h"
#include "svc_types.h"

class CServiceManagerPrivate;

struct SimPtzRoute {
    std::string name;                // UTF-8
    std::list<CTrackBean> tracks;    // visiting order
};
// Routes of a channel by number; 0 is the recorded patrol.
using SimPtzRoutes = std::map<int, SimPtzRoute>;

// 0 when chn is a PTZ channel, else SVC_ERR_NOT_FOUND or SVC_ERR_NOT_SUPPORTED.
// Takes the store lock: never call it inside SimWithPtzRoutes.
int SimPtzTarget(CServiceManagerPrivate* d, CHN_ID chn);
// Highest route number of the channel's device (4 on the small domes, else 15).
int SimPtzRouteMax(CServiceManagerPrivate* d, CHN_ID chn);
// Runs fn on the routes of a PTZ channel (the demo routes at first use) under the
// heads' lock; fn must not call the library.
void SimWithPtzRoutes(CHN_ID chn, const std::function<void(SimPtzRoutes&)>& fn);

// A preset stored: it keeps the head's present position. A preset recalled: the head
// goes to the position kept for it.
void SimPtzPresetStored(CHN_ID chn, int preset);
void SimPtzPresetRecalled(CHN_ID chn, int preset);
void SimPtzPresetDeleted(CHN_ID chn, int preset);

// 3D positioning of a PTZ channel's head towards an area of its picture (AvAreaZoom).
void SimPtzAreaZoom(CHN_ID chn, const CZoomAreaBean& area, bool upward);
