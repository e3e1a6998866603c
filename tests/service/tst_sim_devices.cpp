// Device and camera-group writes of the simulated site: what is stored across a
// restart, the events they raise, refusals, sealed passwords and large group ids.
#include <QFile>
#include <QThread>
#include <QtTest>
#include <mutex>

#include "svc_events.h"
#include "test_main.h"
#include "test_site.h"

namespace tst_sim_devices {

namespace {

// Checks device and camera-group writes by reading them back, mostly after a restart, and by the
// events they raise. Every test starts from a fresh TestSite with a login; DeviceSink collects
// events as SeenEvent records on the delivering thread, and the tests read them after a flush and
// a detach. Refused writes are compared with a snapshot taken beforehand. Group members are
// identified by a key with the group id in the upper 32 bits and the device id in the lower, and
// several tests take such keys apart.
struct SeenEvent {
    int type;
    long long w1;
    long long w2;
    bool libraryThread;
};

// Records events in order of arrival, each with a note on whether it came from a thread other than
// the application's. The list is public: the tests read it without the lock, but only after
// FlushEvents() and DetachServiceEvent().
class DeviceSink : public IObserver<CEventBean>
{
public:
    void Update(CEventBean& event) override
    {
        std::lock_guard<std::mutex> lock(mutex);
        events.push_back({event.nType, event.w1, event.w2, QThread::currentThread() != QCoreApplication::instance()->thread()});
    }
    std::mutex mutex;
    std::vector<SeenEvent> events;
};

CServiceManager* Svc()
{
    return CServiceManager::GetInstance();
}

int Restart()
{
    return RestartService();
}

// Gives -1 when the list cannot be read, which no real count can equal.
int Count(int category)
{
    std::list<long long> ids;
    if (Svc()->DevGetDeviceList(category, ids) != 0)
        return -1;
    return int(ids.size());
}

// Builds a device that the site accepts as new. The id is set to a wrong value on purpose, so that
// a test can see it replaced by the one the site assigns.
CDeviceBean NewDevice(const char* name, const char* password)
{
    CDeviceBean dev;
    dev.lId = 99; // ignored
    dev.strName = name;
    dev.strAddress = "10.1.2.3";
    dev.nPort = 8000;
    dev.strUser = "admin";
    dev.strPassword = password;
    dev.nCategory = 0;
    // No type chosen: writesSurviveRestart() reads 2 back, so the site fills it in.
    dev.nType = -1;
    dev.nAddrType = 2;
    return dev;
}

// Holds a two-byte UTF-8 letter, so a password that went through a narrower encoding on its way to
// the store would come back changed. The letter r after the second escape is no hex digit and so
// ends it.
const char* const kSecret = "Sec\xc3\xa9ret-71x";

} // namespace

class TstSimDevices : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void demoFields();
    void writesSurviveRestart();
    void eventsFromNotifier();
    void refusalsChangeNothing_data();
    void refusalsChangeNothing();
    void storeHoldsNoPlainPassword();
    void bigGroupIdsGiveWholeKeys();
    void membershipWritesSurviveRestart();
    void importNamesDevices_data();
    void importNamesDevices();

private:
    // Made anew by init() and deleted by cleanup(), so no write of one test or row is seen by the
    // next.
    TestSite* m_site = nullptr;
};

void TstSimDevices::init()
{
    m_site = new TestSite;
    QVERIFY(m_site->IsValid());
    QCOMPARE(m_site->Login(), 0);
}

void TstSimDevices::cleanup()
{
    delete m_site;
}

void TstSimDevices::demoFields()
{
    CDeviceBean dev;
    QCOMPARE(Svc()->DevGetElement(3, dev), 0);
    QVERIFY(!dev.strModel.empty());
    QVERIFY(!dev.deviceConfig.empty());
    QVERIFY(!dev.strVersion.empty());
    QVERIFY(!dev.strUser.empty());
    QVERIFY(!dev.strPassword.empty());
    QVERIFY(!dev.strCameraKey.empty());
    QCOMPARE(dev.nAddrType, 1);
    QVERIFY(dev.strAddress2.empty());
    QCOMPARE(Svc()->DevGetElement(5, dev), 0);
    // The bean still held the key of device 3, so this also shows that a lookup clears fields the
    // new device does not have.
    QVERIFY(dev.strCameraKey.empty());
    QVERIFY(Count(0) > 0);
    QVERIFY(Count(1) > 0);
    QCOMPARE(Count(0) + Count(1) < 64, true);
}

// Makes all its writes first, then restarts once and reads everything back: one device added and
// edited, another added and deleted, and a group that lost its only member.
void TstSimDevices::writesSurviveRestart()
{
    const int encoders = Count(0);
    CDeviceBean dev = NewDevice("Gate-2", kSecret);
    QCOMPARE(Svc()->DevAddElement(dev, 2), 0);
    // The bean is passed by reference and comes back with the assigned id, which the later calls
    // rely on.
    QVERIFY(dev.lId != 99 && dev.lId > 0);
    const long long id = dev.lId;

    CGroupBean group;
    group.strName = "Lobby";
    QCOMPARE(Svc()->GroupAddElement(group), 0);
    // The demo groups take ids 1 to 3, so a new one must lie above them.
    QVERIFY(group.lId > 3);

    CDeviceBean other = NewDevice("Gone", "x");
    // Put into the new group so that deleting the device must also remove it from the group, which
    // is checked after the restart.
    QCOMPARE(Svc()->DevAddElement(other, group.lId), 0);
    // The same id twice counts as one deletion and not as an unknown device the second time.
    std::list<long long> ids{other.lId, other.lId};
    QCOMPARE(Svc()->DevDelElements(ids), 0);

    dev.strName = "Gate-2b";
    dev.strAddress = "gate.example";
    dev.nPort = 81;
    dev.strUser = "root";
    QCOMPARE(Svc()->DevModifyElement(dev), 0);

    QCOMPARE(Restart(), 0);
    QCOMPARE(m_site->Login(), 0);
    CDeviceBean read;
    QCOMPARE(Svc()->DevGetElement(id, read), 0);
    QCOMPARE(read.strName, std::string("Gate-2b"));
    QCOMPARE(read.strAddress, std::string("gate.example"));
    QCOMPARE(read.nPort, 81);
    QCOMPARE(read.strUser, std::string("root"));
    QCOMPARE(read.strPassword, std::string(kSecret));
    QCOMPARE(read.nType, 2);
    QCOMPARE(read.nCategory, 0);
    QCOMPARE(read.nAddrType, 2);
    // Two devices were added and one deleted, hence one more than at the start.
    QCOMPARE(Count(0), encoders + 1);
    std::list<CChannelBean> channels;
    QCOMPARE(Svc()->DevGetChannelList(id, 0, 0, channels), 0);
    QCOMPARE(int(channels.size()), 1);
    // The channel keeps the name the device had when it was added; renaming the device to
    // "Gate-2b" does not reach it.
    QCOMPARE(channels.front().strName, std::string("Gate-2"));
    QCOMPARE(channels.front().nStatus, 0);

    CGroupBean gate;
    QCOMPARE(Svc()->GroupGetElement(2, gate), 0);
    // The new device is appended after the members group 2 already had, under the key made of
    // group 2 and its id.
    QCOMPARE(gate.lstCamera.back().lId, (2LL << 32) | id);
    CGroupBean lobby;
    QCOMPARE(Svc()->GroupGetElement(group.lId, lobby), 0);
    QCOMPARE(lobby.strName, std::string("Lobby"));
    QVERIFY(lobby.lstCamera.empty());
    // Compare with the emptied group above: the device is unknown both by element and by channel
    // list.
    QCOMPARE(Svc()->DevGetElement(other.lId, read), 8);
    QCOMPARE(Svc()->DevGetChannelList(other.lId, 0, 0, channels), 8);
}

void TstSimDevices::eventsFromNotifier()
{
    DeviceSink sink;
    Svc()->AttachServiceEvent(&sink, SvcEvent::Devices::kGroup);
    CDeviceBean dev = NewDevice("Ev", "p");
    QCOMPARE(Svc()->DevAddElement(dev, -1), 0);
    // Flushed after each write, so the events of one write have arrived before the next begins.
    QVERIFY(SimControl::FlushEvents());
    CDeviceBean grouped = NewDevice("Ev2", "p");
    QCOMPARE(Svc()->DevAddElement(grouped, 3), 0);
    QVERIFY(SimControl::FlushEvents());
    QCOMPARE(Svc()->DevModifyElement(dev), 0);
    QVERIFY(SimControl::FlushEvents());
    // The first id is repeated at the end; the expected list has one delete event for it.
    std::list<long long> ids{dev.lId, grouped.lId, dev.lId};
    QCOMPARE(Svc()->DevDelElements(ids), 0);
    QVERIFY(SimControl::FlushEvents());
    CGroupBean group;
    group.strName = "New";
    QCOMPARE(Svc()->GroupAddElement(group), 0);
    QVERIFY(SimControl::FlushEvents());
    Svc()->DetachServiceEvent(&sink, SvcEvent::Devices::kGroup);

    // The full sequence, 13 events for five writes. With type 34 the third value tells the change:
    // 0 for added, 1 for deleted, 2 for modified. Type 36 follows only where a group is written
    // to, so the plain add, the edit and the delete go without it.
    const std::vector<std::tuple<int, long long, long long>> expected{{34, dev.lId, 0}, {35, 0, 0}, // add, no group
        {34, grouped.lId, 0}, {35, 0, 0}, {36, 0, 0}, // add into a group
        {34, dev.lId, 2}, {2, dev.lId, 0}, {35, 0, 0}, // modify
        {34, dev.lId, 1}, {34, grouped.lId, 1}, {35, 0, 0}, // delete, a duplicate once
        {35, 0, 0}, {36, 0, 0}}; // group add
    // Compared first: QCOMPARE leaves the test when it fails, so the loop below cannot index past
    // the end of the events.
    QCOMPARE(sink.events.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        QCOMPARE(sink.events[i].type, std::get<0>(expected[i]));
        QCOMPARE(sink.events[i].w1, std::get<1>(expected[i]));
        QCOMPARE(sink.events[i].w2, std::get<2>(expected[i]));
        QVERIFY(sink.events[i].libraryThread);
    }
}

void TstSimDevices::refusalsChangeNothing_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("operation");
    QTest::addColumn<int>("result");

    // The arguments used for these operations are otherwise valid, so the missing right is the
    // only ground for refusal.
    for (const char* op : {"add", "modify", "delete", "group", "groupDelete", "groupImport", "groupDeleteCamera"})
        QTest::addRow("operator: %s", op) << "op-none" << op << 2026;
    // Group 1 is the default group, and even the administrator cannot delete it.
    QTest::newRow("delete the default group") << "admin"
                                              << "groupDeleteDefault" << 4;
    QTest::newRow("import naming no device") << "admin"
                                             << "groupImportUnknown" << 8;
    QTest::newRow("import into an unknown group") << "admin"
                                                  << "groupImportNoGroup" << 8;
    QTest::newRow("add into an unknown group") << "admin"
                                               << "addUnknownGroup" << 8;
    QTest::newRow("delete with an unknown id") << "admin"
                                               << "deleteUnknown" << 8;
    QTest::newRow("modify an unknown device") << "admin"
                                              << "modifyUnknown" << 8;
    QTest::newRow("taken group name") << "admin"
                                      << "groupTaken" << 2033;
    // The name is given in another case, so the comparison must ignore case.
    QTest::newRow("default group name") << "admin"
                                        << "groupDefault" << 2033;
}

// Takes a snapshot, runs the one operation named by the row, and compares the site with the
// snapshot. A new row needs a branch of its own or one of the names the last branches tell apart.
void TstSimDevices::refusalsChangeNothing()
{
    QFETCH(QString, user);
    QFETCH(QString, operation);
    QFETCH(int, result);

    if (user != QLatin1String("admin"))
        QCOMPARE(m_site->Login(user.toStdString(), kDemoPassword), 0);
    // Read after the login, so that both snapshots are seen with the rights of the same user.
    const int encoders = Count(0);
    std::list<CGroupBean> groupsBefore;
    QCOMPARE(Svc()->GroupQueryElement(groupsBefore, 1), 0);
    CDeviceBean before;
    QCOMPARE(Svc()->DevGetElement(3, before), 0);

    CDeviceBean dev = NewDevice("R", "p");
    CDeviceBean changed = before;
    changed.strName = "Renamed";
    CGroupBean group;
    std::list<long long> ids{3, 4};
    // Equal to none of the expected results, so a branch that forgot to set it would fail.
    int rc = -1;
    if (operation == "add")
        rc = Svc()->DevAddElement(dev, -1);
    else if (operation == "addUnknownGroup")
        rc = Svc()->DevAddElement(dev, 777);
    else if (operation == "modify")
        rc = Svc()->DevModifyElement(changed);
    else if (operation == "modifyUnknown") {
        changed.lId = 777;
        rc = Svc()->DevModifyElement(changed);
    } else if (operation == "delete")
        rc = Svc()->DevDelElements(ids);
    else if (operation == "deleteUnknown") {
        // Appended after two real devices: if the service deleted as it went, devices 3 and 4
        // would be gone when they are looked up below.
        ids.push_back(777);
        rc = Svc()->DevDelElements(ids);
    } else if (operation == "groupDelete")
        rc = Svc()->GroupDelElement(2);
    else if (operation == "groupDeleteDefault")
        rc = Svc()->GroupDelElement(1);
    else if (operation.startsWith("groupImport")) {
        // Serves three operations. The good entries, a device id and a camera key text, are used
        // both for the user without rights and for the unknown group, so only the group number or
        // the right can be the cause.
        std::list<CCameraInfo> cameras(2);
        cameras.front().strId = operation == "groupImportUnknown" ? "777" : "6";
        cameras.back().strId = operation == "groupImportUnknown" ? "CK-777" : "CK-12";
        rc = Svc()->GroupImportCamera(operation == "groupImportNoGroup" ? 777 : 3, cameras);
    } else if (operation == "groupDeleteCamera") {
        // Both keys name real members, device 3 of group 2 and device 4 of group 1, so a deletion
        // that went through would shorten two lists.
        std::list<long long> keys{(2LL << 32) | 3, (1LL << 32) | 4};
        rc = Svc()->GroupDeleteCamera(keys);
    } else {
        // The remaining names end here: a free name for the user without rights, a taken one, and
        // the default group's.
        group.strName = operation == "group" ? "Fresh" : operation == "groupTaken" ? "Gate" : "default GROUP";
        rc = Svc()->GroupAddElement(group);
    }
    QCOMPARE(rc, result);

    QCOMPARE(Count(0), encoders);
    CDeviceBean after;
    QCOMPARE(Svc()->DevGetElement(3, after), 0);
    // The whole bean is compared, so any field changed by a refused edit would show, not just the
    // name.
    QVERIFY(after == before);
    QCOMPARE(Svc()->DevGetElement(4, after), 0);
    std::list<CGroupBean> groupsAfter;
    QCOMPARE(Svc()->GroupQueryElement(groupsAfter, 1), 0);
    // Equal sizes are needed by the loop, which only tests the end of the first list while
    // stepping through both.
    QCOMPARE(groupsAfter.size(), groupsBefore.size());
    for (auto a = groupsAfter.begin(), b = groupsBefore.begin(); a != groupsAfter.end(); ++a, ++b) {
        QCOMPARE(a->lId, b->lId);
        QCOMPARE(a->lstCamera.size(), b->lstCamera.size());
    }
}

// Looks for two passwords, one just added and one from the demo data, in the raw bytes of the
// store and then in the log.
void TstSimDevices::storeHoldsNoPlainPassword()
{
    CDeviceBean dev = NewDevice("Sealed", kSecret);
    QCOMPARE(Svc()->DevAddElement(dev, -1), 0);
    CDeviceBean demo;
    QCOMPARE(Svc()->DevGetElement(1, demo), 0);
    // An empty password would be found in any bytes, so the searches below need a real one.
    QVERIFY(!demo.strPassword.empty());
    CServiceManager::DelInstance(); // the store is closed and its log written
    // SQLite removes the -wal file when the last connection closes in good order, so it may well
    // be absent here.
    for (const QString& name : {QStringLiteral("store.sqlite"), QStringLiteral("store.sqlite-wal")}) {
        QFile file(SimControl::DataRoot() + QLatin1Char('/') + name);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QByteArray bytes = file.readAll();
        QVERIFY(!bytes.contains(kSecret));
        QVERIFY(!bytes.contains(QByteArray::fromStdString(demo.strPassword)));
    }
    // The service is brought up again on the same store before the log is read, so lines written
    // while it opens are searched too.
    QCOMPARE(Svc()->StartupService(), 0);
    for (const QString& line : SimControl::LogLines()) {
        // Decoded as UTF-8 because the log lines are QStrings; otherwise the accented letter could
        // not match.
        QVERIFY2(!line.contains(QString::fromUtf8(kSecret)), qPrintable(line));
        QVERIFY2(!line.contains(QString::fromStdString(demo.strPassword)), qPrintable(line));
    }
}

// A group id of 2^31 or more sets the top bit of the 64-bit key, so the signed key is negative.
// The test makes sure that both halves can still be recovered.
void TstSimDevices::bigGroupIdsGiveWholeKeys()
{
    // Must come before the group is added, since it decides which id the new group gets.
    SimControl::SetBigIds(true);
    CGroupBean group;
    group.strName = "High";
    QCOMPARE(Svc()->GroupAddElement(group), 0);
    QVERIFY(group.lId >= (1LL << 31));
    QVERIFY(group.lId < (1LL << 32));
    CDeviceBean dev = NewDevice("InHigh", "p");
    QCOMPARE(Svc()->DevAddElement(dev, group.lId), 0);
    CGroupBean read;
    QCOMPARE(Svc()->GroupGetElement(group.lId, read), 0);
    QCOMPARE(int(read.lstCamera.size()), 1);
    // Made unsigned before the shift: for group 2147483648 a signed shift would normally give
    // -2147483648 instead.
    const unsigned long long key = static_cast<unsigned long long>(read.lstCamera.front().lId);
    QCOMPARE(static_cast<long long>(key >> 32), group.lId);
    QCOMPARE(static_cast<long long>(key & 0xFFFFFFFFULL), dev.lId);
}

namespace {

// The device ids of a group in stored order. Errors come back as a one-element list that no
// expected list equals: -1 when the group cannot be read, -2 when a key carries another group in
// its upper half. For group 3 the key 12884901894 gives device 6.
std::list<long long> MemberDevices(long long group)
{
    std::list<long long> out;
    CGroupBean read;
    if (Svc()->GroupGetElement(group, read) != 0)
        return {-1};
    for (const CCameraBean& camera : read.lstCamera) {
        if (static_cast<long long>(static_cast<unsigned long long>(camera.lId) >> 32) != group)
            return {-2};
        out.push_back(camera.lId & 0xFFFFFFFFLL);
    }
    return out;
}

} // namespace

// Runs five group writes while the sink listens, then restarts and checks the members of each
// group. The group that is filled and deleted again shows that neither its members nor its id
// return later.
void TstSimDevices::membershipWritesSurviveRestart()
{
    DeviceSink sink;
    Svc()->AttachServiceEvent(&sink, SvcEvent::Devices::kGroup);
    std::list<CCameraInfo> cameras(2);
    cameras.front().strId = "6";
    cameras.back().strId = "CK-12";
    QCOMPARE(Svc()->GroupImportCamera(3, cameras), 0);
    // Only the first key is expected to remove a member. The other two must neither fail the call
    // nor touch another group: device 3, named with group 7, is still in groups 1 and 2
    // afterwards.
    std::list<long long> keys{(2LL << 32) | 5, (2LL << 32) | 99, (7LL << 32) | 3};
    QCOMPARE(Svc()->GroupDeleteCamera(keys), 0);
    CGroupBean lobby;
    lobby.strName = "Lobby";
    QCOMPARE(Svc()->GroupAddElement(lobby), 0);
    QCOMPARE(Svc()->GroupImportCamera(lobby.lId, cameras), 0);
    QCOMPARE(Svc()->GroupDelElement(lobby.lId), 0);
    QVERIFY(SimControl::FlushEvents());
    Svc()->DetachServiceEvent(&sink, SvcEvent::Devices::kGroup);
    // Even positions must hold 35 and odd ones 36, so a write that sent just one of the pair would
    // shift all that follow.
    QCOMPARE(int(sink.events.size()), 10); // 35 then 36 for each of the five writes
    for (size_t i = 0; i < sink.events.size(); ++i)
        QCOMPARE(sink.events[i].type, i % 2 ? 36 : 35);

    QCOMPARE(Restart(), 0);
    QCOMPARE(m_site->Login(), 0);
    QCOMPARE(MemberDevices(3), (std::list<long long>{6, 12}));
    QCOMPARE(MemberDevices(2), (std::list<long long>{3, 7}));
    QCOMPARE(MemberDevices(1), (std::list<long long>{3, 4}));
    CGroupBean gone;
    QCOMPARE(Svc()->GroupGetElement(lobby.lId, gone), 8);
    // A group made later gets a new id and starts empty.
    CGroupBean again;
    again.strName = "Again";
    QCOMPARE(Svc()->GroupAddElement(again), 0);
    // The id must exceed that of the deleted group even after the restart, so old keys cannot
    // point into the new group.
    QVERIFY(again.lId > lobby.lId);
    QCOMPARE(MemberDevices(again.lId), std::list<long long>());
}

void TstSimDevices::importNamesDevices_data()
{
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<int>("result");
    QTest::addColumn<QList<long long>>("members");

    // Channel 1 of device 6, which is 4294967302; the import must reduce it to the device.
    const QString channelOf6 = QString::number((1LL << 32) | 6);
    QTest::newRow("channel id") << QStringList{channelOf6} << 0 << QList<long long>{6};
    QTest::newRow("device id") << QStringList{"8"} << 0 << QList<long long>{8};
    QTest::newRow("camera key text") << QStringList{"CK-4"} << 0 << QList<long long>{4};
    // Device id, channel id 4294967299 and key text all lead to device 3, which is stored a single
    // time.
    QTest::newRow("one device named three ways stays once")
        << QStringList{"3", QString::number((1LL << 32) | 3), "CK-3"} << 0 << QList<long long>{3};
    // One known entry is enough for success; the empty and the unknown ones before it are passed
    // over.
    QTest::newRow("unknown entries skipped") << QStringList{"", "777", "CK-777", "9"} << 0 << QList<long long>{9};
    // Device 5 has no camera key, so even "CK-5" names nothing and the call is refused.
    QTest::newRow("nothing known") << QStringList{"777", "CK-5", "x"} << 8 << QList<long long>{};
}

void TstSimDevices::importNamesDevices()
{
    QFETCH(QStringList, entries);
    QFETCH(int, result);
    QFETCH(QList<long long>, members);

    std::list<CCameraInfo> cameras;
    for (const QString& entry : entries) {
        CCameraInfo camera;
        camera.strId = entry.toStdString();
        cameras.push_back(camera);
    }
    QCOMPARE(Svc()->GroupImportCamera(3, cameras), result);
    // Group 3 has no members in the demo site, so the list must equal the row's devices exactly,
    // order included.
    QCOMPARE(MemberDevices(3), std::list<long long>(members.begin(), members.end()));
}

HALVERN_TEST_GUILESS_MAIN(TstSimDevices)
#include "tst_sim_devices.moc"
} // namespace tst_sim_devices
