// The vehicle realtime tab's channel tree on the demo site: the devices it lists, and the
// process-wide map of channels playing on screen 11 with the reloads it asks for.
#include <QVBoxLayout>
#include <QtTest>

#include "test_main.h"
#include "vehicle_live_chn_panel.h"
#include "live_video_manager.h"
#include "panel_fixture.h"
#include "playing_wnd_hooks.h"
#include "test_site.h"
#include "video_types.h"

namespace tst_vehicle_chn_panel {

using namespace PanelFixture;

namespace {

// Drives the map of playing windows through the panel's static functions and through a real video
// grid, then looks at the tree for the result. A change in the map reaches the tree by way of a
// delayed reload, so the tests either wait for the mark or count the channel list calls a reload
// makes. The map belongs to the process and not to a panel: it outlives each test's panel, and
// cleanup has to empty it. Test handles are plain numbers from 1 to 20 for that reason.
const char* const kPlayingMark = ":/pic/status/playing_sign.png";
const CHN_ID kVehicle1 = MakeChnId(10, 1);
const CHN_ID kVehicle2 = MakeChnId(10, 2);
const CHN_ID kFace1 = MakeChnId(11, 1);
// A number serves as handle, as the map needs no real window; cleanup removes 1 to 20, so new
// tests should stay in that range.
N_HWND Wnd(long long n) { return reinterpret_cast<N_HWND>(n); }

// Rebuilds of a vehicle tree: each lists device 10's channels once.
int Reloads()
{
    int n = 0;
    // rfind with position 0 tests the start of the text: "10,1" counts, "110,1" does not.
    for (const SimControl::Call& call : SimControl::CallsOf("DevGetChannelList"))
        n += call.args.rfind("10,", 0) == 0 ? 1 : 0;
    return n;
}

bool Marked(QWidget* panel, CHN_ID chn)
{
    TreeItem* node = Node(panel, chn, TREE_NODE_CHN_VIDEO);
    // False also when the channel has no node at all, so a negated check does not prove that the
    // node is there.
    return node && node->marks.contains(kPlayingMark);
}

}  // namespace

class TstVehicleChnPanel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { RegisterVideoTypes(); }
    void init();
    void cleanup();

    void onlyVehicleAnalyserWithoutStars();
    void mapRules_data();
    void mapRules();
    void markFollowsReloads();
    void screen11PaneReachesMapThroughHook();
    void changeAfterPanelDeletedTouchesNothing();

private:
    TestSite* m_site = nullptr;
    VehicleLiveChnPanel* m_panel = nullptr;
};

void TstVehicleChnPanel::init()
{
    m_site = new TestSite;
    QVERIFY(m_site->IsValid());
    UseSmallMediaClips();
    SimControl::Freeze(true);
    QCOMPARE(m_site->Login(), 0);
    m_panel = new VehicleLiveChnPanel;
    // Changes of the map ask the registered panel to reload, so without this call no mark would
    // appear.
    VehicleLiveChnPanel::SetVehiclePanel(m_panel);
}

void TstVehicleChnPanel::cleanup()
{
    // Done before the panel goes; the entries would otherwise still count as playing in the next
    // test.
    for (long long w = 1; w <= 20; ++w)
        VehicleLiveChnPanel::RemovePlayingWnd(Wnd(w));
    delete m_panel;
    m_panel = nullptr;
    delete m_site;
    m_site = nullptr;
}

void TstVehicleChnPanel::onlyVehicleAnalyserWithoutStars()
{
    // Kind 5 is the demo analyser 10 alone.
    QVERIFY(Node(m_panel, 10, TREE_NODE_DEVICE));
    QCOMPARE(Node(m_panel, 10, TREE_NODE_DEVICE)->ChildCount(), 4);
    // Looks for the device node and for its first channel, so a channel listed without its device
    // is found as well.
    for (long long dev : {1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 17})
        QVERIFY2(!Node(m_panel, dev, TREE_NODE_DEVICE) && !Node(m_panel, MakeChnId(dev, 1), TREE_NODE_CHN_VIDEO),
            qPrintable(QString::number(dev)));
    int channels = 0;
    // Counts over the whole dump, which also catches a channel listed twice or in a second place.
    for (const QString& line : Dump(m_panel))
        channels += line.contains(QLatin1String("-CH")) ? 1 : 0;
    QCOMPARE(channels, 4);
    for (int n = 1; n <= 4; ++n)
        QVERIFY(Node(m_panel, MakeChnId(10, n), TREE_NODE_CHN_VIDEO)->buttons.isEmpty());
    // Only recorders carry the live tree's refresh button; the analyser is a camera.
    QVERIFY(Node(m_panel, 10, TREE_NODE_DEVICE)->buttons.isEmpty());
}

void TstVehicleChnPanel::mapRules_data()
{
    QTest::addColumn<QStringList>("steps");      // "+chn,wnd" adds, "-wnd" removes
    QTest::addColumn<QList<qlonglong>>("playing");
    QTest::addColumn<int>("requests");           // reload requests made by the steps

    QTest::newRow("a window added twice") << QStringList{"+1,1", "+1,1"} << QList<qlonglong>{1} << 1;
    // Three requests: the second window asks for a reload although the channel was already
    // playing, and so does the first one leaving, although the channel plays on.
    QTest::newRow("two windows on one channel, one leaves")
        << QStringList{"+1,1", "+1,2", "-1"} << QList<qlonglong>{1} << 3;
    QTest::newRow("two windows on one channel, both leave")
        << QStringList{"+1,1", "+1,2", "-1", "-2"} << QList<qlonglong>{} << 4;
    QTest::newRow("an unknown window") << QStringList{"+1,1", "-9"} << QList<qlonglong>{1} << 1;
    // Both adds use window 1. The one removal clears channel 1 and channel 2 still counts as
    // playing.
    QTest::newRow("a window that moved leaves its first channel")
        << QStringList{"+1,1", "+2,1", "-1"} << QList<qlonglong>{2} << 3;
}

void TstVehicleChnPanel::mapRules()
{
    QFETCH(QStringList, steps);
    QFETCH(QList<qlonglong>, playing);
    QFETCH(int, requests);
    // The zero in front lets the steps name the channels 1 and 2 directly.
    const CHN_ID chns[] = {0, kVehicle1, kVehicle2};
    int asked = 0;
    for (const QString& step : steps) {
        const bool add = step.startsWith('+');
        const QStringList parts = step.mid(1).split(',');
        // Cleared for each step, so a reload is credited to the step that caused it and counts
        // once however many calls it made.
        SimControl::ClearCalls();
        if (add)
            VehicleLiveChnPanel::AddPlayingWnd(chns[parts[0].toInt()], Wnd(parts[1].toLongLong()));
        else
            VehicleLiveChnPanel::RemovePlayingWnd(Wnd(parts[0].toLongLong()));
        // A request shows as a reload 500 ms later, built on the panel's worker; bursts are
        // one reload, so wait each out.
        PanelFixture::SettleRefresh(m_panel);
        asked += Reloads() > 0 ? 1 : 0;
    }
    QCOMPARE(asked, requests);
    for (CHN_ID chn : {kVehicle1, kVehicle2})
        QCOMPARE(VehicleLiveChnPanel::IsChannelPlaying(chn), playing.contains(chn == kVehicle1 ? 1 : 2));
}

void TstVehicleChnPanel::markFollowsReloads()
{
    SimControl::ClearCalls();
    VehicleLiveChnPanel::AddPlayingWnd(kVehicle1, Wnd(1));
    VehicleLiveChnPanel::AddPlayingWnd(kVehicle2, Wnd(2));
    VehicleLiveChnPanel::AddPlayingWnd(kFace1, Wnd(3));
    QVERIFY(!Marked(m_panel, kVehicle1));  // not before the reload
    // Runs the timers short of the 500 ms delay, to show that the reload is not made early.
    RunTimersDueWithin(400);
    QCOMPARE(Reloads(), 0);  // 500 ms after the first change
    QTRY_VERIFY_WITH_TIMEOUT(Marked(m_panel, kVehicle1) && Marked(m_panel, kVehicle2), kServiceWaitMs);
    QCOMPARE(Reloads(), 1);  // one burst, one reload
    QVERIFY(!Node(m_panel, kFace1, TREE_NODE_CHN_VIDEO));  // playing, yet not a vehicle analyser's
    QVERIFY(!Marked(m_panel, MakeChnId(10, 3)));

    VehicleLiveChnPanel::RemovePlayingWnd(Wnd(1));
    // The entry has left the map, but the mark stays until the next reload rebuilds the tree.
    QVERIFY(Marked(m_panel, kVehicle1));
    QTRY_VERIFY_WITH_TIMEOUT(!Marked(m_panel, kVehicle1), kServiceWaitMs);
    QVERIFY(Marked(m_panel, kVehicle2));
    // Other maps do not mark this tree.
    LiveVideoChnPanel::AddPlayingWnd(MakeChnId(10, 4), Wnd(4));
    // Reloaded directly, so a missing mark cannot be put down to a reload that has not come yet.
    m_panel->ReloadTree();
    QVERIFY(!Marked(m_panel, MakeChnId(10, 4)));
    // cleanup empties the vehicle map, not this one, so the entry has to be taken out here.
    LiveVideoChnPanel::RemovePlayingWnd(Wnd(4));
}

void TstVehicleChnPanel::screen11PaneReachesMapThroughHook()
{
    QWidget host;
    host.resize(640, 480);
    auto* layout = new QVBoxLayout(&host);
    auto* grid = new LiveVideoManager(&host);
    layout->addWidget(grid);
    // The screen number decides which map hears of the panes: 11 leads to this panel's map and not
    // to the live page's.
    grid->InitScreen(11, true, 0);
    host.show();
    grid->OnPlayStream(kVehicle2, 255);
    QTRY_VERIFY_WITH_TIMEOUT(VehicleLiveChnPanel::IsChannelPlaying(kVehicle2), kServiceWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(Marked(m_panel, kVehicle2), kServiceWaitMs);
    QVERIFY(!LiveVideoChnPanel::IsChannelPlaying(kVehicle2));  // not a live page's pane
    grid->CloseAll();
    QTRY_VERIFY_WITH_TIMEOUT(!VehicleLiveChnPanel::IsChannelPlaying(kVehicle2), kServiceWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(!Marked(m_panel, kVehicle2), kServiceWaitMs);
}

void TstVehicleChnPanel::changeAfterPanelDeletedTouchesNothing()
{
    QCOMPARE(VehicleLiveChnPanel::VehiclePanel(), m_panel);
    delete m_panel;
    m_panel = nullptr;
    // Deleting the panel must clear the registered pointer, as the changes below would otherwise
    // reach a dead object.
    QVERIFY(!VehicleLiveChnPanel::VehiclePanel());
    SimControl::ClearCalls();
    VehicleLiveChnPanel::AddPlayingWnd(kVehicle1, Wnd(1));
    PlayingWndHooks::Report(11, Wnd(2), true, kVehicle2);
    QVERIFY(VehicleLiveChnPanel::IsChannelPlaying(kVehicle2));
    VehicleLiveChnPanel::RemovePlayingWnd(Wnd(1));
    // 600 ms is past the 500 ms delay, so a reload still being asked for would have run by now.
    RunTimersDueWithin(600);
    QCOMPARE(Reloads(), 0);
}

HALVERN_TEST_MAIN(TstVehicleChnPanel)
#include "tst_vehicle_chn_panel.moc"
} // namespace tst_vehicle_chn_panel
