// The stand-in's side of the alarm views: second ids of devices and camera elements,
// and alarms with linked live view raised on the notifier thread.
#include <QThread>
#include <QtTest>
#include <atomic>

#include "svc_events.h"
#include "svc_manager.h"
#include "test_main.h"
#include "test_site.h"

namespace tst_alarm_sim_ops {

namespace {

// Checks two things on a demo site with admin logged in: the second id that a device lookup
// returns for an element, and the path of a link-live alarm from the simulator to an observer. For
// the latter, an alarm and its linked channels are raised, the observer copies them from the event
// on the notifying thread, and the test reads the copies after a flush. The site is rebuilt for
// each test and must be valid before the login.
class LinkObserver : public IObserver<CEventBean>
{
public:
    void Update(CEventBean& event) override
    {
        if (event.nType != SvcEvent::AlarmView::kLinkLive)
            return;
        onGuiThread = QThread::currentThread() == qApp->thread();
        // The two event words carry addresses of the alarm and of the list of links; copying both
        // here lets the test look at them after the call has returned.
        alarm = *reinterpret_cast<const CAlarmBean*>(event.w1);
        links = *reinterpret_cast<const std::list<CLinkLiveBean>*>(event.w2);
        // Counted last, so a count of 1 means the copies above are complete.
        ++count;
    }
    std::atomic<int> count{0};
    // Starts as true, so the thread check in the test passes only if an event really cleared it.
    bool onGuiThread = true;
    CAlarmBean alarm;
    std::list<CLinkLiveBean> links;
};

} // namespace

class TstAlarmSimOps : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup() { m_site.reset(); }
    void secondId_data();
    void secondId();
    void linkLiveEvent();

private:
    std::unique_ptr<TestSite> m_site;
};

void TstAlarmSimOps::init()
{
    m_site.reset(new TestSite);
    QVERIFY(m_site->IsValid());
    QCOMPARE(m_site->Login(), 0);
}

void TstAlarmSimOps::secondId_data()
{
    QTest::addColumn<qlonglong>("id");
    QTest::addColumn<qlonglong>("second");
    QTest::newRow("recorder") << 1LL << 1LL;
    QTest::newRow("camera 36865") << 6LL << 6LL;
    // For the two keyed devices the second id is the id plus 1000 (8 gives 1008); elsewhere it is
    // the id itself or -1.
    QTest::newRow("keyed 36866") << 8LL << 1008LL;
    QTest::newRow("keyed 36870") << 9LL << 1009LL;
    QTest::newRow("decoder") << 20LL << -1LL;
    QTest::newRow("alarm host") << 13LL << -1LL;
    QTest::newRow("video channel") << qlonglong(MakeChnId(1, 3)) << qlonglong(MakeChnId(1, 3));
    QTest::newRow("keyed device's channel") << qlonglong(MakeChnId(8, 2)) << qlonglong(MakeChnId(8, 2));
}

void TstAlarmSimOps::secondId()
{
    QFETCH(qlonglong, id);
    QFETCH(qlonglong, second);
    CDeviceBean device;
    QCOMPARE(CServiceManager::GetInstance()->DevGetElement(id, device), 0);
    QCOMPARE(device.lSecondId, second);
}

void TstAlarmSimOps::linkLiveEvent()
{
    CServiceManager* svc = CServiceManager::GetInstance();
    LinkObserver observer;
    QCOMPARE(svc->AttachServiceEvent(&observer, SvcEvent::AlarmView::kGroup), 0);
    CAlarmBean alarm;
    // 8589934597 needs more than 32 bits, so an id cut short on the way would fail the comparison.
    alarm.lAlarmId = (1LL << 33) + 5;
    alarm.nType = ALARM_TYPE_MOTION_START;
    alarm.lSrcId = MakeChnId(1, 1);
    alarm.strSrcName = "NVR-A:1";
    SimControl::RaiseLinkLive(alarm, {CLinkLiveBean(MakeChnId(1, 2), 10), CLinkLiveBean(MakeChnId(3, 1), 0)});
    // The event arrives on another thread; nothing of the observer may be read before this wait
    // succeeds.
    QVERIFY(SimControl::FlushEvents(kServiceWaitMs));
    QCOMPARE(observer.count.load(), 1);
    QVERIFY(!observer.onGuiThread);
    QCOMPARE(observer.alarm, alarm);
    QCOMPARE(observer.links.size(), size_t(2));
    QCOMPARE(observer.links.front().lChnId, MakeChnId(1, 2));
    QCOMPARE(observer.links.front().nPlayTime, 10);
    QCOMPARE(observer.links.back().nPlayTime, 0);
    QCOMPARE(svc->DetachServiceEvent(&observer, SvcEvent::AlarmView::kGroup), 0);
}

HALVERN_TEST_MAIN(TstAlarmSimOps)
#include "tst_alarm_sim_ops.moc"
} // namespace tst_alarm_sim_ops
