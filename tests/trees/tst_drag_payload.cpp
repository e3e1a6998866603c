// Drag payloads of the device tree: a node (1002) or the checked video channels (1004),
// built and "dropped" without a blocking QDrag.
#include <QMimeData>
#include <QtTest>

#include "panel_fixture.h"
#include "search_edit.h"
#include "test_main.h"

namespace tst_drag_payload {

using namespace PanelFixture;

namespace {

// Site: NVR (1) with video Gate-1, Lobby (offline), Gate-2 and an alarm input; Cam (2, two video).
const QByteArray kSite = R"({"orgs": [{"id": 100, "name": "Site"}],
    "devices": [{"id": 1, "org": 100, "name": "NVR", "type": 1,
                 "channels": [{"kind": 0, "count": 3, "statuses": [0, 2005, 0]}, {"kind": 2, "count": 1}]},
                {"id": 2, "org": 100, "name": "Cam", "type": 2, "channels": [{"kind": 0, "count": 2}]}]})";

// Copies what one drop sees, because the payload is deleted before Drag() returns and can't be
// examined afterwards.
struct Dropped {
    QVariantMap properties;
    QList<qlonglong> listThroughId;  // read during the drop, as a wall window does
    QString image;
    // Stays 0 when StartDrag() refuses the drag and never calls the drop; nodeDragRules() relies
    // on this to tell a refusal from an empty payload.
    int runs = 0;
};

// Runs a drag whose drop reads the payload the way the readers do.
Dropped Drag(TreeViewEx* view)
{
    Dropped out;
    // The lambda fills out by reference, so StartDrag() has to call it before returning. A
    // deferred call would write to a dead local.
    view->StartDrag([&out](QMimeData* payload, const QPixmap& image) {
        ++out.runs;
        // Copies each dynamic property under its own name, so a test can also check that a
        // property is absent, as checkedChannelsPayload() does for chnList.
        for (const QByteArray& name : payload->dynamicPropertyNames())
            out.properties.insert(QString::fromLatin1(name), payload->property(name.constData()));
        // For type 1004, id holds the address of a QList<qlonglong> cast to a number, not a node
        // id. The list is copied while the drop runs, since nothing here shows that the address
        // stays valid later. The type check must come first: with 1002 the id is a plain node id,
        // and dereferencing it would crash.
        if (payload->property("type").toInt() == 1004) {
            const auto* list = reinterpret_cast<const QList<qlonglong>*>(
                static_cast<quintptr>(payload->property("id").toLongLong()));
            out.listThroughId = *list;
        }
        out.image = image.isNull() ? QString() : QStringLiteral("drawn");
        // The drop callback owns the payload, so it frees it once everything has been copied.
        delete payload;
    });
    return out;
}

}  // namespace

class TstDragPayload : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void nodePayload_data();
    void nodePayload();
    void filteredParentSendsShownVideo();
    void checkedChannelsPayload();
    void nodeDragRules_data();
    void nodeDragRules();

private:
    TestSite* m_site = nullptr;
    QTemporaryDir* m_dir = nullptr;
};

void TstDragPayload::init()
{
    // Runs before each data row, so checks, filters and the current node never carry over between
    // rows.
    m_site = new TestSite;
    m_dir = new QTemporaryDir;
    QVERIFY(m_site->IsValid());
    QVERIFY(LoadSite(*m_dir, kSite));
}

void TstDragPayload::cleanup()
{
    delete m_dir;
    delete m_site;
}

void TstDragPayload::nodePayload_data()
{
    QTest::addColumn<bool>("checkable");
    QTest::addColumn<qlonglong>("id");
    QTest::addColumn<int>("nodeType");
    QTest::addColumn<int>("count");
    QTest::addColumn<QVariantList>("chnList");

    QTest::newRow("channel") << false << qlonglong(MakeChnId(1, 3)) << int(TREE_NODE_CHN_VIDEO) << 0
                             << QVariantList();
    // With a checkable tree and nothing checked, the drag falls back to the current node and still
    // sends type 1002.
    QTest::newRow("unchecked tree drags its current node")
        << true << qlonglong(MakeChnId(2, 1)) << int(TREE_NODE_CHN_VIDEO) << 0 << QVariantList();
    // nCount and chnList differ on purpose: the device has 3 video channels plus 1 alarm input,
    // giving 4, while chnList holds just the 3 video ids. Offline channel 2 is among them.
    QTest::newRow("device") << false << 1LL << int(TREE_NODE_DEVICE) << 4
                            << QVariantList{MakeChnId(1, 1), MakeChnId(1, 2), MakeChnId(1, 3)};
}

void TstDragPayload::nodePayload()
{
    QFETCH(bool, checkable);
    QFETCH(qlonglong, id);
    QFETCH(int, nodeType);
    QFETCH(int, count);
    QFETCH(QVariantList, chnList);
    DevicePanel panel;
    // The last two flags are the any-state and parents switches that nodeDragRules() varies. Both
    // are on here, so the device row may drag.
    panel.InitTree(checkable, true, true, true);
    TreeViewEx* view = View(&panel);
    view->setCurrentIndex(IndexOf(&panel, id, nodeType));
    const Dropped dropped = Drag(view);
    QCOMPARE(dropped.runs, 1);
    QCOMPARE(dropped.properties.value("type").toInt(), 1002);
    QCOMPARE(dropped.properties.value("id").toLongLong(), id);
    QCOMPARE(dropped.properties.value("nCount").toInt(), count);
    QCOMPARE(dropped.properties.value("lNodeType").toInt(), nodeType);
    QCOMPARE(dropped.properties.value("chnList").toList(), chnList);
    QCOMPARE(dropped.image, QString("drawn"));
}

void TstDragPayload::filteredParentSendsShownVideo()
{
    DevicePanel panel;
    panel.InitTree(false, true, true, true);
    SearchEditBox* box = panel.findChild<SearchEditBox*>();
    // The panel is never shown, so the focus event is sent by hand before typing.
    QFocusEvent in(QEvent::FocusIn);
    QApplication::sendEvent(box, &in);
    QTest::keyClicks(box, "CH01");
    TreeViewEx* view = View(&panel);
    view->setCurrentIndex(IndexOf(&panel, 100, TREE_NODE_ORG));
    // The alarm input named NVR-CH01 matches too but is no video channel.
    QCOMPARE(Drag(view).properties.value("chnList").toList(), QVariantList({MakeChnId(1, 1), MakeChnId(2, 1)}));
    // The same device sends three ids in nodePayload(); with the filter on, just channel 1 is
    // left.
    view->setCurrentIndex(IndexOf(&panel, 1, TREE_NODE_DEVICE));
    QCOMPARE(Drag(view).properties.value("chnList").toList(), QVariantList({MakeChnId(1, 1)}));
}

void TstDragPayload::checkedChannelsPayload()
{
    DevicePanel panel;
    panel.InitTree(true, true, false, false);
    // Given out of order and with the alarm input, channel 4 of device 1. The drop must see (1,1)
    // then (2,2), and nCount 2, so the alarm input is left out although it was checked.
    QList<qlonglong> ids{MakeChnId(2, 2), MakeChnId(1, 1), MakeChnId(1, 4)};
    panel.SetCheckItems(ids, TREE_NODE_CHN_VIDEO | TREE_NODE_CHN_ALARM_IN, true);
    // The current node is not what travels.
    View(&panel)->setCurrentIndex(IndexOf(&panel, MakeChnId(1, 3), TREE_NODE_CHN_VIDEO));
    // Created after the checks are set, so whatever it records comes from the drag itself.
    QSignalSpy changed(&panel, &DevicePanel::check_changed);

    const Dropped dropped = Drag(View(&panel));
    QCOMPARE(dropped.properties.value("type").toInt(), 1004);
    QCOMPARE(dropped.properties.value("nCount").toInt(), 2);
    QCOMPARE(dropped.properties.value("lNodeType").toInt(), 0x10000000);
    QCOMPARE(dropped.listThroughId, QList<qlonglong>({MakeChnId(1, 1), MakeChnId(2, 2)}));
    QVERIFY(!dropped.properties.contains("chnList"));
    QCOMPARE(dropped.image, QString("drawn"));

    // After the drag no selected channels are expected, and check_changed must have reported it:
    // dragging uses up the checks.
    QList<CHN_ID> left;
    QVERIFY(!panel.GetSelectChannels(left, false));
    QVERIFY(changed.count() > 0);
}

void TstDragPayload::nodeDragRules_data()
{
    QTest::addColumn<bool>("anyState");
    QTest::addColumn<bool>("parents");
    QTest::addColumn<qlonglong>("id");
    QTest::addColumn<int>("nodeType");
    QTest::addColumn<bool>("drags");

    const qlonglong offline = MakeChnId(1, 2);
    // Each refusing row leaves the other switch on, so a single rule decides it: here parents is
    // on and the offline state alone blocks the drag.
    QTest::newRow("offline channel") << false << true << offline << int(TREE_NODE_CHN_VIDEO) << false;
    QTest::newRow("offline channel, any state") << true << false << offline << int(TREE_NODE_CHN_VIDEO) << true;
    QTest::newRow("device with children") << true << false << 1LL << int(TREE_NODE_DEVICE) << false;
    // Allowed although any-state is off and channel 2 of this device is offline: that channel
    // doesn't block its parent.
    QTest::newRow("device, parents allowed") << false << true << 1LL << int(TREE_NODE_DEVICE) << true;
    QTest::newRow("nothing current") << true << true << -1LL << 0 << false;
}

void TstDragPayload::nodeDragRules()
{
    QFETCH(bool, anyState);
    QFETCH(bool, parents);
    QFETCH(qlonglong, id);
    QFETCH(int, nodeType);
    QFETCH(bool, drags);
    DevicePanel panel;
    panel.InitTree(false, true, anyState, parents);
    TreeViewEx* view = View(&panel);
    // A negative id stands for no current node, passed as an invalid index without a lookup.
    view->setCurrentIndex(id < 0 ? QModelIndex() : IndexOf(&panel, id, nodeType));
    QList<qlonglong> ids;
    // The caller owns the returned payload, and null means refused. The same rule is then checked
    // through StartDrag(), which must not run the drop at all for a refused node.
    QScopedPointer<QMimeData> payload(view->MakeDragPayload(ids));
    QCOMPARE(!payload.isNull(), drags);
    QCOMPARE(Drag(view).runs, drags ? 1 : 0);
}

HALVERN_TEST_MAIN(TstDragPayload)
#include "tst_drag_payload.moc"
} // namespace tst_drag_payload
