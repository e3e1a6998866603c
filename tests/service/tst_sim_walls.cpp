// Video walls of the simulated site: what is stored across a restart, the events of
// each write, the play rules, the PZ alarm linkage, screen power and the wall helpers.
#include <QtTest>
#include <mutex>

#include "fault_injection.h"
#include "svc_common_util.h"
#include "svc_events.h"
#include "test_main.h"
#include "test_site.h"

namespace tst_sim_walls {

namespace {

// The manager is looked up on each call, so no test holds a pointer to it across Restart() or the
// site change in init().
CServiceManager* Svc()
{
    return CServiceManager::GetInstance();
}

// These ids belong to the demo data that TestSite loads; demoWalls() checks that data. Expected
// ids elsewhere are derived from it, for example 4 for a wall added to these three.
const WALL_ID kDcWall = 1;
const WALL_ID kPzWall = 2;
const WALL_ID kCardWall = 3;
const int kQuad = 3; // window of the DC wall with layout 3
// The high 32 bits hold the channel number and the low 32 bits the device, so channel 16 of the
// same device is (16LL << 32) | 1. The LL suffix is needed: shifting a 32-bit int by 32 is
// undefined.
const CHN_ID kLiveChn = (1LL << 32) | 1; // NVR-A channel 1
const CHN_ID kOfflineChn = (16LL << 32) | 1; // NVR-A channel 16, status 2005

int Restart()
{
    return RestartService();
}

// A plain copy of one event, kept after the event and its payload are gone. w1 is stored as the
// raw value. For list events it is a pointer that may be used only during Update(), so later
// checks read items instead.
struct Seen {
    int type = 0;
    long long w1 = 0;
    long long w2 = 0;
    std::list<CVideoWallEventItem> items;
    bool libraryThread = false;
};

// Records every event of groups 7 and 2 with a copy of its list, made during Update.
class WallSink : public IObserver<CEventBean>
{
public:
    // Attaching in the constructor means a sink sees only what happens after it is created. Tests
    // therefore create it after their setup and just before the write under test. The destructor
    // must name the same groups.
    WallSink() { Svc()->AttachServiceEvent(this, std::list<int>{SvcEvent::Walls::kGroup, SvcEvent::Decoders::kGroup}); }
    // The destructor body runs before the members are destroyed, so the sink is detached while its
    // mutex and vector still exist.
    ~WallSink() override
    {
        Svc()->DetachServiceEvent(this, std::list<int>{SvcEvent::Walls::kGroup, SvcEvent::Decoders::kGroup});
    }

    // Runs on a library thread while the tests read from the main thread, so the shared vector is
    // touched only under the mutex. The copy is made first, then onUpdate runs, then the event is
    // stored.
    void Update(CEventBean* event) override
    {
        Seen seen;
        seen.type = event->nType;
        seen.w1 = event->w1;
        seen.w2 = event->w2;
        seen.libraryThread = QThread::currentThread() != qApp->thread();
        // For types 46 to 48, w1 is the address of a list; for other types it is a plain number,
        // such as a wall id for 44 or half a channel id for 24. Widening this range would
        // dereference such a number.
        if (event->nType >= 46 && event->nType <= 48)
            seen.items = *reinterpret_cast<std::list<CVideoWallEventItem>*>(event->w1);
        // Called before the lock is taken, so a callback can call back into the service without
        // holding the mutex that Take() and Has() need.
        if (onUpdate)
            onUpdate();
        std::lock_guard<std::mutex> lock(mutex);
        events.push_back(seen);
    }

    // Hands over everything recorded so far and leaves the sink empty, so a second call returns
    // only newer events.
    std::vector<Seen> Take()
    {
        // The flush must come before the lock. Deliveries still under way need the mutex in
        // Update(), and holding it here would make them wait for this thread.
        SimControl::FlushEvents(kServiceWaitMs);
        std::lock_guard<std::mutex> lock(mutex);
        std::vector<Seen> out;
        out.swap(events);
        return out;
    }

    // Looks without flushing or removing anything, so it can be polled while events are still
    // arriving.
    bool Has(int type)
    {
        std::lock_guard<std::mutex> lock(mutex);
        for (const Seen& s : events)
            if (s.type == type)
                return true;
        return false;
    }

    // Read by Update() without the mutex, so a test must set it before the write that raises the
    // first event.
    std::function<void()> onUpdate;
    std::mutex mutex;
    std::vector<Seen> events;
};

// Takes edges, not a size: Window(10080, 0, 20160, 10080) starts at x 10080 and is 10080 wide. The
// window id keeps its default, which suits an add; an edit has to set nWndId afterwards.
CVideoWallSceneWndInfo Window(int l, int t, int r, int b, int layout = 0)
{
    CVideoWallSceneWndInfo wnd;
    wnd.nLeft = l;
    wnd.nTop = t;
    wnd.nRight = r;
    wnd.nBottom = b;
    wnd.nLayout = layout;
    return wnd;
}

// Leaves the id and the other fields at their defaults. Tests that edit an LED set lLedId
// themselves.
CVideoWallLEDBean Led(int l, int t, int r, int b, const std::string& text)
{
    CVideoWallLEDBean led;
    led.nLeft = l;
    led.nTop = t;
    led.nRight = r;
    led.nBottom = b;
    led.strText = text;
    return led;
}

// The result code is dropped on purpose of brevity at the call sites: for a window that does not
// exist the bean keeps its defaults, and callers test that with nWndId == -1.
CVideoWallSceneWndBean WndOf(WALL_ID wall, int wnd)
{
    CVideoWallSceneWndBean bean;
    Svc()->VideoWallGetSceneWnd(wall, wnd, bean);
    return bean;
}

// A missing sub-window or window gives a default-constructed info instead of an error, so a caller
// that must tell "missing" from "idle" has to look at mapSub itself.
CVideoWallSceneSubWndInfo SubOf(WALL_ID wall, int wnd, int sub)
{
    const CVideoWallSceneWndBean bean = WndOf(wall, wnd);
    const auto it = bean.mapSub.find(sub);
    return it == bean.mapSub.end() ? CVideoWallSceneSubWndInfo() : it->second;
}

// Everything the walls show, as text, to tell whether a call changed anything.
QString Snapshot()
{
    // Only fields written out here can reveal a change, so a wall property that a new write row
    // alters must be added for the failure tests to notice it. Everything is read through the
    // service except the screen state, which comes from the simulator.
    QStringList out;
    std::list<CVideoWallInfo> walls;
    Svc()->VideoWallGetList(walls);
    for (const CVideoWallInfo& w : walls) {
        out << QString("wall %1 %2 %3x%4 binds %5")
                   .arg(w.lWallId)
                   .arg(QString::fromStdString(w.strName))
                   .arg(w.nCols)
                   .arg(w.nRows)
                   .arg(w.mapBind.size());
        CVideoWallScene scene;
        Svc()->VideoWallGetCurScene(w.lWallId, w.nWallType, scene);
        out << QString("scene %1 patrol %2").arg(scene.lSceneId).arg(scene.nPatrolFlag);
        for (const auto& wnd : scene.lstWnd) {
            out << QString("wnd %1 no %2 lock %3 layout %4 layer %5 area %6,%7,%8,%9 seq %10 paused %11 max %12")
                       .arg(wnd.nWndId)
                       .arg(wnd.nWndNo)
                       .arg(wnd.nLocked)
                       .arg(wnd.nLayout)
                       .arg(wnd.nLayer)
                       .arg(wnd.nLeft)
                       .arg(wnd.nTop)
                       .arg(wnd.nRight)
                       .arg(wnd.nBottom)
                       .arg(wnd.lSeqId)
                       .arg(wnd.nSeqPaused)
                       .arg(wnd.nMax);
            for (const auto& sub : wnd.mapSub)
                out << QString(" sub %1 chn %2 st %3 state %4 task %5")
                           .arg(sub.first)
                           .arg(sub.second.lChnId)
                           .arg(sub.second.nStream)
                           .arg(sub.second.nState)
                           .arg(sub.second.nTask);
        }
        for (const auto& led : scene.lstLed)
            out << QString("led %1 on %2 %3")
                       .arg(led.lLedId)
                       .arg(led.nEnabled)
                       .arg(QString::fromStdString(led.strText));
        std::list<CVideoWallSceneInfo> scenes;
        Svc()->VideoWallGetSceneList(w.lWallId, scenes);
        for (const auto& s : scenes)
            out << QString("scene item %1 %2").arg(s.lSceneId).arg(QString::fromStdString(s.strName));
        CVideoWallTimingSwitchInfo timing;
        Svc()->VideoWallGetTimingSwitchInfo(w.lWallId, timing);
        CVideoWallScreenCtrlInfo ctrl;
        Svc()->VideoWallGetScreenCtrlInfo(w.lWallId, ctrl);
        out << QString("power %1 %2 %3 %4 %5 %6 on %7")
                   .arg(timing.nOnEnabled)
                   .arg(timing.nOffEnabled)
                   .arg(QString::fromStdString(timing.strOnTime))
                   .arg(QString::fromStdString(timing.strOffTime))
                   .arg(ctrl.nProtocol)
                   .arg(ctrl.uPort)
                   .arg(SimControl::WallScreensOn(w.lWallId));
    }
    return out.join('\n');
}

using WallWrite = std::function<int()>;

} // namespace

} // namespace tst_sim_walls
// The macro specializes a Qt template and has to stand at global scope, so the namespace is closed
// and reopened around it. It must also come before the first addColumn or QFETCH that uses
// WallWrite.
Q_DECLARE_METATYPE(tst_sim_walls::WallWrite)
namespace tst_sim_walls {

// QtTest calls init() before each test function and again before each data row, so every row
// starts from fresh demo data and no test may rely on what another one wrote. A slot ending in
// _data supplies the rows for the slot of the same name.
class TstSimWalls : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void demoWalls();
    void writesSurviveRestart();
    void writesRaiseTheirEvents_data();
    void writesRaiseTheirEvents();
    void failedWritesChangeNothing_data();
    void failedWritesChangeNothing();
    void storeFailureChangesNothing();
    void batchDeleteRaisesOneEvent();
    void payloadOutlivesEveryUpdate();
    void playRules_data();
    void playRules();
    void stopAndLayoutAndSequence();
    void limits();
    void decodeInfoFollowsState();
    void handOverFromLocalWindow();
    void alarmLinkage_data();
    void alarmLinkage();
    void delayedSwitchOff();
    void otherClientAndBigIds();
    void realPixel_data();
    void realPixel();
    void wallLayoutAndStream_data();
    void wallLayoutAndStream();

private:
    std::unique_ptr<TestSite> m_site;
};

void TstSimWalls::init()
{
    // The new site is constructed before reset() destroys the previous one, so for a moment both
    // objects exist.
    m_site.reset(new TestSite());
    // When this fails QtTest does not run the test function, and the simulator's log becomes the
    // failure message. The login below needs a valid site.
    QVERIFY2(m_site->IsValid(), qPrintable(SimControl::LogLines().join('\n')));
    QCOMPARE(m_site->Login(), 0);
}

// Pins the demo data that the other tests count on: if a number here changes, expected ids and
// limits further down have to change too.
void TstSimWalls::demoWalls()
{
    std::list<CVideoWallInfo> walls;
    QCOMPARE(Svc()->VideoWallGetList(walls), 0);
    QCOMPARE(int(walls.size()), 3);
    QCOMPARE(QString::fromStdString(walls.front().strName), QString("DC Wall"));
    QCOMPARE(int(walls.front().mapBind.size()), 4);
    QCOMPARE(Svc()->GetCardVideoWallCount(), 1);
    CVideoWallInfo card;
    // The capabilities are asked for with nothing but the wall id filled in.
    card.lWallId = kCardWall;
    CKVJCapability cap;
    QCOMPARE(Svc()->VideoWallGetCap(card, cap), 0);
    QCOMPARE(cap.nRoaming, 0);
    QCOMPARE(cap.nOpenMode, 2);
    // One window of the card wall spans two screens.
    CVideoWallSceneWndBean spliced = WndOf(kCardWall, 1);
    QCOMPARE(spliced.nRight - spliced.nLeft, 2 * kWallUnitsPerScreen);
    std::list<tagVideoLayout> layouts;
    QCOMPARE(Svc()->KvjGetLayoutItems(23, layouts), 0);
    // Compared as a list, so the order of the layouts matters as well as their presence.
    QCOMPARE(layouts, (std::list<tagVideoLayout>{VIDEO_LAYOUT_0, VIDEO_LAYOUT_3, VIDEO_LAYOUT_11, VIDEO_LAYOUT_15}));
    CChannelBean output;
    QCOMPARE(Svc()->GetChnInfo(MakeChnId(20, 1), output), 0);
    QCOMPARE(output.nOutFormat, 20);
    QCOMPARE(int(output.lstLayout.size()), 21);
    QVERIFY(!output.lstOutFormat.empty());
    CChannelBean source;
    QCOMPARE(Svc()->GetChnInfo(MakeChnId(20, 11), source), 0);
    QCOMPARE(source.nInputType, 5);
    // Starts at a value that is neither expected result, so a call that returns 0 without filling
    // it in is noticed.
    int state = -1;
    // The status of an output depends on the wall it is asked for: the same channel gives 1 for
    // the PZ wall and 0 for the DC wall.
    QCOMPARE(Svc()->DevGetChannelStatus(MakeChnId(20, 1), kPzWall, state), 0);
    QCOMPARE(state, 1);
    QCOMPARE(Svc()->DevGetChannelStatus(MakeChnId(20, 1), kDcWall, state), 0);
    QCOMPARE(state, 0);
}

// Makes one write of each stored kind, restarts the service, reads everything back, and finally
// resets the site to show that the demo data returns.
void TstSimWalls::writesSurviveRestart()
{
    CVideoWallSceneWndInfo added = Window(0, 0, 10080, 10080, 3);
    // The call writes the new id into its argument, and the rest of the test finds the window by
    // that id.
    QCOMPARE(Svc()->VideoWallAddSceneWnd(kDcWall, added), 0);
    QVERIFY(added.nWndId > 0);
    // The carriage return in the text has to come back unchanged from the store.
    CVideoWallLEDBean led = Led(0, 10080, 10080, 12600, "Exit\rLeft");
    QCOMPARE(Svc()->VideoWallAddLED(kDcWall, led), 0);
    // Must follow the two adds. It stores what the wall shows now as scene 1, and without it
    // enabling scene 1 later would not bring the window back.
    QCOMPARE(Svc()->VideoWallSaveScene(kDcWall, 1), 0);
    CVideoWallInfo card;
    QCOMPARE(Svc()->VideoWallGetWall(kCardWall, card), 0);
    // An edit replaces the whole binding map. Dropping key 4 and redirecting key 3 leaves three of
    // the four bindings, which is the count checked after the restart.
    card.mapBind.erase(4);
    card.mapBind[3].lOutChn = MakeChnId(22, 4);
    QCOMPARE(Svc()->VideoWallEditWall(card), 0);
    CVideoWallTimingSwitchInfo timing;
    timing.nOnEnabled = 1;
    timing.strOnTime = "07:30:00";
    QCOMPARE(Svc()->VideoWallSetTimingSwitchInfo(kPzWall, timing), 0);
    // Read back from the service, since the bean also holds what the service filled in, such as
    // the sub-windows of layout 3.
    const CVideoWallSceneWndBean before = WndOf(kDcWall, added.nWndId);

    QCOMPARE(Restart(), 0);
    QCOMPARE(WndOf(kDcWall, added.nWndId), before);
    std::list<CVideoWallLEDBean> leds;
    QCOMPARE(Svc()->VideoWallGetLEDList(kDcWall, leds), 0);
    // The new LED is expected at the end of the list, with the id it was given before the restart.
    QCOMPARE(leds.back().lLedId, led.lLedId);
    QCOMPARE(leds.back().strText, std::string("Exit\rLeft"));
    // The saved scene brings the window back after another scene was shown.
    QCOMPARE(Svc()->VideoWallEnableScene(kDcWall, 2), 0);
    // Scene 2 does not contain the window, so the lookup fails and the default id of -1 remains.
    QVERIFY(WndOf(kDcWall, added.nWndId).nWndId == -1);
    QCOMPARE(Svc()->VideoWallEnableScene(kDcWall, 1), 0);
    QCOMPARE(WndOf(kDcWall, added.nWndId), before);
    CVideoWallInfo cardAfter;
    QCOMPARE(Svc()->VideoWallGetWall(kCardWall, cardAfter), 0);
    QCOMPARE(int(cardAfter.mapBind.size()), 3);
    QCOMPARE(cardAfter.mapBind[3].lOutChn, MakeChnId(22, 4));
    CVideoWallTimingSwitchInfo timingAfter;
    QCOMPARE(Svc()->VideoWallGetTimingSwitchInfo(kPzWall, timingAfter), 0);
    QCOMPARE(timingAfter.nOnEnabled, 1);
    QCOMPARE(timingAfter.nOffEnabled, 0);
    QCOMPARE(timingAfter.strOnTime, std::string("07:30:00"));

    // The reset discards what the restart preserved: the added window is gone and the last wall is
    // back at four bindings.
    QVERIFY(SimControl::ResetSite());
    QVERIFY(WndOf(kDcWall, added.nWndId).nWndId == -1);
    std::list<CVideoWallInfo> walls;
    QCOMPARE(Svc()->VideoWallGetList(walls), 0);
    QCOMPARE(int(walls.size()), 3);
    QCOMPARE(int(walls.back().mapBind.size()), 4);
}

// Each row holds a write as a lambda that runs later, inside the test and after init(), so it can
// assume fresh demo data. The ids follow from that: two LEDs exist on the DC wall, so an added one
// is 3. failedWritesChangeNothing() uses the same rows.
void TstSimWalls::writesRaiseTheirEvents_data()
{
    QTest::addColumn<WallWrite>("write");
    QTest::addColumn<int>("group");
    QTest::addColumn<int>("type");
    // Carried in w2: 0 for an add, 1 for a delete, 2 for a change.
    QTest::addColumn<int>("op");
    QTest::addColumn<long long>("id"); // first list item, or w1 for 44/45

    QTest::newRow("add wall") << WallWrite([] {
        CVideoWallInfo w;
        w.strName = "New";
        w.lDecDevId = 24;
        return Svc()->VideoWallAddWall(w);
    }) << SvcEvent::Walls::kGroup << SvcEvent::Walls::kWalls << 0 << 4LL;
    QTest::newRow("edit wall") << WallWrite([] {
        CVideoWallInfo w;
        Svc()->VideoWallGetWall(kDcWall, w);
        w.strName = "Renamed";
        return Svc()->VideoWallEditWall(w);
    }) << SvcEvent::Walls::kGroup << SvcEvent::Walls::kWalls << 2 << 1LL;
    QTest::newRow("delete wall") << WallWrite([] {
        std::list<CBatchTaskResult> items{CBatchTaskResult(kCardWall, 0)};
        return Svc()->VideoWallDelWall(items);
    }) << SvcEvent::Walls::kGroup << SvcEvent::Walls::kWalls << 1 << 3LL;
    // For scene events w1 is the id of the wall, not of the scene, so the row expects 1 for the DC
    // wall.
    QTest::newRow("add scene") << WallWrite([] {
        CVideoWallSceneInfo s;
        s.strName = "Extra";
        return Svc()->VideoWallAddScene(kDcWall, s);
    }) << SvcEvent::Walls::kGroup << SvcEvent::Walls::kScenes << 0 << 1LL;
    // Scene 2 already exists, yet saving over it is reported as 0, like an add.
    QTest::newRow("save scene") << WallWrite([] { return Svc()->VideoWallSaveScene(kDcWall, 2); }) << SvcEvent::Walls::kGroup << SvcEvent::Walls::kScenes << 0
                                << 1LL;
    // The list item of a scene-state event carries the wall id, hence 2 for the PZ wall although
    // scene 5 is enabled.
    QTest::newRow("enable scene") << WallWrite([] { return Svc()->VideoWallEnableScene(kPzWall, 5); }) << SvcEvent::Walls::kGroup << SvcEvent::Walls::kSceneState << 2
                                  << 2LL;
    QTest::newRow("group patrol") << WallWrite([] { return Svc()->VideoWallSetGroupPatrolStatus(kPzWall, 1001, 1); })
                                  << SvcEvent::Walls::kGroup << SvcEvent::Walls::kSceneState << 2 << 2LL;
    QTest::newRow("add window") << WallWrite([] {
        CVideoWallSceneWndInfo w = Window(10080, 0, 20160, 10080);
        return Svc()->VideoWallAddSceneWnd(kCardWall, w);
    }) << SvcEvent::Walls::kGroup << SvcEvent::Walls::kWindows << 0 << 3LL;
    QTest::newRow("layout") << WallWrite([] { return Svc()->VideoWallSetLayout(kDcWall, 2, 3); }) << SvcEvent::Walls::kGroup << SvcEvent::Walls::kWindows << 2
                            << 2LL;
    QTest::newRow("layer") << WallWrite([] { return Svc()->VideoWallSetLayer(kDcWall, 2, 40); }) << SvcEvent::Walls::kGroup << SvcEvent::Walls::kWindows << 2 << 2LL;
    QTest::newRow("add LED") << WallWrite([] {
        CVideoWallLEDBean led = Led(0, 0, 100, 100, "x");
        return Svc()->VideoWallAddLED(kDcWall, led);
    }) << SvcEvent::Walls::kGroup << SvcEvent::Walls::kLeds << 0 << 3LL;
    QTest::newRow("edit LED") << WallWrite([] {
        CVideoWallLEDBean led = Led(0, 0, 100, 100, "y");
        led.lLedId = 1;
        return Svc()->VideoWallEditLED(kDcWall, led);
    }) << SvcEvent::Walls::kGroup << SvcEvent::Walls::kLeds << 2 << 1LL;
    QTest::newRow("enable LED") << WallWrite([] { return Svc()->VideoWallLEDSetEnable(kDcWall, 2, 1); }) << SvcEvent::Walls::kGroup << SvcEvent::Walls::kLeds << 2
                                << 2LL;
    QTest::newRow("delete LED") << WallWrite([] {
        std::list<CBatchTaskResult> items{CBatchTaskResult(1, 0)};
        return Svc()->VideoWallDelLED(kDcWall, items);
    }) << SvcEvent::Walls::kGroup << SvcEvent::Walls::kLeds << 1 << 1LL;
    // A changed binding map is announced to the decoder group. The op and id in this row are
    // placeholders for the table, since the test compares neither for this type.
    QTest::newRow("bindings") << WallWrite([] {
        CVideoWallInfo w;
        Svc()->VideoWallGetWall(kDcWall, w);
        w.mapBind.erase(1);
        return Svc()->VideoWallEditWall(w);
    }) << SvcEvent::Decoders::kGroup << SvcEvent::Decoders::kOutputsChanged << 0 << 0LL;
}

// Runs one write and requires exactly one event of the expected type. Events of other types may
// accompany it, but they too must arrive off the main thread.
void TstSimWalls::writesRaiseTheirEvents()
{
    QFETCH(WallWrite, write);
    QFETCH(int, type);
    QFETCH(int, op);
    QFETCH(long long, id);
    WallSink sink;
    QCOMPARE(write(), 0);
    const std::vector<Seen> seen = sink.Take();
    int matches = 0;
    for (const Seen& s : seen) {
        QVERIFY(s.libraryThread);
        if (s.type != type)
            continue;
        ++matches;
        if (type == SvcEvent::Decoders::kOutputsChanged)
            continue;
        QCOMPARE(int(s.w2), op);
        // Wall and scene events carry a plain id in w1. The remaining types carry a list, and its
        // first item is compared using the copy made in Update().
        if (type == SvcEvent::Walls::kWalls || type == SvcEvent::Walls::kScenes)
            QCOMPARE(s.w1, id);
        else
            QCOMPARE(s.items.front().lId, id);
    }
    QCOMPARE(matches, 1);
}

void TstSimWalls::failedWritesChangeNothing_data()
{
    writesRaiseTheirEvents_data();
}

// A forced failure of each write stores nothing and raises nothing.
void TstSimWalls::failedWritesChangeNothing()
{
    QFETCH(WallWrite, write);
    const QString before = Snapshot();
    // All the writes of the table are forced at once, because a row does not say which one it
    // calls. Getters stay unforced, so a lambda that first reads a wall still reaches its write. A
    // row with a new kind of write needs its name added here.
    for (const char* op :
        {"VideoWallAddWall", "VideoWallEditWall", "VideoWallDelWall", "VideoWallAddScene", "VideoWallSaveScene",
            "VideoWallEnableScene", "VideoWallSetGroupPatrolStatus", "VideoWallAddSceneWnd", "VideoWallSetLayout",
            "VideoWallSetLayer", "VideoWallAddLED", "VideoWallEditLED", "VideoWallLEDSetEnable", "VideoWallDelLED"})
        SimControl::ForceResult(op, 1);
    WallSink sink;
    QCOMPARE(write(), 1);
    QVERIFY(sink.Take().empty());
    // The second snapshot is taken with nothing forced, under the same conditions as the first.
    SimControl::ClearForced();
    QCOMPARE(Snapshot(), before);
}

// A write the store refuses leaves the wall as it was and raises nothing.
void TstSimWalls::storeFailureChangesNothing()
{
    const QString before = Snapshot();
    WallSink sink;
    {
        // The inner scope ends the lock before the final snapshot, so the comparison reads an
        // unlocked store.
        LockedStore locked(SimControl::StorePath(), -1, LockedStore::Kind::Write);
        // Without a held lock the writes below could succeed and the test would say nothing about
        // refusals.
        QVERIFY(locked.IsLocked());
        CVideoWallSceneWndInfo w = Window(10080, 0, 20160, 10080);
        QVERIFY(Svc()->VideoWallAddSceneWnd(kCardWall, w) != 0);
        QCOMPARE(Svc()->VideoWallManualSwitchPower(kPzWall, SCREEN_SWITCH_OFF), int(SVC_ERR_FAILED));
    }
    QVERIFY(sink.Take().empty());
    QCOMPARE(Snapshot(), before);
}

// A batch with one bad id still returns 0. The outcome of each item is in its nResult, and the
// single event lists only the windows that were really deleted: 1 and 2, not 99.
void TstSimWalls::batchDeleteRaisesOneEvent()
{
    WallSink sink;
    // The results start at -1, so a 0 afterwards must have been written by the call.
    std::list<CBatchTaskResult> items{CBatchTaskResult(1, -1), CBatchTaskResult(99, -1), CBatchTaskResult(2, -1)};
    QCOMPARE(Svc()->VideoWallDelSceneWnd(kDcWall, items), 0);
    QCOMPARE(items.front().nResult, 0);
    QCOMPARE(std::next(items.begin())->nResult, int(SVC_ERR_NOT_FOUND));
    QCOMPARE(items.back().nResult, 0);
    const std::vector<Seen> seen = sink.Take();
    QCOMPARE(int(seen.size()), 1);
    QCOMPARE(seen.front().type, SvcEvent::Walls::kWindows);
    QCOMPARE(int(seen.front().w2), 1);
    QCOMPARE(int(seen.front().items.size()), 2);
    QCOMPARE(seen.front().items.front().lId, 1LL);
    QCOMPARE(seen.front().items.front().lWallId, kDcWall);
    QCOMPARE(seen.front().items.back().lId, 2LL);
    QVERIFY(WndOf(kDcWall, 1).nWndId == -1);
}

// Every observer reads the list while the library delivers it; one detached during a
// delivery gets nothing later.
void TstSimWalls::payloadOutlivesEveryUpdate()
{
    // The test expects delivery to reach first before third: first detaches third while the first
    // event is being delivered, and third must then have recorded nothing at all.
    WallSink first;
    WallSink second;
    WallSink third;
    bool detached = false;
    first.onUpdate = [&] {
        // onUpdate runs for both events, and the flag limits the detach to the first of them.
        if (!detached) {
            detached = true;
            Svc()->DetachServiceEvent(&third, std::list<int>{SvcEvent::Walls::kGroup, SvcEvent::Decoders::kGroup});
        }
    };
    std::list<CBatchTaskResult> items{CBatchTaskResult(1, 0), CBatchTaskResult(2, 0)};
    QCOMPARE(Svc()->VideoWallDelLED(kDcWall, items), 0);
    // LED 1 has just been deleted, so this fails and raises nothing. That leaves two events in
    // all, the delete and the add below.
    QCOMPARE(Svc()->VideoWallLEDSetEnable(kDcWall, 1, 1), int(SVC_ERR_NOT_FOUND));
    CVideoWallLEDBean led = Led(0, 0, 100, 100, "z");
    QCOMPARE(Svc()->VideoWallAddLED(kDcWall, led), 0);
    const std::vector<Seen> a = first.Take();
    const std::vector<Seen> b = second.Take();
    QCOMPARE(int(a.size()), 2);
    QCOMPARE(int(b.size()), 2);
    QCOMPARE(int(b.front().items.size()), 2);
    QCOMPARE(b.back().items.front().lId, led.lLedId);
    QVERIFY(third.Take().empty());
    // third is attached again so that the detach in its destructor has an attachment to undo.
    Svc()->AttachServiceEvent(&third, std::list<int>{SvcEvent::Walls::kGroup, SvcEvent::Decoders::kGroup});
}

// Each refusal row differs from the accepted one in what makes it fail, so a result can be traced
// to a single rule. Refused plays must also leave sub-window 2 untouched.
void TstSimWalls::playRules_data()
{
    QTest::addColumn<CHN_ID>("chn");
    QTest::addColumn<int>("stream");
    QTest::addColumn<int>("rights"); // -1: the stored rights
    QTest::addColumn<int>("wnd");
    QTest::addColumn<int>("sub");
    QTest::addColumn<int>("result");

    QTest::newRow("live") << kLiveChn << 1 << -1 << kQuad << 2 << 0;
    QTest::newRow("no live right") << kLiveChn << 0 << 0x2 << kQuad << 2 << 2026;
    QTest::newRow("offline camera") << kOfflineChn << 0 << -1 << kQuad << 2 << 2020;
    // 255 means that the layout picks the stream. A wall play takes only a concrete stream, so a
    // caller has to resolve 255 first.
    QTest::newRow("automatic stream") << kLiveChn << 255 << -1 << kQuad << 2 << 2;
    QTest::newRow("unknown window") << kLiveChn << 0 << -1 << 77 << 0 << 8;
    // Sub-windows count from 0, so the four of this window are 0 to 3, and 4 is the first that
    // does not exist.
    QTest::newRow("unknown sub-window") << kLiveChn << 0 << -1 << kQuad << 4 << 8;
    QTest::newRow("unknown channel") << MakeChnId(1, 99) << 0 << -1 << kQuad << 2 << 8;
}

void TstSimWalls::playRules()
{
    QFETCH(CHN_ID, chn);
    QFETCH(int, stream);
    QFETCH(int, rights);
    QFETCH(int, wnd);
    QFETCH(int, sub);
    QFETCH(int, result);
    SimControl::SetChannelRights(chn, rights);
    CVideoWallLiveParam param;
    param.lWallId = kDcWall;
    param.nWndId = wnd;
    param.nSubId = sub;
    param.lChnId = chn;
    param.nStream = stream;
    // Sub-window 2 of the quad window is compared even in rows that aim elsewhere, which shows
    // that a bad target does not fall back to it.
    const CVideoWallSceneSubWndInfo before = SubOf(kDcWall, kQuad, 2);
    QCOMPARE(Svc()->VideoWallRealPlay(param), result);
    const CVideoWallSceneSubWndInfo after = SubOf(kDcWall, kQuad, 2);
    if (result) {
        QCOMPARE(after, before);
        // A refused play hands out no task number.
        QCOMPARE(param.nTask, 0);
        return;
    }
    QCOMPARE(after.nState, int(WALL_SUBWND_LIVE));
    QCOMPARE(after.lChnId, chn);
    QCOMPARE(after.nStream, stream);
    QVERIFY(after.nTask > 0);
    // The number returned to the caller must be the one stored in the sub-window, because later
    // stop calls identify the play by it.
    QCOMPARE(after.nTask, param.nTask);
}

void TstSimWalls::stopAndLayoutAndSequence()
{
    // A stop clears what a play set.
    QCOMPARE(SubOf(kDcWall, kQuad, 0).nState, int(WALL_SUBWND_LIVE));
    QCOMPARE(Svc()->VideoWallStopPlay(kDcWall, kQuad, 0), 0);
    CVideoWallSceneSubWndInfo cleared;
    // A stopped sub-window keeps its number and has everything else back at the defaults, so only
    // nSubId is set in the expected value.
    cleared.nSubId = 0;
    QCOMPARE(SubOf(kDcWall, kQuad, 0), cleared);
    // The alarm-linkage live sets its own state; the play kind of a signal source needs no live right.
    CVideoWallLiveParam alarm;
    alarm.lWallId = kPzWall;
    alarm.nWndId = 1;
    alarm.nSubId = 0;
    alarm.lChnId = kLiveChn;
    alarm.nPlayKind = kWallPlayAlarmLive;
    QCOMPARE(Svc()->VideoWallStartLive(alarm), 0);
    QCOMPARE(SubOf(kPzWall, 1, 0).nState, int(WALL_SUBWND_ALARM_LIVE));
    // Stopping the linkage needs the task number that VideoWallStartLive() wrote into the
    // parameter.
    QCOMPARE(Svc()->VideoWallStopLinkLive(kPzWall, 1, 0, alarm.nTask), 0);
    QCOMPARE(SubOf(kPzWall, 1, 0).nState, int(WALL_SUBWND_IDLE));

    // A layout leaves as many sub-windows as it counts, keeping those that remain.
    for (int layout : {11, 20, 1, 0}) {
        if (layout == 0)
            QCOMPARE(SubOf(kDcWall, kQuad, 1).lChnId, MakeChnId(1, 2));
        QCOMPARE(Svc()->VideoWallSetLayout(kDcWall, kQuad, layout), 0);
        QCOMPARE(int(WndOf(kDcWall, kQuad).mapSub.size()), CCommonUtil::GetWndCountByViewLayout(layout));
    }
    // 21 and -1 lie just outside the accepted layouts, of which 0 and 20 were used above.
    QCOMPARE(Svc()->VideoWallSetLayout(kDcWall, kQuad, 21), int(SVC_ERR_INVALID_PARAM));
    QCOMPARE(Svc()->VideoWallSetLayout(kDcWall, kQuad, -1), int(SVC_ERR_INVALID_PARAM));

    // Sequence start and stop set and clear the window's sequence id.
    QCOMPARE(Svc()->VideoWallStartSeqDisplay(kDcWall, 2, 2, RESOURCE_WINDOW), 0);
    QCOMPARE(WndOf(kDcWall, 2).lSeqId, 2LL);
    QCOMPARE(Svc()->VideoWallPauseSeqDisplay(kDcWall, 2, RESOURCE_WINDOW), 0);
    QCOMPARE(WndOf(kDcWall, 2).nSeqPaused, 1);
    QCOMPARE(Svc()->VideoWallStopSeqDisplay(kDcWall, 2, RESOURCE_WINDOW), 0);
    QCOMPARE(WndOf(kDcWall, 2).lSeqId, 0LL);
    QCOMPARE(Svc()->VideoWallStartSeqDisplay(kDcWall, 2, 999, RESOURCE_WINDOW), int(SVC_ERR_NOT_FOUND));
    int running = -1;
    tagPatrolStatus status = PATROL_STATUS_NONE;
    // With RESOURCE_GROUP_PATROL the second argument is the patrol, the same 1001 that is used to
    // stop it further down.
    QCOMPARE(Svc()->VideoWallStartSeqDisplay(kPzWall, 1001, 1, RESOURCE_GROUP_PATROL), 0);
    QCOMPARE(Svc()->GetPatrolStatus(kPzWall, running, status), 0);
    QCOMPARE(running, 1);
    QCOMPARE(status, PATROL_STATUS_PLAYING);
    QCOMPARE(Svc()->VideoWallSetGroupPatrolStatus(kPzWall, 1001, 0), 0);
    QCOMPARE(Svc()->GetPatrolStatus(kPzWall, running, status), 0);
    QVERIFY(status != PATROL_STATUS_PLAYING);
}

// Each limit is filled exactly and then exceeded by one, so both the last accepted and the first
// refused call are checked. The counts start from the demo data.
void TstSimWalls::limits()
{
    // Scenes: the PZ wall allows 8 and has 2.
    for (int i = 0; i < 6; ++i) {
        // Two scenes exist and six are added, which makes the allowed eight; the ninth is refused
        // with 2091.
        CVideoWallSceneInfo scene;
        QCOMPARE(Svc()->VideoWallAddScene(kPzWall, scene), 0);
    }
    CVideoWallSceneInfo scene;
    QCOMPARE(Svc()->VideoWallAddScene(kPzWall, scene), 2091);
    // Windows of the card wall: 8 allowed, 2 there.
    for (int i = 0; i < 6; ++i) {
        // The six windows cover the same area, so overlapping is accepted and only their number
        // matters.
        CVideoWallSceneWndInfo w = Window(10080, 0, 20160, 10080);
        QCOMPARE(Svc()->VideoWallAddSceneWnd(kCardWall, w), 0);
    }
    CVideoWallSceneWndInfo w = Window(10080, 0, 20160, 10080);
    QCOMPARE(Svc()->VideoWallAddSceneWnd(kCardWall, w), 14);
    // Sub-windows count on the PZ wall: 64 allowed, 5 there.
    CVideoWallSceneWndInfo big = Window(0, 0, 30240, 30240, 20);
    QCOMPARE(Svc()->VideoWallAddSceneWnd(kPzWall, big), 14);
    // Changing a layout first gives up the window's own sub-windows: 5 minus 4 leaves 1, and
    // layout 20 still takes the total past 64. The refused call must leave the 4 in place.
    QCOMPARE(Svc()->VideoWallSetLayout(kPzWall, 2, 20), 14);
    QCOMPARE(int(WndOf(kPzWall, 2).mapSub.size()), 4);
    // LEDs: none on the card wall, 8 on the DC wall.
    CVideoWallLEDBean led = Led(0, 0, 100, 100, "a");
    QCOMPARE(Svc()->VideoWallAddLED(kCardWall, led), 14);
    // Two LEDs exist and six more make eight, so the next add is refused.
    for (int i = 0; i < 6; ++i) {
        CVideoWallLEDBean more = Led(0, 0, 100, 100, "b");
        QCOMPARE(Svc()->VideoWallAddLED(kDcWall, more), 0);
    }
    QCOMPARE(Svc()->VideoWallAddLED(kDcWall, led), 14);
    // Areas outside the wall, unknown objects, duplicate names.
    CVideoWallSceneWndInfo outside = Window(0, 0, 20161, 10080);
    QCOMPARE(Svc()->VideoWallAddSceneWnd(kDcWall, outside), 2);
    CVideoWallSceneWndInfo moved = Window(-1, 0, 100, 100);
    // Window 1 exists, so the refusal comes from the negative edge and not from an unknown id.
    moved.nWndId = 1;
    QCOMPARE(Svc()->VideoWallEditSceneWnd(kDcWall, moved), 2);
    // Left equals right, which gives a width of zero.
    CVideoWallSceneWndInfo flat = Window(100, 100, 100, 200);
    QCOMPARE(Svc()->VideoWallAddSceneWnd(kDcWall, flat), 2);
    CVideoWallSceneWndInfo unknown = Window(0, 0, 100, 100);
    QCOMPARE(Svc()->VideoWallAddSceneWnd(9, unknown), 8);
    QCOMPARE(Svc()->VideoWallEnableScene(kDcWall, 77), 8);
    QCOMPARE(Svc()->VideoWallLEDSetEnable(kDcWall, 77, 1), 8);
    CVideoWallInfo renamed;
    QCOMPARE(Svc()->VideoWallGetWall(kCardWall, renamed), 0);
    renamed.strName = "DC Wall";
    QCOMPARE(Svc()->VideoWallCheckWallExist(renamed), 2033);
    QCOMPARE(Svc()->VideoWallEditWall(renamed), 2033);
    // With the id removed the bean stands for a new wall, and the name check must refuse it on an
    // add just as on an edit.
    renamed.lWallId = -1;
    QCOMPARE(Svc()->VideoWallAddWall(renamed), 2033);
}

// Follows what one window reports through idle, playing, resized, stopped and pinned states. Sizes
// of -1 mean that nothing is being decoded.
void TstSimWalls::decodeInfoFollowsState()
{
    // Comes before the first query because the 160 x 120 size expected below belongs to the small
    // clips.
    UseSmallMediaClips();
    CVideoWallWndDeCodeInfo info;
    QCOMPARE(Svc()->VideoWallGetWndDeCodeInfo(kDcWall, kQuad, 2, info), 0);
    QCOMPARE(info.nStreamState, 0);
    QCOMPARE(info.nWidth, -1);
    QCOMPARE(info.nFrameRate, -1);
    QCOMPARE(Svc()->VideoWallGetWndDeCodeInfo(kDcWall, kQuad, 1, info), 0);
    QCOMPARE(info.nWidth, 160);
    QCOMPARE(info.nHeight, 120);
    QCOMPARE(info.nFrameRate, 25);
    QCOMPARE(info.strEncChn, std::to_string(SubOf(kDcWall, kQuad, 1).lChnId));
    QCOMPARE(info.strStreamType, std::string("1"));
    SimControl::SetMediaStreamSize(0, 352, 288);
    QCOMPARE(Svc()->VideoWallGetWndDeCodeInfo(kDcWall, kQuad, 0, info), 0);
    QCOMPARE(info.nWidth, 352);
    QCOMPARE(Svc()->VideoWallStopPlay(kDcWall, kQuad, 0), 0);
    // info still holds the 352 of the previous query, so the call has to write -1 over it.
    QCOMPARE(Svc()->VideoWallGetWndDeCodeInfo(kDcWall, kQuad, 0, info), 0);
    QCOMPARE(info.nWidth, -1);
    CVideoWallWndDeCodeInfo pinned;
    pinned.nStreamState = 5;
    pinned.fLossRate = 2.5f;
    // A pinned info replaces what would be worked out from the sub-window, here a state of 5 and a
    // loss rate of 2.5.
    QVERIFY(SimControl::SetWndDecodeInfo(kDcWall, kQuad, 3, pinned));
    QCOMPARE(Svc()->VideoWallGetWndDeCodeInfo(kDcWall, kQuad, 3, info), 0);
    QCOMPARE(info.nStreamState, 5);
    QCOMPARE(info.fLossRate, 2.5f);
    QCOMPARE(Svc()->VideoWallGetWndDeCodeInfo(kDcWall, kQuad, 9, info), 8);
}

// Moves a play from a local window to a wall sub-window: channel and stream are taken from the
// local play, and only the target is given.
void TstSimWalls::handOverFromLocalWindow()
{
    UseSmallMediaClips();
    QWidget local;
    local.resize(160, 120);
    local.show();
    // winId() makes Qt create a native window if there is none yet, and the player needs that
    // handle.
    const N_HWND wnd = reinterpret_cast<N_HWND>(local.winId());
    QCOMPARE(Svc()->AvPlayLive(kLiveChn, wnd, 1), 0);
    int task = 0;
    // Both refusals, for an unknown sub-window and an unknown wall, must leave the local play
    // running, since the accepted call below hands over the same window.
    QCOMPARE(Svc()->AvPlayTransByWnd(wnd, kDcWall, kQuad, 99, task), 8);
    QCOMPARE(Svc()->AvPlayTransByWnd(wnd, 9, kQuad, 0, task), 8);
    QCOMPARE(task, 0);
    WallSink sink;
    QCOMPARE(Svc()->AvPlayTransByWnd(wnd, kDcWall, kQuad, 3, task), 0);
    QVERIFY(task > 0);
    const CVideoWallSceneSubWndInfo sub = SubOf(kDcWall, kQuad, 3);
    QCOMPARE(sub.lChnId, kLiveChn);
    QCOMPARE(sub.nState, int(WALL_SUBWND_LIVE));
    // Stream 1 was chosen in AvPlayLive() and is not passed again at the handover.
    QCOMPARE(sub.nStream, 1);
    QCOMPARE(sub.nTask, task);
    const std::vector<Seen> seen = sink.Take();
    QCOMPARE(int(seen.size()), 1);
    QCOMPARE(seen.front().type, SvcEvent::Walls::kWindows);
    QCOMPARE(int(seen.front().w2), 2);
    QCOMPARE(seen.front().items.front().lId, (long long)kQuad);
    // Stops playing into the native window before the widget is destroyed at the end of the
    // function.
    Svc()->AvStopPlay(wnd);
}

void TstSimWalls::alarmLinkage_data()
{
    QTest::addColumn<CHN_ID>("chn");
    QTest::addColumn<long long>("low");
    QTest::addColumn<long long>("high");
    QTest::newRow("small") << kLiveChn << 1LL << 1LL;
    // As a signed 32-bit value 0x80000005 would be -2147483643. The event has to carry it as
    // 2147483653, so this row catches sign extension of the low word.
    QTest::newRow("top bit of the low word") << CHN_ID(0x00000003'80000005LL) << 0x80000005LL << 3LL;
}

void TstSimWalls::alarmLinkage()
{
    QFETCH(CHN_ID, chn);
    QFETCH(long long, low);
    QFETCH(long long, high);
    // With the clock frozen only Advance() moves time, so the 30 second limit can be tested
    // without waiting.
    SimControl::Freeze(true);
    WallSink sink;
    SimControl::StartPzAlarmLinkage(kPzWall, chn, 30);
    std::vector<Seen> seen = sink.Take();
    QCOMPARE(int(seen.size()), 1);
    QCOMPARE(seen.front().type, 24);
    QCOMPARE(seen.front().w1, low);
    QCOMPARE(seen.front().w2, high);
    // Puts the id together as a receiver does: 3 shifted up by 32 bits, joined with 0x80000005,
    // gives 0x380000005. The mask keeps a sign-extended low word from overwriting the high half.
    QCOMPARE(CHN_ID((seen.front().w2 & 0xFFFFFFFFLL) << 32 | (seen.front().w1 & 0xFFFFFFFFLL)), chn);
    // 29 seconds are still inside the 30, so nothing may arrive. The 2 added below make 31 and
    // bring event 50.
    SimControl::Advance(29);
    QVERIFY(sink.Take().empty());
    SimControl::Advance(2);
    // Polls with Has(), since the event may arrive a little after Advance() returns.
    QTRY_VERIFY_WITH_TIMEOUT(sink.Has(50), kServiceWaitMs);
}

void TstSimWalls::delayedSwitchOff()
{
    SimControl::Freeze(true);
    // The demo's pending switch-off of the PZ wall falls due after 30 minutes.
    QVERIFY(SimControl::WallScreensOn(kPzWall));
    // 1740 seconds leave one minute of the 1800; the 61 added below end one second past it.
    SimControl::Advance(29 * 60);
    QVERIFY(SimControl::WallScreensOn(kPzWall));
    SimControl::Advance(61);
    QVERIFY(!SimControl::WallScreensOn(kPzWall));
    // A manual switch-on turns them on at once.
    QCOMPARE(Svc()->VideoWallManualSwitchPower(kPzWall, SCREEN_SWITCH_ON), 0);
    QVERIFY(SimControl::WallScreensOn(kPzWall));
    // A cancelled switch-off never falls due.
    CVideoWallDelaySwitchInfo delay;
    delay.nMinutes = 5;
    QCOMPARE(Svc()->VideoWallDelaySwitchPower(kDcWall, delay), 0);
    QCOMPARE(Svc()->VideoWallDelDelaySwitchPower(kDcWall), 0);
    // 600 seconds are twice the cancelled delay of 5 minutes.
    SimControl::Advance(600);
    QVERIFY(SimControl::WallScreensOn(kDcWall));
    // One minute more than twelve hours, which is refused.
    delay.nMinutes = 721;
    QCOMPARE(Svc()->VideoWallDelaySwitchPower(kDcWall, delay), 2);
    // Back to a valid delay, so the next refusal can come only from the type: a delayed switch-on
    // is not accepted.
    delay.nMinutes = 1;
    delay.nType = SCREEN_SWITCH_ON;
    QCOMPARE(Svc()->VideoWallDelaySwitchPower(kDcWall, delay), 2);
    delay.nType = SCREEN_SWITCH_OFF;
    QCOMPARE(Svc()->VideoWallDelaySwitchPower(kDcWall, delay), 0);
    // Exactly the one minute of delay: the switch-off happens when it falls due, not only after
    // it.
    SimControl::Advance(60);
    QVERIFY(!SimControl::WallScreensOn(kDcWall));
    std::list<CVideoWallComCfgInfo> ports;
    QCOMPARE(Svc()->VideoWallGetComInfoList(kPzWall, ports), 0);
    QCOMPARE(int(ports.size()), 3);
    CVideoWallScreenCtrlInfo ctrl;
    ctrl.nProtocol = 3;
    QCOMPARE(Svc()->VideoWallSetScreenCtrlInfo(kPzWall, ctrl), 2);
    CVideoWallTimingSwitchInfo timing;
    timing.nOffEnabled = 1;
    timing.strOffTime = "25:00:00";
    QCOMPARE(Svc()->VideoWallSetTimingSwitchInfo(kPzWall, timing), 2);
}

// Changes made by another client must raise the same events as the service's own writes. The
// second half checks that ids too large for an int survive calls and a restart.
void TstSimWalls::otherClientAndBigIds()
{
    WallSink sink;
    CVideoWallSceneWndInfo wnd = Window(10080, 0, 20160, 10080);
    const long long id = SimControl::ChangeByOtherClient(kCardWall, 0, wnd);
    QVERIFY(id > 0);
    wnd.nWndId = int(id);
    wnd.nLayout = 3;
    QCOMPARE(SimControl::ChangeByOtherClient(kCardWall, 2, wnd), id);
    QCOMPARE(int(WndOf(kCardWall, int(id)).mapSub.size()), 4);
    QCOMPARE(SimControl::ChangeByOtherClient(kCardWall, 1, wnd), id);
    CVideoWallLEDBean led = Led(0, 0, 100, 100, "other");
    const long long ledId = SimControl::ChangeByOtherClient(kDcWall, 0, led);
    led.lLedId = ledId;
    led.nEnabled = 0;
    // Operation 3 changes whether the LED is enabled and reaches observers as an ordinary change,
    // 2.
    QCOMPARE(SimControl::ChangeByOtherClient(kDcWall, 3, led), ledId);
    CVideoWallSceneInfo scene;
    scene.strName = "Other";
    const long long sceneId = SimControl::ChangeByOtherClient(kDcWall, 0, scene);
    QVERIFY(sceneId > 0);
    CVideoWallInfo info;
    Svc()->VideoWallGetWall(kDcWall, info);
    info.strName = "Elsewhere";
    QVERIFY(SimControl::ChangeByOtherClient(info));
    QList<int> types;
    QList<int> ops;
    for (const Seen& s : sink.Take()) {
        types << s.type;
        ops << int(s.w2);
    }
    // Eight events come from seven changes, because the window edit that also changes the layout
    // raises two of type 47. The order is that of the calls above.
    QCOMPARE(types, (QList<int>{47, 47, 47, 47, 48, 48, 45, 44}));
    QCOMPARE(ops, (QList<int>{0, 2, 2, 1, 0, 2, 0, 2}));

    SimControl::SetBigIds(true);
    CVideoWallInfo wall;
    wall.strName = "Big";
    wall.lDecDevId = 25;
    QCOMPARE(Svc()->VideoWallAddWall(wall), 0);
    // 2147483648 is one more than the largest 32-bit int, so an id cut down to int anywhere on the
    // way would not match.
    QVERIFY(wall.lWallId >= 2147483648LL);
    CVideoWallSceneInfo bigScene;
    QCOMPARE(Svc()->VideoWallAddScene(wall.lWallId, bigScene), 0);
    QVERIFY(bigScene.lSceneId >= 2147483648LL);
    CVideoWallLEDBean bigLed = Led(0, 0, 100, 100, "big");
    QCOMPARE(Svc()->VideoWallAddLED(wall.lWallId, bigLed), 0);
    QVERIFY(bigLed.lLedId >= 2147483648LL);
    QCOMPARE(Restart(), 0);
    CVideoWallSceneInfo read;
    // Both ids are looked up again after the restart, which shows that the store keeps them in
    // full.
    QCOMPARE(Svc()->VideoWallGetSceneInfo(wall.lWallId, bigScene.lSceneId, read), 0);
    QCOMPARE(read.lWallId, wall.lWallId);
}

void TstSimWalls::realPixel_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    // Indexed by the format number, so the order is part of the expectation; format 20, for
    // example, is 1920 x 1080.
    const int sizes[][2] = {{720, 486}, {720, 576}, {1024, 768}, {1280, 720}, {1280, 720}, {1280, 720}, {1280, 720},
        {1280, 720}, {1280, 1024}, {1360, 768}, {1400, 1050}, {1440, 900}, {1600, 1200}, {1920, 1080}, {1920, 1080},
        {1920, 1080}, {1920, 1080}, {1920, 1080}, {1920, 1080}, {1920, 1080}, {1920, 1080}, {1920, 1200}, {2048, 1536},
        {2560, 1600}, {2560, 1440}, {3840, 2160}, {3840, 2160}};
    for (int f = 0; f < 27; ++f)
        QTest::addRow("format %d", f) << f << sizes[f][0] << sizes[f][1];
    // 27 is the first number past the table. Unknown formats are expected to give 0 x 0.
    QTest::newRow("none") << 27 << 0 << 0;
    QTest::newRow("negative") << -1 << 0 << 0;
}

void TstSimWalls::realPixel()
{
    QFETCH(int, format);
    QFETCH(int, width);
    QFETCH(int, height);
    int w = 0;
    int h = 0;
    // The expected width doubles as the expected success: the function returns nonzero exactly for
    // the formats that have a size.
    QCOMPARE(CCommonUtil::GetRealPixel(format, w, h) != 0, width > 0);
    QCOMPARE(w, width);
    QCOMPARE(h, height);
}

// The first three columns and the last two test separate functions and merely share rows. Layouts
// 0, 3 and 4 resolve to stream 0; 6, 11 and 20 resolve to stream 1.
void TstSimWalls::wallLayoutAndStream_data()
{
    QTest::addColumn<int>("outputs");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("cols");
    QTest::addColumn<int>("layout");
    QTest::addColumn<int>("stream"); // 255 resolved by the layout
    // No outputs still give a 2 x 2 wall.
    QTest::newRow("none") << 0 << 2 << 2 << 0 << 0;
    QTest::newRow("one") << 1 << 1 << 1 << 3 << 0;
    QTest::newRow("four") << 4 << 2 << 2 << 4 << 0;
    QTest::newRow("six") << 6 << 2 << 3 << 6 << 1;
    QTest::newRow("nine") << 9 << 3 << 3 << 11 << 1;
    // Ten outputs do not fill a grid: 3 x 4 has twelve places and leaves two empty.
    QTest::newRow("ten") << 10 << 3 << 4 << 20 << 1;
}

void TstSimWalls::wallLayoutAndStream()
{
    QFETCH(int, outputs);
    QFETCH(int, rows);
    QFETCH(int, cols);
    QFETCH(int, layout);
    QFETCH(int, stream);
    int r = 0;
    int c = 0;
    CCommonUtil::GetDefaultWallLayout(outputs, r, c);
    QCOMPARE(r, rows);
    QCOMPARE(c, cols);
    int s = 255;
    CCommonUtil::SwitchWallStreamId(layout, s);
    QCOMPARE(s, stream);
    // The first call has replaced the 255, so it must be set again for the second function to have
    // something to resolve.
    s = 255;
    CCommonUtil::SwitchStreamId(layout, s);
    QCOMPARE(s, stream);
    // A chosen stream stays.
    s = 2;
    CCommonUtil::SwitchWallStreamId(layout, s);
    QCOMPARE(s, 2);
}

// The test class is declared in a source file, so the moc output is included below; without it the
// functions that Q_OBJECT declares would be missing at link time.
HALVERN_TEST_MAIN(TstSimWalls)
#include "tst_sim_walls.moc"
} // namespace tst_sim_walls
