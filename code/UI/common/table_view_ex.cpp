/*
 * Keeps the check column in step with the selection and fits column widths to the texts in view.
 * Mouse presses and releases go to QTableView first, then SyncCheckColumn copies the resulting
 * selection into the model's check states. Model changes and resizes queue a fit, while scrolling
 * runs FitColumns at once. Between fits, m_ownWidths holds the widths from before the widening,
 * m_fitWidths those the fits set, and m_sizedByOperator the columns that later fits leave alone.
 */
#include "table_view_ex.h"

#include <QApplication>
#include <QHeaderView>
#include <QMouseEvent>
#include <QScrollBar>

#include "no_focus_delegate.h"

TableViewEx::TableViewEx(QWidget* parent) : QTableView(parent)
{
    horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    setAlternatingRowColors(false);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    horizontalHeader()->setStretchLastSection(true);
    horizontalHeader()->setHighlightSections(false);
    verticalHeader()->setVisible(false);
    verticalHeader()->setDefaultSectionSize(30);
    setShowGrid(false);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setMouseTracking(true);
    setItemDelegate(new NoFocusDelegate(this));
    connect(horizontalHeader(), &QHeaderView::sectionPressed, this, &TableViewEx::onHeaderClicked);
    // Only a change made with the left button down and outside a fit counts as the operator's
    // drag.
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this](int column) {
        if (!m_fitting && horizontalHeader()->sectionResizeMode(column) == QHeaderView::Interactive
            && (QApplication::mouseButtons() & Qt::LeftButton))
            m_sizedByOperator.insert(column);
    });
    // Rows scrolled into view may hold longer texts.
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this] {
        if (isVisible())
            FitColumns();
    });
}

void TableViewEx::SetCheckColumn(bool checkColumn)
{
    m_checkColumn = checkColumn;
    if (!isSortingEnabled()) {
        // Turning sorting on sorts by the indicator's section at once; with no section
        // the rows keep their order until a header is clicked.
        horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
        setSortingEnabled(true);
    }
    // Enabling sorting shows the indicator; it stays hidden until onHeaderClicked allows it.
    horizontalHeader()->setSortIndicatorShown(false);
}

void TableViewEx::onHeaderClicked(int column)
{
    const bool hide = (column == 0 && m_checkColumn) || !isSortingEnabled();
    horizontalHeader()->setSortIndicatorShown(!hide);
}

void TableViewEx::mousePressEvent(QMouseEvent* event)
{
    QTableView::mousePressEvent(event);
    SyncCheckColumn(event);
}

void TableViewEx::mouseReleaseEvent(QMouseEvent* event)
{
    QTableView::mouseReleaseEvent(event);
    SyncCheckColumn(event);
}

void TableViewEx::SyncCheckColumn(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton && event->button() != Qt::RightButton)
        return;
    const QModelIndex hit = indexAt(event->pos());
    if (!hit.isValid()) {
        // No row keeps the current-row colour after a click beside the rows.
        if (selectionModel())
            selectionModel()->clearCurrentIndex();
        return;
    }
    // A click in column 0 does not replace the ticks with the selection; a click in another column
    // does.
    if (hit.column() == 0)
        return;

    QAbstractItemModel* itemModel = model();
    if (!itemModel || !selectionModel())
        return;
    const int rows = itemModel->rowCount();
    // Ticks are rebuilt from nothing: with rows 1 and 3 selected, an earlier tick on row 5 goes.
    for (int row = 0; row < rows; ++row)
        itemModel->setData(itemModel->index(row, 0), Qt::Unchecked, Qt::CheckStateRole);
    const QModelIndexList selected = selectionModel()->selectedRows(0);
    for (const QModelIndex& index : selected)
        itemModel->setData(index, Qt::Checked, Qt::CheckStateRole);
}

void TableViewEx::mouseMoveEvent(QMouseEvent* event)
{
    QTableView::mouseMoveEvent(event);
    if (!indexAt(event->pos()).isValid())
        emit mouse_over_reset();
}

void TableViewEx::leaveEvent(QEvent* event)
{
    QTableView::leaveEvent(event);
    emit mouse_over_reset();
    viewport()->update();
}

namespace {
const int kFitSpare = 4;
} // namespace

void TableViewEx::FitColumns()
{
    QHeaderView* header = horizontalHeader();
    if (!model() || header->isHidden())
        return;
    // logicalIndex turns the last visual position into the model's column, as the two differ once
    // columns are moved.
    const int last = header->logicalIndex(header->count() - 1);
    // The rows in view (the first screenful before the view is laid out).
    const int rows = model()->rowCount(rootIndex());
    // With no rows, first is -1 and measure looks at the header alone.
    const int first = rows > 0 ? qMax(0, rowAt(0)) : -1;
    int lastRow = rowAt(viewport()->height() - 1);
    // Used when the rows end above the viewport's bottom: a height of 300 with 30 pixel rows gives
    // first + 10, capped at the last row.
    if (lastRow < 0)
        lastRow = qMin(rows - 1, first + qMax(1, viewport()->height() / qMax(1, verticalHeader()->defaultSectionSize())));
    // Measured on one line: a wrapping view would fit a text to the width it has.
    QStyleOptionViewItem option = viewOptions();
    option.features &= ~QStyleOptionViewItem::WrapText;
    auto measure = [&](int c) {
        int fit = header->sectionSizeHint(c);
        for (int row = first; row >= 0 && row <= lastRow; ++row) {
            if (isRowHidden(row))
                continue;
            const QModelIndex index = model()->index(row, c, rootIndex());
            QAbstractItemDelegate* painter = itemDelegate(index);
            // A cell covered by a widget is not measured by its delegate.
            if (!painter || indexWidget(index))
                continue;
            option.rect = QRect(0, 0, columnWidth(c), rowHeight(row));
            // A delegate that implements CellWidths supplies its own measure; others are asked for
            // their size hint.
            const auto* widths = dynamic_cast<const CellWidths*>(painter);
            const int content = widths ? widths->ContentWidth(option, index) : painter->sizeHint(option, index).width();
            // A wrapping painter breaks a line its measure fits to the pixel: a few to spare.
            fit = qMax(fit, content + kFitSpare);
        }
        return fit;
    };
    // m_lastUnstretched keeps the column treated as a stretching one while a fit has its stretch
    // switched off.
    const bool stretching = header->stretchLastSection() || m_lastUnstretched;
    // Keeps the sectionResized handler from taking these changes for a drag.
    m_fitting = true;
    for (int c = 0; c < header->count(); ++c) {
        if (isColumnHidden(c) || header->sectionResizeMode(c) != QHeaderView::Interactive || (c == last && stretching)
            || m_sizedByOperator.contains(c))
            continue;
        const int width = columnWidth(c);
        // A width set since the last fit (by the page) is the column's own from now on.
        if (m_fitWidths.contains(c) && m_fitWidths.value(c) != width) {
            m_fitWidths.remove(c);
            m_ownWidths.remove(c);
        }
        const int fit = measure(c);
        // Example: a column of its own width 100 was widened to 160. Texts needing 180 widen it to
        // 180. Texts needing 120 leave it at 160, unless m_narrowNext is set, when it becomes
        // max(100, 120) = 120.
        int target = width;
        if (fit > width)
            target = fit;
        else if (m_narrowNext && m_ownWidths.contains(c))
            target = qMax(m_ownWidths.value(c), fit);
        if (target == width)
            continue;
        // Stored at the first change only, so later fits cannot overwrite it; it is the floor for
        // narrowing.
        if (!m_ownWidths.contains(c))
            m_ownWidths.insert(c, width);
        setColumnWidth(c, target);
        m_fitWidths.insert(c, target);
    }
    // Narrowing is granted for one fit; after it, columns only widen until the next reset or row
    // removal.
    m_narrowNext = false;
    // The stretched last column takes the room the others leave; where its texts need
    // more, it stops stretching (the view scrolls sideways) until the room is back.
    if (stretching && !isColumnHidden(last)) {
        const int fit = measure(last);
        // A viewport of 800 with 650 taken by the other columns leaves 150. Texts needing 200 end
        // the stretch, and the column gets at least 200.
        const int room = viewport()->width() - (header->length() - header->sectionSize(last));
        if (fit > room) {
            header->setStretchLastSection(false);
            m_lastUnstretched = true;
            if (fit > columnWidth(last))
                setColumnWidth(last, fit);
        } else if (m_lastUnstretched) {
            m_lastUnstretched = false;
            header->setStretchLastSection(true);
        }
    }
    m_fitting = false;
}

void TableViewEx::QueueFit()
{
    // Several model signals before the next event loop turn end in one fit. A hidden view needs
    // none, since showEvent fits again.
    if (m_fitQueued || !isVisible())
        return;
    m_fitQueued = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_fitQueued = false;
            // The view may have been hidden while the call was queued.
            if (isVisible())
                FitColumns();
        },
        Qt::QueuedConnection);
}

void TableViewEx::setModel(QAbstractItemModel* itemModel)
{
    // Setting the same model again keeps its connections; connecting once more would double them.
    // A replaced model is disconnected so that it no longer triggers fits.
    if (itemModel != model()) {
        for (const QMetaObject::Connection& connection : qAsConst(m_modelConnections))
            disconnect(connection);
        m_modelConnections.clear();
        if (itemModel) {
            // New or fewer rows may need less room: the next fit may narrow what fits widened.
            const auto narrow = [this] {
                m_narrowNext = true;
                QueueFit();
            };
            m_modelConnections << connect(itemModel, &QAbstractItemModel::modelReset, this, narrow);
            m_modelConnections << connect(itemModel, &QAbstractItemModel::rowsRemoved, this, narrow);
            m_modelConnections << connect(itemModel, &QAbstractItemModel::rowsInserted, this, &TableViewEx::QueueFit);
            m_modelConnections << connect(itemModel, &QAbstractItemModel::layoutChanged, this, &TableViewEx::QueueFit);
            m_modelConnections << connect(itemModel, &QAbstractItemModel::dataChanged, this, &TableViewEx::QueueFit);
        }
    }
    QTableView::setModel(itemModel);
}

void TableViewEx::resizeEvent(QResizeEvent* event)
{
    QTableView::resizeEvent(event);
    QueueFit();
}

void TableViewEx::showEvent(QShowEvent* event)
{
    QTableView::showEvent(event);
    // Fits at once for the first painting, then again from the event loop, when pending layout may
    // have changed the viewport's size.
    FitColumns();
    QueueFit();
}
