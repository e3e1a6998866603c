// The library list: in-use marks and their tooltips, the chosen library, Edit and
// Delete with their notices and refusals, and the rebuilds on events 79 and 82.
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QToolTip>
#include <QtTest>

#include "face_lib_list.h"
#include "my_messag_box.h"
#include "next_dialog.h"
#include "notices.h"
#include "test_main.h"
#include "test_site.h"
#include "tree_item.h"
#include "tree_model.h"
#include "tree_view_ex.h"
#include "txt_err_code.h"

namespace tst_face_lib_list {

namespace {

CServiceManager* Svc()
{
    return CServiceManager::GetInstance();
}

// The row must exist: callers dereference the returned pointer without a null check. The pointer
// belongs to the model, so look a node up again after anything that may rebuild the tree instead
// of keeping it.
TreeItem* Node(TreeModel* model, int row)
{
    return static_cast<TreeItem*>(model->index(row, 0).internalPointer());
}

// "id name mark-icon" per row, with the service's in-use answer checked on the way.
QStringList Rows(TreeModel* model)
{
    QStringList rows;
    for (int row = 0; row < model->rowCount(); ++row) {
        // A node must carry exactly one mark: id 0 with the monitor picture when the service
        // reports the library in use, id 1 with the dismonitor picture when it does not. A node
        // that breaks this adds an extra "bad node" row, so a later comparison with ServiceRows
        // fails and prints the id. Reading the mark with value(0) gives a default for a node
        // without buttons, which the size check then reports.
        const TreeItem* node = Node(model, row);
        const qlonglong id = node->bean.IdValue();
        const bool used = Svc()->isFaceLibMonitor(id) != 0;
        const TreeItemButton mark = node->buttons.value(0);
        if (node->buttons.size() != 1 || mark.first != (used ? 0 : 1)
            || mark.second != (used ? ":/pic/button/monitor.png" : ":/pic/button/dismonitor.png")
            || node->icon != ":/pic/widget/folder_unexpand.png")
            rows << QStringLiteral("bad node %1").arg(id);
        rows << QStringLiteral("%1 %2 %3").arg(id).arg(node->bean.name).arg(used ? "in use" : "free");
    }
    return rows;
}

// Builds the expected rows straight from the service, in the format of Rows, so the two lists can
// be compared whole. Ids, names, marks and order are all checked at once; a change to one format
// needs the same change in the other.
QStringList ServiceRows(int type)
{
    std::list<CFaceLibInfo> libs;
    Svc()->FaceGetLib(type, libs);
    QStringList rows;
    for (const CFaceLibInfo& lib : libs)
        rows << QStringLiteral("%1 %2 %3")
                    .arg(lib.lId)
                    .arg(QString::fromUtf8(lib.strName.c_str()))
                    .arg(Svc()->isFaceLibMonitor(lib.lId) ? "in use" : "free");
    return rows;
}

// Gives -1 when no node has the id, which the tests also use to wait for a deleted library to
// leave the tree.
int RowOf(TreeModel* model, qlonglong id)
{
    for (int row = 0; row < model->rowCount(); ++row)
        if (Node(model, row)->bean.IdValue() == id)
            return row;
    return -1;
}

// The new id is read back from the struct handed to the service, and only after the call returned
// 0. A failure gives -1, so callers test for a result above 0.
long long AddLib(int type, const char* name)
{
    CFaceLibInfo lib;
    lib.nType = type;
    lib.strName = name;
    return Svc()->FaceAddLib(lib) == 0 ? lib.lId : -1;
}

}  // namespace

class TstFaceLibList : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void marksFollowService();
    void noSelection();
    void editFailedFetch();
    void deleteAsksAndShowsRefusal();
    void currentLibraryGone();
    void taskEventFlipsMarkKeepsSelection();
    void pressEmitsWithHiddenButtons();

private:
    void Select(FaceLibList& list, qlonglong id);
    TestSite* m_site = nullptr;
};

void TstFaceLibList::init()
{
    m_site = new TestSite;
    QVERIFY(m_site->IsValid());
}

void TstFaceLibList::cleanup()
{
    // Answers left over from a test that ended early would otherwise be taken by a message box in
    // the next test.
    MyMessagBox::ClearTestAnswers();
    QVERIFY(DisarmNextDialogs());
    delete m_site;
}

// Makes the library's row current through the view, without a mouse press. Edit and Delete then
// act on that row.
void TstFaceLibList::Select(FaceLibList& list, qlonglong id)
{
    auto* view = list.findChild<TreeViewEx*>("treeView");
    const int row = RowOf(list.Model(), id);
    QVERIFY(row >= 0);
    view->setCurrentIndex(list.Model()->index(row, 0));
}

void TstFaceLibList::marksFollowService()
{
    // No task uses a library just added, so kind 0 has at least one free row for the "free" check
    // below.
    QVERIFY(AddLib(0, "Extra") > 0);
    FaceLibList list;
    QCOMPARE(list.Model()->rowCount(), 0);  // no kind yet
    for (int type : {0, 1}) {
        list.SetLibType(type);
        const QStringList rows = Rows(list.Model());
        QCOMPARE(rows, ServiceRows(type));
        // Two empty lists would also compare equal, so the rows must be shown to exist.
        QVERIFY(!rows.isEmpty());
    }
    list.SetLibType(0);
    QVERIFY(Rows(list.Model()).join(',').contains("in use"));
    QVERIFY(Rows(list.Model()).join(',').contains("free"));

    // Another id leaves whatever tip was shown.
    const QStringList tips = {"In Use", "Not In Use", "before"};
    for (int button = 0; button < 3; ++button) {
        // The tip is reset on each pass, so a text left by the previous button cannot satisfy the
        // check. Buttons 0 and 1 must replace "before"; button 2 must leave it.
        QToolTip::showText(QPoint(10, 10), QStringLiteral("before"));
        list.OnMouseOverTreeButton(button);
        QCOMPARE(QToolTip::text(), tips[button]);
    }
}

void TstFaceLibList::noSelection()
{
    // A kind without libraries: an empty tree, and the renamed buttons still bound.
    std::list<CFaceLibInfo> whites;
    Svc()->FaceGetLib(1, whites);
    std::list<CBatchTaskResult> tasks;
    std::list<CFaceTaskInfo> all;
    // The service refuses to delete a library that a task uses, so the tasks of both types are
    // removed before the libraries.
    for (int type : {0, 1}) {
        Svc()->FaceGetTaskList(type, all);
        for (const CFaceTaskInfo& task : all)
            tasks.emplace_back(task.lId, -1);
    }
    Svc()->FaceDeleteTaskInfoList(tasks);
    for (const CFaceLibInfo& lib : whites)
        QCOMPARE(Svc()->FaceDeleteLib(lib.lId), 0);
    Notices notices;
    FaceLibList list;
    list.SetLibType(1);
    QCOMPARE(list.Model()->rowCount(), 0);
    SimControl::ClearCalls();
    list.findChild<QPushButton*>("ScenebtnEdit")->click();
    list.findChild<QPushButton*>("ScenebtnDel")->click();
    notices.Settle(2);
    // Type 1 is the prompt to select something; a failure reported by the service comes as type 0
    // in the tests below.
    QCOMPARE(notices.types, QList<int>({1, 1}));
    QCOMPARE(notices.texts, QStringList({"Please select a library.", "Please select a library."}));
    QVERIFY(SimControl::CallsOf("FaceGetLibInfo").empty());
    QVERIFY(SimControl::CallsOf("FaceDeleteLib").empty());
}

void TstFaceLibList::editFailedFetch()
{
    FaceLibList list;
    list.SetLibType(0);
    Select(list, Node(list.Model(), 0)->bean.IdValue());
    Notices notices;
    int opened = 0;
    // Armed although no dialog is expected: if one opened after the failed fetch, it would be
    // counted and closed instead of blocking the test.
    OnNextDialog([&](QDialog* dialog) {
        ++opened;
        dialog->reject();
    }, 300);
    // The forced result must be used up by the first click, because the second click below expects
    // the fetch to succeed.
    SimControl::ForceResult("FaceGetLibInfo", 8, 1);
    list.findChild<QPushButton*>("ScenebtnEdit")->click();
    notices.Settle(1);
    QCOMPARE(notices.types, QList<int>({0}));
    QCOMPARE(notices.texts, QStringList({TxtErrCode::GetInstance()->GetErrorText(8)}));
    RunTimersDueWithin(400);  // past the waiter's limit: no dialog may have opened
    QCOMPARE(opened, 0);
    DisarmNextDialogs();

    // Fetched: the dialog opens with the library's name.
    QString shown;
    // Armed before the click, since the name is compared as soon as click returns; by then the
    // dialog must have opened and been rejected.
    OnNextDialog([&](QDialog* dialog) {
        shown = dialog->findChild<QLineEdit*>("lineEdit")->text();
        dialog->reject();
    });
    list.findChild<QPushButton*>("ScenebtnEdit")->click();
    QCOMPARE(shown, Node(list.Model(), 0)->bean.name);
}

void TstFaceLibList::deleteAsksAndShowsRefusal()
{
    FaceLibList list;
    list.SetLibType(0);
    // Ends up with the last library in use, or -1 if there is none, which the check below rejects.
    long long used = -1;
    for (int row = 0; row < list.Model()->rowCount(); ++row)
        if (Svc()->isFaceLibMonitor(Node(list.Model(), row)->bean.IdValue()))
            used = Node(list.Model(), row)->bean.IdValue();
    QVERIFY(used > 0);
    const int rows = list.Model()->rowCount();
    Select(list, used);
    Notices notices;
    SimControl::ClearCalls();

    MyMessagBox::QueueTestAnswer(0);  // No
    list.findChild<QPushButton*>("ScenebtnDel")->click();
    QVERIFY(SimControl::CallsOf("FaceDeleteLib").empty());

    MyMessagBox::QueueTestAnswer(1);  // Yes on a library a task uses
    list.findChild<QPushButton*>("ScenebtnDel")->click();
    // The recorded calls were cleared before the "No" click, so a count of one means that "No"
    // sent nothing and "Yes" sent a single request.
    QCOMPARE(int(SimControl::CallsOf("FaceDeleteLib").size()), 1);
    notices.Settle();  // shown by the click itself: none later
    QCOMPARE(notices.types, QList<int>({0}));
    QCOMPARE(notices.texts, QStringList({"The face library is in use by a monitoring task."}));
    QVERIFY(SimControl::FlushEvents());
    QCOMPARE(list.Model()->rowCount(), rows);

    // A free library goes through event 79.
    const long long free = AddLib(0, "Spare");
    // The list is not told about the new library directly; its row appears through the service's
    // event, and it can be selected only after that.
    QVERIFY(SimControl::FlushEvents());
    QTRY_VERIFY_WITH_TIMEOUT(RowOf(list.Model(), free) >= 0, kServiceWaitMs);
    Select(list, free);
    MyMessagBox::QueueTestAnswer(1);
    list.findChild<QPushButton*>("ScenebtnDel")->click();
    QVERIFY(SimControl::FlushEvents());
    QTRY_COMPARE_WITH_TIMEOUT(RowOf(list.Model(), free), -1, kServiceWaitMs);
    // Still the one refusal from before: a successful delete shows no notice.
    QCOMPARE(notices.types.size(), 1);
}

void TstFaceLibList::currentLibraryGone()
{
    const long long a = AddLib(0, "A");
    const long long b = AddLib(0, "B");
    QVERIFY(a > 0 && b > 0);
    FaceLibList list;
    list.SetLibType(0);
    QModelIndex index = list.Model()->index(RowOf(list.Model(), a), 0);
    list.on_pushTreeItemButton(-1, index);
    QCOMPARE(list.CurrentLibId(), int(a));

    QList<int> emitted;
    QList<int> rowsAtEmit;
    // Connected after A was chosen, so the lists record what the deletions cause and not the
    // choice itself. The row of A is noted at the moment of the signal, which is what proves the
    // order: a row of 0 or more then, and -1 once the rebuild is done.
    connect(&list, &FaceLibList::query_lib, this, [&](int id) {
        emitted << id;
        rowsAtEmit << RowOf(list.Model(), a);
    });
    // Another library gone: only a rebuild.
    QCOMPARE(Svc()->FaceDeleteLib(b), 0);
    QVERIFY(SimControl::FlushEvents());
    QTRY_COMPARE_WITH_TIMEOUT(RowOf(list.Model(), b), -1, kServiceWaitMs);
    QCOMPARE(emitted, QList<int>());
    // The current one: -1 first, while the node is still shown, then the rebuild.
    QCOMPARE(Svc()->FaceDeleteLib(a), 0);
    QVERIFY(SimControl::FlushEvents());
    QTRY_COMPARE_WITH_TIMEOUT(RowOf(list.Model(), a), -1, kServiceWaitMs);
    QCOMPARE(emitted, QList<int>({-1}));
    QVERIFY(rowsAtEmit.first() >= 0);
    QCOMPARE(list.CurrentLibId(), -1);
}

void TstFaceLibList::taskEventFlipsMarkKeepsSelection()
{
    FaceLibList list;
    list.SetLibType(0);
    std::list<CFaceTaskInfo> tasks;
    Svc()->FaceGetTaskList(0, tasks);
    QVERIFY(!tasks.empty());
    const long long lib = tasks.front().lLibId;
    // Every task on this library has to go; a single one left would keep it marked as in use.
    std::list<CBatchTaskResult> drop;
    for (const CFaceTaskInfo& task : tasks)
        if (task.lLibId == lib)
            drop.emplace_back(task.lId, -1);
    const int row = RowOf(list.Model(), lib);
    QCOMPARE(Node(list.Model(), row)->buttons.value(0).first, 0);
    // Picks a different library to select: row 1 if the watched one is in row 0, otherwise row 0.
    // This needs at least two libraries of kind 0.
    const long long other = Node(list.Model(), row == 0 ? 1 : 0)->bean.IdValue();
    Select(list, other);

    QCOMPARE(Svc()->FaceDeleteTaskInfoList(drop), 0);
    QVERIFY(SimControl::FlushEvents());
    // The row and node are looked up afresh on each poll, because the rebuild may replace the
    // node.
    QTRY_COMPARE_WITH_TIMEOUT(Node(list.Model(), RowOf(list.Model(), lib))->buttons.value(0).second,
        QStringLiteral(":/pic/button/dismonitor.png"), kServiceWaitMs);
    // The selection is compared by id, not by row, so it must survive the rebuild even if rows
    // move.
    QCOMPARE(list.Model()->GetCurrentId().toLongLong(), other);
    QCOMPARE(Rows(list.Model()), ServiceRows(0));
}

void TstFaceLibList::pressEmitsWithHiddenButtons()
{
    FaceLibList list;
    list.SetLibType(0);
    list.HideButtons();
    list.resize(400, 300);
    list.show();
    // A child of a window that is not shown is never visible, so without this the next check would
    // pass whether or not HideButtons worked. The row rectangles below also need a laid-out view.
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    QVERIFY(!list.findChild<QPushButton*>("ScenebtnAdd")->isVisible());
    auto* view = list.findChild<TreeViewEx*>("treeView");
    QSignalSpy spy(&list, &FaceLibList::query_lib);
    // Row 1, then row 0, then row 0 again: the third press hits the library already chosen and
    // must still emit.
    for (int row : {1, 0, 0}) {
        // visualRect is in viewport coordinates, so the mouse events go to the viewport and not to
        // the view.
        const QRect rect = view->visualRect(list.Model()->index(row, 0));
        QTest::mousePress(view->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
        QTest::mouseRelease(view->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
    }
    QCOMPARE(spy.count(), 3);  // every press, also on the library already chosen
    QCOMPARE(spy.at(0).at(0).toInt(), int(Node(list.Model(), 1)->bean.IdValue()));
    QCOMPARE(spy.at(2).at(0).toInt(), int(Node(list.Model(), 0)->bean.IdValue()));
}

HALVERN_TEST_MAIN(TstFaceLibList)
#include "tst_face_lib_list.moc"
} // namespace tst_face_lib_list
