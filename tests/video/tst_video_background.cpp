// The pane worker's contract: which library call each request makes, with which
// arguments, and what it answers; synchronised playback; tags and locks; requests
// after the worker was told to discard them.
#include <QtTest>
#include <functional>
#include <stdlib.h>
#include <time.h>

#include "svc_events.h"
#include "test_main.h"
#include "test_site.h"
#include "video_background.h"

namespace tst_video_background {

namespace {
// Every request in these tests names this one channel, and its decimal form is what the expected
// call texts contain after "chn=".
const CHN_ID kGate = MakeChnId(3, 1); // PTZ camera of the demo site
// No window stands behind this handle; it is a plain number cast to the handle type. kWndArg
// repeats the same number in decimal, so the log shows "wnd=23041" (0x5a01), and the two literals
// have to be changed together.
const N_HWND kWnd = reinterpret_cast<N_HWND>(quintptr(0x5a01));
const std::string kWndArg = "wnd=" + std::to_string(quintptr(0x5a01));
// 2026-03-01 20:00 UTC: already 2 March in the fixed time zone of the test (UTC+8).
const N_TIME_T kLateEvening = 1772395200;

using Request = std::function<void(VideoBackground&)>;

// Names and arguments of the logged calls, "name args".
QStringList LoggedCalls()
{
    QStringList out;
    // A call without arguments would give its name and a trailing space, so each entry is trimmed:
    // "AvStopSound " becomes "AvStopSound" and equals the expected text.
    for (const SimControl::Call& call : SimControl::Calls())
        out << QString::fromStdString(call.name + " " + call.args).trimmed();
    return out;
}

} // namespace

} // namespace tst_video_background
// The macro specialises a Qt template and therefore has to stand in the global namespace, which is
// why the test namespace is closed before it and opened again after it. Without it QFETCH and
// addColumn could not carry a Request.
Q_DECLARE_METATYPE(tst_video_background::Request)
namespace tst_video_background {

// Apart from the last test, the worker's slots are called directly on the test's own thread, so a
// reply has been counted by the time the slot returns and no event loop is needed. Tests that
// reach the library create their own TestSite before the worker, so the worker is destroyed first.
class TstVideoBackground : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void typesRegisteredByName_data();
    void typesRegisteredByName();
    void requestMakesItsCall_data();
    void requestMakesItsCall();
    void talkAndTransferAnswerWithTheResult_data();
    void talkAndTransferAnswerWithTheResult();
    void failedPlayTimeReadGivesZero();
    void playEventFreedWhenCallFails();
    void syncKeepsPaneWithinTolerance_data();
    void syncKeepsPaneWithinTolerance();
    void tagRequestsAnswerWithTheirTag_data();
    void tagRequestsAnswerWithTheirTag();
    void lockRequestsAnswerWithTheirLock_data();
    void lockRequestsAnswerWithTheirLock();
    void everyRequestAnswersOnce();
    void setSyncFollowsRequest();
    void discardedRequestsCallNothing();
};

void TstVideoBackground::initTestCase()
{
    // Has to come before any time is turned into a date. kLateEvening is 20:00 UTC on 1 March,
    // which is 04:00 on 2 March at UTC+8; in a UTC environment the date checks below would see 1
    // March and fail. tzset makes the C library take over the changed variable.
    qputenv("TZ", "Asia/Shanghai");
    tzset();
    // Signal spies and queued calls by name look up argument types at run time, so registration
    // has to precede every test.
    RegisterVideoTypes();
}

void TstVideoBackground::typesRegisteredByName_data()
{
    // A type that is not registered shows up only when a queued call fails at run time, not when
    // compiling, so an argument type new to the worker's slots or signals needs its own row here.
    QTest::addColumn<QString>("name");
    for (const char* name : {"CHN_ID", "N_TIME_T", "N_HWND", "QList<CHN_ID>*", "CSearchRecordInfo*", "RECORD_LIST*",
             "CRecordBean*", "N_BOOL*", "CPlaybackTagInfo*", "CPlaybackLockInfo*", "CRecMonthInfo*", "CRecMonthResult*",
             "CEventBean*", "QMap<RECORD_SRC_E,RECORD_LIST>*", "std::map<CHN_ID,RECORD_LIST>*",
             "std::map<CHN_ID,SNAP_LIST>*", "QMap<CHN_ID,QMap<RECORD_SRC_E,RECORD_LIST> >*",
             "QPair<RECORD_SRC_E,RECORD_LIST>*", "RECORDTAG_LIST*", "std::map<CHN_ID,RECORDTAG_LIST>*",
             "RECORDLOCK_LIST*", "std::map<CHN_ID,RECORDLOCK_LIST>*", "VIDEO_PLAY_TYPE_E"})
        QTest::newRow(name) << QString(name);
}

// Queued connections made by name find every argument type of the contract.
void TstVideoBackground::typesRegisteredByName()
{
    QFETCH(QString, name);
    // The lookup yields UnknownType for a name nobody registered; the registration tested here is
    // the one made in initTestCase.
    QVERIFY(QMetaType::type(name.toLatin1()) != QMetaType::UnknownType);
}

void TstVideoBackground::requestMakesItsCall_data()
{
    // Each row carries its request as a function that takes the worker, so slots with quite
    // different parameters can share one test body. The expected text is the complete log entry,
    // for example "AvStopPlay wnd=23041", so a changed argument fails as well as a changed name.
    QTest::addColumn<Request>("request");
    QTest::addColumn<QString>("call");
    const QString w = QString::fromStdString(kWndArg);
    const QString gate = QString::number(kGate);
    QTest::newRow("live") << Request([](VideoBackground& b) { b.OnPlayLive(kWnd, kGate, 1); })
                          << QString("AvPlayLive chn=%1 %2 stream=1").arg(gate, w);
    // Stream and speed numbers are expected in the library call exactly as the request gave them,
    // without mapping or clamping.
    QTest::newRow("stream") << Request([](VideoBackground& b) { b.OnChangeStream(kWnd, 255); })
                            << QString("AvRealPlayChangeStream %1 stream=255").arg(w);
    QTest::newRow("stop") << Request([](VideoBackground& b) { b.OnStopPlay(kWnd); }) << QString("AvStopPlay %1").arg(w);
    QTest::newRow("preset") << Request([](VideoBackground& b) { b.OnGotoPreset(kGate, 2); })
                            << QString("PtzGotoPreset %1 number=2").arg(gate);
    QTest::newRow("step back") << Request([](VideoBackground& b) { b.OnStepBack(kWnd); })
                               << QString("AvStepBack %1").arg(w);
    QTest::newRow("step forward") << Request([](VideoBackground& b) { b.OnStepForward(kWnd); })
                                  << QString("AvStepForward %1").arg(w);
    QTest::newRow("sound on") << Request([](VideoBackground& b) { b.OnStartSound(kWnd); })
                              << QString("AvStartSound %1").arg(w);
    QTest::newRow("sound off") << Request([](VideoBackground& b) { b.OnStopSound(); }) << QString("AvStopSound");
    QTest::newRow("speed") << Request([](VideoBackground& b) { b.OnSetPlaySpeed(kWnd, 104); })
                           << QString("AvSpeedPlay %1 speed=104").arg(w);
    // OnSetPlayPos takes the time first and the window second, the other way round from the
    // neighbouring slots.
    QTest::newRow("seek") << Request([](VideoBackground& b) { b.OnSetPlayPos(kLateEvening, kWnd); })
                          << QString("AvSetPlayTime %1 time=%2").arg(w).arg(kLateEvening);
    QTest::newRow("pause") << Request([](VideoBackground& b) { b.OnPausePlay(kWnd, true); })
                           << QString("AvPausePlay %1 pause=1").arg(w);
    QTest::newRow("resume") << Request([](VideoBackground& b) { b.OnPausePlay(kWnd, false); })
                            << QString("AvPausePlay %1 pause=0").arg(w);
    // The event is handed over with the call: the worker deletes it, so the row must create a new
    // one and not keep it.
    QTest::newRow("player event") << Request([](VideoBackground& b) {
        b.OnPlayEvent(kWnd, new CEventBean(SvcEvent::Panes::kPlayerReport2, 0, 0, 7));
    }) << QString("AvOnReportEvent %1 type=65").arg(w);
}

void TstVideoBackground::requestMakesItsCall()
{
    QFETCH(Request, request);
    QFETCH(QString, call);
    TestSite site;
    VideoBackground worker;
    QSignalSpy playback(&worker, &VideoBackground::finish_playback);
    QSignalSpy sound(&worker, &VideoBackground::finish_playsound);
    QSignalSpy time(&worker, &VideoBackground::finish_get_play_time);
    request(worker);
    // The whole log is compared, so a second library call made along the way fails the test just
    // as a wrong one does.
    QCOMPARE(LoggedCalls(), QStringList{call});
    // Counts cannot be negative, so a sum of 0 means that none of the three signals was sent:
    // these requests are not answered, whatever the library returned.
    QCOMPARE(playback.count() + sound.count() + time.count(), 0);
}

void TstVideoBackground::talkAndTransferAnswerWithTheResult_data()
{
    QTest::addColumn<Request>("request");
    QTest::addColumn<QString>("operation");
    // Tells which signal has to carry the answer: finish_playback if true, finish_playsound if
    // false. The test body also checks that the other one stays silent.
    QTest::addColumn<bool>("playbackReply");
    QTest::newRow("talk by window") << Request([](VideoBackground& b) { b.OnStartIntercom(kWnd); }) << "AvStartIntercom"
                                    << false;
    // The argument's type picks the overload, a window handle above and a channel here. Both
    // overloads end in a call logged as AvStartIntercom.
    QTest::newRow("talk by channel") << Request([](VideoBackground& b) { b.OnStartIntercom(kGate); })
                                     << "AvStartIntercom" << false;
    QTest::newRow("talk off") << Request([](VideoBackground& b) { b.OnStopIntercom(); }) << "AvStopIntercom" << false;
    QTest::newRow("transfer") << Request([](VideoBackground& b) { b.OnPlayTrans(kWnd, kGate, 100, 200, 4, 9); })
                              << "AvPlayTransByTime" << true;
}

void TstVideoBackground::talkAndTransferAnswerWithTheResult()
{
    QFETCH(Request, request);
    QFETCH(QString, operation);
    QFETCH(bool, playbackReply);
    TestSite site;
    VideoBackground worker;
    QSignalSpy sound(&worker, &VideoBackground::finish_playsound);
    QSignalSpy playback(&worker, &VideoBackground::finish_playback);
    // An unusual result is forced so that finding 2033 in the reply proves that the library's own
    // return value was passed on, rather than a fixed success or failure code.
    SimControl::ForceResult(operation.toStdString(), 2033);
    request(worker);
    const auto calls = SimControl::CallsOf(operation.toStdString());
    QCOMPARE(int(calls.size()), 1);
    if (playbackReply) {
        // The two times, the source and the session have to arrive in their own places; the row
        // uses four different numbers (100, 200, 4, 9), so swapped arguments would show.
        QCOMPARE(QString::fromStdString(calls[0].args),
            QString("%1 chn=%2 100-200 source=4 session=9").arg(QString::fromStdString(kWndArg)).arg(kGate));
        QCOMPARE(sound.count(), 0);
        QCOMPARE(playback.count(), 1);
        QCOMPARE(playback[0][0].toInt(), 2033);
        // The second value of the reply is the source given to OnPlayTrans, 4, and not the
        // session, 9.
        QCOMPARE(playback[0][1].toUInt(), 4u);
    } else {
        QCOMPARE(playback.count(), 0);
        QCOMPARE(sound.count(), 1);
        QCOMPARE(sound[0][0].toInt(), 2033);
    }
}

void TstVideoBackground::failedPlayTimeReadGivesZero()
{
    TestSite site;
    VideoBackground worker;
    QSignalSpy time(&worker, &VideoBackground::finish_get_play_time);
    // A failed read must still produce one answer, with the time 0 and not the error code, so the
    // receiver cannot take 5023 for a play time.
    SimControl::ForceResult("AvGetPlayTime", 5023);
    worker.OnGetPlayTime(kWnd);
    QCOMPARE(time.count(), 1);
    QCOMPARE(time[0][0].toInt(), 0);
    QCOMPARE(LoggedCalls(), QStringList{"AvGetPlayTime " + QString::fromStdString(kWndArg)});
}

// Checked by the sanitizer build's leak check.
void TstVideoBackground::playEventFreedWhenCallFails()
{
    TestSite site;
    VideoBackground worker;
    SimControl::ForceResult("AvOnReportEvent", SVC_ERR_FAILED);
    worker.OnPlayEvent(kWnd, new CEventBean(SvcEvent::Panes::kPlayerReport, 0, 0, 1));
    // A null event is passed on as well: the count of 2 below includes the library call made for
    // it.
    worker.OnPlayEvent(kWnd, nullptr);
    QCOMPARE(int(SimControl::CallsOf("AvOnReportEvent").size()), 2);
}

// The read play time is 0 here (a forced success leaves it as the worker preset it),
// so the standard time alone puts the pane ahead, within the tolerance, or behind.
void TstVideoBackground::syncKeepsPaneWithinTolerance_data()
{
    // Ahead and behind depend on the direction of play. With the pane at 0 and a standard time of
    // 6, a pane playing forward at speed 3 is 6 s behind and has to jump, while one playing
    // backward at speed 104 has already passed 6 and has to wait.
    QTest::addColumn<int>("speed");
    QTest::addColumn<int>("standard");
    QTest::addColumn<bool>("readFails");
    QTest::addColumn<QStringList>("after");
    const QString w = QString::fromStdString(kWndArg);
    const QStringList none;
    const QStringList pause{"AvPausePlay " + w + " pause=1"};
    // Catching up takes two calls in this order: the seek to the standard time, then the speed
    // again, with the same number the request gave, 203 and 303 included.
    auto moveTo = [&](int t, int speed) {
        return QStringList{
            QString("AvSetPlayTime %1 time=%2").arg(w).arg(t), QString("AvSpeedPlay %1 speed=%2").arg(w).arg(speed)};
    };
    // Tolerance 5 s throughout.
    QTest::newRow("forward, behind by the tolerance") << 3 << 5 << false << none;
    // The tolerance itself is still accepted: a difference of 5 leads to no call, a difference of
    // 6 is the first that does. The rows test both sides of that limit in both directions.
    QTest::newRow("forward, behind by one more") << 3 << 6 << false << moveTo(6, 3);
    QTest::newRow("forward, ahead by the tolerance") << 3 << -5 << false << none;
    QTest::newRow("forward, ahead by one more") << 3 << -6 << false << pause;
    QTest::newRow("forward sync speed, ahead") << 203 << -6 << false << pause;
    QTest::newRow("backward, ahead by the tolerance") << 104 << 5 << false << none;
    QTest::newRow("backward, ahead by one more") << 104 << 6 << false << pause;
    QTest::newRow("backward, behind by the tolerance") << 104 << -5 << false << none;
    QTest::newRow("backward, behind by one more") << 104 << -6 << false << moveTo(-6, 104);
    QTest::newRow("backward sync speed, behind") << 303 << -6 << false << moveTo(-6, 303);
    // A standard time of 100 would be far outside the tolerance, so the empty list shows that a
    // failed read stops the correction instead of comparing with the preset 0.
    QTest::newRow("play time unreadable") << 3 << 100 << true << none;
}

void TstVideoBackground::syncKeepsPaneWithinTolerance()
{
    QFETCH(int, speed);
    QFETCH(int, standard);
    QFETCH(bool, readFails);
    QFETCH(QStringList, after);
    TestSite site;
    VideoBackground worker;
    SimControl::ForceResult("AvGetPlayTime", readFails ? 1 : 0);
    worker.OnSyncPlayTime(kWnd, standard, 5, speed);
    // The read has to be the first entry, followed by just the corrections of the row, in order.
    QCOMPARE(LoggedCalls(), QStringList{"AvGetPlayTime " + QString::fromStdString(kWndArg)} + after);
}

void TstVideoBackground::tagRequestsAnswerWithTheirTag_data()
{
    // The kind steers the test twice: its beginning chooses the operation, and the ending
    // "dateless" sets the last argument of OnModifyOrDelTag and with it the signal that has to
    // answer.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("forced");
    QTest::newRow("add") << "add" << 0;
    QTest::newRow("add refused") << "add" << 2026;
    QTest::newRow("rename") << "rename" << 0;
    QTest::newRow("delete") << "delete" << 0;
    QTest::newRow("delete refused") << "delete" << 1;
    QTest::newRow("rename, dateless") << "rename dateless" << 0;
    QTest::newRow("delete, dateless") << "delete dateless" << 0;
}

void TstVideoBackground::tagRequestsAnswerWithTheirTag()
{
    QFETCH(QString, kind);
    QFETCH(int, forced);
    TestSite site;
    VideoBackground worker;
    QSignalSpy added(&worker, &VideoBackground::finish_addtag);
    // finish_modify_del exists with and without a date, so the overload has to be named to spy on
    // it. Watching both lets the test check that only the right one is sent.
    QSignalSpy dated(&worker, qOverload<int, QDate, CPlaybackTagInfo*, bool>(&VideoBackground::finish_modify_del));
    QSignalSpy dateless(&worker, qOverload<int, CPlaybackTagInfo*, bool>(&VideoBackground::finish_modify_del));

    // A stored tag to rename or delete; the request's copy claims another source.
    CPlaybackTagInfo stored;
    stored.lChnId = kGate;
    stored.nTime = kLateEvening;
    stored.strName = "gate";
    std::string key;
    QCOMPARE(CServiceManager::GetInstance()->AvAddChnTag(stored, RECORD_SRC_CENTER, key), 0);
    // The setup's own AvAddChnTag was logged too; if it stayed in the log, the "add" rows would
    // count two calls instead of one.
    SimControl::ClearCalls();

    // The tag has to live on the heap, because the pointer travels through the worker and back to
    // the receiver, who deletes it.
    auto* tag = new CPlaybackTagInfo(stored);
    tag->nSource = RECORD_SRC_DEVICE;
    tag->strName = "renamed";
    const QString op = kind.startsWith("add") ? "AvAddChnTag"
        : kind.startsWith("rename")           ? "AvModifyTagName"
                                              : "AvDeleteTag";
    if (forced)
        SimControl::ForceResult(op.toStdString(), forced);
    if (kind == "add")
        worker.OnAddTag(tag, RECORD_SRC_CENTER);
    else
        worker.OnModifyOrDelTag(tag, kind.startsWith("delete"), kind.endsWith("dateless"));

    const auto calls = SimControl::CallsOf(op.toStdString());
    QCOMPARE(int(calls.size()), 1);
    // The tag itself names RECORD_SRC_DEVICE, yet each row expects source=1. For an add that is
    // the source passed as an argument; for a rename or delete the worker must not take it from
    // the tag.
    QVERIFY2(QString::fromStdString(calls[0].args).endsWith("source=1"), calls[0].args.c_str());
    // The local day of kLateEvening; its UTC day would be 1 March, so a worker that worked out the
    // date in UTC is caught here.
    const QDate localDate(2026, 3, 2);
    CPlaybackTagInfo* answered = nullptr;
    if (kind == "add") {
        QCOMPARE(added.count(), 1);
        QCOMPARE(added[0][0].toInt(), forced);
        QCOMPARE(added[0][1].toDate(), localDate);
        answered = added[0][2].value<CPlaybackTagInfo*>();
        // Only a successful add promises a key, which the worker must have put into the tag before
        // answering. A refused add still answers with the tag, but its key is not checked.
        if (!forced)
            QVERIFY(!answered->strKey.empty() && answered->strKey != stored.strKey);
    } else if (kind.endsWith("dateless")) {
        QCOMPARE(dated.count(), 0);
        QCOMPARE(dateless.count(), 1);
        QCOMPARE(dateless[0][0].toInt(), forced);
        answered = dateless[0][1].value<CPlaybackTagInfo*>();
        QCOMPARE(dateless[0][2].toBool(), kind.startsWith("delete"));
    } else {
        QCOMPARE(dateless.count(), 0);
        QCOMPARE(dated.count(), 1);
        QCOMPARE(dated[0][0].toInt(), forced);
        QCOMPARE(dated[0][1].toDate(), localDate);
        answered = dated[0][2].value<CPlaybackTagInfo*>();
        QCOMPARE(dated[0][3].toBool(), kind.startsWith("delete"));
    }
    // The answer is the very object of the request, not a copy, also when the library refused. One
    // delete therefore frees it, and deleting both pointers would free it twice.
    QCOMPARE(answered, tag);
    delete answered; // the receiver's
}

void TstVideoBackground::lockRequestsAnswerWithTheirLock_data()
{
    QTest::addColumn<bool>("add");
    QTest::addColumn<int>("forced");
    QTest::newRow("add") << true << 0;
    QTest::newRow("add refused") << true << 1;
    QTest::newRow("delete") << false << 0;
    QTest::newRow("delete refused") << false << 8;
}

void TstVideoBackground::lockRequestsAnswerWithTheirLock()
{
    QFETCH(bool, add);
    QFETCH(int, forced);
    TestSite site;
    VideoBackground worker;
    QSignalSpy added(&worker, &VideoBackground::finish_addlock);
    QSignalSpy deleted(&worker, &VideoBackground::finish_dellock);
    CPlaybackLockInfo range;
    range.lChnId = kGate;
    range.nBegin = kLateEvening;
    range.nEnd = kLateEvening + 600;
    // A delete needs a lock that exists, so the range is first added directly through the service
    // manager, past the worker.
    if (!add)
        QCOMPARE(CServiceManager::GetInstance()->AvAddRecordLock(range), 0);
    // Operations are matched by their text, so "AvDeleteReordLock" has to be spelled just as the
    // library call is; with another spelling the forced result would not reach the delete.
    if (forced)
        SimControl::ForceResult(add ? "AvAddRecordLock" : "AvDeleteReordLock", forced);

    // Copied only after the range was added, so the copy takes along what that call may have
    // written into it, such as the id checked at the end.
    auto* lock = new CPlaybackLockInfo(range);
    if (add)
        worker.OnAddLock(lock);
    else
        worker.OnDelLock(lock);
    // The signal for the other operation must stay silent, so an add is never reported as a delete
    // or the reverse.
    QSignalSpy& reply = add ? added : deleted;
    QCOMPARE((add ? deleted : added).count(), 0);
    QCOMPARE(reply.count(), 1);
    QCOMPARE(reply[0][0].toInt(), forced);
    auto* answered = reply[0][1].value<CPlaybackLockInfo*>();
    QCOMPARE(answered, lock);
    // The id may be empty in one case only, a refused add. A successful add has to fill it in, and
    // a delete keeps the id it came with, even when refused with 8.
    QCOMPARE(answered->strId.empty(), add && forced != 0);
    delete answered;
}

// Until searches are built they answer with a failure and an empty result, which the
// receiver frees; the requests' own containers are freed by the worker (sanitizer build).
// Each search answers once with a container the receiver frees; on a day without
// recordings the day searches find nothing, and the playback starts answer their way.
void TstVideoBackground::everyRequestAnswersOnce()
{
    TestSite site;
    VideoBackground worker;
    int replies = 0;
    // The worker lives on this thread, so the lambdas run while the slot is still executing; that
    // is why they can count into a local variable without waiting.
    connect(&worker, &VideoBackground::finish_recsearch, this,
        [&](CHN_ID chn, int ret, QDate date, QMap<RECORD_SRC_E, RECORD_LIST>* result) {
            ++replies;
            QCOMPARE(chn, kGate);
            // Finding nothing is not an error: a day without recordings answers with 0 and a valid
            // container whose lists are empty.
            QCOMPARE(ret, 0);
            QCOMPARE(date, QDate(2026, 3, 2));
            QVERIFY(result);
            for (const RECORD_LIST& records : *result)
                QVERIFY(records.empty());
            delete result;
        });
    // Several signals share a name and differ only in the container they carry, so each overload
    // is picked by its parameter types.
    connect(&worker, qOverload<std::map<CHN_ID, RECORD_LIST>*>(&VideoBackground::finish_search), this,
        [&](std::map<CHN_ID, RECORD_LIST>* r) {
            ++replies;
            delete r;
        });
    connect(&worker, qOverload<std::map<CHN_ID, SNAP_LIST>*>(&VideoBackground::finish_search), this,
        [&](std::map<CHN_ID, SNAP_LIST>* r) {
            ++replies;
            delete r;
        });
    connect(
        &worker, &VideoBackground::finish_alarmrec_search, this, [&](QMap<CHN_ID, QMap<RECORD_SRC_E, RECORD_LIST>>* r) {
            ++replies;
            delete r;
        });
    connect(&worker, qOverload<std::map<CHN_ID, RECORDTAG_LIST>*>(&VideoBackground::finish_tagsearch), this,
        [&](std::map<CHN_ID, RECORDTAG_LIST>* r) {
            ++replies;
            delete r;
        });
    connect(&worker, qOverload<int, QDate, RECORDTAG_LIST*>(&VideoBackground::finish_tagsearch), this,
        [&](int, QDate, RECORDTAG_LIST* r) {
            ++replies;
            delete r;
        });
    connect(&worker, qOverload<std::map<CHN_ID, RECORDLOCK_LIST>*>(&VideoBackground::finish_locksearch), this,
        [&](std::map<CHN_ID, RECORDLOCK_LIST>* r) {
            ++replies;
            delete r;
        });
    connect(&worker, qOverload<int, QDate, RECORDLOCK_LIST*>(&VideoBackground::finish_locksearch), this,
        [&](int, QDate, RECORDLOCK_LIST* r) {
            ++replies;
            delete r;
        });
    connect(&worker, &VideoBackground::finish_rec_dailystatus, this, [&](CRecMonthResult* r) {
        ++replies;
        QCOMPARE(r->nMonth, 3);
        delete r;
    });
    QSignalSpy playback(&worker, &VideoBackground::finish_playback);
    QSignalSpy file(&worker, &VideoBackground::finish_fileplayback);

    const QDate day(2026, 3, 2);
    // Builds a new object for each request, because the worker frees what it is given; sharing one
    // between two requests would free it twice.
    auto info = [] {
        auto* i = new CSearchRecordInfo();
        i->lstChn = {kGate};
        return i;
    };
    worker.OnStartSearch(kGate, day, 7, 18);
    worker.OnSearchAndPlayback(info(), 7, day, kWnd, 3);
    worker.OnSmartSearchAndPlayback(kGate, day, 1, kWnd, nullptr, 3, false);
    worker.OnStartSearchLocalRec(new QList<CHN_ID>{kGate}, 0, 100);
    worker.OnStartSearchPic(new QList<CHN_ID>{kGate}, 0, 100);
    worker.OnAlarmRecordSearch(info(), 3);
    worker.OnSearchRecordTags(new QList<CHN_ID>{kGate}, 0, 100, 1, QString("gate"));
    worker.OnSearchOneChnIdTag(kGate, day, 1);
    worker.OnSearchRecordLocks(new QList<CHN_ID>{kGate}, 0, 100, 1);
    worker.OnSearchOneChnLock(kGate, day, 1);
    auto* month = new CRecMonthInfo();
    month->nMonth = 3;
    worker.OnSearchRecDailyStatus(3, month);
    // Eleven requests were made but only nine signals are connected. OnSearchAndPlayback and
    // OnSmartSearchAndPlayback have none of their own here, so the total is reached only if they
    // answer through the connected ones.
    QCOMPARE(replies, 11);

    // A record of no time fits nothing; smart and one-file starts reach the library,
    // which refuses them without a login.
    QSignalSpy none(&worker, &VideoBackground::sig_norecord);
    // Three ways to start playback from a list, each given its own new one-record list; each has
    // to report sig_norecord once instead of trying to play.
    worker.OnPlayback(kGate, new RECORD_LIST(1), kLateEvening, 2, 18, kWnd, 3);
    worker.OnPlayback(kGate, new RECORD_LIST(1), kLateEvening, kWnd, 3);
    worker.OnPlaybackSmart(kGate, new RECORD_LIST(1), kLateEvening, 1, kWnd);
    QCOMPARE(none.count(), 3);
    worker.OnPlaySmartRecord(kGate, kLateEvening, 1, kWnd);
    auto* copy = new CRecordBean();
    copy->lChnId = kGate;
    worker.OnPlayback(copy, kWnd, 3);
    // This spy has been listening since before the first search, so a count of 1 also shows that
    // neither the earlier searches nor the three starts without a fitting record sent
    // finish_playback.
    QCOMPARE(playback.count(), 1);
    QVERIFY(playback[0][0].toInt() != 0);
    // A single file answers through its own signal, which names the channel from the record before
    // the result.
    QCOMPARE(file.count(), 1);
    QCOMPARE(file[0][0].toLongLong(), kGate);
    QVERIFY(file[0][1].toInt() != 0);
}

void TstVideoBackground::setSyncFollowsRequest()
{
    // No TestSite is created, as the switch is only stored in the worker; it starts off and
    // follows the latest request.
    VideoBackground worker;
    QVERIFY(!worker.IsSync());
    worker.OnSetSync(true);
    QVERIFY(worker.IsSync());
    worker.OnSetSync(false);
    QVERIFY(!worker.IsSync());
}

// What a pane's thread leaves queued as it ends is freed, never run (sanitizer build).
void TstVideoBackground::discardedRequestsCallNothing()
{
    TestSite site;
    QThread thread;
    // Created without a parent, since Qt refuses to move an object that has one to another thread.
    auto* worker = new VideoBackground();
    QSignalSpy added(worker, &VideoBackground::finish_addtag);
    // The thread emits finished itself as it ends, and the direct connection makes DrainAndRelease
    // run there, on the thread the worker belongs to. Only from that thread can the worker be
    // moved away, and a queued call would find no event loop left to deliver it.
    connect(&thread, &QThread::finished, worker, &VideoBackground::DrainAndRelease, Qt::DirectConnection);
    worker->moveToThread(&thread);
    // Holds the worker inside the first call for 300 ms, time enough to queue further requests
    // behind it and end the loop.
    SimControl::SetLatency("AvStepBack", 300);
    thread.start();
    QMetaObject::invokeMethod(worker, "OnStepBack", Qt::QueuedConnection, Q_ARG(N_HWND, kWnd));
    // Waits until the log shows the call. Quitting earlier could end the loop before the step back
    // had started, and the log compared at the end would then be empty.
    QTRY_VERIFY_WITH_TIMEOUT(!SimControl::CallsOf("AvStepBack").empty(), kServiceWaitMs);
    // Queued behind the slow call, then the loop ends before they run.
    QMetaObject::invokeMethod(
        worker, "OnAddTag", Qt::QueuedConnection, Q_ARG(CPlaybackTagInfo*, new CPlaybackTagInfo()), Q_ARG(uint, 1));
    QMetaObject::invokeMethod(worker, "OnPlayEvent", Qt::QueuedConnection, Q_ARG(N_HWND, kWnd),
        Q_ARG(CEventBean*, new CEventBean(SvcEvent::Panes::kPlayerReport, 0, 0, 1)));
    thread.quit();
    // The thread must have ended before the local QThread object is destroyed, as Qt aborts the
    // program otherwise. The limit of 5 s leaves ample room for the 300 ms call.
    QVERIFY(thread.wait(5000));
    // DrainAndRelease has moved the worker back here, which allows this thread to deliver events
    // to it and to delete it.
    QCOMPARE(worker->thread(), QThread::currentThread());
    // Sent after the thread ended: never answered either.
    QMetaObject::invokeMethod(worker, "OnStartSearchPic", Qt::QueuedConnection,
        Q_ARG(QList<CHN_ID>*, new QList<CHN_ID>{kGate}), Q_ARG(N_TIME_T, 0), Q_ARG(N_TIME_T, 1));
    QMetaObject::invokeMethod(worker, "OnModifyOrDelTag", Qt::QueuedConnection,
        Q_ARG(CPlaybackTagInfo*, new CPlaybackTagInfo()), Q_ARG(bool, true), Q_ARG(bool, false));
    // No event loop runs in this test, so the two late requests are delivered by hand. Without
    // this they would still be waiting, and the checks below would pass without having tested
    // them.
    QCoreApplication::sendPostedEvents(worker, QEvent::MetaCall);
    QCOMPARE(added.count(), 0);
    QStringList names;
    for (const SimControl::Call& call : SimControl::Calls())
        names << QString::fromStdString(call.name);
    // Only the call already under way reached the library; the requests queued behind it and those
    // sent afterwards left no entry.
    QCOMPARE(names, QStringList{"AvStepBack"});
    delete worker;
}

HALVERN_TEST_GUILESS_MAIN(TstVideoBackground)
#include "tst_video_background.moc"
} // namespace tst_video_background
