// A pane's live and playback control: instant playback inside a live pane and leaving
// it, stopping, view resources, the stream re-choice, speed, download range, slider and
// Play Local Recording, against the stand-in and its media engine.
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>
#include <memory>

#include "custom_slider.h"
#include "notices.h"
#include "pane_worker.h"
#include "svc_common_util.h"
#include "svc_patrol.h"
#include "svc_settings.h"
#include "svc_view.h"
#include "test_main.h"
#include "test_site.h"
#include "tst_playback_mgr_ts.h"
#include "txt_err_code.h"
#include "video_play.h"
#include "video_play_ctrl.h"
#include "video_play_status_bean.h"
#include "video_playback_mgr.h"
#include "video_seq_display.h"

namespace tst_pane_control {

namespace {
const CHN_ID kCamera = MakeChnId(1, 14); // "NVR-A-CH14", three streams
const CHN_ID kGate = MakeChnId(3, 1);

// Calls a slot by name, so non-public slots can be reached too. The direct connection finishes the
// slot before this returns, which lets tests check signals on the next line. A failed check leaves
// only this helper: the test is marked failed, but its remaining lines still run.
void Invoke(QObject* pane, const char* slot)
{
    QVERIFY(QMetaObject::invokeMethod(pane, slot, Qt::DirectConnection));
}

// Reads the service's own clock, in seconds, so that recordings and search ranges built from it
// fit what the pane computes.
int Now()
{
    int now = 0;
    CCommonUtil::GetCurTime(now);
    return now;
}

// Plays the channel live and waits until the pane's play state shows it.
bool PlayLiveAndWait(VideoPlay& pane, CHN_ID chn, int stream)
{
    // PlayLive only starts the request, so the play state is polled. The channel is compared as
    // well as the type, since a pane already live on another camera would otherwise pass at once.
    // On timeout the result is false, which callers have to check.
    pane.PlayLive(chn, stream);
    return QTest::qWaitFor(
        [&] { return pane.GetPlayState().nPlayType == VIDEO_PLAY_LIVE && pane.GetPlayState().lChnId == chn; },
        kServiceWaitMs);
}

// Filters the recorded calls by plain substring, keeping their order. "speed=" therefore finds
// calls at any speed, while "speed=5" would also match a speed of 50.
std::vector<SimControl::Call> CallsWith(const std::string& operation, const std::string& text)
{
    std::vector<SimControl::Call> out;
    for (const SimControl::Call& call : SimControl::CallsOf(operation))
        if (call.args.find(text) != std::string::npos)
            out.push_back(call);
    return out;
}

// Spells the pane's window handle in decimal, as it appears in recorded call arguments: a handle
// of 0x1F gives "wnd=31". Tests use it to count only the calls made for their own pane.
std::string Wnd(const VideoPlay& pane)
{
    return "wnd=" + std::to_string(reinterpret_cast<quintptr>(pane.GetPlayWnd()));
}

// Answers the pane's question about the live grid's view sequence.
class ViewSeqStub : public QObject
{
public:
    // Both answers are fixed when the stub is built. A later set request is recorded but doesn't
    // change what the stub reports.
    ViewSeqStub(VideoPlay& pane, bool running, bool paused)
    {
        // The pane reads the answer from the reference arguments as soon as its emit returns, so
        // this has to run as a direct call. Stub and pane live in the same thread, which gives
        // that by default.
        connect(&pane, &VideoPlay::sigGetMultiSeqStatus, this, [running, paused](N_BOOL& r, N_BOOL& p) {
            r = running ? 1 : 0;
            p = paused ? 1 : 0;
        });
        connect(&pane, &VideoPlay::sigSetMultiSeqStatus, this, [this](N_BOOL r, N_BOOL p) { set << qMakePair(r, p); });
    }
    // Requests to the grid in the order they came, each as (running, paused).
    QList<QPair<N_BOOL, N_BOOL>> set;
};

} // namespace

class TstPaneControl : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { RegisterVideoTypes(); }
    void init();
    void cleanup();
    void instantPlaybackRefused_data();
    void instantPlaybackRefused();
    void instantPlaybackAndBack_data();
    void instantPlaybackAndBack();
    void stopPlay();
    void playRes_data();
    void playRes();
    void getPaneRes();
    void reselectAutoStream_data();
    void reselectAutoStream();
    void streamChoices();
    void playSpeed();
    void downloadRange();
    void slider();
    void playLocalRecording_data();
    void playLocalRecording();
    void playLocalRecordingPlays();

private:
    std::unique_ptr<TestSite> m_site;
};

// Each test gets a fresh site and login, so recordings, settings and sequences it adds are not
// meant to reach the next one. If a check fails here, Qt Test skips the test function.
void TstPaneControl::init()
{
    UseSmallMediaClips();
    m_site.reset(new TestSite());
    QVERIFY(m_site->IsValid());
    QCOMPARE(m_site->Login(), 0);
}

void TstPaneControl::cleanup()
{
    // The chooser is static, and the ones installed below capture a test's local variables by
    // reference. Left in place, it would point at variables that are gone once the test has
    // returned.
    VideoPlay::SetFileChooser(VideoPlay::FileChooser());
    SimControl::FlushEvents();
    m_site.reset();
}

void TstPaneControl::instantPlaybackRefused_data()
{
    QTest::addColumn<int>("code"); // 0: the search finds nothing
    QTest::newRow("search fails") << 2005;
    QTest::newRow("nothing recorded") << 0;
}

// Covers both ways a click on instant playback can come to nothing: the search returns an error,
// or it succeeds with an empty list. Either way the user gets one notice and the live video must
// go on undisturbed.
void TstPaneControl::instantPlaybackRefused()
{
    QFETCH(int, code);
    Notices notices;
    VideoPlay pane(true, 0, 0);
    QVERIFY(PlayLiveAndWait(pane, kCamera, 1));
    const int now = Now();
    SimControl::Freeze(true);
    SimControl::SetNow(now);
    // The empty list at the end leaves the camera without recordings in this range, so an unforced
    // search succeeds and finds nothing.
    QVERIFY(SimControl::SetRecordings(kCamera, RECORD_SRC_DEVICE, now - 1000, now + 10, {}));
    if (code != 0)
        SimControl::ForceResult("AvSearchRecord", code, 1);
    QSignalSpy ptz(&pane, &VideoPlay::show_ptz);
    // Drops the calls made while the live video started; otherwise the AvPlayLive check below
    // would find that first request.
    SimControl::ClearCalls();
    Invoke(&pane, "OnClickPlayback");
    WaitPaneAnswers(pane);
    notices.Settle();
    // A failed search has an error code whose text can be looked up. An empty result has no code,
    // so a fixed sentence is used, and the notice has type 1 instead of 0.
    const QString text
        = code != 0 ? TxtErrCode::GetInstance()->GetErrorText(code) : QStringLiteral("Instant playback failed.");
    QCOMPARE(notices.texts, QStringList{text});
    QCOMPARE(notices.types, QList<int>{code != 0 ? 0 : 1});
    // The pane must not have left live mode at any point: no show_ptz, no record request, and no
    // second live request as there would be after switching away and back.
    QCOMPARE(ptz.count(), 0);
    QVERIFY(SimControl::CallsOf("AvRecordPlay").empty());
    QVERIFY(SimControl::CallsOf("AvPlayLive").empty());
    QVERIFY(!pane.GetPlaybackMgr()->IsRecFileMode());
    QCOMPARE(pane.GetPlayState().nPlayType, int(VIDEO_PLAY_LIVE));
}

void TstPaneControl::instantPlaybackAndBack_data()
{
    // The stream is carried through the whole round trip: it starts the live video and must be the
    // one asked for again on return. 255 is the value the automatic choice sends, see
    // streamChoices.
    QTest::addColumn<int>("stream");
    QTest::addColumn<bool>("talking");
    QTest::newRow("sub stream, talking") << 1 << true;
    QTest::newRow("automatic stream") << 255 << false;
}

void TstPaneControl::instantPlaybackAndBack()
{
    QFETCH(int, stream);
    QFETCH(bool, talking);
    VideoPlay pane(true, 0, 0);
    // Reports a grid sequence that is running and not paused, which is the state in which the pane
    // has something to pause.
    ViewSeqStub grid(pane, true, false);
    // A pane sequence that runs is paused and resumed around the playback; its one item
    // is the live video the playback replaces.
    CPatrolBean seq;
    seq.strName = "One";
    seq.nInterval = 60;
    CPatrolRes item;
    item.lChnId = kCamera;
    item.nStream = stream;
    seq.vecRes.push_back(item);
    // Stored first, because the pane is given only the sequence's id.
    QCOMPARE(CServiceManager::GetInstance()->PatrolAddElement(seq), 0);
    pane.StartSeqDisplay(seq.lId);
    QVERIFY(QTest::qWaitFor(
        [&] { return pane.GetPlayState().nPlayType == VIDEO_PLAY_LIVE && pane.GetPlayState().lChnId == kCamera; },
        kServiceWaitMs));

    const int now = Now();
    // The clock is stopped because the expected search text below contains exact seconds. One tick
    // between here and the click would shift both ends of the range.
    SimControl::Freeze(true);
    SimControl::SetNow(now);
    // Both recordings reach into the searched range of now - 330 to now: the first with its last
    // 130 seconds (now - 330 to now - 200), the second entirely (now - 150 to now - 5).
    QVERIFY(SimControl::SetRecordings(
        kCamera, RECORD_SRC_DEVICE, now - 1000, now + 10, {{now - 600, now - 200, 1}, {now - 150, now - 5, 1}}));
    QSignalSpy ptz(&pane, &VideoPlay::show_ptz);
    // start_intercom is overloaded, so the version taking only a window handle has to be picked
    // explicitly.
    QSignalSpy talk(&pane, qOverload<N_HWND>(&VideoPlay::start_intercom));
    SimControl::ClearCalls();
    // Talk as the play state last showed it; nothing refreshes it before the click runs.
    pane.GetStatusBean()->status.nTalk = talking ? 1 : 0;
    Invoke(&pane, "OnClickPlayback");

    // The search has already run when the slot returns, so no wait is needed. Its range starts 330
    // seconds back: with now at 10000 the text ends in "9670-10000".
    const auto search = SimControl::CallsOf("AvSearchRecord");
    QCOMPARE(int(search.size()), 1);
    QCOMPARE(search[0].args,
        "chn=" + std::to_string(kCamera) + " source=2 type=18 " + std::to_string(now - 330) + "-"
            + std::to_string(now));
    QVERIFY(pane.GetPlaybackMgr()->IsRecFileMode());
    QCOMPARE(pane.GetPlaybackMgr()->GetChnId(), kCamera);
    // One request, reading "still running, now paused": the grid's sequence is held, not ended.
    QCOMPARE(grid.set, (QList<QPair<N_BOOL, N_BOOL>>{qMakePair(N_BOOL(1), N_BOOL(1))}));
    QVERIFY(pane.GetSeqDisplay()->IsPaused());
    QCOMPARE(ptz.count(), 1);
    QCOMPARE(ptz[0][0].toInt(), -1);
    // start_intercom is emitted once if the status showed talk on, and not at all otherwise.
    QCOMPARE(talk.count(), talking ? 1 : 0);
    // The record request and the new play state arrive later than the slot's return, unlike the
    // checks above, so both are polled.
    QTRY_COMPARE_WITH_TIMEOUT(int(CallsWith("AvRecordPlay", Wnd(pane)).size()), 1, kServiceWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(pane.GetPlayState().nPlayType, int(VIDEO_PLAY_RECORD_INSTANT), kServiceWaitMs);

    // Leaving replays the saved live video and resumes the pane's own sequence only.
    QSignalSpy live(&pane, &VideoPlay::play_live);
    QSignalSpy slider(pane.GetPlaybackMgr(), &VideoPlaybackMgr::refresh_slider);
    // During instant playback in a live pane, stop means going back to live video rather than
    // emptying the pane.
    Invoke(&pane, "OnStopClicked");
    QCOMPARE(live.count(), 1);
    QCOMPARE(live[0][1].toLongLong(), kCamera);
    // The stream is replayed as it was requested. A pane started with 255 asks for 255 again, so
    // the choice stays automatic after the playback.
    QCOMPARE(live[0][2].toInt(), stream);
    QVERIFY(!pane.GetSeqDisplay()->IsPaused());
    // Still just the pause request from before: the grid is not told to resume.
    QCOMPARE(grid.set.size(), 1);
    QCOMPARE(slider.count(), 1);
    // -1 takes the slider away, see the slider test.
    QCOMPARE(slider[0][0].toInt(), -1);
    QTRY_COMPARE_WITH_TIMEOUT(pane.GetPlayState().nPlayType, int(VIDEO_PLAY_LIVE), kServiceWaitMs);
}

// Goes through three starting states: an empty pane, a live pane showing an error text, and a
// playback pane in the middle of a recording.
void TstPaneControl::stopPlay()
{
    VideoPlay pane(true, 0, 0);
    QSignalSpy stop(&pane, &VideoPlay::stop_play);
    // Nothing plays: no request, but the text and the cursor are reset.
    pane.setCursor(Qt::CrossCursor);
    pane.StopPlay();
    QCOMPARE(stop.count(), 0);
    QCOMPARE(pane.cursor().shape(), Qt::ArrowCursor);

    QVERIFY(PlayLiveAndWait(pane, kCamera, 1));
    // Puts an error text on the pane, and the next line proves it is there; otherwise the later
    // check for an empty text would pass without StopPlay doing anything.
    QVERIFY(QMetaObject::invokeMethod(&pane, "setErrMsg", Q_ARG(int, 2020)));
    QVERIFY(!pane.GetErrText().isEmpty());
    pane.StopPlay();
    QCOMPARE(stop.count(), 1);
    QCOMPARE(stop[0][0].value<N_HWND>(), pane.GetPlayWnd());
    QVERIFY(pane.GetErrText().isEmpty());
    // stop_play is emitted within StopPlay, but the library call follows later, so it has to be
    // waited for.
    QTRY_COMPARE_WITH_TIMEOUT(int(CallsWith("AvStopPlay", Wnd(pane)).size()) > 0, true, kServiceWaitMs);

    // A playback pane in record-file mode: the position timer stops and hides the slider.
    VideoPlay playback(false, 1, 1);
    RECORD_LIST records;
    QSignalSpy slider(playback.GetPlaybackMgr(), &VideoPlaybackMgr::refresh_slider);
    const int now = Now();
    QVERIFY(SimControl::SetRecordings(kGate, RECORD_SRC_DEVICE, now - 1000, now, {{now - 900, now - 100, 1}}));
    // PlayRecords takes a list of records, so the one recording is fetched through the service
    // first. The size check makes sure there is something to play.
    CServiceManager::GetInstance()->AvSearchRecord(kGate, RECORD_SRC_DEVICE, 18, now - 1000, now, records);
    QCOMPARE(int(records.size()), 1);
    playback.GetPlaybackMgr()->PlayRecords(kGate, records, now - 900, now - 100);
    QTRY_COMPARE_WITH_TIMEOUT(playback.GetPlayState().nPlayType >= VIDEO_PLAY_RECORD, true, kServiceWaitMs);
    // The slider must be seen visible before the stop, or finding it hidden afterwards would prove
    // nothing.
    QTRY_VERIFY_WITH_TIMEOUT(!playback.GetSlider()->isHidden(), kServiceWaitMs);
    // Drops the position updates of the running playback. No events are processed between here and
    // the check, so a timer tick can't slip in and the single refresh counted comes from StopPlay.
    slider.clear();
    playback.StopPlay();
    QCOMPARE(slider.count(), 1);
    QCOMPARE(slider[0][0].toInt(), -1);
    QVERIFY(playback.GetSlider()->isHidden());
}

// The played column holds the channel expected in the live request, which may differ from the one
// stored in the view resource.
void TstPaneControl::playRes_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<qlonglong>("channel");
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("preset");
    QTest::addColumn<qlonglong>("played"); // -1: no live request
    QTest::addColumn<bool>("sequence");
    QTest::newRow("channel") << 0 << qlonglong(kGate) << "" << 0 << qlonglong(kGate) << false;
    QTest::newRow("channel with preset") << 0 << qlonglong(kGate) << "" << 3 << qlonglong(kGate) << false;
    // A device code wins over the stored channel for the live video: "D3" leads to channel 3,
    // although the resource names kGate. The preset request still carries kGate.
    QTest::newRow("device code") << 0 << qlonglong(kGate) << "D3" << 2 << qlonglong(3) << false;
    // With channel 0 and no code nothing is played, and the preset of 2 is ignored as well.
    QTest::newRow("no channel") << 0 << qlonglong(0) << "" << 2 << qlonglong(-1) << false;
    // For type 1 the sequence decides: its first item is played, and the resource's channel,
    // stream and preset have no effect.
    QTest::newRow("sequence naming a channel") << 1 << qlonglong(kGate) << "" << 2 << qlonglong(MakeChnId(1, 1))
                                               << true;
}

void TstPaneControl::playRes()
{
    QFETCH(int, type);
    QFETCH(qlonglong, channel);
    QFETCH(QString, code);
    QFETCH(int, preset);
    QFETCH(qlonglong, played);
    QFETCH(bool, sequence);
    VideoPlay pane(true, 0, 0);
    QSignalSpy live(&pane, &VideoPlay::play_live);
    QSignalSpy goPreset(&pane, &VideoPlay::goto_preset);
    CViewRes res;
    res.nType = type;
    res.nSeqId = 1; // "Entrance": its first item is 1.1 on the main stream
    res.lChnId = channel;
    res.nStream = 2;
    res.nPreset = preset;
    res.strDevCode = code.toStdString();
    pane.PlayRes(res);
    // -1 is the id of a pane that runs no sequence.
    QCOMPARE(pane.GetSeqDisplay()->GetSeqId(), sequence ? 1LL : -1LL);
    QCOMPARE(live.count(), played < 0 ? 0 : 1);
    if (played >= 0) {
        QCOMPARE(live[0][1].toLongLong(), played);
        // Stream 0 comes from the sequence's own item; for a channel the resource's stream, 2, is
        // passed on.
        QCOMPARE(live[0][2].toInt(), sequence ? 0 : 2);
    }
    // A preset is asked for only with a channel, a preset above 0 and no sequence. "channel with
    // preset" gives one request for preset 3, while plain "channel", with preset 0, gives none.
    const bool wantsPreset = !sequence && channel > 0 && preset > 0;
    QCOMPARE(goPreset.count(), wantsPreset ? 1 : 0);
    if (wantsPreset) {
        QCOMPARE(goPreset[0][0].toLongLong(), qlonglong(channel));
        QCOMPARE(goPreset[0][1].toInt(), preset);
    }
}

// GetPaneRes writes into a resource the caller already holds, so what it leaves alone matters as
// much as what it fills in.
void TstPaneControl::getPaneRes()
{
    VideoPlay pane(true, 0, 0);
    CViewRes untouched;
    untouched.lChnId = 77;
    untouched.strDevCode = "keep";
    CViewRes res = untouched;
    // An empty pane has nothing to report and must keep the caller's values, here 77 and "keep".
    pane.GetPaneRes(res);
    QCOMPARE(res.lChnId, 77LL);
    QCOMPARE(res.strDevCode, std::string("keep"));

    QVERIFY(PlayLiveAndWait(pane, kCamera, 255));
    pane.GetPaneRes(res);
    QCOMPARE(res.nType, 0);
    QCOMPARE(res.lChnId, kCamera);
    // The stream is reported as requested, 255, so a saved view keeps the automatic choice instead
    // of a fixed stream.
    QCOMPARE(res.nStream, 255);
    CDeviceBean device;
    QCOMPARE(CServiceManager::GetInstance()->DevGetElement(kCamera, device), 0);
    QVERIFY(!device.strCode.empty());
    QCOMPARE(res.strDevCode, device.strCode);

    // A failed lookup keeps the code and logs it.
    res.strDevCode = "keep";
    // Only the device lookup is made to fail. The pane still plays, so the preset "keep" shows
    // that the code is not overwritten or emptied on an error.
    SimControl::ForceResult("DevGetElement", 8, 1);
    pane.GetPaneRes(res);
    QCOMPARE(res.strDevCode, std::string("keep"));
    QVERIFY(TestSite::Logged(4, "Get DeviceBean fail."));
}

// The first row meets all the conditions and each later row breaks exactly one: shown, live (type
// 2), not recording locally, no sequence running. That shows each condition blocks the request by
// itself.
void TstPaneControl::reselectAutoStream_data()
{
    QTest::addColumn<bool>("shown");
    QTest::addColumn<int>("playType");
    QTest::addColumn<bool>("recording");
    QTest::addColumn<bool>("sequence");
    QTest::addColumn<bool>("asked");
    QTest::newRow("live") << true << 2 << false << false << true;
    QTest::newRow("hidden") << false << 2 << false << false << false;
    QTest::newRow("waiting for video") << true << 1 << false << false << false;
    QTest::newRow("instant playback") << true << 4 << false << false << false;
    QTest::newRow("recording locally") << true << 2 << true << false << false;
    QTest::newRow("sequence runs") << true << 2 << false << true << false;
}

void TstPaneControl::reselectAutoStream()
{
    QFETCH(bool, shown);
    QFETCH(int, playType);
    QFETCH(bool, recording);
    QFETCH(bool, sequence);
    QFETCH(bool, asked);
    VideoPlay pane(true, 0, 0);
    if (shown)
        pane.show();
    if (sequence)
        pane.StartSeqDisplay(1);
    // The state is written straight into the bean, so no video is needed. This comes after showing
    // the pane and starting the sequence, and no events run before ReselectAutoStream, so nothing
    // queued can overwrite it.
    CPlayStatusBean& status = pane.GetStatusBean()->status;
    status.nPlayType = playType;
    status.nLocalRec = recording ? 1 : 0;
    QSignalSpy change(&pane, &VideoPlay::change_stream);
    pane.ReselectAutoStream();
    QCOMPARE(change.count(), asked ? 1 : 0);
    if (asked) {
        QCOMPARE(change[0][0].value<N_HWND>(), pane.GetPlayWnd());
        // -1 stands in the stream's place here, unlike the four values a user's choice sends in
        // streamChoices.
        QCOMPARE(change[0][1].toInt(), -1);
    }
}

// Each menu slot sends one fixed stream number as the second argument of change_stream. The pane
// plays nothing here, so the request goes out whatever its play state is.
void TstPaneControl::streamChoices()
{
    VideoPlay pane(true, 0, 0);
    QSignalSpy change(&pane, &VideoPlay::change_stream);
    for (const char* slot : {"OnClickAutoStream", "OnClickMainStream", "OnClickSubStream", "OnClickThirdStream"})
        Invoke(&pane, slot);
    QList<int> streams;
    for (const QList<QVariant>& args : change)
        streams << args.at(1).toInt();
    QCOMPARE(streams, (QList<int>{255, 0, 1, 2}));
}

void TstPaneControl::playSpeed()
{
    VideoPlay pane(false, 0, 1);
    // Found by object name, so the button must keep the name "PlaybackSpeed"; otherwise the
    // pointer is null and the next line crashes.
    QPushButton* speed = pane.GetCtrl()->findChild<QPushButton*>("PlaybackSpeed");
    const QString before = speed->text();
    // No player: the library refuses and only a debug line is written.
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression("^AvSpeedPlay failed"));
    QVERIFY(QMetaObject::invokeMethod(&pane, "OnSetPlaySpeed", Q_ARG(int, 5)));
    // The button shows only a speed that was accepted, so a refused one leaves the old text.
    QCOMPARE(speed->text(), before);

    // Playing a recording: applied and shown.
    const int now = Now();
    QVERIFY(SimControl::SetRecordings(kGate, RECORD_SRC_DEVICE, now - 1000, now, {{now - 900, now - 100, 1}}));
    RECORD_LIST records;
    CServiceManager::GetInstance()->AvSearchRecord(kGate, RECORD_SRC_DEVICE, 18, now - 1000, now, records);
    pane.GetPlaybackMgr()->PlayRecords(kGate, records, now - 900, now - 100);
    QTRY_COMPARE_WITH_TIMEOUT(pane.GetPlayState().nPlayType >= VIDEO_PLAY_RECORD, true, kServiceWaitMs);
    // The worker sets the speed it plays at after the play has started.
    WaitPaneWorker(pane);
    // Cleared only after the worker is done, because its own speed call would otherwise be counted
    // with the ones below.
    SimControl::ClearCalls();
    QVERIFY(QMetaObject::invokeMethod(&pane, "OnSetPlaySpeed", Q_ARG(int, 5)));
    // The slot takes a speed code, not a factor: code 5 is shown as "4x".
    QCOMPARE(speed->text(), QString("4x"));
    // The speed pop-up follows and echoes the same speed once; nothing else is asked.
    QVERIFY(!CallsWith("AvSpeedPlay", "speed=5").empty());
    // Equal counts mean that no other speed was requested. Two calls with speed=5 and one with
    // speed=3 would give 3 against 2.
    QCOMPARE(CallsWith("AvSpeedPlay", "speed=").size(), CallsWith("AvSpeedPlay", "speed=5").size());
}

// Without a marked range or a running playback, the download covers the play date as a whole, from
// 00:00:00 to 23:59:59 local time, in seconds since the epoch.
void TstPaneControl::downloadRange()
{
    VideoPlay pane(false, 0, 1);
    QSignalSpy download(&pane, &VideoPlay::download_event);
    Invoke(&pane, "OnDownload");
    QCOMPARE(download.count(), 1);
    const QDate date = pane.GetPlaybackMgr()->GetPlayDate();
    QCOMPARE(download[0][0].toLongLong(), QDateTime(date, QTime(0, 0, 0)).toSecsSinceEpoch());
    QCOMPARE(download[0][1].toLongLong(), QDateTime(date, QTime(23, 59, 59)).toSecsSinceEpoch());
}

void TstPaneControl::slider()
{
    VideoPlay pane(false, 0, 1);
    CustomSlider* slider = pane.GetSlider();
    // Starts away from 0, so that the refresh with 0 has to move the slider to pass.
    slider->setValue(500);
    // 0 is a real position and must show the slider; only the negative value further down hides
    // it.
    QVERIFY(QMetaObject::invokeMethod(&pane, "OnRefreshSlider", Q_ARG(int, 0)));
    QVERIFY(!slider->isHidden());
    QCOMPARE(slider->value(), 0);
    QVERIFY(QMetaObject::invokeMethod(&pane, "OnRefreshSlider", Q_ARG(int, 730)));
    QCOMPARE(slider->value(), 730);
    QVERIFY(QMetaObject::invokeMethod(&pane, "OnRefreshSlider", Q_ARG(int, -1)));
    QVERIFY(slider->isHidden());
}

// These paths need not exist, since only the play_file signal is checked. The suffix is compared
// without regard to case, and "/data/ts" fails because it has no dot before the letters.
void TstPaneControl::playLocalRecording_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<bool>("played");
    QTest::newRow("ts") << "/data/a.ts" << true;
    QTest::newRow("MP4 in capitals") << "/data/b.MP4" << true;
    QTest::newRow("Ts mixed") << "/data/c.Ts" << true;
    QTest::newRow("avi") << "/data/d.avi" << false;
    QTest::newRow("no suffix") << "/data/ts" << false;
    QTest::newRow("nothing chosen") << "" << false;
}

void TstPaneControl::playLocalRecording()
{
    QFETCH(QString, chosen);
    QFETCH(bool, played);
    CRecordParam settings;
    // The settings are read first and written back with one field changed, so the other recording
    // settings keep their values.
    CServiceManager::GetInstance()->GetSysConfig(SYS_CFG_RECORD, &settings);
    settings.strLocalRecPath = (m_site->Path() + "/my recordings").toStdString();
    QCOMPARE(CServiceManager::GetInstance()->SetSysConfig(SYS_CFG_RECORD, &settings), 0);

    VideoPlay pane(true, 0, 0);
    QStringList asked;
    QWidget* parent = nullptr;
    // Takes the place of the file dialog, which would block the test. It notes what the pane asked
    // for and returns the row's path; an empty path means that the user chose nothing.
    VideoPlay::SetFileChooser([&](QWidget* p, const QString& title, const QString& dir, const QString& filter) {
        parent = p;
        asked << title << dir << filter;
        return chosen;
    });
    QSignalSpy file(&pane, &VideoPlay::play_file);
    Invoke(&pane, "OnPlayLocalVideo");
    QCOMPARE(parent, static_cast<QWidget*>(&pane));
    QCOMPARE(asked, (QStringList{"Select Recording", m_site->Path() + "/my recordings", "video file(*.ts *.mp4)"}));
    // The suffix is checked again after the choice, so a chooser that returns something outside
    // the filter, such as "/data/d.avi", starts nothing.
    QCOMPARE(file.count(), played ? 1 : 0);
    if (played) {
        QCOMPARE(file[0][0].value<N_HWND>(), pane.GetPlayWnd());
        QCOMPARE(file[0][1].toString(), chosen);
    }
}

// Follows the same click further than the signal, with a file that really exists, down to the
// library call and the play state. The capital suffix checks that the path reaches the library
// unchanged.
void TstPaneControl::playLocalRecordingPlays()
{
    const QString path = m_site->Path() + "/clip.TS";
    QVERIFY(pbmgr::WriteTestTs(path, 2));

    VideoPlay pane(true, 0, 0);
    VideoPlay::SetFileChooser([&](QWidget*, const QString&, const QString&, const QString&) { return path; });
    SimControl::ClearCalls();
    Invoke(&pane, "OnPlayLocalVideo");
    // Queued to the playback manager, which opens the file in the library.
    QVERIFY(SimControl::CallsOf("AvFilePlay").empty());
    // The recorded arguments hold the window first, then a space and the path, so this one text
    // checks that the right file goes to the right pane.
    QTRY_COMPARE_WITH_TIMEOUT(int(CallsWith("AvFilePlay", Wnd(pane) + " " + path.toStdString()).size()), 1,
        kServiceWaitMs);
    QCOMPARE(SimControl::CallsOf("AvFilePlay")[0].result, 0);
    QTRY_COMPARE_WITH_TIMEOUT(pane.GetPlayState().nPlayType, int(VIDEO_PLAY_SPEED_OR_FILE), kServiceWaitMs);
}

HALVERN_TEST_MAIN(TstPaneControl)
#include "tst_pane_control.moc"
} // namespace tst_pane_control
