/*
 * Paints the rows of a flat-coloured file table: fill, bottom line and centred text for each cell,
 * plus a record icon in the first column. The view's state picks the fill, and the model's
 * Qt::UserRole value decides whether the playing sign is added.
 */
#include "file_tree_delegate.h"

#include <QAbstractItemView>
#include <QColor>
#include <QPainter>
#include <QPixmap>

#include "file_tree_item.h"
#include "log_util.h"

namespace {
const int kRowHeight = 24;
const int kIndentReach = 50;
const int kIconSize = 20;
const char* const kRecordIcon = ":/pic/status/record.png";
const char* const kPlayingSign = ":/pic/status/playing_sign.png";
} // namespace

FileTreeDelegate::FileTreeDelegate(QAbstractItemView* view, QObject* parent)
    : QStyledItemDelegate(parent),
      m_view(view)
{
}

void FileTreeDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    if (!index.internalPointer()) {
        UI_LOG(4, "pTreeItem is null");
        return;
    }
    QRect row = option.rect;
    if (index.column() == 0)
        row.setLeft(row.left() - kIndentReach);
    painter->save();
    QColor fill(0xf4, 0xf5, 0xf7);
    // Selection is tested first, so a selected row under the mouse keeps the selection colour.
    if (option.state & QStyle::State_Selected)
        fill = QColor(0xb6, 0xd9, 0xe9);
    else if (option.state & QStyle::State_MouseOver)
        fill = QColor(0xd4, 0xea, 0xf4);
    painter->fillRect(row, fill);
    painter->setPen(QColor(0xd5, 0xd9, 0xdc));
    painter->drawLine(row.bottomLeft(), row.bottomRight());
    painter->setPen(QColor(0, 0, 0));
    painter->drawText(option.rect, Qt::AlignCenter | Qt::TextSingleLine, index.data(Qt::DisplayRole).toString());
    if (index.column() == 0) {
        // The icon sits in the visible part of the cell, left of the centred text.
        const QPoint at(option.rect.left() + 20, option.rect.top() + (option.rect.height() - kIconSize) / 2);
        painter->drawPixmap(at, QPixmap(QString::fromLatin1(kRecordIcon)));
        // Drawn at the same point as the record icon and after it, so the sign lies on top.
        if (index.data(Qt::UserRole).toBool())
            painter->drawPixmap(at, QPixmap(QString::fromLatin1(kPlayingSign)));
    }
    painter->restore();
}

QSize FileTreeDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    Q_UNUSED(index);
    // In a row 24 high the icon, taken as 20, starts 2 pixels below the top.
    return QSize(option.rect.width(), kRowHeight);
}
