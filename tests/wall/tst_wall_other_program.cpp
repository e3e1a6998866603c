// The scene list of a wall while a second program on the same data folder adds and
// renames the wall's scenes: the list follows without a reload by hand and the current
// scene stays current. A wall the other program adds gets its button unselected.
#include <QtTest>

#include "../trees/panel_fixture.h"
#include "other_program.h"
#include "test_main.h"
#include "wall_add_wall_btn.h"
#include "wall_area.h"
#include "wall_form.h"
#include "wall_operate_form.h"
#include "wall_scene_panel.h"
#include "wall_video_wall.h"

namespace tst_wall_other_program {

using namespace PanelFixture;

namespace {

const WALL_ID kDcWall = 1;

const long long kTmq = 24;

// "add <name>" or "rename <scene> <name>", on the DC wall; "wall <name>" adds a DC wall.
OtherProgram::Commands Commands()
{
    return {
        {"add", 1, [](const OtherProgram::Words& words) {
             CVideoWallSceneInfo scene;
             scene.strName = words.Text(0);
             const int result = CServiceManager::GetInstance()->VideoWallAddScene(kDcWall, scene);
             return OtherProgram::Answer(result, scene.lSceneId);
         }},
        {"rename", 2, [](const OtherProgram::Words& words) {
             CVideoWallSceneInfo scene;
             scene.lSceneId = words.Id(0);
             scene.strName = words.Text(1);
             return OtherProgram::Answer(CServiceManager::GetInstance()->VideoWallEditSceneName(kDcWall, scene));
         }},
        {"wall", 1, [](const OtherProgram::Words& words) {
             CVideoWallInfo wall;
             wall.strName = words.Text(0);
             wall.lDecDevId = kTmq;
             const int result = CServiceManager::GetInstance()->VideoWallAddWall(wall);
             return OtherProgram::Answer(result, wall.lWallId);
         }},
    };
}

QStringList Names(WallScenePanel& panel)
{
    QStringList names;
    for (int row = 0; row < Model(&panel)->rowCount(); ++row)
        names << Model(&panel)->index(row, 0).data().toString();
    return names;
}

} // namespace

class TstWallOtherProgram : public QObject
{
    Q_OBJECT
private slots:
    void scenesFollowTheOtherProgram();
    void wallAddedElsewhereNotSelected();
};

void TstWallOtherProgram::scenesFollowTheOtherProgram()
{
    TestSite site;
    QVERIFY(site.IsValid());
    WallScenePanel panel;
    panel.SetWall(kDcWall);
    QVERIFY(Model(&panel)->rowCount() >= 2);
    View(&panel)->setCurrentIndex(Model(&panel)->index(1, 0));
    const QVariant current = Model(&panel)->GetCurrentId();
    const int before = Model(&panel)->rowCount();

    OtherProgram other(site.Path());
    QVERIFY(other.Ready());
    const long long crossing = other.Make("add Crossing");
    QVERIFY(crossing > 0);
    QTRY_VERIFY_WITH_TIMEOUT(Names(panel).contains(QStringLiteral("Crossing")), kServiceWaitMs);
    QCOMPARE(Model(&panel)->rowCount(), before + 1);
    QCOMPARE(other.Make("rename " + QByteArray::number(crossing) + " Crossing late"), 0LL);
    QTRY_VERIFY_WITH_TIMEOUT(Names(panel).contains(QStringLiteral("Crossing late")), kServiceWaitMs);
    QCOMPARE(Model(&panel)->GetCurrentId(), current);
}

// The wall another program adds gets a button drawn as not selected: the one selected
// button stays the shown wall's.
void TstWallOtherProgram::wallAddedElsewhereNotSelected()
{
    TestSite site;
    QVERIFY(site.IsValid());
    QCOMPARE(site.Login(), 0);
    WallForm page;
    page.InitPage();
    WallOperateForm* op = page.OperateForm();
    auto* area = op->findChild<WallArea*>(QStringLiteral("oWallArea"));
    area->SetCurWall(kDcWall);
    QCOMPARE(op->CurWallId(), kDcWall);

    OtherProgram other(site.Path());
    QVERIFY(other.Ready());
    const long long lobby = other.Make("wall Lobby Wall");
    QVERIFY(lobby > 0);
    QTRY_VERIFY_WITH_TIMEOUT(op->WallButton(lobby), kServiceWaitMs);
    QCOMPARE(area->GetCurWall()->GetWallId(), kDcWall);
    QCOMPARE(op->CurWallId(), kDcWall);
    std::list<CVideoWallInfo> walls;
    QCOMPARE(Svc()->VideoWallGetList(walls), 0);
    QCOMPARE(op->WallButtonCount(), int(walls.size()));
    QStringList selected;
    for (const CVideoWallInfo& wall : walls)
        if (op->WallButton(wall.lWallId)->styleSheet() == QLatin1String(WallAddWallBtn::kCurrentStyle))
            selected << QString::number(wall.lWallId);
    QCOMPARE(selected, QStringList{QString::number(kDcWall)});
}

static int RunWallOtherProgram(int argc, char** argv)
{
    return OtherProgram::Main<TstWallOtherProgram>(argc, argv, OtherProgram::Table(Commands()));
}

HALVERN_TEST_RUN(RunWallOtherProgram)

#include "tst_wall_other_program.moc"
} // namespace tst_wall_other_program
