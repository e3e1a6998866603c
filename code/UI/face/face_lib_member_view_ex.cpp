/*
 * Keeps, for each of the first 32 rows, the rectangle of its operation cell and the button under
 * the pointer. The delegate writes the rectangles while painting and reads the states; mouse moves
 * and presses go through IconAt and HitTest, which use the same gaps as the icon squares. Painting
 * must come first, because a row without a rectangle answers no hit.
 */
#include "face_lib_member_view_ex.h"

#include <QCursor>
#include <QMouseEvent>
#include <QToolTip>

namespace {

// The icons' offsets from the cell's left (h) and top (v) edges.
int HorizontalGap(const QRect& cell)
{
    // The 51 is two icons of 24 and 3 pixels between them. In a cell from x 0 to 119 the gap is
    // (119 - 51) / 2 = 34, so the edit icon covers 34 to 57 and the delete icon 61 to 84.
    return (cell.right() - cell.left() - 51) / 2;
}

int VerticalGap(const QRect& cell)
{
    return (cell.bottom() - cell.top() - 23) / 2;
}

} // namespace

FaceLibMemberViewEx::FaceLibMemberViewEx(QWidget* parent) : TableViewEx(parent)
{
    setMouseTracking(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    for (int row = 0; row < kMaxRows; ++row) {
        m_btnStates[row] = BtnNone;
        m_opRects[row] = QRect();
    }
}

void FaceLibMemberViewEx::SetOperationRect(int row, const QRect& rect)
{
    if (row >= 0 && row < kMaxRows)
        m_opRects[row] = rect;
}

QRect FaceLibMemberViewEx::OperationRect(int row) const
{
    return row >= 0 && row < kMaxRows ? m_opRects[row] : QRect();
}

int FaceLibMemberViewEx::ButtonState(int row) const
{
    return row >= 0 && row < kMaxRows ? m_btnStates[row] : BtnNone;
}

QRect FaceLibMemberViewEx::EditIconRect(const QRect& cell)
{
    return QRect(cell.left() + HorizontalGap(cell), cell.top() + VerticalGap(cell), 24, 24);
}

QRect FaceLibMemberViewEx::DelIconRect(const QRect& cell)
{
    return QRect(cell.right() - HorizontalGap(cell) - 24, cell.top() + VerticalGap(cell), 24, 24);
}

int FaceLibMemberViewEx::HitTest(const QRect& cell, const QPoint& pos)
{
    if (cell.isNull())
        return BtnNone;  // never painted
    const int h = HorizontalGap(cell);
    const int v = VerticalGap(cell);
    const int x = pos.x();
    const int y = pos.y();
    // Strict comparisons leave out the first pixel: with a gap of 34 in a cell from 0 to 119, edit
    // answers x 35 to 57 and delete 62 to 84.
    if (!(cell.top() + v < y && y < cell.bottom() - v))
        return BtnNone;
    if (cell.left() + h < x && x < cell.left() + h + 24)
        return BtnEdit;
    if (cell.right() - h - 24 < x && x < cell.right() - h)
        return BtnDel;
    return BtnNone;
}

int FaceLibMemberViewEx::IconAt(const QModelIndex& index, const QPoint& pos) const
{
    // The row limit protects the array access below.
    if (!index.isValid() || index.column() != kOperationColumn || index.row() >= kMaxRows)
        return BtnNone;
    return HitTest(m_opRects[index.row()], pos);
}

void FaceLibMemberViewEx::mouseMoveEvent(QMouseEvent* event)
{
    // The item view's own handling; TableViewEx's is not wanted here.
    QAbstractItemView::mouseMoveEvent(event);
    const QModelIndex index = indexAt(event->pos());
    // Clears the old row before the new one is set, so at most one row has a lit icon. The hover
    // row itself may be 32 or more, hence the range check.
    if (m_hoverRow >= 0 && m_hoverRow < kMaxRows)
        m_btnStates[m_hoverRow] = BtnNone;
    if (!index.isValid()) {
        m_hoverRow = -1;
        setCursor(Qt::ArrowCursor);
        return;
    }
    m_hoverRow = index.row();
    if (index.column() != kOperationColumn || index.row() >= kMaxRows) {
        setCursor(Qt::ArrowCursor);
        return;
    }
    const int icon = IconAt(index, event->pos());
    m_btnStates[index.row()] = icon;
    if (icon == BtnEdit || icon == BtnDel) {
        setCursor(Qt::PointingHandCursor);
        QToolTip::showText(QCursor::pos(), icon == BtnEdit ? tr("Edit") : tr("Delete"), this);
    } else {
        setCursor(Qt::ArrowCursor);
        QToolTip::hideText();
    }
    // Calls the view's own slot, not a model signal, to have this cell repainted with its new
    // state.
    dataChanged(index, index);
}

void FaceLibMemberViewEx::mousePressEvent(QMouseEvent* event)
{
    TableViewEx::mousePressEvent(event);
    const QModelIndex index = indexAt(event->pos());
    if (m_hoverRow >= 0 && m_hoverRow < kMaxRows)
        m_btnStates[m_hoverRow] = BtnNone;
    if (!index.isValid()) {
        // A press beside the rows drops the current index; before a model is set there is no
        // selection model.
        if (selectionModel())
            selectionModel()->clearCurrentIndex();
        return;
    }
    // Tests the pressed position afresh instead of relying on the state of the last move.
    const int icon = IconAt(index, event->pos());
    if (icon == BtnEdit)
        emit signalEdit(index.row());
    else if (icon == BtnDel)
        emit signalDel(index.row());
}
