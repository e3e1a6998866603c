// Pane grid operations: resetting a window's packet-loss figure. A reset zeroes the
// loss the window reports until its play ends; the next play reports the source's
// loss again. Pinned figures lose their loss at once.
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "media_engine.h"
#include "service_private.h"
#include "svc_manager.h"
#include "svc_result_codes.h"

namespace {

std::mutex g_resetsMutex;
// The player each window's reset applies to.
std::map<N_HWND, std::weak_ptr<MediaPlayer>> g_resets;

} // namespace

int CServiceManager::AvVideoResetLostPacketRate(N_HWND wnd)
{
    SimCallScope call(d, "AvVideoResetLostPacketRate", "wnd=" + std::to_string(reinterpret_cast<quintptr>(wnd)));
    if (call.Forced())
        return call.Result();
    if (SimResetPinnedLoss(wnd))
        return call.Done(SVC_OK);
    std::shared_ptr<MediaPlayer> player = MediaEngine::Instance().Player(wnd);
    if (!player)
        return call.Done(SVC_ERR_NOT_FOUND);
    std::lock_guard<std::mutex> lock(g_resetsMutex);
    for (auto it = g_resets.begin(); it != g_resets.end();)
        it = it->second.expired() ? g_resets.erase(it) : std::next(it);
    g_resets[wnd] = player;
    return call.Done(SVC_OK);
}

void SimApplyLossReset(N_HWND wnd, const std::shared_ptr<MediaPlayer>& player, CStreamStatBean& stat)
{
    std::lock_guard<std::mutex> lock(g_resetsMutex);
    auto it = g_resets.find(wnd);
    if (it != g_resets.end() && player && it->second.lock() == player)
        stat.nLossRate = 0;
}
