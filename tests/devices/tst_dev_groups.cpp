// The camera group list and the cameras of a group against the stand-in: nodes and
// clicks, names refused before the library, edits, deletes and their refusals, events,
// the camera rows with their status updates, filter and checks, deletes by camera key,
// renames, remote configuration, the context menu, rights and queued event copies.
#include <QAbstractItemModelTester>
#include <QAction>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTableView>
#include <QtTest>

#include "client_codes.h"
#include "dev_fixture.h"
#include "dev_manage_group.h"
#include "dev_page_case.h"
#include "group_dev_model_ex.h"
#include "group_fixture.h"
#include "group_info.h"
#include "group_show_dev.h"
#include "my_messag_box.h"
#include "notices.h"
#include "svc_events.h"
#include "test_main.h"
#include "tree_view_ex.h"
#include "txt_err_code.h"

namespace tst_dev_groups {

using namespace DevFixture;
using namespace GroupFixture;

namespace {

const long long kGate = 2;
// Groups and devices are numbered apart: 3 is this empty group and, on the next line, also a
// device. A test that passes 3 must say which of the two it means, so use the constants rather
// than the bare number.
const long long kEmpty = 3;
const long long kIpcGate = 3; // online
const long long kIpcYard = 4; // offline 2005
const long long kIpcHall = 5; // online 2014
// This camera's name does not contain "IPC", so the filter "IPC" hides its row. Several tests rely
// on that to have one hidden row in group kGate.
const long long kCloudCam = 7;

// File-level so that the free function AnswerName can hand it to ExpectModal without a test
// object. init and cleanup pass it to BeginPageCase and EndPageCase.
QObject* g_pollers = nullptr;

// Calls the list's slot directly instead of sending mouse events. The default button -1 stands for
// a click on the node itself, and 1 is the node's delete button. A failed QVERIFY in here leaves
// this helper but not the calling test, which runs on and ends as failed.
void ClickGroup(DevManageGroup& list, long long group, long button = -1)
{
    QModelIndex index = NodeIndex(list.Model(), QVariant(qlonglong(group)));
    QVERIFY(index.isValid());
    list.on_pushTreeItemButton(button, index);
}

// Gives null when the list has no button of that name. The callers use the result unchecked, so a
// button renamed in the form must be renamed here too.
QPushButton* ListButton(DevManageGroup& list, const char* name)
{
    return list.findChild<QPushButton*>(QLatin1String(name));
}

// Answers the next group name dialog with name (OK), or cancels it when name is null.
// A dialog that stays open after OK is cancelled, what it holds then in kept.
void AnswerName(bool& came, const QString& name, QString* shown = nullptr, QString* title = nullptr,
    QString* kept = nullptr)
{
    // Has to be called before the action that opens the dialog, because the test gets control back
    // only after the dialog has closed. The lambda keeps the pointers themselves, so the strings
    // behind shown, title and kept must live until then.
    ExpectModal<GroupInfo>(g_pollers, came, [name, shown, title, kept](GroupInfo* dlg) {
        if (shown)
            *shown = dlg->GetGroupName();
        if (title)
            *title = dlg->windowTitle();
        // The test is for null, not for empty: QString() cancels the dialog, while an empty but
        // non-null string would be typed in and confirmed.
        if (name.isNull()) {
            dlg->reject();
            return;
        }
        dlg->findChild<QLineEdit*>(QStringLiteral("oGroupInfoAddEdit"))->setText(name);
        dlg->findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
        // An accepted dialog has hidden itself by now, so a visible one means that the name was
        // refused. It is rejected here because the blocked caller would otherwise never return.
        if (dlg->isVisible()) {
            if (kept)
                *kept = dlg->GetGroupName();
            dlg->reject();
        }
    });
}

// The message box is a single shared instance whose label keeps its last text after the box has
// closed. A test can therefore read the question after the call that asked it has returned.
QString BoxText()
{
    return MyMessagBox::GetInstance()->findChild<QLabel*>(QStringLiteral("Poplabel"))->text();
}

// The result is used as a model row as well, which holds as long as Rows() and the model have the
// same order, also after sorting. Rows hidden by the filter are still counted, and -1 means that
// the device is not listed.
int RowOfDevice(GroupShowDev& pane, long long device)
{
    for (int row = 0; row < pane.Rows().size(); ++row)
        if (pane.Rows()[row].deviceId == device)
            return row;
    return -1;
}

QList<long long> RowDevices(GroupShowDev& pane)
{
    QList<long long> out;
    for (const GroupCameraRow& row : pane.Rows())
        out << row.deviceId;
    return out;
}

// Ticks through the model's check state in column 0, as the view would, and in the order given.
// That order shows up later in Ticks().Ids() and in the keys sent to the library. Hidden rows can
// be ticked too.
void Check(GroupShowDev& pane, const QList<long long>& devices)
{
    for (long long device : devices) {
        const int row = RowOfDevice(pane, device);
        QVERIFY2(row >= 0, qPrintable(QString::number(device)));
        pane.Model()->setData(pane.Model()->index(row, 0), Qt::Checked, Qt::CheckStateRole);
    }
}

// For the foreground role the colour comes back as lower case "#rrggbb" text, so that colours and
// texts can be compared in the same way. A device that is not listed asks for row -1, so check
// with RowOfDevice first where absence is possible.
QString Cell(GroupShowDev& pane, long long device, int column, int role = Qt::DisplayRole)
{
    const QVariant v = pane.Model()->index(RowOfDevice(pane, device), column).data(role);
    return role == Qt::ForegroundRole ? v.value<QColor>().name() : v.toString();
}

// A one-channel camera added to a group as the device dialog adds one; its id, -1 failed.
long long AddCamera(const std::string& name, long long group)
{
    CDeviceBean camera;
    camera.strName = name;
    camera.strAddress = "192.168.9.9";
    camera.nPort = 80;
    // The add call writes the new id into camera, so lId has a meaning only once the result is
    // known to be 0.
    return Svc()->DevAddElement(camera, group) == 0 ? camera.lId : -1;
}

} // namespace

// Qt Test runs the private slots in the order they are declared, with init before and cleanup
// after each run, and one run for each data row. A slot ending in _data is not a test itself but
// supplies the rows of the test with the same name.
class TstDevGroups : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    // Group list.
    void nodesAndClicks();
    void nodeDeleteAnnouncesThenAsks();
    void defaultNameRefused_data();
    void defaultNameRefused();
    void toolBarNeedsCurrentNode_data();
    void toolBarNeedsCurrentNode();
    void nonAsciiNameKeepsBytes();
    void listEvents();
    void listRefusals();

    // Cameras of a group.
    void rowsOfDefaultGroupFirst();
    void deviceOfSeveralCamerasNamesThem();
    void statusEventUpdatesOneRow();
    void reloadKeepsChecksOfListedDevices();
    void unreadableCameraSkipped();
    void deleteByCameraKeys();
    void deleteKeysOfHighGroupIds();
    void ticksLeaveWithTheirDevices();
    void deleteRefused();
    void needsOneChecked_data();
    void needsOneChecked();
    void cameraInfoRenames();
    void contextMenuAndConfiguration();
    void restartAction();
    void headerChecksShownRows();
    void paneRights();
    void queuedCopiesFreed();

private:
    // Both pointers are set through BeginPageCase in init and belong to the current test run, so
    // no test may keep them for a later one.
    TestSite* m_site = nullptr;
    Notices* m_notices = nullptr;
};

void TstDevGroups::init()
{
    BeginPageCase(m_site, m_notices, g_pollers);
}

void TstDevGroups::cleanup()
{
    // Qt Test calls cleanup after a failed test as well, so a test that returns early at a failed
    // check still gets here.
    EndPageCase(m_site, m_notices, g_pollers);
}

void TstDevGroups::nodesAndClicks()
{
    DevManageGroup list;
    // Checks the rules of Qt's model interface whenever the model changes, and reports a breach as
    // a test failure. It is declared after the list so that it is destroyed before the model it
    // watches.
    QAbstractItemModelTester tester(list.Model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(Names(list.Model()), (QStringList{"Default Group", "Gate", "Empty"}));
    // The default group, id 1, carries no node buttons because it can be neither edited nor
    // deleted. Any other group has two.
    QVERIFY(Node(list.Model(), qlonglong(1))->buttons.isEmpty());
    QCOMPARE(Node(list.Model(), qlonglong(kGate))->buttons.size(), 2);
    QCOMPARE(Node(list.Model(), qlonglong(kGate))->bean.nodeType, int(TREE_NODE_DEV_GROUP));
    QCOMPARE(ListButton(list, "ScenebtnAdd")->toolTip(), QStringLiteral("Add"));

    QList<ORG_ID> sent;
    connect(&list, &DevManageGroup::sendGroupId, this, [&sent](ORG_ID id) { sent << id; });
    ClickGroup(list, 1);
    QCOMPARE(sent, QList<ORG_ID>{1});
    QVERIFY(!ListButton(list, "ScenebtnEdit")->isEnabled());
    QVERIFY(!ListButton(list, "ScenebtnDel")->isEnabled());
    ClickGroup(list, kGate);
    QCOMPARE(sent, (QList<ORG_ID>{1, kGate}));
    QVERIFY(ListButton(list, "ScenebtnEdit")->isEnabled());
    QVERIFY(ListButton(list, "ScenebtnDel")->isEnabled());
    // A click never enables them beyond the user's right.
    SimControl::Grant(28, false);
    ClickGroup(list, kEmpty);
    QVERIFY(!ListButton(list, "ScenebtnEdit")->isEnabled());
    QVERIFY(!ListButton(list, "ScenebtnDel")->isEnabled());
}

void TstDevGroups::nodeDeleteAnnouncesThenAsks()
{
    DevManageGroup list;
    // Puts a known text into the shared box. If sendGroupId came after the question, the slot
    // below would record the question instead of "before".
    MyMessagBox::GetInstance()->SetMessage(2, QStringLiteral("before"));
    QStringList boxAtSignal;
    connect(&list, &DevManageGroup::sendGroupId, this, [&](ORG_ID) { boxAtSignal << BoxText(); });
    SimControl::ClearCalls();
    // Answers are queued before the click because the box blocks inside it: 0 declines and 1
    // agrees. The first click must therefore leave the library untouched, and the second must
    // delete group 3.
    MyMessagBox::QueueTestAnswer(0);
    ClickGroup(list, kEmpty, 1);
    QCOMPARE(boxAtSignal, QStringList{"before"});
    QCOMPARE(BoxText(), QStringLiteral("Do you want to delete it?"));
    QVERIFY(SimControl::CallsOf("GroupDelElement").empty());
    MyMessagBox::QueueTestAnswer(1);
    ClickGroup(list, kEmpty, 1);
    QCOMPARE(CallArgs("GroupDelElement"), QStringList{"3"});
    QCOMPARE(Names(list.Model()), (QStringList{"Default Group", "Gate"}));
}

void TstDevGroups::defaultNameRefused_data()
{
    QTest::addColumn<bool>("add");
    QTest::addColumn<QString>("name");
    // The write column names the library call that is expected once. Empty means that the name is
    // refused before any write: this holds for the default group's name in any letter case, while
    // a name taken by another group is left to the library to refuse. The user sees the same
    // notice either way.
    QTest::addColumn<QString>("write");
    QTest::newRow("added, lower case") << true << "default group" << "";
    QTest::newRow("added, upper case") << true << "DEFAULT GROUP" << "";
    QTest::newRow("edited, mixed case") << false << "Default gROUP" << "";
    QTest::newRow("added, taken") << true << "Empty" << "GroupAddElement";
    QTest::newRow("edited, taken") << false << "Empty" << "GroupModifyElement";
}

void TstDevGroups::defaultNameRefused()
{
    QFETCH(bool, add);
    QFETCH(QString, name);
    QFETCH(QString, write);
    DevManageGroup list;
    SimControl::ClearCalls();
    bool came = false;
    QString kept;
    AnswerName(came, name, nullptr, nullptr, &kept);
    if (add)
        list.on_oAddGroupBtn_clicked();
    else
        list.ModifyGroup(kGate);
    QVERIFY(came);
    m_notices->Settle(1);
    QCOMPARE(m_notices->texts, QStringList{"The name already exists."});
    QCOMPARE(m_notices->types, QList<int>{0});
    // The dialog stays open with what was typed.
    QCOMPARE(kept, name);
    // The comparison becomes the expected number of calls. For "added, taken" that is 1 add and 0
    // edits, and for the three default-name rows it is 0 of both.
    QCOMPARE(SimControl::CallsOf("GroupAddElement").size(), size_t(write == "GroupAddElement"));
    QCOMPARE(SimControl::CallsOf("GroupModifyElement").size(), size_t(write == "GroupModifyElement"));
    QCOMPARE(Names(list.Model()), (QStringList{"Default Group", "Gate", "Empty"}));
}

void TstDevGroups::toolBarNeedsCurrentNode_data()
{
    QTest::addColumn<bool>("edit");
    QTest::newRow("Edit") << true;
    QTest::newRow("Delete") << false;
}

void TstDevGroups::toolBarNeedsCurrentNode()
{
    QFETCH(bool, edit);
    DevManageGroup list;
    SimControl::ClearCalls();
    // Agrees in advance, so that a delete which wrongly got as far as the question would go
    // through and show up as a GroupDelElement call.
    MyMessagBox::QueueTestAnswer(1);
    if (edit)
        list.on_oModifyGroupBtn_clicked();
    else
        list.on_oDelGroupBtn_clicked();
    m_notices->Settle(1);
    QCOMPARE(m_notices->texts, QStringList{"Please select one item."});
    QVERIFY(SimControl::CallsOf("GroupGetElement").empty());
    QVERIFY(SimControl::CallsOf("GroupDelElement").empty());
    // The queued answer was not used, as no question came up. Left in the queue, it would answer
    // the first box of a later test.
    MyMessagBox::ClearTestAnswers();
}

void TstDevGroups::nonAsciiNameKeepsBytes()
{
    // Twelve bytes of UTF-8 for seven characters: two of three bytes, one of two bytes and four
    // plain ASCII ones. A conversion through Latin-1 or the local code page anywhere on the way
    // would change the length or the bytes. Each hex escape must be followed by a character that
    // is not a hex digit, here a backslash, '-' or 't'.
    const std::string stored = "\xe9\x97\xa8\xe5\x8f\xa3-G\xc3\xa4te";
    CGroupBean gate;
    QCOMPARE(Svc()->GroupGetElement(kGate, gate), 0);
    gate.strName = stored;
    QCOMPARE(Svc()->GroupModifyElement(gate), 0);
    DevManageGroup list;
    const QString listed = Node(list.Model(), qlonglong(kGate))->bean.name;
    QCOMPARE(listed, QString::fromUtf8(stored.c_str()));
    // The tool bar's edit works on the tree's current node, so one has to be set first; without it
    // the user gets a notice and no dialog.
    list.findChild<TreeViewEx*>(QStringLiteral("treeView"))->setCurrentIndex(NodeIndex(list.Model(), qlonglong(kGate)));
    SimControl::ClearCalls();
    bool came = false;
    QString shown;
    // Confirms the name unchanged. This takes it from the library to the dialog and back, and also
    // shows that a group may keep its own name without being told that it exists.
    AnswerName(came, listed, &shown);
    list.on_oModifyGroupBtn_clicked();
    QVERIFY(came);
    QCOMPARE(shown, listed);
    QCOMPARE(SimControl::CallsOf("GroupModifyElement").size(), size_t(1));
    QCOMPARE(Svc()->GroupGetElement(kGate, gate), 0);
    QCOMPARE(gate.strName, stored);
}

void TstDevGroups::listEvents()
{
    DevManageGroup list;
    // Two kinds of event make the list read the groups again, exactly once each, and other types
    // must cause no query. PendingEvents has to be back at 0 in every case, so the copy of an
    // ignored event is released too.
    for (int type : {35, 36, 34, 0}) {
        SimControl::ClearCalls();
        SimControl::RaiseEvent(SvcEvent::Devices::kGroup, type);
        Deliver();
        QCOMPARE(SimControl::CallsOf("GroupQueryElement").size(), size_t(type == SvcEvent::Devices::kChanged || type == SvcEvent::Devices::kGroupsChanged ? 1 : 0));
        QCOMPARE(list.PendingEvents(), 0);
    }
    // A group made elsewhere appears with the events of its write.
    CGroupBean lobby;
    lobby.strName = "Lobby";
    QCOMPARE(Svc()->GroupAddElement(lobby), 0);
    // Events are queued by the library's side and handled when the event loop runs. Without this
    // the list would still show the three old groups.
    Deliver();
    QCOMPARE(Names(list.Model()), (QStringList{"Default Group", "Gate", "Empty", "Lobby"}));
}

void TstDevGroups::listRefusals()
{
    // This user may not write groups. The methods are called directly, past the disabled buttons,
    // so that the library's own refusal 2026 is what reaches the user.
    QCOMPARE(m_site->Login("op-none", kDemoPassword), 0);
    DevManageGroup list;
    const QString noRight = TxtErrCode::GetInstance()->GetErrorText(2026);
    bool came = false;
    AnswerName(came, QStringLiteral("Lobby"));
    list.on_oAddGroupBtn_clicked();
    QVERIFY(came);
    AnswerName(came, QStringLiteral("Gate 2"));
    list.ModifyGroup(kGate);
    QVERIFY(came);
    MyMessagBox::QueueTestAnswer(1);
    list.DeleteGroup(kGate);
    // The number is the total of notices since the test began, not of new ones: three refusals
    // here, then 4 after one more below.
    m_notices->Settle(3);
    QCOMPARE(m_notices->texts, (QStringList{noRight, noRight, noRight}));
    QCOMPARE(m_notices->types, (QList<int>{0, 0, 0}));
    QCOMPARE(Names(list.Model()), (QStringList{"Default Group", "Gate", "Empty"}));
    // The default group itself cannot go.
    QCOMPARE(m_site->Login(), 0);
    MyMessagBox::QueueTestAnswer(1);
    list.DeleteGroup(1);
    m_notices->Settle(4);
    QCOMPARE(m_notices->texts.last(), TxtErrCode::GetInstance()->GetErrorText(4));
    QCOMPARE(Names(list.Model()), (QStringList{"Default Group", "Gate", "Empty"}));
}

void TstDevGroups::rowsOfDefaultGroupFirst()
{
    GroupShowDev pane;
    QAbstractItemModelTester tester(pane.Model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    QStringList headers;
    for (int column = 0; column < pane.Model()->columnCount(); ++column)
        headers << pane.Model()->headerData(column, Qt::Horizontal).toString();
    QCOMPARE(headers, (QStringList{"√", "Name", "IP Address", "Status"}));
    // The pane shows group 1 from its construction on, before any call of showCamera.
    QCOMPARE(pane.CurrentGroup(), 1LL);
    QCOMPARE(RowDevices(pane), (QList<long long>{kIpcGate, kIpcYard}));
    QCOMPARE(Cell(pane, kIpcGate, 1), QStringLiteral("IPC-Gate"));
    QCOMPARE(Cell(pane, kIpcGate, 2), QStringLiteral("192.168.1.21"));
    QCOMPARE(Cell(pane, kIpcGate, 3), QStringLiteral("Online"));
    QCOMPARE(Cell(pane, kIpcYard, 3),
        QStringLiteral("Offline(%1)").arg(TxtErrCode::GetInstance()->GetErrorTextInSentence(2005)));
    QCOMPARE(Cell(pane, kIpcYard, 1, Qt::ForegroundRole), QStringLiteral("#939fb1"));
    pane.showCamera(kGate);
    QCOMPARE(RowDevices(pane), (QList<long long>{kIpcGate, kIpcHall, kCloudCam}));
    // This device is online with status code 2014, yet its cell is plain "Online". A code is put
    // in words for an offline device, as for IPC-Yard above.
    QCOMPARE(Cell(pane, kIpcHall, 3), QStringLiteral("Online"));
    // No group has this id. The pane must end up empty instead of keeping the rows of the group
    // shown before.
    pane.showCamera(777);
    QVERIFY(pane.Rows().isEmpty());
}

void TstDevGroups::deviceOfSeveralCamerasNamesThem()
{
    // One camera of "NVR-B" (four cameras) imported: the device joins with all four.
    std::list<CCameraInfo> cameras(1);
    cameras.front().strId = std::to_string(MakeChnId(2, 3));
    QCOMPARE(Svc()->GroupImportCamera(kGate, cameras), 0);
    GroupShowDev pane;
    pane.showCamera(kGate);
    QCOMPARE(RowDevices(pane), (QList<long long>{kIpcGate, kIpcHall, kCloudCam, 2}));
    QCOMPARE(Cell(pane, 2, 1), QStringLiteral("NVR-B (4 cameras)"));
    QCOMPARE(Cell(pane, 2, 1, Qt::ToolTipRole), QStringLiteral("NVR-B-CH01\nNVR-B-CH02\nNVR-B-CH03\nNVR-B-CH04"));
    // A device of one camera keeps its name alone.
    QCOMPARE(Cell(pane, kIpcGate, 1), QStringLiteral("IPC-Gate"));
    QCOMPARE(Cell(pane, kIpcGate, 1, Qt::ToolTipRole), QString());
}

void TstDevGroups::statusEventUpdatesOneRow()
{
    GroupShowDev pane;
    pane.showCamera(kGate);
    // Sorting and filtering come before the event, so that a status update which rebuilt the rows
    // would be noticed by a changed order or a reappearing row. Descending by name gives IPC-Hall,
    // IPC-Gate and then the cloud camera.
    pane.Model()->sort(1, Qt::DescendingOrder);
    pane.onFilter(QStringLiteral("IPC"));
    const QList<long long> order = RowDevices(pane);
    QCOMPARE(order, (QList<long long>{kIpcHall, kIpcGate, kCloudCam}));
    QTableView* view = pane.findChild<QTableView*>(QStringLiteral("oGroupTableView"));
    // The filter hides rows in the view and does not remove them from the model, which is why
    // Rows() still lists three devices.
    QVERIFY(view->isRowHidden(RowOfDevice(pane, kCloudCam)));
    // Counts full model resets. A reset would make the view drop its selection and current row, so
    // a status change must get by without one.
    QSignalSpy resets(pane.Model(), &QAbstractItemModel::modelReset);

    // The last two arguments are the device and its status code: 2005 turns the row offline, and 0
    // further down turns it online again.
    SimControl::RaiseEvent(SvcEvent::Devices::kGroup, SvcEvent::Devices::kStatus, kIpcGate, 2005);
    SimControl::RaiseEvent(SvcEvent::Devices::kGroup, SvcEvent::Devices::kStatus, 1, 2005); // a device no row shows
    Deliver();
    QCOMPARE(resets.size(), 0);
    QCOMPARE(RowDevices(pane), order);
    QVERIFY(view->isRowHidden(RowOfDevice(pane, kCloudCam)));
    QCOMPARE(Cell(pane, kIpcGate, 3),
        QStringLiteral("Offline(%1)").arg(TxtErrCode::GetInstance()->GetErrorTextInSentence(2005)));
    QCOMPARE(Cell(pane, kIpcGate, 2, Qt::ForegroundRole), QStringLiteral("#939fb1"));
    QCOMPARE(Cell(pane, kIpcHall, 3), QStringLiteral("Online"));
    QCOMPARE(Cell(pane, kCloudCam, 3), QStringLiteral("Online"));
    SimControl::RaiseEvent(SvcEvent::Devices::kGroup, SvcEvent::Devices::kStatus, kIpcGate, 0);
    Deliver();
    QCOMPARE(Cell(pane, kIpcGate, 3), QStringLiteral("Online"));
    QCOMPARE(Cell(pane, kIpcGate, 2, Qt::ForegroundRole), QStringLiteral("#ffffff"));
}

// A device of the group deleted elsewhere: the group's rows are read again with the
// checks of the devices still listed; another group starts unchecked.
void TstDevGroups::reloadKeepsChecksOfListedDevices()
{
    GroupShowDev pane;
    pane.showCamera(kGate);
    Check(pane, {kCloudCam, kIpcGate});
    std::list<long long> gone{kCloudCam};
    QCOMPARE(Svc()->DevDelElements(gone), 0);
    // Deleting a device reaches the pane as an event, so the rows are polled with the event loop
    // running until they match or the time is up.
    QTRY_COMPARE_WITH_TIMEOUT(RowDevices(pane), (QList<long long>{kIpcGate, kIpcHall}), kServiceWaitMs);
    QCOMPARE(pane.Model()->Ticks().Ids(), QList<long long>{kIpcGate});
    // IPC-Gate is a member of group 1 too, so its tick would still find a row there. Ticks must
    // end with the change of group and not just with the device.
    pane.showCamera(1);
    QVERIFY(pane.Model()->Ticks().Ids().isEmpty());
}

void TstDevGroups::unreadableCameraSkipped()
{
    GroupShowDev pane;
    // Forces result 8 on the next single DevGetElement call. It is set after the pane has read its
    // first group, so it hits the first device of kGate, IPC-Gate, and the rest of the group must
    // still be listed.
    SimControl::ForceResult("DevGetElement", 8, 1);
    pane.showCamera(kGate);
    QCOMPARE(RowDevices(pane), (QList<long long>{kIpcHall, kCloudCam}));
}

void TstDevGroups::deleteByCameraKeys()
{
    GroupShowDev pane;
    pane.showCamera(kGate);
    SimControl::ClearCalls();
    pane.on_oGroupDelBtn_clicked();
    m_notices->Settle(1);
    QCOMPARE(m_notices->texts, QStringList{"Please select one or more devices."});
    // Ticked in the reverse of the row order on purpose: the keys sent below must follow the
    // ticks, first the cloud camera and then IPC-Gate.
    Check(pane, {kCloudCam, kIpcGate});
    MyMessagBox::QueueTestAnswer(0);
    pane.on_oGroupDelBtn_clicked();
    QCOMPARE(BoxText(), QStringLiteral("Deleting 2 device(s) may affect existing services. Continue?"));
    QVERIFY(SimControl::CallsOf("GroupDeleteCamera").empty());
    // Declining the question keeps the ticks, so the user can go on from the same choice.
    QCOMPARE(pane.Model()->Ticks().Ids(), (QList<long long>{kCloudCam, kIpcGate}));
    MyMessagBox::QueueTestAnswer(1);
    pane.on_oGroupDelBtn_clicked();
    QCOMPARE(CallArgs("GroupDeleteCamera"),
        QStringList{QStringLiteral("%1,%2").arg(Key(kGate, kCloudCam)).arg(Key(kGate, kIpcGate))});
    QCOMPARE(RowDevices(pane), QList<long long>{kIpcHall});
    QVERIFY(pane.Model()->Ticks().Ids().isEmpty());
    QCOMPARE(Members(kGate), QList<long long>{kIpcHall});
    // The delete takes the camera out of the shown group and leaves the device alone: IPC-Gate is
    // still a member of the default group.
    QCOMPARE(Members(1), (QList<long long>{kIpcGate, kIpcYard}));
}

void TstDevGroups::deleteKeysOfHighGroupIds()
{
    SimControl::SetBigIds(true);
    CGroupBean high;
    high.strName = "High";
    QCOMPARE(Svc()->GroupAddElement(high), 0);
    // 2^31 is one more than a signed 32-bit integer can hold, so an id cut to int on its way
    // through signal, row or camera key would no longer match. The LL is needed because shifting a
    // plain int that far overflows it.
    QVERIFY(high.lId >= (1LL << 31));
    std::list<CCameraInfo> cameras(1);
    cameras.front().strId = std::to_string(kIpcGate);
    QCOMPARE(Svc()->GroupImportCamera(high.lId, cameras), 0);
    // The list announces the whole id; the pane shows that group.
    DevManageGroup list;
    GroupShowDev pane;
    connect(&list, &DevManageGroup::sendGroupId, &pane, &GroupShowDev::showCamera);
    ClickGroup(list, high.lId);
    QCOMPARE(pane.CurrentGroup(), high.lId);
    QCOMPARE(RowDevices(pane), QList<long long>{kIpcGate});
    QCOMPARE(pane.Rows().first().groupId, high.lId);
    Check(pane, {kIpcGate});
    MyMessagBox::QueueTestAnswer(1);
    pane.on_oGroupDelBtn_clicked();
    // An empty group shows that the camera key carried the whole group id. A shortened one would
    // have named another group and left the member here.
    QCOMPARE(Members(high.lId), QList<long long>());
    QVERIFY(pane.Rows().isEmpty());
}

void TstDevGroups::ticksLeaveWithTheirDevices()
{
    GroupShowDev pane;
    pane.showCamera(kGate);
    const long long porch = AddCamera("IPC-Porch", kGate);
    QVERIFY(porch > 0);
    Deliver();
    Check(pane, {kIpcGate, porch});
    // Hides IPC-Gate while it stays ticked. The question must count both ticked devices and say
    // that one of them is out of sight, since a delete would take it as well.
    pane.onFilter(QStringLiteral("Porch"));
    MyMessagBox::QueueTestAnswer(0);
    pane.on_oGroupDelBtn_clicked();
    QCOMPARE(BoxText(),
        QStringLiteral("Deleting 2 device(s) may affect existing services; the search hides 1 of them. Continue?"));
    pane.onFilter(QString());
    // Deleted, another camera added at once in the same group: a new id, not ticked, and
    // the deleted one's tick gone.
    std::list<long long> gone{porch};
    QCOMPARE(Svc()->DevDelElements(gone), 0);
    const long long again = AddCamera("IPC-Again", kGate);
    QVERIFY(again > porch);
    // Delivered once, after both the delete and the add, so the pane first reacts when the new
    // camera already exists. Ticks are kept by device id, and as the new id differs, the deleted
    // camera's tick cannot pass to its successor.
    Deliver();
    QVERIFY(RowOfDevice(pane, again) >= 0);
    QCOMPARE(RowOfDevice(pane, porch), -1);
    QCOMPARE(pane.Model()->Ticks().Ids(), QList<long long>{kIpcGate});
}

void TstDevGroups::deleteRefused()
{
    GroupShowDev pane;
    pane.showCamera(kGate);
    Check(pane, {kIpcHall});
    // Refuses the next single delete. Ticks and rows must both survive, so that the user can try
    // again without choosing anew.
    SimControl::ForceResult("GroupDeleteCamera", 2026, 1);
    MyMessagBox::QueueTestAnswer(1);
    pane.on_oGroupDelBtn_clicked();
    m_notices->Settle(1);
    QCOMPARE(m_notices->texts, QStringList{TxtErrCode::GetInstance()->GetErrorText(2026)});
    QCOMPARE(pane.Model()->Ticks().Ids(), QList<long long>{kIpcHall});
    QCOMPARE(RowDevices(pane), (QList<long long>{kIpcGate, kIpcHall, kCloudCam}));
}

void TstDevGroups::needsOneChecked_data()
{
    QTest::addColumn<bool>("edit");
    QTest::addColumn<QList<long long>>("checked");
    QTest::newRow("Edit, none") << true << QList<long long>{};
    QTest::newRow("Edit, two") << true << QList<long long>{kIpcGate, kIpcHall};
    QTest::newRow("Configuration, none") << false << QList<long long>{};
    QTest::newRow("Configuration, two") << false << QList<long long>{kIpcGate, kCloudCam};
}

void TstDevGroups::needsOneChecked()
{
    QFETCH(bool, edit);
    QFETCH(QList<long long>, checked);
    GroupShowDev pane;
    pane.showCamera(kGate);
    Check(pane, checked);
    SimControl::ClearCalls();
    bool came = false;
    // A null name arranges for a dialog to be cancelled, should one open against expectation. The
    // test then fails on came instead of hanging in the dialog.
    AnswerName(came, QString());
    if (edit)
        pane.on_oGroupModifyBtn_clicked();
    else
        pane.on_oGroupConfigBtn_clicked();
    m_notices->Settle(1);
    QCOMPARE(m_notices->texts, QStringList{"Please select a record."});
    QVERIFY(!came);
    QVERIFY(SimControl::CallsOf("DevGotoRemoteConfig").empty());
}

void TstDevGroups::cameraInfoRenames()
{
    GroupShowDev pane;
    pane.showCamera(kGate);
    Check(pane, {kIpcHall});
    bool came = false;
    QString shown;
    QString title;
    SimControl::ClearCalls();
    AnswerName(came, QStringLiteral("Hall \xc3\xa9"), &shown, &title);
    pane.on_oGroupModifyBtn_clicked();
    QVERIFY(came);
    QCOMPARE(title, QStringLiteral("Camera Info"));
    QCOMPARE(shown, QStringLiteral("IPC-Hall"));
    QCOMPARE(CallArgs("GroupSetCamera"), QStringList{QStringLiteral("5,Hall \xc3\xa9")});
    // The library has taken the name, but the row still shows the old one: the pane does not
    // change its own cell and waits for the event of the write, as it would for a rename made
    // elsewhere.
    QCOMPARE(Cell(pane, kIpcHall, 1), QStringLiteral("IPC-Hall"));
    Deliver();
    QCOMPARE(Cell(pane, kIpcHall, 1), QStringLiteral("Hall \xc3\xa9"));
}

void TstDevGroups::contextMenuAndConfiguration()
{
    GroupShowDev pane;
    QTableView* view = pane.findChild<QTableView*>(QStringLiteral("oGroupTableView"));
    // The menu depends on the current row: the offline IPC-Yard gets no entries, and the online
    // IPC-Gate gets the configuration.
    view->setCurrentIndex(pane.Model()->index(RowOfDevice(pane, kIpcYard), 1));
    QVERIFY(pane.ContextActions().isEmpty());
    view->setCurrentIndex(pane.Model()->index(RowOfDevice(pane, kIpcGate), 1));
    QCOMPARE(pane.ContextActions(), QList<QAction*>{pane.ConfigAction()});
    QCOMPARE(pane.ConfigAction()->text(), QStringLiteral("Configuration"));

    Check(pane, {kIpcGate});
    SimControl::ClearCalls();
    pane.ConfigAction()->trigger();
    QCOMPARE(CallArgs("DevGotoRemoteConfig").size(), 1);
    QVERIFY(CallArgs("DevGotoRemoteConfig").first().startsWith(QStringLiteral("3,0")));
    // The button calls the library for an offline row; its status is the answer.
    pane.Model()->Ticks().Clear();
    Check(pane, {kIpcYard});
    pane.on_oGroupConfigBtn_clicked();
    m_notices->Settle(1);
    QCOMPARE(m_notices->texts, QStringList{TxtErrCode::GetInstance()->GetErrorText(2005)});

    // Without the right nothing is offered and a triggered action does nothing.
    SimControl::Grant(28, false);
    QVERIFY(pane.ContextActions().isEmpty());
    SimControl::ClearCalls();
    pane.ConfigAction()->trigger();
    QVERIFY(SimControl::CallsOf("DevGotoRemoteConfig").empty());
}

void TstDevGroups::restartAction()
{
    GroupShowDev pane;
    QCOMPARE(pane.RestartAction()->text(), QStringLiteral("Restart"));
    Check(pane, {kIpcGate});
    SimControl::ClearCalls();
    MyMessagBox::QueueTestAnswer(0);
    pane.on_restart();
    QCOMPARE(BoxText(), QStringLiteral("Do you want to restart the device now?"));
    QVERIFY(SimControl::CallsOf("DevRebootSystem").empty());
    // Restart drops the ticks even when the question is declined, unlike delete, which keeps them.
    // Hence the new Check before each further try.
    QVERIFY(pane.Model()->Ticks().Ids().isEmpty());
    Check(pane, {kIpcGate});
    MyMessagBox::QueueTestAnswer(1);
    pane.on_restart();
    QCOMPARE(CallArgs("DevRebootSystem"), QStringList{"3"});
    QVERIFY(pane.Model()->Ticks().Ids().isEmpty());
    Check(pane, {kIpcGate});
    SimControl::Grant(28, false);
    SimControl::ClearCalls();
    // Agrees in advance, so nothing but the missing right can keep the restart from the library.
    // The answer may stay unused and is cleared at the end.
    MyMessagBox::QueueTestAnswer(1);
    pane.on_restart();
    QVERIFY(SimControl::CallsOf("DevRebootSystem").empty());
    MyMessagBox::ClearTestAnswers();
}

void TstDevGroups::headerChecksShownRows()
{
    GroupShowDev pane;
    pane.showCamera(kGate);
    pane.onFilter(QStringLiteral("IPC"));
    QTableView* view = pane.findChild<QTableView*>(QStringLiteral("oGroupTableView"));
    QVERIFY(view->isRowHidden(RowOfDevice(pane, kCloudCam)));
    // Section 0 is the check column. Its click ticks the shown rows: with the cloud camera hidden,
    // the second click changes nothing, as that row is still unticked. Without the filter the
    // third click completes all three, and just then the fourth clears them.
    pane.onGroupTableViewHeaderClicked(0);
    QCOMPARE(pane.Model()->Ticks().Ids(), (QList<long long>{kIpcGate, kIpcHall}));
    pane.onGroupTableViewHeaderClicked(0);
    QCOMPARE(pane.Model()->Ticks().Ids(), (QList<long long>{kIpcGate, kIpcHall}));
    pane.onFilter(QString());
    pane.onGroupTableViewHeaderClicked(0);
    QCOMPARE(pane.Model()->Ticks().Ids(), (QList<long long>{kIpcGate, kIpcHall, kCloudCam}));
    pane.onGroupTableViewHeaderClicked(0);
    QVERIFY(pane.Model()->Ticks().Ids().isEmpty());
}

void TstDevGroups::paneRights()
{
    GroupShowDev pane;
    SimControl::Grant(28, false);
    // The right changed after the pane was built, and the buttons follow when InitPermission is
    // called.
    pane.InitPermission();
    for (const char* name : {"oGroupAddBtn", "oGroupModifyBtn", "oGroupDelBtn", "oGroupConfigBtn"}) {
        QPushButton* button = pane.findChild<QPushButton*>(QLatin1String(name));
        QVERIFY2(!button->isEnabled(), name);
        QCOMPARE(button->toolTip(), QStringLiteral("No Rights"));
    }
    Check(pane, {kIpcGate});
    bool came = false;
    // Armed once for both double clicks. The first opens nothing, so the answer is still waiting
    // when the second, with the right restored, opens the dialog.
    AnswerName(came, QString());
    pane.on_oGroupTableView_doubleClicked(pane.Model()->index(0, 1));
    QVERIFY(!came);
    SimControl::Grant(28, true);
    pane.InitPermission();
    for (const char* name : {"oGroupAddBtn", "oGroupModifyBtn", "oGroupDelBtn", "oGroupConfigBtn"}) {
        QPushButton* button = pane.findChild<QPushButton*>(QLatin1String(name));
        QVERIFY2(button->isEnabled(), name);
        QVERIFY(button->toolTip().isEmpty());
    }
    pane.on_oGroupTableView_doubleClicked(pane.Model()->index(0, 1));
    QVERIFY(came);
}

void TstDevGroups::queuedCopiesFreed()
{
    // Copies still queued when the list or the pane goes are freed with it (the
    // sanitized build's leak check tells).
    auto* list = new DevManageGroup;
    auto* pane = new GroupShowDev;
    SimControl::RaiseEvent(SvcEvent::Devices::kGroup, SvcEvent::Devices::kChanged);
    SimControl::RaiseEvent(SvcEvent::Devices::kGroup, SvcEvent::Devices::kStatus, kIpcGate, 0);
    // Waits until the library has handed out its events but does not run the queued calls. That
    // leaves two copies in each object, as both take a copy of either event, whether or not they
    // act on it.
    QVERIFY(SimControl::FlushEvents(kServiceWaitMs));
    QCOMPARE(list->PendingEvents(), 2);
    QCOMPARE(pane->PendingEvents(), 2);
    delete list;
    delete pane;
    // Runs the calls still queued for other objects. Qt has dropped those of the two deleted ones,
    // so nothing may reach a freed list or pane here.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
}

// The .moc file has to be included below because the Q_OBJECT class is declared in this source
// file and not in a header.
HALVERN_TEST_MAIN(TstDevGroups)
#include "tst_dev_groups.moc"
} // namespace tst_dev_groups
