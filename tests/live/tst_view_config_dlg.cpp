// The view editor against the stand-in: filling panes from checked channels (Batch Add
// and a drop of checked channels) with the stream rule and the refusals, changes from
// the item table, the bound marks and current nodes of both trees, layout changes, what
// OK stores in add and edit mode, the refusals of OK, Cancel and the rights.
#include <QFrame>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

#include "custom_edit.h"
#include "play_ctrl_layout.h"
#include "preset_combo_box.h"
#include "test_main.h"
#include "txt_err_code.h"
#include "view_editor_fixture.h"
#include "view_layout.h"

namespace tst_view_config_dlg {

using namespace EditorFixture;

namespace {

// Operates the editor dialog as a user would, by pressing panes, checking tree nodes, dropping
// resources and clicking buttons, then looks at three places: the panes, the trees with the item
// table, and the stored view. Helpers from EditorFixture reach the widgets and turn resources into
// text, where "-" is an empty pane. Calls() and FindStored() show what OK sent and what was kept.
// Pane contents change at once, but tree marks and notices follow later, so those are polled. Each
// test has its own logged-in site and notice collector.
int Calls(const char* operation) { return int(SimControl::CallsOf(operation).size()); }

// The result code is dropped; callers pass the id of a view that StoreView() has just created.
CViewBean Stored(long long id)
{
    CViewBean view;
    Svc()->ViewGetElement(id, view);
    return view;
}

// The last view the list holds with that name.
bool FindStored(const QString& name, CViewBean& found)
{
    // A failed query also answers false, and found is written only on a match, so the caller's
    // record stays as it was otherwise.
    std::list<CViewBean> all;
    if (Svc()->ViewQueryElement(all, 1) != 0)
        return false;
    bool seen = false;
    for (const CViewBean& view : all) {
        if (QString::fromStdString(view.strName) == name) {
            found = view;
            seen = true;
        }
    }
    return seen;
}

CustomEdit* NameEdit(ViewConfigDlg& dlg) { return dlg.findChild<CustomEdit*>("oNameEdit"); }

QStringList Expect(const QList<QString>& panes) { return QStringList(panes); }

// The expected text of a pane showing a channel. Stream 255 is the default because a dropped
// channel gets it; Batch Add stores the stream picked in its chooser and needs it given.
QString Live(CHN_ID chn, int stream = 255, int preset = 0)
{
    return Describe(ChannelRes(chn, stream, preset));
}

}  // namespace

class TstViewConfigDlg : public QObject
{
    Q_OBJECT

private slots:
    // Run around every data row as well, so views, rights and notices from one row do not carry
    // over.
    void init();
    void cleanup();

    // Filling panes.
    void batchAddFillsFromSelectedPane_data();
    void batchAddFillsFromSelectedPane();
    void batchAddStreamRule_data();
    void batchAddStreamRule();
    void droppedCheckedChannelsFill();
    void batchAddRefusals_data();
    void batchAddRefusals();
    void itemTableReachesPane();
    void treeOffersEncodingDevices();

    // Marks and selection.
    void selectingBoundPaneShowsItsResource();
    void channelMarksFollowPanes();
    void sequenceMarksFollowPanes();

    // Layout and saving.
    void smallerLayoutMovesSelection_data();
    void smallerLayoutMovesSelection();
    void invalidLayoutRefused();
    void emptyName_data();
    void emptyName();
    void newViewWithoutResources();
    void editedViewModified();
    void refusedSaveKeepsEverything();
    void deviceCodeResolved();
    void cancelStoresNothing();
    void rights_data();
    void rights();

private:
    TestSite* m_site = nullptr;
    // Collects the notice texts that the refusal tests compare.
    Notices* m_notices = nullptr;
};

void TstViewConfigDlg::init()
{
    m_site = new TestSite;
    QVERIFY(m_site->IsValid());
    // The folder is removed when init() returns, so its files serve LoadSite() and nothing after
    // it.
    QTemporaryDir dir;
    QVERIFY(LoadSite(dir));
    QCOMPARE(m_site->Login(), 0);
    m_notices = new Notices;
}

void TstViewConfigDlg::cleanup()
{
    // Deleted in the reverse order of creation, so the site outlives the notice collector.
    delete m_notices;
    delete m_site;
}

// ---- filling ----------------------------------------------------------------------------

void TstViewConfigDlg::batchAddFillsFromSelectedPane_data()
{
    // "checked" lists channels in the order they are ticked and "panes" the result by pane index,
    // so a row can show that the ticking order has no effect.
    QTest::addColumn<QString>("layoutButton");
    QTest::addColumn<int>("selected");
    QTest::addColumn<QList<qlonglong>>("checked");
    QTest::addColumn<QStringList>("panes");  // the layout's panes afterwards

    const QString e = QStringLiteral("-");
    // Five channels from the last pane of four: only that pane, the rest is dropped.
    QTest::newRow("pane 3 of 4, five channels")
        << "Screen4_1" << 3 << QList<qlonglong>{Chn(kIpc, 1), Chn(kNvr, 4), Chn(kNvr, 3), Chn(kNvr, 2), Chn(kNvr, 1)}
        << Expect({e, e, e, Live(Chn(kNvr, 1), 0)});
    // Checked in another order: the tree's order holds.
    QTest::newRow("pane 1 of 9, three channels")
        << "Screen9" << 1 << QList<qlonglong>{Chn(kIpc, 1), Chn(kNvr, 3), Chn(kNvr, 2)}
        << Expect({e, Live(Chn(kNvr, 2), 0), Live(Chn(kNvr, 3), 0), Live(Chn(kIpc, 1), 0), e, e, e, e, e});
}

void TstViewConfigDlg::batchAddFillsFromSelectedPane()
{
    QFETCH(QString, layoutButton);
    QFETCH(int, selected);
    QFETCH(QList<qlonglong>, checked);
    QFETCH(QStringList, panes);

    ViewConfigDlg dlg(nullptr);
    dlg.show();
    // The layout is chosen before the pane is pressed, because a layout change can move the
    // selection.
    dlg.findChild<QPushButton*>(layoutButton)->click();
    QCOMPARE(ShownPanes(dlg).size(), panes.size());
    Press(Pane(dlg, selected));
    for (qlonglong chn : checked)
        Check(Tree(dlg), chn);
    // Arranged before the click, since the chooser comes up while the click is being handled. The
    // shared flag tells afterwards whether it appeared.
    const auto seen = AnswerChooser(dlg, 0);
    Click(dlg, "btnPlayToWall");

    QVERIFY(*seen);
    // In the four-pane row the fill starts at pane 3 and has room for one channel: NVR channel 1,
    // first in the tree although it was ticked last.
    QCOMPARE(PaneResources(dlg, panes.size()), panes);
    // Nothing reaches the hidden panes beyond the layout.
    QCOMPARE(Tree(dlg)->BindChannels().size(), panes.size() - panes.count(QStringLiteral("-")));
    // The highlight stays; the item table shows the selected pane's new resource.
    QCOMPARE(SelectedPanes(dlg), QList<int>{selected});
    QCOMPARE(Items(dlg)->GetRowCount(), 1);
    // A completed fill clears the check marks, so a second Batch Add does not place the same
    // channels again.
    QVERIFY(Checked(Tree(dlg)).isEmpty());
    for (int i = 0; i < panes.size(); ++i) {
        const CViewRes res = Pane(dlg, i)->GetViewRes();
        QCOMPARE(Pane(dlg, i)->IsBound(), panes.at(i) != QLatin1String("-"));
        if (!Pane(dlg, i)->IsBound())
            continue;
        // The stored device code names the channel itself, never its whole device.
        CDeviceBean byCode;
        QCOMPARE(Svc()->DevGetElement(res.strDevCode, byCode), 0);
        QCOMPARE(byCode.lId, res.lChnId);
        // A pane that holds a channel has no sequence, which is stored as -1.
        QCOMPARE(res.nSeqId, -1LL);
    }
}

void TstViewConfigDlg::batchAddStreamRule_data()
{
    // The stored stream is the chosen one, lowered to the channel's last stream if it has fewer.
    // Channel 4 has two streams, numbered 0 and 1, so choosing 2 stores 1; channel 3 has three, so
    // 2 is kept.
    QTest::addColumn<int>("chosen");
    QTest::addColumn<int>("channel");  // NVR channel n has 1, 2, 3, 2 streams
    QTest::addColumn<int>("stored");

    QTest::newRow("main, one stream") << 0 << 1 << 0;
    QTest::newRow("sub, one stream") << 1 << 1 << 0;
    QTest::newRow("sub, two streams") << 1 << 2 << 1;
    QTest::newRow("third, one stream") << 2 << 1 << 0;
    QTest::newRow("third, two streams") << 2 << 4 << 1;
    QTest::newRow("third, three streams") << 2 << 3 << 2;
    QTest::newRow("main, three streams") << 0 << 3 << 0;
}

void TstViewConfigDlg::batchAddStreamRule()
{
    QFETCH(int, chosen);
    QFETCH(int, channel);
    QFETCH(int, stored);

    ViewConfigDlg dlg(nullptr);
    dlg.show();
    Press(Pane(dlg, 0));
    Check(Tree(dlg), Chn(kNvr, channel));
    AnswerChooser(dlg, chosen);
    Click(dlg, "btnPlayToWall");
    QCOMPARE(Pane(dlg, 0)->GetViewRes().nStream, stored);
}

void TstViewConfigDlg::droppedCheckedChannelsFill()
{
    ViewConfigDlg dlg(nullptr);
    dlg.show();
    Click(dlg, "Screen9");
    Press(Pane(dlg, 0));
    for (CHN_ID chn : {Chn(kIpc, 1), Chn(kNvr, 1), Chn(kNvr, 3)})
        Check(Tree(dlg), chn);

    // Pane 0 is selected but the drop lands on pane 2: filling starts at the drop target, and the
    // selection moves there too.
    QVERIFY(DropChecked(dlg, 2));
    const QString e = QStringLiteral("-");
    // Without a chooser the channels get stream 255. They follow the tree's order, with the NVR
    // channels before the IPC one although that was checked first.
    QCOMPARE(PaneResources(dlg, 9),
             Expect({e, e, Live(Chn(kNvr, 1)), Live(Chn(kNvr, 3)), Live(Chn(kIpc, 1)), e, e, e, e}));
    QVERIFY(Checked(Tree(dlg)).isEmpty());
    QCOMPARE(SelectedPanes(dlg), QList<int>{2});
    QCOMPARE(Items(dlg)->GetRowCount(), 1);
    QCOMPARE(Items(dlg)->findChild<QTableWidget*>()->item(0, PatrolList::ColChannel)->text(), QString("NVR-CH01"));
    // Sorted() orders by id value, which here puts the IPC channel between the two NVR channels,
    // unlike in the tree.
    QCOMPARE(Sorted(Tree(dlg)->BindChannels()), (QList<qlonglong>{Chn(kNvr, 1), Chn(kIpc, 1), Chn(kNvr, 3)}));
}

void TstViewConfigDlg::batchAddRefusals_data()
{
    // Each of the first two rows lacks one precondition and expects its own notice; in neither may
    // the chooser appear. The third meets both and stops at the chooser.
    QTest::addColumn<bool>("check");
    QTest::addColumn<bool>("select");
    QTest::addColumn<QString>("notice");  // "" none
    QTest::addColumn<bool>("chooser");    // a chooser came (and was cancelled)

    QTest::newRow("no checked channel") << false << true << "Please select at least one channel." << false;
    QTest::newRow("no selected pane") << true << false << "Please select a window." << false;
    QTest::newRow("chooser cancelled") << true << true << "" << true;
}

void TstViewConfigDlg::batchAddRefusals()
{
    QFETCH(bool, check);
    QFETCH(bool, select);
    QFETCH(QString, notice);
    QFETCH(bool, chooser);

    ViewConfigDlg dlg(nullptr);
    dlg.show();
    if (select)
        Press(Pane(dlg, 1));
    if (check)
        Check(Tree(dlg), Chn(kNvr, 2));
    // -1 cancels the chooser if one comes up.
    const auto seen = AnswerChooser(dlg, -1);
    Click(dlg, "btnPlayToWall");

    QCOMPARE(*seen, chooser);
    if (!notice.isEmpty())
        QTRY_COMPARE_WITH_TIMEOUT(m_notices->texts, QStringList{notice}, kServiceWaitMs);
    // A second look after things have settled catches a repeated notice, or one that arrives where
    // none is expected.
    m_notices->Settle();
    QCOMPARE(m_notices->texts, notice.isEmpty() ? QStringList() : QStringList{notice});
    QCOMPARE(PaneResources(dlg, 4), QStringList({"-", "-", "-", "-"}));
    QVERIFY(Tree(dlg)->BindChannels().isEmpty());
    // A refused or cancelled Batch Add keeps the check mark, so the operator can go on without
    // ticking the channel again.
    QCOMPARE(Checked(Tree(dlg)).size(), check ? 1 : 0);
}

void TstViewConfigDlg::itemTableReachesPane()
{
    // The two panes hold different channels and streams, so a change written to the wrong pane
    // would be noticed.
    const long long id = StoreView("Gate", 3, {{0, ChannelRes(Chn(kIpc, 1))}, {1, ChannelRes(Chn(kNvr, 3), 2)}});
    QVERIFY(id > 0);
    CViewBean view = Stored(id);
    ViewConfigDlg dlg(&view);
    dlg.show();
    Press(Pane(dlg, 0));
    QTableWidget* table = Items(dlg)->findChild<QTableWidget*>();
    QCOMPARE(table->rowCount(), 1);

    auto* stream = qobject_cast<QComboBox*>(table->cellWidget(0, PatrolList::ColStream));
    QVERIFY(stream);
    stream->setCurrentIndex(stream->findData(1));
    // setCurrentIndex() does not emit activated(), which Qt reserves for a choice by the user, so
    // it is emitted by hand.
    emit stream->activated(stream->currentIndex());
    QCOMPARE(Describe(Pane(dlg, 0)->GetViewRes()), Live(Chn(kIpc, 1), 1));

    auto* preset = qobject_cast<PresetComboBox*>(table->cellWidget(0, PatrolList::ColPreset));
    QVERIFY(preset);
    preset->showPopup();
    // Looked up with the popup already open, as when an operator picks from the list.
    const int yard = preset->findData(2);
    QVERIFY(yard >= 0);
    preset->setCurrentIndex(yard);
    preset->hidePopup();
    emit preset->activated(yard);
    // The preset joins the stream set before: editing one column must not put the other back to
    // its old value.
    QCOMPARE(Describe(Pane(dlg, 0)->GetViewRes()), Live(Chn(kIpc, 1), 1, 2));
    // The other pane is untouched, and OK stores both changes.
    QCOMPARE(Describe(Pane(dlg, 1)->GetViewRes()), Live(Chn(kNvr, 3), 2));
    Click(dlg, "btnOk");
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    QCOMPARE(Describe(Stored(id).mapRes[0]), Live(Chn(kIpc, 1), 1, 2));
}

void TstViewConfigDlg::treeOffersEncodingDevices()
{
    ViewConfigDlg dlg(nullptr);
    const QStringList tree = PanelFixture::Dump(Tree(dlg));
    // The filter matches part of a name, so "NVR-CH0" stands for all four channels of the
    // recorder. The full tree is printed if the count is wrong.
    QVERIFY2(tree.filter("NVR-CH0").size() == 4, qPrintable(tree.join('\n')));
    QVERIFY(!tree.filter("IPC-CH01").isEmpty());
    QVERIFY(!tree.filter("Face-CH01").isEmpty());  // device class 4
    QVERIFY(tree.filter("Box").isEmpty());          // device class 2
}

// ---- marks and selection ------------------------------------------------------------------

void TstViewConfigDlg::selectingBoundPaneShowsItsResource()
{
    // One pane with a channel and one with a sequence, so that both trees have a node to follow.
    const long long id = StoreView("Mixed", 3, {{0, ChannelRes(Chn(kNvr, 2))}, {1, SequenceRes(kYard)}});
    QVERIFY(id > 0);
    CViewBean view = Stored(id);
    ViewConfigDlg dlg(&view);
    dlg.show();
    QTableWidget* table = Items(dlg)->findChild<QTableWidget*>();
    CPatrolBean yard;
    QCOMPARE(Svc()->PatrolGetElement(kYard, yard), 0);
    // With a single item, the row count below could not tell a sequence from a channel.
    QVERIFY(yard.vecRes.size() > 1);

    Press(Pane(dlg, 0));
    QCOMPARE(CurrentId(Tree(dlg)), qlonglong(Chn(kNvr, 2)));
    QCOMPARE(table->rowCount(), 1);
    QCOMPARE(table->item(0, PatrolList::ColChannel)->text(), QString("NVR-CH02"));

    Press(Pane(dlg, 1));
    QCOMPARE(CurrentId(Sequences(dlg)), qlonglong(kYard));
    QCOMPARE(table->rowCount(), int(yard.vecRes.size()));

    // Pressing the current pane again brings its node back after the operator moved on.
    Press(Pane(dlg, 0));
    // Moves the tree's current node away without touching the panes. Pane 0 is still the selected
    // one, so the next press changes no selection and must restore the node all the same.
    PanelFixture::View(Tree(dlg))->setCurrentIndex(PanelFixture::IndexOf(Tree(dlg), Chn(kIpc, 1), TREE_NODE_CHN_VIDEO));
    Press(Pane(dlg, 0));
    QCOMPARE(CurrentId(Tree(dlg)), qlonglong(Chn(kNvr, 2)));
    QCOMPARE(SelectedPanes(dlg), QList<int>{0});
    // An empty pane leaves the trees alone.
    Press(Pane(dlg, 3));
    // The node of the last bound pane stays current, while the item table is emptied for the empty
    // pane.
    QCOMPARE(CurrentId(Tree(dlg)), qlonglong(Chn(kNvr, 2)));
    QCOMPARE(table->rowCount(), 0);
}

void TstViewConfigDlg::channelMarksFollowPanes()
{
    ViewConfigDlg dlg(nullptr);
    dlg.show();
    ViewConfigPanel* tree = Tree(dlg);
    const CHN_ID one = Chn(kNvr, 1), two = Chn(kNvr, 2), three = Chn(kNvr, 3);

    QVERIFY(DropChannel(dlg, 0, one));
    // BindChannels() is compared directly after each change, but the marks in the tree are updated
    // later and have to be waited for.
    QTRY_COMPARE_WITH_TIMEOUT(Marked(tree), QList<qlonglong>{one}, kServiceWaitMs);

    // Replacing the channel moves the mark.
    QVERIFY(DropChannel(dlg, 0, two));
    QCOMPARE(Sorted(tree->BindChannels()), QList<qlonglong>{two});
    QTRY_COMPARE_WITH_TIMEOUT(Marked(tree), QList<qlonglong>{two}, kServiceWaitMs);

    // Bound twice: the mark stays until both panes lose it, also when one is emptied
    // from the item table.
    QVERIFY(DropChannel(dlg, 1, two));
    // The list has one entry per pane, not per channel. Emptying pane 0 takes away one of the two,
    // and the remaining entry keeps the mark.
    QCOMPARE(Sorted(tree->BindChannels()), (QList<qlonglong>{two, two}));
    Press(Pane(dlg, 0));
    Items(dlg)->on_btnDel_clicked();
    QCOMPARE(Describe(Pane(dlg, 0)->GetViewRes()), QString("-"));
    QCOMPARE(Sorted(tree->BindChannels()), QList<qlonglong>{two});
    // Closing the pane itself has to release the channel just as deleting its item from the table
    // does.
    Pane(dlg, 1)->OnClose();
    QVERIFY(tree->BindChannels().isEmpty());
    QTRY_VERIFY_WITH_TIMEOUT(Marked(tree).isEmpty(), kServiceWaitMs);

    // A pane emptied from the item table gives its mark up.
    QVERIFY(DropChannel(dlg, 2, three));
    QTRY_COMPARE_WITH_TIMEOUT(Marked(tree), QList<qlonglong>{three}, kServiceWaitMs);
    Press(Pane(dlg, 2));
    Items(dlg)->on_btnDel_clicked();
    QVERIFY(!Pane(dlg, 2)->IsBound());
    QVERIFY(tree->BindChannels().isEmpty());
    QTRY_VERIFY_WITH_TIMEOUT(Marked(tree).isEmpty(), kServiceWaitMs);
}

void TstViewConfigDlg::sequenceMarksFollowPanes()
{
    ViewConfigDlg dlg(nullptr);
    dlg.show();
    PatrolPanel* sequences = Sequences(dlg);

    QVERIFY(DropSequence(dlg, 0, kEntrance));
    QTRY_COMPARE_WITH_TIMEOUT(Marked(sequences), QList<qlonglong>{kEntrance}, kServiceWaitMs);
    QVERIFY(DropSequence(dlg, 1, kYard));
    QTRY_COMPARE_WITH_TIMEOUT(Marked(sequences), (QList<qlonglong>{kEntrance, kYard}), kServiceWaitMs);
    // A channel replaces the sequence of pane 0.
    QVERIFY(DropChannel(dlg, 0, Chn(kIpc, 1)));
    QTRY_COMPARE_WITH_TIMEOUT(Marked(sequences), QList<qlonglong>{kYard}, kServiceWaitMs);
    // The channel that replaced the sequence must be entered in the other tree in the same step.
    QCOMPARE(Tree(dlg)->BindChannels(), QList<qlonglong>{Chn(kIpc, 1)});
    // Emptied from the item table.
    Press(Pane(dlg, 1));
    Items(dlg)->on_btnDel_clicked();
    QTRY_VERIFY_WITH_TIMEOUT(Marked(sequences).isEmpty(), kServiceWaitMs);
    // Emptying the sequence pane gives up its mark and leaves the channel of pane 0 bound.
    QCOMPARE(Tree(dlg)->BindChannels(), QList<qlonglong>{Chn(kIpc, 1)});
}

// ---- layout and saving ----------------------------------------------------------------------

void TstViewConfigDlg::smallerLayoutMovesSelection_data()
{
    QTest::addColumn<bool>("switchBack");
    QTest::newRow("saved with four panes") << false;
    QTest::newRow("back to sixteen before saving") << true;
}

void TstViewConfigDlg::smallerLayoutMovesSelection()
{
    QFETCH(bool, switchBack);
    // Panes 0 and 3 lie inside the four-pane layout, 10 and 15 outside it, so the saved view shows
    // what happens to each kind.
    const std::map<int, CViewRes> panes = {{0, ChannelRes(Chn(kNvr, 1))}, {3, ChannelRes(Chn(kNvr, 2), 1)},
                                           {10, SequenceRes(kYard)}, {15, ChannelRes(Chn(kIpc, 1), 2)}};
    const long long id = StoreView("Sixteen", 15, panes);
    QVERIFY(id > 0);
    CViewBean view = Stored(id);
    ViewConfigDlg dlg(&view);
    dlg.show();
    QCOMPARE(ShownPanes(dlg).size(), 16);
    // Pane 10 is about to be hidden by the smaller layout, so the selection cannot stay there.
    Press(Pane(dlg, 10));
    QCOMPARE(SelectedPanes(dlg), QList<int>{10});

    Click(dlg, "Screen4_1");
    QCOMPARE(ShownPanes(dlg), (QList<int>{0, 1, 2, 3}));
    // Selection falls back to pane 0, and the item table changes to that pane's one channel.
    QCOMPARE(SelectedPanes(dlg), QList<int>{0});
    QCOMPARE(Items(dlg)->GetRowCount(), 1);
    if (switchBack)
        Click(dlg, "Screen16");
    Click(dlg, "btnOk");
    QCOMPARE(dlg.result(), int(QDialog::Accepted));

    const CViewBean saved = Stored(id);
    QCOMPARE(saved.nLayout, switchBack ? 15 : 3);
    // A saved view has an entry for each of the 64 panes, bound or not, whatever its layout shows.
    QCOMPARE(int(saved.mapRes.size()), 64);
    for (const auto& entry : saved.mapRes) {
        const auto kept = panes.find(entry.first);
        // Hidden panes are left out when saving, not when the layout changes. Saved with four
        // panes, pane 10 is stored empty; after going back to sixteen first, it still has its
        // sequence.
        const bool shown = entry.first < (switchBack ? 16 : 4);
        const QString expected = kept != panes.end() && shown ? Describe(kept->second) : QString("-");
        QCOMPARE(Describe(entry.second), expected);
    }
}

void TstViewConfigDlg::invalidLayoutRefused()
{
    ViewConfigDlg dlg(nullptr);
    dlg.show();
    PlayCtrlLayout* popup = dlg.findChild<ViewLayout*>("oLayoutCtrl")->m_pPlayCtrlLayout;
    QVERIFY(popup);
    // The popup's signal is emitted directly, which lets the test send a layout that must be
    // refused as easily as a valid one. This one shows nine panes.
    emit popup->OnClickLayout(VIDEO_LAYOUT_11);
    QCOMPARE(ShownPanes(dlg).size(), 9);
    Press(Pane(dlg, 8));
    // Cleared so that the message looked for below can only come from the refused layout.
    SimControl::ClearLog();

    emit popup->OnClickLayout(VIDEO_LAYOUT_GRID);
    QVERIFY(TestSite::Logged(3, QStringLiteral("Invalid layout [21]")));
    QCOMPARE(ShownPanes(dlg).size(), 9);
    // The refusal happens before anything is touched: pane 8 stays selected and is not reset to 0,
    // as it would be by a switch to a smaller layout.
    QCOMPARE(SelectedPanes(dlg), QList<int>{8});
    NameEdit(dlg)->setText("Nine");
    Click(dlg, "btnOk");
    CViewBean saved;
    QVERIFY(FindStored("Nine", saved));
    // The refused number must not have reached the record either; the last valid layout is the one
    // saved.
    QCOMPARE(saved.nLayout, 11);
}

void TstViewConfigDlg::emptyName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("stored");
    QTest::newRow("empty") << "" << false;
    // The name is not trimmed: three blanks count as a name and are stored as three blanks.
    QTest::newRow("blanks") << "   " << true;
}

void TstViewConfigDlg::emptyName()
{
    QFETCH(QString, name);
    QFETCH(bool, stored);

    ViewConfigDlg dlg(nullptr);
    dlg.show();
    NameEdit(dlg)->setText(name);
    SimControl::ClearCalls();
    Click(dlg, "btnOk");

    QCOMPARE(Calls("ViewAddElement"), stored ? 1 : 0);
    // A refused OK leaves the dialog open; an accepted one closes it.
    QCOMPARE(dlg.isVisible(), !stored);
    if (!stored)
        QTRY_COMPARE_WITH_TIMEOUT(m_notices->texts, QStringList{"Please enter the view name."}, kServiceWaitMs);
    CViewBean found;
    QCOMPARE(FindStored(name, found), stored);
}

void TstViewConfigDlg::newViewWithoutResources()
{
    ViewConfigDlg dlg(nullptr);
    dlg.show();
    // A new view opens with the record's own layout.
    QCOMPARE(ShownPanes(dlg).size(), 4);
    NameEdit(dlg)->setText("Lobby");
    dlg.findChild<MulitLineEdit*>("oDescEdit")->setPlainText("east wing");
    SimControl::ClearCalls();
    Click(dlg, "btnOk");

    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    QCOMPARE(Calls("ViewAddElement"), 1);
    QCOMPARE(Calls("ViewModifyElement"), 0);
    CViewBean saved;
    QVERIFY(FindStored("Lobby", saved));
    QStringList empty;
    // Builds "0=-,1=-" and so on up to 63: a view without any resource is still stored with all
    // its panes listed as empty.
    for (int i = 0; i < 64; ++i)
        empty << QStringLiteral("%1=-").arg(i);
    QCOMPARE(Describe(saved), QStringLiteral("Lobby|east wing|3|1|") + empty.join(','));
}

void TstViewConfigDlg::editedViewModified()
{
    const long long id = StoreView("Front", 3, {{0, ChannelRes(Chn(kNvr, 1))}});
    QVERIFY(id > 0);
    std::list<CViewBean> before;
    QCOMPARE(Svc()->ViewQueryElement(before, 1), 0);
    CViewBean view = Stored(id);
    // Changed in the local copy alone, so finding "old" in the dialog proves that it shows the
    // record it was given and does not read the stored one.
    view.strRemarks = "old";
    ViewConfigDlg dlg(&view);
    dlg.show();
    QCOMPARE(NameEdit(dlg)->text(), QString("Front"));
    QCOMPARE(dlg.findChild<MulitLineEdit*>("oDescEdit")->toPlainText(), QString("old"));
    NameEdit(dlg)->setText("Front 2");
    QVERIFY(DropSequence(dlg, 1, kEntrance));
    // Clears the calls made while setting up, so that what is counted below comes from OK.
    SimControl::ClearCalls();
    Click(dlg, "btnOk");

    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    QCOMPARE(Calls("ViewAddElement"), 0);
    const auto modify = SimControl::CallsOf("ViewModifyElement");
    QCOMPARE(int(modify.size()), 1);
    QCOMPARE(QString::fromStdString(modify.front().args), QString::number(id));
    std::list<CViewBean> after;
    QCOMPARE(Svc()->ViewQueryElement(after, 1), 0);
    // The same number of views as before: the edit replaced the record and did not add a second
    // one under the new name.
    QCOMPARE(after.size(), before.size());
    const CViewBean saved = Stored(id);
    QCOMPARE(QString::fromStdString(saved.strName), QString("Front 2"));
    QCOMPARE(Describe(saved.mapRes.at(0)), Live(Chn(kNvr, 1)));
    QCOMPARE(Describe(saved.mapRes.at(1)), Describe(SequenceRes(kEntrance)));
    // The caller's record is not changed.
    QCOMPARE(QString::fromStdString(view.strName), QString("Front"));
}

void TstViewConfigDlg::refusedSaveKeepsEverything()
{
    ViewConfigDlg dlg(nullptr);
    dlg.show();
    NameEdit(dlg)->setText("Dock");
    QVERIFY(DropChannel(dlg, 0, Chn(kIpc, 1)));
    // Withdrawn after the dialog has been filled, so the refusal comes from the save itself.
    SimControl::Grant(9, false);  // views may not be written
    Click(dlg, "btnOk");

    // The expected notice is derived from the code the refused call returned, so the test does not
    // depend on its number or wording.
    const QString refusal = TxtErrCode::GetInstance()->GetErrorText(SimControl::CallsOf("ViewAddElement").back().result);
    QVERIFY(SimControl::CallsOf("ViewAddElement").back().result != 0);
    QTRY_COMPARE_WITH_TIMEOUT(m_notices->texts, QStringList{refusal}, kServiceWaitMs);
    QVERIFY(dlg.isVisible());
    QCOMPARE(NameEdit(dlg)->text(), QString("Dock"));
    QCOMPARE(Describe(Pane(dlg, 0)->GetViewRes()), Live(Chn(kIpc, 1)));
    CViewBean none;
    QVERIFY(!FindStored("Dock", none));

    // With the right restored, a second OK in the same dialog succeeds with nothing entered again.
    SimControl::Grant(9, true);
    Click(dlg, "btnOk");
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    CViewBean saved;
    QVERIFY(FindStored("Dock", saved));
    QCOMPARE(Describe(saved.mapRes.at(0)), Live(Chn(kIpc, 1)));
}

void TstViewConfigDlg::deviceCodeResolved()
{
    // The stored channel ids are stale; the codes decide, and a code that no longer
    // resolves leaves the stored id.
    const std::string code = "C" + std::to_string(Chn(kIpc, 1));
    // This record is never stored; the dialog works from the object alone, so the ids can be made
    // stale at will.
    CViewBean view;
    view.lId = 77;
    view.strName = "Codes";
    view.nLayout = 3;
    // The id says NVR channel 1 and the code says IPC channel 1. The pane, its caption, the tree's
    // mark and its current node must all go by the code.
    view.mapRes[0] = ChannelRes(Chn(kNvr, 1), 0, 0, code);
    view.mapRes[1] = ChannelRes(Chn(kNvr, 2), 0, 0, "gone");
    ViewConfigDlg dlg(&view);
    dlg.show();

    QCOMPARE(Pane(dlg, 0)->GetViewRes().lChnId, Chn(kIpc, 1));
    QCOMPARE(Pane(dlg, 0)->GetCaption(), QString("Live: IPC-CH01"));
    QCOMPARE(Pane(dlg, 1)->GetViewRes().lChnId, Chn(kNvr, 2));
    QCOMPARE(Sorted(Tree(dlg)->BindChannels()), (QList<qlonglong>{Chn(kIpc, 1), Chn(kNvr, 2)}));
    QTRY_COMPARE_WITH_TIMEOUT(Marked(Tree(dlg)), (QList<qlonglong>{Chn(kIpc, 1), Chn(kNvr, 2)}), kServiceWaitMs);
    Press(Pane(dlg, 0));
    QCOMPARE(CurrentId(Tree(dlg)), qlonglong(Chn(kIpc, 1)));
}

void TstViewConfigDlg::cancelStoresNothing()
{
    // One channel and one sequence, so that the edits below can replace the first and close the
    // second.
    const long long id = StoreView("Keep", 11, {{0, ChannelRes(Chn(kNvr, 1))}, {4, SequenceRes(kYard)}});
    QVERIFY(id > 0);
    const QString before = Describe(Stored(id));
    CViewBean view = Stored(id);
    {
        ViewConfigDlg dlg(&view);
        dlg.show();
        // Every kind of edit is made once before Cancel: name, remarks, a single drop, a closed
        // pane, a drop of checked channels and a layout change.
        NameEdit(dlg)->setText("Changed");
        dlg.findChild<MulitLineEdit*>("oDescEdit")->setPlainText("notes");
        QVERIFY(DropChannel(dlg, 0, Chn(kNvr, 3)));
        Pane(dlg, 4)->OnClose();
        Check(Tree(dlg), Chn(kNvr, 2));
        Check(Tree(dlg), Chn(kIpc, 1));
        QVERIFY(DropChecked(dlg, 5));
        Click(dlg, "Screen16");
        // Cleared last, so the count after the block covers Cancel and the destruction of the
        // dialog.
        SimControl::ClearCalls();
        Click(dlg, "btnCancel");
        QCOMPARE(dlg.result(), int(QDialog::Rejected));
    }
    QCOMPARE(Calls("ViewAddElement") + Calls("ViewModifyElement"), 0);
    QCOMPARE(Describe(Stored(id)), before);
    // A fresh editor on the same record starts from the record.
    ViewConfigDlg again(&view);
    QCOMPARE(NameEdit(again)->text(), QString("Keep"));
    QCOMPARE(Describe(Pane(again, 0)->GetViewRes()), Live(Chn(kNvr, 1)));
}

void TstViewConfigDlg::rights_data()
{
    QTest::addColumn<bool>("sequences");  // right 12
    QTest::addColumn<bool>("edit");       // right 11
    QTest::newRow("both") << true << true;
    QTest::newRow("no sequence tree") << false << true;
    QTest::newRow("no edit bar") << true << false;
}

void TstViewConfigDlg::rights()
{
    QFETCH(bool, sequences);
    QFETCH(bool, edit);
    // Set before the dialog is constructed, so that it is built under the rights of the row.
    SimControl::Grant(12, sequences);
    SimControl::Grant(11, edit);

    ViewConfigDlg dlg(nullptr);
    dlg.show();
    QPushButton* title = nullptr;
    // Buttons named "PanelCtrl" are told apart by their text, as the object name alone does not
    // identify the sequence title.
    for (QPushButton* button : dlg.findChildren<QPushButton*>("PanelCtrl")) {
        if (button->text() == QLatin1String("Sequence Resource"))
            title = button;
    }
    QVERIFY(title);
    QCOMPARE(title->isVisible(), sequences);
    QCOMPARE(Sequences(dlg)->isVisible(), sequences);
    // isHidden() gives the frame's own state. In the row without a sequence tree the whole panel
    // is invisible, so isVisible() would be false for the frame although the edit right is
    // granted.
    QCOMPARE(Sequences(dlg)->findChild<QFrame*>("ScenePanelFrame")->isHidden(), !edit);
    // The channel tree depends on neither right and stays in every row.
    QVERIFY(Tree(dlg)->isVisible());
}

HALVERN_TEST_MAIN(TstViewConfigDlg)
#include "tst_view_config_dlg.moc"
} // namespace tst_view_config_dlg
