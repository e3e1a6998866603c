// The alarm plan list over the demo site's plans (columns, ticks through sorting,
// filtering and reloads, the tick checks, delete, enable and disable with their
// results, plan ids above 2^31) and the plan page's reloads on plan and task events.
#include <QAbstractItemModelTester>
#include <QHeaderView>
#include <QSignalSpy>
#include <QTabWidget>
#include <QtTest>
#include <memory>

#include "alarm_config_dialog.h"
#include "alarm_config_form.h"
#include "alarm_config_plan.h"
#include "next_dialog.h"
#include "plan_fixture.h"
#include "svc_events.h"
#include "table_view_ex.h"
#include "test_main.h"
#include "txt_err_code.h"
#include "ui_alarm_config_dialog.h"
#include "ui_alarm_config_form.h"
#include "ui_alarm_config_plan.h"

namespace tst_alarm_plan_list {

namespace {

// The expected texts are compared letter for letter with what the list shows, so a changed wording
// in the program has to be changed here too.
const char* const kSelectOne = "Please select one item.";
const char* const kSelectSome = "Please select at least one item.";
const char* const kDeleteQuestion = "Deleting the plan(s) may affect existing services. Continue?";
// 2147483648, one more than a signed 32-bit int can hold, so an id cut to 32 bits anywhere on the
// way shows up as a wrong number. The LL suffix matters: shifting a plain int 1 by 31 would not
// fit its type.
const long long kBig = 1LL << 31;

CServiceManager* Svc()
{
    return CServiceManager::GetInstance();
}

// The shown texts of every row, columns 1 to 3, "|"-joined.
QStringList Rows(const AlarmConfigPlanModel* model)
{
    // Column 0 holds the tick box and is left out. Plan 1 of the demo site gives "Entrance
    // alarms|Weekdays|Enabled"; a cell without text leaves two bars side by side.
    QStringList out;
    for (int row = 0; row < model->rowCount(); ++row) {
        QStringList cells;
        for (int column = 1; column < model->columnCount(); ++column)
            cells << model->index(row, column).data().toString();
        out << cells.join(QLatin1Char('|'));
    }
    return out;
}

void Tick(AlarmConfigPlanModel* model, int row)
{
    // A failed check marks the running test as failed but returns from this helper only, so the
    // calling test goes on.
    QVERIFY(model->setData(model->index(row, 0), Qt::Checked, Qt::CheckStateRole));
}

QList<qint64> TickedRows(const AlarmConfigPlanModel* model)
{
    // These are row numbers, which change with sorting and reloading. Tests that need a tick's
    // identity across such a change compare Ticks().Ids() instead.
    QList<qint64> out;
    for (int row = 0; row < model->rowCount(); ++row)
        if (model->index(row, 0).data(Qt::CheckStateRole).toInt() == Qt::Checked)
            out << row;
    return out;
}

// Adds plans "Big 1" ... with ids from 2^31 up.
void AddBigPlans(int count)
{
    // Has to be set before the first add. The first plan then gets id 2147483648 and the second
    // 2147483649, which bigIds() relies on.
    SimControl::SetBigIds(true);
    for (int i = 1; i <= count; ++i) {
        CAlarmPlanBean plan;
        plan.strName = "Big " + std::to_string(i);
        // Template 2 shows as "Always" in the list. No enable flag is set, and the new plans show
        // as "Disabled".
        plan.lTemplateId = 2;
        QCOMPARE(Svc()->AlarmAddPlan(plan), 0);
    }
}

// The member order matters: the list must exist before its model is fetched, and the model before
// the tester attaches to it. The plans are loaded last, so the tester watches that first fill as
// well. Destruction runs backwards, so the tester goes before the model it watches.
struct List {
    AlarmConfigPlan list;
    AlarmConfigPlanModel* model = list.Model();
    QAbstractItemModelTester tester{model, QAbstractItemModelTester::FailureReportingMode::QtTest};
    List() { list.RefreshPlans(); }
};

} // namespace

class TstAlarmPlanList : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void columns();
    void tickChecks_data();
    void tickChecks();
    void deleteAsks_data();
    void deleteAsks();
    void batchResults_data();
    void batchResults();
    void wizardKeepsOrClearsTicks_data();
    void wizardKeepsOrClearsTicks();
    void ticksFollowPlansAndFilter();
    void bigIds();

    void pageTabsAndReloads();
    void pageDropsOtherTypes();
    void pageGoesWithEventsQueued();

private:
    // Built anew by init() for each data row, so plans deleted or enabled in one row don't carry
    // over to the next.
    std::unique_ptr<PlanSite> m_site;
};

void TstAlarmPlanList::init()
{
    m_site = std::make_unique<PlanSite>();
    QVERIFY(m_site->IsValid());
}

void TstAlarmPlanList::cleanup()
{
    // Drops answers that no question used, for instance the one batchResults() queues for Enable,
    // so they can't answer a question in a later test.
    MyMessagBox::ClearTestAnswers();
    // The result is kept and checked only after the site is gone. QVERIFY2 returns on failure, so
    // checking it here would skip the reset.
    const bool dialogsCame = DisarmNextDialogs();
    m_site.reset();
    QVERIFY2(dialogsCame, "an awaited dialog never opened");
}

void TstAlarmPlanList::columns()
{
    List l;
    QCOMPARE(l.model->headerData(0, Qt::Horizontal).toString(), QStringLiteral("√"));
    QCOMPARE(l.model->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Name"));
    QCOMPARE(l.model->headerData(2, Qt::Horizontal).toString(), QStringLiteral("Time Template"));
    QCOMPARE(l.model->headerData(3, Qt::Horizontal).toString(), QStringLiteral("Status"));
    QCOMPARE(Rows(l.model), QStringList({"Entrance alarms|Weekdays|Enabled", "Night perimeter|Night|Disabled"}));

    // The template's name is read at every request; a deleted template shows none.
    CPlanTemplateInfo renamed;
    renamed.lId = 1;
    renamed.strName = "Workdays";
    // Hands over a set with template 1 only, so the template of plan 2 no longer exists and its
    // middle cell turns empty. RefreshPlans() is not called in between, which shows that the names
    // are not stored with the rows.
    QVERIFY(SimControl::SetTemplates({renamed}));
    QCOMPARE(Rows(l.model), QStringList({"Entrance alarms|Workdays|Enabled", "Night perimeter||Disabled"}));
}

void TstAlarmPlanList::tickChecks_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("ticks");
    QTest::addColumn<QString>("notice");

    // Edit works on exactly one plan, so both no tick and two ticks are refused. The other buttons
    // take any number from one up, so only the empty case is tested for them.
    QTest::newRow("Edit, none") << "btnEdit" << 0 << kSelectOne;
    QTest::newRow("Edit, two") << "btnEdit" << 2 << kSelectOne;
    QTest::newRow("Delete, none") << "btnDel" << 0 << kSelectSome;
    QTest::newRow("Enable, none") << "btnEnable" << 0 << kSelectSome;
    QTest::newRow("Disable, none") << "btnDisable" << 0 << kSelectSome;
}

void TstAlarmPlanList::tickChecks()
{
    QFETCH(QString, button);
    QFETCH(int, ticks);
    QFETCH(QString, notice);

    List l;
    for (int row = 0; row < ticks; ++row)
        Tick(l.model, row);
    // Forgets the calls made while the list was loading, so the later count of 0 covers the button
    // alone.
    SimControl::ClearCalls();
    // Builds the slot name from the button, "btnEdit" giving on_btnEdit_clicked. invokeMethod
    // returns false if there is no such slot, so a renamed button or slot fails here.
    QVERIFY(QMetaObject::invokeMethod(&l.list, qPrintable(QStringLiteral("on_%1_clicked").arg(button))));
    m_site->notices().Settle(1);
    QCOMPARE(m_site->notices().texts, QStringList{notice});
    QCOMPARE(SimControl::Calls().size(), size_t(0));
    // A refused click leaves the ticks as they were, so the user can correct the choice and try
    // again.
    QCOMPARE(TickedRows(l.model).size(), ticks);
}

void TstAlarmPlanList::deleteAsks_data()
{
    QTest::addColumn<int>("answer");
    QTest::newRow("No") << 0;
    QTest::newRow("Yes") << 1;
}

void TstAlarmPlanList::deleteAsks()
{
    QFETCH(int, answer);

    List l;
    // Ticked from the bottom up on purpose: row 1 is plan 2 and row 0 is plan 1, so the delete
    // call has to carry "2,1" and not the row order.
    Tick(l.model, 1);
    Tick(l.model, 0);
    // The answer has to be waiting before the click, because the question comes up inside the slot
    // and is answered there.
    MyMessagBox::QueueTestAnswer(answer);
    l.list.on_btnDel_clicked();
    QCOMPARE(MessageText(), QString(kDeleteQuestion));
    if (answer == 0) {
        // After No, nothing was sent, and both rows and both ticks are still there.
        QVERIFY(PlanCallArgs("AlarmDelPlan").isEmpty());
        QCOMPARE(Rows(l.model).size(), 2);
        QCOMPARE(TickedRows(l.model), QList<qint64>({0, 1}));
        return;
    }
    // In ticking order; all went, so no notice.
    QCOMPARE(PlanCallArgs("AlarmDelPlan"), QStringList{"2,1"});
    QVERIFY(Rows(l.model).isEmpty());
    QVERIFY(l.model->Ticks().Ids().isEmpty());
    m_site->notices().Settle(0);
    QVERIFY(m_site->notices().texts.isEmpty());
}

void TstAlarmPlanList::batchResults_data()
{
    QTest::addColumn<QString>("button");
    // The result code the service is made to return; 0 leaves the real call alone. The status
    // column is what plan 1 shows afterwards, and an empty text means that no row is left.
    QTest::addColumn<int>("forced");
    QTest::addColumn<QString>("status");

    QTest::newRow("Enable, one item fails") << "btnEnable" << 0 << "Enabled";
    QTest::newRow("Disable, one item fails") << "btnDisable" << 0 << "Disabled";
    QTest::newRow("Delete, one item fails") << "btnDel" << 0 << "";
    // Plan 1 starts out enabled, so a refused call leaves it at "Enabled" in both refused rows.
    QTest::newRow("Enable refused") << "btnEnable" << 2026 << "Enabled";
    QTest::newRow("Delete refused") << "btnDel" << 2026 << "Enabled";
}

void TstAlarmPlanList::batchResults()
{
    QFETCH(QString, button);
    QFETCH(int, forced);
    QFETCH(QString, status);

    List l;
    Tick(l.model, 0);
    // Both plans must be ticked while the service still has them. The list then goes on to send
    // ids 1 and 2, of which only plan 1 can succeed.
    Tick(l.model, 1);
    // Plan 2 goes behind the list's back: its item fails.
    std::list<CBatchTaskResult> gone{CBatchTaskResult(2, 0)};
    QCOMPARE(Svc()->AlarmDelPlan(gone), 0);
    if (forced != 0) {
        // Set up only now, after the direct AlarmDelPlan call above, which would otherwise meet
        // the forced result itself. Both calls are prepared, whichever button the row presses.
        SimControl::ForceResult("AlarmEnablePlan", forced, 1);
        SimControl::ForceResult("AlarmDelPlan", forced, 1);
    }
    MyMessagBox::QueueTestAnswer(1);
    QVERIFY(QMetaObject::invokeMethod(&l.list, qPrintable(QStringLiteral("on_%1_clicked").arg(button))));
    m_site->notices().Settle(1);
    // A refused call shows the text of its code. Otherwise the items are counted: plan 1 went
    // through and plan 2 was gone, hence one and one.
    QCOMPARE(m_site->notices().texts,
        QStringList{forced != 0 ? TxtErrCode::GetInstance()->GetErrorText(forced)
                                : QStringLiteral("Result: 1 succeeded, 1 failed.")});
    QCOMPARE(m_site->notices().types, QList<int>{0});
    // Reloaded whatever the result: plan 2 is gone, the ticks with it.
    QCOMPARE(Rows(l.model),
        status.isEmpty() ? QStringList() : QStringList{QStringLiteral("Entrance alarms|Weekdays|%1").arg(status)});
    QVERIFY(l.model->Ticks().Ids().isEmpty());
}

void TstAlarmPlanList::wizardKeepsOrClearsTicks_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("cancelled") << "cancel";
    QTest::newRow("plan unreadable") << "unreadable";
    QTest::newRow("stored") << "store";
}

void TstAlarmPlanList::wizardKeepsOrClearsTicks()
{
    QFETCH(QString, how);

    List l;
    Tick(l.model, 1);
    // No dialog is awaited in this case, since the wizard does not open for a plan that can't be
    // read. Awaiting one would make cleanup() fail.
    if (how == QLatin1String("unreadable")) {
        SimControl::ForceResult("AlarmGetPlan", 8, 1);
    } else {
        // Must be set up before the click, which comes back only once the wizard has closed. The
        // handler takes its own copy of the text, and a failed check inside it leaves the handler
        // only.
        OnNextDialog([how](QDialog* dialog) {
            auto* wizard = qobject_cast<AlarmConfigDialog*>(dialog);
            QVERIFY(wizard);
            if (how == QLatin1String("cancel")) {
                QTest::mouseClick(wizard->Form()->btnCancel, Qt::LeftButton);
            } else {
                // Goes straight to the second page instead of clicking through the first, then
                // stores with OK.
                wizard->Form()->stackedWidget->setCurrentIndex(1);
                QTest::mouseClick(wizard->Form()->btnOK, Qt::LeftButton);
            }
        });
    }
    l.list.on_btnEdit_clicked();
    QCOMPARE(PlanCallArgs("AlarmGetPlan"), QStringList{"2"});
    if (how == QLatin1String("store")) {
        // The plan is stored under its old name, as nothing was edited, and storing clears the
        // tick.
        QCOMPARE(PlanCallArgs("AlarmModifyPlan"), QStringList{"2 name=Night perimeter"});
        QVERIFY(l.model->Ticks().Ids().isEmpty());
        return;
    }
    QVERIFY(PlanCallArgs("AlarmModifyPlan").isEmpty());
    // Cancelling and a failed read both keep the tick on row 1, so the same plan can be tried
    // again.
    QCOMPARE(TickedRows(l.model), QList<qint64>{1});
    if (how == QLatin1String("unreadable")) {
        m_site->notices().Settle(1);
        QCOMPARE(m_site->notices().texts, QStringList{TxtErrCode::GetInstance()->GetErrorText(8)});
    }
}

void TstAlarmPlanList::ticksFollowPlansAndFilter()
{
    AddBigPlans(1); // a third plan, "Big 1"
    List l;
    Tick(l.model, 1); // "Night perimeter"
    // Names from Z to A: "Night perimeter", "Entrance alarms", "Big 1". The ticked plan moves from
    // row 1 to row 0 and its tick has to move with it.
    l.model->sort(1, Qt::DescendingOrder);
    QCOMPARE(Rows(l.model).first(), QStringLiteral("Night perimeter|Night|Disabled"));
    QCOMPARE(TickedRows(l.model), QList<qint64>{0});

    // With rows hidden, the header keeps ticking the shown ones.
    auto* view = l.list.Form()->oTableView;
    // Both demo plans have an "n" in their names, while "Big 1" has none and is the one row to be
    // hidden.
    l.list.onFilter(QStringLiteral("n"));
    QVERIFY(view->isRowHidden(2)); // "Big 1"
    l.list.onAlarmTableViewHeaderClicked(0);
    QCOMPARE(TickedRows(l.model), QList<qint64>({0, 1}));
    // The second click changes nothing: rows 0 and 1 stay ticked and the hidden row 2 is not
    // touched.
    l.list.onAlarmTableViewHeaderClicked(0);
    QCOMPARE(TickedRows(l.model), QList<qint64>({0, 1}));
    l.list.onAlarmTableViewHeaderClicked(1); // other columns sort only
    QCOMPARE(TickedRows(l.model).size(), 2);

    // All shown and all ticked: the header clears them.
    l.list.onFilter(QString());
    // Row 2 is shown again but not yet ticked, so this click completes the ticks to three. Only
    // the next one finds them all set and clears them.
    l.list.onAlarmTableViewHeaderClicked(0);
    QCOMPARE(TickedRows(l.model).size(), 3);
    l.list.onAlarmTableViewHeaderClicked(0);
    QVERIFY(TickedRows(l.model).isEmpty());

    // A reload (a plan changed, here or elsewhere) keeps the ticks and the filter.
    Tick(l.model, 0);
    // Taken as an id and not as a row, since a reload rebuilds the rows.
    const QList<qint64> ticked = l.model->Ticks().Ids();
    QCOMPARE(ticked.size(), 1);
    l.list.onFilter(QStringLiteral("Big"));
    l.list.RefreshPlans();
    QCOMPARE(l.model->Ticks().Ids(), ticked);
    // Adds up the three true or false values: two rows are hidden and one is shown. That holds
    // wherever the reload puts "Big 1".
    QCOMPARE(view->isRowHidden(0) + view->isRowHidden(1) + view->isRowHidden(2), 2);
}

void TstAlarmPlanList::bigIds()
{
    AddBigPlans(2);
    List l;
    // Skips the site's own two plans, so "Big 1" is row 2 and "Big 2" is row 3.
    QCOMPARE(Rows(l.model).mid(2), QStringList({"Big 1|Always|Disabled", "Big 2|Always|Disabled"}));
    Tick(l.model, 3);
    l.list.on_btnEnable_clicked();
    // Row 3 is the second added plan, so its id is 2147483649, written out in full.
    QCOMPARE(PlanCallArgs("AlarmEnablePlan"), QStringList{QStringLiteral("enable=1 %1").arg(kBig + 1)});
    QCOMPARE(Rows(l.model).last(), QStringLiteral("Big 2|Always|Enabled"));

    // The enable run has cleared its tick on "Big 2", so this is the only one, as Edit requires.
    Tick(l.model, 2);
    OnNextDialog([](QDialog* dialog) { dialog->reject(); });
    l.list.on_btnEdit_clicked();
    QCOMPARE(PlanCallArgs("AlarmGetPlan"), QStringList{QString::number(kBig)});

    MyMessagBox::QueueTestAnswer(1);
    // Cancelling the wizard kept the tick on "Big 1", so Delete works on that plan without a new
    // tick. Of four plans three remain, and the enabled "Big 2" is last.
    l.list.on_btnDel_clicked();
    QCOMPARE(PlanCallArgs("AlarmDelPlan"), QStringList{QString::number(kBig)});
    QCOMPARE(Rows(l.model).size(), 3);
    QCOMPARE(Rows(l.model).last(), QStringLiteral("Big 2|Always|Enabled"));
}

void TstAlarmPlanList::pageTabsAndReloads()
{
    AlarmConfigForm page;
    QTabWidget* tabs = page.Form()->tabWidget;
    QCOMPARE(tabs->count(), 2);
    QCOMPARE(tabs->tabText(0), QStringLiteral("Alarm Plan"));
    QCOMPARE(tabs->tabText(1), QStringLiteral("Alarm to Video Wall Task"));
    QCOMPARE(tabs->widget(0), static_cast<QWidget*>(page.PlanList()));
    // The plans are there before InitPage() is called, and the check below shows that InitPage()
    // itself asks the service for nothing.
    QCOMPARE(page.PlanList()->Plans().size(), 2);

    SimControl::ClearCalls();
    page.InitPage();
    QCOMPARE(SimControl::Calls().size(), size_t(0));

    // One reload per event, no coalescing; other types reload nothing.
    for (int type : {70, 71, 70, 72, 73, 72, 72, 0})
        SimControl::RaiseEvent(SvcEvent::AlarmPlans::kGroup, type);
    QVERIFY(SimControl::FlushEvents(kServiceWaitMs));
    // Flushing gets the events out of the service, but the page reloads from its own event loop,
    // so the counts are waited for.
    QTRY_COMPARE_WITH_TIMEOUT(PlanCallArgs("AlarmGetAllPlans").size(), 3, kServiceWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(PlanCallArgs("AlarmGetAllTasks").size(), 3, kServiceWaitMs);

    // A plan stored elsewhere shows through its event.
    AddBigPlans(1);
    QTRY_COMPARE_WITH_TIMEOUT(page.PlanList()->Plans().size(), 3, kServiceWaitMs);
    // The added plan brings exactly one more reload, three plus one.
    QCOMPARE(PlanCallArgs("AlarmGetAllPlans").size(), 4);
}

void TstAlarmPlanList::pageDropsOtherTypes()
{
    AlarmConfigForm page;
    // Counts the events the page accepts. Of the six types only 70, 71 and 72 pass, and the null
    // event is dropped too, which gives 3.
    QSignalSpy queued(&page, &AlarmConfigForm::report_event);
    for (int type : {69, 73, 0, 70, 71, 72}) {
        // Lives for one round of the loop only, while the reload runs later from the event queue.
        // The page therefore can't keep a pointer to it.
        CEventBean event(type, 0, 0, 0);
        page.Update(&event);
    }
    page.Update(static_cast<CEventBean*>(nullptr));
    QCOMPARE(queued.size(), 3);
    // The accepted events are still queued here because no event loop has run since. Clearing now
    // removes the calls from building the page and none of the reloads.
    SimControl::ClearCalls();
    QTRY_COMPARE_WITH_TIMEOUT(PlanCallArgs("AlarmGetAllTasks").size(), 1, kServiceWaitMs);
    // Type 72 was sent last, so once its task reload is seen, the plan reloads for 70 and 71 are
    // done and can be counted without waiting.
    QCOMPARE(PlanCallArgs("AlarmGetAllPlans").size(), 2);
}

void TstAlarmPlanList::pageGoesWithEventsQueued()
{
    // The sanitized build finds the copies if the page leaves them behind.
    auto* page = new AlarmConfigForm;
    // Sends 70, 71, 72, 70, 71. The event loop does not run before the delete, so all five are
    // still waiting when the page goes.
    for (int i = 0; i < 5; ++i) {
        CEventBean event(70 + i % 3, 0, 0, 0);
        page->Update(&event);
    }
    // These come through the service instead of a direct call, so the page may be deleted while
    // they are still on their way.
    for (int type : {70, 71, 72})
        SimControl::RaiseEvent(SvcEvent::AlarmPlans::kGroup, type);
    delete page;
    // Detached first: nothing reaches the page after it went.
    SimControl::ClearCalls();
    for (int type : {70, 71, 72})
        SimControl::RaiseEvent(SvcEvent::AlarmPlans::kGroup, type);
    QVERIFY(SimControl::FlushEvents(kServiceWaitMs));
    // Delivers whatever is still posted, so a reload that outlived the page would show up in the
    // two checks below.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    QVERIFY(PlanCallArgs("AlarmGetAllPlans").isEmpty());
    QVERIFY(PlanCallArgs("AlarmGetAllTasks").isEmpty());
}

HALVERN_TEST_MAIN(TstAlarmPlanList)
#include "tst_alarm_plan_list.moc"
} // namespace tst_alarm_plan_list
