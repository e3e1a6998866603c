// Network discovery of the simulated site: answers per probe and range, the device
// that answers every other probe, address checks, address changes, and detaching.
#include <QThread>
#include <QtTest>
#include <atomic>
#include <mutex>

#include "svc_common_util.h"
#include "test_main.h"
#include "test_site.h"

namespace tst_sim_discovery {

namespace {

// Sends discovery probes through the service and compares the answers that reach an observer with
// the simulated network. Each test builds its own TestSite, attaches a DiscoverySink, probes, and
// calls FlushEvents() before it reads the answers, because they arrive on another thread. The sink
// must be detached before it goes out of scope, and it has to be attached again after a restart.
// Address changes and the site's own device check are tested here as well, since both deal with
// the addresses that a probe reports.
CServiceManager* Svc()
{
    return CServiceManager::GetInstance();
}

// Collects answers under a mutex and can be slowed down, so that a test can act in the middle of a
// delivery.
class DiscoverySink : public IObserver<CDiscoveryBean>
{
public:
    void Update(CDiscoveryBean& bean) override
    {
        // Sleeps before taking the lock, so a test that polls the answers is not held up
        // meanwhile.
        if (delayMs > 0)
            QThread::msleep(static_cast<unsigned long>(delayMs));
        std::lock_guard<std::mutex> lock(mutex);
        answers.push_back(bean);
        // Once false it stays false, so a single answer delivered on the application's thread is
        // enough to fail the check.
        offGui = offGui && QThread::currentThread() != QCoreApplication::instance()->thread();
    }
    // Sorted as text, since the tests compare which addresses answered and not in which order they
    // did.
    QStringList Addresses()
    {
        std::lock_guard<std::mutex> lock(mutex);
        QStringList list;
        for (const CDiscoveryBean& b : answers)
            list << QString::fromStdString(b.strAddress);
        list.sort();
        return list;
    }
    std::mutex mutex;
    std::vector<CDiscoveryBean> answers;
    bool offGui = true;
    // Set before the sink is attached, because Update() reads it without the lock.
    int delayMs = 0;
};

CDiscoveryBean Device(const char* address, const char* serial)
{
    CDiscoveryBean b;
    b.strAddress = address;
    b.strSerial = serial;
    b.strModel = "M1";
    b.nPort = 80;
    return b;
}

}  // namespace

class TestSimDiscovery : public QObject
{
    Q_OBJECT

private slots:
    void demoNetworkAnswersOncePerDevicePerProbe();
    void rangeProbe();
    void checkExistAndName();
    void modifyAddress_data();
    void modifyAddress();
    void detachedObserverGetsNothing();
};

void TestSimDiscovery::demoNetworkAnswersOncePerDevicePerProbe()
{
    // No login follows: probing works without a session.
    TestSite site;
    QVERIFY(site.IsValid());
    DiscoverySink sink;
    QCOMPARE(Svc()->DevOnvifAttachEvent(&sink), 0);
    QCOMPARE(Svc()->DevOnvifDiscovery(), 0);
    QVERIFY(SimControl::FlushEvents(kServiceWaitMs));
    QCOMPARE(sink.Addresses().size(), 10);
    QVERIFY(sink.offGui);
    int kvj = 0;
    for (const CDiscoveryBean& b : sink.answers)
        kvj += b.strLineCode == "KVJ" ? 1 : 0;
    // Two of the ten answers carry this line code.
    QCOMPARE(kvj, 2);
    // The second probe misses the device that answers every other probe.
    sink.answers.clear();
    QCOMPARE(Svc()->DevOnvifDiscovery(), 0);
    QVERIFY(SimControl::FlushEvents(kServiceWaitMs));
    // One fewer than the ten of the first probe, and the next check names the device that was left
    // out.
    QCOMPARE(sink.Addresses().size(), 9);
    QVERIFY(!sink.Addresses().contains("192.168.0.40"));
    // Replaced network, kept across a restart.
    SimControl::SetDiscoveryNetwork({Device("10.0.0.5", "A"), Device("10.0.0.6", "B")});
    // Detached from the service that is about to go and attached to the one that replaces it.
    QCOMPARE(Svc()->DevOnvifDetachEvent(&sink), 0);
    QCOMPARE(RestartService(), 0);
    QCOMPARE(Svc()->DevOnvifAttachEvent(&sink), 0);
    // Emptied so that the comparison below sees only answers from the replaced network.
    sink.answers.clear();
    QCOMPARE(Svc()->DevOnvifDiscovery(), 0);
    QVERIFY(SimControl::FlushEvents(kServiceWaitMs));
    QCOMPARE(sink.Addresses(), QStringList({"10.0.0.5", "10.0.0.6"}));
    QCOMPARE(Svc()->DevOnvifDetachEvent(&sink), 0);
}

void TestSimDiscovery::rangeProbe()
{
    TestSite site;
    QVERIFY(site.IsValid());
    DiscoverySink sink;
    QCOMPARE(Svc()->DevOnvifAttachEvent(&sink), 0);
    // Both ends belong to the range: .12 and .21 are themselves among the expected answers.
    QCOMPARE(Svc()->DevOnvifDiscovery(CCommonUtil::ToULongIp("192.168.0.12"), CCommonUtil::ToULongIp("192.168.0.21")),
             0);
    QVERIFY(SimControl::FlushEvents(kServiceWaitMs));
    QCOMPARE(sink.Addresses(), QStringList({"192.168.0.12", "192.168.0.15", "192.168.0.18", "192.168.0.21"}));
    const auto calls = SimControl::CallsOf("DevOnvifDiscovery");
    QCOMPARE(calls.size(), size_t(1));
    QCOMPARE(QString::fromStdString(calls[0].args), QString("3232235532,3232235541"));
    QCOMPARE(Svc()->DevOnvifDetachEvent(&sink), 0);
}

void TestSimDiscovery::checkExistAndName()
{
    TestSite site;
    QVERIFY(site.IsValid());
    QVERIFY(site.Login() == 0);
    CDeviceBean probe;
    probe.nType = -1;
    probe.strAddress = "192.168.1.21";
    // 7 means that a device of the site already has this address. The next one answers probes but
    // has not been added, so it gives 0.
    QCOMPARE(Svc()->DevCheckExist(probe), 7);
    probe.strAddress = "192.168.0.10";
    QCOMPARE(Svc()->DevCheckExist(probe), 0);
    probe.strAddress = "";
    // An empty address matches no device.
    QCOMPARE(Svc()->DevCheckExist(probe), 0);
    QCOMPARE(QString::fromStdString(Svc()->MakeupDevCamName(1, "IPC-D210", "192.168.0.10")),
             QString("IPC-D210_192.168.0.10"));
}

void TestSimDiscovery::modifyAddress_data()
{
    QTest::addColumn<QString>("ip");
    QTest::addColumn<QString>("mask");
    QTest::addColumn<QString>("serial");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("answersAt");
    QTest::newRow("moved") << "192.168.0.99" << "255.255.255.0" << "SN0A10" << 0 << "192.168.0.99";
    // In the refused rows the device must still answer at its old address, so a change made before
    // the check would be noticed.
    QTest::newRow("bad ip") << "192.168.0" << "255.255.255.0" << "SN0A10" << 5045 << "192.168.0.10";
    QTest::newRow("bad mask") << "192.168.0.99" << "255.x.255.0" << "SN0A10" << 5045 << "192.168.0.10";
    QTest::newRow("unknown") << "192.168.0.99" << "255.255.255.0" << "NOPE" << 8 << "192.168.0.10";
}

void TestSimDiscovery::modifyAddress()
{
    QFETCH(QString, ip);
    QFETCH(QString, mask);
    QFETCH(QString, serial);
    QFETCH(int, result);
    QFETCH(QString, answersAt);
    TestSite site;
    QVERIFY(site.IsValid());
    // The address is right in every row, so the "unknown" row shows that a serial that does not
    // match is enough for refusal.
    CDeviceMarker marker;
    marker.strSerial = serial.toStdString();
    marker.strAddress = "192.168.0.10";
    marker.nPort = 80;
    CDeviceAddrBean addr;
    addr.strIp = ip.toStdString();
    addr.strMask = mask.toStdString();
    addr.strGateway = "192.168.0.1";
    QCOMPARE(Svc()->DevOnvifModifyIpAddr(marker, "admin", "secret", addr), result);
    const auto calls = SimControl::CallsOf("DevOnvifModifyIpAddr");
    QCOMPARE(calls.size(), size_t(1));
    // The password is passed to the call but must not appear in its recorded arguments.
    QVERIFY(!QString::fromStdString(calls[0].args).contains("secret"));

    DiscoverySink sink;
    QCOMPARE(Svc()->DevOnvifAttachEvent(&sink), 0);
    QCOMPARE(Svc()->DevOnvifDiscovery(), 0);
    QVERIFY(SimControl::FlushEvents(kServiceWaitMs));
    QCOMPARE(Svc()->DevOnvifDetachEvent(&sink), 0);
    // Stays false if the device does not answer at all, so a device lost by the change fails the
    // test too.
    bool found = false;
    for (const CDiscoveryBean& b : sink.answers)
        if (b.strSerial == "SN0A10")
            found = QString::fromStdString(b.strAddress) == answersAt;
    QVERIFY(found);
}

void TestSimDiscovery::detachedObserverGetsNothing()
{
    TestSite site;
    QVERIFY(site.IsValid());
    DiscoverySink sink;
    // With 20 ms spent on each answer, more are still waiting when the first is seen and the sink
    // is detached.
    sink.delayMs = 20;
    QCOMPARE(Svc()->DevOnvifAttachEvent(&sink), 0);
    QCOMPARE(Svc()->DevOnvifDiscovery(), 0);
    // Detach while answers are being delivered: it waits for a running Update, and
    // nothing arrives afterwards.
    QVERIFY(QTest::qWaitFor([&] {
        // Held only for one look at a time, so Update() can add its answer between two polls.
        std::lock_guard<std::mutex> lock(sink.mutex);
        return !sink.answers.empty();
    }, kServiceWaitMs));
    QCOMPARE(Svc()->DevOnvifDetachEvent(&sink), 0);
    size_t seen = 0;
    {
        // The block ends the lock before the next one below: std::mutex cannot be locked twice by
        // one thread, and a late Update() must be able to add its answer and be counted.
        std::lock_guard<std::mutex> lock(sink.mutex);
        seen = sink.answers.size();
    }
    // A whole new probe after the detach: neither its answers nor the rest of the first may reach
    // the sink.
    QCOMPARE(Svc()->DevOnvifDiscovery(), 0);
    QVERIFY(SimControl::FlushEvents(kServiceWaitMs));
    std::lock_guard<std::mutex> lock(sink.mutex);
    QCOMPARE(sink.answers.size(), seen);
}

HALVERN_TEST_GUILESS_MAIN(TestSimDiscovery)
#include "tst_sim_discovery.moc"
} // namespace tst_sim_discovery
