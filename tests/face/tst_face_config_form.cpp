// The monitoring task list over the demo site: its table, the deletes and their notices,
// the "√" header, the enable toggle, the rebuild on the task event and the tab clicks.
#include <QCheckBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QtTest>

#include "face_config_form.h"
#include "face_lib_list.h"
#include "my_messag_box.h"
#include "next_dialog.h"
#include "notices.h"
#include "svc_common_util.h"
#include "svc_events.h"
#include "test_main.h"
#include "test_site.h"
#include "tree_model.h"

namespace tst_face_config_form {

namespace {

// The only channel AddTask puts into a task's lstChnId.
const CHN_ID kFace2 = MakeChnId(11, 2);

CServiceManager* Svc()
{
    return CServiceManager::GetInstance();
}

// Asks the service itself, so a test compares the table with what the service holds at that
// moment. It goes through the same FaceGetTaskList request whose recorded calls tabClickReloads
// counts, so a count has to be taken before calling this.
std::list<CFaceTaskInfo> Tasks(int type)
{
    std::list<CFaceTaskInfo> tasks;
    Svc()->FaceGetTaskList(type, tasks);
    return tasks;
}

// Adds a task of kind 0 to the last library of that kind and returns its id, or -1 if the service
// refuses. As the kind is 0, the row shows up only after OnCurrentChanged(0) or in a form that is
// already on kind 0.
long long AddTask(const char* name, int enable = 1)
{
    std::list<CFaceLibInfo> libs;
    Svc()->FaceGetLib(0, libs);
    CFaceTaskInfo task;
    task.strName = name;
    task.nEnable = enable;
    // Needs at least one library of kind 0 on the site, since back() on an empty list is
    // undefined.
    task.lLibId = libs.back().lId;
    task.nLibType = 0;
    task.lstChnId = {kFace2};
    task.nStartTime = 1000;
    task.nEndTime = 2000000000;
    task.strRemark = "r";
    // The result is compared before lId is read, so the id returned is the one the record holds
    // after the add.
    return Svc()->FaceAddTaskInfo(task) == 0 ? task.lId : -1;
}

QTableWidget* Table(FaceConfigForm& form)
{
    return form.findChild<QTableWidget*>(QStringLiteral("tableWidget"));
}

// Column 0 holds the check box itself as its cell widget, not a wrapper around it. A cell with no
// such widget gives null.
QCheckBox* Box(FaceConfigForm& form, int row)
{
    return qobject_cast<QCheckBox*>(Table(form)->cellWidget(row, 0));
}

// A row's button once the table placed its row (rows are found by where buttons lie).
QPushButton* RowButton(FaceConfigForm& form, int row, int which)
{
    QTableWidget* table = Table(form);
    // A task event while waiting rebuilds the rows and their cell widgets: each look takes
    // the cell afresh.
    auto placed = [&] {
        QWidget* cell = table->cellWidget(row, 6);
        // Both tops are in viewport coordinates. They differ while a new row's widget still waits
        // for the table's layout and agree once it has been moved into its cell.
        return cell && cell->geometry().top() == table->visualRect(table->model()->index(row, 6)).top();
    };
    // A hidden form is not waited for. The test that uses one here only reads the buttons' names,
    // tips and styles, for which their position does not matter.
    if (form.isVisible() && !QTest::qWaitFor(placed, kServiceWaitMs))
        return nullptr;
    // The buttons come in child order: 0 is Edit, 1 is Delete and 2 is the enable toggle, as
    // layoutAndRows checks.
    return table->cellWidget(row, 6)->findChildren<QPushButton*>().at(which);
}

// One entry per row from top to bottom, so comparing two lists checks the number of rows as well
// as their marks.
QList<bool> Checks(FaceConfigForm& form)
{
    QList<bool> checks;
    for (int row = 0; row < Table(form)->rowCount(); ++row)
        checks << Box(form, row)->isChecked();
    return checks;
}

// Finds a row by the task id kept under Qt::UserRole in column 1. The number holds only until the
// rows change, so tests ask again after a rebuild; -1 also serves as the sign that a task has left
// the table.
int RowOf(FaceConfigForm& form, long long id)
{
    for (int row = 0; row < Table(form)->rowCount(); ++row)
        if (Table(form)->item(row, 1)->data(Qt::UserRole).toLongLong() == id)
            return row;
    return -1;
}

// Sends a real mouse click instead of setting the index. Setting the index a tab already has
// changes nothing, while a click on the current tab must still reload.
void ClickTab(FaceConfigForm& form, int index)
{
    QTabBar* bar = form.findChild<QTabWidget*>(QStringLiteral("oTabList"))->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(index).center());
}

} // namespace

// Qt Test runs each private slot except init and cleanup as a test, in the order declared. The
// tests share only m_site, which is made anew around each one, so none may count on rows left by
// another.
class TstFaceConfigForm : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void layoutAndRows();
    void deleteChecked();
    void singleDeleteAndEdit();
    void rowsRebuiltWhileDeleteAsks();
    void headerTogglesAll();
    void enableToggle();
    void eventRebuildsWhileHidden();
    void tabClickReloads();

private:
    // Created in init and deleted in cleanup; the tests only use it.
    TestSite* m_site = nullptr;
};

// A failed check here keeps Qt Test from running the test function, so no test starts on a site
// that is not valid.
void TstFaceConfigForm::init()
{
    m_site = new TestSite;
    QVERIFY(m_site->IsValid());
}

// Runs even after a test that stopped halfway, so answers it queued but never used do not reach
// the next test's questions. The form is a local of the test and is already destroyed when the
// site goes.
void TstFaceConfigForm::cleanup()
{
    MyMessagBox::ClearTestAnswers();
    QVERIFY(DisarmNextDialogs());
    delete m_site;
}

void TstFaceConfigForm::layoutAndRows()
{
    FaceConfigForm form;
    QTableWidget* table = Table(form);
    QCOMPARE(table->rowCount(), 0);  // filled by a tab click or a task event
    auto* tabs = form.findChild<QTabWidget*>(QStringLiteral("oTabList"));
    QCOMPARE(tabs->count(), 2);
    QCOMPARE(tabs->tabText(0), QStringLiteral("Blacklist"));
    QCOMPARE(tabs->tabText(1), QStringLiteral("Whitelist"));
    QCOMPARE(tabs->currentIndex(), 0);
    for (int type : {0, 1}) {
        FaceLibList* list = form.LibList(type);
        QCOMPARE(tabs->widget(type), list);
        // isHidden() is asked because the form is never shown here: isVisible() would be false for
        // every child, while isHidden() is true only for one hidden on purpose.
        QVERIFY(list->findChild<QPushButton*>(QStringLiteral("ScenebtnAdd"))->isHidden());
        QVERIFY(list->findChild<QPushButton*>(QStringLiteral("ScenebtnDel"))->isHidden());
        std::list<CFaceLibInfo> libs;
        Svc()->FaceGetLib(type, libs);
        QCOMPARE(list->Model()->rowCount(), int(libs.size()));
    }
    QVERIFY(form.findChild<QFrame*>(QStringLiteral("PanelBackgroud2_1")));

    QStringList headers;
    QList<int> widths;
    for (int col = 0; col < table->columnCount(); ++col) {
        headers << table->horizontalHeaderItem(col)->text();
        widths << table->columnWidth(col);
    }
    QCOMPARE(headers, QStringList({"√", "Task Name", "Start time", "End time", "Remarks", "Status", "Operation"}));
    // The seventh column is left out because it stretches to fill the table, so its width depends
    // on the size of the form.
    QCOMPARE(widths.mid(0, 6), QList<int>({30, 150, 200, 200, 200, 100}));
    QVERIFY(table->horizontalHeader()->stretchLastSection());
    QCOMPARE(table->selectionMode(), QAbstractItemView::NoSelection);

    // Kind 1 comes first because the form opens on tab 0, so each pass asks for a kind other than
    // the one before.
    for (int type : {1, 0}) {
        form.OnCurrentChanged(type);
        QCOMPARE(form.LibType(), type);
        const std::list<CFaceTaskInfo> tasks = Tasks(type);
        QCOMPARE(table->rowCount(), int(tasks.size()));
        int row = 0;
        for (const CFaceTaskInfo& task : tasks) {
            const bool on = task.nEnable == 1;
            QCOMPARE(table->item(row, 1)->text(), QString::fromUtf8(task.strName.c_str()));
            // RowOf relies on this id being stored here.
            QCOMPARE(table->item(row, 1)->data(Qt::UserRole).toLongLong(), task.lId);
            QCOMPARE(table->item(row, 1)->textAlignment(), int(Qt::AlignCenter));
            QCOMPARE(table->item(row, 2)->text(),
                QString::fromStdString(CCommonUtil::GetLocalTimeString(int(task.nStartTime))));
            QCOMPARE(table->item(row, 3)->text(),
                QString::fromStdString(CCommonUtil::GetLocalTimeString(int(task.nEndTime))));
            QCOMPARE(table->item(row, 4)->text(), QString::fromUtf8(task.strRemark.c_str()));
            QCOMPARE(table->item(row, 5)->text(), on ? QStringLiteral("Enable") : QStringLiteral("Disable"));
            QCOMPARE(table->item(row, 5)->data(Qt::UserRole).toInt(), task.nEnable);
            QVERIFY(!Box(form, row)->isChecked());
            QCOMPARE(RowButton(form, row, 0)->objectName(), QStringLiteral("ScenebtnEdit"));
            QCOMPARE(RowButton(form, row, 0)->toolTip(), QStringLiteral("Edit"));
            QCOMPARE(RowButton(form, row, 1)->objectName(), QStringLiteral("ScenebtnDel"));
            // The toggle offers the opposite of the state: a task with nEnable 1 reads "Enable" in
            // the Status column while its button says "Disable".
            QCOMPARE(RowButton(form, row, 2)->toolTip(), on ? QStringLiteral("Disable") : QStringLiteral("Enable"));
            QVERIFY(RowButton(form, row, 2)->styleSheet().contains(
                on ? QStringLiteral("disable_normal.png") : QStringLiteral("/enable_normal.png")));
            ++row;
        }
        // A kind without tasks would skip the loop and pass with nothing compared.
        QVERIFY(row > 0);
    }
}

void TstFaceConfigForm::deleteChecked()
{
    // No tasks of the kind: Delete does nothing.
    std::list<CBatchTaskResult> all;
    // The tasks of kind 1 are removed through the service before the form exists, so its table
    // starts out empty for that kind.
    for (const CFaceTaskInfo& task : Tasks(1))
        all.emplace_back(task.lId, -1);
    QCOMPARE(Svc()->FaceDeleteTaskInfoList(all), 0);
    Notices notices;
    FaceConfigForm form;
    form.OnCurrentChanged(1);
    QCOMPARE(Table(form)->rowCount(), 0);
    // Drops the delete made above from the record, so the later checks for no delete and for
    // exactly one see only what the form sends.
    SimControl::ClearCalls();
    form.findChild<QPushButton*>(QStringLiteral("btnDel"))->click();
    // Lets short timers fire first, so a notice that comes late would still be counted by the
    // check for none.
    RunTimersDueWithin(10);
    QCOMPARE(notices.types.size(), 0);

    // Rows, none checked: the information notice.
    const long long a = AddTask("A");
    const long long b = AddTask("B");
    QVERIFY(a > 0 && b > 0);
    form.OnCurrentChanged(0);
    const int rows = Table(form)->rowCount();
    // The two tasks added here and at least one of the site's own, so a row that is never checked
    // stays in the table throughout.
    QVERIFY(rows >= 3);
    form.findChild<QPushButton*>(QStringLiteral("btnDel"))->click();
    notices.Settle(1);
    QCOMPARE(notices.texts, QStringList({"Please select at least one monitoring task."}));
    QCOMPARE(notices.types, QList<int>({1}));

    // No keeps the checks and deletes nothing.
    Box(form, RowOf(form, a))->setChecked(true);
    Box(form, RowOf(form, b))->setChecked(true);
    const QList<bool> checks = Checks(form);
    // Queued before the click because click() runs the whole handler, question included, before it
    // returns. 0 answers No and 1 answers Yes.
    MyMessagBox::QueueTestAnswer(0);
    form.findChild<QPushButton*>(QStringLiteral("btnDel"))->click();
    QVERIFY(SimControl::CallsOf("FaceDeleteTaskInfoList").empty());
    QCOMPARE(Checks(form), checks);

    // Yes with one item failing: the batch notice; only the other goes.
    SimControl::FailItems("FaceDeleteTaskInfoList", {b}, 8);
    MyMessagBox::QueueTestAnswer(1);
    form.findChild<QPushButton*>(QStringLiteral("btnDel"))->click();
    // Both checked tasks travel in one request. With b forced to fail, it ends as one success and
    // one failure, which gives the text of the notice below.
    QCOMPARE(int(SimControl::CallsOf("FaceDeleteTaskInfoList").size()), 1);
    notices.Settle(2);
    QCOMPARE(notices.texts.last(), QStringLiteral("Result: 1 succeeded, 1 failed."));
    QCOMPARE(notices.types.last(), 0);
    QVERIFY(SimControl::FlushEvents());
    // Only a is gone, hence rows - 1. The comparison is retried because the form may still have to
    // handle the event after the flush.
    QTRY_COMPARE_WITH_TIMEOUT(Table(form)->rowCount(), rows - 1, kServiceWaitMs);
    QCOMPARE(RowOf(form, a), -1);
    QVERIFY(RowOf(form, b) >= 0);

    // All succeed: no notice.
    Box(form, RowOf(form, b))->setChecked(true);
    // Lifts the failure set for b, which would otherwise refuse this delete as well.
    SimControl::ClearForced();
    MyMessagBox::QueueTestAnswer(1);
    form.findChild<QPushButton*>(QStringLiteral("btnDel"))->click();
    QVERIFY(SimControl::FlushEvents());
    QTRY_COMPARE_WITH_TIMEOUT(RowOf(form, b), -1, kServiceWaitMs);
    RunTimersDueWithin(10);
    // Still the two from before, the hint to select a task and the batch result, so a delete that
    // fully succeeds adds none.
    QCOMPARE(notices.types.size(), 2);
}

void TstFaceConfigForm::singleDeleteAndEdit()
{
    const long long a = AddTask("Solo");
    FaceConfigForm form;
    form.resize(1200, 400);
    form.show();  // rows are found by where their buttons lie
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    form.OnCurrentChanged(0);
    // The number stays good for the steps below: the editor is rejected and the first question is
    // answered No, so no task is added or removed before the Yes.
    const int row = RowOf(form, a);
    QVERIFY(row >= 0);
    SimControl::ClearCalls();

    // Edit opens the editor on the row's task.
    QString shown;
    // Has to be armed before the click, which does not return until the dialog has closed.
    // Rejecting it leaves the task as it was.
    OnNextDialog([&](QDialog* dialog) {
        shown = dialog->findChild<QLineEdit*>(QStringLiteral("oNameEdit"))->text();
        dialog->reject();
    });
    RowButton(form, row, 0)->click();
    QCOMPARE(shown, QStringLiteral("Solo"));
    // The editor's task comes from one request to the service made on this click.
    QCOMPARE(int(SimControl::CallsOf("FaceGetTaskInfo").size()), 1);

    MyMessagBox::QueueTestAnswer(0);
    RowButton(form, row, 1)->click();
    QVERIFY(SimControl::CallsOf("FaceDeleteTaskInfoList").empty());
    MyMessagBox::QueueTestAnswer(1);
    RowButton(form, row, 1)->click();
    const auto calls = SimControl::CallsOf("FaceDeleteTaskInfoList");
    QCOMPARE(int(calls.size()), 1);
    QVERIFY(QString::fromStdString(calls.front().args).contains(QString::number(a)));
    QVERIFY(SimControl::FlushEvents());
    QTRY_COMPARE_WITH_TIMEOUT(RowOf(form, a), -1, kServiceWaitMs);
}

// Shows that a delete sticks to the task whose button was pressed. The rebuild during the question
// replaces the row's widgets and may move its number, so neither the button nor the row can be
// relied on once the question is answered.
void TstFaceConfigForm::rowsRebuiltWhileDeleteAsks()
{
    const long long a = AddTask("Solo");
    FaceConfigForm form;
    form.resize(1200, 400);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // Delivers the event of the task just added before the button is fetched. A rebuild from it
    // later could destroy the button while the test still holds its pointer.
    QVERIFY(SimControl::FlushEvents());
    form.OnCurrentChanged(0);
    const int row = RowOf(form, a);
    QVERIFY(row >= 0);
    QPushButton* del = RowButton(form, row, 1);
    QVERIFY(del);
    SimControl::ClearCalls();
    // Another task arrives while the operator reads the question: the rows are built anew.
    long long b = -1;
    // Runs inside del->click(). It waits for the new task's row before accepting, so the rebuild
    // is sure to have happened while the question was still open.
    OnNextDialog([&](QDialog* question) {
        b = AddTask("Other");
        QVERIFY(SimControl::FlushEvents());
        QTRY_VERIFY_WITH_TIMEOUT(RowOf(form, b) >= 0, kServiceWaitMs);
        question->accept();
    });
    // The button is not touched after this, as the rebuild inside the call replaces the cell
    // widgets.
    del->click();
    // Still -1 if the question never came up or the add was refused.
    QVERIFY(b > 0);
    const auto calls = SimControl::CallsOf("FaceDeleteTaskInfoList");
    QCOMPARE(int(calls.size()), 1);
    QVERIFY(QString::fromStdString(calls.front().args).contains(QString::number(a)));
    QVERIFY(SimControl::FlushEvents());
    QTRY_COMPARE_WITH_TIMEOUT(RowOf(form, a), -1, kServiceWaitMs);
    // The task that arrived in the meantime must survive the delete.
    QVERIFY(RowOf(form, b) >= 0);
}

void TstFaceConfigForm::headerTogglesAll()
{
    // Together with the site's own tasks this gives at least two rows, which a mix of checked and
    // unchecked needs.
    AddTask("A");
    FaceConfigForm form;
    form.resize(1200, 400);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    form.OnCurrentChanged(0);
    QHeaderView* header = Table(form)->horizontalHeader();
    auto clickSection = [header](int section) {
        // The middle of the section. With the table not scrolled, section 0 starts at 0 and is 30
        // wide, giving 15; section 1 starts at 30 and is 150 wide, giving 105.
        const int x = header->sectionViewportPosition(section) + header->sectionSize(section) / 2;
        // Sent to the viewport, since a header view receives its mouse events there.
        QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(x, header->height() / 2));
    };
    const int rows = Table(form)->rowCount();
    QVERIFY(rows >= 2);
    // A mixed start tells "check all" from a plain inversion: with two rows, checked and unchecked
    // must become both checked, where inverting would only swap them.
    Box(form, 0)->setChecked(true);
    clickSection(0);  // one unchecked: all checked
    QCOMPARE(Checks(form), QList<bool>(QVector<bool>(rows, true).toList()));
    clickSection(1);  // another section does nothing
    QCOMPARE(Checks(form), QList<bool>(QVector<bool>(rows, true).toList()));
    clickSection(0);  // all checked: all unchecked
    QCOMPARE(Checks(form), QList<bool>(QVector<bool>(rows, false).toList()));
}

void TstFaceConfigForm::enableToggle()
{
    FaceConfigForm form;
    form.resize(1200, 400);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    form.OnCurrentChanged(1);
    // The test relies on the site having exactly one task of kind 1, and on that task being
    // disabled.
    QCOMPARE(Table(form)->rowCount(), 1);
    const long long id = Table(form)->item(0, 1)->data(Qt::UserRole).toLongLong();
    QCOMPARE(Table(form)->item(0, 5)->text(), QStringLiteral("Disable"));
    CFaceTaskInfo before;
    // Read before ClearCalls, so the single FaceGetTaskInfo counted below is the one made by the
    // click.
    QCOMPARE(Svc()->FaceGetTaskInfo(id, before), 0);
    SimControl::ClearCalls();
    RowButton(form, 0, 2)->click();
    QCOMPARE(int(SimControl::CallsOf("FaceGetTaskInfo").size()), 1);
    // The toggle reads the whole record, changes the flag and writes it back, so one read and one
    // write are expected.
    QCOMPARE(int(SimControl::CallsOf("FaceModifyTaskInfo").size()), 1);
    CFaceTaskInfo after;
    QCOMPARE(Svc()->FaceGetTaskInfo(id, after), 0);
    QCOMPARE(after.nEnable, 1);
    // The rest of the record written back as read.
    QCOMPARE(after.strName, before.strName);
    QCOMPARE(after.lstChnId, before.lstChnId);
    QCOMPARE(after.nThreshold, before.nThreshold);
    QCOMPARE(Table(form)->item(0, 5)->text(), QStringLiteral("Disable"));  // until the event
    QVERIFY(SimControl::FlushEvents());
    QTRY_COMPARE_WITH_TIMEOUT(Table(form)->item(0, 5)->text(), QStringLiteral("Enable"), kServiceWaitMs);
    // Fetched again because the event rebuilt the row and its buttons. This press goes the other
    // way, from 1 to 0.
    RowButton(form, 0, 2)->click();
    QCOMPARE(Svc()->FaceGetTaskInfo(id, after), 0);
    QCOMPARE(after.nEnable, 0);
    // Without a row button behind the call: logged, nothing read.
    SimControl::ClearCalls();
    form.OnClickEnable();
    QVERIFY(TestSite::Logged(3, QStringLiteral("Invalid row [-1]")));
    QVERIFY(SimControl::CallsOf("FaceGetTaskInfo").empty());
}

void TstFaceConfigForm::eventRebuildsWhileHidden()
{
    FaceConfigForm form;  // never shown
    form.OnCurrentChanged(0);
    const int rows = Table(form)->rowCount();
    // The check mark is a probe: rebuilt rows start unchecked, so its loss shows that all rows
    // were made anew and not just one appended.
    Box(form, 0)->setChecked(true);
    const long long added = AddTask("Late");
    QVERIFY(SimControl::FlushEvents());
    QTRY_COMPARE_WITH_TIMEOUT(Table(form)->rowCount(), rows + 1, kServiceWaitMs);
    QVERIFY(RowOf(form, added) >= 0);
    QVERIFY(!Checks(form).contains(true));
    // Another event type of the group changes nothing.
    Box(form, 0)->setChecked(true);
    SimControl::RaiseEvent(SvcEvent::FaceTasks::kGroup, SvcEvent::FaceTasks::kChanged + 1);
    QVERIFY(SimControl::FlushEvents());
    // Gives a wrongly started rebuild the chance to run before the mark is checked.
    RunTimersDueWithin(10);
    QVERIFY(Box(form, 0)->isChecked());
}

void TstFaceConfigForm::tabClickReloads()
{
    FaceConfigForm form;
    form.resize(900, 400);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // Requests made while building and showing the form must not count towards those of the click.
    SimControl::ClearCalls();
    ClickTab(form, 0);  // the tab already current
    QCOMPARE(int(SimControl::CallsOf("FaceGetLib").size()), 1);
    // Compared before Tasks(0) below makes a request of the same name.
    QCOMPARE(int(SimControl::CallsOf("FaceGetTaskList").size()), 1);
    QCOMPARE(Table(form)->rowCount(), int(Tasks(0).size()));
    ClickTab(form, 1);
    QCOMPARE(form.LibType(), 1);
    QCOMPARE(Table(form)->rowCount(), int(Tasks(1).size()));
    QCOMPARE(SimControl::CallsOf("FaceGetTaskList").back().args, std::string("1"));
}

HALVERN_TEST_MAIN(TstFaceConfigForm)
#include "tst_face_config_form.moc"
} // namespace tst_face_config_form
