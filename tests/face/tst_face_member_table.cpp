// The member table: its cells, checks that belong to member ids, sorting that reorders the
// page's own list, the icon squares and their hit test, and hover and press on the icons,
// which rows beyond the 32nd never answer.
#include <QAbstractItemModelTester>
#include <QHeaderView>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QToolTip>
#include <QtTest>

#include "face_lib_member_delegate.h"
#include "face_lib_member_view_ex.h"
#include "face_lib_memeber_model.h"
#include "test_main.h"
#include "test_site.h"

namespace tst_face_member_table {

namespace {

// One width per model column, read by index up to ColCount in Table. They add up to 1270 px, less
// than the 1300 px Show gives the view, with the operation column last at 150. A column added to
// the model needs a width here, or the loop in Table reads past the end.
const int kWidths[] = {20, 100, 80, 120, 150, 150, 100, 100, 100, 100, 100, 150};

// Returns a heap object the caller must take over; the tests append it to Table::members, whose
// destructor deletes it. Gender 1 is the default and shows as "Male" in cellTexts.
CFaceInfo* Member(long long id, const char* name, int gender = 1)
{
    auto* m = new CFaceInfo;
    m->lId = id;
    m->strName = name;
    m->nGender = gender;
    return m;
}

// The table as the library page builds it, over a list the fixture owns.
struct Table {
    // Row i gets id i + 1 and a two-digit name, so row 0 is id 1, "Member 01". The checks below
    // lean on that offset whenever they compare row numbers with checked ids. A count of 0 leaves
    // an empty list for tests that bring their own members.
    explicit Table(int count)
    {
        for (int i = 0; i < count; ++i)
            members << Member(i + 1, QStringLiteral("Member %1").arg(i + 1, 2, 10, QLatin1Char('0')).toUtf8().constData());
        // The model takes the address of the list, not the list itself. Tests can therefore append
        // to members directly, but must call RefreshModel afterwards so that the model takes note
        // of the new rows.
        model = new FaceLibMemeberModel(&view, &members);
        view.setModel(model);
        view.setItemDelegate(new FaceLibMemberDelegate(&view, &view));
        for (int c = 0; c < FaceLibMemeberModel::ColCount; ++c)
            view.setColumnWidth(c, kWidths[c]);
    }
    ~Table()
    {
        // The order matters: the model goes while the view and the list it was given still exist,
        // then the members are freed. The view and the list themselves are destroyed after this
        // body has run.
        delete model;
        qDeleteAll(members);
    }
    // Shown and painted, so that every row in view has its operation rectangle.
    bool Show(int height)
    {
        view.resize(1300, height);
        view.show();
        if (!QTest::qWaitForWindowExposed(&view))
            return false;
        // repaint() paints before it returns, where update() would just queue a paint event. The
        // callers read the operation rectangles straight after Show, so the painting must be over
        // by then.
        view.viewport()->repaint();
        return true;
    }
    // Reads the page's list rather than the model, which lets sortKeepsChecks prove that sorting
    // moves the members themselves and not just the rows on screen.
    QStringList Names() const
    {
        QStringList names;
        for (const CFaceInfo* m : members)
            names << QString::fromUtf8(m->strName.c_str());
        return names;
    }
    // Sends the move straight to the viewport with no button held. sendEvent returns after the
    // event is handled, so hover state and cursor can be compared on the next line. The position
    // is in viewport coordinates, as Cell returns it.
    void Move(const QPoint& pos)
    {
        QMouseEvent event(QEvent::MouseMove, pos, view.viewport()->mapToGlobal(pos), Qt::NoButton, Qt::NoButton,
            Qt::NoModifier);
        QApplication::sendEvent(view.viewport(), &event);
    }
    // Presses without releasing. The tests look at the signals before they send the release, which
    // shows that the icons answer on the press.
    void Press(const QPoint& pos) { QTest::mousePress(view.viewport(), Qt::LeftButton, Qt::NoModifier, pos); }
    // The operation cell as the view lays it out, in viewport coordinates. hoverAndPress holds it
    // against OperationRect, the rectangle known from painting.
    QRect Cell(int row) const { return view.visualRect(model->index(row, FaceLibMemberViewEx::kOperationColumn)); }

    // Owns the members, and its order is the row order. Sorting changes this very list, so a row
    // number taken before a sort may mean another member after it.
    QList<CFaceInfo*> members;
    FaceLibMemberViewEx view;
    FaceLibMemeberModel* model = nullptr;
};

}  // namespace

// Qt Test runs the private slots in the order of declaration and feeds a slot from the function of
// the same name ending in _data. The slots that need a table build their own, so checks, hover and
// selection do not carry over.
class TstFaceMemberTable : public QObject
{
    Q_OBJECT

private slots:
    void cellTexts();
    void checkAll_data();
    void checkAll();
    void sortKeepsChecks();
    void iconGeometry_data();
    void iconGeometry();
    void hoverAndPress();
    void rowsBeyond32();
};

void TstFaceMemberTable::cellTexts()
{
    Table table(0);
    // Attached while the table is still empty, so that the signals of the later refreshes are
    // checked for consistency too. In QtTest mode a broken model rule fails the test. Declared
    // after the table, it is destroyed before the model it watches.
    QAbstractItemModelTester tester(table.model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // The id has bit 32 set and 7 in its low 32 bits, which the shared check at the end of this
    // test relies on.
    CFaceInfo* full = Member(0x100000007LL, "Zhang Wei", 1);
    full->strBirth = "1990/12/5";
    full->strCountry = "China";
    full->strProvince = "Guangdong";
    full->strCity = "Shenzhen";
    full->strIdNo = "440300199012050011";
    // Property key k shows in column k + 5: key 1 in column 6, key 5 in column 10. Key 3 is
    // present but empty and keys 2 and 4 are absent, which gives an empty string in the first case
    // and no value in the second.
    full->mapProperty = {{1, "One"}, {3, ""}, {5, "Five"}};
    CFaceInfo* sparse = Member(8, "Anna", 0);
    sparse->strCity = "Suzhou";
    CFaceInfo* other = Member(9, "\xe6\x9d\x8e\xe9\x9b\xb7", 7);  // UTF-8 name
    table.members << full << sparse << other;
    // The rows were appended behind the model's back; this call makes them visible to it.
    table.model->RefreshModel();

    QCOMPARE(table.model->columnCount(), 12);
    QStringList headers;
    for (int c = 0; c < 12; ++c)
        headers << table.model->headerData(c, Qt::Horizontal).toString();
    QCOMPARE(headers, QStringList({"√", "Name", "Gender", "Date of Birth", "Native Place", "ID No.", "", "", "", "",
                          "", "Operation"}));
    // "-": no value at all (a missing attribute, the operation column).
    auto row = [&table](int r) {
        QStringList texts;
        for (int c = 0; c < 12; ++c) {
            // Validity is tested before the text, because an invalid value would also turn into an
            // empty string and hide the difference between an empty and a missing attribute.
            const QVariant v = table.model->index(r, c).data();
            texts << (v.isValid() ? v.toString() : QStringLiteral("-"));
        }
        return texts;
    };
    QCOMPARE(row(0), QStringList({"", "Zhang Wei", "Male", "1990/12/5", "China Guangdong Shenzhen",
                         "440300199012050011", "One", "-", "", "-", "Five", "-"}));
    // The three parts of the native place are joined by single spaces even when empty, so a city
    // alone comes out with two spaces before it.
    QCOMPARE(row(1), QStringList({"", "Anna", "Female", "", "  Suzhou", "", "-", "-", "-", "-", "-", "-"}));
    // mid(1, 2) keeps the name and gender columns. Gender 7 reads "Male" just as 1 does, while 0
    // above reads "Female".
    QCOMPARE(row(2).mid(1, 2), QStringList({QString::fromUtf8("\xe6\x9d\x8e\xe9\x9b\xb7"), "Male"}));
    const QModelIndex cell = table.model->index(0, 4);
    QCOMPARE(cell.data(Qt::TextAlignmentRole).toInt(), int(Qt::AlignCenter));
    // The user role hands out the whole 64-bit id, unlike the checks, which are kept as int.
    QCOMPARE(cell.data(Qt::UserRole).toLongLong(), 0x100000007LL);
    QCOMPARE(table.model->index(0, 0).data(Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
    QVERIFY(!cell.data(Qt::CheckStateRole).isValid());
    // Three members fill rows 0 to 2, so row 3 is the first one past the end and must yield no
    // value.
    QVERIFY(!table.model->index(3, 1).data().isValid());
    // Only the check role of column 0 changes anything.
    QVERIFY(!table.model->setData(cell, Qt::Checked, Qt::CheckStateRole));
    QVERIFY(!table.model->setData(table.model->index(0, 0), Qt::Checked, Qt::DisplayRole));
    QVERIFY(table.model->Ticks().Ids().isEmpty());
    // Members whose ids share the low 32 bits share one check.
    CFaceInfo* twin = Member(7, "Twin");
    table.members << twin;
    table.model->RefreshModel();
    QVERIFY(table.model->setData(table.model->index(0, 0), Qt::Checked, Qt::CheckStateRole));
    // 0x100000007 reduced to int is 7, so ticking row 0 records id 7. Row 3 holds the twin with id
    // 7 and reads as checked although nobody ticked it.
    QCOMPARE(table.model->Ticks().Ids(), QList<int>({7}));
    QCOMPARE(table.model->index(3, 0).data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
}

void TstFaceMemberTable::checkAll_data()
{
    QTest::addColumn<int>("members");
    QTest::addColumn<QList<int>>("checkedRows");  // set through setData, in order
    QTest::addColumn<QList<int>>("hiddenRows");
    QTest::addColumn<QList<int>>("expected");     // ids after CheckAll

    QTest::newRow("none checked: all") << 3 << QList<int>() << QList<int>() << QList<int>({1, 2, 3});
    QTest::newRow("some checked: all") << 3 << QList<int>({2}) << QList<int>() << QList<int>({1, 2, 3});
    QTest::newRow("all checked: none") << 3 << QList<int>({0, 1, 2}) << QList<int>() << QList<int>();
    // Three setData calls on a three-row page, yet just two distinct rows are checked. Counting
    // calls instead of distinct ids would take the page for fully checked and clear it.
    QTest::newRow("a row checked twice: all") << 3 << QList<int>({0, 0, 1}) << QList<int>() << QList<int>({1, 2, 3});
    // Rows 1 and 3 hold ids 2 and 4; with them hidden, ids 1 and 3 are left to check.
    QTest::newRow("hidden rows stay out") << 4 << QList<int>() << QList<int>({1, 3}) << QList<int>({1, 3});
    // Ids 1 and 3 are checked and id 2 is hidden. Two checks against three members do not count as
    // all checked, so the shown rows are checked again rather than cleared.
    QTest::newRow("all shown checked, some hidden: shown again") << 3 << QList<int>({0, 2}) << QList<int>({1})
                                                               << QList<int>({1, 3});
    QTest::newRow("empty page") << 0 << QList<int>() << QList<int>() << QList<int>();
}

void TstFaceMemberTable::checkAll()
{
    QFETCH(int, members);
    QFETCH(QList<int>, checkedRows);
    QFETCH(QList<int>, hiddenRows);
    QFETCH(QList<int>, expected);
    Table table(members);
    // The rows are checked before any is hidden. An index outside the page would make setData
    // check nothing, so the data rows must stay below the member count.
    for (int row : checkedRows)
        table.model->setData(table.model->index(row, 0), Qt::Checked, Qt::CheckStateRole);
    for (int row : hiddenRows)
        table.view.setRowHidden(row, true);
    table.model->CheckAll();
    // Ids are compared as a list, so their order counts: with row 2 ticked first, the result must
    // still read 1, 2, 3.
    QCOMPARE(table.model->Ticks().Ids(), expected);
    for (int row = 0; row < members; ++row)
        QCOMPARE(table.model->index(row, 0).data(Qt::CheckStateRole).toInt(),
            int(expected.contains(row + 1) ? Qt::Checked : Qt::Unchecked));
    // Pressed again with all of them checked: none.
    if (!expected.isEmpty() && expected.size() == members) {
        // Reached when the first CheckAll left the whole page checked. Data rows with hidden
        // members expect fewer ids than members and skip this step, as does the empty page.
        table.model->CheckAll();
        QVERIFY(table.model->Ticks().Ids().isEmpty());
    }
}

void TstFaceMemberTable::sortKeepsChecks()
{
    Table table(0);
    QAbstractItemModelTester tester(table.model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // The lower-case "alice" tells the two kinds of order apart: ignoring case she comes first,
    // while a plain byte comparison would put her after "Dave".
    const QList<CFaceInfo*> original{Member(1, "Carol"), Member(2, "alice"), Member(3, "Bob"), Member(4, "Dave")};
    table.members = original;
    table.model->RefreshModel();
    table.model->setData(table.model->index(0, 0), Qt::Checked, Qt::CheckStateRole);  // Carol
    table.model->setData(table.model->index(3, 0), Qt::Checked, Qt::CheckStateRole);  // Dave

    // The check and operation columns have no text: no order changes.
    for (int column : {0, 11}) {
        // Each call asks the model to sort by a column that holds no names; the list must come out
        // in the order it went in.
        table.view.sortByColumn(column, Qt::AscendingOrder);
        QCOMPARE(table.Names(), QStringList({"Carol", "alice", "Bob", "Dave"}));
    }
    table.view.sortByColumn(1, Qt::AscendingOrder);
    // The page's own list is reordered, so its picture grid follows.
    QCOMPARE(table.Names(), QStringList({"alice", "Bob", "Carol", "Dave"}));
    // Carol and Dave were checked in rows 0 and 3 and now sit in rows 2 and 3. Checks tied to row
    // numbers would give alice and Dave instead.
    QStringList checked;
    for (int row = 0; row < 4; ++row)
        if (table.model->index(row, 0).data(Qt::CheckStateRole).toInt() == Qt::Checked)
            checked << table.model->index(row, 1).data().toString();
    QCOMPARE(checked, QStringList({"Carol", "Dave"}));
    table.view.sortByColumn(1, Qt::DescendingOrder);
    QCOMPARE(table.Names(), QStringList({"Dave", "Carol", "Bob", "alice"}));
    QCOMPARE(table.members.size(), 4);
}

// The expected squares follow from the cell: the left margin is (width - 52) / 2 and the top
// margin (height - 24) / 2, in integer division. For 150 x 30 that is 49 and 3. The delete square
// starts at width - margin - 25, so 150 gives 76 and 151 gives 77, and an odd pixel widens the gap
// between the squares.
void TstFaceMemberTable::iconGeometry_data()
{
    QTest::addColumn<QRect>("cell");
    QTest::addColumn<QRect>("edit");
    QTest::addColumn<QRect>("del");
    QTest::addColumn<QList<QPoint>>("onEdit");
    QTest::addColumn<QList<QPoint>>("onDel");
    QTest::addColumn<QList<QPoint>>("onNone");

    // 150 x 30: h 49, v 3; the squares 3 px apart; borders and the gap answer nothing.
    QTest::newRow("150 x 30") << QRect(0, 0, 150, 30) << QRect(49, 3, 24, 24) << QRect(76, 3, 24, 24)
                              << QList<QPoint>({{50, 4}, {72, 25}, {60, 15}})
                              << QList<QPoint>({{77, 4}, {99, 25}, {88, 15}})
                              << QList<QPoint>({{49, 15}, {60, 3}, {60, 26}, {73, 15}, {75, 15}, {76, 15},
                                     {100, 15}, {10, 15}, {140, 15}});
    // Odd width minus 52: 4 px apart.
    QTest::newRow("151 x 30") << QRect(0, 0, 151, 30) << QRect(49, 3, 24, 24) << QRect(77, 3, 24, 24)
                              << QList<QPoint>({{50, 15}, {72, 15}}) << QList<QPoint>({{78, 15}, {100, 15}})
                              << QList<QPoint>({{73, 15}, {76, 15}, {77, 15}, {101, 15}});
    // A cell elsewhere in the view, a stretched last column and a taller row.
    QTest::newRow("offset, wide, tall") << QRect(820, 60, 300, 41) << QRect(944, 68, 24, 24)
                                        << QRect(971, 68, 24, 24) << QList<QPoint>({{945, 69}, {967, 91}})
                                        << QList<QPoint>({{972, 69}, {994, 91}})
                                        << QList<QPoint>({{944, 80}, {945, 68}, {945, 92}, {968, 80}, {971, 80},
                                               {995, 80}});
    // Never painted: the null rectangle answers nothing.
    QTest::newRow("null") << QRect() << QRect(-26, -12, 24, 24) << QRect(1, -12, 24, 24) << QList<QPoint>()
                          << QList<QPoint>() << QList<QPoint>({{-10, 0}, {5, 0}, {0, 0}});
}

// The geometry functions are static and take the cell as an argument, so no view has to be shown.
// The message of a failed hit test carries the point, since one data row tries several of them.
void TstFaceMemberTable::iconGeometry()
{
    QFETCH(QRect, cell);
    QFETCH(QRect, edit);
    QFETCH(QRect, del);
    QFETCH(QList<QPoint>, onEdit);
    QFETCH(QList<QPoint>, onDel);
    QFETCH(QList<QPoint>, onNone);
    QCOMPARE(FaceLibMemberViewEx::EditIconRect(cell), edit);
    QCOMPARE(FaceLibMemberViewEx::DelIconRect(cell), del);
    for (const QPoint& p : onEdit)
        QVERIFY2(FaceLibMemberViewEx::HitTest(cell, p) == FaceLibMemberViewEx::BtnEdit, qPrintable(QString::number(p.x())));
    for (const QPoint& p : onDel)
        QVERIFY2(FaceLibMemberViewEx::HitTest(cell, p) == FaceLibMemberViewEx::BtnDel, qPrintable(QString::number(p.x())));
    for (const QPoint& p : onNone)
        QVERIFY2(FaceLibMemberViewEx::HitTest(cell, p) == FaceLibMemberViewEx::BtnNone,
            qPrintable(QStringLiteral("%1,%2").arg(p.x()).arg(p.y())));
}

void TstFaceMemberTable::hoverAndPress()
{
    Table table(3);
    QVERIFY(table.Show(300));
    // Each painted row must have recorded the same rectangle the view computes for its operation
    // cell; otherwise the points taken from Cell below would miss the icons.
    for (int row = 0; row < 3; ++row)
        QCOMPARE(table.view.OperationRect(row), table.Cell(row));
    // There are three rows, so row 3 was not painted and its rectangle is null.
    QCOMPARE(table.view.OperationRect(3), QRect());
    const QRect cell = table.Cell(1);
    const QPoint edit = FaceLibMemberViewEx::EditIconRect(cell).center();
    const QPoint del = FaceLibMemberViewEx::DelIconRect(cell).center();

    table.Move(edit);
    QCOMPARE(table.view.HoverRow(), 1);
    QCOMPARE(table.view.ButtonState(1), int(FaceLibMemberViewEx::BtnEdit));
    QCOMPARE(table.view.cursor().shape(), Qt::PointingHandCursor);
    // The tip's text is polled with a timeout instead of being compared once, because showing and
    // hiding a tip need not be finished when the move returns.
    QTRY_COMPARE_WITH_TIMEOUT(QToolTip::text(), QStringLiteral("Edit"), kServiceWaitMs);
    table.Move(del);
    QCOMPARE(table.view.ButtonState(1), int(FaceLibMemberViewEx::BtnDel));
    QTRY_COMPARE_WITH_TIMEOUT(QToolTip::text(), QStringLiteral("Delete"), kServiceWaitMs);
    // Between the icons: nothing lit, arrow, no tip.
    table.Move(QPoint(cell.center().x(), cell.center().y()));
    // In a cell 150 px wide the centre is at x 74. The edit square ends at 72 and the delete
    // square begins at 76, so this point falls into the gap.
    QCOMPARE(table.view.ButtonState(1), int(FaceLibMemberViewEx::BtnNone));
    QCOMPARE(table.view.cursor().shape(), Qt::ArrowCursor);
    QTRY_VERIFY_WITH_TIMEOUT(!QToolTip::isVisible(), kServiceWaitMs);
    // Another row clears the last one's state.
    table.Move(FaceLibMemberViewEx::EditIconRect(table.Cell(2)).center());
    QCOMPARE(table.view.ButtonState(2), int(FaceLibMemberViewEx::BtnEdit));
    table.Move(table.view.visualRect(table.model->index(0, 1)).center());
    QCOMPARE(table.view.ButtonState(2), int(FaceLibMemberViewEx::BtnNone));
    // The pointer is over the name column, yet the row still counts as hovered: HoverRow follows
    // the row in other columns too, while ButtonState needs an icon.
    QCOMPARE(table.view.HoverRow(), 0);

    // A press on an icon selects its row and leaves it the only checked row first.
    table.model->setData(table.model->index(0, 0), Qt::Checked, Qt::CheckStateRole);
    // Checks and selection are copied inside the signal's handler, to show that both were already
    // in place when the signal went out and were not set after it.
    QList<int> checkedAtSignal;
    QList<int> selectedAtSignal;
    QSignalSpy edits(&table.view, &FaceLibMemberViewEx::signalEdit);
    QSignalSpy dels(&table.view, &FaceLibMemberViewEx::signalDel);
    auto record = [&] {
        checkedAtSignal = table.model->Ticks().Ids();
        for (const QModelIndex& i : table.view.selectionModel()->selectedRows())
            selectedAtSignal << i.row();
    };
    connect(&table.view, &FaceLibMemberViewEx::signalEdit, this, record);
    connect(&table.view, &FaceLibMemberViewEx::signalDel, this, record);
    table.Press(edit);
    QCOMPARE(edits.size(), 1);
    // The signal carries the row, not the id. Row 1 holds id 2, which is why the checked list
    // below reads 2 and the selection 1. Id 1, ticked beforehand, must be gone.
    QCOMPARE(edits.at(0).at(0).toInt(), 1);
    QCOMPARE(dels.size(), 0);
    QCOMPARE(checkedAtSignal, QList<int>({2}));
    // Must be compared before the delete press, because record appends to this list and the next
    // signal would add row 2.
    QCOMPARE(selectedAtSignal, QList<int>({1}));
    QTest::mouseRelease(table.view.viewport(), Qt::LeftButton, Qt::NoModifier, edit);
    table.Press(FaceLibMemberViewEx::DelIconRect(table.Cell(2)).center());
    QCOMPARE(dels.size(), 1);
    QCOMPARE(dels.at(0).at(0).toInt(), 2);
    QTest::mouseRelease(table.view.viewport(), Qt::LeftButton, Qt::NoModifier, del);
    // Beside the icons, and on the icon's border: nothing.
    table.Press(cell.center());
    // The left edge of the edit square, five pixels down. The hit test leaves out the border
    // column, so the press must not be taken for an edit.
    table.Press(FaceLibMemberViewEx::EditIconRect(cell).topLeft() + QPoint(0, 5));
    QCOMPARE(edits.size() + dels.size(), 2);
    // Beside the rows: no current row.
    table.Press(QPoint(cell.center().x(), 250));
    QVERIFY(!table.view.currentIndex().isValid());
    QCOMPARE(edits.size() + dels.size(), 2);
}

void TstFaceMemberTable::rowsBeyond32()
{
    Table table(34);
    // Height for 34 rows of 30 px plus 60 px to spare. The last two rows must be in view, or their
    // silence would prove nothing about the limit.
    QVERIFY(table.Show(34 * 30 + 60));
    QSignalSpy edits(&table.view, &FaceLibMemberViewEx::signalEdit);
    QSignalSpy dels(&table.view, &FaceLibMemberViewEx::signalDel);
    // The 32nd row answers; the 33rd and 34th answer nothing.
    for (int row : {31, 32, 33}) {
        const QRect cell = table.Cell(row);
        QVERIFY(cell.isValid());
        const QPoint edit = FaceLibMemberViewEx::EditIconRect(cell).center();
        const QPoint del = FaceLibMemberViewEx::DelIconRect(cell).center();
        // Row 31 is the 32nd row and the last that answers; 32 and 33 go through the same moves
        // and presses and must leave state, cursor and signals untouched.
        const bool answers = row < 32;
        table.Move(edit);
        QCOMPARE(table.view.ButtonState(row), answers ? int(FaceLibMemberViewEx::BtnEdit) : 0);
        QCOMPARE(table.view.cursor().shape(), answers ? Qt::PointingHandCursor : Qt::ArrowCursor);
        table.Press(edit);
        QTest::mouseRelease(table.view.viewport(), Qt::LeftButton, Qt::NoModifier, edit);
        table.Move(del);
        QCOMPARE(table.view.ButtonState(row), answers ? int(FaceLibMemberViewEx::BtnDel) : 0);
        table.Press(del);
        QTest::mouseRelease(table.view.viewport(), Qt::LeftButton, Qt::NoModifier, del);
        QCOMPARE(edits.size(), answers ? 1 : 0);
        QCOMPARE(dels.size(), answers ? 1 : 0);
        // Cleared for each row, so that the expected counts stay 0 or 1 and do not add up over the
        // loop.
        edits.clear();
        dels.clear();
    }
    // The 33rd row has a cell on screen but no recorded rectangle. A null rectangle hits neither
    // icon, as the "null" row of iconGeometry shows.
    QCOMPARE(table.view.OperationRect(32), QRect());
}

HALVERN_TEST_MAIN(TstFaceMemberTable)
#include "tst_face_member_table.moc"
} // namespace tst_face_member_table
