// The history panel over the demo site's history: the tree it builds, the ids it drops,
// what a double-click plays, clearing, adding and the search box.
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include "history_panel.h"
#include "search_edit.h"
#include "test_main.h"
#include "test_site.h"
#include "tree_model.h"
#include "tree_view_ex.h"

namespace tst_history_panel {

namespace {

CServiceManager* Svc() { return CServiceManager::GetInstance(); }

const CHN_ID kGate = MakeChnId(3, 1);
const CHN_ID kNvr1 = MakeChnId(1, 1);
const CHN_ID kNvr2 = MakeChnId(1, 2);
const CHN_ID kYard = MakeChnId(4, 1);   // offline (2005)
const CHN_ID kHall = MakeChnId(5, 1);   // online as 2014
const CHN_ID kGone = MakeChnId(50, 9);  // no such channel

std::list<long long> StoredHistory()
{
    std::list<long long> ids;
    Svc()->HisGetHistoryList(ids);
    return ids;
}

// The name comes from the service, so the tests compare against the stored record and not a text
// fixed here.
QString NameOf(CHN_ID id)
{
    CChannelBean channel;
    Svc()->GetChnInfo(id, channel);
    return QString::fromStdString(channel.strName);
}

TreeModel* Model(HistoryPanel& panel) { return panel.Model(); }

// The model holds one top-level row, the root. Before the first load there is none and the index
// is invalid; rowCount then counts top-level rows, which is 0, so the helpers below return empty
// results.
QModelIndex Root(HistoryPanel& panel) { return Model(panel)->index(0, 0); }

// Ids of the channel nodes in tree order.
QList<qlonglong> TreeIds(HistoryPanel& panel)
{
    // Assumes two levels, with each channel a direct child of the root. internalPointer is read as
    // a TreeItem, so this works only on indexes of the panel's own TreeModel.
    QList<qlonglong> ids;
    const QModelIndex root = Root(panel);
    for (int row = 0; row < Model(panel)->rowCount(root); ++row)
        ids << static_cast<TreeItem*>(Model(panel)->index(row, 0, root).internalPointer())->bean.IdValue();
    return ids;
}

// Returns an invalid index when the channel is not in the tree, so callers that need the node
// check isValid first.
QModelIndex NodeOf(HistoryPanel& panel, CHN_ID id)
{
    const QModelIndex root = Root(panel);
    for (int row = 0; row < Model(panel)->rowCount(root); ++row) {
        const QModelIndex index = Model(panel)->index(row, 0, root);
        if (static_cast<TreeItem*>(index.internalPointer())->bean.IdValue() == id)
            return index;
    }
    return QModelIndex();
}

// Asks the view and not the model, because the search box hides rows without removing them;
// TreeIds would still list a filtered channel.
QStringList ShownNames(HistoryPanel& panel)
{
    auto* view = panel.findChild<TreeViewEx*>("TreeShowLine");
    QStringList names;
    const QModelIndex root = Root(panel);
    // Rows under a hidden root are not shown, whatever their own marks say.
    if (root.isValid() && view->isRowHidden(root.row(), root.parent()))
        return names;
    for (int row = 0; row < Model(panel)->rowCount(root); ++row) {
        if (!view->isRowHidden(row, root))
            names << Model(panel)->index(row, 0, root).data().toString();
    }
    return names;
}

}  // namespace

// Each test runs on a new logged-in site. The panels are locals of the test functions, so they are
// gone before cleanup deletes the site they read from.
class TstHistoryPanel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void formAndEmptyHistory();
    void showDropsUnknownChannels();
    void doubleClick_data();
    void doubleClick();
    void clearEmptiesTreeAndLibrary();
    void addRebuildsOnlyWhenTaken();
    void filterKeepsRootWhileAChannelMatches();

private:
    TestSite* m_site = nullptr;
};

void TstHistoryPanel::initTestCase()
{
    // Registered by name at start-up, as main does.
    qRegisterMetaType<CHN_ID>("CHN_ID");
}

void TstHistoryPanel::init()
{
    m_site = new TestSite;
    QVERIFY(m_site->IsValid());
    QCOMPARE(m_site->Login(), 0);
}

void TstHistoryPanel::cleanup()
{
    delete m_site;
}

void TstHistoryPanel::formAndEmptyHistory()
{
    QVERIFY(SimControl::SetHistory({}));
    HistoryPanel panel;
    auto* clear = panel.findChild<QPushButton*>("ScenebtnDel");
    QVERIFY(clear);
    QCOMPARE(clear->toolTip(), QString("Clear History"));
    QVERIFY(clear->text().isEmpty());
    QVERIFY(panel.findChild<QFrame*>("ScenePanelFrame"));
    QVERIFY(panel.findChild<TreeViewEx*>("TreeShowLine"));
    // An empty history still gives a root, so the tree shows its heading with no rows beneath it.
    panel.ReloadHistory();
    QCOMPARE(Model(panel)->rowCount(), 1);
    QCOMPARE(Root(panel).data().toString(), QString("History"));
    QCOMPARE(Model(panel)->rowCount(Root(panel)), 0);
}

void TstHistoryPanel::showDropsUnknownChannels()
{
    // The demo history, in the library's order, holds a channel that no longer exists.
    QCOMPARE(StoredHistory(), std::list<long long>({kNvr1, kGate, kGone, kNvr2, kYard, kHall}));
    HistoryPanel panel;
    QCOMPARE(Model(panel)->rowCount(), 0);  // built on show
    // Cleared right before the show, so the delete calls counted below are those of this one
    // build.
    SimControl::ClearCalls();
    panel.show();
    QCOMPARE(TreeIds(panel), QList<qlonglong>({kNvr1, kGate, kNvr2, kYard, kHall}));
    QCOMPARE(NodeOf(panel, kGate).data().toString(), NameOf(kGate));
    QVERIFY(panel.findChild<TreeViewEx*>("TreeShowLine")->isExpanded(Root(panel)));
    const auto deletes = SimControl::CallsOf("HisDelHistoryItem");
    QCOMPARE(int(deletes.size()), 1);
    QCOMPARE(QString::fromStdString(deletes.front().args), QString::number(kGone));
    // The unknown channel leaves the stored history as well as the tree; the other five keep their
    // order.
    QCOMPARE(StoredHistory(), std::list<long long>({kNvr1, kGate, kNvr2, kYard, kHall}));
    // Nothing stale next time: no delete call.
    SimControl::ClearCalls();
    panel.ReloadHistory();
    QCOMPARE(SimControl::CallsOf("HisDelHistoryItem").size(), size_t(0));
}

void TstHistoryPanel::doubleClick_data()
{
    QTest::addColumn<qlonglong>("node");  // 0: the root
    QTest::addColumn<bool>("plays");
    QTest::newRow("root") << qlonglong(0) << false;
    QTest::newRow("online, id above 2^32") << qlonglong(kNvr2) << true;
    QTest::newRow("online 2014") << qlonglong(kHall) << true;
    QTest::newRow("online 5095") << qlonglong(MakeChnId(1, 15)) << true;
    QTest::newRow("offline") << qlonglong(kYard) << false;
}

void TstHistoryPanel::doubleClick()
{
    QFETCH(qlonglong, node);
    QFETCH(bool, plays);
    // Holds every channel the data rows name, so NodeOf finds each one and a missing signal can't
    // come from a missing node.
    QVERIFY(SimControl::SetHistory({kNvr2, kHall, MakeChnId(1, 15), kYard}));
    HistoryPanel panel;
    panel.ReloadHistory();
    QSignalSpy played(&panel, &HistoryPanel::play_live);
    QModelIndex index = node == 0 ? Root(panel) : NodeOf(panel, node);
    QVERIFY(index.isValid());
    // Emitting the view's signal also covers its connection to the panel, which the direct slot
    // call further down does not.
    emit panel.findChild<TreeViewEx*>("TreeShowLine")->mouse_double_click(index);
    QCOMPARE(played.size(), plays ? 1 : 0);
    if (plays)
        QCOMPARE(played.first().first().value<CHN_ID>(), CHN_ID(node));
    const QString offline = QString("Node [%1] status is offline ").arg(NameOf(kYard));
    // Compared in both directions: the message must appear for the offline row and must be absent
    // for the root and the online channels.
    QCOMPARE(TestSite::Logged(2, offline), node == qlonglong(kYard));

    // An index of no model is refused and logged.
    QModelIndex invalid;
    panel.OnTreeItemDoubleClicked(invalid);
    QVERIFY(TestSite::Logged(3, "Invalid index"));
    // The count is the same as before the refused call, so the invalid index added no signal.
    QCOMPARE(played.size(), plays ? 1 : 0);
}

void TstHistoryPanel::clearEmptiesTreeAndLibrary()
{
    HistoryPanel panel;
    panel.ReloadHistory();
    // Starts from a filled tree; without this the checks after the click would pass on a panel
    // that never loaded.
    QVERIFY(!TreeIds(panel).isEmpty());
    // The click does all its work before it returns: the library is read on the next line without
    // waiting for events.
    panel.findChild<QPushButton*>("ScenebtnDel")->click();
    QVERIFY(StoredHistory().empty());
    // Clearing leaves the root in place and takes only its children.
    QCOMPARE(Model(panel)->rowCount(), 1);
    QCOMPARE(TreeIds(panel), QList<qlonglong>());
}

void TstHistoryPanel::addRebuildsOnlyWhenTaken()
{
    QVERIFY(SimControl::SetHistory({kGate}));
    HistoryPanel panel;  // hidden: only adds rebuild it
    panel.ReloadHistory();

    // The library's list changes behind the hidden panel; a refused add rebuilds nothing.
    QVERIFY(SimControl::SetHistory({kHall, kGate}));
    // Result 5 is forced for one call only, so the second add below reaches the library.
    SimControl::ForceResult("HisAddHistoryItems", 5, 1);
    std::list<CHN_ID> refused{kNvr1};
    panel.AddHistoryItems(refused);
    QCOMPARE(TreeIds(panel), QList<qlonglong>({kGate}));

    // The library's list is shown as it returns it: the added channels come first.
    std::list<CHN_ID> group{kNvr1, kNvr2, kGate};
    panel.AddHistoryItems(group);
    // The library held kHall, kGate and the group is kNvr1, kNvr2, kGate. kGate moves up with its
    // group and is not listed twice, and kHall, which was not added, ends last.
    QCOMPARE(TreeIds(panel), QList<qlonglong>({kNvr1, kNvr2, kGate, kHall}));
}

void TstHistoryPanel::filterKeepsRootWhileAChannelMatches()
{
    QVERIFY(SimControl::SetHistory({kNvr1, kGate}));
    HistoryPanel panel;
    panel.ReloadHistory();
    auto* view = panel.findChild<TreeViewEx*>("TreeShowLine");
    const QString gate = NameOf(kGate);
    // The upper-case text must still find the channel, so matching ignores case.
    emit panel.findChild<SearchEdit*>("oSearchEdit")->input_changed(gate.toUpper());
    QCOMPARE(ShownNames(panel), QStringList({gate}));
    // The root's own text, History, does not match the filter; it stays visible because a child
    // does. Hiding it would hide the match too.
    QVERIFY(!view->isRowHidden(0, QModelIndex()));
    emit panel.findChild<SearchEdit*>("oSearchEdit")->input_changed("no such camera");
    QCOMPARE(ShownNames(panel), QStringList());
    QVERIFY(view->isRowHidden(0, QModelIndex()));
    // An empty text lifts the filter: the root and both channels come back without a reload.
    emit panel.findChild<SearchEdit*>("oSearchEdit")->input_changed("");
    QCOMPARE(ShownNames(panel).size(), 2);
}

HALVERN_TEST_MAIN(TstHistoryPanel)
#include "tst_history_panel.moc"
} // namespace tst_history_panel
