// The main window: construction, pages, opening pages and window geometry.
#include "frame.h"

#include <QApplication>
#include <QButtonGroup>
#include <QDesktopWidget>
#include <QMoveEvent>
#include <QPushButton>
#include <QResizeEvent>
#include <QShowEvent>
#include <QStackedLayout>
#include <QThread>

#include "alarm_record_form.h"
#include "alarm_view_widget.h"
#include "audio_form.h"
#include "auxiliary_monitor_form.h"
#include "custom_form.h"
#include "custom_tab_widget.h"
#include "dev_cloud.h"
#include "dev_manage_form.h"
#include "frame_central.h"
#include "frame_pop.h"
#include "frame_statue.h"
#include "frame_title.h"
#include "live_form.h"
#include "log_form.h"
#include "log_util.h"
#include "login_dlg.h"
#include "map_form.h"
#include "multi_download_chn_panel.h"
#include "multi_download_window.h"
#include "my_messag_box.h"
#include "pane_page_hooks.h"
#include "passenger_form.h"
#include "patrol_form.h"
#include "play_sound_handle.h"
#include "playback_form.h"
#include "pop_info.h"
#include "rec_plan_form.h"
#include "record_cut.h"
#include "svc_events.h"
#include "svc_manager.h"
#include "sys_config_dlg.h"
#include "title_drag.h"
#include "txt_err_code.h"
#include "ui_frame.h"
#include "ui_frame_title.h"
#include "user_form.h"
#include "vex_alarm_config_form.h"
#include "video_ptz.h"
#include "view_config_form.h"
#include "wall_form.h"
#include "wall_select_dlg.h"

QDate Frame::s_testToday;

namespace {

// The constructor attaches and the destructor detaches by this one list, so the two stay matched.
const int kEventGroups[] = {SvcEvent::AlarmVoice::kGroup, SvcEvent::Failures::kGroup, SvcEvent::Linkage::kGroup};

} // namespace

// Leaves the home page, the pop window and the celebration cover to FinishBuilding, which runs
// here for Build::Whole and otherwise when the window is first shown.
Frame::Frame(QWidget* parent, Build build) : WaitTaskWidget(parent, true, false), ui(new Ui::Frame)
{
    // The status bar builds the download window, and with it its channel tree, in setupUi.
    // Before the children exist: changing the flags later polishes the whole tree again.
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowMaximizeButtonHint);
    MultiDownloadChnPanel::InstallDownloadTree();
    ui->setupUi(this);
    setObjectName(QStringLiteral("CustomTabPane"));
    m_normalRect = QRect(0, 0, 1078, 768);
    m_lastLivePage = TAB_LIVE_1;
    m_picMutex = new QMutex(QMutex::Recursive);

    DevCloud::InstallPage(); // the device page builds its cloud page from it
    {
        // Pages make their contents when first opened: the window stays light before the login.
        const PageForm::DeferBuilding lazyPages;
        m_pages[TAB_LIVE_1] = new LiveForm(0);
        m_pages[TAB_LIVE_2] = new LiveForm(2);
        m_pages[TAB_LIVE_3] = new LiveForm(3);
        m_pages[TAB_LIVE_4] = new LiveForm(4);
        m_pages[TAB_PLAYBACK] = new PlayBackForm(1);
        m_pages[TAB_ALARM_CONFIG] = new VexAlarmConfigForm;
        m_pages[TAB_ALARM_RECORD] = new AlarmRecordForm(nullptr);
        m_pages[TAB_EMAP] = new MapForm;
        m_pages[TAB_VIEW] = new ViewConfigForm;
        m_pages[TAB_WALL] = new WallForm;
        m_pages[TAB_SEQUENCE] = new PatrolForm;
        m_pages[TAB_AUDIO] = new AudioForm;
        m_pages[TAB_PASSENGER] = new PassengerForm;
        m_pages[TAB_DEVICE] = new DevManageForm;
        m_pages[TAB_USER] = new UserForm;
        m_pages[TAB_RECORD_SCHEDULE] = new RecPlanForm;
        m_pages[TAB_OPERATION_LOG] = new LogForm;
    }
    // The home page's slot is still empty and is numbered in FinishBuilding. Every slot from
    // TAB_LIVE_1 on has to hold a page, as the pointer is used untested here and below.
    for (int id = TAB_LIVE_1; id < TAB_PAGE_COUNT; ++id)
        m_pages[id]->SetPageNumber(static_cast<TAB_PAGE_E>(id));
    RecordCut::InstallPaneOpener();
    WallSelectDlg::InstallPaneOpener();
    VideoPtz::InstallGridPanel();
    PanePageHooks::InstallSettingsDialog([](QWidget* grid) {
        if (!SysConfigDlg::MayOpen())
            return;
        SysConfigDlg dlg(0, grid);
        dlg.exec();
    });

    for (int id : {TAB_LIVE_1, TAB_LIVE_2, TAB_LIVE_3, TAB_LIVE_4, TAB_PLAYBACK, TAB_PASSENGER})
        connect(m_pages[id], &PageForm::sig_full_screen, this, &Frame::OnVideoFullScreen, Qt::UniqueConnection);

    CCustomTabWidget* tabs = MainTabBar();
    // Set before FinishBuilding adds the home page, since AddToStack does nothing without a stack.
    tabs->SetPageStack(ui->body->PageStack());
    tabs->SetMainWindow(this);
    m_bMax = false;

    CCustomizedInfo info;
    CServiceManager::GetInstance()->GetSysConfig(SYS_CFG_CUSTOMIZED, &info);
    setWindowTitle(QString::fromUtf8(info.strProductName.c_str()) + QString(12, QLatin1Char(' ')));

    m_soundThread = new QThread;
    // Has no parent, as an object with one cannot move to another thread.
    m_soundHandle = new PlaySoundHandle;
    connect(ui->title, &FrameTitle::showMax, this, &Frame::showMax);
    connect(ui->title, &FrameTitle::showMin, this, &Frame::showMin);
    connect(ui->title, &FrameTitle::switch_user, this, &Frame::OnSwitchUser);
    connect(ui->title, &FrameTitle::switch_device, this, &Frame::OnSwitchCloudDev);
    connect(ui->title, &FrameTitle::lock_user, this, &Frame::OnLockUser);
    connect(ui->title, &FrameTitle::homeBtn_clicked, this, &Frame::showTab_slot);
    connect(ui->title, &FrameTitle::exit_signal, this, &Frame::OnExit);
    connect(ui->body, &FrameCentral::exit_signal, this, &Frame::OnExit);
    connect(tabs, &CCustomTabWidget::dragTab_out, this, &Frame::OnDragTabOut);
    connect(ui->status, &FrameStatue::hide_frame_pop, this, &Frame::OnHideFramePop);
    connect(this, &Frame::report_event, this, &Frame::OnReportEvent, Qt::QueuedConnection);
    // Queued both ways: sounds are played on the sound thread and failures come back to this one.
    connect(this, &Frame::sendSoundText, m_soundHandle, &PlaySoundHandle::OnPlayAlarmSound, Qt::QueuedConnection);
    connect(m_soundHandle, &PlaySoundHandle::sound_failed, this, &Frame::OnSoundFailed, Qt::QueuedConnection);
    m_loginDlg = LoginDlg::GetInstance();
    m_loginDlg->SetMainFrame(this);
    for (int page = TAB_LIVE_1; page <= TAB_LIVE_4; ++page)
        static_cast<LiveForm*>(m_pages[page])->ConnectLoginDialog(m_loginDlg);
    static_cast<PlayBackForm*>(m_pages[TAB_PLAYBACK])->ConnectLoginDialog(m_loginDlg);
    ui->status->SetLoginDialog(m_loginDlg);
    static_cast<WallForm*>(m_pages[TAB_WALL])->ConnectLoginDialog(m_loginDlg);

    m_soundHandle->moveToThread(m_soundThread);
    m_soundThread->start(QThread::InheritPriority);

    if (build == Build::Whole)
        FinishBuilding();
    for (int group : kEventGroups)
        CServiceManager::GetInstance()->AttachServiceEvent(this, group);
}

void Frame::FinishBuilding()
{
    // The home page doubles as the mark that this has run, so the calls from the constructor and
    // from each setVisible(true) build once.
    if (m_homePage)
        return;
    {
        const PageForm::DeferBuilding lazyPages;
        // Made in the page stack's widget: moving a built page there later polishes it again.
        m_homePage = new CustomForm(ui->body->PageStack()->parentWidget());
    }
    // InitTabs makes a button and an action for each page it finds in the array, so the home page
    // must be in it by now; InitMenuActions then needs those actions.
    m_pages[TAB_HOME] = m_homePage;
    m_homePage->SetPageNumber(TAB_HOME);
    CCustomTabWidget* tabs = MainTabBar();
    tabs->InitTabs(m_pages, true);
    tabs->InitMenuActions();
    tabs->AddToStack(TAB_HOME, m_pages[TAB_HOME]);
    tabs->ShowPage(TAB_HOME, false, true);

    m_framePop = new FramePop;
    m_framePop->hide();
    m_framePop->setParent(this, Qt::Tool | Qt::FramelessWindowHint | Qt::BypassWindowManagerHint
                                    | Qt::WindowStaysOnTopHint);
    m_framePop->SetMainFrame(this);

    m_celebrate = new Celebrate;
    m_celebrate->SetCoverWidget(this);
    m_celebrate->hide();

    // Earlier move and resize events found no pop window to place.
    PlacePopWindow();

    connect(m_homePage->ModuleGroup(), &QButtonGroup::idClicked, this, &Frame::showTab_slot);
    connect(m_homePage->IconGroup(), &QButtonGroup::idClicked, this, &Frame::showTab_slot);
    connect(m_framePop, &FramePop::show_alarm_record, this, &Frame::resetAlarmRecordTab);
    connect(ui->status->AlarmButton(), &QPushButton::clicked, m_framePop, &FramePop::showAlarmWin_slot);
    connect(m_framePop, &FramePop::showViewSig, this, &Frame::showViewSlot);
}

// show() and its variants come through here, so the window is complete before showEvent uses the
// pop window.
void Frame::setVisible(bool visible)
{
    if (visible)
        FinishBuilding();
    WaitTaskWidget::setVisible(visible);
}

Frame::~Frame()
{
    // Detached before anything an event might need is gone.
    for (int group : kEventGroups)
        CServiceManager::GetInstance()->DetachServiceEvent(this, group);
    {
        std::lock_guard<std::mutex> lock(m_pendingMutex);
        for (CEventBean* event : m_pending)
            FreeEventCopy(event);
        m_pending.clear();
    }

    // Auxiliary windows give their pages back before the pages go.
    const QList<AuxiliaryMonitorForm*> aux = m_auxWindows;
    // Emptied before the windows are deleted, so that nothing run by their destructors finds a
    // deleted window in the list.
    m_auxWindows.clear();
    qDeleteAll(aux);
    // Windows waiting for their deferred deletion; the pointer is null for those already gone, and
    // deleting null does nothing.
    for (const QPointer<AuxiliaryMonitorForm>& dying : m_dyingAux)
        delete dying.data();
    m_dyingAux.clear();

    // The home page is left out: it was made as a child of the page stack's widget and goes with
    // it.
    for (int id = TAB_LIVE_1; id < TAB_PAGE_COUNT; ++id) {
        delete m_pages[id];
        m_pages[id] = nullptr;
    }
    delete m_celebrate;
    delete m_alarmView;
    delete m_framePop;
    // Frees the form object; the widgets it points to are children of this window and go in the
    // base destructor.
    delete ui;
    ui = nullptr;

    // Runs ReleasePlayer on the sound thread and waits for it. It has to come before quit(): with
    // the thread's event loop ended, the call would block for good.
    QMetaObject::invokeMethod(m_soundHandle, &PlaySoundHandle::ReleasePlayer, Qt::BlockingQueuedConnection);
    m_soundThread->quit();
    m_soundThread->wait();
    delete m_soundHandle;
    delete m_soundThread;

    for (QThread* thread : m_picThreads) {
        if (!thread)
            continue;
        thread->quit();
        thread->wait();
        delete thread;
    }
    m_picThreads.clear();
    delete m_picMutex;

    // The stored pointer is used only if it is still the current instance.
    if (LoginDlg::GetInstance() == m_loginDlg && m_loginDlg)
        m_loginDlg->SetMainFrame(nullptr);
    PopInfo::ReleaseInstance();
    MyMessagBox::ReleaseInstance();
    TxtErrCode::ReleaseInstance();
}

AlarmViewWidget* Frame::AlarmView() const
{
    // Made on first use, without a parent, so the destructor deletes it. The cast is needed
    // because the slots connected here are non-const.
    if (!m_alarmView) {
        auto* self = const_cast<Frame*>(this);
        m_alarmView = new AlarmViewWidget(5);
        m_alarmView->hide();
        connect(m_alarmView, &AlarmViewWidget::show_alarm_view, self, &Frame::showAlarmViewSlot, Qt::QueuedConnection);
        connect(m_alarmView, &AlarmViewWidget::show_alarm_record, self, &Frame::resetAlarmRecordTab);
        connect(m_alarmView, &AlarmViewWidget::locate_chn_on_map, self, &Frame::OnLocateChnOnMap);
    }
    return m_alarmView;
}

// Gives null for an id out of range and for the home page before FinishBuilding. Builds a page's
// deferred contents, which reading m_pages directly does not.
PageForm* Frame::Page(int id) const
{
    PageForm* page = id >= 0 && id < TAB_PAGE_COUNT ? m_pages[id] : nullptr;
    if (page)
        page->EnsureBuilt();
    return page;
}

CCustomTabWidget* Frame::MainTabBar() const { return ui->title->TabBar(); }

QObject* Frame::SoundHandler() const { return m_soundHandle; }

QRect Frame::AvailableArea() const { return QApplication::desktop()->availableGeometry(this); }

void Frame::InitAfterLogin()
{
    showMax(true);
    RestoreState();
}

void Frame::OpenPage(TAB_PAGE_E page)
{
    // A page can sit in one window at a time, so the windows that may hold it are asked first.
    // Adding it to the main stack straight away would pull it out of an auxiliary window that
    // still has its tab.
    for (AuxiliaryMonitorForm* aux : m_auxWindows) {
        if (aux->ShowPage(page, false, true)) {
            aux->raise();
            return;
        }
    }
    CCustomTabWidget* tabs = MainTabBar();
    if (tabs->ShowPage(page, false, true))
        return;
    tabs->AddPage(page, false, false);
}

void Frame::showTab_slot(int module)
{
    if (module < BTN_CONTROL_PANEL || module >= BTN_COUNT) {
        UI_LOG(3, QString("Invalid btn [%1]").arg(module));
        return;
    }
    // Every module passes its gate, whichever button or menu asks.
    if (!IsModuleAllowed(static_cast<PAGE_BTN_E>(module)))
        return;
    if (module == BTN_CONTROL_PANEL) {
        OpenPage(TAB_HOME);
    } else if (module == BTN_LIVE) {
        OnShowLive();
    } else if (module >= BTN_PLAYBACK && module <= BTN_ALARM_RECORD) {
        // The modules of this range and their pages must keep the same order: BTN_PLAYBACK + 2
        // opens page TAB_PLAYBACK + 2.
        OpenPage(static_cast<TAB_PAGE_E>(TAB_PLAYBACK + module - BTN_PLAYBACK));
    } else if (module == BTN_CLIENT_CONFIG) {
        SysConfigDlg dlg(0, this);
        dlg.exec();
    } else {
        OpenPage(static_cast<TAB_PAGE_E>(TAB_SEQUENCE + module - BTN_SEQUENCE));
    }
}

// Opens the first live page that is closed and remembers it: with pages 1 and 3 open it takes 2.
// With all four open it goes back to the remembered one.
void Frame::OnShowLive()
{
    for (int id = TAB_LIVE_1; id <= TAB_LIVE_4; ++id) {
        if (!m_pages[id]->IsOpen()) {
            m_lastLivePage = id;
            OpenPage(static_cast<TAB_PAGE_E>(id));
            return;
        }
    }
    OpenPage(static_cast<TAB_PAGE_E>(m_lastLivePage));
}

void Frame::showMax(bool max)
{
    // Set before the geometry changes, because resizeEvent asks it whether to hold the window on
    // the available area.
    m_bMax = max;
    if (max) {
        // Taken before showMaximized(), which changes both. The rectangle keeps just the size; the
        // position is kept apart in m_normalPos.
        m_normalRect = QRect(0, 0, width(), height());
        m_normalPos = pos();
        showMaximized();
        const QRect area = AvailableArea();
        setGeometry(area);
        ui->title->Form()->maxBtn->setChecked(true);
        MyMessagBox::GetInstance()->SetMainFrame(this, area.width());
        PopInfo::GetInstance()->SetMainFrame(this, area.width());
    } else {
        showNormal();
        setGeometry(m_normalRect);
        move(m_normalPos);
        ui->title->Form()->maxBtn->setChecked(false);
    }
    ui->title->SetMaximized(max);
}

void Frame::showMin()
{
    // The pop window is a window of its own, so it is hidden separately; showEvent shows it again
    // if IsShown() still holds.
    if (m_framePop->IsShown())
        m_framePop->hide();
    showMinimized();
}

QRect Frame::PopPlacement(const QRect& statusGeometry, int popHeight)
{
    // Directly above the status bar, 6 pixels in at each side, in the frame's coordinates: a bar
    // at top 740 and 1078 wide with a pop height of 200 gives x 6, y 540, width 1066.
    return QRect(6, statusGeometry.top() - popHeight, statusGeometry.width() - 12, popHeight);
}

void Frame::PlacePopWindow()
{
    if (!m_framePop)
        return;
    const QRect place = PopPlacement(ui->status->geometry(), m_framePop->height());
    m_framePop->resize(place.size());
    // A top-level window is moved in screen coordinates, hence the mapping.
    m_framePop->move(mapToGlobal(place.topLeft()));
}

void Frame::moveEvent(QMoveEvent* event)
{
    WaitTaskWidget::moveEvent(event);
    PlacePopWindow();
}

void Frame::resizeEvent(QResizeEvent* event)
{
    WaitTaskWidget::resizeEvent(event);
    if (m_bMax)
        TitleDrag::KeepOnArea(this, AvailableArea());
    // Null until FinishBuilding; resize events can come before that.
    if (m_celebrate)
        m_celebrate->setGeometry(0, 0, width(), height());
    PlacePopWindow();
}

void Frame::showEvent(QShowEvent* event)
{
    WaitTaskWidget::showEvent(event);
    CServiceManager* svc = CServiceManager::GetInstance();
    // Without a login the relogin dialog comes up and the rest waits for the next showing of the
    // window.
    if (svc->SessionGetLoginStatus() == 0) {
        m_loginDlg->ShowLoginDlg(LoginDlg::ModeRelogin, 3);
        return;
    }
    if (m_framePop->IsShown())
        m_framePop->show();
    svc->SessionSetCallBack();
}

// An auxiliary window handles its own current page. The main window hides while one of its pages
// is full screen and comes back through show(), which runs showEvent again.
void Frame::OnVideoFullScreen(TAB_PAGE_E page, bool full)
{
    for (AuxiliaryMonitorForm* aux : m_auxWindows)
        if (aux->CurrentPage() == page)
            aux->OnVideoFullScreen(full);
    if (MainTabBar()->GetOpenPages().contains(page)) {
        if (full)
            hide();
        else
            show();
    }
}

void Frame::OnLocateChnOnMap(CHN_ID chn)
{
    auto* map = qobject_cast<MapForm*>(m_pages[TAB_EMAP]);
    if (map && map->LocateChnOnMap(chn))
        OpenPage(TAB_EMAP);
}

void Frame::resetAlarmRecordTab()
{
    // Opened first: adding the page to a stack builds its deferred contents, so they exist when
    // SetCurrentTab is called.
    OpenPage(TAB_ALARM_RECORD);
    if (auto* records = qobject_cast<AlarmRecordForm*>(m_pages[TAB_ALARM_RECORD]))
        records->SetCurrentTab(0);
    activateWindow();
}

void Frame::showAlarmViewSlot()
{
    if (!m_framePop || !m_framePop->IsLinkViewOn() || !isVisible() || m_loginDlg->isVisible())
        return;
    AlarmViewWidget* view = AlarmView();
    view->show();
    view->raise();
    // Clears the minimized state but keeps the other state bits, such as maximized; a full-screen
    // view is left as it is.
    if (!view->IsFullScreen())
        view->setWindowState((view->windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
}

void Frame::showViewSlot(bool show)
{
    AlarmView()->SetLinkView(show);
    // Hidden whichever value comes; showAlarmViewSlot shows it again at the next request if link
    // view is on.
    AlarmView()->hide();
}

void Frame::OnHideFramePop()
{
    if (m_framePop->isVisible())
        m_framePop->showAlarmWin_slot();
}

AuxiliaryMonitorForm* Frame::NewAuxWindow()
{
    auto* aux = new AuxiliaryMonitorForm(m_pages, this);
    m_auxWindows.append(aux);
    connect(aux, &AuxiliaryMonitorForm::delete_aux_screen, this, &Frame::OnDeleteAuxScreen);
    connect(aux, &AuxiliaryMonitorForm::dragTab_out, this, &Frame::OnDragTabOut);
    return aux;
}

void Frame::OnDragTabOut(TAB_PAGE_E page)
{
    AuxiliaryMonitorForm* aux = NewAuxWindow();
    aux->AddPage(page);
    aux->show();
}

void Frame::OnDeleteAuxScreen(quintptr id)
{
    for (int i = 0; i < m_auxWindows.size(); ++i) {
        AuxiliaryMonitorForm* aux = m_auxWindows.at(i);
        if (static_cast<quintptr>(aux->winId()) != id)
            continue;
        // Taken off the list at once, so that OpenPage no longer offers pages to a window about to
        // go.
        m_auxWindows.removeAt(i);
        aux->disconnect(this);
        aux->hide();
        // The request may come from inside the window's own handlers.
        aux->deleteLater();
        // Kept so that the destructor can delete it if the event loop ends before the deferred
        // deletion.
        m_dyingAux.append(aux);
        return;
    }
}
