// The alarm plan page while a second program on the same data folder stores plans and
// alarm-to-wall tasks: both lists follow without a reload by hand, the ticks staying on
// the plans still listed; a plan or task deleted and its id given to a new one takes its
// tick with it.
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

QByteArray AddPlan(const std::string& name)
{
    CAlarmPlanBean plan;
    plan.strName = name;
    plan.lTemplateId = 2;
    const int result = Svc()->AlarmAddPlan(plan);
    return OtherProgram::Answer(result, plan.lId);
}

QByteArray AddTask(const std::string& name)
{
    CVideoWallScene task;
    task.lWallId = kDcWall;
    task.strName = name;
    const int result = Svc()->AlarmAddTask(task);
    return OtherProgram::Answer(result, task.lSceneId);
}

// "plan <name>" or "task <name>" (a task of the DC wall); "replace-plan <id> <name>" and
// "replace-task <id> <name>" delete the plan or task first.
OtherProgram::Commands Commands()
{
    return {
        {"plan", 1, [](const OtherProgram::Words& words) { return AddPlan(words.Text(0)); }},
        {"task", 1, [](const OtherProgram::Words& words) { return AddTask(words.Text(0)); }},
        {"replace-plan", 2, [](const OtherProgram::Words& words) {
             std::list<CBatchTaskResult> gone{CBatchTaskResult(words.Id(0), 0)};
             const int deleted = Svc()->AlarmDelPlan(gone);
             return deleted != 0 ? OtherProgram::Answer(deleted) : AddPlan(words.Text(1));
         }},
        {"replace-task", 2, [](const OtherProgram::Words& words) {
             std::list<CBatchTaskResult> gone{CBatchTaskResult(words.Id(0), 0)};
             const int deleted = Svc()->AlarmDelTask(gone);
             return deleted != 0 ? OtherProgram::Answer(deleted) : AddTask(words.Text(1));
         }},
    };
}

// The row of a list showing text in a column; -1 none.
int RowShowing(QAbstractItemModel* model, const QString& text)
{
    for (int row = 0; row < model->rowCount(); ++row)
        for (int column = 1; column < model->columnCount(); ++column)
            if (model->index(row, column).data().toString() == text)
                return row;
    return -1;
}

void Tick(QAbstractItemModel* model, const QString& text)
{
    const int row = RowShowing(model, text);
    QVERIFY2(row >= 0, qPrintable(text));
    QVERIFY(model->setData(model->index(row, 0), Qt::Checked, Qt::CheckStateRole));
}

} // namespace

class TstAlarmcfgOtherProgram : public QObject
{
    Q_OBJECT
private slots:
    void listsFollowTheOtherProgram();
    void replacementArrivesUnticked_data();
    void replacementArrivesUnticked();
};

void TstAlarmcfgOtherProgram::listsFollowTheOtherProgram()
{
    PlanSite site;
    QVERIFY(site.IsValid());
    AlarmConfigForm page;
    AlarmConfigPlanModel* plans = page.PlanList()->Model();
    QCOMPARE(page.PlanList()->Plans().size(), 2);
    QVERIFY(plans->setData(plans->index(1, 0), Qt::Checked, Qt::CheckStateRole));
    const QList<qint64> ticked = plans->Ticks().Ids();
    const int tasks = page.TaskList()->Model()->rowCount();

    OtherProgram other(site.Path());
    QVERIFY(other.Ready());
    QVERIFY(other.Make("plan Night watch") > 0);
    QTRY_COMPARE_WITH_TIMEOUT(page.PlanList()->Plans().size(), 3, kServiceWaitMs);
    QCOMPARE(plans->Ticks().Ids(), ticked);
    QVERIFY(other.Make("task Dock") > 0);
    QTRY_COMPARE_WITH_TIMEOUT(page.TaskList()->Model()->rowCount(), tasks + 1, kServiceWaitMs);
}

void TstAlarmcfgOtherProgram::replacementArrivesUnticked_data()
{
    QTest::addColumn<bool>("plan"); // else an alarm-to-wall task
    QTest::newRow("plan") << true;
    QTest::newRow("task") << false;
}

void TstAlarmcfgOtherProgram::replacementArrivesUnticked()
{
    QFETCH(bool, plan);
    PlanSite site;
    QVERIFY(site.IsValid());
    AlarmConfigForm page;
    QAbstractItemModel* model = plan ? static_cast<QAbstractItemModel*>(page.PlanList()->Model())
                                     : static_cast<QAbstractItemModel*>(page.TaskList()->Model());
    const auto ticks
        = [&]() { return plan ? page.PlanList()->Model()->Ticks().Ids() : page.TaskList()->Model()->Ticks().Ids(); };
    const QByteArray kind = plan ? "plan" : "task";
    OtherProgram other(site.Path());
    QVERIFY(other.Ready());
    const long long id = other.Make(kind + " Night watch");
    QVERIFY(id > 0);
    QTRY_VERIFY_WITH_TIMEOUT(RowShowing(model, "Night watch") >= 0, kServiceWaitMs);
    QVERIFY(model->rowCount() >= 2);
    const int otherRow = RowShowing(model, "Night watch") == 0 ? 1 : 0;
    const QString kept = model->index(otherRow, 1).data().toString();
    Tick(model, kept);
    Tick(model, "Night watch");
    QCOMPARE(ticks().size(), 2);
    // Deleted and another added: a new id, the deleted one's never given again.
    QVERIFY(other.Make("replace-" + kind + ' ' + QByteArray::number(id) + " Day watch") > id);
    QTRY_VERIFY_WITH_TIMEOUT(RowShowing(model, "Day watch") >= 0, kServiceWaitMs);
    QCOMPARE(ticks().size(), 1);
    QCOMPARE(model->index(RowShowing(model, kept), 0).data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
    QCOMPARE(model->index(RowShowing(model, "Day watch"), 0).data(Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
}

static int RunAlarmcfgOtherProgram(int argc, char** argv)
{
    return OtherProgram::Main<TstAlarmcfgOtherProgram>(argc, argv, OtherProgram::Table(Commands()));
}

HALVERN_TEST_RUN(RunAlarmcfgOtherProgram)

#include "tst_alarmcfg_other_program.moc"
} // namespace tst_alarmcfg_other_program
