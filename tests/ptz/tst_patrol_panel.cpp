// The sequence tree panel over the demo site: which sequences the tree lists and when it
// is rebuilt, selection, the bound marks, play, edit and delete with their messages, and
// the buttons the embedding screens show.
#include <QAbstractItemModelTester>
#include <QPushButton>
#include <QSignalSpy>
#include <QToolTip>
#include <QtTest>

#include "my_messag_box.h"
#include "notices.h"
#include "patrol_panel.h"
#include "search_edit.h"
#include "sequence_fixture.h"
#include "svc_events.h"
#include "test_main.h"
#include "tree_item.h"
#include "tree_model.h"
#include "tree_view_ex.h"
#include "txt_err_code.h"

namespace tst_patrol_panel {

using namespace SequenceFixture;

namespace {

// Expected entry in a node's marks while its sequence is bound. The tests compare it as a string
// and never load the picture.
const QString kBindMark = QStringLiteral(":/pic/status/res_bind.png");

// Found by object name, so renaming the tree view gives null here and Model() would then
// dereference it.
TreeViewEx* View(PatrolPanel& panel) { return panel.findChild<TreeViewEx*>("treeView"); }
// The cast gives null if the view is ever put on another model class, such as a sorting proxy.
TreeModel* Model(PatrolPanel& panel) { return qobject_cast<TreeModel*>(View(panel)->model()); }

// Names of the nodes in tree order; hidden rows only when shown is false.
QStringList Names(PatrolPanel& panel, bool shownOnly = false)
{
    QStringList names;
    TreeModel* model = Model(panel);
    // Only top-level rows are walked, as the sequences sit directly below the root.
    for (int row = 0; row < model->rowCount(); ++row) {
        // The filter hides rows in the view and leaves them in the model, so the view has to be
        // asked.
        if (shownOnly && View(panel)->isRowHidden(row, QModelIndex()))
            continue;
        names << model->index(row, 0).data().toString();
    }
    return names;
}

// Gives null for an id that is not listed, because an invalid index has a null internal pointer;
// the tests use !Node() to mean "not in the tree". They look a node up anew after each rebuild and
// keep no pointer across one.
TreeItem* Node(PatrolPanel& panel, long long id)
{
    return static_cast<TreeItem*>(Model(panel)->FindIndex(QVariant(qlonglong(id)), TREE_NODE_SEQUENCE).internalPointer());
}

// Sets the current node straight on the view, without going through the panel's own selection
// methods. The id has to be listed already.
void MakeCurrent(PatrolPanel& panel, long long id)
{
    View(panel)->setCurrentIndex(Model(panel)->FindIndex(QVariant(qlonglong(id)), TREE_NODE_SEQUENCE));
}

// -1 stands for no current node; it cannot be mistaken for a sequence, whose ids are above 0.
qlonglong CurrentId(PatrolPanel& panel)
{
    TreeItem* item = View(panel)->GetCurrentItem();
    return item ? item->bean.IdValue() : -1;
}

// Null if no such button exists. Only buttonsOfTheScreens() checks for that; the other tests click
// the result directly.
QPushButton* Button(PatrolPanel& panel, const char* name) { return panel.findChild<QPushButton*>(name); }

}  // namespace

// Each test builds its own panel on a fresh TestSite, acts through the service, the panel or a
// button, and then checks the tree, the calls recorded by SimControl and the collected notices. A
// change in the service reaches the tree in two steps: the notifier thread delivers the event,
// then the GUI thread rebuilds from its event loop. Tests that look at the state in between must
// not run the event loop too early.
class TstPatrolPanel : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    // The tree.
    void listsEnabledSequencesByReading();
    void rebuildsOnEachSequenceEvent_data();
    void rebuildsOnEachSequenceEvent();
    void enabledElsewhereAppearsOnEvent();
    void filterSurvivesRebuild();
    void failedQueryLeavesEmptyTree();
    void selectionFromPane_data();
    void selectionFromPane();
    void boundMarkPerBinding();
    void delayedRebuilds();
    void passesModelTester();

    // Actions.
    void doubleClickPlays();
    void editAndDeleteNeedCurrentNode_data();
    void editAndDeleteNeedCurrentNode();
    void editOpensStoredRecord();
    void editWithFailedReadIsSilent();
    void deleteAsksAndWaitsForEvent_data();
    void deleteAsksAndWaitsForEvent();
    void selectedSequence_data();
    void selectedSequence();
    void buttonsOfTheScreens();
    void hoverTooltips_data();
    void hoverTooltips();

private:
    // Created in init() and deleted in cleanup(), so no sequence added by one data row is seen by
    // the next.
    TestSite* m_site = nullptr;
    // Collects the texts and types of the notices shown since init(). Call Settle() before
    // checking that there are none, as a notice can arrive after the action has returned.
    Notices* m_notices = nullptr;
};

// Qt Test runs this before every test function and again for every data row. Panels query the
// service in their constructor, so site and login must be ready before a test body starts.
void TstPatrolPanel::init()
{
    // QSignalSpy can only record the COMMON_ID arguments of play_Patrol and delete_Patrol if the
    // type is registered.
    qRegisterMetaType<COMMON_ID>("COMMON_ID");
    m_site = new TestSite;
    QVERIFY(m_site->IsValid());
    QCOMPARE(m_site->Login(), 0);
    m_notices = new Notices;
    MyMessagBox::ClearTestAnswers();
}

void TstPatrolPanel::cleanup()
{
    // An answer queued for a box that never opened would otherwise be taken by a box of the next
    // test.
    MyMessagBox::ClearTestAnswers();
    delete m_notices;
    delete m_site;
}

void TstPatrolPanel::listsEnabledSequencesByReading()
{
    // Added first though it sorts behind Alpha and Yard, so plain insertion order cannot pass the
    // check below.
    QVERIFY(AddSequence("Zulu") > 0);
    QVERIFY(AddSequence("\u4e2d\u5ead") > 0);  // "zhong ting": first by code point, last by reading
    QVERIFY(AddSequence("\u5317\u95e8") > 0);  // "bei men"
    QVERIFY(AddSequence("Alpha") > 0);
    // The second argument 0 adds it disabled. Five are added and two come with the site, but only
    // six names are expected.
    QVERIFY(AddSequence("Off", 0) > 0);
    PatrolPanel panel;
    // Names with readings follow the others.
    QCOMPARE(Names(panel), QStringList({"Alpha", "Entrance", "Yard", "Zulu", "\u5317\u95e8", "\u4e2d\u5ead"}));
    TreeItem* yard = Node(panel, kYard);
    QVERIFY(yard);
    QCOMPARE(yard->icon, QString(":/pic/tree_node/patrol_res.png"));
    QVERIFY(yard->marks.isEmpty());
    QVERIFY(!QIcon(yard->icon).isNull());
    QVERIFY(!Node(panel, kSpare));
}

void TstPatrolPanel::rebuildsOnEachSequenceEvent_data()
{
    QTest::addColumn<QList<int>>("types");
    // Expected number of sequence queries, which is how a rebuild is counted.
    QTest::addColumn<int>("rebuilds");
    QTest::newRow("one change") << QList<int>{kSequenceChanged} << 1;
    QTest::newRow("a burst is not merged") << QList<int>{kSequenceChanged, kSequenceChanged, kSequenceChanged} << 3;
    // Three events are raised, but only the last has the type the panel reacts to, so one rebuild
    // is expected.
    QTest::newRow("other types ignored") << QList<int>{59, 61, kSequenceChanged} << 1;
}

void TstPatrolPanel::rebuildsOnEachSequenceEvent()
{
    QFETCH(QList<int>, types);
    QFETCH(int, rebuilds);
    // Other objects may be attached to the group as well, so the test compares with this count and
    // not with 0.
    const int attachedBefore = SimControl::AttachedCount(SvcEvent::Sequences::kGroup);
    // On the heap so that the test can delete it and check that the destructor detaches from the
    // event group.
    auto* panel = new PatrolPanel;
    QCOMPARE(SimControl::AttachedCount(SvcEvent::Sequences::kGroup), attachedBefore + 1);
    panel->hide();  // a hidden panel rebuilds too
    // The notification hands its copy over on the notifier thread.
    QList<QThread*> threads;
    // The direct connection runs the lambda in the thread that emits. A queued one would run on
    // the GUI thread and the thread check below would prove nothing. The list is read only after
    // FlushEvents() has returned.
    connect(panel, &PatrolPanel::report_event, panel, [&threads](CEventBean*) { threads << QThread::currentThread(); },
            Qt::DirectConnection);
    // Drops the query made by the constructor, so only rebuilds caused by events are counted.
    SimControl::ClearCalls();
    for (int type : types)
        SimControl::RaiseEvent(SvcEvent::Sequences::kGroup, type);
    // Waits for the notifier side only. The rebuilds still need the event loop, which the next
    // line runs while it waits.
    QVERIFY(SimControl::FlushEvents(kServiceWaitMs));
    QTRY_COMPARE_WITH_TIMEOUT(Calls("PatrolQueryElement"), rebuilds, kServiceWaitMs);
    // The wait above ends as soon as the count is reached; one more pass lets a surplus rebuild
    // show up.
    QCoreApplication::processEvents();
    QCOMPARE(Calls("PatrolQueryElement"), rebuilds);
    QCOMPARE(threads.size(), rebuilds);
    QVERIFY(!threads.contains(QThread::currentThread()));
    delete panel;
    QCOMPARE(SimControl::AttachedCount(SvcEvent::Sequences::kGroup), attachedBefore);
}

void TstPatrolPanel::enabledElsewhereAppearsOnEvent()
{
    PatrolPanel panel;
    QVERIFY(!Node(panel, kSpare));
    QCOMPARE(SetEnabled(kSpare, 1), 0);
    // Afterwards the event has been delivered but waits in this thread's queue. No event loop runs
    // before the next check, so the tree must still be the old one.
    QVERIFY(SimControl::FlushEvents(kServiceWaitMs));
    QVERIFY(!Node(panel, kSpare));  // only once the event is handled
    QTRY_VERIFY_WITH_TIMEOUT(Node(panel, kSpare), kServiceWaitMs);
    QCOMPARE(Names(panel), QStringList({"Entrance", "Spare", "Yard"}));
}

void TstPatrolPanel::filterSurvivesRebuild()
{
    PatrolPanel panel;
    panel.show();
    // Emits the search field's signal as if the text had been typed. The capitals show that
    // matching ignores case.
    emit panel.findChild<SearchEdit*>("oSearchEdit")->input_changed("YAR");
    QCOMPARE(Names(panel, true), QStringList({"Yard"}));
    QVERIFY(AddSequence("Backyard") > 0);
    QVERIFY(AddSequence("Shipyard") > 0);
    // Counts all model rows, hidden ones too: two from the site and two added make 4.
    QTRY_COMPARE_WITH_TIMEOUT(Names(panel).size(), 4, kServiceWaitMs);
    // "Entrance" stays hidden and the new names are matched anywhere in the word, so the rebuild
    // has applied the filter again.
    QCOMPARE(Names(panel, true), QStringList({"Backyard", "Shipyard", "Yard"}));
}

void TstPatrolPanel::failedQueryLeavesEmptyTree()
{
    PatrolPanel panel;
    QCOMPARE(Names(panel).size(), 2);
    // The forced result also meets the query in the constructor of the second panel below.
    SimControl::ForceResult("PatrolQueryElement", 5);
    panel.ResetModel();
    // The two rows listed before must go as well; a failed query does not keep the old tree.
    QCOMPARE(Names(panel).size(), 0);
    auto* failing = new PatrolPanel;
    QCOMPARE(Names(*failing).size(), 0);
    delete failing;
    m_notices->Settle();
    QVERIFY2(m_notices->texts.isEmpty(), qPrintable(m_notices->texts.join('|')));
}

void TstPatrolPanel::selectionFromPane_data()
{
    QTest::addColumn<qlonglong>("id");
    QTest::addColumn<qlonglong>("current");
    QTest::newRow("listed") << qlonglong(kEntrance) << qlonglong(kEntrance);
    // Not in the tree when the selection is asked for, so the call itself has to fetch the list
    // again.
    QTest::newRow("enabled since the last rebuild") << qlonglong(kSpare) << qlonglong(kSpare);
    // No sequence has id 99, so the node that was current before stays current.
    QTest::newRow("gone") << qlonglong(99) << qlonglong(kYard);
}

void TstPatrolPanel::selectionFromPane()
{
    QFETCH(qlonglong, id);
    QFETCH(qlonglong, current);
    PatrolPanel panel;
    panel.show();
    MakeCurrent(panel, kYard);
    // Spare is enabled behind the panel's back; its event is not handled yet.
    QCOMPARE(SetEnabled(kSpare, 1), 0);
    // No event loop has run since the change, so a node for Spare can only come from this call.
    panel.OnSetSelectPatrol(id);
    QCOMPARE(CurrentId(panel), current);
}

void TstPatrolPanel::boundMarkPerBinding()
{
    SimControl::SetBigIds(true);
    const long long big = AddSequence("Far");
    // The id does not fit a signed 32-bit integer, whose largest value is 2147483647. A narrowing
    // anywhere on the way would lose the node or its mark.
    QVERIFY(big >= (1LL << 31));
    PatrolPanel panel;
    // Bindings are counted per sequence: two for this one give a single mark, and the mark goes
    // only after two removals and a rebuild.
    panel.AddBindPatrol(big);
    panel.AddBindPatrol(big);
    panel.AddBindPatrol(kEntrance);
    QVERIFY(Node(panel, big)->marks.isEmpty());  // shown from the next rebuild
    panel.ResetModel();
    QCOMPARE(Node(panel, big)->marks, QStringList({kBindMark}));
    QCOMPARE(Node(panel, kEntrance)->marks, QStringList({kBindMark}));
    QVERIFY(Node(panel, kYard)->marks.isEmpty());

    panel.RemoveBindPatrol(big);
    panel.RemoveBindPatrol(kYard);  // not bound: nothing
    panel.ResetModel();
    // Two bindings less one leaves one, so the mark survives the rebuild.
    QCOMPARE(Node(panel, big)->marks, QStringList({kBindMark}));
    panel.RemoveBindPatrol(big);
    // The count is now 0, but the node keeps its mark until the tree is rebuilt.
    QCOMPARE(Node(panel, big)->marks, QStringList({kBindMark}));
    panel.ResetModel();
    QVERIFY(Node(panel, big)->marks.isEmpty());
    QCOMPARE(Node(panel, kEntrance)->marks, QStringList({kBindMark}));
}

void TstPatrolPanel::delayedRebuilds()
{
    PatrolPanel panel;
    SimControl::ClearCalls();
    QElapsedTimer clock;
    clock.start();
    // Wall clock time, to be compared with the time stamps of the recorded calls.
    const qint64 asked = QDateTime::currentMSecsSinceEpoch();
    panel.DelayResetModel();
    panel.DelayResetModel();
    QCOMPARE(Calls("PatrolQueryElement"), 0);
    // Two requests give two queries; the second neither replaces nor restarts the first.
    QTRY_COMPARE_WITH_TIMEOUT(Calls("PatrolQueryElement"), 2, kServiceWaitMs);
    for (const SimControl::Call& call : SimControl::CallsOf("PatrolQueryElement"))
        QVERIFY2(call.time - asked >= 490, qPrintable(QString::number(call.time - asked)));
    QCoreApplication::processEvents();
    QCOMPARE(Calls("PatrolQueryElement"), 2);
}

void TstPatrolPanel::passesModelTester()
{
    PatrolPanel panel;
    // Checks the model's rules whenever it signals a change and reports a breach as a test
    // failure. It stays attached while the steps below take the model through a reset, a filter, a
    // rebuild by event and a selection.
    QAbstractItemModelTester tester(Model(panel), QAbstractItemModelTester::FailureReportingMode::QtTest);
    panel.AddBindPatrol(kYard);
    panel.ResetModel();
    panel.on_Filter("ent");
    QCOMPARE(SetEnabled(kSpare, 1), 0);
    // The filter "ent" does not match Spare, yet the node is found, because Node() asks the model
    // and not the view.
    QTRY_VERIFY_WITH_TIMEOUT(Node(panel, kSpare), kServiceWaitMs);
    panel.OnSetSelectPatrol(kSpare);
}

void TstPatrolPanel::doubleClickPlays()
{
    SimControl::SetBigIds(true);
    const long long big = AddSequence("Far");
    PatrolPanel panel;
    panel.resize(300, 400);
    panel.show();
    // The click position is taken from the laid out view, so the window has to be on screen first.
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    QSignalSpy play(&panel, &PatrolPanel::play_Patrol);
    const QModelIndex far = Model(panel)->FindIndex(QVariant(qlonglong(big)), TREE_NODE_SEQUENCE);
    QTest::mouseDClick(View(panel)->viewport(), Qt::LeftButton, {}, View(panel)->visualRect(far).center());
    QCOMPARE(play.size(), 1);
    QCOMPARE(play.at(0).at(0).value<COMMON_ID>(), COMMON_ID(big));
    // Close to the bottom edge, below the three rows: a double click on no node must not play
    // anything.
    QTest::mouseDClick(View(panel)->viewport(), Qt::LeftButton, {}, QPoint(10, View(panel)->viewport()->height() - 5));
    QCOMPARE(play.size(), 1);
}

void TstPatrolPanel::editAndDeleteNeedCurrentNode_data()
{
    QTest::addColumn<QString>("button");
    QTest::newRow("edit") << "ScenebtnEdit";
    QTest::newRow("delete") << "ScenebtnDel";
}

void TstPatrolPanel::editAndDeleteNeedCurrentNode()
{
    QFETCH(QString, button);
    PatrolPanel panel;
    SimControl::ClearCalls();
    bool opened = false;
    CloseEditor(&opened);
    // Would confirm a deletion if the panel wrongly asked, so the mistake shows up as a recorded
    // call.
    MyMessagBox::QueueTestAnswer(1);
    Button(panel, qPrintable(button))->click();
    QCoreApplication::processEvents();
    QVERIFY(!opened);
    QCOMPARE(Calls("PatrolGetElement") + Calls("PatrolDelElements"), 0);
    QTRY_COMPARE_WITH_TIMEOUT(m_notices->texts, QStringList({"Please select one item."}), kServiceWaitMs);
    QCOMPARE(m_notices->types, QList<int>({0}));
}

void TstPatrolPanel::editOpensStoredRecord()
{
    PatrolPanel panel;
    MakeCurrent(panel, kYard);
    SimControl::ClearCalls();
    QString shown;
    // Registered before the click, because the name is compared as soon as click() returns.
    OnEditor([&shown](PatrolDlg* dlg) { shown = EditorName(dlg); });
    Button(panel, "ScenebtnEdit")->click();
    QCOMPARE(shown, QString("Yard"));
    QCOMPARE(Calls("PatrolGetElement"), 1);
    // The record is read again by id, here 2 for Yard, and not taken from the tree.
    QCOMPARE(SimControl::CallsOf("PatrolGetElement").front().args, std::string("2"));
    QCOMPARE(Calls("PatrolModifyElement") + Calls("PatrolAddElement"), 0);

    // Add opens the editor empty.
    shown = "unset";
    OnEditor([&shown](PatrolDlg* dlg) { shown = EditorName(dlg); });
    Button(panel, "ScenebtnAdd")->click();
    QVERIFY(shown.isEmpty());
    QCOMPARE(Calls("PatrolAddElement"), 0);
}

void TstPatrolPanel::editWithFailedReadIsSilent()
{
    PatrolPanel panel;
    MakeCurrent(panel, kYard);
    SimControl::ForceResult("PatrolGetElement", 8);
    // Starts as true, so the check below passes only if CloseEditor() has had it set to false.
    bool opened = true;
    CloseEditor(&opened);
    Button(panel, "ScenebtnEdit")->click();
    QCoreApplication::processEvents();
    QVERIFY(!opened);
    m_notices->Settle();
    QVERIFY(m_notices->texts.isEmpty());
}

void TstPatrolPanel::deleteAsksAndWaitsForEvent_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("forced");     // result of the whole call, -1 none
    QTest::addColumn<bool>("goneBefore"); // deleted behind the panel's back first
    QTest::addColumn<int>("failure");     // code of the notice, -1 none
    QTest::newRow("no") << 0 << -1 << false << -1;
    QTest::newRow("yes") << 1 << -1 << false << -1;
    // The service rejects the whole call with 5, and the notice shows the text for 5.
    QTest::newRow("call refused") << 1 << 5 << false << 5;
    // Here the call goes through but its single entry fails with 8, as the sequence is already
    // deleted. The panel has to look at the entry's result too.
    QTest::newRow("entry refused") << 1 << -1 << true << 8;
}

void TstPatrolPanel::deleteAsksAndWaitsForEvent()
{
    QFETCH(int, answer);
    QFETCH(int, forced);
    QFETCH(bool, goneBefore);
    QFETCH(int, failure);
    PatrolPanel panel;
    MakeCurrent(panel, kYard);
    if (goneBefore) {
        std::list<CBatchTaskResult> batch{CBatchTaskResult(kYard, 0)};
        QCOMPARE(Svc()->PatrolDelElements(batch), 0);  // its event is not handled yet
    }
    if (forced >= 0)
        SimControl::ForceResult("PatrolDelElements", forced);
    // Also drops the direct deletion above, so the count below holds only what the panel sent.
    SimControl::ClearCalls();
    QSignalSpy deleted(&panel, &PatrolPanel::delete_Patrol);
    MyMessagBox::QueueTestAnswer(answer);
    Button(panel, "ScenebtnDel")->click();

    QCOMPARE(Calls("PatrolDelElements"), answer == 1 ? 1 : 0);
    if (answer == 1)
        QCOMPARE(SimControl::CallsOf("PatrolDelElements").front().args, std::string("[2]"));
    // True only for a confirmed deletion that the service accepted; delete_Patrol is emitted in
    // that case alone.
    const bool sent = answer == 1 && failure < 0;
    QCOMPARE(deleted.size(), sent ? 1 : 0);
    if (sent)
        QCOMPARE(deleted.at(0).at(0).value<COMMON_ID>(), COMMON_ID(kYard));
    QVERIFY(Node(panel, kYard));  // the node goes with the event only
    QVERIFY(SimControl::FlushEvents(kServiceWaitMs));
    QVERIFY(Node(panel, kYard));
    // In the row "entry refused" nothing is sent, but the event of the earlier direct deletion
    // still removes the node.
    if (sent || goneBefore)
        QTRY_VERIFY_WITH_TIMEOUT(!Node(panel, kYard), kServiceWaitMs);
    m_notices->Settle();
    if (failure >= 0)
        QCOMPARE(m_notices->texts, QStringList({TxtErrCode::GetInstance()->GetErrorText(failure)}));
    else
        QVERIFY(m_notices->texts.isEmpty());
    QCOMPARE(Names(panel).contains("Yard"), !(sent || goneBefore));
}

void TstPatrolPanel::selectedSequence_data()
{
    QTest::addColumn<bool>("current");
    QTest::addColumn<bool>("warn");
    QTest::newRow("none, quiet") << false << false;
    QTest::newRow("none, warned") << false << true;
    QTest::newRow("current") << true << true;
}

void TstPatrolPanel::selectedSequence()
{
    QFETCH(bool, current);
    QFETCH(bool, warn);
    SimControl::SetBigIds(true);
    const long long big = AddSequence("Far");
    PatrolPanel panel;
    if (current)
        panel.SelectPatrol(big);
    // An arbitrary start value, to show that the variable is left untouched when nothing is
    // selected.
    COMMON_ID id = -7;
    QCOMPARE(panel.GetSelectedPatrol(id, warn), current);
    QCOMPARE(id, current ? COMMON_ID(big) : COMMON_ID(-7));
    m_notices->Settle();
    const bool notice = !current && warn;
    QCOMPARE(m_notices->texts,
             notice ? QStringList({"Please select one sequence resource."}) : QStringList());
    // This notice has type 1, while the one for edit and delete without a node has type 0.
    if (notice)
        QCOMPARE(m_notices->types, QList<int>({1}));
}

void TstPatrolPanel::buttonsOfTheScreens()
{
    PatrolPanel panel;
    // isVisible() is false for every child of a hidden window, so the panel must be shown before
    // the checks.
    panel.show();
    QCOMPARE(panel.objectName(), QString("PatrolPanel"));
    QVERIFY(panel.findChild<QFrame*>("ScenePanelFrame"));
    const QList<QPair<const char*, const char*>> buttons = {{"ScenebtnAdd", "Add"},
                                                           {"ScenebtnEdit", "Edit"},
                                                           {"ScenebtnDel", "Delete"},
                                                           {"btnPlayToScreen", "Play on Screen"},
                                                           {"btnPlayToWall", "Play on Wall"}};
    for (const auto& b : buttons) {
        QPushButton* button = Button(panel, b.first);
        QVERIFY2(button, b.first);
        QCOMPARE(button->toolTip(), QString(b.second));
        // The buttons carry no text, so the tooltip is the only wording the user gets.
        QVERIFY(button->text().isEmpty());
    }
    QVERIFY(Button(panel, "ScenebtnAdd")->isVisible());
    QVERIFY(!Button(panel, "btnPlayToScreen")->isVisible());
    QVERIFY(!Button(panel, "btnPlayToWall")->isVisible());
    panel.ShowPlayToScreenButton();
    QVERIFY(Button(panel, "btnPlayToScreen")->isVisible());
    QVERIFY(!Button(panel, "btnPlayToWall")->isVisible());

    QSignalSpy toSel(&panel, &PatrolPanel::PatrolToSel);
    Button(panel, "btnPlayToScreen")->click();
    QCOMPARE(toSel.size(), 1);

    // Hides all five buttons, including the play button switched on above.
    panel.SetEditFrameVisible(false);
    for (const auto& b : buttons)
        QVERIFY2(!Button(panel, b.first)->isVisible(), b.first);
    panel.SetEditFrameVisible(true);
    QVERIFY(Button(panel, "ScenebtnDel")->isVisible());
    QVERIFY(Button(panel, "btnPlayToScreen")->isVisible());
    // Showing the frame again restores each button's own state: the screen button comes back, the
    // wall button was never switched on and stays hidden.
    QVERIFY(!Button(panel, "btnPlayToWall")->isVisible());
}

void TstPatrolPanel::hoverTooltips_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<QString>("text");
    QTest::newRow("play") << 1 << "Play";
    QTest::newRow("menu") << 0 << "Menu";
    // A button number without a tooltip of its own gives an empty text.
    QTest::newRow("other") << 2 << "";
}

void TstPatrolPanel::hoverTooltips()
{
    QFETCH(int, button);
    QFETCH(QString, text);
    PatrolPanel panel;
    panel.show();
    // The tooltip is shared by the whole application, so a text left by an earlier row could
    // otherwise be read here.
    QToolTip::hideText();
    panel.OnMouseOverTreeButton(button);
    QCOMPARE(QToolTip::text(), text);
    QToolTip::hideText();
}

HALVERN_TEST_MAIN(TstPatrolPanel)
#include "tst_patrol_panel.moc"
} // namespace tst_patrol_panel
