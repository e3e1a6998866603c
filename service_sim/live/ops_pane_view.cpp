// What a window's picture shows besides the video: the play area and the strips the
// pane's controls cover, digital zoom, 3D positioning, fisheye mouse steps, the
// display refresh and the hand-over of a window's video to a wall. Kept per window;
// the render mode (scale or stretch) lives in the media engine.
#include <QRect>
#include <QRectF>
#include <map>
#include <mutex>
#include <string>

#include "media_engine.h"
#include "media_player.h"
#include "service_private.h"
#include "sim_control.h"
#include "sim_walls.h"
#include "svc_manager.h"
#include "svc_result_codes.h"

namespace {

// Digital zoom as the media engine draws it: area within pane as fractions (empty: off).
void SetEngineZoom(N_HWND wnd, const QRectF& area, const QRectF& pane)
{
    auto box = MediaEngine::Instance().Box(wnd);
    if (!box)
        return;
    QRectF zoom;
    if (pane.width() > 0 && pane.height() > 0 && area.width() > 0 && area.height() > 0)
        zoom = QRectF(area.x() / pane.width(), area.y() / pane.height(), area.width() / pane.width(),
            area.height() / pane.height()) & QRectF(0, 0, 1, 1);
    if (zoom == QRectF(0, 0, 1, 1))
        zoom = QRectF();
    std::lock_guard<std::mutex> lock(box->mutex);
    box->zoom = zoom;
}

std::string Num(double v)
{
    return QString::number(v).toStdString();
}

std::string RectText(const QRectF& r)
{
    return Num(r.x()) + "," + Num(r.y()) + "," + Num(r.width()) + "x" + Num(r.height());
}

std::mutex g_viewsMutex;
std::map<N_HWND, SimControl::PaneView> g_views;

// A call that changes what is kept for one window: a forced result first, then a
// null window refused, then the change under the lock.
template <typename Change>
int ChangeView(SimCallScope& call, N_HWND wnd, Change change)
{
    if (call.Forced())
        return call.Result();
    if (!wnd)
        return call.Done(SVC_ERR_INVALID_PARAM);
    // A change held per channel: the channel the window plays.
    const CHN_ID chn = MediaEngine::Instance().Channel(wnd);
    if (chn >= 0)
        if (const int refused = call.Denied(chn))
            return call.Done(refused);
    std::lock_guard<std::mutex> lock(g_viewsMutex);
    change(g_views[wnd]);
    return call.Done(SVC_OK);
}

// A call that reads one flag of a window; a window never told anything reads 0.
int ReadView(SimCallScope& call, N_HWND wnd, int SimControl::PaneView::*flag, int& on)
{
    if (call.Forced())
        return call.Result();
    std::lock_guard<std::mutex> lock(g_viewsMutex);
    auto it = g_views.find(wnd);
    on = it == g_views.end() ? 0 : it->second.*flag;
    return call.Done(SVC_OK);
}

}  // namespace

void SimClearPaneView()
{
    {
        std::lock_guard<std::mutex> lock(g_viewsMutex);
        g_views.clear();
    }
    SimClearRenderModes();
}

void SimFillViewStatus(N_HWND wnd, CPlayStatusBean& status)
{
    std::lock_guard<std::mutex> lock(g_viewsMutex);
    auto it = g_views.find(wnd);
    if (it == g_views.end())
        return;
    status.nDigitalZoom = it->second.digitalStatus;
    status.n3DPos = it->second.threeD;
}

void SimViewStopped(N_HWND wnd)
{
    std::lock_guard<std::mutex> lock(g_viewsMutex);
    auto it = g_views.find(wnd);
    if (it == g_views.end())
        return;
    it->second.digitalStatus = 0;
    it->second.digitalZoom = 0;
    it->second.threeD = 0;
    it->second.optics = 0;
    it->second.threeDInput = 0;
}

SimControl::PaneView SimControl::ViewOf(void* window)
{
    std::lock_guard<std::mutex> lock(g_viewsMutex);
    auto it = g_views.find(window);
    return it == g_views.end() ? PaneView() : it->second;
}

int CServiceManager::AvSetPlayAreaRect(N_HWND wnd, const QRect& area)
{
    SimCallScope call(d, "AvSetPlayAreaRect",
        Wnd(wnd) + " " + std::to_string(area.left()) + "," + std::to_string(area.top()) + "-"
            + std::to_string(area.right()) + "," + std::to_string(area.bottom()));
    return ChangeView(call, wnd, [&](SimControl::PaneView& view) {
        view.hasArea = true;
        view.playArea = area;
    });
}

int CServiceManager::AvSetCtrlPanel(N_HWND wnd, float bottomStrip, float overlayHeight, float overlayWidth)
{
    SimCallScope call(d, "AvSetCtrlPanel",
        Wnd(wnd) + " " + Num(bottomStrip) + "," + Num(overlayHeight) + "," + Num(overlayWidth));
    return ChangeView(call, wnd, [&](SimControl::PaneView& view) {
        view.hasPanel = true;
        view.bottomStrip = bottomStrip;
        view.overlayHeight = overlayHeight;
        view.overlayWidth = overlayWidth;
    });
}

int CServiceManager::AvStopDigital(N_HWND wnd)
{
    SimCallScope call(d, "AvStopDigital", Wnd(wnd));
    const int ret = ChangeView(call, wnd, [&](SimControl::PaneView& view) {
        view.digitalStatus = 0;
        view.digitalZoom = 0;
        view.zoomArea = QRectF();
        view.zoomPane = QRectF();
    });
    if (ret == SVC_OK)
        SetEngineZoom(wnd, QRectF(), QRectF());
    return ret;
}

int CServiceManager::AvSetDigitalStatus(N_HWND wnd)
{
    SimCallScope call(d, "AvSetDigitalStatus", Wnd(wnd));
    return ChangeView(call, wnd, [&](SimControl::PaneView& view) {
        view.digitalStatus = view.digitalStatus ? 0 : 1;
    });
}

int CServiceManager::AvGetDigitalStatus(N_HWND wnd, int& on)
{
    SimCallScope call(d, "AvGetDigitalStatus", Wnd(wnd));
    return ReadView(call, wnd, &SimControl::PaneView::digitalStatus, on);
}

int CServiceManager::AvSetDigitalZoom(N_HWND wnd, int on)
{
    SimCallScope call(d, "AvSetDigitalZoom", Wnd(wnd) + " on=" + std::to_string(on));
    return ChangeView(call, wnd, [&](SimControl::PaneView& view) {
        view.digitalZoom = on ? 1 : 0;
    });
}

int CServiceManager::AvDigitalZoom(N_HWND wnd, const QRectF& area, const QRectF& pane)
{
    SimCallScope call(d, "AvDigitalZoom", Wnd(wnd) + " " + RectText(area) + " " + RectText(pane));
    const int ret = ChangeView(call, wnd, [&](SimControl::PaneView& view) {
        view.zoomArea = area;
        view.zoomPane = pane;
    });
    if (ret == SVC_OK)
        SetEngineZoom(wnd, area, pane);
    return ret;
}

int CServiceManager::AvRefreshDisplay(N_HWND wnd, int width, int height)
{
    SimCallScope call(d, "AvRefreshDisplay", Wnd(wnd) + " " + std::to_string(width) + "x" + std::to_string(height));
    return ChangeView(call, wnd, [&](SimControl::PaneView& view) {
        view.refreshWidth = width;
        view.refreshHeight = height;
    });
}

int CServiceManager::AvSet3DPosition(N_HWND wnd, int on)
{
    SimCallScope call(d, "AvSet3DPosition", Wnd(wnd) + " on=" + std::to_string(on));
    // Switching the input on also lights the optics; switching it off leaves the optics
    // status to its own toggle.
    return ChangeView(call, wnd, [&](SimControl::PaneView& view) {
        view.threeDInput = on ? 1 : 0;
        if (on)
            view.optics = 1;
        view.threeD = view.optics && view.threeDInput ? 1 : 0;
    });
}

int CServiceManager::AvGetOpticsStatus(N_HWND wnd, int& on)
{
    SimCallScope call(d, "AvGetOpticsStatus", Wnd(wnd));
    return ReadView(call, wnd, &SimControl::PaneView::optics, on);
}

int CServiceManager::AvSetOpticsStatus(N_HWND wnd)
{
    SimCallScope call(d, "AvSetOpticsStatus", Wnd(wnd));
    return ChangeView(call, wnd, [&](SimControl::PaneView& view) {
        view.optics = view.optics ? 0 : 1;
        view.threeD = view.optics && view.threeDInput ? 1 : 0;
    });
}

int CServiceManager::AvFishEyeOnMouseEvent(N_HWND wnd, int mode, int reserved, int value, const QPoint& point)
{
    SimCallScope call(d, "AvFishEyeOnMouseEvent",
        Wnd(wnd) + " mode=" + std::to_string(mode) + " " + std::to_string(reserved) + " value="
            + std::to_string(value) + " " + std::to_string(point.x()) + "," + std::to_string(point.y()));
    if (call.Forced())
        return call.Result();
    if (!wnd || mode < 0 || mode > 3)
        return call.Done(SVC_ERR_INVALID_PARAM);
    return call.Done(SVC_OK);
}

int CServiceManager::AvPlayTransByWnd(N_HWND local, WALL_ID wall, int window, int subWindow, int& task)
{
    SimCallScope call(d, "AvPlayTransByWnd",
        Wnd(local) + " wall=" + std::to_string(wall) + " window=" + std::to_string(window)
            + " sub=" + std::to_string(subWindow));
    if (call.Forced())
        return call.Result();
    if (!local || wall <= 0 || window < 0 || subWindow < 0)
        return call.Done(SVC_ERR_INVALID_PARAM);
    // Only a window that plays something has video to send.
    CPlayStatusBean status;
    AvPlayGetStatus(local, status);
    if (status.nPlayType == VIDEO_PLAY_NONE)
        return call.Done(SVC_ERR_NOT_FOUND);
    // The wall shows the local window's channel live (7/47 op 2); an unknown wall,
    // window or sub-window gives 8.
    const int stream = status.nStream == 255 || status.nStream < 0 ? 0 : status.nStream;
    return call.Done(SimWallTransfer(d, wall, window, subWindow, status.lChnId, stream, task));
}
