/*
 * Paints a decode-manager cell through the base delegate and, in the operation column, adds a row
 * of button icons and reports the cell's rectangle to the view. The painting is static and takes
 * the column number, so lists with their buttons elsewhere can use it.
 */
#include "decode_cloud_delegate.h"

#include <QPainter>

#include "decode_manager_view_ex.h"

namespace {

const int kCloudIconSize = 24;
const int kCloudIconStep = 32;
const int kCloudOpColumn = 7;

} // namespace

DecodeCloudDelegate::DecodeCloudDelegate(DecodeManagerViewEx* view) : NoFocusDelegate(nullptr), m_view(view) { }

void DecodeCloudDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    PaintOperationCell(this, m_view, kCloudOpColumn, painter, option, index);
}

void DecodeCloudDelegate::PaintOperationCell(const NoFocusDelegate* base, DecodeManagerViewEx* view,
    int operationColumn, QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index)
{
    QStyleOptionViewItem opt(option);
    opt.state &= ~QStyle::State_HasFocus;
    const QVariant foreground = index.data(Qt::ForegroundRole);
    if (foreground.canConvert<QColor>()) {
        const QBrush brush(foreground.value<QColor>());
        for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            opt.palette.setBrush(group, QPalette::HighlightedText, brush);
    }
    // The base goes first, because its background would cover the icons.
    base->NoFocusDelegate::paint(painter, opt, index);
    if (!view || !index.isValid() || index.column() != operationColumn)
        return;
    view->SetOperationRect(option.rect, index);
    // Centres the icons vertically: a 40-pixel row has 16 to spare, so they start 8 below its top.
    // Horizontally they start at 0, 32, 64 and so on from the cell's left edge.
    const int top = option.rect.top() + (option.rect.height() - kCloudIconSize) / 2;
    for (int button = 0; button < DecodeManagerViewEx::BtnCount; ++button)
        painter->drawPixmap(
            option.rect.left() + button * kCloudIconStep, top, QPixmap(view->GetOperationIcon(index.row(), button)));
}
