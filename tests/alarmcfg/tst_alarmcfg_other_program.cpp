// The alarm plan page while a second program on the same data folder stores plans and
// alarm-to-wall tasks: both lists follow without a reload by hand, the ticks staying on
// the plans still listed.
#include <QtTest>

#include "alarm_config_form.h"
#include "alarm_config_plan.h"
#include "alarm_config_wall.h"
#include "other_program.h"
#include "plan_fixture.h"
#include "test_main.h"

namespace tst_alarmcfg_other_program {

namespace {

const qint64 kDcWall = 1;

CServiceManager* Svc() { return CServiceManager::GetInstance(); }

// "plan <name>" or "task <name>" (a task of the DC wall).
OtherProgram::Commands Commands()
{
    return {
        {"plan", 1, [](const OtherProgram::Words& words) {
             CAlarmPlanBean plan;
             plan.strName = words.Text(0);
             plan.lTemplateId = 2;
             const int result = Svc()->AlarmAddPlan(plan);
             return OtherProgram::Answer(result, plan.lId);
         }},
        {"task", 1, [](const OtherProgram::Words& words) {
             CVideoWallScene task;
             task.lWallId = kDcWall;
             task.strName = words.Text(0);
             const int result = Svc()->AlarmAddTask(task);
             return OtherProgram::Answer(result, task.lSceneId);
         }},
    };
}

} // namespace

class TstAlarmcfgOtherProgram : public QObject
{
    Q_OBJECT
private slots:
    void listsFollowTheOtherProgram();
};

void TstAlarmcfgOtherProgram::listsFollowTheOtherProgram()
{
    PlanSite site;
    QVERIFY(site.IsValid());
    AlarmConfigForm page;
    AlarmConfigPlanModel* plans = page.PlanList()->Model();
    QCOMPARE(page.PlanList()->Plans().size(), 2);
    QVERIFY(plans->setData(plans->index(1, 0), Qt::Checked, Qt::CheckStateRole));
    const QList<qint64> ticked = plans->CheckedIds();
    const int tasks = page.TaskList()->Model()->rowCount();

    OtherProgram other(site.Path());
    QVERIFY(other.Ready());
    QVERIFY(other.Make("plan Night watch") > 0);
    QTRY_COMPARE_WITH_TIMEOUT(page.PlanList()->Plans().size(), 3, kServiceWaitMs);
    QCOMPARE(plans->CheckedIds(), ticked);
    QVERIFY(other.Make("task Dock") > 0);
    QTRY_COMPARE_WITH_TIMEOUT(page.TaskList()->Model()->rowCount(), tasks + 1, kServiceWaitMs);
}

static int RunAlarmcfgOtherProgram(int argc, char** argv)
{
    return OtherProgram::Main<TstAlarmcfgOtherProgram>(argc, argv, OtherProgram::Table(Commands()));
}

HALVERN_TEST_RUN(RunAlarmcfgOtherProgram)

#include "tst_alarmcfg_other_program.moc"
} // namespace tst_alarmcfg_other_program
