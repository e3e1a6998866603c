/*
 * Makes a screen's video panes when a layout needs them, places them in a grid and tracks the
 * selected one. InitScreen has to run first, as it builds the layout manager and the panels that
 * the layout code uses. SetPaneLayout then creates what is missing, has the layout manager place
 * it and tells the library. ChooseLayout stands before it and spreads the making of many panes
 * over several turns of the event loop. Panes and their window handles share one index, and a slot
 * stays null until its pane is made.
 */
#include "video_manager.h"
#include "client_codes.h"

#include <QTimer>

#include "layout_manager.h"
#include "log_util.h"
#include "ptz_panel_base.h"
#include "svc_common_util.h"
#include "svc_manager.h"
#include "ui_video_manager.h"
#include "video_area_hooks.h"
#include "video_camera_info.h"
#include "video_play.h"
#include "video_ptz_manager.h"
#include "video_seq_display.h"

namespace {

// Panes a layout places in the grid.
int PaneCount(VIDEO_LAYOUT_E layout)
{
    return qMin(CCommonUtil::GetWndCountByViewLayout(layout), VideoManager::kMaxPanes);
}

bool IsGridLayout(VIDEO_LAYOUT_E layout)
{
    // The unsigned cast turns a negative value into a very large one, so one comparison rejects
    // both ends.
    return static_cast<unsigned>(layout) < static_cast<unsigned>(VIDEO_LAYOUT_GRID);
}

} // namespace

const char* const VideoManager::kPaneStyle = "#VideoFrame{border:1px solid #263040;}";
const char* const VideoManager::kSelectedPaneStyle = "#VideoFrame{border:2px solid #ffb94b;}";

VideoManager::VideoManager(QWidget* parent) : QWidget(parent), ui(new Ui::VideoManager)
{
    ui->setupUi(this);
}

VideoManager::~VideoManager()
{
    // Each pane ends its worker thread and its player as it goes.
    for (VideoPlay*& pane : m_pVideoPlay) {
        delete pane;
        // The loop variable is a reference, so this clears the slot itself and later null tests no
        // longer see the deleted pane.
        pane = nullptr;
    }
    delete m_pLayoutMgr;
    // This panel and the PTZ panel are children of the parent widget, so Qt would not delete them
    // together with this one.
    delete m_pFisheye;
    delete m_pPtz;
    delete m_pCameraInfo;
    delete ui;
}

void VideoManager::InitScreen(int screen, bool live, int paneCount)
{
    m_nScreenId = screen;
    m_bLive = live;
    // Must come before the layout call, which uses the layout manager and asks both floating
    // panels whether they are visible.
    BuildPanels();
    SetPaneLayout(DefaultLayout());
    const int count = qMin(paneCount, kMaxPanes);
    if (paneCount > 0) {
        for (int i = 0; i < paneCount; ++i)
            CreatePane(i);
        SetScreenWnds();
        UpdatePaneList();
        for (int i = 0; i < count; ++i)
            if (m_pVideoPlay[i])
                m_pVideoPlay[i]->RefreshPlayStatus();
    } else {
        SetScreenWnds();
        UpdatePaneList();
    }
}

void VideoManager::BuildPanels()
{
    const Qt::WindowFlags floating = Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint;
    m_pCameraInfo = new VideoCameraInfo(this);
    m_pCameraInfo->setWindowFlags(Qt::Tool | floating);
    m_pCameraInfo->hide();

    m_pPtz = VideoAreaHooks::CreatePtzPanel();
    m_pPtz->setParent(parentWidget(), Qt::Tool | floating);
    m_pPtz->hide();

    m_pFisheye = new CFisheyeEx();
    m_pFisheye->setParent(parentWidget(), Qt::Dialog | floating);
    m_pFisheye->hide();

    m_pLayoutMgr = new LayoutManager(ui->gridLayout);
    // A layout of many panes shows them over several turns, the GUI thread free between.
    m_pLayoutMgr->SetShowBatch(kShowBatch, [](QWidget* pane) { static_cast<VideoPlay*>(pane)->ReselectAutoStream(); });

    connect(m_pFisheye, &CFisheyeEx::fisheye_fixptzmode, this, &VideoManager::OnSetFisheyeFixPtzMode);
    connect(m_pPtz, &PtzPanelBase::setDigitalOffSig, this, &VideoManager::setDigitalOffSlot);
    connect(m_pPtz, &PtzPanelBase::sizeChanged, this, QOverload<>::of(&VideoManager::resetPtzPos));
}

VIDEO_LAYOUT_E VideoManager::DefaultLayout() const
{
    return m_nScreenId == kSinglePaneScreen ? VIDEO_LAYOUT_0 : VIDEO_LAYOUT_3;
}

bool VideoManager::IsValidPane(int i) const
{
    // A slot within range whose pane has not been made yet counts as invalid too.
    if (i >= 0 && i < kMaxPanes && m_pVideoPlay[i])
        return true;
    UI_LOG(3, QStringLiteral("Invalid pane [%1]").arg(i));
    return false;
}

void VideoManager::CreatePane(int i)
{
    if (i < 0 || i >= kMaxPanes) {
        UI_LOG(3, QStringLiteral("Invalid pane [%1]").arg(i));
        return;
    }
    // Lets callers run over a whole range of indexes without replacing panes that exist.
    if (m_pVideoPlay[i])
        return;
    // Made in the grid's widget and hidden until a layout shows it. A pane made without a
    // parent is a window of its own until the grid takes it: on X, making that window and
    // moving the video area's window out of it cost several round trips to the server.
    auto* pane = new VideoPlay(m_bLive, i, m_nScreenId, this, 3);
    pane->hide();
    pane->setStyleSheet(QString::fromLatin1(kPaneStyle));
    m_pVideoPlay[i] = pane;
    // Only recorded here; the library learns of the handle with the next SetScreenWnds.
    m_hWnds[i] = pane->GetPlayWnd();
    ConnectPane(i);
}

void VideoManager::ConnectPane(int i)
{
    if (!IsValidPane(i))
        return;
    VideoPlay* pane = m_pVideoPlay[i];
    connect(pane, &VideoPlay::swap_wnd, this, &VideoManager::OnSwapWnd);
    connect(pane, &VideoPlay::click_pane, this, &VideoManager::SetSelPane);
    connect(pane, &VideoPlay::double_click_pane, this, &VideoManager::OnDoubleClickPane);
    connect(pane, &VideoPlay::show_ptz, this, &VideoManager::OnShowPtz);
    connect(pane, &VideoPlay::full_screen, this, &VideoManager::sig_full_screen);
    connect(pane, &VideoPlay::close_all_inthread, this, &VideoManager::OnCloseAllInThread);
    connect(pane, &VideoPlay::sys_config, this, &VideoManager::OnSysCfg);
    connect(pane, &VideoPlay::close_wnd, this, &VideoManager::OnCloseWnd);
    connect(pane, &VideoPlay::view_CameraInfo, this, &VideoManager::OnViewCameraInfo);
    connect(pane, &VideoPlay::size_changed, this, QOverload<int>::of(&VideoManager::resetPtzPos));
    connect(pane, &VideoPlay::show_fisheye, this, &VideoManager::onShowFisheye);
    connect(pane, &VideoPlay::refresh_status, this, &VideoManager::OnRefreshPlayStatus);
    connect(pane, &VideoPlay::set_panestyle, this, &VideoManager::UpdatePaneSelStatus);
    connect(pane, &VideoPlay::playstatus_changed, this, &VideoManager::playstatus_changed);
    connect(pane, &VideoPlay::snap_all, this, &VideoManager::OnClickSnapAll);
    // The panel connected here is made by BuildPanels, so no pane may be created before that.
    if (VideoPtzManager* ptz = pane->GetPtzManager()) {
        connect(m_pPtz, &PtzPanelBase::ptzClosed, ptz, &VideoPtzManager::ptzClosedSlot);
        connect(this, &VideoManager::ptzOpened, ptz, &VideoPtzManager::ptzOpenedSlot);
    }
}

void VideoManager::UpdatePaneList()
{
    QList<QWidget*> panes;
    for (VideoPlay* pane : m_pVideoPlay)
        if (pane)
            panes << pane;
    m_pLayoutMgr->SetPaneList(panes);
}

void VideoManager::SetScreenWnds()
{
    Svc()->AvSetScreenWnd(m_nScreenId, m_hWnds);
}

void VideoManager::SetPaneLayout(VIDEO_LAYOUT_E layout)
{
    // Cancels a creation still running in batches: its next turn finds no chosen layout and stops.
    // A direct call therefore wins over an earlier choice.
    m_eChosenLayout = VIDEO_LAYOUT_NONE;
    if (!IsGridLayout(layout)) {
        UI_LOG(3, QStringLiteral("Invalid layout [%1]").arg(int(layout)));
        return;
    }
    if (layout == m_eLayout)
        return;
    // The enlarged pane is put back first, so the new layout starts from the ordinary grid.
    if (m_bMaximised)
        LeaveMaximise();
    const int n = PaneCount(layout);
    EnsurePanes(n);
    m_pLayoutMgr->SetLayout(layout, false);
    m_eLayout = layout;
    Svc()->SetLastScreenState(m_nScreenId, layout, m_lViewId);
    SyncLayout();
    // The selection must stay among the panes of the layout: with pane 6 selected, a change to 4
    // panes selects pane 0.
    if (m_nSelPane >= n)
        SetSelPane(0);
    // Panes may have moved or changed size, so a visible panel is placed again beside the selected
    // one.
    if (m_pPtz->isVisible())
        PlacePtzPanel(m_nSelPane);
    if (m_pFisheye->isVisible())
        PlaceFisheyePanel(m_nSelPane);
}

int VideoManager::MissingPanes(VIDEO_LAYOUT_E layout) const
{
    const int n = PaneCount(layout);
    int missing = 0;
    for (int i = 0; i < n; ++i)
        missing += m_pVideoPlay[i] ? 0 : 1;
    return missing;
}

// Sets the layout at once if at most kCreateBatch panes are missing. An invalid layout takes the
// same way, so that SetPaneLayout rejects and logs it.
void VideoManager::ChooseLayout(VIDEO_LAYOUT_E layout)
{
    // A pane costs milliseconds to make (its native window and controls): dozens at once
    // would hold the event loop.
    if (!IsGridLayout(layout) || MissingPanes(layout) <= kCreateBatch) {
        SetPaneLayout(layout);
        return;
    }
    // A run in progress reads m_eChosenLayout anew on each turn, so it picks up the new choice by
    // itself; starting another would set two chains going.
    const bool creating = m_eChosenLayout != VIDEO_LAYOUT_NONE;
    m_eChosenLayout = layout;
    if (!creating)
        CreateChosenPanes();
}

void VideoManager::CreateChosenPanes()
{
    const VIDEO_LAYOUT_E layout = m_eChosenLayout;
    if (layout == VIDEO_LAYOUT_NONE)
        return;
    const int n = PaneCount(layout);
    int made = 0;
    // Existing panes do not count towards the batch. With a batch of 8 and 20 panes missing, the
    // turns make 8, 8 and 4, and a fourth finds none missing and sets the layout.
    for (int i = 0; i < n && made < kCreateBatch; ++i) {
        if (!m_pVideoPlay[i]) {
            CreatePane(i);
            ++made;
        }
    }
    // Remembers panes that the library and the layout manager have not been told of. The flag
    // outlasts a cancelled run, so the next EnsurePanes still announces them.
    m_bUnlisted = m_bUnlisted || made > 0;
    // The layout itself on a turn of its own.
    if (made > 0) {
        QTimer::singleShot(0, this, &VideoManager::CreateChosenPanes);
        return;
    }
    SetPaneLayout(layout);
}

void VideoManager::SetPaneLayoutByCount(int n)
{
    SetPaneLayout(LayoutManager::LayoutForCount(n));
}

void VideoManager::SetDefaultLayout()
{
    SetPaneLayout(DefaultLayout());
}

void VideoManager::EnsurePanes(int n)
{
    // Starts from the flag because panes made in batches need announcing even if this call creates
    // none.
    bool created = m_bUnlisted;
    for (int i = 0; i < qMin(n, kMaxPanes); ++i) {
        if (!m_pVideoPlay[i]) {
            CreatePane(i);
            created = true;
        }
    }
    if (created) {
        m_bUnlisted = false;
        SetScreenWnds();
        UpdatePaneList();
    }
}

void VideoManager::SyncLayout()
{
    const VIDEO_LAYOUT_E layout = m_pLayoutMgr->m_eLayout;
    const int shown = m_pLayoutMgr->m_nShown;
    // A single pane shown under a layout of several means one is enlarged. The library is then
    // given the one-pane layout, and only the selected pane chooses its stream again.
    if (layout != VIDEO_LAYOUT_0 && shown == 1) {
        Svc()->AvSetLayout(m_nScreenId, VIDEO_LAYOUT_0);
        if (m_nSelPane >= 0 && m_nSelPane < kMaxPanes && m_pVideoPlay[m_nSelPane])
            m_pVideoPlay[m_nSelPane]->ReselectAutoStream();
        return;
    }
    Svc()->AvSetLayout(m_nScreenId, layout);
    for (int i = 0; i < qMin(shown, kMaxPanes); ++i)
        if (m_pVideoPlay[i])
            m_pVideoPlay[i]->ReselectAutoStream();
}

void VideoManager::LeaveMaximise()
{
    // Does not tell the library; SetPaneLayout does so afterwards through SyncLayout.
    m_pLayoutMgr->Restore();
    m_bMaximised = false;
    for (VideoPlay* pane : m_pVideoPlay)
        if (pane)
            pane->SetMaximized(false);
}

void VideoManager::SetSelPane(int i)
{
    if (!IsValidPane(i))
        return;
    // Choosing the selected pane again skips the border and camera panel, but still refreshes the
    // other panels and sends the signals below.
    if (i != m_nSelPane) {
        UpdatePaneSelStatus(i);
        UpdateCameraInfo(i);
    }
    VideoPlay* pane = m_pVideoPlay[m_nSelPane];
    UpdatePanels(pane->GetPlayState().nPlayType);
    emit sel_chn(pane->GetPlayState().lChnId);
    emit sel_pane_refresh();
    const COMMON_ID seqId = pane->GetSeqDisplay()->GetSeqId();
    // An id of -1 means the pane has no sequence, and no patrol is announced.
    if (seqId != -1)
        emit sel_patrol(static_cast<int>(seqId));
}

void VideoManager::UpdatePaneSelStatus(int i)
{
    if (!IsValidPane(i))
        return;
    // The previous pane loses its border and its hold on the fisheye mouse before the index
    // changes; afterwards it could no longer be found.
    if (m_nSelPane >= 0 && m_nSelPane < kMaxPanes && m_pVideoPlay[m_nSelPane]) {
        m_pVideoPlay[m_nSelPane]->setStyleSheet(QString::fromLatin1(kPaneStyle));
        m_pVideoPlay[m_nSelPane]->ReleaseFisheyeMouse();
    }
    m_nSelPane = i;
    // A pane with an active fisheye view keeps the plain border even while it is selected.
    const bool fisheye = m_pVideoPlay[i]->IsFisheyeActive();
    m_pVideoPlay[i]->setStyleSheet(QString::fromLatin1(fisheye ? kPaneStyle : kSelectedPaneStyle));
}

// Gives null both for an index out of range and for a pane not made yet, so callers must test it.
VideoPlay* VideoManager::GetSelPlay() const
{
    if (m_nSelPane < 0 || m_nSelPane >= kMaxPanes)
        return nullptr;
    return m_pVideoPlay[m_nSelPane];
}

void VideoManager::SetFullScreen(bool on)
{
    for (VideoPlay* pane : m_pVideoPlay)
        if (pane)
            pane->SetFullScreen(on);
}

QVector<VideoPlay*> VideoManager::GetPanes() const
{
    // Has kMaxPanes entries whatever the layout, null where no pane exists, so a position in it
    // equals the pane's index.
    QVector<VideoPlay*> panes(kMaxPanes);
    std::copy(std::begin(m_pVideoPlay), std::end(m_pVideoPlay), panes.begin());
    return panes;
}
