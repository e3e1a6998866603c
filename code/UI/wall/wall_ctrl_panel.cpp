/*
 * Routes the signals of the window page, the LED page and the command bar to the scene, screen or
 * pane held in three guarded pointers. SetWallScene takes the copies of wall record, capability
 * and mode from which button visibility is worked out, and SetCurPane derives the screen from the
 * pane. Handlers test their target with HasScene, HasScreen or HasPane, which log and drop the
 * command when it is null. Where a command changes what the window page displays, such as lock or
 * live view, the page is given the same pane again so that it rereads the state.
 */
#include "wall_ctrl_panel.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QThread>

#include "play_ctrl_layout.h"
#include "pop_info.h"
#include "svc_manager.h"
#include "ui_wall_ctrl_panel.h"
#include "wall_ctrl_led.h"
#include "wall_ctrl_window.h"
#include "wall_pane.h"
#include "wall_scene.h"
#include "wall_screen.h"
#include "wall_types.h"

namespace {
const char kPanelLogSource[] = "code/UI/wall_ctrlpanel";
const int kPanelPageWindow = 0;
const int kPanelPageLed = 1;
const int kPanelPageMap = 2;

// Without a service manager the text is dropped. It goes through "%s" so that a percent sign in it
// is not read as a format.
void PanelLog(int line, const char* text)
{
    if (CServiceManager* svc = CServiceManager::GetInstance())
        svc->SysLog(QCoreApplication::applicationPid(), QThread::currentThreadId(), 4, kPanelLogSource, line, "%s", text);
}
} // namespace

WallCtrlPanel::WallCtrlPanel(QWidget* parent) : QWidget(parent), ui(new Ui::WallCtrlPanel)
{
    ui->setupUi(this);
    // Renaming has to follow setupUi, which connects the on_..._clicked slots by the object names
    // from the form. With the new names set earlier, btnPlay would no longer match
    // on_btnPlay_clicked.
    ui->frame_1->setObjectName(QStringLiteral("PlayCtrlPanel"));
    ui->btnSave->setObjectName(QStringLiteral("btnSavePanel"));
    ui->divider->setObjectName(QStringLiteral("PlayCtrlDivider"));
    ui->btnSplit->setObjectName(QStringLiteral("btnSplitPanel"));
    ui->btnOpen->setObjectName(QStringLiteral("btnOpenWnd"));
    ui->btnClose->setObjectName(QStringLiteral("btnClosePanel"));
    ui->btnSplitJoint->setObjectName(QStringLiteral("btnSplitJointPanel"));
    ui->btnEnable->setObjectName(QStringLiteral("btnEnalePanel"));
    ui->btnDisable->setObjectName(QStringLiteral("btnDisablePanel"));
    ui->btnLock->setObjectName(QStringLiteral("btnLockPanel"));
    ui->btnUnlock->setObjectName(QStringLiteral("btnUnlockPanel"));
    ui->btnPlay->setObjectName(QStringLiteral("btnPlayPanel"));
    ui->btnStop->setObjectName(QStringLiteral("btnStopPanel"));
    ui->btnSortByPos->setObjectName(QStringLiteral("btnSortByPosition"));
    ui->frame_3->setObjectName(QStringLiteral("WallCtrlPanelFrame"));
    for (QPushButton* b : {ui->btnWindow, ui->btnLED, ui->btnMap})
        b->setObjectName(QStringLiteral("btnWindowPanel"));
    ui->btnMap->hide();

    m_pSplit = new PlayCtrlLayout(this);
    m_pSplit->hide();
    QList<VIDEO_LAYOUT_E> templates = {VIDEO_LAYOUT_GRID, VIDEO_LAYOUT_0, VIDEO_LAYOUT_2, VIDEO_LAYOUT_3,
        VIDEO_LAYOUT_4, VIDEO_LAYOUT_7, VIDEO_LAYOUT_8, VIDEO_LAYOUT_9, VIDEO_LAYOUT_10, VIDEO_LAYOUT_11,
        VIDEO_LAYOUT_12, VIDEO_LAYOUT_13, VIDEO_LAYOUT_14, VIDEO_LAYOUT_15, VIDEO_LAYOUT_16, VIDEO_LAYOUT_17,
        VIDEO_LAYOUT_18, VIDEO_LAYOUT_19, VIDEO_LAYOUT_20};
    m_pSplit->SetLayoutList(templates);

    WallCtrlWindow* w = ui->oWindow;
    connect(w, &WallCtrlWindow::maximize, this, &WallCtrlPanel::OnMaximize);
    connect(w, &WallCtrlWindow::close_wnd, this, &WallCtrlPanel::OnCloseWnd);
    connect(w, &WallCtrlWindow::set_layout, this, &WallCtrlPanel::OnSetLayout);
    connect(w, &WallCtrlWindow::set_bottom, this, &WallCtrlPanel::OnSetBottom);
    connect(w, &WallCtrlWindow::set_lock, this, &WallCtrlPanel::OnSetLock);
    connect(w, &WallCtrlWindow::live_view, this, &WallCtrlPanel::OnLiveView);
    connect(w, &WallCtrlWindow::play_back, this, &WallCtrlPanel::OnPlayback);
    connect(w, &WallCtrlWindow::stop_play, this, &WallCtrlPanel::OnStopPlay);
    connect(w, &WallCtrlWindow::pause_play, this, &WallCtrlPanel::OnPausePlay);
    connect(w, &WallCtrlWindow::speed_play, this, &WallCtrlPanel::OnSpeedPlay);
    connect(w, &WallCtrlWindow::play_record, this, &WallCtrlPanel::play_record);
    connect(w, &WallCtrlWindow::get_play_time, this, &WallCtrlPanel::get_play_time);
    // OnSplitScene is overloaded, so QOverload picks the version: the button opens the popup, and
    // a layout chosen there splits the scene.
    connect(ui->btnSplit, &QPushButton::clicked, this, QOverload<>::of(&WallCtrlPanel::OnSplitScene));
    connect(ui->oLED, &WallCtrlLed::sig_AddLed, this, &WallCtrlPanel::OnAddLed);
    connect(ui->oLED, &WallCtrlLed::sig_EditLed, this, &WallCtrlPanel::OnEditlLed);
    connect(ui->oLED, &WallCtrlLed::sig_DelLed, this, &WallCtrlPanel::OnDellLed);
    connect(ui->oLED, &WallCtrlLed::sig_EnableLed, this, &WallCtrlPanel::OnEnablelLed);
    connect(
        m_pSplit, &PlayCtrlLayout::OnClickLayout, this, QOverload<VIDEO_LAYOUT_E>::of(&WallCtrlPanel::OnSplitScene));

    m_pPageGroup = new QButtonGroup(this);
    m_pPageGroup->setExclusive(true);
    for (QPushButton* b : {ui->btnWindow, ui->btnLED, ui->btnMap}) {
        b->setCheckable(true);
        m_pPageGroup->addButton(b);
    }
}

WallCtrlPanel::~WallCtrlPanel()
{
    // A child deleted here leaves the panel's child list first, so the base destructor does not
    // free it again.
    delete m_pSplit;
    delete ui;
}

// Needs a live scene, since m_pCurScene is used without a test; both callers check it before.
void WallCtrlPanel::CopySceneInfo()
{
    m_oWallInfo = m_pCurScene->GetWallInfo();
    m_oCap = m_pCurScene->GetCap();
    m_nMode = m_pCurScene->GetMode();
}

// Binds the panel to a scene, or to none with null. The copies are taken before SelectPage because
// that derives button visibility from m_nMode, m_oCap and m_oWallInfo.
void WallCtrlPanel::SetWallScene(WallScene* pScene)
{
    m_pCurScene = pScene;
    int page = kPanelPageWindow;
    if (pScene) {
        CopySceneInfo();
        page = pScene->GetShowType();
        m_lstLed = pScene->GetScene().lstLed;
    } else {
        m_lstLed.clear();
    }
    // A wall id of 0 or less disables the whole panel with its pages.
    setEnabled(m_oWallInfo.lWallId > 0);
    ui->btnLED->setVisible(m_oCap.nLedLimit > 0);
    SelectPage(page);
    // Full screen is offered only on a PZ wall, and the window operations only with roaming; both
    // are off in select mode. The mode goes along because the window page uses it later to show or
    // hide its playback button.
    ui->oWindow->SetCtrlVisible(m_oWallInfo.nWallType == VIDEO_WALL_PZ && m_nMode != WALL_SCENE_MODE_SELECT,
        m_nMode != WALL_SCENE_MODE_SELECT && m_oCap.nRoaming != 0, m_nMode);
    ui->oLED->SetLedList(m_lstLed);
}

// The screen is stored with the pane so that both describe one selection. Selecting the same pane
// again would add a second connection without UniqueConnection, and each play end would then
// refresh twice.
void WallCtrlPanel::SetCurPane(WallPane* pPane)
{
    m_pCurPane = pPane;
    m_pCurScreen = pPane ? pPane->GetScreen() : nullptr;
    // A play runs on after the command: the controls follow its end.
    if (pPane)
        connect(pPane, &WallPane::play_finished, this, &WallCtrlPanel::OnPanePlayFinished, Qt::UniqueConnection);
    RefreshWindowCtrl();
}

// Panes selected earlier stay connected, so a signal from one that is no longer current has to be
// ignored here.
void WallCtrlPanel::OnPanePlayFinished(WallPane* pPane)
{
    if (pPane && pPane == m_pCurPane)
        RefreshWindowCtrl();
}

void WallCtrlPanel::RefreshWindowCtrl()
{
    // Passing the same pane again is intended: the window page rereads its state. If the pane has
    // been destroyed, the guarded pointer gives null and the page shows no selection.
    ui->oWindow->SetCurPane(m_pCurPane);
}

// Call it after SetWallScene, which sets the visibility of btnLED again from nLedLimit.
void WallCtrlPanel::HideLedPage()
{
    ui->btnLED->hide();
    ui->oLED->hide();
}

// Shows a page and works out the bar for it from mode, capability and wall type. setChecked does
// not emit clicked, so the page button's handler is not entered again. In select mode on the
// window page, for example, operate is false: play and stop stay, while split, open, lock, unlock,
// close, joint split and sort are hidden.
void WallCtrlPanel::SelectPage(int nPage)
{
    m_nCurPage = nPage;
    ui->stackedWidget->setCurrentIndex(nPage);
    if (nPage == kPanelPageWindow)
        ui->btnWindow->setChecked(true);
    else if (nPage == kPanelPageLed)
        ui->btnLED->setChecked(true);
    else if (nPage == kPanelPageMap)
        ui->btnMap->setChecked(true);

    const bool operate = m_nMode != WALL_SCENE_MODE_SELECT;
    const bool roam = m_oCap.nRoaming != 0;
    const bool window = nPage == kPanelPageWindow;
    ui->btnSave->setVisible(m_nMode != WALL_SCENE_MODE_ALARM_CFG);
    ui->divider->setVisible(m_nMode != WALL_SCENE_MODE_ALARM_CFG);
    for (QPushButton* b : {ui->btnSplit, ui->btnOpen, ui->btnLock, ui->btnUnlock})
        b->setVisible(window && operate && roam);
    // Not tied to a page, because on_btnClose_clicked serves both: it deletes LEDs on the LED page
    // and closes windows elsewhere.
    ui->btnClose->setVisible(operate && roam);
    ui->btnSplitJoint->setVisible(window && operate && m_oCap.nOpenMode == WND_OPEN_WHOLE_SCREENS);
    ui->btnSortByPos->setVisible(window && operate && m_oWallInfo.nWallType != VIDEO_WALL_DC);
    ui->btnPlay->setVisible(window);
    ui->btnStop->setVisible(window);
    ui->btnEnable->setVisible(nPage == kPanelPageLed);
    ui->btnDisable->setVisible(nPage == kPanelPageLed);
}

bool WallCtrlPanel::HasScene(const char* szWhat)
{
    if (m_pCurScene)
        return true;
    PanelLog(__LINE__, szWhat);
    return false;
}

bool WallCtrlPanel::HasScreen()
{
    if (m_pCurScreen)
        return true;
    PanelLog(__LINE__, "pCurScreen is null");
    return false;
}

bool WallCtrlPanel::HasPane()
{
    if (m_pCurPane)
        return true;
    PanelLog(__LINE__, "pCurPane is null");
    return false;
}

// ---------------------------------------------------------------- window controls

void WallCtrlPanel::OnMaximize()
{
    // The screen is tested first, so with neither present only the missing screen is logged.
    if (!HasScreen() || !HasScene("m_pCurScene is null"))
        return;
    m_pCurScene->MaxWnd(m_pCurScreen);
}

void WallCtrlPanel::OnCloseWnd()
{
    if (HasScreen())
        m_pCurScreen->OnClose();
}

void WallCtrlPanel::OnSetLayout(VIDEO_LAYOUT_E layout)
{
    if (!HasScreen() || !HasScene())
        return;
    // The scene decides whether the layout's window count is acceptable; on false the screen keeps
    // its layout.
    if (m_pCurScene->CheckLayoutWndCount(m_pCurScreen, layout))
        m_pCurScreen->SetLayout(layout);
}

void WallCtrlPanel::OnSetBottom()
{
    if (HasScreen())
        m_pCurScreen->SetToBottom();
}

void WallCtrlPanel::OnSetLock()
{
    if (!HasScreen())
        return;
    m_pCurScreen->SwitchLock();
    // The click has already toggled the checkable lock button, so the refresh sets it to the lock
    // state the screen really reports.
    RefreshWindowCtrl();
}

void WallCtrlPanel::OnLiveView()
{
    if (!HasPane())
        return;
    m_pCurPane->ResumeLive();
    RefreshWindowCtrl();
}

void WallCtrlPanel::OnPlayback()
{
    if (HasPane())
        m_pCurPane->OnSearchRecord();
}

// Needs no refresh, because the play button that sent this has already toggled and updates its own
// tooltip.
void WallCtrlPanel::OnPausePlay(bool bPause)
{
    if (!HasPane())
        return;
    if (bPause)
        m_pCurPane->OnPause();
    else
        m_pCurPane->OnResume();
}

void WallCtrlPanel::OnStopPlay()
{
    if (!HasPane())
        return;
    // Only a result of 0 refreshes; otherwise the controls keep showing the play as it was.
    if (m_pCurPane->OnStop() == 0)
        RefreshWindowCtrl();
}

void WallCtrlPanel::OnSpeedPlay(tagPlaybackSpeed speed)
{
    if (HasPane())
        m_pCurPane->SetPlaySpeed(speed);
}

// ---------------------------------------------------------------- LEDs

void WallCtrlPanel::OnAddLed()
{
    if (!HasScene())
        return;
    // A default QRect has width and height 0, so the scene gets an empty area.
    QRect area;
    m_pCurScene->OnAddLed(area);
}

void WallCtrlPanel::OnEditlLed(COMMON_ID lLedId)
{
    if (HasScene())
        m_pCurScene->OnEditlLed(lLedId);
}

void WallCtrlPanel::OnDellLed(COMMON_ID lLedId)
{
    if (HasScene())
        m_pCurScene->OnDellLed(lLedId);
}

void WallCtrlPanel::OnEnablelLed(COMMON_ID lLedId, bool bEnable)
{
    if (HasScene())
        m_pCurScene->OnEnablelLed(lLedId, bEnable);
}

// ---------------------------------------------------------------- commands

void WallCtrlPanel::OnSplitScene()
{
    m_pSplit->ToggleAbove(ui->btnSplit);
}

void WallCtrlPanel::OnSplitScene(VIDEO_LAYOUT_E layout)
{
    if (!HasScene())
        return;
    // The bindings may have changed since SetWallScene, so the copy is renewed before it is
    // counted.
    CopySceneInfo();
    // Every cell of the wall needs an entry in mapBind: a wall of 3 columns and 2 rows needs 6,
    // and with 5 the message appears and nothing is split.
    if (int(m_oWallInfo.mapBind.size()) < m_oWallInfo.nCols * m_oWallInfo.nRows) {
        PopMsg msg(0, tr("Window opening is not allowed on areas that are not bound to any decoding channel."));
        PopInfo::GetInstance()->ShowMsg(msg);
        return;
    }
    m_pCurScene->SplitScene(layout);
}

void WallCtrlPanel::OnFinishPlayback(WallPane* pPane)
{
    if (pPane && pPane == m_pCurPane)
        RefreshWindowCtrl();
}

// Times of panes other than the selected one are dropped, so the timeline follows a single play.
void WallCtrlPanel::OnRefreshPlayTime(N_TIME_T lTime, WallPane* pPane)
{
    if (pPane && pPane == m_pCurPane)
        ui->oWindow->SetPlayTime(lTime);
}

void WallCtrlPanel::on_btnPlay_clicked()
{
    if (HasScene())
        m_pCurScene->StartAllDecoding();
}

void WallCtrlPanel::on_btnStop_clicked()
{
    if (HasScene())
        m_pCurScene->StopAllDecoding();
}

void WallCtrlPanel::on_btnLock_clicked()
{
    if (HasScene())
        m_pCurScene->LockAllWnds();
}

void WallCtrlPanel::on_btnUnlock_clicked()
{
    if (HasScene())
        m_pCurScene->UnlockAllWnds();
}

void WallCtrlPanel::on_btnEnable_clicked()
{
    if (HasScene())
        m_pCurScene->EnableAllLeds(true);
}

void WallCtrlPanel::on_btnDisable_clicked()
{
    if (HasScene())
        m_pCurScene->EnableAllLeds(false);
}

void WallCtrlPanel::on_btnOpen_clicked()
{
    if (HasScene())
        m_pCurScene->OpenWndByCoord();
}

void WallCtrlPanel::on_btnClose_clicked()
{
    if (!HasScene())
        return;
    if (m_nCurPage == kPanelPageLed)
        m_pCurScene->DelAllLeds();
    else
        m_pCurScene->CloseAllWnds();
}

void WallCtrlPanel::on_btnWindow_clicked()
{
    if (!HasScene())
        return;
    ui->btnClose->setToolTip(tr("Close All Windows"));
    // Has to be read before SelectPage changes the current index. A click on the button of the
    // open page folds the stack away and the next click opens it; coming from the LED page the
    // index differs, so the stack is shown. isVisibleTo ignores whether the panel itself is
    // hidden.
    const bool fold = ui->stackedWidget->currentIndex() == kPanelPageWindow && ui->stackedWidget->isVisibleTo(this);
    ui->stackedWidget->setVisible(!fold);
    SelectPage(kPanelPageWindow);
    // The numbers given to SetShowType match the page constants, as SetWallScene uses GetShowType
    // directly as a page index.
    m_pCurScene->SetShowType(0);
}

void WallCtrlPanel::on_btnLED_clicked()
{
    if (!HasScene())
        return;
    ui->btnClose->setToolTip(tr("Delete All LEDs"));
    // Folds by the same rule as the window page, with the LED page's index.
    const bool fold = ui->stackedWidget->currentIndex() == kPanelPageLed && ui->stackedWidget->isVisibleTo(this);
    ui->stackedWidget->setVisible(!fold);
    SelectPage(kPanelPageLed);
    m_pCurScene->SetShowType(1);
}

void WallCtrlPanel::hideEvent(QHideEvent* pEvent)
{
    // A child hidden explicitly stays hidden when its parent is shown, so the split popup does not
    // reappear with the panel.
    m_pSplit->hide();
    QWidget::hideEvent(pEvent);
}
