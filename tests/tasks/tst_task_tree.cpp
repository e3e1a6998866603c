// The batch page of the task window: batches and their results from the stand-in's test
// controls, what each row shows, the expansion kept across resets, the filter, the
// button area of a task row, and the tree model's own operations.
#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest>

#include "download_fixture.h"
#include "task_tree_model.h"
#include "task_tree_view_ex.h"
#include "task_window.h"
#include "test_main.h"
#include "txt_err_code.h"
#include "ui_task_window.h"
#include "upgrade_delegate.h"

namespace tst_task_tree {

using namespace download_test;

namespace {

// The low 32 bits of these ids are 1 and 2, which is why the first test can ask for devices 1 and
// 2 itself and compare calls.
const long long kFirst = MakeChnId(1, 1);
const long long kSecond = MakeChnId(2, 3);

// The result of the lookup is not checked here: an id that is not found would leave the bean's own
// name, so callers test separately that the name is not empty.
QString ChannelName(long long id)
{
    CChannelBean chn;
    CServiceManager::GetInstance()->GetChnInfo(id, chn);
    return QString::fromStdString(chn.strName);
}

// Builds a device item with no parent, ready to be handed to AddTask. The name doubles as the
// address, so it shows up twice in a row's display text. The defaults describe a waiting device:
// state 1, progress 0. A succeeded one has state 0 and progress 100, a failed one state 2.
TaskTreeItem Device(int taskId, long long id, const QString& name, int state = 1, int progress = 0)
{
    TaskTreeItem item(nullptr);
    item.m_itemType = 2;
    item.m_taskId = taskId;
    item.m_devId = id;
    item.m_name = name;
    item.m_address = name;
    item.m_state = state;
    item.m_progress = progress;
    return item;
}

} // namespace

class TstTaskTree : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void batchAddsATaskWithWaitingDevices();
    void resultsFillTheDevicesAndTheTitle();
    void unknownResultsChangeNothing();
    void expansionIsKept();
    void emptyTaskIsHidden();
    void filterKeepsMatchingDevicesAndTheirTask();
    void buttonAreaOfATaskRow();
    void rowLayouts_data();
    void rowLayouts();
    void modelOperations();

private:
    // Raises through fn and waits until the window handled count reports.
    template <class Fn> void Raise(int count, Fn fn);
    // Batches are listed newest first, so row 0 is the last one started. Fetch the item again
    // after raising an event instead of holding the pointer.
    TaskTreeItem* TaskRow(int row) const { return m_window->BatchModel()->RootItem()->Child(row); }
    // Asks the delegate for a row's layout without painting, so texts and image names can be
    // compared as plain values. State_None means not hovered, which selects the "normal" button
    // images.
    UpgradeDelegate::Row Shown(int row) const
    {
        return UpgradeDelegate::Layout(*TaskRow(row), QRect(40, 0, 900, 30), QStyle::State_None);
    }

    DownloadCase m_case;
    TaskWindow* m_window = nullptr;
    QAbstractItemModelTester* m_tester = nullptr;
};

void TstTaskTree::initTestCase()
{
    UseTestZone();
}

void TstTaskTree::init()
{
    m_case.Start();
    m_window = new TaskWindow(nullptr);
    m_tester
        = new QAbstractItemModelTester(m_window->BatchModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    m_window->ShowTab(2);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    SimControl::ClearCalls();
}

// Undoes init in reverse: the tester watches the window's model and goes before the window, and
// the case stops last.
void TstTaskTree::cleanup()
{
    delete m_tester;
    m_tester = nullptr;
    delete m_window;
    m_window = nullptr;
    m_case.Stop();
}

// The spy is connected before fn runs, so no signal can slip past it. The count must match
// exactly; one event gives one update_status, however many devices it names. When the wait fails,
// the macro returns from this helper and the test carries on with its next line.
template <class Fn> void TstTaskTree::Raise(int count, Fn fn)
{
    QSignalSpy handled(m_window, &TaskWindow::update_status);
    fn();
    QTRY_COMPARE_WITH_TIMEOUT(handled.count(), count, kServiceWaitMs);
}

void TstTaskTree::batchAddsATaskWithWaitingDevices()
{
    Raise(1, [] { SimControl::RaiseBatchStart(7, {kFirst, kSecond}); });
    // Devices are read by the low 32 bits of each id.
    auto asked = [] {
        QStringList args;
        for (const SimControl::Call& c : SimControl::CallsOf("DevGetElement"))
            args << QString::fromStdString(c.args);
        return args;
    };
    // The window's reads are saved before the record is cleared; the two calls below then produce
    // the expected list. Comparing whole lists also checks the order and that no device is read
    // twice.
    const QStringList byWindow = asked();
    SimControl::ClearCalls();
    CDeviceBean dev;
    CServiceManager::GetInstance()->DevGetElement(1, dev);
    CServiceManager::GetInstance()->DevGetElement(2, dev);
    QCOMPARE(byWindow, asked());
    TaskTreeItem* task = TaskRow(0);
    QCOMPARE(task->m_taskId, 7);
    QCOMPARE(task->m_kind, 2);
    QCOMPARE(task->ChildCount(), 2);
    // Each row names its channel.
    const QStringList names{ChannelName(kFirst), ChannelName(kSecond)};
    // Without these two checks, empty or equal names would let the comparisons below pass even
    // with the rows swapped.
    QVERIFY(!names.at(0).isEmpty());
    QVERIFY(names.at(0) != names.at(1));
    for (int i = 0; i < 2; ++i) {
        const TaskTreeItem* device = task->Child(i);
        QCOMPARE(device->m_name, names.at(i));
        QCOMPARE(device->m_status, QString("Waiting"));
        QCOMPARE(device->m_state, 1);
        QCOMPARE(device->m_progress, 0);
        QCOMPARE(device->m_itemType, 2);
        QCOMPARE(device->m_taskId, 7);
    }
    // The item keeps the full channel id, although the device was read by its low 32 bits. Later
    // results are matched to rows by this id.
    QCOMPARE(task->Child(1)->m_devId, kSecond);
    QVERIFY(m_window->Form()->treeView_device->isExpanded(m_window->BatchModel()->index(0, 0)));
    m_case.notices()->Settle(1);
    QCOMPARE(m_case.notices()->texts, QStringList{"Started to configure recording schedules."});
    QCOMPARE(m_case.notices()->types, QList<int>{3});

    // With both devices waiting, the average is 0 and the row offers the stop button.
    const UpgradeDelegate::Row row = Shown(0);
    QCOMPARE(row.title, QString("Recording Schedule Configuration(2 Items)"));
    QVERIFY(row.pending);
    QCOMPARE(row.average, 0);
    QCOMPARE(row.buttonImage, QString(":/pic/bigbtn/download_stop_normal.png"));
}

void TstTaskTree::resultsFillTheDevicesAndTheTitle()
{
    // Three devices, so that one result leaves the batch unfinished; kSecond is the middle row.
    Raise(1, [] { SimControl::RaiseBatchStart(7, {kFirst, kSecond, MakeChnId(3, 1)}); });
    Raise(1, [] { SimControl::RaiseBatchResult(7, kSecond, 0); });
    QCOMPARE(TaskRow(0)->Child(1)->m_status, QString("Succeeded."));
    QCOMPARE(TaskRow(0)->Child(1)->m_state, 0);
    QCOMPARE(TaskRow(0)->Child(1)->m_progress, 100);
    QVERIFY(Shown(0).pending);
    // One device at 100 and two at 0 give 100 / 3 = 33, rounded down.
    QCOMPARE(Shown(0).average, 33);

    // Two events in one call, hence the count of 2. The batch is complete only after both.
    Raise(2, [] {
        SimControl::RaiseBatchResult(7, kFirst, 2026);
        SimControl::RaiseBatchResult(7, MakeChnId(3, 1), 0);
    });
    // A result code other than 0 makes the device failed, state 2, with the code's text as its
    // status.
    QCOMPARE(TaskRow(0)->Child(0)->m_status, TxtErrCode::GetInstance()->GetErrorText(2026));
    QVERIFY(!TaskRow(0)->Child(0)->m_status.isEmpty());
    QCOMPARE(TaskRow(0)->Child(0)->m_state, 2);
    // A failed device counts as done, so the batch is no longer pending: the result line replaces
    // the average, and the stop button goes.
    const UpgradeDelegate::Row done = Shown(0);
    QVERIFY(!done.pending);
    QCOMPARE(done.result, QString("2 succeeded, 1 failed."));
    QCOMPARE(done.title, QString("Recording Schedule Configuration(3 Items)"));
    QVERIFY(done.buttonImage.isEmpty());
}

void TstTaskTree::unknownResultsChangeNothing()
{
    Raise(1, [] { SimControl::RaiseBatchStart(7, {kFirst}); });
    // Connected after the batch start, whose own reset must not be counted.
    QSignalSpy resets(m_window->BatchModel(), &QAbstractItemModel::modelReset);
    // The first result names a batch that does not exist, the second a channel that is not in
    // batch 7. Both still give update_status, so the checks below run after the window has dealt
    // with them.
    Raise(2, [] {
        SimControl::RaiseBatchResult(8, kFirst, 0);
        SimControl::RaiseBatchResult(7, kSecond, 0);
    });
    QCOMPARE(TaskRow(0)->Child(0)->m_state, 1);
    QCOMPARE(TaskRow(0)->Child(0)->m_status, QString("Waiting"));
    QCOMPARE(resets.count(), 0);
    QVERIFY(m_window->Form()->treeView_device->isExpanded(m_window->BatchModel()->index(0, 0)));
}

void TstTaskTree::expansionIsKept()
{
    TaskTreeViewEx* view = m_window->Form()->treeView_device;
    TaskTreeModel* model = m_window->BatchModel();
    Raise(1, [] { SimControl::RaiseBatchStart(1, {kFirst}); });
    Raise(1, [] { SimControl::RaiseBatchStart(2, {kSecond}); });
    // The operator collapses the first batch (now the second row).
    view->collapse(model->index(1, 0));
    // Collapsing in the view is written into the item as well, and it is from there that the state
    // can be restored after a reset.
    QVERIFY(!TaskRow(1)->m_expanded);
    // Mind the image names: a collapsed row shows tree_unfold.png and an open one tree_fold.png.
    QCOMPARE(Shown(1).foldImage, QString(":/pic/tree/tree_unfold.png"));
    QCOMPARE(Shown(0).foldImage, QString(":/pic/tree/tree_fold.png"));
    // The new batch goes on top and pushes the others down: batch 2 is now row 1 and the collapsed
    // batch 1 is row 2. Expansion has to follow the batch, not the row number.
    Raise(1, [] { SimControl::RaiseBatchStart(3, {kFirst, kSecond}); });
    QCOMPARE(TaskRow(0)->m_taskId, 3);
    QVERIFY(view->isExpanded(model->index(0, 0)));
    QVERIFY(view->isExpanded(model->index(1, 0)));
    QVERIFY(!view->isExpanded(model->index(2, 0)));
    // A result keeps them as they are.
    Raise(1, [] { SimControl::RaiseBatchResult(2, kSecond, 0); });
    QVERIFY(view->isExpanded(model->index(0, 0)));
    QVERIFY(view->isExpanded(model->index(1, 0)));
    QVERIFY(!view->isExpanded(model->index(2, 0)));
    QVERIFY(!TaskRow(2)->m_expanded);
}

void TstTaskTree::emptyTaskIsHidden()
{
    TaskTreeViewEx* view = m_window->Form()->treeView_device;
    // A batch without channels still gets a row in the model; the view hides it.
    Raise(1, [] { SimControl::RaiseBatchStart(1, {}); });
    QVERIFY(view->isRowHidden(0, QModelIndex()));
    Raise(1, [] { SimControl::RaiseBatchStart(2, {kFirst}); });
    // The new batch takes row 0 and the empty one moves to row 1, so the hidden flag must move
    // along with it.
    QVERIFY(!view->isRowHidden(0, QModelIndex()));
    QVERIFY(view->isRowHidden(1, QModelIndex()));
    // A result for another batch refreshes the view and must not bring the empty row back.
    Raise(1, [] { SimControl::RaiseBatchResult(2, kFirst, 0); });
    QVERIFY(view->isRowHidden(1, QModelIndex()));
}

void TstTaskTree::filterKeepsMatchingDevicesAndTheirTask()
{
    TaskTreeViewEx* view = m_window->Form()->treeView_device;
    TaskTreeModel* model = m_window->BatchModel();
    QList<TaskTreeItem> first{Device(1, 11, "Gate-Cam"), Device(1, 12, "Yard-Cam")};
    QList<TaskTreeItem> second{Device(2, 21, "Hall-Cam")};
    model->AddTask(1, first, 2);
    model->AddTask(2, second, 2);
    // A reset makes attached views read the model again, so both tasks are in the view before the
    // filter is set.
    model->BeginReset();
    model->EndReset();
    // Rows: task 2 (Hall), task 1 (Gate, Yard).
    model->SetFilter("Yard");
    // Task 2 has no device that matches and disappears whole. Task 1 stays for Yard-Cam, with
    // Gate-Cam hidden beneath it.
    QVERIFY(view->isRowHidden(0, QModelIndex()));
    QVERIFY(!view->isRowHidden(1, QModelIndex()));
    QVERIFY(view->isRowHidden(0, model->index(1, 0)));
    QVERIFY(!view->isRowHidden(1, model->index(1, 0)));
    // Matching is case sensitive: "yard" does not find "Yard-Cam", so task 1 goes too.
    model->SetFilter("yard");
    QVERIFY(view->isRowHidden(1, QModelIndex()));
    model->SetFilter(QString());
    QVERIFY(!view->isRowHidden(0, QModelIndex()));
    QVERIFY(!view->isRowHidden(1, QModelIndex()));
    QVERIFY(!view->isRowHidden(0, model->index(1, 0)));
}

void TstTaskTree::buttonAreaOfATaskRow()
{
    TaskTreeViewEx* view = m_window->Form()->treeView_device;
    Raise(1, [] { SimControl::RaiseBatchStart(1, {kFirst}); });
    const QRect task = view->visualRect(m_window->BatchModel()->index(0, 0));
    const QRect device = view->visualRect(m_window->BatchModel()->index(0, 0, m_window->BatchModel()->index(0, 0)));
    QCOMPARE(task.height(), 30);
    QCOMPARE(device.height(), 30);
    // A point 20 pixels from the view's right edge lies in the button area of a task row.
    const QPoint button(view->width() - 20, task.center().y());
    // Moving to the middle of the row first sets a known arrow cursor, so the change to the hand
    // is caused by the button area.
    QTest::mouseMove(view->viewport(), QPoint(view->width() / 2, task.center().y()));
    QTRY_COMPARE_WITH_TIMEOUT(view->cursor().shape(), Qt::ArrowCursor, kServiceWaitMs);
    QTest::mouseMove(view->viewport(), button);
    QTRY_COMPARE_WITH_TIMEOUT(view->cursor().shape(), Qt::PointingHandCursor, kServiceWaitMs);
    // The same distance from the right edge, but on a device row, where there is no button area.
    QTest::mouseMove(view->viewport(), QPoint(view->width() - 20, device.center().y()));
    QTRY_COMPARE_WITH_TIMEOUT(view->cursor().shape(), Qt::ArrowCursor, kServiceWaitMs);

    SimControl::ClearCalls();
    // Has to come before the press. QtTest fails the test if the announced message never arrives,
    // so this also proves the click was recognised.
    QTest::ignoreMessage(QtDebugMsg, "Click");
    QTest::mousePress(view->viewport(), Qt::LeftButton, Qt::NoModifier, button);
    QTest::mouseRelease(view->viewport(), Qt::LeftButton, Qt::NoModifier, button);
    // The click is only logged: no library call is made and the batch stays as it was.
    QVERIFY(SimControl::Calls().empty());
    QCOMPARE(TaskRow(0)->ChildCount(), 1);
    QCOMPARE(TaskRow(0)->Child(0)->m_state, 1);
}

// A button is given by file name alone and is empty where none is drawn. A title of "2 Items)" is
// the count with no kind text before it.
void TstTaskTree::rowLayouts_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("itemType");
    QTest::addColumn<int>("progress"); // of each of two devices, all done when 100
    QTest::addColumn<bool>("hovered");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("button");
    QTest::newRow("schedule, pending, hovered") << 2 << 2 << 0 << true << "Recording Schedule Configuration(2 Items)"
                                                << "download_stop_active.png";
    QTest::newRow("alarm configuration, done") << 3 << 2 << 100 << false << "Alarm Configuration(2 Items)"
                                               << "";
    // Among the finished cases this is the one with a button: kind 1 offers to open the folder,
    // kinds 0 and 3 offer nothing.
    QTest::newRow("category 1, done, hovered") << 1 << 0 << 100 << true << "2 Items)"
                                               << "open_folder_active.png";
    QTest::newRow("category 0, done") << 0 << 1 << 100 << false << "2 Items)"
                                      << "";
    // Pending like the first case, yet an unlisted kind gets neither title nor stop button.
    QTest::newRow("other kind: no title") << 5 << 2 << 0 << false << QString() << "";
}

void TstTaskTree::rowLayouts()
{
    QFETCH(int, kind);
    QFETCH(int, itemType);
    QFETCH(int, progress);
    QFETCH(bool, hovered);
    QFETCH(QString, title);
    QFETCH(QString, button);
    TaskTreeModel model(nullptr);
    // The state is derived from the progress so that the two agree: 100 goes with state 0,
    // anything else with waiting.
    const int state = progress == 100 ? 0 : 1;
    TaskTreeItem device = Device(1, 5, "Dev", state, progress);
    device.m_itemType = itemType;
    device.m_curVersion = "V1";
    device.m_newVersion = "V2";
    device.m_status = "Waiting";
    TaskTreeItem* task = model.AddTask(1, {device, device}, kind);
    const QStyle::State state2 = hovered ? QStyle::State_MouseOver : QStyle::State_None;
    const UpgradeDelegate::Row row = UpgradeDelegate::Layout(*task, QRect(40, 30, 900, 30), state2);
    QVERIFY(row.taskRow);
    QCOMPARE(row.fill, QColor(0x192433));
    // The row's rectangle starts at 40, but the fill reaches back to 0 and covers the indentation.
    QCOMPARE(row.fillRect.left(), 0);
    QCOMPARE(row.title, title);
    QCOMPARE(row.buttonImage, button.isEmpty() ? QString() : ":/pic/bigbtn/" + button);
    // The rectangle's right edge is 40 + 900 - 1 = 939 and its bottom 59. The button is thus at x
    // = 907 and y = 30 + (-2) / 2 = 29, one pixel above the row's top.
    if (!button.isEmpty())
        QCOMPARE(row.buttonPos, QPoint(939 - 32, 30 + (59 - 30 - 31) / 2));

    // The device row: versions only for item type 0; the status at the right.
    const UpgradeDelegate::Row dev = UpgradeDelegate::Layout(*task->Child(0), QRect(80, 60, 860, 30), state2);
    QVERIFY(!dev.taskRow);
    // Hovering changes the fill of a device row, while the task row above keeps one colour in both
    // cases.
    QCOMPARE(dev.fill, hovered ? QColor(0x5a7091) : QColor(0x404d61));
    QCOMPARE(dev.name, QString("Dev"));
    QCOMPARE(dev.status, QString("Waiting"));
    // Measured from the right edge, 80 + 860 - 1 = 939: the status runs from x = 707 to 907, both
    // included, over the row's full height.
    QCOMPARE(dev.statusRect, QRect(QPoint(939 - 232, 60), QPoint(939 - 32, 89)));
    QCOMPARE(dev.curVersion, itemType == 0 ? QString("Current VersionV1") : QString());
    QCOMPARE(dev.newVersion, itemType == 0 ? QString("New VersionV2") : QString());
    const UpgradeDelegate::Row selected
        = UpgradeDelegate::Layout(*task->Child(0), QRect(80, 60, 860, 30), QStyle::State_Selected);
    QCOMPARE(selected.fill, QColor(0x4f6381));
}

void TstTaskTree::modelOperations()
{
    TaskTreeModel model(nullptr);
    // Checks the model's consistency on its signals throughout the test, so structural changes
    // have to be announced correctly.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    // Rows come only from AddTask: insertRows makes and announces none.
    QVERIFY(!model.insertRows(0, 2));
    QCOMPARE(inserted.count(), 0);
    QCOMPARE(model.rowCount(), 0);

    model.BeginReset();
    // Each task is put in front of the earlier ones, so task 2 ends up as row 0 and task 1 as row
    // 1. Devices keep the order given: b, C, a.
    model.AddTask(1, {Device(1, 3, "b"), Device(1, 4, "C"), Device(1, 5, "a")}, 2);
    model.AddTask(2, {Device(2, 6, "x")}, 2);
    model.EndReset();
    QCOMPARE(model.rowCount(), 2);
    // A task row has no name of its own, so its text begins with the line break.
    QCOMPARE(model.index(1, 0).data().toString(), QString("\nDevType: Address:"));
    QCOMPARE(model.index(0, 0, model.index(1, 0)).data().toString(), QString("b\nDevType: Address:b"));
    QVERIFY(!model.index(0, 0).data(Qt::DecorationRole).isValid());
    // For a device, FindIndex returns the index of its task row, not of the device itself.
    QCOMPARE(model.FindIndex(model.RootItem()->Child(1)->Child(2)), model.index(1, 0));
    QVERIFY(!model.FindIndex(nullptr).isValid());
    TaskTreeItem stranger(nullptr);
    stranger.m_taskId = 9;
    QVERIFY(!model.FindIndex(&stranger).isValid());

    QList<TaskTreeItem*> all;
    // Returns the number of top rows and appends the items depth first: task 2, x, task 1, b, C,
    // a. That is 2 returned and 6 in the list.
    QCOMPARE(model.CollectItems(nullptr, all), 2);
    QCOMPARE(all.size(), 6);
    QCOMPARE(all.at(1)->m_name, QString("x"));
    QVERIFY(model.IsTopLevel(all.at(0)));
    QVERIFY(!model.IsTopLevel(all.at(1)));

    // The order ignores case: a, b, C. Sorting by character code would put C first.
    model.SortByName(model.RootItem()->Child(1));
    QCOMPARE(model.RootItem()->Child(1)->Child(0)->m_name, QString("a"));
    QCOMPARE(model.RootItem()->Child(1)->Child(2)->m_name, QString("C"));

    // A count of 0 and the removal of a top row are both refused. Taking two of task 1's three
    // devices works.
    QVERIFY(!model.removeRows(0, 0, model.index(1, 0)));
    QVERIFY(!model.removeRows(0, 1, QModelIndex()));
    QVERIFY(model.removeRows(1, 2, model.index(1, 0)));
    QCOMPARE(model.rowCount(model.index(1, 0)), 1);

    // Categories are not rows.
    TaskTreeItem versioned = Device(0, 1, "v");
    versioned.m_itemType = 0;
    QVERIFY(model.AddToCategory(versioned));
    // This item differs from the accepted one in its name and in its item type, 2 instead of 0.
    QVERIFY(!model.AddToCategory(Device(0, 1, "w")));
    QCOMPARE(model.rowCount(), 2);
    model.BeginReset();
    // Task 2 had the single device x, so the two added children bring it to 3.
    model.AddEmptyChildren({Device(0, 1, "e"), Device(0, 1, "f")}, model.RootItem()->Child(0));
    model.EndReset();
    QCOMPARE(model.rowCount(model.index(0, 0)), 3);
    model.Clear();
    QCOMPARE(model.rowCount(), 0);
    // An invalid index is accepted by setData, which returns true, although flags reports nothing
    // for it.
    QVERIFY(model.setData(QModelIndex(), 1));
    QCOMPARE(model.flags(QModelIndex()), Qt::NoItemFlags);
}

// The class with Q_OBJECT is declared in a .cpp file, so the moc output has to be included after
// it.
HALVERN_TEST_MAIN(TstTaskTree)
#include "tst_task_tree.moc"
} // namespace tst_task_tree
