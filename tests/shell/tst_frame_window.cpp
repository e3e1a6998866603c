// The main window: construction, opening pages, auxiliary windows, geometry, and
// switching user, exit and close.
#include <QApplication>
#include <QDesktopWidget>
#include <QGraphicsScene>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QWindow>
#include <QtTest>

#include "alarm_record_form.h"
#include "alarm_view_widget.h"
#include "auxiliary_monitor_form.h"
#include "auxiliary_title_form.h"
#include "custom_form.h"
#include "custom_tab_widget.h"
#include "frame_fixture.h"
#include "frame_pop.h"
#include "frame_statue.h"
#include "live_form.h"
#include "live_video_manager.h"
#include "login_cloud_device.h"
#include "login_dlg.h"
#include "map_form.h"
#include "map_widget.h"
#include "message_box_text.h"
#include "my_messag_box.h"
#include "notices.h"
#include "pane_page_hooks.h"
#include "pic_transfer_thread.h"
#include "placeholder_page.h"
#include "playback_form.h"
#include "set_new_disk_mode_thread.h"
#include "sys_config_dlg.h"
#include "task_reports.h"
#include "task_window.h"
#include "test_main.h"
#include "ui_frame.h"
#include "video_play.h"

namespace tst_frame_window {

namespace {

// Null when the page is one of the real forms, so callers can tell the two kinds apart by the cast
// alone.
PlaceholderPage* Placeholder(Frame& frame, int page) { return qobject_cast<PlaceholderPage*>(frame.Page(page)); }

// Close calls told to a page still built as a placeholder; -1 for a page built for real,
// which counts nothing (its openness is checked instead).
int CloseCount(Frame& frame, int page, int expected)
{
    PlaceholderPage* placeholder = Placeholder(frame, page);
    // Returning expected lets a caller use one QCOMPARE for both kinds of page. For the playback
    // page, a PlayBackForm, CloseCount(frame, 5, 1) simply gives back 1, so that comparison proves
    // nothing and the IsOpen() check beside it carries the test.
    return placeholder ? placeholder->CloseCount() : expected;
}

// The screen area left after panels and docks, on the screen that holds w; this is the geometry a
// maximised window is expected to take.
QRect Available(QWidget* w) { return QApplication::desktop()->availableGeometry(w); }

// The window's geometry once it is want, or once the window system has answered every
// request (sync round trips leave it unchanged): a wrong geometry is then final, and
// the check fails at once instead of sitting out the service bound.
QRect SettledGeometry(QWidget* w, const QRect& want)
{
    QElapsedTimer waited;
    waited.start();
    QRect last = w->geometry();
    int unchanged = 0;
    // Three ways out: the wanted geometry is reached (at once if it already holds), three polls in
    // a row see no change, or the service bound runs out. The last geometry seen is returned in
    // each case, so the caller's comparison decides and prints the real value.
    while (last != want && unchanged < 3 && waited.elapsed() < kServiceWaitMs) {
        QGuiApplication::sync();
        QTest::qWait(10);
        const QRect now = w->geometry();
        // Only consecutive quiet polls count. A window still moving sets the count back to 0, so a
        // wrong result takes at least three sleeps of 10 ms after the last change.
        unchanged = now == last ? unchanged + 1 : 0;
        last = now;
    }
    return last;
}

// A mouse move with the left button held, which QTest cannot send in Qt 5.
void DragBy(QWidget* w, const QPoint& from, const QPoint& by)
{
    QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, from);
    // For a move event the button argument is NoButton, since no button changed state, while the
    // buttons argument carries the held left button. Drag code that looks at buttons() ignores the
    // move without it.
    QMouseEvent move(QEvent::MouseMove, from + by, w->mapToGlobal(from + by), Qt::NoButton, Qt::LeftButton,
        Qt::NoModifier);
    // Delivered synchronously, so the widget has handled the move before the release below ends
    // the drag.
    QApplication::sendEvent(w, &move);
    QTest::mouseRelease(w, Qt::LeftButton, Qt::NoModifier, from + by);
}

// Where the video windows of a page's panes stand: each pane's video area has a window of
// its own whose id is the one the pane plays into, the pane and its frame have none, and
// the area's window hangs directly under the page's top-level window, which is its
// transient parent too (Qt then skips a wait after each of its geometry changes). Empty
// when all hold.
QString VideoWindowFaults(QWidget* page)
{
    // windowHandle() and internalWinId() only look; winId() would create a native window and so
    // bring about the very state this function is meant to detect.
    QWindow* top = page->window()->windowHandle();
    if (!top || !page->window()->internalWinId())
        return QStringLiteral("the page's window has no native window");
    const QList<VideoPlay*> panes = page->findChildren<VideoPlay*>();
    // Without this the loop below would run zero times and report no faults for a page that has no
    // video at all.
    if (panes.isEmpty())
        return QStringLiteral("no panes");
    for (VideoPlay* pane : panes) {
        QWidget* area = pane->findChild<QWidget*>(QStringLiteral("oVideoPlayArea"));
        // The pane hands out its play window as a library handle; it is turned back into a WId so
        // that it can be compared with Qt's own id for the area.
        const WId id = WId(reinterpret_cast<quintptr>(pane->GetPlayWnd()));
        // Both directions are checked: the area's current id is the one the pane plays into, and
        // that id still leads back to this area. An area whose native window was made anew during
        // a move to another top-level window would have a different id.
        if (!area || !area->windowHandle() || area->internalWinId() != id || QWidget::find(id) != area)
            return QStringLiteral("a video area lost the window it plays into");
        if (pane->internalWinId() || area->parentWidget()->internalWinId())
            return QStringLiteral("a pane or its frame is native");
        if (area->windowHandle()->parent() != top)
            return QStringLiteral("a video window hangs under another window");
        if (area->windowHandle()->transientParent() != top)
            return QStringLiteral("a video window waits for the X server after each geometry change");
    }
    return QString();
}

} // namespace

// Qt Test calls init and cleanup around every test function and every data row, so each case
// starts with a new FrameFixture. Message box answers, the overridden date and the login dialog
// live outside the fixture and have to be put back by hand.
class TstFrameWindow : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void construction();
    void titleWhenCustomisationFails();
    void madeForLoginIsWholeOnFirstUse_data();
    void madeForLoginIsWholeOnFirstUse();
    void fullScreenConnectedOnce_data();
    void fullScreenConnectedOnce();
    void deletionReleasesEverything();

    void moduleOpensPage_data();
    void moduleOpensPage();
    void liveModuleTakesFirstFreeLivePage();
    void clientConfigurationIsADialog();
    void refusedAndUnknownModules();
    void pageInAuxiliaryWindowIsRaisedThere();
    void alarmAndMapSlots();

    void auxiliaryWindowLifecycle();
    void auxiliaryWindowGeometry();
    void fullScreenHidesWindows();
    void videoWindowsFollowTheirPage();

    void maximiseAndRestore();
    void popPlacement();
    void minimiseHidesPopUp();
    void showWithoutLoginAsksToLogInAgain();

    void questions_data();
    void questions();
    void exitAndCloseNeedTheRight_data();
    void exitAndCloseNeedTheRight();
    void showFrameSavesAndRestoresOnce();
    void closeAllPagesLeavesTheFirstTab();
    void celebrationOnlyInJuly_data();
    void celebrationOnlyInJuly();
    void diskModeTaskOnly();

private:
    std::unique_ptr<FrameFixture> m_fx;
};

void TstFrameWindow::init()
{
    // Queued answers are static. One left unused by an earlier case would be taken by the first
    // question of this one.
    MyMessagBox::ClearTestAnswers();
    m_fx.reset(new FrameFixture);
    // A failed check in init makes Qt Test skip the test function, so no test works on a fixture
    // that is not valid.
    QVERIFY(m_fx->IsValid());
}

void TstFrameWindow::cleanup()
{
    // The window goes first, while the login dialog and the message box state it may still use on
    // its way out are untouched.
    m_fx.reset();
    MyMessagBox::ClearTestAnswers();
    // A null date replaces the one set by celebrationOnlyInJuly, which is static and would
    // otherwise carry over to the next window.
    Frame::SetTodayForTest(QDate());
    // The dialog is a shared instance that outlives the fixture. Several tests begin by relying on
    // it being hidden.
    LoginDlg::GetInstance()->hide();
}

void TstFrameWindow::construction()
{
    Frame& frame = *m_fx->frame;
    QCOMPARE(frame.objectName(), QString("CustomTabPane"));
    QCOMPARE(frame.size(), QSize(1078, 768));
    QCOMPARE(frame.minimumSize(), QSize(1078, 728));
    QVERIFY(frame.windowFlags().testFlag(Qt::FramelessWindowHint));
    QCOMPARE(frame.MainTabBar()->GetOpenPages(), QList<int>{TAB_HOME});
    CCustomizedInfo info;
    CServiceManager::GetInstance()->GetSysConfig(SYS_CFG_CUSTOMIZED, &info);
    // The title is the configured product name followed by twelve spaces;
    // titleWhenCustomisationFails checks what is left when the name cannot be read.
    QCOMPARE(frame.windowTitle(), QString::fromStdString(info.strProductName) + QString(12, ' '));
    // The window's form holds the bars at its own heights.
    QCOMPARE(frame.Form()->title->minimumHeight(), 62);
    QCOMPARE(frame.Form()->title->maximumHeight(), 62);
    QCOMPARE(frame.Form()->status->minimumHeight(), 40);
    QCOMPARE(frame.Form()->status->maximumHeight(), 40);

    // Screen numbers of the four live pages. They skip 1, which the playback page has, and stop
    // before 5, which the alarm view has, so all six differ.
    const int screens[] = {0, 2, 3, 4};
    // A page's number must equal its index, because the tab bars, the window's slots and these
    // tests all pass pages around as that number.
    for (int id = 0; id < TAB_PAGE_COUNT; ++id)
        QCOMPARE(int(frame.Page(id)->PageNumber()), id);
    for (int i = 0; i < 4; ++i)
        QCOMPARE(qobject_cast<LiveForm*>(frame.Page(TAB_LIVE_1 + i))->GetScreen(), screens[i]);
    QCOMPARE(qobject_cast<PlayBackForm*>(frame.Page(TAB_PLAYBACK))->GetScreen(), 1);
    QVERIFY(qobject_cast<MapForm*>(frame.Page(TAB_EMAP)));
    QVERIFY(qobject_cast<AlarmRecordForm*>(frame.Page(TAB_ALARM_RECORD)));
    QCOMPARE(frame.AlarmView()->GetScreen(), 5);
    QVERIFY(frame.AlarmView()->isHidden());
    QCOMPARE(frame.PopWindow()->parentWidget(), &frame);
    QVERIFY(frame.PopWindow()->isHidden());
    // The handler has to live in a running thread of its own; a different thread that was never
    // started would not process anything sent to it.
    QVERIFY(frame.SoundHandler()->thread() != frame.thread());
    QVERIFY(frame.SoundHandler()->thread()->isRunning());
    // Exactly one attachment each: 0 would mean the window misses those reports, 2 that it gets
    // them twice. deletionReleasesEverything checks that the count for 5 falls back to 0.
    QCOMPARE(SimControl::AttachedCount(3), 1);
    QCOMPARE(SimControl::AttachedCount(5), 1);
    QCOMPARE(SimControl::AttachedCount(22), 1);
}

void TstFrameWindow::titleWhenCustomisationFails()
{
    // The old window is deleted before the new one is made. A single reset(new Frame) would
    // construct the second while the first still exists.
    m_fx->frame.reset();
    // The forced failure has to be in place before the constructor runs, since the title is set
    // there, and is cleared straight after so that nothing later in the case meets it.
    SimControl::ForceResult("GetSysConfig", 1);
    m_fx->frame.reset(new Frame);
    SimControl::ClearForced();
    QCOMPARE(m_fx->frame->windowTitle(), QString(12, ' '));
}

void TstFrameWindow::madeForLoginIsWholeOnFirstUse_data()
{
    QTest::addColumn<QString>("use");
    QTest::newRow("shown") << "show";
    QTest::newRow("state restored") << "restore";
    QTest::newRow("state saved") << "save";
}

// Made for the login, the window leaves its home page, tabs and pop-up for later; whatever
// first needs them makes them, and the window is then the whole one.
void TstFrameWindow::madeForLoginIsWholeOnFirstUse()
{
    QFETCH(QString, use);
    m_fx->frame.reset();
    // The fixture's own window was just deleted, so this one, made in two stages, takes its place
    // and is owned and released by the fixture in the same way.
    m_fx->frame.reset(new Frame(nullptr, Frame::Build::ForLogin));
    m_fx->CollectNotices();
    Frame& frame = *m_fx->frame;
    QVERIFY(!frame.IsBuilt());
    QVERIFY(!frame.PopWindow());
    QVERIFY(frame.MainTabBar()->GetOpenPages().isEmpty());
    // The attachment is already there in the unfinished window; only the home page, tabs and
    // pop-up are put off.
    QCOMPARE(SimControl::AttachedCount(5), 1);

    // Each row takes a different way in, and all three must end in the same finished window
    // without the test calling FinishBuilding itself.
    if (use == "show")
        frame.show();
    else if (use == "restore")
        frame.RestoreState();
    else
        frame.SaveState();
    QVERIFY(frame.IsBuilt());
    QCOMPARE(frame.MainTabBar()->GetOpenPages(), QList<int>{TAB_HOME});
    QCOMPARE(frame.PopWindow()->parentWidget(), &frame);
    QCOMPARE(int(frame.Page(TAB_HOME)->PageNumber()), int(TAB_HOME));
    // The home page's buttons reach the window.
    frame.findChild<CustomForm*>()->ModuleGroup()->button(BTN_PLAYBACK)->click();
    QCOMPARE(frame.MainTabBar()->CurrentPage(), int(TAB_PLAYBACK));
    // Building was already completed by the first use, so a further call must change nothing; a
    // second CustomForm would show that the home page was made twice.
    frame.FinishBuilding();
    QCOMPARE(frame.findChildren<CustomForm*>().size(), 1);
}

void TstFrameWindow::fullScreenConnectedOnce_data()
{
    QTest::addColumn<int>("page");
    for (int page : {1, 2, 3, 4, 5, 13})
        QTest::addRow("page %d", page) << page;
}

void TstFrameWindow::fullScreenConnectedOnce()
{
    QFETCH(int, page);
    Frame& frame = *m_fx->frame;
    // One connection to take away, and no second one.
    QVERIFY(disconnect(frame.Page(page), &PageForm::sig_full_screen, &frame, &Frame::OnVideoFullScreen));
    QVERIFY(!disconnect(frame.Page(page), &PageForm::sig_full_screen, &frame, &Frame::OnVideoFullScreen));
}

void TstFrameWindow::deletionReleasesEverything()
{
    Frame* frame = m_fx->frame.get();
    // The thumbnail threads looked up below are expected only after this call, which stands for a
    // completed login.
    frame->InitAfterLogin();
    // QPointer turns null when its object is destroyed, so the checks after the reset can ask
    // about objects that no longer exist without touching freed memory.
    QPointer<PageForm> home = frame->Page(TAB_HOME);
    QPointer<PageForm> live = frame->Page(TAB_LIVE_1);
    QPointer<QObject> sound = frame->SoundHandler();
    QPointer<QThread> soundThread = frame->SoundHandler()->thread();
    QList<QPointer<PicTransferThread>> thumbs;
    for (PicTransferThread* t : frame->findChildren<PicTransferThread*>())
        thumbs << t;
    // An empty list would make the later loop over the threads pass without checking anything.
    QVERIFY(!thumbs.isEmpty());
    QPointer<PopInfo> pop = PopInfo::GetInstance();
    QPointer<MyMessagBox> box = MyMessagBox::GetInstance();
    // Everything below is checked right after the reset with no event loop in between, so the
    // destructor itself must finish the threads and delete the objects; a deleteLater would still
    // leave pointers set here.
    m_fx->frame.reset();
    QVERIFY(home.isNull());
    QVERIFY(live.isNull());
    QVERIFY(sound.isNull());
    QVERIFY(soundThread.isNull());
    for (const QPointer<PicTransferThread>& t : thumbs)
        QVERIFY(t.isNull());
    // The notice window and the message box are reached through GetInstance, not through the
    // window, yet their life ends with it.
    QVERIFY(pop.isNull());
    QVERIFY(box.isNull());
    QCOMPARE(SimControl::AttachedCount(5), 0);
}

void TstFrameWindow::moduleOpensPage_data()
{
    QTest::addColumn<int>("module");
    QTest::addColumn<int>("page");
    // The index is the module and the value is the page it opens: module 2 opens page 5, module 9
    // opens page 11. Modules 1 and 8 hold -1 and get no row, which leaves 14 rows.
    const int pages[] = {0, -1, 5, 6, 7, 8, 9, 10, -1, 11, 12, 13, 14, 15, 16, 17};
    for (int module = 0; module < 16; ++module)
        if (pages[module] >= 0)
            QTest::addRow("module %d", module) << module << pages[module];
}

void TstFrameWindow::moduleOpensPage()
{
    QFETCH(int, module);
    QFETCH(int, page);
    Frame& frame = *m_fx->frame;
    frame.showTab_slot(module);
    QVERIFY(frame.Page(page)->IsOpen());
    QCOMPARE(frame.MainTabBar()->CurrentPage(), page);
    // The page appears once, not merely at least once. For module 0 the home page is open from the
    // start, so this row also shows that opening an open page adds no second tab.
    QCOMPARE(frame.MainTabBar()->GetOpenPages().count(page), 1);
}

void TstFrameWindow::liveModuleTakesFirstFreeLivePage()
{
    Frame& frame = *m_fx->frame;
    // Page 1 in an auxiliary window counts as open.
    frame.OnDragTabOut(TAB_LIVE_1);
    // With page 1 taken, the search goes on to page 2. The two calls further down then take pages
    // 3 and 4.
    frame.showTab_slot(BTN_LIVE);
    QCOMPARE(frame.MainTabBar()->CurrentPage(), int(TAB_LIVE_2));
    QCOMPARE(frame.LastLivePage(), int(TAB_LIVE_2));
    frame.showTab_slot(BTN_LIVE);
    frame.showTab_slot(BTN_LIVE);
    QCOMPARE(frame.LastLivePage(), int(TAB_LIVE_4));
    // Bringing the home page to the front first makes the next step meaningful, since page 4 would
    // otherwise already be the current one.
    frame.showTab_slot(BTN_CONTROL_PANEL);
    QCOMPARE(frame.MainTabBar()->CurrentPage(), int(TAB_HOME));
    // All four open: the last live page comes to the front again.
    frame.showTab_slot(BTN_LIVE);
    QCOMPARE(frame.MainTabBar()->CurrentPage(), int(TAB_LIVE_4));
    // Newer live tabs stand directly after the home tab, hence 4, 3, 2. Page 1 is missing because
    // it is in the auxiliary window, which the last call neither closed nor doubled.
    QCOMPARE(frame.MainTabBar()->GetOpenPages(), (QList<int>{0, 4, 3, 2}));
    QCOMPARE(frame.AuxWindows().size(), 1);
}

void TstFrameWindow::clientConfigurationIsADialog()
{
    Frame& frame = *m_fx->frame;
    QPointer<SysConfigDlg> seen;
    int page = -1;
    // The dialog runs its own event loop inside showTab_slot, which returns only when the dialog
    // closes. The timer must therefore be set beforehand; it fires within that loop, reads the
    // start page and rejects the dialog.
    QTimer::singleShot(0, [&] {
        seen = qobject_cast<SysConfigDlg*>(QApplication::activeModalWidget());
        if (seen) {
            page = seen->StartPage();
            seen->reject();
        }
    });
    frame.showTab_slot(BTN_CLIENT_CONFIG);
    QVERIFY(seen.isNull()); // destroyed after its run
    // Still -1 if no SysConfigDlg was the active modal widget, so this also proves that the dialog
    // appeared. The isNull() check alone would pass without one.
    QCOMPARE(page, 0);
    QCOMPARE(frame.MainTabBar()->GetOpenPages(), QList<int>{TAB_HOME});
    // Opening the dialog must not count as opening a live page; the remembered page keeps its
    // initial value.
    QCOMPARE(frame.LastLivePage(), int(TAB_LIVE_1));
    // Refused like any other module.
    SimControl::Grant(32, false);
    bool ran = false;
    QTimer::singleShot(0, [&] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            ran = true;
            modal->close();
        }
    });
    frame.showTab_slot(BTN_CLIENT_CONFIG);
    // Had a dialog opened, its event loop would have run the timer before showTab_slot returned,
    // so ran is already final here.
    QVERIFY(!ran);
    // Lets the unused timer fire now, while ran still exists and no dialog is up. Left pending, it
    // could close a dialog opened later in this test.
    QTest::qWait(10);
    // The video grid's command asks the right itself: a notice, no dialog.
    {
        Notices notices;
        bool opened = false;
        QTimer::singleShot(0, [&] {
            if (auto* dialog = qobject_cast<SysConfigDlg*>(QApplication::activeModalWidget())) {
                opened = true;
                dialog->reject();
            }
        });
        // The command reports true even though the right is missing: it counts as dealt with, and
        // the refusal shows only as a notice.
        QVERIFY(PanePageHooks::OpenSettingsDialog(&frame));
        // Runs the pending timer before the block ends, because its lambda holds a reference to
        // the local variable opened.
        RunTimersDueWithin(0);
        QVERIFY(!opened);
        notices.Settle(1);
        QCOMPARE(notices.texts, QStringList{"You do not have permission for this operation."});
        QCOMPARE(notices.types, QList<int>{1});
    }
}

void TstFrameWindow::refusedAndUnknownModules()
{
    Frame& frame = *m_fx->frame;
    SimControl::SetUiCapability(3, false);
    frame.showTab_slot(BTN_PLAYBACK);
    QVERIFY(!frame.Page(TAB_PLAYBACK)->IsOpen());

    // Emptied here so that the checks below see only what the two unknown modules cause, not the
    // refused playback call above.
    SimControl::ClearCalls();
    SimControl::ClearLog();
    // The modules tested in moduleOpensPage run from 0 to 15, so 16 and -1 are the first values
    // outside at either end.
    frame.showTab_slot(16);
    frame.showTab_slot(-1);
    QVERIFY(TestSite::Logged(3, "Invalid btn [16]"));
    QVERIFY(TestSite::Logged(3, "Invalid btn [-1]"));
    // The range is checked before anything is asked of the server library, so an invalid number
    // never reaches a query.
    QVERIFY(SimControl::CallsOf("GetUiCapability").empty());
    QVERIFY(SimControl::CallsOf("GetDevVersion").empty());
    QCOMPARE(frame.MainTabBar()->GetOpenPages(), QList<int>{TAB_HOME});
}

void TstFrameWindow::pageInAuxiliaryWindowIsRaisedThere()
{
    Frame& frame = *m_fx->frame;
    frame.OnDragTabOut(TAB_EMAP);
    frame.OnDragTabOut(TAB_WALL);
    // The list is in order of creation, so index 0 is the window made for the map page and index 1
    // the one made for TAB_WALL.
    AuxiliaryMonitorForm* emap = frame.AuxWindows().at(0);
    // The added page becomes current and covers the map page. Only then can the next call show
    // that it raises the right tab inside that window.
    emap->AddPage(TAB_VIEW);
    QCOMPARE(emap->CurrentPage(), int(TAB_VIEW));
    frame.showTab_slot(BTN_EMAP);
    QCOMPARE(emap->CurrentPage(), int(TAB_EMAP));
    QVERIFY(!frame.MainTabBar()->GetOpenPages().contains(TAB_EMAP));
}

void TstFrameWindow::alarmAndMapSlots()
{
    Frame& frame = *m_fx->frame;
    // The demo's "Campus" places channel 1 of "IPC-Gate", not its second channel.
    auto* map = qobject_cast<MapForm*>(frame.Page(TAB_EMAP));
    // A channel on no map leaves the map page closed and ends in a notice, which arrives later and
    // is therefore waited for.
    frame.OnLocateChnOnMap(MakeChnId(3, 2));
    QVERIFY(!map->IsOpen());
    QTRY_VERIFY_WITH_TIMEOUT(
        m_fx->notices.contains(QStringLiteral("1:The channel is not added on any map.")), kServiceWaitMs);
    // Goes through the alarm view's signal this time, so the connection to the window is tested
    // along with the slot.
    emit frame.AlarmView()->locate_chn_on_map(MakeChnId(3, 1));
    QVERIFY(map->IsOpen());
    // A large map picture is decoded on a worker: the map and its spot come when it is ready.
    QTRY_COMPARE_WITH_TIMEOUT(map->Canvas()->CurrentMap().lId, 1LL, kServiceWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(map->Canvas()->scene()->selectedItems().size(), 1, kServiceWaitMs);

    auto* records = qobject_cast<AlarmRecordForm*>(frame.Page(TAB_ALARM_RECORD));
    // Starts from the second tab, so that ending on tab 0 is the work of the signal and not simply
    // the tab the page began with.
    records->SetCurrentTab(1);
    emit frame.PopWindow()->show_alarm_record();
    QVERIFY(records->IsOpen());
    QCOMPARE(records->CurrentTab(), 0);

    // The alarm view opens only with link video on, the window shown and no login dialog.
    frame.showAlarmViewSlot();
    QVERIFY(frame.AlarmView()->isHidden());
    frame.show();
    frame.PopWindow()->showLinkView(false);
    QVERIFY(!frame.AlarmView()->IsLinkView());
    frame.showAlarmViewSlot();
    QVERIFY(frame.AlarmView()->isHidden());
    frame.PopWindow()->showLinkView(true);
    QVERIFY(frame.AlarmView()->IsLinkView());
    // The view is opened after the signal has returned, so its visibility is polled; hiding it
    // through showViewSlot takes effect at once.
    emit frame.AlarmView()->show_alarm_view();
    QTRY_VERIFY_WITH_TIMEOUT(frame.AlarmView()->isVisible(), kServiceWaitMs);
    frame.showViewSlot(false);
    QVERIFY(frame.AlarmView()->isHidden());
}

void TstFrameWindow::auxiliaryWindowLifecycle()
{
    Frame& frame = *m_fx->frame;
    CCustomTabWidget* tabs = frame.MainTabBar();
    frame.OpenPage(TAB_PLAYBACK);
    // A tab dragged out of the main bar and dropped nowhere.
    tabs->ClosePage(TAB_PLAYBACK, false);
    emit tabs->dragTab_out(TAB_PLAYBACK);
    QCOMPARE(frame.AuxWindows().size(), 1);
    QPointer<AuxiliaryMonitorForm> aux = frame.AuxWindows().first();
    QCOMPARE(aux->objectName(), QString("CustomTabPane"));
    QVERIFY(aux->isVisible());
    aux->AddPage(TAB_EMAP);
    aux->AddPage(TAB_WALL);
    QCOMPARE(aux->GetOpenPages(), (QList<int>{5, 6, 7}));

    // Closed with three tabs: each page back, told once, none reopened in the main bar.
    for (int page : {5, 6, 7})
        QCOMPARE(CloseCount(frame, page, 0), 0);
    // The window's own close button hands all its pages back, and each page must be told of the
    // closing exactly once, though three tabs go in one step.
    aux->Title()->CloseButton()->click();
    for (int page : {5, 6, 7}) {
        QCOMPARE(CloseCount(frame, page, 1), 1);
        QVERIFY(!frame.Page(page)->IsOpen());
    }
    QCOMPARE(tabs->GetOpenPages(), QList<int>{TAB_HOME});
    QVERIFY(frame.AuxWindows().isEmpty());
    // The window has left AuxWindows already but is deleted through the event loop, so aux turns
    // null only once the deferred deletes have run.
    FrameFixture::DeferredDeletes();
    QVERIFY(aux.isNull());

    // Its last tab closed.
    frame.OnDragTabOut(TAB_AUDIO);
    aux = frame.AuxWindows().first();
    // Nobody closes the window here: losing its last page must make it close and delete itself,
    // which happens later and is polled for.
    aux->ClosePage(TAB_AUDIO);
    QTRY_VERIFY_WITH_TIMEOUT(frame.AuxWindows().isEmpty(), kServiceWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(aux.isNull(), kServiceWaitMs);
    QVERIFY(!frame.Page(TAB_AUDIO)->IsOpen());

    // Its last tab dragged onto the main bar.
    frame.OnDragTabOut(TAB_AUDIO);
    aux = frame.AuxWindows().first();
    // The three steps of a drag, in order: the tab leaves the auxiliary bar, the main bar takes
    // the drop, and the now empty window is told to shut down. The page has to stay open in the
    // main bar after the window is gone.
    aux->TabBar()->ClosePage(TAB_AUDIO, false);
    tabs->OnDropEvent(TAB_AUDIO);
    emit aux->TabBar()->shut_down_aux();
    QTRY_VERIFY_WITH_TIMEOUT(aux.isNull(), kServiceWaitMs);
    QVERIFY(tabs->GetOpenPages().contains(TAB_AUDIO));

    // A window close request gives the pages back too.
    frame.OnDragTabOut(TAB_USER);
    aux = frame.AuxWindows().first();
    // close() returns false because the close event is not accepted; the window instead returns
    // its pages and has itself deleted later.
    QVERIFY(!aux->close());
    QVERIFY(!frame.Page(TAB_USER)->IsOpen());
    QTRY_VERIFY_WITH_TIMEOUT(aux.isNull(), kServiceWaitMs);
}

void TstFrameWindow::auxiliaryWindowGeometry()
{
    Frame& frame = *m_fx->frame;
    frame.OnDragTabOut(TAB_EMAP);
    AuxiliaryMonitorForm* aux = frame.AuxWindows().first();
    // Sets a known normal geometry, the one that must come back when the window is restored below.
    aux->setGeometry(50, 60, 1100, 800);
    QCOMPARE(SettledGeometry(aux, QRect(50, 60, 1100, 800)), QRect(50, 60, 1100, 800));
    aux->showMax(true);
    QCOMPARE(SettledGeometry(aux, Available(aux)), Available(aux));
    QVERIFY(aux->Title()->MaxButton()->isChecked());
    QVERIFY(aux->Title()->IsMaximized());
    // A resize while maximised must not stick: the window goes back to the available area, and 600
    // by 500 must not replace the remembered normal size either.
    aux->resize(600, 500);
    QCOMPARE(SettledGeometry(aux, Available(aux)), Available(aux));
    // No move by the title while maximised.
    const QPoint before = aux->pos();
    DragBy(aux->Title(), QPoint(400, 10), QPoint(30, 30));
    QCOMPARE(aux->pos(), before);
    aux->showMax(false);
    QCOMPARE(SettledGeometry(aux, QRect(50, 60, 1100, 800)), QRect(50, 60, 1100, 800));
    QVERIFY(!aux->Title()->MaxButton()->isChecked());
    // The same title drag that was ignored while maximised now moves the window: from (50, 60) by
    // (30, 20) to (80, 80).
    DragBy(aux->Title(), QPoint(400, 10), QPoint(30, 20));
    QTRY_COMPARE_WITH_TIMEOUT(aux->pos(), QPoint(80, 80), kServiceWaitMs);
}

void TstFrameWindow::fullScreenHidesWindows()
{
    Frame& frame = *m_fx->frame;
    frame.show();
    frame.OnDragTabOut(TAB_LIVE_2);
    AuxiliaryMonitorForm* aux = frame.AuxWindows().first();
    frame.OpenPage(TAB_LIVE_1);
    // The signal is emitted by hand, so no page really goes full screen; what is tested is only
    // which window the main window hides. It must be the one holding the page, here the auxiliary
    // one.
    emit frame.Page(TAB_LIVE_2)->sig_full_screen(TAB_LIVE_2, true);
    QVERIFY(aux->isHidden());
    QVERIFY(frame.isVisible());
    emit frame.Page(TAB_LIVE_2)->sig_full_screen(TAB_LIVE_2, false);
    QVERIFY(aux->isVisible());
    // The same for a page in the main bar: now the main window hides and the auxiliary window
    // stays.
    emit frame.Page(TAB_LIVE_1)->sig_full_screen(TAB_LIVE_1, true);
    QVERIFY(frame.isHidden());
    QVERIFY(aux->isVisible());
    emit frame.Page(TAB_LIVE_1)->sig_full_screen(TAB_LIVE_1, false);
    QVERIFY(frame.isVisible());
}

// A live page playing, taken to a window already shown, to a window shown after it, and
// back each time, the windows being deleted: its video windows go along and keep their ids.
void TstFrameWindow::videoWindowsFollowTheirPage()
{
    Frame& frame = *m_fx->frame;
    CCustomTabWidget* tabs = frame.MainTabBar();
    frame.show();
    frame.OpenPage(TAB_LIVE_1);
    auto* page = qobject_cast<LiveForm*>(frame.Page(TAB_LIVE_1));
    QVERIFY(page);
    auto* grid = page->findChild<LiveVideoManager*>(QStringLiteral("oVideoPlay"));
    QVERIFY(grid);
    VideoPlay* pane = grid->GetPanes().at(0);
    // Taken once, before any move. Every later check is made against this id, so a pane that
    // switched to a new window would be caught even if it played there.
    const N_HWND played = pane->GetPlayWnd();
    // Plays a camera in the first pane until pictures are shown in its window.
    const auto plays = [&] {
        const long long shown = SimControl::RenderedFrames(played);
        pane->PlayLive(MakeChnId(3, 1), 1);
        // Counts from the value at the start of the call, so pictures from an earlier round do not
        // help: with 40 frames before, at least 43 are needed.
        return QTest::qWaitFor([&] { return SimControl::RenderedFrames(played) > shown + 2; }, kServiceWaitMs);
    };
    QVERIFY(plays());
    QCOMPARE(VideoWindowFaults(page), QString());

    // In the first round the page joins an auxiliary window that TAB_USER has already brought on
    // screen; in the second the window is created for the page itself and shown with it inside.
    for (bool shownFirst : {true, false}) {
        tabs->ClosePage(TAB_LIVE_1, false);
        QPointer<AuxiliaryMonitorForm> aux;
        if (shownFirst) {
            frame.OnDragTabOut(TAB_USER);
            aux = frame.AuxWindows().first();
            QVERIFY(aux->isVisible());
            aux->AddPage(TAB_LIVE_1);
        } else {
            emit tabs->dragTab_out(TAB_LIVE_1);
            aux = frame.AuxWindows().first();
        }
        QCOMPARE(page->window(), aux.data());
        QVERIFY(page->isVisible());
        QCOMPARE(VideoWindowFaults(page), QString());
        QVERIFY(plays());

        aux->Title()->CloseButton()->click();
        FrameFixture::DeferredDeletes();
        QVERIFY(aux.isNull());
        // The page belongs to the main window again as soon as the auxiliary one is deleted,
        // though it is not reopened until OpenPage. Had it stayed a child of that window, it would
        // have been deleted with it.
        QCOMPARE(page->window(), &frame);
        QCOMPARE(VideoWindowFaults(page), QString());
        frame.OpenPage(TAB_LIVE_1);
        QVERIFY(page->isVisible());
        QCOMPARE(VideoWindowFaults(page), QString());
        QCOMPARE(pane->GetPlayWnd(), played);
        QVERIFY(plays());
    }
}

void TstFrameWindow::maximiseAndRestore()
{
    Frame& frame = *m_fx->frame;
    // Notices wait for a main window that was maximised.
    PopInfo::ReleaseInstance();
    // The notice window was just released, so this message meets a new instance. The main window
    // has not been maximised yet, and the notice has to stay hidden.
    PopInfo::GetInstance()->ShowMsg(PopMsg(1, "before"));
    QVERIFY(PopInfo::GetInstance()->isHidden());
    frame.show();
    // The normal geometry to return to. The resize to 1300 by 900 further down, made while
    // maximised, must not take its place.
    frame.setGeometry(100, 120, 1200, 800);
    QCOMPARE(SettledGeometry(&frame, QRect(100, 120, 1200, 800)), QRect(100, 120, 1200, 800));
    frame.showMax(true);
    QVERIFY(frame.IsMaxed());
    QCOMPARE(SettledGeometry(&frame, Available(&frame)), Available(&frame));
    QVERIFY(frame.Form()->title->IsMaximized());
    PopInfo::GetInstance()->ShowMsg(PopMsg(1, "after"));
    QVERIFY(PopInfo::GetInstance()->isVisible());
    frame.resize(1300, 900);
    QCOMPARE(SettledGeometry(&frame, Available(&frame)), Available(&frame));
    frame.showMax(false);
    QVERIFY(!frame.IsMaxed());
    QCOMPARE(SettledGeometry(&frame, QRect(100, 120, 1200, 800)), QRect(100, 120, 1200, 800));
}

void TstFrameWindow::popPlacement()
{
    // The pop-up stands on the status bar with 6 pixels free on either side: width 1000 - 12 =
    // 988, top 700 - 200 = 500.
    QCOMPARE(Frame::PopPlacement(QRect(0, 700, 1000, 40), 200), QRect(6, 500, 988, 200));
    // The left edge stays at 6 although this bar starts at 3; the width is 1920 - 12 = 1908 and
    // the top 1000 - 150 = 850.
    QCOMPARE(Frame::PopPlacement(QRect(3, 1000, 1920, 40), 150), QRect(6, 850, 1908, 150));
    Frame& frame = *m_fx->frame;
    frame.show();
    const QRect status = frame.Form()->status->geometry();
    FramePop* pop = frame.PopWindow();
    QCOMPARE(pop->width(), status.width() - 12);
    // The placement is worked out in the main window's coordinates, but the pop-up's position is
    // on the screen, hence the mapping.
    QCOMPARE(pop->pos(), frame.mapToGlobal(QPoint(6, status.top() - pop->height())));
}

void TstFrameWindow::minimiseHidesPopUp()
{
    Frame& frame = *m_fx->frame;
    frame.show();
    FramePop* pop = frame.PopWindow();
    pop->ShowPage(0);
    QVERIFY(pop->isVisible());
    frame.showMin();
    QVERIFY(pop->isHidden());
    // Hidden on screen yet still marked as shown. That mark is what brings the pop-up back when
    // the main window reappears.
    QVERIFY(pop->IsShown());
    // Hiding and showing stands in for the window coming back from the task bar.
    frame.hide();
    frame.show();
    QVERIFY(pop->isVisible());
}

void TstFrameWindow::showWithoutLoginAsksToLogInAgain()
{
    Frame& frame = *m_fx->frame;
    CServiceManager::GetInstance()->SessionLogout();
    // Queued before show(), because the question comes up inside that call and takes its answer
    // from the queue.
    MyMessagBox::QueueTestAnswer(1);
    frame.show();
    LoginDlg* login = LoginDlg::GetInstance();
    QVERIFY(login->isVisible());
    QCOMPARE(int(login->Mode()), int(LoginDlg::ModeRelogin));
    QCOMPARE(MessageText(), QString("Disconnected from server. Please log in again."));
}

void TstFrameWindow::questions_data()
{
    // The slot is called by name. An empty question means that none may be asked, and mode is the
    // login dialog's mode afterwards, except that for mode 2 it is not compared.
    QTest::addColumn<QString>("slot");
    QTest::addColumn<bool>("downloading");
    QTest::addColumn<QString>("question");
    QTest::addColumn<int>("mode");
    QTest::newRow("switch user") << "OnSwitchUser" << false << "" << 1;
    QTest::newRow("switch user, downloading")
        << "OnSwitchUser" << true << "All current recording download task(s) will stop. Continue?" << 1;
    QTest::newRow("switch device") << "OnSwitchCloudDev" << false << "" << 2;
    QTest::newRow("switch device, downloading")
        << "OnSwitchCloudDev" << true << "All current recording download task(s) will be stopped. Continue?" << 2;
    // Locking leaves downloads running, so even with one in progress no question is expected.
    QTest::newRow("lock, downloading") << "OnLockUser" << true << "" << 3;
}

void TstFrameWindow::questions()
{
    QFETCH(QString, slot);
    QFETCH(bool, downloading);
    QFETCH(QString, question);
    QFETCH(int, mode);
    Frame& frame = *m_fx->frame;
    if (downloading)
        QVERIFY(ReportDownload(frame.Form()->status->GetTaskWindow(), true));
    LoginDlg* login = LoginDlg::GetInstance();
    if (!question.isEmpty()) {
        // First round, answered with 0: the login dialog stays hidden and the download goes on.
        // The answer 1 queued at the end of this block is for the second call, further down.
        MyMessagBox::QueueTestAnswer(0);
        QVERIFY(QMetaObject::invokeMethod(&frame, slot.toLatin1().constData()));
        QCOMPARE(MessageText(), question);
        QVERIFY(login->isHidden());
        QVERIFY(frame.Form()->status->GetTaskWindow()->HasUnfinishedDownload());
        MyMessagBox::QueueTestAnswer(1);
    }
    // Switching the device opens the account's device list: without a cloud login its
    // query fails with a message; the list is closed again.
    if (mode == 2) {
        MyMessagBox::QueueTestAnswer(1);
        // Set before the slot is called, because the device list holds up the call until it is
        // closed. With login as context, the timer is dropped if the dialog is destroyed first.
        QTimer::singleShot(0, login, [login] { login->CloudDeviceList()->OnCloseWindow(); });
    }
    QVERIFY(QMetaObject::invokeMethod(&frame, slot.toLatin1().constData()));
    if (mode != 2) {
        QVERIFY(login->isVisible());
        QCOMPARE(int(login->Mode()), mode);
    }
}

void TstFrameWindow::exitAndCloseNeedTheRight_data()
{
    QTest::addColumn<bool>("viaClose");
    QTest::newRow("exit") << false;
    QTest::newRow("close") << true;
}

void TstFrameWindow::exitAndCloseNeedTheRight()
{
    QFETCH(bool, viaClose);
    Frame& frame = *m_fx->frame;
    frame.show();
    frame.OpenPage(TAB_PLAYBACK);
    // Both ways give true when the window has gone. close() reports that itself; OnExit has its
    // result dropped by the comma operator, and the hidden state is read after it.
    auto leave = [&] { return viaClose ? frame.close() : (frame.OnExit(), frame.isHidden()); };

    // Without the right the refusal comes before any question, so no answer is queued here and the
    // notice is the only thing shown.
    SimControl::Grant(33, false);
    QVERIFY(!leave());
    QVERIFY(frame.isVisible());
    QTRY_COMPARE_WITH_TIMEOUT(m_fx->notices, QStringList{"1:You do not have permission for this operation."}, kServiceWaitMs);
    SimControl::Grant(33, true);

    // An answer of 0 must leave everything as it was, the open playback page included.
    MyMessagBox::QueueTestAnswer(0);
    QVERIFY(!leave());
    QCOMPARE(MessageText(), QString("Do you want to quit?"));
    QVERIFY(frame.isVisible());
    QVERIFY(frame.Page(TAB_PLAYBACK)->IsOpen());

    // Cleared so that the count at the end covers the successful exit alone; the call must be made
    // once, whether the way out was OnExit or close().
    SimControl::ClearCalls();
    MyMessagBox::QueueTestAnswer(1);
    QVERIFY(leave());
    QVERIFY(frame.isHidden());
    QVERIFY(!frame.Page(TAB_PLAYBACK)->IsOpen());
    QCOMPARE(SimControl::CallsOf("HisDelHistoryAllItems").size(), size_t(1));
}

void TstFrameWindow::showFrameSavesAndRestoresOnce()
{
    Frame& frame = *m_fx->frame;
    frame.ShowFrame(true);
    QVERIFY(frame.isVisible());
    // The first ShowFrame has already restored the state, so only calls made by the repeated one
    // are looked at next.
    SimControl::ClearCalls();
    frame.ShowFrame(true);
    QVERIFY(SimControl::CallsOf("InitAlarmSubType").empty());
    frame.ShowFrame(false);
    // The window is hidden already, so this second call must not save again: the history list is
    // asked for once, not twice.
    frame.ShowFrame(false);
    QVERIFY(frame.isHidden());
    QCOMPARE(SimControl::CallsOf("HisGetHistoryList").size(), size_t(1));
    // After a real hide, showing the window restores the state again, and exactly once.
    frame.ShowFrame(true);
    QCOMPARE(SimControl::CallsOf("InitAlarmSubType").size(), size_t(1));
}

void TstFrameWindow::closeAllPagesLeavesTheFirstTab()
{
    Frame& frame = *m_fx->frame;
    TaskWindow* tasks = frame.Form()->status->GetTaskWindow();
    // A download that stays waiting until it is stopped.
    SimControl::SetDownloadStep(24 * 3600 * 1000, 10);
    const int now = int(QDateTime::currentSecsSinceEpoch());
    // Asks for the last ten minutes, now - 600 to now in seconds. 0 means the request was taken;
    // the task window hears of it later, which is why the next line polls.
    QCOMPARE(CServiceManager::GetInstance()->AvRecordStartDownload(MakeChnId(1, 1), 1, 18, now - 600, now, 0), 0);
    QTRY_VERIFY_WITH_TIMEOUT(tasks->HasUnfinishedDownload(), kServiceWaitMs);
    for (int page : {1, 5, 9, 15})
        frame.OpenPage(static_cast<TAB_PAGE_E>(page));
    // The live page forgets its current view when it is closed.
    auto* live = qobject_cast<LiveForm*>(frame.Page(TAB_LIVE_1));
    CViewBean view;
    QCOMPARE(CServiceManager::GetInstance()->ViewGetElement(6, view), 0);
    // Gives the live page a current view, id 6, so that the -1 found after closing is a real
    // change and not just the starting value.
    live->OnPlayView(view);
    QCOMPARE(live->GetCurViewId(), 6LL);
    // These two pages sit in auxiliary windows of their own, so CloseAllPages has to deal with
    // three windows and not only with the main tab bar.
    frame.OnDragTabOut(TAB_EMAP);
    frame.OnDragTabOut(TAB_WALL);
    frame.CloseAllPages();
    QCOMPARE(frame.MainTabBar()->GetOpenPages(), QList<int>{TAB_HOME});
    QVERIFY(frame.AuxWindows().isEmpty());
    // The stop is reported by the library.
    QTRY_VERIFY_WITH_TIMEOUT(!tasks->HasUnfinishedDownload(), kServiceWaitMs);
    // The four pages opened in the main bar and the two dragged out. Each must be closed, and the
    // placeholders among them told so exactly once.
    for (int page : {1, 5, 6, 7, 9, 15}) {
        QVERIFY(!frame.Page(page)->IsOpen());
        if (page == TAB_LIVE_1)
            QCOMPARE(live->GetCurViewId(), -1LL);
        else
            QCOMPARE(CloseCount(frame, page, 1), 1);
    }
}

void TstFrameWindow::celebrationOnlyInJuly_data()
{
    QTest::addColumn<QDate>("today");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("shown");
    // All three modifiers are required. An extra one such as Meta does no harm, but leaving out
    // Alt does.
    const int all = Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier;
    QTest::newRow("July") << QDate(2026, 7, 14) << all << true;
    QTest::newRow("July with Meta") << QDate(2026, 7, 1) << int(all | Qt::MetaModifier) << true;
    // The day before the row for July 1, so together the two rows pin the first day of the month
    // as the boundary.
    QTest::newRow("June") << QDate(2026, 6, 30) << all << false;
    QTest::newRow("July without Alt") << QDate(2026, 7, 14) << int(Qt::ShiftModifier | Qt::ControlModifier) << false;
}

void TstFrameWindow::celebrationOnlyInJuly()
{
    QFETCH(QDate, today);
    QFETCH(int, modifiers);
    QFETCH(bool, shown);
    Frame& frame = *m_fx->frame;
    frame.show();
    // Replaces today's date for the window before the key arrives, so the result does not depend
    // on the day the test is run.
    Frame::SetTodayForTest(today);
    QTest::keyClick(&frame, Qt::Key_C, Qt::KeyboardModifiers(modifiers));
    QCOMPARE(frame.CelebrateOverlay()->isVisible(), shown);
}

void TstFrameWindow::diskModeTaskOnly()
{
    Frame& frame = *m_fx->frame;
    LoginDlg* login = LoginDlg::GetInstance();
    // A task of another kind that ends at once with result 0. The same result from a
    // SetNewDiskModeThread leads to a new login, so this one shows that the window also looks at
    // the kind of task.
    class OtherTask : public TaskThread
    {
        int RunTask() override { return 0; }
    };
    frame.StartTask(new OtherTask);
    // A second task is refused while one runs.
    QTRY_VERIFY_WITH_TIMEOUT(!frame.IsTaskRunning(), kServiceWaitMs);
    QVERIFY(login->isHidden());

    // A disk mode task ending in a non-zero code gives a single notice, whose "0:" prefix is its
    // type, and no login.
    frame.StartTask(new SetNewDiskModeThread(2005));
    QTRY_COMPARE_WITH_TIMEOUT(m_fx->notices.size(), 1, kServiceWaitMs);
    QVERIFY(m_fx->notices.first().startsWith("0:"));
    QVERIFY(login->isHidden());
    QTRY_VERIFY_WITH_TIMEOUT(!frame.IsTaskRunning(), kServiceWaitMs);

    // Queued before the task starts, since the question appears when the task ends and the test
    // does not control that moment.
    MyMessagBox::QueueTestAnswer(1);
    // Result 0 means the new mode was accepted: the user is told that the server restarts and gets
    // the login dialog in its re-login mode.
    frame.StartTask(new SetNewDiskModeThread(0));
    QTRY_VERIFY_WITH_TIMEOUT(login->isVisible(), kServiceWaitMs);
    QCOMPARE(int(login->Mode()), int(LoginDlg::ModeRelogin));
    QCOMPARE(MessageText(), QString("Server is restarting. Please log in again."));
}

HALVERN_TEST_MAIN(TstFrameWindow)
#include "tst_frame_window.moc"
} // namespace tst_frame_window
