// Stream figures a test pins for a window, so that texts built from them can be
// checked at exact values; the pane player operations answer them first.
#include <map>
#include <mutex>

#include "service_private.h"

namespace {

// Keeps one set of figures per window handle in a map guarded by one mutex. Pinning creates or
// overwrites the entry, and unpinning or clearing drops it. The lookups copy values out under the
// lock and, without an entry, return false and leave their outputs alone.
struct Pin {
    CStreamStatBean stat;
    int width = 0;
    int height = 0;
};

std::mutex g_pinsMutex;
std::map<N_HWND, Pin> g_pins;

} // namespace

void SimPinStatistics(N_HWND wnd, int bitRate, int frameRate, int loss, int width, int height)
{
    std::lock_guard<std::mutex> lock(g_pinsMutex);
    Pin& pin = g_pins[wnd];
    pin.stat.nBitRate = bitRate;
    pin.stat.nFrameRate = frameRate;
    pin.stat.nLossRate = loss;
    pin.width = width;
    pin.height = height;
}

void SimUnpinStatistics(N_HWND wnd)
{
    std::lock_guard<std::mutex> lock(g_pinsMutex);
    g_pins.erase(wnd);
}

void SimClearStreamPins()
{
    std::lock_guard<std::mutex> lock(g_pinsMutex);
    g_pins.clear();
}

bool SimPinnedStatistics(N_HWND wnd, CStreamStatBean& stat)
{
    std::lock_guard<std::mutex> lock(g_pinsMutex);
    auto it = g_pins.find(wnd);
    if (it == g_pins.end())
        return false;
    stat = it->second.stat;
    return true;
}

bool SimPinnedPictureSize(N_HWND wnd, int& width, int& height)
{
    std::lock_guard<std::mutex> lock(g_pinsMutex);
    auto it = g_pins.find(wnd);
    // A pin with a width of 0 or less still answers statistics but counts as having no picture
    // size; the height is not checked.
    if (it == g_pins.end() || it->second.width <= 0)
        return false;
    width = it->second.width;
    height = it->second.height;
    return true;
}

bool SimResetPinnedLoss(N_HWND wnd)
{
    std::lock_guard<std::mutex> lock(g_pinsMutex);
    auto it = g_pins.find(wnd);
    if (it == g_pins.end())
        return false;
    // The other pinned figures and the size stay.
    it->second.stat.nLossRate = 0;
    return true;
}
