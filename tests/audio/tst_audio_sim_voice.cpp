// The stand-in's voice observers: every voice change tells each observer the whole
// state from the notifier thread, without the stand-in's locks; detaching waits for a
// running notification; the demo's audio channels carry their source and capability.
#include <QThread>
#include <QtTest>
#include <atomic>
#include <memory>
#include <thread>

#include "audio_fixture.h"
#include "svc_events.h"
#include "test_main.h"

namespace tst_audio_sim_voice {

using namespace AudioFixture;

namespace {

// The operations of notifiesEveryChange. They travel through the data table as int and select both
// the call to make and the fields to check afterwards.
enum VoiceOp { kSpeakerOpen, kSameVolume, kTalkStart, kTalkStop, kBroadcast, kBroadcastStop, kStopNone, kTalkWindow };

// Calls the library inside its notification: it would hang if the stand-in held its
// lock, and detaching must wait until it returned.
class SlowObserver : public IObserver<CVoiceStateInfo>
{
public:
    // Runs on the notifier thread and holds it until the test sets release. The flags are atomic
    // because the test thread reads and writes them meanwhile.
    void Update(CVoiceStateInfo& /*state*/) override
    {
        inside = true;
        while (!release)
            QThread::msleep(1);
        CVoiceStateInfo now;
        Svc()->AvGetVoiceStatus(now);
        Svc()->AvStopPlay(nullptr);
        // Set last, so a true value proves that both library calls above came back.
        returned = true;
    }
    std::atomic<bool> inside{false};
    std::atomic<bool> release{false};
    std::atomic<bool> returned{false};
};

// Events of the broadcast group as they arrive.
class BroadcastEvents : public IObserver<CEventBean>
{
public:
    // The members are already constructed when the body runs, so an event may arrive as soon as
    // the observer is attached.
    BroadcastEvents() { Svc()->AttachServiceEvent(this, SvcEvent::Broadcast::kGroup); }
    // Detaches while the mutex and the list still exist, as members are destroyed only after this
    // body.
    ~BroadcastEvents() override { Svc()->DetachServiceEvent(this, SvcEvent::Broadcast::kGroup); }
    void Update(CEventBean& event) override
    {
        QMutexLocker lock(&mutex);
        events.push_back(event);
    }
    // Hands over what has arrived so far and leaves the list empty, so each event is returned
    // once. The lock is needed because Update runs on another thread.
    std::vector<CEventBean> Take()
    {
        QMutexLocker lock(&mutex);
        std::vector<CEventBean> out;
        out.swap(events);
        return out;
    }
    QMutex mutex;
    std::vector<CEventBean> events;
};

using BroadcastEntries = QList<QPair<qlonglong, int>>;

// Channel and result of each entry of the broadcast list.
BroadcastEntries BroadcastList(const CVoiceStateInfo& state)
{
    BroadcastEntries out;
    for (const CBroadcastChn& b : state.lstBroadcast)
        out << qMakePair(qlonglong(b.lChnId), b.nResult);
    return out;
}

} // namespace

// Runs every test row against a fresh, logged-in site, so no talk, broadcast or volume is carried
// from one row to the next.
class TstAudioSimVoice : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup() { m_site.reset(); }
    void notifiesEveryChange_data();
    void notifiesEveryChange();
    void detachWaitsForRunningUpdate();
    void audioChannels_data();
    void audioChannels();
    void broadcastCalls_data();
    void broadcastCalls();
    void offlineChannelLeavesBroadcast();

private:
    std::unique_ptr<TestSite> m_site;
};

void TstAudioSimVoice::init()
{
    m_site.reset(new TestSite);
    QVERIFY(m_site->IsValid());
    QCOMPARE(m_site->Login(), 0);
}

void TstAudioSimVoice::notifiesEveryChange_data()
{
    QTest::addColumn<int>("op");
    // The number of notifications the operation must cause: 1 for a real change, 0 for a call that
    // succeeds but changes nothing.
    QTest::addColumn<int>("told");
    QTest::newRow("speaker opened") << int(kSpeakerOpen) << 1;
    QTest::newRow("volume already held") << int(kSameVolume) << 0;
    QTest::newRow("talk started") << int(kTalkStart) << 1;
    QTest::newRow("talk stopped") << int(kTalkStop) << 1;
    QTest::newRow("broadcast by the test control") << int(kBroadcast) << 1;
    QTest::newRow("broadcast stopped") << int(kBroadcastStop) << 1;
    QTest::newRow("stop with no broadcast") << int(kStopNone) << 0;
    QTest::newRow("talk window set") << int(kTalkWindow) << 1;
}

void TstAudioSimVoice::notifiesEveryChange()
{
    QFETCH(int, op);
    QFETCH(int, told);
    VoiceLog log;
    // Stopping is only a change if something runs, so the talk or the broadcast is started first
    // for the two stop rows.
    if (op == kTalkStop)
        QCOMPARE(Svc()->AvStartIntercom(kGateAudio), 0);
    if (op == kBroadcastStop)
        SimControl::StartBroadcast({kNvrAudio});
    // Lets the notifications of the setup arrive before the count is taken; otherwise a late one
    // would be counted as caused by the operation.
    QVERIFY(SimControl::FlushEvents(kServiceWaitMs));
    const int before = log.Count();
    switch (op) {
    case kSpeakerOpen:
        QCOMPARE(Svc()->AvSpeakerOpen(), 0);
        break;
    case kSameVolume:
        // A fresh site already holds 100, so the call returns 0 and nobody is told.
        QCOMPARE(Svc()->AvSetMicVolume(100), 0);
        break;
    case kTalkStart:
        QCOMPARE(Svc()->AvStartIntercom(kGateAudio), 0);
        break;
    case kTalkStop:
        QCOMPARE(Svc()->AvStopIntercom(), 0);
        break;
    case kBroadcast:
        SimControl::StartBroadcast({kNvrAudio, kNvrAudio2});
        break;
    case kBroadcastStop:
    case kStopNone:
        QCOMPARE(Svc()->AvStopBroadcast(), 0);
        break;
    case kTalkWindow:
        SimControl::SetTalkWindow(5);
        break;
    }
    // Notifications come from another thread, so both a missing and a surplus one can only be
    // judged after the queue has been emptied.
    QVERIFY(SimControl::FlushEvents(kServiceWaitMs));
    QCOMPARE(log.Count() - before, told);
    if (!told)
        return;
    // The whole state, as AvGetVoiceStatus reads it, from the notifier's thread.
    CVoiceStateInfo now;
    // Nothing changes the state after the flush, so the state read now must equal the last one
    // delivered.
    QCOMPARE(Svc()->AvGetVoiceStatus(now), 0);
    const CVoiceStateInfo last = log.Last();
    QCOMPARE(last.lTalkChn, now.lTalkChn);
    QCOMPARE(last.lTalkActive, now.lTalkActive);
    QCOMPARE(last.nTalkSpeaker, now.nTalkSpeaker);
    QCOMPARE(last.lTalkWnd, now.lTalkWnd);
    QCOMPARE(last.lBroadcastActive, now.lBroadcastActive);
    QCOMPARE(last.lstBroadcast.size(), now.lstBroadcast.size());
    QVERIFY(log.Thread() != QThread::currentThreadId());
    // The comparison above would also pass if both states were wrong in the same way, so the field
    // that the operation changes is checked against its known value.
    switch (op) {
    case kSpeakerOpen:
        QCOMPARE(last.nTalkSpeaker, 1);
        break;
    case kTalkStart:
        QCOMPARE(last.lTalkChn, kGateAudio);
        QCOMPARE(last.lTalkActive, 1LL);
        break;
    case kTalkStop:
        QCOMPARE(last.lTalkActive, 0LL);
        break;
    case kBroadcast:
        QCOMPARE(last.lstBroadcast.size(), size_t(2));
        // Starting a broadcast leaves no talk active.
        QCOMPARE(last.lTalkActive, 0LL);
        break;
    case kBroadcastStop:
        QCOMPARE(last.lBroadcastActive, 0LL);
        break;
    case kTalkWindow:
        QCOMPARE(last.lTalkWnd, 5LL);
        break;
    default:
        break;
    }
}

void TstAudioSimVoice::detachWaitsForRunningUpdate()
{
    SlowObserver observer;
    QCOMPARE(Svc()->AvAttachVoiceTalkManager(&observer), 0);
    // Any voice change would do here; it makes the notifier thread enter Update, where the
    // observer then holds it.
    QCOMPARE(Svc()->AvMicOpen(), 0);
    QTRY_VERIFY_WITH_TIMEOUT(observer.inside, kServiceWaitMs);
    std::atomic<bool> detached{false};
    // Detaching has to run on a thread of its own, since it blocks until the observer is released
    // by this one.
    std::thread detacher([&] {
        Svc()->AvDetachVoiceTalkManager(&observer);
        detached = true;
    });
    // While the notification runs, detaching waits for it and does not return.
    const bool decided
        = QTest::qWaitFor([&] { return SimControl::DetachesWaiting() == 1 || detached; }, kServiceWaitMs);
    // Sampled before the release: exactly one detach is waiting and it has not returned. The
    // detached flag alone could not tell waiting from a thread that has not started yet.
    const bool held = decided && SimControl::DetachesWaiting() == 1 && !detached;
    // Release and join come before the checks, because a failing QVERIFY returns at once, and
    // destroying a std::thread that was not joined ends the program.
    observer.release = true;
    detacher.join();
    QVERIFY(held);
    QVERIFY(detached);
    QVERIFY(observer.returned);
    // Detached: later changes reach it no more.
    observer.inside = false;
    QCOMPARE(Svc()->AvMicClose(), 0);
    QVERIFY(SimControl::FlushEvents(kServiceWaitMs));
    QVERIFY(!observer.inside);
}

void TstAudioSimVoice::audioChannels_data()
{
    QTest::addColumn<qlonglong>("chn");
    QTest::addColumn<int>("source");
    QTest::addColumn<int>("broadcast");
    QTest::addColumn<qlonglong>("video");
    // The -1 in the last column means that no camera video belongs to the audio channel.
    QTest::newRow("recorder audio of NVR-A") << qlonglong(kNvrAudio) << 0 << 1 << -1LL;
    QTest::newRow("camera audio of IPC-Gate") << qlonglong(kGateAudio) << 1 << 0 << qlonglong(kGateVideo);
}

void TstAudioSimVoice::audioChannels()
{
    QFETCH(qlonglong, chn);
    QFETCH(int, source);
    QFETCH(int, broadcast);
    QFETCH(qlonglong, video);
    CChannelBean bean;
    QCOMPARE(Svc()->GetChnInfo(chn, bean), 0);
    QCOMPARE(bean.nKind, 4);
    // Any non-zero source counts as camera audio, so the value is reduced to 0 or 1 before it is
    // compared.
    QCOMPARE(bean.nAudioSrc != 0 ? 1 : 0, source);
    QCOMPARE(bean.nBroadcastCap, broadcast);
    QCOMPARE(qlonglong(bean.lCameraVideoChn), video);
}

void TstAudioSimVoice::broadcastCalls_data()
{
    QTest::addColumn<int>("op"); // 0 start, 1 modify, 2 modify with none running, 3 empty start, 4 refresh, 5 stop
    QTest::addColumn<int>("result");
    QTest::addColumn<BroadcastEntries>("list");
    // Counts all kChanged events of the row, including the one from the start that the modify,
    // refresh and stop rows make first.
    QTest::addColumn<int>("changedEvents");
    // Starting with this id still returns 0 for the call as a whole; only its own entry carries
    // the result 8.
    const qlonglong unknown = MakeChnId(77, 1);
    QTest::newRow("start: results per channel, the talk stopped")
        << 0 << 0 << BroadcastEntries{{kNvrAudio, 0}, {unknown, 8}} << 1;
    // The new list replaces the old one instead of adding to it: both channels of the start are
    // gone. One event comes from the start and one from the modify, which makes 2.
    QTest::newRow("modify: the complete new list") << 1 << 0 << BroadcastEntries{{kNvrAudio2, 0}} << 2;
    QTest::newRow("modify without a broadcast") << 2 << 8 << BroadcastEntries() << 0;
    QTest::newRow("start without channels") << 3 << 2 << BroadcastEntries() << 0;
    // Refreshing notifies the voice observers but raises no kChanged event, so the 1 is that of
    // the start.
    QTest::newRow("refresh tells the state again") << 4 << 0 << BroadcastEntries{{kNvrAudio, 0}, {unknown, 8}} << 1;
    QTest::newRow("stop") << 5 << 0 << BroadcastEntries() << 2;
}

void TstAudioSimVoice::broadcastCalls()
{
    QFETCH(int, op);
    QFETCH(int, result);
    QFETCH(BroadcastEntries, list);
    QFETCH(int, changedEvents);
    BroadcastEvents events;
    VoiceLog log;
    // A talk runs in every row, so the check at the end can tell which calls end it.
    QCOMPARE(Svc()->AvStartIntercom(kGateAudio), 0);
    std::list<long long> chns{kNvrAudio, MakeChnId(77, 1)};
    if (op == 1 || op == 4 || op == 5)
        QCOMPARE(Svc()->AvStartBroadcast(chns), 0);
    QVERIFY(SimControl::FlushEvents(kServiceWaitMs));
    const int before = log.Count();
    std::list<long long> none;
    std::list<long long> other{kNvrAudio2};
    // No row expects -1, so an op without a case below fails the comparison.
    int rc = -1;
    switch (op) {
    case 0:
        rc = Svc()->AvStartBroadcast(chns);
        break;
    case 1:
        rc = Svc()->AvModifyBroadcast(other);
        break;
    case 2:
        rc = Svc()->AvModifyBroadcast(other);
        break;
    case 3:
        rc = Svc()->AvStartBroadcast(none);
        break;
    case 4:
        rc = Svc()->AvRefreshBroadcastStatus();
        break;
    case 5:
        rc = Svc()->AvStopBroadcast();
        break;
    }
    QCOMPARE(rc, result);
    QVERIFY(SimControl::FlushEvents(kServiceWaitMs));
    // A refused call must not notify the observers at all; an accepted one must, even if it only
    // refreshes.
    QCOMPARE(log.Count() > before, result == 0);
    CVoiceStateInfo now;
    QCOMPARE(Svc()->AvGetVoiceStatus(now), 0);
    QCOMPARE(BroadcastList(now), list);
    QCOMPARE(now.lBroadcastActive, list.isEmpty() ? 0LL : 1LL);
    // A broadcast that started ended the talk.
    QCOMPARE(now.lTalkChn > 0, op == 2 || op == 3);
    int changed = 0;
    for (const CEventBean& e : events.Take())
        changed += e.nType == SvcEvent::Broadcast::kChanged;
    QCOMPARE(changed, changedEvents);
}

void TstAudioSimVoice::offlineChannelLeavesBroadcast()
{
    BroadcastEvents events;
    std::list<long long> chns{kNvrAudio, kNvrAudio2};
    QCOMPARE(Svc()->AvStartBroadcast(chns), 0);
    QVERIFY(SimControl::FlushEvents(kServiceWaitMs));
    // Drops the events of the start, so that the counts below begin at zero.
    events.Take();
    QVERIFY(SimControl::SetChannelStatus(kNvrAudio2, 2005));
    QVERIFY(SimControl::FlushEvents(kServiceWaitMs));
    CVoiceStateInfo now;
    QCOMPARE(Svc()->AvGetVoiceStatus(now), 0);
    // The channel keeps its place in the list and only its result changes, from 0 to 2020. The
    // status given to the channel, 2005, is a different number.
    QCOMPARE(BroadcastList(now), (BroadcastEntries{{kNvrAudio, 0}, {kNvrAudio2, 2020}}));
    std::vector<CEventBean> seen = events.Take();
    // The size is checked first because the lines below index the vector. The event naming the
    // channel comes before the general change event.
    QCOMPARE(int(seen.size()), 2);
    QCOMPARE(seen[0].w1, qlonglong(kNvrAudio2));
    QCOMPARE(seen[0].w2, 1LL);
    QCOMPARE(seen[1].nType, SvcEvent::Broadcast::kChanged);
    // Back online it takes part again, without another "left" event.
    QVERIFY(SimControl::SetChannelStatus(kNvrAudio2, 0));
    QVERIFY(SimControl::FlushEvents(kServiceWaitMs));
    QCOMPARE(Svc()->AvGetVoiceStatus(now), 0);
    // The entry recovers to 0 without a new start or modify call.
    QCOMPARE(BroadcastList(now), (BroadcastEntries{{kNvrAudio, 0}, {kNvrAudio2, 0}}));
    seen = events.Take();
    QCOMPARE(int(seen.size()), 1);
    QCOMPARE(seen[0].nType, SvcEvent::Broadcast::kChanged);
    // A channel outside the broadcast going offline raises nothing here.
    QVERIFY(SimControl::SetChannelStatus(kGateAudio, 2005));
    QVERIFY(SimControl::FlushEvents(kServiceWaitMs));
    QCOMPARE(int(events.Take().size()), 0);
}

HALVERN_TEST_MAIN(TstAudioSimVoice)
#include "tst_audio_sim_voice.moc"
} // namespace tst_audio_sim_voice
