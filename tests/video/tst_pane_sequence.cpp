// A pane's channel sequence: items in turn, stepping, pause and resume, failed starts,
// the idle tick and the stream re-choice it leaves alone. Driven by calling OnTimeout()
// and reading what start_timer and stop_timer carry; nothing sleeps for a dwell.
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>
#include <memory>

#include "svc_patrol.h"
#include "svc_view.h"
#include "test_main.h"
#include "test_site.h"
#include "video_back_thread.h"
#include "video_play.h"
#include "video_play_status_bean.h"
#include "video_seq_display.h"

namespace tst_pane_sequence {

namespace {
const CHN_ID kGate = MakeChnId(3, 1);
const CHN_ID kCamera = MakeChnId(1, 14);
const CHN_ID kLobby = MakeChnId(1, 3);

CPatrolRes Item(CHN_ID chn, int stream, int preset = 0, const std::string& code = std::string())
{
    CPatrolRes res;
    res.lChnId = chn;
    res.nStream = stream;
    res.nPreset = preset;
    res.strDevCode = code;
    return res;
}

// Stores a sequence; its id, or -1.
COMMON_ID AddSequence(const std::string& name, int interval, const std::vector<CPatrolRes>& items)
{
    CPatrolBean seq;
    seq.strName = name;
    seq.nInterval = interval;
    seq.vecRes = items;
    if (CServiceManager::GetInstance()->PatrolAddElement(seq) != 0)
        return -1;
    return seq.lId;
}

QString Hex(const VideoPlay& pane)
{
    return QString::number(reinterpret_cast<quintptr>(pane.GetPlayWnd()), 16);
}

// Runs what the GUI thread queued for the timer in the pane's thread.
void FlushTimerThread(QTimer* timer)
{
    QMetaObject::invokeMethod(timer, [] {}, Qt::BlockingQueuedConnection);
}

// Whether a log line of the level starts with the text.
bool LoggedStart(int level, const QString& text)
{
    const QString prefix = QStringLiteral("L%1 %2").arg(level).arg(text);
    for (const QString& line : SimControl::LogLines())
        if (line.startsWith(prefix))
            return true;
    return false;
}

// The channels of the live requests a spy on play_live caught, and clears it.
QList<CHN_ID> TakeChannels(QSignalSpy& spy)
{
    QList<CHN_ID> out;
    for (const QList<QVariant>& args : spy)
        out << args.at(1).toLongLong();
    spy.clear();
    return out;
}

} // namespace

class TstPaneSequence : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { RegisterVideoTypes(); }
    void init();
    void cleanup();
    void firstStopArmsIdleTick();
    void itemsInTurnAndWrap();
    void stepping();
    void pauseAndResume();
    void failedStartLeavesIdle_data();
    void failedStartLeavesIdle();
    void idleDisplayOnlyLogs();
    void startReplacesRunningSequence();

private:
    std::unique_ptr<TestSite> m_site;
    COMMON_ID m_three = -1;
};

void TstPaneSequence::init()
{
    UseSmallMediaClips();
    m_site.reset(new TestSite());
    QVERIFY(m_site->IsValid());
    QCOMPARE(m_site->Login(), 0);
    m_three = AddSequence("Three", 10, {Item(kGate, 0), Item(kCamera, 1, 2), Item(kLobby, 255, 0, "D3")});
    QVERIFY(m_three > 0);
}

void TstPaneSequence::cleanup()
{
    SimControl::FlushEvents();
    m_site.reset();
}

void TstPaneSequence::firstStopArmsIdleTick()
{
    VideoPlay pane(true, 0, 0);
    // The constructor returns once the pane's thread has put the display idle.
    QVERIFY(TestSite::Logged(2, QString("Stop wnd [%1] seq display [][-1]").arg(Hex(pane))));
    QCOMPARE(pane.GetSeqDisplay()->GetSeqId(), -1LL);
    QTimer* timer = pane.GetWorkerThread()->Timer();
    QVERIFY(timer);
    FlushTimerThread(timer);
    QVERIFY(timer->isActive());
    QCOMPARE(timer->interval(), VideoSeqDisplay::kIdleTickMs);

    // A sequence given right after construction is not ended by that first stop.
    VideoPlay quick(true, 1, 0);
    quick.StartSeqDisplay(m_three);
    QTimer* quickTimer = quick.GetWorkerThread()->Timer();
    FlushTimerThread(quickTimer);
    QCOMPARE(quickTimer->interval(), 10000);
    QCOMPARE(quick.GetSeqDisplay()->GetSeqId(), m_three);
}

void TstPaneSequence::itemsInTurnAndWrap()
{
    VideoPlay pane(true, 0, 0);
    VideoSeqDisplay* seq = pane.GetSeqDisplay();
    QSignalSpy live(&pane, &VideoPlay::play_live);
    QSignalSpy preset(&pane, &VideoPlay::goto_preset);
    QSignalSpy armed(seq, &VideoSeqDisplay::start_timer);
    pane.StartSeqDisplay(m_three);
    QCOMPARE(seq->GetSeqId(), m_three);
    QCOMPARE(seq->GetResCount(), 3);
    QVERIFY(!seq->IsPaused());
    QVERIFY(TestSite::Logged(2, QString("Start wnd [%1] seq display [Three][%2]").arg(Hex(pane)).arg(m_three)));
    QCOMPARE(armed.count(), 1);
    QCOMPARE(armed[0][0].toInt(), 10000);
    QCOMPARE(live.count(), 1);
    QCOMPARE(live[0][0].value<N_HWND>(), pane.GetPlayWnd());
    QCOMPARE(live[0][2].toInt(), 0);

    for (int i = 0; i < 4; ++i)
        seq->OnTimeout();
    // The third item plays the device its code names, with its own stream; the second
    // goes to its preset. The repeating timer keeps its dwell: nothing is re-armed.
    QCOMPARE(TakeChannels(live), (QList<CHN_ID>{kGate, kCamera, 3, kGate, kCamera}));
    QCOMPARE(preset.count(), 2);
    QCOMPARE(preset[0][0].toLongLong(), kCamera);
    QCOMPARE(preset[0][1].toInt(), 2);
    QCOMPARE(armed.count(), 1);
    QCOMPARE(seq->GetIndex(), 1);

    // The timer in the pane's thread runs at the dwell time.
    QTimer* timer = pane.GetWorkerThread()->Timer();
    FlushTimerThread(timer);
    QCOMPARE(timer->interval(), 10000);
    QVERIFY(timer->isActive());

    // What the pane shows is the sequence, also for the live grid's view record.
    CViewRes res;
    res.lChnId = kLobby;
    pane.GetPaneRes(res);
    QCOMPARE(res.nType, 1);
    QCOMPARE(res.nSeqId, m_three);
    QCOMPARE(res.lChnId, kLobby);
}

void TstPaneSequence::stepping()
{
    VideoPlay pane(true, 0, 0);
    VideoSeqDisplay* seq = pane.GetSeqDisplay();
    QSignalSpy live(&pane, &VideoPlay::play_live);
    pane.StartSeqDisplay(m_three);
    live.clear();
    QSignalSpy armed(seq, &VideoSeqDisplay::start_timer);
    QSignalSpy stopped(seq, &VideoSeqDisplay::stop_timer);

    // Previous on the first item shows the last and restarts the dwell.
    seq->Prev();
    QCOMPARE(seq->GetIndex(), 2);
    seq->Next();
    seq->Next();
    QCOMPARE(TakeChannels(live), (QList<CHN_ID>{3, kGate, kCamera}));
    QCOMPARE(armed.count(), 3);
    for (const QList<QVariant>& args : armed)
        QCOMPARE(args.at(0).toInt(), 10000);
    QCOMPARE(stopped.count(), 0);

    // Paused: stepping shows the item and leaves the timer stopped.
    seq->TogglePause();
    QCOMPARE(stopped.count(), 1);
    armed.clear();
    seq->Next();
    seq->Prev();
    seq->Prev();
    QCOMPARE(TakeChannels(live), (QList<CHN_ID>{3, kCamera, kGate}));
    QCOMPARE(armed.count(), 0);
    QCOMPARE(stopped.count(), 1);
    QTimer* timer = pane.GetWorkerThread()->Timer();
    FlushTimerThread(timer);
    QVERIFY(!timer->isActive());
}

void TstPaneSequence::pauseAndResume()
{
    VideoPlay pane(true, 0, 0);
    VideoSeqDisplay* seq = pane.GetSeqDisplay();
    pane.StartSeqDisplay(m_three);
    QSignalSpy armed(seq, &VideoSeqDisplay::start_timer);
    QSignalSpy stopped(seq, &VideoSeqDisplay::stop_timer);
    seq->TogglePause();
    QVERIFY(seq->IsPaused());
    QCOMPARE(stopped.count(), 1);
    QCOMPARE(armed.count(), 0);
    seq->TogglePause();
    QVERIFY(!seq->IsPaused());
    QCOMPARE(armed.count(), 1);
    QCOMPARE(armed[0][0].toInt(), 10000);
    QTimer* timer = pane.GetWorkerThread()->Timer();
    FlushTimerThread(timer);
    QVERIFY(timer->isActive());
    QCOMPARE(timer->interval(), 10000);
}

void TstPaneSequence::failedStartLeavesIdle_data()
{
    QTest::addColumn<int>("which"); // 0 unknown id, 1 empty sequence, 2 failing read
    QTest::newRow("unknown id") << 0;
    QTest::newRow("no items") << 1;
    QTest::newRow("read fails") << 2;
}

void TstPaneSequence::failedStartLeavesIdle()
{
    QFETCH(int, which);
    VideoPlay pane(true, 0, 0);
    VideoSeqDisplay* seq = pane.GetSeqDisplay();
    COMMON_ID id = 9999;
    if (which == 1)
        id = AddSequence("Empty", 20, {});
    if (which == 2) {
        id = m_three;
        SimControl::ForceResult("PatrolGetElement", 2);
    }
    QVERIFY(id > 0);
    QSignalSpy live(&pane, &VideoPlay::play_live);
    QSignalSpy armed(seq, &VideoSeqDisplay::start_timer);
    SimControl::ClearLog();
    pane.StartSeqDisplay(id);
    QCOMPARE(seq->GetSeqId(), -1LL);
    QCOMPARE(seq->GetResCount(), 0);
    QCOMPARE(live.count(), 0);
    QCOMPARE(armed.count(), 1);
    QCOMPARE(armed[0][0].toInt(), VideoSeqDisplay::kIdleTickMs);
    QVERIFY(TestSite::Logged(2, QString("Stop wnd [%1] seq display [][-1]").arg(Hex(pane))));
    QVERIFY(!LoggedStart(2, QString("Start wnd [%1]").arg(Hex(pane))));
}

void TstPaneSequence::idleDisplayOnlyLogs()
{
    VideoPlay pane(true, 0, 0);
    VideoSeqDisplay* seq = pane.GetSeqDisplay();
    QSignalSpy live(&pane, &VideoPlay::play_live);
    QSignalSpy armed(seq, &VideoSeqDisplay::start_timer);
    QSignalSpy stopped(seq, &VideoSeqDisplay::stop_timer);
    SimControl::ClearLog();
    seq->TogglePause();
    QVERIFY(TestSite::Logged(3, "Invalid res [-1]"));
    SimControl::ClearLog();
    seq->Prev();
    QVERIFY(TestSite::Logged(3, "Invalid res [-1]"));
    seq->Next();
    QVERIFY(!seq->IsPaused());
    QCOMPARE(live.count() + armed.count() + stopped.count(), 0);
}

void TstPaneSequence::startReplacesRunningSequence()
{
    VideoPlay pane(true, 0, 0);
    VideoSeqDisplay* seq = pane.GetSeqDisplay();
    const COMMON_ID two = AddSequence("Two", 5, {Item(kLobby, 1), Item(kGate, 2)});
    pane.StartSeqDisplay(m_three);
    seq->Next();
    seq->TogglePause();
    SimControl::ClearLog();
    QSignalSpy live(&pane, &VideoPlay::play_live);
    QSignalSpy armed(seq, &VideoSeqDisplay::start_timer);
    pane.StartSeqDisplay(two);
    QCOMPARE(seq->GetSeqId(), two);
    QCOMPARE(seq->GetIndex(), 0);
    QVERIFY(!seq->IsPaused());
    QCOMPARE(TakeChannels(live), (QList<CHN_ID>{kLobby}));
    QCOMPARE(armed.count(), 1);
    QCOMPARE(armed[0][0].toInt(), 5000);
    QVERIFY(!LoggedStart(2, QString("Stop wnd [%1]").arg(Hex(pane))));

    // Stopping the pane ends its sequence and puts it back on the idle tick.
    armed.clear();
    pane.StopPlay();
    QCOMPARE(seq->GetSeqId(), -1LL);
    QCOMPARE(armed.count(), 1);
    QCOMPARE(armed[0][0].toInt(), VideoSeqDisplay::kIdleTickMs);
    QVERIFY(TestSite::Logged(2, QString("Stop wnd [%1] seq display [Two][%2]").arg(Hex(pane)).arg(two)));
}

HALVERN_TEST_MAIN(TstPaneSequence)
#include "tst_pane_sequence.moc"
} // namespace tst_pane_sequence
