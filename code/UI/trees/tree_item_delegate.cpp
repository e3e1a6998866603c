/*
 * Paints and measures the rows of a tree whose indexes carry TreeItem pointers. paint works from
 * left to right: fold mark, row background, icon with its marks, check box, text and then buttons,
 * each placed by the width of what came before. It also writes to the node: the row's rectangle,
 * the icon of a folder and the x of the first button. sizeHint allows for the same parts when rows
 * must be as wide as their content.
 */
#include "tree_item_delegate.h"

#include <QApplication>
#include <QHash>
#include <QPainter>
#include <QPixmap>

#include "color_table.h"
#include "log_util.h"
#include "tree_item.h"
#include "tree_model.h"

namespace {
const char* const kFoldExpanded = ":/pic/tree/tree_unfold_node.png";
const char* const kFoldCollapsed = ":/pic/tree/tree_fold_node.png";
const char* const kFolderExpanded = ":/pic/widget/folder_expand.png";
const char* const kFolderClosed = ":/pic/widget/folder_unexpand.png";
const char* const kBoxChecked = ":/pic/widget/checkbox_checked_normal.png";
const char* const kBoxUnchecked = ":/pic/widget/checkbox_unchecked_normal.png";
const char* const kBoxPartial = ":/pic/widget/checkbox_partial_normal.png";

const int kColorSelected = 4;
const int kColorHovered = 5;
const int kColorRow = 6;
const int kColorText = 7;

} // namespace

TreeItemDelegate::TreeItemDelegate(bool checkBoxes, bool fitWidth, bool foldMarks, bool buttonsAlways, QObject* parent)
    : ParentDelegate(parent),
      m_foldMarks(foldMarks),
      m_checkBoxes(checkBoxes),
      m_fitWidth(fitWidth),
      m_buttonsAlways(buttonsAlways)
{
}

void TreeItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    TreeItem* node = static_cast<TreeItem*>(index.internalPointer());
    if (!node) {
        UI_LOG(4, "pTreeItem is null");
        return;
    }
    const QRect& r = option.rect;
    node->rect = r;
    if (index.column() != 0)
        return;
    const int x1 = r.left();
    const int y1 = r.top();
    const int y2 = r.bottom();
    // Centres the icon by height: a row 28 high from y 0 has its bottom at 27, so the icon starts
    // at (27 - 23) / 2 = 2.
    const int iconTop = y1 + (y2 - y1 - 23) / 2;
    const bool selected = option.state & QStyle::State_Selected;
    const bool hovered = option.state & QStyle::State_MouseOver;

    painter->save();
    if (m_foldMarks && !index.parent().isValid()) {
        // The mark begins 19 pixels left of the row. It is drawn before the row background, which
        // then covers the part reaching into the row.
        const QRect area(QPoint(x1 - 19, iconTop - 2), QPoint(x1 + 19, y1 + 23));
        painter->fillRect(area, UI_COLOR_TABLE[kColorRow]);
        if (node->HasChildren())
            DrawImage(painter, area.topLeft(), node->expanded ? kFoldExpanded : kFoldCollapsed);
    }

    painter->fillRect(r, UI_COLOR_TABLE[selected ? kColorSelected : hovered ? kColorHovered : kColorRow]);

    // Folder icons follow the expansion at each paint, so an icon set by a builder does not last.
    if (node->bean.nodeType == TREE_NODE_FOLDER)
        node->icon = (node->HasChildren() && node->expanded) ? kFolderExpanded : kFolderClosed;

    const QPoint iconAt(m_checkBoxes ? x1 + 20 : x1, iconTop);
    DrawImage(painter, iconAt, node->icon);
    for (const QString& mark : qAsConst(node->marks))
        DrawImage(painter, iconAt, mark);

    if (m_checkBoxes) {
        const bool checked = index.data(Qt::CheckStateRole).toBool();
        const auto* model = qobject_cast<const TreeModel*>(index.model());
        // A node that is not checked may still have checked nodes below it; only another TreeModel
        // can tell, so with a different model the box is simply empty.
        const bool partly = !checked && model && model->IsPartlyChecked(index);
        DrawImage(painter, QPoint(x1 + 3, y1 + (y2 - y1 - 13) / 2),
            checked ? kBoxChecked : partly ? kBoxPartial : kBoxUnchecked);
    }

    const int offset = (m_checkBoxes ? 20 : 0) + (node->icon.isEmpty() ? 0 : 24);
    QRect textRect = r.adjusted(offset, 0, 0, 0);
    // Keeps room at the right edge, so that a long name is cut before the buttons and not drawn
    // under them.
    if (selected || hovered)
        textRect.setRight(textRect.right() - kButtonWidth * node->buttons.size());
    const QFontMetrics& fm = option.fontMetrics;
    QString text = index.data(Qt::DisplayRole).toString();
    int advance = fm.horizontalAdvance(text);
    if (advance > textRect.width()) {
        text = fm.elidedText(text, Qt::ElideRight, textRect.width());
        advance = fm.horizontalAdvance(text);
    }
    painter->setFont(option.font);
    painter->setPen(UI_COLOR_TABLE[kColorText]);
    painter->drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text);
    // The buttons start after the text as drawn, cut or not: with check box, icon and a text 60
    // wide they begin at x1 + 44 + 66.
    const int textWidth = advance + 6;

    if (m_buttonsAlways || selected || hovered) {
        const int left = x1 + offset + textWidth;
        node->buttonsLeft = left;
        for (int i = 0; i < node->buttons.size(); ++i) {
            const QPoint at(left + kButtonWidth * i, iconTop);
            // A button without a hover icon in the list keeps its normal one under the mouse.
            if (hovered && i == node->hoveredButton && i < node->buttonHoverIcons.size()) {
                painter->fillRect(QRect(at, QSize(kButtonWidth, kButtonWidth)), UI_COLOR_TABLE[kColorSelected]);
                DrawImage(painter, at, node->buttonHoverIcons.at(i));
            } else {
                DrawImage(painter, at, node->buttons.at(i).second);
            }
        }
    }
    painter->restore();
}

QSize TreeItemDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    int width = option.rect.right() - option.rect.left();
    if (m_fitWidth && index.column() == 0) {
        TreeItem* node = static_cast<TreeItem*>(index.internalPointer());
        if (!node) {
            UI_LOG(4, "pTreeItem is null");
        } else {
            const QFontMetrics fm(QApplication::font());
            // Room for the whole name: a leaf with a check box, one button and a name 60 wide
            // needs 34 + 20 + 60 + 24 + 2 = 140. The wider of this and the offered width is used.
            const int content = (node->HasChildren() ? 48 : 34) + (m_checkBoxes ? 20 : 0)
                + fm.boundingRect(index.data(Qt::DisplayRole).toString()).width() + kButtonWidth * node->buttons.size()
                + 2;
            width = qMax(width, content);
        }
    }
    return QSize(width, kRowHeight);
}
