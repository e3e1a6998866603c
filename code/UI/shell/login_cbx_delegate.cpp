/*
 * Draws popup rows with a delete mark under the mouse and turns a press on that mark into the
 * deleteItem signal. Painting and hit testing both take the mark's place from DeleteMarkRect, so
 * picture and clickable area stay together.
 */
#include "login_cbx_delegate.h"

#include <QMouseEvent>
#include <QPainter>

LoginCbxDelegate::LoginCbxDelegate(QObject* parent) : QStyledItemDelegate(parent) {}

QRect LoginCbxDelegate::DeleteMarkRect(const QRect& item)
{
    // QRect's right() and bottom() are one less than left plus width and top plus height. An item
    // at 0,0 of 114 x 25 has 113 and 24, so the mark runs from 99,6 to 111,18.
    const int x = item.right() - item.left() - 14;
    const int y = item.top() + (item.bottom() - item.top() - 12) / 2;
    return QRect(QPoint(x, y), QPoint(x + 12, y + 12));
}

void LoginCbxDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyledItemDelegate::paint(painter, option, index);
    if (option.state & QStyle::State_MouseOver) {
        const QRect mark = DeleteMarkRect(option.rect);
        painter->drawPixmap(mark.topLeft(), QPixmap(QStringLiteral(":/pic/tab/maintab_close_hover.png")));
    }
}

QSize LoginCbxDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const { return QSize(114, 25); }

bool LoginCbxDelegate::editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                                   const QModelIndex& index)
{
    if (event->type() == QEvent::MouseButtonPress) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (DeleteMarkRect(option.rect).contains(mouse->pos()))
            emit deleteItem(index);
    }
    return QStyledItemDelegate::editorEvent(event, model, option, index);
}
