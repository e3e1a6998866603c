// The live face tab's channel tree on the demo site: the devices it lists, and the
// process-wide map of channels playing on screen 9 with the reloads it asks for.
#include <QVBoxLayout>
#include <QtTest>

#include "face_live_chn_panel.h"
#include "live_video_manager.h"
#include "panel_fixture.h"
#include "playing_wnd_hooks.h"
#include "test_main.h"
#include "test_site.h"
#include "video_types.h"

namespace tst_face_chn_panel {

using namespace PanelFixture;

namespace {

const char* const kPlayingMark = ":/pic/status/playing_sign.png";
const CHN_ID kFace1 = MakeChnId(11, 1);
const CHN_ID kFace2 = MakeChnId(11, 2);
const CHN_ID kLiveOnly = MakeChnId(12, 1);  // a one-channel camera: no device node
const CHN_ID kNvr1 = MakeChnId(1, 1);
// Makes a handle from a small number; no window is created for it. The tests number their windows
// within 1 to 20, the range cleanup removes.
N_HWND Wnd(long long n) { return reinterpret_cast<N_HWND>(n); }

// Rebuilds of a face tree: each lists device 11's channels once.
int Reloads()
{
    int n = 0;
    // rfind with position 0 matches only at the start of the arguments, and the comma ends the
    // device number: "11,1" would count, "111,1" would not.
    for (const SimControl::Call& call : SimControl::CallsOf("DevGetChannelList"))
        n += call.args.rfind("11,", 0) == 0 ? 1 : 0;
    return n;
}

bool Marked(QWidget* panel, CHN_ID chn)
{
    // A channel without a node also gives false, so a negative result alone does not show that the
    // channel is listed.
    TreeItem* node = Node(panel, chn, TREE_NODE_CHN_VIDEO);
    return node && node->marks.contains(kPlayingMark);
}

}  // namespace

class TstFaceChnPanel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { RegisterVideoTypes(); }
    void init();
    void cleanup();

    void onlyFaceDevicesWithoutStars();
    void mapRules_data();
    void mapRules();
    void markFollowsReloads();
    void screen9PaneReachesMapThroughHook();
    void changeAfterPanelDeletedTouchesNothing();

private:
    TestSite* m_site = nullptr;
    FaceLiveChnPanel* m_panel = nullptr;
};

void TstFaceChnPanel::init()
{
    m_site = new TestSite;
    QVERIFY(m_site->IsValid());
    UseSmallMediaClips();
    SimControl::Freeze(true);
    QCOMPARE(m_site->Login(), 0);
    // Built after the login, so that there are devices for the tree to list. Registering it makes
    // it the panel that a change of the map asks to reload.
    m_panel = new FaceLiveChnPanel;
    FaceLiveChnPanel::SetFacePanel(m_panel);
}

void TstFaceChnPanel::cleanup()
{
    // The map is static and outlives the panel, so entries left here would reach the next test.
    // Removing a window that was never added changes nothing, which lets the loop cover the whole
    // range blindly.
    for (long long w = 1; w <= 20; ++w)
        FaceLiveChnPanel::RemovePlayingWnd(Wnd(w));
    delete m_panel;
    m_panel = nullptr;
    delete m_site;
    m_site = nullptr;
}

void TstFaceChnPanel::onlyFaceDevicesWithoutStars()
{
    // Bit 0x04 (recorder 1, face camera 11) or 0x08 (camera 12), nothing else.
    QVERIFY(Node(m_panel, 1, TREE_NODE_DEVICE));
    QVERIFY(Node(m_panel, 11, TREE_NODE_DEVICE));
    QVERIFY(Node(m_panel, kLiveOnly, TREE_NODE_CHN_VIDEO));
    QCOMPARE(Node(m_panel, 11, TREE_NODE_DEVICE)->ChildCount(), 2);
    // Both kinds of node are looked for, because a one-channel camera appears as a channel with no
    // device node above it.
    for (long long dev : {2, 3, 4, 5, 6, 7, 8, 9, 10, 17})
        QVERIFY2(!Node(m_panel, dev, TREE_NODE_DEVICE) && !Node(m_panel, MakeChnId(dev, 1), TREE_NODE_CHN_VIDEO),
            qPrintable(QString::number(dev)));
    // Under the organisations only channels of those devices.
    int channels = 0;
    for (const QString& line : Dump(m_panel))
        channels += line.contains(QLatin1String("-CH")) ? 1 : 0;
    // 16 recorder channels, 2 of camera 11 and 1 of camera 12 give 19 as the least.
    QVERIFY(channels >= 16 + 2 + 1);
    for (CHN_ID chn : {kNvr1, kFace1, kLiveOnly})
        QVERIFY(Node(m_panel, chn, TREE_NODE_CHN_VIDEO)->buttons.isEmpty());
    // The recorder keeps its refresh button.
    QCOMPARE(Node(m_panel, 1, TREE_NODE_DEVICE)->buttons.size(), 1);
}

void TstFaceChnPanel::mapRules_data()
{
    // The channel numbers in the steps and in the playing column are 1 for kFace1 and 2 for
    // kFace2.
    QTest::addColumn<QStringList>("steps");      // "+chn,wnd" adds, "-wnd" removes
    QTest::addColumn<QList<qlonglong>>("playing");
    QTest::addColumn<int>("requests");           // reload requests made by the steps

    // The second add repeats a pair the map already holds, so only the first one asks for a
    // reload.
    QTest::newRow("a window added twice") << QStringList{"+1,1", "+1,1"} << QList<qlonglong>{1} << 1;
    // Each of the three steps changes the map and asks once. Channel 1 still plays because window
    // 2 remains on it.
    QTest::newRow("two windows on one channel, one leaves")
        << QStringList{"+1,1", "+1,2", "-1"} << QList<qlonglong>{1} << 3;
    // The channel stops playing only when its last window leaves, yet the removal before that asks
    // for a reload as well.
    QTest::newRow("two windows on one channel, both leave")
        << QStringList{"+1,1", "+1,2", "-1", "-2"} << QList<qlonglong>{} << 4;
    // Removing window 9 finds no entry, so it asks for nothing and the count stays at 1.
    QTest::newRow("an unknown window") << QStringList{"+1,1", "-9"} << QList<qlonglong>{1} << 1;
    // Adding window 1 to channel 2 leaves its entry on channel 1 in place. The single removal then
    // takes the entry on channel 1, and channel 2 still counts as playing.
    QTest::newRow("a window that moved leaves its first channel")
        << QStringList{"+1,1", "+2,1", "-1"} << QList<qlonglong>{2} << 3;
}

void TstFaceChnPanel::mapRules()
{
    QFETCH(QStringList, steps);
    QFETCH(QList<qlonglong>, playing);
    QFETCH(int, requests);
    // The zero fills index 0, so the numbers in the steps can be used as indexes unchanged.
    const CHN_ID chns[] = {0, kFace1, kFace2};
    int asked = 0;
    for (const QString& step : steps) {
        // The sign is cut off before the split: "+2,1" gives the parts 2 and 1, that is kFace2 in
        // window 1.
        const bool add = step.startsWith('+');
        const QStringList parts = step.mid(1).split(',');
        // Cleared at each step so that Reloads() sees only what this step caused.
        SimControl::ClearCalls();
        if (add)
            FaceLiveChnPanel::AddPlayingWnd(chns[parts[0].toInt()], Wnd(parts[1].toLongLong()));
        else
            FaceLiveChnPanel::RemovePlayingWnd(Wnd(parts[0].toLongLong()));
        // A request shows as a reload 500 ms later, built on the panel's worker; bursts are
        // one reload, so wait each out.
        PanelFixture::SettleRefresh(m_panel);
        // Counts a step at most once, however many channel lists were fetched during it.
        asked += Reloads() > 0 ? 1 : 0;
    }
    QCOMPARE(asked, requests);
    for (CHN_ID chn : {kFace1, kFace2})
        QCOMPARE(FaceLiveChnPanel::IsChannelPlaying(chn), playing.contains(chn == kFace1 ? 1 : 2));
}

void TstFaceChnPanel::markFollowsReloads()
{
    SimControl::ClearCalls();
    FaceLiveChnPanel::AddPlayingWnd(kFace1, Wnd(1));
    FaceLiveChnPanel::AddPlayingWnd(kLiveOnly, Wnd(2));
    QVERIFY(!Marked(m_panel, kFace1));  // not before the reload
    QTRY_VERIFY_WITH_TIMEOUT(Marked(m_panel, kFace1) && Marked(m_panel, kLiveOnly), kServiceWaitMs);
    QCOMPARE(Reloads(), 1);  // one burst, one reload
    QVERIFY(!Marked(m_panel, kFace2));

    FaceLiveChnPanel::RemovePlayingWnd(Wnd(1));
    // The mark is still there right after the removal, because the tree only changes when it is
    // rebuilt.
    QVERIFY(Marked(m_panel, kFace1));
    QTRY_VERIFY_WITH_TIMEOUT(!Marked(m_panel, kFace1), kServiceWaitMs);
    QVERIFY(Marked(m_panel, kLiveOnly));
    // Other maps do not mark this tree.
    LiveVideoChnPanel::AddPlayingWnd(kFace2, Wnd(3));
    // An explicit rebuild, so the next check reads a tree made after window 3 was added to the
    // other map.
    m_panel->ReloadTree();
    QVERIFY(!Marked(m_panel, kFace2));
    // Undone here because cleanup empties only the face panel's map.
    LiveVideoChnPanel::RemovePlayingWnd(Wnd(3));
}

void TstFaceChnPanel::screen9PaneReachesMapThroughHook()
{
    QWidget host;
    host.resize(640, 480);
    auto* layout = new QVBoxLayout(&host);
    auto* grid = new LiveVideoManager(&host);
    layout->addWidget(grid);
    // The first argument is the screen number, the same 9 that is passed to
    // PlayingWndHooks::Report below.
    grid->InitScreen(9, true, 0);
    host.show();
    grid->OnPlayStream(kFace2, 255);
    // The map is waited for first and the mark second, since the mark needs a reload after the map
    // has changed.
    QTRY_VERIFY_WITH_TIMEOUT(FaceLiveChnPanel::IsChannelPlaying(kFace2), kServiceWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(Marked(m_panel, kFace2), kServiceWaitMs);
    QVERIFY(!LiveVideoChnPanel::IsChannelPlaying(kFace2));  // not a live page's pane
    grid->CloseAll();
    QTRY_VERIFY_WITH_TIMEOUT(!FaceLiveChnPanel::IsChannelPlaying(kFace2), kServiceWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(!Marked(m_panel, kFace2), kServiceWaitMs);
}

void TstFaceChnPanel::changeAfterPanelDeletedTouchesNothing()
{
    QCOMPARE(FaceLiveChnPanel::FacePanel(), m_panel);
    delete m_panel;
    // Cleanup deletes this pointer too, so it must be null after the delete here.
    m_panel = nullptr;
    QVERIFY(!FaceLiveChnPanel::FacePanel());
    SimControl::ClearCalls();
    FaceLiveChnPanel::AddPlayingWnd(kFace1, Wnd(1));
    // The hook has to update the map even with no panel registered, which the next check confirms.
    PlayingWndHooks::Report(9, Wnd(2), true, kFace2);
    QVERIFY(FaceLiveChnPanel::IsChannelPlaying(kFace2));
    FaceLiveChnPanel::RemovePlayingWnd(Wnd(1));
    // 600 ms reaches past the 500 ms reload delay, so a timer still waiting for the deleted panel
    // would fire within it.
    RunTimersDueWithin(600);
    QCOMPARE(Reloads(), 0);
}

HALVERN_TEST_MAIN(TstFaceChnPanel)
#include "tst_face_chn_panel.moc"
} // namespace tst_face_chn_panel
