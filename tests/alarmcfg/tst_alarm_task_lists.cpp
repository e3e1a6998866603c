// The task tree, the plan wizard's wall step and the task list on the demo site: the
// tree's walls and tasks, one chosen task per wall, rebuilds on task events and after an
// accepted editor, failing lists; the step's play time and entries; the list's columns,
// tick checks, deletion, editor results, ticking under a filter, and ids above 2^31.
#include <QAbstractItemModelTester>
#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>
#include <atomic>

#include "alarm_config_link_wall.h"
#include "alarm_config_wall.h"
#include "alarm_task_panel.h"
#include "svc_events.h"
#include "table_view_ex.h"
#include "test_main.h"
#include "tree_item.h"
#include "tree_model.h"
#include "tree_view_ex.h"
#include "ui_alarm_config_link_wall.h"
#include "ui_alarm_config_wall.h"
#include "wall_task_fixture.h"

namespace tst_alarm_task_lists {

using namespace WallTaskFixture;

using Items = QList<QPair<qint64, int>>;

namespace {

// 2^31 is one above the largest signed 32-bit value, 2147483647, so an id cut to int anywhere on
// its way would turn negative. It is also the first id a site with big ids gives out, which
// idsAbove32Bits checks before it relies on it.
const long long kBigId = 1LL << 31;

// Sees an event of group 12 after every observer attached before it, and tells the GUI
// thread behind every signal those observers queued meanwhile.
class Marker : public IObserver<CEventBean>
{
public:
    // The place in the observer list is taken here, so a test has to construct its panel before
    // its Marker. The other way round, Pass could return before the panel had queued its rebuild.
    Marker() { Svc()->AttachServiceEvent(this, SvcEvent::AlarmPlans::kGroup); }
    ~Marker() override { Svc()->DetachServiceEvent(this, SvcEvent::AlarmPlans::kGroup); }
    void Update(CEventBean& event) override
    {
        // Other types of the group are ignored, so real task changes never end a wait early. The
        // count goes up in a queued call on the GUI thread, and Qt runs that after the calls
        // queued there earlier.
        if (event.nType == kType)
            QMetaObject::invokeMethod(
                qApp, [this] { ++m_seen; }, Qt::QueuedConnection);
    }
    // Raises the marker and waits until the GUI thread is behind it.
    bool Pass()
    {
        // Read before the event is raised; read afterwards, it might already include this marker,
        // and the wait would run into its timeout.
        const int before = m_seen;
        SimControl::RaiseEvent(SvcEvent::AlarmPlans::kGroup, kType);
        // qWaitFor keeps processing events, which is what lets the queued increment run. The
        // result is false if the marker does not arrive within kServiceWaitMs.
        return QTest::qWaitFor([&] { return m_seen > before; }, kServiceWaitMs);
    }

private:
    // Has to stay a type that the panel does not take for a task change, or the marker itself
    // would add a call to the counts it is there to settle.
    static constexpr int kType = 70;
    std::atomic<int> m_seen{0};
};

// "wall(child, child*)" per wall node, a chosen task marked with "*".
QString Tree(TreeModel* model)
{
    QStringList walls;
    for (int w = 0; w < model->rowCount(); ++w) {
        const QModelIndex wall = model->index(w, 0);
        QStringList tasks;
        for (int t = 0; t < model->rowCount(wall); ++t) {
            const TreeItem* node = static_cast<TreeItem*>(model->index(t, 0, wall).internalPointer());
            // The choice is read from the icon, the way a user sees it, so Tree also proves that
            // the icon follows the choice. Only the end of the path is compared.
            tasks << node->bean.name + (node->icon.endsWith(QLatin1String("radiobox_checked.png")) ? "*" : "");
        }
        // Both values go into one arg call, so a percent sign in a wall name is not taken for a
        // place marker. A wall without tasks comes out as "Card Wall()".
        walls << QStringLiteral("%1(%2)").arg(model->data(wall).toString(), tasks.join(','));
    }
    return walls.join(' ');
}

// Finds a wall or task by its exact display text at any depth. The search ends at the first hit,
// so the names a test looks up have to be unique in the tree.
QModelIndex Node(TreeModel* model, const QString& name)
{
    const QModelIndexList found
        = model->match(model->index(0, 0), Qt::DisplayRole, name, 1, Qt::MatchExactly | Qt::MatchRecursive);
    // value(0) gives an invalid index when nothing matched, which Click turns into a failure that
    // names the node.
    return found.value(0);
}

// Calls the panel's slot directly, so no window has to be shown. The default -1 stands for a click
// on the node itself and not on one of its buttons. A failed QVERIFY2 leaves only this helper: the
// test counts as failed but runs on.
void Click(AlarmTaskPanel& panel, const QString& name, long button = -1)
{
    QModelIndex index = Node(panel.Model(), name);
    QVERIFY2(index.isValid(), qPrintable(name));
    panel.on_pushTreeItemButton(button, index);
}

QList<qint64> Chosen(AlarmTaskPanel& panel)
{
    QList<qint64> tasks;
    panel.GetSelTasks(tasks);
    return tasks;
}

// Goes straight to the service, like a change made outside the widget under test. The service
// writes the new id into the bean it is given; -1 reports a refusal, so callers check for a result
// above 0.
qint64 AddTask(qint64 wall, const std::string& name)
{
    CVideoWallScene task;
    task.lWallId = wall;
    task.strName = name;
    return Svc()->AlarmAddTask(task) == 0 ? task.lSceneId : -1;
}

// Keeps the order of the items, which matters: the step keeps the first task of a wall and takes
// its play time from the last entry.
std::list<CLinkWallBean> Entries(const Items& items)
{
    std::list<CLinkWallBean> out;
    for (const auto& item : items) {
        CLinkWallBean b;
        b.lTaskId = item.first;
        b.nPlayTime = item.second;
        out.push_back(b);
    }
    return out;
}

// The step's entries as "task@time", in the order the step gives them. The list starts with a
// stale entry, so a step that appended would show an extra "77@1".
QStringList Stored(AlarmConfigLinkWall& step)
{
    std::list<CLinkWallBean> out = Entries({{77, 1}}); // replaced, not appended to
    step.GetLinkActions(out);
    QStringList texts;
    for (const CLinkWallBean& b : out)
        texts << QStringLiteral("%1@%2").arg(b.lTaskId).arg(b.nPlayTime);
    return texts;
}

// The list's rows as "name|wall".
QStringList Rows(AlarmConfigWall& list)
{
    QStringList rows;
    AlarmConfigWallModel* model = list.Model();
    // Column 0 is the tick, so the texts start at column 1. The rows come from the model and not
    // from the view, so rows hidden by a filter are included.
    for (int r = 0; r < model->rowCount(); ++r)
        rows << model->index(r, 1).data().toString() + "|" + model->index(r, 2).data().toString();
    return rows;
}

// Sets the tick through the model, as the check box delegate would. A name that is not listed
// changes nothing and reports nothing, so a misspelt name shows up only in the test's later
// checks.
void Tick(AlarmConfigWall& list, const QString& name)
{
    AlarmConfigWallModel* model = list.Model();
    for (int r = 0; r < model->rowCount(); ++r)
        if (model->index(r, 1).data().toString() == name)
            model->setData(model->index(r, 0), Qt::Checked, Qt::CheckStateRole);
}

// The click runs the connected slots before it returns. A DialogWatch that is to answer a dialog
// opened by the button therefore has to exist before this call.
void Press(QPushButton* button)
{
    button->click();
}

} // namespace

// Each test works on its own demo site with tasks 1 (Gate to PZ) and 2 (Yard to PZ) on wall 2 and
// task 3 (Lobby to DC) on wall 1. The literal ids in the expectations rest on this.
class TstAlarmTaskLists : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void treeOfWallsAndTasks();
    void clicksChooseOnePerWall();
    void setSelTasks_data();
    void setSelTasks();
    void onlyTaskEventsRebuild();
    void failingListsLeaveTreeEmpty_data();
    void failingListsLeaveTreeEmpty();
    void editorFromNode_data();
    void editorFromNode();

    void playTime_data();
    void playTime();
    void stepEntries_data();
    void stepEntries();

    void listColumns();
    void editNeedsOneTick_data();
    void editNeedsOneTick();
    void deletion_data();
    void deletion();
    void reloadKeepsTicksOfListedTasks();
    void editorResultAndTicks_data();
    void editorResultAndTicks();
    void tickAllUnderFilter_data();
    void tickAllUnderFilter();
    void idsAbove32Bits();

private:
    std::unique_ptr<TaskSite> m_case;
};

// Runs before every test function and every data row, so a row may delete or rename tasks without
// touching the next one.
void TstAlarmTaskLists::init()
{
    m_case.reset(new TaskSite);
    QVERIFY(m_case->Start());
}

// Also runs after a failed test. The widgets are locals of the test function, so they are gone
// before the site they talk to.
void TstAlarmTaskLists::cleanup()
{
    m_case.reset();
}

void TstAlarmTaskLists::treeOfWallsAndTasks()
{
    AlarmTaskPanel panel;
    // Attached while the model is still empty, so the tester also follows the row changes of the
    // first fill.
    QAbstractItemModelTester tester(panel.Model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    // Constructing the panel loads nothing; the tree needs RefreshTree or a task event.
    QCOMPARE(panel.Model()->rowCount(), 0);
    panel.RefreshTree();
    QCOMPARE(Tree(panel.Model()), QStringLiteral("Card Wall() DC Wall(Lobby to DC) PZ Wall(Gate to PZ,Yard to PZ)"));
    const TreeItem* wall = static_cast<TreeItem*>(Node(panel.Model(), "PZ Wall").internalPointer());
    QCOMPARE(wall->icon, QStringLiteral(":/pic/tree_node/wall.png"));
    QCOMPARE(wall->buttons.value(0).first, int(AlarmTaskPanel::kAddButton));
    const TreeItem* task = static_cast<TreeItem*>(Node(panel.Model(), "Gate to PZ").internalPointer());
    QCOMPARE(task->bean.nodeType, AlarmTaskPanel::kTaskNodeType);
    QCOMPARE(task->buttons.value(0).first, int(AlarmTaskPanel::kEditButton));
    // The unticked radio icon: loading the tree chooses no task.
    QCOMPARE(task->icon, QStringLiteral(":/pic/widget/radiobox.png"));
}

void TstAlarmTaskLists::clicksChooseOnePerWall()
{
    AlarmTaskPanel panel;
    panel.RefreshTree();
    // Gate and Yard share the PZ wall, so the second click moves the mark from Gate to Yard. Lobby
    // is on the DC wall and leaves the choice on PZ alone.
    Click(panel, "Gate to PZ");
    QCOMPARE(Tree(panel.Model()), QStringLiteral("Card Wall() DC Wall(Lobby to DC) PZ Wall(Gate to PZ*,Yard to PZ)"));
    Click(panel, "Yard to PZ");
    Click(panel, "Lobby to DC");
    QCOMPARE(Tree(panel.Model()), QStringLiteral("Card Wall() DC Wall(Lobby to DC*) PZ Wall(Gate to PZ,Yard to PZ*)"));
    // By wall id (DC 1, PZ 2), not by the order of the clicks.
    QCOMPARE(Chosen(panel), (QList<qint64>{3, 2}));
    // A second click on a chosen task takes the choice back, so a wall can end up with none.
    Click(panel, "Yard to PZ");
    QCOMPARE(Chosen(panel), QList<qint64>{3});
    // A click on a wall only rebuilds.
    Click(panel, "PZ Wall");
    QCOMPARE(Chosen(panel), QList<qint64>{3});
    QCOMPARE(Tree(panel.Model()), QStringLiteral("Card Wall() DC Wall(Lobby to DC*) PZ Wall(Gate to PZ,Yard to PZ)"));
}

void TstAlarmTaskLists::setSelTasks_data()
{
    QTest::addColumn<QList<qint64>>("given");
    QTest::addColumn<QList<qint64>>("chosen");

    // Task 3 is on wall 1 and task 1 on wall 2, so the given order 1, 3 comes back as 3, 1.
    QTest::newRow("two walls, by wall id") << QList<qint64>{1, 3} << QList<qint64>{3, 1};
    QTest::newRow("two tasks of one wall: the first") << QList<qint64>{2, 1} << QList<qint64>{2};
    QTest::newRow("unknown id dropped") << QList<qint64>{99, 1} << QList<qint64>{1};
    // 2^32 + 1 is 4294967297, whose lower 32 bits are 1. An id compared as int would choose "Gate
    // to PZ" here.
    QTest::newRow("task 1 + 2^32 is not task 1") << QList<qint64>{(1LL << 32) + 1} << QList<qint64>{};
    QTest::newRow("none") << QList<qint64>{} << QList<qint64>{};
}

void TstAlarmTaskLists::setSelTasks()
{
    QFETCH(QList<qint64>, given);
    QFETCH(QList<qint64>, chosen);

    AlarmTaskPanel panel;
    panel.RefreshTree();
    // Chooses task 3 beforehand. The rows that expect a result without 3 thereby show that
    // SetSelTasks replaces the earlier choice, and the row "none" shows that an empty list clears
    // it.
    Click(panel, "Lobby to DC");
    panel.SetSelTasks(given);
    QCOMPARE(Chosen(panel), chosen);
}

void TstAlarmTaskLists::onlyTaskEventsRebuild()
{
    AlarmTaskPanel panel;
    // Declared after the panel so that it is attached after it; see Marker.
    Marker marker;
    SimControl::ClearCalls();
    // This type must not load anything. With the two task events after it, three loads would mean
    // that the panel reacts to it as well.
    SimControl::RaiseEvent(SvcEvent::AlarmPlans::kGroup, SvcEvent::AlarmPlans::kChanged);
    SimControl::RaiseEvent(SvcEvent::AlarmPlans::kGroup, SvcEvent::AlarmPlans::kTasksChanged);
    SimControl::RaiseEvent(SvcEvent::AlarmPlans::kGroup, SvcEvent::AlarmPlans::kTasksChanged);
    QVERIFY(marker.Pass());
    // The count is exact only because Pass has put the GUI thread behind all three events. It also
    // shows that two task events in a row are not merged into one load.
    QCOMPARE(CallCount("AlarmGetAllTasks"), 2);
    QCOMPARE(Tree(panel.Model()), QStringLiteral("Card Wall() DC Wall(Lobby to DC) PZ Wall(Gate to PZ,Yard to PZ)"));

    // A task added elsewhere shows up through its event.
    QVERIFY(AddTask(kCardWall, "Card task") > 0);
    // The event arrives some time after AddTask has returned, so the tree is polled instead of
    // compared once.
    QTRY_COMPARE_WITH_TIMEOUT(Tree(panel.Model()),
        QStringLiteral("Card Wall(Card task) DC Wall(Lobby to DC) PZ Wall(Gate to PZ,Yard to PZ)"), kServiceWaitMs);
}

void TstAlarmTaskLists::failingListsLeaveTreeEmpty_data()
{
    QTest::addColumn<QString>("operation");
    QTest::newRow("walls") << "VideoWallGetList";
    QTest::newRow("tasks") << "AlarmGetAllTasks";
}

void TstAlarmTaskLists::failingListsLeaveTreeEmpty()
{
    QFETCH(QString, operation);

    AlarmTaskPanel panel;
    // Fills the tree first, so that the empty tree at the end means it was cleared by the failure
    // and not merely never filled.
    panel.RefreshTree();
    SimControl::ForceResult(operation.toStdString(), 2005, 1);
    panel.RefreshTree();
    QCOMPARE(panel.Model()->rowCount(), 0);
    m_case->notices->Settle(0);
    // A failing list is silent: the tree goes empty, but the user gets no message.
    QVERIFY(m_case->notices->texts.isEmpty());
}

void TstAlarmTaskLists::editorFromNode_data()
{
    QTest::addColumn<QString>("node");
    QTest::addColumn<int>("button");
    QTest::addColumn<bool>("accept");
    QTest::addColumn<QString>("name"); // the editor's name on opening

    QTest::newRow("wall add, OK") << "Card Wall" << int(AlarmTaskPanel::kAddButton) << true << "";
    QTest::newRow("wall add, Cancel") << "Card Wall" << int(AlarmTaskPanel::kAddButton) << false << "";
    QTest::newRow("task edit, OK") << "Yard to PZ" << int(AlarmTaskPanel::kEditButton) << true << "Yard to PZ";
    QTest::newRow("task edit, Cancel") << "Yard to PZ" << int(AlarmTaskPanel::kEditButton) << false << "Yard to PZ";
}

void TstAlarmTaskLists::editorFromNode()
{
    QFETCH(QString, node);
    QFETCH(int, button);
    QFETCH(bool, accept);
    QFETCH(QString, name);

    AlarmTaskPanel panel;
    panel.RefreshTree();
    // The save succeeds without storing, so no task event rebuilds the tree meanwhile.
    SimControl::ForceResult(button == AlarmTaskPanel::kAddButton ? "AlarmAddTask" : "AlarmModifyTask", 0, 1);
    // Placed after the first RefreshTree, so that the count at the end holds just the loads the
    // editor caused.
    SimControl::ClearCalls();
    QString opened;
    QString wall;
    // The editor is answered from inside the Click below, so the watch has to be set up first. The
    // opening values are read before the name is overwritten.
    DialogWatch watch1("AlarmConfigWallDlg", [&](QDialog* dlg) {
        opened = dlg->findChild<QLineEdit*>(QStringLiteral("oNameEdit"))->text();
        wall = dlg->findChild<QComboBox*>(QStringLiteral("cbxWall"))->currentText();
        dlg->findChild<QLineEdit*>(QStringLiteral("oNameEdit"))->setText(QStringLiteral("New"));
        dlg->findChild<QPushButton*>(accept ? QStringLiteral("btnOk") : QStringLiteral("btnCancel"))->click();
    });
    Click(panel, node, button);
    QCOMPARE(opened, name);
    // An add opens on the clicked wall, an edit on the wall of the task. This check also catches
    // an editor that never opened: opened would still be empty, as the add rows expect, but wall
    // would be empty too.
    QCOMPARE(wall, button == AlarmTaskPanel::kAddButton ? node : QStringLiteral("PZ Wall"));
    QCOMPARE(CallCount("AlarmGetAllTasks"), accept ? 1 : 0);
}

void TstAlarmTaskLists::playTime_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("stored");

    // The time is held between 30 and 3600. An empty field is not pulled up to 30; it stays empty
    // and is stored as 0.
    QTest::newRow("below the range") << "10"
                                     << "30" << 30;
    QTest::newRow("above the range") << "5000"
                                     << "3600" << 3600;
    QTest::newRow("inside") << "120"
                            << "120" << 120;
    QTest::newRow("empty stores 0") << ""
                                    << "" << 0;
}

void TstAlarmTaskLists::playTime()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(int, stored);

    AlarmConfigLinkWall step;
    QCOMPARE(step.Form()->oTime->text(), QStringLiteral("60"));
    std::list<CLinkWallBean> entries = Entries({{1, 60}, {3, 60}});
    step.SetLinkActions(entries);
    step.Form()->oTime->setText(typed);
    // setText does not emit editingFinished, which a user causes by leaving the field or pressing
    // Enter, so the test emits it to set off the range check.
    emit step.Form()->oTime->editingFinished();
    QCOMPARE(step.Form()->oTime->text(), shown);
    // Both entries came in with 60 and leave with the typed time, because the step has one time
    // for all its walls. Task 3 is first since its wall has the lower id.
    QCOMPARE(Stored(step), (QStringList{QStringLiteral("3@%1").arg(stored), QStringLiteral("1@%1").arg(stored)}));
}

void TstAlarmTaskLists::stepEntries_data()
{
    QTest::addColumn<Items>("first");
    QTest::addColumn<Items>("second");
    QTest::addColumn<QStringList>("stored");

    // The step has a single time field, so the 90 of the last entry replaces the 30 of the first
    // for both tasks.
    QTest::newRow("two walls by wall id, last time for all")
        << Items{} << Items{{1, 30}, {3, 90}} << QStringList{"3@90", "1@90"};
    // Tasks 2 and 1 are both on wall 2, so task 2 stays because it comes first. The time is still
    // that of the last entry, 50, although its task is dropped.
    QTest::newRow("two tasks of one wall: the first") << Items{} << Items{{2, 45}, {1, 50}} << QStringList{"2@50"};
    QTest::newRow("a deleted task is lost") << Items{} << Items{{99, 40}, {3, 40}} << QStringList{"3@40"};
    // The second, empty list clears the choice of task 1 but leaves 300 in the time field.
    QTest::newRow("no entries keep the time, choose nothing") << Items{{1, 300}} << Items{} << QStringList{};
}

void TstAlarmTaskLists::stepEntries()
{
    QFETCH(Items, first);
    QFETCH(Items, second);
    QFETCH(QStringList, stored);

    AlarmConfigLinkWall step;
    qint32 asked = 0;
    // The signal carries its count by reference, so the slot's answer travels back to the emitter.
    // This works because the connection is direct, with both objects on one thread.
    connect(&step, &AlarmConfigLinkWall::link_wall_changed, this, [&](qint32& count) { count = ++asked; });
    std::list<CLinkWallBean> one = Entries(first);
    step.SetLinkActions(one);
    std::list<CLinkWallBean> two = Entries(second);
    step.SetLinkActions(two);
    QCOMPARE(Stored(step), stored);
    // Reads the last item of first, so a row with an empty second list needs at least one item in
    // the first.
    if (second.isEmpty())
        QCOMPARE(step.Form()->oTime->text(), QString::number(first.last().second));
    // The tree is built by the step and shows the choices.
    QVERIFY(Tree(step.findChild<AlarmTaskPanel*>()->Model()).startsWith(QLatin1String("Card Wall()")));
    // Passed on from the tree, which never emits it itself.
    qint32 count = 0;
    emit step.findChild<AlarmTaskPanel*>()->link_wall_changed(count);
    // The answer comes back through the step. Exactly 1 means that the signal was passed on once
    // and that neither SetLinkActions call had emitted it before.
    QCOMPARE(count, 1);
}

void TstAlarmTaskLists::listColumns()
{
    AlarmConfigWall list;
    QAbstractItemModelTester tester(list.Model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(list.findChild<QFrame*>(QStringLiteral("frame_bkg_white")) != nullptr, true);
    QStringList headers;
    for (int c = 0; c < list.Model()->columnCount(); ++c)
        headers << list.Model()->headerData(c, Qt::Horizontal).toString();
    QCOMPARE(headers, (QStringList{QStringLiteral("\u221a"), "Name", "Video Wall"}));
    QCOMPARE(Rows(list), (QStringList{"Gate to PZ|PZ Wall", "Yard to PZ|PZ Wall", "Lobby to DC|DC Wall"}));

    // Read at every request: a renamed wall shows at once, an unreadable one empty.
    CVideoWallInfo wall;
    // The stored wall is read first, so that the edit sends back its other values unchanged and
    // alters only the name.
    QCOMPARE(Svc()->VideoWallGetWall(kDcWall, wall), 0);
    wall.strName = "Lobby Wall";
    QCOMPARE(Svc()->VideoWallEditWall(wall), 0);
    // There is no reload between the edit and this check, so the new name can only come from
    // reading the wall again.
    QCOMPARE(Rows(list).last(), QStringLiteral("Lobby to DC|Lobby Wall"));
    // Only the next call fails. Rows asks for the first row's wall first, so that row loses its
    // wall name.
    SimControl::ForceResult("VideoWallGetWall", 8, 1);
    QCOMPARE(Rows(list).first(), QStringLiteral("Gate to PZ|"));

    list.show();
    // The click below needs real cell positions, which the view has once the window is on screen.
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    QTableView* view = list.Form()->oTableView;
    QTest::mouseClick(
        view->viewport(), Qt::RightButton, Qt::NoModifier, view->visualRect(list.Model()->index(0, 1)).center());
    // A right click on a row opens no context menu.
    QVERIFY(!QApplication::activePopupWidget());
}

void TstAlarmTaskLists::editNeedsOneTick_data()
{
    QTest::addColumn<QStringList>("ticked");
    QTest::newRow("none") << QStringList{};
    QTest::newRow("two") << QStringList{"Gate to PZ", "Lobby to DC"};
}

void TstAlarmTaskLists::editNeedsOneTick()
{
    QFETCH(QStringList, ticked);

    AlarmConfigWall list;
    for (const QString& name : ticked)
        Tick(list, name);
    bool opened = false;
    DialogWatch watch2("AlarmConfigWallDlg", [&](QDialog* dlg) {
        // The editor must not open here. If it did, rejecting it would keep the run from hanging,
        // and the flag would report it.
        opened = true;
        dlg->reject();
    });
    Press(list.Form()->btnEdit);
    m_case->notices->Settle(1);
    QCOMPARE(m_case->notices->texts, QStringList{"Please select one item."});
    QVERIFY(!opened);
}

void TstAlarmTaskLists::deletion_data()
{
    QTest::addColumn<QStringList>("ticked");
    QTest::addColumn<bool>("gone"); // "Yard to PZ" deleted elsewhere first
    QTest::addColumn<int>("answer"); // -1 not asked, 0 No, 1 Yes
    QTest::addColumn<QString>("notice");
    QTest::addColumn<QStringList>("left");

    const QStringList all = {"Gate to PZ", "Yard to PZ", "Lobby to DC"};
    QTest::newRow("nothing ticked") << QStringList{} << false << -1 << "Please select at least one item." << all;
    QTest::newRow("No") << QStringList{"Gate to PZ"} << false << 0 << "" << all;
    QTest::newRow("Yes") << QStringList{"Gate to PZ", "Lobby to DC"} << false << 1 << "" << QStringList{"Yard to PZ"};
    // Yard (task 2) is already gone, so one of the two ticked deletions fails. The notice gives
    // both counts, and the reload then drops both rows.
    QTest::newRow("partly failed") << QStringList{"Gate to PZ", "Yard to PZ"} << true << 1
                                   << "Result: 1 succeeded, 1 failed." << QStringList{"Lobby to DC"};
}

void TstAlarmTaskLists::deletion()
{
    QFETCH(QStringList, ticked);
    QFETCH(bool, gone);
    QFETCH(int, answer);
    QFETCH(QString, notice);
    QFETCH(QStringList, left);

    AlarmConfigWall list;
    for (const QString& name : ticked)
        Tick(list, name);
    if (gone) {
        // Deletes Yard past the list, which has already ticked it; the list's own delete then
        // finds one task missing.
        std::list<CBatchTaskResult> items{CBatchTaskResult(2, 0)};
        QCOMPARE(Svc()->AlarmDelTask(items), 0);
    }
    // Leaves out the load made when the list was built, so that the final count shows only a
    // reload after the deletion.
    SimControl::ClearCalls();
    QString question;
    DialogWatch watch3("MyMessagBox", [&](QDialog* box) {
        question = box->findChild<QLabel*>(QStringLiteral("Poplabel"))->text();
        box->findChild<QPushButton*>(answer == 1 ? QStringLiteral("btnOk") : QStringLiteral("btnCancel"))->click();
    });
    Press(list.Form()->btnDel);
    QCOMPARE(watch3.count, answer < 0 ? 0 : 1);
    if (answer >= 0) {
        QCOMPARE(question, QStringLiteral("Deleting the task(s) may affect existing services. Continue?"));
    }
    m_case->notices->Settle(notice.isEmpty() ? 0 : 1);
    QCOMPARE(m_case->notices->texts, notice.isEmpty() ? QStringList() : QStringList{notice});
    QStringList names;
    for (const QString& row : Rows(list))
        names << row.section('|', 0, 0);
    const QStringList all = {"Gate to PZ", "Yard to PZ", "Lobby to DC"};
    QCOMPARE(names, answer == 1 ? left : all);
    // Yes reloads once even when an item failed. No, and a press with nothing ticked, load
    // nothing.
    QCOMPARE(CallCount("AlarmGetAllTasks"), answer == 1 ? 1 : 0);
    // After Yes no tick is left, not even for the item that failed. Without a Yes the ticks stay,
    // so the user can press again.
    QCOMPARE(list.Model()->Ticks().Ids().size(), answer == 1 ? 0 : ticked.size());
}

// The reload a task event brings (a change here or in another client): the ticks stay on
// the tasks still listed, a deleted task's goes.
void TstAlarmTaskLists::reloadKeepsTicksOfListedTasks()
{
    AlarmConfigWall list;
    Tick(list, "Lobby to DC");
    const QList<qint64> lobby = list.Model()->Ticks().Ids();
    Tick(list, "Yard to PZ");
    // Relies on Ids giving the ticks in the order they were set: Lobby (3) first, then Yard (2),
    // so the last one is Yard although its id is lower.
    const qint64 yard = list.Model()->Ticks().Ids().last();
    std::list<CBatchTaskResult> items{CBatchTaskResult(yard, 0)};
    QCOMPARE(Svc()->AlarmDelTask(items), 0);
    // Called directly, so the test does not have to wait for the event. In contrast to an accepted
    // editor, this reload keeps the ticks.
    list.RefreshTasks();
    QCOMPARE(Rows(list).size(), 2);
    QCOMPARE(list.Model()->Ticks().Ids(), lobby);
}

void TstAlarmTaskLists::editorResultAndTicks_data()
{
    QTest::addColumn<bool>("accept");
    QTest::newRow("Cancel keeps the ticks") << false;
    QTest::newRow("OK reloads and clears them") << true;
}

void TstAlarmTaskLists::editorResultAndTicks()
{
    QFETCH(bool, accept);

    AlarmConfigWall list;
    Tick(list, "Lobby to DC");
    SimControl::ClearCalls();
    QString opened;
    DialogWatch watch4("AlarmConfigWallDlg", [&](QDialog* dlg) {
        auto* name = dlg->findChild<QLineEdit*>(QStringLiteral("oNameEdit"));
        opened = name->text();
        name->setText(QStringLiteral("Lobby 2"));
        dlg->findChild<QPushButton*>(accept ? QStringLiteral("btnOk") : QStringLiteral("btnCancel"))->click();
    });
    Press(list.Form()->btnEdit);
    QCOMPARE(opened, QStringLiteral("Lobby to DC"));
    QCOMPARE(CallCount("AlarmGetAllTasks"), accept ? 1 : 0);
    QCOMPARE(list.Model()->Ticks().Ids(), accept ? QList<qint64>{} : QList<qint64>{3});
    // No result is forced here, so OK really stores the new name and the reload reads it back from
    // the service.
    QCOMPARE(Rows(list).last(), accept ? QStringLiteral("Lobby 2|DC Wall") : QStringLiteral("Lobby to DC|DC Wall"));
}

void TstAlarmTaskLists::tickAllUnderFilter_data()
{
    QTest::addColumn<QString>("keyword");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");

    // Five are the three demo tasks plus the two that the test adds.
    QTest::newRow("no filter: all, then none") << "" << 5 << 0;
    // "Night" and "Dock" have no DC in their names and are shown because their wall has it. The
    // second press ticks the shown three again instead of clearing them.
    QTest::newRow("filter hides two: the shown three twice") << "DC" << 3 << 3;
}

void TstAlarmTaskLists::tickAllUnderFilter()
{
    QFETCH(QString, keyword);
    QFETCH(int, first);
    QFETCH(int, second);

    // Both tasks are added before the list is built, so its first load already has them.
    QVERIFY(AddTask(kDcWall, "Night") > 0);
    QVERIFY(AddTask(kDcWall, "Dock") > 0);
    AlarmConfigWall list;
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    // Under the filter "DC" this ticked row is hidden. The header press has to drop its tick, or
    // the count would be 4 instead of 3.
    Tick(list, "Gate to PZ");
    list.onFilter(keyword);
    QHeaderView* header = list.Form()->oTableView->horizontalHeader();
    emit header->sectionPressed(0);
    QCOMPARE(list.Model()->Ticks().Ids().size(), first);
    emit header->sectionPressed(0);
    QCOMPARE(list.Model()->Ticks().Ids().size(), second);
    for (int r = 0; r < list.Model()->rowCount(); ++r)
        if (list.Form()->oTableView->isRowHidden(r))
            QCOMPARE(list.Model()->index(r, 0).data(Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
}

void TstAlarmTaskLists::idsAbove32Bits()
{
    // Has to come before AddTask, since the id is given out when the task is added.
    SimControl::SetBigIds(true);
    const qint64 big = AddTask(kCardWall, "Big");
    QCOMPARE(big, kBigId);

    // The tree chooses it under its full id.
    AlarmTaskPanel panel;
    panel.RefreshTree();
    Click(panel, "Big");
    QCOMPARE(Chosen(panel), QList<qint64>{kBigId});
    AlarmConfigLinkWall step;
    std::list<CLinkWallBean> entries = Entries({{kBigId, 40}});
    step.SetLinkActions(entries);
    // A task that the tree does not find under its id is dropped from the entries, so getting it
    // back whole shows that the step neither cut nor lost the id.
    QCOMPARE(Stored(step), QStringList{QStringLiteral("%1@40").arg(kBigId)});

    // The list edits and deletes it under its full id.
    AlarmConfigWall list;
    Tick(list, "Big");
    QCOMPARE(list.Model()->Ticks().Ids(), QList<qint64>{kBigId});
    QString opened;
    DialogWatch watch5("AlarmConfigWallDlg", [&](QDialog* dlg) {
        opened = dlg->findChild<QLineEdit*>(QStringLiteral("oNameEdit"))->text();
        // Cancel keeps the tick, which the press on Delete further down needs.
        dlg->findChild<QPushButton*>(QStringLiteral("btnCancel"))->click();
    });
    Press(list.Form()->btnEdit);
    QCOMPARE(opened, QStringLiteral("Big"));
    DialogWatch watch6(
        "MyMessagBox", [](QDialog* box) { box->findChild<QPushButton*>(QStringLiteral("btnOk"))->click(); });
    Press(list.Form()->btnDel);
    // Big is gone and the three demo tasks are untouched, so the delete went out under the full
    // id.
    QCOMPARE(Tasks(), kDemoTasks);
    m_case->notices->Settle(0);
    QVERIFY(m_case->notices->texts.isEmpty());
}

HALVERN_TEST_MAIN(TstAlarmTaskLists)
#include "tst_alarm_task_lists.moc"
} // namespace tst_alarm_task_lists
