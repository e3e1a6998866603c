// Patrol routes (read one, add, modify) and the guard position of PTZ channels.
#include "service_private.h"
#include "svc_manager.h"

// Records patrol route and guard requests and answers that they are not supported, unless a result
// is forced for the call. The beans are read only for the log text and are never filled in or
// changed, and no route or guard position is kept between calls.
int CServiceManager::PtzGetCruise(CHN_ID chn, CCruiseBean& route)
{
    SimCallScope call(d, "PtzGetCruise", std::to_string(chn) + " number=" + std::to_string(route.nNumber));
    if (call.Forced())
        return call.Result();
    return call.Done(SVC_ERR_NOT_SUPPORTED);
}

int CServiceManager::PtzAddCruise(CHN_ID chn, CCruiseBean& route)
{
    SimCallScope call(d, "PtzAddCruise", std::to_string(chn) + " number=" + std::to_string(route.nNumber));
    if (call.Forced())
        return call.Result();
    return call.Done(SVC_ERR_NOT_SUPPORTED);
}

// The route number is not looked up, so an unknown route gets the same answer as any other.
int CServiceManager::PtzModifyCruise(CHN_ID chn, CCruiseBean& route)
{
    SimCallScope call(d, "PtzModifyCruise", std::to_string(chn) + " number=" + std::to_string(route.nNumber));
    if (call.Forced())
        return call.Result();
    return call.Done(SVC_ERR_NOT_SUPPORTED);
}

int CServiceManager::PtzGetGuard(CHN_ID chn, CWatchBean& guard)
{
    SimCallScope call(d, "PtzGetGuard", std::to_string(chn));
    if (call.Forced())
        return call.Result();
    (void)guard;
    return call.Done(SVC_ERR_NOT_SUPPORTED);
}

// The mode is the only guard field that reaches the log.
int CServiceManager::PtzSetGuard(CHN_ID chn, CWatchBean& guard)
{
    SimCallScope call(d, "PtzSetGuard", std::to_string(chn) + " mode=" + std::to_string(guard.nMode));
    if (call.Forced())
        return call.Result();
    return call.Done(SVC_ERR_NOT_SUPPORTED);
}
