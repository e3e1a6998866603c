/*
 * Paints and sizes its cells through the static helpers of CloudManageDelegate, so a change to
 * those helpers shows in both management lists.
 */
#include "cloud_share_manage_delegate.h"

#include "cloud_manage_delegate.h"

CloudShareManageDelegate::CloudShareManageDelegate(QObject* parent) : QStyledItemDelegate(parent) { }

void CloudShareManageDelegate::paint(
    QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    CloudManageDelegate::PaintManaged(this, painter, option, index);
}

QSize CloudShareManageDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    return CloudManageDelegate::ManagedSizeHint(option, index);
}

int CloudShareManageDelegate::ContentWidth(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    // Calls the base directly, since this class's own sizeHint returns the cell's width.
    return QStyledItemDelegate::sizeHint(option, index).width();
}
