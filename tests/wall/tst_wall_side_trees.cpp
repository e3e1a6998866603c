// The wall page's trees on the stand-in: the channel panel's filters and stars, the
// signal-source tree and its events, and the scene list with its buttons and events.
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QtTest>
#include <memory>

#include "../trees/panel_fixture.h"
#include "client_codes.h"
#include "my_messag_box.h"
#include "search_edit.h"
#include "svc_events.h"
#include "test_main.h"
#include "txt_err_code.h"
#include "wall_channel_panel.h"
#include "wall_chn_panel.h"
#include "wall_local_chn.h"
#include "wall_scene_panel.h"

namespace tst_wall_side_trees {

using namespace PanelFixture;

namespace {

// Encoding devices of classes 0, 4 and 5, a decoder and an access controller with video
// channels, and two cloud devices; channel 1.2 is a favourite.
QByteArray ChannelSite()
{
    // The default group holds channels of devices 1, 4, 6 and 7, so a device can be wanted in one
    // tree and left out of the other. Device 1 has three channels, which leaves plain ones beside
    // the favourite.
    return QByteArray(R"({"orgs": [{"id": 100, "name": "Site"}],
        "devices": [
            {"id": 1, "org": 100, "name": "Gate", "type": 1, "channels": [{"kind": 0, "count": 3, "cap": 3}]},
            {"id": 2, "org": 100, "name": "Face", "type": 2, "category": 4, "channels": [{"kind": 0, "count": 1, "cap": 3}]},
            {"id": 3, "org": 100, "name": "Van", "type": 2, "category": 5, "channels": [{"kind": 0, "count": 1, "cap": 3}]},
            {"id": 4, "org": 100, "name": "Lobby", "type": 1, "category": 1, "channels": [{"kind": 0, "count": 1, "cap": 3}]},
            {"id": 5, "org": 100, "name": "Till", "type": 1, "category": 7, "channels": [{"kind": 0, "count": 1, "cap": 3}]},
            {"id": 6, "org": 100, "name": "CloudRec", "type": 36870, "channels": [{"kind": 0, "count": 1, "cap": 3}]},
            {"id": 7, "org": 100, "name": "CloudCam", "type": 36871, "channels": [{"kind": 0, "count": 1, "cap": 3}]}],
        "logicRoots": [1, -1],
        "logicGroups": [
            {"id": -1, "name": "root", "channels": []},
            {"id": 1, "parent": -1, "name": "default", "channels": [[1, 1], [4, 1], [6, 1], [7, 1]]}],
        "favouritesRoot": 200,
        "favourites": [{"id": 201, "name": "Doors", "channels": [[1, 2]]}]})");
}

// Nodes of a type, depth first.
void CollectNodes(const TreeModel* model, const QModelIndex& parent, int nodeType, QList<TreeItem*>& out)
{
    // Looks at every row below parent, and goes on below a matching node too. Results are appended
    // to out, so the caller passes an empty list.
    for (int row = 0; row < model->rowCount(parent); ++row) {
        const QModelIndex index = model->index(row, 0, parent);
        // The pointers are the model's own nodes, not copies; the tests look nodes up again after
        // a reload.
        auto* node = static_cast<TreeItem*>(index.internalPointer());
        if (node->bean.nodeType == nodeType)
            out << node;
        CollectNodes(model, index, nodeType, out);
    }
}

// The invalid index stands for the invisible root, so the search covers the whole tree.
QList<TreeItem*> Nodes(QWidget* panel, int nodeType)
{
    QList<TreeItem*> out;
    CollectNodes(Model(panel), QModelIndex(), nodeType, out);
    return out;
}

// Tests compare this count before and after an action, because a reload that changes nothing in
// the tree can be seen only by its library call.
int Calls(const char* operation)
{
    return int(SimControl::CallsOf(operation).size());
}

// Lets every event the library raised so far reach the GUI thread and be handled.
void SettleEvents()
{
    // Needed wherever a test expects nothing to happen: without waiting for the library and then
    // for the GUI thread, the check would pass before the event had arrived. A failed QVERIFY
    // leaves this helper, not the calling test.
    QVERIFY(SimControl::FlushEvents(kServiceWaitMs));
    RunTimersDueWithin(10);
}

// The decoder is the one bound to the demo's DC wall, so it is the device expected in the source
// tree.
const DEV_ID kDecoder = 20;
const WALL_ID kDcWall = 1;

} // namespace

// Each slot runs on a new, logged-in site. The channel tests that need special devices load
// ChannelSite over it, and the source and scene tests use the demo's DC wall. Events go in through
// the simulated library and reach the panels as in the program, so tests wait for an expected
// reload and use SettleEvents where none may follow.
class TstWallSideTrees : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void channelFilters();
    void channelStars();
    void channelSelect();
    void channelListingFails();

    void sourcesOfWall();
    void offlineDecoderGone();
    void sourceEvents_data();
    void sourceEvents();
    void sourceEventsOfBigWall();
    void sourceFilterSurvives();
    void sourceDrags();

    void sceneWithoutWall();
    void sceneNeedsRow_data();
    void sceneNeedsRow();
    void sceneDelete_data();
    void sceneDelete();
    void sceneAdd();
    void sceneStart();
    void sceneEvents();
    void sceneFilter();
    void sceneGoneWithEventQueued();

private:
    // The three members are built and released by init and cleanup for every test, in opposite
    // orders.
    std::unique_ptr<TestSite> m_site;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<Notices> m_notices;
};

void TstWallSideTrees::init()
{
    m_site = std::make_unique<TestSite>();
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_site->IsValid());
    QCOMPARE(m_site->Login(), 0);
    // Created after the login, so it collects the notices of the test itself.
    m_notices = std::make_unique<Notices>();
    // QSignalSpy stores arguments by the type names in the signal's signature, so these names have
    // to be known before a spy is created.
    qRegisterMetaType<qlonglong>("CHN_ID");
    qRegisterMetaType<qlonglong>("COMMON_ID");
}

void TstWallSideTrees::cleanup()
{
    // Forced results and queued answers are shared by the whole program; one left unused would
    // otherwise hit the next test.
    SimControl::ClearForced();
    MyMessagBox::ClearTestAnswers();
    m_notices.reset();
    m_dir.reset();
    m_site.reset();
}

// ---- channel panel ----------------------------------------------------------------------

void TstWallSideTrees::channelFilters()
{
    QVERIFY(LoadSite(*m_dir, ChannelSite()));
    WallChnPanel panel;
    TreeModel* model = Model(panel.GetChannelPanel());
    // The two roots are the organisation and the logical groups.
    QCOMPARE(model->rowCount(), 2);
    // Devices by organisation, then the logical groups.
    QSet<qlonglong> owners[2];
    // Collects owning devices instead of channels, so the three channels of device 1 count once.
    for (int root = 0; root < 2; ++root) {
        QList<TreeItem*> channels;
        CollectNodes(model, model->index(root, 0), TREE_NODE_CHN_VIDEO, channels);
        for (TreeItem* node : channels)
            owners[root] << ChnToDevId(node->bean.IdValue());
    }
    // Missing here are the decoder 4, the access controller 5 and the cloud devices 6 and 7.
    QCOMPARE(owners[0], (QSet<qlonglong>{1, 2, 3}));
    // The decoder's channel stays in its group; the cloud devices' channels go everywhere.
    QCOMPARE(owners[1], (QSet<qlonglong>{1, 4}));
    // Channels are left out silently, without a notice.
    QCOMPARE(m_notices->types.size(), 0);
}

void TstWallSideTrees::channelStars()
{
    QVERIFY(LoadSite(*m_dir, ChannelSite()));
    WallChnPanel panel;
    // The panel is really shown, because the click below needs a laid-out and painted row.
    panel.resize(320, 480);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    WallChannelPanel* tree = panel.GetChannelPanel();

    TreeItem* favourite = Node(tree, MakeChnId(1, 2), TREE_NODE_CHN_VIDEO);
    TreeItem* plain = Node(tree, MakeChnId(1, 3), TREE_NODE_CHN_VIDEO);
    QVERIFY(favourite && plain);
    // The button id tells the two stars apart: 1 for a favourite, 0 for a channel that can become
    // one.
    QCOMPARE(favourite->buttons, (QList<TreeItemButton>{{1, ":/pic/button/star_orange.png"}}));
    QCOMPARE(plain->buttons, (QList<TreeItemButton>{{0, ":/pic/button/star_white.png"}}));

    // A click on the orange star asks to delete the favourite.
    QSignalSpy deletes(&panel, &WallChnPanel::del_collect_chn);
    QSignalSpy adds(&panel, &WallChnPanel::open_collect_dialog);
    // The buttons of the current row are painted.
    View(tree)->expandAll();
    View(tree)->setCurrentIndex(IndexOf(tree, MakeChnId(1, 2), TREE_NODE_CHN_VIDEO));
    // Grabbing the viewport paints it at once. Painting stores the button position in the node,
    // and until then buttonsLeft holds kNoButtonsLeft.
    View(tree)->viewport()->grab();
    QVERIFY(favourite->buttonsLeft != TreeItem::kNoButtonsLeft);
    // Eight pixels right of the stored left edge falls on the star, and the height comes from the
    // row's own rectangle.
    QTest::mouseClick(View(tree)->viewport(), Qt::LeftButton, Qt::NoModifier,
        QPoint(favourite->buttonsLeft + 8, favourite->rect.center().y()));
    QCOMPARE(deletes.count(), 1);
    // The signal carries the channel id, and the add signal stays silent, so the click followed
    // the star's colour.
    QCOMPARE(deletes.at(0).at(0).toLongLong(), MakeChnId(1, 2));
    QCOMPARE(adds.count(), 0);

    // The login's word takes effect at the next rebuild.
    emit panel.hide_chn_col_btn(false);
    // The signal only changes a setting: nodes already built keep their star until ReloadTree.
    QVERIFY(!Node(tree, MakeChnId(1, 3), TREE_NODE_CHN_VIDEO)->buttons.isEmpty());
    tree->ReloadTree();
    for (TreeItem* node : Nodes(tree, TREE_NODE_CHN_VIDEO))
        QVERIFY(node->buttons.isEmpty());
    emit panel.hide_chn_col_btn(true);
    tree->ReloadTree();
    // Switching back on works the same way, which shows that the setting is not one-way.
    QCOMPARE(Node(tree, MakeChnId(1, 3), TREE_NODE_CHN_VIDEO)->buttons.size(), 1);
}

void TstWallSideTrees::channelSelect()
{
    WallChnPanel panel;
    WallChannelPanel* tree = panel.GetChannelPanel();
    tree->SelectChannel(MakeChnId(1, 3));
    TreeItem* current = View(tree)->GetCurrentItem();
    QVERIFY(current);
    QCOMPARE(current->bean.IdValue(), MakeChnId(1, 3));
    // An unknown channel leaves the current row alone instead of clearing it.
    tree->SelectChannel(MakeChnId(1, 99));
    QCOMPARE(View(tree)->GetCurrentItem(), current);

    QSignalSpy toSel(&panel, &WallChnPanel::WallToSel);
    QSignalSpy toAll(&panel, &WallChnPanel::WallToAll);
    auto* screenBtn = panel.findChild<QPushButton*>("btnPlayToScreen");
    auto* wallBtn = panel.findChild<QPushButton*>("btnPlayToWall");
    QCOMPARE(screenBtn->toolTip(), QStringLiteral("Play on Screen"));
    QCOMPARE(wallBtn->toolTip(), QStringLiteral("Play on Wall"));
    // Each button has its own signal. One count in each spy after both clicks shows that neither
    // click raised a signal twice.
    QTest::mouseClick(screenBtn, Qt::LeftButton);
    QTest::mouseClick(wallBtn, Qt::LeftButton);
    QCOMPARE(toSel.count(), 1);
    QCOMPARE(toAll.count(), 1);
}

void TstWallSideTrees::channelListingFails()
{
    QVERIFY(LoadSite(*m_dir, ChannelSite()));
    WallChnPanel panel;
    // Cleared after the panel was built, since building it lists the channels as well and
    // calls.front() must belong to the reload.
    SimControl::ClearCalls();
    // Fails the first listing only; later devices get real answers.
    SimControl::ForceResult("DevGetChannelList", 2035, 1);
    panel.GetChannelPanel()->ReloadTree();
    m_notices->Settle(1);
    // One error notice for the one failed device, with the text that belongs to the result code.
    QCOMPARE(m_notices->types, QList<int>{0});
    QCOMPARE(m_notices->texts.at(0), TxtErrCode::GetInstance()->GetErrorText(2035));
    // The first device's listing failed; the others are listed.
    const std::vector<SimControl::Call> calls = SimControl::CallsOf("DevGetChannelList");
    QVERIFY(!calls.empty());
    // The first field is the device id, so device 1 was the one refused.
    QCOMPARE(QString::fromStdString(calls.front().args), QStringLiteral("1,0,3"));
    TreeModel* model = Model(panel.GetChannelPanel());
    QList<TreeItem*> channels;
    CollectNodes(model, model->index(0, 0), TREE_NODE_CHN_VIDEO, channels);
    QSet<qlonglong> owners;
    for (TreeItem* node : channels)
        owners << ChnToDevId(node->bean.IdValue());
    // Device 1 is missing but 2 and 3 are there: one failure does not end the listing.
    QCOMPARE(owners, (QSet<qlonglong>{2, 3}));
}

// ---- signal-source tree -----------------------------------------------------------------

void TstWallSideTrees::sourcesOfWall()
{
    WallLocalChn panel;
    // The panel stays empty until a wall is loaded.
    QCOMPARE(Model(&panel)->rowCount(), 0);
    panel.LoadWall(kDcWall);
    const QList<TreeItem*> decoders = Nodes(&panel, TREE_NODE_DEVICE);
    QCOMPARE(decoders.size(), 1);
    QCOMPARE(decoders.at(0)->bean.IdValue(), qlonglong(kDecoder));
    QCOMPARE(decoders.at(0)->icon, QStringLiteral(":/pic/tree_node/dev_dc.png"));
    QStringList icons;
    for (TreeItem* source : Nodes(&panel, TREE_NODE_DECODER_PORT)) {
        // Every source hangs directly under the decoder node, and its id contains the decoder's
        // id, which ChnToDevId takes out again.
        QCOMPARE(source->parent, decoders.at(0));
        QCOMPARE(ChnToDevId(source->bean.IdValue()), kDecoder);
        icons << source->icon;
    }
    // Sorted because the order of the ports is not part of this check.
    icons.sort();
    QCOMPARE(icons,
        (QStringList{":/pic/tree_node/BNC.png", ":/pic/tree_node/DP.png", ":/pic/tree_node/HDMI.png",
            ":/pic/tree_node/SDI_offline.png"}));
    // A wrong resource path would give a blank icon without any error, so each file is looked up.
    for (const QString& icon : icons)
        QVERIFY2(QFile::exists(icon), qPrintable(icon));
    // A wall nobody knows shows nothing.
    panel.LoadWall(77);
    // Loading an unknown wall also has to remove the tree of the wall before it.
    QCOMPARE(Model(&panel)->rowCount(), 0);
}

void TstWallSideTrees::offlineDecoderGone()
{
    WallLocalChn panel;
    panel.LoadWall(kDcWall);
    QCOMPARE(Model(&panel)->rowCount(), 1);
    QVERIFY(SimControl::SetDeviceStatus(kDecoder, 2005));
    // Loading the same wall again reads the decoder's state anew, and a decoder that is not online
    // is left out together with its sources.
    panel.LoadWall(kDcWall);
    QCOMPARE(Model(&panel)->rowCount(), 0);
}

void TstWallSideTrees::sourceEvents_data()
{
    QTest::addColumn<bool>("loaded");
    QTest::addColumn<int>("group");
    QTest::addColumn<int>("type");
    QTest::addColumn<qlonglong>("wall");
    QTest::addColumn<bool>("rebuilt");

    // Decoder events carry no wall, here 0, so the panel rebuilds whatever wall it shows.
    QTest::newRow("decoders changed") << true << SvcEvent::Decoders::kGroup << SvcEvent::Decoders::kChanged << 0LL << true;
    QTest::newRow("outputs changed") << true << SvcEvent::Decoders::kGroup << SvcEvent::Decoders::kOutputsChanged << 0LL << true;
    QTest::newRow("its wall changed") << true << SvcEvent::Walls::kGroup << SvcEvent::Walls::kWalls << qlonglong(kDcWall) << true;
    // Wall events count only for the panel's own wall, and scene events do not touch the sources,
    // so neither this row nor the next reloads.
    QTest::newRow("another wall changed") << true << SvcEvent::Walls::kGroup << SvcEvent::Walls::kWalls << 2LL << false;
    QTest::newRow("scenes of its wall") << true << SvcEvent::Walls::kGroup << SvcEvent::Walls::kScenes << qlonglong(kDcWall) << false;
    QTest::newRow("before the first load") << false << SvcEvent::Decoders::kGroup << SvcEvent::Decoders::kChanged << 0LL << false;
    // A panel without a wall must not take -1 for its own wall id.
    QTest::newRow("all walls before the first load") << false << SvcEvent::Walls::kGroup << SvcEvent::Walls::kWalls << -1LL << false;
}

void TstWallSideTrees::sourceEvents()
{
    QFETCH(bool, loaded);
    QFETCH(int, group);
    QFETCH(int, type);
    QFETCH(qlonglong, wall);
    QFETCH(bool, rebuilt);

    WallLocalChn panel;
    if (loaded)
        panel.LoadWall(kDcWall);
    // Loading a wall asks for it once, so this count stands for the number of rebuilds. It is
    // taken after the first load.
    const int before = Calls("VideoWallGetWall");
    SimControl::RaiseEvent(group, type, wall);
    if (rebuilt) {
        // The event arrives later through the event loop, so the test waits for the call instead
        // of checking at once.
        QTRY_COMPARE_WITH_TIMEOUT(Calls("VideoWallGetWall"), before + 1, kServiceWaitMs);
        QCOMPARE(Model(&panel)->rowCount(), 1);
        return;
    }
    // Here no call is expected, so the events must be fully handled before the counts are
    // compared.
    SettleEvents();
    QCOMPARE(Calls("VideoWallGetWall"), before);
    QCOMPARE(Model(&panel)->rowCount(), loaded ? 1 : 0);
}

// A wall id past 32 bits is compared whole.
void TstWallSideTrees::sourceEventsOfBigWall()
{
    CVideoWallInfo wall;
    QCOMPARE(Svc()->VideoWallGetWall(kDcWall, wall), 0);
    // Switched on before the wall is added, because the library gives out the id while adding.
    SimControl::SetBigIds(true);
    // A copy of the DC wall with no id yet. VideoWallAddWall writes the new id back into wall.
    wall.lWallId = -1;
    wall.strName = "Big Wall";
    QCOMPARE(Svc()->VideoWallAddWall(wall), 0);
    QVERIFY(wall.lWallId > 0x7fffffffLL);
    // The id cut to 32 bits names another wall.
    QVERIFY(qlonglong(qint32(wall.lWallId)) != wall.lWallId);

    WallLocalChn panel;
    panel.LoadWall(wall.lWallId);
    QCOMPARE(panel.WallId(), wall.lWallId);
    QCOMPARE(Model(&panel)->rowCount(), 1);
    // Adding the wall may have raised events of its own; they have to be handled before counting
    // starts.
    SettleEvents();
    const int before = Calls("VideoWallGetWall");
    // An event for the shortened id belongs to another wall and must not reload the panel; the
    // same event with the whole id must.
    SimControl::RaiseEvent(SvcEvent::Walls::kGroup, SvcEvent::Walls::kWalls, qlonglong(qint32(wall.lWallId)));
    SettleEvents();
    QCOMPARE(Calls("VideoWallGetWall"), before);
    SimControl::RaiseEvent(SvcEvent::Walls::kGroup, SvcEvent::Walls::kWalls, wall.lWallId, 2);
    QTRY_COMPARE_WITH_TIMEOUT(Calls("VideoWallGetWall"), before + 1, kServiceWaitMs);
}

void TstWallSideTrees::sourceFilterSurvives()
{
    WallLocalChn panel;
    panel.LoadWall(kDcWall);
    const QList<TreeItem*> sources = Nodes(&panel, TREE_NODE_DECODER_PORT);
    QCOMPARE(sources.size(), 4);
    const QString name = sources.at(1)->bean.name;
    // The filter keeps the decoder above the matching source, so two rows stay visible.
    const QStringList expected{Nodes(&panel, TREE_NODE_DEVICE).at(0)->bean.name, name};
    // Emits the search field's signal directly, as typing would.
    emit panel.findChild<SearchEdit*>()->input_changed(name);
    QCOMPARE(Shown(&panel), expected);

    const int before = Calls("VideoWallGetWall");
    SimControl::RaiseEvent(SvcEvent::Decoders::kGroup, SvcEvent::Decoders::kOutputsChanged);
    QTRY_COMPARE_WITH_TIMEOUT(Calls("VideoWallGetWall"), before + 1, kServiceWaitMs);
    // The reload builds the tree anew, so the filter has to be applied again for the same two rows
    // to remain.
    QCOMPARE(Shown(&panel), expected);
    emit panel.findChild<SearchEdit*>()->input_changed(QString());
    // An empty search shows everything: one decoder and its four sources.
    QCOMPARE(Shown(&panel).size(), 5);
}

void TstWallSideTrees::sourceDrags()
{
    WallLocalChn panel;
    panel.LoadWall(kDcWall);
    TreeViewEx* view = View(&panel);
    // Nothing is ticked, so the payload depends on the current row alone.
    QList<qlonglong> checked;

    view->setCurrentIndex(IndexOf(&panel, kDecoder, TREE_NODE_DEVICE));
    // A decoder cannot be dragged, which shows as a null payload.
    std::unique_ptr<QMimeData> none(view->MakeDragPayload(checked));
    QVERIFY(!none);

    for (TreeItem* source : Nodes(&panel, TREE_NODE_DECODER_PORT)) {
        view->setCurrentIndex(IndexOf(&panel, source->bean.IdValue(), TREE_NODE_DECODER_PORT));
        QString image;
        // The caller owns the returned payload, and the unique_ptr deletes it after each round.
        std::unique_ptr<QMimeData> payload(view->MakeDragPayload(checked, &image));
        QVERIFY(payload);
        QCOMPARE(payload->property("type").toInt(), 1002);
        QCOMPARE(payload->property("id").toLongLong(), source->bean.IdValue());
        QCOMPARE(payload->property("lNodeType").toInt(), 0x80000);
        // With no ticked channels the count is 0 and the list empty; the source travels in "id"
        // alone.
        QCOMPARE(payload->property("nCount").toInt(), 0);
        QVERIFY(payload->property("chnList").toList().isEmpty());
        QCOMPARE(image, source->icon);
    }
}

// ---- scene list -------------------------------------------------------------------------

void TstWallSideTrees::sceneWithoutWall()
{
    WallScenePanel panel;
    for (const char* name : {"ScenebtnAdd", "ScenebtnEdit", "ScenebtnDel"})
        QVERIFY(!panel.findChild<QPushButton*>(name)->isEnabled());
    QCOMPARE(panel.findChild<QPushButton*>("ScenebtnAdd")->toolTip(), QStringLiteral("Add"));
    const int before = Calls("VideoWallGetSceneList");
    CVideoWallSceneInfo scene;
    scene.strName = "Elsewhere";
    // A scene change and an event for wall -1 both reach a panel that has no wall. Neither may
    // make it ask for a scene list.
    QVERIFY(SimControl::ChangeByOtherClient(kDcWall, 0, scene) > 0);
    SimControl::RaiseEvent(SvcEvent::Walls::kGroup, SvcEvent::Walls::kScenes, -1);
    SettleEvents();
    QCOMPARE(Calls("VideoWallGetSceneList"), before);

    panel.SetWall(kDcWall);
    QVERIFY(panel.findChild<QPushButton*>("ScenebtnDel")->isEnabled());
    panel.SetButtonsDisabled(true);
    QVERIFY(!panel.findChild<QPushButton*>("ScenebtnEdit")->isEnabled());
    // SetButtonsDisabled lasts until the next UpdateButtons, which works out the state from the
    // wall again.
    panel.UpdateButtons();
    QVERIFY(panel.findChild<QPushButton*>("ScenebtnEdit")->isEnabled());
}

void TstWallSideTrees::sceneNeedsRow_data()
{
    QTest::addColumn<QString>("button");
    QTest::newRow("edit") << "ScenebtnEdit";
    QTest::newRow("delete") << "ScenebtnDel";
}

void TstWallSideTrees::sceneNeedsRow()
{
    QFETCH(QString, button);
    WallScenePanel panel;
    panel.SetWall(kDcWall);
    QSignalSpy edits(&panel, &WallScenePanel::edit_scene);
    QSignalSpy deletes(&panel, &WallScenePanel::del_scene);
    // No row is current yet, so the click must end in a notice and raise neither signal.
    QTest::mouseClick(panel.findChild<QPushButton*>(button), Qt::LeftButton);
    m_notices->Settle(1);
    QCOMPARE(m_notices->types, QList<int>{1});
    QCOMPARE(m_notices->texts, QStringList{"Please select a scene."});
    QCOMPARE(edits.count() + deletes.count(), 0);

    View(&panel)->setCurrentIndex(Model(&panel)->index(1, 0));
    const qlonglong id = View(&panel)->GetCurrentItem()->bean.IdValue();
    // Queued before the click, because deleting asks a question and waits for the answer. cleanup
    // drops an answer that was not used.
    MyMessagBox::QueueTestAnswer(1);
    QTest::mouseClick(panel.findChild<QPushButton*>(button), Qt::LeftButton);
    QCOMPARE(edits.count() + deletes.count(), 1);
    // Exactly one of the two spies has an entry, and its argument has to be the id of the selected
    // row.
    QCOMPARE((edits.isEmpty() ? deletes : edits).at(0).at(0).toLongLong(), id);
}

void TstWallSideTrees::sceneDelete_data()
{
    QTest::addColumn<int>("answer");
    // The answer 1 confirms, so one signal follows; 0 declines and none is sent.
    QTest::addColumn<int>("deleted");
    QTest::newRow("yes") << 1 << 1;
    QTest::newRow("no") << 0 << 0;
}

void TstWallSideTrees::sceneDelete()
{
    QFETCH(int, answer);
    QFETCH(int, deleted);
    WallScenePanel panel;
    panel.SetWall(kDcWall);
    View(&panel)->setCurrentIndex(Model(&panel)->index(0, 0));
    QSignalSpy deletes(&panel, &WallScenePanel::del_scene);
    MyMessagBox::QueueTestAnswer(answer);
    QTest::mouseClick(panel.findChild<QPushButton*>("ScenebtnDel"), Qt::LeftButton);
    QCOMPARE(deletes.count(), deleted);
    // The message box is one shared object that keeps its last text, so the question can be read
    // after it was answered.
    QCOMPARE(MyMessagBox::GetInstance()->findChild<QLabel*>(QStringLiteral("Poplabel"))->text(),
        QStringLiteral("Do you want to delete it?"));
}

void TstWallSideTrees::sceneAdd()
{
    WallScenePanel panel;
    QSignalSpy adds(&panel, &WallScenePanel::add_scene);
    panel.SetWall(kDcWall);
    QTest::mouseClick(panel.findChild<QPushButton*>("ScenebtnAdd"), Qt::LeftButton);
    panel.SetWall(77);
    QTest::mouseClick(panel.findChild<QPushButton*>("ScenebtnAdd"), Qt::LeftButton);
    QCOMPARE(adds.count(), 2);
    // The argument is the number of scenes listed: 3 for the DC wall and 0 for the unknown wall
    // 77, which can still be added to.
    QCOMPARE(adds.at(0).at(0).toLongLong(), 3LL);
    QCOMPARE(adds.at(1).at(0).toLongLong(), 0LL);
}

void TstWallSideTrees::sceneStart()
{
    WallScenePanel panel;
    panel.SetWall(kDcWall);
    TreeItem* row = static_cast<TreeItem*>(Model(&panel)->index(2, 0).internalPointer());
    QCOMPARE(row->bean.nodeType, int(TREE_NODE_WALL_SCENE));
    // One start button for the row, with its own icon under the mouse.
    QCOMPARE(row->buttons, (QList<TreeItemButton>{{0, ":/pic/button/play_normal.png"}}));
    QCOMPARE(row->buttonHoverIcons, QStringList{":/pic/button/play_active.png"});
    const qlonglong id = row->bean.IdValue();
    QSignalSpy switched(&panel, &WallScenePanel::switch_scene);
    const int before = Calls("VideoWallGetSceneList");
    QModelIndex index = Model(&panel)->index(2, 0);
    // Emits the view's signal for button 0 directly, which avoids depending on where the button is
    // painted.
    emit View(&panel)->click_left_button(0, index);
    QCOMPARE(switched.count(), 1);
    QCOMPARE(switched.at(0).at(0).toLongLong(), id);
    // Starting a scene also reads the scene list again, once.
    QCOMPARE(Calls("VideoWallGetSceneList"), before + 1);
}

void TstWallSideTrees::sceneEvents()
{
    WallScenePanel panel;
    panel.SetWall(kDcWall);
    QCOMPARE(Model(&panel)->rowCount(), 3);
    // The operator's current scene stays current through the reload.
    View(&panel)->setCurrentIndex(Model(&panel)->index(1, 0));
    // The id is remembered and not the node, since the reload replaces the rows.
    const QVariant current = Model(&panel)->GetCurrentId();
    QVERIFY(current.isValid());
    CVideoWallSceneInfo scene;
    scene.strName = "Night";
    // Id 0 asks for a new scene, and the positive result is its id. The event then brings the list
    // from 3 rows to 4.
    QVERIFY(SimControl::ChangeByOtherClient(kDcWall, 0, scene) > 0);
    QTRY_COMPARE_WITH_TIMEOUT(Model(&panel)->rowCount(), 4, kServiceWaitMs);
    QCOMPARE(Model(&panel)->GetCurrentId(), current);

    const int before = Calls("VideoWallGetSceneList");
    // The same change on wall 2 is an event for another wall, so no list is read.
    QVERIFY(SimControl::ChangeByOtherClient(2, 0, scene) > 0);
    SettleEvents();
    QCOMPARE(Calls("VideoWallGetSceneList"), before);
}

void TstWallSideTrees::sceneFilter()
{
    WallScenePanel panel;
    panel.SetWall(kDcWall);
    const QString name = Model(&panel)->index(1, 0).data().toString();
    // The upper-case text must still find the scene: the search ignores case.
    emit panel.findChild<SearchEdit*>()->input_changed(name.toUpper());
    QCOMPARE(Shown(&panel), QStringList{name});
    emit panel.findChild<SearchEdit*>()->input_changed(QString());
    QCOMPARE(Shown(&panel).size(), 3);
}

// The sanitized build shows a leak of the queued copy.
void TstWallSideTrees::sceneGoneWithEventQueued()
{
    // A plain pointer, because the panel has to be deleted in the middle of the test.
    auto* panel = new WallScenePanel;
    panel->SetWall(kDcWall);
    QSignalSpy queued(panel, &WallScenePanel::report_event);
    SimControl::RaiseEvent(SvcEvent::Walls::kGroup, SvcEvent::Walls::kScenes, kDcWall);
    // SettleEvents would handle the event here. Only the library is flushed, so the event is still
    // waiting for the GUI thread when the panel goes.
    QVERIFY(SimControl::FlushEvents(kServiceWaitMs));
    // The spy is called directly at the emit, so its count of 1 proves that the event was sent
    // although the panel has not handled it.
    QCOMPARE(queued.count(), 1);
    delete panel;
    // Runs the event loop once more, so a delivery to the deleted panel would show here.
    RunTimersDueWithin(10);
}

HALVERN_TEST_MAIN(TstWallSideTrees)
#include "tst_wall_side_trees.moc"
} // namespace tst_wall_side_trees
