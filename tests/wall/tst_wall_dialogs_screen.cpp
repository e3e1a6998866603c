// The four wall dialogs on the demo site's walls under a real X server with the shipped
// style sheet, the recording search dialog previewing the media engine's recorded
// video; kept as PNGs for people to look at.
#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QStyleFactory>
#include <QtTest>
#include <stdlib.h>
#include <time.h>

#include "control/sim_control.h"
#include "custom_check.h"
#include "playback_timeline_form.h"
#include "screen_shot.h"
#include "shot_checks.h"
#include "svc_common_util.h"
#include "test_main.h"
#include "test_site.h"
#include "video_on_screen.h"
#include "video_play.h"
#include "video_playback_mgr.h"
#include "video_types.h"
#include "wall_info.h"
#include "wall_led_info.h"
#include "wall_query_record.h"
#include "wall_screen_info.h"

namespace tst_wall_dialogs_screen {

namespace {

// Opens each dialog on data from a logged-in demo site, saves a picture of it and then checks the
// picture and the dialog's buttons. The time zone, style, style sheet and output folder belong to
// the whole process and are set once, while the site is rebuilt for every test. Three dialogs are
// filled directly from a wall record and its capability and photographed by Shoot. The search
// dialog is driven step by step through its timeline, and each step waits for the service to
// answer before the next one starts.
const WALL_ID kDcWall = 1;
const WALL_ID kPzWall = 2;
const CHN_ID kChn = MakeChnId(1, 1);

CServiceManager* Svc()
{
    return CServiceManager::GetInstance();
}

// Uses show() and not exec(), so the test keeps control while the dialog is open. A dialog that is
// not painted in time gives a null image, which the callers hand to HasContent first.
QImage Shoot(QWidget* dlg, const QString& name)
{
    dlg->show();
    if (!WaitPainted(dlg))
        return QImage();
    return ShootScreen(dlg, QStringLiteral(HALVERN_SCREENSHOT_DIR), name);
}

} // namespace

class TstWallDialogsScreen : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void windowPosition();
    void ledConfiguration();
    void wallSize();
    void recordingSearch();

private:
    // Created in init and deleted in cleanup, so each test has its own login.
    TestSite* m_site = nullptr;
};

void TstWallDialogsScreen::initTestCase()
{
    qputenv("TZ", "Asia/Shanghai");
    // tzset makes the C library read the changed TZ. With a fixed zone, the local hours that
    // recordingSearch turns into timestamps are the same on every machine.
    tzset();
    RegisterVideoTypes();
    UseSmallMediaClips();
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QVERIFY(ApplyShippedStyleSheet());
    // mkpath(".") creates the folder itself with any missing parents, and also succeeds when it
    // already exists.
    QVERIFY(QDir(QStringLiteral(HALVERN_SCREENSHOT_DIR)).mkpath(QStringLiteral(".")));
}

void TstWallDialogsScreen::init()
{
    m_site = new TestSite;
    QVERIFY(m_site->IsValid());
    QCOMPARE(m_site->Login(), 0);
}

void TstWallDialogsScreen::cleanup()
{
    delete m_site;
    m_site = nullptr;
}

void TstWallDialogsScreen::windowPosition()
{
    CVideoWallInfo wall;
    QCOMPARE(Svc()->VideoWallGetWall(kDcWall, wall), 0);
    CKVJCapability cap;
    QCOMPARE(Svc()->VideoWallGetCap(wall, cap), 0);
    int width = 0, height = 0;
    QVERIFY(CCommonUtil::GetRealPixel(wall.nOutFormat, width, height) != 0);
    // GetRealPixel gives the size of one screen, and multiplying by columns and rows gives the
    // whole wall, which is what the dialog is handed next to the smallest window size.
    width *= wall.nCols;
    height *= wall.nRows;
    WallScreenInfo dlg(cap.nMinWndW, cap.nMinWndH, width, height);
    // A QRect built from two points includes both corners, so this area is 1921 by 1081 pixels.
    // Its left edge is the 960 looked for in the picture.
    QRect area(QPoint(960, 540), QPoint(2880, 1620));
    dlg.SetArea(area);
    const QImage shot = Shoot(&dlg, QStringLiteral("wall_window_position"));
    QVERIFY(HasContent(shot));
    QCOMPARE(MissingText(shot, &dlg, {"X Coordinate", "960", "OK"}), QString());
    QCOMPARE(FirstBlankButton(&dlg), QString());
}

void TstWallDialogsScreen::ledConfiguration()
{
    CVideoWallInfo wall;
    QCOMPARE(Svc()->VideoWallGetWall(kDcWall, wall), 0);
    CKVJCapability cap;
    QCOMPARE(Svc()->VideoWallGetCap(wall, cap), 0);
    std::list<CVideoWallLEDBean> leds;
    QCOMPARE(Svc()->VideoWallGetLEDList(kDcWall, leds), 0);
    // front() on an empty list is undefined, so the test stops here if the site has no LEDs.
    QVERIFY(!leds.empty());
    WallLedInfo dlg;
    // The answer goes back through the reference parameter, so the slot must run during the emit.
    // It does, as the dialog and this object live in the same thread. The connection is made
    // before SetLedInfo so that a conversion asked for while the fields are filled is answered.
    connect(&dlg, &WallLedInfo::convert_pos_2_pixel, this, [](QRect pos, QRect& px) {
        // Scales from a grid of 20160 units on both axes to 3840 x 2160 pixels: 10080 becomes 1920
        // across and 1080 down. Multiplying before dividing keeps the integer result from falling
        // to zero.
        px = QRect(QPoint(pos.left() * 3840 / 20160, pos.top() * 2160 / 20160),
            QPoint(pos.right() * 3840 / 20160, pos.bottom() * 2160 / 20160));
    });
    // The demo LEDs are stored with the one font of the version flag's list.
    SimControl::SetDevVersionFlag(1);
    int width = 3840, height = 2160;
    dlg.SetLedInfo(kDcWall, leds.front(), cap, width, height);
    const QImage shot = Shoot(&dlg, QStringLiteral("wall_led_configuration"));
    QVERIFY(HasContent(shot));
    QCOMPARE(MissingText(shot, &dlg, {"LED Configuration", "Font Color", "OK"}), QString());
    QCOMPARE(FirstBlankButton(&dlg), QString());
}

void TstWallDialogsScreen::wallSize()
{
    CVideoWallInfo wall;
    QCOMPARE(Svc()->VideoWallGetWall(kPzWall, wall), 0);
    CKVJCapability cap;
    QCOMPARE(Svc()->VideoWallGetCap(wall, cap), 0);
    WallInfo dlg(wall, cap);
    // The demo wall must have its LED option checked.
    QVERIFY(dlg.findChild<CustomCheck*>("cbLed")->IsChecked());
    const QImage shot = Shoot(&dlg, QStringLiteral("wall_size"));
    QVERIFY(HasContent(shot));
    QCOMPARE(FirstBlankButton(&dlg), QString());
    // A marker shows the red asterisk.
    QPushButton* star = dlg.findChildren<QPushButton*>("Star").first();
    // The picture may have more pixels than the dialog has logical units. At a scale of 2, a
    // marker at (100, 50) is cut out at (200, 100) with twice its size.
    const qreal scale = qreal(shot.width()) / dlg.width();
    const QImage mark = shot.copy(QRect(star->mapTo(&dlg, QPoint(0, 0)) * scale, star->size() * scale));
    bool red = false;
    // Stops at the first pixel with strong red and weak green. The limit on green rules out white
    // and light grey, where red is high as well.
    for (int y = 0; y < mark.height() && !red; ++y)
        for (int x = 0; x < mark.width() && !red; ++x)
            red = mark.pixelColor(x, y).red() > 180 && mark.pixelColor(x, y).green() < 120;
    QVERIFY(red);
}

void TstWallDialogsScreen::recordingSearch()
{
    WallQueryRecord dlg;
    VideoPlay* pane = dlg.findChild<VideoPlay*>();
    VideoPlaybackMgr* mgr = pane->GetPlaybackMgr();
    auto* timeline = dlg.findChild<PlayBackTimelineForm*>("oSearchResult");
    dlg.resize(1012, 694);
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg, kServiceWaitMs));
    // The calendar's day with three device recordings.
    const QDate day = QDate::currentDate();
    // Turns an hour of today, in the zone set in initTestCase, into seconds since the epoch.
    auto at = [&](int hour) { return int(QDateTime(day, QTime(hour, 0)).toSecsSinceEpoch()); };
    QVERIFY(SimControl::SetRecordings(
        kChn, RECORD_SRC_DEVICE, at(0), at(23), {{at(6), at(9), 18}, {at(11), at(14), 18}, {at(17), at(21), 18}}));
    // The simulated clock stands at 23:00, after the last recording ends at 21:00, so none of the
    // three lies in the future.
    SimControl::SetNow(at(23));
    // The channel is chosen only after recordings and clock are in place. The results arrive
    // later, hence the wait on the timeline.
    dlg.SetChannel(kChn);
    QTRY_VERIFY_WITH_TIMEOUT(!timeline->GetRecords().value(RECORD_SRC_DEVICE).empty(), kServiceWaitMs);
    const CRecordBean first = timeline->GetRecords().value(RECORD_SRC_DEVICE).front();
    // Starts as -1 so that the wait below ends only when the signal reports the device source. The
    // slot is connected before playback is asked for, so an early signal is not missed.
    int played = -1;
    connect(mgr, qOverload<RECORD_SRC_E, int>(&VideoPlaybackMgr::finish_playback), this,
        [&](RECORD_SRC_E s, int) { played = int(s); });
    // Emitting the timeline's own signal stands in for a user's click, one minute into the first
    // recording.
    emit timeline->playRecord(first.nBegin + 60, RECORD_SRC_DEVICE);
    QTRY_COMPARE_WITH_TIMEOUT(played, int(RECORD_SRC_DEVICE), kServiceWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(SimControl::RenderedFrames(pane->GetPlayWnd()) > 2, kServiceWaitMs);
    // The control panel follows the playback with a delay of its own, so the picture waits until
    // its close button is enabled.
    QTRY_VERIFY_WITH_TIMEOUT(
        dlg.findChild<QWidget*>("PlayCtrlPanel")->findChild<QPushButton*>("CloseOne")->isEnabled(), kServiceWaitMs);
    QVERIFY(WaitPainted(&dlg));
    const QImage shot
        = ShootScreen(&dlg, QStringLiteral(HALVERN_SCREENSHOT_DIR), QStringLiteral("wall_recording_search"));
    QCOMPARE(MissingText(shot, &dlg, {"Playback Start Time", "Device", "OK"}), QString());
    QCOMPARE(FirstBlankButton(&dlg), QString());
    // The recording moves on screen, not only in the engine's count.
    const QString seen = VideoOnScreen(QWidget::find(WId(pane->GetPlayWnd())), kServiceWaitMs);
    // An empty string means that moving video was seen; otherwise the text becomes the failure
    // message.
    QVERIFY2(seen.isEmpty(), qPrintable(seen));
    dlg.hide();
    // Hiding the dialog has to end the playback. The test waits for that before the dialog, and
    // later the site, is destroyed.
    QTRY_VERIFY_WITH_TIMEOUT(pane->GetPlayState().nPlaying == 0, kServiceWaitMs);
}

HALVERN_TEST_MAIN(TstWallDialogsScreen)
#include "tst_wall_dialogs_screen.moc"
} // namespace tst_wall_dialogs_screen
