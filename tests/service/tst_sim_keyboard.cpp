// Network keyboard numbers of the simulated site: numbering, refusals, what survives a
// restart, the keyboard's device-update notification, camera names and stream counts.
#include <QtTest>
#include <atomic>
#include <mutex>
#include <vector>

#include "control/sim_control.h"
#include "svc_events.h"
#include "svc_manager.h"
#include "test_main.h"
#include "test_site.h"

namespace tst_sim_keyboard {

namespace {

CServiceManager* Svc()
{
    return CServiceManager::GetInstance();
}

// Packs the group into the high 32 bits and the device into the low 32: Key(2, 5) is 0x200000005.
// The device is not masked, so it must fit in 32 bits or it would change the group.
long long Key(long long group, long long device)
{
    return static_cast<long long>((static_cast<unsigned long long>(group) << 32) | static_cast<unsigned long long>(device));
}

// Renders each entry as "number:group/device:stream", so "10:2/5:0" is number 10 for device 5 of
// group 2 on stream 0. Shifting by 32 and masking undo Key(). The order is the service's own, so a
// comparison checks that too; an empty list gives an empty string, unlike "failed".
QString Cameras()
{
    std::list<CNetKBCameraInfo> entries;
    if (Svc()->NetKBGetCamera(entries) != 0)
        return QStringLiteral("failed");
    QStringList out;
    for (const CNetKBCameraInfo& e : entries)
        out << QStringLiteral("%1:%2/%3:%4").arg(e.nKeyNo).arg(e.lCameraId >> 32).arg(e.lCameraId & 0xFFFFFFFF).arg(e.nStreamType);
    return out.join(' ');
}

// Same idea as Cameras(), with "number:wall" for each entry.
QString Walls()
{
    std::list<CNetKBJQWallInfo> entries;
    if (Svc()->NetKBGetJQWall(entries) != 0)
        return QStringLiteral("failed");
    QStringList out;
    for (const CNetKBJQWallInfo& e : entries)
        out << QStringLiteral("%1:%2").arg(e.nKeyNo).arg(e.lWallId);
    return out.join(' ');
}

// Keeps the w3 of each notification, the value updateKinds() expects as the kind. The mutex lets
// Update() run on another thread than Take().
class Recorder : public IObserver<CEventBean>
{
public:
    using IObserver<CEventBean>::Update;
    void Update(CEventBean& event) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_kinds.push_back(event.w3);
    }
    // Swapping empties the store, so a second call returns just what arrived since the first; the
    // final check in updateKinds() relies on this.
    std::vector<long long> Take()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        std::vector<long long> out;
        out.swap(m_kinds);
        return out;
    }

private:
    std::mutex m_mutex;
    std::vector<long long> m_kinds;
};

} // namespace

class TstSimKeyboard : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void cameraNumbers();
    void wallNumbers();
    void survivesRestartAndReset();
    void updateKinds_data();
    void updateKinds();
    void namesAndStreams();

private:
    // Owned here: init() creates it and cleanup() deletes it, so each test function and each data
    // row starts from its own site.
    TestSite* m_site = nullptr;
};

void TstSimKeyboard::init()
{
    m_site = new TestSite;
    QVERIFY(m_site->IsValid());
    QCOMPARE(m_site->Login(), 0);
}

void TstSimKeyboard::cleanup()
{
    // Deleted here and not at the end of the tests, because a failing QCOMPARE or QVERIFY returns
    // from the test function at once.
    delete m_site;
}

void TstSimKeyboard::cameraNumbers()
{
    QCOMPARE(Cameras(), QStringLiteral("1:1/3:0 2:1/4:1 10:2/5:0"));
    // Lowest free numbers, stream 0; a camera that has a number and a repeated key are skipped.
    std::list<long long> keys = {Key(2, 3), Key(1, 3), Key(2, 7), Key(2, 3)};
    QCOMPARE(Svc()->NetKBSetCamera(keys), 0);
    // 1, 2 and 10 were taken, so 2/3 gets 3 and 2/7 gets 4, in the order of the list; 1/3 keeps 1.
    QCOMPARE(Cameras(), QStringLiteral("1:1/3:0 2:1/4:1 3:2/3:0 4:2/7:0 10:2/5:0"));

    CNetKBCameraInfo e;
    e.lCameraId = Key(2, 5);
    e.nKeyNo = 2;  // held by another camera
    QCOMPARE(Svc()->NetKBModifyCamera(e), 2053);
    e.nKeyNo = 10;  // its own number, new stream
    e.nStreamType = 2;
    QCOMPARE(Svc()->NetKBModifyCamera(e), 0);
    // Moving 2/5 here gives up 10. The bean still carries stream 2, hence "99999999:2/5:2" below.
    e.nKeyNo = 99999999;
    QCOMPARE(Svc()->NetKBModifyCamera(e), 0);
    // 3/3 holds no number, and modifying does not add it: the list below has no entry for it.
    e.lCameraId = Key(3, 3);
    QCOMPARE(Svc()->NetKBModifyCamera(e), 8);
    QCOMPARE(Cameras(), QStringLiteral("1:1/3:0 2:1/4:1 3:2/3:0 4:2/7:0 99999999:2/5:2"));

    // Removal goes by keyboard number, not by camera id: nobody holds 5, and 2 belongs to 1/4.
    QCOMPARE(Svc()->NetKBRemoveCamera(5), 8);
    QCOMPARE(Svc()->NetKBRemoveCamera(2), 0);
    keys = {Key(2, 5), Key(1, 4)};
    QCOMPARE(Svc()->NetKBSetCamera(keys), 0);
    // 1/4 gets 2 again as the lowest free number, but with stream 0: the stream 1 it had before
    // went with the removed entry. 2/5 already has a number and is left alone.
    QCOMPARE(Cameras(), QStringLiteral("1:1/3:0 2:1/4:0 3:2/3:0 4:2/7:0 99999999:2/5:2"));
}

void TstSimKeyboard::wallNumbers()
{
    QCOMPARE(Walls(), QStringLiteral("1:2"));
    std::list<long long> walls;
    // An empty list is accepted and changes nothing.
    QCOMPARE(Svc()->NetKBSetJQWall(walls), 0);
    walls = {3, 1, 2};
    QCOMPARE(Svc()->NetKBSetJQWall(walls), 0);
    // Wall 2 keeps 1. The others are numbered in list order, not id order: wall 3 gets 2 and wall
    // 1 gets 3.
    QCOMPARE(Walls(), QStringLiteral("1:2 2:3 3:1"));

    CNetKBJQWallInfo e;
    e.lWallId = 3;
    // Number 1 belongs to wall 2. The refusal has the same code, 2055, as running out of numbers
    // further down.
    e.nKeyNo = 1;
    QCOMPARE(Svc()->NetKBModifyJQWall(e), 2055);
    // 254 is the highest wall number, so 255 is refused as a value (2), not as a number in use
    // (2055).
    e.nKeyNo = 255;
    QCOMPARE(Svc()->NetKBModifyJQWall(e), 2);
    e.nKeyNo = 254;
    QCOMPARE(Svc()->NetKBModifyJQWall(e), 0);
    QCOMPARE(Svc()->NetKBRemoveJQWall(7), 8);

    // Numbers 1 to 254 all taken: a further wall gets none, and nothing is stored.
    for (int n = 0; n < 251; ++n) {
        // Walls 2, 1 and 3 hold 1, 3 and 254 by now, which leaves 254 - 3 = 251 numbers for this
        // loop to fill.
        walls = {1000 + n};
        QCOMPARE(Svc()->NetKBSetJQWall(walls), 0);
    }
    walls = {5000, 5001};
    QCOMPARE(Svc()->NetKBSetJQWall(walls), 2055);
    QVERIFY(!Walls().contains(QStringLiteral(":5000")));
    QCOMPARE(Svc()->NetKBRemoveJQWall(254), 0);
    walls = {5000};
    QCOMPARE(Svc()->NetKBSetJQWall(walls), 0);
    // Number 254, freed by removing wall 3's entry, is the only one left. The check on the end of
    // the text relies on the list coming in number order.
    QVERIFY(Walls().endsWith(QStringLiteral("254:5000")));
}

void TstSimKeyboard::survivesRestartAndReset()
{
    std::list<long long> keys = {Key(2, 3)};
    QCOMPARE(Svc()->NetKBSetCamera(keys), 0);
    std::list<long long> walls = {1};
    QCOMPARE(Svc()->NetKBSetJQWall(walls), 0);
    QCOMPARE(Svc()->NetKBRemoveCamera(1), 0);

    QCOMPARE(RestartService(), 0);
    QCOMPARE(m_site->Login(), 0);
    // Number 1 is still missing: the removal was stored as well as the additions, and the restart
    // did not bring the initial entry back.
    QCOMPARE(Cameras(), QStringLiteral("2:1/4:1 3:2/3:0 10:2/5:0"));
    QCOMPARE(Walls(), QStringLiteral("1:2 2:1"));

    QVERIFY(SimControl::ResetSite());
    QCOMPARE(Cameras(), QStringLiteral("1:1/3:0 2:1/4:1 10:2/5:0"));
    QCOMPARE(Walls(), QStringLiteral("1:2"));
}

void TstSimKeyboard::updateKinds_data()
{
    QTest::addColumn<int>("what");  // 0 device status, 1 channel status, 2 rename, 3 decoders, 4 walls
    QTest::addColumn<long long>("id");
    QTest::addColumn<long long>("kind");
    QTest::newRow("camera status") << 0 << 3LL << 2LL;
    QTest::newRow("recorder status") << 0 << 1LL << 2LL;
    QTest::newRow("KVJ status") << 0 << 23LL << 128LL;
    QTest::newRow("other decoder status") << 0 << 24LL << 32768LL;
    // A channel id has the channel number in the high half and the device in the low half, so this
    // is channel 1 of device 3. The kind follows the device: channel 1 of device 23 gives 128, as
    // device 23 itself does.
    QTest::newRow("channel status") << 1 << ((1LL << 32) | 3) << 2LL;
    QTest::newRow("decoder channel status") << 1 << ((1LL << 32) | 23) << 128LL;
    QTest::newRow("device rename") << 2 << 5LL << 2LL;
    QTest::newRow("decoders changed") << 3 << 0LL << 32768LL;
    QTest::newRow("wall changed") << 4 << 2LL << 32768LL;
}

void TstSimKeyboard::updateKinds()
{
    QFETCH(int, what);
    QFETCH(long long, id);
    QFETCH(long long, kind);
    Recorder recorder;
    QCOMPARE(Svc()->NetKBAttachDeviceUpdateEvent(&recorder), 0);
    switch (what) {
    case 0: QVERIFY(SimControl::SetDeviceStatus(id, 2005)); break;
    case 1: QVERIFY(SimControl::SetChannelStatus(id, 2005)); break;
    case 2: QVERIFY(SimControl::RenameDevice(id, QStringLiteral("Renamed"))); break;
    case 3:
        // Raised directly, without changing any decoder; the row's id is not used.
        SimControl::RaiseEvent(SvcEvent::Decoders::kGroup, SvcEvent::Decoders::kChanged);
        break;
    default: {
        CVideoWallInfo wall;
        // The wall is read first so that the edit sends back its other fields unchanged and alters
        // just the name.
        QCOMPARE(Svc()->VideoWallGetWall(id, wall), 0);
        wall.strName = "PZ Wall 2";
        QCOMPARE(Svc()->VideoWallEditWall(wall), 0);
    }
    }
    QVERIFY(SimControl::FlushEvents(kServiceWaitMs));
    // Compares the whole list, so a second notification for one change fails the test just as a
    // wrong kind does.
    QCOMPARE(recorder.Take(), std::vector<long long>{kind});
    // Other events bring none; after detaching nothing arrives.
    SimControl::RaiseEvent(SvcEvent::Devices::kGroup, SvcEvent::Devices::kChanged);
    QCOMPARE(Svc()->NetKBDetachDeviceUpdateEvent(&recorder), 0);
    QVERIFY(SimControl::SetDeviceStatus(3, 0));
    QVERIFY(SimControl::FlushEvents(kServiceWaitMs));
    QVERIFY(recorder.Take().empty());
}

void TstSimKeyboard::namesAndStreams()
{
    CCameraBean camera;
    QCOMPARE(Svc()->GroupGetCamera(Key(2, 5), camera), 0);
    QCOMPARE(QString::fromStdString(camera.strName), QStringLiteral("IPC-Hall"));
    // Device 5 exists but is not in group 1: the lookup needs the right group as well as the
    // device.
    QCOMPARE(Svc()->GroupGetCamera(Key(1, 5), camera), 8);
    QVERIFY(SimControl::RenameDevice(5, QStringLiteral("Hall \u5927")));
    QCOMPARE(Svc()->GroupGetCamera(Key(2, 5), camera), 0);
    // The renamed device's name shows up as the camera's name. U+5927 takes three bytes in UTF-8,
    // so this also checks that the text is not cut or re-encoded on the way.
    QCOMPARE(QString::fromUtf8(camera.strName.c_str()), QStringLiteral("Hall \u5927"));

    int n = 0;
    QCOMPARE(Svc()->DevGetMaxStreamNum(3, n), 0);
    QCOMPARE(n, 3);
    // Channel 1 of device 3: lowering its stream count from 3 to 2 lowers the maximum reported for
    // the device.
    QVERIFY(SimControl::SetChannelStreams((1LL << 32) | 3, 2));
    QCOMPARE(Svc()->DevGetMaxStreamNum(3, n), 0);
    QCOMPARE(n, 2);
    QCOMPARE(Svc()->DevGetMaxStreamNum(999, n), 8);
}

HALVERN_TEST_GUILESS_MAIN(TstSimKeyboard)
#include "tst_sim_keyboard.moc"
} // namespace tst_sim_keyboard
