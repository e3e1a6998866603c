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

// The text left-aligned and vertically centred from left to the cell's right and bottom.
void DrawCellText(QPainter* painter, const QRect& cell, int left, const QString& text)
{
    const QRect area(QPoint(cell.left() + left, cell.top()), cell.bottomRight());
    painter->drawText(area, Qt::AlignLeft | Qt::AlignVCenter, text);
}

void DrawStatusIcon(QPainter* painter, const QRect& cell, const QString& path)
{
    painter->drawPixmap(cell.left(), cell.top() + (cell.height() - kStatusIconSize) / 2, QPixmap(path));
}

} // namespace

DevStatusViewDelegate::DevStatusViewDelegate(QObject* parent) : QStyledItemDelegate(parent) { }

QSize DevStatusViewDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    return QSize(option.rect.width(), index.row() == 0 ? kFirstRowHeight : option.rect.height());
}

void DevStatusViewDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const int column = index.column();
    if (column < 0 || column > 5) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    const bool deviceRow = index.data(EncodeDevStatusModelEx::kDeviceRowRole).toBool();
    const QRect cell = option.rect;
    const QPen pen = painter->pen();
    painter->setPen(kStatusGridColor);
    painter->drawLine(cell.left(), cell.bottom(), cell.right(), cell.bottom());
    painter->setPen(pen);
    painter->fillRect(
        QRect(cell.topLeft(), QPoint(cell.right(), cell.bottom() - 1)), index.data(Qt::BackgroundRole).value<QColor>());
    painter->setPen(index.data(Qt::ForegroundRole).value<QColor>());

    const QVariant display = index.data(Qt::DisplayRole);
    switch (column) {
    case 0: {
        const int expander = index.data(EncodeDevStatusModelEx::kExpanderRole).toInt();
        if (expander == 2 || expander == 1)
            painter->drawPixmap(cell.left(), cell.top() + (cell.height() - kExpanderSize) / 2,
                QPixmap(expander == 2 ? QStringLiteral(":/pic/tree/tree_fold.png")
                                      : QStringLiteral(":/pic/tree/tree_unfold.png")));
        DrawCellText(painter, cell, deviceRow ? kDeviceTextLeft : kCameraTextLeft, display.toString());
        break;
    }
    case 1:
    case 2:
        DrawCellText(painter, cell, 0, display.toString());
        break;
    case 3: {
        const bool online = display.toBool();
        DrawStatusIcon(painter, cell,
            online ? QStringLiteral(":/pic/status/online.png") : QStringLiteral(":/pic/status/offline.png"));
        DrawCellText(painter, cell, kIconTextLeft,
            online ? QStyledItemDelegate::tr("Online") : QStyledItemDelegate::tr("Offline"));
        break;
    }
    default: {
        QString text = display.toString();
        QString icon;
        if (text == QLatin1String("true")) {
            text = QStyledItemDelegate::tr("Yes");
            icon = QStringLiteral(":/pic/status/recording.png");
        } else if (text == QLatin1String("false")) {
            text = QStyledItemDelegate::tr("No");
            icon = QStringLiteral(":/pic/status/not_recording.png");
        } else if (text == QLatin1String("NA")) {
            text = QStringLiteral("--");
            icon = QStringLiteral(":/pic/status/not_recording.png");
        }
        if (text.isEmpty())
            break;
        if (!icon.isEmpty())
            DrawStatusIcon(painter, cell, icon);
        DrawCellText(painter, cell, kIconTextLeft, text);
        break;
    }
    }
}
