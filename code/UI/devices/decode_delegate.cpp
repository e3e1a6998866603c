/*
 * Paints the cells of the device table and, in the operation column, its row of icons. Painting
 * also feeds the view's mouse handling: paint() hands each operation cell's rectangle to the view,
 * which later finds the icon under the pointer from it.
 */
#include "decode_delegate.h"

#include <QPainter>

#include "decode_manager_view_ex.h"

namespace {

// Size and step must stay equal to the view's kIconSize and kIconStep, or clicks miss the painted
// icons.
const int kDelegateIconSize = 24;
const int kDelegateIconStep = 32;
const int kDelegateOpColumn = 7;
const qreal kDisabledOpacity = 0.35;

} // namespace

DecodeDelegate::DecodeDelegate(DecodeManagerViewEx* view) : NoFocusDelegate(view), m_view(view) { }

void DecodeDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem opt(option);
    opt.state &= ~QStyle::State_HasFocus;
    const QVariant foreground = index.data(Qt::ForegroundRole);
    // Selected text is drawn with HighlightedText, not with the model's foreground, so the colour
    // goes there for each group.
    if (foreground.canConvert<QColor>()) {
        const QColor colour = foreground.value<QColor>();
        for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            opt.palette.setColor(group, QPalette::HighlightedText, colour);
    }
    NoFocusDelegate::paint(painter, opt, index);
    if (index.column() != kDelegateOpColumn || !index.isValid())
        return;
    m_view->SetOperationRect(option.rect, index);
    // Centres the icon: in a row 40 pixels high it starts 8 below the top.
    const int top = option.rect.top() + (option.rect.height() - kDelegateIconSize) / 2;
    for (int button = 0; button < DecodeManagerViewEx::BtnCount; ++button) {
        painter->save();
        if (!m_view->IsOperationEnabled(button))
            painter->setOpacity(kDisabledOpacity);
        painter->drawPixmap(option.rect.left() + button * kDelegateIconStep, top, kDelegateIconSize, kDelegateIconSize,
            QPixmap(m_view->GetOperationIcon(index.row(), button)));
        painter->restore();
    }
}
