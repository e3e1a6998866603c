/*
 * Keeps the selected person's id in step with the table's selection, while a press on a row
 * outside column 0 emits SelectPersonSignal with the id stored under Qt::UserRole.
 */
#include "acs_person_view_ex.h"

#include <QMouseEvent>

AcsPersonViewEx::AcsPersonViewEx(QWidget* parent) : TableViewEx(parent)
{
    setMouseTracking(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
}

void AcsPersonViewEx::mousePressEvent(QMouseEvent* event)
{
    // The base handles the press first, so any selection change it makes precedes the signal.
    TableViewEx::mousePressEvent(event);
    const QModelIndex index = indexAt(event->pos());
    if (!index.isValid()) {
        if (selectionModel())
            selectionModel()->clearCurrentIndex();
        return;
    }
    if (index.column() == 0)
        return;
    emit SelectPersonSignal(index.data(Qt::UserRole).toLongLong());
}

void AcsPersonViewEx::selectionChanged(const QItemSelection& selected, const QItemSelection& deselected)
{
    QTableView::selectionChanged(selected, deselected);
    const QModelIndexList rows = selectionModel() ? selectionModel()->selectedIndexes() : QModelIndexList();
    // The first selected index supplies the id; -1 stands for no selection.
    m_currentPersonId = rows.isEmpty() ? -1 : rows.first().data(Qt::UserRole).toLongLong();
}
