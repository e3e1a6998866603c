// Data-only plays: windows that paint their frames themselves take them with
// AvGetVideoData, and the engine draws nothing into them.
#include <string>

#include "media_engine.h"
#include "service_private.h"
#include "svc_manager.h"
#include "svc_result_codes.h"

int CServiceManager::AvSetVideoDataMode(N_HWND wnd, int dataOnly)
{
    SimCallScope call(d, "AvSetVideoDataMode",
                      "wnd=" + std::to_string(reinterpret_cast<quintptr>(wnd)) + " on=" + std::to_string(dataOnly));
    if (call.Forced())
        return call.Result();
    if (!wnd || (dataOnly != 0 && dataOnly != 1))
        return call.Done(SVC_ERR_INVALID_PARAM);
    MediaEngine::Instance().SetDataOnly(wnd, dataOnly == 1);
    return call.Done(SVC_OK);
}
