// The demo PZ wall's canvas under a real X server with the shipped style sheet: its
// windows with the open hint, and its LED text boxes (one hovered with its bar, one
// disabled) over the windows' black areas, and the empty wall with its open hint while
// a window is dragged open. Kept as PNGs for people to look at.
#include <QDir>
#include <QtTest>

#include "client_codes.h"
#include "scene_fixture.h"
#include "screen_shot.h"
#include "shot_checks.h"
#include "test_main.h"
#include "test_site.h"
#include "wall_led_pane.h"

namespace tst_wall_scene_screens {

class TstWallSceneScreens : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void pzWall();
};

void TstWallSceneScreens::initTestCase()
{
    UseSmallMediaClips();
    QVERIFY(ApplyShippedStyleSheet());
    QVERIFY(QDir().mkpath(QStringLiteral(HALVERN_SCREENSHOT_DIR)));
}

void TstWallSceneScreens::pzWall()
{
    TestSite site;
    QVERIFY(site.IsValid());
    QCOMPARE(site.Login(), 0);
    CVideoWallLEDBean welcome;
    welcome.nRight = 30240;
    welcome.nBottom = 5040;
    welcome.nBgColor = 0x203050;
    welcome.stFont.nSize = LED_FONT_SIZE_AUTO;
    welcome.stFont.nHAlign = 1;
    welcome.stFont.nVAlign = 1;
    welcome.strText = "Welcome to the control room\rShift B";
    QCOMPARE(Svc()->VideoWallAddLED(kScenePzWall, welcome), 0);
    CVideoWallLEDBean notice;
    notice.nTop = 25200;
    notice.nRight = 20160;
    notice.nBottom = 30240;
    notice.nEnabled = 0;
    notice.strText = "Maintenance 22:00";
    QCOMPARE(Svc()->VideoWallAddLED(kScenePzWall, notice), 0);
    SceneFixture f;
    QVERIFY(f.Load(kScenePzWall, QSize(1120, 640)));
    QVERIFY(f.scene.GetScreens().size() >= 2);
    f.scene.OnScreenSelected(f.scene.GetScreens().last(), false);
    QVERIFY(WaitPainted(&f.scene));
    QImage shot = ShootScreen(&f.scene, QStringLiteral(HALVERN_SCREENSHOT_DIR), "wall_canvas_windows");
    QVERIFY(HasContent(shot));
    for (WallScreen* screen : f.scene.GetScreens())
        QVERIFY(ShotShowsWidget(shot, &f.scene, screen));
    // Each window with its number and its idle panes over the wall's screens.
    QCOMPARE(MissingText(shot, &f.scene, {"1", "2"}), QString());
    WallScreen* first = f.scene.GetScreens().first();
    QCOMPARE(ShotColour(shot, &f.scene, first, first->rect().center()), QColor("#18212e"));
    QCOMPARE(ShotColour(shot, &f.scene, &f.scene, QPoint(200, 300)), QColor("#1e2229"));
    f.scene.SetShowType(WALL_SHOW_LEDS);
    QCOMPARE(f.scene.GetLedPanes().size(), 2);
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(f.scene.GetLedPanes().first(), &enter);
    QVERIFY(WaitPainted(&f.scene));
    shot = ShootScreen(&f.scene, QStringLiteral(HALVERN_SCREENSHOT_DIR), "wall_canvas_leds");
    QVERIFY(HasContent(shot));
    for (QWidget* led : f.scene.GetLedPanes())
        QVERIFY(ShotShowsWidget(shot, &f.scene, led));
    // The welcome box in its own background colour with its two lines of text.
    QWidget* box = f.scene.GetLedPanes().first();
    QCOMPARE(ShotColour(shot, &f.scene, box, QPoint(10, box->height() / 2)), QColor("#203050"));
    QCOMPARE(MissingText(shot, &f.scene, {"Welcome to the control room\nShift B"}), QString());
    // The empty wall with its open hint while a window is dragged open.
    f.scene.SetShowType(WALL_SHOW_WINDOWS);
    f.SetWnds({});
    f.Send(QEvent::MouseButtonPress, QPoint(420, 250), Qt::RightButton, Qt::RightButton);
    f.Send(QEvent::MouseMove, QPoint(700, 450), Qt::NoButton, Qt::RightButton);
    QVERIFY(WaitPainted(&f.scene));
    shot = ShootScreen(&f.scene, QStringLiteral(HALVERN_SCREENSHOT_DIR), "wall_canvas_drag");
    QVERIFY(HasContent(shot));
    // The dragged outline is drawn inside the swept rectangle's edge.
    QVERIFY(ShotColours(shot, &f.scene, QRect(f.scene.mapToGlobal(QPoint(420, 250)), QSize(280, 4))) > 1
        || ShotColours(shot, &f.scene, QRect(f.scene.mapToGlobal(QPoint(420, 250)), QSize(4, 200))) > 1);
    f.Send(QEvent::MouseButtonRelease, QPoint(700, 450), Qt::RightButton, Qt::NoButton);
    QCOMPARE(f.scene.GetScreens().size(), 1);
}

HALVERN_TEST_MAIN(TstWallSceneScreens)
#include "tst_wall_scene_screens.moc"
} // namespace tst_wall_scene_screens
