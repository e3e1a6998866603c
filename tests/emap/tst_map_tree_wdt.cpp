// The placeable-resource panel on a small site: the form, the video and alarm filters
// with their device-type masks, showing the panel, and switching dragging off.
#include <QMimeData>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>
#include <memory>

#include "../trees/panel_fixture.h"
#include "map_chn_panel.h"
#include "map_tree_wdt.h"
#include "test_main.h"

namespace tst_map_tree_wdt {

using namespace PanelFixture;

namespace {

// NVR (type 1): video 1.1, 1.2, alarm input 1.3. Panel (type 64, outside the video
// mask): door 2.1, alarm input 2.2, zone 2.3. Box (type 8, outside the video mask): 3.1.
// Logical group 500 holds 1.1.
const QByteArray kSite = R"({"orgs": [{"id": 100, "name": "Site"}],
    "devices": [
      {"id": 1, "org": 100, "name": "NVR", "type": 1, "status": 0,
       "channels": [{"kind": 0, "count": 2, "cap": 3}, {"kind": 2, "count": 1}]},
      {"id": 2, "org": 100, "name": "Panel", "type": 64, "status": 0,
       "channels": [{"kind": 7, "count": 1}, {"kind": 2, "count": 1}, {"kind": 6, "count": 1}]},
      {"id": 3, "org": 100, "name": "Box", "type": 8, "status": 0,
       "channels": [{"kind": 0, "count": 1, "cap": 3}]}],
    "logicRoots": [1, 500],
    "logicGroups": [{"id": 500, "parent": 0, "name": "Watch", "kind": 2, "channels": [[1, 1]]}]})";

// Reads the rows straight below a device node, in the model's order. A device not in the tree
// gives an empty list, the same as a device with no channels, so tests that need a device absent
// check Node instead.
QList<qlonglong> Children(QWidget* panel, qlonglong device)
{
    QList<qlonglong> ids;
    TreeItem* node = Node(panel, device, TREE_NODE_DEVICE);
    if (!node)
        return ids;
    const QModelIndex parent = IndexOf(panel, device, TREE_NODE_DEVICE);
    for (int row = 0; row < Model(panel)->rowCount(parent); ++row) {
        auto* child = static_cast<TreeItem*>(Model(panel)->index(row, 0, parent).internalPointer());
        ids << child->bean.id.toLongLong();
    }
    return ids;
}

// Returns the arguments of each logged channel query as one text, such as 1,0,3 for device 1. It
// depends on the call logging that init switches on.
QStringList ChannelListCalls()
{
    QStringList out;
    for (const SimControl::Call& call : SimControl::CallsOf("DevGetChannelList"))
        out << QString::fromStdString(call.args);
    return out;
}

} // namespace

class TstMapTreeWdt : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        m_site.reset(new TestSite());
        QVERIFY(m_site->IsValid());
        QVERIFY(m_dir.isValid());
        QCOMPARE(m_site->Login(), 0);
        QVERIFY(LoadSite(m_dir, kSite));
        SimControl::SetCallLogging(true);
    }
    void cleanup()
    {
        SimControl::FlushEvents();
        m_site.reset();
    }
    void form();
    void videoFilter();
    void alarmFilter();
    void showReapplies();
    void dragSwitch();

private:
    std::unique_ptr<TestSite> m_site;
    // Belongs to the test object, so each init loads kSite through the same directory, which is
    // removed when the object ends.
    QTemporaryDir m_dir;
};

void TstMapTreeWdt::form()
{
    MapTreeWdt panel;
    QCOMPARE(panel.size(), QSize(334, 434));
    const QList<QPushButton*> buttons = panel.findChildren<QPushButton*>("btnBigIcon");
    QCOMPARE(buttons.size(), 3);
    QStringList tips;
    for (QPushButton* b : buttons) {
        tips << b->toolTip();
        QVERIFY(b->isCheckable());
        QVERIFY(!b->icon().isNull());
        QVERIFY(b->text().isEmpty());
    }
    // The other tests take the alarm button as at(1), so they rely on this order.
    QCOMPARE(tips, QStringList({"Video", "Alarm Input", "Door Access Control"}));
    QVERIFY(!buttons.at(0)->isHidden());
    // The panel is not shown here, so isVisible would be false for all three; isHidden tells a
    // button hidden on purpose from one merely waiting for its parent.
    QVERIFY(buttons.at(1)->isHidden() && buttons.at(2)->isHidden());
    QVERIFY(buttons.at(0)->isChecked());
    QVERIFY(panel.findChild<QFrame*>("PanelBackgroud"));
    QVERIFY(panel.findChild<QFrame*>("PanelCtrl"));
    QCOMPARE(panel.Tree()->objectName(), QStringLiteral("oTree"));
}

// Only devices with a bit of 0x9d17, each read through (device, 0, 3); no alarm input.
void TstMapTreeWdt::videoFilter()
{
    MapTreeWdt panel;
    MapChnPanel* tree = panel.Tree();
    // The base panel's own first load is not the filter's.
    SimControl::ClearCalls();
    panel.onButtonClicked(0);
    QCOMPARE(Children(tree, 1), QList<qlonglong>({MakeChnId(1, 1), MakeChnId(1, 2)}));
    // 64 & 0x9d17 and 8 & 0x9d17 are both 0, while 1 & 0x9d17 is 1. The Box therefore stays out
    // although it has a video channel.
    QVERIFY(!Node(tree, 2, TREE_NODE_DEVICE));
    QVERIFY(!Node(tree, 3, TREE_NODE_DEVICE));
    const QStringList calls = ChannelListCalls();
    // This proves that a query was made; the loop then allows repeats of it but no other device,
    // kind or third argument.
    QVERIFY(calls.contains("1,0,3"));
    for (const QString& call : calls)
        QVERIFY2(call == "1,0,3", qPrintable(call));
    // The logical group lists its video channel.
    QVERIFY(IndexOf(tree, 500, TREE_NODE_DEV_GROUP).isValid());
}

// Applied by hand: alarm inputs then zones per device; logical groups list no channel.
void TstMapTreeWdt::alarmFilter()
{
    MapTreeWdt panel;
    QList<QList<CHN_TYPE_E>> kinds;
    // The signal passes its list by reference, so the lambda stores a copy of each one.
    connect(&panel, &MapTreeWdt::filter_map, this, [&](QList<CHN_TYPE_E>& k) { kinds << k; });
    auto* alarm = panel.findChildren<QPushButton*>("btnBigIcon").at(1);
    // setChecked does not emit clicked, so the handler is called by hand. It gets 0 here as in
    // videoFilter, yet the alarm filter results: the checked button decides, not the argument.
    alarm->setChecked(true);
    panel.onButtonClicked(0);
    MapChnPanel* tree = panel.Tree();
    // Channel numbers run on across the kinds of a device: the NVR has videos 1 and 2, so its
    // alarm input is 3.
    QCOMPARE(Children(tree, 1), QList<qlonglong>({MakeChnId(1, 3)}));
    // The door, 2.1, is of neither kind and is left out.
    QCOMPARE(Children(tree, 2), QList<qlonglong>({MakeChnId(2, 2), MakeChnId(2, 3)}));
    QVERIFY(!Node(tree, 3, TREE_NODE_DEVICE));
    QVERIFY(!IndexOf(tree, 500, TREE_NODE_DEV_GROUP).isValid());
    QCOMPARE(kinds, QList<QList<CHN_TYPE_E>>({{CHN_TYPE_ALARM_IN, CHN_TYPE_ALARM_POINT}}));
}

// Showing the panel goes back to the video filter and announces kind 0 alone.
void TstMapTreeWdt::showReapplies()
{
    MapTreeWdt panel;
    auto* alarm = panel.findChildren<QPushButton*>("btnBigIcon").at(1);
    alarm->setChecked(true);
    panel.onButtonClicked(0);
    QList<QList<CHN_TYPE_E>> kinds;
    // Connected after the alarm filter was applied, so kinds records only what showing the panel
    // sends.
    connect(&panel, &MapTreeWdt::filter_map, this, [&](QList<CHN_TYPE_E>& k) { kinds << k; });
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    QCOMPARE(kinds, QList<QList<CHN_TYPE_E>>({{CHN_TYPE_VIDEO}}));
    QVERIFY(panel.findChildren<QPushButton*>("btnBigIcon").at(0)->isChecked());
    QCOMPARE(Children(panel.Tree(), 1), QList<qlonglong>({MakeChnId(1, 1), MakeChnId(1, 2)}));
}

void TstMapTreeWdt::dragSwitch()
{
    MapTreeWdt panel;
    TreeViewEx* view = View(panel.Tree());
    view->setCurrentIndex(IndexOf(panel.Tree(), 1, TREE_NODE_DEVICE));
    QList<qlonglong> ids;
    // The test owns the payload; null means that nothing can be dragged.
    QScopedPointer<QMimeData> payload(view->MakeDragPayload(ids));
    QVERIFY(payload);
    QCOMPARE(payload->property("lNodeType").toInt(), int(TREE_NODE_DEVICE));
    SimControl::ClearCalls();
    panel.SetDragEnabled(false);
    QVERIFY(!ChannelListCalls().isEmpty());
    // Turning dragging off read the channels again, so the index is looked up afresh instead of
    // being kept from before.
    view->setCurrentIndex(IndexOf(panel.Tree(), 1, TREE_NODE_DEVICE));
    payload.reset(view->MakeDragPayload(ids));
    QVERIFY(!payload);
}

HALVERN_TEST_MAIN(TstMapTreeWdt)
#include "tst_map_tree_wdt.moc"
} // namespace tst_map_tree_wdt
