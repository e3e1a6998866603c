// The vehicle task list: loads only on event 86, its rows, status and toggle buttons,
// the toggle, the header check, Add and Delete with their notices, and a task added
// through the dialog surviving a restart of the library.
#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QtTest>

#include "my_messag_box.h"
#include "next_dialog.h"
#include "notices.h"
#include "svc_common_util.h"
#include "svc_events.h"
#include "test_main.h"
#include "test_site.h"
#include "txt_err_code.h"
#include "vehicle_config_form.h"
#include "vehicle_form.h"
#include "vehicle_task_fixture.h"
#include "zone_scope.h"

namespace tst_vehicle_task_list {

namespace {

// Looked up by object name on each call, so the helpers need only the form and hold no pointer
// between forms.
QTableWidget* Table(VehicleConfigForm& form)
{
    return form.findChild<QTableWidget*>("tableWidget");
}

// The cell widget of column 0 is itself the check box, not a container around one. A reload
// rebuilds the rows, so fetch the box again after each WaitReload() instead of keeping the
// pointer.
QCheckBox* Check(VehicleConfigForm& form, int row)
{
    return qobject_cast<QCheckBox*>(Table(form)->cellWidget(row, 0));
}

// Column 8 holds a container widget whose direct children are the row's buttons, in the order
// Edit, Delete, toggle. Callers index the list by that order. A cell without a widget gives an
// empty list.
QList<QPushButton*> Buttons(VehicleConfigForm& form, int row)
{
    QWidget* cell = Table(form)->cellWidget(row, 8);
    return cell ? cell->findChildren<QPushButton*>(QString(), Qt::FindDirectChildrenOnly) : QList<QPushButton*>();
}

// Finds a row by the task id kept under Qt::UserRole in the name column, so tests do not depend on
// row order. Gives -1 when no row carries the id.
int RowOf(VehicleConfigForm& form, int id)
{
    QTableWidget* table = Table(form);
    for (int row = 0; row < table->rowCount(); ++row)
        if (table->item(row, 1) && table->item(row, 1)->data(Qt::UserRole).toInt() == id)
            return row;
    return -1;
}

// One mark per row from top to bottom, so a single compare covers the whole column: two rows with
// only the second ticked give {"-", "x"}.
QStringList CheckStates(VehicleConfigForm& form)
{
    QStringList states;
    for (int row = 0; row < Table(form)->rowCount(); ++row)
        states << (Check(form, row)->isChecked() ? "x" : "-");
    return states;
}

// Clicks button which (0 Edit, 1 Delete, 2 toggle) of a row once the shown table has laid
// out its cells: the form finds a button's row by the place of its cell.
void ClickCell(VehicleConfigForm& form, int row, int which)
{
    QTableWidget* table = Table(form);
    QVERIFY(table->isVisible());
    QWidget* cell = table->cellWidget(row, 8);
    QVERIFY(cell);
    // A cell widget's position is in viewport coordinates, which is what indexAt() expects. Until
    // the layout has run, that position can map to the wrong row or none, and the click would then
    // act on another task.
    QTRY_COMPARE_WITH_TIMEOUT(table->indexAt(cell->pos()).row(), row, kServiceWaitMs);
    Buttons(form, row)[which]->click();
}

// ClickCell() insists on a visible table, so tests that press row buttons call this first.
void Show(QWidget& form)
{
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
}

// The question the message box was last prepared with.
QString LastQuestion()
{
    // Reads the shared box's label after the fact. The fallback text differs from any real
    // question, so checks that no question was asked still hold when there is no label.
    auto* label = MyMessagBox::GetInstance()->findChild<QLabel*>("Poplabel");
    return label ? label->text() : QStringLiteral("no label");
}

} // namespace

// Qt Test runs init() and cleanup() around each test slot, so each test logs in to a new site. The
// tests count on that site holding two tasks, with ids 1 and 2, the first enabled and the second
// not.
class TstVehicleTaskList : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void rowsAfterAttachOnly();
    void reloadOnly86EvenHidden();
    void statusAndToggleButtons();
    void toggleWritesFlippedState();
    void headerChecksAll();
    void deleteChecked();
    void deleteSingleSilently();
    void addedTaskSurvivesRestart();

private:
    // Waits for the next reload of the table.
    void WaitReload(VehicleConfigForm& form, int rows);

    // Created in init() in this order and deleted in cleanup() in reverse, so the zone outlasts
    // the site and the notices go first.
    ZoneScope* m_zone = nullptr;
    TestSite* m_site = nullptr;
    Notices* m_notices = nullptr;
};

void TstVehicleTaskList::init()
{
    m_zone = new ZoneScope("Asia/Shanghai");
    m_site = new TestSite;
    QVERIFY(m_site->IsValid());
    SimControl::SetNow(1780000000);
    // The clock is set and then held before the login, so that time does not move on during a
    // test.
    SimControl::Freeze(true);
    QCOMPARE(m_site->Login(), 0);
    // Events caused by the login are drained here, before the notices are collected and before a
    // test makes its form.
    QVERIFY(SimControl::FlushEvents());
    m_notices = new Notices;
    // LastQuestion() reads the shared box, so a question left from an earlier test would spoil the
    // checks that none was asked.
    MyMessagBox::ReleaseInstance();
}

void TstVehicleTaskList::cleanup()
{
    // An answer queued but not used would otherwise reply to a question in the next test.
    MyMessagBox::ClearTestAnswers();
    QVERIFY(DisarmNextDialogs());
    delete m_notices;
    delete m_site;
    delete m_zone;
}

// Delivers pending events, then polls until the table has the expected number of rows. When the
// count does not change, as after a toggle, the poll passes at once and the flush alone has to
// bring the reload.
void TstVehicleTaskList::WaitReload(VehicleConfigForm& form, int rows)
{
    QVERIFY(SimControl::FlushEvents(kServiceWaitMs));
    QTRY_COMPARE_WITH_TIMEOUT(Table(form)->rowCount(), rows, kServiceWaitMs);
}

void TstVehicleTaskList::rowsAfterAttachOnly()
{
    // Cleared before the form exists, so the single call counted below covers the constructor,
    // InitForm() and the reload together.
    SimControl::ClearCalls();
    VehicleConfigForm form;
    QVERIFY(SimControl::CallsOf("VehicleGetTaskList").empty());  // the constructor loads nothing
    form.InitForm();
    WaitReload(form, 2);
    QCOMPARE(int(SimControl::CallsOf("VehicleGetTaskList").size()), 1);
    QTableWidget* table = Table(form);
    QCOMPARE(table->columnCount(), 9);
    const QStringList headers = {"√", "Task Name", "Plate No.", "Monitoring Start Time", "Monitoring End Time",
        "Cause", "Description", "Status", "Operation"};
    // Eight widths for nine columns: the last column's width is not checked, and the col < 8 guard
    // in the loop keeps it from reading past the array.
    const int widths[] = {30, 150, 100, 200, 200, 200, 200, 100};
    for (int col = 0; col < 9; ++col) {
        QCOMPARE(table->horizontalHeaderItem(col)->text(), headers[col]);
        if (col < 8)
            QCOMPARE(table->columnWidth(col), widths[col]);
    }
    QCOMPARE(table->selectionMode(), QAbstractItemView::NoSelection);
    QCOMPARE(table->editTriggers(), QAbstractItemView::NoEditTriggers);
    QVERIFY(!table->showGrid());
    int row = 0;
    // Rows are expected in the same order as the stored tasks. Times go through the same local
    // time helper on the expected side, under the zone set in init().
    for (const CVehicleTaskInfo& task : StoredTasks()) {
        QCOMPARE(table->item(row, 1)->text(), QString::fromStdString(task.strName));
        QCOMPARE(table->item(row, 1)->data(Qt::UserRole).toInt(), task.nId);
        QCOMPARE(table->item(row, 2)->text(), QString::fromStdString(task.strPlate));
        QCOMPARE(table->item(row, 3)->text(), QString::fromStdString(CCommonUtil::GetLocalTimeString(task.nStart)));
        QCOMPARE(table->item(row, 4)->text(), QString::fromStdString(CCommonUtil::GetLocalTimeString(task.nEnd)));
        QCOMPARE(table->item(row, 5)->text(), VehicleForm::GetCauseText(task.nCause));
        QCOMPARE(table->item(row, 6)->text(), QString::fromStdString(task.strRemarks));
        QCOMPARE(table->item(row, 3)->textAlignment(), int(Qt::AlignCenter));
        QCOMPARE(table->rowHeight(row), 36);
        ++row;
    }
    // Without this the loop would pass unnoticed if the store were empty.
    QCOMPARE(row, 2);

    // A form made before the login stays empty until the login's 86.
    Svc()->SessionLogout();
    VehicleConfigForm early;
    // Flushing events and running the timers due soon gives an unwanted load the chance to happen
    // before the table is checked to be empty.
    QVERIFY(SimControl::FlushEvents());
    RunTimersDueWithin(20);
    QCOMPARE(Table(early)->rowCount(), 0);
    QCOMPARE(m_site->Login(), 0);
    WaitReload(early, 2);
    m_notices->Settle();
    QCOMPARE(m_notices->texts, QStringList());
}

void TstVehicleTaskList::reloadOnly86EvenHidden()
{
    // This form is never shown, so every reload below happens while it is hidden.
    VehicleConfigForm form;
    WaitReload(form, 2);
    QVERIFY(form.isHidden());
    Check(form, 1)->setChecked(true);

    // Another type of the group changes nothing.
    SimControl::ClearCalls();
    // The types directly below and above the right one are raised, 85 and 87 around 86. The tick
    // set on row 1 is the marker: a rebuild would have cleared it, so its survival shows the table
    // was left alone.
    SimControl::RaiseEvent(SvcEvent::VehicleTasks::kGroup, SvcEvent::VehicleTasks::kChanged - 1);
    SimControl::RaiseEvent(SvcEvent::VehicleTasks::kGroup, SvcEvent::VehicleTasks::kChanged + 1);
    QVERIFY(SimControl::FlushEvents());
    RunTimersDueWithin(20);
    QVERIFY(SimControl::CallsOf("VehicleGetTaskList").empty());
    QCOMPARE(CheckStates(form), QStringList({"-", "x"}));

    // 86 rebuilds the hidden table and clears every check.
    Check(form, 0)->setChecked(true);
    QVERIFY(AddTask("Late", "XC3") > 0);
    WaitReload(form, 3);
    // Both old rows were ticked before the reload, so three empty boxes show that ticks are not
    // carried over by row or by id.
    QCOMPARE(CheckStates(form), QStringList({"-", "-", "-"}));
    QCOMPARE(Table(form)->item(2, 1)->text(), QStringLiteral("Late"));

    // A failed load: the notice, and the table rebuilt from what the library gave.
    SimControl::ForceResult("VehicleGetTaskList", 2026, 1);
    SimControl::RaiseEvent(SvcEvent::VehicleTasks::kGroup, SvcEvent::VehicleTasks::kChanged);
    // The failed load gives no tasks, so the three rows shown before disappear instead of staying
    // as stale data.
    WaitReload(form, 0);
    m_notices->Settle(1);
    QCOMPARE(m_notices->texts, QStringList{TxtErrCode::GetInstance()->GetErrorText(2026)});
}

void TstVehicleTaskList::statusAndToggleButtons()
{
    // A state that is neither 0 nor 1, to pin how the form shows an unexpected value.
    const int odd = AddTask("Odd state", "XD4", 5);
    VehicleConfigForm form;
    WaitReload(form, 3);
    struct Case {
        int id;
        int state;
        QString status;
        QString tip;
        QString picture;
    };
    // The status column names the current state, while the toggle's tip and picture name the
    // action it offers, so they are opposites. Only 1 reads as Enable; 5 is shown like 0, yet the
    // raw 5 is still kept under Qt::UserRole.
    const Case cases[] = {{1, 1, "Enable", "Disable", "disable"}, {2, 0, "Disable", "Enable", "enable"},
        {odd, 5, "Disable", "Enable", "enable"}};
    for (const Case& c : cases) {
        const int row = RowOf(form, c.id);
        QVERIFY(row >= 0);
        const QTableWidgetItem* status = Table(form)->item(row, 7);
        QCOMPARE(status->text(), c.status);
        QCOMPARE(status->data(Qt::UserRole).toInt(), c.state);
        const QList<QPushButton*> buttons = Buttons(form, row);
        QCOMPARE(buttons.size(), 3);
        QCOMPARE(buttons[0]->objectName(), QStringLiteral("ScenebtnEdit"));
        QCOMPARE(buttons[0]->toolTip(), QStringLiteral("Edit"));
        QCOMPARE(buttons[1]->objectName(), QStringLiteral("ScenebtnDel"));
        QCOMPARE(buttons[1]->toolTip(), QStringLiteral("Delete"));
        // Unlike Edit and Delete, the toggle has no object name, so it can only be found by its
        // place in the cell.
        QCOMPARE(buttons[2]->objectName(), QString());
        QCOMPARE(buttons[2]->toolTip(), c.tip);
        const QString style = buttons[2]->styleSheet();
        QVERIFY2(style.contains(QStringLiteral("background-image:url(:/pic/button/%1_normal.png)").arg(c.picture)),
            qPrintable(style));
        QVERIFY(style.contains(QStringLiteral("QPushButton:hover {background-color: #5498e6;"
                                              "background-image:url(:/pic/button/%1_active.png);}")
                                   .arg(c.picture)));
        QVERIFY(style.contains("QPushButton:pressed {background-color: #3c7dc7;}"));
        // The checks above compare only style text; this one proves that the named pictures are
        // really in the resources.
        QVERIFY(QFile::exists(QStringLiteral(":/pic/button/%1_normal.png").arg(c.picture)));
        QVERIFY(QFile::exists(QStringLiteral(":/pic/button/%1_active.png").arg(c.picture)));
    }
}

void TstVehicleTaskList::toggleWritesFlippedState()
{
    const int odd = AddTask("Odd state", "XD4", 5);
    VehicleConfigForm form;
    Show(form);
    WaitReload(form, 3);
    // Taken before the click, because the toggle writes the whole record back and the name, plate,
    // photo and start time must come through unchanged.
    const CVehicleTaskInfo before = StoredTask(1);
    SimControl::ClearCalls();
    ClickCell(form, RowOf(form, 1), 2);
    // Read straight after the click with no flush between: the write to the library is done by the
    // time click() returns.
    const CVehicleTaskInfo after = StoredTask(1);
    QCOMPARE(after.nEnable, 0);
    QCOMPARE(after.strName, before.strName);
    QCOMPARE(after.strPlate, before.strPlate);
    QCOMPARE(after.baPhoto, before.baPhoto);
    QCOMPARE(after.nStart, before.nStart);
    QCOMPARE(int(SimControl::CallsOf("VehicleModifyTaskInfo").size()), 1);
    // The table follows the library's 86, not the click.
    QCOMPARE(Table(form)->item(RowOf(form, 1), 7)->text(), QStringLiteral("Enable"));
    QVERIFY(SimControl::FlushEvents());
    QTRY_COMPARE_WITH_TIMEOUT(Table(form)->item(RowOf(form, 1), 7)->text(), QStringLiteral("Disable"), kServiceWaitMs);

    // Task 2 goes from 0 to 1, but the odd one goes from 5 to 0, although its row showed the same
    // status as task 2. Rows are looked up by id each time, since a reload may come between
    // clicks.
    ClickCell(form, RowOf(form, 2), 2);
    QCOMPARE(StoredTask(2).nEnable, 1);
    ClickCell(form, RowOf(form, odd), 2);
    QCOMPARE(StoredTask(odd).nEnable, 0);

    // A task that cannot be read is not written.
    WaitReload(form, 3);
    SimControl::ClearCalls();
    SimControl::ForceResult("VehicleGetTaskInfo", 8, 1);
    ClickCell(form, RowOf(form, 2), 2);
    // The toggle reads the task before writing it. The read was tried once and failed, so no write
    // follows, task 2 keeps the 1 from the earlier click, and no notice appears.
    QCOMPARE(int(SimControl::CallsOf("VehicleGetTaskInfo").size()), 1);
    QVERIFY(SimControl::CallsOf("VehicleModifyTaskInfo").empty());
    QCOMPARE(StoredTask(2).nEnable, 1);
    m_notices->Settle();
    QCOMPARE(m_notices->texts, QStringList());
    QVERIFY(LastQuestion() != QStringLiteral("Do you want to delete it?"));  // no confirmation
}

void TstVehicleTaskList::headerChecksAll()
{
    VehicleConfigForm form;
    // An empty table: nothing to check.
    form.checkAll(0);
    WaitReload(form, 2);
    // The signal is emitted directly, so the form needs neither showing nor mouse events. Only
    // section 0 acts; sections 1 and 7 must leave the ticks as they are.
    QHeaderView* header = Table(form)->horizontalHeader();
    emit header->sectionClicked(1);
    QCOMPARE(CheckStates(form), QStringList({"-", "-"}));
    emit header->sectionClicked(0);
    QCOMPARE(CheckStates(form), QStringList({"x", "x"}));
    emit header->sectionClicked(0);
    QCOMPARE(CheckStates(form), QStringList({"-", "-"}));
    // A mixed column: with "-" and "x" a header click ticks everything, and only a fully ticked
    // column is cleared.
    Check(form, 1)->setChecked(true);
    emit header->sectionClicked(0);
    QCOMPARE(CheckStates(form), QStringList({"x", "x"}));
    emit header->sectionClicked(7);
    QCOMPARE(CheckStates(form), QStringList({"x", "x"}));
}

void TstVehicleTaskList::deleteChecked()
{
    VehicleConfigForm form;
    // Several buttons share this object name and Delete is the second. value(1) gives null rather
    // than reading out of range if there are fewer, and the text check confirms the right one was
    // picked.
    QPushButton* del = form.findChildren<QPushButton*>("btnIcon").value(1);
    QVERIFY(del);
    QCOMPARE(del->text(), QStringLiteral("Delete"));

    // An empty table: no question, no notice, no call.
    SimControl::ClearCalls();
    // Clicked before any events are flushed, so the form has not loaded its rows yet.
    del->click();
    m_notices->Settle();
    QCOMPARE(m_notices->texts, QStringList());
    QVERIFY(LastQuestion() != QStringLiteral("Do you want to delete it?"));

    WaitReload(form, 2);
    del->click();
    m_notices->Settle(1);
    QCOMPARE(m_notices->texts, QStringList{"Please select at least one monitoring task."});
    QCOMPARE(m_notices->types, QList<int>{1});
    QVERIFY(LastQuestion() != QStringLiteral("Do you want to delete it?"));

    // No keeps everything.
    Check(form, 0)->setChecked(true);
    Check(form, 1)->setChecked(true);
    // Answers are queued before the click because the question is put and answered inside it. 0
    // stands for No and 1 for Yes.
    MyMessagBox::QueueTestAnswer(0);
    del->click();
    QCOMPARE(LastQuestion(), QStringLiteral("Do you want to delete it?"));
    QVERIFY(SimControl::CallsOf("VehicleDeleteTaskInfoList").empty());

    // One item fails: the batch notice; the table waits for 86.
    SimControl::FailItems("VehicleDeleteTaskInfoList", {2}, 1);
    MyMessagBox::QueueTestAnswer(1);
    del->click();
    // Both ticked ids go to the library in one call, in row order.
    QCOMPARE(SimControl::CallsOf("VehicleDeleteTaskInfoList").back().args, std::string("1,2"));
    // Settle() is given the running total: the earlier "select at least one" notice plus this one.
    // Task 1 was deleted and task 2 failed, hence one succeeded and one failed.
    m_notices->Settle(2);
    QCOMPARE(m_notices->texts.last(), QStringLiteral("Result: 1 succeeded, 1 failed."));
    QCOMPARE(m_notices->types.last(), 0);
    QCOMPARE(int(StoredTasks().size()), 1);
    WaitReload(form, 1);

    // All succeed: no notice.
    SimControl::ClearForced();
    // The reload cleared the ticks, so the remaining row must be ticked again.
    Check(form, 0)->setChecked(true);
    MyMessagBox::QueueTestAnswer(1);
    del->click();
    WaitReload(form, 0);
    m_notices->Settle();
    // Still the two earlier notices: a batch without failures adds none.
    QCOMPARE(m_notices->texts.size(), 2);

    // A batch the library refuses as a whole.
    QVERIFY(AddTask("Again", "XE5") > 0);
    WaitReload(form, 1);
    Check(form, 0)->setChecked(true);
    // Here the call itself fails, not single items, so the notice is the text for the error code
    // instead of a count of successes and failures.
    SimControl::ForceResult("VehicleDeleteTaskInfoList", 2026, 1);
    MyMessagBox::QueueTestAnswer(1);
    del->click();
    m_notices->Settle(3);
    QCOMPARE(m_notices->texts.last(), TxtErrCode::GetInstance()->GetErrorText(2026));
}

void TstVehicleTaskList::deleteSingleSilently()
{
    VehicleConfigForm form;
    Show(form);
    WaitReload(form, 2);
    MyMessagBox::QueueTestAnswer(0);
    // The row's Delete asks the same question as the button above the table; answering No leaves
    // both tasks stored.
    ClickCell(form, 0, 1);
    QCOMPARE(LastQuestion(), QStringLiteral("Do you want to delete it?"));
    QCOMPARE(int(StoredTasks().size()), 2);

    // Task 2 is made to fail. Unlike the batch delete, a failed single delete shows no notice,
    // which the empty list at the end confirms.
    SimControl::FailItems("VehicleDeleteTaskInfoList", {2}, 1);
    MyMessagBox::QueueTestAnswer(1);
    ClickCell(form, RowOf(form, 2), 1);
    QCOMPARE(int(StoredTasks().size()), 2);
    MyMessagBox::QueueTestAnswer(1);
    ClickCell(form, RowOf(form, 1), 1);
    // A single delete uses the same library call as the batch, with a list of one id.
    QCOMPARE(SimControl::CallsOf("VehicleDeleteTaskInfoList").back().args, std::string("1"));
    WaitReload(form, 1);
    QCOMPARE(Table(form)->item(0, 1)->data(Qt::UserRole).toInt(), 2);
    m_notices->Settle();
    QCOMPARE(m_notices->texts, QStringList());
}

void TstVehicleTaskList::addedTaskSurvivesRestart()
{
    // Held by pointer so that the form can be destroyed before the library restarts.
    auto form = std::make_unique<VehicleConfigForm>();
    Show(*form);
    WaitReload(*form, 2);
    // Set up before the click handler is called, because the dialog opens and is filled in during
    // that call.
    OnNextDialog([](QDialog* dialog) {
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Add Monitoring Task"));
        TaskDlgFields f(dialog);
        f.name->setText("Kept van");
        f.plate->setText("K9");
        // Index 4 is the cause that reads "Emergency Control" in the table after the restart.
        f.cause->setCurrentIndex(4);
        f.ok->click();
    });
    form->on_btnAdd_clicked();
    WaitReload(*form, 3);
    // Edit opens the dialog on the row's task.
    QString shown;
    // Captures shown by reference, which works because the dialog opens within ClickCell() below,
    // while the variable is still alive. Rejecting leaves the task as it was added.
    OnNextDialog([&shown](QDialog* dialog) {
        shown = TaskDlgFields(dialog).name->text();
        dialog->reject();
    });
    ClickCell(*form, 2, 0);
    QCOMPARE(shown, QStringLiteral("Kept van"));

    // The old form goes and its events are drained before the restart, so the rows checked below
    // come from a new form and a new login, not from anything still in memory in the old one.
    form.reset();
    QVERIFY(SimControl::FlushEvents());
    QCOMPARE(RestartService(), 0);
    QCOMPARE(m_site->Login(), 0);
    VehicleConfigForm again;
    WaitReload(again, 3);
    QCOMPARE(Table(again)->item(2, 1)->text(), QStringLiteral("Kept van"));
    QCOMPARE(Table(again)->item(2, 5)->text(), QStringLiteral("Emergency Control"));
    // Only the end is compared: "K9" is what was typed in the plate field, whatever the dialog
    // puts before it.
    QVERIFY(Table(again)->item(2, 2)->text().endsWith(QStringLiteral("K9")));
}

HALVERN_TEST_MAIN(TstVehicleTaskList)
#include "tst_vehicle_task_list.moc"
} // namespace tst_vehicle_task_list
