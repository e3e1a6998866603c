// The wall page's side panels on the demo site under a real X server with the shipped
// style sheet: the menu bar with the demo walls over the channel panel, the signal-source
// tree and the scene list of the DC wall, and the patrol veil over a wall panel. Kept as
// a PNG for people to look at.
#include <QDir>
#include <QPushButton>
#include <QtTest>

#include "screen_shot.h"
#include "shot_checks.h"
#include "test_main.h"
#include "test_site.h"
#include "tree_model.h"
#include "tree_view_ex.h"
#include "wall_add_wall_btn.h"
#include "wall_chn_panel.h"
#include "wall_custom_menu.h"
#include "wall_local_chn.h"
#include "wall_patrol_progress.h"
#include "wall_scene_panel.h"

namespace tst_wall_panels_screen {

class TstWallPanelsScreen : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void panels();
};

void TstWallPanelsScreen::initTestCase()
{
    QVERIFY(ApplyShippedStyleSheet());
    QVERIFY(QDir().mkpath(QStringLiteral(HALVERN_SCREENSHOT_DIR)));
}

void TstWallPanelsScreen::panels()
{
    TestSite site;
    QVERIFY(site.IsValid());
    QCOMPARE(site.Login(), 0);

    QWidget page;
    page.setObjectName("page");
    page.setStyleSheet("QWidget#page{background: #1b2738;}");
    page.resize(1240, 520);
    auto* bar = new WallCustomMenu(&page);
    bar->setGeometry(0, 0, 1240, 40);
    std::list<CVideoWallInfo> walls;
    QCOMPARE(CServiceManager::GetInstance()->VideoWallGetList(walls), 0);
    QVERIFY(!walls.empty());
    for (const CVideoWallInfo& wall : walls)
        bar->AddWallBtn(new WallAddWallBtn(wall, true, &page));
    bar->SetCurWallId(walls.front().lWallId);
    bar->UpdateAddRight();

    auto* channels = new WallChnPanel(&page);
    channels->setGeometry(0, 40, 300, 480);
    auto* sources = new WallLocalChn(&page);
    sources->setGeometry(310, 40, 300, 480);
    sources->LoadWall(walls.front().lWallId);
    sources->findChild<TreeViewEx*>()->expandAll();
    auto* scenes = new WallScenePanel(&page);
    scenes->setGeometry(620, 40, 300, 480);
    scenes->SetWall(walls.front().lWallId);
    auto* wallPanel = new QWidget(&page);
    wallPanel->setObjectName("wallPanel");
    wallPanel->setStyleSheet("QWidget#wallPanel{background: #3a4a60;}");
    wallPanel->setGeometry(930, 40, 310, 480);
    auto* veil = new WallPatrolProgress(wallPanel);

    page.show();
    veil->show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    auto* sceneView = scenes->findChild<TreeViewEx*>();
    sceneView->setCurrentIndex(sceneView->model()->index(0, 0));
    QVERIFY(WaitPainted(&page));

    const QImage shot = ShootScreen(&page, QStringLiteral(HALVERN_SCREENSHOT_DIR), QStringLiteral("wall_side_panels"));
    QVERIFY(!shot.isNull());
    QVERIFY(HasContent(shot));
    QVERIFY(ShotShowsWidget(shot, &page, sceneView->viewport()));
    QVERIFY(ShotShowsWidget(shot, &page, sources->findChild<TreeViewEx*>()->viewport()));
    QCOMPARE(veil->geometry(), QRect(QPoint(0, 0), wallPanel->size()));
    const qreal scale = qreal(shot.width()) / page.width();
    // The veil darkens the wall panel: black at alpha 150 over #3a4a60.
    const QColor veiled = shot.pixelColor(QPoint(940, 60) * scale);
    QVERIFY(veiled.red() < 0x3a && veiled.blue() < 0x60);
}

HALVERN_TEST_MAIN(TstWallPanelsScreen)
#include "tst_wall_panels_screen.moc"
} // namespace tst_wall_panels_screen
