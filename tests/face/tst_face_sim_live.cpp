// Live face analysis of the stand-in: subscriptions per window, the capture generator
// and the injected captures and alarms with their event payloads.
#include <QtTest>
#include <thread>

#include "face_sink.h"
#include "svc_common_util.h"
#include "test_main.h"
#include "test_site.h"
#include "zone_scope.h"

namespace tst_face_sim_live {

namespace {

// The LL suffix makes the shift 64-bit, since shifting a 32-bit int by 32 is undefined. The two
// gate ids share the low half and differ in the high one: 4294967307 here, 8589934603 for
// kGateChn2.
const long long kGateChn1 = (1LL << 32) | 11;  // task 1 (blacklist, threshold 90)
const long long kGateChn2 = (2LL << 32) | 11;
const long long kLiveChn = (1LL << 32) | 12;   // task 2 (whitelist, disabled)
const long long kOtherChn = (1LL << 32) | 1;
// Turns a small number into a window handle. No window stands behind it; the tests need handles
// that are equal for equal numbers and distinct otherwise.
N_HWND Wnd(long long n) { return reinterpret_cast<N_HWND>(n); }

// Returns the channels subscribed for one kind, in the order the service lists them. Callers
// compare whole lists, so that order is part of what they check.
std::list<long long> Subscribed(int kind)
{
    std::list<long long> chns;
    Svc()->SmartSubscribeGetList(kind, chns);
    return chns;
}

// Events with a payload, each delivered to two observers: the second reads the
// payload after the first returned from Update.
class SlowSink : public FaceSink
{
public:
    void Update(CEventBean* event) override
    {
        // The delay comes before the base class sees the event. A payload that lived only as long
        // as a quick Update would be gone by the time it is read.
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        FaceSink::Update(event);
    }
};

}  // namespace

// Every test function gets its own site from init(), so subscriptions, changed tasks and stored
// records do not carry over to the next one.
class TstFaceSimLive : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void subscriptionsPerWindow();
    void clearDropsEveryKind();
    void withoutRight21NothingSubscribed();
    void injectedPayloadsOutliveUpdate();
    void generatorFollowsSubscriptionsAndThresholds();
    void tasksOutsideTheirPeriodRaiseNothing();

private:
    TestSite* m_site = nullptr;
    ZoneScope* m_zone = nullptr;
};

void TstFaceSimLive::init()
{
    // The zone is set before the site is created, and cleanup() takes the two down in reverse
    // order.
    m_zone = new ZoneScope("UTC");
    m_site = new TestSite;
    QVERIFY(m_site->IsValid());
    UseSmallMediaClips();
    SimControl::Freeze(true);
    QCOMPARE(m_site->Login(), 0);
}

void TstFaceSimLive::cleanup()
{
    // A failed check returns from the test function at once and can leave an interval set, so the
    // generator is stopped here before its site is deleted.
    SimControl::SetCaptureInterval(0);
    delete m_site;
    m_site = nullptr;
    delete m_zone;
    m_zone = nullptr;
}

void TstFaceSimLive::subscriptionsPerWindow()
{
    // SmartSubscribe answers non-zero when it changed something and 0 when it did not, so 0 is not
    // a success code in these checks.
    QVERIFY(Svc()->SmartSubscribe(0, kGateChn1, Wnd(1)) != 0);
    QCOMPARE(Svc()->SmartSubscribe(0, kGateChn1, Wnd(1)), 0);  // again: nothing changed
    QVERIFY(Svc()->SmartSubscribe(0, kGateChn1, Wnd(2)) != 0);
    // Windows 1 and 2 both hold this channel, yet it is listed once.
    QCOMPARE(Subscribed(0), std::list<long long>{kGateChn1});
    // A window that plays another channel moves its subscription.
    QVERIFY(Svc()->SmartSubscribe(0, kLiveChn, Wnd(2)) != 0);
    // Window 1 still holds the gate channel, so moving window 2 away adds the live channel without
    // removing the gate.
    QCOMPARE(Subscribed(0), (std::list<long long>{kGateChn1, kLiveChn}));
    QCOMPARE(Svc()->SmartUnsubscribe(0, Wnd(9)), 0);
    QCOMPARE(Svc()->SmartUnsubscribe(1, Wnd(1)), 0);  // another kind
    QVERIFY(Svc()->SmartUnsubscribe(0, Wnd(1)) != 0);
    QCOMPARE(Svc()->SmartUnsubscribe(0, Wnd(1)), 0);
    QCOMPARE(Subscribed(0), std::list<long long>{kLiveChn});
    QCOMPARE(Subscribed(1), std::list<long long>{});
}

void TstFaceSimLive::clearDropsEveryKind()
{
    QVERIFY(Svc()->SmartSubscribe(0, kGateChn1, Wnd(1)) != 0);
    QVERIFY(Svc()->SmartSubscribe(1, kOtherChn, Wnd(2)) != 0);
    QCOMPARE(Subscribed(1), std::list<long long>{kOtherChn});
    // Unlike SmartSubscribe, this call answers 0 when it has done its work. Kinds 0 and 1 were
    // both filled above to show that one call empties both.
    QCOMPARE(Svc()->SmartSubscribeClear(), 0);
    QVERIFY(Subscribed(0).empty());
    QVERIFY(Subscribed(1).empty());
    // Subscribing again counts as a change.
    QVERIFY(Svc()->SmartSubscribe(0, kGateChn1, Wnd(1)) != 0);
}

void TstFaceSimLive::withoutRight21NothingSubscribed()
{
    SimControl::Grant(21, false);
    // A refusal answers 0, just as an unchanged subscription does. The empty list below is what
    // tells the two apart.
    QCOMPARE(Svc()->SmartSubscribe(0, kGateChn1, Wnd(1)), 0);
    QVERIFY(Subscribed(0).empty());
    QVERIFY(Svc()->SmartSubscribe(1, kOtherChn, Wnd(1)) != 0);  // vehicles need right 24
    QCOMPARE(Svc()->SessionLogout(), 0);
    // The same refusal is then checked for a user who logs in afresh, not just for a session whose
    // right was taken away.
    QCOMPARE(m_site->Login("op-live", kDemoPassword), 0);
    QCOMPARE(Svc()->SmartSubscribe(0, kGateChn1, Wnd(3)), 0);
    QVERIFY(Subscribed(0).empty());
}

void TstFaceSimLive::injectedPayloadsOutliveUpdate()
{
    SlowSink first;
    FaceSink second;
    const long long capture = SimControl::InjectFaceCapture(kGateChn1);
    const long long black = SimControl::InjectFaceAlarm(kGateChn2, FACE_LIB_BLACK);
    const long long white = SimControl::InjectFaceAlarm(kOtherChn, FACE_LIB_WHITE);
    CFaceInfo m;
    m.lId = 3;
    m.strName = "Edited";
    // An edit of member 3 queues a third sort of event, type 81, behind the capture (83) and the
    // alarms (84). Its payload is the list of changed libraries.
    QCOMPARE(Svc()->FaceEditInfo(1, m), 0);
    QVERIFY(capture > 0 && black > 0 && white > 0);
    // Delivery has to be finished before the sinks are read, otherwise the counts below would
    // depend on timing.
    QVERIFY(SimControl::FlushEvents());
    // The cast gives both list entries one pointer type; without it the braced list of SlowSink*
    // and FaceSink* would not compile.
    for (FaceSink* sink : {static_cast<FaceSink*>(&first), &second}) {
        const auto captures = sink->OfType(83);
        QCOMPARE(int(captures.size()), 1);
        const CFaceSnapLogInfo& snap = captures[0].snap;
        QCOMPARE(snap.lId, capture);
        QCOMPARE(QString::fromStdString(snap.strAlarmSrc), QStringLiteral("Face-Cam-CH01"));
        QVERIFY(Decodes(snap.baBigPic));
        QVERIFY(Decodes(snap.baFacePic));
        QVERIFY(snap.nFaceLeft < snap.nFaceRight);
        const auto alarms = sink->OfType(84);
        QCOMPARE(int(alarms.size()), 2);
        QCOMPARE(alarms[0].alarm.lId, black);
        QCOMPARE(alarms[0].alarm.nLibType, int(FACE_LIB_BLACK));
        QCOMPARE(alarms[0].alarm.lChnId, kGateChn2);
        QVERIFY(alarms[0].alarm.nSimilarity > 90);
        QVERIFY(!alarms[0].alarm.stFaceInfo.strName.empty());
        QVERIFY(Decodes(alarms[0].alarm.stFaceInfo.baPic));
        QCOMPARE(alarms[1].alarm.lId, white);
        QCOMPARE(alarms[1].alarm.nLibType, int(FACE_LIB_WHITE));
        // A whitelist alarm reports a face that matched nobody, so it carries no member, while the
        // blacklist alarm above names one.
        QVERIFY(alarms[1].alarm.stFaceInfo.strName.empty());
        const auto members = sink->OfType(81);
        QCOMPARE(int(members.size()), 1);
        QCOMPARE(members[0].libs, std::list<long long>{1});
    }
    // Stored first: the alarm reads back in full.
    CFaceAlarmLogInfo read;
    QCOMPARE(Svc()->FaceGetAlarmDetial(black, FACE_LIB_BLACK, read), 0);
    QCOMPARE(read.stFaceInfo.lId, second.OfType(84)[0].alarm.stFaceInfo.lId);
}

void TstFaceSimLive::generatorFollowsSubscriptionsAndThresholds()
{
    // Whitelist task 2 on its channel, enabled with threshold 60.
    CFaceTaskInfo white;
    QCOMPARE(Svc()->FaceGetTaskInfo(2, white), 0);
    white.nEnable = 1;
    white.nThreshold = 60;
    QCOMPARE(Svc()->FaceModifyTaskInfo(white), 0);
    QVERIFY(Svc()->SmartSubscribe(0, kGateChn1, Wnd(1)) != 0);
    QVERIFY(Svc()->SmartSubscribe(0, kLiveChn, Wnd(2)) != 0);
    QVERIFY(Svc()->SmartSubscribe(1, kGateChn2, Wnd(3)) != 0);  // vehicles: no face captures
    // Events queued by the setup are delivered before the sink exists, so the emptiness check
    // below sees none of them.
    QVERIFY(SimControl::FlushEvents());

    FaceSink sink;
    RunTimersDueWithin(50);
    QVERIFY(sink.Events().empty());  // off until an interval is set
    SimControl::SetCaptureInterval(20);
    // Twenty captures over two subscribed channels are enough for the later check that each
    // channel had at least five.
    QTRY_VERIFY_WITH_TIMEOUT(sink.OfType(83).size() >= 20, kServiceWaitMs);
    SimControl::SetCaptureInterval(0);
    QVERIFY(SimControl::FlushEvents());
    // Taken after the generator is stopped and the queue is empty. The last two checks compare
    // against this number to show that nothing was added.
    const size_t seen = sink.Events().size();

    int onGate = 0;
    int onLive = 0;
    for (const FaceEventCopy& e : sink.OfType(83)) {
        QVERIFY(e.snap.strAlarmSrc == "Face-Cam-CH01" || e.snap.strAlarmSrc == "Face-Live-Cam-CH01");
        (e.snap.strAlarmSrc == "Face-Cam-CH01" ? onGate : onLive) += 1;
    }
    QVERIFY(onGate >= 5 && onLive >= 5);
    int black = 0;
    int whites = 0;
    for (const FaceEventCopy& e : sink.OfType(84)) {
        if (e.alarm.nLibType == FACE_LIB_BLACK) {
            ++black;
            QCOMPARE(e.alarm.lChnId, kGateChn1);
            QVERIFY(e.alarm.nSimilarity > 90);
            QVERIFY(!e.alarm.stFaceInfo.strName.empty());
        } else {
            ++whites;
            QCOMPARE(e.alarm.lChnId, kLiveChn);
            // The whitelist rule runs the other way: an alarm is raised for a similarity below the
            // threshold, here 60, and not for one above it.
            QVERIFY(e.alarm.nSimilarity < 60);
        }
    }
    // Of every ten similarities four lie above 90 and three below 60.
    QVERIFY(black > 0 && black < onGate);
    // The upper bounds matter as much as the lower ones: a generator that ignored the thresholds
    // would raise an alarm for each capture and fail here.
    QVERIFY(whites > 0 && whites < onLive);

    // Captures and alarms were stored.
    CAlarmQueryCond cond;
    // The condition holds nothing but the closing item, so it narrows nothing and the count covers
    // all alarm records.
    CAlarmQueryCondItem closing;
    closing.nField = 1;
    closing.nOperator = 7;
    cond.lstCondItem.push_back(closing);
    int count = 0;
    QCOMPARE(Svc()->FaceAlarmQueryElement(cond, FACE_RECORD_ALARM, count), 0);
    // The site starts with 60 alarm records. With 4 blacklist and 3 whitelist alarms raised, for
    // example, the count has to be 67.
    QCOMPARE(count, 60 + black + whites);

    // Switched off: nothing more.
    RunTimersDueWithin(100);
    QVERIFY(SimControl::FlushEvents());
    QCOMPARE(sink.Events().size(), seen);
    // Unsubscribed channels capture nothing.
    QCOMPARE(Svc()->SmartSubscribeClear(), 0);
    SimControl::SetCaptureInterval(10);
    // The window is ten times the interval, so the timer has room to fire; with no subscription
    // left, it still must add no event.
    RunTimersDueWithin(100);
    SimControl::SetCaptureInterval(0);
    QVERIFY(SimControl::FlushEvents());
    QCOMPARE(sink.Events().size(), seen);
}

void TstFaceSimLive::tasksOutsideTheirPeriodRaiseNothing()
{
    // A year and more ahead, the blacklist task has ended.
    int now = 0;
    CCommonUtil::GetCurTime(now);
    // 400 days are 34560000 seconds, which puts the clock past the end of the task's period.
    SimControl::SetNow(now + 400 * 86400);
    QVERIFY(Svc()->SmartSubscribe(0, kGateChn1, Wnd(1)) != 0);
    FaceSink sink;
    SimControl::SetCaptureInterval(10);
    // Captures do not depend on a task and keep coming. With four of ten similarities above 90,
    // ten captures would have raised alarms had the task still been running.
    QTRY_VERIFY_WITH_TIMEOUT(sink.OfType(83).size() >= 10, kServiceWaitMs);
    SimControl::SetCaptureInterval(0);
    QVERIFY(SimControl::FlushEvents());
    QVERIFY(sink.OfType(84).empty());
}

HALVERN_TEST_MAIN(TstFaceSimLive)
#include "tst_face_sim_live.moc"
} // namespace tst_face_sim_live
