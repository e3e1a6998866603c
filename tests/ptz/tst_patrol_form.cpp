// The sequence resource page over the demo site: its table and checks, edit, delete,
// enable and disable with their messages, when it re-reads, and its table model.
#include <QAbstractItemModelTester>
#include <QHeaderView>
#include <QtTest>

#include "my_messag_box.h"
#include "notices.h"
#include "patrol_form.h"
#include "patrol_model.h"
#include "patrol_panel.h"
#include "search_edit.h"
#include "sequence_fixture.h"
#include "svc_events.h"
#include "table_view_ex.h"
#include "test_main.h"
#include "tree_model.h"
#include "tree_view_ex.h"
#include "txt_err_code.h"

namespace tst_patrol_form {

using namespace SequenceFixture;

namespace {

// Callers use the result unchecked, so the page must keep a child table under this object name. A
// renamed table would crash the tests here instead of failing a comparison.
TableViewEx* Table(PatrolForm& page) { return page.findChild<TableViewEx*>("oTableView"); }
// The cast goes straight from the view's model to PatrolModel, so the tests rely on no proxy model
// standing between them. Model rows and view rows are therefore the same numbers, also after
// sorting.
PatrolModel* Model(PatrolForm& page) { return qobject_cast<PatrolModel*>(Table(page)->model()); }
// Counts model rows, and a row hidden by the search filter is still one of them.
int Rows(PatrolForm& page) { return Model(page)->rowCount(); }

// "name:status" per row in row order; hidden rows left out when shownOnly.
QStringList Lines(PatrolForm& page, bool shownOnly = false)
{
    QStringList lines;
    for (int row = 0; row < Rows(page); ++row) {
        // The filter hides rows in the view and leaves them in the model, so the view has to be
        // asked. With the filter "DISABLED" the model still has three rows, and shownOnly reduces
        // the result to "Spare:Disabled".
        if (shownOnly && Table(page)->isRowHidden(row))
            continue;
        lines << Model(page)->index(row, 1).data().toString() + ":" + Model(page)->index(row, 3).data().toString();
    }
    return lines;
}

// Names of the checked rows in row order.
QStringList Checked(PatrolForm& page)
{
    // Reads the check state of each row through the model, so the result follows the rows on
    // screen and not the order of checking. Ticks().Ids() gives the order of checking: after Yard
    // and then Entrance it holds the ids of Yard and Entrance, while this returns Entrance, Yard.
    QStringList names;
    for (int row = 0; row < Rows(page); ++row) {
        if (Model(page)->index(row, 0).data(Qt::CheckStateRole).toInt() == Qt::Checked)
            names << Model(page)->index(row, 1).data().toString();
    }
    return names;
}

// Gives the first row with that name, or -1 when there is none. A row number is good only until
// the next sort or re-read, so the tests look it up again right before using it.
int RowOf(PatrolForm& page, const QString& name)
{
    for (int row = 0; row < Rows(page); ++row) {
        if (Model(page)->index(row, 1).data().toString() == name)
            return row;
    }
    return -1;
}

// Checks through the model as the view would, and each new check goes to the end of the check
// order, which later decides the order of the ids sent. A failing QVERIFY here records the failure
// but leaves only this helper, so the calling test runs on. setData must return true for an
// already checked row too, since one test checks Spare twice.
void Check(PatrolForm& page, const QString& name)
{
    const int row = RowOf(page, name);
    QVERIFY2(row >= 0, qPrintable(name));
    QVERIFY(Model(page)->setData(Model(page)->index(row, 0), Qt::Checked, Qt::CheckStateRole));
}

// click() runs the connected slots before it returns, so calls made to the service by the page can
// be read on the next line. The tables change later, with the event.
void Click(PatrolForm& page, const char* name) { page.findChild<QPushButton*>(name)->click(); }

// Raises the header's signal directly, so the page need not be shown and no mouse position has to
// be worked out.
void PressHeader(PatrolForm& page, int column) { emit Table(page)->horizontalHeader()->sectionPressed(column); }

// Lists top-level rows only, in the order the tree shows them.
QStringList TreeNames(PatrolPanel& panel)
{
    QStringList names;
    auto* model = qobject_cast<TreeModel*>(panel.findChild<TreeViewEx*>("treeView")->model());
    for (int row = 0; row < model->rowCount(); ++row)
        names << model->index(row, 0).data().toString();
    return names;
}

}  // namespace

// QtTest runs init() and cleanup() around every data row, not just around every test function, so
// each row starts with a new demo site and the changes of one row cannot reach the next.
class TstPatrolForm : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    // Table and checks.
    void rowsAndStatus();
    void headerPressOnCheckColumn_data();
    void headerPressOnCheckColumn();
    void sortingKeepsChecksOnSequences();
    void filterMatchesStatusWord();

    // Buttons.
    void editNeedsOneCheck_data();
    void editNeedsOneCheck();
    void deleteSendsChecksInOrder_data();
    void deleteSendsChecksInOrder();
    void enableAndDisableKeepChecks_data();
    void enableAndDisableKeepChecks();
    void batchWithVanishedSequence();

    // Re-reading.
    void refreshesOnSequenceEventOnly();
    void reloadKeepsChecksOfListedSequences();
    void replacementArrivesUnchecked();
    void failedQueryShowsItsText();
    void listsChangeOnlyOnTheirEvent_data();
    void listsChangeOnlyOnTheirEvent();
    void rereadsAfterLoginAndUserSwitch();

    // Model.
    void modelPassesTesterAndLeavesListIntact();

private:
    TestSite* m_site = nullptr;
    Notices* m_notices = nullptr;
};

void TstPatrolForm::init()
{
    // The site must exist and be logged in before a test builds its page, because the page reads
    // the sequences in its constructor.
    m_site = new TestSite;
    QVERIFY(m_site->IsValid());
    QCOMPARE(m_site->Login(), 0);
    m_notices = new Notices;
    // The queued answers are static and outlive a test. An answer that was queued but not used
    // would otherwise be taken by the next message box, so the queue is emptied both here and in
    // cleanup().
    MyMessagBox::ClearTestAnswers();
}

void TstPatrolForm::cleanup()
{
    MyMessagBox::ClearTestAnswers();
    delete m_notices;
    delete m_site;
}

void TstPatrolForm::rowsAndStatus()
{
    // The sequence is added before the page is built, so the constructor already reads it and no
    // event has to be waited for. Its enabled flag is left at the default, which the page shows as
    // "Enabled".
    CPatrolBean patrol;
    patrol.strName = "Nord";
    patrol.strRemarks = "\u00fcber den Hof";
    QCOMPARE(Svc()->PatrolAddElement(patrol), 0);
    PatrolForm page;
    QCOMPARE(Lines(page), QStringList({"Entrance:Enabled", "Yard:Enabled", "Spare:Disabled", "Nord:Enabled"}));
    // The remark starts with a non-ASCII letter, so a wrong text conversion between the bean and
    // the cell would show up here.
    QCOMPARE(Model(page)->index(3, 2).data().toString(), QString("\u00fcber den Hof"));
    QVERIFY(Model(page)->index(0, 0).data().toString().isEmpty());
    QStringList headers;
    for (int column = 0; column < Model(page)->columnCount(); ++column)
        headers << Model(page)->headerData(column, Qt::Horizontal).toString();
    QCOMPARE(headers, QStringList({"\u221a", "Name", "Remarks", "Status"}));
    QCOMPARE(page.findChild<QFrame*>("PanelBackgroud") != nullptr, true);
}

// A press on the check column checks every shown row unless all rows are checked already, in which
// case it clears them. From two of three, the first press gives all three and the second gives
// none; from all three, the first press gives none and the second all.
void TstPatrolForm::headerPressOnCheckColumn_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QStringList>("checked");
    QTest::addColumn<QStringList>("afterFirst");
    QTest::addColumn<QStringList>("afterSecond");
    const QStringList all{"Entrance", "Yard", "Spare"};
    QTest::newRow("two of three") << QString() << QStringList{"Entrance", "Yard"} << all << QStringList();
    QTest::newRow("none") << QString() << QStringList() << all << QStringList();
    QTest::newRow("all") << QString() << all << QStringList() << all;
    // "enabled" is not part of "Disabled", so Spare is hidden while both shown rows are checked.
    // Both presses leave the two checks as they are: the press neither clears them nor reaches the
    // hidden, unchecked Spare.
    QTest::newRow("filter hides one") << "enabled" << QStringList{"Entrance", "Yard"}
                                      << QStringList{"Entrance", "Yard"} << QStringList{"Entrance", "Yard"};
}

void TstPatrolForm::headerPressOnCheckColumn()
{
    QFETCH(QString, filter);
    QFETCH(QStringList, checked);
    QFETCH(QStringList, afterFirst);
    QFETCH(QStringList, afterSecond);
    PatrolForm page;
    // The filter is set before the checks, so the first press already works on a table with hidden
    // rows.
    if (!filter.isEmpty())
        emit page.findChild<SearchEdit*>("oSearchEdit")->input_changed(filter);
    for (const QString& name : checked)
        Check(page, name);
    PressHeader(page, 1);  // another column: the checks stay
    QCOMPARE(Checked(page).size(), checked.size());
    PressHeader(page, 0);
    QCOMPARE(Checked(page), afterFirst);
    PressHeader(page, 0);
    QCOMPARE(Checked(page), afterSecond);
}

void TstPatrolForm::sortingKeepsChecksOnSequences()
{
    PatrolForm page;
    Check(page, "Spare");
    Check(page, "Entrance");
    // Names in descending order are Yard, Spare, Entrance, so Spare moves from row 2 to row 1 and
    // Entrance from row 0 to row 2. The checks must follow the sequences; checks bound to row
    // numbers would now sit on Yard and Entrance.
    Model(page)->sort(1, Qt::DescendingOrder);
    QCOMPARE(Lines(page), QStringList({"Yard:Enabled", "Spare:Disabled", "Entrance:Enabled"}));
    QCOMPARE(Checked(page), QStringList({"Spare", "Entrance"}));
    // A second check of a checked row does not count it twice.
    Check(page, "Spare");
    Model(page)->setData(Model(page)->index(RowOf(page, "Entrance"), 0), Qt::Unchecked, Qt::CheckStateRole);
    QCOMPARE(Checked(page), QStringList({"Spare"}));
    // The id list shows what Checked() cannot: had the second check added Spare again, there would
    // be two ids here while the table still showed one checked row.
    QCOMPARE(Model(page)->Ticks().Ids(), QList<COMMON_ID>({kSpare}));
    // Only the check state of column 0 is editable.
    QVERIFY(!Model(page)->setData(Model(page)->index(0, 1), Qt::Checked, Qt::CheckStateRole));
    // An invalid index must be refused as well, and neither refused call may alter the one check
    // that is left.
    QVERIFY(!Model(page)->setData(QModelIndex(), Qt::Checked, Qt::CheckStateRole));
    QCOMPARE(Model(page)->Ticks().Ids().size(), 1);
}

void TstPatrolForm::filterMatchesStatusWord()
{
    PatrolForm page;
    // The search ignores case and looks at the status word as well as the text the user typed in:
    // "DISABLED" finds Spare although its name does not contain it.
    emit page.findChild<SearchEdit*>("oSearchEdit")->input_changed("DISABLED");
    QCOMPARE(Lines(page, true), QStringList({"Spare:Disabled"}));
    // An empty search text hides nothing, so all three rows are back.
    emit page.findChild<SearchEdit*>("oSearchEdit")->input_changed("");
    QCOMPARE(Lines(page, true).size(), 3);
}

void TstPatrolForm::editNeedsOneCheck_data()
{
    QTest::addColumn<QStringList>("checked");
    QTest::newRow("none") << QStringList();
    QTest::newRow("two") << QStringList{"Entrance", "Yard"};
    QTest::newRow("one") << QStringList{"Yard"};
}

void TstPatrolForm::editNeedsOneCheck()
{
    QFETCH(QStringList, checked);
    PatrolForm page;
    for (const QString& name : checked)
        Check(page, name);
    // Calls made while the page was built must not count, so the call log is emptied just before
    // the click.
    SimControl::ClearCalls();
    QString shown = "none";
    // The handler has to be in place before the click, because the click is what opens the editor.
    // It writes to a local variable through a reference, so the editor must have come and gone
    // before this function ends.
    if (checked.size() == 1)
        OnEditor([&shown](PatrolDlg* dlg) { shown = EditorName(dlg); });
    else
        MyMessagBox::QueueTestAnswer(0);
    Click(page, "btnEdit");
    m_notices->Settle();
    if (checked.size() == 1) {
        QCOMPARE(shown, QString("Yard"));
        QVERIFY(m_notices->texts.isEmpty());
    } else {
        QCOMPARE(m_notices->texts, QStringList({"Please select one item."}));
        QCOMPARE(m_notices->types, QList<int>({0}));
    }
    // Opening the editor, or being refused one, must not store anything by itself. The rows and
    // checks compared next must be untouched too.
    QCOMPARE(Calls("PatrolAddElement") + Calls("PatrolModifyElement"), 0);
    QCOMPARE(Lines(page), QStringList({"Entrance:Enabled", "Yard:Enabled", "Spare:Disabled"}));
    // Checked() answers in row order, so the data rows list their names in row order as well.
    QCOMPARE(Checked(page), checked);
}

void TstPatrolForm::deleteSendsChecksInOrder_data()
{
    QTest::addColumn<QStringList>("checked");
    QTest::addColumn<int>("answer");
    // -1 leaves the service alone; a value of 0 or more is forced as the result of the delete
    // call.
    QTest::addColumn<int>("forced");
    QTest::addColumn<QString>("args");    // of the one call, empty for none
    QTest::addColumn<QString>("notice");
    QTest::newRow("none checked") << QStringList() << 1 << -1 << "" << "Please select at least one item.";
    QTest::newRow("answered no") << QStringList{"Yard", "Entrance"} << 0 << -1 << "" << "";
    // The ids go out in the order of checking. Yard (2) was checked before Entrance (1), so the
    // argument is "[2,1]" although Entrance stands first in the table.
    QTest::newRow("yes") << QStringList{"Yard", "Entrance"} << 1 << -1 << "[2,1]" << "";
    // QtTest calls a data function before init(), so the error text is fetched here without a site
    // or a login.
    QTest::newRow("refused") << QStringList{"Spare"} << 1 << 5 << "[3]" << TxtErrCode::GetInstance()->GetErrorText(5);
}

void TstPatrolForm::deleteSendsChecksInOrder()
{
    QFETCH(QStringList, checked);
    QFETCH(int, answer);
    QFETCH(int, forced);
    QFETCH(QString, args);
    QFETCH(QString, notice);
    PatrolForm page;
    for (const QString& name : checked)
        Check(page, name);
    // The forced result must be set before the click, which makes the call at once.
    if (forced >= 0)
        SimControl::ForceResult("PatrolDelElements", forced);
    SimControl::ClearCalls();
    MyMessagBox::QueueTestAnswer(answer);
    Click(page, "btnDel");
    const auto calls = SimControl::CallsOf("PatrolDelElements");
    QCOMPARE(int(calls.size()), args.isEmpty() ? 0 : 1);
    if (!args.isEmpty())
        QCOMPARE(QString::fromStdString(calls.front().args), args);
    // The checks go once anything was sent, also when refused.
    QCOMPARE(Checked(page).size(), args.isEmpty() ? checked.size() : 0);
    // The click has returned, but the change event is still to be handled by the event loop, so
    // even a successful delete leaves three rows for now.
    QCOMPARE(Rows(page), 3);  // rows change with the event only
    m_notices->Settle();
    QCOMPARE(m_notices->texts, notice.isEmpty() ? QStringList() : QStringList({notice}));
    // Only the accepted delete changes the rows. The other cases get no event, so there is nothing
    // to wait for.
    if (args == "[2,1]")
        QTRY_COMPARE_WITH_TIMEOUT(Lines(page), QStringList({"Spare:Disabled"}), kServiceWaitMs);
}

void TstPatrolForm::enableAndDisableKeepChecks_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QStringList>("checked");
    QTest::addColumn<QString>("args");
    QTest::addColumn<QStringList>("after");
    // The first argument is the new state, 1 for enable and 0 for disable, followed by the ids in
    // check order: Spare (3), then Entrance (1). Entrance is enabled already and is still sent, so
    // the page does not filter by state.
    QTest::newRow("enable") << "btnEnable" << QStringList{"Spare", "Entrance"} << "1,[3,1]"
                            << QStringList({"Entrance:Enabled", "Yard:Enabled", "Spare:Enabled"});
    QTest::newRow("disable") << "btnDisable" << QStringList{"Yard", "Entrance"} << "0,[2,1]"
                             << QStringList({"Entrance:Disabled", "Yard:Disabled", "Spare:Disabled"});
    QTest::newRow("enable, none checked") << "btnEnable" << QStringList() << ""
                                          << QStringList({"Entrance:Enabled", "Yard:Enabled", "Spare:Disabled"});
    QTest::newRow("disable, none checked") << "btnDisable" << QStringList() << ""
                                           << QStringList({"Entrance:Enabled", "Yard:Enabled", "Spare:Disabled"});
}

void TstPatrolForm::enableAndDisableKeepChecks()
{
    QFETCH(QString, button);
    QFETCH(QStringList, checked);
    QFETCH(QString, args);
    QFETCH(QStringList, after);
    PatrolForm page;
    for (const QString& name : checked)
        Check(page, name);
    SimControl::ClearCalls();
    Click(page, qPrintable(button));
    const auto calls = SimControl::CallsOf("PatrolEnable");
    QCOMPARE(int(calls.size()), args.isEmpty() ? 0 : 1);
    if (!args.isEmpty()) {
        QCOMPARE(QString::fromStdString(calls.front().args), args);
        // The status words come from the re-read that follows the event, so the comparison has to
        // run the event loop until they appear.
        QTRY_COMPARE_WITH_TIMEOUT(Lines(page), after, kServiceWaitMs);
        // The event rebuilt the table: its checks are gone then.
    } else {
        QCOMPARE(Lines(page), after);
    }
    m_notices->Settle();
    // A successful call shows no notice; the changed status column is the only feedback.
    QCOMPARE(m_notices->texts,
             args.isEmpty() ? QStringList({"Please select at least one item."}) : QStringList());
}

void TstPatrolForm::batchWithVanishedSequence()
{
    PatrolForm page;
    Check(page, "Entrance");
    Check(page, "Yard");
    // Yard is deleted through the service, behind the page's back. The page still lists and sends
    // it, because no event loop has run since.
    std::list<CBatchTaskResult> behind{CBatchTaskResult(kYard, 0)};
    QCOMPARE(Svc()->PatrolDelElements(behind), 0);  // its event is not handled yet
    Click(page, "btnDisable");
    QCOMPARE(Checked(page), QStringList({"Entrance", "Yard"}));
    // The batch succeeds for one id and fails for the other: code 0 for Entrance and 8 for the
    // Yard that is gone. The notice must be the text for the whole result list, in the order the
    // ids were sent.
    std::list<CBatchTaskResult> expected{CBatchTaskResult(kEntrance, 0), CBatchTaskResult(kYard, 8)};
    QTRY_COMPARE_WITH_TIMEOUT(m_notices->texts,
                              QStringList({TxtErrCode::GetInstance()->GetBatchResultText(expected)}),
                              kServiceWaitMs);
    QCOMPARE(m_notices->types, QList<int>({0}));
    // Entrance was disabled although Yard failed, so one bad id does not stop the rest of the
    // batch.
    QTRY_COMPARE_WITH_TIMEOUT(Lines(page), QStringList({"Entrance:Disabled", "Spare:Disabled"}), kServiceWaitMs);
}

void TstPatrolForm::refreshesOnSequenceEventOnly()
{
    // Other listeners may be attached to the group already, so the test compares against this
    // count and not against zero. The page must attach exactly once and detach in its destructor,
    // which is why it is made with new and deleted before the end.
    const int attachedBefore = SimControl::AttachedCount(SvcEvent::Sequences::kGroup);
    auto* page = new PatrolForm;
    QCOMPARE(SimControl::AttachedCount(SvcEvent::Sequences::kGroup), attachedBefore + 1);
    Check(*page, "Yard");
    QList<QThread*> threads;
    // A direct connection runs the lambda in the thread that emits the signal, which shows where
    // the event arrives. With a default connection it would be queued to the page's own thread and
    // always record that one.
    connect(page, &PatrolForm::report_event, page, [&threads](CEventBean*) { threads << QThread::currentThread(); },
            Qt::DirectConnection);
    SimControl::ClearCalls();
    // The two neighbouring event numbers in the same group must not cause a query.
    SimControl::RaiseEvent(SvcEvent::Sequences::kGroup, SvcEvent::Sequences::kChanged - 1);
    SimControl::RaiseEvent(SvcEvent::Sequences::kGroup, SvcEvent::Sequences::kChanged + 1);
    // FlushEvents waits until the service has delivered its events, and processEvents then runs
    // what they queued for this thread. Without both steps the count of 0 below could just mean
    // that nothing had arrived yet.
    QVERIFY(SimControl::FlushEvents(kServiceWaitMs));
    QCoreApplication::processEvents();
    QCOMPARE(Calls("PatrolQueryElement"), 0);
    QCOMPARE(Checked(*page), QStringList({"Yard"}));
    SimControl::RaiseEvent(SvcEvent::Sequences::kGroup, kSequenceChanged);
    QTRY_COMPARE_WITH_TIMEOUT(Calls("PatrolQueryElement"), 1, kServiceWaitMs);
    QCOMPARE(Checked(*page), QStringList({"Yard"})); // a refresh keeps the checks
    // One entry for three raised events: the neighbouring numbers were dropped before
    // report_event. The one that came through was emitted outside this thread, so slots that touch
    // the table need a queued connection.
    QCOMPARE(threads.size(), 1);
    QVERIFY(threads.first() != QThread::currentThread());
    delete page;
    QCOMPARE(SimControl::AttachedCount(SvcEvent::Sequences::kGroup), attachedBefore);
}

// Sequences changed elsewhere (another client's or this one's writes arrive alike): the
// checks stay on the sequences still listed, in check order; a deleted one's goes.
void TstPatrolForm::reloadKeepsChecksOfListedSequences()
{
    PatrolForm page;
    Check(page, "Yard");
    Check(page, "Spare");
    Check(page, "Entrance");
    // The check order is Yard, Spare, Entrance, that is [2,3,1]. Taking out Spare must close the
    // gap and leave [2,1], not rebuild the list in row order.
    std::list<CBatchTaskResult> gone{CBatchTaskResult(kSpare, 0)};
    QCOMPARE(Svc()->PatrolDelElements(gone), 0);
    QTRY_COMPARE_WITH_TIMEOUT(Rows(page), 2, kServiceWaitMs);
    QCOMPARE(Model(page)->Ticks().Ids(), QList<COMMON_ID>({kYard, kEntrance}));
    QCOMPARE(Checked(page), QStringList({"Entrance", "Yard"}));
}

// A sequence deleted and a new one added before the page reads again: the new one (a new
// id) is not checked, and the deleted one's check is gone.
void TstPatrolForm::replacementArrivesUnchecked()
{
    PatrolForm page;
    Check(page, "Yard");
    Check(page, "Spare");
    std::list<CBatchTaskResult> gone{CBatchTaskResult(kSpare, 0)};
    QCOMPARE(Svc()->PatrolDelElements(gone), 0);
    CPatrolBean dusk;
    dusk.strName = "Dusk";
    QCOMPARE(Svc()->PatrolAddElement(dusk), 0);
    // The check is tied to the id. If the new sequence got the id of the deleted one, it would
    // inherit its check, so the test first makes sure that ids are not reused.
    QVERIFY(dusk.lId > kSpare);
    QTRY_VERIFY_WITH_TIMEOUT(RowOf(page, "Dusk") >= 0, kServiceWaitMs);
    // Two changes mean two events. The first re-read may already show Dusk, so the second event is
    // flushed and its queued call delivered here, to compare the checks after the last re-read.
    QVERIFY(SimControl::FlushEvents(kServiceWaitMs));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
    QCOMPARE(Model(page)->Ticks().Ids(), QList<COMMON_ID>({kYard}));
    QCOMPARE(Checked(page), QStringList({"Yard"}));
}

void TstPatrolForm::failedQueryShowsItsText()
{
    PatrolForm page;
    Check(page, "Yard");
    // The last argument limits the forced failure to one call, so the second RefreshList() below
    // succeeds without a reset.
    SimControl::ForceResult("PatrolQueryElement", 5, 1);
    page.RefreshList();
    // A failed read empties the table and drops the checks, so no button can act on rows that may
    // be out of date.
    QCOMPARE(Rows(page), 0);
    QVERIFY(Model(page)->Ticks().Ids().isEmpty());
    m_notices->Settle();
    QCOMPARE(m_notices->texts, QStringList({TxtErrCode::GetInstance()->GetErrorText(5)}));
    QCOMPARE(m_notices->types, QList<int>({0}));
    page.RefreshList();
    QCOMPARE(Rows(page), 3);
}

// The page lists all sequences in the order they were added, while the tree lists only the enabled
// ones, sorted by name. After "add" the tree has Entrance, Nord, Yard, and Spare is missing
// because it is disabled.
void TstPatrolForm::listsChangeOnlyOnTheirEvent_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<QStringList>("page");
    QTest::addColumn<QStringList>("tree");
    QTest::newRow("add") << "add" << QStringList({"Entrance:Enabled", "Yard:Enabled", "Spare:Disabled", "Nord:Enabled"})
                         << QStringList({"Entrance", "Nord", "Yard"});
    QTest::newRow("modify") << "modify" << QStringList({"Entrance:Enabled", "Court:Enabled", "Spare:Disabled"})
                            << QStringList({"Court", "Entrance"});
    QTest::newRow("delete") << "delete" << QStringList({"Entrance:Enabled", "Spare:Disabled"})
                            << QStringList({"Entrance"});
    QTest::newRow("enable") << "enable" << QStringList({"Entrance:Enabled", "Yard:Enabled", "Spare:Enabled"})
                            << QStringList({"Entrance", "Spare", "Yard"});
    QTest::newRow("disable") << "disable" << QStringList({"Entrance:Enabled", "Yard:Disabled", "Spare:Disabled"})
                             << QStringList({"Entrance"});
}

void TstPatrolForm::listsChangeOnlyOnTheirEvent()
{
    QFETCH(QString, change);
    QFETCH(QStringList, page);
    QFETCH(QStringList, tree);
    PatrolForm form;
    PatrolPanel panel;
    const QStringList oldLines = Lines(form);
    const QStringList oldTree = TreeNames(panel);
    if (change == "add") {
        QVERIFY(AddSequence("Nord") > 0);
    } else if (change == "modify") {
        CPatrolBean yard;
        // The stored bean is read first and only its name replaced, so the other fields go back
        // unchanged.
        QCOMPARE(Svc()->PatrolGetElement(kYard, yard), 0);
        yard.strName = "Court";
        QCOMPARE(Svc()->PatrolModifyElement(yard), 0);
    } else if (change == "delete") {
        Check(form, "Yard");
        MyMessagBox::QueueTestAnswer(1);
        Click(form, "btnDel");
    } else {
        Check(form, change == "enable" ? "Spare" : "Yard");
        Click(form, change == "enable" ? "btnEnable" : "btnDisable");
    }
    // After this the service has delivered the event, but its handling waits in this thread's
    // event loop. Both lists must still be the old ones, also where the page itself made the
    // change; the waits below then let the loop run.
    QVERIFY(SimControl::FlushEvents(kServiceWaitMs));
    QCOMPARE(Lines(form), oldLines);
    QCOMPARE(TreeNames(panel), oldTree);
    QTRY_COMPARE_WITH_TIMEOUT(Lines(form), page, kServiceWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(TreeNames(panel), tree, kServiceWaitMs);
}

void TstPatrolForm::rereadsAfterLoginAndUserSwitch()
{
    QCOMPARE(Svc()->SessionLogout(), 0);
    PatrolForm page;  // built before the first login, as the main window does
    QCOMPARE(m_site->Login(), 0);
    QVERIFY(AddSequence("Nord") > 0);
    QVERIFY(SimControl::FlushEvents(kServiceWaitMs));
    QCOMPARE(Rows(page), 0);  // built without a session: empty, and its event is not handled yet
    m_notices->Settle();
    QVERIFY(m_notices->texts.isEmpty());  // nor an offline notice
    // InitPage() reads at once, without waiting for an event, so the row can be checked on the
    // next line. Nord follows the three demo sequences, at row 3.
    page.InitPage();
    QCOMPARE(RowOf(page, "Nord"), 3);

    QVERIFY(AddSequence("Sud") > 0);  // adding needs a session
    QCOMPARE(Svc()->SessionLogout(), 0);
    QVERIFY(SimControl::FlushEvents(kServiceWaitMs));
    // A different user logs in this time, and the same call must bring the page up to date again:
    // three demo sequences, Nord at row 3, Sud at row 4.
    QCOMPARE(m_site->Login("manager1", kDemoPassword), 0);
    page.InitPage();
    QCOMPARE(RowOf(page, "Sud"), 4);
}

void TstPatrolForm::modelPassesTesterAndLeavesListIntact()
{
    PatrolForm page;
    {
        // The tester watches the model's signals during each step below and turns a broken rule,
        // such as rows changing without notice, into a test failure. The block ends its life
        // before the page and its model go.
        QAbstractItemModelTester tester(Model(page), QAbstractItemModelTester::FailureReportingMode::QtTest);
        Check(page, "Yard");
        PressHeader(page, 0);
        Model(page)->sort(2, Qt::DescendingOrder);
        Model(page)->sort(1, Qt::AscendingOrder);
        emit page.findChild<SearchEdit*>("oSearchEdit")->input_changed("a");
        page.RefreshList();
        QVERIFY(AddSequence("Nord") > 0);
        // The filter "a" is still set, but Rows() counts hidden rows too, so the added sequence
        // makes four.
        QTRY_COMPARE_WITH_TIMEOUT(Rows(page), 4, kServiceWaitMs);
    }

    QList<CPatrolBean*> list;
    // The copies belong to this test. They include Nord, which was stored above.
    for (const CPatrolBean& patrol : Stored())
        list << new CPatrolBean(patrol);
    auto* model = new PatrolModel(nullptr, &list);
    {
        QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model->setData(model->index(1, 0), Qt::Checked, Qt::CheckStateRole);
        model->sort(1, Qt::DescendingOrder);
    }
    // The model sorts the list it was given and keeps no copy, so the caller sees the new order:
    // Yard comes first.
    QCOMPARE(QString::fromStdString(list.front()->strName), QString("Yard"));
    // Deleting the model must leave the list and its beans alone. The names are read afterwards to
    // prove it, and qDeleteAll then frees the beans here.
    delete model;
    QCOMPARE(list.size(), 4);
    QStringList names;
    for (const CPatrolBean* patrol : list)
        names << QString::fromStdString(patrol->strName);
    QCOMPARE(names, QStringList({"Yard", "Spare", "Nord", "Entrance"}));
    qDeleteAll(list);
}

HALVERN_TEST_MAIN(TstPatrolForm)
#include "tst_patrol_form.moc"
} // namespace tst_patrol_form
