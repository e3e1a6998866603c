/*
 * Tracks the mouse over the preview column and turns a press inside the painted button into
 * openPreviewSig. The hit area comes from the rectangle last given to SetIconRect, so hover and
 * press react only on that row. Double-clicks and hiding are passed on as signals before the base
 * class handles them.
 */
#include "alarm_record_view_ex.h"

#include <QMouseEvent>

namespace {
const int kPreviewColumn = 6;
} // namespace

AlarmRecordViewEx::AlarmRecordViewEx(QWidget* parent) : TableViewEx(parent), m_rects(kRects)
{
    // Without tracking, move events arrive only while a button is held and the hand cursor would
    // not follow a plain hover.
    setMouseTracking(true);
}

void AlarmRecordViewEx::SetIconRect(const QRect& rect, const QModelIndex& index)
{
    ClearIconRects();
    // A row from 300 on is not stored, so its button cannot be hit.
    if (index.isValid() && index.row() < kRects)
        m_rects[index.row()] = rect;
}

void AlarmRecordViewEx::ClearIconRects() { m_rects.fill(QRect()); }

bool AlarmRecordViewEx::InButton(int row, const QPoint& pos) const
{
    if (row < 0 || row >= kRects)
        return false;
    const QRect& r = m_rects.at(row);
    // The edges are excluded: with left at 100, x from 127 to 141 counts as inside.
    return !r.isNull() && pos.x() > r.left() + 26 && pos.x() < r.left() + 42 && pos.y() > r.top()
        && pos.y() < r.bottom();
}

void AlarmRecordViewEx::mouseMoveEvent(QMouseEvent* event)
{
    QTableView::mouseMoveEvent(event);
    m_hoverRow = -1;
    const QModelIndex index = indexAt(event->pos());
    if (!index.isValid())
        return;
    if (index.column() == kPreviewColumn) {
        if (InButton(index.row(), event->pos())) {
            m_hoverRow = index.row();
            setCursor(Qt::PointingHandCursor);
        } else {
            setCursor(Qt::ArrowCursor);
        }
        update(index);
    } else {
        setCursor(Qt::ArrowCursor);
    }
}

void AlarmRecordViewEx::mousePressEvent(QMouseEvent* event)
{
    TableViewEx::mousePressEvent(event);
    const QModelIndex index = indexAt(event->pos());
    if (!index.isValid()) {
        if (selectionModel())
            selectionModel()->clearCurrentIndex();
        return;
    }
    if (index.column() == kPreviewColumn && InButton(index.row(), event->pos()))
        emit openPreviewSig(index.row());
}

void AlarmRecordViewEx::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        emit hiddenAlarmList();
    TableViewEx::mouseDoubleClickEvent(event);
}

void AlarmRecordViewEx::hideEvent(QHideEvent* event)
{
    emit hideViewSig();
    TableViewEx::hideEvent(event);
}
