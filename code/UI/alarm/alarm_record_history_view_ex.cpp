/*
 * Finds out whether the mouse is over a row's preview icon, using the rectangle last handed to
 * SetIconRect. Moving sets the hover row and the cursor, pressing emits the row; both go through
 * InIcon, so they agree on what counts as a hit.
 */
#include "alarm_record_history_view_ex.h"

#include <QMouseEvent>

#include "alarm_history_model_ex.h"

AlarmRecordHistoryViewEx::AlarmRecordHistoryViewEx(QWidget* parent) : TableViewEx(parent), m_rects(kIconRects)
{
    // Without tracking, move events would come only while a button is held.
    setMouseTracking(true);
}

void AlarmRecordHistoryViewEx::SetIconRect(const QRect& rect, const QModelIndex& index)
{
    // Clearing first keeps an older row's rectangle from being hit.
    ClearIconRects();
    if (index.isValid() && index.row() < kIconRects)
        m_rects[index.row()] = rect;
}

void AlarmRecordHistoryViewEx::ClearIconRects()
{
    m_rects.fill(QRect());
}

bool AlarmRecordHistoryViewEx::InIcon(int row, const QPoint& pos) const
{
    if (row < 0 || row >= kIconRects)
        return false;
    const QRect& r = m_rects.at(row);
    // The edges are excluded and the width is fixed at 16: with left at 100, x from 101 to 115
    // hits, whatever the rectangle's own width.
    return !r.isNull() && pos.x() > r.left() && pos.x() < r.left() + 16 && pos.y() > r.top() && pos.y() < r.bottom();
}

void AlarmRecordHistoryViewEx::mouseMoveEvent(QMouseEvent* event)
{
    QAbstractItemView::mouseMoveEvent(event);
    m_hoverRow = -1;
    const QModelIndex index = indexAt(event->pos());
    if (!index.isValid())
        return;
    if (index.column() == ALarmHistoryModelEx::ColPreview) {
        if (InIcon(index.row(), event->pos())) {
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

void AlarmRecordHistoryViewEx::mousePressEvent(QMouseEvent* event)
{
    TableViewEx::mousePressEvent(event);
    const QModelIndex index = indexAt(event->pos());
    if (!index.isValid()) {
        if (selectionModel())
            selectionModel()->clearCurrentIndex();
        return;
    }
    if (index.column() == ALarmHistoryModelEx::ColPreview && InIcon(index.row(), event->pos()))
        emit getAlarmInfoSignal(index.row());
}
