// The live grid's view sequences against the stand-in: the custom views shown in turn
// and read again at every step, the live channels of the camera groups paged through a
// default view, pause and resume on the timers, what stops a sequence, the panes' status
// requests and the log lines. Steps are driven by calling the timeout slots.
#include <QTimer>
#include <QtTest>
#include <functional>
#include <memory>

#include "live_grid_fixture.h"
#include "test_main.h"
#include "video_types.h"

namespace tst_view_sequences {

using namespace live_test;

} // namespace tst_view_sequences
// Has to stand in the global namespace, because the macro specialises a Qt template there, so the
// test namespace is closed and reopened around it. Without it the std::function column of
// openingStopsSequences_data() could not go through QVariant.
Q_DECLARE_METATYPE(std::function<void(LiveVideoManager*)>)
namespace tst_view_sequences {

namespace {

using GridAction = std::function<void(LiveVideoManager*)>;

// The channels of the page the default sequence just showed, as indexes into the
// group channels (a channel in two groups matches its first index).
QList<int> PageIndexes(const std::list<CHN_ID>& page, int start)
{
    // A channel that is not the expected one becomes -1. The caller's expected list holds only
    // real indexes from 0 up, so a wrong channel can't compare equal.
    QList<int> out;
    int k = 0;
    for (CHN_ID chn : page) {
        // The index wraps round the end of the group channels. With five channels and start 4, a
        // page of four entries is checked against 4, 0, 1 and 2. k has to advance exactly once per
        // entry.
        const int at = (start + k++) % kGroupChannels.size();
        out << (kGroupChannels.at(at) == chn ? at : -1);
    }
    return out;
}

} // namespace

class TstViewSequences : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { RegisterVideoTypes(); }
    void init();
    void cleanup();
    void customSequenceSteps();
    void customSequenceRereadsViews();
    void defaultSequencePages_data();
    void defaultSequencePages();
    void defaultSequencePlaysPages();
    void defaultSequenceWithoutChannels();
    void pauseAndResume_data();
    void pauseAndResume();
    void openingStopsSequences_data();
    void openingStopsSequences();
    void multiSeqStatus_data();
    void multiSeqStatus();

private:
    // One site per test function or data row, filled by init() and emptied by cleanup().
    std::unique_ptr<TestSite> m_site;
};

void TstViewSequences::init()
{
    UseSmallMediaClips();
    // reset() builds the new site before it destroys the old one, so cleanup() must have emptied
    // the pointer or two sites would exist for a moment.
    m_site.reset(new TestSite());
    QVERIFY(m_site->IsValid());
    // A failed check in init() keeps the test function from running, so the tests may rely on a
    // logged-in site.
    QCOMPARE(m_site->Login(), 0);
}

void TstViewSequences::cleanup()
{
    // Pending events are delivered while the site still exists. The test's LiveGrid is a local and
    // already gone by now.
    SimControl::FlushEvents();
    m_site.reset();
}

void TstViewSequences::customSequenceSteps()
{
    LiveGrid g;
    QList<long long> shown;
    // Connected before the start, so the first view is recorded too; the list then gives the exact
    // order of views over all steps.
    QObject::connect(g.grid, &LiveVideoManager::setCurPlayView, [&](CViewBean view) { shown << view.lId; });
    QList<qint64> ids{kViewWholeSite};
    // Set back to zero so that refreshes from building the grid don't count for the start.
    g.refreshes = 0;
    g.grid->OnPlayCustomViewSeq(ids, 7);

    // Every custom view from the first, whatever ids the caller passed.
    QVERIFY(g.grid->IsViewSeqRunning());
    QVERIFY(!g.grid->IsViewSeqPaused());
    QVERIFY(g.refreshes >= 1);
    QVERIFY(TestSite::Logged(2, QStringLiteral("Start  custom seq display ")));
    // The interval is passed in seconds and the timer holds milliseconds: 7 becomes 7000.
    QCOMPARE(g.Custom()->GetTimer()->interval(), 7000);
    QVERIFY(g.Custom()->GetTimer()->isActive());
    QVERIFY(!g.Custom()->GetTimer()->isSingleShot());
    QCOMPARE(shown, QList<long long>{kViewFrontDoor});
    QCOMPARE(LastScreenState(0), std::make_pair(int(VIDEO_LAYOUT_3), kViewFrontDoor));
    // Pane 3 of this view holds a patrol sequence, which starts along with the view; the next step
    // has to end it.
    QCOMPARE(g.Pane(3)->GetSeqDisplay()->GetSeqId(), kSeqEntrance);
    // Playing starts asynchronously, so the live call is waited for, while layout, timer and
    // signals are checked at once.
    QTRY_COMPARE_WITH_TIMEOUT(LastLive(g.Wnd(0)), Live(MakeChnId(1, 1), 0), kServiceWaitMs);

    g.Custom()->OnTimeout();
    QCOMPARE(shown.last(), kViewWholeSite);
    QCOMPARE(g.grid->GetCurLayout(), VIDEO_LAYOUT_11);
    QCOMPARE(LastScreenState(0), std::make_pair(int(VIDEO_LAYOUT_11), kViewWholeSite));
    // The pane sequence of the previous view ends with it.
    QCOMPARE(g.Pane(3)->GetSeqDisplay()->GetSeqId(), COMMON_ID(-1));
    QTRY_COMPARE_WITH_TIMEOUT(LastLive(g.Wnd(8)), Live(MakeChnId(6, 1), 0), kServiceWaitMs);

    // With two views the position runs 1, 0 (wrap), 1 (next), 0 (previous), 1 (previous from the
    // first wraps to the last). This gives the six entries of shown and the final position 1.
    g.Custom()->OnTimeout(); // wraps
    g.grid->NextViewSeq();
    g.grid->PrevViewSeq();
    g.grid->PrevViewSeq(); // back past the first
    QCOMPARE(shown, (QList<long long>{kViewFrontDoor, kViewWholeSite, kViewFrontDoor, kViewWholeSite,
                                      kViewFrontDoor, kViewWholeSite}));
    QCOMPARE(g.Custom()->GetPosition(), 1);
    QVERIFY(g.Custom()->GetTimer()->isActive());
    // Views shown by a sequence are not entered in the play history, neither by the start nor by a
    // step.
    QVERIFY(g.history.empty());
}

void TstViewSequences::customSequenceRereadsViews()
{
    LiveGrid g;
    QList<long long> shown;
    QObject::connect(g.grid, &LiveVideoManager::setCurPlayView, [&](CViewBean view) { shown << view.lId; });
    QList<qint64> ids;
    g.grid->OnPlayCustomViewSeq(ids, 5);
    QCOMPARE(shown.size(), 1);

    // A step that finds no view shows nothing and keeps position and timer.
    SimControl::ForceResult("ViewQueryElement", 0);
    // Both ways to step are tried, the timeout and the operator's next, since each has to cope
    // with an empty answer.
    g.Custom()->OnTimeout();
    g.grid->NextViewSeq();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(g.Custom()->GetPosition(), 0);
    QVERIFY(g.Custom()->GetTimer()->isActive());
    QVERIFY(g.grid->IsViewSeqRunning());
    // One query for the start and one for each of the two steps: even a step that finds nothing
    // asks again and does not use a kept list.
    QCOMPARE(int(SimControl::CallsOf("ViewQueryElement").size()), 3);

    // The views are back at the next step.
    SimControl::ClearForced();
    // The position stayed at 0 through the empty steps, so this one moves to 1 and shows the
    // second view, not the first again.
    g.Custom()->OnTimeout();
    QCOMPARE(shown, (QList<long long>{kViewFrontDoor, kViewWholeSite}));

    // Started without any custom view: nothing shown, the timer still runs.
    g.grid->OnCloseAllInThread();
    SimControl::ForceResult("ViewQueryElement", 0);
    g.grid->OnPlayCustomViewSeq(ids, 5);
    QCOMPARE(shown.size(), 2);
    QVERIFY(g.grid->IsViewSeqRunning());
    QVERIFY(g.Custom()->GetTimer()->isActive());
}

void TstViewSequences::defaultSequencePages_data()
{
    // Steps: "N" next (timeout), "P" previous; pages as first indexes into the five
    // live group channels.
    QTest::addColumn<long long>("viewId");
    QTest::addColumn<QString>("steps");
    // The start itself shows a page, so a row has one entry more than it has steps, except where
    // one page holds all channels.
    QTest::addColumn<QList<int>>("starts"); // first index of each page shown
    QTest::addColumn<int>("pageLength");
    // Each step moves on by the page length, modulo the five channels: 0, 4, 8 % 5 = 3, 7 % 5 = 2.
    // The page running over the end is filled from the front, so it still has four entries.
    QTest::newRow("4 panes: wrap keeps pages full") << kViewFourSplit << "NNN" << QList<int>{0, 4, 3, 2} << 4;
    // Going back subtracts the page length and wraps: 0 - 4 + 5 = 1, then 1 - 4 + 5 = 2.
    QTest::newRow("4 panes: back from the first") << kViewFourSplit << "PP" << QList<int>{0, 1, 2} << 4;
    QTest::newRow("4 panes: forth and back") << kViewFourSplit << "NP" << QList<int>{0, 4, 0} << 4;
    QTest::newRow("1 pane") << kViewOneSplit << "NNPPP" << QList<int>{0, 1, 2, 1, 0, 4} << 1;
    // Nine panes take all five channels, so the page length is 5, not 9. The three steps have
    // nothing else to show and send no further page.
    QTest::newRow("9 panes: one page holds all") << kViewNineSplit << "NNP" << QList<int>{0} << 5;
}

void TstViewSequences::defaultSequencePages()
{
    QFETCH(long long, viewId);
    QFETCH(QString, steps);
    QFETCH(QList<int>, starts);
    QFETCH(int, pageLength);
    LiveGrid g;
    QList<std::list<CHN_ID>> pages;
    QObject::connect(g.Default(), &DefaultVideoSeqDisplay::defalutseq_play_chnlist,
                     [&](CViewBean, std::list<CHN_ID> page) { pages << page; });
    CViewBean view = View(viewId);
    g.refreshes = 0;
    g.grid->OnPlayDefaultViewSeq(view, 9);
    QVERIFY(TestSite::Logged(2, QStringLiteral("Start  default seq display ")));
    QVERIFY(g.refreshes >= 1);
    QCOMPARE(g.Default()->GetTimer()->interval(), 9000);
    // Forward steps use the timeout slot and backward ones the grid, which passes them to the
    // sequence that is running.
    for (QChar step : steps) {
        if (step == 'N')
            g.Default()->OnTimeout();
        else
            g.grid->PrevViewSeq();
    }
    // Compared before the loop, since a failed QCOMPARE leaves the function; the loop can then
    // index starts with p.
    QCOMPARE(pages.size(), starts.size());
    for (int p = 0; p < pages.size(); ++p) {
        QCOMPARE(int(pages[p].size()), pageLength);
        QList<int> expected;
        for (int k = 0; k < pageLength; ++k)
            expected << (starts[p] + k) % kGroupChannels.size();
        QCOMPARE(PageIndexes(pages[p], starts[p]), expected);
    }
    // The timer also goes on for the view whose single page never changes.
    QVERIFY(g.Default()->GetTimer()->isActive());
    QCOMPARE(LastScreenState(0), std::make_pair(view.nLayout, viewId));
    QVERIFY(g.history.empty());
}

void TstViewSequences::defaultSequencePlaysPages()
{
    LiveGrid g;
    // Pane 6 plays before; the 9-pane page holds five channels and leaves it alone.
    g.grid->SetPaneLayout(VIDEO_LAYOUT_11);
    QVERIFY(PlayAndWait(g.Pane(6), MakeChnId(2, 3)));
    // Drops the calls made while pane 6 was started, so the count of AvStopPlay below belongs to
    // the sequence alone.
    SimControl::ClearCalls();
    CViewBean view = View(kViewNineSplit);
    g.grid->OnPlayDefaultViewSeq(view, 5);
    for (int i = 0; i < kGroupChannels.size(); ++i)
        QTRY_COMPARE_WITH_TIMEOUT(LastLive(g.Wnd(i)), Live(kGroupChannels.at(i), 255), kServiceWaitMs);
    // A stop request could still be on its way; without the flush the check for no AvStopPlay
    // could pass too early.
    SimControl::FlushEvents();
    QCOMPARE(g.Pane(6)->GetPlayState().nPlayType, int(VIDEO_PLAY_LIVE));
    QCOMPARE(int(SimControl::CallsOf("AvStopPlay").size()), 0);

    // Next page of a 4-pane view: the layout follows the view, pane k plays entry k.
    view = View(kViewFourSplit);
    // Starting again while the nine-pane sequence runs replaces its view, and paging begins at the
    // first channel.
    g.grid->OnPlayDefaultViewSeq(view, 5);
    g.grid->NextViewSeq();
    QCOMPARE(g.grid->GetCurLayout(), VIDEO_LAYOUT_3);
    // The second page starts at index 4 and holds the channels 4, 0, 1 and 2. The gate camera is
    // in the group channels at 0 and at 2, so it plays in panes 1 and 3 at once.
    QTRY_COMPARE_WITH_TIMEOUT(LastLive(g.Wnd(0)), Live(kCloudCam, 255), kServiceWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(LastLive(g.Wnd(1)), Live(kGate, 255), kServiceWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(LastLive(g.Wnd(3)), Live(kGate, 255), kServiceWaitMs);
}

void TstViewSequences::defaultSequenceWithoutChannels()
{
    LiveGrid g;
    int pages = 0;
    QObject::connect(g.Default(), &DefaultVideoSeqDisplay::defalutseq_play_chnlist, [&] { ++pages; });
    SimControl::ForceResult("GroupQueryElement", 0);
    CViewBean view = View(kViewFourSplit);
    g.grid->OnPlayDefaultViewSeq(view, 5);
    QVERIFY(g.grid->IsViewSeqRunning());
    // Unlike the custom sequence, which keeps its timer without views, the default one counts as
    // running but leaves its timer off when there are no channels.
    QVERIFY(!g.Default()->GetTimer()->isActive());
    // The slot is called by hand because the timer won't fire; neither direction may send a page
    // or start the timer.
    g.Default()->OnTimeout();
    g.grid->PrevViewSeq();
    QCOMPARE(pages, 0);
    QVERIFY(!g.Default()->GetTimer()->isActive());
    SimControl::FlushEvents();
    QCOMPARE(int(SimControl::CallsOf("AvPlayLive").size()), 0);

    // Channels without the live bit count as none.
    g.grid->StopViewSeqs();
    // ClearForced() names no call and drops every forced result, so it has to come before the next
    // ForceResult(). The groups then answer again and only the channel information is missing.
    SimControl::ClearForced();
    SimControl::ForceResult("GetChnInfo", 0);
    g.grid->OnPlayDefaultViewSeq(view, 5);
    QCOMPARE(pages, 0);
    QCOMPARE(g.Default()->GetChannelCount(), 0);
}

void TstViewSequences::pauseAndResume_data()
{
    QTest::addColumn<bool>("custom");
    QTest::newRow("custom") << true;
    QTest::newRow("default") << false;
}

void TstViewSequences::pauseAndResume()
{
    QFETCH(bool, custom);
    LiveGrid g;
    CViewBean view = View(kViewFourSplit);
    QList<qint64> ids;
    if (custom)
        g.grid->OnPlayCustomViewSeq(ids, 30);
    else
        g.grid->OnPlayDefaultViewSeq(view, 30);
    const QTimer* timer = custom ? g.Custom()->GetTimer() : g.Default()->GetTimer();
    // Reads the position anew at each call, so the same checks serve both kinds of sequence.
    auto position = [&] { return custom ? g.Custom()->GetPosition() : g.Default()->GetPosition(); };

    g.grid->ToggleViewSeqPause();
    QVERIFY(g.grid->IsViewSeqPaused());
    QVERIFY(g.grid->IsViewSeqRunning());
    QVERIFY(!timer->isActive());
    // Stepping while paused changes the page but leaves the timer off.
    g.grid->NextViewSeq();
    // Only "not 0" is checked, because the two kinds need not count their positions alike.
    QVERIFY(position() != 0);
    QVERIFY(!timer->isActive());

    g.grid->ToggleViewSeqPause();
    QVERIFY(!g.grid->IsViewSeqPaused());
    QVERIFY(timer->isActive());
    QCOMPARE(timer->interval(), 30000);
    // Resuming begins a full interval; the margin of five seconds allows for a slow machine. A
    // stopped QTimer reports -1 and would fail here too.
    QVERIFY(timer->remainingTime() > 25000);
    // A step restarts the full interval too.
    g.grid->PrevViewSeq();
    QCOMPARE(position(), 0);
    QVERIFY(timer->isActive());
    QVERIFY(timer->remainingTime() > 25000);
}

void TstViewSequences::openingStopsSequences_data()
{
    QTest::addColumn<bool>("custom");
    QTest::addColumn<GridAction>("action");
    // Ten ways to open or close something, each run against both kinds of sequence; with the two
    // crosswise starts below that makes 22 rows.
    const std::list<std::pair<const char*, GridAction>> actions{
        {"channel", [](LiveVideoManager* g) { g->OnPlayStream(MakeChnId(1, 2), 1); }},
        {"dropped channel", [](LiveVideoManager* g) { g->OnPlayDragVideoChn(1, MakeChnId(1, 2)); }},
        {"history entry", [](LiveVideoManager* g) { g->OnPlayHistory(MakeChnId(1, 2)); }},
        {"sequence", [](LiveVideoManager* g) { g->OnPlayPatrol(kSeqEntrance); }},
        {"group",
         [](LiveVideoManager* g) {
             std::list<CHN_ID> chns{MakeChnId(1, 2)};
             g->OnPlayGroup(chns);
         }},
        {"channel list", [](LiveVideoManager* g) { g->PlayChannelList({MakeChnId(1, 2)}); }},
        {"view",
         [](LiveVideoManager* g) {
             CViewBean view = View(kViewWholeSite);
             g->OnPlayView(view);
         }},
        {"close all", [](LiveVideoManager* g) { g->CloseAll(); }},
        {"pane's close all", [](LiveVideoManager* g) { emit g->GetPanes().at(0)->close_all_inthread(); }},
        {"status run false", [](LiveVideoManager* g) { g->SetMultiSeqStatus(0, 0); }},
    };
    for (bool custom : {true, false})
        for (const auto& a : actions)
            QTest::newRow(qPrintable(QStringLiteral("%1: %2").arg(custom ? "custom" : "default", a.first)))
                << custom << a.second;
    // Starting one kind has to stop the other. These two rows stand apart because each makes sense
    // against one kind only.
    QTest::newRow("custom: default sequence") << true << GridAction([](LiveVideoManager* g) {
        CViewBean view = View(kViewFourSplit);
        g->OnPlayDefaultViewSeq(view, 5);
    });
    QTest::newRow("default: custom sequence") << false << GridAction([](LiveVideoManager* g) {
        QList<qint64> ids;
        g->OnPlayCustomViewSeq(ids, 5);
    });
}

void TstViewSequences::openingStopsSequences()
{
    QFETCH(bool, custom);
    QFETCH(GridAction, action);
    LiveGrid g;
    CViewBean view = View(kViewFourSplit);
    QList<qint64> ids;
    if (custom)
        g.grid->OnPlayCustomViewSeq(ids, 5);
    else
        g.grid->OnPlayDefaultViewSeq(view, 5);
    // Paused first, so that the action has to clear the pause too and not just stop the sequence.
    g.grid->ToggleViewSeqPause();
    action(g.grid);
    // Asks the sequence object itself and not the grid: in the two crosswise rows the other
    // sequence is running by now, and the grid would rightly report one.
    QVERIFY(!(custom ? g.Custom()->IsRunning() : g.Default()->IsRunning()));
    QCOMPARE(g.grid->IsViewSeqPaused(), false);
    const QTimer* stopped = custom ? g.Custom()->GetTimer() : g.Default()->GetTimer();
    QVERIFY(!stopped->isActive());
    QCOMPARE(custom ? g.Custom()->GetPosition() : g.Default()->GetPosition(), 0);
    QVERIFY(TestSite::Logged(2, custom ? QStringLiteral("Stop custom seq display")
                                       : QStringLiteral("Stop default seq display")));
}

void TstViewSequences::multiSeqStatus_data()
{
    QTest::addColumn<bool>("pausedBefore");
    QTest::addColumn<int>("run");
    QTest::addColumn<int>("pause");
    QTest::addColumn<bool>("running");
    QTest::addColumn<bool>("paused");
    QTest::newRow("pause a running sequence") << false << 1 << 1 << true << true;
    QTest::newRow("a paused one stays paused") << true << 1 << 1 << true << true;
    // The pause argument works one way: 1 pauses, while 0 leaves a pause in place. Only
    // ToggleViewSeqPause() resumes.
    QTest::newRow("never resumes") << true << 1 << 0 << true << true;
    QTest::newRow("run on, pause off: no change") << false << 1 << 0 << true << false;
    // Run 0 is applied before the pause, so the sequence is gone and no pause flag is left behind.
    QTest::newRow("run off stops, nothing left to pause") << false << 0 << 1 << false << false;
}

void TstViewSequences::multiSeqStatus()
{
    QFETCH(bool, pausedBefore);
    QFETCH(int, run);
    QFETCH(int, pause);
    QFETCH(bool, running);
    QFETCH(bool, paused);
    LiveGrid g;
    CViewBean view = View(kViewFourSplit);
    g.grid->OnPlayDefaultViewSeq(view, 5);
    if (pausedBefore)
        g.grid->ToggleViewSeqPause();
    g.refreshes = 0;
    g.grid->SetMultiSeqStatus(run, pause);
    // Exactly one refresh per call, also in the row where the status doesn't change.
    QCOMPARE(g.refreshes, 1);
    // Starts at -1, which is neither answer, so a value that GetMultiSeqStatus() failed to write
    // would show.
    N_BOOL isRunning = -1, isPaused = -1;
    g.grid->GetMultiSeqStatus(isRunning, isPaused);
    QCOMPARE(isRunning, running ? 1 : 0);
    QCOMPARE(isPaused, paused ? 1 : 0);
    QCOMPARE(g.Default()->GetTimer()->isActive(), running && !paused);

    // Without a running sequence nothing starts or pauses, the refresh still comes.
    g.grid->StopViewSeqs();
    g.grid->SetMultiSeqStatus(1, 1);
    // Two in all: one from each SetMultiSeqStatus() call, so StopViewSeqs() in between adds none.
    QCOMPARE(g.refreshes, 2);
    QVERIFY(!g.grid->IsViewSeqRunning());
    QVERIFY(!g.grid->IsViewSeqPaused());
}

HALVERN_TEST_MAIN(TstViewSequences)
#include "tst_view_sequences.moc"
} // namespace tst_view_sequences
