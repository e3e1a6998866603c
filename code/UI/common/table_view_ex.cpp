#include "table_view_ex.h"

#include <QHeaderView>
#include <QMouseEvent>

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
    if (hit.column() == 0)
        return;

    QAbstractItemModel* itemModel = model();
    if (!itemModel || !selectionModel())
        return;
    const int rows = itemModel->rowCount();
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

void TableViewEx::FitColumns()
{
    QHeaderView* header = horizontalHeader();
    if (!model() || header->isHidden())
        return;
    const int last = header->logicalIndex(header->count() - 1);
    for (int c = 0; c < header->count(); ++c) {
        if (isColumnHidden(c) || header->sectionResizeMode(c) != QHeaderView::Interactive
            || (c == last && header->stretchLastSection()))
            continue;
        const int fit = header->sectionSizeHint(c);
        if (fit > columnWidth(c))
            setColumnWidth(c, fit);
    }
}

void TableViewEx::showEvent(QShowEvent* event)
{
    QTableView::showEvent(event);
    FitColumns();
}
