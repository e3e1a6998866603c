// Tree model: item-model duties, checks and their propagation under a filter, state kept
// across rebuilds, sorting and queries. The hidden state lives in a real TreeViewEx.
#include <QScrollBar>
#include <QtTest>
#include <algorithm>

#include "test_main.h"
#include "test_site.h"
#include "tree_fixture.h"

namespace tst_tree_model {

using namespace TreeFixture;

namespace {
// Each path lists the shown names from the top level down. At() finds a node by these names, so a
// path stops resolving once a name on it changes.
const QStringList kHq{"Headquarters"};
const QStringList kNvrA{"Headquarters", "NVR-A"};
const QStringList kNvrB{"Headquarters", "NVR-B"};
const QStringList kGate1{"Headquarters", "NVR-A", "Gate 1"};
const QStringList kLobby{"Headquarters", "NVR-A", "Lobby"};
const QStringList kGate3{"Headquarters", "NVR-A", "Gate 3"};
const QStringList kParking{"Headquarters", "NVR-B", "Parking"};
const QStringList kGate2{"Headquarters", "NVR-B", "Gate 2"};
const QStringList kYard{"Branch", "DVR-C", "Yard"};

// Goes through setData with the check role, the route that propagates to children and parents and
// emits check_changed. SetCheckItems is the silent alternative.
void Check(TreeModel& model, const QStringList& path, bool on)
{
    model.setData(At(model, path), on ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole);
}

// Returns ids in tree order with duplicates dropped, so an expected list does not depend on the
// order of the checks. The default mask covers video channels only; a test that cares about
// devices or organisations has to pass their types.
QList<qlonglong> CheckedIds(const TreeModel& model, int mask = TREE_NODE_CHN_VIDEO)
{
    QList<qlonglong> ids;
    // The third argument selects tree order instead of the order checked, the fourth drops
    // repeated ids; checkedIdsOrderAndDistinct and sameIdUnderTwoParents cover the other settings.
    model.GetCheckedIds(ids, mask, true, true);
    return ids;
}
} // namespace

// Every test builds its own Tree, so the slots share nothing but m_site and can run singly. Qt
// Test calls initTestCase first and feeds each slot from the _data slot of the same name, where
// there is one.
class TstTreeModel : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void itemModelDuties();
    void flags();
    void editCommitsOnlyASignal();
    void checkPropagates();
    void checkUnderFilter();
    void hiddenChildrenParentReportsMembership();
    void clearCheck();
    void previousChecks();
    void setCheckItems();
    void setCheckItemsEmptyClearsAndRefilters();
    void filter();
    void rebuildKeepsChecks();
    void rebuildKeepsCurrent_data();
    void rebuildKeepsCurrent();
    void sameIdUnderTwoParents();
    void rebuildKeepsExpansionAndScroll();
    void rebuildWithRemovedItem();
    void adoptAfterMergeCheck_data();
    void adoptAfterMergeCheck();
    void sortByType();
    void sortByNumberThenReading();
    void sortChineseByReading();
    void checkedIdsOrderAndDistinct();
    void shownIds();
    void selectItem_data();
    void selectItem();
    void currentAndFind();

private:
    // Built with the test object, so it exists before the first slot runs and outlives every Tree.
    TestSite m_site;
};

void TstTreeModel::initTestCase()
{
    // A failure here makes Qt Test skip all the other slots, so none of them checks the site
    // again.
    QVERIFY(m_site.IsValid());
}

void TstTreeModel::itemModelDuties()
{
    Tree tree(true);
    Build(*tree.model, SiteSpec());
    TreeModel& m = *tree.model;
    QCOMPARE(m.rowCount(), 2);
    QCOMPARE(m.columnCount(), 1);
    QCOMPARE(m.rowCount(At(m, kHq)), 2);
    // The tree has one column and two top-level rows, so column 1 and row 5 are both out of range
    // and must give an invalid index.
    QVERIFY(!m.index(0, 1).isValid());
    QVERIFY(!m.index(5, 0).isValid());
    // The hidden root must not leak out: a top-level node reports an invalid parent, as views
    // expect.
    QVERIFY(!m.parent(At(m, kHq)).isValid());
    QCOMPARE(m.parent(At(m, kGate1)), At(m, kNvrA));
    QCOMPARE(m.data(At(m, kGate1), Qt::DisplayRole), QVariant(QString("Gate 1")));
    QCOMPARE(m.data(At(m, kGate1), Qt::EditRole), QVariant(QString("Gate 1")));
    QCOMPARE(m.data(At(m, kGate1), Qt::CheckStateRole), QVariant(int(Qt::Unchecked)));
    QCOMPARE(m.data(At(m, kGate1), Qt::ToolTipRole), QVariant(QString("Gate 1")));
    QVERIFY(!m.data(QModelIndex(), Qt::DisplayRole).isValid());

    // Rows come only from rebuilding; removing rows removes the nodes.
    QVERIFY(!m.insertRows(0, 1, At(m, kNvrA)));
    QCOMPARE(m.rowCount(At(m, kNvrA)), 3);
    // Checked only so that the removal below has an entry to drop from the checked list. An entry
    // left behind would refer to a node that is gone.
    Check(m, kLobby, true);
    QVERIFY(m.removeRows(0, 2, At(m, kNvrA)));
    QCOMPARE(Names(m, At(m, kNvrA)), QStringList{"Gate 3"});
    QVERIFY(m.CheckedIndexes().isEmpty());
    // Only row 0 is left under NVR-A, so a range starting at row 1 is refused as a whole and
    // nothing is removed.
    QVERIFY(!m.removeRows(1, 1, At(m, kNvrA)));
    // Without a parent index the call works on the top level: Headquarters goes together with both
    // its devices.
    QVERIFY(m.removeRows(0, 1));
    QCOMPARE(Names(m), QStringList{"Branch"});
}

void TstTreeModel::flags()
{
    Tree plain(false);
    Build(*plain.model, SiteSpec());
    // 35 is 1 + 2 + 32 in Qt's item flags: selectable, editable and enabled.
    QCOMPARE(int(plain.model->flags(At(*plain.model, kGate1))), 35);
    QCOMPARE(int(plain.model->flags(QModelIndex())), 0);
    Tree checkable(true);
    Build(*checkable.model, SiteSpec());
    // Check boxes add Qt's user-checkable flag, worth 16: 35 + 16 = 51. Drag-enabled, worth 4, is
    // in neither sum, because the view starts its drags itself.
    QCOMPARE(int(checkable.model->flags(At(*checkable.model, kGate1))), 51);
    QVERIFY(!(checkable.model->flags(At(*checkable.model, kGate1)) & Qt::ItemIsDragEnabled));
    // Checkability can be switched on a filled model; the flags follow at once, without a rebuild.
    checkable.model->SetCheckable(false);
    QCOMPARE(int(checkable.model->flags(At(*checkable.model, kGate1))), 35);
}

// An edit is only a request. setData returns true and emits text_changed with the index and the
// new text, but the node keeps its name until someone else changes it.
void TstTreeModel::editCommitsOnlyASignal()
{
    Tree tree(false);
    Build(*tree.model, SiteSpec());
    QSignalSpy texts(tree.model.data(), &TreeModel::text_changed);
    QSignalSpy checks(tree.model.data(), &TreeModel::check_changed);
    QVERIFY(tree.model->setData(At(*tree.model, kNvrA), QString("Renamed"), Qt::EditRole));
    QCOMPARE(texts.count(), 1);
    QCOMPARE(texts.at(0).at(0).value<QModelIndex>(), At(*tree.model, kNvrA));
    QCOMPARE(texts.at(0).at(1).toString(), QString("Renamed"));
    QVERIFY(At(*tree.model, kNvrA).isValid()); // the shown name is unchanged
    QCOMPARE(checks.count(), 0);
    // A role that is neither edit nor check is answered with true as well, so the return value
    // does not tell a caller that something was stored.
    QVERIFY(tree.model->setData(At(*tree.model, kNvrA), 5, Qt::UserRole));
}

// Checks travel both ways: down to every child, and up to a parent once all its children are
// checked. The states seen are 0 and 2 only; a partly checked parent reads 0, not 1.
void TstTreeModel::checkPropagates()
{
    Tree tree(true);
    Build(*tree.model, SiteSpec());
    TreeModel& m = *tree.model;
    QSignalSpy checks(&m, &TreeModel::check_changed);
    QSignalSpy changed(&m, &TreeModel::dataChanged);

    Check(m, kNvrA, true); // a device checks its channels
    QCOMPARE(checks.count(), 1);
    // The device and its three channels make four changed rows. It is a lower bound, so extra
    // notifications for ancestors do no harm.
    QVERIFY(changed.count() >= 4);
    QCOMPARE(State(m, kGate1), 2);
    QCOMPARE(State(m, kGate3), 2);
    QCOMPARE(State(m, kNvrA), 2);
    // NVR-B still has unchecked channels, so the organisation above stays off.
    QCOMPARE(State(m, kHq), 0);
    QCOMPARE(CheckedIds(m), (QList<qlonglong>{Chn(10, 1), Chn(10, 2), Chn(10, 3)}));

    Check(m, kParking, true);
    Check(m, kGate2, true); // the last channel completes device and organisation
    QCOMPARE(State(m, kNvrB), 2);
    QCOMPARE(State(m, kHq), 2);
    // Parents completed from below are entered in the checked list like nodes checked directly, so
    // they turn up here under their own types.
    QCOMPARE(CheckedIds(m, TREE_NODE_ORG | TREE_NODE_DEVICE), (QList<qlonglong>{1, 10, 11}));

    Check(m, kLobby, false); // one channel off clears its device and organisation
    QCOMPARE(State(m, kNvrA), 0);
    QCOMPARE(State(m, kHq), 0);
    QCOMPARE(State(m, kNvrB), 2);
    QCOMPARE(CheckedIds(m, TREE_NODE_ORG | TREE_NODE_DEVICE), (QList<qlonglong>{11}));

    Check(m, kHq, true);
    QCOMPARE(State(m, kLobby), 2);
    Check(m, kHq, false);
    // CheckedIndexes covers nodes of all types, so this also proves that no device or organisation
    // stayed in the list.
    QVERIFY(m.CheckedIndexes().isEmpty());
}

// Under a filter, checks reach only the shown rows and parents are judged by their shown children.
// Once the filter goes, parents are judged by all their children again.
void TstTreeModel::checkUnderFilter()
{
    Tree tree(true);
    Build(*tree.model, SiteSpec());
    TreeModel& m = *tree.model;
    // Upper case on purpose: the filter has to match "Gate" whatever the case.
    m.SetFilter("GATE");
    QVERIFY(tree.Hidden(kLobby));
    QVERIFY(tree.Hidden(kParking));
    QVERIFY(!tree.Hidden(kGate2));
    // Neither Branch nor anything below it contains the text, so the whole branch disappears.
    QVERIFY(tree.Hidden({"Branch"}));

    Check(m, kHq, true); // checks only what the filter shows
    // Gate 1, Gate 3 and Gate 2 are the only channels shown and all are checked, so both devices
    // and then the organisation count as complete.
    QCOMPARE(State(m, kHq), 2);
    QCOMPARE(CheckedIds(m), (QList<qlonglong>{Chn(10, 1), Chn(10, 3), Chn(11, 2)}));
    QCOMPARE(State(m, kLobby), 0);
    QCOMPARE(State(m, kParking), 0);

    m.SetFilter(QString());
    // Lobby and Parking count again and are unchecked, so NVR-A, NVR-B and Headquarters drop out
    // while the three channels keep their checks.
    QCOMPARE(State(m, kHq), 0);
    QCOMPARE(State(m, kNvrA), 0);
    QCOMPARE(CheckedIds(m, TREE_NODE_ORG | TREE_NODE_DEVICE), QList<qlonglong>());
    QCOMPARE(CheckedIds(m), (QList<qlonglong>{Chn(10, 1), Chn(10, 3), Chn(11, 2)}));

    // Unchecking under a filter leaves hidden checks alone.
    m.SetFilter("nvr-a");
    // The match on the device's own name shows all its channels, so this check adds Lobby, channel
    // 2, to those already on.
    Check(m, kNvrA, true);
    m.SetFilter("gate 3");
    // Only Gate 3 is shown below NVR-A now, so the uncheck takes channel 3 away and leaves the
    // hidden channels 1 and 2 checked.
    Check(m, kNvrA, false);
    m.SetFilter(QString());
    QCOMPARE(CheckedIds(m), (QList<qlonglong>{Chn(10, 1), Chn(10, 2), Chn(11, 2)}));
}

// With no visible child to judge by, a parent's state comes from whether it is itself in the
// checked list. The rows are hidden directly in the view, since a filter would not show a parent
// with nothing shown below it unless its own name matched and then showed the children too.
void TstTreeModel::hiddenChildrenParentReportsMembership()
{
    Tree tree(true);
    Build(*tree.model, SiteSpec());
    TreeModel& m = *tree.model;
    const QModelIndex nvrB = At(m, kNvrB);
    tree.view->setRowHidden(0, nvrB, true);
    tree.view->setRowHidden(1, nvrB, true);
    QVERIFY(m.AllChildrenHidden(nvrB));
    QCOMPARE(State(m, kNvrB), 0);
    QList<qlonglong> ids{11};
    // The mask lets only devices match, so id 11 puts NVR-B itself in the list and neither of its
    // channels.
    m.SetCheckItems(ids, TREE_NODE_DEVICE, true);
    QCOMPARE(State(m, kNvrB), 2);
    QCOMPARE(State(m, kParking), 0); // children of a matched node are not checked
    m.ClearCheck();
    QVERIFY(m.CheckedIndexes().isEmpty());
    // A change below a parent whose children are all hidden leaves the parent as it is.
    Check(m, kGate2, true);
    QCOMPARE(State(m, kNvrB), 0);
    Check(m, kGate2, false);
    QCOMPARE(State(m, kNvrB), 0);
    QVERIFY(m.CheckedIndexes().isEmpty());
}

void TstTreeModel::clearCheck()
{
    Tree tree(true);
    Build(*tree.model, SiteSpec());
    TreeModel& m = *tree.model;
    QSignalSpy checks(&m, &TreeModel::check_changed);
    m.ClearCheck();
    // With nothing checked there is no change to report, so no signal may go out.
    QCOMPARE(checks.count(), 0);

    Check(m, kHq, true);
    Check(m, kYard, true);
    // Drops the signals of the two checks above, so that the next count belongs to ClearCheck
    // alone.
    checks.clear();
    m.SetFilter("yard"); // hidden checks are cleared too
    m.ClearCheck();
    // The whole clearing is one change and gives one signal, however many nodes lose their check.
    QCOMPARE(checks.count(), 1);
    QVERIFY(m.CheckedIndexes().isEmpty());
    // The earlier list is emptied too, so an undo after clearing brings nothing back.
    QVERIFY(m.PreviousCheckedIndexes().isEmpty());
    m.SetFilter(QString());
    QCOMPARE(State(m, kHq), 0);
    QCOMPARE(State(m, kGate1), 0);
}

// The model keeps the checked list from before the last change, and handing it to
// SetCheckedIndexes undoes that change. One check of a device counts as one change, although it
// adds both of its channels.
void TstTreeModel::previousChecks()
{
    Tree tree(true);
    Build(*tree.model, SiteSpec());
    TreeModel& m = *tree.model;
    Check(m, kGate1, true);
    Check(m, kNvrB, true);
    QCOMPARE(CheckedIds(m), (QList<qlonglong>{Chn(10, 1), Chn(11, 1), Chn(11, 2)}));
    m.ResetView(); // nodes changed in place keep their checks
    QCOMPARE(CheckedIds(m), (QList<qlonglong>{Chn(10, 1), Chn(11, 1), Chn(11, 2)}));
    QCOMPARE(State(m, kNvrB), 2);
    // Undo of the last change: the list as it was before it.
    m.SetCheckedIndexes(m.PreviousCheckedIndexes());
    QCOMPARE(CheckedIds(m), (QList<qlonglong>{Chn(10, 1)}));
    // The device was added by the same change as its channels, so it has to leave with them.
    QCOMPARE(State(m, kNvrB), 0);
}

void TstTreeModel::setCheckItems()
{
    Tree tree(true);
    Build(*tree.model, SiteSpec());
    TreeModel& m = *tree.model;
    QSignalSpy checks(&m, &TreeModel::check_changed);
    // The list mixes three channel ids with 10, the id of NVR-A, to show that the type mask
    // decides which ids count.
    QList<qlonglong> ids{Chn(11, 1), Chn(11, 2), Chn(20, 1), 10};
    m.SetCheckItems(ids, TREE_NODE_CHN_VIDEO, true);
    // Setting checks from code is silent, unlike a check through setData, so a listener to
    // check_changed hears nothing of it.
    QCOMPARE(checks.count(), 0);
    QCOMPARE(CheckedIds(m), (QList<qlonglong>{Chn(11, 1), Chn(11, 2), Chn(20, 1)}));
    QCOMPARE(State(m, kNvrB), 2);
    // Yard is the only channel below Branch, so checking it completes DVR-C and then Branch.
    QCOMPARE(State(m, {"Branch"}), 2);
    QCOMPARE(State(m, kNvrA), 0); // 10 is a device id, outside the mask
    // Tree order puts a parent before its children: NVR-B, then Branch, then DVR-C. Headquarters
    // is missing because NVR-A is unchecked.
    QCOMPARE(CheckedIds(m, TREE_NODE_DEVICE | TREE_NODE_ORG), (QList<qlonglong>{11, 2, 20}));

    // Applying the same ids again lists nothing twice: one uncheck clears a channel.
    m.SetCheckItems(ids, TREE_NODE_CHN_VIDEO, false);
    Check(m, kYard, false);
    QCOMPARE(State(m, kYard), 0);
    QCOMPARE(State(m, {"Branch"}), 0);
}

// An empty id list means that everything is unchecked, hidden nodes included. The filter text
// survives, and the filter has to be applied again afterwards.
void TstTreeModel::setCheckItemsEmptyClearsAndRefilters()
{
    Tree tree(true);
    Build(*tree.model, SiteSpec());
    TreeModel& m = *tree.model;
    Check(m, kHq, true);
    m.SetFilter("lobby");
    QVERIFY(tree.Hidden(kGate1));
    QList<qlonglong> none;
    m.SetCheckItems(none, TREE_NODE_ANY, true);
    QVERIFY(m.CheckedIndexes().isEmpty());
    QCOMPARE(State(m, kLobby), 0);
    QCOMPARE(m.FilterText(), QString("lobby"));
    QVERIFY(tree.Hidden(kGate1)); // the reset showed every row; the filter hides them again
    QVERIFY(!tree.Hidden(kLobby));
    // Applying the filter again also expands the tree again, so the matching row is not left
    // inside a collapsed device.
    QVERIFY(tree.view->isExpanded(At(m, kNvrA)));
}

void TstTreeModel::filter()
{
    Tree tree(false);
    Build(*tree.model, SiteSpec());
    TreeModel& m = *tree.model;
    // Confirms the starting point; without it the expansion checked further down could have been
    // there before the filter.
    QVERIFY(!tree.view->isExpanded(At(m, kNvrA)));
    m.SetFilter("headq"); // an organisation's name shows everything below it
    // Only the first name contains the text. The other seven nodes are shown because an ancestor
    // matches.
    for (const QStringList& path : {kHq, kNvrA, kGate1, kLobby, kGate3, kNvrB, kParking, kGate2})
        QVERIFY2(!tree.Hidden(path), qPrintable(path.join('/')));
    QVERIFY(tree.Hidden({"Branch"}));
    QVERIFY(tree.view->isExpanded(At(m, kNvrA))); // a filter expands the whole tree

    // A match on a device shows the channels below it and the organisation above it, but not its
    // sibling device.
    m.SetFilter("nvr-b");
    QVERIFY(tree.Hidden(kNvrA));
    QVERIFY(!tree.Hidden(kParking));
    QVERIFY(!tree.Hidden(kHq));

    // Where nothing matches, the top-level rows are hidden as well and the tree looks empty.
    m.SetFilter("no such name");
    QVERIFY(tree.Hidden(kHq));
    QVERIFY(tree.Hidden({"Branch"}));
    m.SetFilter(QString());
    QVERIFY(!tree.Hidden(kHq));
    QVERIFY(!tree.Hidden(kYard));
}

// A rebuild carries checks over to nodes that come back, drops those of nodes that do not, and
// checks a new child whose parent was checked.
void TstTreeModel::rebuildKeepsChecks()
{
    Tree tree(true);
    Build(*tree.model, SiteSpec());
    TreeModel& m = *tree.model;
    Check(m, kGate1, true);
    Check(m, kNvrB, true);
    Check(m, kYard, true);
    m.SetFilter("gate"); // the rebuild clears the filter before saving

    QList<NodeSpec> next = SiteSpec();
    // Entry 10 is the last one in the site's list. Its checked id must not reappear in the list
    // after the rebuild.
    next.removeAt(10); // Yard is gone
    // The entry comes last in the list, but its path places it under NVR-B as that device's third
    // channel.
    next.append({{"Headquarters", "NVR-B", "Dock"}, Chn(11, 3), TREE_NODE_CHN_VIDEO, 3});
    Build(m, next);
    QVERIFY(m.FilterText().isEmpty());
    QCOMPARE(State(m, kGate1), 2);
    QCOMPARE(State(m, kLobby), 0);
    // Stays checked only because Dock took over the device's check; an unchecked new channel would
    // have turned the device off.
    QCOMPARE(State(m, kNvrB), 2);
    QCOMPARE(State(m, {"Headquarters", "NVR-B", "Dock"}), 2); // new under a checked device
    QCOMPARE(CheckedIds(m), (QList<qlonglong>{Chn(10, 1), Chn(11, 1), Chn(11, 2), Chn(11, 3)}));

    // A rebuild without keeping state starts clean.
    Build(m, next, false);
    QVERIFY(m.CheckedIndexes().isEmpty());
}

void TstTreeModel::rebuildKeepsCurrent_data()
{
    QTest::addColumn<bool>("checkable");
    QTest::newRow("plain") << false;
    QTest::newRow("with check boxes") << true;
}

void TstTreeModel::rebuildKeepsCurrent()
{
    QFETCH(bool, checkable);
    Tree tree(checkable);
    Build(*tree.model, SiteSpec());
    TreeModel& m = *tree.model;
    // Checks another node than the one made current, so restoring the one cannot pass for
    // restoring the other.
    if (checkable)
        Check(m, kLobby, true);
    tree.view->setCurrentIndex(At(m, kGate2));
    Build(m, SiteSpec());
    QCOMPARE(m.GetCurrentId(), QVariant(Chn(11, 2)));
    // At() looks the node up in the rebuilt tree, so this compares with the new index, not with
    // one from before the rebuild.
    QCOMPARE(tree.view->currentIndex(), At(m, kGate2));
    if (checkable)
        QCOMPARE(CheckedIds(m), QList<qlonglong>{Chn(10, 2)});

    // Same id and type, but under another parent: not the same node.
    QList<NodeSpec> moved = SiteSpec();
    moved[7] = {{"Branch", "DVR-C", "Gate 2"}, Chn(11, 2), TREE_NODE_CHN_VIDEO, 2};
    // Moves the entry from place 7 to 10, behind Branch, DVR-C and Yard, so that both its parents
    // are listed before it.
    moved.move(7, 10);
    Build(m, moved);
    QVERIFY(!m.GetCurrentItem());
    // -1 is the id reported when no node is current.
    QCOMPARE(m.GetCurrentId(), QVariant(-1));
}

// One id can stand for several nodes, so saved state is matched by parent as well as by id and
// type.
void TstTreeModel::sameIdUnderTwoParents()
{
    // Favourites may hold one channel in two folders.
    const QList<NodeSpec> specs{
        {{"Fav"}, 100, TREE_NODE_FOLDER},
        {{"Fav", "Cam"}, Chn(10, 1), TREE_NODE_CHN_VIDEO},
        {{"Other"}, 101, TREE_NODE_FOLDER},
        {{"Other", "Cam"}, Chn(10, 1), TREE_NODE_CHN_VIDEO},
        {{"Other", "Cam 2"}, Chn(10, 2), TREE_NODE_CHN_VIDEO},
    };
    Tree tree(true);
    Build(*tree.model, specs);
    TreeModel& m = *tree.model;
    Check(m, {"Other", "Cam"}, true);
    Build(m, specs);
    QCOMPARE(State(m, {"Other", "Cam"}), 2);
    // The id and type are the same as those of the restored node; only the parent, 100 instead of
    // 101, keeps this one unchecked.
    QCOMPARE(State(m, {"Fav", "Cam"}), 0);

    Check(m, {"Fav", "Cam"}, true);
    QList<qlonglong> ids;
    m.GetCheckedIds(ids, TREE_NODE_CHN_VIDEO, true, true);
    QCOMPARE(ids, QList<qlonglong>{Chn(10, 1)});
    // The list still holds the one id from the call before. Two entries now, not three, show that
    // the call replaces the contents instead of appending.
    m.GetCheckedIds(ids, TREE_NODE_CHN_VIDEO, true, false);
    QCOMPARE(ids, (QList<qlonglong>{Chn(10, 1), Chn(10, 1)}));
    QList<TreeItem*> items;
    m.GetCheckedItems(items, TREE_NODE_CHN_VIDEO);
    QCOMPARE(items.size(), 2);
    QCOMPARE(items.at(0)->Parent()->bean.name, QString("Other")); // in the order checked
}

void TstTreeModel::rebuildKeepsExpansionAndScroll()
{
    QList<NodeSpec> specs = SiteSpec();
    // Fifty more channels make the expanded tree taller than the view, so that there is something
    // to scroll.
    for (int i = 10; i < 60; ++i)
        specs.append({{"Branch", "DVR-C", QString("Cam %1").arg(i)}, Chn(20, i), TREE_NODE_CHN_VIDEO, i});
    Tree tree(false);
    tree.view->show();
    // The scroll range depends on the real size of the viewport, so the window must be up before
    // anything is measured.
    QVERIFY(QTest::qWaitForWindowExposed(tree.view.data()));
    Build(*tree.model, specs);
    TreeModel& m = *tree.model;
    // Without saved state every top-level node is expanded, nothing below.
    QVERIFY(tree.view->isExpanded(At(m, kHq)));
    QVERIFY(!tree.view->isExpanded(At(m, kNvrA)));
    tree.view->collapse(At(m, kHq));
    tree.view->expand(At(m, {"Branch", "DVR-C"}));
    // Item views put off their layout. Doing it now gives the scroll bar its new range before a
    // value is set; with the old range the value could be cut down.
    tree.view->doItemsLayout();
    tree.view->verticalScrollBar()->setValue(5);
    // Proves that 5 was within the range; a clipped value would make the comparison after the
    // rebuild worthless.
    QCOMPARE(tree.view->verticalScrollBar()->value(), 5);

    Build(m, specs);
    // The default is to expand top-level nodes, so a collapsed one shows that the saved state won.
    QVERIFY(!tree.view->isExpanded(At(m, kHq)));
    QVERIFY(tree.view->isExpanded(At(m, {"Branch", "DVR-C"})));
    QVERIFY(tree.view->isExpanded(At(m, {"Branch"})));
    QCOMPARE(tree.view->verticalScrollBar()->value(), 5);

    // Expanding everything overrides the kept state: NVR-A was collapsed until this reset.
    tree.view->SetExpandAll(1);
    m.ResetView();
    QVERIFY(tree.view->isExpanded(At(m, kNvrA)));
}

// Saved state is matched while nodes are being added. If a matched node is removed before the
// rebuild ends, nothing may be applied to it or to its children.
void TstTreeModel::rebuildWithRemovedItem()
{
    Tree tree(true);
    Build(*tree.model, SiteSpec());
    TreeModel& m = *tree.model;
    Check(m, {"Branch"}, true);
    tree.view->expand(At(m, {"Branch", "DVR-C"}));
    // A builder drops an organisation that ended up empty after it matched saved state.
    m.BeginResetTree(true);
    // One stack item serves as the template for both nodes; AddItem returns the node in the tree,
    // and that pointer is what the child needs as its parent.
    TreeItem item(nullptr);
    item.bean.id = qlonglong(2);
    item.bean.name = "Branch";
    item.bean.nodeType = TREE_NODE_ORG;
    TreeItem* branch = m.AddItem(&item);
    item.bean.id = qlonglong(20);
    item.bean.name = "DVR-C";
    item.bean.nodeType = TREE_NODE_DEVICE;
    m.AddItem(&item, branch);
    // Takes DVR-C along, so both the checked and the expanded node matched above are gone before
    // EndResetTree runs.
    m.RemoveItem(branch);
    m.EndResetTree(false, true);
    QCOMPARE(m.rowCount(), 0);
    QVERIFY(m.CheckedIndexes().isEmpty());
}

void TstTreeModel::adoptAfterMergeCheck_data()
{
    QTest::addColumn<bool>("reorderBetween");
    QTest::newRow("tree unchanged since the check: merged") << false;
    QTest::newRow("rows reordered since the check: checked again") << true;
}

// Goes through a rebuild in its parts: make a separate tree, index it, compare it with the shown
// one, adopt it. AdoptTree may merge into the existing nodes only while the comparison still
// describes the shown tree; otherwise it has to compare again. Either way the fresh tree is what
// ends up shown.
void TstTreeModel::adoptAfterMergeCheck()
{
    QFETCH(bool, reorderBetween);
    Tree tree(false);
    TreeModel& m = *tree.model;
    Build(m, SiteSpec());
    // Taken before the adoption, to show later whether the row survived as the same node.
    const QModelIndex shownGate2 = At(m, kGate2);

    // A fresh tree as a rebuild's worker makes it, with one channel renamed.
    QList<NodeSpec> next = SiteSpec();
    next[7].path.last() = "Gate 2 North";
    // Plays the hidden root of the fresh tree. Its nodes are made by the static NewNode, so the
    // model is not touched until AdoptTree.
    TreeItem holder(nullptr);
    AddSpecs(next, &holder, [](TreeItem& item, TreeItem* parent) { return TreeModel::NewNode(item, parent); });
    TreeModel::FoldedNames folded;
    TreeModel::NodeIndex keys;
    TreeModel::IndexTree(&holder, folded, keys);

    m.CheckMerge(&holder);
    if (reorderBetween) {
        QList<NodeSpec> reordered = SiteSpec();
        // Entries 8 to 10 are Branch, DVR-C and Yard. Moving these three to the front keeps
        // parents ahead of children but swaps the top-level rows.
        std::rotate(reordered.begin(), reordered.begin() + 8, reordered.end()); // Branch first
        // Changes the shown tree between check and adoption, which makes the result of CheckMerge
        // out of date.
        Build(m, reordered);
        QCOMPARE(Names(m), (QStringList{"Branch", "Headquarters"}));
    }
    // The name table is moved in and must not be used afterwards. The return value tells whether
    // the shown nodes were merged.
    const bool merged = m.AdoptTree(&holder, std::move(folded), keys, QString(), QString());
    QCOMPARE(merged, !reorderBetween);
    QCOMPARE(Names(m), (QStringList{"Headquarters", "Branch"}));
    QCOMPARE(Names(m, At(m, kNvrB)), (QStringList{"Parking", "Gate 2 North"}));
    QCOMPARE(Names(m, At(m, {"Branch", "DVR-C"})), QStringList{"Yard"});
    // Equal indexes have the same row and the same internal pointer, so a match means that the
    // node was updated in place. After a reorder the old index no longer applies.
    if (!reorderBetween)
        QCOMPARE(At(m, {"Headquarters", "NVR-B", "Gate 2 North"}), shownGate2); // the same row, renamed
}

// There is one node per type, and the names run from a to h against the expected order, so a sort
// by name alone would fail.
void TstTreeModel::sortByType()
{
    Tree tree(false);
    const QList<NodeSpec> specs{
        {{"a channel"}, 5, TREE_NODE_CHN_VIDEO},
        {{"b device"}, 4, TREE_NODE_DEVICE},
        {{"c any"}, 7, TREE_NODE_ANY},
        {{"d folder"}, 3, TREE_NODE_FOLDER},
        {{"e audio"}, 8, TREE_NODE_CHN_AUDIO_CAM},
        {{"f org"}, 1, TREE_NODE_ORG},
        {{"g odd type"}, 9, 0x3},
        {{"h alarm in"}, 6, TREE_NODE_CHN_ALARM_IN},
    };
    Build(*tree.model, specs, true, true);
    // The value 0x3 is no single named type, yet it has a fixed place between folders and devices.
    // The any type comes last.
    QCOMPARE(Names(*tree.model),
        (QStringList{"f org", "d folder", "g odd type", "b device", "a channel", "h alarm in", "e audio", "c any"}));
    tree.model->Sort(1); // descending keeps the type order, reverses names within a type
    QCOMPARE(Names(*tree.model).first(), QString("f org"));
}

// Below a device the order is type, then number, then name. Elsewhere the number is ignored.
void TstTreeModel::sortByNumberThenReading()
{
    Tree tree(false);
    const QList<NodeSpec> specs{
        {{"Org"}, 1, TREE_NODE_ORG},
        {{"Org", "zeta"}, 30, TREE_NODE_DEVICE},
        {{"Org", "Alpha"}, 31, TREE_NODE_DEVICE},
        {{"Org", "zeta", "Cam 10"}, Chn(30, 10), TREE_NODE_CHN_VIDEO, 10},
        {{"Org", "zeta", "Cam 2"}, Chn(30, 2), TREE_NODE_CHN_VIDEO, 2},
        {{"Org", "zeta", "b"}, Chn(30, 7), TREE_NODE_CHN_VIDEO, 7},
        {{"Org", "zeta", "a"}, Chn(30, 8), TREE_NODE_CHN_VIDEO, 7},
        {{"Org", "zeta", "Door"}, Chn(30, 1), TREE_NODE_CHN_DOOR, 1},
        {{"Org", "group"}, 1000, TREE_NODE_ORG},
        {{"Org", "group", "z"}, 1001, TREE_NODE_CHN_VIDEO, 1},
        {{"Org", "group", "y"}, 1002, TREE_NODE_CHN_VIDEO, 2},
    };
    Build(*tree.model, specs, true, true);
    TreeModel& m = *tree.model;
    QCOMPARE(Names(m, At(m, {"Org"})), (QStringList{"group", "Alpha", "zeta"}));
    // The numbers are 2, 7, 7 and 10: the tie at 7 is settled by name, a before b, and 10 follows
    // 2 because they are compared as numbers. Door has number 1 but a later type, so it ends up
    // last.
    QCOMPARE(Names(m, At(m, {"Org", "zeta"})), (QStringList{"Cam 2", "a", "b", "Cam 10", "Door"}));
    // Numbers count only among the children of a device.
    QCOMPARE(Names(m, At(m, {"Org", "group"})), (QStringList{"y", "z"}));
    m.Sort(1);
    // Descending reverses numbers and names within the video channels, but Door stays behind them
    // because the type order does not turn round.
    QCOMPARE(Names(m, At(m, {"Org", "zeta"})), (QStringList{"Cam 10", "b", "a", "Cam 2", "Door"}));
}

void TstTreeModel::sortChineseByReading()
{
    // The readings come from a data file; where it is absent the test is skipped, not failed.
    if (!ReadingsInstalled())
        QSKIP("res/Unihan_Readings.txt is not beside the test program");
    // 北京 bei jing, 安徽 an hui, 重庆 chong qing, 123: digits come before readings.
    const QString beijing = QString::fromUtf8("\xe5\x8c\x97\xe4\xba\xac");
    // Written as escaped bytes, so the strings do not depend on the encoding the compiler assumes
    // for the source.
    const QString anhui = QString::fromUtf8("\xe5\xae\x89\xe5\xbe\xbd");
    const QString chongqing = QString::fromUtf8("\xe9\x87\x8d\xe5\xba\x86");
    Tree tree(false);
    Build(*tree.model,
        {{{beijing}, 1, TREE_NODE_ORG}, {{chongqing}, 2, TREE_NODE_ORG}, {{anhui}, 3, TREE_NODE_ORG},
            {{"123"}, 4, TREE_NODE_ORG}},
        true, true);
    // By character code the second name in this list of readings, beijing, would come before
    // anhui, so this order can only come from the readings.
    QCOMPARE(Names(*tree.model), (QStringList{"123", anhui, beijing, chongqing}));
}

// The channels are checked in exactly the reverse of tree order, so the two orders cannot be
// mistaken for each other.
void TstTreeModel::checkedIdsOrderAndDistinct()
{
    Tree tree(true);
    Build(*tree.model, SiteSpec());
    TreeModel& m = *tree.model;
    Check(m, kYard, true);
    Check(m, kGate3, true);
    Check(m, kGate1, true);
    QList<qlonglong> ids;
    m.GetCheckedIds(ids, TREE_NODE_CHN_VIDEO, false, true);
    QCOMPARE(ids, (QList<qlonglong>{Chn(20, 1), Chn(10, 3), Chn(10, 1)})); // as checked
    m.GetCheckedIds(ids, TREE_NODE_CHN_VIDEO, true, true);
    QCOMPARE(ids, (QList<qlonglong>{Chn(10, 1), Chn(10, 3), Chn(20, 1)})); // tree order
    m.GetCheckedIds(ids, TREE_NODE_ORG | TREE_NODE_DEVICE, true, true);
    // Yard completes DVR-C and Branch. NVR-A lacks Lobby, so neither it nor Headquarters is
    // listed.
    QCOMPARE(ids, (QList<qlonglong>{2, 20}));
}

void TstTreeModel::shownIds()
{
    Tree tree(false);
    Build(*tree.model, SiteSpec());
    TreeModel& m = *tree.model;
    std::list<qlonglong> ids;
    m.GetShownIds(TREE_NODE_ORG, ids);
    QVERIFY(ids.empty()); // top-level nodes are never reported
    m.GetShownIds(TREE_NODE_DEVICE, ids);
    QCOMPARE(QList<qlonglong>(ids.begin(), ids.end()), (QList<qlonglong>{10, 11, 20}));

    ids.clear();
    m.SetFilter("gate");
    // With a start index, only nodes below it are searched.
    m.GetShownIds(TREE_NODE_CHN_VIDEO, ids, At(m, kHq));
    QCOMPARE(QList<qlonglong>(ids.begin(), ids.end()), (QList<qlonglong>{Chn(10, 1), Chn(10, 3), Chn(11, 2)}));

    // A hidden row is not reported; its children still are.
    m.SetFilter(QString());
    // Row 0 under Headquarters is NVR-A. It is hidden directly, because a filter that hid it would
    // hide its channels too.
    tree.view->setRowHidden(0, At(m, kHq), true);
    ids.clear();
    m.GetShownIds(TREE_NODE_CHN_VIDEO, ids, At(m, kHq));
    // The three channels of the hidden NVR-A plus the two of NVR-B.
    QCOMPARE(ids.size(), size_t(5));
    ids.clear();
    m.GetShownIds(TREE_NODE_DEVICE, ids, At(m, kHq));
    QCOMPARE(QList<qlonglong>(ids.begin(), ids.end()), QList<qlonglong>{11});
    ids.clear();
    // A channel has nothing below it, and the starting node itself is not reported.
    m.GetShownIds(TREE_NODE_CHN_VIDEO, ids, At(m, kGate1));
    QVERIFY(ids.empty());
}

void TstTreeModel::selectItem_data()
{
    QTest::addColumn<QStringList>("start"); // current node before the call, empty for none
    QTest::addColumn<qlonglong>("id");
    QTest::addColumn<int>("nodeType");
    QTest::addColumn<QStringList>("under"); // search below this node, empty for the whole tree
    QTest::addColumn<QStringList>("expected"); // current node after the call, empty for none

    const QStringList aCam{"A", "Cam"};
    const QStringList bCam{"B", "Cam"};
    const QStringList cCam{"C", "Sub", "Cam"};
    QTest::newRow("first of several in tree order") << QStringList() << qlonglong(50) << int(TREE_NODE_CHN_VIDEO) << QStringList() << aCam;
    // Id 52 occurs in C/Sub, in C and in D. The search goes through Sub completely before C's own
    // Cam, so the deeper copy is found first.
    QTest::newRow("first inside a deeper subtree") << QStringList() << qlonglong(52) << int(TREE_NODE_CHN_VIDEO) << QStringList() << cCam;
    QTest::newRow("only below the given parent") << aCam << qlonglong(50) << int(TREE_NODE_ANY) << QStringList{"B"} << bCam;
    // Id 51 exists only as an alarm input, so a search for a video channel fails and must not
    // disturb the current node.
    QTest::newRow("type differs: current kept") << bCam << qlonglong(51) << int(TREE_NODE_CHN_VIDEO) << QStringList() << bCam;
    QTest::newRow("any type") << aCam << qlonglong(51) << int(TREE_NODE_ANY) << QStringList() << QStringList{"B", "Input"};
    QTest::newRow("not found: nothing made current") << QStringList() << qlonglong(99) << int(TREE_NODE_ANY) << QStringList() << QStringList();
}

// The wanted node becomes the view's current index: the first one in tree order with the id and a
// fitting type, below the given parent if there is one. A failed search leaves the current index
// as it was.
void TstTreeModel::selectItem()
{
    QFETCH(QStringList, start);
    QFETCH(qlonglong, id);
    QFETCH(int, nodeType);
    QFETCH(QStringList, under);
    QFETCH(QStringList, expected);

    // One channel listed in several groups, one copy a level deeper than the next.
    const QList<NodeSpec> specs{
        {{"A"}, 1, TREE_NODE_FOLDER},
        {{"A", "Cam"}, 50, TREE_NODE_CHN_VIDEO},
        {{"B"}, 2, TREE_NODE_FOLDER},
        {{"B", "Cam"}, 50, TREE_NODE_CHN_VIDEO},
        {{"B", "Input"}, 51, TREE_NODE_CHN_ALARM_IN},
        {{"C"}, 3, TREE_NODE_FOLDER},
        {{"C", "Sub"}, 4, TREE_NODE_FOLDER},
        {{"C", "Sub", "Cam"}, 52, TREE_NODE_CHN_VIDEO},
        {{"C", "Cam"}, 52, TREE_NODE_CHN_VIDEO},
        {{"D"}, 5, TREE_NODE_FOLDER},
        {{"D", "Cam"}, 52, TREE_NODE_CHN_VIDEO},
    };
    Tree tree(false);
    Build(*tree.model, specs);
    TreeModel& m = *tree.model;
    if (!start.isEmpty())
        tree.view->setCurrentIndex(At(m, start));
    m.SelectItem(QVariant(id), nodeType, under.isEmpty() ? QModelIndex() : At(m, under));
    QCOMPARE(tree.view->currentIndex(), expected.isEmpty() ? QModelIndex() : At(m, expected));
}

void TstTreeModel::currentAndFind()
{
    Tree tree(false);
    QList<NodeSpec> specs = SiteSpec();
    Build(*tree.model, specs);
    TreeModel& m = *tree.model;
    QVERIFY(!m.GetCurrentItem());
    QCOMPARE(m.GetCurrentId(), QVariant(-1));
    QCOMPARE(m.CurrentKey(), NodeKey());

    // An index's internal pointer is its TreeItem, which lets the test go from an index to a node
    // and back.
    TreeItem* lobby = static_cast<TreeItem*>(At(m, kLobby).internalPointer());
    QCOMPARE(m.FindIndexOfItem(lobby), At(m, kLobby));
    QVERIFY(!m.FindIndexOfItem(nullptr).isValid());
    TreeItem stranger(nullptr);
    // This node was never put into the tree. The lookup must answer with an invalid index instead
    // of making one up.
    QVERIFY(!m.FindIndexOfItem(&stranger).isValid());

    // A key holds id and type of the node and of its parent, which is what tells two copies of one
    // channel apart after a rebuild.
    const NodeKey key = TreeModel::MakeNodeKey(lobby);
    QCOMPARE(key.id, Chn(10, 2));
    QCOMPARE(key.nodeType, int(TREE_NODE_CHN_VIDEO));
    QCOMPARE(key.parentId, qint64(10));
    QCOMPARE(key.parentType, int(TREE_NODE_DEVICE));
    const NodeKey top = TreeModel::MakeNodeKey(static_cast<TreeItem*>(At(m, kHq).internalPointer()));
    QCOMPARE(top.parentId, qint64(0)); // the root's id
    QCOMPARE(TreeModel::MakeNodeKey(nullptr), NodeKey());

    QCOMPARE(m.FindIndex(QVariant(qlonglong(11)), TREE_NODE_ANY), At(m, kNvrB));
    // NVR-B has this id but is a device, so the organisation type rules it out.
    QVERIFY(!m.FindIndex(QVariant(qlonglong(11)), TREE_NODE_ORG).isValid());
    TreeItem* found = nullptr;
    QVERIFY(m.FindItem(static_cast<TreeItem*>(At(m, kHq).internalPointer()), Chn(11, 2), TREE_NODE_ANY, &found));
    QCOMPARE(found->bean.name, QString("Gate 2"));
    // The search stays below the given node: Yard exists, but under Branch.
    QVERIFY(!m.FindItem(static_cast<TreeItem*>(At(m, kHq).internalPointer()), Chn(20, 1), TREE_NODE_ANY, &found));

    QList<TreeItem*> all;
    m.GetAllChildren(nullptr, all);
    // A null start means the whole tree. The count equals the number of specs, so the hidden root
    // is not in the list.
    QCOMPARE(all.size(), specs.size());
    QCOMPARE(all.at(1)->bean.name, QString("NVR-A")); // a node before its children
    QCOMPARE(all.at(2)->bean.name, QString("Gate 1"));
    QVERIFY(m.IsRoot(all.at(0)->Parent()));
    QVERIFY(!m.IsRoot(all.at(0)));
}

HALVERN_TEST_MAIN(TstTreeModel)
#include "tst_tree_model.moc"
} // namespace tst_tree_model
