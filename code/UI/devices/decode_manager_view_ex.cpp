/*
 * Turns mouse positions over an operation cell into icon numbers, and these into signals, lit
 * icons and tool tips. The measure is the cell rectangle that painting records for each row
 * through SetOperationRect(). Mouse moves store a hover code per row, which GetOperationIcon()
 * reads at the next repaint. Presses first copy the selection into the check states of column 0
 * and only then emit the icon's signal, so a directly connected slot finds the ticks up to date.
 */
#include "decode_manager_view_ex.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QToolTip>

#include "txt_rc.h"

namespace {

const int kIconSize = 24;
const int kIconStep = 32;
const int kOpColumn = 7;
const int kCloudOpColumn = 8;

// Indexed by the Button value, normal picture first and lit one second, so the rows must keep the
// order of the enum.
const char* const kOperationIcons[][2] = {
    {":/pic/button/dev_edit_normal.png", ":/pic/button/dev_edit_active.png"},
    {":/pic/button/dev_cfg_normal.png", ":/pic/button/dev_cfg_active.png"},
    {":/pic/button/dev_remote_normal.png", ":/pic/button/dev_remote_active.png"},
    {":/pic/button/dev_restart_normal.png", ":/pic/button/dev_restart_active.png"},
};

} // namespace

DecodeManagerViewEx::DecodeManagerViewEx(QWidget* parent) : TableViewEx(parent)
{
    // Without tracking, Qt sends move events only while a button is held, and no icon would light
    // on hover.
    setMouseTracking(true);
}

bool DecodeManagerViewEx::IsOperationColumn(int column)
{
    return column == kOpColumn || column == kCloudOpColumn;
}

void DecodeManagerViewEx::SetOperationRect(const QRect& rect, const QModelIndex& index)
{
    if (!index.isValid())
        return;
    // Rows skipped by the growth get null rectangles, which OperationAt() takes as having no
    // icons.
    if (m_opRects.size() <= index.row())
        m_opRects.resize(index.row() + 1);
    m_opRects[index.row()] = rect;
}

int DecodeManagerViewEx::HoverCode(int row) const
{
    return row >= 0 && row < m_hoverCodes.size() ? m_hoverCodes[row] : 0;
}

void DecodeManagerViewEx::SetHoverCode(int row, int code)
{
    if (row < 0)
        return;
    if (m_hoverCodes.size() <= row)
        m_hoverCodes.resize(row + 1);
    // Mouse moves call this constantly; an unchanged code ends here and costs no repaint.
    if (m_hoverCodes[row] == code)
        return;
    m_hoverCodes[row] = code;
    // The row's operation cell shows the change.
    if (row < m_opRects.size() && !m_opRects[row].isNull())
        viewport()->update(m_opRects[row]);
}

QString DecodeManagerViewEx::OperationName(int button)
{
    switch (button) {
    case BtnEdit:
        return tr("Edit");
    case BtnConfig:
        return tr("Configuration");
    case BtnRemote:
        return tr("Remote Configuration");
    case BtnRestart:
        return tr("Restart");
    default:
        return QString();
    }
}

QString DecodeManagerViewEx::GetOperationIcon(int row, int button) const
{
    if (button < 0 || button >= BtnCount)
        return QString();
    // The code is the button number plus one, so that 0 can mean none: code 3 lights button 2,
    // remote configuration.
    return QLatin1String(kOperationIcons[button][HoverCode(row) == button + 1 ? 1 : 0]);
}

void DecodeManagerViewEx::SetOperationEnabled(int button, bool enabled)
{
    if (button < 0 || button >= BtnCount)
        return;
    m_enabled[button] = enabled;
    viewport()->update();
}

bool DecodeManagerViewEx::IsOperationEnabled(int button) const
{
    return button >= 0 && button < BtnCount && m_enabled[button];
}

int DecodeManagerViewEx::OperationAt(int row, int x) const
{
    if (row < 0 || row >= m_opRects.size() || m_opRects[row].isNull())
        return -1;
    // With the cell's left at 100, button 1 starts at 132 and answers to x from 133 to 155; 156 to
    // 164 is a gap and hits nothing. The height is not checked here.
    const int left = m_opRects[row].left();
    for (int button = 0; button < BtnCount; ++button) {
        const int from = left + button * kIconStep;
        if (x > from && x < from + kIconSize)
            return button;
    }
    return -1;
}

void DecodeManagerViewEx::SyncTicks()
{
    QAbstractItemModel* itemModel = model();
    if (!itemModel || !selectionModel())
        return;
    // All ticks are cleared first, then the selected rows are ticked again. selectedRows() gives
    // only rows selected over all columns, and rows hidden in the view stay unticked even when
    // selected.
    const int rows = itemModel->rowCount();
    for (int row = 0; row < rows; ++row)
        itemModel->setData(itemModel->index(row, 0), Qt::Unchecked, Qt::CheckStateRole);
    for (const QModelIndex& index : selectionModel()->selectedRows(0))
        if (!isRowHidden(index.row()))
            itemModel->setData(index, Qt::Checked, Qt::CheckStateRole);
}

QModelIndex DecodeManagerViewEx::ButtonHit(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton && event->button() != Qt::RightButton)
        return QModelIndex();
    const QModelIndex hit = indexAt(event->pos());
    // With no current index, the next mouse move puts out the lit icon and restores the arrow
    // cursor.
    if (!hit.isValid() && selectionModel())
        selectionModel()->clearCurrentIndex();
    return hit;
}

void DecodeManagerViewEx::mousePressEvent(QMouseEvent* event)
{
    // The base class goes first because it updates the selection that SyncTicks() reads.
    QTableView::mousePressEvent(event);
    const QModelIndex hit = ButtonHit(event);
    // ButtonHit() has run by now, so a right press beside the rows still clears the current index,
    // but it changes no ticks here.
    if (!hit.isValid() || event->button() == Qt::RightButton || hit.column() == 0)
        return;
    SyncTicks();
    if (!IsOperationColumn(hit.column()))
        return;
    const int button = OperationAt(hit.row(), event->pos().x());
    // A disabled icon stops only the signal; the press has already selected and ticked as usual.
    if (button < 0 || !m_enabled[button])
        return;
    switch (button) {
    case BtnEdit:
        emit sigDevEdit();
        break;
    case BtnConfig:
        emit sigOpenCfgDlg();
        break;
    case BtnRemote:
        emit sigRemote();
        break;
    // Only BtnRestart is left here, as OperationAt() gives 0 to 3 once -1 is ruled out.
    default:
        emit sigRestart();
        break;
    }
}

void DecodeManagerViewEx::mouseReleaseEvent(QMouseEvent* event)
{
    QTableView::mouseReleaseEvent(event);
    const QModelIndex hit = ButtonHit(event);
    // Unlike the press, this takes the right button too, and it picks up a selection that was
    // extended by dragging.
    if (hit.isValid() && hit.column() != 0)
        SyncTicks();
}

void DecodeManagerViewEx::mouseMoveEvent(QMouseEvent* event)
{
    QTableView::mouseMoveEvent(event);
    if (!currentIndex().isValid()) {
        SetHoverCode(m_hoverRow, 0);
        viewport()->setCursor(Qt::ArrowCursor);
    }
    const QModelIndex hit = indexAt(event->pos());
    if (!hit.isValid()) {
        emit mouse_over_reset();
        return;
    }
    // The row just left loses its highlight before the new one is remembered, so moving from row 2
    // to row 5 does not leave an icon lit in row 2.
    if (hit.row() != m_hoverRow) {
        SetHoverCode(m_hoverRow, 0);
        m_hoverRow = hit.row();
    }
    int code = 0;
    // A row that was never painted may lie beyond the vector, so the bound is checked before the
    // rectangle is read.
    if (IsOperationColumn(hit.column()) && hit.row() < m_opRects.size()) {
        const QRect& cell = m_opRects[hit.row()];
        const int button = OperationAt(hit.row(), event->pos().x());
        const int y = event->pos().y();
        // The whole cell height counts, not only the icon's 24 pixels; the cell's top and bottom
        // lines are left out.
        if (button >= 0 && m_enabled[button] && y > cell.top() && y < cell.bottom())
            code = button + 1;
    }
    SetHoverCode(hit.row(), code);
    viewport()->setCursor(code ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void DecodeManagerViewEx::leaveEvent(QEvent* event)
{
    QTableView::leaveEvent(event);
    emit mouse_over_reset();
    viewport()->update();
}

bool DecodeManagerViewEx::viewportEvent(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const QModelIndex hit = indexAt(help->pos());
        const int button
            = hit.isValid() && IsOperationColumn(hit.column()) ? OperationAt(hit.row(), help->pos().x()) : -1;
        if (button >= 0) {
            QToolTip::showText(
                help->globalPos(), m_enabled[button] ? OperationName(button) : TxtRc::NoRightsText(), viewport());
            // Reporting the event as handled keeps the base class from showing a tool tip of its
            // own.
            return true;
        }
    }
    return TableViewEx::viewportEvent(event);
}
