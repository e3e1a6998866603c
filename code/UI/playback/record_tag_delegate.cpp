/*
 * Paints a tree of channel rows and the tag rows under them, and gives their sizes. Both methods
 * take the TreeItem from the index's internal pointer, so the model must store one there. Painting
 * also writes the row's rectangle back into the node, and the text and button positions are
 * computed from the row's edges.
 */
#include "record_tag_delegate.h"

#include <QColor>
#include <QPainter>
#include <QPixmap>
#include <QStyle>

#include "log_util.h"
#include "tree_item.h"

namespace {
const int kTagChannelNode = 4;
const int kTagButtonStep = 24;
} // namespace

RecordTagDelegate::RecordTagDelegate(bool checkable, bool hScroll, QObject* parent)
    : ParentDelegate(parent),
      m_checkable(checkable),
      m_hScroll(hScroll)
{
}

void RecordTagDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    TreeItem* node = static_cast<TreeItem*>(index.internalPointer());
    if (!node) {
        UI_LOG(4, "pTreeItem is null");
        return;
    }
    const QRect& r = option.rect;
    const int top = r.top();
    const int bottom = r.bottom();
    const int right = r.right();
    // Starts at x = 0 rather than at the cell's left edge, so the indentation counts as part of
    // the row.
    node->rect = QRect(QPoint(0, top), QPoint(right, bottom));

    painter->save();
    const bool channel = node->bean.nodeType == kTagChannelNode;
    const bool selected = option.state & QStyle::State_Selected;
    const bool hovered = option.state & QStyle::State_MouseOver;

    // Reaches 40 pixels left of the cell to cover the indentation. Filling this box and then the
    // smaller inner one leaves a one-pixel frame.
    const QRect box(QPoint(r.left() - 40, top + 1), QPoint(right, bottom));
    const QRect inner = box.adjusted(1, 1, -1, -1);
    if (channel) {
        painter->fillRect(box, QColor("#293a4c"));
    } else if (selected) {
        painter->fillRect(box, QColor("#81a2c9"));
        painter->fillRect(inner, QColor("#3597e8"));
    } else if (hovered) {
        painter->fillRect(box, QColor("#81a2c9"));
        painter->fillRect(inner, QColor("#0f1721"));
    } else {
        painter->fillRect(box, QColor("#0f1721"));
    }

    if (node->HasChildren()) {
        DrawImage(painter, QPoint(0, top + 5),
            node->expanded ? ":/pic/button/playback_tree_fold.png" : ":/pic/button/playback_tree_unfold.png");
    }

    QColor pen("#999999");
    if (selected || (node->expanded && node->HasChildren()))
        pen = QColor("#ffffff");
    else if (node->highlight)
        pen = QColor("#c9e2fe");
    painter->setPen(pen);

    const int flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine;
    // A checkable channel row starts its text at 16 + 20 + 8 = 44, a tag row without check boxes
    // at 16.
    const int left = 16 + (m_checkable ? 20 : 0) + (channel ? 8 : 0);
    if (channel) {
        // Keeps the name of a selected channel clear of its buttons: with right = 221 and two
        // buttons the text ends at 173.
        const int textRight = selected ? right - kTagButtonStep * node->buttons.size() : right;
        painter->drawText(QRect(QPoint(left, top), QPoint(textRight, bottom)), flags, node->bean.name);
    } else {
        // In a 48-pixel row with top 0 and bottom 47, the name takes y 4 to 25 and the time below
        // it 28 to 37.
        const int upperBottom = top + 3 + (bottom - top - 3) / 2;
        painter->drawText(QRect(QPoint(left, top + 4), QPoint(right, upperBottom)), flags, node->bean.name);
        const int mid = top + (bottom - top + 1) / 2;
        // Takes what follows the last '$' of the id, or the whole id if it has none.
        const QString time = node->bean.id.toString().section(QLatin1Char('$'), -1);
        painter->drawText(QRect(QPoint(left, mid + 4), QPoint(right, mid + 3 + (bottom - mid - 3) / 2)), flags, time);
    }

    if (selected || hovered) {
        for (int k = 0; k < node->buttons.size(); ++k) {
            QString icon = node->buttons.at(k).second;
            // The hover list may be shorter than the button list; a button without an entry keeps
            // its normal icon.
            if (hovered && node->hoveredButton == k && k < node->buttonHoverIcons.size())
                icon = node->buttonHoverIcons.at(k);
            // Buttons run from right to left: with right = 221, button 0 is drawn at x = 192 and
            // button 1 at 168.
            DrawImage(painter, QPoint(right - 29 - kTagButtonStep * k, top + (bottom - top - 23) / 2), icon);
        }
    }
    painter->restore();
}

QSize RecordTagDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    TreeItem* node = static_cast<TreeItem*>(index.internalPointer());
    if (!node) {
        UI_LOG(4, "pTreeItem is null");
        return QSize(option.rect.width(), 48);
    }
    if (index.column() != 0)
        return QSize(option.rect.width(), 48);
    return QSize(222, node->bean.nodeType == kTagChannelNode ? 34 : 48);
}
