// The grid's pane actions: maximise, swap, reset and close, the pane for a new stream,
// the screen as a view, snapshots of all panes; and the pane operations the grid uses.
#include "layout_manager.h"
#include "client_codes.h"
#include "log_util.h"
#include "manual_snap.h"
#include "pop_info.h"
#include "ptz_panel_base.h"
#include "svc_common_util.h"
#include "svc_manager.h"
#include "svc_settings.h"
#include "svc_view.h"
#include "user_rights.h"
#include "video_manager.h"
#include "video_play.h"
#include "video_play_status_bean.h"

// Toggles between one maximised pane and the layout. While maximised, a double click on whichever
// pane restores the layout, and i then only becomes the selection. m_nMaxPane names a pane only
// while m_bMaximised is true and is -1 otherwise.
void VideoManager::OnDoubleClickPane(int i)
{
    if (m_bMaximised) {
        m_pLayoutMgr->Restore();
        m_bMaximised = false;
        m_nMaxPane = -1;
    } else {
        m_pLayoutMgr->Maximise(i);
        m_bMaximised = true;
        m_nMaxPane = i;
    }
    for (VideoPlay* pane : m_pVideoPlay)
        if (pane)
            pane->SetMaximized(m_bMaximised);
    SyncLayout();
    SetSelPane(i);
}

// Exchanges two panes' places while each keeps its own window and its play. Swapping 0 and 3 puts
// the old pane 0 at index 3, tells it its new number and reads both entries of m_hWnds again, so
// that index, pane and handle agree before SetScreenWnds runs.
void VideoManager::OnSwapWnd(int a, int b)
{
    if (!IsValidPane(a) || !IsValidPane(b))
        return;
    m_pVideoPlay[a]->SetPaneIndex(static_cast<unsigned>(b));
    m_pVideoPlay[b]->SetPaneIndex(static_cast<unsigned>(a));
    std::swap(m_pVideoPlay[a], m_pVideoPlay[b]);
    m_hWnds[a] = m_pVideoPlay[a]->GetPlayWnd();
    m_hWnds[b] = m_pVideoPlay[b]->GetPlayWnd();
    m_pLayoutMgr->SwapPanes(m_pVideoPlay[a], m_pVideoPlay[b]);
    // The selection moves with the pane that came from a. It is set directly, so the panels are
    // bound to b by hand below.
    m_nSelPane = b;
    SetScreenWnds();
    const PaneCapabilityFlags caps = m_pVideoPlay[b]->GetCapabilityFlags();
    if (caps.ptz) {
        BindPtzPanel(b);
    } else {
        // Hiding alone is not enough: UpdatePanels brings the panel back for a PTZ pane as long as
        // m_bOpen is set.
        m_pPtz->m_bOpen = false;
        HidePtzPanel();
    }
    if (caps.fisheye) {
        LoadFisheyePanel(b);
    } else {
        m_pFisheye->m_bShow = false;
        HideFisheyePanel();
    }
}

void VideoManager::ResetPanes()
{
    if (m_bMaximised)
        LeaveMaximise();
    m_pFisheye->m_bShow = false;
    HideFisheyePanel();
    m_pPtz->m_bOpen = false;
    HidePtzPanel();
}

void VideoManager::CloseAll()
{
    if (m_nScreenId < 0) {
        UI_LOG(3, QStringLiteral("Invalid screen [%1]").arg(m_nScreenId));
        return;
    }
    OnCloseAllInThread();
    SetPaneLayout(DefaultLayout());
}

// A playback grid stops nothing itself, it only emits the request; a live grid stops its panes
// here and then leaves maximise and closes the panels through ResetPanes.
void VideoManager::OnCloseAllInThread()
{
    if (!m_bLive) {
        emit close_all_panel();
        return;
    }
    for (VideoPlay* pane : m_pVideoPlay)
        if (pane)
            pane->StopPlay();
    ResetPanes();
}

void VideoManager::ClosePane(int i)
{
    if (!IsValidPane(i))
        return;
    m_pVideoPlay[i]->StopPlay();
    m_pVideoPlay[i]->update();
    OnCloseWnd(i);
}

// Tries in turn: the selected pane while maximised, the selected pane if idle and visible, the
// first idle shown pane, the selected pane though busy, and pane 0. With four panes shown, pane 2
// selected and playing and pane 1 the first idle one, the answer is 1; with all four busy it is 2.
int VideoManager::PickPane()
{
    if (m_bMaximised)
        return m_nSelPane;
    const int shown = m_pLayoutMgr->m_nShown;
    const bool selExists = m_nSelPane >= 0 && m_nSelPane < kMaxPanes && m_pVideoPlay[m_nSelPane];
    if (selExists && m_pVideoPlay[m_nSelPane]->GetPlayState().nPlayType == VIDEO_PLAY_NONE
        && !m_pVideoPlay[m_nSelPane]->isHidden())
        return m_nSelPane;
    for (int i = 0; i < qMin(shown, kMaxPanes); ++i)
        if (m_pVideoPlay[i] && m_pVideoPlay[i]->GetPlayState().nPlayType == VIDEO_PLAY_NONE)
            return i;
    if (m_nSelPane >= 0 && m_nSelPane < shown)
        return m_nSelPane;
    return 0;
}

void VideoManager::GetViewResources(CViewBean& view)
{
    view.mapRes.clear();
    const VIDEO_LAYOUT_E layout = m_pLayoutMgr->m_eLayout;
    const int n = CCommonUtil::GetWndCountByViewLayout(layout);
    for (int i = 0; i < kMaxPanes; ++i) {
        CViewRes res;
        // The pane reads its channel's device code with the whole 64-bit channel id.
        if (i < n && m_pVideoPlay[i])
            m_pVideoPlay[i]->GetPaneRes(res);
        view.mapRes[i] = res;
    }
    view.nLayout = layout;
}

void VideoManager::OnClickSnapAll()
{
    // Refused on every pane with video: the notice alone, no dialog, no settings stored.
    bool playing = false;
    bool allowed = false;
    for (VideoPlay* pane : m_pVideoPlay) {
        if (!pane || !pane->GetPlayState().nPlaying)
            continue;
        playing = true;
        // One permitted pane is enough to go on; SnapAll checks each pane again and skips the
        // refused ones.
        allowed = allowed || UserRights::Holds(UserRights::kSnapshot, pane->GetPlayState().lChnId);
    }
    if (playing && !allowed) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(1, UserRights::NoPermissionText()));
        return;
    }
    CSnapshotParam param;
    const int ret = Svc()->GetSysConfig(SYS_CFG_SNAPSHOT, &param);
    if (ret != 0) {
        // Storing the defaults back would overwrite the operator's snapshot settings.
        UI_LOG(3, QStringLiteral("Get snapshot config failed [%1]").arg(ret));
        return;
    }
    if (param.nSnapMode != 1) {
        SnapAll();
        return;
    }
    // The dialog is given the stored format, while the stored setting is 0 for as long as it is
    // open. The same param is written back afterwards, so the other snapshot settings stay as
    // read.
    const int format = param.nPicFormat;
    param.nPicFormat = 0;
    Svc()->SetSysConfig(SYS_CFG_SNAPSHOT, &param);
    {
        ManualSnap dialog(format, nullptr);
        connect(&dialog, &ManualSnap::start_Snap, this, &VideoManager::SnapAll);
        for (VideoPlay* pane : m_pVideoPlay) {
            if (!pane)
                continue;
            connect(pane, &VideoPlay::snap_finished, &dialog, &ManualSnap::OnGetSnapItem);
            pane->SetManualSnap(true);
        }
        // exec runs its own event loop, so snap_finished signals from the panes reach the dialog
        // while this method waits here.
        dialog.exec();
        for (VideoPlay* pane : m_pVideoPlay) {
            if (!pane)
                continue;
            disconnect(pane, &VideoPlay::snap_finished, &dialog, &ManualSnap::OnGetSnapItem);
            pane->SetManualSnap(false);
        }
    }
    param.nPicFormat = format;
    Svc()->SetSysConfig(SYS_CFG_SNAPSHOT, &param);
}

// Refusals are gathered in one flag, so the operator sees a single notice after the permitted
// panes were told to snap, however many were refused.
void VideoManager::SnapAll()
{
    bool refused = false;
    for (VideoPlay* pane : m_pVideoPlay) {
        if (!pane || !pane->GetPlayState().nPlaying)
            continue;
        if (UserRights::Holds(UserRights::kSnapshot, pane->GetPlayState().lChnId))
            pane->Snap();
        else
            refused = true;
    }
    if (refused)
        PopInfo::GetInstance()->ShowMsg(PopMsg(1, UserRights::NoPermissionText()));
}
