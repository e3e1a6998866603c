/*
 * Builds a live view page and acts as the hub between its parts: side panels, control bar and pane
 * grid signal one another through connections made in BuildPage. That build may come after
 * construction, so entry points such as GetCurView and RecoverHistory test IsBuilt or call
 * EnsureBuilt first. m_lCurViewId links the loading, saving and deleting of views, while
 * m_bFullScreen steers the full-screen toggle, the Esc key and the event filter. Library events
 * take a separate route: Update copies them, a queued signal carries the copy over, and
 * OnReportEvent shows a message and frees it.
 */
#include "live_form.h"
#include "client_codes.h"

#include <QApplication>
#include <QDesktopWidget>
#include <QEvent>
#include <QKeyEvent>
#include <QPushButton>
#include <QTimer>
#include <string>

#include "channel_collect_dialog.h"
#include "collect_panel.h"
#include "favourites_root.h"
#include "history_panel.h"
#include "live_play_ctrl.h"
#include "live_video_chn_panel.h"
#include "live_video_manager.h"
#include "log_util.h"
#include "panelctrl_btn.h"
#include "patrol_panel.h"
#include "play_ctrl_layout.h"
#include "pop_info.h"
#include "svc_common_util.h"
#include "svc_events.h"
#include "svc_manager.h"
#include "txt_err_code.h"
#include "ui_live_form.h"
#include "video_play.h"
#include "video_seq_display.h"
#include "view_panel.h"
#include "view_save_dlg.h"

namespace {

const int kFullScreenDelayMs = 100;
const int kDefaultLayout = 3;  // four panes

// Rights asked after each login.
const int kRightEditViews = 9;
const int kRightViews = 10;
const int kRightEditSequences = 11;

const char* kPullDownStyle = "background: url(:/pic/button/pull_down.png)center no-repeat;";
const char* kPullUpStyle = "background: url(:/pic/button/pull_up.png)center no-repeat;";

// Tool, bit 0x40 of the window type, frameless, stays on top.
const Qt::WindowFlags kBarFullScreenFlags(0x4084B);

// Any nonzero answer counts as granted, so callers can pass the result straight on to show or hide
// a control.
bool Granted(int right) { return CServiceManager::GetInstance()->SessionQueryUserPermission(right) != 0; }

} // namespace

LiveForm::LiveForm(int screen, QWidget* parent) : PageForm(parent), ui(new Ui::LiveForm), m_nScreen(screen)
{
    BuildNowOrLater();
}

void LiveForm::BuildPage()
{
    // 1. Form (by-name slots follow "btnGroup" and "btnView"), channel panel registered.
    ui->setupUi(this);
    // Registration lets RefreshAll reach this tree; the destructor has to undo it while the panel
    // still exists.
    LiveVideoChnPanel::RegisterPanel(ui->oGroup);

    // 2. Names the style sheet draws by; favourites without check boxes.
    ui->oLeftframe->setObjectName(QStringLiteral("PanelBackgroud"));
    ui->up_frame->setObjectName(QStringLiteral("PanelBackgroud"));
    ui->bottom_frame->setObjectName(QStringLiteral("PanelBackgroud"));
    ui->oRightPanel->setObjectName(QStringLiteral("PanelBackgroud"));
    ui->frame->setObjectName(QStringLiteral("PanelBackgroud"));
    ui->channel_collect_history->setObjectName(QStringLiteral("PanelCtrl"));
    ui->view_patrol->setObjectName(QStringLiteral("PanelCtrl"));
    // The renames must follow setupUi, which has by then connected on_btnGroup_clicked under the
    // form's own name. A connection survives a later name change, but an earlier rename would
    // leave the slot unconnected.
    ui->btnGroup->setObjectName(QStringLiteral("btnChannel"));
    ui->btnPatrol->setObjectName(QStringLiteral("btnPatrol1"));
    ui->oCollect->SetCheckable(false);

    // 3. Tab buttons, their pages and the two mutually exclusive groups.
    const struct {
        // Each row ties a tab button to the page it opens and to the stack holding that page. A
        // further tab needs a row here and an AddCtrlButton call below.
        PanelCtrlBtn* button;
        QString tip;
        QWidget* page;
        QStackedWidget* stack;
    } tabs[] = {
        {ui->btnGroup, tr("Video Channel"), ui->oGroup, ui->up_stackedWidget},
        {ui->btnCollect, tr("Favorites"), ui->oCollect, ui->up_stackedWidget},
        {ui->btnHistory, tr("History"), ui->oHistory, ui->up_stackedWidget},
        {ui->btnView, tr("View"), ui->oView, ui->bottom_stackedWidget},
        {ui->btnPatrol, tr("Sequence Resource"), ui->oPatrol, ui->bottom_stackedWidget},
    };
    for (const auto& tab : tabs) {
        tab.button->setToolTip(tab.tip);
        tab.button->setCheckable(true);
        tab.button->SetPanel(tab.page);
        tab.button->SetParentPanel(tab.stack);
    }
    ui->point1->SetPanel(ui->oGroup);
    ui->point1->SetParentPanel(ui->up_stackedWidget);
    ui->point2->SetPanel(ui->oView);
    ui->point2->SetParentPanel(ui->bottom_stackedWidget);
    ui->channel_collect_history->AddCtrlButton(ui->btnGroup);
    ui->channel_collect_history->AddCtrlButton(ui->btnCollect);
    ui->channel_collect_history->AddCtrlButton(ui->btnHistory);
    ui->channel_collect_history->SetPointButton(ui->point1);
    ui->channel_collect_history->InitPointButton();
    ui->view_patrol->AddCtrlButton(ui->btnView);
    ui->view_patrol->AddCtrlButton(ui->btnPatrol);
    ui->view_patrol->SetPointButton(ui->point2);
    ui->view_patrol->InitPointButton();
    m_pGroupPanel = new PanelCtrlBtnGroupPanel(this);
    m_pGroupPanel->AddGroup(ui->channel_collect_history);
    m_pGroupPanel->AddGroup(ui->view_patrol);

    // 4. Side panels among themselves.
    connect(ui->oCollect, &CollectPanel::connect_live, ui->oGroup, &LiveVideoChnPanel::onTreeItemDoubleClicked);
    connect(ui->oGroup, &DevicePanel::del_collect_chn, ui->oCollect, &CollectPanel::OnDeleteOneChn);
    connect(ui->oGroup, &DevicePanel::open_collect_dialog, this, &LiveForm::OnOpenCollectDialog);
    connect(ui->oHistory, &HistoryPanel::play_live, ui->oVideoPlay, &LiveVideoManager::OnPlayHistory);
    // The list travels by reference, so this connection has to stay direct: the panel works on the
    // caller's list while RecoverHistory is still running.
    connect(this, &LiveForm::recover_history, ui->oHistory, &HistoryPanel::AddHistoryItems);
    connect(ui->oGroup, &DevicePanel::refresh_device_chn, this, &LiveForm::OnRefreshDeviceChn);

    // 5. Upper group open on the channel tree, lower group folded.
    ui->bottom_stackedWidget->hide();
    // Stack, arrow and checked button must agree at the start: the open upper stack gets the
    // pull-down picture, the folded lower one the pull-up picture.
    ui->up_stackedWidget->setCurrentWidget(ui->oGroup);
    ui->point1->setStyleSheet(QString::fromLatin1(kPullDownStyle));
    ui->point2->setStyleSheet(QString::fromLatin1(kPullUpStyle));
    ui->btnGroup->setChecked(true);
    ui->oCollect->SetChannelMask(1);
    ui->oCollect->InitTree(true, false, false);
    // Favorites starts hidden and appears when OnHideShowCollectPanel is called with true. The
    // history panel takes in new records whether or not its button is visible.
    ui->btnCollect->hide();
    ui->btnHistory->hide();

    // 6. Grid, splitter and the full-screen strip.
    ui->splitter->setStretchFactor(0, 0);
    ui->splitter->setStretchFactor(1, 1);
    ui->blankFrame->hide();
    // Both widgets feed eventFilter: leaving the bar hides it, entering the strip brings it back.
    // The filter does nothing until m_bFullScreen is set.
    ui->oPlayCtrl->installEventFilter(this);
    ui->blankFrame->installEventFilter(this);
    ui->oVideoPlay->InitScreen(m_nScreen, true, 0);
    m_pFullScreenTimer = new QTimer(this);
    m_pFullScreenTimer->setObjectName(QStringLiteral("FullScreenTimer"));
    m_pFullScreenTimer->setSingleShot(true);
    m_pFullScreenTimer->setInterval(kFullScreenDelayMs);
    connect(m_pFullScreenTimer, &QTimer::timeout, this, &LiveForm::OnFullScreenTimeout);

    // 7. Grid, views, sequences and control bar.
    LiveVideoManager* grid = ui->oVideoPlay;
    // Update emits this on the library's thread. The queued connection moves OnReportEvent into
    // the GUI thread's event loop, where widgets may be used.
    connect(this, &LiveForm::report_event, this, &LiveForm::OnReportEvent, Qt::QueuedConnection);
    connect(ui->oView, &ViewPanel::play_view, this, &LiveForm::OnPlayView);
    connect(ui->oView, &ViewPanel::seq_display_custom_views, grid, &LiveVideoManager::OnPlayCustomViewSeq);
    connect(ui->oView, &ViewPanel::seq_display_default_view, grid, &LiveVideoManager::OnPlayDefaultViewSeq);
    connect(grid, &LiveVideoManager::setCurPlayView, ui->oView, &ViewPanel::setCurView);
    connect(ui->oGroup, &LiveVideoChnPanel::play_stream, grid, &LiveVideoManager::OnPlayStream);
    connect(ui->oGroup, &LiveVideoChnPanel::play_group, grid, &LiveVideoManager::OnPlayGroup);
    connect(ui->oPatrol, &PatrolPanel::play_Patrol, grid, &LiveVideoManager::OnPlayPatrol);
    // The bar's constructor creates the chooser, so it is there once setupUi has returned; a
    // chosen layout goes straight to the grid.
    if (PlayCtrlLayout* chooser = ui->oPlayCtrl->GetLayoutPopup())
        connect(chooser, &PlayCtrlLayout::OnClickLayout, grid, &VideoManager::ChooseLayout);
    connect(grid, &LiveVideoManager::record_history, ui->oHistory, &HistoryPanel::AddHistoryItems);
    // The names are the object names LivePlayCtrl assigns in its constructor. Each row fills
    // exactly one slot pointer: "Next" has a page slot, whereas "CloseAll" has a null pageSlot and
    // is connected to the grid's OnCloseAllInThread.
    const struct {
        const char* name;
        void (LiveForm::*pageSlot)();
        void (VideoManager::*gridSlot)();
    } buttons[] = {
        {"btnFullScreen", &LiveForm::OnFullScreen, nullptr},
        {"CloseAll", nullptr, &VideoManager::OnCloseAllInThread},
        {"SnapAll", nullptr, &VideoManager::OnClickSnapAll},
        {"Next", &LiveForm::OnNext, nullptr},
        {"Pause", &LiveForm::OnPause, nullptr},
        {"Previous", &LiveForm::OnPrev, nullptr},
        {"Resume", &LiveForm::OnResume, nullptr},
        {"SaveViewAs", &LiveForm::onSaveAsView, nullptr},
    };
    for (const auto& entry : buttons) {
        QPushButton* button = BarButton(entry.name);
        if (!button)
            continue;
        if (entry.pageSlot)
            connect(button, &QPushButton::clicked, this, entry.pageSlot);
        else
            connect(button, &QPushButton::clicked, grid, entry.gridSlot);
    }
    connect(ui->oView, &ViewPanel::delete_view, this, &LiveForm::OnDeleteView);
    connect(grid, &VideoManager::sel_chn, ui->oGroup, &DevicePanel::OnSetSelectChn);
    connect(grid, &VideoManager::sel_patrol, ui->oPatrol, &PatrolPanel::OnSetSelectPatrol);
    connect(grid, &VideoManager::sel_pane_refresh, this, &LiveForm::updatePlayCtrl);
    connect(grid, &VideoManager::sig_full_screen, this, &LiveForm::OnFullScreen);

    // 8. First pane selected; live-page events.
    grid->SetSelPane(0);
    // Attached after the connections: from here on Update may be called, and without a receiver
    // for report_event its heap copy would never be freed.
    CServiceManager::GetInstance()->AttachServiceEvent(this, SvcEvent::LivePage::kGroup);

    // A page built after the login learns the favourites root as the others did.
    if (m_login) {
        ConnectLoginDialog(m_login);
        bool available = false;
        // The login signals may have fired before this page was built, so the current state is
        // asked for and applied directly. While the root is unknown, the Favorites button stays
        // hidden.
        if (FavouritesRootKnown(available)) {
            OnHideShowCollectPanel(available);
            ui->oGroup->OnShowColFlag(available);
        }
    }
}

LiveForm::~LiveForm()
{
    // Only a built page has registered anything. Both registrations end before ui is deleted,
    // because the first needs ui->oGroup and the second would otherwise still deliver events to a
    // page being torn down.
    if (IsBuilt()) {
        LiveVideoChnPanel::UnregisterPanel(ui->oGroup);
        CServiceManager::GetInstance()->DetachServiceEvent(this, SvcEvent::LivePage::kGroup);
    }
    delete ui;
}

QPushButton* LiveForm::BarButton(const char* name) const
{
    // The search covers all levels below the bar, so the buttons may sit inside its frames. An
    // unknown name gives null, which callers must test.
    QPushButton* button = ui->oPlayCtrl->findChild<QPushButton*>(QLatin1String(name));
    if (!button)
        UI_LOG(4, QString("Control bar button [%1] is missing").arg(QLatin1String(name)));
    return button;
}

QWidget* LiveForm::LayoutChooser() const { return ui->oPlayCtrl->GetLayoutPopup(); }

void LiveForm::ConnectLoginDialog(QObject* login)
{
    // Remembered even on an unbuilt page, because BuildPage passes it in again. The QPointer
    // becomes null if the dialog is destroyed in the meantime.
    m_login = login;
    if (!login || !IsBuilt())
        return;
    // The dialog is known here only as a QObject, hence the connections by signal name.
    // UniqueConnection keeps a repeated call with the same dialog from running the slots twice per
    // signal.
    connect(login, SIGNAL(hide_collect(bool)), this, SLOT(OnHideShowCollectPanel(bool)), Qt::UniqueConnection);
    connect(login, SIGNAL(hide_chn_col_btn(bool)), ui->oGroup, SLOT(OnShowColFlag(bool)), Qt::UniqueConnection);
}

void LiveForm::GetCurView(CViewBean& view)
{
    if (IsBuilt()) {
        ui->oVideoPlay->GetViewResources(view);
        return;
    }
    // Never opened: the empty grid of the default layout.
    view.mapRes.clear();
    // Each pane number below kMaxPanes gets an empty entry, so the result names all panes even
    // though no grid exists yet.
    for (int pane = 0; pane < VideoManager::kMaxPanes; ++pane)
        view.mapRes[pane] = CViewRes();
    view.nLayout = VIDEO_LAYOUT_3;
}

void LiveForm::RecoverHistory(std::list<CHN_ID>& ids)
{
    // BuildPage connects the signal to the history panel; emitted by an unbuilt page it would
    // reach nobody and the ids would be lost.
    EnsureBuilt();
    emit recover_history(ids);
}

void LiveForm::OnPlayView(CViewBean& view)
{
    EnsureBuilt();
    // Kept so that onSaveAsView can start from this view's stored record and OnDeleteView can
    // recognise it.
    m_lCurViewId = view.lId;
    ui->oVideoPlay->OnPlayView(view);
}

// ---------------------------------------------------------------- page operations

void LiveForm::InitPage()
{
    CServiceManager* svc = CServiceManager::GetInstance();
    ui->oGroup->ReloadTree();

    const bool editViews = Granted(kRightEditViews);
    ui->oView->ShowButtonBar(editViews);
    // Saving the grid writes a view: offered only with the right to edit views.
    if (QPushButton* save = BarButton("SaveViewAs"))
        save->setVisible(editViews);
    // This runs again for each login, so a right is applied in both directions: a tab removed for
    // one user has to come back for the next.
    if (Granted(kRightViews))
        ui->view_patrol->AddCtrlButton(ui->btnView);
    else
        ui->view_patrol->RemoveCtrlButton(ui->btnView);
    ui->oPatrol->SetEditFrameVisible(Granted(kRightEditSequences));
    if (Granted(kRightSequences))
        ui->view_patrol->AddCtrlButton(ui->btnPatrol);
    else
        ui->view_patrol->RemoveCtrlButton(ui->btnPatrol);

    // A page that is not open gets its tree and rights only; layout and current view are left
    // alone.
    if (!IsOpen())
        return;
    // These presets stand if the call below writes nothing: layout 3 and view id 0.
    int layout = kDefaultLayout;
    long long viewId = 0;
    svc->GetLastScreenState(m_nScreen, layout, viewId);
    ui->oVideoPlay->SetPaneLayout(static_cast<VIDEO_LAYOUT_E>(layout));
    CViewBean view;
    // The layout is already applied at this point, so a view that cannot be read costs only the
    // view selection.
    if (svc->ViewGetElement(viewId, view) != 0)
        return;
    ui->oView->setCurView(view);
    m_lCurViewId = viewId;
}

void LiveForm::ClearPanes()
{
    if (IsBuilt())
        ui->oVideoPlay->OnCloseAllInThread();
    m_lCurViewId = -1;
}

void LiveForm::OnPageClose()
{
    ui->oVideoPlay->CloseAll();
    ui->oView->ResetPanel();
    ui->oGroup->ReloadTree();
    // With -1 the next save starts from a blank record instead of the view shown before the page
    // was closed.
    m_lCurViewId = -1;
}

// ---------------------------------------------------------------- library events

void LiveForm::Update(CEventBean* event)
{
    // Only the first live page reports group 14; the screen number never changes.
    if (m_nScreen != 0 || !event)
        return;
    // The copy is shallow: for a stopped local recording w1 still holds the address of the
    // library's string until it is replaced below.
    auto* copy = new CEventBean(*event);
    if (copy->nType == SvcEvent::LivePage::kLocalRecordStopped) {
        // The library's path lives only while this call runs.
        const auto* path = reinterpret_cast<const std::string*>(event->w1);
        // The text is cloned before the signal is queued, since OnReportEvent runs after this call
        // has returned. A null path stays null and is only logged there.
        copy->w1 = reinterpret_cast<long long>(path ? new std::string(*path) : nullptr);
    }
    // Ownership of the copy, and of the string in w1, passes to OnReportEvent with this signal.
    emit report_event(copy);
}

void LiveForm::OnReportEvent(CEventBean* event)
{
    if (!event)
        return;
    if (event->nType == SvcEvent::LivePage::kCentralRecordStopped) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(1, tr("Central recording stopped.")));
    } else if (event->nType == SvcEvent::LivePage::kLocalRecordStopped) {
        auto* path = reinterpret_cast<std::string*>(event->w1);
        if (path) {
            const std::string folder = CCommonUtil::GetFilePath(*path);
            const std::string name = CCommonUtil::GetFileName(*path);
            QString text = tr("Recording succeeded (%1).").arg(QString::fromUtf8(name.c_str()));
            // Only the displayed text changes. The folder and the full path go to PopMsg as they
            // are, so a file name containing $ still points to the real file.
            text.replace(QLatin1Char('$'), QStringLiteral(" $"));
            PopInfo::GetInstance()->ShowMsg(PopMsg(2, text, folder, -1, *path));
        } else {
            UI_LOG(3, "Recording event without a file");
        }
        // The string and the bean are separate allocations, and deleting the bean alone would leak
        // the string. A null path may be deleted too.
        delete path;
    }
    delete event;
}

// ---------------------------------------------------------------- full screen

void LiveForm::OnFullScreen()
{
    // Button, Esc and the grid's signal all end up in this toggle. The flag flips at once, while
    // the window changes 100 ms later; a second request within that gap therefore leaves full
    // screen and stops the timer.
    if (m_bFullScreen)
        LeaveFullScreen();
    else
        EnterFullScreen();
    m_bFullScreen = !m_bFullScreen;
    // The state is pushed back to the bar because Esc or the grid may have caused the change, and
    // the button would otherwise keep its old check mark and tooltip.
    ui->oPlayCtrl->SetFullScreen(m_bFullScreen);
    ui->oVideoPlay->SetFullScreen(m_bFullScreen);
}

void LiveForm::EnterFullScreen()
{
    const int barHeight = ui->oPlayCtrl->height();
    const QRect screen = QApplication::desktop()->screenGeometry(this);
    ui->blankFrame->show();
    ui->oLeftPanel->hide();
    ui->oPlayCtrl->hide();
    // LeaveFullScreen restores exactly these flags, so they must be read before the bar becomes a
    // window of its own.
    m_barFlags = ui->oPlayCtrl->windowFlags();
    ui->oPlayCtrl->setWindowFlags(kBarFullScreenFlags);
    // As a separate window the bar is placed in desktop coordinates, so this follows the flag
    // change. QRect::bottom() is the last row inside the screen: with rows 0 to 1079 and a bar of
    // 60, the top is 1079 - 60 + 1 = 1020.
    ui->oPlayCtrl->setGeometry(QRect(screen.left(), screen.bottom() - barHeight + 1, screen.width(), barHeight));
    // Changing the window flags hides a widget in Qt. The page stays hidden until the timer fires
    // and OnFullScreenTimeout shows it.
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    m_pFullScreenTimer->start();
}

void LiveForm::LeaveFullScreen()
{
    // Esc within the entry delay: the pending switch must not happen afterwards.
    m_pFullScreenTimer->stop();
    // Without the window bit the page becomes an embedded child of its parent again; the flag
    // changes hide it, which is why showNormal follows.
    setWindowFlags(Qt::SubWindow);
    setWindowFlags(windowFlags() & ~Qt::FramelessWindowHint);
    showNormal();
    emit sig_full_screen(PageNumber(), false);
    ui->blankFrame->hide();
    ui->oLeftPanel->show();
    ui->oPlayCtrl->setWindowFlags(m_barFlags);
    // Restoring the flags hides the bar as well, and it may already have been hidden by
    // eventFilter, so it is shown explicitly.
    ui->oPlayCtrl->show();
}

void LiveForm::OnFullScreenTimeout()
{
    showFullScreen();
    // The parent decides which screen is filled; a page without a parent uses its own position.
    QWidget* holder = parentWidget() ? parentWidget() : this;
    setGeometry(QApplication::desktop()->screenGeometry(holder));
    emit sig_full_screen(PageNumber(), true);
    m_bFullScreen = true;
}

void LiveForm::keyReleaseEvent(QKeyEvent* event)
{
    // The flag is already set during the entry delay, so Esc works there too. Outside full screen
    // the key does nothing here.
    if (event->key() == Qt::Key_Escape && m_bFullScreen)
        OnFullScreen();
}

bool LiveForm::eventFilter(QObject* watched, QEvent* event)
{
    if (!m_bFullScreen)
        return false;
    if (watched == ui->oPlayCtrl) {
        const bool left = event->type() == QEvent::Leave || event->type() == QEvent::WindowDeactivate;
        QWidget* chooser = LayoutChooser();
        // Moving from the bar into the open layout chooser also counts as leaving the bar. Hiding
        // the bar then would close the chooser through LivePlayCtrl::hideEvent before a layout
        // could be picked.
        if (left && (!chooser || chooser->isHidden()))
            ui->oPlayCtrl->hide();
    } else if (watched == ui->blankFrame && event->type() == QEvent::Enter) {
        ui->oPlayCtrl->show();
    }
    // The event is only observed, never consumed, so the bar and the strip still handle it
    // themselves.
    return false;
}

// ---------------------------------------------------------------- sequences

void LiveForm::OnNext()
{
    LiveVideoManager* grid = ui->oVideoPlay;
    // A view sequence covers the whole grid and takes precedence; only without one does the button
    // step the selected pane's own sequence. With no pane selected nothing happens.
    if (grid->IsViewSeqRunning())
        grid->NextViewSeq();
    else if (VideoPlay* pane = grid->GetSelPlay())
        pane->GetSeqDisplay()->Next();
}

void LiveForm::OnPrev()
{
    LiveVideoManager* grid = ui->oVideoPlay;
    if (grid->IsViewSeqRunning())
        grid->PrevViewSeq();
    else if (VideoPlay* pane = grid->GetSelPlay())
        pane->GetSeqDisplay()->Prev();
}

void LiveForm::OnPause()
{
    LiveVideoManager* grid = ui->oVideoPlay;
    if (grid->IsViewSeqRunning())
        grid->ToggleViewSeqPause();
    else if (VideoPlay* pane = grid->GetSelPlay())
        pane->GetSeqDisplay()->TogglePause();
}

// Pausing is a toggle in the grid and in the pane, so both buttons can share one slot; the bar
// shows just one of them at a time.
void LiveForm::OnResume() { OnPause(); }

void LiveForm::updatePlayCtrl()
{
    LiveVideoManager* grid = ui->oVideoPlay;
    bool active = grid->IsViewSeqRunning();
    bool paused = active && grid->IsViewSeqPaused();
    // The selected pane can enable the buttons on its own. Without a view sequence, a pane holding
    // four resources and paused gives active = true and paused = true, so the bar offers an
    // enabled Resume.
    if (VideoPlay* pane = grid->GetSelPlay()) {
        const VideoSeqDisplay* seq = pane->GetSeqDisplay();
        active = active || seq->GetResCount() > 0;
        paused = paused || seq->IsPaused();
    }
    ui->oPlayCtrl->UpdatePlayCtrl(active, paused);
}

// ---------------------------------------------------------------- saved views

void LiveForm::onSaveAsView()
{
    CServiceManager* svc = CServiceManager::GetInstance();
    CViewBean view;
    // The stored record is read first so that id, name and type survive; the grid's present
    // contents are then written over it.
    if (m_lCurViewId != -1)
        svc->ViewGetElement(m_lCurViewId, view);
    ui->oVideoPlay->GetViewResources(view);

    ViewSaveDlg dlg(this);
    dlg.SetTitle(tr("Save View"));
    // Only a view of type 1 is offered for overwriting. For other types the dialog gets -1,
    // although the name is still passed.
    dlg.SetCurrentView(view.nType == 1 ? m_lCurViewId : -1, QString::fromUtf8(view.strName.c_str()));
    if (dlg.exec() != QDialog::Accepted)
        return;

    int result = 0;
    QString name;
    if (dlg.IsSaveAs(name)) {
        // The record may still carry the id of the view it came from; -1 marks it as new before it
        // is added.
        view.lId = -1;
        view.strName = name.toUtf8().toStdString();
        view.nType = 1;
        result = svc->ViewAddElement(view);
    } else {
        result = svc->ViewModifyElement(view);
    }
    if (result != 0) {
        // On failure the current view id is untouched, so the user can try again from the same
        // starting point.
        PopInfo::GetInstance()->ShowMsg(PopMsg(0, TxtErrCode::GetInstance()->GetErrorText(result)));
        return;
    }
    PopInfo::GetInstance()->ShowMsg(PopMsg(1, tr("View saved successfully.")));
    m_lCurViewId = view.lId;
}

void LiveForm::OnDeleteView(qint64 id)
{
    // Otherwise the next save would look up a view that no longer exists.
    if (id == m_lCurViewId)
        m_lCurViewId = -1;
}

// ---------------------------------------------------------------- favourites and devices

void LiveForm::OnHideShowCollectPanel(bool visible) { ui->btnCollect->setVisible(visible); }

void LiveForm::OnOpenCollectDialog(CHN_ID chn)
{
    ChannelCollectDialog dlg(chn, 1, this);
    dlg.exec();
}

void LiveForm::OnRefreshDeviceChn(DEV_ID dev) { CServiceManager::GetInstance()->DevRefreshElements(dev); }

// ---------------------------------------------------------------- tab buttons

void LiveForm::on_btnView_clicked()
{
    // At least one of the two stacks should remain open: a hidden stack is shown, a visible one
    // folds only while the other is visible. From the initial state the first click opens the
    // views and the second folds them.
    if (!ui->bottom_stackedWidget->isVisible())
        ui->bottom_stackedWidget->show();
    else if (ui->up_stackedWidget->isVisible())
        ui->bottom_stackedWidget->hide();
}

void LiveForm::on_btnGroup_clicked()
{
    // Mirror of on_btnView_clicked: with the lower stack folded, a click leaves the channel tree
    // open.
    if (!ui->up_stackedWidget->isVisible())
        ui->up_stackedWidget->show();
    else if (ui->bottom_stackedWidget->isVisible())
        ui->up_stackedWidget->hide();
}
