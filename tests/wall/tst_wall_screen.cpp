// A wall window on the demo site: sub-window placement by layout, sequence display and
// maximise, record updates, lock, layout lists, moves, the context menu entries, the
// PZ alarm window through a whole alarm linkage, and deletion with work still queued.
#include <QGridLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include "alarm_pz_wall_ini.h"
#include "client_codes.h"
#include "control/sim_control.h"
#include "notices.h"
#include "svc_common_util.h"
#include "svc_events.h"
#include "test_main.h"
#include "test_site.h"
#include "wall_pane.h"
#include "wall_screen_layouts.h"
#include "wall_test_fixture.h"
#include "wall_types.h"
#include "wall_wnd_info.h"

namespace tst_wall_screen {

namespace {

// Lists a menu's entries for comparison in one step. Separators are left out and a checked entry
// gets a "*", so a ticked Lock reads "Lock*".
QStringList ActionTexts(const QMenu& menu)
{
    QStringList texts;
    for (QAction* a : menu.actions()) {
        if (!a->isSeparator())
            texts << a->text() + (a->isChecked() ? "*" : "");
    }
    return texts;
}

} // namespace

class TstWallScreen : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void placesEverySubWindow_data();
    void placesEverySubWindow();
    void sequenceAndMaximiseShowOne();
    void setWndInfo();
    void shrinkPastSelection();
    void lockInLocalMode();
    void layoutItems_data();
    void layoutItems();
    void layoutItemsFailure();
    void smallMovesEmitNothing();
    void contextMenu();
    void alarmMarkAndLinkage();
    void alarmRestoresSequence();
    void alarmRestoreFailureRetries();
    void alarmRebuiltFromFile();
    void alarmCopiesInOtherModesIgnore();
    void cancelWithoutLinkage();
    void deletedWithQueuedEvent();
    void wndInfoDeletedWhileOpen();

private:
    // Owned by the test object: made in init(), deleted in cleanup() and set back to null there.
    TestSite* m_site = nullptr;
};

void TstWallScreen::init()
{
    UseSmallMediaClips();
    m_site = new TestSite;
    // A failed check in init() makes Qt Test skip the test function, so no test runs on a site
    // that didn't load or log in.
    QVERIFY(m_site->IsValid());
    QCOMPARE(m_site->Login(), 0);
    // The alarm window's record belongs to a shared instance that outlives each test. A mark left
    // behind would turn the next test's window with the same ids into an alarm window, as
    // alarmRebuiltFromFile() shows, so it is cleared on both sides of a test.
    CAlarmPZWallIni::Instance()->ClearAlarm();
}

void TstWallScreen::cleanup()
{
    CAlarmPZWallIni::Instance()->ClearAlarm();
    delete m_site;
    m_site = nullptr;
}

void TstWallScreen::placesEverySubWindow_data()
{
    QTest::addColumn<int>("layout");
    // The range runs past the layouts that have an arrangement, so that values GetWallArrangement
    // refuses reach the fallback as well.
    for (int layout = -1; layout <= 21; ++layout)
        QTest::addRow("layout %d", layout) << layout;
}

void TstWallScreen::placesEverySubWindow()
{
    QFETCH(int, layout);
    WallFixture f;
    // The alarm configuration mode keeps layout changes inside the window, so every layout can be
    // tried without the library having a say; the empty call list below confirms it.
    QVERIFY(f.Open(kDcWall, 1, WALL_SCENE_MODE_ALARM_CFG));
    // The log is searched below for this layout's complaint, so lines from opening the window must
    // not be in it.
    SimControl::ClearLog();
    SimControl::ClearCalls();
    f.screen->SetLayout(layout);
    QVERIFY(SimControl::CallsOf("VideoWallSetLayout").empty());
    const int count = CCommonUtil::GetWndCountByViewLayout(layout);
    QCOMPARE(f.screen->GetPanes().size(), count);
    auto* grid = f.screen->findChild<QGridLayout*>("gridLayout");
    WallArrangement arr;
    const bool known = GetWallArrangement(layout, arr);
    // The complaint has to appear exactly when there is no arrangement: a missing line for a bad
    // layout fails, and so does a line for a good one.
    QCOMPARE(TestSite::Logged(3, QString("Invalid layout [%1]").arg(layout)), !known);
    // Without an arrangement a single pane still goes into the grid, whatever number of panes the
    // layout counts.
    const int placed = known ? arr.places.size() : 1;
    QCOMPARE(grid->count(), placed);
    for (int i = 0; i < count; ++i) {
        WallPane* pane = f.Pane(i);
        QCOMPARE(pane->GetSubWndId(), i);
        const int at = grid->indexOf(pane);
        // Panes past the arrangement still exist and keep their index as id, but stay out of the
        // grid.
        QCOMPARE(at >= 0, i < placed);
        // With an unknown layout pane 0 is in the grid, yet arr has no place to compare it with.
        if (at < 0 || !known)
            continue;
        int row, col, rowSpan, colSpan;
        grid->getItemPosition(at, &row, &col, &rowSpan, &colSpan);
        const WallPanePlace& p = arr.places[i];
        QCOMPARE(QVector<int>({row, col, rowSpan, colSpan}), QVector<int>({p.row, p.col, p.rowSpan, p.colSpan}));
    }
}

void TstWallScreen::sequenceAndMaximiseShowOne()
{
    auto grid = [](WallFixture& f) { return f.screen->findChild<QGridLayout*>("gridLayout"); };
    // The demo's sequence window: layout 0; a sequence started on the four-way window.
    WallFixture f;
    QVERIFY(f.Open(kDcWall, 3));
    QCOMPARE(grid(f)->count(), 4);
    QSignalSpy selected(f.screen.get(), &WallScreen::ScreenSelected);
    f.screen->StartSeqDisplay(1);
    QVERIFY(f.screen->IsSeqDisplay());
    // A sequence changes what is laid out and not what exists: the four panes stay, and the grid
    // holds the first one alone.
    QCOMPARE(f.screen->GetPanes().size(), 4);
    QCOMPARE(grid(f)->count(), 1);
    QCOMPARE(grid(f)->itemAt(0)->widget(), f.Pane(0));
    QCOMPARE(f.screen->GetSelPane(), f.Pane(0));
    QVERIFY(!selected.isEmpty());
    QCOMPARE(f.Pane(0)->GetDisplayName(), QString("Entrance"));
    // Both start as true, so the check fails if GetMaxState leaves either of them unwritten.
    bool max = true, canMax = true;
    f.screen->GetMaxState(max, canMax);
    QVERIFY(!max && !canMax);
    // Stop from a sub-window stops the sequence and leaves the sub-window's record.
    const CVideoWallSceneSubWndInfo before = f.Pane(0)->GetSubWndInfo();
    SimControl::ClearCalls();
    // While a sequence runs, stopping the pane is passed on to the window. That is why the stop of
    // the sequence is expected below and no VideoWallStopPlay.
    QCOMPARE(f.Pane(0)->OnStop(), 0);
    QCOMPARE(int(SimControl::CallsOf("VideoWallStopSeqDisplay").size()), 1);
    QVERIFY(SimControl::CallsOf("VideoWallStopPlay").empty());
    QVERIFY(!f.screen->IsSeqDisplay());
    QCOMPARE(f.Pane(0)->GetSubWndInfo(), before);
    // Ending the sequence brings all four panes back into the grid without a rebuild by the test.
    QCOMPARE(grid(f)->count(), 4);

    // A maximised split window shows only its selected sub-window.
    f.screen->SetSelected(true);
    // The pane's signal is emitted by hand, which runs the window's selection handling without a
    // mouse event. Pane 2 is chosen because it differs from pane 0, the one a sequence shows.
    emit f.Pane(2)->pane_selected(f.Pane(2), false);
    f.screen->SwitchMax();
    QVERIFY(f.screen->IsMaximised());
    f.screen->RebuildPanes();
    QCOMPARE(grid(f)->count(), 1);
    QCOMPARE(grid(f)->itemAt(0)->widget(), f.Pane(2));
    SimControl::ClearCalls();
    f.screen->EndMaximise();
    // Leaving the maximised state is reported to the library once, counted from the clear just
    // above.
    QCOMPARE(int(SimControl::CallsOf("VideoWallMaxSubWnd").size()), 1);
    f.screen->RebuildPanes();
    // The selection no longer limits the grid once the window isn't maximised.
    QCOMPARE(grid(f)->count(), 4);
}

void TstWallScreen::setWndInfo()
{
    WallFixture f;
    QVERIFY(f.Open(kDcWall, 3));
    QSignalSpy selected(f.screen.get(), &WallScreen::ScreenSelected);
    CVideoWallSceneWndBean same = f.screen->GetWndInfo();
    // A record equal to the current one is no change, so no selection signal may come from it.
    f.screen->SetWndInfo(same);
    QVERIFY(selected.isEmpty());

    // The window's own lock and maximise stay; the layout follows the record.
    f.screen->SwitchMax();
    selected.clear();
    // The copy was taken before SwitchMax, and its lock and maximise values are both the opposite
    // of the window's present ones. If either were taken over from the record, one of the checks
    // below would fail.
    CVideoWallSceneWndBean other = same;
    other.nLocked = 1;
    other.nMax = 0;
    other.nLayout = VIDEO_LAYOUT_1;
    other.nWndNo = 7;
    f.screen->SetWndInfo(other);
    QCOMPARE(f.screen->GetWndInfo().nLocked, 0);
    QCOMPARE(f.screen->GetWndInfo().nMax, 1);
    // Layout 1 has two panes, so the four-way window shrinks.
    QCOMPARE(f.screen->GetPanes().size(), 2);
    // The rebuild announces itself once, with false as the signal's second argument.
    QCOMPARE(selected.size(), 1);
    QCOMPARE(selected.first().at(1).toBool(), false);

    // Only walls other than DC walls show the number.
    QVERIFY(!f.screen->findChild<QLabel*>("labelWndNo", Qt::FindDirectChildrenOnly));
    WallFixture pz;
    QVERIFY(pz.Open(kPzWall, 2));
    auto* number = pz.screen->findChild<QLabel*>("labelWndNo", Qt::FindDirectChildrenOnly);
    QVERIFY(number);
    QCOMPARE(number->text(), QString("2"));
    QCOMPARE(number->pos(), QPoint(0, 0));
}

void TstWallScreen::shrinkPastSelection()
{
    WallFixture f;
    QVERIFY(f.Open(kDcWall, 3));
    // Pane 3 is selected because layout 1 keeps panes 0 and 1 and drops this one.
    emit f.Pane(3)->pane_selected(f.Pane(3), false);
    QCOMPARE(f.screen->GetSelPane(), f.Pane(3));
    QSignalSpy selected(f.screen.get(), &WallScreen::ScreenSelected);
    f.screen->SetLayout(VIDEO_LAYOUT_1);
    QCOMPARE(f.screen->GetPanes().size(), 2);
    // The selection becomes empty. It doesn't move to one of the panes that remain, so callers
    // have to expect null here.
    QVERIFY(!f.screen->GetSelPane());
    QVERIFY(selected.size() >= 1);
    QCOMPARE(selected.first().at(1).toBool(), false);
    // The library's window record came back with the new layout.
    QCOMPARE(f.screen->GetWndInfo().nLayout, int(VIDEO_LAYOUT_1));
}

void TstWallScreen::lockInLocalMode()
{
    WallFixture f;
    QVERIFY(f.Open(kDcWall, 3, WALL_SCENE_MODE_ALARM_CFG));
    // Given without a count, the refusal holds until ClearForced. If the local window asked the
    // library at all, its lock would fail.
    SimControl::ForceResult("VideoWallSetLocked", 3);
    // Two passes, so both locking and unlocking are tried, each measured against the state just
    // before it.
    for (int i = 0; i < 2; ++i) {
        const bool was = f.screen->IsLocked();
        f.screen->SwitchLock();
        QCOMPARE(f.screen->IsLocked(), !was);
        // A locked window is also fixed in place, and unlocking frees it again.
        QCOMPARE(f.screen->IsFixed(), !was);
    }
    QVERIFY(SimControl::CallsOf("VideoWallSetLocked").empty());

    // Operating: a refused lock keeps the window as it was.
    Notices notices;
    WallFixture op;
    QVERIFY(op.Open(kDcWall, 3));
    op.screen->SwitchLock();
    QVERIFY(!op.screen->IsLocked());
    notices.Settle(1);
    QCOMPARE(notices.types, QList<int>{0});
    // With the refusal lifted, the same call on the same window goes through, so the failure above
    // came from the library's answer alone.
    SimControl::ClearForced();
    op.screen->SwitchLock();
    QVERIFY(op.screen->IsLocked());
}

void TstWallScreen::layoutItems_data()
{
    // The last two columns are expectations: whether the list comes back empty, and which library
    // call has to supply it, with "" for none.
    QTest::addColumn<qlonglong>("wall");
    QTest::addColumn<int>("wnd");
    QTest::addColumn<int>("listMode");
    QTest::addColumn<bool>("empty");
    QTest::addColumn<QString>("call");
    // DC window 3 is one screen, window 1 two screens wide.
    QTest::newRow("mode 0") << qlonglong(kDcWall) << 3 << 0 << true << "";
    QTest::newRow("mode 1, wide") << qlonglong(kDcWall) << 1 << 1 << true << "";
    QTest::newRow("mode 1, one screen") << qlonglong(kDcWall) << 3 << 1 << false << "GetChnInfo";
    QTest::newRow("decoder, DC") << qlonglong(kDcWall) << 3 << 2 << false << "GetChnInfo";
    QTest::newRow("decoder, PZ") << qlonglong(kPzWall) << 2 << 2 << false << "KvjGetLayoutItems";
}

void TstWallScreen::layoutItems()
{
    QFETCH(qlonglong, wall);
    QFETCH(int, wnd);
    QFETCH(int, listMode);
    QFETCH(bool, empty);
    QFETCH(QString, call);
    WallFixture f;
    QVERIFY(f.Open(wall, wnd));
    // Set after Open, so the window must look at the capability when it is asked for its layouts
    // and not keep an earlier answer.
    f.cap.nLayoutMode = listMode;
    // The list goes in with one entry, which shows whether GetLayoutItems clears what it is given
    // before filling it.
    std::list<tagVideoLayout> items{VIDEO_LAYOUT_20};
    SimControl::ClearCalls();
    QVERIFY(f.screen->GetLayoutItems(items));
    QCOMPARE(items.empty(), empty);
    // Layout 20 may be a real answer, so finding it is no failure in itself. A list holding
    // nothing else means the seeded entry was left over.
    if (!empty)
        QVERIFY(std::find(items.begin(), items.end(), VIDEO_LAYOUT_20) == items.end() || items.size() > 1);
    // Neither of the two calls may happen when none is expected, and at least one must when a call
    // is named. The check after it makes sure it was the right one.
    QCOMPARE(
        SimControl::CallsOf("GetChnInfo").empty() && SimControl::CallsOf("KvjGetLayoutItems").empty(), call.isEmpty());
    if (!call.isEmpty())
        QVERIFY(!SimControl::CallsOf(call.toStdString()).empty());
}

void TstWallScreen::layoutItemsFailure()
{
    Notices notices;
    WallFixture f;
    QVERIFY(f.Open(kDcWall, 3));
    f.cap.nLayoutMode = 2;
    SimControl::ForceResult("GetChnInfo", 2020);
    std::list<tagVideoLayout> items;
    // A failed query is told apart from an empty list by the return value: modes without a list
    // return true above.
    QVERIFY(!f.screen->GetLayoutItems(items));
    SimControl::ClearForced();
    notices.Settle(1);
    QCOMPARE(notices.texts, QStringList{"Object not found."});
}

void TstWallScreen::smallMovesEmitNothing()
{
    WallFixture f;
    QVERIFY(f.Open(kDcWall, 3));
    QSignalSpy moved(f.screen.get(), &WallScreen::screen_moved);
    const CVideoWallSceneWndBean w = f.screen->GetWndInfo();
    // Every edge is off by 99, two to the right and two upwards, so the tolerance is tried in both
    // directions.
    QRect near(QPoint(w.nLeft + 99, w.nTop - 99), QPoint(w.nRight + 99, w.nBottom - 99));
    emit f.screen->pane_moved(near);
    QVERIFY(moved.isEmpty());
    // One edge moved by 100 is enough to count as a move, even with the other three unchanged.
    QRect far(QPoint(w.nLeft + 100, w.nTop), QPoint(w.nRight, w.nBottom));
    emit f.screen->pane_moved(far);
    QCOMPARE(moved.size(), 1);
    // The window takes the new position into its own record as well as announcing it.
    QCOMPARE(f.screen->GetWndInfo().nLeft, w.nLeft + 100);
}

void TstWallScreen::contextMenu()
{
    struct Case {
        WALL_ID wall;
        int wnd;
        bool locked;
        bool max;
        QStringList expected;
    };
    // On the DC wall there is just the alarm entry; the PZ wall adds Bottom, Lock and Full. A
    // locked window keeps Full, while a maximised one loses Lock. A "*" stands for a checked
    // entry.
    const QList<Case> cases = {
        {kDcWall, 3, false, false, {"Set Alarming Window"}},
        {kPzWall, 1, false, false, {"Set Alarming Window", "Bottom", "Lock", "Full"}},
        {kPzWall, 1, true, false, {"Set Alarming Window", "Bottom", "Lock*", "Full"}},
        {kPzWall, 1, false, true, {"Set Alarming Window", "Bottom", "Full*"}},
    };
    for (const Case& c : cases) {
        WallFixture f;
        QVERIFY(f.Open(c.wall, c.wnd));
        if (c.locked)
            f.screen->SwitchLock();
        if (c.max)
            f.screen->SwitchMax();
        QMenu menu;
        f.Pane(0)->BuildContextMenu(menu);
        QCOMPARE(ActionTexts(menu), c.expected);
    }
    // Windows that cannot move add nothing; the alarm window offers cancelling, and
    // resuming while a linkage shows.
    WallFixture f;
    QVERIFY(f.Open(kPzWall, 1));
    // Taking roaming away after Open removes Bottom, Lock and Full from a window that had them in
    // the cases above.
    f.cap.nRoaming = 0;
    f.screen->SetAlarmWnd(true);
    QMenu marked;
    f.Pane(0)->BuildContextMenu(marked);
    QCOMPARE(ActionTexts(marked), QStringList{"Cancel Alarming Window"});
    f.screen->StartAlarmLink(MakeChnId(3, 1));
    QMenu linked;
    f.Pane(0)->BuildContextMenu(linked);
    QCOMPARE(ActionTexts(linked), QStringList({"Cancel Alarming Window", "Resume Previous Video"}));
}

void TstWallScreen::alarmMarkAndLinkage()
{
    CAlarmPZWallIni* ini = CAlarmPZWallIni::Instance();
    WallFixture f;
    QVERIFY(f.Open(kPzWall, 2));
    f.screen->show();
    auto* mark = f.screen->findChild<QPushButton*>("AlarmChannel", Qt::FindDirectChildrenOnly);
    QVERIFY(mark && mark->isHidden());
    f.screen->SetAlarmWnd(true);
    QVERIFY(!mark->isHidden());
    // The mark sits directly to the right of the window number, so its position depends on the
    // label's width.
    QCOMPARE(mark->pos(), QPoint(f.screen->findChild<QLabel*>("labelWndNo")->width(), 0));
    // The record is loaded again before each look at it, so the checks see what was stored and not
    // values left in the shared object.
    ini->LoadConfig(CAlarmPZWallIni::SECTION_ALL);
    QCOMPARE(ini->WndInfo.TVWallId, qlonglong(kPzWall));
    QCOMPARE(ini->WndInfo.WndId, 2LL);

    // Two linkages: the state before the first one is kept.
    const CHN_ID first = MakeChnId(3, 1);
    SimControl::ClearCalls();
    f.screen->StartAlarmLink(first);
    // The linkage reduces the four-way window to one pane, which is why the earlier layout has to
    // be saved first.
    QCOMPARE(f.screen->GetPanes().size(), 1);
    QVERIFY(f.screen->IsAlarmLinkOn());
    QCOMPARE(f.Pane(0)->GetSubWndInfo().nState, int(WALL_SUBWND_ALARM_LIVE));
    QVERIFY(f.Pane(0)->IsAlarm());
    const auto starts = SimControl::CallsOf("VideoWallStartLive");
    QCOMPARE(int(starts.size()), 1);
    ini->LoadConfig(CAlarmPZWallIni::SECTION_ALL);
    QVERIFY(ini->IsAlarming);
    // The task number of the alarm picture is stored along with the saved state.
    QCOMPARE(ini->TaskNo, f.Pane(0)->GetTaskNo());
    QCOMPARE(ini->WndInfo.PaneLayout, int(VIDEO_LAYOUT_3));
    // The window now has a single pane. Saving its state again at this point would replace layout
    // 3 with the alarm's own layout, and there would be nothing left to go back to.
    f.screen->StartAlarmLink(MakeChnId(1, 1));
    ini->LoadConfig(CAlarmPZWallIni::SECTION_ALL);
    QCOMPARE(ini->WndInfo.PaneLayout, int(VIDEO_LAYOUT_3));

    // The linkage ends (event 50): layout 3 again, the saved sub-windows replay.
    SimControl::ClearCalls();
    SimControl::StartPzAlarmLinkage(kPzWall, first, 0);
    // The end of the linkage reaches the window through an event, so the test has to wait for it
    // while the event loop runs.
    QTRY_VERIFY_WITH_TIMEOUT(!f.screen->IsAlarmLinkOn(), kServiceWaitMs);
    QCOMPARE(f.screen->GetLayout(), int(VIDEO_LAYOUT_3));
    QCOMPARE(f.screen->GetPanes().size(), 4);
    // Two linkages were started, but one stop is expected, since the window shows one alarm
    // picture.
    QCOMPARE(int(SimControl::CallsOf("VideoWallStopLinkLive").size()), 1);
    // The saved sub-windows are started again by tasks that go on after the layout is back. Each
    // has to finish before the stored record is checked.
    for (WallPane* pane : f.screen->GetPanes())
        QTRY_VERIFY_WITH_TIMEOUT(!pane->IsTaskRunning(), kServiceWaitMs);
    ini->LoadConfig(CAlarmPZWallIni::SECTION_ALL);
    QVERIFY(!ini->IsAlarming);
    QCOMPARE(f.screen->GetMode(), int(WALL_SCENE_MODE_OPERATE));
    // Ending a linkage restores the picture and leaves the mark in place, so the window is ready
    // for the next alarm.
    QVERIFY(f.screen->IsAlarmWnd());
}

void TstWallScreen::alarmRestoresSequence()
{
    CAlarmPZWallIni* ini = CAlarmPZWallIni::Instance();
    WallFixture f;
    QVERIFY(f.Open(kPzWall, 1));
    f.screen->StartSeqDisplay(2);
    QVERIFY(f.screen->IsSeqDisplay());
    f.screen->SetAlarmWnd(true);
    f.screen->StartAlarmLink(MakeChnId(3, 1));
    ini->LoadConfig(CAlarmPZWallIni::SECTION_ALL);
    // The id of the running sequence is stored as GroupId, and the restore starts the same one
    // again.
    QCOMPARE(ini->GroupId, 2LL);
    // The alarm sub-window stopped the sequence display first.
    QVERIFY(!SimControl::CallsOf("VideoWallStopSeqDisplay").empty());
    // Cleared so that the single start counted below comes from the restore and not from the
    // StartSeqDisplay call at the top.
    SimControl::ClearCalls();
    SimControl::StartPzAlarmLinkage(kPzWall, MakeChnId(3, 1), 0);
    QTRY_VERIFY_WITH_TIMEOUT(!f.screen->IsAlarmLinkOn(), kServiceWaitMs);
    const auto starts = SimControl::CallsOf("VideoWallStartSeqDisplay");
    QCOMPARE(int(starts.size()), 1);
    QVERIFY(f.screen->IsSeqDisplay());
    QCOMPARE(f.screen->GetWndInfo().lSeqId, 2LL);
}

void TstWallScreen::alarmRestoreFailureRetries()
{
    Notices notices;
    CAlarmPZWallIni* ini = CAlarmPZWallIni::Instance();
    WallFixture f;
    QVERIFY(f.Open(kPzWall, 2));
    f.screen->SetAlarmWnd(true);
    f.screen->StartAlarmLink(MakeChnId(3, 1));
    // The last argument limits the refusal to one call, so the second try gets through without
    // ClearForced.
    SimControl::ForceResult("VideoWallSetLayout", 7, 1);
    f.screen->RecoverAlarmWnd();
    ini->LoadConfig(CAlarmPZWallIni::SECTION_ALL);
    // A failed restore must keep both the stored record and the window's linkage state. They are
    // what the next call needs to bring the old layout back.
    QVERIFY(ini->IsAlarming);
    QVERIFY(f.screen->IsAlarmLinkOn());
    notices.Settle(1);
    QCOMPARE(notices.types, QList<int>{0});
    // The next try restores.
    f.screen->RecoverAlarmWnd();
    ini->LoadConfig(CAlarmPZWallIni::SECTION_ALL);
    QVERIFY(!ini->IsAlarming);
    QCOMPARE(f.screen->GetLayout(), int(VIDEO_LAYOUT_3));
}

void TstWallScreen::alarmRebuiltFromFile()
{
    WallFixture f;
    QVERIFY(f.Open(kPzWall, 2));
    f.screen->SetAlarmWnd(true);
    f.screen->StartAlarmLink(MakeChnId(3, 1));
    // The canvas builds the window again from the library's record.
    WallFixture again;
    // Nothing is set on this second window: its mark and linkage state come from the stored alarm
    // record, and the pane's state from the library's.
    QVERIFY(again.Open(kPzWall, 2));
    again.screen->show();
    QVERIFY(again.screen->IsAlarmWnd());
    QVERIFY(again.screen->IsAlarmLinkOn());
    QVERIFY(!again.screen->findChild<QPushButton*>("AlarmChannel")->isHidden());
    QCOMPARE(again.Pane(0)->GetSubWndInfo().nState, int(WALL_SUBWND_ALARM_LIVE));
}

void TstWallScreen::alarmCopiesInOtherModesIgnore()
{
    CAlarmPZWallIni* ini = CAlarmPZWallIni::Instance();
    {
        // The operating window lives in its own block and is gone before the event is raised.
        // Otherwise it would restore itself and clear the record the copies are checked against.
        WallFixture op;
        QVERIFY(op.Open(kPzWall, 2));
        op.screen->SetAlarmWnd(true);
        op.screen->StartAlarmLink(MakeChnId(3, 1));
    }
    // Copies of the alarm window in the picker and the linkage configuration.
    WallFixture picker;
    QVERIFY(picker.Open(kPzWall, 2, WALL_SCENE_MODE_SELECT));
    WallFixture local;
    QVERIFY(local.Open(kPzWall, 2, WALL_SCENE_MODE_ALARM_CFG));
    // Both copies must believe a linkage is on. If they didn't, ignoring its end would prove
    // nothing about their mode.
    QVERIFY(picker.screen->IsAlarmLinkOn() && local.screen->IsAlarmLinkOn());
    SimControl::ClearCalls();
    SimControl::RaiseEvent(SvcEvent::Walls::kGroup, SvcEvent::Walls::kAlarmLinkEnd);
    QVERIFY(SimControl::FlushEvents());
    // Work the windows might have put off to a timer gets its chance to run, so the checks below
    // don't pass merely for being early.
    RunTimersDueWithin(50);
    ini->LoadConfig(CAlarmPZWallIni::SECTION_ALL);
    // The end of the linkage is left for an operating window to handle, so the stored state has to
    // survive the copies.
    QVERIFY(ini->IsAlarming);
    QVERIFY(SimControl::CallsOf("VideoWallSetLayout").empty());
    QCOMPARE(picker.screen->GetPanes().size(), 1);
    QCOMPARE(local.screen->GetPanes().size(), 1);
}

void TstWallScreen::cancelWithoutLinkage()
{
    CAlarmPZWallIni* ini = CAlarmPZWallIni::Instance();
    WallFixture f;
    QVERIFY(f.Open(kPzWall, 2));
    f.screen->show();
    f.screen->SetAlarmWnd(true);
    SimControl::ClearCalls();
    QMenu menu;
    f.Pane(1)->BuildContextMenu(menu);
    // The first entry is the one for the alarm window, here "Cancel Alarming Window" because the
    // mark is set. It works from any pane of the window; pane 1 is used here.
    menu.actions().first()->trigger();
    QVERIFY(!f.screen->IsAlarmWnd());
    QVERIFY(f.screen->findChild<QPushButton*>("AlarmChannel")->isHidden());
    ini->LoadConfig(CAlarmPZWallIni::SECTION_ALL);
    // -1 as the wall id means that no window is marked.
    QCOMPARE(ini->WndInfo.TVWallId, -1LL);
    // With no linkage showing there is nothing to restore, so cancelling must not make a library
    // call of any kind.
    QVERIFY(SimControl::Calls().empty());
}

void TstWallScreen::deletedWithQueuedEvent()
{
    WallFixture f;
    QVERIFY(f.Open(kPzWall, 2));
    SimControl::RaiseEvent(SvcEvent::Walls::kGroup, SvcEvent::Walls::kAlarmLinkEnd);
    QVERIFY(SimControl::FlushEvents());
    // The copy is queued to the window; deleting the window frees it (leak check).
    f.screen.reset();
    // Qt drops the events posted to an object when it is destroyed, so this pass of the event loop
    // must not reach the deleted window.
    QCoreApplication::processEvents();
}

void TstWallScreen::wndInfoDeletedWhileOpen()
{
    WallFixture f;
    QVERIFY(f.Open(kDcWall, 3));
    // QPointer turns null when its object is destroyed, so the pane can be asked about at the end
    // without touching freed memory.
    QPointer<WallPane> pane = f.Pane(2);
    QPointer<WallWndInfo> shown;
    // The new record has a single pane, so applying it deletes pane 2, the one whose dialog is
    // open at that moment.
    CVideoWallSceneWndBean unsplit = f.screen->GetWndInfo();
    unsplit.nLayout = VIDEO_LAYOUT_0;
    unsplit.mapSub.erase(2);
    // Queued before the dialog opens, because OnWndInfo doesn't return while it is up. The timer
    // fires inside the dialog's own event loop and changes the window from there.
    QTimer::singleShot(0, f.screen.get(), [&] {
        shown = qobject_cast<WallWndInfo*>(QApplication::activeModalWidget());
        f.screen->SetWndInfo(unsplit);
    });
    // Returns once the dialog has ended. By then the pane it was called on is gone, so OnWndInfo
    // must not use its own members after the dialog closes.
    QVERIFY(QMetaObject::invokeMethod(pane.data(), "OnWndInfo"));
    QVERIFY(!pane);
    QVERIFY(!shown);
    QCOMPARE(f.screen->GetPanes().size(), 1);
}

HALVERN_TEST_MAIN(TstWallScreen)
#include "tst_wall_screen.moc"
} // namespace tst_wall_screen
