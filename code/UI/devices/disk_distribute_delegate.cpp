/*
 * Paints the standard cell first and then draws the disk's name, its space bar or its amount over
 * it, by column. The lists given to SetData are read by row on each paint, so they must stay alive
 * while the view can repaint, and entry i of the amounts belongs to disk i. The bar is built from
 * left to right as used, allocated and extra space, with one running position that also places the
 * arrow.
 */
#include "disk_distribute_delegate.h"

#include <QApplication>
#include <QPainter>
#include <QPixmap>
#include <QStyle>

#include "color_table.h"

namespace {

const int kBarMargin = 18;
const int kBarRightGap = 3;
const int kArrowSize = 14;
const int kAmountIndent = 10;

int SegmentWidth(int amount, int total, int width)
{
    // Dividing as double keeps the fraction, which an integer division would drop: 250 of 1000 in
    // a width of 200 gives 50. The result is cut to whole pixels, and total must not be 0.
    return static_cast<int>(static_cast<double>(amount) / total * width);
}

} // namespace

DiskDistributeDelegate::DiskDistributeDelegate(QObject* parent) : QStyledItemDelegate(parent) { }

void DiskDistributeDelegate::SetData(QList<DevDiskRecord*>* disks, QList<int>* amounts)
{
    m_disks = disks;
    m_amounts = amounts;
}

void DiskDistributeDelegate::paint(
    QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem copy(option);
    copy.state &= ~QStyle::State_HasFocus;
    const QColor text = index.model() ? index.data(Qt::ForegroundRole).value<QColor>() : QColor();
    // A selected row keeps the model's text colour instead of the style's highlight colour.
    copy.palette.setBrush(QPalette::All, QPalette::HighlightedText, text);
    QStyledItemDelegate::paint(painter, copy, index);

    const int row = index.row();
    // With lists unset, shorter than the model or holding a null disk, only the standard cell
    // painted above remains.
    if (!m_disks || !m_amounts || row < 0 || row >= m_disks->size() || row >= m_amounts->size() || !m_disks->at(row))
        return;
    const DevDiskRecord& disk = *m_disks->at(row);
    const int extra = m_amounts->at(row);
    const QRect cell = option.rect;
    switch (index.column()) {
    case 0:
        painter->drawText(cell, Qt::AlignCenter | Qt::TextSingleLine, QString::fromStdString(disk.strName));
        break;
    case 1: {
        // A disk without a total has no bar to share out.
        if (disk.nTotal <= 0)
            break;
        const int width = cell.right() - cell.left() + 1;
        const QRect bar(QPoint(cell.left(), cell.top() + kBarMargin),
            QPoint(cell.right() - kBarRightGap, cell.bottom() - kBarMargin));
        painter->fillRect(bar, UI_COLOR_TABLE[78]);
        int left = cell.left();
        // Used space is what is neither free nor allocated: a total of 1000 with 600 free and 100
        // allocated leaves 300, or 60 pixels in a width of 200.
        const int used = SegmentWidth(disk.nTotal - disk.nFree - disk.nAllocated, disk.nTotal, width);
        painter->fillRect(QRect(left, bar.top(), used, bar.height()), UI_COLOR_TABLE[76]);
        left += used;
        const int allocated = SegmentWidth(disk.nAllocated, disk.nTotal, width);
        if (disk.nAllocated != 0)
            painter->fillRect(QRect(left, bar.top(), allocated, bar.height()), UI_COLOR_TABLE[79]);
        left += allocated;
        const int extraWidth = SegmentWidth(extra, disk.nTotal, width);
        if (extra != 0)
            painter->fillRect(QRect(left, bar.top(), extraWidth, bar.height()), UI_COLOR_TABLE[77]);
        left += extraWidth;
        const QPen pen = painter->pen();
        painter->setPen(UI_COLOR_TABLE[7]);
        painter->drawText(QRect(cell.left(), cell.top(), width, kBarMargin), Qt::AlignRight | Qt::AlignVCenter,
            QString::number(static_cast<unsigned int>(disk.nTotal)));
        painter->setPen(pen);
        const QPixmap arrow = QPixmap(QStringLiteral(":/png/arrow.png"))
                                  .scaled(kArrowSize, kArrowSize, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        // Shifting by half the arrow's size puts its middle at the end of the last segment.
        QApplication::style()->drawItemPixmap(
            painter, QRect(left - kArrowSize / 2, bar.bottom(), kArrowSize, kArrowSize), Qt::AlignCenter, arrow);
        break;
    }
    case 2:
        // Adds the extra amount to what is already allocated, so a changed extra shows at the next
        // repaint.
        painter->drawText(cell.adjusted(kAmountIndent, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
            QString::number(static_cast<unsigned int>(disk.nAllocated + extra)));
        break;
    default:
        break;
    }
}
