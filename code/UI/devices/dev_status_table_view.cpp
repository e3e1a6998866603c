/*
 * Sorts mouse presses on the status table: buttons other than left and right go straight to the
 * base class, a press on empty space clears the current index and stops there, and a press on a
 * row may emit expand_row before the base class handles it.
 */
#include "dev_status_table_view.h"

#include <QMouseEvent>

DevStatusTableView::DevStatusTableView(QWidget* parent) : TableViewEx(parent) { }

void DevStatusTableView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton && event->button() != Qt::RightButton) {
        TableViewEx::mousePressEvent(event);
        return;
    }
    const QModelIndex index = indexAt(event->localPos().toPoint());
    if (!index.isValid()) {
        // A view without a model has no selection model.
        if (selectionModel())
            selectionModel()->clearCurrentIndex();
        return;
    }
    viewport()->update();
    if (event->localPos().x() < kExpanderWidth && index.column() == 0)
        emit expand_row(index.row());
    TableViewEx::mousePressEvent(event);
}

void DevStatusTableView::mouseMoveEvent(QMouseEvent* event)
{
    TableViewEx::mouseMoveEvent(event);
}

void DevStatusTableView::selectionChanged(const QItemSelection& selected, const QItemSelection& deselected)
{
    TableViewEx::selectionChanged(selected, deselected);
}
