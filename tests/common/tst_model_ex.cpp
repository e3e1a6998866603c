// Table model and view bases: sorting, filtering, refresh, row colours, the check
// column following the selection, header clicks and the cell painter.
#include <QAbstractItemModelTester>
#include <QApplication>
#include <QHeaderView>
#include <QMouseEvent>
#include <QStandardItemModel>
#include <QTableView>
#include <QtTest>

#include "model_ex.h"
#include "no_focus_delegate.h"
#include "table_view_ex.h"
#include "test_main.h"
#include "test_site.h"

namespace tst_model_ex {

namespace {

// A list model as pages write them: rows of texts, a check state per row, and the
// synchronous swap of two adjacent rows on changePos.
class RowModel : public ModelEx
{
    Q_OBJECT
public:
    // The direct connection makes SwapRows run inside the emit, so the rows have already changed
    // places when the sort goes on to its next comparison.
    RowModel(TableViewEx* view, const QStringList& headers) : ModelEx(view)
    {
        m_headerLabels = headers;
        connect(this, &ModelEx::changePos, this, &RowModel::SwapRows, Qt::DirectConnection);
    }

    // Replaces all rows and clears the checks. RefreshModel comes last because it sorts and
    // filters again whatever rows it finds, so both lists must already match in length.
    void SetRows(const QList<QStringList>& rows)
    {
        m_rows = rows;
        m_checks = QVector<int>(rows.size(), Qt::Unchecked);
        RefreshModel();
    }
    QStringList Column(int column) const
    {
        QStringList texts;
        for (const QStringList& row : m_rows)
            texts << row.value(column);
        return texts;
    }
    QList<int> CheckedRows() const
    {
        QList<int> rows;
        for (int row = 0; row < m_checks.size(); ++row) {
            if (m_checks.at(row) == Qt::Checked)
                rows << row;
        }
        return rows;
    }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override
    {
        // A flat table: a valid parent is a cell, and cells have no children. The model tester
        // checks this.
        return parent.isValid() ? 0 : m_rows.size();
    }
    int columnCount(const QModelIndex& parent = QModelIndex()) const override
    {
        return parent.isValid() ? 0 : m_headerLabels.size();
    }
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override
    {
        if (!index.isValid())
            return QVariant();
        if (role == Qt::DisplayRole)
            return m_rows.at(index.row()).value(index.column());
        // With the check column switched off this falls through to the base class, and the cell
        // offers no check state.
        if (role == Qt::CheckStateRole && index.column() == 0 && m_checkColumn)
            return m_checks.at(index.row());
        // Colours, fonts and the other roles come from the base class, which is where the hover
        // and current row take effect.
        return ModelEx::data(index, role);
    }
    // Accepts only a check state for column 0 and returns false for anything else, so the texts
    // can't be changed through the model interface.
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override
    {
        if (!index.isValid() || index.column() != 0 || role != Qt::CheckStateRole)
            return false;
        m_checks[index.row()] = value.toInt();
        emit dataChanged(index, index, {Qt::CheckStateRole});
        return true;
    }

private slots:
    void SwapRows(int first, int second)
    {
        m_rows.swapItemsAt(first, second);
        // The check moves with its row; without this swap a check would stay at its position and
        // end up on another record.
        std::swap(m_checks[first], m_checks[second]);
        // The changed area runs from the first cell of the upper row to the last cell of the lower
        // one, so first has to be the row above second.
        emit dataChanged(index(first, 0), index(second, columnCount() - 1));
    }

private:
    QList<QStringList> m_rows;
    QVector<int> m_checks;
};

// A model that never connects changePos.
class FixedModel : public ModelEx
{
public:
    // Has no view and no swap slot, so its rows stay c, b, a whatever a sort reports.
    FixedModel() : ModelEx(nullptr) { m_headerLabels << "Name"; }
    int rowCount(const QModelIndex& parent = QModelIndex()) const override { return parent.isValid() ? 0 : 3; }
    int columnCount(const QModelIndex& parent = QModelIndex()) const override { return parent.isValid() ? 0 : 1; }
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override
    {
        if (index.isValid() && role == Qt::DisplayRole)
            return QStringList{"c", "b", "a"}.at(index.row());
        return ModelEx::data(index, role);
    }
};

// The expected row backgrounds: current row, hover row and the rest. If a row is both current and
// hovered, the current colour is expected.
const QColor kCurrent("#4f6381");
const QColor kHover("#5a7091");
const QColor kOther("#404d61");

// Reads column 1, so the model needs at least two columns; for a missing cell the result is an
// invalid colour that matches none of the three.
QColor Background(const QAbstractItemModel& model, int row)
{
    return model.index(row, 1).data(Qt::BackgroundRole).value<QColor>();
}

QPoint CellCenter(const TableViewEx& view, int row, int column)
{
    return view.visualRect(view.model()->index(row, column)).center();
}

// Goes to the viewport, because visualRect and CellCenter give viewport coordinates; sent to the
// view itself, the point would be off by the header.
void Click(TableViewEx& view, QPoint pos, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::mouseClick(view.viewport(), Qt::LeftButton, modifiers, pos);
}

// Sends the move event directly and with no button down, as in plain hovering, so the result does
// not depend on where the real pointer is.
void MoveTo(TableViewEx& view, QPoint pos)
{
    QMouseEvent move(
        QEvent::MouseMove, pos, view.viewport()->mapToGlobal(pos), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(view.viewport(), &move);
}

} // namespace

} // namespace tst_model_ex
// The macro specialises a Qt template and has to stand at global scope, hence the namespace closed
// above and opened again below. It lets the sort order be a test data column.
Q_DECLARE_METATYPE(Qt::SortOrder)
namespace tst_model_ex {

class TstModelEx : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void sort_data();
    void sort();
    void sortWithoutSwapSlot();
    void filter();
    void refreshKeepsFilterAndSort();
    void refreshNeverSortsUnsorted();
    void rowColours();
    void withoutView();
    void flagsAndHeaders();
    void checkColumnFollowsSelection();
    void headerClick();
    void viewSetup();
    void painter();
    void selectedRowKeepsTextColour();
    void columnsFitTheirTexts();

private:
    TestSite m_site;
};

void TstModelEx::initTestCase()
{
    QVERIFY(m_site.IsValid());
}

void TstModelEx::sort_data()
{
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<bool>("ipColumn");
    QTest::addColumn<Qt::SortOrder>("order");
    QTest::addColumn<QStringList>("sorted");

    QTest::newRow("case ignored, ascending")
        << QStringList{"b", "A", "c"} << false << Qt::AscendingOrder << QStringList{"A", "b", "c"};
    QTest::newRow("case ignored, descending")
        << QStringList{"b", "A", "c"} << false << Qt::DescendingOrder << QStringList{"c", "b", "A"};
    // Sorting ignores case, so "x" and "X" are equal and keep their order of arrival.
    QTest::newRow("equal texts keep order")
        << QStringList{"x", "a", "X", "B"} << false << Qt::AscendingOrder << QStringList{"a", "B", "x", "X"};
    // Descending is not the ascending result reversed: the equal "X" and "x" keep their order here
    // too, where a reversal would put "x" first.
    QTest::newRow("equal texts keep order, descending")
        << QStringList{"X", "a", "x"} << false << Qt::DescendingOrder << QStringList{"X", "x", "a"};
    QTest::newRow("shorter first") << QStringList{"Cam 10", "Cam 1", "Cam"} << false << Qt::AscendingOrder
                                   << QStringList{"Cam", "Cam 1", "Cam 10"};
    QTest::newRow("digits before Chinese")
        << QStringList{QString::fromUtf8("中心"), "12", "Gate"} << false << Qt::AscendingOrder
        << QStringList{"12", "Gate", QString::fromUtf8("中心")};
    QTest::newRow("addresses, ascending") << QStringList{"10.0.0.2", "192.168.1.1", "10.0.0.10"} << true
                                          << Qt::AscendingOrder << QStringList{"10.0.0.2", "10.0.0.10", "192.168.1.1"};
    QTest::newRow("addresses, descending")
        << QStringList{"10.0.0.2", "192.168.1.1", "10.0.0.10"} << true << Qt::DescendingOrder
        << QStringList{"192.168.1.1", "10.0.0.10", "10.0.0.2"};
    QTest::newRow("addresses above 2^31")
        << QStringList{"200.1.1.1", "127.0.0.1", "255.255.255.255", "1.2.3.4"} << true << Qt::AscendingOrder
        << QStringList{"1.2.3.4", "127.0.0.1", "200.1.1.1", "255.255.255.255"};
    QTest::newRow("addresses as text without IP column") << QStringList{"10.0.0.2", "192.168.1.1",
        "10.0.0.10"} << false << Qt::AscendingOrder << QStringList{"10.0.0.10", "10.0.0.2", "192.168.1.1"};
}

void TstModelEx::sort()
{
    QFETCH(QStringList, texts);
    QFETCH(bool, ipColumn);
    QFETCH(Qt::SortOrder, order);
    QFETCH(QStringList, sorted);

    // The sorted column is 1; column 0 carries each row's original position.
    for (const bool withView : {false, true}) {
        TableViewEx view;
        RowModel model(withView ? &view : nullptr, {"No.", "Text"});
        // Watches the model's signals and answers through every later change and fails the test
        // when they contradict each other.
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        if (withView)
            view.setModel(&model);
        QList<QStringList> rows;
        for (int i = 0; i < texts.size(); ++i)
            rows << QStringList{QString::number(i), texts.at(i)};
        model.SetRows(rows);
        // Set after the rows are in, which is early enough, since nothing has been sorted yet.
        if (ipColumn)
            model.SetIpColumn(1);

        // Each reported swap has to name a row and the one right below it, in that order; SwapRows
        // depends on this for the area it announces.
        QSignalSpy swaps(&model, &ModelEx::changePos);
        model.sort(1, order);
        QCOMPARE(model.Column(1), sorted);
        for (const QList<QVariant>& swap : swaps)
            QCOMPARE(swap.at(1).toInt(), swap.at(0).toInt() + 1);
        // Every row keeps its own record.
        for (int row = 0; row < texts.size(); ++row)
            QCOMPARE(texts.at(model.Column(0).at(row).toInt()), sorted.at(row));
    }
}

// The sort has to come to an end even though no swap ever takes effect, so it can't simply run
// until the rows are in order. The refresh afterwards, with a sort already chosen, has to return
// as well.
void TstModelEx::sortWithoutSwapSlot()
{
    FixedModel model;
    QSignalSpy swaps(&model, &ModelEx::changePos);
    model.sort(0, Qt::AscendingOrder);
    // Without a subclass that swaps, the same pair keeps being reported and nothing moves.
    QVERIFY(!swaps.isEmpty());
    QCOMPARE(model.index(0, 0).data().toString(), QString("c"));
    model.RefreshModel();
    QCOMPARE(model.index(2, 0).data().toString(), QString("a"));
}

void TstModelEx::filter()
{
    TableViewEx view;
    RowModel model(&view, {"No.", "Name"});
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    view.setModel(&model);
    model.SetRows({{"1", "Camera 1"}, {"2", "Door"}, {"3", "Gate"}, {"cam", "Lobby"}});

    // Case is ignored: "CAM" finds "Camera 1" in column 1 of the first row and "cam" in column 0
    // of the last.
    model.FilterRows("CAM");
    QCOMPARE(view.isRowHidden(0), false);
    QCOMPARE(view.isRowHidden(1), true);
    QCOMPARE(view.isRowHidden(2), true);
    QCOMPARE(view.isRowHidden(3), false); // any column counts

    // An empty filter matches every row, so rows hidden earlier come back.
    model.FilterRows("");
    for (int row = 0; row < 4; ++row)
        QCOMPARE(view.isRowHidden(row), false);

    model.FilterRows("nothing");
    for (int row = 0; row < 4; ++row)
        QCOMPARE(view.isRowHidden(row), true);
}

void TstModelEx::refreshKeepsFilterAndSort()
{
    TableViewEx view;
    RowModel model(&view, {"No.", "Name"});
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    view.setModel(&model);
    model.SetRows({{"1", "Door b"}, {"2", "Gate"}, {"3", "Door a"}});
    model.FilterRows("door");
    model.sort(1, Qt::DescendingOrder);
    QCOMPARE(model.Column(1), (QStringList{"Gate", "Door b", "Door a"}));
    // "Gate" was hidden as row 1 and the sort has moved it to row 0. Hiding belongs to a position
    // in the view, so it has to be worked out again after the sort.
    QCOMPARE(view.isRowHidden(0), true);

    // New rows arrive unsorted; the refresh sorts and filters them again.
    model.SetRows({{"1", "Door a"}, {"2", "Yard"}, {"3", "Door c"}, {"4", "Door b"}});
    QCOMPARE(model.Column(1), (QStringList{"Yard", "Door c", "Door b", "Door a"}));
    QCOMPARE(view.isRowHidden(0), true);
    QCOMPARE(view.isRowHidden(1), false);
    QCOMPARE(view.isRowHidden(2), false);
    QCOMPARE(view.isRowHidden(3), false);
}

void TstModelEx::refreshNeverSortsUnsorted()
{
    TableViewEx view;
    RowModel model(&view, {"No.", "Name"});
    view.setModel(&model);
    QSignalSpy swaps(&model, &ModelEx::changePos);
    // No sort was ever asked for, so the rows keep the order they came in, and not a single swap
    // may be reported.
    model.SetRows({{"3", "c"}, {"1", "a"}, {"2", "b"}});
    model.RefreshModel();
    QCOMPARE(model.Column(1), (QStringList{"c", "a", "b"}));
    QCOMPARE(swaps.count(), 0);

    // Turning the check column off or on again does not sort either.
    model.SetCheckColumn(false);
    model.SetCheckColumn(true);
    model.RefreshModel();
    QCOMPARE(model.Column(1), (QStringList{"c", "a", "b"}));
    QCOMPARE(swaps.count(), 0);
}

void TstModelEx::rowColours()
{
    TableViewEx view;
    RowModel model(&view, {"No.", "Name"});
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    view.setModel(&model);
    model.SetRows({{"1", "a"}, {"2", "b"}, {"3", "c"}});
    view.resize(400, 300);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    view.selectionModel()->clearCurrentIndex(); // focus made row 0 current

    for (int row = 0; row < 3; ++row)
        QCOMPARE(Background(model, row), kOther);
    QCOMPARE(model.index(0, 0).data(Qt::ForegroundRole).value<QColor>(), QColor("#ffffff"));
    // No font is given by the model, so the cell is drawn in the view's own.
    QVERIFY(!model.index(0, 1).data(Qt::FontRole).isValid());

    model.SetHoverRow(1);
    QCOMPARE(Background(model, 1), kHover);
    view.setCurrentIndex(model.index(1, 1));
    QCOMPARE(Background(model, 1), kCurrent); // the current row wins
    view.setCurrentIndex(model.index(2, 1));
    QCOMPARE(Background(model, 1), kHover);
    QCOMPARE(Background(model, 2), kCurrent);

    // Moving below the last row, or out of the view, clears the hover row.
    MoveTo(view, CellCenter(view, 0, 1));
    // The pointer is over row 0, yet row 1 keeps the hover colour that SetHoverRow gave it; a move
    // within the rows does not clear it.
    QCOMPARE(Background(model, 1), kHover);
    // Three rows of 30 pixels end at 90, well above this point near the bottom of the viewport, so
    // no row lies under it.
    MoveTo(view, QPoint(10, view.viewport()->height() - 5));
    QCOMPARE(Background(model, 1), kOther);

    model.SetHoverRow(0);
    QEvent leave(QEvent::Leave);
    // The leave event goes to the view itself, not to its viewport as the moves do.
    QApplication::sendEvent(&view, &leave);
    QCOMPARE(Background(model, 0), kOther);
}

// A model without a view still sorts and colours its rows. With no current index to ask for, only
// the hover row stands out, and the filter has nothing to act on.
void TstModelEx::withoutView()
{
    RowModel model(nullptr, {"No.", "Name"});
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.SetRows({{"2", "b"}, {"1", "a"}});
    model.FilterRows("zzz"); // ignored: no view to hide rows in
    model.SetHoverRow(0);
    QCOMPARE(Background(model, 0), kHover);
    QCOMPARE(Background(model, 1), kOther);
    model.sort(1, Qt::AscendingOrder);
    QCOMPARE(model.Column(1), (QStringList{"a", "b"}));
}

void TstModelEx::flagsAndHeaders()
{
    TableViewEx view;
    RowModel model(&view, {"No.", "Name", "Address"});
    model.SetRows({{"1", "a", "10.0.0.1"}});

    QCOMPARE(model.flags(QModelIndex()), Qt::NoItemFlags);
    // Only column 0 can be checked, and only while the check column is on; switching it off takes
    // away both the flag and the check state.
    QCOMPARE(model.flags(model.index(0, 0)), Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
    QCOMPARE(model.flags(model.index(0, 1)), Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    model.SetCheckColumn(false);
    QCOMPARE(model.flags(model.index(0, 0)), Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    QVERIFY(!model.index(0, 0).data(Qt::CheckStateRole).isValid());

    QCOMPARE(model.headerData(2, Qt::Horizontal).toString(), QString("Address"));
    // A section beyond the labels gives an empty text instead of reading past the list.
    QCOMPARE(model.headerData(5, Qt::Horizontal).toString(), QString());
    // Row headers count from 1, so section 0 reads 1.
    QCOMPARE(model.headerData(0, Qt::Vertical).toInt(), 1);
}

void TstModelEx::checkColumnFollowsSelection()
{
    TableViewEx view;
    RowModel model(&view, {"No.", "Name"});
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    view.setModel(&model);
    model.SetRows({{"1", "a"}, {"2", "b"}, {"3", "c"}});
    view.resize(400, 300);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));

    // The clicks land in column 1, not on a check box: the checks copy the selected rows. A plain
    // click leaves one row checked, and one with Ctrl adds to those already there.
    Click(view, CellCenter(view, 1, 1));
    QCOMPARE(model.CheckedRows(), QList<int>{1});
    Click(view, CellCenter(view, 2, 1), Qt::ControlModifier);
    QCOMPARE(model.CheckedRows(), (QList<int>{1, 2}));
    Click(view, CellCenter(view, 0, 1));
    QCOMPARE(model.CheckedRows(), QList<int>{0});
    QCOMPARE(Background(model, 0), kCurrent);

    // Beside the rows: no row keeps the current-row colour.
    Click(view, QPoint(10, view.viewport()->height() - 5));
    QVERIFY(!view.currentIndex().isValid());
    QCOMPARE(Background(model, 0), kOther);

    // The middle button leaves the checks alone.
    QTest::mouseClick(view.viewport(), Qt::MiddleButton, Qt::NoModifier, CellCenter(view, 2, 1));
    // Row 0 is still checked here, although the click beside the rows has taken away the current
    // index.
    QCOMPARE(model.CheckedRows(), QList<int>{0});
}

void TstModelEx::headerClick()
{
    TableViewEx view;
    RowModel model(&view, {"No.", "Name"});
    view.setModel(&model);
    model.SetRows({{"1", "b"}, {"2", "a"}});
    view.resize(400, 300);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QHeaderView* header = view.horizontalHeader();
    // Sorting is enabled from the start, but the arrow stays hidden until a text column's header
    // is clicked, since the rows are in no sorted order yet.
    QVERIFY(view.isSortingEnabled());
    QVERIFY(!header->isSortIndicatorShown());

    const QPoint name(header->sectionViewportPosition(1) + 5, header->height() / 2);
    const QPoint check(header->sectionViewportPosition(0) + 5, header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, name);
    QVERIFY(header->isSortIndicatorShown());
    QCOMPARE(model.Column(1), (QStringList{"a", "b"}));
    // Column 0 is the check column now and has no texts to sort by, so a click on its header hides
    // the arrow. Once the check column is off, the same click sorts as on any other column.
    QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, check);
    QVERIFY(!header->isSortIndicatorShown());

    model.SetCheckColumn(false);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, check);
    QVERIFY(header->isSortIndicatorShown());
}

void TstModelEx::viewSetup()
{
    TableViewEx view;
    QCOMPARE(view.selectionBehavior(), QAbstractItemView::SelectRows);
    QCOMPARE(view.selectionMode(), QAbstractItemView::ExtendedSelection);
    QCOMPARE(view.editTriggers(), QAbstractItemView::NoEditTriggers);
    QCOMPARE(view.verticalHeader()->defaultSectionSize(), 30);
    QVERIFY(view.verticalHeader()->isHidden());
    QVERIFY(!view.showGrid());
    // Without mouse tracking Qt sends move events only while a button is down, and the hover row
    // could not follow the pointer.
    QVERIFY(view.hasMouseTracking());
    QVERIFY(view.horizontalHeader()->stretchLastSection());
    QCOMPARE(view.horizontalHeader()->defaultAlignment(), Qt::AlignCenter);
    QVERIFY(qobject_cast<NoFocusDelegate*>(view.itemDelegate()));
}

void TstModelEx::painter()
{
    TableViewEx view;
    RowModel model(&view, {"No.", "Name"});
    view.setModel(&model);
    // The names are left empty so that the middle pixel of a cell shows its background and not
    // part of a letter.
    model.SetRows({{"1", ""}, {"2", ""}, {"3", ""}});
    model.SetHoverRow(1);
    view.resize(400, 200);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    // A current row 0 would be painted in the current colour, but it serves here as the ordinary
    // row.
    view.selectionModel()->clearCurrentIndex();

    const QImage image = view.viewport()->grab().toImage();
    const QRect other = view.visualRect(model.index(0, 1));
    const QRect hover = view.visualRect(model.index(1, 1));
    QCOMPARE(QColor(image.pixel(other.center())), kOther);
    QCOMPARE(QColor(image.pixel(hover.center())), kHover);
    // The lowest pixel line of a cell has a separating colour of its own, even though the view's
    // grid is off.
    QCOMPARE(QColor(image.pixel(other.center().x(), other.bottom())), QColor("#263040"));

    NoFocusDelegate delegate;
    QStyleOptionViewItem option;
    option.rect = QRect(0, 0, 250, 30);
    // The width comes from the option, but the height is 100 and not the 30 of its rectangle.
    QCOMPARE(delegate.sizeHint(option, model.index(0, 1)), QSize(250, 100));
}

// A selected row is drawn in the model's text colour, not the style's highlighted text.
void TstModelEx::selectedRowKeepsTextColour()
{
    const QColor text("#ffb94b");
    QStandardItemModel model(2, 1);
    for (int row = 0; row < 2; ++row) {
        model.setItem(row, new QStandardItem("MMMM"));
        model.item(row)->setForeground(text);
    }
    QTableView view;
    view.setItemDelegate(new NoFocusDelegate(&view));
    QPalette palette = view.palette();
    // Black and blue differ from the model's text colour, so any blue pixel in the row would show
    // that the style's highlighted text colour was used.
    palette.setColor(QPalette::Highlight, Qt::black);
    palette.setColor(QPalette::HighlightedText, Qt::blue);
    view.setPalette(palette);
    QFont font = view.font();
    // Large bold letters have strokes thick enough to hold pixels of the exact colour; thin,
    // smoothed text might have only blended ones.
    font.setPixelSize(20);
    font.setBold(true);
    view.setFont(font);
    view.setModel(&model);
    view.resize(300, 200);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    view.selectRow(0);

    const QImage image = view.viewport()->grab().toImage();
    // Counts exact matches only. The loop stops before cell.bottom(), which leaves out the
    // separating line at the foot of the cell.
    auto pixelsOf = [&image](const QRect& cell, const QColor& colour) {
        int count = 0;
        for (int y = cell.top(); y < cell.bottom(); ++y)
            for (int x = cell.left(); x <= cell.right(); ++x)
                count += QColor(image.pixel(x, y)) == colour;
        return count;
    };
    const QRect selected = view.visualRect(model.index(0, 0));
    QVERIFY(view.selectionModel()->isRowSelected(0, QModelIndex()));
    QVERIFY2(pixelsOf(selected, text) > 20, "no text in the model's colour");
    QCOMPARE(pixelsOf(selected, Qt::blue), 0);
}

void TstModelEx::columnsFitTheirTexts()
{
    TableViewEx view;
    RowModel model(&view, {"√", "Name", "Type"});
    view.setModel(&model);
    // These two widths are the page's own; a later fit may widen a column but not take it below
    // them.
    view.setColumnWidth(0, 20);
    view.setColumnWidth(1, 60);
    view.resize(500, 200);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    const QString name = QStringLiteral("A camera with a rather long name");
    const QString type = QStringLiteral("Tampering Detection Ended, a long type");
    model.SetRows({{"", "Gate", "Motion"}, {"", name, "Motion"}});
    const int nameWidth = view.fontMetrics().horizontalAdvance(name);
    // The rows in view widen their column to their texts.
    QTRY_VERIFY_WITH_TIMEOUT(view.columnWidth(1) > nameWidth, kServiceWaitMs);
    QVERIFY(view.horizontalHeader()->stretchLastSection());
    // Narrowed back once the long text is gone, never below the width the page gave;
    // a width the page sets afterwards is the column's own.
    const int widened = view.columnWidth(1);
    model.SetRows({{"", "Gate", "Motion"}});
    QTRY_VERIFY(view.columnWidth(1) < widened);
    // With only "Gate" left, the width falls back to the larger of the page's 60 and what the
    // header needs for its label.
    QCOMPARE(view.columnWidth(1), qMax(60, view.horizontalHeader()->sectionSizeHint(1)));
    model.SetRows({{"", "Gate", "Motion"}, {"", name, "Motion"}});
    QTRY_COMPARE(view.columnWidth(1), widened);
    view.setColumnWidth(1, widened + 30);
    model.SetRows({{"", "Gate", "Motion"}});
    // Gives a fit that is still waiting in the event loop the chance to run, so the next check
    // would notice if it overrode the page's width.
    QCoreApplication::processEvents();
    QCOMPARE(view.columnWidth(1), widened + 30);
    // A stretched last column whose text needs more than the room left stops stretching
    // (the view scrolls sideways) and fits the text; with room again, it stretches.
    model.SetRows({{"", "Gate", type}});
    // The first two columns already take 20 and widened + 30 of the 500 pixels, which leaves too
    // little for the long type. At 1200 there is room again.
    QTRY_VERIFY_WITH_TIMEOUT(!view.horizontalHeader()->stretchLastSection(), kServiceWaitMs);
    QVERIFY(view.columnWidth(2) > view.fontMetrics().horizontalAdvance(type));
    view.resize(1200, 200);
    QTRY_VERIFY_WITH_TIMEOUT(view.horizontalHeader()->stretchLastSection(), kServiceWaitMs);
    // Stretched again, the last column fills the rest exactly, so the sections add up to the
    // viewport's width.
    QCOMPARE(view.horizontalHeader()->length(), view.viewport()->width());
}

HALVERN_TEST_MAIN(TstModelEx)
#include "tst_model_ex.moc"
} // namespace tst_model_ex
