// The playback channel picker over a small site: which devices and channels it lists
// for each record source and playback type, its marks and stars, what a click reports,
// and its failure notices; the playback grid's double click; the record-type chooser.
#include <QHeaderView>
#include <QStandardItemModel>
#include <QTreeWidget>
#include <QtTest>

#include "controls_fixture.h"
#include "playback_types.h"
#include "playback_video_chn_panel.h"
#include "playback_video_manager.h"
#include "rcd_type_combo_box.h"
#include "test_main.h"
#include "txt_err_code.h"
#include "video_play.h"
#include "test_site.h"

namespace tst_playback_chn_panel {

using namespace PanelFixture;
using namespace ControlsFixture;

namespace {

const char* const kPlayingMark = ":/pic/status/res_bind.png";

// Masks of every channel-list call since the log was cleared, as "<kind>/<mask>".
QStringList ListedMasks()
{
    // The first argument of each call is dropped, since it differs from call to call and would
    // keep equal requests apart: arguments of the form x,0,6 become "0/6". Once duplicates are
    // removed, a list of one entry means that all the calls asked for the same kind and mask.
    QStringList masks;
    for (const char* operation : {"DevGetChannelList", "DevGetLogicChannelList"})
        for (const SimControl::Call& call : SimControl::CallsOf(operation)) {
            const QStringList args = QString::fromStdString(call.args).split(QLatin1Char(','));
            masks << args.mid(1).join(QLatin1Char('/'));
        }
    masks.removeDuplicates();
    return masks;
}

// Video channels anywhere in the tree, by id.
QList<qlonglong> Channels(QWidget* panel)
{
    // The result follows the order of the list below, not that of the tree, so tests can compare
    // it directly. Channels of devices the picker must leave out are in the list as well, so that
    // a wrong one would show up.
    QList<qlonglong> ids;
    for (CHN_ID id : {kFavourite, kMotion, kNoLocal, kLiveOnly, MakeChnId(kDecoder, 1), MakeChnId(kStorage, 1),
                      MakeChnId(kDoorBox, 1), MakeChnId(kFaceCam, 1), MakeChnId(kFaceCam, 2),
                      MakeChnId(kVehicle, 1)})
        if (IndexOf(panel, id, TREE_NODE_CHN_VIDEO).isValid())
            ids << id;
    return ids;
}

// Emits the view's own signal instead of moving a mouse. The tests pass -1 for a click on the row
// itself, and 0 or 1 for the star carrying that number.
void Click(QWidget* panel, long button, QModelIndex index)
{
    emit View(panel)->click_left_button(button, index);
}

}  // namespace

// Each test gets a newly loaded site and a panel built on it. The tests follow one pattern: set
// the panel's public fields, call ReloadTree(), then look nodes up by id and type, because a
// changed field has no effect on the tree until the next build. The last two tests leave the panel
// alone and check the playback grid and the record-type chooser.
class TstPlaybackChnPanel : public QObject
{
    Q_OBJECT

private slots:
    // QSignalSpy can record an argument only if its type name is known to the meta-type system,
    // and the signals spell theirs CHN_ID.
    void initTestCase() { qRegisterMetaType<CHN_ID>("CHN_ID"); }
    void init();
    void cleanup();

    void maskFollowsRecordSource_data();
    void maskFollowsRecordSource();
    void onlyEncodingAndAnalyticDevices();
    void typeAndPlayingMarks_data();
    void typeAndPlayingMarks();
    void smartClickReportsChannel_data();
    void smartClickReportsChannel();
    void clickWithoutNode();
    void starsFollowFavourites();
    void failedChannelListShowsNotice_data();
    void failedChannelListShowsNotice();

    void gridDoubleClickInSmartMode();
    void recordTypeChooser();

private:
    TestSite* m_site = nullptr;
    QTemporaryDir* m_dir = nullptr;
    Notices* m_notices = nullptr;
    PlaybackVideoChnPanel* m_panel = nullptr;
};

// The order counts: the site must be loaded before the panel exists, since the panel builds its
// first tree on construction, and Notices is in place by then to catch what that build might
// report.
void TstPlaybackChnPanel::init()
{
    m_site = new TestSite;
    m_dir = new QTemporaryDir;
    QVERIFY(m_site->IsValid());
    QVERIFY(LoadSite(*m_dir));
    m_notices = new Notices;
    m_panel = new PlaybackVideoChnPanel;
}

void TstPlaybackChnPanel::cleanup()
{
    // Forced results would otherwise outlive a failing test and spoil the next one. The panel is
    // deleted before the site it lists.
    SimControl::ClearForced();
    delete m_panel;
    m_panel = nullptr;
    delete m_notices;
    delete m_dir;
    delete m_site;
}

// As the row names show, the source is a sum of flags: 1 centre, 2 device, 4 backup, 8 local, so 7
// is the first three together. All sources without the local flag share one mask. Local has its
// own and loses kNoLocal.
void TstPlaybackChnPanel::maskFollowsRecordSource_data()
{
    QTest::addColumn<int>("source");
    QTest::addColumn<QString>("mask");
    QTest::addColumn<QList<qlonglong>>("nvrChannels");
    const QList<qlonglong> playable = {kFavourite, kMotion, kNoLocal};
    QTest::newRow("centre") << 1 << "6" << playable;
    QTest::newRow("device") << 2 << "6" << playable;
    QTest::newRow("centre and device") << 3 << "6" << playable;
    QTest::newRow("backup") << 4 << "6" << playable;
    QTest::newRow("centre, device and backup") << 7 << "6" << playable;
    QTest::newRow("local") << 8 << "2048" << QList<qlonglong>{kFavourite, kMotion};
}

void TstPlaybackChnPanel::maskFollowsRecordSource()
{
    QFETCH(int, source);
    QFETCH(QString, mask);
    QFETCH(QList<qlonglong>, nvrChannels);
    // Building the panel in init() has already listed channels with the default source, and those
    // calls must not mix with the ones made by the reload.
    SimControl::ClearCalls();
    m_panel->m_nRecordSrc = source;
    m_panel->ReloadTree();
    // Video channels only, every list with the source's mask.
    QCOMPARE(ListedMasks(), QStringList{"0/" + mask});
    // Channels() names the NVR's channels first, so the front part of its result is enough.
    // Channels of the other devices may follow.
    QCOMPARE(Channels(m_panel).mid(0, nvrChannels.size()), nvrChannels);
    QVERIFY(!IndexOf(m_panel, kLiveOnly, TREE_NODE_CHN_VIDEO).isValid());
    // The one channel whose presence depends on the source: listed for sources 1 to 7 in the
    // table, missing for 8.
    QCOMPARE(IndexOf(m_panel, kNoLocal, TREE_NODE_CHN_VIDEO).isValid(), source != RECORD_SRC_LOCAL);
}

void TstPlaybackChnPanel::onlyEncodingAndAnalyticDevices()
{
    // As built: defaults, check boxes on.
    QCOMPARE(m_panel->m_lSmartChn, CHN_ID(-1));
    // Checked before any reload, so these are the values the constructor sets, and the tree
    // examined below is the one it built.
    QCOMPARE(m_panel->m_nPlaybackType, 0);
    QCOMPARE(m_panel->m_nRecordSrc, 2);
    QVERIFY(m_panel->m_bShowColFlag);
    QVERIFY(m_panel->m_lstPlayingChn.isEmpty());
    QVERIFY(IndexOf(m_panel, kFavourite, TREE_NODE_CHN_VIDEO).flags() & Qt::ItemIsUserCheckable);

    for (qlonglong device : {kNvr, kFaceCam, kVehicle})
        QVERIFY2(IndexOf(m_panel, device, TREE_NODE_DEVICE).isValid(), qPrintable(QString::number(device)));
    // Both the device node and its first channel are looked up, as a channel could still turn up
    // elsewhere in the tree, for example in a group.
    for (qlonglong device : {kDecoder, kStorage, kDoorBox}) {
        QVERIFY2(!IndexOf(m_panel, device, TREE_NODE_DEVICE).isValid(), qPrintable(QString::number(device)));
        QVERIFY(!IndexOf(m_panel, MakeChnId(device, 1), TREE_NODE_CHN_VIDEO).isValid());
    }
}

void TstPlaybackChnPanel::typeAndPlayingMarks_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QList<qlonglong>>("shown");
    QTest::newRow("normal") << 0 << QList<qlonglong>{kFavourite, kMotion, kNoLocal, MakeChnId(kFaceCam, 1),
                                                      MakeChnId(kFaceCam, 2), MakeChnId(kVehicle, 1)};
    // Event playback must list the same channels as normal playback; the type narrows the list for
    // motion search, type 300.
    QTest::newRow("event") << 1000 << QList<qlonglong>{kFavourite, kMotion, kNoLocal, MakeChnId(kFaceCam, 1),
                                                        MakeChnId(kFaceCam, 2), MakeChnId(kVehicle, 1)};
    // Playing channels without motion search go before any mark is added.
    QTest::newRow("motion search") << 300 << QList<qlonglong>{kMotion, MakeChnId(kFaceCam, 1)};
}

void TstPlaybackChnPanel::typeAndPlayingMarks()
{
    QFETCH(int, type);
    QFETCH(QList<qlonglong>, shown);
    m_panel->m_nPlaybackType = type;
    // Three playing channels, of which motion search shows kMotion alone. There the other two must
    // be absent altogether, not present without a mark.
    m_panel->m_lstPlayingChn = {kFavourite, kMotion, MakeChnId(kVehicle, 1)};
    // Marks come with the next build.
    QVERIFY(Node(m_panel, kMotion, TREE_NODE_CHN_VIDEO)->marks.isEmpty());
    m_panel->ReloadTree();
    QCOMPARE(Channels(m_panel), shown);
    for (qlonglong id : shown) {
        // The expected marks follow from the playing list: one icon for a channel in it, none for
        // the rest. With type 300, kMotion has the mark and channel 1 of kFaceCam has none.
        const QStringList marks = m_panel->m_lstPlayingChn.contains(id) ? QStringList{kPlayingMark} : QStringList{};
        QCOMPARE(Node(m_panel, id, TREE_NODE_CHN_VIDEO)->marks, marks);
    }
    // The group lists the same way.
    TreeItem* night = Node(m_panel, kNight, TREE_NODE_ORG);
    QVERIFY(night);
    // "Night" holds kFavourite and kMotion. Motion search drops kFavourite, which leaves one
    // child.
    QCOMPARE(night->ChildCount(), type == 300 ? 1 : 2);

    // Emptying the list takes the marks away with the next build, just as filling it added them.
    m_panel->m_lstPlayingChn.clear();
    m_panel->ReloadTree();
    QVERIFY(Node(m_panel, kMotion, TREE_NODE_CHN_VIDEO)->marks.isEmpty());
}

void TstPlaybackChnPanel::smartClickReportsChannel_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<qlonglong>("node");
    QTest::addColumn<int>("nodeType");
    // Needs a value of its own for "no signal", because -1 is a real report: in motion search it
    // says that no channel is chosen.
    QTest::addColumn<qlonglong>("reported");  // -2: nothing
    QTest::newRow("motion search, channel") << 300 << qlonglong(kMotion) << int(TREE_NODE_CHN_VIDEO)
                                            << qlonglong(kMotion);
    QTest::newRow("motion search, device") << 300 << kNvr << int(TREE_NODE_DEVICE) << qlonglong(-1);
    QTest::newRow("motion search, organisation") << 300 << kSite << int(TREE_NODE_ORG) << qlonglong(-1);
    QTest::newRow("motion search, group") << 300 << kNight << int(TREE_NODE_ORG) << qlonglong(-1);
    QTest::newRow("normal, channel") << 0 << qlonglong(kMotion) << int(TREE_NODE_CHN_VIDEO) << qlonglong(-2);
    QTest::newRow("event, channel") << 1000 << qlonglong(kMotion) << int(TREE_NODE_CHN_VIDEO) << qlonglong(-2);
    QTest::newRow("VCA, device") << 3000 << kNvr << int(TREE_NODE_DEVICE) << qlonglong(-2);
}

// In motion search a click on kMotion reports it and replaces the earlier kFavourite, while a
// click on a device, organisation or group reports -1 and stores that. With the other playback
// types the earlier choice stays and select_chn is silent.
void TstPlaybackChnPanel::smartClickReportsChannel()
{
    QFETCH(int, type);
    QFETCH(qlonglong, node);
    QFETCH(int, nodeType);
    QFETCH(qlonglong, reported);
    m_panel->m_nPlaybackType = type;
    m_panel->ReloadTree();
    // A channel chosen before: a click elsewhere takes it back.
    m_panel->m_lSmartChn = kFavourite;
    QSignalSpy chosen(m_panel, &PlaybackVideoChnPanel::select_chn);
    // The base panel's selection signal comes once in all cases, whether or not a smart channel is
    // reported.
    QSignalSpy selection(m_panel, &DevicePanel::sel_changed);
    const QModelIndex index = IndexOf(m_panel, node, nodeType);
    QVERIFY(index.isValid());
    Click(m_panel, -1, index);
    QCOMPARE(selection.size(), 1);
    if (reported == -2) {
        QCOMPARE(chosen.size(), 0);
        QCOMPARE(m_panel->m_lSmartChn, CHN_ID(kFavourite));
        return;
    }
    QCOMPARE(chosen.size(), 1);
    QCOMPARE(chosen.at(0).at(0).value<CHN_ID>(), CHN_ID(reported));
    QCOMPARE(m_panel->m_lSmartChn, CHN_ID(reported));
}

void TstPlaybackChnPanel::clickWithoutNode()
{
    m_panel->m_nPlaybackType = 300;
    QSignalSpy chosen(m_panel, &PlaybackVideoChnPanel::select_chn);
    QStandardItemModel other;
    other.appendRow(new QStandardItem(QStringLiteral("stray")));
    // The index is valid but belongs to another model, so the panel finds no item for it: it has
    // to log that and report nothing, not even -1.
    Click(m_panel, -1, other.index(0, 0));
    QCOMPARE(chosen.size(), 0);
    QVERIFY(TestSite::Logged(4, QStringLiteral("pItem is null")));
    // An invalid index is no click at all.
    SimControl::ClearLog();
    // The log was cleared just before, so the absence of the text belongs to this click: an
    // invalid index is dropped before the item is looked for.
    Click(m_panel, -1, QModelIndex());
    QCOMPARE(chosen.size(), 0);
    QVERIFY(!TestSite::Logged(4, QStringLiteral("pItem is null")));
}

void TstPlaybackChnPanel::starsFollowFavourites()
{
    const QString on = QStringLiteral(":/pic/button/star_orange.png");
    const QString off = QStringLiteral(":/pic/button/star_white.png");
    TreeItem* favourite = Node(m_panel, kFavourite, TREE_NODE_CHN_VIDEO);
    // The number in the button tells the action: 1 on a favourite, 0 on any other channel shown
    // here. The hover icon repeats the normal one, so the star does not change under the pointer.
    QCOMPARE(favourite->buttons, (QList<TreeItemButton>{{1, on}}));
    QCOMPARE(favourite->buttonHoverIcons, QStringList{on});
    QCOMPARE(Node(m_panel, kMotion, TREE_NODE_CHN_VIDEO)->buttons, (QList<TreeItemButton>{{0, off}}));
    QCOMPARE(Node(m_panel, kMotion, TREE_NODE_CHN_VIDEO)->buttonHoverIcons, QStringList{off});
    QVERIFY(Node(m_panel, kNvr, TREE_NODE_DEVICE)->buttons.isEmpty());

    // The stars ask for the favourites dialog or the removal.
    QSignalSpy add(m_panel, &DevicePanel::open_collect_dialog);
    QSignalSpy remove(m_panel, &DevicePanel::del_collect_chn);
    // The numbers match those of the stars: 0 on kMotion opens the dialog to add it, 1 on
    // kFavourite asks for its removal. Each signal carries the channel clicked.
    Click(m_panel, 0, IndexOf(m_panel, kMotion, TREE_NODE_CHN_VIDEO));
    Click(m_panel, 1, IndexOf(m_panel, kFavourite, TREE_NODE_CHN_VIDEO));
    QCOMPARE(add.size(), 1);
    QCOMPARE(add.at(0).at(0).value<CHN_ID>(), kMotion);
    QCOMPARE(remove.size(), 1);
    QCOMPARE(remove.at(0).at(0).value<CHN_ID>(), kFavourite);

    // The flag counts from the next build on.
    m_panel->OnShowColFlag(false);
    // The existing node still has its star, since OnShowColFlag() changes what the next build does
    // and not the nodes already there. The node is looked up afresh after each reload instead of
    // keeping a pointer across it.
    QCOMPARE(Node(m_panel, kFavourite, TREE_NODE_CHN_VIDEO)->buttons.size(), 1);
    m_panel->ReloadTree();
    QVERIFY(Node(m_panel, kFavourite, TREE_NODE_CHN_VIDEO)->buttons.isEmpty());
    QVERIFY(Node(m_panel, kMotion, TREE_NODE_CHN_VIDEO)->buttonHoverIcons.isEmpty());
    m_panel->OnShowColFlag(true);
    m_panel->ReloadTree();
    QCOMPARE(Node(m_panel, kFavourite, TREE_NODE_CHN_VIDEO)->buttons.size(), 1);
}

void TstPlaybackChnPanel::failedChannelListShowsNotice_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<int>("times");
    QTest::addColumn<QList<qlonglong>>("missing");
    // Devices are listed in id order: the NVR's list fails; its first two channels are
    // still there in their group.
    QTest::newRow("device channels") << "DevGetChannelList" << 1 << QList<qlonglong>{kNoLocal};
    // The root of the groups holds no channel; its sub-group "Night" fails next.
    QTest::newRow("group channels") << "DevGetLogicChannelList" << 2 << QList<qlonglong>{};
}

void TstPlaybackChnPanel::failedChannelListShowsNotice()
{
    QFETCH(QString, operation);
    QFETCH(int, times);
    QFETCH(QList<qlonglong>, missing);
    // Set after the panel was built, so the failures hit the reload: the next calls of the
    // operation return 2005, as many as the row says.
    SimControl::ForceResult(operation.toStdString(), 2005, times);
    m_panel->ReloadTree();
    // Lets the pending notices through before they are counted.
    m_notices->Settle();
    // One notice for each failed call, with the same text and type 0; equal notices are not
    // merged. Two failures must give the text twice.
    QCOMPARE(m_notices->texts, QStringList(QVector<QString>(times, TxtErrCode::GetInstance()->GetErrorText(2005)).toList()));
    QCOMPARE(m_notices->types, QList<int>(QVector<int>(times, 0).toList()));
    // The rest of the tree is built.
    for (qlonglong id : {kFavourite, kMotion, kNoLocal, MakeChnId(kFaceCam, 1), MakeChnId(kVehicle, 1)})
        QCOMPARE(IndexOf(m_panel, id, TREE_NODE_CHN_VIDEO).isValid(), !missing.contains(id));
    // A device whose channel list fails is left out with its node, and the same holds for a group.
    // Each failure spares the other half of the tree: kFavourite is still found under "Night" when
    // the NVR fails, and under the NVR when "Night" does.
    QCOMPARE(Node(m_panel, kNvr, TREE_NODE_DEVICE) != nullptr, operation != "DevGetChannelList");
    QCOMPARE(Node(m_panel, kNight, TREE_NODE_ORG) != nullptr, operation == "DevGetChannelList");
}

void TstPlaybackChnPanel::gridDoubleClickInSmartMode()
{
    QWidget host;
    host.resize(801, 601);
    auto* grid = new PlaybackVideoManager(&host);
    grid->resize(801, 601);
    grid->InitScreen(1, false, 16);
    grid->SetPaneLayout(VIDEO_LAYOUT_15);
    // Pane 2 is selected so that a double click on pane 6 shows in the selection as well as in the
    // maximised state.
    grid->SetSelPane(2);
    QVERIFY(!grid->IsSmartSearch());

    // The panes' double clicks reach the grid through the base class's connection.
    grid->SetSmartSearch(true);
    // Emitted from the pane, not called on the grid, so the connection between them is tested too.
    // In smart mode the click must neither maximise nor move the selection.
    emit grid->GetPanes().at(6)->double_click_pane(6);
    QVERIFY(!grid->IsMaximised());
    QCOMPARE(grid->GetSelPane(), 2);

    grid->SetSmartSearch(false);
    emit grid->GetPanes().at(6)->double_click_pane(6);
    QVERIFY(grid->IsMaximised());
    QCOMPARE(grid->GetSelPane(), 6);
    // While maximised, motion search keeps the pane maximised too.
    grid->SetSmartSearch(true);
    emit grid->GetPanes().at(6)->double_click_pane(6);
    QVERIFY(grid->IsMaximised());
    grid->SetSmartSearch(false);
    // With smart mode off again the same click restores the layout, so the clicks ignored before
    // have left no state behind.
    emit grid->GetPanes().at(6)->double_click_pane(6);
    QVERIFY(!grid->IsMaximised());
}

void TstPlaybackChnPanel::recordTypeChooser()
{
    RcdTypeComboBox combo;
    QTreeWidget* tree = combo.findChild<QTreeWidget*>();
    QVERIFY(tree);
    // The combo box uses the tree widget as its view and the tree's model as its own, so what is
    // read from the tree's items below is also what the combo box offers.
    QCOMPARE(combo.view(), static_cast<QAbstractItemView*>(tree));
    QCOMPARE(combo.model(), tree->model());
    QVERIFY(!tree->rootIsDecorated());
    QVERIFY(tree->header()->isHidden());
    QCOMPARE(tree->selectionMode(), QAbstractItemView::SingleSelection);

    QStringList items;
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        QTreeWidgetItem* group = tree->topLevelItem(i);
        // The value is kept in Qt::UserRole, which equals the 256 used for the sub-items.
        // Sub-items are written with two leading spaces, so the flat list still shows the nesting.
        items << QStringLiteral("%1 %2").arg(group->data(0, Qt::UserRole).toInt()).arg(group->text(0));
        if (group->childCount() > 0)
            QVERIFY2(group->isExpanded(), qPrintable(group->text(0)));
        for (int j = 0; j < group->childCount(); ++j)
            items << QStringLiteral("  %1 %2").arg(group->child(j)->data(0, 256).toInt()).arg(group->child(j)->text(0));
    }
    QCOMPARE(items, (QStringList{"0 Normal Recording Playback", "300 Smart Recording Playback",
                                 "1000 Event Recording Playback", "  1001 Motion Detection", "  1002 Alarm Input",
                                 "  1003 Video Loss", "3000 VCA Recording Playback", "  3001 Audio Detection",
                                 "  3002 Face Detection", "  3003 Cross Line Detection", "  3004 Intrusion Detection",
                                 "  3005 Defocus Detection", "  3006 Scene Change", "  3007 Auto Tracking"}));
    QCOMPARE(combo.currentData().toInt(), 0);

    // A sub-item chosen in the pop-up becomes the current item.
    combo.show();
    QVERIFY(QTest::qWaitForWindowExposed(&combo));
    // The signal is overloaded, so the int version has to be picked explicitly.
    QSignalSpy activated(&combo, QOverload<int>::of(&QComboBox::activated));
    combo.showPopup();
    QTRY_VERIFY_WITH_TIMEOUT(tree->isVisible(), kServiceWaitMs);
    // Third group, second child: 1000 "Event Recording Playback", then 1002 "Alarm Input".
    QTreeWidgetItem* alarmInput = tree->topLevelItem(2)->child(1);
    // Must come before the rectangle is read: the item has to lie inside the visible part of the
    // pop-up for the click to hit it.
    tree->scrollToItem(alarmInput);
    const QPoint at = tree->visualItemRect(alarmInput).center();
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QTRY_COMPARE_WITH_TIMEOUT(activated.size(), 1, kServiceWaitMs);
    // Shows that the parent is taken into account. The item is row 1 of its group, and row 1 at
    // the top level would give 300, "Smart Recording Playback".
    QCOMPARE(combo.currentData().toInt(), 1002);
    QCOMPARE(combo.currentText(), QStringLiteral("Alarm Input"));
}

HALVERN_TEST_MAIN(TstPlaybackChnPanel)
#include "tst_playback_chn_panel.moc"
} // namespace tst_playback_chn_panel
