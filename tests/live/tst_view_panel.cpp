// The saved-view tree panel against the stand-in: the live and playback trees, the
// current view, rebuilds on the view event, playing, view sequences, the edit paths
// with their messages, and the edit paths of a user without the view-write right.
#include <QAbstractItemModelTester>
#include <QLabel>
#include <QMenu>
#include <QSignalSpy>
#include <QStringListModel>
#include <QToolTip>
#include <QtTest>

#include "live_fixture.h"
#include "my_messag_box.h"
#include "notices.h"
#include "search_edit.h"
#include "svc_events.h"
#include "test_main.h"
#include "txt_err_code.h"
#include "view_panel_fixture.h"

namespace tst_view_panel {

using namespace ViewPanelFixture;

namespace {

// Builds real ViewPanel objects over a simulated service, drives them by clicks, signals and
// raised events, and compares the tree, emitted signals, notices and recorded service calls.
// Before each test, init sets up a logged-in site with a small view set, and cleanup removes it
// with forced results and queued answers. View events arrive on a notifier thread and are handled
// later by the GUI event loop. Tests therefore flush the notifier first and then wait with a QTRY
// macro, or check before waiting that nothing has changed yet. Call counters are cleared just
// before the action whose calls are counted.
const int kRightViewWrite = 9;
// Only asserted as held in both rows of writeRight, so that the sole difference between the rows
// is the write right.
const int kRightViews = 10;

const QString kSelectOne = QStringLiteral("Please select one item.");
const QString kDefaultRefused = QStringLiteral("Cannot edit or delete a default view.");

// Looks the button up by object name, so a button renamed in the panel gives null here and the
// callers, which dereference at once, crash.
QPushButton* Button(ViewPanel& panel, const char* name) { return panel.findChild<QPushButton*>(name); }
QFrame* Bar(ViewPanel& panel) { return panel.findChild<QFrame*>("ScenePanelFrame"); }

// Reads the label of the shared message box after its question has been answered, since the text
// stays in the box. A missing label gives an empty string, so the comparison fails instead of
// crashing.
QString MessageText()
{
    auto* label = MyMessagBox::GetInstance()->findChild<QLabel*>(QStringLiteral("Poplabel"));
    return label ? label->text() : QString();
}

QString ErrorText(int code) { return TxtErrCode::GetInstance()->GetErrorText(code); }

// Asks the service, not the tree, so a test can tell a stored change from one the panel has yet to
// show. A failed read gives an empty string, which is how a deleted view is recognised.
QString StoredName(qint64 id)
{
    CViewBean view;
    return Svc()->ViewGetElement(id, view) == 0 ? QString::fromStdString(view.strName) : QString();
}

}  // namespace

class TstViewPanel : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    // The trees.
    void liveTreeGroupsAndNames();
    void playbackTreeOnlyTypeOne();
    void currentViewMarked();
    void failedQueryKeepsGroups();
    void filterAppliedToRebuild();
    void currentViewId_data();
    void currentViewId();
    void rebuildsOnViewEventOffGuiThread_data();
    void rebuildsOnViewEventOffGuiThread();
    void passesModelTester();

    // Playing and sequences.
    void groupDoubleClickPlaysNothing();
    void badIndexesLogged();
    void playEmitsRecordAndMarks_data();
    void playEmitsRecordAndMarks();
    void sequenceDisplay_data();
    void sequenceDisplay();

    // Editing.
    void editAndDeleteNeedCustomView_data();
    void editAndDeleteNeedCustomView();
    void editorOpens_data();
    void editorOpens();
    void editWithFailedRead();
    void deleteAsksAndWaitsForEvent();
    void refusedDelete_data();
    void refusedDelete();
    void renameThroughMenu_data();
    void renameThroughMenu();
    void hoverTooltips_data();
    void hoverTooltips();

    // The view-write right.
    void writeRight_data();
    void writeRight();

private:
    QTemporaryDir* m_dir = nullptr;
    TestSite* m_site = nullptr;
    Notices* m_notices = nullptr;
};

// The views are loaded before the login, and each panel is created later by the test itself, so
// its first tree already comes from the small set.
void TstViewPanel::init()
{
    m_site = new TestSite;
    QVERIFY(m_site->IsValid());
    m_dir = new QTemporaryDir;
    QVERIFY(LoadSmallViews(*m_dir));
    QCOMPARE(m_site->Login(), 0);
    m_notices = new Notices;
    MyMessagBox::ClearTestAnswers();
}

void TstViewPanel::cleanup()
{
    // A test may end with a queued answer it never used, as the refused rows of writeRight do.
    // Left in place, it would answer the next test's first question.
    MyMessagBox::ClearTestAnswers();
    // A forced result that was not used up would make calls of the next test fail.
    SimControl::ClearForced();
    delete m_notices;
    delete m_site;
    delete m_dir;
}

// ---- the trees ------------------------------------------------------------------------

void TstViewPanel::liveTreeGroupsAndNames()
{
    // The constructor already fills the tree, so no InitTree call is needed. In the dump, two
    // leading spaces mark a child of the group above it.
    ViewPanel panel;
    QCOMPARE(Dump(panel), QStringList({"Default View", "  1-Split", "  4-Split", "  9-Split", "  16-Split",
                                       "  25-Split", "Custom View", "  Lobby", "  Yard", "  Far", "  Typed two"}));
    QVERIFY(!Node(panel, 6));

    // Icons and buttons per kind of node, with a hover icon for each button.
    struct Expected {
        // Negative ids are the two groups, -1 for Default View and -2 for Custom View. Ids 1 to 5
        // are the default views.
        qint64 id;
        QString icon;
        // Button types in display order, each also an index into names below: {3, 1} is patrol
        // followed by play.
        QList<int> buttons;
    };
    const QList<Expected> expected = {
        {-1, ":/pic/custom_view/custom_view.png", {}},
        {1, ":/pic/custom_view/view_1.png", {3, 1}},
        {3, ":/pic/custom_view/view_9.png", {3, 1}},
        {5, ":/pic/custom_view/view_25.png", {3, 1}},
        {-2, ":/pic/custom_view/custom_view.png", {3, 2}},
        {kTyped2, ":/pic/custom_view/custom_view_item.png", {0, 1}},
        {kFar, ":/pic/custom_view/custom_view_item.png", {0, 1}},
    };
    const QStringList names = {"menu", "play", "add", "patrol"};
    for (const Expected& e : expected) {
        TreeItem* node = Node(panel, e.id);
        QVERIFY2(node, qPrintable(QString::number(e.id)));
        QCOMPARE(node->icon, e.icon);
        // A wrong resource path could still match the expected text, so the picture is also
        // loaded. A null pixmap means the path leads to no image.
        QVERIFY2(!QPixmap(node->icon).isNull(), qPrintable(node->icon));
        QCOMPARE(ButtonTypes(node), e.buttons);
        // The hover icons are a list parallel to the buttons. Equal sizes must hold before the
        // loop reads both at the same index.
        QCOMPARE(node->buttonHoverIcons.size(), e.buttons.size());
        for (int i = 0; i < e.buttons.size(); ++i) {
            const QString name = names.at(e.buttons.at(i));
            QCOMPARE(node->buttons.at(i).second, QString(":/pic/tree/%1_normal.png").arg(name));
            QCOMPARE(node->buttonHoverIcons.at(i), QString(":/pic/tree/%1_active.png").arg(name));
            QVERIFY(!QPixmap(node->buttons.at(i).second).isNull());
            QVERIFY(!QPixmap(node->buttonHoverIcons.at(i)).isNull());
        }
    }
    // The panel is never shown here, so isVisible would be false for each of its children.
    // isHidden tells only whether the bar itself was hidden.
    QVERIFY(!Bar(panel)->isHidden());
    QCOMPARE(Button(panel, "ScenebtnAdd")->toolTip(), QString("Add"));
    QCOMPARE(Button(panel, "ScenebtnEdit")->toolTip(), QString("Edit"));
    QCOMPARE(Button(panel, "ScenebtnDel")->toolTip(), QString("Delete"));
}

void TstViewPanel::playbackTreeOnlyTypeOne()
{
    ViewPanel panel;
    // The flag takes effect at the next InitTree, because the constructor has already built the
    // live tree.
    panel.m_bPlayback = true;
    panel.InitTree();
    // The default group is gone, and so is "Typed two", which the live tree does list.
    QCOMPARE(Dump(panel), QStringList({"Custom View", "  Lobby", "  Yard", "  Far"}));
    for (qint64 id : {qint64(-2), kLobby, kYard, kFar})
        QVERIFY(Node(panel, id)->buttons.isEmpty());
    QVERIFY(Bar(panel)->isHidden());

    // The playback tree is rebuilt in its own mode, the bar hidden again.
    panel.ShowButtonBar(true);
    // The bar has just been shown, so the wait below can succeed only once the rebuild has hidden
    // it again.
    SimControl::RaiseEvent(SvcEvent::Views::kGroup, kViewChanged);
    // This waits for the notifier thread only. The rebuild itself runs in the event loop that the
    // next line turns.
    QVERIFY(SimControl::FlushEvents(kServiceWaitMs));
    QTRY_VERIFY_WITH_TIMEOUT(Bar(panel)->isHidden(), kServiceWaitMs);
    QCOMPARE(Dump(panel), QStringList({"Custom View", "  Lobby", "  Yard", "  Far"}));
}

void TstViewPanel::currentViewMarked()
{
    ViewPanel panel;
    CViewBean view;
    QCOMPARE(Svc()->ViewGetElement(3, view), 0);
    panel.setCurView(view);
    // A current default view gets an icon for its own layout: id 3 is the 9-Split, hence
    // default_view_9_sel. All custom views share one selected icon.
    QCOMPARE(Node(panel, 3)->icon, QString(":/pic/custom_view/default_view_9_sel.png"));
    QCOMPARE(Node(panel, 2)->icon, QString(":/pic/custom_view/view_4.png"));
    QCOMPARE(Node(panel, kFar)->icon, QString(":/pic/custom_view/custom_view_item.png"));

    QCOMPARE(Svc()->ViewGetElement(kFar, view), 0);
    panel.setCurView(view);
    QCOMPARE(Node(panel, kFar)->icon, QString(":/pic/custom_view/custom_view_sel.png"));
    // Marking another view must give the earlier one its plain icon back, so that no more than one
    // node looks current.
    QCOMPARE(Node(panel, 3)->icon, QString(":/pic/custom_view/view_9.png"));
    // Only the full id selects: the low 32 bits name no other node.
    QCOMPARE(Node(panel, 10), nullptr);
    // Covers the other layouts by suffix and by loading the picture. Id 3 was checked above, and
    // id 2 is checked when it is played.
    for (qint64 id : {qint64(1), qint64(4), qint64(5)}) {
        QVERIFY(Svc()->ViewGetElement(id, view) == 0);
        panel.setCurView(view);
        const QString icon = Node(panel, id)->icon;
        QVERIFY2(icon.endsWith("_sel.png") && !QPixmap(icon).isNull(), qPrintable(icon));
    }
}

void TstViewPanel::failedQueryKeepsGroups()
{
    // The result is forced for one call, which the constructor's query uses up. The later rebuild
    // therefore succeeds without clearing anything.
    SimControl::ForceResult("ViewQueryElement", 5, 1);
    ViewPanel panel;
    QCOMPARE(Dump(panel), QStringList({"Default View", "Custom View"}));
    QCOMPARE(ButtonTypes(Node(panel, -2)), QList<int>({3, 2}));
    // The groups must appear without their views and without a message to the user. Settling first
    // gives a late notice time to arrive.
    m_notices->Settle();
    QVERIFY(m_notices->texts.isEmpty());

    SimControl::RaiseEvent(SvcEvent::Views::kGroup, kViewChanged);
    // 11 rows are 2 groups, 5 default views and 4 custom views.
    QTRY_COMPARE_WITH_TIMEOUT(Dump(panel).size(), 11, kServiceWaitMs);

    SimControl::ForceResult("ViewQueryElement", 5, 1);
    panel.m_bPlayback = true;
    panel.InitTree();
    QCOMPARE(Dump(panel), QStringList({"Custom View"}));
}

void TstViewPanel::filterAppliedToRebuild()
{
    ViewPanel panel;
    panel.show();
    // "YAR" finds "Yard", so case is ignored, and later "Backyard", so the match may start
    // anywhere in the name. A group with no matching child disappears too. The second argument of
    // Dump limits it to visible rows.
    emit panel.findChild<SearchEdit*>("oSearchEdit")->input_changed("YAR");
    QCOMPARE(Dump(panel, true), QStringList({"Custom View", "  Yard"}));
    CViewBean added;
    added.strName = "Backyard";
    QCOMPARE(Svc()->ViewAddElement(added), 0);
    // The node is looked up by the id the bean holds after the add. It must appear through the
    // view event alone, with the filter still in force on the rebuilt tree.
    QTRY_VERIFY_WITH_TIMEOUT(Node(panel, added.lId), kServiceWaitMs);
    QCOMPARE(Dump(panel, true), QStringList({"Custom View", "  Yard", "  Backyard"}));

    // Reset shows everything again, expanded.
    panel.ResetPanel();
    // Equal sizes mean that no row is still hidden by the old filter.
    QCOMPARE(Dump(panel, true).size(), Dump(panel).size());
    QVERIFY(View(panel)->isExpanded(IndexOf(panel, -1)));
}

void TstViewPanel::currentViewId_data()
{
    QTest::addColumn<qlonglong>("node");
    QTest::addColumn<qlonglong>("id");
    // Node 0 makes the test leave the panel without a current node. The answer is then -1, the
    // same as for the default group, so callers cannot tell the two apart.
    QTest::newRow("none") << qlonglong(0) << qlonglong(-1);
    QTest::newRow("default group") << qlonglong(-1) << qlonglong(-1);
    QTest::newRow("custom group") << qlonglong(-2) << qlonglong(-2);
    QTest::newRow("default view") << qlonglong(4) << qlonglong(4);
    QTest::newRow("id past 32 bits") << qlonglong(kFar) << qlonglong(kFar);
}

void TstViewPanel::currentViewId()
{
    QFETCH(qlonglong, node);
    QFETCH(qlonglong, id);
    ViewPanel panel;
    if (node != 0)
        MakeCurrent(panel, node);
    QCOMPARE(panel.GetCurrentViewId(), id);
    // The current node survives a rebuild.
    panel.InitTree();
    QCOMPARE(panel.GetCurrentViewId(), id);
    // A click tells of any current node but the default group.
    QSignalSpy selected(&panel, &ViewPanel::selview_changed);
    emit View(panel)->clicked(IndexOf(panel, node));
    // Node 0 and the default group, which both read as -1, stay silent. The custom group and the
    // views emit once.
    QCOMPARE(selected.count(), (node == 0 || node == -1) ? 0 : 1);
}

void TstViewPanel::rebuildsOnViewEventOffGuiThread_data()
{
    QTest::addColumn<QList<int>>("types");
    QTest::addColumn<int>("rebuilds");
    QTest::newRow("one change") << QList<int>{kViewChanged} << 1;
    QTest::newRow("each change rebuilds") << QList<int>{kViewChanged, kViewChanged} << 2;
    // Three events are raised but only the last has the type the panel handles, so one rebuild is
    // expected.
    QTest::newRow("other types ignored") << QList<int>{58, 60, kViewChanged} << 1;
}

void TstViewPanel::rebuildsOnViewEventOffGuiThread()
{
    QFETCH(QList<int>, types);
    QFETCH(int, rebuilds);
    // Counted relative to what is attached already, so other observers in the process do not
    // disturb the check.
    const int attachedBefore = SimControl::AttachedCount(SvcEvent::Views::kGroup);
    // Created on the heap so that it can be destroyed in the middle of the test, while an event
    // copy is still waiting for it.
    auto* panel = new ViewPanel;
    QCOMPARE(SimControl::AttachedCount(SvcEvent::Views::kGroup), attachedBefore + 1);
    // The notification hands its copy over on the notifier thread and touches no widget.
    QList<QThread*> threads;
    // A direct connection runs the lambda on the emitting thread, so it records where the signal
    // came from. The default type would queue it to the GUI thread and hide the difference.
    connect(panel, &ViewPanel::report_event, panel, [&threads](CEventBean*) { threads << QThread::currentThread(); },
            Qt::DirectConnection);
    // Building the panel has already queried the views. That call must not count as a rebuild.
    SimControl::ClearCalls();
    for (int type : types)
        SimControl::RaiseEvent(SvcEvent::Views::kGroup, type);
    QVERIFY(SimControl::FlushEvents(kServiceWaitMs));
    // The list is filled on the notifier thread, so it may be read only after the flush has seen
    // the notifications through.
    QCOMPARE(threads.size(), rebuilds);
    QVERIFY(!threads.contains(QThread::currentThread()));
    // The event loop has not run since the events were raised, so a query seen here would have
    // been made from the notifier thread.
    QCOMPARE(Calls("ViewQueryElement"), 0);
    // Each rebuild makes one query, and events are not merged: two changes give two queries.
    QTRY_COMPARE_WITH_TIMEOUT(Calls("ViewQueryElement"), rebuilds, kServiceWaitMs);

    // A copy still queued when the panel goes is freed with it (the sanitizer build
    // reports a leak otherwise); the panel no longer observes.
    SimControl::RaiseEvent(SvcEvent::Views::kGroup, kViewChanged);
    QVERIFY(SimControl::FlushEvents(kServiceWaitMs));
    // Deleting without turning the event loop first is what leaves the copy undelivered. A wait
    // before this line would let the panel handle it and the case would go untested.
    delete panel;
    QCOMPARE(SimControl::AttachedCount(SvcEvent::Views::kGroup), attachedBefore);
    // Turns the event loop once more, so that anything still aimed at the destroyed panel would
    // show up within this test.
    QCoreApplication::processEvents();
}

void TstViewPanel::passesModelTester()
{
    ViewPanel panel;
    // The tester follows the model's signals from here on and reports a broken rule as a test
    // failure, so it must be attached before the rebuilds.
    QAbstractItemModelTester tester(Model(panel), QAbstractItemModelTester::FailureReportingMode::QtTest);
    // With a current node set, the rebuilds also have to restore it while the tester is watching.
    // Yard exists in both the live and the playback tree.
    MakeCurrent(panel, kYard);
    panel.InitTree();
    panel.m_bPlayback = true;
    panel.InitTree();
}

// ---- playing and sequences ------------------------------------------------------------

void TstViewPanel::groupDoubleClickPlaysNothing()
{
    ViewPanel panel;
    int played = 0;
    connect(&panel, &ViewPanel::play_view, &panel, [&played](CViewBean&) { ++played; });
    DoubleClick(panel, -1);
    DoubleClick(panel, -2);
    QCOMPARE(played, 0);
    // Group ids are looked up like view ids, one read per double click. Neither yields a view to
    // play, and the user gets no message about it.
    QCOMPARE(Calls("ViewGetElement"), 2);
    m_notices->Settle();
    QVERIFY(m_notices->texts.isEmpty());
}

void TstViewPanel::badIndexesLogged()
{
    ViewPanel panel;
    int played = 0;
    connect(&panel, &ViewPanel::play_view, &panel, [&played](CViewBean&) { ++played; });
    QModelIndex invalid;
    emit View(panel)->mouse_double_click(invalid);
    QVERIFY(TestSite::Logged(3, "Invalid index"));
    // An index of another model carries no node.
    QStringListModel other({"x"});
    // This index is valid, since row 0 exists, and so passes the check that stopped the first one.
    // It is refused for its null internal pointer instead.
    QModelIndex foreign = other.index(0, 0);
    emit View(panel)->mouse_double_click(foreign);
    QVERIFY(TestSite::Logged(4, "pItem is null"));
    QCOMPARE(played, 0);
    QCOMPARE(Calls("ViewGetElement"), 0);
}

void TstViewPanel::playEmitsRecordAndMarks_data()
{
    QTest::addColumn<bool>("button");
    QTest::addColumn<qlonglong>("id");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("icon");
    QTest::newRow("double click, custom") << false << qlonglong(kFar) << "Far"
                                          << ":/pic/custom_view/custom_view_sel.png";
    QTest::newRow("play button, custom") << true << qlonglong(kLobby) << "Lobby"
                                         << ":/pic/custom_view/custom_view_sel.png";
    // The expected name is the stored one. View 2 is labelled "4-Split" in the tree but its record
    // says "Quad", which shows that the signal carries the record.
    QTest::newRow("double click, default") << false << qlonglong(2) << "Quad"
                                           << ":/pic/custom_view/default_view_4_sel.png";
    QTest::newRow("play button, default") << true << qlonglong(5) << "Twenty-five"
                                          << ":/pic/custom_view/default_view_25_sel.png";
}

void TstViewPanel::playEmitsRecordAndMarks()
{
    QFETCH(bool, button);
    QFETCH(qlonglong, id);
    QFETCH(QString, name);
    QFETCH(QString, icon);
    ViewPanel panel;
    QList<CViewBean> played;
    connect(&panel, &ViewPanel::play_view, &panel, [&](CViewBean& view) {
        // Copied because the reference may not outlive the signal. A failed QCOMPARE in this
        // lambda leaves only the lambda, but still fails the test.
        played << view;
        // The tree already marks the view when the page gets it.
        QCOMPARE(Node(panel, id)->icon, icon);
    });
    // Button type 1 is play. Both ways must end in the same single signal.
    if (button)
        PressButton(panel, id, 1);
    else
        DoubleClick(panel, id);
    QCOMPARE(played.size(), 1);
    QCOMPARE(played.first().lId, id);
    QCOMPARE(QString::fromStdString(played.first().strName), name);
    CViewBean stored;
    QCOMPARE(Svc()->ViewGetElement(id, stored), 0);
    // The resource map is compared with a fresh read, so a record carrying only id and name would
    // not pass where the view has resources.
    QCOMPARE(played.first().mapRes.size(), stored.mapRes.size());
    QCOMPARE(Node(panel, id)->icon, icon);
}

void TstViewPanel::sequenceDisplay_data()
{
    QTest::addColumn<qlonglong>("node");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("interval");  // -1: nothing starts
    QTest::newRow("default view") << qlonglong(3) << "12" << 12;
    QTest::newRow("default view, emptied box") << qlonglong(3) << "" << 5;
    // A null string cancels the dialog, while an empty one clears the box and accepts. Only the
    // latter falls back to 5 seconds.
    QTest::newRow("default view, cancelled") << qlonglong(3) << QString() << -1;
    QTest::newRow("custom views") << qlonglong(-2) << "300" << 300;
    QTest::newRow("custom views, emptied box") << qlonglong(-2) << "" << 5;
    // An entry of 2 is raised to 5 and the sequence still starts.
    QTest::newRow("custom views, below the range") << qlonglong(-2) << "2" << 5;
    QTest::newRow("custom views, cancelled") << qlonglong(-2) << QString() << -1;
}

void TstViewPanel::sequenceDisplay()
{
    QFETCH(qlonglong, node);
    QFETCH(QString, answer);
    QFETCH(int, interval);
    ViewPanel panel;
    panel.show();
    // Views hidden by the filter still take part in the custom sequence.
    emit panel.findChild<SearchEdit*>("oSearchEdit")->input_changed("BY");
    QCOMPARE(Dump(panel, true), QStringList({"Custom View", "  Lobby"}));
    QList<qint64> defaultIds;
    QList<int> defaultIntervals;
    connect(&panel, &ViewPanel::seq_display_default_view, &panel, [&](CViewBean& view, int seconds) {
        defaultIds << view.lId;
        defaultIntervals << seconds;
    });
    QList<QList<qint64>> customIds;
    QList<int> customIntervals;
    connect(&panel, &ViewPanel::seq_display_custom_views, &panel, [&](QList<qint64>& ids, int seconds) {
        customIds << ids;
        customIntervals << seconds;
    });
    // Button type 3 is patrol. The interval dialog has to come up in the cancelled rows as well,
    // where the checks below then find no signal.
    QVERIFY(AnswerInterval(answer, [&] { PressButton(panel, node, 3); }));
    if (interval < 0) {
        QCOMPARE(defaultIds.size(), 0);
        QCOMPARE(customIds.size(), 0);
        // Cancelling must not mark the view as current either.
        QCOMPARE(Node(panel, 3)->icon, QString(":/pic/custom_view/view_9.png"));
        return;
    }
    if (node == -2) {
        QCOMPARE(defaultIds.size(), 0);
        // One signal carries all four custom views in tree order, although the filter leaves only
        // Lobby visible.
        QCOMPARE(customIds, QList<QList<qint64>>({{kLobby, kYard, kFar, kTyped2}}));
        QCOMPARE(customIntervals, QList<int>({interval}));
    } else {
        QCOMPARE(customIds.size(), 0);
        QCOMPARE(defaultIds, QList<qint64>({node}));
        QCOMPARE(defaultIntervals, QList<int>({interval}));
        // Starting the sequence of a default view also makes that view current, which the custom
        // sequence has no single view to do.
        QCOMPARE(Node(panel, node)->icon, QString(":/pic/custom_view/default_view_9_sel.png"));
    }
}

// ---- editing --------------------------------------------------------------------------

void TstViewPanel::editAndDeleteNeedCustomView_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<qlonglong>("node");  // 0: no current node
    QTest::addColumn<QString>("notice");
    // Gives eight rows, two buttons times four kinds of current node. An empty notice means that
    // the click is ignored silently, as for both groups.
    for (const char* button : {"ScenebtnEdit", "ScenebtnDel"}) {
        const QString b = QString::fromLatin1(button);
        QTest::addRow("%s, no current node", button) << b << qlonglong(0) << kSelectOne;
        QTest::addRow("%s, default group", button) << b << qlonglong(-1) << QString();
        QTest::addRow("%s, custom group", button) << b << qlonglong(-2) << QString();
        QTest::addRow("%s, default view", button) << b << qlonglong(2) << kDefaultRefused;
    }
}

void TstViewPanel::editAndDeleteNeedCustomView()
{
    QFETCH(QString, button);
    QFETCH(qlonglong, node);
    QFETCH(QString, notice);
    ViewPanel panel;
    QSignalSpy deleted(&panel, &ViewPanel::delete_view);
    if (node != 0)
        MakeCurrent(panel, node);
    // Answers yes in advance. If the panel wrongly went on to ask about deleting, the delete would
    // go through and be caught by the counts below.
    MyMessagBox::QueueTestAnswer(1);
    SimControl::ClearCalls();
    // CloseEditor tells whether an editor came up and closes it, so the click returns either way.
    const bool editor = CloseEditor([&] { Button(panel, qPrintable(button))->click(); });
    QVERIFY(!editor);
    QCOMPARE(Calls("ViewGetElement") + Calls("ViewDelElements"), 0);
    QCOMPARE(deleted.count(), 0);
    m_notices->Settle();
    QCOMPARE(m_notices->texts, notice.isEmpty() ? QStringList() : QStringList({notice}));
    // Type 0 goes with refusals and errors. The rename test expects 1 for a success.
    QCOMPARE(m_notices->types, notice.isEmpty() ? QList<int>() : QList<int>({0}));
}

void TstViewPanel::editorOpens_data()
{
    QTest::addColumn<int>("way");  // 0 the bar's Edit, 1 the bar's Add, 2 the group's add button
    QTest::addColumn<bool>("editMode");
    QTest::newRow("edit") << 0 << true;
    QTest::newRow("add from the bar") << 1 << false;
    QTest::newRow("add from the custom group") << 2 << false;
}

void TstViewPanel::editorOpens()
{
    QFETCH(int, way);
    QFETCH(bool, editMode);
    ViewPanel panel;
    // A view is current in all three rows, so the two ways of adding must ignore it and read no
    // record.
    MakeCurrent(panel, kFar);
    SimControl::ClearCalls();
    QObject* parent = nullptr;
    const bool opened = CloseEditor(
        [&] {
            if (way == 0)
                Button(panel, "ScenebtnEdit")->click();
            else if (way == 1)
                Button(panel, "ScenebtnAdd")->click();
            else
                PressButton(panel, -2, 2);
        },
        &parent);
    QVERIFY(opened);
    QCOMPARE(parent, &panel);
    // The editor of a view gets the stored record, read by its full id.
    const auto reads = SimControl::CallsOf("ViewGetElement");
    QCOMPARE(int(reads.size()), editMode ? 1 : 0);
    // The logged argument is compared as text with the whole id. Far's id does not fit in 32 bits,
    // so a shortened one would differ.
    if (editMode)
        QCOMPARE(QString::fromStdString(reads.front().args), QString::number(kFar));
    // Nothing is rebuilt here.
    QCOMPARE(Calls("ViewQueryElement"), 0);
}

void TstViewPanel::editWithFailedRead()
{
    ViewPanel panel;
    MakeCurrent(panel, kLobby);
    // Forced only after the node is current, so the failing read is the one made by the Edit
    // click. No editor opens, and the text for code 8 is shown instead.
    SimControl::ForceResult("ViewGetElement", 8);
    QVERIFY(!CloseEditor([&] { Button(panel, "ScenebtnEdit")->click(); }));
    m_notices->Settle();
    QCOMPARE(m_notices->texts, QStringList({ErrorText(8)}));
    QCOMPARE(m_notices->types, QList<int>({0}));
}

void TstViewPanel::deleteAsksAndWaitsForEvent()
{
    ViewPanel panel;
    QSignalSpy deleted(&panel, &ViewPanel::delete_view);
    MakeCurrent(panel, kFar);
    // Answer 0 declines and 1 confirms. It must be queued before the click, because the click asks
    // at once.
    MyMessagBox::QueueTestAnswer(0);
    Button(panel, "ScenebtnDel")->click();
    QCOMPARE(MessageText(), QString("Do you want to delete it?"));
    QCOMPARE(Calls("ViewDelElements"), 0);
    QCOMPARE(deleted.count(), 0);
    QVERIFY(Node(panel, kFar));

    MyMessagBox::QueueTestAnswer(1);
    // Starts the count again, so that the single delete call below belongs to the confirmed click.
    SimControl::ClearCalls();
    Button(panel, "ScenebtnDel")->click();
    QCOMPARE(Calls("ViewDelElements"), 1);
    QCOMPARE(deleted.count(), 1);
    QCOMPARE(deleted.at(0).at(0).toLongLong(), kFar);
    // The node stays until the library's event is handled.
    QVERIFY(Node(panel, kFar));
    // The click changes nothing in the tree by itself. The wait on the next line runs the event
    // loop, and the rebuild then drops the node.
    QCOMPARE(Calls("ViewQueryElement"), 0);
    QTRY_VERIFY_WITH_TIMEOUT(!Node(panel, kFar), kServiceWaitMs);
    QCOMPARE(StoredName(kFar), QString());
    m_notices->Settle();
    QVERIFY(m_notices->texts.isEmpty());
}

void TstViewPanel::refusedDelete_data()
{
    QTest::addColumn<bool>("wholeCall");
    QTest::newRow("call refused") << true;
    QTest::newRow("item refused") << false;
}

void TstViewPanel::refusedDelete()
{
    QFETCH(bool, wholeCall);
    ViewPanel panel;
    QSignalSpy deleted(&panel, &ViewPanel::delete_view);
    MakeCurrent(panel, kYard);
    int code = 2026;
    // A delete can fail in two ways: the call itself returns an error, or it returns 0 and the
    // item carries the code. The panel must show the right text for both.
    if (wholeCall) {
        SimControl::ForceResult("ViewDelElements", code);
    } else {
        // Deleted elsewhere before the panel heard of it: the item answers "not found".
        std::list<CBatchTaskResult> batch = {{kYard, -1}};
        // Made past the panel, with its view event left unhandled. Nothing that runs the event
        // loop may come between this and the click, or the rebuild would remove the node first.
        QCOMPARE(Svc()->ViewDelElements(batch), 0);
        code = 8;
    }
    MyMessagBox::QueueTestAnswer(1);
    Button(panel, "ScenebtnDel")->click();
    // Listeners of delete_view must not hear of a view that this click failed to delete.
    QCOMPARE(deleted.count(), 0);
    m_notices->Settle();
    QCOMPARE(m_notices->texts, QStringList({ErrorText(code)}));
    QCOMPARE(m_notices->types, QList<int>({0}));
}

void TstViewPanel::renameThroughMenu_data()
{
    QTest::addColumn<int>("refusal");  // 0: the write goes through
    QTest::newRow("renamed") << 0;
    QTest::newRow("write refused") << 2026;
}

void TstViewPanel::renameThroughMenu()
{
    QFETCH(int, refusal);
    ViewPanel panel;
    // The actions are used after the menu has run. Held as QPointer, they turn null if the menu
    // destroys them, instead of dangling.
    const QList<QPointer<QAction>> actions = LiveFixture::RunMenu([&] { PressButton(panel, kFar, 0); });
    QCOMPARE(LiveFixture::Texts(actions), QStringList({"Rename", "Delete"}));
    if (refusal)
        SimControl::ForceResult("ViewModifyElement", refusal);
    LiveFixture::DialogAnswer answer;
    // The answer has to be arranged before the trigger, because the modal dialog keeps trigger()
    // from returning until it is closed.
    LiveFixture::AnswerNameDialog(&answer, "Far Gate");
    actions.first()->trigger();
    QVERIFY(answer.seen);
    QCOMPARE(answer.title, QString("Edit View Name"));
    QCOMPARE(answer.name, QString("Far"));
    m_notices->Settle();
    if (refusal) {
        QCOMPARE(m_notices->texts, QStringList({ErrorText(refusal)}));
        QCOMPARE(m_notices->types, QList<int>({0}));
        QCOMPARE(StoredName(kFar), QString("Far"));
    } else {
        QCOMPARE(m_notices->texts, QStringList({"View modified successfully."}));
        QCOMPARE(m_notices->types, QList<int>({1}));
        // The stored name is new as soon as the action returns, but the node follows only once the
        // view event is handled, hence the wait below.
        QCOMPARE(StoredName(kFar), QString("Far Gate"));
        QTRY_COMPARE_WITH_TIMEOUT(Node(panel, kFar)->bean.name, QString("Far Gate"), kServiceWaitMs);
    }

    // The menu's Delete acts on the same node.
    MyMessagBox::QueueTestAnswer(1);
    QSignalSpy deleted(&panel, &ViewPanel::delete_view);
    if (refusal)
        SimControl::ClearForced();
    // In the renamed row the tree has been rebuilt since the menu opened, and the old action must
    // still reach the same view.
    actions.last()->trigger();
    QCOMPARE(deleted.count(), 1);
    QCOMPARE(deleted.at(0).at(0).toLongLong(), kFar);
}

void TstViewPanel::hoverTooltips_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<QString>("text");
    QTest::newRow("menu") << 0 << "Menu";
    QTest::newRow("play") << 1 << "Play";
    QTest::newRow("add view") << 2 << "Add View";
    QTest::newRow("sequence display") << 3 << "Sequence Display";
    // -1 means that the pointer is over no button, which must leave no tooltip text.
    QTest::newRow("no button") << -1 << "";
}

void TstViewPanel::hoverTooltips()
{
    QFETCH(int, button);
    QFETCH(QString, text);
    ViewPanel panel;
    panel.show();
    // The tooltip is shared by the whole application, so text left from an earlier row could
    // otherwise be mistaken for this one's.
    QToolTip::hideText();
    emit View(panel)->mouse_over_button(button);
    QCOMPARE(QToolTip::text(), text);
    QToolTip::hideText();
}

// ---- the view-write right -------------------------------------------------------------

void TstViewPanel::writeRight_data()
{
    QTest::addColumn<bool>("granted");
    QTest::newRow("right 9 withdrawn") << false;
    QTest::newRow("right 9 held") << true;
}

void TstViewPanel::writeRight()
{
    QFETCH(bool, granted);
    QCOMPARE(m_site->Login("op-live", kDemoPassword), 0);
    // Set before the panel is built, because the node buttons are chosen while the tree is filled.
    SimControl::Grant(kRightViewWrite, granted);
    QCOMPARE(Svc()->SessionQueryUserPermission(kRightViews), 1);

    ViewPanel panel;
    // As the live page does after a login.
    panel.ShowButtonBar(Svc()->SessionQueryUserPermission(kRightViewWrite) != 0);
    QCOMPARE(Bar(panel)->isHidden(), !granted);
    // Without the right, the custom group loses add (2) and custom views lose menu (0). Play,
    // patrol and the default views stay as they were.
    QCOMPARE(ButtonTypes(Node(panel, -2)), granted ? QList<int>({3, 2}) : QList<int>({3}));
    QCOMPARE(ButtonTypes(Node(panel, kLobby)), granted ? QList<int>({0, 1}) : QList<int>({1}));
    QCOMPARE(ButtonTypes(Node(panel, 1)), QList<int>({3, 1}));

    // Every edit path, reached even though its button is gone.
    MakeCurrent(panel, kLobby);
    // click() works on a hidden button as long as it is enabled, so hiding the bar is not enough:
    // the handlers must check the right themselves.
    QCOMPARE(CloseEditor([&] { Button(panel, "ScenebtnAdd")->click(); }), granted);
    QCOMPARE(CloseEditor([&] { Button(panel, "ScenebtnEdit")->click(); }), granted);
    QCOMPARE(CloseEditor([&] { PressButton(panel, -2, 2); }), granted);
    const QList<QPointer<QAction>> menu = LiveFixture::RunMenu([&] { PressButton(panel, kLobby, 0); });
    QCOMPARE(menu.size(), granted ? 2 : 0);
    // Calls the rename slot by name, because without the right there is no menu action that could
    // trigger it.
    const bool renamed = WithModal<GroupInfo>([&] { QMetaObject::invokeMethod(&panel, "OnEdit"); },
                                              [](GroupInfo* dlg) {
                                                  dlg->findChild<CustomEdit*>()->setText("Lobby East");
                                                  dlg->findChild<QPushButton*>("btnOk")->click();
                                              });
    QCOMPARE(renamed, granted);
    QSignalSpy deleted(&panel, &ViewPanel::delete_view);
    MyMessagBox::QueueTestAnswer(1);
    Button(panel, "ScenebtnDel")->click();
    QCOMPARE(deleted.count(), granted ? 1 : 0);
    m_notices->Settle();
    // Without the right, every attempt above ends silently. With it, only the rename reports
    // success.
    QCOMPARE(m_notices->texts,
             granted ? QStringList({"View modified successfully."}) : QStringList());

    // The library agrees: a write as this user.
    CViewBean view;
    QCOMPARE(Svc()->ViewGetElement(kYard, view), 0);
    view.strName = "Yard West";
    // Goes past the panel, so the refusal with 2026 comes from the service and does not depend on
    // what the panel hides.
    const int rc = Svc()->ViewModifyElement(view);
    if (granted) {
        QCOMPARE(rc, 0);
    } else {
        QCOMPARE(rc, 2026);
        QCOMPARE(ErrorText(rc), QString("You do not have device or operate permission."));
    }
}

HALVERN_TEST_MAIN(TstViewPanel)
#include "tst_view_panel.moc"
} // namespace tst_view_panel
