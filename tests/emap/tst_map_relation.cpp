// "Map Resources" on the stand-in: the tree in review and edit mode (order, kinds, the
// cloud account, Locate buttons), presses, the canvas's map, Edit and Delete, and the
// coalesced rebuild.
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>
#include <memory>

#include "client_codes.h"
#include "emap_fixture.h"
#include "map_relation.h"
#include "my_messag_box.h"
#include "notices.h"
#include "test_main.h"
#include "tree_item.h"
#include "tree_model.h"
#include "tree_view_ex.h"
#include "txt_err_code.h"

namespace tst_map_relation {

namespace {

const long long kBig = 1LL << 32;
const long long kMap = kBig + 1;
const long long kZoneB = kBig + 2;
const long long kZoneA = kBig + 3;
const long long kCam = kBig + 10;
const long long kAlarmIn = kBig + 11;
const long long kDoor = kBig + 12;
const long long kAlarmOut = kBig + 13;
const long long kAudio = kBig + 14;
const long long kCloud = kBig + 15;
const long long kOtherCloud = kBig + 16;
const long long kInner = kBig + 17;

// NVR: video 1.1, 1.2, alarm input 1.3, alarm output 1.4, audio 1.5; Panel: door 2.1;
// a cloud recorder under key "CLD-3" with video 3.1.
const QByteArray kDevices = R"("orgs": [{"id": 100, "name": "Site"}],
    "devices": [
      {"id": 1, "org": 100, "name": "NVR", "type": 1, "status": 0,
       "channels": [{"kind": 0, "count": 2, "cap": 14343}, {"kind": 2, "count": 1}, {"kind": 3, "count": 1},
                    {"kind": 4, "count": 1}]},
      {"id": 2, "org": 100, "name": "Panel", "type": 64, "status": 0, "channels": [{"kind": 7, "count": 1}]},
      {"id": 3, "org": 100, "name": "CloudNVR", "type": 36870, "status": 0, "code": "CLD-3",
       "channels": [{"kind": 0, "count": 1, "cap": 14343}]}])";

QByteArray Spot(long long id, long long parent, const char* name, int dev, int num, const QByteArray& more = {})
{
    return QStringLiteral(R"({"id": %1, "parent": %2, "name": "%3", "spot": true, "chn": [%4, %5])")
               .arg(id)
               .arg(parent)
               .arg(QLatin1String(name))
               .arg(dev)
               .arg(num)
               .toUtf8()
        + more + "}";
}

// Map "Campus" with, out of order, zone "Zone B", the spots, zone "Zone A" holding a camera.
QByteArray Elements()
{
    return R"({"id": 4294967297, "parent": 0, "name": "Campus", "pic": 1},)"
           R"({"id": 4294967298, "parent": 4294967297, "name": "Zone B", "pic": 1},)"
        + Spot(kDoor, kMap, "Door", 2, 1) + "," + Spot(kCam, kMap, "Cam", 1, 1) + ","
        + Spot(kAlarmIn, kMap, "Alarm in", 1, 3) + "," + Spot(kAlarmOut, kMap, "Out", 1, 4) + ","
        + Spot(kAudio, kMap, "Audio", 1, 5) + ","
        + Spot(kCloud, kMap, "Cloud", 3, 1, R"(, "devKey": "CLD-3", "cloudUser": "demo@cloud")") + ","
        + Spot(kOtherCloud, kMap, "Other cloud", 3, 1, R"(, "devKey": "CLD-3", "cloudUser": "x@cloud")") + ","
        + R"({"id": 4294967299, "parent": 4294967297, "name": "Zone A", "pic": 1},)"
        + Spot(kInner, kZoneA, "Inner cam", 1, 2);
}

TreeViewEx* View(MapRelation& tree)
{
    return tree.findChild<TreeViewEx*>();
}

// The tree depth first, one line per node: indent, name and "*" for a Locate button.
QStringList Lines(MapRelation& tree, TreeItem* node = nullptr, int depth = 0)
{
    QStringList out;
    if (!node)
        node = tree.Model()->RootItem();
    for (TreeItem* child : node->children) {
        const bool locate = !child->buttons.isEmpty() && child->buttons.first().first == MapRelation::kLocateButton;
        out << QString(depth * 2, ' ') + child->bean.name + (locate ? "*" : "");
        out << Lines(tree, child, depth + 1);
    }
    return out;
}

// Makes a node current, as the view's press does, and reports the press.
bool Press(MapRelation& tree, long long id, long button)
{
    QModelIndex index = tree.Model()->FindIndex(QVariant(qlonglong(id)), TREE_NODE_ANY);
    if (!index.isValid())
        return false;
    View(tree)->setCurrentIndex(index);
    emit View(tree)->click_left_button(button, index);
    return true;
}

CEmapBean ShownMap(long long id)
{
    CEmapBean map;
    Svc()->EmapGetElement(id, map);
    return map;
}

int TopLevelReads()
{
    return CallArgs("EmapGetHotZone").count(QStringLiteral("0"));
}

} // namespace

class TstMapRelation : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { qRegisterMetaType<COMMON_ID>("COMMON_ID"); }
    void init()
    {
        m_site.reset(new TestSite());
        QVERIFY(m_site->IsValid());
        QCOMPARE(m_site->Login(), 0);
        QVERIFY(LoadEmapSite(*m_site, PicJson(1, 320, 200), Elements(), kDevices));
        SetCloudUser(QStringLiteral("demo@cloud"));
        SimControl::SetCallLogging(true);
    }
    void cleanup()
    {
        MyMessagBox::ClearTestAnswers();
        SimControl::ClearForced();
        SimControl::FlushEvents();
        m_site.reset();
    }
    void form();
    void modes();
    void presses_data();
    void presses();
    void canvasMap();
    void noMapNode_data();
    void noMapNode();
    void deleting();
    void refreshLater();

private:
    std::unique_ptr<TestSite> m_site;
};

// The renamed widgets of the style sheet; the title's text.
void TstMapRelation::form()
{
    MapRelation tree;
    for (const char* name : {"ScenebtnDel", "ScenebtnEdit", "PanelBackgroud", "PanelCtrl"})
        QVERIFY2(tree.findChild<QWidget*>(QLatin1String(name)), name);
    QCOMPARE(tree.findChild<QLabel*>(QStringLiteral("label"))->text(), QStringLiteral("Map Resources"));
    QVERIFY(!tree.IsRefreshPending());
}

// Review mode: the shown map's spots of kinds 0, 2, 7 in name order before its zones,
// each with Locate; alarm output, audio and another account's cloud spot are absent;
// elements below carry no button. Edit mode: the same nodes without buttons.
void TstMapRelation::modes()
{
    MapRelation tree;
    tree.show();
    CEmapBean map = ShownMap(kMap);
    tree.OnSetCurrentMap(map);
    tree.SetReviewMode(true);
    const QStringList review{
        "Campus", "  Alarm in*", "  Cam*", "  Cloud*", "  Door*", "  Zone A*", "    Inner cam", "  Zone B*"};
    QCOMPARE(Lines(tree), review);
    QVERIFY(tree.findChild<QPushButton*>(QStringLiteral("ScenebtnDel"))->isHidden());
    QVERIFY(tree.findChild<QPushButton*>(QStringLiteral("ScenebtnEdit"))->isHidden());
    QCOMPARE(tree.Model()->FindIndex(QVariant(qlonglong(kCam)), TREE_NODE_ANY).isValid(), true);

    tree.SetReviewMode(false);
    QStringList edit = review;
    edit.replaceInStrings(QStringLiteral("*"), QString());
    QCOMPARE(Lines(tree), edit);
    QVERIFY(tree.findChild<QPushButton*>(QStringLiteral("ScenebtnDel"))->isVisible());
    QVERIFY(tree.findChild<QPushButton*>(QStringLiteral("ScenebtnEdit"))->isVisible());

    // Under another account the cloud spot goes too.
    SetCloudUser(QString());
    tree.SetReviewMode(true);
    QVERIFY(!Lines(tree).contains(QStringLiteral("  Cloud*")));
}

// Locate emits find_point, a press on a map or zone sel_map, on a spot nothing; ids stay whole.
void TstMapRelation::presses_data()
{
    QTest::addColumn<long long>("id");
    QTest::addColumn<long>("button");
    QTest::addColumn<long long>("found");
    QTest::addColumn<long long>("selected");
    QTest::newRow("locate spot") << kCam << 100L << kCam << -1LL;
    QTest::newRow("locate zone") << kZoneB << 100L << kZoneB << -1LL;
    QTest::newRow("zone") << kZoneA << -1L << -1LL << kZoneA;
    QTest::newRow("map") << kMap << -1L << -1LL << kMap;
    QTest::newRow("spot") << kDoor << -1L << -1LL << -1LL;
}

void TstMapRelation::presses()
{
    QFETCH(long long, id);
    QFETCH(long, button);
    QFETCH(long long, found);
    QFETCH(long long, selected);
    MapRelation tree;
    CEmapBean map = ShownMap(kMap);
    tree.OnSetCurrentMap(map);
    tree.SetReviewMode(true);
    QSignalSpy finds(&tree, &MapRelation::find_point);
    QSignalSpy sels(&tree, &MapRelation::sel_map);
    QVERIFY(Press(tree, id, button));
    QCOMPARE(finds.count(), found == -1 ? 0 : 1);
    QCOMPARE(sels.count(), selected == -1 ? 0 : 1);
    if (found != -1)
        QCOMPARE(finds.first().first().toLongLong(), found);
    if (selected != -1)
        QCOMPARE(sels.first().first().toLongLong(), selected);
}

// A map from the canvas rebuilds the tree in review mode; in edit mode it moves the
// current node to the map, and leaves no current node alone.
void TstMapRelation::canvasMap()
{
    MapRelation tree;
    tree.SetReviewMode(true);
    SimControl::ClearCalls();
    CEmapBean zone = ShownMap(kZoneA);
    tree.OnSetCurrentMap(zone);
    QCOMPARE(TopLevelReads(), 1);
    QVERIFY(Lines(tree).contains(QStringLiteral("    Inner cam*")));

    tree.SetReviewMode(false);
    SimControl::ClearCalls();
    tree.OnSetCurrentMap(zone);
    QCOMPARE(TopLevelReads(), 0);
    QVERIFY(!tree.Model()->GetCurrentItem());
    QVERIFY(Press(tree, kMap, -1));
    tree.OnSetCurrentMap(zone);
    QCOMPARE(tree.Model()->GetCurrentItem()->bean.IdValue(), kZoneA);
    QCOMPARE(TopLevelReads(), 0);
}

// Edit and Delete want a map or zone node: none, or a spot, gives the notice and no call.
void TstMapRelation::noMapNode_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<long long>("current");
    QTest::newRow("edit, none") << "ScenebtnEdit" << -1LL;
    QTest::newRow("edit, spot") << "ScenebtnEdit" << kCam;
    QTest::newRow("delete, none") << "ScenebtnDel" << -1LL;
    QTest::newRow("delete, spot") << "ScenebtnDel" << kCam;
}

void TstMapRelation::noMapNode()
{
    QFETCH(QString, button);
    QFETCH(long long, current);
    Notices notices;
    MapRelation tree;
    tree.SetReviewMode(false);
    if (current != -1)
        QVERIFY(Press(tree, current, -1));
    SimControl::ClearCalls();
    tree.findChild<QPushButton*>(button)->click();
    notices.Settle(1);
    QCOMPARE(notices.texts, QStringList{"Please select a map first."});
    QCOMPARE(notices.types, QList<int>{1});
    QVERIFY(SimControl::CallsOf("EmapGetElement").empty());
    QVERIFY(SimControl::CallsOf("EmapDelHotZones").empty());
}

// Delete asks first; a refused call or item shows its text; deleting the shown map
// emits its parent (0 at the top), another map nothing.
void TstMapRelation::deleting()
{
    Notices notices;
    MapRelation tree;
    CEmapBean map = ShownMap(kMap);
    tree.OnSetCurrentMap(map);
    tree.SetReviewMode(false);
    QSignalSpy sels(&tree, &MapRelation::sel_map);
    QPushButton* del = tree.findChild<QPushButton*>(QStringLiteral("ScenebtnDel"));

    QVERIFY(Press(tree, kZoneB, -1));
    sels.clear();
    MyMessagBox::QueueTestAnswer(0);
    del->click();
    QCOMPARE(Stored(kZoneB).lId, kZoneB);

    SimControl::ForceResult("EmapDelHotZones", 2033, 1);
    MyMessagBox::QueueTestAnswer(1);
    del->click();
    notices.Settle(1);
    QCOMPARE(notices.types, QList<int>{0});
    QCOMPARE(notices.texts.first(), TxtErrCode::GetInstance()->GetErrorText(2033));
    QCOMPARE(Stored(kZoneB).lId, kZoneB);

    MyMessagBox::QueueTestAnswer(1);
    del->click();
    QCOMPARE(Stored(kZoneB).lId, -1LL);
    QCOMPARE(sels.count(), 0);

    // The node is still there until an event rebuilds; the library refuses it now.
    MyMessagBox::QueueTestAnswer(1);
    del->click();
    notices.Settle(2);
    QCOMPARE(notices.texts.last(), TxtErrCode::GetInstance()->GetErrorText(8));

    QVERIFY(Press(tree, kMap, -1));
    sels.clear();
    MyMessagBox::QueueTestAnswer(1);
    del->click();
    QCOMPARE(sels.count(), 1);
    QCOMPARE(sels.first().first().toLongLong(), 0LL);
    QCOMPARE(Stored(kMap).lId, -1LL);
}

// Three requests within 500 ms rebuild once.
void TstMapRelation::refreshLater()
{
    MapRelation tree;
    SimControl::ClearCalls();
    tree.RefreshLater();
    tree.RefreshLater();
    QVERIFY(tree.IsRefreshPending());
    tree.RefreshLater();
    QTRY_VERIFY_WITH_TIMEOUT(!tree.IsRefreshPending(), kServiceWaitMs);
    QCOMPARE(TopLevelReads(), 1);
    QCOMPARE(Lines(tree).first(), QStringLiteral("Campus"));
}

HALVERN_TEST_MAIN(TstMapRelation)
#include "tst_map_relation.moc"
} // namespace tst_map_relation
