// The wall page on the demo site under a real X server with the shipped style sheet:
// the operation tab on "DC Wall" with its windows, then on "PZ Wall", then the Screen
// Control tab, and its power control with a delayed switch-off pending. Kept as PNGs
// for people to look at. Then the wall buttons after another program added a wall.
#include <QDir>
#include <QTabWidget>
#include <QTableWidget>
#include <QtTest>

#include "custom_check.h"
#include "other_program.h"
#include "patrol_list.h"
#include "screen_shot.h"
#include "shot_checks.h"
#include "test_main.h"
#include "test_site.h"
#include "wall_add_wall_btn.h"
#include "wall_area.h"
#include "wall_config_form.h"
#include "wall_contral.h"
#include "wall_form.h"
#include "wall_operate_form.h"
#include "wall_scene.h"
#include "wall_video_wall.h"

namespace tst_wall_page_screens {

namespace {

// "wall <name>": a DC wall on the TMQ decoder.
OtherProgram::Commands Commands()
{
    return {
        {"wall", 1, [](const OtherProgram::Words& words) {
             CVideoWallInfo wall;
             wall.strName = words.Text(0);
             wall.lDecDevId = 24;
             const int result = CServiceManager::GetInstance()->VideoWallAddWall(wall);
             return OtherProgram::Answer(result, wall.lWallId);
         }},
    };
}

} // namespace

class TstWallPageScreens : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void page();
    void wallAddedElsewhere();
    void windowChannelWhole();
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

// The wall buttons once another program added a wall while "DC Wall" is shown: the new
// button drawn as not selected, the shown wall's as selected.
void TstWallPageScreens::wallAddedElsewhere()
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
    WallOperateForm* op = page.OperateForm();
    auto* area = op->findChild<WallArea*>(QStringLiteral("oWallArea"));
    area->SetCurWall(1);
    OtherProgram other(site.Path());
    QVERIFY(other.Ready());
    const long long lobby = other.Make("wall Lobby Wall");
    QVERIFY(lobby > 0);
    QTRY_VERIFY_WITH_TIMEOUT(op->WallButton(lobby) && op->WallButton(lobby)->isVisible(), kServiceWaitMs);
    QCOMPARE(op->CurWallId(), 1LL);
    QVERIFY(WaitPainted(&page));
    const QImage shot = ShootScreen(&page, QStringLiteral(HALVERN_SCREENSHOT_DIR), QStringLiteral("wall_buttons_wall_added_elsewhere"));
    QCOMPARE(MissingText(shot, &page, {"DC Wall", "Lobby Wall"}), QString());
    // The selected blue only behind the shown wall's button.
    const QColor selected(0x00, 0x89, 0xfa);
    const QPoint inside(3, 3);
    QCOMPARE(ShotColour(shot, &page, op->WallButton(1), inside), selected);
    QVERIFY(ShotColour(shot, &page, op->WallButton(lobby), inside) != selected);
}

// The selected window's channel list: the name whole in its column, not "IPC-Gate-...".
void TstWallPageScreens::windowChannelWhole()
{
    TestSite site;
    QVERIFY(site.IsValid());
    QCOMPARE(site.Login(), 0);
    WallForm page;
    page.resize(1280, 800);
    page.InitPage();
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    auto* list = page.OperateForm()->findChild<PatrolList*>(QStringLiteral("oPatrolList"));
    QVERIFY(list);
    CPatrolRes gate;
    gate.lChnId = (1LL << 32) | 3;  // IPC-Gate-CH01
    gate.nStream = 0;
    list->LoadItems({gate});
    auto* table = list->findChild<QTableWidget*>(QStringLiteral("tableWidget"));
    QCOMPARE(table->item(0, PatrolList::ColChannel)->text(), QStringLiteral("IPC-Gate-CH01"));
    QVERIFY(WaitPainted(&page));
    const QImage shot = ShootScreen(&page, QStringLiteral(HALVERN_SCREENSHOT_DIR), QStringLiteral("wall_page_window_channel"));
    QCOMPARE(MissingText(shot, table, {"IPC-Gate-CH01"}), QString());
    // Elided with its tool tip passes the cut check; the operator still reads a part.
    const int needed = static_cast<QAbstractItemView*>(table)->sizeHintForColumn(PatrolList::ColChannel);
    QVERIFY2(table->columnWidth(PatrolList::ColChannel) >= needed,
        qPrintable(QString("%1 < %2").arg(table->columnWidth(PatrolList::ColChannel)).arg(needed)));
}

static int RunWallPageScreens(int argc, char** argv)
{
    return OtherProgram::Main<TstWallPageScreens>(argc, argv, OtherProgram::Table(Commands()));
}

HALVERN_TEST_RUN(RunWallPageScreens)
#include "tst_wall_page_screens.moc"
} // namespace tst_wall_page_screens
