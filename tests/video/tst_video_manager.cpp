// The pane grid's core against the stand-in: a new grid's panes and layout, layout
// changes with the panes they create and what the library is told, refused and repeated
// layouts, the automatic stream re-choice, and selection with its frames and signals.
#include <QSignalSpy>
#include <QtTest>
#include <memory>

#include "svc_common_util.h"
#include "svc_patrol.h"
#include "test_main.h"
#include "tst_video_manager_fixture.h"
#include "video_seq_display.h"

namespace tst_video_manager {

using namespace grid_test;

// Each test builds its own Grid as a local, so the grid is destroyed when the test returns, before
// cleanup() drops the site it ran on. The tests act on the grid and then compare three views of
// the result: the grid's own state, the panes and their cells, and what SimControl recorded as
// told to the library.
class TstVideoManager : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs this once before the first test; init() and cleanup() run around every test and
    // every data row.
    void initTestCase() { RegisterVideoTypes(); }
    void init();
    void cleanup();
    void newGrid_data();
    void newGrid();
    void panesKeepTheirWindows();
    void largerAndSmallerLayouts();
    void refusedLayouts_data();
    void refusedLayouts();
    void currentLayoutAgain();
    void layoutByCount_data();
    void layoutByCount();
    void shownPanesReChooseStream();
    void lateShownPaneReChoosesStream();
    void selectionOutsideLayout();
    void selectionFramesAndSignals();
    void selectionOfASequence();
    void invalidSelection();
    void ensurePanesAndDefaultLayout();
    void chosenLayoutCreatesPanesOverTurns();
    void chosenLayoutReplaced();

private:
    // Made anew in init() and emptied in cleanup(), so no login or site state passes from one test
    // to the next.
    std::unique_ptr<TestSite> m_site;
};

// A failed check here makes Qt Test skip the test function, so the tests can rely on a valid,
// logged-in site.
void TstVideoManager::init()
{
    UseSmallMediaClips();
    m_site.reset(new TestSite());
    QVERIFY(m_site->IsValid());
    QCOMPARE(m_site->Login(), 0);
}

void TstVideoManager::cleanup()
{
    // Flushed while the site still exists; the reset has to come after it.
    SimControl::FlushEvents();
    m_site.reset();
}

// A paneCount of 0 leaves the number of panes to the grid, which then depends on the screen: four
// on screen 0, one on screen 9.
void TstVideoManager::newGrid_data()
{
    QTest::addColumn<int>("screen");
    QTest::addColumn<bool>("live");
    QTest::addColumn<int>("paneCount");
    QTest::addColumn<int>("created");
    QTest::addColumn<int>("layout");
    QTest::newRow("live page") << 0 << true << 0 << 4 << 3;
    QTest::newRow("face tab") << 9 << true << 0 << 1 << 0;
    // Sixteen panes are created but layout 3 shows only four, so this row tells created panes from
    // shown ones.
    QTest::newRow("playback page") << 1 << false << 16 << 16 << 3;
}

void TstVideoManager::newGrid()
{
    QFETCH(int, screen);
    QFETCH(bool, live);
    QFETCH(int, paneCount);
    QFETCH(int, created);
    QFETCH(int, layout);
    Grid g(screen, live, paneCount);
    QCOMPARE(g.Created(), created);
    for (int i = 0; i < created; ++i) {
        QVERIFY(g.Pane(i));
        QCOMPARE(g.Pane(i)->GetPaneIndex(), unsigned(i));
        QCOMPARE(g.Pane(i)->GetScreenId(), screen);
        QCOMPARE(g.Pane(i)->IsLive(), live);
    }
    QCOMPARE(int(g.grid->GetCurLayout()), layout);
    QCOMPARE(g.grid->GetSelPane(), -1);
    QCOMPARE(g.Shown(), (layout == 0 ? QList<int>{0} : QList<int>{0, 1, 2, 3}));
    QCOMPARE(SimControl::ScreenLayout(screen), layout);
    QCOMPARE(LastScreenState(screen), std::make_pair(layout, -1LL));
    // The library holds every created pane's window in pane order, null for the others.
    const std::vector<void*> wnds = SimControl::ScreenWnds(screen);
    // The list has 64 entries however few panes exist: on the live page entries 0 to 3 hold
    // windows and 4 to 63 are null.
    QCOMPARE(int(wnds.size()), 64);
    for (int i = 0; i < 64; ++i)
        QCOMPARE(wnds[i], i < created ? g.Pane(i)->GetPlayWnd() : nullptr);
    QVERIFY(g.grid->GetPtzPanel()->isHidden());
    QVERIFY(g.grid->GetFisheyePanel()->isHidden());
}

void TstVideoManager::panesKeepTheirWindows()
{
    // Placing a pane in the grid keeps the native window the library was given, and
    // the media engine paints into it.
    Grid g;
    g.host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&g.host));
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(g.Pane(i)->parentWidget(), static_cast<QWidget*>(g.grid));
        // QWidget::find returns null for an id that no widget of this process has, so a handle
        // that went stale when the pane was put in the grid fails the next check.
        QWidget* area = QWidget::find(WId(reinterpret_cast<quintptr>(g.Pane(i)->GetPlayWnd())));
        QVERIFY2(area && g.Pane(i)->isAncestorOf(area), qPrintable(QString::number(i)));
    }
    QVERIFY(PlayAndWait(g.Pane(2), kPlainCamera));
    QTRY_VERIFY_WITH_TIMEOUT(SimControl::RenderedFrames(g.Pane(2)->GetPlayWnd()) > 0, kServiceWaitMs);

    // Swapped with a pane of its size, the playing pane only moves: its window moves with it.
    g.host.resize(800, 600); // cells of one size
    // The swap may only move the pane if both cells have the same size, and the size check at the
    // end relies on this too.
    QTRY_COMPARE_WITH_TIMEOUT(g.Pane(2)->size(), g.Pane(1)->size(), kServiceWaitMs);
    QWidget* area = QWidget::find(WId(reinterpret_cast<quintptr>(g.Pane(2)->GetPlayWnd())));
    // The native window can lag behind its widget. Without this wait, the rectangle saved next
    // could be an outdated one.
    QTRY_COMPARE_WITH_TIMEOUT(area->windowHandle()->geometry().size(), area->size(), kServiceWaitMs);
    const QRect before = area->windowHandle()->geometry();
    // The swap exchanges the indexes: the playing pane is Pane(1) afterwards, still with the
    // native window it had as Pane(2).
    g.grid->OnSwapWnd(2, 1);
    QCOMPARE(g.Pane(1)->GetPlayWnd(), reinterpret_cast<N_HWND>(area->winId()));
    // True once the native window lies where the widget does, measured in the coordinates of the
    // top-level window.
    const auto placed = [&] {
        return area->windowHandle()->geometry() == QRect(area->mapTo(area->window(), QPoint()), area->size());
    };
    // Both conditions are needed: before the move is processed, widget and native window still
    // agree on the old place, so placed() alone could pass too early.
    QTRY_VERIFY_WITH_TIMEOUT(placed() && area->windowHandle()->geometry() != before, kServiceWaitMs);
    QCOMPARE(area->windowHandle()->geometry().size(), before.size());
}

// Panes are added but not removed by a layout change: the count goes from 4 to 16, stays at 16 for
// the smaller layouts and ends at 64.
void TstVideoManager::largerAndSmallerLayouts()
{
    Grid g;
    SimControl::ClearCalls();
    g.grid->SetPaneLayout(VIDEO_LAYOUT_15);
    QCOMPARE(g.Created(), 16);
    // Twelve panes are added here, yet the library gets the window list in one call, not one per
    // pane.
    QCOMPARE(CallCount("AvSetScreenWnd"), size_t(1));
    QCOMPARE(int(RegisteredWnds(0).size()), 16);
    QCOMPARE(SimControl::ScreenLayout(0), 15);
    QCOMPARE(LastScreenState(0), std::make_pair(15, -1LL));
    // New panes are shown a batch per turn.
    QTRY_COMPARE_WITH_TIMEOUT(g.grid->GetLayoutManager()->PendingShows(), 0, kServiceWaitMs);
    QCOMPARE(g.Shown().size(), 16);
    // Pane 15 is the last of a 4 by 4 grid: row 3, column 3, spanning one cell each way.
    QCOMPARE(g.Cell(15), QStringLiteral("3,3,1,1"));

    SimControl::ClearCalls();
    g.grid->SetPaneLayout(VIDEO_LAYOUT_3);
    QCOMPARE(g.Created(), 16);
    QCOMPARE(CallCount("AvSetScreenWnd"), size_t(0));
    QCOMPARE(g.Shown(), (QList<int>{0, 1, 2, 3}));
    for (int i = 4; i < 16; ++i)
        QVERIFY(g.Pane(i)->isHidden());
    QCOMPARE(SimControl::ScreenLayout(0), 3);
    QCOMPARE(LastScreenState(0), std::make_pair(3, -1LL));

    // A layout between the two needs no new pane either; one beyond creates the rest.
    g.grid->SetPaneLayout(VIDEO_LAYOUT_11);
    // Layout 11 shows nine panes, fewer than the 16 that exist, so the window list is not sent
    // again.
    QCOMPARE(CallCount("AvSetScreenWnd"), size_t(0));
    g.grid->SetPaneLayout(VIDEO_LAYOUT_20);
    QCOMPARE(g.Created(), 64);
    QCOMPARE(CallCount("AvSetScreenWnd"), size_t(1));
    QCOMPARE(int(RegisteredWnds(0).size()), 64);
}

void TstVideoManager::refusedLayouts_data()
{
    QTest::addColumn<int>("layout");
    QTest::newRow("rows by columns") << 21;
    QTest::newRow("none") << 27;
    QTest::newRow("negative") << -1;
}

// Starts from layout 11 and not from the initial layout 3, so a refusal that fell back to the
// starting layout would be noticed.
void TstVideoManager::refusedLayouts()
{
    QFETCH(int, layout);
    Grid g;
    g.grid->SetPaneLayout(VIDEO_LAYOUT_11);
    SimControl::ClearCalls();
    g.grid->SetPaneLayout(VIDEO_LAYOUT_E(layout));
    QVERIFY(TestSite::Logged(3, QStringLiteral("Invalid layout [%1]").arg(layout)));
    QCOMPARE(g.grid->GetCurLayout(), VIDEO_LAYOUT_11);
    QCOMPARE(g.Shown().size(), 9);
    // A refused layout is stopped before anything reaches the library.
    QVERIFY(SimControl::Calls().empty());
}

// Setting the layout already in use does nothing: no library call and no refresh signal. Selecting
// the same pane again, in contrast, does signal.
void TstVideoManager::currentLayoutAgain()
{
    Grid g;
    g.grid->SetPaneLayout(VIDEO_LAYOUT_15);
    SimControl::ClearCalls();
    QSignalSpy refresh(g.grid, &VideoManager::sel_pane_refresh);
    g.grid->SetPaneLayout(VIDEO_LAYOUT_15);
    QVERIFY(SimControl::Calls().empty());
    QCOMPARE(refresh.count(), 0);
}

void TstVideoManager::layoutByCount_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("layout");
    QTest::newRow("1") << 1 << 0;
    // Seven has no exact match here and is rounded up to layout 11, which has nine panes.
    QTest::newRow("7") << 7 << 11;
    QTest::newRow("30") << 30 << 18;
    QTest::newRow("64") << 64 << 20;
    // The new grid's layout 3 stays, because the count 0 leads to layout 27, which is refused.
    QTest::newRow("0 refused") << 0 << 3;
}

void TstVideoManager::layoutByCount()
{
    QFETCH(int, count);
    QFETCH(int, layout);
    Grid g;
    g.grid->SetPaneLayoutByCount(count);
    QCOMPARE(int(g.grid->GetCurLayout()), layout);
    // A new grid already has four panes and keeps them: a count of 1 gives layout 0 with one pane
    // shown, but four still created.
    QCOMPARE(g.Created(), qMax(4, CCommonUtil::GetWndCountByViewLayout(layout)));
    QCOMPARE(TestSite::Logged(3, QStringLiteral("Invalid layout [27]")), count == 0);
}

void TstVideoManager::shownPanesReChooseStream()
{
    Grid g;
    g.host.show();
    g.grid->SetPaneLayout(VIDEO_LAYOUT_15);
    QVERIFY(PlayAndWait(g.Pane(1), kPlainCamera, 255));
    QVERIFY(PlayAndWait(g.Pane(9), kPlainCamera, 255));
    // Cleared only after both panes play, so the counts below cover just the layout change.
    SimControl::ClearCalls();
    // Panes 0-3 stay shown; of the two playing, only pane 1 is asked to choose again.
    g.grid->SetPaneLayout(VIDEO_LAYOUT_3);
    QTRY_COMPARE_WITH_TIMEOUT(CallCount("AvRealPlayChangeStream", g.Pane(1)->GetPlayWnd()), size_t(1),
                              kServiceWaitMs);
    QCOMPARE(CallCount("AvRealPlayChangeStream", g.Pane(9)->GetPlayWnd()), size_t(0));
    // The total also rules out requests for the idle panes that stay shown.
    QCOMPARE(CallCount("AvRealPlayChangeStream"), size_t(1));
}

void TstVideoManager::lateShownPaneReChoosesStream()
{
    Grid g;
    g.host.show();
    g.grid->SetPaneLayout(VIDEO_LAYOUT_20);
    // Pane 40 is shown some turns after the layout is set, so playback waits for it to be visible.
    QTRY_VERIFY_WITH_TIMEOUT(g.Pane(40)->isVisible(), kServiceWaitMs);
    QVERIFY(PlayAndWait(g.Pane(40), kPlainCamera, 255));
    g.grid->SetPaneLayout(VIDEO_LAYOUT_3);
    // Cleared after the shrink, which can cause stream requests of its own.
    SimControl::ClearCalls();
    // Pane 40 waits for a later turn to be shown, and chooses its stream then.
    g.grid->SetPaneLayout(VIDEO_LAYOUT_20);
    // No events have run since the layout was set, so the pane must still be hidden; the wait
    // below lets the later turns run.
    QVERIFY(g.Pane(40)->isHidden());
    QTRY_COMPARE_WITH_TIMEOUT(CallCount("AvRealPlayChangeStream", g.Pane(40)->GetPlayWnd()), size_t(1),
                              kServiceWaitMs);
    QVERIFY(g.Pane(40)->isVisible());
}

// The selection survives a smaller layout as long as its pane is still in it. Pane 5 fits the nine
// panes of layout 11 (0 to 8) but not the four of layout 3 (0 to 3), so the selection falls back
// to pane 0, with one sel_chn signal and the frame moved along.
void TstVideoManager::selectionOutsideLayout()
{
    Grid g;
    g.grid->SetPaneLayout(VIDEO_LAYOUT_15);
    g.grid->SetSelPane(5);
    QCOMPARE(g.grid->GetSelPane(), 5);
    g.grid->SetPaneLayout(VIDEO_LAYOUT_11);
    QCOMPARE(g.grid->GetSelPane(), 5);
    QSignalSpy chn(g.grid, &VideoManager::sel_chn);
    g.grid->SetPaneLayout(VIDEO_LAYOUT_3);
    QCOMPARE(g.grid->GetSelPane(), 0);
    QCOMPARE(chn.count(), 1);
    QCOMPARE(g.Pane(0)->styleSheet(), QString::fromLatin1(VideoManager::kSelectedPaneStyle));
    QCOMPARE(g.Pane(5)->styleSheet(), QString::fromLatin1(VideoManager::kPaneStyle));
}

void TstVideoManager::selectionFramesAndSignals()
{
    Grid g;
    for (int i = 0; i < 4; ++i)
        QCOMPARE(g.Pane(i)->styleSheet(), QString::fromLatin1(VideoManager::kPaneStyle));
    QVERIFY(PlayAndWait(g.Pane(2), kPlainCamera));
    // Gives pane 1 the selected frame, so that the click on pane 2 has one to take away.
    g.grid->SetSelPane(1);

    // One list shared by all three connections records the order between different signals, which
    // separate spies would not show. sel_patrol is connected to prove that it stays out for a pane
    // without a sequence.
    QList<QString> order;
    QList<CHN_ID> channels;
    connect(g.grid, &VideoManager::sel_chn, this, [&](CHN_ID chn) {
        order << "sel_chn";
        channels << chn;
    });
    connect(g.grid, &VideoManager::sel_pane_refresh, this, [&] { order << "sel_pane_refresh"; });
    connect(g.grid, &VideoManager::sel_patrol, this, [&] { order << "sel_patrol"; });
    // Through the pane's own click signal, as the grid connects it.
    emit g.Pane(2)->click_pane(2);
    QCOMPARE(g.grid->GetSelPane(), 2);
    QCOMPARE(g.grid->GetSelPlay(), g.Pane(2));
    QCOMPARE(g.Pane(1)->styleSheet(), QString::fromLatin1(VideoManager::kPaneStyle));
    QCOMPARE(g.Pane(2)->styleSheet(), QString::fromLatin1(VideoManager::kSelectedPaneStyle));
    QCOMPARE(order, (QList<QString>{"sel_chn", "sel_pane_refresh"}));
    QCOMPARE(channels, QList<CHN_ID>{kPlainCamera});

    // Selecting the same pane again signals again without restyling another pane.
    order.clear();
    g.grid->SetSelPane(2);
    QCOMPARE(order, (QList<QString>{"sel_chn", "sel_pane_refresh"}));
    QCOMPARE(g.Pane(2)->styleSheet(), QString::fromLatin1(VideoManager::kSelectedPaneStyle));
    // An idle pane reports no channel.
    channels.clear();
    g.grid->SetSelPane(3);
    QCOMPARE(channels, QList<CHN_ID>{-1});
}

void TstVideoManager::selectionOfASequence()
{
    Grid g;
    g.Pane(1)->StartSeqDisplay(1); // "Entrance"
    // The selection below reports the sequence the pane is running, so wait until the pane has its
    // id.
    QTRY_VERIFY_WITH_TIMEOUT(g.Pane(1)->GetSeqDisplay()->GetSeqId() == 1, kServiceWaitMs);
    QSignalSpy patrol(g.grid, &VideoManager::sel_patrol);
    g.grid->SetSelPane(1);
    QCOMPARE(patrol.count(), 1);
    QCOMPARE(patrol.at(0).at(0).toInt(), 1);
    g.grid->SetSelPane(0);
    // Pane 0 runs no sequence, so selecting it adds no sel_patrol and the count stays at 1.
    QCOMPARE(patrol.count(), 1);
}

void TstVideoManager::invalidSelection()
{
    Grid g;
    // Pane 2 differs from both the initial -1 and the fallback 0, so a selection that was reset
    // would show.
    g.grid->SetSelPane(2);
    QSignalSpy chn(g.grid, &VideoManager::sel_chn);
    // Four panes exist, so the valid indexes are 0 to 3: -1 lies just below them, 4 just above and
    // 64 past the largest layout.
    for (int i : {-1, 4, 64}) {
        g.grid->SetSelPane(i);
        QVERIFY(TestSite::Logged(3, QStringLiteral("Invalid pane [%1]").arg(i)));
    }
    QCOMPARE(chn.count(), 0);
    QCOMPARE(g.grid->GetSelPane(), 2);
    QCOMPARE(g.grid->GetSelPlay(), g.Pane(2));
}

void TstVideoManager::ensurePanesAndDefaultLayout()
{
    Grid g(9);
    SimControl::ClearCalls();
    g.grid->EnsurePanes(3);
    QCOMPARE(g.Created(), 3);
    QCOMPARE(CallCount("AvSetScreenWnd"), size_t(1));
    // Asking for fewer panes than exist removes none and sends no new window list.
    g.grid->EnsurePanes(2);
    QCOMPARE(CallCount("AvSetScreenWnd"), size_t(1));
    // Layout 1 is arranged like layout 3 but needs only two panes: the three that exist
    // are placed and nothing past them.
    g.grid->SetPaneLayout(VIDEO_LAYOUT_1);
    QCOMPARE(g.Created(), 3);
    QCOMPARE(g.Shown(), (QList<int>{0, 1, 2}));
    QCOMPARE(g.grid->GetLayoutManager()->m_nShown, 3);
    // Pane 2 starts the second row of the 2 by 2 arrangement: row 1, column 0.
    QCOMPARE(g.Cell(2), QStringLiteral("1,0,1,1"));
    g.grid->SetDefaultLayout();
    QCOMPARE(g.grid->GetCurLayout(), VIDEO_LAYOUT_0);
    QCOMPARE(g.Shown(), QList<int>{0});
}

void TstVideoManager::chosenLayoutCreatesPanesOverTurns()
{
    Grid g;
    g.host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&g.host));
    // Few panes to make: at once, like SetPaneLayout.
    g.grid->ChooseLayout(VIDEO_LAYOUT_8);
    // Two panes are missing, 4 to 6, and the new layout is already current when the call returns.
    QCOMPARE(g.grid->GetCurLayout(), VIDEO_LAYOUT_8);
    QCOMPARE(g.Created(), 6);

    // Many: a batch per turn, the old layout kept until every pane exists.
    SimControl::ClearCalls();
    // Holds each pane count seen, starting with 6, so the difference between neighbours is the
    // size of one batch.
    QList<int> made{g.Created()};
    g.grid->ChooseLayout(VIDEO_LAYOUT_20);
    made << g.Created();
    QCOMPARE(g.grid->GetCurLayout(), VIDEO_LAYOUT_8);
    while (g.grid->GetCurLayout() != VIDEO_LAYOUT_20 && made.size() < 100) {
        // Lets pending turns run; a count is recorded only when it has changed.
        QCoreApplication::processEvents();
        if (g.Created() != made.last())
            made << g.Created();
    }
    QCOMPARE(g.grid->GetCurLayout(), VIDEO_LAYOUT_20);
    QCOMPARE(g.Created(), 64);
    for (int i = 1; i < made.size(); ++i)
        QVERIFY2(made[i] - made[i - 1] <= VideoManager::kCreateBatch, qPrintable(QString::number(made[i])));
    // There are 58 panes to make. The division rounds down, so this is the least number of
    // entries, counting the starting 6, that batches of the allowed size can give.
    QVERIFY(made.size() >= 1 + (64 - 6) / VideoManager::kCreateBatch);
    // The library hears of all the windows once, and the layout shows them all.
    QCOMPARE(CallCount("AvSetScreenWnd"), size_t(1));
    QCOMPARE(int(RegisteredWnds(0).size()), 64);
    QCOMPARE(SimControl::ScreenLayout(0), 20);
    // Creating and showing are batched separately: all panes exist by now, but some may still wait
    // to be shown.
    QTRY_COMPARE_WITH_TIMEOUT(g.grid->GetLayoutManager()->PendingShows(), 0, kServiceWaitMs);
    QCOMPARE(g.Shown().size(), 64);
    QCOMPARE(g.Cell(63), QStringLiteral("7,7,1,1"));
}

void TstVideoManager::chosenLayoutReplaced()
{
    Grid g;
    // A layout set while the panes of a choice are made wins, and panes made for the
    // choice are listed when a later layout needs them.
    g.grid->ChooseLayout(VIDEO_LAYOUT_20);
    // The first batch is made inside the call itself, before any event runs, and the choice is
    // still unfinished.
    QVERIFY(g.Created() > 4 && g.Created() < 64);
    g.grid->SetPaneLayout(VIDEO_LAYOUT_11);
    QCOMPARE(g.grid->GetCurLayout(), VIDEO_LAYOUT_11);
    const int created = g.Created();
    // Gives a leftover batch of the dropped choice several turns in which to run; the count must
    // not grow.
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
    QCOMPARE(g.Created(), created);
    QCOMPARE(g.grid->GetCurLayout(), VIDEO_LAYOUT_11);
    QCOMPARE(int(RegisteredWnds(0).size()), created);

    // The last choice counts.
    g.grid->ChooseLayout(VIDEO_LAYOUT_20);
    g.grid->ChooseLayout(VIDEO_LAYOUT_19);
    QTRY_COMPARE_WITH_TIMEOUT(g.grid->GetCurLayout(), VIDEO_LAYOUT_19, kServiceWaitMs);
    // Layout 19 needs 36 panes. A count of 64 would mean that the replaced choice had gone on; the
    // panes it had already made count towards the 36.
    QCOMPARE(g.Created(), 36);
    QCOMPARE(int(RegisteredWnds(0).size()), 36);
    QCOMPARE(SimControl::ScreenLayout(0), 19);
}

// The class with Q_OBJECT is defined in this source file, so its moc output has to be included
// here, inside the same namespace as the class.
HALVERN_TEST_MAIN(TstVideoManager)
#include "tst_video_manager.moc"
} // namespace tst_video_manager
