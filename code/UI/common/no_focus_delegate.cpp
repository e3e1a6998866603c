/*
 * Paints list cells from a copy of the option, with the focus flag cleared and the highlighted
 * text brush replaced, and then draws a line over the bottom edge of what the base class painted.
 */
#include "no_focus_delegate.h"

#include <QPainter>

#include "color_table.h"

NoFocusDelegate::NoFocusDelegate(QObject* parent) : QStyledItemDelegate(parent) { }

void NoFocusDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem itemOption(option);
    itemOption.state &= ~QStyle::State_HasFocus;

    // Selected rows keep the model's text colour (a model without one keeps the style's).
    const QVariant foreground = index.data(Qt::ForegroundRole);
    if (foreground.isValid())
        itemOption.palette.setBrush(QPalette::All, QPalette::HighlightedText, QBrush(foreground.value<QColor>()));

    QStyledItemDelegate::paint(painter, itemOption, index);

    // The view hands the same painter to the next cell, so the pen must be put back.
    const QPen oldPen = painter->pen();
    painter->setPen(UI_COLOR_TABLE[106]);
    painter->drawLine(itemOption.rect.bottomLeft(), itemOption.rect.bottomRight());
    painter->setPen(oldPen);
}

QSize NoFocusDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    Q_UNUSED(index);
    return QSize(option.rect.width(), m_rowHeight);
}

int NoFocusDelegate::ContentWidth(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    // Calls the base class by name, because sizeHint here returns the given width and not the
    // content's.
    return QStyledItemDelegate::sizeHint(option, index).width();
}
