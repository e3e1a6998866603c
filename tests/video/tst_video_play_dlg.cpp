// The single-pane video window: its pane, live video on the sub stream, recordings in
// record-file mode, and decoded video on an X screen with the shipped style sheet.
#include <QApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QMimeData>
#include <QSignalSpy>
#include <QStyleFactory>
#include <QtTest>
#include <memory>

#include "notices.h"
#include "screen_shot.h"
#include "test_main.h"
#include "test_site.h"
#include "video_play.h"
#include "video_play_dlg.h"
#include "video_playback_mgr.h"
#include "widget_form.h"

namespace tst_video_play_dlg {

namespace {
// These tests drive VideoPlayDlg against a simulated service and judge it by what the service
// recorded and by the state its pane reports. Each test runs inside a fresh, logged-in TestSite,
// and the style sheet is applied once before them. Live requests reach the service some time after
// PlayLive returns, so their results are polled for up to kServiceWaitMs, while effects that must
// be immediate are compared without waiting. Recorded calls are matched to a pane by its window
// handle, after ClearCalls has dropped those of earlier steps.
const CHN_ID kCamera = MakeChnId(1, 14); // three streams

std::vector<SimControl::Call> CallsWith(const std::string& operation, const std::string& text)
{
    std::vector<SimControl::Call> out;
    for (const SimControl::Call& call : SimControl::CallsOf(operation))
        if (call.args.find(text) != std::string::npos)
            out.push_back(call);
    return out;
}

// Must spell the handle as the recorded calls do, as a decimal number after "wnd=", or the text
// search in CallsWith finds nothing.
std::string Wnd(const VideoPlay& pane)
{
    return "wnd=" + std::to_string(reinterpret_cast<quintptr>(pane.GetPlayWnd()));
}

} // namespace

class TstVideoPlayDlg : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void paneOfItsOwn();
    void liveOnSubStream();
    void emptyRecordsStillRecordFileMode();
    void showsDecodedVideo();

private:
    std::unique_ptr<TestSite> m_site;
};

void TstVideoPlayDlg::initTestCase()
{
    RegisterVideoTypes();
    // Fusion draws the same way on every desktop, so the look does not depend on the style of the
    // machine.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QVERIFY(ApplyShippedStyleSheet());
    QVERIFY(QDir(QStringLiteral(HALVERN_SCREENSHOT_DIR)).mkpath(QStringLiteral(".")));
}

void TstVideoPlayDlg::init()
{
    UseSmallMediaClips();
    m_site.reset(new TestSite());
    QVERIFY(m_site->IsValid());
    QCOMPARE(m_site->Login(), 0);
}

void TstVideoPlayDlg::cleanup()
{
    // Runs while the site still exists. The dialogs are locals of the test functions, so they are
    // already gone here.
    SimControl::FlushEvents();
    m_site.reset();
}

void TstVideoPlayDlg::paneOfItsOwn()
{
    // Declared before the dialog so that it is destroyed after it; the other way round the host
    // would delete a child that lives on the stack.
    QWidget host;
    VideoPlayDlg dlg(true, &host);
    QCOMPARE(dlg.objectName(), QString("VideoPlayDlg"));
    QVERIFY(dlg.windowTitle().isEmpty());
    // The exact match also rules out the Qt::Window bit: the dialog is embedded in its parent, not
    // a window of its own.
    QCOMPARE(dlg.windowFlags(), Qt::WindowFlags(Qt::FramelessWindowHint));
    VideoPlay* pane = dlg.GetPane();
    QVERIFY(pane);
    QCOMPARE(pane->parentWidget(), static_cast<QWidget*>(&dlg));
    QCOMPARE(pane->GetScreenId(), 14);
    QCOMPARE(pane->GetPaneIndex(), 0u);
    QVERIFY(pane->IsLive());
    QCOMPARE(pane->GetMode(), 3);
    QVERIFY(!pane->acceptDrops());
    QVERIFY(!VideoPlayDlg(false, &host).GetPane()->IsLive());

    // A dragged channel is refused.
    host.resize(500, 400);
    host.show();
    dlg.resize(333, 222);
    // Qt holds back the resize event of a hidden widget until it is shown, so the pane can take
    // its size only from here on.
    dlg.show();
    QCOMPARE(pane->size(), QSize(333, 222));
    dlg.resize(480, 270);
    QCOMPARE(pane->size(), QSize(480, 270));
    QMimeData data;
    data.setProperty("type", 1002);
    QDragEnterEvent enter(QPoint(10, 10), Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    // When a widget refuses a drag, Qt offers it to its parents that accept drops, so an
    // unaccepted event speaks for the dialog and the host too.
    QCoreApplication::sendEvent(pane, &enter);
    QVERIFY(!enter.isAccepted());
}

void TstVideoPlayDlg::liveOnSubStream()
{
    VideoPlayDlg dlg(true);
    SimControl::ClearCalls();
    dlg.PlayLive(kCamera);
    QTRY_COMPARE_WITH_TIMEOUT(int(CallsWith("AvPlayLive", Wnd(*dlg.GetPane())).size()), 1, kServiceWaitMs);
    QVERIFY(SimControl::CallsOf("AvPlayLive")[0].args.find("stream=1") != std::string::npos);
    // The state follows the recorded call with a delay, hence a second wait; the stream is
    // compared at once after it.
    QTRY_COMPARE_WITH_TIMEOUT(dlg.GetPane()->GetPlayState().nPlayType, int(VIDEO_PLAY_LIVE), kServiceWaitMs);
    QCOMPARE(dlg.GetPane()->GetPlayState().nStream, 1);

    // Switching stops the first channel before the next plays.
    SimControl::ClearCalls();
    dlg.PlayLive(MakeChnId(1, 5));
    QTRY_COMPARE_WITH_TIMEOUT(int(CallsWith("AvPlayLive", Wnd(*dlg.GetPane())).size()), 1, kServiceWaitMs);
    // No wait here: by the time the new play call is recorded, the stop must be recorded too.
    const auto stops = CallsWith("AvStopPlay", Wnd(*dlg.GetPane()));
    QVERIFY(!stops.empty());
    // Equal times are allowed, since both calls can fall within one tick of the clock.
    QVERIFY(stops[0].time <= SimControl::CallsOf("AvPlayLive")[0].time);
}

void TstVideoPlayDlg::emptyRecordsStillRecordFileMode()
{
    Notices notices;
    VideoPlayDlg dlg(false);
    const int now = QDateTime::currentSecsSinceEpoch();
    dlg.PlayRecords(kCamera, now - 600, now - 60, {});
    VideoPlaybackMgr* mgr = dlg.GetPane()->GetPlaybackMgr();
    // Checked before any waiting: the mode and channel must be set by the time PlayRecords
    // returns, even with an empty list.
    QVERIFY(mgr->IsRecFileMode());
    QCOMPARE(mgr->GetChnId(), kCamera);
    notices.Settle(1);
    QCOMPARE(notices.texts, QStringList{QCoreApplication::translate("VideoPlay", "No recording for the specified time.")});
    QCOMPARE(notices.types, QList<int>{1});
}

void TstVideoPlayDlg::showsDecodedVideo()
{
    WidgetForm form(true);
    form.SetTitle("NVR-A-CH14");
    form.resize(640, 420);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form, kServiceWaitMs));
    VideoPlayDlg* dlg = form.GetVideoPlayDlg();
    VideoPlay* pane = dlg->GetPane();
    QTRY_COMPARE_WITH_TIMEOUT(pane->size(), dlg->size(), kServiceWaitMs);
    dlg->PlayLive(kCamera);
    // Waits for several rendered frames, so that the shot is taken of running video and not of an
    // empty pane.
    QTRY_VERIFY_WITH_TIMEOUT(SimControl::RenderedFrames(pane->GetPlayWnd()) > 3, kServiceWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(pane->GetPlayState().nPlaying, 1, kServiceWaitMs);
    QTest::qWait(300);
    const QImage shot = ShootScreen(&form, QStringLiteral(HALVERN_SCREENSHOT_DIR), "video_play_dlg");
    QVERIFY(HasContent(shot));
    // The picture shows through the pane's label: a point of the video area is neither
    // the style's background nor the frame's.
    const QPoint at = pane->mapTo(&form, QPoint(40, pane->height() / 2));
    // Maps form coordinates to shot pixels, which differ on a scaled screen: with a form 640 wide
    // and a shot 1280 wide, x = 50 becomes 100.
    const QColor seen = shot.pixelColor(at * shot.width() / form.width());
    QVERIFY2(seen != QColor(0x1e, 0x22, 0x29) && seen != QColor(0x10, 0x13, 0x17), qPrintable(seen.name()));
}

HALVERN_TEST_MAIN(TstVideoPlayDlg)
#include "tst_video_play_dlg.moc"
} // namespace tst_video_play_dlg
