// In-pane 3D positioning: the area a pane asks its camera to centre on and zoom to.
#include <deque>
#include <map>
#include <mutex>
#include <string>

#include "media_engine.h"
#include "service_private.h"
#include "sim_control.h"
#include "sim_ptz_head.h"
#include "svc_manager.h"
#include "svc_result_codes.h"

namespace {

// Argument text for SimCallScope; the window appears as the number of its handle.
std::string AreaText(N_HWND wnd, int upward, const CZoomAreaBean& area)
{
    return "wnd=" + std::to_string(reinterpret_cast<quintptr>(wnd)) + " up=" + std::to_string(upward)
        + " centre=" + std::to_string(area.nCenterX) + "," + std::to_string(area.nCenterY)
        + " size=" + std::to_string(area.nWidth) + "x" + std::to_string(area.nHeight)
        + " pane=" + std::to_string(area.nPaneWidth) + "x" + std::to_string(area.nPaneHeight);
}

} // namespace

int CServiceManager::AvAreaZoom(N_HWND wnd, int upward, const CZoomAreaBean& area)
{
    SimCallScope call(d, "AvAreaZoom", AreaText(wnd, upward, area));
    if (call.Forced())
        return call.Result();
    // The pane's sides must be above 0, while an area of size 0 is accepted.
    if (!wnd || area.nPaneWidth <= 0 || area.nPaneHeight <= 0 || area.nWidth < 0 || area.nHeight < 0)
        return call.Done(SVC_ERR_INVALID_PARAM);
    // The head of the live channel the window plays turns and zooms towards the area.
    const MediaEngine& engine = MediaEngine::Instance();
    const int type = engine.PlayType(wnd);
    const CHN_ID chn = engine.Channel(wnd);
    // A window with no channel, or one playing something other than live video, has no head to
    // move. A live picture that is only requested counts as live.
    if (chn < 0 || (type != MediaEngine::kLive && type != MediaEngine::kLiveRequested))
        return call.Done(SVC_ERR_NOT_FOUND);
    if (const int refused = call.Denied(chn))
        return call.Done(refused);
    if (const int refused = SimPtzTarget(d, chn))
        return call.Done(refused);
    SimPtzAreaZoom(chn, area, upward != 0);
    return call.Done(SVC_OK);
}

namespace {

std::mutex g_queueMutex;
// Frames waiting for each window, oldest first, guarded by g_queueMutex.
std::map<N_HWND, std::deque<CVideoData>> g_queued;

} // namespace

// Also declared where AvGetVideoData hands the frames out.
bool SimTakeQueuedVideoData(N_HWND wnd, CVideoData& data);

// Hands out the oldest frame queued for the window and removes it. On false, data is left
// untouched.
bool SimTakeQueuedVideoData(N_HWND wnd, CVideoData& data)
{
    std::lock_guard<std::mutex> lock(g_queueMutex);
    auto it = g_queued.find(wnd);
    // A window whose frames were all taken keeps an empty queue in the map, so finding the key is
    // not enough: front on an empty deque is undefined.
    if (it == g_queued.end() || it->second.empty())
        return false;
    data = it->second.front();
    it->second.pop_front();
    return true;
}

// Adds behind the frames already waiting, so SimTakeQueuedVideoData returns them in the order
// queued. The window must be the handle later asked for, as it is the key.
void SimControl::QueueVideoData(void* window, const CVideoData& frame)
{
    std::lock_guard<std::mutex> lock(g_queueMutex);
    g_queued[static_cast<N_HWND>(window)].push_back(frame);
}

void SimClearQueuedVideoData()
{
    std::lock_guard<std::mutex> lock(g_queueMutex);
    g_queued.clear();
}
