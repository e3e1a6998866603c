// Device maintenance of the simulated site: restarts with their events, clock offsets
// and their synchronisation, remote configuration requests, and the rights they need.
#include <QtTest>
#include <mutex>
#include <vector>

#include "control/sim_control.h"
#include "svc_events.h"
#include "svc_manager.h"
#include "test_main.h"
#include "test_site.h"

namespace tst_sim_dev_maintenance {

namespace {

// Drives device maintenance through the service facade and checks each outcome against what the
// simulated site reports. Each test runs on a fresh, logged-in TestSite: it sends a request
// through Svc(), then reads the effect back as a device status, a clock offset or a recorded call.
// Status changes are also gathered by an observer that may be called while the test is polling, so
// its list is guarded by a mutex. The ids below refer to devices of the demo site, and the
// expected codes depend on their starting states.
const long long kNvrA = 1;
const long long kNvrB = 2;
const long long kIpcYard = 4; // offline 2005
const long long kIpcHall = 5; // online 2014
const long long kNvrOld = 17; // offline 2009
const int kNoRight = 2026;

// Asked for at each use, so that no test keeps a pointer across RestartService().
CServiceManager* Svc()
{
    return CServiceManager::GetInstance();
}

// A status event as "type/device/status"; the list-changed event as its type.
QString StatusTold(long long device, int status)
{
    // Each arg() fills the lowest marker still left, so device 5 with status 2014 ends in
    // "/5/2014".
    return QStringLiteral("%1/%2/%3").arg(SvcEvent::Devices::kStatus).arg(device).arg(status);
}
QString Changed()
{
    return QString::number(SvcEvent::Devices::kChanged);
}

// Keeps two event types of the attached group and drops the rest, so that the counts in the test
// are not disturbed by other events.
struct StatusSink : public IObserver<CEventBean> {
    void Update(CEventBean& event) override
    {
        if (event.nType != SvcEvent::Devices::kStatus && event.nType != SvcEvent::Devices::kChanged)
            return;
        std::lock_guard<std::mutex> lock(mutex);
        seen.push_back(event.nType == SvcEvent::Devices::kStatus ? StatusTold(event.w1, int(event.w2)) : Changed());
    }
    // Returns a copy made under the lock, so the caller can search it while Update() goes on
    // appending.
    QStringList Seen()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return seen;
    }
    std::mutex mutex;
    QStringList seen;
};

// Needs an id the site knows, since the result of the lookup is not looked at.
int Status(long long device)
{
    CDeviceBean dev;
    Svc()->DevGetElement(device, dev);
    return dev.statusCode;
}

} // namespace

class TstSimDevMaintenance : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void rebootStepsAndEvents();
    void rebootRefusals_data();
    void rebootRefusals();
    void clockOffsets();
    void syncRefusals_data();
    void syncRefusals();
    void remoteConfig_data();
    void remoteConfig();

private:
    // Made by init() and deleted by cleanup(), so each test and each data row starts from an
    // unchanged demo site.
    TestSite* m_site = nullptr;
};

void TstSimDevMaintenance::init()
{
    m_site = new TestSite;
    QVERIFY(m_site->IsValid());
    QCOMPARE(m_site->Login(), 0);
}

void TstSimDevMaintenance::cleanup()
{
    delete m_site;
}

// Checks the restart twice: by polling the status, and by the events told on the way. The two
// devices start with different statuses, 0 and 2014, so a restart that merely set 0 at the end
// would fail.
void TstSimDevMaintenance::rebootStepsAndEvents()
{
    StatusSink sink;
    Svc()->AttachServiceEvent(&sink, SvcEvent::Devices::kGroup);
    // Must be set before the restart: the delay leaves time to read 2005 below before the devices
    // come back.
    SimControl::RebootDelay(200);
    std::list<long long> ids{kNvrA, kIpcHall};
    QCOMPARE(Svc()->DevRebootSystem(ids), 0);
    QCOMPARE(Status(kNvrA), 2005);
    QCOMPARE(Status(kIpcHall), 2005);
    // Each comes back with the status it had.
    QTRY_COMPARE_WITH_TIMEOUT(Status(kNvrA), 0, kServiceWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(Status(kIpcHall), 2014, kServiceWaitMs);
    // The store changes before its event is posted: wait for the four changes' events.
    QTRY_COMPARE_WITH_TIMEOUT(sink.Seen().count(Changed()), 4, kServiceWaitMs);
    // Events still queued are delivered before the sink is detached, so a fifth list change would
    // be seen by the final count.
    QVERIFY(SimControl::FlushEvents(kServiceWaitMs));
    Svc()->DetachServiceEvent(&sink, SvcEvent::Devices::kGroup);
    const QStringList seen = sink.Seen();
    // Only %1 is filled here; %2 stays open for the device number. The slash after it keeps device
    // 1 from also matching 17.
    const QString told = QStringLiteral("^%1/%2/").arg(SvcEvent::Devices::kStatus);
    // Filtered by device because only the order within one device is fixed here, not how the two
    // devices interleave.
    const QStringList nvr = seen.filter(QRegularExpression(told.arg(1)));
    QCOMPARE(nvr, QStringList({StatusTold(1, 2005), StatusTold(1, 0)}));
    QCOMPARE(seen.filter(QRegularExpression(told.arg(5))), QStringList({StatusTold(5, 2005), StatusTold(5, 2014)}));
    QCOMPARE(seen.count(Changed()), 4);
}

void TstSimDevMaintenance::rebootRefusals_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<QList<long long>>("ids");
    QTest::addColumn<int>("result");
    QTest::newRow("without right 28") << "manager2" << QList<long long>{kNvrA} << kNoRight;
    // The refused id comes after a good one, so a service that restarted devices while still
    // checking the list would be caught.
    QTest::newRow("unknown device") << "admin" << QList<long long>{kNvrA, 999} << 8;
    QTest::newRow("offline device") << "admin" << QList<long long>{kNvrA, kNvrOld} << 2009;
}

void TstSimDevMaintenance::rebootRefusals()
{
    QFETCH(QString, user);
    QFETCH(QList<long long>, ids);
    QFETCH(int, result);
    // The admin rows use the session opened by init(); the others must end it first.
    if (user != QLatin1String("admin")) {
        Svc()->SessionLogout();
        QCOMPARE(m_site->Login(user.toStdString(), kDemoPassword), 0);
    }
    std::list<long long> list(ids.begin(), ids.end());
    QCOMPARE(Svc()->DevRebootSystem(list), result);
    // Nothing restarts.
    QCOMPARE(Status(kNvrA), 0);
}

// Follows one offset through its life: 95 in the demo site, 0 after a sync, 95 again after
// ResetSite(), still 95 after a rename, and 0 again after a second sync and a service restart.
void TstSimDevMaintenance::clockOffsets()
{
    QCOMPARE(SimControl::ClockOffset(kNvrB), 95);
    QCOMPARE(SimControl::ClockOffset(kNvrA), 0);
    QCOMPARE(Svc()->DevSyncTime(kNvrB), 0);
    QCOMPARE(SimControl::ClockOffset(kNvrB), 0);
    // Stored: a restart keeps it, and an edit of the device keeps it.
    QVERIFY(SimControl::ResetSite());
    // The reset calls for a new login before the device can be edited.
    QCOMPARE(m_site->Login(), 0);
    CDeviceBean dev;
    QCOMPARE(Svc()->DevGetElement(kNvrB, dev), 0);
    dev.strName = "NVR-B2";
    QCOMPARE(Svc()->DevModifyElement(dev), 0);
    QCOMPARE(SimControl::ClockOffset(kNvrB), 95);
    QCOMPARE(Svc()->DevSyncTime(kNvrB), 0);
    QCOMPARE(RestartService(), 0);
    QCOMPARE(SimControl::ClockOffset(kNvrB), 0);
}

void TstSimDevMaintenance::syncRefusals_data()
{
    QTest::addColumn<long long>("device");
    QTest::addColumn<int>("pinned");
    QTest::addColumn<int>("result");
    // As a mask -1 has every bit set, so this row and the next are refused because of the device.
    QTest::newRow("offline") << kIpcYard << -1 << 2005;
    // The LL suffix matters: QTest compares the type of a value with its column, and a plain int
    // would not match.
    QTest::newRow("unknown") << 999LL << -1 << 8;
    // 1 << 15 is 32768, which leaves bit 16, counted from zero, clear.
    QTest::newRow("without bit 16") << kNvrB << (1 << 15) << kNoRight;
}

void TstSimDevMaintenance::syncRefusals()
{
    QFETCH(long long, device);
    QFETCH(int, pinned);
    QFETCH(int, result);
    SimControl::SetChannelRights(kNvrB, pinned);
    QCOMPARE(Svc()->DevSyncTime(device), result);
    // The offset of kNvrB is checked in every row, also where the sync named another device.
    QCOMPARE(SimControl::ClockOffset(kNvrB), 95);
}

void TstSimDevMaintenance::remoteConfig_data()
{
    QTest::addColumn<long long>("device");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("logged");
    QTest::newRow("online") << kNvrA << 0 << "1,0,http://";
    QTest::newRow("offline") << kIpcYard << 2005 << "4,0,http://";
    // An unknown device has no address, so the scheme is absent as well and the record ends after
    // the comma.
    QTest::newRow("unknown") << 999LL << 8 << "999,0,";
}

void TstSimDevMaintenance::remoteConfig()
{
    QFETCH(long long, device);
    QFETCH(int, result);
    QFETCH(QString, logged);
    CDeviceBean dev;
    // Read before the calls are cleared; for 999 the address is expected to stay empty.
    Svc()->DevGetElement(device, dev);
    SimControl::ClearCalls();
    QCOMPARE(Svc()->DevGotoRemoteConfig(device, 0), result);
    const auto calls = SimControl::CallsOf("DevGotoRemoteConfig");
    QCOMPARE(int(calls.size()), 1);
    // No address, no page: nothing is joined to an empty host.
    QCOMPARE(QString::fromStdString(calls.front().args), logged + QString::fromStdString(dev.strAddress));
}

HALVERN_TEST_GUILESS_MAIN(TstSimDevMaintenance)
#include "tst_sim_dev_maintenance.moc"
} // namespace tst_sim_dev_maintenance
