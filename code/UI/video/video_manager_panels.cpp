// The grid's floating panels: PTZ, fisheye and camera information follow the selected
// pane; their placement beside a pane; the settings dialog.
#include <QHideEvent>

#include "log_util.h"
#include "client_codes.h"
#include "pane_page_hooks.h"
#include "screen_place.h"
#include "ptz_panel_base.h"
#include "svc_devices.h"
#include "svc_manager.h"
#include "video_camera_info.h"
#include "video_manager.h"
#include "video_play.h"

// Does nothing while the panel is hidden, which is why OnViewCameraInfo shows it before calling
// here.
void VideoManager::UpdateCameraInfo(int i)
{
    if (m_pCameraInfo->isHidden() || !IsValidPane(i))
        return;
    VideoPlay* pane = m_pVideoPlay[i];
    m_pCameraInfo->UpdateInfo(pane->GetPlayState().lChnId, m_hWnds[i], i, pane->GetPlayState().nPlayType);
}

// m_bOpen and m_bShow hold what was asked for, apart from what is visible. A selected pane without
// PTZ hides the PTZ panel but leaves m_bOpen set, so the next PTZ-capable pane gets it back, bound
// and placed.
void VideoManager::UpdatePanels(int playType)
{
    if (!IsValidPane(m_nSelPane))
        return;
    if (playType == VIDEO_PLAY_NONE) {
        HidePtzPanel();
        HideFisheyePanel();
        return;
    }
    const PaneCapabilityFlags caps = m_pVideoPlay[m_nSelPane]->GetCapabilityFlags();
    if (m_pPtz->m_bOpen && caps.ptz) {
        BindPtzPanel(m_nSelPane);
        PlacePtzPanel(m_nSelPane);
    } else {
        HidePtzPanel();
    }
    if (m_pFisheye->m_bShow && caps.fisheye) {
        LoadFisheyePanel(m_nSelPane);
        PlaceFisheyePanel(m_nSelPane);
    } else {
        HideFisheyePanel();
    }
}

// Leaves m_bOpen alone; a caller that means to close the panel for good clears the flag itself.
void VideoManager::HidePtzPanel()
{
    m_pPtz->hide();
}

void VideoManager::HideFisheyePanel()
{
    m_pFisheye->hide();
}

bool VideoManager::PtzBoundTo(int i) const
{
    return m_pPtz->m_lWndId == i;
}

bool VideoManager::FisheyeBoundTo(int i) const
{
    return m_pFisheye->m_lWndId == i;
}

void VideoManager::BindPtzPanel(int i)
{
    if (!IsValidPane(i))
        return;
    m_pPtz->SetChannel(tr("Window%1").arg(i + 1), m_pVideoPlay[i]->GetPlayState().lChnId, i, m_hWnds[i]);
}

// Also marks the panel open and emits ptzOpened, so both happen again when resetPtzPos merely
// moves a visible panel.
void VideoManager::PlacePtzPanel(int i)
{
    if (!IsValidPane(i)) {
        HidePtzPanel();
        return;
    }
    m_pPtz->m_bOpen = true;
    ScreenPlace::Move(m_pPtz, GetPanelPos(i, m_pPtz->frameGeometry()), this);
    m_pPtz->show();
    emit ptzOpened();
}

void VideoManager::PlaceFisheyePanel(int i)
{
    if (!IsValidPane(i)) {
        HideFisheyePanel();
        return;
    }
    m_pFisheye->m_bShow = true;
    ScreenPlace::Move(m_pFisheye, GetPanelPos(i, m_pFisheye->frameGeometry()), this);
    m_pFisheye->show();
}

// With a grid from y 0 to 1000 and a panel 250 high, a pane at y 500 and 300 high has its bottom
// at 800; 1050 does not fit, so the panel goes above, at 250. A pane at y 0 and 900 high leaves no
// room above either (-250), so the panel covers its lower part from 750.
QPoint VideoManager::PanelPos(const QRect& pane, const QRect& grid, int panelHeight)
{
    const int below = pane.y() + pane.height();
    if (below + panelHeight <= grid.y() + grid.height())
        return QPoint(pane.x(), below);
    int y = pane.y() - panelHeight;
    if (y < grid.y())
        y = grid.y() + grid.height() - panelHeight;
    return QPoint(pane.x(), y);
}

// Pane i must exist; the two Place methods check that first. Both rectangles are taken in global
// coordinates because the panel is placed on the screen, not inside the grid.
QPoint VideoManager::GetPanelPos(int i, const QRect& panelFrame) const
{
    const VideoPlay* pane = m_pVideoPlay[i];
    const QRect paneRect(pane->mapToGlobal(QPoint(0, 0)), pane->size());
    const QRect gridRect(mapToGlobal(QPoint(0, 0)), size());
    return PanelPos(paneRect, gridRect, panelFrame.height());
}

void VideoManager::LoadFisheyePanel(int i)
{
    if (!IsValidPane(i))
        return;
    VideoPlay* pane = m_pVideoPlay[i];
    QString name;
    CChannelBean channel;
    if (Svc()->GetChnInfo(pane->GetPlayState().lChnId, channel) == 0)
        name = QString::fromStdString(channel.strName);
    int ptzMode = 0;
    int fixMode = 0;
    // A failed read counts as 0 for both modes, whatever the call left in them. The library
    // returns ptzMode first, while SetFixPtzMode takes fixMode first.
    if (Svc()->AvGetFishEyePtzFixMode(m_hWnds[i], ptzMode, fixMode) != 0) {
        ptzMode = 0;
        fixMode = 0;
    }
    pane->SetFisheyeMode(ptzMode != 0);
    m_pFisheye->SetFixPtzMode(fixMode, ptzMode);
    m_pFisheye->SetPaneInfo(i, name);
}

// Works as a switch: asking for the selected pane while the panel is visible closes it, asking for
// another pane keeps it open and moves the selection there.
void VideoManager::OnShowPtz(int i)
{
    if (i < 0 || i >= kMaxPanes || !m_pVideoPlay[i]) {
        IsValidPane(i);
        m_pPtz->m_bOpen = false;
        HidePtzPanel();
        return;
    }
    if (i == m_nSelPane && m_pPtz->isVisible()) {
        m_pPtz->m_bOpen = false;
        HidePtzPanel();
        return;
    }
    m_pPtz->m_bOpen = true;
    m_pPtz->show();
    emit ptzOpened();
    SetSelPane(i);
}

void VideoManager::onShowFisheye(int i)
{
    if (i >= kMaxPanes) {
        m_pFisheye->m_bShow = false;
        HideFisheyePanel();
        return;
    }
    if (i == m_nSelPane && m_pFisheye->isVisible()) {
        m_pFisheye->m_bShow = false;
        HideFisheyePanel();
        return;
    }
    m_pFisheye->m_bShow = true;
    m_pFisheye->show();
    SetSelPane(i);
}

void VideoManager::OnViewCameraInfo(int i)
{
    m_pCameraInfo->show();
    // The panel's centre goes on the grid's centre: in a grid of 800 by 600 a panel of 200 by 100
    // starts 300 right of and 250 below the grid's corner.
    const QPoint gridCentre = mapToGlobal(QPoint(width() / 2, height() / 2));
    ScreenPlace::Move(m_pCameraInfo, gridCentre - QPoint(m_pCameraInfo->width() / 2, m_pCameraInfo->height() / 2), this);
    UpdateCameraInfo(i);
}

// Follows a change of play in the selected pane only. The panels are bound again without the
// placing that UpdatePanels adds.
void VideoManager::OnRefreshPlayStatus(int i)
{
    if (i != m_nSelPane || i < 0 || i >= kMaxPanes || !m_pVideoPlay[i])
        return;
    VideoPlay* pane = m_pVideoPlay[i];
    const bool playing = pane->GetPlayState().nPlayType != VIDEO_PLAY_NONE;
    const PaneCapabilityFlags caps = pane->GetCapabilityFlags();
    if (playing && m_pPtz->m_bOpen && caps.ptz)
        BindPtzPanel(i);
    else
        HidePtzPanel();
    if (playing && m_pFisheye->m_bShow && caps.fisheye)
        LoadFisheyePanel(i);
    else
        HideFisheyePanel();
    emit sel_pane_refresh();
}

void VideoManager::resetPtzPos(int i)
{
    if (i != m_nSelPane)
        return;
    if (m_pPtz->isVisible())
        PlacePtzPanel(m_nSelPane);
    if (m_pFisheye->isVisible())
        PlaceFisheyePanel(m_nSelPane);
}

void VideoManager::resetPtzPos()
{
    resetPtzPos(m_nSelPane);
}

// Hides only what is bound to the closed pane; the open flags stay set.
void VideoManager::OnCloseWnd(int i)
{
    if (PtzBoundTo(i))
        HidePtzPanel();
    if (FisheyeBoundTo(i))
        HideFisheyePanel();
}

void VideoManager::OnSetFisheyeFixPtzMode(int pane, FISHEYE_FIX_MODE_E fixMode, FISHEYE_PTZ_MODE_E ptzMode,
                                          bool isFisheye)
{
    if (!IsValidPane(pane))
        return;
    m_pVideoPlay[pane]->SetFisheyePtzFixMode(pane, fixMode, ptzMode, isFisheye);
}

void VideoManager::setDigitalOffSlot(int pane)
{
    if (!IsValidPane(pane))
        return;
    m_pVideoPlay[pane]->SetDigitalOff(1);
}

void VideoManager::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    // The pointers start null, and a hide may arrive before the panels are built.
    if (m_pPtz)
        HidePtzPanel();
    if (m_pFisheye)
        HideFisheyePanel();
    if (m_pCameraInfo)
        m_pCameraInfo->close();
}

void VideoManager::OnSysCfg()
{
    PanePageHooks::OpenSettingsDialog(this);
}
