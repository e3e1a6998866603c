// The demo DC wall's windows on a canvas under a real X server with the shipped style
// sheet: an empty and a locked window, the four-way window with live, playback and idle
// sub-windows (one hovered, one with an open local preview) and the sequence window.
// Kept as a PNG for people to look at.
#include <QDir>
#include <QLabel>
#include <QtTest>

#include "control/sim_control.h"
#include "screen_shot.h"
#include "shot_checks.h"
#include "test_main.h"
#include "test_site.h"
#include "video_on_screen.h"
#include "video_play.h"
#include "wall_pane.h"
#include "wall_pane_status.h"
#include "wall_scene.h"
#include "wall_screen.h"

namespace tst_wall_screen_screens {

class TstWallScreenScreens : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void windows();
};

void TstWallScreenScreens::initTestCase()
{
    UseSmallMediaClips();
    QVERIFY(ApplyShippedStyleSheet());
    QVERIFY(QDir().mkpath(QStringLiteral(HALVERN_SCREENSHOT_DIR)));
}

void TstWallScreenScreens::windows()
{
    TestSite site;
    QVERIFY(site.IsValid());
    QCOMPARE(site.Login(), 0);
    CServiceManager* svc = CServiceManager::GetInstance();

    WallScene canvas(false);
    canvas.resize(1120, 640);
    CVideoWallInfo wall;
    QCOMPARE(svc->VideoWallGetWall(1, wall), 0);
    CKVJCapability cap;
    svc->VideoWallGetCap(wall, cap);
    canvas.SetWallInfo(wall, cap);
    CVideoWallScene scene;
    QCOMPARE(svc->VideoWallGetCurScene(1, wall.nWallType, scene), 0);
    QList<WallScreen*> screens;
    canvas.show();
    QVERIFY(QTest::qWaitForWindowExposed(&canvas));
    for (CVideoWallSceneWndBean& wnd : scene.lstWnd) {
        auto* screen
            = new WallScreen(canvas.MaxXPos(), canvas.MaxYPos(), wall.lWallId, wnd, &cap, wall.nWallType, 1, &canvas);
        connect(screen, &WallPaneBase::convert_pos_2_screen, &canvas, &WallScene::OnPos2Screen);
        screen->SetArea(QRect(QPoint(wnd.nLeft, wnd.nTop), QPoint(wnd.nRight, wnd.nBottom)), true);
        screen->RefreshStatusBar();
        screen->show();
        screens << screen;
    }
    QCOMPARE(screens.size(), 4);
    WallScreen* quad = screens[2];
    QCOMPARE(quad->GetPanes().size(), 4);
    // Sub-window 2 plays a recording on the wall, sub-window 1 opens its local preview.
    CVideoWallSceneSubWndInfo rec = quad->GetPanes()[2]->GetSubWndInfo();
    rec.lChnId = MakeChnId(3, 1);
    rec.nState = WALL_SUBWND_PLAYBACK;
    quad->GetPanes()[2]->SetSubWndInfo(rec);
    quad->GetPanes()[1]->OnPreview();
    VideoPlay* preview = quad->GetPanes()[1]->GetPreview();
    QVERIFY(preview);
    QTRY_VERIFY_WITH_TIMEOUT(SimControl::RenderedFrames(preview->GetPlayWnd()) > 0, kServiceWaitMs);
    const QString seen = VideoOnScreen(QWidget::find(WId(preview->GetPlayWnd())), kServiceWaitMs);
    QVERIFY2(seen.isEmpty(), qPrintable(seen));
    quad->SetSelected(true);
    quad->RefreshStatusBar();
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(quad->GetPanes()[0], &enter);
    screens[3]->RaiseAll();
    QVERIFY(WaitPainted(&canvas));

    const QImage shot
        = ShootScreen(&canvas, QStringLiteral(HALVERN_SCREENSHOT_DIR), QStringLiteral("wall_screen_windows"));
    QVERIFY(!shot.isNull());
    QVERIFY(HasContent(shot));
    QVERIFY(quad->GetPanes()[0]->GetCloseBar()->isVisible());
    QVERIFY(ShotShowsWidget(shot, &canvas, quad->GetPanes()[0]->GetCloseBar()));
}

HALVERN_TEST_MAIN(TstWallScreenScreens)
#include "tst_wall_screen_screens.moc"
} // namespace tst_wall_screen_screens
