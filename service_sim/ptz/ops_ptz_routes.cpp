// Patrol routes (read one, add, modify) and the guard positions of PTZ channels, on
// the routes the simulated heads keep.
#include <map>
#include <mutex>

#include "service_private.h"
#include "sim_control.h"
#include "sim_ptz_head.h"
#include "svc_manager.h"

namespace {

// Longest route name, in characters.
constexpr int kRouteNameMax = 20;
// Limits of a track's nPause, both ends included.
constexpr int kPauseMin = 5;
constexpr int kPauseMax = 1800;
// Limits of a guard's nIdle once it is set; 0 is let through beside them, so CheckGuard refuses 1
// to 9 and accepts 10.
constexpr int kIdleMin = 10;
constexpr int kIdleMax = 3600;

// Guards stored by PtzSetGuard, by channel. The mutex covers each access to the map; a channel
// without an entry reads as FixtureGuard.
struct Guards {
    std::mutex mutex;
    std::map<CHN_ID, CWatchBean> written;
};

// A function-local static is built at first use, and thread-safely, so code running during static
// initialisation finds the map ready.
Guards& G()
{
    static Guards guards;
    return guards;
}

// The guard of a channel nobody has written yet.
CWatchBean FixtureGuard()
{
    CWatchBean guard;
    guard.nEnable = 0;
    guard.nMode = 0;
    guard.nNumber = 1;
    guard.nIdle = 60;
    return guard;
}

// Argument text for SimCallScope. Channel 5, route 2 named Gate, presets 1 and 3 with pauses 10
// and 20 give "5 number=2 name=Gate tracks=1/10,3/20".
std::string RouteArgs(CHN_ID chn, const CCruiseBean& route)
{
    std::string args = std::to_string(chn) + " number=" + std::to_string(route.nNumber) + " name=" + route.strName
                       + " tracks=";
    bool first = true;
    for (const CTrackBean& t : route.lstTrack) {
        args += (first ? "" : ",") + std::to_string(t.nPreset) + "/" + std::to_string(t.nPause);
        first = false;
    }
    return args;
}

// 0 when the route fits the head's limits, else SVC_ERR_INVALID_PARAM.
int CheckRoute(int routeMax, const CCruiseBean& route)
{
    if (route.nNumber < PTZ_ROUTE_MIN || route.nNumber > routeMax)
        return SVC_ERR_INVALID_PARAM;
    // Counted on the decoded QString, not on UTF-8 bytes: 20 Cyrillic letters take 40 bytes and
    // still fit.
    const int nameLength = QString::fromStdString(route.strName).size();
    if (nameLength > kRouteNameMax)
        return SVC_ERR_INVALID_PARAM;
    const int tracks = static_cast<int>(route.lstTrack.size());
    if (tracks < PTZ_TRACK_MIN || tracks > PTZ_TRACK_MAX)
        return SVC_ERR_INVALID_PARAM;
    for (const CTrackBean& t : route.lstTrack) {
        if (t.nPreset < PTZ_PRESET_MIN || t.nPreset > PTZ_PRESET_MAX || t.nPause < kPauseMin || t.nPause > kPauseMax)
            return SVC_ERR_INVALID_PARAM;
    }
    return SVC_OK;
}

// Whether a guard record names something the head can do. Routes 0 (mode 1) and 16
// (mode 2, or mode 1 while the list shows it as 16) both mean the recorded patrol.
int CheckGuard(const CWatchBean& guard)
{
    // An idle time of 0 is kept as written: the camera has none set.
    if ((guard.nEnable != 0 && guard.nEnable != 1) || guard.nIdle < 0 || (guard.nIdle > 0 && guard.nIdle < kIdleMin)
        || guard.nIdle > kIdleMax)
        return SVC_ERR_INVALID_PARAM;
    // The mode decides the range of nNumber. A guard that is switched off is checked in the same
    // way, so nEnable 0 does not excuse a bad mode or number.
    switch (guard.nMode) {
    case 0:
        return guard.nNumber >= PTZ_PRESET_MIN && guard.nNumber <= PTZ_PRESET_MAX ? SVC_OK : SVC_ERR_INVALID_PARAM;
    case 1:
        return guard.nNumber >= 0 && guard.nNumber <= PTZ_GUARD_RECORDED ? SVC_OK : SVC_ERR_INVALID_PARAM;
    case 2:
        return guard.nNumber == PTZ_GUARD_RECORDED ? SVC_OK : SVC_ERR_INVALID_PARAM;
    default:
        return SVC_ERR_INVALID_PARAM;
    }
}

} // namespace

void SimClearPtzGuards()
{
    std::lock_guard<std::mutex> lock(G().mutex);
    G().written.clear();
}

// route is question and answer in one: nNumber selects, and name and tracks are filled in only
// when the route is found. On a refusal the caller's record stays as it was passed.
int CServiceManager::PtzGetCruise(CHN_ID chn, CCruiseBean& route)
{
    SimCallScope call(d, "PtzGetCruise", std::to_string(chn) + " number=" + std::to_string(route.nNumber));
    if (call.Forced())
        return call.Result();
    if (const int refused = SimPtzTarget(d, chn))
        return call.Done(refused);
    // The callback returns nothing, so the result leaves it through this captured variable, which
    // stands unless the route is found.
    int ret = SVC_ERR_NOT_FOUND;
    SimWithPtzRoutes(chn, [&](SimPtzRoutes& routes) {
        const auto it = routes.find(route.nNumber);
        if (it == routes.end())
            return;
        route.strName = it->second.name;
        route.lstTrack = it->second.tracks;
        ret = SVC_OK;
    });
    return call.Done(ret);
}

int CServiceManager::PtzAddCruise(CHN_ID chn, CCruiseBean& route)
{
    SimCallScope call(d, "PtzAddCruise", RouteArgs(chn, route));
    call.Log().channel = chn;
    // A route without a name is logged by its number.
    call.Log().p2 = route.strName.empty() ? std::to_string(route.nNumber) : route.strName;
    if (call.Forced())
        return call.Result();
    if (const int refused = call.Denied(chn))
        return call.Done(refused);
    if (const int refused = SimPtzTarget(d, chn))
        return call.Done(refused);
    if (const int refused = CheckRoute(SimPtzRouteMax(d, chn), route))
        return call.Done(refused);
    int ret = SVC_OK;
    SimWithPtzRoutes(chn, [&](SimPtzRoutes& routes) {
        // Test and insertion share one callback under the heads' lock, so two adds of the same
        // number cannot both succeed.
        if (routes.count(route.nNumber)) {
            ret = SVC_ERR_NAME_EXISTS;
            return;
        }
        routes[route.nNumber] = SimPtzRoute{route.strName, route.lstTrack};
    });
    return call.Done(ret);
}

// Replaces name and tracks of an existing route as a whole. Existence is tested before the limits,
// so a missing route with bad tracks gives SVC_ERR_ROUTE_MISSING, where PtzAddCruise would give
// SVC_ERR_INVALID_PARAM.
int CServiceManager::PtzModifyCruise(CHN_ID chn, CCruiseBean& route)
{
    SimCallScope call(d, "PtzModifyCruise", RouteArgs(chn, route));
    call.Log().channel = chn;
    call.Log().p2 = route.strName.empty() ? std::to_string(route.nNumber) : route.strName;
    if (call.Forced())
        return call.Result();
    if (const int refused = call.Denied(chn))
        return call.Done(refused);
    if (const int refused = SimPtzTarget(d, chn))
        return call.Done(refused);
    int ret = SVC_OK;
    // Fetched before the routes are locked, since the callback must not call the library.
    // CheckRoute only compares values and may run inside.
    const int routeMax = SimPtzRouteMax(d, chn);
    SimWithPtzRoutes(chn, [&](SimPtzRoutes& routes) {
        if (!routes.count(route.nNumber)) {
            ret = SVC_ERR_ROUTE_MISSING;
            return;
        }
        if ((ret = CheckRoute(routeMax, route)) != SVC_OK)
            return;
        routes[route.nNumber] = SimPtzRoute{route.strName, route.lstTrack};
    });
    return call.Done(ret);
}

int CServiceManager::PtzGetGuard(CHN_ID chn, CWatchBean& guard)
{
    SimCallScope call(d, "PtzGetGuard", std::to_string(chn));
    if (call.Forced())
        return call.Result();
    if (const int refused = SimPtzTarget(d, chn))
        return call.Done(refused);
    guard = SimControl::GuardOf(chn);
    return call.Done(SVC_OK);
}

// Stores the record whole; a second write replaces the first and nothing is merged.
int CServiceManager::PtzSetGuard(CHN_ID chn, CWatchBean& guard)
{
    SimCallScope call(d, "PtzSetGuard",
        std::to_string(chn) + " enable=" + std::to_string(guard.nEnable) + " mode=" + std::to_string(guard.nMode)
            + " number=" + std::to_string(guard.nNumber) + " idle=" + std::to_string(guard.nIdle));
    call.Log().channel = chn;
    call.Log().p2 = std::to_string(guard.nNumber);
    call.Log().variant = guard.nEnable ? "on" : "off";
    if (call.Forced())
        return call.Result();
    if (const int refused = call.Denied(chn))
        return call.Done(refused);
    if (const int refused = SimPtzTarget(d, chn))
        return call.Done(refused);
    if (const int refused = CheckGuard(guard))
        return call.Done(refused);
    // Locked only after the checks, so this mutex is not held while SimPtzTarget takes the store
    // lock.
    std::lock_guard<std::mutex> lock(G().mutex);
    G().written[chn] = guard;
    return call.Done(SVC_OK);
}

// Returns a copy made under the lock. The channel is not checked here, so an unknown one gets the
// fixture guard too; PtzGetGuard checks it first.
CWatchBean SimControl::GuardOf(long long channel)
{
    std::lock_guard<std::mutex> lock(G().mutex);
    const auto it = G().written.find(channel);
    return it == G().written.end() ? FixtureGuard() : it->second;
}

// Moves the recorded patrol between its two numbers in the channel's list: on takes it from 0 to
// 16, off takes it back. Returns false when nothing stands at the number it should leave, as on a
// second call in a row with the same value.
bool SimControl::ListRecordedPatrolAs16(long long channel, bool on)
{
    const int from = on ? PTZ_ROUTE_RECORDED : PTZ_GUARD_RECORDED;
    const int to = on ? PTZ_GUARD_RECORDED : PTZ_ROUTE_RECORDED;
    bool moved = false;
    SimWithPtzRoutes(channel, [&](SimPtzRoutes& routes) {
        const auto it = routes.find(from);
        if (it == routes.end())
            return;
        // Copied before the erase, which ends the life of the entry behind the iterator. A route
        // already at the target number is overwritten.
        routes[to] = it->second;
        routes.erase(from);
        moved = true;
    });
    return moved;
}
