// The pane worker's starts of recorded playback with the media engine playing into a
// native window: the seek shortcut, which recording fits, synchronised playback, the
// one-file and smart starts.
#include <QWidget>
#include <QtTest>
#include <stdlib.h>
#include <time.h>

#include "media/media_engine.h"
#include "test_main.h"
#include "test_site.h"
#include "video_background.h"

namespace tst_video_rec_playback {

namespace {
// Record() builds its recordings for this channel, and the one-file start must report the same id
// although that request names no channel itself.
const CHN_ID kNvr = MakeChnId(1, 1);
// init() sets the simulated clock to noon of this day, so kYesterday is a finished day that can be
// searched from 00:00 to 23:59:59.
const QDate kToday(2026, 3, 20);
const QDate kYesterday = kToday.addDays(-1);

// Reads the date and time as local time, so the result depends on the zone set in initTestCase()
// and must not be computed before it. With Asia/Shanghai, eight hours ahead of UTC, At(kToday, 12)
// is 04:00 UTC, or 1773979200.
N_TIME_T At(const QDate& day, int hour, int minute = 0, int second = 0)
{
    return N_TIME_T(QDateTime(day, QTime(hour, minute, second)).toSecsSinceEpoch());
}

CServiceManager* Svc()
{
    return CServiceManager::GetInstance();
}

CRecordBean Record(N_TIME_T begin, N_TIME_T end, int source = 1)
{
    CRecordBean r;
    r.lChnId = kNvr;
    r.nBegin = begin;
    r.nEnd = end;
    r.nSource = source;
    r.nType = RECORD_TYPE_ALL;
    return r;
}

// The calls of the log by name, in order.
QStringList CallNames()
{
    // Tests compare this list as a whole, so one additional or reordered library call makes them
    // fail, not just a missing one.
    QStringList out;
    for (const SimControl::Call& c : SimControl::Calls())
        out << QString::fromStdString(c.name);
    return out;
}

// Gives an empty string when the operation was not called. A find() on it then yields npos, and
// the test fails with a normal message instead of reading back() of an empty list.
std::string LastArgs(const std::string& operation)
{
    const auto calls = SimControl::CallsOf(operation);
    return calls.empty() ? std::string() : calls.back().args;
}

// A native window standing in for the pane's video area.
class Window : public QWidget
{
public:
    Window()
    {
        setAttribute(Qt::WA_NativeWindow);
        resize(240, 180);
        show();
        // Asking for the id makes Qt create the native window now if it has none yet, so a handle
        // exists before the first request.
        winId();
    }
    N_HWND Handle() { return reinterpret_cast<N_HWND>(winId()); }
};

using Records = QList<QPair<int, int>>; // begin and end, seconds after the day's start
} // namespace

} // namespace tst_video_rec_playback
// The macro specialises a Qt template and has to stand at global scope, which is why the namespace
// is closed and reopened around it. The alias is needed as well: the comma inside QPair<int, int>
// would split the macro's argument.
Q_DECLARE_METATYPE(tst_video_rec_playback::Records)
namespace tst_video_rec_playback {

class TstVideoRecPlayback : public QObject
{
    Q_OBJECT
private slots:
    // QtTest runs this once before the tests; init() and cleanup() run around each test, and
    // around each data row of the tests that have a _data slot.
    void initTestCase();
    void init();
    void cleanup();
    void sameDayAndSourceOnlySeeks();
    void whichRecordingFits_data();
    void whichRecordingFits();
    void nullListStops();
    void oneFileStartsAtItsEdge_data();
    void oneFileStartsAtItsEdge();
    void smartPlayback();

private:
    // Created in init() and deleted in cleanup(), so no recordings or playback state pass from one
    // test or data row to the next.
    TestSite* m_site = nullptr;
};

void TstVideoRecPlayback::initTestCase()
{
    // The zone must be set, and tzset() called, before the first At(). Shanghai has no clock
    // change on the days used, so second offsets from a day's start match its wall clock.
    qputenv("TZ", "Asia/Shanghai");
    tzset();
    // QSignalSpy can store only argument types known to Qt's meta-type system, and the tests read
    // channel ids and list pointers back from the spies.
    RegisterVideoTypes();
    UseSmallMediaClips();
}

void TstVideoRecPlayback::init()
{
    m_site = new TestSite;
    QVERIFY(m_site->IsValid());
    QCOMPARE(m_site->Login(), 0);
    SimControl::SetNow(At(kToday, 12));
    // Drops what the login logged, since nullListStops() compares the complete log.
    SimControl::ClearCalls();
}

void TstVideoRecPlayback::cleanup()
{
    // The test's window and worker are locals and already destroyed here. The engine is stopped
    // while the site still exists, so the order of these two steps matters.
    MediaEngine::Instance().StopAll();
    delete m_site;
    m_site = nullptr;
}

// Sends five requests to one worker and window. Each step builds on the playback the previous one
// left and changes one thing: time, source, day or the form of the call, so the steps can't be
// reordered.
void TstVideoRecPlayback::sameDayAndSourceOnlySeeks()
{
    Window window;
    VideoBackground worker;
    QSignalSpy played(&worker, &VideoBackground::finish_playback);
    RECORD_LIST day;
    QCOMPARE(Svc()->AvSearchRecord(kNvr, 1, 18, At(kYesterday, 0), At(kYesterday, 23, 59, 59), day), 0);
    // With more than two recordings, the records= check below shows that the complete list goes to
    // the library, not just the recording around 10:00.
    QVERIFY(day.size() > 2);

    // The list is handed over as a heap copy, which the test does not delete; day itself stays
    // usable for the later requests.
    worker.OnPlayback(kNvr, new RECORD_LIST(day), At(kYesterday, 10), 1, 18, window.Handle(), PLAY_SPEED_FORWARD_4);
    QCOMPARE(played.count(), 1);
    QCOMPARE(played.at(0).at(0).toInt(), 0);
    QCOMPARE(played.at(0).at(1).toUInt(), 1u);
    QVERIFY(LastArgs("AvRecordPlay").find("records=" + std::to_string(day.size())) != std::string::npos);
    QCOMPARE(LastArgs("AvSpeedPlay"), "wnd=" + std::to_string(quintptr(window.Handle())) + " speed=4");
    // Playback gets going after the call has returned, so the position is polled. The next step
    // needs this wait: the shortcut asks for the playing time and can't recognise the day without
    // one.
    N_TIME_T now = -1;
    QTRY_VERIFY_WITH_TIMEOUT(
        Svc()->AvGetPlayTime(window.Handle(), now) == 0 && now >= At(kYesterday, 10), kServiceWaitMs);

    // Same day, same source: a seek and nothing else.
    SimControl::ClearCalls();
    worker.OnPlayback(kNvr, new RECORD_LIST(day), At(kYesterday, 11), 1, 18, window.Handle(), PLAY_SPEED_NORMAL);
    // The playing time and source are compared with the request before the time is set. The
    // request asks for normal speed while speed 4 is running, yet no AvSpeedPlay follows: a seek
    // leaves the speed as it is.
    QCOMPARE(CallNames(), (QStringList{"AvGetPlayTime", "AvGetPlaySrc", "AvSetPlayTime"}));
    QCOMPARE(played.count(), 2);
    QCOMPARE(played.at(1).at(0).toInt(), 0);
    QCOMPARE(played.at(1).at(1).toUInt(), 1u);
    QTRY_VERIFY_WITH_TIMEOUT(
        Svc()->AvGetPlayTime(window.Handle(), now) == 0 && now >= At(kYesterday, 11), kServiceWaitMs);

    // Another source of that day starts anew with the whole list and the speed.
    SimControl::ClearCalls();
    // Day and time equal those now playing and just the source differs, so it is the source check
    // that rules out the seek.
    worker.OnPlayback(kNvr, new RECORD_LIST(day), At(kYesterday, 11), 2, 18, window.Handle(), PLAY_SPEED_NORMAL);
    QCOMPARE(SimControl::CallsOf("AvRecordPlay").size(), size_t(1));
    QVERIFY(LastArgs("AvRecordPlay").find("source=2 records=" + std::to_string(day.size())) != std::string::npos);
    QCOMPARE(SimControl::CallsOf("AvSpeedPlay").size(), size_t(1));
    int source = 0;
    QCOMPARE(Svc()->AvGetPlaySrc(window.Handle(), source), 0);
    QCOMPARE(source, 2);

    // Another day of the same source too.
    RECORD_LIST before;
    const QDate earlier = kYesterday.addDays(-1);
    QCOMPARE(Svc()->AvSearchRecord(kNvr, 2, 18, At(earlier, 0), At(earlier, 23, 59, 59), before), 0);
    SimControl::ClearCalls();
    worker.OnPlayback(kNvr, new RECORD_LIST(before), At(earlier, 11), 2, 18, window.Handle(), PLAY_SPEED_NORMAL);
    QCOMPARE(SimControl::CallsOf("AvRecordPlay").size(), size_t(1));
    // The start time is the requested 11:00, not the begin of the recording that covers it.
    QVERIFY(LastArgs("AvRecordPlay").find("time=" + std::to_string(At(earlier, 11))) != std::string::npos);

    // The five-argument request never takes the shortcut: device source, always anew.
    SimControl::ClearCalls();
    // Day, window and source 2 all match the running playback, so the longer form would seek here.
    worker.OnPlayback(kNvr, new RECORD_LIST(before), At(earlier, 11, 30), window.Handle(), PLAY_SPEED_NORMAL);
    QCOMPARE(CallNames(), (QStringList{"AvRecordPlay", "AvSpeedPlay"}));
    QCOMPARE(played.last().at(1).toUInt(), 2u);
}

void TstVideoRecPlayback::whichRecordingFits_data()
{
    QTest::addColumn<Records>("records");
    QTest::addColumn<int>("time"); // seconds after the day's start
    QTest::addColumn<int>("speed");
    QTest::addColumn<bool>("sync");
    QTest::addColumn<QString>("outcome"); // play, norecord or stop

    // In clock times 01:00 to 02:00 and 03:00 to 04:00, with an hour's gap. The rows use speed 3
    // for forward and 104 for backward.
    const Records two{{3600, 7200}, {10800, 14400}};
    QTest::newRow("inside the first") << two << 4000 << 3 << false << "play";
    // Forward, a recording's end no longer counts as inside it: at 7200 the first has nothing left
    // to play, and the one beginning at 10800 makes the request playable.
    QTest::newRow("forward at the first's end: the next") << two << 7200 << 3 << false << "play";
    QTest::newRow("forward at the last's end") << two << 14400 << 3 << false << "norecord";
    QTest::newRow("forward at the last's end, synchronised") << two << 14400 << 3 << true << "stop";
    // Backward needs a recording that begins before the requested time. None begins before 0,
    // while 3601 in the row below is one second past the first's begin and is enough.
    QTest::newRow("backward at the day's start") << two << 0 << 104 << false << "norecord";
    QTest::newRow("backward at the day's start, synchronised") << two << 0 << 104 << true << "stop";
    QTest::newRow("backward after the first's begin") << two << 3601 << 104 << false << "play";
    // From 22:00 to 23:00 of the evening before, so it has ended when the requested day starts.
    QTest::newRow("another day's recording") << Records{{-7200, -3600}} << 0 << 3 << false << "norecord";
    QTest::newRow("empty list") << Records{} << 0 << 3 << false << "norecord";
}

void TstVideoRecPlayback::whichRecordingFits()
{
    QFETCH(Records, records);
    QFETCH(int, time);
    QFETCH(int, speed);
    QFETCH(bool, sync);
    QFETCH(QString, outcome);
    Window window;
    VideoBackground worker;
    // The flag must be set before the request. It changes just the case without a fitting
    // recording: the window is stopped silently instead of sig_norecord being sent.
    worker.OnSetSync(sync);
    QSignalSpy played(&worker, &VideoBackground::finish_playback);
    QSignalSpy none(&worker, &VideoBackground::sig_norecord);
    const N_TIME_T day = At(kYesterday, 0);
    auto* list = new RECORD_LIST();
    for (const auto& r : records)
        list->push_back(Record(day + r.first, day + r.second));
    worker.OnPlayback(kNvr, list, day + time, 1, 18, window.Handle(), speed);
    QCOMPARE(int(SimControl::CallsOf("AvRecordPlay").size()), outcome == "play" ? 1 : 0);
    QCOMPARE(played.count(), outcome == "play" ? 1 : 0);
    QCOMPARE(none.count(), outcome == "norecord" ? 1 : 0);
    // Compares two truth values: a stop row needs one or more stops, and the other rows must have
    // none.
    QCOMPARE(int(SimControl::CallsOf("AvStopPlay").size()) >= 1, outcome == "stop");
    // The requested time is passed on unchanged even when it lies in a gap: the row at 7200 starts
    // with the day's start plus 7200, not plus 10800.
    if (outcome == "play")
        QVERIFY(LastArgs("AvRecordPlay").find("time=" + std::to_string(day + time)) != std::string::npos);
}

// A null list stops the window and answers nothing, in both list forms.
void TstVideoRecPlayback::nullListStops()
{
    Window window;
    VideoBackground worker;
    QSignalSpy played(&worker, &VideoBackground::finish_playback);
    QSignalSpy none(&worker, &VideoBackground::sig_norecord);
    worker.OnPlayback(kNvr, nullptr, At(kYesterday, 10), 1, 18, window.Handle(), 3);
    worker.OnPlayback(kNvr, nullptr, At(kYesterday, 10), window.Handle(), 3);
    // Nothing has been played in this window, yet a stop is sent for each of the two requests, and
    // it is the sole call each makes.
    QCOMPARE(CallNames(), (QStringList{"AvStopPlay", "AvStopPlay"}));
    QCOMPARE(played.count() + none.count(), 0);
}

void TstVideoRecPlayback::oneFileStartsAtItsEdge_data()
{
    QTest::addColumn<int>("speed");
    QTest::addColumn<bool>("atBegin");
    QTest::newRow("forward") << int(PLAY_SPEED_NORMAL) << true;
    QTest::newRow("backward") << int(PLAY_SPEED_BACKWARD_104) << false;
}

// The one-file request is a copy the worker frees; playback starts at the recording's
// begin forward and at its end backward.
void TstVideoRecPlayback::oneFileStartsAtItsEdge()
{
    QFETCH(int, speed);
    QFETCH(bool, atBegin);
    Window window;
    VideoBackground worker;
    QSignalSpy file(&worker, &VideoBackground::finish_fileplayback);
    const CRecordBean r = Record(At(kYesterday, 14), At(kYesterday, 15), 2);
    // Channel, source and start time are taken from the recording. For 14:00 to 15:00 the forward
    // row expects time=14:00 and the backward row time=15:00, both with source=2 and a list of
    // one.
    worker.OnPlayback(new CRecordBean(r), window.Handle(), speed);
    QCOMPARE(file.count(), 1);
    QCOMPARE(file.at(0).at(0).value<CHN_ID>(), kNvr);
    QCOMPARE(file.at(0).at(1).toInt(), 0);
    const std::string args = LastArgs("AvRecordPlay");
    QVERIFY(
        args.find("time=" + std::to_string(atBegin ? r.nBegin : r.nEnd) + " source=2 records=1") != std::string::npos);
    QCOMPARE(LastArgs("AvSpeedPlay"),
        "wnd=" + std::to_string(quintptr(window.Handle())) + " speed=" + std::to_string(speed));
}

// Smart playback carries the smart flag, no list and no speed, and reports that it
// started; the smart search plays after its hits, with the grid copy freed.
void TstVideoRecPlayback::smartPlayback()
{
    Window window;
    VideoBackground worker;
    QSignalSpy smart(&worker, &VideoBackground::finish_smartplay);
    QSignalSpy played(&worker, &VideoBackground::finish_playback);
    worker.OnPlaySmartRecord(kNvr, At(kYesterday, 0), 1, window.Handle());
    QVERIFY(LastArgs("AvRecordPlay").find("source=1 records=0 smart=1") != std::string::npos);
    QVERIFY(SimControl::CallsOf("AvSpeedPlay").empty());
    QCOMPARE(smart.count(), 1);
    QCOMPARE(smart.at(0).at(0).toInt(), 0);
    // A smart start sends finish_playback in addition to finish_smartplay, so a receiver of both
    // signals hears of it twice.
    QCOMPARE(played.count(), 1);

    // Search and play over the centre: the day's hits, then smart playback of that day.
    SimControl::ClearCalls();
    QSignalSpy found(&worker, &VideoBackground::finish_smartsearch);
    QSignalSpy tags(&worker, qOverload<int, QDate, RECORDTAG_LIST*>(&VideoBackground::finish_tagsearch));
    auto* area = new N_BOOL[396];
    std::fill(area, area + 396, 1);
    // Source set 3 is centre (1) plus device (2), which gives the two keys expected in the
    // ordinary result. The last argument, false, asks for that ordinary search too.
    worker.OnSmartSearchAndPlayback(kNvr, kYesterday.addDays(-1), 3, window.Handle(), area, 4, false);
    QCOMPARE(found.count(), 1);
    QCOMPARE(found.at(0).at(1).toInt(), 0);
    auto* common = found.at(0).at(3).value<QMap<RECORD_SRC_E, RECORD_LIST>*>();
    auto* hits = found.at(0).at(4).value<QPair<RECORD_SRC_E, RECORD_LIST>*>();
    QCOMPARE(common->keys(), (QList<RECORD_SRC_E>{RECORD_SRC_CENTER, RECORD_SRC_DEVICE}));
    // The smart hits come as one source with its list, here the centre, although the device was in
    // the source set as well.
    QCOMPARE(hits->first, RECORD_SRC_CENTER);
    QCOMPARE(int(hits->second.size()), 1);
    QCOMPARE(found.at(0).at(5).toBool(), false);
    QCOMPARE(tags.count(), 0); // no tags or locks on the smart path
    QCOMPARE(smart.count(), 2);
    QVERIFY(
        LastArgs("AvRecordPlay").find("time=" + std::to_string(At(kYesterday.addDays(-1), 0))) != std::string::npos);
    // The signal carries bare pointers and the spy does not free them, so the receiver, here the
    // test, has to.
    delete common;
    delete hits;

    // Smart only: the given source, no common search; a failing smart search plays nothing.
    SimControl::ClearCalls();
    SimControl::ForceResult("AvSmartRecordSearch", 5023, 1);
    area = new N_BOOL[396]();
    worker.OnSmartSearchAndPlayback(kNvr, kYesterday, 2, window.Handle(), area, 4, true);
    QCOMPARE(found.count(), 2);
    QCOMPARE(found.at(1).at(1).toInt(), 5023);
    QVERIFY(SimControl::CallsOf("AvSearchRecord").empty());
    QVERIFY(SimControl::CallsOf("AvRecordPlay").empty());
    using SrcMap = QMap<RECORD_SRC_E, RECORD_LIST>;
    using SrcPair = QPair<RECORD_SRC_E, RECORD_LIST>;
    // Even on failure the reply carries both containers: an empty map, and a pair that still names
    // the requested source. They have to be freed as after a success.
    auto* noCommon = found.at(1).at(3).value<SrcMap*>();
    auto* noHits = found.at(1).at(4).value<SrcPair*>();
    QVERIFY(noCommon->isEmpty());
    QCOMPARE(noHits->first, RECORD_SRC_DEVICE);
    delete noCommon;
    delete noHits;
}

HALVERN_TEST_MAIN(TstVideoRecPlayback)
#include "tst_video_rec_playback.moc"
} // namespace tst_video_rec_playback
