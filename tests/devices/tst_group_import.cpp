// "Import Camera" against the stand-in: the device tree (online devices, camera devices
// under "IPC" by their key texts), the group tree with its camera buttons, both imports,
// the target group, the results, and the camera buttons' delete, rename and tooltips.
#include <QAbstractItemModelTester>
#include <QLabel>
#include <QLineEdit>
#include <QToolTip>
#include <QtTest>

#include "client_codes.h"
#include "dev_fixture.h"
#include "dev_page_case.h"
#include "group_fixture.h"
#include "group_import.h"
#include "group_info.h"
#include "my_messag_box.h"
#include "notices.h"
#include "test_main.h"
#include "tree_view_ex.h"
#include "txt_err_code.h"

namespace tst_group_import {

using namespace DevFixture;
using namespace GroupFixture;

namespace {

// The ids of the groups "Gate", which starts with devices 3, 5 and 7, and "Empty", which starts
// without members.
const long long kGate = 2;
const long long kEmpty = 3;

// Handed to BeginPageCase() and EndPageCase() around each test, and to ExpectModal() by the tests
// that answer a dialog.
QObject* g_pollers = nullptr;

QVariant KeyId(long long group, long long device)
{
    // Camera nodes of the group tree hold their key as qulonglong, while group nodes are looked up
    // by a qlonglong id. Keep the two types apart when adding lookups.
    return QVariant(qulonglong(Key(group, device)));
}

TreeViewEx* GroupTree(GroupImport& dlg)
{
    return dlg.findChild<TreeViewEx*>(QStringLiteral("oGroupTree"));
}

// The tree's current node decides the target group of an import, so this stands for the user's
// click on a group or camera.
void MakeCurrent(GroupImport& dlg, const QVariant& id)
{
    const QModelIndex index = NodeIndex(dlg.GroupModel(), id);
    QVERIFY(index.isValid());
    GroupTree(dlg)->setCurrentIndex(index);
}

void CheckNode(GroupImport& dlg, const QString& id)
{
    const QModelIndex index = NodeIndex(dlg.DeviceModel(), id);
    QVERIFY2(index.isValid(), qPrintable(id));
    // Goes through setData() with the check state role, the way a view does it, so the model
    // applies its own rules for checking.
    dlg.DeviceModel()->setData(index, Qt::Checked, Qt::CheckStateRole);
}

QString CameraOf(long long device, int number)
{
    // The device tree holds its ids as text, unlike the group tree with its numbers.
    return QString::number(MakeChnId(device, number));
}

// Every camera id the device tree holds, in tree order.
QStringList TreeIds(GroupImport& dlg)
{
    QList<TreeItem*> nodes;
    // A null parent starts at the root, so nodes at every depth are collected.
    dlg.DeviceModel()->GetAllChildren(nullptr, nodes);
    QStringList out;
    // Nodes without an id, such as a device that has no cameras, are not importable. Leaving them
    // out makes this list comparable with the ids an import sends.
    for (const TreeItem* node : nodes)
        if (!node->bean.id.toString().isEmpty())
            out << node->bean.id.toString();
    return out;
}

// The id texts of the last import call, after its group.
QStringList ImportedIds(long long* group = nullptr)
{
    // The arguments are the group followed by the camera ids: "3,a,b" gives group 3 and the list
    // a, b. Without a call the list is empty and *group keeps the caller's value.
    const QStringList args = CallArgs("GroupImportCamera");
    if (args.isEmpty())
        return {};
    QStringList parts = args.last().split(QLatin1Char(','));
    if (group)
        *group = parts.first().toLongLong();
    parts.removeFirst();
    return parts;
}

} // namespace

// Each test opens its own dialog on a new site. Most of them set a current group node, check
// device nodes, call a button's slot and then compare three things: the library calls, the group's
// members and the notices.
class TstGroupImport : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void deviceTree();
    void groupTree();
    void importAllTakesHiddenCameras();
    void importSelectedWithoutGroup();
    void importSelectedToCameraGroup();
    void importToHighGroupId();
    void deviceOfSeveralCamerasListsThem();
    void importResults_data();
    void importResults();
    void cameraButtons();
    void addGroupSlot();

private:
    TestSite* m_site = nullptr;
    Notices* m_notices = nullptr;
};

void TstGroupImport::init()
{
    BeginPageCase(m_site, m_notices, g_pollers);
}

void TstGroupImport::cleanup()
{
    EndPageCase(m_site, m_notices, g_pollers);
}

void TstGroupImport::deviceTree()
{
    GroupImport dlg;
    // Stays attached during the reload at the end as well, so it also checks how the model is
    // emptied.
    QAbstractItemModelTester tester(dlg.DeviceModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(dlg.windowTitle(), QStringLiteral("Import Camera"));
    TreeModel* model = dlg.DeviceModel();
    const QStringList top = Names(model);
    // "IPC" has to be the first node, because the lookup of its children below uses index (0, 0).
    QCOMPARE(top.first(), QStringLiteral("IPC"));
    // Offline devices are missing with their cameras.
    QVERIFY(top.contains(QStringLiteral("NVR-A")));
    QVERIFY(!top.contains(QStringLiteral("NVR-Old")));
    const QStringList ipc = Names(model, model->index(0, 0));
    QVERIFY(ipc.contains(QStringLiteral("IPC-Gate")));
    QVERIFY(!ipc.contains(QStringLiteral("IPC-Yard"))); // offline
    QVERIFY(!ipc.contains(QStringLiteral("IPC-Hall"))); // no key text
    // A camera device without a key text appears neither under "IPC" nor as a node of its own.
    QVERIFY(!top.contains(QStringLiteral("IPC-Hall")));
    const TreeItem* gate = Node(model, QStringLiteral("CK-3"));
    QVERIFY(gate);
    QCOMPARE(gate->icon, QStringLiteral(":/pic/tree_node/chn_video.png"));
    QCOMPARE(gate->bean.name, QStringLiteral("IPC-Gate"));
    // The device node is not the camera itself; that hangs one level deeper, even when there is
    // just one.
    QCOMPARE(Names(model, NodeIndex(model, QStringLiteral("CK-3"))).size(), 1); // its own camera beneath
    const QStringList ids = TreeIds(dlg);
    QVERIFY(ids.contains(CameraOf(1, 1)));
    QVERIFY(!ids.contains(CameraOf(4, 1)));
    QVERIFY(!ids.contains(CameraOf(17, 1)));
    // Device 7 carries the cloud mark on its camera, while a camera of the local NVR-A has none.
    QCOMPARE(Node(model, CameraOf(7, 1))->marks, QStringList{":/pic/status/cloud_sign.png"});
    QVERIFY(Node(model, CameraOf(1, 1))->marks.isEmpty());
    // Without the map the tree is empty, without notice.
    SimControl::ForceResult("DevGetAllDevAndCameraMap", 1, 1);
    dlg.LoadDeviceTree();
    // The first load had filled the tree, so zero rows show that a failed call clears the old
    // nodes instead of leaving them.
    QCOMPARE(model->rowCount(), 0);
}

void TstGroupImport::groupTree()
{
    GroupImport dlg;
    TreeModel* model = dlg.GroupModel();
    QCOMPARE(Names(model), (QStringList{"Default Group", "Gate", "Empty"}));
    // The children of a group are its member devices, here 3, 5 and 7. Unlike the device tree,
    // this one also shows offline devices, such as device 4 in the first group.
    QCOMPARE(Names(model, NodeIndex(model, qlonglong(kGate))), (QStringList{"IPC-Gate", "IPC-Hall", "Cloud-Cam"}));
    const TreeItem* yard = Node(model, KeyId(1, 4));
    QVERIFY(yard);
    QCOMPARE(yard->icon, QStringLiteral(":/pic/tree_node/chn_video_offline.png"));
    QCOMPARE(Node(model, KeyId(kGate, 5))->icon, QStringLiteral(":/pic/tree_node/chn_video.png"));
    QCOMPARE(Node(model, KeyId(kGate, 7))->marks, QStringList{":/pic/status/cloud_sign.png"});
    QCOMPARE(Node(model, KeyId(kGate, 7))->buttons.size(), 2);
    // The buttons are known by these codes: on_pushTreeItemButton() takes 100 for rename and 101
    // for delete.
    QCOMPARE(Node(model, KeyId(kGate, 7))->buttons.first().first, 100);
    QCOMPARE(Node(model, KeyId(kGate, 7))->buttons.last().first, 101);
    QVERIFY(Node(model, qlonglong(1))->buttons.isEmpty());
    dlg.SelectGroup(kEmpty);
    QCOMPARE(GroupTree(dlg)->GetCurrentItem()->bean.IdValue(), kEmpty);
}

void TstGroupImport::importAllTakesHiddenCameras()
{
    GroupImport dlg;
    // The filter matches no camera, so the view shows none, yet the model still holds them all and
    // "import all" has to send them.
    dlg.onFilterEnc(QStringLiteral("no such camera"));
    dlg.SelectGroup(kEmpty);
    // Read after the filter was set, so this is also the proof that filtering takes no nodes out
    // of the model.
    const QStringList all = TreeIds(dlg);
    SimControl::ClearCalls();
    dlg.on_btnImportAll_clicked();
    long long group = 0;
    QCOMPARE(ImportedIds(&group), all);
    QCOMPARE(group, kEmpty);
    m_notices->Settle(1);
    QCOMPARE(m_notices->texts, QStringList{"Imported successfully."});
    QCOMPARE(m_notices->types, QList<int>{1});
    // The call sends camera ids, but the group then holds the ids of their devices.
    QVERIFY(Members(kEmpty).contains(1));
    QVERIFY(Members(kEmpty).contains(3));
    // The group tree shows the result and keeps its current node.
    QVERIFY(Names(dlg.GroupModel(), NodeIndex(dlg.GroupModel(), qlonglong(kEmpty))).contains("IPC-Gate"));
    QCOMPARE(GroupTree(dlg)->GetCurrentItem()->bean.IdValue(), kEmpty);
}

void TstGroupImport::importSelectedWithoutGroup()
{
    GroupImport dlg;
    CheckNode(dlg, CameraOf(1, 2));
    CheckNode(dlg, QStringLiteral("CK-3"));
    // Makes sure the boxes were really checked; otherwise the check for an empty list further down
    // would prove nothing.
    QVERIFY(!dlg.DeviceModel()->CheckedIndexes().isEmpty());
    SimControl::ClearCalls();
    dlg.on_btnImportSel_clicked();
    m_notices->Settle(1);
    QCOMPARE(m_notices->texts, QStringList{"Please select a group."});
    // The boxes are cleared even though the import was refused for lack of a group.
    QVERIFY(dlg.DeviceModel()->CheckedIndexes().isEmpty());
    QVERIFY(SimControl::CallsOf("GroupImportCamera").empty());
}

void TstGroupImport::importSelectedToCameraGroup()
{
    GroupImport dlg;
    // The current node is a camera, not a group. The import has to go to the group that holds it,
    // here group 2.
    MakeCurrent(dlg, KeyId(kGate, 5));
    CheckNode(dlg, CameraOf(1, 2));
    CheckNode(dlg, CameraOf(8, 1));
    SimControl::ClearCalls();
    dlg.on_btnImportSel_clicked();
    long long group = 0;
    // The ids are not sent in the order of checking: camera 1 of device 8 comes first although it
    // was checked last.
    QCOMPARE(ImportedIds(&group), (QStringList{CameraOf(8, 1), CameraOf(1, 2)}));
    QCOMPARE(group, kGate);
    // New members are appended in the order sent, so 3, 5, 7 is followed by 8 and then 1.
    QCOMPARE(Members(kGate), (QList<long long>{3, 5, 7, 8, 1}));
    QVERIFY(dlg.DeviceModel()->CheckedIndexes().isEmpty());
    // A checked node without an id (a device without cameras): nothing sent, nothing
    // shown, nothing left checked.
    const int decoder = Names(dlg.DeviceModel()).indexOf(QStringLiteral("DC-1"));
    // Row 0 is "IPC" and a missing name gives -1, so anything above 0 is a device found at the top
    // level.
    QVERIFY(decoder > 0);
    dlg.DeviceModel()->setData(dlg.DeviceModel()->index(decoder, 0), Qt::Checked, Qt::CheckStateRole);
    QCOMPARE(dlg.DeviceModel()->CheckedIndexes().size(), 1);
    SimControl::ClearCalls();
    dlg.on_btnImportSel_clicked();
    QVERIFY(SimControl::CallsOf("GroupImportCamera").empty());
    QVERIFY(dlg.DeviceModel()->CheckedIndexes().isEmpty());
    m_notices->Settle(1);
    // The single text belongs to the first import. The second one, without ids, added nothing to
    // it.
    QCOMPARE(m_notices->texts, QStringList{"Imported successfully."});
}

void TstGroupImport::importToHighGroupId()
{
    SimControl::SetBigIds(true);
    CGroupBean high;
    high.strName = "High";
    QCOMPARE(Svc()->GroupAddElement(high), 0);
    // The library writes the new id into the bean. Being at least 2147483648, it does not fit a
    // signed 32-bit int.
    QVERIFY(high.lId >= (1LL << 31));
    GroupImport dlg;
    dlg.SelectGroup(high.lId);
    CheckNode(dlg, CameraOf(8, 2));
    dlg.on_btnImportSel_clicked();
    QCOMPARE(Members(high.lId), QList<long long>{8});
    // The key built from the large group id has to lead to the node, so both the key and the tree
    // must keep it whole.
    QVERIFY(Node(dlg.GroupModel(), KeyId(high.lId, 8)));
}

void TstGroupImport::deviceOfSeveralCamerasListsThem()
{
    GroupImport dlg;
    dlg.SelectGroup(kEmpty);
    // Only the third camera is checked, but a group takes whole devices, so all four of NVR-B's
    // cameras turn up below.
    CheckNode(dlg, CameraOf(2, 3));
    dlg.on_btnImportSel_clicked();
    TreeModel* model = dlg.GroupModel();
    QCOMPARE(Names(model, NodeIndex(model, qlonglong(kEmpty))), QStringList{"NVR-B"});
    // Every camera the device brings is listed under it, by name.
    QCOMPARE(Names(model, NodeIndex(model, KeyId(kEmpty, 2))),
        (QStringList{"NVR-B-CH01", "NVR-B-CH02", "NVR-B-CH03", "NVR-B-CH04"}));
    // A device of one camera has none beneath.
    QCOMPARE(Names(model, NodeIndex(model, KeyId(kGate, 3))), QStringList());
    // With one of those cameras current, an import goes to its group.
    const QModelIndex camera = model->index(1, 0, NodeIndex(model, KeyId(kEmpty, 2)));
    // The node at row 1 is NVR-B-CH02, two levels below its group. Finding the target means
    // climbing past the device node.
    QVERIFY(camera.isValid());
    GroupTree(dlg)->setCurrentIndex(camera);
    CheckNode(dlg, CameraOf(8, 1));
    SimControl::ClearCalls();
    dlg.on_btnImportSel_clicked();
    long long group = 0;
    QCOMPARE(ImportedIds(&group), QStringList{CameraOf(8, 1)});
    // The import went to group 3 and not to an id taken from the camera or device node.
    QCOMPARE(group, kEmpty);
    QCOMPARE(Members(kEmpty), (QList<long long>{2, 8}));
}

void TstGroupImport::importResults_data()
{
    QTest::addColumn<int>("forced");
    QTest::addColumn<QString>("text");
    // Both library codes lead to the same general text, unlike a refused delete, which shows the
    // library's own text for 2026.
    QTest::newRow("refused") << 2026 << "Import failed.";
    QTest::newRow("nothing known") << 8 << "Import failed.";
}

void TstGroupImport::importResults()
{
    QFETCH(int, forced);
    QFETCH(QString, text);
    GroupImport dlg;
    dlg.SelectGroup(kEmpty);
    // The result is forced for one call, the one made by the button below.
    SimControl::ForceResult("GroupImportCamera", forced, 1);
    CheckNode(dlg, CameraOf(1, 3));
    dlg.on_btnImportSel_clicked();
    m_notices->Settle(1);
    QCOMPARE(m_notices->texts, QStringList{text});
    // The type is 1 here just as for a successful import, so only the text tells the two apart.
    QCOMPARE(m_notices->types, QList<int>{1});
    // After a refused import the group is still empty.
    QCOMPARE(Members(kEmpty), QList<long long>());
}

void TstGroupImport::cameraButtons()
{
    GroupImport dlg;
    SimControl::ClearCalls();
    // Group nodes carry no buttons and take none.
    MakeCurrent(dlg, qlonglong(kGate));
    QModelIndex index = GroupTree(dlg)->currentIndex();
    // Answer 1 confirms a delete. It is queued so that a wrongly opened question would go through
    // and show up as a call.
    MyMessagBox::QueueTestAnswer(1);
    dlg.on_pushTreeItemButton(101, index);
    QVERIFY(SimControl::CallsOf("GroupDeleteCamera").empty());
    // The answer was not used. Left in the queue, it would answer the next question in place of
    // the 0 queued below.
    MyMessagBox::ClearTestAnswers();

    MakeCurrent(dlg, KeyId(kGate, 7));
    index = GroupTree(dlg)->currentIndex();
    // Answer 0 declines, and no call may follow. The same press with answer 1 then deletes.
    MyMessagBox::QueueTestAnswer(0);
    dlg.on_pushTreeItemButton(101, index);
    QVERIFY(SimControl::CallsOf("GroupDeleteCamera").empty());
    MyMessagBox::QueueTestAnswer(1);
    dlg.on_pushTreeItemButton(101, index);
    // The key names both group and device, so the library is told which group the device has to
    // leave.
    QCOMPARE(CallArgs("GroupDeleteCamera"), QStringList{QString::number(Key(kGate, 7))});
    QCOMPARE(
        Names(dlg.GroupModel(), NodeIndex(dlg.GroupModel(), qlonglong(kGate))), (QStringList{"IPC-Gate", "IPC-Hall"}));

    MakeCurrent(dlg, KeyId(kGate, 5));
    // Taken again, because the index held so far belonged to the node just deleted.
    index = GroupTree(dlg)->currentIndex();
    bool came = false;
    QString shown;
    // Has to be set up before the button is pressed: the dialog is modal, so the slot does not
    // return until this function has filled it in and closed it.
    ExpectModal<GroupInfo>(g_pollers, came, [&shown](GroupInfo* name) {
        // The old name is read before the edit overwrites it, to show that the dialog opened with
        // the camera's current name.
        shown = name->GetGroupName();
        name->findChild<QLineEdit*>(QStringLiteral("oGroupInfoAddEdit"))->setText(QStringLiteral("Hall"));
        name->findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
    });
    dlg.on_pushTreeItemButton(100, index);
    QVERIFY(came);
    QCOMPARE(shown, QStringLiteral("IPC-Hall"));
    QCOMPARE(CallArgs("GroupSetCamera"), QStringList{"5,Hall"});
    QCOMPARE(Names(dlg.GroupModel(), NodeIndex(dlg.GroupModel(), qlonglong(kGate))), (QStringList{"IPC-Gate", "Hall"}));
    // The rename keeps the renamed camera as the current node, under the same key as before.
    QCOMPARE(GroupTree(dlg)->GetCurrentItem()->bean.id, KeyId(kGate, 5));

    // A refused delete shows the library's text.
    SimControl::ForceResult("GroupDeleteCamera", 2026, 1);
    MyMessagBox::QueueTestAnswer(1);
    dlg.on_pushTreeItemButton(101, index);
    // This is the first notice of the whole test, so neither the delete nor the rename that
    // succeeded showed one.
    m_notices->Settle(1);
    QCOMPARE(m_notices->texts, QStringList{TxtErrCode::GetInstance()->GetErrorText(2026)});

    // The tool tip depends on the button's code alone, so no index is needed.
    dlg.OnMouseOverTreeButton(101);
    QCOMPARE(QToolTip::text(), QStringLiteral("Delete"));
    dlg.OnMouseOverTreeButton(100);
    QCOMPARE(QToolTip::text(), QStringLiteral("Rename"));
}

void TstGroupImport::addGroupSlot()
{
    GroupImport dlg;
    SimControl::ClearCalls();
    bool came = false;
    // The first name equals "Default Group" except for its case and must be refused. The second
    // one is new.
    for (const QString& name : {QStringLiteral("DEFAULT group"), QStringLiteral("Lobby")}) {
        ExpectModal<GroupInfo>(g_pollers, came, [name](GroupInfo* dialog) {
            dialog->findChild<QLineEdit*>(QStringLiteral("oGroupInfoAddEdit"))->setText(name);
            dialog->findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
            // After the refused name the dialog stays open. It has to be closed here, or
            // on_addBtn_clicked() would not return.
            if (dialog->isVisible())
                dialog->reject();
        });
        dlg.on_addBtn_clicked();
        QVERIFY(came);
    }
    m_notices->Settle(1);
    QCOMPARE(m_notices->texts, QStringList{"The name already exists."});
    // Just one call, for "Lobby": the clash was noticed before the library was asked.
    QCOMPARE(CallArgs("GroupAddElement"), QStringList{"Lobby"});
    // The new group is added behind the existing ones, and the refused name left no node.
    QCOMPARE(Names(dlg.GroupModel()), (QStringList{"Default Group", "Gate", "Empty", "Lobby"}));
}

HALVERN_TEST_MAIN(TstGroupImport)
#include "tst_group_import.moc"
} // namespace tst_group_import
