/*
 * Paints the shared managed list by handing its cells to DecodeCloudDelegate::PaintOperationCell,
 * with 8 as the column that gets the four icons.
 */
#include "decode_cloud_share_delegate.h"

#include "decode_cloud_delegate.h"

namespace {

const int kCloudShareOpColumn = 8;

} // namespace

DecodeCloudShareDelegate::DecodeCloudShareDelegate(DecodeManagerViewEx* view) : NoFocusDelegate(nullptr), m_view(view)
{
}

void DecodeCloudShareDelegate::paint(
    QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    DecodeCloudDelegate::PaintOperationCell(this, m_view, kCloudShareOpColumn, painter, option, index);
}
