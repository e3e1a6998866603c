/*
 * Paints tree rows in layers: background, fold mark, icon with its marks, text, then buttons. The
 * node's type, icon, expansion and mouse state choose the colours and positions. Data also flows
 * back, since paint stores the row's rectangle in the node. sizeHint gives rows with an icon more
 * height, which the two text lines drawn there rely on.
 */
#include "file_item_delegate.h"

#include <QColor>
#include <QPainter>
#include <QPixmap>
#include <QStyle>

#include "log_util.h"
#include "tree_item.h"

namespace {
// Each picture is named after the action a click would bring, not the present state, so a folded
// row shows the "unfold" one.
const char* const kFolded = ":/pic/button/playback_tree_unfold.png";
const char* const kUnfolded = ":/pic/button/playback_tree_fold.png";
const int kButtonStep = 24;
} // namespace

FileItemDelegate::FileItemDelegate(bool checkable, bool hScroll, QObject* parent)
    : ParentDelegate(parent),
      m_checkable(checkable),
      m_hScroll(hScroll)
{
}

void FileItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    TreeItem* node = static_cast<TreeItem*>(index.internalPointer());
    if (!node)
        return;
    const QRect& r = option.rect;
    const int top = r.top();
    const int bottom = r.bottom();
    const int right = r.right();
    const int height = bottom - top + 1;
    // Written before the column test, so each painted column stores the rectangle, with its left
    // edge at 0 instead of the cell's edge.
    node->rect = QRect(QPoint(0, top), QPoint(right, bottom));
    if (index.column() != 0)
        return;

    painter->save();
    const int type = node->bean.nodeType;
    const bool hasIcon = !node->icon.isEmpty();
    const bool selected = option.state & QStyle::State_Selected;
    const bool hovered = option.state & QStyle::State_MouseOver;

    // Background, reaching under the indentation.
    const QRect outer(QPoint(r.left() - 60, top + 1), QPoint(right, bottom));
    const QRect inner = outer.adjusted(1, 1, -1, -1);
    // The order sets the priority: selection beats hover, and both beat the colour of the type.
    // Rows without an icon keep their type colour even when selected. The inner fill leaves a
    // border one pixel wide.
    if (selected && hasIcon) {
        painter->fillRect(outer, QColor("#81a2c9"));
        painter->fillRect(inner, QColor("#3597e8"));
    } else if (hovered && hasIcon) {
        painter->fillRect(outer, QColor("#81a2c9"));
        painter->fillRect(inner, QColor("#0f1721"));
    } else if (type == TREE_NODE_CHN_VIDEO) {
        painter->fillRect(outer, QColor("#293a4c"));
    } else if (type == TREE_NODE_ORG) {
        painter->fillRect(outer, QColor(40, 40, 40));
    } else {
        painter->fillRect(outer, QColor("#0f1721"));
    }

    if ((type == TREE_NODE_CHN_VIDEO || type == TREE_NODE_ORG) && node->HasChildren())
        DrawImage(painter, QPoint(type == TREE_NODE_CHN_VIDEO ? 0 : 5, top + 5), node->expanded ? kUnfolded : kFolded);

    // Icon with its marks over it.
    const int iconY = top + (height - 24) / 2;
    DrawImage(painter, QPoint(20, iconY), node->icon);
    bool marked = false;
    for (const QString& mark : qAsConst(node->marks)) {
        if (mark.isEmpty())
            continue;
        DrawImage(painter, QPoint(20, iconY), mark);
        marked = true;
    }

    // Text: "first~rest" on two lines for rows with an icon.
    const QString text = index.data(Qt::DisplayRole).toString();
    // With check boxes the text starts at 48 for TREE_NODE_ORG, 40 for TREE_NODE_CHN_VIDEO and 74
    // for other rows, which need room for the icon; without them each value is 20 less.
    int left = m_checkable ? 44 : 24;
    if (type == TREE_NODE_ORG)
        left += 4;
    else if (type == TREE_NODE_CHN_VIDEO)
        left -= 4;
    else
        left += 30;
    int textRight = right;
    QColor pen("#93a0b1");
    if (selected) {
        pen = QColor("#ffffff");
        // Keeps the text of rows without an icon clear of the buttons: two buttons take 48 pixels
        // off the right end.
        textRight -= kButtonStep * node->buttons.size();
    } else if (node->expanded && node->HasChildren()) {
        pen = QColor("#ffffff");
    } else if (marked) {
        pen = QColor(201, 226, 254);
    }
    painter->setPen(pen);
    const int flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine;
    if (hasIcon) {
        // Only the first "~" splits: "a~b~c" gives "a" and "b~c". Without one the whole text goes
        // on the upper line and the lower stays empty.
        const int split = text.indexOf(QLatin1Char('~'));
        const QString first = split < 0 ? text : text.left(split);
        const QString rest = split < 0 ? QString() : text.mid(split + 1);
        // The lower rectangle is lower than a line of the usual fonts: centre the text on
        // it without cutting the glyphs.
        const int lineFlags = flags | Qt::TextDontClip;
        painter->drawText(QRect(left, top + 4, right - left + 1, (height - 4) / 2), lineFlags, first);
        // In a row 48 high the upper box covers 22 pixels from top + 4, and the lower one only 10
        // from top + 28.
        const int lowerTop = top + height / 2 + 4;
        painter->drawText(QRect(left, lowerTop, right - left + 1, (bottom + 1 - lowerTop) / 2), lineFlags, rest);
    } else {
        painter->drawText(QRect(QPoint(left, top), QPoint(textRight, bottom)), flags, text);
    }

    // Buttons from the right end, while the row is selected or hovered.
    if ((selected || hovered) && !node->buttons.isEmpty()) {
        // Button 0 is the rightmost, drawn at right - 29; button 1 follows at right - 53. The size
        // test covers nodes with fewer hover icons than buttons.
        for (int k = 0; k < node->buttons.size(); ++k) {
            QString icon = node->buttons.at(k).second;
            if (hovered && node->hoveredButton == k && k < node->buttonHoverIcons.size())
                icon = node->buttonHoverIcons.at(k);
            DrawImage(painter, QPoint(right - 29 - kButtonStep * k, iconY), icon);
        }
    }
    painter->restore();
}

QSize FileItemDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    TreeItem* node = static_cast<TreeItem*>(index.internalPointer());
    if (!node) {
        UI_LOG(4, "pTreeItem is null");
        return QSize(option.rect.width(), 48);
    }
    if (index.column() != 0)
        return QSize(option.rect.width(), 48);
    // Must agree with paint, which draws two lines exactly when the node has an icon.
    return QSize(222, node->icon.isEmpty() ? 34 : 48);
}
