// The live channel tree over the demo site: what it shows, what a double-click plays,
// and the process-wide map of playing channels with its coalesced rebuilds.
#include <QElapsedTimer>
#include <QStandardItemModel>
#include <QtTest>

#include "live_fixture.h"
#include "live_video_chn_panel.h"
#include "playing_wnd_hooks.h"
#include "search_edit.h"
#include "test_main.h"
#include "txt_err_code.h"

namespace tst_live_chn_panel {

using namespace PanelFixture;
using namespace LiveFixture;

namespace {

const char* const kPlayingMark = ":/pic/status/playing_sign.png";
const CHN_ID kGate = MakeChnId(3, 1);         // IPC-Gate, a one-channel camera in Depot (102)
const CHN_ID kYard = MakeChnId(4, 1);         // offline camera
const CHN_ID kHall = MakeChnId(5, 1);
const CHN_ID kDome = MakeChnId(6, 1);
const CHN_ID kNvr1 = MakeChnId(1, 1);         // in a favourites folder
const CHN_ID kNvr2 = MakeChnId(1, 2);
// A made-up handle, used only to tell windows apart. Keep the numbers within 1 to 20, the range
// that cleanup takes out of the map.
N_HWND Wnd(long long n) { return reinterpret_cast<N_HWND>(n); }

// The focus event is sent by hand because the panel is not shown and gets no real focus; the keys
// then go straight to the box.
void TypeFilter(QWidget* panel, const QString& text)
{
    SearchEditBox* box = panel->findChild<SearchEditBox*>();
    QFocusEvent in(QEvent::FocusIn);
    QApplication::sendEvent(box, &in);
    QTest::keyClicks(box, text);
}

QList<int> ButtonIds(TreeItem* node)
{
    QList<int> ids;
    for (const TreeItemButton& b : node->buttons)
        ids << b.first;
    return ids;
}

// Channel-list queries of the stand-in: every rebuild makes them.
int ChannelQueries()
{
    return int(SimControl::CallsOf("DevGetChannelList").size() + SimControl::CallsOf("DevGetLogicChannelList").size());
}

}  // namespace

class TstLiveChnPanel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { qRegisterMetaType<CHN_ID>("CHN_ID"); }
    void init();
    void cleanup();

    void devicesAndChannelsShown();
    void starsAndRefreshButtons();
    void failedChannelQueryShowsNotice_data();
    void failedChannelQueryShowsNotice();

    void doubleClickPlaysGroupsAsFiltered_data();
    void doubleClickPlaysGroupsAsFiltered();
    void doubleClickPlaysChannelAutomatic();
    void doubleClickRefusals();

    void playingMarkFollowsWindows();
    void repeatedReportsScheduleNothing();
    void burstGivesEachPanelOneRebuild();
    void hookOfLiveScreensReachesMap();

private:
    TestSite* m_site = nullptr;
    QTemporaryDir* m_dir = nullptr;
    Notices* m_notices = nullptr;
    LiveVideoChnPanel* m_panel = nullptr;
};

// The demo site is loaded before the login and the panel is built last, so its tree is complete
// when a test starts and nodes can be read without a reload.
void TstLiveChnPanel::init()
{
    m_site = new TestSite;
    m_dir = new QTemporaryDir;
    QVERIFY(m_site->IsValid());
    QVERIFY(LoadDemoSite(*m_dir));
    QCOMPARE(m_site->Login(), 0);
    m_notices = new Notices;
    m_panel = new LiveVideoChnPanel;
}

void TstLiveChnPanel::cleanup()
{
    SimControl::ClearForced();
    // The map of playing windows belongs to the process and not to a panel, so entries left here
    // would count as playing in the next test. Removing a window that is not in the map does
    // nothing.
    for (long long w = 1; w <= 20; ++w)
        LiveVideoChnPanel::RemovePlayingWnd(Wnd(w));
    delete m_panel;
    // A test may delete the panel itself and set the pointer to null, which makes the delete above
    // harmless.
    m_panel = nullptr;
    delete m_notices;
    delete m_dir;
    delete m_site;
}

void TstLiveChnPanel::devicesAndChannelsShown()
{
    // The one-channel camera hangs under its organisation without a device node.
    TreeItem* gate = Node(m_panel, kGate, TREE_NODE_CHN_VIDEO);
    QVERIFY(gate);
    // The parent is organisation 102 itself, and no node for device 3 exists anywhere in the tree.
    QCOMPARE(gate->parent->bean.IdValue(), 102);
    QCOMPARE(int(gate->parent->bean.nodeType), int(TREE_NODE_ORG));
    QVERIFY(!Node(m_panel, 3, TREE_NODE_DEVICE));
    // Recorders keep their node, also without any video channel.
    QVERIFY(Node(m_panel, 1, TREE_NODE_DEVICE));
    QVERIFY(Node(m_panel, kEmptyRecorder, TREE_NODE_DEVICE));
    QCOMPARE(Node(m_panel, kEmptyRecorder, TREE_NODE_DEVICE)->ChildCount(), 0);
    // Classes 4 and 5 stay; class 2 goes with its channels, and so do decoders.
    QVERIFY(Node(m_panel, 11, TREE_NODE_DEVICE));
    QVERIFY(Node(m_panel, 10, TREE_NODE_DEVICE));
    QVERIFY(!Node(m_panel, kOtherClass, TREE_NODE_DEVICE));
    QVERIFY(!Node(m_panel, MakeChnId(kOtherClass, 1), TREE_NODE_CHN_VIDEO));
    QVERIFY(!Node(m_panel, 20, TREE_NODE_DEVICE));
    // Only video channels: the recorder's audio channels and alarm inputs are absent.
    QVERIFY(!Node(m_panel, MakeChnId(1, 17), TREE_NODE_CHN_AUDIO_NVR));
    // Exactly the video channels 1 to 16; channel 17 is audio and is left out.
    QCOMPARE(Node(m_panel, 1, TREE_NODE_DEVICE)->ChildCount(), 16);
}

void TstLiveChnPanel::starsAndRefreshButtons()
{
    TreeItem* fav = Node(m_panel, kNvr1, TREE_NODE_CHN_VIDEO);
    TreeItem* plain = Node(m_panel, kNvr2, TREE_NODE_CHN_VIDEO);
    // A button is an id with its icon. A channel in a favourites folder has id 1 and the orange
    // star, any other has id 0 and the white one.
    QCOMPARE(fav->buttons, (QList<TreeItemButton>{{1, ":/pic/button/star_orange.png"}}));
    QCOMPARE(fav->buttonHoverIcons, QStringList{":/pic/button/star_orange.png"});
    QCOMPARE(plain->buttons, (QList<TreeItemButton>{{0, ":/pic/button/star_white.png"}}));
    QCOMPARE(Node(m_panel, 1, TREE_NODE_DEVICE)->buttons,
             (QList<TreeItemButton>{{2, ":/pichalvern/button/refresh_dev.png"}}));
    QCOMPARE(ButtonIds(Node(m_panel, 2, TREE_NODE_DEVICE)), QList<int>{2});  // type 36869
    QVERIFY(Node(m_panel, 8, TREE_NODE_DEVICE)->buttons.isEmpty());          // type 36866

    // The flag counts from the next rebuild on; recorders keep their button.
    m_panel->OnShowColFlag(false);
    // Still the star: changing the flag does not rebuild the tree by itself. It is gone only after
    // the ReloadTree below.
    QCOMPARE(ButtonIds(Node(m_panel, kNvr1, TREE_NODE_CHN_VIDEO)), QList<int>{1});
    // Marks device 1 alone as refreshing, so after the reload its button changes from id 2 to id 3
    // while device 2 keeps id 2.
    QVERIFY(SimControl::SetDeviceRefreshing(1, true));
    m_panel->ReloadTree();
    QVERIFY(Node(m_panel, kNvr1, TREE_NODE_CHN_VIDEO)->buttons.isEmpty());
    QVERIFY(Node(m_panel, kGate, TREE_NODE_CHN_VIDEO)->buttons.isEmpty());
    QCOMPARE(Node(m_panel, 1, TREE_NODE_DEVICE)->buttons,
             (QList<TreeItemButton>{{3, ":/pichalvern/button/refresh_dev_wait.png"}}));
    QCOMPARE(ButtonIds(Node(m_panel, 2, TREE_NODE_DEVICE)), QList<int>{2});
}

void TstLiveChnPanel::failedChannelQueryShowsNotice_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<int>("times");
    QTest::newRow("device channels") << "DevGetChannelList" << 1;
    // The first group listed, the root of the logical groups, holds no channel itself.
    QTest::newRow("group channels") << "DevGetLogicChannelList" << 2;
}

void TstLiveChnPanel::failedChannelQueryShowsNotice()
{
    QFETCH(QString, operation);
    QFETCH(int, times);
    // The complete tree before any failure, as the measure for what is lost.
    const QStringList whole = Dump(m_panel);
    // Only the first calls fail, as many as the row says; later queries of the same rebuild
    // succeed.
    SimControl::ForceResult(operation.toStdString(), 2005, times);
    m_panel->ReloadTree();
    m_notices->Settle();
    // One notice for each failed query; they are not merged.
    QCOMPARE(m_notices->texts.size(), times);
    QCOMPARE(m_notices->texts.filter(TxtErrCode::GetInstance()->GetErrorText(2005)).size(), times);
    QCOMPARE(m_notices->types.count(0), times);
    // Only the failed owner lacks its channels.
    const QStringList now = Dump(m_panel);
    QVERIFY(now.size() < whole.size());
    // The loss must stay below 20 lines: a failed query costs its owner's channels and does not
    // end the rebuild.
    QVERIFY(now.size() > whole.size() - 20);
    QVERIFY(Node(m_panel, kDome, TREE_NODE_CHN_VIDEO));
}

void TstLiveChnPanel::doubleClickPlaysGroupsAsFiltered_data()
{
    QTest::addColumn<qlonglong>("node");
    QTest::addColumn<int>("nodeType");
    QTest::addColumn<QString>("filter");
    // The order counts, since the list is compared element by element.
    QTest::addColumn<QList<qlonglong>>("played");

    QTest::newRow("organisation, unfiltered, offline channels too")
        << qlonglong(102) << int(TREE_NODE_ORG) << "" << QList<qlonglong>{kGate, kYard, kHall, kDome};
    QTest::newRow("organisation, filtered") << qlonglong(102) << int(TREE_NODE_ORG) << "Gate"
                                            << QList<qlonglong>{kGate};
    // With nothing visible the signal is still sent, carrying an empty list.
    QTest::newRow("nothing left visible") << qlonglong(102) << int(TREE_NODE_ORG) << "NVR-B" << QList<qlonglong>{};
    QTest::newRow("device") << qlonglong(2) << int(TREE_NODE_DEVICE) << ""
                            << QList<qlonglong>{MakeChnId(2, 1), MakeChnId(2, 2), MakeChnId(2, 3), MakeChnId(2, 4)};
    // Its sub-group first, then its own channels, each in group order.
    QTest::newRow("logical group") << qlonglong(2) << int(TREE_NODE_ORG) << ""
                                   << QList<qlonglong>{MakeChnId(1, 4), kYard, MakeChnId(9, 1), MakeChnId(1, 3), kHall,
                                                       kDome};
}

void TstLiveChnPanel::doubleClickPlaysGroupsAsFiltered()
{
    QFETCH(qlonglong, node);
    QFETCH(int, nodeType);
    QFETCH(QString, filter);
    QFETCH(QList<qlonglong>, played);

    // The filter comes before the index lookup, so the index belongs to the tree as filtered.
    if (!filter.isEmpty())
        TypeFilter(m_panel, filter);
    QModelIndex index = IndexOf(m_panel, node, nodeType);
    QVERIFY(index.isValid());
    QSignalSpy streams(m_panel, &LiveVideoChnPanel::play_stream);
    int groups = 0;
    QList<qlonglong> got;
    // The ids are copied inside the slot because the signal hands over its list by reference. The
    // slot writes to locals of this function, so play_group must not be emitted after it returns.
    connect(m_panel, &LiveVideoChnPanel::play_group, this, [&got, &groups](std::list<CHN_ID>& ids) {
        ++groups;
        got.clear();
        for (CHN_ID id : ids)
            got << id;
    });
    m_panel->onTreeItemDoubleClicked(index);
    // One signal for the whole group, with no separate signal for each channel.
    QCOMPARE(groups, 1);
    QCOMPARE(streams.count(), 0);
    QCOMPARE(got, played);
}

void TstLiveChnPanel::doubleClickPlaysChannelAutomatic()
{
    QSignalSpy streams(m_panel, &LiveVideoChnPanel::play_stream);
    QModelIndex index = IndexOf(m_panel, kHall, TREE_NODE_CHN_VIDEO);  // status 2014 counts as online
    m_panel->onTreeItemDoubleClicked(index);
    QCOMPARE(streams.count(), 1);
    QCOMPARE(streams[0][0].value<CHN_ID>(), kHall);
    // A double-click sends 255 as the stream, where the menu entries send 0, 1 or 2.
    QCOMPARE(streams[0][1].toInt(), 255);
}

void TstLiveChnPanel::doubleClickRefusals()
{
    int groups = 0;
    connect(m_panel, &LiveVideoChnPanel::play_group, this, [&groups]() { ++groups; });
    QSignalSpy streams(m_panel, &LiveVideoChnPanel::play_stream);

    // A single offline channel is refused here, although a double-click on its organisation
    // includes it in the list.
    QModelIndex offline = IndexOf(m_panel, kYard, TREE_NODE_CHN_VIDEO);
    m_panel->onTreeItemDoubleClicked(offline);
    QVERIFY(TestSite::Logged(2, "Node [IPC-Yard-CH01] status is offline "));
    // The log quotes the node's label as the tree shows it, with the numbers in brackets.
    QModelIndex offlineDevice = IndexOf(m_panel, 17, TREE_NODE_DEVICE);
    m_panel->onTreeItemDoubleClicked(offlineDevice);
    QVERIFY(TestSite::Logged(2, "Node [NVR-Old(0/2)] status is offline "));

    QModelIndex invalid;
    m_panel->onTreeItemDoubleClicked(invalid);
    QVERIFY(TestSite::Logged(3, "Invalid index"));

    // This index is valid but belongs to another model, so it passes the first check and is
    // refused by a later one, with its own message.
    QStandardItemModel other(1, 1);
    QModelIndex foreign = other.index(0, 0);
    m_panel->onTreeItemDoubleClicked(foreign);
    QVERIFY(TestSite::Logged(4, "pItem is null"));

    // Checked once at the end: none of the four refusals may have sent either signal.
    QCOMPARE(groups + streams.count(), 0);
}

void TstLiveChnPanel::playingMarkFollowsWindows()
{
    // Only registered panels are rebuilt when the map changes.
    LiveVideoChnPanel::RegisterPanel(m_panel);
    LiveVideoChnPanel::AddPlayingWnd(kGate, Wnd(1));
    LiveVideoChnPanel::AddPlayingWnd(kGate, Wnd(2));
    // The map answers at once, while the mark in the tree appears only with the delayed rebuild;
    // hence the wait on the next check.
    QVERIFY(LiveVideoChnPanel::IsChannelPlaying(kGate));
    QTRY_VERIFY_WITH_TIMEOUT(Node(m_panel, kGate, TREE_NODE_CHN_VIDEO)->marks.contains(kPlayingMark),
                             kServiceWaitMs);
    QVERIFY(!Node(m_panel, kDome, TREE_NODE_CHN_VIDEO)->marks.contains(kPlayingMark));

    LiveVideoChnPanel::RemovePlayingWnd(Wnd(1));
    // Two windows show the channel, so it counts as playing until the second is removed.
    QVERIFY(LiveVideoChnPanel::IsChannelPlaying(kGate));
    LiveVideoChnPanel::RemovePlayingWnd(Wnd(2));
    QVERIFY(!LiveVideoChnPanel::IsChannelPlaying(kGate));
    QTRY_VERIFY_WITH_TIMEOUT(!Node(m_panel, kGate, TREE_NODE_CHN_VIDEO)->marks.contains(kPlayingMark),
                             kServiceWaitMs);

    // A window that moves on to another channel leaves the first one.
    LiveVideoChnPanel::AddPlayingWnd(kGate, Wnd(3));
    LiveVideoChnPanel::AddPlayingWnd(kDome, Wnd(4));
    LiveVideoChnPanel::RemovePlayingWnd(Wnd(3));
    LiveVideoChnPanel::AddPlayingWnd(kDome, Wnd(3));
    QVERIFY(!LiveVideoChnPanel::IsChannelPlaying(kGate));
    LiveVideoChnPanel::RemovePlayingWnd(Wnd(4));
    // kDome had windows 4 and 3; with 4 removed, window 3 keeps it playing.
    QVERIFY(LiveVideoChnPanel::IsChannelPlaying(kDome));

    // A panel that is gone is no longer reached.
    delete m_panel;
    m_panel = nullptr;
    LiveVideoChnPanel::AddPlayingWnd(kHall, Wnd(5));
    // Long enough for the delayed rebuild to come due. There is nothing to compare: a rebuild that
    // still used the deleted panel would fail during this wait.
    QTest::qWait(600);
}

void TstLiveChnPanel::repeatedReportsScheduleNothing()
{
    LiveVideoChnPanel::RegisterPanel(m_panel);
    SimControl::ClearCalls();
    LiveVideoChnPanel::AddPlayingWnd(kGate, Wnd(1));
    // The first report is a real change and must cause a rebuild. It is waited for, then given 100
    // ms to finish, so none of its queries fall into the count that follows.
    QTRY_VERIFY_WITH_TIMEOUT(ChannelQueries() > 0, kServiceWaitMs);
    QTest::qWait(100);
    SimControl::ClearCalls();

    // The same window on the same channel, then the removal of a window that is not in the map:
    // neither changes the map, so no rebuild may be scheduled.
    LiveVideoChnPanel::AddPlayingWnd(kGate, Wnd(1));
    LiveVideoChnPanel::RemovePlayingWnd(Wnd(9));
    // Runs well past the rebuild delay, so a rebuild that was wrongly scheduled would show up in
    // the count.
    RunTimersDueWithin(900);
    QCOMPARE(ChannelQueries(), 0);
    QVERIFY(LiveVideoChnPanel::IsChannelPlaying(kGate));
}

void TstLiveChnPanel::burstGivesEachPanelOneRebuild()
{
    // Queries one rebuild makes.
    SimControl::ClearCalls();
    m_panel->ReloadTree();
    // Measured and not written as a number, so the test does not depend on the size of the demo
    // site.
    const int perRebuild = ChannelQueries();
    QVERIFY(perRebuild > 0);

    // Built before the calls are cleared, because building a panel makes queries too.
    LiveVideoChnPanel second;
    LiveVideoChnPanel::RegisterPanel(m_panel);
    LiveVideoChnPanel::RegisterPanel(&second);
    // If the second registration counted, this panel would rebuild twice and the total would be
    // three times perRebuild.
    LiveVideoChnPanel::RegisterPanel(&second);  // once in the registry
    SimControl::ClearCalls();
    const qint64 first = QDateTime::currentMSecsSinceEpoch();
    for (int i = 1; i <= 8; ++i) {
        LiveVideoChnPanel::AddPlayingWnd(MakeChnId(1, i), Wnd(i));
        // Lets pending events run between the changes, so a rebuild posted without delay would
        // happen inside the burst and be counted.
        QCoreApplication::processEvents();
        LiveVideoChnPanel::RemovePlayingWnd(Wnd(i));
    }
    QTRY_VERIFY_WITH_TIMEOUT(ChannelQueries() >= 2 * perRebuild, kServiceWaitMs);
    // The wait above ends as soon as enough queries are made. This gives any further rebuild time
    // to run, so the exact comparison below also catches one too many.
    RunTimersDueWithin(700);
    QCOMPARE(ChannelQueries(), 2 * perRebuild);
    // Starts at the largest value, so the first call time replaces it; the earliest query of
    // either kind marks the start of the first rebuild.
    long long earliest = LLONG_MAX;
    for (const char* op : {"DevGetChannelList", "DevGetLogicChannelList"}) {
        for (const SimControl::Call& call : SimControl::CallsOf(op))
            earliest = qMin(earliest, call.time);
    }
    // Measured from just before the burst: the first rebuild must wait at least 450 ms, long
    // enough to gather all sixteen changes.
    QVERIFY2(earliest - first >= 450, qPrintable(QString("rebuilt after %1 ms").arg(earliest - first)));
    // The second panel is a local and ends with this function, so it leaves the registry first.
    LiveVideoChnPanel::UnregisterPanel(&second);
}

void TstLiveChnPanel::hookOfLiveScreensReachesMap()
{
    LiveVideoChnPanel::RegisterPanel(m_panel);
    // Each screen gets a window of its own, 10 plus its number, so a leftover entry of one can't
    // satisfy the check of the next. All of them lie in the range that cleanup removes.
    for (int screen : {0, 2, 3, 4}) {
        PlayingWndHooks::Report(screen, Wnd(10 + screen), true, kGate);
        QVERIFY(LiveVideoChnPanel::IsChannelPlaying(kGate));
        // The report with false takes the window out again, and the map shows it at once, without
        // waiting for the rebuild.
        PlayingWndHooks::Report(screen, Wnd(10 + screen), false, kGate);
        QVERIFY(!LiveVideoChnPanel::IsChannelPlaying(kGate));
    }
    PlayingWndHooks::Report(1, Wnd(11), true, kGate);  // playback screen: not a live page
    QVERIFY(!LiveVideoChnPanel::IsChannelPlaying(kGate));
}

HALVERN_TEST_MAIN(TstLiveChnPanel)
#include "tst_live_chn_panel.moc"
} // namespace tst_live_chn_panel
