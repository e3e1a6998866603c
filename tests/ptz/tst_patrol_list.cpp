// The sequence item table: the stream and preset choices it offers in each use, moving,
// checking and deleting rows, reading the rows back, and the signals to its owner.
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTableWidget>
#include <QtTest>

#include "patrol_fixture.h"
#include "patrol_list.h"
#include "preset_combo_box.h"
#include "test_main.h"
#include "test_site.h"

namespace tst_patrol_list {

using namespace PatrolFixture;

namespace {

CServiceManager* Svc() { return CServiceManager::GetInstance(); }

QTableWidget* Table(PatrolList& list) { return list.findChild<QTableWidget*>("tableWidget"); }

// Null when the cell has no stream box, as in the row of an unknown channel, so tests check the
// result before using it.
QComboBox* StreamBox(PatrolList& list, int row)
{
    return qobject_cast<QComboBox*>(Table(list)->cellWidget(row, PatrolList::ColStream));
}

// Null when the row offers no preset choice. The tests use this to tell "no box" from "a box
// without entries".
PresetComboBox* PresetBox(PatrolList& list, int row)
{
    return qobject_cast<PresetComboBox*>(Table(list)->cellWidget(row, PatrolList::ColPreset));
}

// Joins the entries with commas, so a box with one blank entry gives " " and a box with no entries
// gives an empty text. The preset cases depend on this difference.
QString Entries(const QComboBox* box)
{
    QStringList texts;
    for (int i = 0; i < box->count(); ++i)
        texts << box->itemText(i);
    return texts.join(',');
}

QStringList Names(PatrolList& list)
{
    QStringList names;
    for (int row = 0; row < Table(list)->rowCount(); ++row) {
        const QTableWidgetItem* item = Table(list)->item(row, PatrolList::ColChannel);
        // A row of an unknown channel has no item in the channel column and is shown as "-", so it
        // keeps its place in the compared list.
        names << (item ? item->text() : QString("-"));
    }
    return names;
}

QList<int> CheckedRows(PatrolList& list)
{
    QList<int> rows;
    for (int row = 0; row < Table(list)->rowCount(); ++row) {
        if (list.IsRowChecked(row))
            rows << row;
    }
    return rows;
}

// Turns the items into text such as "channel/1/0" for stream 1 and no preset, so a failed
// comparison prints readable values.
QString Describe(const std::vector<CPatrolRes>& items)
{
    QStringList out;
    for (const CPatrolRes& r : items)
        out << QString("%1/%2/%3").arg(r.lChnId).arg(r.nStream).arg(r.nPreset);
    return out.join(',');
}

// Five rows told apart by name, stream and preset.
std::vector<CPatrolRes> FiveItems()
{
    // Streams 0, 1 and 2 are Main, Sub and Third. The fourth row has a preset as well, so a move
    // that left the stream or preset box behind would give a different text from Describe().
    return {Item(Chn(kNvr, 1), 0), Item(Chn(kNvr, 2), 1), Item(Chn(kNvr, 3), 2, 0), Item(Chn(kIpc, 1), 1, 2),
            Item(Chn(kNvr, 4), 0)};
}

}  // namespace

class TstPatrolList : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void choices_data();
    void choices();
    void presetBoxRefillsWhenOpened();
    void moves_data();
    void moves();
    void checkAllFromHeader();
    void deleteRows();
    void collectStopsAtRowWithoutStream();
    void unknownChannelsAndDeviceCodes();
    void choiceSignals_data();
    void choiceSignals();

private:
    TestSite* m_site = nullptr;
    Notices* m_notices = nullptr;
};

void TstPatrolList::init()
{
    // The signal spies store the arguments by type name, and these names must be known to Qt's
    // meta type system before the spies can do so. Repeating the registration for each test does
    // no harm.
    qRegisterMetaType<CHN_ID>("CHN_ID");
    qRegisterMetaType<N_LPVOID>("N_LPVOID");
    m_site = new TestSite;
    QVERIFY(m_site->IsValid());
    // The directory is removed when init() returns, so the tests can rely only on what LoadSite
    // has taken in by then.
    QTemporaryDir dir;
    QVERIFY(LoadSite(dir));
    m_notices = new Notices;
}

void TstPatrolList::cleanup()
{
    delete m_notices;
    delete m_site;
}

// The value 255 stands for automatic stream choice. A pane's own channel offers it as "Auto". The
// other uses replace it by a real stream: a sequence item takes Sub if the channel has it and Main
// if not, and a wall window takes Main.
void TstPatrolList::choices_data()
{
    QTest::addColumn<QString>("use");        // edit: sequence editor; view/viewseq: a pane's channel or
                                             // sequence in the view editor; wall: a wall window's channel
    QTest::addColumn<qlonglong>("chn");
    QTest::addColumn<int>("stream");
    QTest::addColumn<int>("preset");
    QTest::addColumn<QString>("streams");    // entries offered
    QTest::addColumn<QString>("selected");   // "" none
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QString>("presets");    // "-" no preset choice

    // The channels differ in what they offer: the first has one stream, the second two, the others
    // three. The third gets a preset box in the editors but not on the wall, while the last one
    // gets it everywhere.
    const qlonglong one = Chn(kNvr, 1), two = Chn(kNvr, 2), flagOnly = Chn(kNvr, 3), ptz = Chn(kIpc, 1);
    QTest::newRow("edit, auto on two streams") << "edit" << two << 255 << 0 << "Main,Sub" << "Sub" << true << "-";
    QTest::newRow("edit, auto on one stream") << "edit" << one << 255 << 0 << "Main" << "Main" << true << "-";
    // The stored stream 2 would be Third, which this channel does not have. Nothing is selected
    // then, and the box does not fall back to Main, so the user has to choose.
    QTest::newRow("edit, stream the channel lacks") << "edit" << one << 2 << 0 << "Main" << "" << true << "-";
    // A new preset box holds just the stored preset, not the full list; the rest is read when the
    // box is opened.
    QTest::newRow("edit, PTZ with preset") << "edit" << ptz << 0 << 2 << "Main,Sub,Third" << "Main" << true
                                           << "2[Yard]";
    QTest::newRow("edit, PTZ without preset") << "edit" << ptz << 2 << 0 << "Main,Sub,Third" << "Third" << true
                                              << " ";
    // Preset 9 is not among the channel's presets, so the box stays empty. That differs from the
    // single blank entry shown for no preset.
    QTest::newRow("edit, preset not on the channel") << "edit" << ptz << 1 << 9 << "Main,Sub,Third" << "Sub" << true
                                                     << "";
    QTest::newRow("edit, PTZ flag only") << "edit" << flagOnly << 1 << 0 << "Main,Sub,Third" << "Sub" << true << " ";
    QTest::newRow("view, auto offered") << "view" << two << 255 << 0 << "Auto,Main,Sub" << "Auto" << true << "-";
    QTest::newRow("view, third stream") << "view" << ptz << 2 << 1 << "Auto,Main,Sub,Third" << "Third" << true
                                        << "1[Gate]";
    QTest::newRow("view, stream the channel lacks") << "view" << one << 1 << 0 << "Auto,Main" << "" << true << "-";
    QTest::newRow("view, PTZ flag only") << "view" << flagOnly << 0 << 0 << "Auto,Main,Sub,Third" << "Main" << true
                                         << " ";
    // The items of a sequence are only displayed in the view editor: the boxes show the choice but
    // are disabled, and "Auto" is not offered.
    QTest::newRow("view, sequence item auto") << "viewseq" << two << 255 << 0 << "Main,Sub" << "Sub" << false << "-";
    QTest::newRow("view, sequence item with preset") << "viewseq" << ptz << 0 << 1 << "Main,Sub,Third" << "Main"
                                                     << false << "1[Gate]";
    QTest::newRow("wall, auto on two streams") << "wall" << two << 255 << 0 << "Main,Sub" << "Main" << true << "-";
    QTest::newRow("wall, PTZ flag only") << "wall" << flagOnly << 1 << 0 << "Main,Sub,Third" << "Sub" << true << "-";
    QTest::newRow("wall, PTZ capability") << "wall" << ptz << 0 << 0 << "Main,Sub,Third" << "Main" << true << " ";
}

void TstPatrolList::choices()
{
    QFETCH(QString, use);
    QFETCH(qlonglong, chn);
    QFETCH(int, stream);
    QFETCH(int, preset);
    QFETCH(QString, streams);
    QFETCH(QString, selected);
    QFETCH(bool, enabled);
    QFETCH(QString, presets);

    PatrolList list;
    // Only the address of this variable matters. It stands for the owner that the list names again
    // in its signals.
    int owner = 0;
    if (use == "edit") {
        list.SetEditable(true);
        list.LoadItems({Item(chn, stream, preset)});
    } else {
        // The mode is set before the content is loaded, because the row's boxes are built for the
        // mode in force at that time.
        list.SetEditable(false);
        if (use == "wall")
            list.SetWallMode(true);
        CViewRes res;
        if (use == "viewseq") {
            CPatrolBean patrol;
            patrol.strName = "One";
            patrol.vecRes = {Item(chn, stream, preset)};
            QCOMPARE(Svc()->PatrolAddElement(patrol), 0);
            res.nType = 1;
            // Adding the sequence fills in its id, which the resource then refers to. With nType 1
            // the list fetches the items from the stored sequence and does not use a channel in
            // res.
            res.nSeqId = patrol.lId;
        } else {
            res.lChnId = chn;
            res.nStream = stream;
            res.nPreset = preset;
        }
        list.ShowViewRes(&owner, res);
    }

    QCOMPARE(Table(list)->rowCount(), 1);
    QComboBox* box = StreamBox(list, 0);
    QVERIFY(box);
    QCOMPARE(Entries(box), streams);
    QCOMPARE(box->currentText(), selected);
    // An empty current text could also come from a blank entry, so the index is checked too: no
    // selection means -1.
    QCOMPARE(box->currentIndex() >= 0, !selected.isEmpty());
    QCOMPARE(box->isEnabled(), enabled);
    QCOMPARE(box->objectName() == "WallCombox", use != "edit");

    PresetComboBox* presetBox = PresetBox(list, 0);
    QCOMPARE(presetBox != nullptr, presets != "-");
    if (presetBox) {
        QCOMPARE(Entries(presetBox), presets);
        // The box holds at most one entry at this point, so the selected one is entry 0, or none
        // when the box is empty.
        QCOMPARE(presetBox->currentIndex(), presetBox->count() > 0 ? 0 : -1);
        QCOMPARE(presetBox->isEnabled(), enabled);
        QCOMPARE(presetBox->GetChannel(), CHN_ID(chn));
    }

    // Buttons and the check column belong to the editable sequence only.
    const bool editing = use == "edit";
    // The list is never shown in this test, so isVisible() would be false for every button.
    // isHidden() tells whether the button itself was hidden.
    QCOMPARE(!list.findChild<QPushButton*>("btnDel")->isHidden(), editing);
    QCOMPARE(list.findChildren<QPushButton*>("IconToolBtn").size(), 4);
    for (QPushButton* button : list.findChildren<QPushButton*>("IconToolBtn"))
        QCOMPARE(!button->isHidden(), editing);
    QCOMPARE(Table(list)->isColumnHidden(PatrolList::ColCheck), !editing);
    QCOMPARE(Table(list)->verticalScrollBar()->objectName() == "TimelineScrollbarVertical", !editing);
    QCOMPARE(Table(list)->horizontalScrollBar()->objectName() == "WallScrollbarHorizontal", !editing);
    QCOMPARE(Table(list)->styleSheet().startsWith("QHeaderView::section{background: #263040;"), !editing);
}

void TstPatrolList::presetBoxRefillsWhenOpened()
{
    PatrolList list;
    list.LoadItems({Item(Chn(kIpc, 1), 0, 2)});
    PresetComboBox* box = PresetBox(list, 0);
    QCOMPARE(Entries(box), QString("2[Yard]"));
    // The preset is added after the row was built, so it can only appear if opening the box asks
    // the service again.
    CResourceBean added(7, "Dock");
    QCOMPARE(Svc()->PtzSetPreset(Chn(kIpc, 1), added), 0);

    list.show();
    box->showPopup();
    // Opening replaces the single entry by the blank one and all current presets, including the
    // new 7. The stored choice must be selected again afterwards, or merely looking at the list
    // would change the sequence.
    QCOMPARE(Entries(box), QString(" ,1[Gate],2[Yard],7[Dock]"));
    QCOMPARE(box->currentText(), QString("2[Yard]"));
    box->hidePopup();
    std::vector<CPatrolRes> items;
    QVERIFY(list.CollectItems(items));
    QCOMPARE(Describe(items), QString("%1/0/2").arg(Chn(kIpc, 1)));
}

// The order column names the original rows from top to bottom. Moving the third row to the top
// gives 2, 0, 1, 3, 4, and its check goes along to row 0.
void TstPatrolList::moves_data()
{
    QTest::addColumn<QList<int>>("checked");
    QTest::addColumn<QString>("button");    // its text
    QTest::addColumn<QList<int>>("order");     // the original rows in their new order
    QTest::addColumn<QList<int>>("checkedAfter");
    QTest::addColumn<bool>("notice");

    const QList<int> same = {0, 1, 2, 3, 4};
    QTest::newRow("top from the third row") << QList<int>{2} << "Top" << QList<int>{2, 0, 1, 3, 4} << QList<int>{0}
                                            << false;
    QTest::newRow("bottom from the second row") << QList<int>{1} << "Bottom" << QList<int>{0, 2, 3, 4, 1}
                                                << QList<int>{4} << false;
    QTest::newRow("up from the fourth row") << QList<int>{3} << "Up" << QList<int>{0, 1, 3, 2, 4} << QList<int>{2}
                                            << false;
    QTest::newRow("down from the first row") << QList<int>{0} << "Down" << QList<int>{1, 0, 2, 3, 4}
                                             << QList<int>{1} << false;
    // A row that is already at the end it should move to stays there, without a notice. A notice
    // appears only when the number of checked rows is not one.
    QTest::newRow("up on the first row") << QList<int>{0} << "Up" << same << QList<int>{0} << false;
    QTest::newRow("top on the first row") << QList<int>{0} << "Top" << same << QList<int>{0} << false;
    QTest::newRow("down on the last row") << QList<int>{4} << "Down" << same << QList<int>{4} << false;
    QTest::newRow("bottom on the last row") << QList<int>{4} << "Bottom" << same << QList<int>{4} << false;
    QTest::newRow("two checked, up") << QList<int>{1, 3} << "Up" << same << QList<int>{1, 3} << true;
    QTest::newRow("none checked, top") << QList<int>{} << "Top" << same << QList<int>{} << true;
}

void TstPatrolList::moves()
{
    QFETCH(QList<int>, checked);
    QFETCH(QString, button);
    QFETCH(QList<int>, order);
    QFETCH(QList<int>, checkedAfter);
    QFETCH(bool, notice);

    PatrolList list;
    const std::vector<CPatrolRes> items = FiveItems();
    list.LoadItems(items);
    // The names are taken before the click, because the expected order is built from the original
    // rows.
    const QStringList names = Names(list);
    for (int row : checked)
        list.SetRowChecked(row, true);

    QPushButton* target = nullptr;
    // The move buttons share one object name, so the wanted one is found by its text.
    for (QPushButton* b : list.findChildren<QPushButton*>()) {
        if (b->text() == button)
            target = b;
    }
    QVERIFY(target);
    target->click();
    m_notices->Settle();

    QStringList expectedNames;
    std::vector<CPatrolRes> expectedItems;
    for (int row : order) {
        expectedNames << names.at(row);
        expectedItems.push_back(items.at(size_t(row)));
    }
    QCOMPARE(Names(list), expectedNames);
    QCOMPARE(CheckedRows(list), checkedAfter);
    // Each row's stream and preset choices travelled with it.
    std::vector<CPatrolRes> collected;
    // CollectItems reads the boxes in the table and not the items that were loaded, so this proves
    // that the widgets moved together with the names.
    QVERIFY(list.CollectItems(collected));
    QCOMPARE(Describe(collected), Describe(expectedItems));
    QCOMPARE(m_notices->texts, notice ? QStringList{"Please select one item."} : QStringList());
}

void TstPatrolList::checkAllFromHeader()
{
    PatrolList list;
    QHeaderView* header = Table(list)->horizontalHeader();
    emit header->sectionClicked(0);  // an empty table counts as all checked
    list.LoadItems(FiveItems());
    list.SetRowChecked(1, true);
    // One row of five is checked, which is not all, so the click checks the rest. The same click
    // clears them once all five are checked, and a click on another column changes nothing.
    emit header->sectionClicked(0);
    QCOMPARE(CheckedRows(list), QList<int>({0, 1, 2, 3, 4}));
    emit header->sectionClicked(1);
    QCOMPARE(CheckedRows(list), QList<int>({0, 1, 2, 3, 4}));
    emit header->sectionClicked(0);
    QCOMPARE(CheckedRows(list), QList<int>());
}

void TstPatrolList::deleteRows()
{
    // Editable sequence: the checked rows go, and nothing is signalled.
    PatrolList list;
    QSignalSpy deleted(&list, &PatrolList::delete_all);
    QPushButton* del = list.findChild<QPushButton*>("btnDel");
    // The first click meets an empty table and the second a full one without checks. Each gives
    // the same notice, hence two texts below.
    del->click();
    list.LoadItems(FiveItems());
    del->click();
    list.SetRowChecked(1, true);
    // Rows 1 and 3 are chosen with a row between them. Removing row 1 first moves the later rows
    // up by one, so a loop that did not allow for this would then remove the wrong row. Rows 0, 2
    // and 4 must be left.
    list.SetRowChecked(3, true);
    del->click();
    m_notices->Settle();
    QCOMPARE(m_notices->texts, QStringList({"Please select at least one item.", "Please select at least one item."}));
    QCOMPARE(Names(list), QStringList({"NVR-CH01", "NVR-CH03", "NVR-CH04"}));
    QCOMPARE(deleted.count(), 0);

    // Read-mostly: everything goes and the owner hears of it.
    PatrolList pane;
    pane.SetEditable(false);
    int owner = 0;
    CViewRes res;
    res.lChnId = Chn(kNvr, 2);
    pane.ShowViewRes(&owner, res);
    QSignalSpy paneDeleted(&pane, &PatrolList::delete_all);
    // The button is hidden in this mode, so the slot is called directly, as an owner would do. No
    // check is needed: the whole content goes.
    pane.on_btnDel_clicked();
    QCOMPARE(Table(pane)->rowCount(), 0);
    QCOMPARE(paneDeleted.count(), 1);
    // The signal returns the pointer given to ShowViewRes, which lets an owner with several lists
    // tell which one was emptied.
    QCOMPARE(paneDeleted.at(0).at(0).value<void*>(), static_cast<void*>(&owner));
}

void TstPatrolList::collectStopsAtRowWithoutStream()
{
    PatrolList list;
    list.resize(600, 200);
    std::vector<CPatrolRes> items = {Item(Chn(kNvr, 2), 1), Item(Chn(kNvr, 1), 2)};  // one stream: no "Third"
    // The extra rows make the table much taller than its window, so that scrolling to a row can be
    // observed.
    for (int i = 0; i < 40; ++i)
        items.push_back(Item(Chn(kNvr, 4), 0));
    list.LoadItems(items);
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    QTableWidget* table = Table(list);
    QTableWidgetItem* bad = table->item(1, PatrolList::ColChannel);
    // The bad row must start outside the visible part. Otherwise the check after CollectItems
    // would pass without any scrolling.
    QVERIFY(!table->viewport()->rect().intersects(table->visualItemRect(bad)));

    // The vector starts with an item that is not in the table, to show that CollectItems empties
    // it first. After the failure it holds only row 0, the one before the bad row, so a caller
    // must not use it when the result is false.
    std::vector<CPatrolRes> collected = {Item(Chn(kIpc, 1), 0)};
    QVERIFY(!list.CollectItems(collected));
    QCOMPARE(Describe(collected), QString("%1/1/0").arg(Chn(kNvr, 2)));
    // The table scrolls to the row that needs a choice, so the user sees what the notice is about.
    QTRY_VERIFY_WITH_TIMEOUT(table->viewport()->rect().intersects(table->visualItemRect(bad)), kServiceWaitMs);
    m_notices->Settle();
    QCOMPARE(m_notices->texts, QStringList{"Please select a stream type."});
    QCOMPARE(m_notices->types, QList<int>{0});
}

void TstPatrolList::unknownChannelsAndDeviceCodes()
{
    PatrolList list;
    const CHN_ID ptz = Chn(kIpc, 1);
    list.LoadItems({Item(Chn(kNvr, 99), 0),                                  // not known
                    Item(Chn(kNvr, 1), 0, 0, "C" + std::to_string(ptz)),     // the code wins
                    Item(Chn(kNvr, 1), 0, 0, "NO-SUCH-CODE"),                // channel 0: not known
                    Item(Chn(kNvr, 4), 1)});
    QTableWidget* table = Table(list);
    QCOMPARE(table->rowCount(), 4);
    QCOMPARE(Names(list), QStringList({"-", "IPC-CH01", "-", "NVR-CH04"}));
    // An unknown channel keeps its row and check box, so it can still be checked and deleted, but
    // it gets no stream or preset box.
    for (int row : {0, 2}) {
        QVERIFY(qobject_cast<QCheckBox*>(table->cellWidget(row, PatrolList::ColCheck)));
        QVERIFY(!StreamBox(list, row));
        QVERIFY(!PresetBox(list, row));
    }
    // The 64-bit channel id is kept whole.
    QCOMPARE(table->item(1, PatrolList::ColChannel)->data(Qt::UserRole).toLongLong(), qlonglong(ptz));
    QVERIFY(PresetBox(list, 1));

    std::vector<CPatrolRes> items;
    QVERIFY(list.CollectItems(items));
    // Rows without a known channel are left out of the result and do not make it fail, unlike a
    // row with a missing stream choice. Four rows give two items here.
    QCOMPARE(Describe(items), QString("%1/0/0,%2/1/0").arg(ptz).arg(Chn(kNvr, 4)));

    // Unknown rows take part in moves by their check box only.
    list.SetRowChecked(0, true);
    list.on_btnDown_clicked();
    QCOMPARE(CheckedRows(list), QList<int>{1});
    QCOMPARE(Names(list), QStringList({"-", "IPC-CH01", "-", "NVR-CH04"}));
    // Loading and moving unknown rows must not reach the code that logs this message. Only the two
    // direct calls below do, on rows without a channel item, and they must return without creating
    // a box.
    QVERIFY(TestSite::Logged(4, "pItem is null") == false);
    list.SetStreamCell(0, 0);
    list.SetPresetCell(2, 0);
    QVERIFY(TestSite::Logged(4, "pItem is null"));
    QVERIFY(!StreamBox(list, 0));
}

void TstPatrolList::choiceSignals_data()
{
    QTest::addColumn<QString>("box");     // stream or preset
    QTest::addColumn<int>("extra");       // data of an entry added last; 0: none added
    QTest::addColumn<int>("expected");

    // The last entry is chosen: "Third" of the streams, "2[Yard]" of the presets.
    QTest::newRow("stream chosen") << "stream" << 0 << 2;
    // A negative value in the box is reported as automatic, 255, for a stream, and as no preset,
    // 0, for a preset.
    QTest::newRow("stream with negative data") << "stream" << -3 << 255;
    QTest::newRow("preset chosen") << "preset" << 0 << 2;
    QTest::newRow("preset with negative data") << "preset" << -1 << 0;
}

void TstPatrolList::choiceSignals()
{
    QFETCH(QString, box);
    QFETCH(int, extra);
    QFETCH(int, expected);

    PatrolList list;
    list.SetEditable(false);
    int owner = 0;
    CViewRes res;
    res.lChnId = Chn(kIpc, 1);
    // The stream box starts on "Auto", its first entry, so the End key really changes the
    // selection.
    res.nStream = 255;
    list.ShowViewRes(&owner, res);
    list.show();
    // The spies are attached after the content is loaded, so they count only what the key press
    // causes.
    QSignalSpy streams(&list, &PatrolList::change_stream);
    QSignalSpy presets(&list, &PatrolList::change_preset);

    QComboBox* target = box == "stream" ? StreamBox(list, 0) : static_cast<QComboBox*>(PresetBox(list, 0));
    QVERIFY(target && target->isEnabled());
    if (box == "preset") {
        target->showPopup();  // opening lists every preset
        target->hidePopup();
    }
    // The extra entry is added after the popup was opened, because opening refills the preset box
    // and would remove it.
    if (extra != 0)
        target->addItem("extra", extra);
    target->setFocus();
    // A key press goes the way of a user's choice. End selects the last entry, which is the extra
    // one when there is one.
    QTest::keyClick(target, Qt::Key_End);

    QSignalSpy& fired = box == "stream" ? streams : presets;
    QSignalSpy& silent = box == "stream" ? presets : streams;
    QCOMPARE(fired.count(), 1);
    QCOMPARE(silent.count(), 0);
    QCOMPARE(fired.at(0).at(0).value<void*>(), static_cast<void*>(&owner));
    if (box == "stream") {
        QCOMPARE(fired.at(0).at(1).toInt(), expected);
    } else {
        // The preset signal also carries the channel id, read as 64 bits, and the preset comes
        // third. The stream signal has the stream right after the owner.
        QCOMPARE(fired.at(0).at(1).toLongLong(), qlonglong(Chn(kIpc, 1)));
        QCOMPARE(fired.at(0).at(2).toInt(), expected);
    }
}

HALVERN_TEST_MAIN(TstPatrolList)
#include "tst_patrol_list.moc"
} // namespace tst_patrol_list
