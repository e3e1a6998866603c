// The wall page on the demo site under a real X server with the shipped style sheet:
// the operation tab on "DC Wall" with its windows, then on "PZ Wall", then the Screen
// Control tab, and its power control with a delayed switch-off pending. Kept as PNGs
// for people to look at.
#include <QDir>
#include <QTabWidget>
#include <QtTest>

#include "custom_check.h"
#include "screen_shot.h"
#include "shot_checks.h"
#include "test_main.h"
#include "test_site.h"
#include "wall_area.h"
#include "wall_config_form.h"
#include "wall_contral.h"
#include "wall_form.h"
#include "wall_operate_form.h"
#include "wall_scene.h"
#include "wall_video_wall.h"

namespace tst_wall_page_screens {

class TstWallPageScreens : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void page();
};

void TstWallPageScreens::initTestCase()
{
    QVERIFY(ApplyShippedStyleSheet());
    QVERIFY(QDir().mkpath(QStringLiteral(HALVERN_SCREENSHOT_DIR)));
}

void TstWallPageScreens::page()
{
    UseSmallMediaClips();
    TestSite site;
    QVERIFY(site.IsValid());
    QCOMPARE(site.Login(), 0);
    WallForm page;
    page.resize(1280, 800);
    page.InitPage();
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    auto* area = page.OperateForm()->findChild<WallArea*>(QStringLiteral("oWallArea"));
    const QString folder = QStringLiteral(HALVERN_SCREENSHOT_DIR);

    area->SetCurWall(1);
    QTRY_VERIFY_WITH_TIMEOUT(!area->GetCurWall()->GetScene()->GetScreens().isEmpty(), kServiceWaitMs);
    QCOMPARE(QString::fromStdString(area->GetCurWall()->GetWallInfo().strName), QStringLiteral("DC Wall"));
    QVERIFY(WaitPainted(&page));
    QImage shot = ShootScreen(&page, folder, QStringLiteral("wall_page_dc_wall"));
    QVERIFY(HasContent(shot));
    QCOMPARE(MissingText(shot, &page, {"DC Wall"}), QString());
    QCOMPARE(FirstBlankButton(&page), QString());

    area->SetCurWall(2);
    QCOMPARE(QString::fromStdString(area->GetCurWall()->GetWallInfo().strName), QStringLiteral("PZ Wall"));
    QVERIFY(WaitPainted(&page));
    shot = ShootScreen(&page, folder, QStringLiteral("wall_page_pz_wall"));
    QVERIFY(HasContent(shot));
    QCOMPARE(MissingText(shot, &page, {"PZ Wall"}), QString());

    auto* tabs = page.findChild<QTabWidget*>(QStringLiteral("tabWidget"));
    tabs->setCurrentWidget(page.ConfigForm());
    QVERIFY(page.ConfigForm()->isVisible());
    QVERIFY(WaitPainted(&page));
    shot = ShootScreen(&page, folder, QStringLiteral("wall_page_screen_control"));
    QVERIFY(HasContent(shot));
    QCOMPARE(FirstBlankButton(page.ConfigForm()), QString());

    // A delayed switch-off pending: the panel with its hourglass.
    WallContral* power = page.ConfigForm()->CurControl();
    power->findChild<CustomCheck*>(QStringLiteral("delayedCheckBox"))->SetChecked(true);
    power->OnSwitchOffAll();
    QVERIFY(power->findChild<QWidget*>(QStringLiteral("pop_delayclose"))->isVisible());
    QVERIFY(WaitPainted(power));
    shot = ShootScreen(power, folder, QStringLiteral("wall_page_delayed_switch_off"));
    QVERIFY(HasContent(shot));
    QCOMPARE(MissingText(shot, power, {"A timer has been set."}), QString());
}

HALVERN_TEST_MAIN(TstWallPageScreens)
#include "tst_wall_page_screens.moc"
} // namespace tst_wall_page_screens
