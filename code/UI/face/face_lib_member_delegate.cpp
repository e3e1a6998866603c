/*
 * Draws the edit and delete icons on top of the finished base cell, choosing each picture from the
 * row's selection and the view's button state. Every operation cell painted in the first 32 rows
 * is also reported to the view, whose hit test works on that rectangle, so hover and press follow
 * what was last drawn.
 */
#include "face_lib_member_delegate.h"

#include <QPainter>
#include <QPixmap>

#include "face_lib_member_view_ex.h"

FaceLibMemberDelegate::FaceLibMemberDelegate(QObject* parent, FaceLibMemberViewEx* view)
    : NoFocusDelegate(parent), m_pView(view)
{
    m_rowHeight = 100;
}

void FaceLibMemberDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    // The base paints first; its cell background would otherwise cover the icons.
    NoFocusDelegate::paint(painter, option, index);
    if (index.column() != FaceLibMemberViewEx::kOperationColumn)
        return;
    if (m_pView && index.row() < FaceLibMemberViewEx::kMaxRows)
        m_pView->SetOperationRect(index.row(), option.rect);
    const QRect editRect = FaceLibMemberViewEx::EditIconRect(option.rect);
    const QRect delRect = FaceLibMemberViewEx::DelIconRect(option.rect);
    const bool selected = option.state & QStyle::State_Selected;
    QString editIcon = selected ? QStringLiteral(":/pic/button/edit_active.png") : QStringLiteral(":/pic/button/edit_normal.png");
    QString delIcon = selected ? QStringLiteral(":/pic/button/del_active.png") : QStringLiteral(":/pic/button/del_normal.png");
    const QColor lit(51, 156, 255);
    const int state = m_pView ? m_pView->ButtonState(index.row()) : FaceLibMemberViewEx::BtnNone;
    // The square is filled before the pixmaps are drawn, and the lit icon takes its active picture
    // even in an unselected row.
    if (state == FaceLibMemberViewEx::BtnDel) {
        painter->fillRect(delRect, lit);
        delIcon = QStringLiteral(":/pic/button/del_active.png");
    } else if (state == FaceLibMemberViewEx::BtnEdit) {
        painter->fillRect(editRect, lit);
        editIcon = QStringLiteral(":/pic/button/edit_active.png");
    }
    painter->drawPixmap(editRect.topLeft(), QPixmap(editIcon));
    painter->drawPixmap(delRect.topLeft(), QPixmap(delIcon));
}
