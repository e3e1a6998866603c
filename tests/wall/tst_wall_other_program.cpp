// The scene list of a wall while a second program on the same data folder adds and
// renames the wall's scenes: the list follows without a reload by hand and the current
// scene stays current. A wall the other program adds gets its button unselected.
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QtTest>

#include "../trees/panel_fixture.h"
#include "other_program.h"
#include "sim_control.h"
#include "svc_events.h"
#include "test_main.h"
#include "wall_add_wall_btn.h"
#include "wall_area.h"
#include "wall_form.h"
#include "wall_operate_form.h"
#include "wall_scene.h"
#include "wall_scene_panel.h"
#include "wall_screen.h"
#include "wall_video_wall.h"

namespace tst_wall_other_program {

using namespace PanelFixture;
using namespace SvcEvent;

namespace {

const WALL_ID kDcWall = 1;

const long long kTmq = 24;

// "row <type> <n> <op> <id>": a journal row of a hostile writer, a wall event 7/<type>
// of op with n items (id, the DC wall); 0 when written.
int WriteWallRow(const OtherProgram::Words& words)
{
    const QString times = QStringLiteral("substr(replace(hex(zeroblob(%1)), '00', ',%2'), 2)");
    const QString sql
        = QStringLiteral("INSERT INTO site_events (writer, time, grp, type, w1, w2, w3, subject, ids, payload, data)"
                         " VALUES (777, 0, %1, %2, 0, %3, 0, 3, '%4', 2, %5)")
              .arg(SvcEvent::Walls::kGroup)
              .arg(words.Id(0))
              .arg(words.Id(2))
              .arg(kDcWall)
              .arg(times.arg(words.Id(1)).arg(QStringLiteral("%1,%2").arg(words.Id(3)).arg(kDcWall)));
    bool ok = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("hostile"));
        db.setDatabaseName(SimControl::StorePath());
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=10000"));
        ok = db.open() && QSqlQuery(db).exec(sql);
    }
    QSqlDatabase::removeDatabase(QStringLiteral("hostile"));
    return ok ? 0 : -1;
}

// "add <name>" or "rename <scene> <name>", on the DC wall; "wall <name>" adds a DC wall;
// "row <type> <n> <op> <id>" a hostile journal row.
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
        {"row", 4, [](const OtherProgram::Words& words) { return OtherProgram::Answer(WriteWallRow(words)); }},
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
    void hostileRowsCostOneReadOfTheWall();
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

// Wall rows of a hostile writer with the page open: rows within the bound cost one read of
// the wall each and one log line, a window id past int deletes nothing, and the rows of
// 262,144 and 174,762 window items are read as a gap (the walls read again once each).
void TstWallOtherProgram::hostileRowsCostOneReadOfTheWall()
{
    TestSite site;
    QVERIFY(site.IsValid());
    QCOMPARE(site.Login(), 0);
    WallForm page;
    page.InitPage();
    auto* area = page.OperateForm()->findChild<WallArea*>(QStringLiteral("oWallArea"));
    area->SetCurWall(kDcWall);
    WallScene* scene = area->GetCurWall()->GetScene();
    const int shown = scene->GetScreens().size();
    QVERIFY(shown > 0);
    const int first = scene->GetScreens().first()->GetWndId();
    OtherProgram other(site.Path());
    QVERIFY(other.Ready());
    SimControl::ClearCalls();
    SimControl::ClearLog();
    auto calls = [](const char* op) { return int(SimControl::CallsOf(op).size()); };
    auto row = [&other](int type, int n, int op, long long id) {
        return other.Make(QStringLiteral("row %1 %2 %3 %4").arg(type).arg(n).arg(op).arg(id).toUtf8());
    };

    QCOMPARE(row(Walls::kWindows, 1, kOpDeleted, (1LL << 32) + first), 0LL);
    QCOMPARE(row(Walls::kSceneState, kWallItemsMax, kOpModified, kDcWall), 0LL);
    QCOMPARE(row(Walls::kLeds, kWallItemsMax, kOpAdded, 999), 0LL);
    QCOMPARE(row(Walls::kWindows, kWallItemsMax, kOpAdded, 999), 0LL);
    QTRY_VERIFY_WITH_TIMEOUT(TestSite::Logged(4, QStringLiteral("Failed to add wnd 999")), kServiceWaitMs);
    QCOMPARE(calls("VideoWallGetSceneWndList"), 1);
    QCOMPARE(calls("VideoWallGetSceneWnd"), 0);
    QCOMPARE(calls("VideoWallGetCurScene"), 1);
    QCOMPARE(calls("VideoWallGetLEDList"), 1);
    scene = area->GetCurWall()->GetScene();
    QCOMPARE(scene->GetScreens().size(), shown);
    QVERIFY(scene->FindScreen(first));

    const int lists = calls("VideoWallGetList");
    QCOMPARE(row(Walls::kWindows, 262144, kOpModified, first), 0LL);
    QTRY_VERIFY_WITH_TIMEOUT(calls("VideoWallGetList") > lists, kServiceWaitMs);
    const int again = calls("VideoWallGetList");
    QCOMPARE(row(Walls::kWindows, 174762, kOpAdded, 999), 0LL);
    QTRY_VERIFY_WITH_TIMEOUT(calls("VideoWallGetList") > again, kServiceWaitMs);
    QCOMPARE(calls("VideoWallGetSceneWndList"), 1);
    QCOMPARE(calls("VideoWallGetSceneWnd"), 0);
    QCOMPARE(SimControl::LogLines().filter(QStringLiteral("wnd 999")).size(), 1);
    QVERIFY2(SimControl::LogLines().size() < 20, qPrintable(SimControl::LogLines().join(QLatin1Char('\n'))));
}

static int RunWallOtherProgram(int argc, char** argv)
{
    return OtherProgram::Main<TstWallOtherProgram>(argc, argv, OtherProgram::Table(Commands()));
}

HALVERN_TEST_RUN(RunWallOtherProgram)

#include "tst_wall_other_program.moc"
} // namespace tst_wall_other_program
