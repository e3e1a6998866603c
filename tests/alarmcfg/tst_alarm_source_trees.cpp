// The camera and device trees of the alarm configuration page over a small site: which
// sources they list, their marks and counts, clicks, failures and the capability tests.
#include <QAbstractItemModel>
#include <QtTest>

#include "alarm_cfg_camera_panel.h"
#include "alarm_cfg_device_panel.h"
#include "alarmcfg_fixture.h"
#include "test_main.h"
#include "txt_err_code.h"

namespace tst_alarm_source_trees {

using namespace PanelFixture;
using namespace AlarmCfgFixture;

namespace {

// Resource path that a camera node carries among its marks when its device is a cloud device.
const char* const kCloudSign = ":/pic/status/cloud_sign.png";

// A model whose only index carries no node, as a stale click would.
class EmptyModel : public QAbstractListModel
{
public:
    // A flat list has one row at the top and none below a valid parent, as Qt expects of a list
    // model.
    int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : 1; }
    QVariant data(const QModelIndex&, int) const override { return QVariant(); }
    // createIndex is protected, hence the subclass. The index has row 0, column 0 and a model, so
    // isValid() is true for it; only its null internal pointer shows that there is no node behind
    // it.
    QModelIndex Bare() const { return createIndex(0, 0, nullptr); }
};

// Emits the view's click signal directly, so the panel need not be shown and the index may even
// belong to another model. The button is -1 for a click on the row itself and 0 for the button on
// the item. The local copy keeps the caller's index out of reach of the connected slots.
void Click(QWidget* panel, const QModelIndex& index, long button = -1)
{
    QModelIndex target = index;
    emit View(panel)->click_left_button(button, target);
}

} // namespace

class TstAlarmSourceTrees : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void cameraTree();
    void cameraTreeFilter();
    void cameraListFailure_data();
    void cameraListFailure();
    void cameraClicks_data();
    void cameraClicks();
    void missingNodeIgnored();
    void allCamerasIgnoreSearch();
    void deviceTree();
    void deviceClicksAndAll();
    void capability_data();
    void capability();

private:
    TestSite* m_site = nullptr;
    QTemporaryDir* m_dir = nullptr;
};

// QSignalSpy can record a signal's arguments only when their types are registered, and under the
// names used in the signal's signature. This runs once, ahead of the first test that attaches a
// spy.
void TstAlarmSourceTrees::initTestCase()
{
    qRegisterMetaType<CHN_ID>("CHN_ID");
    qRegisterMetaType<DEV_ID>("DEV_ID");
}

void TstAlarmSourceTrees::init()
{
    m_site = new TestSite;
    m_dir = new QTemporaryDir;
    QVERIFY(m_site->IsValid());
    QVERIFY(LoadSite(*m_dir, Site()));
}

void TstAlarmSourceTrees::cleanup()
{
    // A test that stops early may leave a forced result unused; clearing it here keeps it from
    // hitting the calls of the next test.
    SimControl::ClearForced();
    delete m_dir;
    delete m_site;
}

// The constructor alone builds the tree, so it can be dumped at once. The site count 9/11 adds the
// devices: NVR 1/2, Cloud 2/2, Cam 2/2, Off 0/1, Plain 1/1, Gate 1/1 and Box 2/2. The two group
// cameras are repeats and are not counted again.
void TstAlarmSourceTrees::cameraTree()
{
    AlarmCfgCameraPanel panel;
    // Only linkable cameras; one-camera devices other than recorders keep no node.
    // The offline recorder's camera counts offline.
    const QStringList tree = {"Site(9/11)", "  NVR(1/2)", "    NVR-CH01", "    NVR-CH02", "  Cloud(2/2)",
        "    Cloud-CH01", "    Cloud-CH02", "  Cam(2/2)", "    Cam-CH01", "    Cam-CH02", "  Off(0/1)", "    Off-CH01",
        "  Plain(1/1)", "    Plain-CH01", "  Gate-CH01", "  Box(2/2)", "    Box-CH01", "    Box-CH02", "Group(2/2)",
        "  Doors(2/2)", "    NVR-CH01", "    Cam-CH01"};
    QCOMPARE(Dump(&panel), tree);

    // Cameras of devices 2 and 9 carry the cloud sign and nothing else, while those of devices 1
    // and 8 have no marks at all.
    for (const TreeItem* node :
        {Node(&panel, MakeChnId(2, 1), TREE_NODE_CHN_VIDEO), Node(&panel, MakeChnId(9, 2), TREE_NODE_CHN_VIDEO)})
        QCOMPARE(node->marks, QStringList{kCloudSign});
    for (const TreeItem* node :
        {Node(&panel, MakeChnId(1, 1), TREE_NODE_CHN_VIDEO), Node(&panel, MakeChnId(8, 1), TREE_NODE_CHN_VIDEO)})
        QVERIFY(node->marks.isEmpty());

    // The lists were asked for linkable video channels only.
    const QStringList calls = CallArgs("DevGetChannelList");
    // The first number is the id that was asked about, device 1 here and logical group 7 below.
    // Other calls are expected in the log, so the test looks for these entries and does not
    // compare the whole list.
    QVERIFY(calls.contains(QStringLiteral("1,0,8192")));
    QVERIFY(CallArgs("DevGetLogicChannelList").contains(QStringLiteral("7,0,8192")));
}

// InitTree replaces the tree that the constructor built. The device filter leaves NVR 1/2, Off 0/1
// and Plain 1/1, which add up to 2/4, and it reaches into the logical group as well: Cam-CH01
// disappears there, while the group's own count stays at 2/2.
void TstAlarmSourceTrees::cameraTreeFilter()
{
    AlarmCfgCameraPanel panel;
    panel.InitTree(true, false, false, false, [](const CDeviceBean& device) { return device.nType == 1; });
    QVERIFY(Model(&panel)->IsCheckable());
    const QStringList tree = {"Site(2/4)", "  NVR(1/2)", "    NVR-CH01", "    NVR-CH02", "  Off(0/1)", "    Off-CH01",
        "  Plain(1/1)", "    Plain-CH01", "Group(2/2)", "  Doors(2/2)", "    NVR-CH01"};
    QCOMPARE(Dump(&panel), tree);
}

// The tree column holds just the opening lines of the dump. Losing the recorder's cameras takes
// 1/2 off 9/11 and leaves 8/9. A failed group list leaves 9/11 as it is, because group cameras are
// not part of the site count.
void TstAlarmSourceTrees::cameraListFailure_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<int>("code");
    QTest::addColumn<QStringList>("tree");

    // The first device's list fails: the recorder has no camera left, the rest is built.
    QTest::newRow("device channels") << "DevGetChannelList" << 2026
                                     << QStringList{"Site(8/9)", "  Cloud(2/2)", "    Cloud-CH01", "    Cloud-CH02"};
    // The group root's own list fails; its sub-group is built.
    QTest::newRow("group channels") << "DevGetLogicChannelList" << 8 << QStringList{"Site(9/11)", "  NVR(1/2)"};
}

void TstAlarmSourceTrees::cameraListFailure()
{
    QFETCH(QString, operation);
    QFETCH(int, code);
    QFETCH(QStringList, tree);

    Notices notices;
    AlarmCfgCameraPanel panel;
    // Armed after the panel is constructed, since the constructor loads the tree too and would use
    // up the single forced failure. ReloadTree then meets it on its first matching call, and the
    // calls after that succeed.
    SimControl::ForceResult(operation.toStdString(), code, 1);
    panel.ReloadTree();
    notices.Settle(1);
    QCOMPARE(notices.types, QList<int>{0});
    QCOMPARE(notices.texts, QStringList{TxtErrCode::GetInstance()->GetErrorText(code)});
    const QStringList built = Dump(&panel);
    QCOMPARE(built.mid(0, tree.size()), tree);
    // Box is the last device and Doors lies below the group root, so finding both shows that
    // loading went on past the failed list.
    QVERIFY(built.contains(QStringLiteral("  Box(2/2)")));
    QVERIFY(built.contains(QStringLiteral("  Doors(2/2)")));
}

// A click on something that is not a camera is still reported, with -1 in place of an id. The
// logical group uses the organisation node type, so id and type are both needed to find a node.
// The casts give each value the exact type of its column, which QTestData insists on.
void TstAlarmSourceTrees::cameraClicks_data()
{
    QTest::addColumn<qlonglong>("id");
    QTest::addColumn<int>("nodeType");
    QTest::addColumn<int>("button");
    QTest::addColumn<qlonglong>("reported");

    const qlonglong camera = MakeChnId(1, 2);
    QTest::newRow("camera") << camera << int(TREE_NODE_CHN_VIDEO) << -1 << camera;
    QTest::newRow("camera's item button") << camera << int(TREE_NODE_CHN_VIDEO) << 0 << camera;
    QTest::newRow("device") << qlonglong(1) << int(TREE_NODE_DEVICE) << -1 << qlonglong(-1);
    QTest::newRow("organisation") << qlonglong(100) << int(TREE_NODE_ORG) << -1 << qlonglong(-1);
    QTest::newRow("logical group") << qlonglong(7) << int(TREE_NODE_ORG) << -1 << qlonglong(-1);
}

void TstAlarmSourceTrees::cameraClicks()
{
    QFETCH(qlonglong, id);
    QFETCH(int, nodeType);
    QFETCH(int, button);
    QFETCH(qlonglong, reported);

    AlarmCfgCameraPanel panel;
    // The spies are attached after construction, so signals sent while the tree was being built do
    // not enter the counts.
    QSignalSpy selected(&panel, &AlarmCfgCameraPanel::select_chn);
    QSignalSpy changed(&panel, &DevicePanel::sel_changed);
    QSignalSpy favourite(&panel, &DevicePanel::open_collect_dialog);
    const QModelIndex index = IndexOf(&panel, id, nodeType);
    QVERIFY(index.isValid());
    Click(&panel, index, button);
    QCOMPARE(selected.count(), 1);
    QCOMPARE(selected.at(0).at(0).toLongLong(), reported);
    QCOMPARE(changed.count(), 1);
    // The base handled the item button first.
    QCOMPARE(favourite.count(), button == 0 ? 1 : 0);
}

// A click without a node is dropped altogether: select_chn is not emitted at all, unlike a click
// on an organisation, which reports -1.
void TstAlarmSourceTrees::missingNodeIgnored()
{
    AlarmCfgDevicePanel panel;
    QSignalSpy selected(&panel, &AlarmCfgDevicePanel::select_chn);
    EmptyModel other;
    Click(&panel, other.Bare());
    QCOMPARE(selected.count(), 0);
}

// The search narrows what is shown but not what GetAllCameras returns. The call appends, so 42
// stays in front, and it keeps repeats: eleven device cameras, the offline 4.1 among them,
// followed by 1.1 and 3.1 again from the logical group.
void TstAlarmSourceTrees::allCamerasIgnoreSearch()
{
    AlarmCfgCameraPanel panel;
    Model(&panel)->SetFilter(QStringLiteral("Gate"));
    QCOMPARE(Shown(&panel), (QStringList{"Site(9/11)", "Gate-CH01"}));
    std::list<long long> ids{42};
    panel.GetAllCameras(ids);
    const std::list<long long> expected{42, MakeChnId(1, 1), MakeChnId(1, 2), MakeChnId(2, 1), MakeChnId(2, 2),
        MakeChnId(3, 1), MakeChnId(3, 2), MakeChnId(4, 1), MakeChnId(5, 1), MakeChnId(8, 1), MakeChnId(9, 1),
        MakeChnId(9, 2), MakeChnId(1, 1), MakeChnId(3, 1)};
    QCOMPARE(ids, expected);
}

void TstAlarmSourceTrees::deviceTree()
{
    AlarmCfgDevicePanel panel;
    // Encoding devices with linkable alarms, without channels and without counts.
    const QStringList tree = {"Site", "  NVR", "  Cloud", "  Cam", "  Off", "  Gate", "  Box"};
    QCOMPARE(Dump(&panel), tree);

    // The caller's filter works on top of the panel's own choice. It rejects only device 3, so Cam
    // goes; Plain, which is device 5, passes it and still stays out.
    panel.InitTree(true, false, false, false, [](const CDeviceBean& device) { return device.lId != 3; });
    QVERIFY(Model(&panel)->IsCheckable());
    QCOMPARE(Dump(&panel), (QStringList{"Site", "  NVR", "  Cloud", "  Off", "  Gate", "  Box"}));
}

// In this panel select_chn carries a device id, 4 for the recorder Off, and again -1 for an
// organisation. GetAllDevices returns the six devices in tree order although the search for Box is
// active.
void TstAlarmSourceTrees::deviceClicksAndAll()
{
    AlarmCfgDevicePanel panel;
    QSignalSpy selected(&panel, &AlarmCfgDevicePanel::select_chn);
    Click(&panel, IndexOf(&panel, 4, TREE_NODE_DEVICE));
    Click(&panel, IndexOf(&panel, 100, TREE_NODE_ORG));
    QCOMPARE(selected.count(), 2);
    QCOMPARE(selected.at(0).at(0).toLongLong(), 4LL);
    QCOMPARE(selected.at(1).at(0).toLongLong(), -1LL);

    Model(&panel)->SetFilter(QStringLiteral("Box"));
    std::list<long long> ids;
    panel.GetAllDevices(ids);
    QCOMPARE(ids, (std::list<long long>{1, 2, 3, 4, 8, 9}));
}

// The two tests are independent: device 5 passes for its camera but not for itself, and the alarm
// host does the reverse. Cloud devices fail both and yet stand in the trees the panels build by
// default, so these results alone do not decide what a panel lists.
void TstAlarmSourceTrees::capability_data()
{
    QTest::addColumn<qlonglong>("device");
    QTest::addColumn<int>("channel");
    QTest::addColumn<bool>("camera");
    QTest::addColumn<bool>("deviceAlarms");

    QTest::newRow("recorder, linkable camera") << 1LL << 1 << true << true;
    QTest::newRow("recorder, plain camera") << 1LL << 5 << false << true;
    QTest::newRow("recorder without bit 14") << 5LL << 1 << true << false;
    QTest::newRow("cloud camera") << 2LL << 1 << false << false;
    QTest::newRow("cloud recorder") << 9LL << 1 << false << false;
    QTest::newRow("alarm host") << 7LL << 1 << false << true;
}

void TstAlarmSourceTrees::capability()
{
    QFETCH(qlonglong, device);
    QFETCH(int, channel);
    QFETCH(bool, camera);
    QFETCH(bool, deviceAlarms);

    CDeviceBean record;
    // A result of 0 means the record was filled; it is checked first because both capability tests
    // read that record.
    QCOMPARE(CServiceManager::GetInstance()->DevGetElement(device, record), 0);
    QCOMPARE(IsCameraLinkCapable(channel, record), camera);
    QCOMPARE(IsDeviceLinkCapable(record), deviceAlarms);
}

HALVERN_TEST_MAIN(TstAlarmSourceTrees)
#include "tst_alarm_source_trees.moc"
} // namespace tst_alarm_source_trees
