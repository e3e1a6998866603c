// Observer delivery of the simulated site: threads, order, detaching.
#include <QSemaphore>
#include <QtTest>
#include <atomic>
#include <mutex>
#include <set>
#include <thread>

#include "svc_events.h"
#include "test_main.h"
#include "test_site.h"

namespace tst_sim_events {

namespace {

// The observer recipe of the client: filter, copy to the heap, queue to an own slot.
// Copies still queued when the sink goes are freed with it.
class EventSink : public QObject, public IObserver<CEventBean>
{
    Q_OBJECT
public:
    explicit EventSink(int group) : m_group(group)
    {
        // Connected before it attaches, since an event may arrive the moment the group is
        // attached. The queued connection moves the work from the thread that calls Update to the
        // thread this sink lives in.
        connect(this, &EventSink::report_event, this, &EventSink::OnReportEvent, Qt::QueuedConnection);
        CServiceManager::GetInstance()->AttachServiceEvent(this, group);
    }
    ~EventSink() override
    {
        CServiceManager::GetInstance()->DetachServiceEvent(this, m_group);
        // No Update runs any more; what it queued never reaches the slot now.
        std::lock_guard<std::mutex> lock(m_pendingMutex);
        // The slot takes each copy out of the set before freeing it, so what is left here was
        // never handled and is freed once.
        for (CEventBean* event : m_pending)
            delete event;
    }

    void Update(CEventBean* event) override
    {
        updateThread = QThread::currentThread();
        ++updates;
        // The semaphore is released before the sleep and the flag set after it, so a test can
        // start its own call while Update is known to be still running.
        if (blockMs > 0) {
            entered.release();
            QThread::msleep(blockMs);
            finished = true;
        }
        // The slot runs after Update has returned, so it gets a heap copy of its own and nothing
        // depends on how long the caller's event lives.
        auto* copy = new CEventBean(*event);
        {
            std::lock_guard<std::mutex> lock(m_pendingMutex);
            // Must come before the emit: the slot may run at once on the other thread, and an
            // erase ahead of this insert would leave a freed pointer in the set for the destructor
            // to delete again.
            m_pending.insert(copy);
        }
        emit report_event(copy);
    }

    QThread* updateThread = nullptr;
    QThread* slotThread = nullptr;
    QList<int> handledTypes;
    std::atomic<int> updates{0};
    int blockMs = 0;
    QSemaphore entered;
    std::atomic<bool> finished{false};

signals:
    void report_event(CEventBean* event);

private slots:
    void OnReportEvent(CEventBean* event)
    {
        {
            std::lock_guard<std::mutex> lock(m_pendingMutex);
            m_pending.erase(event);
        }
        slotThread = QThread::currentThread();
        // Written only by the slot, on the sink's own thread, so a test on that thread reads it
        // without a lock.
        handledTypes << event->nType;
        delete event;
    }

private:
    int m_group;
    std::mutex m_pendingMutex;
    std::set<CEventBean*> m_pending;
};

// Stores the value straight from Update with no queue between, so a test reads the list only after
// it has flushed the events and detached.
class SoundSink : public IObserver<int>
{
public:
    void Update(int& on) override { values << on; }
    QList<int> values;
};

}  // namespace

class TstSimEvents : public QObject
{
    Q_OBJECT
private slots:
    void updateOffGuiThreadSlotOnGuiThread();
    void onlyAttachedGroupsInRaiseOrder();
    void detachWaitsForRunningUpdate();
    void listFormsAttachEveryGroup();
    void alarmSoundFollowsSetting();
    void shutdownWhileUpdateCallsGetInstance();
};

void TstSimEvents::updateOffGuiThreadSlotOnGuiThread()
{
    TestSite site;
    EventSink sink(SvcEvent::Panes::kGroup);
    SimControl::RaiseEvent(SvcEvent::Panes::kGroup, SvcEvent::Panes::kStatus, 0x1234, 0, 0);
    // The polling macro also runs the event loop, without which the queued slot would not be
    // called. Once the type is in the list, Update has long stored its thread, so the checks below
    // can read both pointers.
    QTRY_COMPARE_WITH_TIMEOUT(sink.handledTypes, QList<int>{62}, kServiceWaitMs);
    QVERIFY(sink.updateThread != nullptr);
    QVERIFY(sink.updateThread != QThread::currentThread());
    QCOMPARE(sink.slotThread, QThread::currentThread());
}

void TstSimEvents::onlyAttachedGroupsInRaiseOrder()
{
    TestSite site;
    EventSink devices(SvcEvent::Devices::kGroup);
    EventSink views(SvcEvent::Views::kGroup);
    // The types are out of numeric order on purpose: 35, 0, 36 tells raise order apart from a
    // sorted one.
    for (int type : {35, 0, 36})
        SimControl::RaiseEvent(SvcEvent::Devices::kGroup, type);
    SimControl::RaiseEvent(SvcEvent::Views::kGroup, SvcEvent::Views::kChanged);
    SimControl::RaiseEvent(SvcEvent::Sequences::kGroup, SvcEvent::Sequences::kChanged); // nobody listens
    QVERIFY(SimControl::FlushEvents());
    // The flush does not replace the polling, as the slots still need this thread's event loop.
    // The extra parentheses keep the macro from splitting the list at its commas.
    QTRY_COMPARE_WITH_TIMEOUT(devices.handledTypes, (QList<int>{35, 0, 36}), kServiceWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(views.handledTypes, QList<int>{59}, kServiceWaitMs);
}

void TstSimEvents::detachWaitsForRunningUpdate()
{
    TestSite site;
    auto* sink = new EventSink(SvcEvent::AlarmVoice::kGroup);
    sink->blockMs = 300;
    SimControl::RaiseEvent(SvcEvent::AlarmVoice::kGroup, SvcEvent::AlarmVoice::kVoiceTexts);
    // Waits until Update is inside its 300 ms sleep. A Detach that did not wait would then return
    // with the flag still false, and the next check would fail.
    QVERIFY(sink->entered.tryAcquire(1, kServiceWaitMs));
    CServiceManager::GetInstance()->DetachServiceEvent(sink, SvcEvent::AlarmVoice::kGroup);
    QVERIFY2(sink->finished, "Detach returned while Update was still running");

    const int seen = sink->updates;
    SimControl::RaiseEvent(SvcEvent::AlarmVoice::kGroup, SvcEvent::AlarmVoice::kVoiceTexts);
    QVERIFY(SimControl::FlushEvents());
    QCOMPARE(int(sink->updates), seen);
    QCOMPARE(SimControl::AttachedCount(5), 0);
    delete sink;  // detaches again: harmless
}

void TstSimEvents::listFormsAttachEveryGroup()
{
    TestSite site;
    struct Counter : IObserver<CEventBean> {
        std::atomic<int> n{0};
        // Atomic because events are delivered on another thread while the test reads the count on
        // this one.
        void Update(CEventBean&) override { ++n; }
    } counter;
    CServiceManager* svc = CServiceManager::GetInstance();
    QCOMPARE(svc->AttachServiceEvent(&counter, std::list<int>{SvcEvent::Emap::kGroup, SvcEvent::Devices::kGroup}), 0);
    SimControl::RaiseEvent(SvcEvent::Emap::kGroup, SvcEvent::Emap::kChanged);
    SimControl::RaiseEvent(SvcEvent::Devices::kGroup, SvcEvent::Devices::kChanged);
    SimControl::RaiseEvent(SvcEvent::Broadcast::kGroup, SvcEvent::Broadcast::kChanged);
    QVERIFY(SimControl::FlushEvents());
    // Three events were raised but the Broadcast group was not in the list, so only Emap and
    // Devices count. After the detach another Emap event must leave the count at 2.
    QCOMPARE(int(counter.n), 2);
    QCOMPARE(svc->DetachServiceEvent(&counter, std::list<int>{SvcEvent::Emap::kGroup, SvcEvent::Devices::kGroup}), 0);
    SimControl::RaiseEvent(SvcEvent::Emap::kGroup, SvcEvent::Emap::kChanged);
    QVERIFY(SimControl::FlushEvents());
    QCOMPARE(int(counter.n), 2);
    QCOMPARE(svc->AttachServiceEvent(nullptr, SvcEvent::Devices::kGroup), int(SVC_ERR_INVALID_PARAM));
}

void TstSimEvents::alarmSoundFollowsSetting()
{
    TestSite site;
    SoundSink sink;
    CServiceManager* svc = CServiceManager::GetInstance();
    svc->AlarmSoundAttachEvent(&sink);
    CAlarmParam alarm;
    // Read first, so that the writes below change the sound field alone and hand back the other
    // fields as they were.
    svc->GetSysConfig(SYS_CFG_ALARM, &alarm);
    QCOMPARE(alarm.nSoundEnable, 1);
    alarm.nSoundEnable = 0;
    QCOMPARE(svc->SetSysConfig(SYS_CFG_ALARM, &alarm), 0);
    alarm.nSoundEnable = 1;
    QCOMPARE(svc->SetSysConfig(SYS_CFG_ALARM, &alarm), 0);
    QVERIFY(SimControl::FlushEvents());
    svc->AlarmSoundDetachEvent(&sink);
    // The setting started at 1, so writing 0 and then 1 makes two changes, and the sink must have
    // seen exactly those, in that order.
    QCOMPARE(sink.values, (QList<int>{0, 1}));
}

// The library can be shut down while an observer's Update asks for the instance, as
// the forced logout does.
void TstSimEvents::shutdownWhileUpdateCallsGetInstance()
{
    TestSite site;
    site.Logout();
    struct Asking : IObserver<CEventBean> {
        QSemaphore entered;
        std::atomic<int> status{-1};
        void Update(CEventBean&) override
        {
            entered.release();
            // Gives the other thread time to enter DelInstance, so that GetInstance is asked for
            // while the shutdown is under way.
            QThread::msleep(200);
            status = CServiceManager::GetInstance()->SessionGetLoginStatus();
        }
    } observer;
    CServiceManager::GetInstance()->AttachServiceEvent(&observer, SvcEvent::Session::kGroup);
    SimControl::RaiseEvent(SvcEvent::Session::kGroup, SvcEvent::Session::kForcedLogout);
    QVERIFY(observer.entered.tryAcquire(1, kServiceWaitMs));

    std::atomic<bool> done{false};
    // Runs on a thread of its own so that a deadlock ends in a timeout instead of hanging the
    // test. The thread object is on the heap because destroying a std::thread that was not joined
    // ends the whole program, and the failing macro returns early.
    auto* shutdown = new std::thread([&done] {
        CServiceManager::DelInstance();
        done = true;
    });
    QTRY_VERIFY_WITH_TIMEOUT(done, kServiceWaitMs);  // a deadlocked thread is left behind
    shutdown->join();
    delete shutdown;
    // The status began at -1, so 0 shows that Update got past its GetInstance call and read the
    // state left by the logout.
    QCOMPARE(int(observer.status), 0);
}

HALVERN_TEST_GUILESS_MAIN(TstSimEvents)
#include "tst_sim_events.moc"
} // namespace tst_sim_events
