// The favourites panel: building, folder names and depth, rename, delete, rebuilds on
// events, adding and removing channels, clicks.
#include <QToolTip>
#include <QtTest>

#include "favourites_fixture.h"
#include "my_messag_box.h"
#include "svc_events.h"
#include "test_main.h"

namespace tst_collect_panel {

using namespace PanelFixture;
using namespace FavouritesFixture;

namespace {

const QString kBase = QStringLiteral("My Favorites");

// What Dump returns for the unchanged Site() with mask 0. The site lists Alpha's channels as
// Yard-CH01, Gate-CH03, so their swapped order here comes from the sorting and not from the data.
QStringList FullTree()
{
    // Folders before channels, each group by reading.
    return {"My Favorites", "  Alpha",       "    Night",     "      Gate-CH04", "    Gate-CH03",
            "    Yard-CH01", "  Doors",      "    Gate-CH01", "    Gate-CH02"};
}

// A chain of folders 301 to 309 below the root: 309 lies at depth 10, the root counting 1.
QString Chain()
{
    QStringList folders;
    // The first arg fills both places of %1, the id and the name: 302 becomes L302 with parent
    // 301, while 301 hangs from the root 200.
    for (int id = 301; id <= 309; ++id)
        folders << QStringLiteral(R"({"id": %1, "parent": %2, "name": "L%1", "channels": []})")
                       .arg(id)
                       .arg(id == 301 ? 200 : id - 1);
    return folders.join(QLatin1Char(','));
}

QString StoredName(ORG_ID id)
{
    COrgBean org;
    if (CServiceManager::GetInstance()->OrgGetLogicOrgBean(id, org) != 0)
        return QStringLiteral("<none>");
    return QString::fromStdString(org.strName);
}

}  // namespace

// Qt Test runs init and cleanup around every data row, so each row starts from a newly loaded site
// and may rename or delete folders freely. Most tests build the panel, clear the call log, act,
// and then compare the logged service calls and the notices.
class TstCollectPanel : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void buildsSortedExpandedTree_data();
    void buildsSortedExpandedTree();
    void nextFolderName_data();
    void nextFolderName();
    void newFolderDepth_data();
    void newFolderDepth();
    void newFolderOpensEditorAndHoldsEvents();
    void newFolderFailure();
    void rename_data();
    void rename();
    void renameFailures_data();
    void renameFailures();
    void deleteAsksFirst();
    void deleteChecked();
    void deleteFolderRules();
    void deleteCurrent_data();
    void deleteCurrent();
    void rebuildsOnEvents();
    void addChannels();
    void addOneChannel_data();
    void addOneChannel();
    void deleteOneChannel();
    void clicks_data();
    void clicks();
    void selectChannels();
    void buttonTips();

private:
    // Rewrites site.json in the test's own directory, so a test can load a second site over the
    // one from init. The tests do this before they make a panel, which then builds from the new
    // site.
    bool Load(const QByteArray& json) { return LoadSite(*m_dir, json); }

    // These three are owned by the test object: init makes them and cleanup deletes them in the
    // reverse order.
    TestSite* m_site = nullptr;
    QTemporaryDir* m_dir = nullptr;
    Notices* m_notices = nullptr;
};

void TstCollectPanel::init()
{
    m_site = new TestSite;
    m_dir = new QTemporaryDir;
    QVERIFY(m_site->IsValid());
    QVERIFY(Load(Site()));
    m_notices = new Notices;
    MyMessagBox::ClearTestAnswers();
    // The spies store signal arguments by their registered types, and the tests read them back
    // with value<CHN_ID>(), so this comes before any panel or spy is made.
    RegisterIdTypes();
}

void TstCollectPanel::cleanup()
{
    // A failed check returns from the test at once and can leave an answer or a forced result
    // unused. Both are dropped here, or the next test's first question or service call would take
    // them.
    MyMessagBox::ClearTestAnswers();
    SimControl::ClearForced();
    delete m_notices;
    delete m_dir;
    delete m_site;
}

void TstCollectPanel::buildsSortedExpandedTree_data()
{
    QTest::addColumn<QString>("forced");
    QTest::addColumn<int>("mask");
    QTest::addColumn<QStringList>("tree");

    QTest::newRow("sorted by reading, nested") << "" << 0 << FullTree();
    QTest::newRow("the mask narrows the channels")
        << "" << 1
        << QStringList{"My Favorites", "  Alpha", "    Night", "      Gate-CH04", "    Gate-CH03", "  Doors",
                       "    Gate-CH01", "    Gate-CH02"};
    // A failing GetCollectRoot ends in an empty tree, not in a root without children.
    QTest::newRow("no favourites root: empty tree") << "GetCollectRoot" << 0 << QStringList();
    // The first look-up is of Doors' first listed channel, Gate-CH01.
    QTest::newRow("a channel that cannot be read is left out")
        << "GetChnInfo" << 0
        << QStringList{"My Favorites", "  Alpha", "    Night", "      Gate-CH04", "    Gate-CH03", "    Yard-CH01",
                       "  Doors", "    Gate-CH02"};
}

void TstCollectPanel::buildsSortedExpandedTree()
{
    QFETCH(QString, forced);
    QFETCH(int, mask);
    QFETCH(QStringList, tree);

    CollectPanel panel;
    // Mask 0 keeps every channel. Mask 1 drops Yard-CH01, whose capability in Site() is 2, and
    // keeps the Gate channels, whose capability is 1.
    panel.SetChannelMask(mask);
    // The last argument limits the forced result to one call: in the GetChnInfo row Gate-CH01
    // alone goes missing and the later look-ups succeed. It is set just before the build, so that
    // the build is what meets it.
    if (!forced.isEmpty())
        SimControl::ForceResult(forced.toStdString(), 8, 1);
    panel.ResetModel();
    QCOMPARE(Dump(&panel), tree);

    // Every folder is open.
    TreeViewEx* view = View(&panel);
    // The row without a favourites root has none of these folders, hence the validity test. In the
    // other rows the comparison above has already shown that they exist.
    for (qlonglong id : {200, 201, 202, 203}) {
        const QModelIndex index = IndexOf(&panel, id, TREE_NODE_FOLDER);
        if (index.isValid())
            QVERIFY2(view->isExpanded(index), qPrintable(QString::number(id)));
    }
    // A failure while building is not reported to the user: the rows with a forced result expect
    // no notice either.
    m_notices->Settle();
    QVERIFY(m_notices->texts.isEmpty());
}

void TstCollectPanel::nextFolderName_data()
{
    QTest::addColumn<QStringList>("children");
    QTest::addColumn<QString>("name");

    QTest::newRow("no such children") << QStringList{"Doors", "Gate-CH01"} << "My Favorites1";
    QTest::newRow("1 and 2 in order") << QStringList{"My Favorites1", "My Favorites2"} << "My Favorites3";
    // The rows fit one pass over the children in their given order, starting at 1 and moving on
    // when a child bears the current number. Here My Favorites2 is passed while the number is 1,
    // then My Favorites1 raises it to 2, and 2 is the answer.
    QTest::newRow("2 before 1 proposes 2 again") << QStringList{"My Favorites2", "My Favorites1"} << "My Favorites2";
    QTest::newRow("a gap stops the count") << QStringList{"My Favorites1", "My Favorites3"} << "My Favorites2";
}

void TstCollectPanel::nextFolderName()
{
    QFETCH(QStringList, children);
    QFETCH(QString, name);
    // The name depends on nothing but the base and the list of sibling names, so no panel is
    // needed.
    QCOMPARE(CollectPanel::NextFolderName(kBase, children), name);
}

void TstCollectPanel::newFolderDepth_data()
{
    QTest::addColumn<qlonglong>("folder");
    QTest::addColumn<bool>("created");

    QTest::newRow("the root") << qlonglong(200) << true;
    // The root counts as 1 and 301 as 2, so 308 is at depth 9 and its new child at 10, the deepest
    // level allowed. A child of 309 would be at 11.
    QTest::newRow("depth 9") << qlonglong(308) << true;
    QTest::newRow("depth 10") << qlonglong(309) << false;
}

void TstCollectPanel::newFolderDepth()
{
    QFETCH(qlonglong, folder);
    QFETCH(bool, created);
    QVERIFY(Load(Site(Chain())));

    CollectPanel panel;
    Prepare(panel, false, 0);
    // Cleared after Prepare, so that what the first build asked of the service does not count.
    SimControl::ClearCalls();
    QModelIndex index = IndexOf(&panel, folder, TREE_NODE_FOLDER);
    QVERIFY(index.isValid());
    // Button 0 of a row is New Folder, as buttonTips shows. The index has to be a variable,
    // because the handler can write the new folder's index back into it.
    panel.OnLeftButtonClieck(0, index);

    const QStringList adds = ArgsOf("AddOrgInfo");
    m_notices->Settle();
    if (created) {
        // Parent, kind, name; the root already holds a folder L301 but no "My Favorites1".
        QCOMPARE(adds, QStringList{QStringLiteral("%1,3,My Favorites1").arg(folder)});
        QVERIFY(m_notices->texts.isEmpty());
    } else {
        // The depth is checked before the service is asked, so a refused folder leaves no
        // AddOrgInfo call behind.
        QVERIFY(adds.isEmpty());
        QCOMPARE(m_notices->texts, QStringList{"The level of folders reached the upper limit."});
        // Type 1 goes with a message about what the user chose; a failed service call gives type
        // 0, as in newFolderFailure.
        QCOMPARE(m_notices->types, QList<int>{1});
    }
}

void TstCollectPanel::newFolderOpensEditorAndHoldsEvents()
{
    CollectPanel panel;
    Prepare(panel, false, 0);
    QModelIndex alpha = IndexOf(&panel, 202, TREE_NODE_FOLDER);
    QSignalSpy selected(&panel, &CollectPanel::select_chn);
    panel.OnLeftButtonClieck(0, alpha);

    // The new folder, named by the count, is current and open for editing.
    TreeItem* current = Model(&panel)->GetCurrentItem();
    QVERIFY(current);
    QCOMPARE(current->bean.name, QStringLiteral("My Favorites1"));
    QCOMPARE(current->bean.nodeType, int(TREE_NODE_FOLDER));
    QCOMPARE(StoredName(current->bean.IdValue()), QStringLiteral("My Favorites1"));
    // Polled, since the editor need not be open yet when the click handler returns.
    QTRY_VERIFY_WITH_TIMEOUT(Editor(&panel), kServiceWaitMs);
    QCOMPARE(selected.size(), 1);
    // A folder has no channel to select, so the signal carries -1.
    QCOMPARE(selected.at(0).at(0).value<CHN_ID>(), CHN_ID(-1));
    // The relayed index names the new folder, not a node of the old tree.
    QCOMPARE(alpha, View(&panel)->currentIndex());

    // Library events leave the tree alone under the editor.
    SimControl::FlushEvents();
    RunTimersDueWithin(600);  // a refresh the events so far asked for has run
    SimControl::ClearCalls();
    SimControl::RaiseEvent(SvcEvent::Devices::kGroup, SvcEvent::Devices::kGroupsChanged);
    SimControl::FlushEvents();
    RunTimersDueWithin(800);
    // GetCollectRoot serves as the mark of a rebuild, which calls it once. The 800 ms run before
    // this line exceed the 500 ms refresh delay, so a refresh that was not held back would be in
    // the log by now.
    QCOMPARE(CallCount("GetCollectRoot"), 0);
    QVERIFY(Editor(&panel));

    // Abandoning the edit lets the next event rebuild again.
    QTest::keyClick(Editor(&panel), Qt::Key_Escape);
    QTRY_VERIFY_WITH_TIMEOUT(!Editor(&panel), kServiceWaitMs);
    // Escape drops the text without storing it; the folder keeps the name it was created with.
    QCOMPARE(CallCount("ModifyOrgInfo"), 0);
    SimControl::RaiseEvent(SvcEvent::Devices::kGroup, SvcEvent::Devices::kGroupsChanged);
    SimControl::FlushEvents();
    // The log still runs from before the held event, so this single rebuild is the total for both
    // events.
    QTRY_COMPARE_WITH_TIMEOUT(CallCount("GetCollectRoot"), 1, kServiceWaitMs);
}

void TstCollectPanel::newFolderFailure()
{
    CollectPanel panel;
    Prepare(panel, false, 0);
    SimControl::ClearCalls();
    SimControl::ForceResult("AddOrgInfo", 2035);
    QModelIndex root = IndexOf(&panel, 200, TREE_NODE_FOLDER);
    panel.OnLeftButtonClieck(0, root);

    // The handler stops at the failed creation: no rebuild, no editor, and the tree stays as it
    // was. The service's error is the one thing the user sees.
    QCOMPARE(CallCount("GetCollectRoot"), 0);
    QVERIFY(!Editor(&panel));
    QCOMPARE(Dump(&panel), FullTree());
    m_notices->Settle();
    QCOMPARE(m_notices->texts, QStringList{"Failed to connect to server."});
    QCOMPARE(m_notices->types, QList<int>{0});
}

void TstCollectPanel::rename_data()
{
    QTest::addColumn<qlonglong>("folder");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("stored");  // empty: no change
    QTest::addColumn<QString>("notice");

    const QString fifty = QString(50, QLatin1Char('x'));
    QTest::newRow("a new name") << qlonglong(201) << "Front" << "Front" << "";
    // Only a text of no characters is refused. The next row shows that names are not trimmed,
    // since three spaces are stored as they are.
    QTest::newRow("empty") << qlonglong(201) << "" << "" << "The name cannot be empty.";
    QTest::newRow("spaces are kept") << qlonglong(201) << "   " << "   " << "";
    // A name that is too long is shortened without a notice: of 50 characters the first 42 are
    // stored.
    QTest::newRow("cut to 42") << qlonglong(201) << fifty << fifty.left(42) << "";
    // An unchanged name ends the rename early: nothing is stored, nothing is rebuilt and nothing
    // is said, although the folder's own name is of course already in use.
    QTest::newRow("the same name") << qlonglong(201) << "Doors" << "" << "";
    QTest::newRow("a sibling folder's name") << qlonglong(201) << "Alpha" << ""
                                             << "The folder already exists. Please try another one.";
    // Only folders compete for a name. Night lies in Alpha beside the channel Gate-CH03 and may
    // still take that name.
    QTest::newRow("a sibling channel's name") << qlonglong(203) << "Gate-CH03" << "Gate-CH03" << "";
    QTest::newRow("quotes stored as typed") << qlonglong(203) << "O'Neil\"; --" << "O'Neil\"; --" << "";
}

void TstCollectPanel::rename()
{
    QFETCH(qlonglong, folder);
    QFETCH(QString, text);
    QFETCH(QString, stored);
    QFETCH(QString, notice);

    CollectPanel panel;
    Prepare(panel, false, 0);
    // Read before the log is cleared, because the check for an unchanged name needs the old value
    // and this read would otherwise be logged.
    const QString before = StoredName(folder);
    SimControl::ClearCalls();
    // Hands the text straight to the rename handler, without going through the in-place editor.
    panel.ChangeCollectName(IndexOf(&panel, folder, TREE_NODE_FOLDER), QVariant(text));

    m_notices->Settle();
    QCOMPARE(m_notices->texts, notice.isEmpty() ? QStringList() : QStringList{notice});
    if (stored.isEmpty()) {
        QCOMPARE(CallCount("ModifyOrgInfo"), 0);
        QCOMPARE(CallCount("GetCollectRoot"), 0);
        QCOMPARE(StoredName(folder), before);
    } else {
        QCOMPARE(StoredName(folder), stored);
        // The node is looked up by id after the rename, since a rebuild replaces the nodes and a
        // pointer taken earlier could be stale.
        QCOMPARE(Node(&panel, folder, TREE_NODE_FOLDER)->bean.name, stored);
    }
}

void TstCollectPanel::renameFailures_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<bool>("rebuilt");
    // A folder that cannot be read stops the rename before anything changes. A failed store still
    // rebuilds, and that build reads the stored name Doors again.
    QTest::newRow("reading the folder") << "OrgGetLogicOrgBean" << false;
    QTest::newRow("storing the name") << "ModifyOrgInfo" << true;
}

void TstCollectPanel::renameFailures()
{
    QFETCH(QString, operation);
    QFETCH(bool, rebuilt);

    CollectPanel panel;
    Prepare(panel, false, 0);
    SimControl::ClearCalls();
    SimControl::ForceResult(operation.toStdString(), 2035, 1);
    panel.ChangeCollectName(IndexOf(&panel, 201, TREE_NODE_FOLDER), QVariant(QStringLiteral("Front")));

    m_notices->Settle();
    QCOMPARE(m_notices->texts, QStringList{"Failed to connect to server."});
    QCOMPARE(StoredName(201), QStringLiteral("Doors"));
    QCOMPARE(CallCount("GetCollectRoot"), rebuilt ? 1 : 0);
}

void TstCollectPanel::deleteAsksFirst()
{
    CollectPanel panel;
    Prepare(panel, false, 0);
    Model(&panel)->SelectItem(QVariant(qlonglong(201)), TREE_NODE_FOLDER);
    SimControl::ClearCalls();
    // The queued number stands for the user's reply: with 0 the deletion is given up, with 1 it
    // goes ahead.
    MyMessagBox::QueueTestAnswer(0);
    panel.OnMutiDeleteCollection();

    QCOMPARE(CallCount("BatchDeleteOrgInfo") + CallCount("AvDelChnsByOrg"), 0);
    // Nothing current: the question still comes first, then the notice.
    CollectPanel none;
    Prepare(none, false, 0);
    View(&none)->setCurrentIndex(QModelIndex());
    MyMessagBox::QueueTestAnswer(0);
    // Nothing is current, yet a refusal brings no notice: the selection is looked at only after
    // the question was answered with 1, as the second call shows.
    none.OnMutiDeleteCollection();
    m_notices->Settle();
    QVERIFY(m_notices->texts.isEmpty());
    MyMessagBox::QueueTestAnswer(1);
    none.OnMutiDeleteCollection();
    m_notices->Settle();
    QCOMPARE(m_notices->texts, QStringList{"Please select at least one item."});
}

void TstCollectPanel::deleteChecked()
{
    CollectPanel panel;
    Prepare(panel, true, 0);
    TreeModel* model = Model(&panel);
    // Checked in this order: Gate-CH02 (Doors 201), Gate-CH04 (Night 203), Gate-CH03
    // (Alpha 202), Gate-CH01 (Doors 201), then the folder Night.
    for (const QModelIndex& index :
         {IndexOf(&panel, Chn(1, 2), TREE_NODE_CHN_VIDEO), IndexOf(&panel, Chn(1, 4), TREE_NODE_CHN_VIDEO),
          IndexOf(&panel, Chn(1, 3), TREE_NODE_CHN_VIDEO), IndexOf(&panel, Chn(1, 1), TREE_NODE_CHN_VIDEO)})
        model->setData(index, Qt::Checked, Qt::CheckStateRole);
    SimControl::ClearCalls();
    MyMessagBox::QueueTestAnswer(1);
    panel.OnMutiDeleteCollection();

    const QString g1 = QString::number(Chn(1, 1));
    const QString g2 = QString::number(Chn(1, 2));
    // One call for each folder, in ascending order of folder id, although 203 was checked before
    // 202. Within a folder the channels keep the order of checking, so Gate-CH02 precedes
    // Gate-CH01.
    QCOMPARE(ArgsOf("AvDelChnsByOrg"),
             (QStringList{QStringLiteral("201,[%1,%2]").arg(g2, g1), QStringLiteral("202,[%1]").arg(Chn(1, 3)),
                          QStringLiteral("203,[%1]").arg(Chn(1, 4))}));
    // Night and Doors became checked with their channels, in that order: they go after
    // the channels, in one batch.
    QCOMPARE(ArgsOf("BatchDeleteOrgInfo"), QStringList{"[203,201]"});
    // Alpha is not among the deleted folders: its Yard-CH01 was never checked, so the folder did
    // not become checked with Gate-CH03.
    QCOMPARE(StoredName(203), QStringLiteral("<none>"));
    QCOMPARE(StoredName(201), QStringLiteral("<none>"));

    // Nothing checked: nothing happens and nothing is said.
    SimControl::FlushEvents();
    panel.ResetModel();
    // Makes sure that nothing is checked, whatever the rebuild may have kept.
    model->ClearCheck();
    SimControl::ClearCalls();
    MyMessagBox::QueueTestAnswer(1);
    // In a checkable panel an empty choice is silent. The panel without check boxes in
    // deleteAsksFirst reports the same situation with a notice.
    panel.OnMutiDeleteCollection();
    QCOMPARE(CallCount("BatchDeleteOrgInfo") + CallCount("AvDelChnsByOrg"), 0);
    m_notices->Settle();
    QVERIFY(m_notices->texts.isEmpty());
}

void TstCollectPanel::deleteFolderRules()
{
    // Big (above 2^31) joins Doors below the root; Alpha holds Night.
    SimControl::SetBigIds(true);
    COrgBean big;
    big.strName = "Big";
    big.lParentId = 200;
    // The same kind that the panel passes to AddOrgInfo for a new folder, as newFolderDepth shows.
    big.nKind = 3;
    QCOMPARE(CServiceManager::GetInstance()->AddOrgInfo(big), 0);
    // AddOrgInfo writes the new id back into the bean. An id this large would be damaged by
    // passing through a 32-bit integer, and the batch below must contain it whole.
    QVERIFY(big.lId >= (1LL << 31));

    CollectPanel panel;
    Prepare(panel, true, 0);
    // Checking the root checks everything below it.
    Model(&panel)->setData(IndexOf(&panel, 200, TREE_NODE_FOLDER), Qt::Checked, Qt::CheckStateRole);
    SimControl::ClearCalls();
    MyMessagBox::QueueTestAnswer(1);
    panel.OnMutiDeleteCollection();

    QStringList folders;
    // Keeps just the folder id, the part before the first comma: "201,[...]" gives "201". Big and
    // the root hold no channels of their own and so get no call.
    for (const QString& args : ArgsOf("AvDelChnsByOrg"))
        folders << args.section(QLatin1Char(','), 0, 0);
    QCOMPARE(folders, (QStringList{"201", "202", "203"}));
    // The root and Alpha hold folders: one notice each; the others go in one batch.
    const QStringList batches = ArgsOf("BatchDeleteOrgInfo");
    QCOMPARE(batches.size(), 1);
    // Strips the brackets and splits the ids. The order within the batch is not part of the check,
    // so both lists are sorted as text, which is enough for comparing them.
    QStringList ids = batches.at(0).mid(1, batches.at(0).size() - 2).split(QLatin1Char(','));
    ids.sort();
    QStringList expected{QString::number(big.lId), "201", "203"};
    expected.sort();
    QCOMPARE(ids, expected);
    QCOMPARE(StoredName(big.lId), QStringLiteral("<none>"));
    // Alpha stays even though Night, the one folder in it, goes in the same batch. Its channels
    // have been taken out all the same, by the call for 202 above.
    QCOMPARE(StoredName(202), QStringLiteral("Alpha"));
    m_notices->Settle();
    const QString notice = QStringLiteral("The organization contains other organization(s) and cannot be deleted.");
    QCOMPARE(m_notices->texts, (QStringList{notice, notice}));
}

void TstCollectPanel::deleteCurrent_data()
{
    QTest::addColumn<qlonglong>("id");
    QTest::addColumn<int>("nodeType");
    // An empty batch, removed or notice means that no such call or message may occur. The batch
    // and removed columns hold the logged arguments exactly as the service receives them.
    QTest::addColumn<QString>("batch");
    QTest::addColumn<QString>("removed");
    QTest::addColumn<QString>("notice");

    // The current folder goes without a separate AvDelChnsByOrg call, unlike a checked one, whose
    // channels are removed first.
    QTest::newRow("a plain folder with its channels") << qlonglong(201) << int(TREE_NODE_FOLDER) << "[201]" << ""
                                                      << "";
    QTest::newRow("a channel leaves its folder") << qlonglong(Chn(1, 4)) << int(TREE_NODE_CHN_VIDEO) << ""
                                                 << QStringLiteral("203,[%1]").arg(Chn(1, 4)) << "";
    QTest::newRow("the root is skipped silently") << qlonglong(200) << int(TREE_NODE_FOLDER) << "" << "" << "";
    QTest::newRow("a folder holding a folder")
        << qlonglong(202) << int(TREE_NODE_FOLDER) << "" << ""
        << "The organization contains other organization(s) and cannot be deleted.";
}

void TstCollectPanel::deleteCurrent()
{
    QFETCH(qlonglong, id);
    QFETCH(int, nodeType);
    QFETCH(QString, batch);
    QFETCH(QString, removed);
    QFETCH(QString, notice);
    // The root is skipped silently only when it holds no folder; give it a channel alone.
    if (id == 200) {
        // The single space matters: Site() puts in its usual folders for a null string, while a
        // blank one that is not null leaves the list of favourites empty.
        QVERIFY(Load(Site(QStringLiteral(" "))));
        std::list<CHN_ID> one{Chn(1, 1)};
        QCOMPARE(CServiceManager::GetInstance()->AvAddChnsByOrg(200, one), 0);
    }

    CollectPanel panel;
    Prepare(panel, false, 0);
    Model(&panel)->SelectItem(QVariant(id), nodeType);
    QVERIFY(Model(&panel)->GetCurrentItem());
    SimControl::ClearCalls();
    MyMessagBox::QueueTestAnswer(1);
    panel.OnMutiDeleteCollection();

    QCOMPARE(ArgsOf("BatchDeleteOrgInfo"), batch.isEmpty() ? QStringList() : QStringList{batch});
    QCOMPARE(ArgsOf("AvDelChnsByOrg"), removed.isEmpty() ? QStringList() : QStringList{removed});
    m_notices->Settle();
    QCOMPARE(m_notices->texts, notice.isEmpty() ? QStringList() : QStringList{notice});
    if (!batch.isEmpty()) {
        std::list<CChannelBean> left;
        // The service no longer knows the folder, so asking for its channels fails as not found;
        // it does not succeed with an empty list.
        QCOMPARE(CServiceManager::GetInstance()->DevGetLogicChannelList(id, 0, 0, left), int(SVC_ERR_NOT_FOUND));
    }
}

void TstCollectPanel::rebuildsOnEvents()
{
    CollectPanel panel;
    Prepare(panel, false, 0);
    SimControl::FlushEvents();
    RunTimersDueWithin(600);  // a refresh the site's start asked for has run

    // Types 35 and 36 in a burst: one rebuild, 500 ms after the first.
    SimControl::ClearCalls();
    QElapsedTimer clock;
    clock.start();
    SimControl::RaiseEvent(SvcEvent::Devices::kGroup, SvcEvent::Devices::kChanged);
    SimControl::RaiseEvent(SvcEvent::Devices::kGroup, SvcEvent::Devices::kGroupsChanged);
    SimControl::RaiseEvent(SvcEvent::Devices::kGroup, SvcEvent::Devices::kGroupsChanged);
    SimControl::RaiseEvent(SvcEvent::Devices::kGroup, SvcEvent::Devices::kDeviceList);
    SimControl::FlushEvents();
    QTRY_COMPARE_WITH_TIMEOUT(CallCount("GetCollectRoot"), 1, kServiceWaitMs);
    // The first event starts the delay and the later ones join it. The limit of 470 leaves the
    // timer 30 ms of slack below 500.
    QVERIFY2(clock.elapsed() >= 470, qPrintable(QString::number(clock.elapsed())));
    RunTimersDueWithin(700);
    // Checked again after a further 700 ms, longer than the delay, so a second rebuild from the
    // rest of the burst would have shown up.
    QCOMPARE(CallCount("GetCollectRoot"), 1);

    // Each type alone rebuilds too.
    for (int type : {SvcEvent::Devices::kChanged, SvcEvent::Devices::kGroupsChanged}) {
        SimControl::ClearCalls();
        SimControl::RaiseEvent(SvcEvent::Devices::kGroup, type);
        SimControl::FlushEvents();
        QTRY_COMPARE_WITH_TIMEOUT(CallCount("GetCollectRoot"), 1, kServiceWaitMs);
    }

    // A change made elsewhere shows after the rebuild.
    std::list<CHN_ID> add{Chn(5, 1)};
    // Goes to the service directly, past the panel. The panel learns of it only through the event
    // that the service raises for the change.
    QCOMPARE(CServiceManager::GetInstance()->AvAddChnsByOrg(201, add), 0);
    SimControl::FlushEvents();
    QTRY_VERIFY_WITH_TIMEOUT(Dump(&panel).contains("    Van-CH01"), kServiceWaitMs);

    // Other event types do nothing; a hidden panel ignores events; showing rebuilds at once.
    SimControl::ClearCalls();
    SimControl::RaiseEvent(SvcEvent::Devices::kGroup, SvcEvent::Devices::kDeviceList);
    panel.hide();
    SimControl::RaiseEvent(SvcEvent::Devices::kGroup, SvcEvent::Devices::kGroupsChanged);
    SimControl::FlushEvents();
    RunTimersDueWithin(700);
    QCOMPARE(CallCount("GetCollectRoot"), 0);
    panel.show();
    // Compared without waiting: the rebuild happens within show(), not after the delay that events
    // go through.
    QCOMPARE(CallCount("GetCollectRoot"), 1);
}

void TstCollectPanel::addChannels()
{
    CollectPanel panel;
    Prepare(panel, false, 1);

    // The add button needs a current folder.
    View(&panel)->setCurrentIndex(IndexOf(&panel, Chn(1, 1), TREE_NODE_CHN_VIDEO));
    // A channel is current here and nothing is in the next call; both lead to the same notice, one
    // through the button and one through its handler.
    panel.findChild<QPushButton*>(QStringLiteral("AddChannel"))->click();
    View(&panel)->setCurrentIndex(QModelIndex());
    panel.OnOpenAddChnDialog();
    m_notices->Settle();
    QCOMPARE(m_notices->texts, (QStringList{"Please select one folder.", "Please select one folder."}));

    SimControl::ClearCalls();
    QList<CHN_ID> none;
    panel.OnMultiAddChns(201, none);
    // An empty list never reaches the service. It is only logged, with no notice to the user.
    QCOMPARE(CallCount("AvAddChnsByOrg"), 0);
    QVERIFY(TestSite::Logged(4, QStringLiteral("collected chn size is zero")));

    QList<CHN_ID> two{Chn(5, 2), Chn(1, 3)};
    panel.OnMultiAddChns(201, two);
    // The channels are passed on in the order of the list, not sorted by id.
    QCOMPARE(ArgsOf("AvAddChnsByOrg"), QStringList{QStringLiteral("201,[%1,%2]").arg(Chn(5, 2)).arg(Chn(1, 3))});

    SimControl::ForceResult("AvAddChnsByOrg", 2035, 1);
    panel.OnMultiAddChns(201, two);
    m_notices->Settle();
    QCOMPARE(m_notices->texts.last(), QStringLiteral("Failed to connect to server."));
}

void TstCollectPanel::addOneChannel_data()
{
    QTest::addColumn<qlonglong>("current");
    QTest::addColumn<int>("nodeType");
    QTest::addColumn<QString>("added");

    const qlonglong van = Chn(5, 1);
    QTest::newRow("a folder") << qlonglong(203) << int(TREE_NODE_FOLDER) << QStringLiteral("203,[%1]").arg(van);
    // With a channel current the new one goes into the folder that holds it: Gate-CH01 lies in
    // Doors, hence 201.
    QTest::newRow("a channel's folder") << qlonglong(Chn(1, 1)) << int(TREE_NODE_CHN_VIDEO)
                                        << QStringLiteral("201,[%1]").arg(van);
    QTest::newRow("the root") << qlonglong(200) << int(TREE_NODE_FOLDER) << QStringLiteral("200,[%1]").arg(van);
    // The id -1 tells the test to clear the current index. The request is then dropped without a
    // service call.
    QTest::newRow("nothing current") << qlonglong(-1) << 0 << "";
}

void TstCollectPanel::addOneChannel()
{
    QFETCH(qlonglong, current);
    QFETCH(int, nodeType);
    QFETCH(QString, added);

    CollectPanel panel;
    Prepare(panel, false, 0);
    View(&panel)->setCurrentIndex(current < 0 ? QModelIndex() : IndexOf(&panel, current, nodeType));
    SimControl::ClearCalls();
    panel.OnAddOneChn(Chn(5, 1));
    QCOMPARE(ArgsOf("AvAddChnsByOrg"), added.isEmpty() ? QStringList() : QStringList{added});
}

void TstCollectPanel::deleteOneChannel()
{
    // Gate-CH01 is also in Alpha now; it leaves every folder, and the logical groups keep it.
    std::list<CHN_ID> one{Chn(1, 1)};
    QCOMPARE(CServiceManager::GetInstance()->AvAddChnsByOrg(202, one), 0);
    CollectPanel panel;
    Prepare(panel, false, 0);
    SimControl::ClearCalls();
    // The id -1, which select_chn also sends for a folder, means no channel and must not be passed
    // on.
    panel.OnDeleteOneChn(-1);
    QCOMPARE(CallCount("AvDelOneChn"), 0);
    panel.OnDeleteOneChn(Chn(1, 1));
    // The call names the channel and no folder, which is how one request takes it out of Doors and
    // Alpha alike.
    QCOMPARE(ArgsOf("AvDelOneChn"), QStringList{QString::number(Chn(1, 1))});
    CChannelBean info;
    QCOMPARE(CServiceManager::GetInstance()->GetChnInfo(Chn(1, 1), info), 0);
    // The channel itself can still be read; only its mark as a favourite is gone.
    QCOMPARE(info.nFavorite, 0);

    SimControl::ForceResult("AvDelOneChn", 2035, 1);
    panel.OnDeleteOneChn(Chn(1, 2));
    m_notices->Settle();
    QCOMPARE(m_notices->texts, QStringList{"Failed to connect to server."});
}

void TstCollectPanel::clicks_data()
{
    QTest::addColumn<int>("mask");
    QTest::addColumn<qlonglong>("id");
    QTest::addColumn<int>("nodeType");
    // How many connect_live signals a double click must give: one with mask 1, for a folder as
    // well as for a channel, and none with masks 6 and 3.
    QTest::addColumn<int>("live");
    QTest::addColumn<qlonglong>("selected");

    QTest::newRow("live page, channel") << 1 << qlonglong(Chn(1, 1)) << int(TREE_NODE_CHN_VIDEO) << 1
                                        << qlonglong(Chn(1, 1));
    QTest::newRow("live page, folder") << 1 << qlonglong(201) << int(TREE_NODE_FOLDER) << 1 << qlonglong(-1);
    QTest::newRow("playback page, channel") << 6 << qlonglong(Chn(2, 1)) << int(TREE_NODE_CHN_VIDEO) << 0
                                            << qlonglong(Chn(2, 1));
    QTest::newRow("wall page, folder") << 3 << qlonglong(201) << int(TREE_NODE_FOLDER) << 0 << qlonglong(-1);
}

void TstCollectPanel::clicks()
{
    QFETCH(int, mask);
    QFETCH(qlonglong, id);
    QFETCH(int, nodeType);
    QFETCH(int, live);
    QFETCH(qlonglong, selected);

    CollectPanel panel;
    Prepare(panel, false, mask);
    QSignalSpy liveSpy(&panel, &CollectPanel::connect_live);
    QSignalSpy selectSpy(&panel, &CollectPanel::select_chn);
    QSignalSpy relaySpy(&panel, &CollectPanel::click_left_button);
    TreeViewEx* view = View(&panel);
    const QRect rect = view->visualRect(IndexOf(&panel, id, nodeType));
    // A point inside the row, 8 pixels from its left edge and halfway down. The rectangle is
    // usable because Prepare has shown the panel and the folders above the row are open.
    const QPoint at(rect.left() + 8, rect.center().y());

    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    // Counted before the double click, whose own presses could add further signals to these spies.
    QCOMPARE(selectSpy.size(), 1);
    QCOMPARE(selectSpy.at(0).at(0).value<CHN_ID>(), CHN_ID(selected));
    QCOMPARE(relaySpy.size(), 1);
    QCOMPARE(liveSpy.size(), 0);
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QCOMPARE(liveSpy.size(), live);
    // Double clicking a name does not start a rename.
    QVERIFY(!Editor(&panel));
}

void TstCollectPanel::selectChannels()
{
    CollectPanel panel;
    Prepare(panel, true, 0);
    // The list starts with a stray id to show that the call empties it even when nothing is
    // checked.
    QList<CHN_ID> ids{42};
    QVERIFY(!panel.GetSelectChannels(ids, false));
    QVERIFY(ids.isEmpty());
    m_notices->Settle();
    QVERIFY(m_notices->texts.isEmpty());
    // The second argument decides whether an empty choice is reported; the result is false either
    // way.
    QVERIFY(!panel.GetSelectChannels(ids, true));
    m_notices->Settle();
    QCOMPARE(m_notices->texts, QStringList{"Please select at least one channel."});
    QCOMPARE(m_notices->types, QList<int>{1});

    // Checked Doors gives its channels in tree order, each once.
    Model(&panel)->setData(IndexOf(&panel, 201, TREE_NODE_FOLDER), Qt::Checked, Qt::CheckStateRole);
    Model(&panel)->setData(IndexOf(&panel, Chn(1, 3), TREE_NODE_CHN_VIDEO), Qt::Checked, Qt::CheckStateRole);
    QVERIFY(panel.GetSelectChannels(ids, true));
    // Gate-CH03 was checked last but comes first, because Alpha stands above Doors. Deletion
    // differs: within a folder it follows the order of checking.
    QCOMPARE(ids, (QList<CHN_ID>{Chn(1, 3), Chn(1, 1), Chn(1, 2)}));
}

void TstCollectPanel::buttonTips()
{
    CollectPanel panel;
    Prepare(panel, false, 0);
    // The numbers are those of the buttons drawn in a folder's row. These are not widgets, so
    // their tips are shown by this handler, while the two real buttons below carry theirs as a
    // property.
    panel.OnMouseOverTreeButton(0);
    QTRY_COMPARE_WITH_TIMEOUT(QToolTip::text(), QStringLiteral("New Folder"), kServiceWaitMs);
    panel.OnMouseOverTreeButton(1);
    QTRY_COMPARE_WITH_TIMEOUT(QToolTip::text(), QStringLiteral("Rename"), kServiceWaitMs);
    QCOMPARE(panel.findChild<QPushButton*>(QStringLiteral("AddChannel"))->toolTip(), QStringLiteral("Add Channel"));
    QCOMPARE(panel.findChild<QPushButton*>(QStringLiteral("ScenebtnDel"))->toolTip(), QStringLiteral("Delete"));
}

HALVERN_TEST_MAIN(TstCollectPanel)
#include "tst_collect_panel.moc"
} // namespace tst_collect_panel
