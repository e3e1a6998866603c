#include "rec_download_table_view.h"

#include <QMouseEvent>

RecDownloadTableView::RecDownloadTableView(QWidget* parent) : TableViewEx(parent)
{
    setMouseTracking(true);
}

void RecDownloadTableView::mousePressEvent(QMouseEvent* event)
{
    // The base clears the check marks first (no row is ever selected here).
    TableViewEx::mousePressEvent(event);
    const QModelIndex index = indexAt(event->pos());
    if (!index.isValid())
        return;
    const int column = index.column();
    if (column == 4 || column == 5)
        emit btn_operator(index.row(), column);
    else if (column == 6 || column == 7)
        emit btn_openfolder_del(index.row(), column);
}
