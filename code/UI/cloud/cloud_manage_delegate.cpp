/*
 * Draws a management-list cell from an adjusted copy of its option: first a line along the bottom
 * edge, then the cell itself through the base painter. The painting and the size rule are static
 * and take what they need as parameters, so that another delegate class can share them.
 */
#include "cloud_manage_delegate.h"

#include <QPainter>

namespace {

const int kFirstRowHeight = 24;

} // namespace

CloudManageDelegate::CloudManageDelegate(QObject* parent) : QStyledItemDelegate(parent) { }

void CloudManageDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    PaintManaged(this, painter, option, index);
}

QSize CloudManageDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    return ManagedSizeHint(option, index);
}

void CloudManageDelegate::PaintManaged(
    const QStyledItemDelegate* base, QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index)
{
    QStyleOptionViewItem opt(option);
    // Without this state the base painter draws no focus frame around the current cell.
    opt.state &= ~QStyle::State_HasFocus;
    const QVariant foreground = index.data(Qt::ForegroundRole);
    if (foreground.canConvert<QColor>()) {
        const QBrush brush(foreground.value<QColor>());
        // Selected text takes its colour from HighlightedText, so the row's colour has to be put
        // there for all three groups.
        for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            opt.palette.setBrush(group, QPalette::HighlightedText, brush);
    }
    const QPen pen = painter->pen();
    painter->setPen(QPen(QColor(0x26, 0x30, 0x40), 1));
    painter->drawLine(opt.rect.bottomLeft(), opt.rect.bottomRight());
    painter->setPen(pen);
    // The qualified call bypasses the virtual paint, which would lead back here and recurse
    // without end.
    base->QStyledItemDelegate::paint(painter, opt, index);
}

QSize CloudManageDelegate::ManagedSizeHint(const QStyleOptionViewItem& option, const QModelIndex& index)
{
    return QSize(option.rect.width(), index.row() == 0 ? kFirstRowHeight : option.rect.height());
}

int CloudManageDelegate::ContentWidth(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    return QStyledItemDelegate::sizeHint(option, index).width();
}
