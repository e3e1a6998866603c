/*
 * Paints columns 0 to 5 of the status table by hand and leaves other columns to
 * QStyledItemDelegate. For each cell paint draws the grid line, the background, an icon where the
 * column has one, and last the text. CellText supplies the text and its left offset to both paint
 * and ContentWidth, so the measured width matches what is drawn. Everything shown is read from the
 * model's roles at paint time, and the delegate keeps no state between calls.
 */
#include "dev_status_view_delegate.h"

#include <QPainter>
#include <QPixmap>

#include "encode_dev_status_model_ex.h"

namespace {

const QColor kStatusGridColor(0x26, 0x30, 0x40);
const int kExpanderSize = 19;
const int kStatusIconSize = 15;
const int kDeviceTextLeft = 25;
const int kCameraTextLeft = 45;
const int kIconTextLeft = 20;
const int kFirstRowHeight = 24;
// Room kept after a text, so that it does not touch the next column's.
const int kTextGap = 8;

// The text left-aligned and vertically centred from left to the cell's right and bottom.
void DrawCellText(QPainter* painter, const QRect& cell, int left, const QString& text)
{
    const QRect area(QPoint(cell.left() + left, cell.top()), cell.bottomRight());
    painter->drawText(area, Qt::AlignLeft | Qt::AlignVCenter, text);
}

void DrawStatusIcon(QPainter* painter, const QRect& cell, const QString& path)
{
    // Centres the icon vertically: in a cell 24 high it starts (24 - 15) / 2 = 4 pixels below the
    // top.
    painter->drawPixmap(cell.left(), cell.top() + (cell.height() - kStatusIconSize) / 2, QPixmap(path));
}

} // namespace

DevStatusViewDelegate::DevStatusViewDelegate(QObject* parent) : QStyledItemDelegate(parent) { }

QSize DevStatusViewDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    // Only row 0 has a height of its own; other rows, and the width in all rows, hand back the
    // rectangle passed in.
    return QSize(option.rect.width(), index.row() == 0 ? kFirstRowHeight : option.rect.height());
}

namespace {

// The text a cell shows and where it starts in the cell.
QString CellText(const QModelIndex& index, int* left)
{
    const QVariant display = index.data(Qt::DisplayRole);
    switch (index.column()) {
    // A device's text starts at 25, clear of the 19 pixel expander; a camera's starts at 45, so it
    // looks nested under its device.
    case 0:
        *left = index.data(EncodeDevStatusModelEx::kDeviceRowRole).toBool() ? kDeviceTextLeft : kCameraTextLeft;
        return display.toString();
    case 1:
    case 2:
        *left = 0;
        return display.toString();
    case 3:
        *left = kIconTextLeft;
        return display.toBool() ? QStyledItemDelegate::tr("Online") : QStyledItemDelegate::tr("Offline");
    default: {
        *left = kIconTextLeft;
        // The model sends the recording state as the words "true", "false" and "NA", which become
        // readable text here. Other text, such as the disk amounts, passes through unchanged.
        const QString text = display.toString();
        if (text == QLatin1String("true"))
            return QStyledItemDelegate::tr("Yes");
        if (text == QLatin1String("false"))
            return QStyledItemDelegate::tr("No");
        if (text == QLatin1String("NA"))
            return QStringLiteral("--");
        return text;
    }
    }
}

} // namespace

int DevStatusViewDelegate::ContentWidth(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    if (index.column() < 0 || index.column() > 5)
        return QStyledItemDelegate::sizeHint(option, index).width();
    int left = 0;
    const QString text = CellText(index, &left);
    // A text 40 pixels wide in column 3 needs 20 + 40 + 8 = 68. An empty text needs nothing, not
    // even its indent.
    return text.isEmpty() ? 0 : left + option.fontMetrics.horizontalAdvance(text) + kTextGap;
}

void DevStatusViewDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const int column = index.column();
    if (column < 0 || column > 5) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    const QRect cell = option.rect;
    const QPen pen = painter->pen();
    painter->setPen(kStatusGridColor);
    painter->drawLine(cell.left(), cell.bottom(), cell.right(), cell.bottom());
    painter->setPen(pen);
    // The fill stops one pixel above the bottom, because the grid line just drawn there would
    // otherwise be covered.
    painter->fillRect(
        QRect(cell.topLeft(), QPoint(cell.right(), cell.bottom() - 1)), index.data(Qt::BackgroundRole).value<QColor>());
    painter->setPen(index.data(Qt::ForegroundRole).value<QColor>());

    int left = 0;
    const QString text = CellText(index, &left);
    if (column == 0) {
        const int expander = index.data(EncodeDevStatusModelEx::kExpanderRole).toInt();
        // 2 is an expanded row and 1 a collapsed one; with 0 no expander is drawn.
        if (expander == 2 || expander == 1)
            painter->drawPixmap(cell.left(), cell.top() + (cell.height() - kExpanderSize) / 2,
                QPixmap(expander == 2 ? QStringLiteral(":/pic/tree/tree_fold.png")
                                      : QStringLiteral(":/pic/tree/tree_unfold.png")));
    } else if (column == 3) {
        DrawStatusIcon(painter, cell,
            index.data(Qt::DisplayRole).toBool() ? QStringLiteral(":/pic/status/online.png")
                                                 : QStringLiteral(":/pic/status/offline.png"));
    } else if (column > 3) {
        // Columns 4 and 5 share this branch. Text other than the three state words, such as a disk
        // amount, gets no icon.
        const QString value = index.data(Qt::DisplayRole).toString();
        if (value == QLatin1String("true"))
            DrawStatusIcon(painter, cell, QStringLiteral(":/pic/status/recording.png"));
        else if (value == QLatin1String("false") || value == QLatin1String("NA"))
            DrawStatusIcon(painter, cell, QStringLiteral(":/pic/status/not_recording.png"));
    }
    if (!text.isEmpty())
        DrawCellText(painter, cell, left, text);
}
