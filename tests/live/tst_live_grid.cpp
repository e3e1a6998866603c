// The live grid against the stand-in and its media engine: where an opened channel,
// a dropped channel, a history entry and a sequence go, what a reset ends first, how
// groups and channel lists fill the panes under the pane limit, and how custom and
// default views are played.
#include <QSignalSpy>
#include <QtTest>
#include <memory>

#include "layout_manager.h"
#include "live_grid_fixture.h"
#include "ptz_panel_base.h"
#include "svc_devices.h"
#include "test_main.h"
#include "video_types.h"

namespace tst_live_grid {

using namespace live_test;

// Every test builds its own LiveGrid as a local, so the grid is destroyed before cleanup() drops
// the site it plays from. Most tests bring some panes into a known state with PlayAndWait, clear
// the recorded calls, trigger one grid action, and then compare the last live start seen for each
// pane's window.
class TstLiveGrid : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { RegisterVideoTypes(); }
    void init();
    void cleanup();
    void openingResetsFirst();
    void openInPickedPane_data();
    void openInPickedPane();
    void paneSignalsReachTheGrid();
    void playGroup_data();
    void playGroup();
    void emptyGroupDoesNothing();
    void playChannelList();
    void customView();
    void customViewWithinLimitAndLayout();
    void defaultView_data();
    void defaultView();

private:
    // Replaced by init() and released by cleanup(), so no login, device state or saved view
    // carries over from one test to the next.
    std::unique_ptr<TestSite> m_site;
};

void TstLiveGrid::init()
{
    UseSmallMediaClips();
    m_site.reset(new TestSite());
    // A failed check here makes Qt Test skip the test function, so no test body runs without a
    // valid, logged-in site.
    QVERIFY(m_site->IsValid());
    QCOMPARE(m_site->Login(), 0);
}

void TstLiveGrid::cleanup()
{
    // Pending events are delivered while the site still exists; after the reset they would have
    // nothing to refer to.
    SimControl::FlushEvents();
    m_site.reset();
}

void TstLiveGrid::openingResetsFirst()
{
    LiveGrid g;
    CViewBean view = View(kViewFourSplit);
    g.grid->OnPlayDefaultViewSeq(view, 5);
    // The sequence and its timer are both checked as running first; otherwise the negative checks
    // after OnPlayStream would pass even if nothing had been reset.
    QVERIFY(g.grid->IsViewSeqRunning());
    QVERIFY(g.Default()->GetTimer()->isActive());
    // The operator's layout change keeps the sequence; pane 9 is maximised.
    g.grid->SetPaneLayout(VIDEO_LAYOUT_15);
    g.grid->OnDoubleClickPane(9);
    // The flags are set directly on the panels, so the reset has something to close without a real
    // panel being opened.
    g.grid->GetPtzPanel()->m_bOpen = true;
    g.grid->GetFisheyePanel()->m_bShow = true;
    QVERIFY(g.grid->IsViewSeqRunning());
    // Zeroed after the set-up, so the later count covers only refreshes caused by OnPlayStream.
    // That check asks for at least one, not an exact number.
    g.refreshes = 0;

    g.grid->OnPlayStream(MakeChnId(1, 5), 0);
    QVERIFY(!g.grid->IsViewSeqRunning());
    QVERIFY(!g.Default()->GetTimer()->isActive());
    QVERIFY(!g.grid->IsMaximised());
    QVERIFY(!g.grid->GetPtzPanel()->m_bOpen);
    QVERIFY(!g.grid->GetFisheyePanel()->m_bShow);
    QVERIFY(g.refreshes >= 1);
    QVERIFY(TestSite::Logged(2, QStringLiteral("Stop default seq display")));
    // The free selected pane takes the channel, shown again among the 16.
    QTRY_COMPARE_WITH_TIMEOUT(LastLive(g.Wnd(9)), Live(MakeChnId(1, 5), 0), kServiceWaitMs);
    QCOMPARE(g.history.size(), size_t(1));
}

void TstLiveGrid::openInPickedPane_data()
{
    // A drop or a history entry passes no stream, and those rows expect 255. The sequence row's -1
    // is a filler, since its branch never reads the stream.
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("selected");
    QTest::addColumn<bool>("allBusy"); // panes 0-3 play before
    QTest::addColumn<int>("pane");     // -1: nothing plays
    QTest::addColumn<int>("stream");
    QTest::addColumn<bool>("history");
    QTest::newRow("stream: free selected over free pane 0") << "stream" << 2 << false << 2 << 1 << true;
    QTest::newRow("stream: all busy, selected replaced") << "stream" << 2 << true << 2 << 1 << true;
    QTest::newRow("drop: its own pane, automatic stream") << "drop" << 0 << false << 3 << 255 << true;
    // The -1 makes the test drop on pane 9, which this grid has not created. The expected result
    // is a log entry, no playback and no history.
    QTest::newRow("drop on a pane never created") << "drop" << 0 << false << -1 << 255 << false;
    QTest::newRow("history: picked pane, not recorded") << "history" << 1 << true << 1 << 255 << false;
    QTest::newRow("sequence: picked pane, not recorded") << "sequence" << 3 << false << 3 << -1 << false;
}

void TstLiveGrid::openInPickedPane()
{
    QFETCH(QString, action);
    QFETCH(int, selected);
    QFETCH(bool, allBusy);
    QFETCH(int, pane);
    QFETCH(int, stream);
    QFETCH(bool, history);
    const CHN_ID chn = MakeChnId(2, 3);
    LiveGrid g;
    if (allBusy)
        for (int i = 0; i < 4; ++i)
            QVERIFY(PlayAndWait(g.Pane(i), MakeChnId(1, i + 1)));
    // Selected after the busy panes have started, so starting them cannot change which pane is
    // picked.
    g.grid->SetSelPane(selected);
    // Only the simulator's calls are cleared, not g.history. The later check for exactly one entry
    // therefore also shows that panes started directly with PlayAndWait record no history.
    SimControl::ClearCalls();

    if (action == "stream")
        g.grid->OnPlayStream(chn, stream);
    else if (action == "drop")
        g.grid->OnPlayDragVideoChn(pane >= 0 ? pane : 9, chn);
    else if (action == "history")
        g.grid->OnPlayHistory(chn);
    else
        g.grid->OnPlayPatrol(kSeqEntrance);

    // A sequence is recognised by the id its pane holds, not by a live start. The other three
    // panes must still hold -1, meaning no sequence.
    if (action == "sequence") {
        QCOMPARE(g.Pane(pane)->GetSeqDisplay()->GetSeqId(), kSeqEntrance);
        for (int i = 0; i < 4; ++i)
            if (i != pane)
                QCOMPARE(g.Pane(i)->GetSeqDisplay()->GetSeqId(), COMMON_ID(-1));
    } else if (pane >= 0) {
        QTRY_COMPARE_WITH_TIMEOUT(LastLive(g.Wnd(pane)), Live(chn, stream), kServiceWaitMs);
        if (allBusy) // the pane's own channel is stopped before the new one starts
            QVERIFY(SimControl::CallsOf("AvStopPlay").size() >= 1);
    } else {
        QVERIFY(TestSite::Logged(3, QStringLiteral("Invalid pane [9]")));
    }
    // Starts still on their way must arrive before the zero counts below, or a wrong start could
    // come in after the check had passed.
    SimControl::FlushEvents();
    for (int i = 0; i < 4; ++i)
        if (i != pane)
            QCOMPARE(LiveCount(g.Wnd(i)), 0);
    if (history) {
        QCOMPARE(int(g.history.size()), 1);
        QCOMPARE(g.history.front(), std::list<CHN_ID>{chn});
    } else {
        QVERIFY(g.history.empty());
    }
}

void TstLiveGrid::paneSignalsReachTheGrid()
{
    LiveGrid g;
    std::list<CHN_ID> group;
    for (int k = 1; k <= 5; ++k)
        group.push_back(MakeChnId(1, k));
    // The group fills from pane 0, not from pane 2 that sent the signal: the fifth channel is
    // expected in pane 4.
    emit g.Pane(2)->play_group(group);
    QCOMPARE(g.grid->GetCurLayout(), VIDEO_LAYOUT_11);
    QTRY_COMPARE_WITH_TIMEOUT(LastLive(g.Wnd(4)), Live(MakeChnId(1, 5), 255), kServiceWaitMs);

    emit g.Pane(0)->play_videochn(0, MakeChnId(2, 1));
    QTRY_COMPARE_WITH_TIMEOUT(LastLive(g.Wnd(0)), Live(MakeChnId(2, 1), 255), kServiceWaitMs);
    // The whole group counts as one entry and the single channel as the second.
    QCOMPARE(int(g.history.size()), 2);

    CViewBean view = View(kViewFourSplit);
    g.grid->OnPlayDefaultViewSeq(view, 5);
    // The signal's arguments are used as outputs: the grid writes through them before emit
    // returns, so this works only with a direct connection. Running starts at 0, so reading 1
    // proves that the grid answered.
    N_BOOL running = 0, paused = 0;
    emit g.Pane(0)->sigGetMultiSeqStatus(running, paused);
    QCOMPARE(running, 1);
    QCOMPARE(paused, 0);
    emit g.Pane(0)->sigSetMultiSeqStatus(1, 1);
    QVERIFY(g.grid->IsViewSeqPaused());
    emit g.Pane(0)->sigGetMultiSeqStatus(running, paused);
    QCOMPARE(paused, 1);
}

void TstLiveGrid::playGroup_data()
{
    QTest::addColumn<int>("limit");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("layout");
    // The smaller of limit and count decides the layout: 10 channels under 64 need the 16-pane
    // layout, while 6 channels under 4 play only four.
    QTest::newRow("10 channels, limit 64") << 64 << 10 << int(VIDEO_LAYOUT_15);
    QTest::newRow("6 channels, limit 4") << 4 << 6 << int(VIDEO_LAYOUT_3);
    QTest::newRow("1 channel") << 64 << 1 << int(VIDEO_LAYOUT_0);
}

void TstLiveGrid::playGroup()
{
    QFETCH(int, limit);
    QFETCH(int, count);
    QFETCH(int, layout);
    LiveGrid g;
    // The limit does not keep the next line from creating 16 panes: pane 12 plays below even in
    // the row with limit 4.
    g.grid->SetMaxPaneCount(limit);
    g.grid->SetPaneLayout(VIDEO_LAYOUT_15);
    // Pane 0 runs its own sequence; pane 12 plays a channel the group does not reach.
    g.Pane(0)->StartSeqDisplay(kSeqEntrance);
    QCOMPARE(g.Pane(0)->GetSeqDisplay()->GetSeqId(), kSeqEntrance);
    QVERIFY(PlayAndWait(g.Pane(12), MakeChnId(2, 4)));
    SimControl::ClearCalls();

    std::list<CHN_ID> channels;
    for (int k = 1; k <= count; ++k)
        channels.push_back(MakeChnId(1, k));
    g.grid->OnPlayGroup(channels);

    QCOMPARE(int(g.grid->GetCurLayout()), layout);
    QCOMPARE(SimControl::ScreenLayout(0), layout);
    // The group has ended the sequence that pane 0 was running by itself.
    QCOMPARE(g.Pane(0)->GetSeqDisplay()->GetSeqId(), COMMON_ID(-1));
    // For the three rows this gives 10, 4 and 1 panes; channel k is expected in pane k - 1.
    const int played = qMin(limit, count);
    for (int i = 0; i < played; ++i)
        QTRY_COMPARE_WITH_TIMEOUT(LastLive(g.Wnd(i)), Live(MakeChnId(1, i + 1), 255), kServiceWaitMs);
    // Panes past the list stop when below the limit, and keep what they show above it.
    if (limit > 12)
        QVERIFY(StoppedSoon(g.Pane(12)));
    else
        QCOMPARE(g.Pane(12)->GetPlayState().nPlayType, int(VIDEO_PLAY_LIVE));
    SimControl::FlushEvents();
    for (int i = played; i < 16; ++i)
        QCOMPARE(LiveCount(g.Wnd(i)), 0);
    QCOMPARE(int(g.history.size()), 1);
    // History keeps the full list, even in the row where only four of the six channels play.
    QCOMPARE(g.history.front(), channels);
    // The pane list has 64 slots with 16 filled. Going to a smaller layout neither destroys panes
    // nor creates more, so 48 stay null.
    QCOMPARE(int(g.grid->GetPanes().count(nullptr)), 64 - 16);
}

void TstLiveGrid::emptyGroupDoesNothing()
{
    LiveGrid g;
    CViewBean view = View(kViewFourSplit);
    g.grid->OnPlayDefaultViewSeq(view, 5);
    g.grid->SetPaneLayout(VIDEO_LAYOUT_11);
    std::list<CHN_ID> none;
    // An empty list must be turned away before the reset and the layout choice: the sequence keeps
    // running and the layout set just above stays.
    g.grid->OnPlayGroup(none);
    QVERIFY(g.grid->IsViewSeqRunning());
    QCOMPARE(g.grid->GetCurLayout(), VIDEO_LAYOUT_11);
    QVERIFY(g.history.empty());
}

void TstLiveGrid::playChannelList()
{
    LiveGrid g;
    g.grid->SetPaneLayout(VIDEO_LAYOUT_11);
    QVERIFY(PlayAndWait(g.Pane(2), MakeChnId(2, 4)));
    SimControl::ClearCalls();

    // Unlike OnPlayGroup, this is expected to keep the current layout and to record no history,
    // but it still stops panes past the end of the list, here pane 2.
    g.grid->PlayChannelList({MakeChnId(1, 7), MakeChnId(2, 2)});
    QCOMPARE(g.grid->GetCurLayout(), VIDEO_LAYOUT_11);
    QTRY_COMPARE_WITH_TIMEOUT(LastLive(g.Wnd(0)), Live(MakeChnId(1, 7), 255), kServiceWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(LastLive(g.Wnd(1)), Live(MakeChnId(2, 2), 255), kServiceWaitMs);
    QVERIFY(StoppedSoon(g.Pane(2)));
    QVERIFY(g.history.empty());
}

void TstLiveGrid::customView()
{
    LiveGrid g;
    g.grid->SetPaneLayout(VIDEO_LAYOUT_15);
    QVERIFY(PlayAndWait(g.Pane(2), MakeChnId(2, 4)));
    QVERIFY(PlayAndWait(g.Pane(5), MakeChnId(2, 3)));
    SimControl::ClearCalls();

    CViewBean view = View(kViewWholeSite);
    QCOMPARE(view.nType, 1);
    g.grid->OnPlayView(view);
    QCOMPARE(g.grid->GetCurLayout(), VIDEO_LAYOUT_11);
    QCOMPARE(LastScreenState(0), std::make_pair(int(VIDEO_LAYOUT_11), kViewWholeSite));
    CDeviceBean cloud;
    QCOMPARE(CServiceManager::GetInstance()->DevGetElement("CLD-9", cloud), 0);
    QTRY_COMPARE_WITH_TIMEOUT(LastLive(g.Wnd(0)), Live(MakeChnId(1, 1), 255), kServiceWaitMs);
    // Each pane's stream comes from the view: 1 here and 0 in pane 8, while panes 0 and 4 get 255.
    QTRY_COMPARE_WITH_TIMEOUT(LastLive(g.Wnd(1)), Live(MakeChnId(2, 1), 1), kServiceWaitMs);
    // The cloud camera plays under its device's own lId, not under an id built with MakeChnId.
    QTRY_COMPARE_WITH_TIMEOUT(LastLive(g.Wnd(4)), Live(cloud.lId, 255), kServiceWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(LastLive(g.Wnd(8)), Live(MakeChnId(6, 1), 0), kServiceWaitMs);
    QVERIFY(StoppedSoon(g.Pane(2)));
    QVERIFY(StoppedSoon(g.Pane(5)));

    // The other custom view: a preset and a pane sequence.
    view = View(kViewFrontDoor);
    g.grid->OnPlayView(view);
    QCOMPARE(LastScreenState(0), std::make_pair(int(VIDEO_LAYOUT_3), kViewFrontDoor));
    QTRY_COMPARE_WITH_TIMEOUT(LastLive(g.Wnd(1)), Live(kGate, 255), kServiceWaitMs);
    // The calls were last cleared before the first view, so a count of one also means that view
    // had sent no preset.
    QTRY_COMPARE_WITH_TIMEOUT(int(SimControl::CallsOf("PtzGotoPreset").size()), 1, kServiceWaitMs);
    QVERIFY(HasArg(SimControl::CallsOf("PtzGotoPreset").front().args, "number=1"));
    QCOMPARE(g.Pane(3)->GetSeqDisplay()->GetSeqId(), kSeqEntrance);
    QVERIFY(g.history.empty());
}

void TstLiveGrid::customViewWithinLimitAndLayout()
{
    LiveGrid g;
    g.grid->SetPaneLayout(VIDEO_LAYOUT_15);
    for (int i : {1, 2, 5})
        QVERIFY(PlayAndWait(g.Pane(i), MakeChnId(2, 4)));
    // Lowered only after panes 1, 2 and 5 are playing, so pane 2 is inside the view's layout but
    // beyond the limit.
    g.grid->SetMaxPaneCount(2);
    SimControl::ClearCalls();

    CViewBean view;
    view.lId = 41;
    view.nType = 1;
    view.nLayout = VIDEO_LAYOUT_3;
    // The map is keyed by pane. Pane 0 leaves its stream unset and is expected to play with 255;
    // pane 1 asks for 2 and gets it.
    view.mapRes[0].lChnId = MakeChnId(1, 4);
    view.mapRes[1].lChnId = MakeChnId(1, 5);
    view.mapRes[1].nStream = 2;
    view.mapRes[2].lChnId = 0; // channel 0, type 0: an empty pane
    view.mapRes[5].lChnId = MakeChnId(1, 6); // outside the layout
    g.grid->OnPlayView(view);
    QTRY_COMPARE_WITH_TIMEOUT(LastLive(g.Wnd(0)), Live(MakeChnId(1, 4), 255), kServiceWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(LastLive(g.Wnd(1)), Live(MakeChnId(1, 5), 2), kServiceWaitMs);
    // Beyond the pane limit nothing is touched.
    SimControl::FlushEvents();
    QCOMPARE(LiveCount(g.Wnd(2)), 0);
    // The pane's record follows its player on the pane's own refresh.
    QTRY_COMPARE_WITH_TIMEOUT(g.Pane(2)->GetPlayState().nPlayType, int(VIDEO_PLAY_LIVE), kServiceWaitMs);

    // With the limit raised, the same view now reaches the other panes: pane 2 stops because its
    // entry is empty, pane 5 because it lies outside the layout, and the channel mapped to it
    // never starts.
    g.grid->SetMaxPaneCount(64);
    g.grid->SetPaneLayout(VIDEO_LAYOUT_15);
    g.grid->OnPlayView(view);
    QVERIFY(StoppedSoon(g.Pane(2)));
    QVERIFY(StoppedSoon(g.Pane(5)));
    SimControl::FlushEvents();
    QCOMPARE(LiveCount(g.Wnd(2)), 0);
    QCOMPARE(LiveCount(g.Wnd(5)), 0);
}

void TstLiveGrid::defaultView_data()
{
    QTest::addColumn<long long>("viewId");
    QTest::addColumn<int>("filled");
    // The group has five live channels, so the 4-split shows the first four, the 9-split leaves
    // panes empty and the 1-split shows one.
    QTest::newRow("4-split: first four live channels") << kViewFourSplit << 4;
    QTest::newRow("9-split: all five, the rest stopped") << kViewNineSplit << 5;
    QTest::newRow("1-split") << kViewOneSplit << 1;
}

void TstLiveGrid::defaultView()
{
    QFETCH(long long, viewId);
    QFETCH(int, filled);
    LiveGrid g;
    g.grid->SetPaneLayout(VIDEO_LAYOUT_15);
    QVERIFY(PlayAndWait(g.Pane(0), MakeChnId(2, 4)));
    QVERIFY(PlayAndWait(g.Pane(6), MakeChnId(2, 3)));
    SimControl::ClearCalls();

    CViewBean view = View(viewId);
    QCOMPARE(view.nType, 0);
    g.grid->OnPlayView(view);
    QCOMPARE(LastScreenState(0), std::make_pair(view.nLayout, viewId));
    for (int i = 0; i < filled; ++i)
        QTRY_COMPARE_WITH_TIMEOUT(LastLive(g.Wnd(i)), Live(kGroupChannels.at(i), 255), kServiceWaitMs);
    // Pane 6 lies past the filled panes in all three rows, so its earlier channel has to stop.
    if (filled < 6)
        QVERIFY(StoppedSoon(g.Pane(6)));
    SimControl::FlushEvents();
    for (int i = filled; i < 16; ++i)
        QCOMPARE(LiveCount(g.Wnd(i)), 0);
    QVERIFY(g.history.empty());

    // Channels without the live bit are left out: with no channel record filled, none plays.
    SimControl::ForceResult("GetChnInfo", 0);
    SimControl::ClearCalls();
    g.grid->OnPlayView(view);
    QVERIFY(StoppedSoon(g.Pane(0)));
    // A later start in pane 0 comes after anything the view asked of it.
    QVERIFY(PlayAndWait(g.Pane(0), MakeChnId(2, 4)));
    // Exactly one start in pane 0 is the test's own; a second would have come from the view.
    QCOMPARE(LiveCount(g.Wnd(0)), 1);
    SimControl::FlushEvents();
    // The same count over all windows shows that the view started nothing in the other panes
    // either.
    QCOMPARE(int(SimControl::CallsOf("AvPlayLive").size()), 1);
}

HALVERN_TEST_MAIN(TstLiveGrid)
#include "tst_live_grid.moc"
} // namespace tst_live_grid
