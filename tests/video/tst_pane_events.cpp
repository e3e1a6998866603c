// A pane's events, status refresh, error text, panel choice and playing registries,
// against the stand-in and its media engine.
#include <QApplication>
#include <QCursor>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTcpServer>
#include <QtTest>
#include <memory>

#include "pane_worker.h"
#include "playing_wnd_hooks.h"
#include "svc_events.h"
#include "svc_patrol.h"
#include "svc_settings.h"
#include "test_main.h"
#include "test_site.h"
#include "tst_playback_mgr_ts.h"
#include "txt_err_code.h"
#include "video_play.h"
#include "video_play_ctrl.h"
#include "video_play_status.h"
#include "video_play_status_bean.h"
#include "video_playback_mgr.h"

namespace tst_pane_events {

namespace {
const CHN_ID kCamera = MakeChnId(1, 14); // "NVR-A-CH14"
const CHN_ID kAudio = MakeChnId(1, 17);  // an audio channel: no playback bits
const CHN_ID kUnknown = MakeChnId(1, 99);

long long WndWord(const VideoPlay& pane)
{
    return static_cast<long long>(reinterpret_cast<quintptr>(pane.GetPlayWnd()));
}

std::string Wnd(const VideoPlay& pane)
{
    return "wnd=" + std::to_string(reinterpret_cast<quintptr>(pane.GetPlayWnd()));
}

std::vector<SimControl::Call> CallsWith(const std::string& operation, const std::string& text)
{
    std::vector<SimControl::Call> out;
    for (const SimControl::Call& call : SimControl::CallsOf(operation))
        if (call.args.find(text) != std::string::npos)
            out.push_back(call);
    return out;
}

// Lets the panes handle the events raised so far.
void DeliverEvents()
{
    QVERIFY(SimControl::FlushEvents());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
}

// Raises a player event and lets the pane handle it.
void Raise(int type, long long w1, long long w2, long long w3)
{
    SimControl::RaiseEvent(SvcEvent::Panes::kGroup, type, w1, w2, w3);
    DeliverEvents();
}

bool PlayLiveAndWait(VideoPlay& pane, CHN_ID chn, int stream)
{
    pane.PlayLive(chn, stream);
    return QTest::qWaitFor(
        [&] { return pane.GetPlayState().nPlayType == VIDEO_PLAY_LIVE && pane.GetPlayState().lChnId == chn; },
        kServiceWaitMs);
}

// Which of the label and the two hint widgets shows.
QString Shown(VideoPlay& pane)
{
    QStringList shown;
    for (const char* name : {"label", "oNoVideo", "oPlayRec"})
        if (!pane.findChild<QWidget*>(name)->isHidden())
            shown << name;
    return shown.join(',');
}

QLabel* Label(VideoPlay& pane)
{
    return pane.findChild<QLabel*>("label");
}

} // namespace

class TstPaneEvents : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { RegisterVideoTypes(); }
    void init();
    void cleanup();
    void errorText_data();
    void errorText();
    void errorWithoutChannelChangesNothing();
    void offlineChannelShowsOnEveryPane();
    void otherWindowsNeverReach();
    void playerEventsGoBack_data();
    void playerEventsGoBack();
    void statusRefreshByPlayType_data();
    void statusRefreshByPlayType();
    void panelChoice_data();
    void panelChoice();
    void waitingLivePlaySaysSo();
    void endedByLibrary_data();
    void endedByLibrary();
    void registries_data();
    void registries();
    void playStatusOfFaceAndVehicleTabs_data();
    void playStatusOfFaceAndVehicleTabs();

private:
    std::unique_ptr<TestSite> m_site;
};

void TstPaneEvents::init()
{
    UseSmallMediaClips();
    m_site.reset(new TestSite());
    QVERIFY(m_site->IsValid());
    QCOMPARE(m_site->Login(), 0);
}

void TstPaneEvents::cleanup()
{
    for (int screen : {-1, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14})
        PlayingWndHooks::Install(screen, PlayingWndRegister());
    SimControl::FlushEvents();
    m_site.reset();
}

void TstPaneEvents::errorText_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("code"); // 0: no end reported, only the status read refused
    QTest::addColumn<QString>("text"); // the channel, a colon and a space, the message as it reads alone
    QTest::newRow("wide pane") << 900 << 2020 << "NVR-A-CH14: Camera offline.";
    QTest::newRow("narrow pane, elided in the middle") << 120 << 2020 << "NVR-A-CH14: Camera offline.";
    QTest::newRow("code without a text") << 900 << 424242 << "NVR-A-CH14: Unknown error(424242).";
    // A withdrawn right is a refusal: its text shows and the pane asks again later.
    QTest::newRow("right withdrawn") << 900 << 2026 << "NVR-A-CH14: You do not have device or operate permission.";
}

void TstPaneEvents::errorText()
{
    QFETCH(int, width);
    QFETCH(int, code);
    QFETCH(QString, text);
    VideoPlay pane(true, 0, 0);
    pane.resize(width, 200);
    QVERIFY(PlayLiveAndWait(pane, kCamera, 1));
    Raise(63, WndWord(pane), code, 0);
    QCOMPARE(pane.GetErrText(), text);
    QVERIFY(!Label(pane)->isHidden());
    const QString shown = Label(pane)->text();
    if (width < 200) {
        // Both ends kept, the middle cut, within the pane less 10 pixels.
        const QStringList ends = shown.split(QChar(0x2026));
        QCOMPARE(ends.size(), 2);
        QVERIFY2(!ends[0].isEmpty() && text.startsWith(ends[0]), qPrintable(shown));
        QVERIFY2(!ends[1].isEmpty() && text.endsWith(ends[1]), qPrintable(shown));
        // A glyph's advance is rounded: a pixel over is no overrun.
        QVERIFY2(QFontMetrics(QApplication::font()).horizontalAdvance(shown) <= width - 10 + 1, qPrintable(shown));
    } else {
        QCOMPARE(shown, text);
    }

    QVERIFY(!pane.IsEndedByLibrary());

    // Code 0 clears it.
    Raise(63, WndWord(pane), 0, 0);
    QVERIFY(Label(pane)->text().isEmpty());
    QVERIFY(pane.GetErrText().isEmpty());

    // A stop clears it too, the shown text with it (the next user's empty grid).
    Raise(63, WndWord(pane), code, 0);
    QVERIFY(!Label(pane)->text().isEmpty());
    pane.StopPlay();
    QVERIFY(pane.GetErrText().isEmpty());
    QCOMPARE(Label(pane)->text(), QString());
}

void TstPaneEvents::offlineChannelShowsOnEveryPane()
{
    VideoPlay first(true, 0, 0);
    VideoPlay second(true, 0, 1);
    VideoPlay other(true, 0, 2);
    QVERIFY(PlayLiveAndWait(first, kCamera, 1));
    QVERIFY(PlayLiveAndWait(second, kCamera, 0));
    QVERIFY(PlayLiveAndWait(other, MakeChnId(1, 1), 1));
    QVERIFY(SimControl::SetChannelStatus(kCamera, 2005));
    const QString offline = TxtErrCode::GetInstance()->GetNamedErrorText(QStringLiteral("NVR-A-CH14"), 2020);
    QTRY_VERIFY_WITH_TIMEOUT(first.GetErrText() == offline, kServiceWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(second.GetErrText() == offline, kServiceWaitMs);
    SimControl::FlushEvents();
    QVERIFY(other.GetErrText().isEmpty());
}

void TstPaneEvents::errorWithoutChannelChangesNothing()
{
    VideoPlay live(true, 0, 0);
    QVERIFY(PlayLiveAndWait(live, kCamera, 1));
    Raise(63, WndWord(live), 2020, 0);
    const QString before = Label(live)->text();
    QVERIFY(!before.isEmpty());
    live.GetStatusBean()->status.lChnId = kUnknown;
    Raise(63, WndWord(live), 2026, 0);
    QCOMPARE(Label(live)->text(), before);

    // A playback pane takes its channel from the playback manager, which has none.
    VideoPlay playback(false, 1, 1);
    playback.GetStatusBean()->status.lChnId = kCamera;
    Raise(63, WndWord(playback), 2020, 0);
    QVERIFY(Label(playback)->text().isEmpty());
    QVERIFY(playback.GetErrText().isEmpty());
}

void TstPaneEvents::otherWindowsNeverReach()
{
    VideoPlay pane(true, 0, 0);
    VideoPlay other(true, 1, 0);
    QSignalSpy refreshed(&pane, &VideoPlay::refresh_status);
    QVERIFY(PlayLiveAndWait(pane, kCamera, 1));
    // The play's own reports (started, first picture) come first: on a loaded machine
    // the second may come well after the play state says live.
    QTRY_VERIFY_WITH_TIMEOUT(refreshed.count() >= 2, kServiceWaitMs);
    DeliverEvents();
    refreshed.clear();
    Raise(63, WndWord(other), 2020, 0);
    Raise(62, WndWord(other), 0, 0);
    QVERIFY(Label(pane)->text().isEmpty());
    QCOMPARE(refreshed.count(), 0);
    Raise(62, WndWord(pane), 0, 0);
    QCOMPARE(refreshed.count(), 1);
    QCOMPARE(refreshed[0][0].toInt(), 0);
}

void TstPaneEvents::playerEventsGoBack_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<qlonglong>("channel"); // the playback manager's; 0: none
    QTest::addColumn<bool>("closed");
    QTest::newRow("64, playable channel") << SvcEvent::Panes::kPlayerReport << qlonglong(kCamera) << false;
    QTest::newRow("64, channel without playback bits") << SvcEvent::Panes::kPlayerReport << qlonglong(kAudio) << true;
    QTest::newRow("64, unknown channel") << SvcEvent::Panes::kPlayerReport << qlonglong(kUnknown) << true;
    QTest::newRow("64, no channel") << SvcEvent::Panes::kPlayerReport << qlonglong(0) << false;
    QTest::newRow("65, channel without playback bits") << SvcEvent::Panes::kPlayerReport2 << qlonglong(kAudio) << false;
}

void TstPaneEvents::playerEventsGoBack()
{
    QFETCH(int, type);
    QFETCH(qlonglong, channel);
    QFETCH(bool, closed);
    VideoPlay pane(false, 0, 1);
    VideoPlaybackMgr* mgr = pane.GetPlaybackMgr();
    if (channel != 0) {
        mgr->SearchRecord(channel, 7, 18, QDate::currentDate());
        QTRY_COMPARE_WITH_TIMEOUT(mgr->GetChnId(), qlonglong(channel), kServiceWaitMs);
    }
    QSignalSpy closing(mgr, &VideoPlaybackMgr::finish_close_playback);
    SimControl::ClearCalls();
    Raise(type, 0, 0, WndWord(pane));
    QCOMPARE(closing.count(), closed ? 1 : 0);
    QCOMPARE(mgr->GetChnId(), closed ? -1LL : (channel != 0 ? qlonglong(channel) : -1LL));
    QTRY_COMPARE_WITH_TIMEOUT(int(CallsWith("AvOnReportEvent", Wnd(pane) + " type=" + std::to_string(type)).size()), 1,
        kServiceWaitMs);
    // An event for another window's fourth word is neither handled nor handed back.
    Raise(type, WndWord(pane), 0, 1234);
    WaitPaneWorker(pane);
    QCOMPARE(int(SimControl::CallsOf("AvOnReportEvent").size()), 1);
}

void TstPaneEvents::statusRefreshByPlayType_data()
{
    QTest::addColumn<int>("what"); // 0 idle, 2 live, 20 live recording locally, 5 a local file
    QTest::addColumn<bool>("inside");
    QTest::addColumn<bool>("toolbarShown");
    QTest::addColumn<bool>("speedShown");
    QTest::addColumn<bool>("panelReported");
    QTest::newRow("idle, cursor inside") << 0 << true << false << false << false;
    QTest::newRow("live, cursor inside") << 2 << true << true << false << true;
    QTest::newRow("live, cursor outside") << 2 << false << false << false << false;
    QTest::newRow("live recording, cursor outside") << 20 << false << false << false << true;
    QTest::newRow("file, cursor inside") << 5 << true << false << true << true;
    QTest::newRow("file, cursor outside") << 5 << false << false << true << true;
}

void TstPaneEvents::statusRefreshByPlayType()
{
    QFETCH(int, what);
    QFETCH(bool, inside);
    QFETCH(bool, toolbarShown);
    QFETCH(bool, speedShown);
    QFETCH(bool, panelReported);
    VideoPlay pane(true, 0, 0);
    pane.setGeometry(100, 100, 400, 300);
    pane.show();
    QVERIFY(QTest::qWaitForWindowExposed(&pane));
    if (what == 2 || what == 20) {
        QVERIFY(PlayLiveAndWait(pane, kCamera, 1));
        if (what == 20)
            QCOMPARE(CServiceManager::GetInstance()->AvStartRecord(pane.GetPlayWnd()), 0);
    } else if (what == 5) {
        const QString path = m_site->Path() + "/clip.ts";
        QVERIFY(pbmgr::WriteTestTs(path, 2));
        emit pane.play_file(pane.GetPlayWnd(), path);
        QTRY_COMPARE_WITH_TIMEOUT(pane.GetPlayState().nPlayType, int(VIDEO_PLAY_SPEED_OR_FILE), kServiceWaitMs);
    }
    SimControl::FlushEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
    pane.GetCtrl()->HideCtrl();
    pane.GetStatus()->hide();
    QCursor::setPos(inside ? pane.mapToGlobal(QPoint(200, 150)) : pane.mapToGlobal(QPoint(0, 0)));
    SimControl::ClearCalls();
    pane.RefreshPlayStatus();

    VideoPlayCtrl* ctrl = pane.GetCtrl();
    QCOMPARE(!ctrl->isHidden(), toolbarShown);
    QCOMPARE(!ctrl->IsHidden(), toolbarShown);
    // The overlay also shows by itself while it carries a mark (recording).
    if (toolbarShown)
        QVERIFY(!pane.GetStatus()->isHidden());
    QCOMPARE(!ctrl->findChild<QPushButton*>("PlaybackSpeed")->isHidden(), speedShown);
    QCOMPARE(!CallsWith("AvSetCtrlPanel", Wnd(pane)).empty(), panelReported);
    if (speedShown) {
        // The library's speed comes back through the toolbar, applied and shown.
        QCOMPARE(int(CallsWith("AvGetPlaySpeed", Wnd(pane)).size()), 1);
        QCOMPARE(int(CallsWith("AvSpeedPlay", Wnd(pane) + " speed=3").size()), 1);
        QCOMPARE(ctrl->findChild<QPushButton*>("PlaybackSpeed")->text(), QString("1x"));
    }
    if (what == 0)
        QVERIFY(!pane.GetStatus()->IsCloseVisible());
}

void TstPaneEvents::panelChoice_data()
{
    QTest::addColumn<bool>("live");
    QTest::addColumn<int>("days");     // the playback manager's date: today minus days; -1 no channel
    QTest::addColumn<int>("error");    // an error code set before the choice
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("text");
    QTest::newRow("idle live pane") << true << -1 << 0 << "oNoVideo"
                                    << "";
    QTest::newRow("playback pane without channel") << false << -1 << 0 << "oNoVideo"
                                                   << "";
    QTest::newRow("date with recordings") << false << 0 << 0 << "oPlayRec"
                                          << "";
    QTest::newRow("date without recordings") << false << 60 << 0 << "label"
                                             << "No Video";
    QTest::newRow("error set") << false << 0 << 2020 << "label"
                               << "NVR-A-CH14:";
}

void TstPaneEvents::panelChoice()
{
    QFETCH(bool, live);
    QFETCH(int, days);
    QFETCH(int, error);
    QFETCH(QString, shown);
    QFETCH(QString, text);
    VideoPlay pane(live, 0, live ? 0 : 1);
    pane.resize(600, 300);
    if (days >= 0) {
        pane.GetPlaybackMgr()->SearchRecord(kCamera, 7, 18, QDate::currentDate().addDays(-days));
        QTRY_COMPARE_WITH_TIMEOUT(pane.GetPlaybackMgr()->GetChnId(), kCamera, kServiceWaitMs);
        QTRY_COMPARE_WITH_TIMEOUT(pane.GetPlaybackMgr()->GetPlayDate(), QDate::currentDate().addDays(-days),
            kServiceWaitMs);
    }
    if (error != 0)
        QVERIFY(QMetaObject::invokeMethod(&pane, "setErrMsg", Q_ARG(int, error)));
    QVERIFY(QMetaObject::invokeMethod(&pane, "ResetPanel"));
    QCOMPARE(Shown(pane), shown);
    if (text.isEmpty())
        QVERIFY(Label(pane)->text().isEmpty());
    else
        QVERIFY(Label(pane)->text().startsWith(text));

    // Whenever something plays, the label shows.
    pane.GetStatusBean()->status.nPlayType = VIDEO_PLAY_LIVE;
    QVERIFY(QMetaObject::invokeMethod(&pane, "ResetPanel"));
    QCOMPARE(Shown(pane), QString("label"));
}

// Until its first picture a live play says it is connecting; then the picture, or the
// error, takes the label.
void TstPaneEvents::waitingLivePlaySaysSo()
{
    // A camera that takes the connection and never answers.
    QTcpServer silent;
    QVERIFY(silent.listen(QHostAddress::LocalHost));
    SimControl::SetChannelMedia(kCamera, QStringLiteral("rtsp://127.0.0.1:%1/live").arg(silent.serverPort()));
    VideoPlay pane(true, 0, 0);
    pane.resize(600, 300);
    pane.show();
    QVERIFY(QTest::qWaitForWindowExposed(&pane));
    pane.PlayLive(kCamera, 1);
    QTRY_COMPARE_WITH_TIMEOUT(pane.GetPlayState().nPlayType, int(VIDEO_PLAY_LIVE_REQUESTED), kServiceWaitMs);
    QCOMPARE(Shown(pane), QString("label"));
    QCOMPARE(Label(pane)->text(), QString("NVR-A-CH14: Connecting..."));
    QTRY_COMPARE_WITH_TIMEOUT(Label(pane)->text(), QString("NVR-A-CH14: Camera offline."), kServiceWaitMs);

    SimControl::SetChannelMedia(kCamera, QString());
    pane.StopPlay();
    QVERIFY(PlayLiveAndWait(pane, kCamera, 1));
    QCOMPARE(Shown(pane), QString("label"));
    QTRY_VERIFY_WITH_TIMEOUT(Label(pane)->text().isEmpty(), kServiceWaitMs);
}

void TstPaneEvents::endedByLibrary_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("statusFirst"); // the library reported the stopped window before the end
    QTest::addColumn<bool>("loggedOut");   // the session is gone when the event comes
    QTest::addColumn<bool>("sequence");    // the pane runs a sequence
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("text");
    QTest::newRow("session ended") << 2023 << false << false << false << "oNoVideo" << "";
    QTest::newRow("session ended, status first") << 2023 << true << false << false << "oNoVideo" << "";
    QTest::newRow("session ended and gone") << 2023 << false << true << false << "oNoVideo" << "";
    QTest::newRow("session ended, sequence") << 2023 << false << true << true << "oNoVideo" << "";
    QTest::newRow("session gone, seen by a status report") << 0 << false << true << false << "oNoVideo" << "";
}

// The library ends a pane's video for its session or its channel's right: the pane shows
// its stopped state (the refusal for a right), asks for nothing by itself and still names
// what it showed for the saved screen; the operator's next start plays.
void TstPaneEvents::endedByLibrary()
{
    QFETCH(int, code);
    QFETCH(bool, statusFirst);
    QFETCH(bool, loggedOut);
    QFETCH(bool, sequence);
    QFETCH(QString, shown);
    QFETCH(QString, text);
    VideoPlay pane(true, 0, 0);
    pane.setGeometry(100, 100, 600, 300);
    pane.show();
    QVERIFY(QTest::qWaitForWindowExposed(&pane));
    const N_HWND wnd = pane.GetPlayWnd();
    COMMON_ID seq = -1;
    if (sequence) {
        CPatrolBean bean;
        bean.strName = "Ended";
        bean.nInterval = 5;
        CPatrolRes item;
        item.lChnId = kCamera;
        item.nStream = 1;
        bean.vecRes = {item, item};
        QCOMPARE(CServiceManager::GetInstance()->PatrolAddElement(bean), 0);
        seq = bean.lId;
        pane.StartSeqDisplay(seq);
        QTRY_COMPARE_WITH_TIMEOUT(pane.GetPlayState().nPlayType, int(VIDEO_PLAY_LIVE), kServiceWaitMs);
    } else {
        QVERIFY(PlayLiveAndWait(pane, kCamera, 1));
    }
    QTRY_VERIFY_WITH_TIMEOUT(SimControl::RenderedFrames(wnd) > 0, kServiceWaitMs);
    DeliverEvents();
    if (statusFirst) {
        QCOMPARE(CServiceManager::GetInstance()->AvStopPlay(wnd), 0);
        DeliverEvents();
        QCOMPARE(pane.GetPlayState().nPlayType, int(VIDEO_PLAY_NONE));
    }
    if (loggedOut)
        m_site->Logout();
    SimControl::ClearCalls();
    if (code != 0)
        Raise(63, WndWord(pane), code, 0);
    else
        Raise(62, WndWord(pane), 0, 0);

    auto checkStopped = [&](const char* when) {
        QVERIFY2(pane.GetPlayState().nPlayType == VIDEO_PLAY_NONE, when);
        QVERIFY2(pane.GetCtrl()->isHidden(), when);
        QCOMPARE(Shown(pane), shown);
        QCOMPARE(Label(pane)->text(), text);
    };
    checkStopped("at the end");
    WaitPaneWorker(pane);
    if (!loggedOut)
        QCOMPARE(SimControl::RenderedFrames(wnd), 0LL); // the pane's stop reached the library

    // Neither the idle tick or a sequence step, nor a replay or a status report asks again,
    // also when the library reports the window as waiting for its video.
    pane.GetStatusBean()->status.nPlayType = VIDEO_PLAY_LIVE_REQUESTED;
    pane.GetStatusBean()->status.lChnId = kCamera;
    pane.GetSeqDisplay()->OnTimeout();
    pane.ReplayLive();
    Raise(62, WndWord(pane), 0, 0);
    WaitPaneWorker(pane);
    DeliverEvents();
    QCOMPARE(int(SimControl::CallsOf("AvPlayLive").size()), 0);
    if (!loggedOut)
        QCOMPARE(SimControl::RenderedFrames(wnd), 0LL);
    checkStopped("after the tick");

    CViewRes res;
    pane.GetPaneRes(res);
    if (sequence) {
        QCOMPARE(res.nType, 1);
        QCOMPARE(res.nSeqId, seq);
    } else {
        QCOMPARE(res.nType, 0);
        QCOMPARE(res.lChnId, kCamera);
        QCOMPARE(res.nStream, 1);
    }
    // Closed by the operator, or emptied for the next user: the end's text goes as well.
    pane.StopPlay();
    QVERIFY(pane.GetErrText().isEmpty());
    QCOMPARE(Label(pane)->text(), QString());
    if (loggedOut)
        return;
    QVERIFY(PlayLiveAndWait(pane, kCamera, 1));
    QTRY_VERIFY_WITH_TIMEOUT(SimControl::RenderedFrames(wnd) > 0, kServiceWaitMs);
    QVERIFY(pane.GetErrText().isEmpty());
    pane.StopPlay();
    QTRY_COMPARE_WITH_TIMEOUT(pane.GetPlayState().nPlayType, int(VIDEO_PLAY_NONE), kServiceWaitMs);
    CViewRes none;
    none.lChnId = -7;
    pane.GetPaneRes(none);
    QCOMPARE(none.lChnId, CHN_ID(-7)); // closed: nothing more to save
}

void TstPaneEvents::registries_data()
{
    QTest::addColumn<int>("screen");
    QTest::addColumn<bool>("kept");
    for (int screen : {0, 2, 3, 4, 7, 9, 11})
        QTest::addRow("screen %d", screen) << screen << true;
    for (int screen : {1, 5, 6, 8, 10, 12, 14, -1})
        QTest::addRow("screen %d", screen) << screen << false;
}

void TstPaneEvents::registries()
{
    QFETCH(int, screen);
    QFETCH(bool, kept);
    QStringList calls;
    PlayingWndRegister reg;
    reg.add = [&](CHN_ID chn, N_HWND wnd) { calls << QString("add %1 %2").arg(chn).arg(quintptr(wnd)); };
    reg.remove = [&](N_HWND wnd) { calls << QString("remove %1").arg(quintptr(wnd)); };
    PlayingWndHooks::Install(screen, reg);
    VideoPlay pane(true, 0, screen);
    const QString wnd = QString::number(quintptr(pane.GetPlayWnd()));
    calls.clear();

    pane.GetStatusBean()->status.nPlaying = 0;
    pane.UpdatePlayingRegistry(kCamera);
    pane.GetStatusBean()->status.nPlaying = 1;
    pane.UpdatePlayingRegistry(kCamera);
    if (kept)
        QCOMPARE(calls, (QStringList{"remove " + wnd, "remove " + wnd, QString("add %1 ").arg(kCamera) + wnd}));
    else
        QVERIFY(calls.isEmpty());

    // The status refresh reports the library's state: an idle pane only leaves the map.
    calls.clear();
    pane.RefreshPlayStatus();
    QCOMPARE(calls, kept ? QStringList{"remove " + wnd} : QStringList());
}

void TstPaneEvents::playStatusOfFaceAndVehicleTabs_data()
{
    QTest::addColumn<int>("screen");
    QTest::addColumn<bool>("reported");
    QTest::newRow("face live") << 9 << true;
    QTest::newRow("vehicle live") << 11 << true;
    QTest::newRow("live") << 0 << false;
    QTest::newRow("people counting") << 7 << false;
}

void TstPaneEvents::playStatusOfFaceAndVehicleTabs()
{
    QFETCH(int, screen);
    QFETCH(bool, reported);
    VideoPlay pane(true, 0, screen);
    QSignalSpy status(&pane, &VideoPlay::playstatus_changed);
    QVERIFY(PlayLiveAndWait(pane, kCamera, 1));
    QVERIFY(reported ? status.count() > 0 : status.count() == 0);
    if (reported) {
        const QList<QVariant> last = status.last();
        QCOMPARE(last[0].value<VIDEO_PLAY_TYPE_E>(), VIDEO_PLAY_LIVE);
        QCOMPARE(last[1].toLongLong(), kCamera);
        QCOMPARE(last[2].value<N_HWND>(), pane.GetPlayWnd());
    }
}

HALVERN_TEST_MAIN(TstPaneEvents)
#include "tst_pane_events.moc"
} // namespace tst_pane_events
