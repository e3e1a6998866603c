/*
 * A row-selecting table that turns mouse releases into signals: switch_row for any cell hit by the
 * left or right button, then click_check as well for column 0 if m_checkClick is set.
 */
#include "privilege_view.h"

#include <QHeaderView>
#include <QMouseEvent>

PrivilegeView::PrivilegeView(QWidget* parent) : QTableView(parent)
{
    setAlternatingRowColors(false);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    horizontalHeader()->setStretchLastSection(true);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    verticalHeader()->hide();
    setShowGrid(false);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Without tracking, move events would arrive only while a button is held.
    setMouseTracking(true);
}

void PrivilegeView::mouseReleaseEvent(QMouseEvent* event)
{
    // The base class goes first, so its own release handling is done before the signals below go
    // out.
    QTableView::mouseReleaseEvent(event);
    if (event->button() != Qt::LeftButton && event->button() != Qt::RightButton)
        return;
    const QModelIndex index = indexAt(event->pos());
    // A release on the empty area below the rows hits no cell and sends nothing.
    if (!index.isValid())
        return;
    if (index.column() == 0)
        setCurrentIndex(index);
    emit switch_row(index);
    if (index.column() == 0 && m_checkClick)
        emit click_check(index);
}

void PrivilegeView::mouseMoveEvent(QMouseEvent* event)
{
    QTableView::mouseMoveEvent(event);
}
