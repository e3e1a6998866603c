/*
 * Paints the header and carries view events into the nodes. Expanding, collapsing and pointer
 * moves reach the FileTreeItem through the index's internal pointer, so the view needs a model
 * that stores its nodes there, as FileTreeModel does. The header does its own painting and takes
 * its titles from the column number, not from the model.
 */
#include "file_tree_view_ex.h"

#include <QColor>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

#include "file_tree_item.h"

namespace {
const int kHeaderHeight = 30;
const int kDownloadColumn = 3;

FileTreeItem* ItemAt(const QModelIndex& index)
{
    return index.isValid() ? static_cast<FileTreeItem*>(index.internalPointer()) : nullptr;
}
} // namespace

FileTreeViewHeader::FileTreeViewHeader(QWidget* parent) : QHeaderView(Qt::Horizontal, parent)
{
    setFixedHeight(kHeaderHeight);
}

void FileTreeViewHeader::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const
{
    // The pen is changed twice below, so the painter's state is saved and given back for the next
    // section.
    painter->save();
    painter->fillRect(rect, QColor(0xdc, 0xe1, 0xe4));
    QString title;
    switch (logicalIndex) {
    case 0:
        title = tr("Start Time");
        break;
    case 1:
        title = tr("Time Span");
        break;
    case 2:
        title = tr("Recording Type");
        break;
    // Columns from 3 on have no title but still get the background and the bottom line.
    default:
        break;
    }
    painter->setPen(QColor(0x3f, 0x44, 0x47));
    painter->drawText(rect, Qt::AlignCenter, title);
    painter->setPen(QColor(0xb2, 0xb6, 0xb9));
    painter->drawLine(rect.bottomLeft(), rect.bottomRight());
    painter->restore();
}

FileTreeViewEx::FileTreeViewEx(QWidget* parent) : QTreeView(parent)
{
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Without tracking, move events arrive only while a button is held, and the tooltip would not
    // follow a plain hover.
    setMouseTracking(true);
    connect(this, &QTreeView::collapsed, this, &FileTreeViewEx::on_collapsed);
    connect(this, &QTreeView::expanded, this, &FileTreeViewEx::on_expanded);
    setHeader(new FileTreeViewHeader(this));
}

FileTreeItem* FileTreeViewEx::CurrentItem() const
{
    return ItemAt(currentIndex());
}

void FileTreeViewEx::on_collapsed(const QModelIndex& index)
{
    if (FileTreeItem* item = ItemAt(index))
        item->SetExpanded(false);
}

void FileTreeViewEx::on_expanded(const QModelIndex& index)
{
    if (FileTreeItem* item = ItemAt(index))
        item->SetExpanded(true);
}

void FileTreeViewEx::mouseMoveEvent(QMouseEvent* event)
{
    const QModelIndex index = indexAt(event->pos());
    if (FileTreeItem* item = ItemAt(index)) {
        if (index.column() == kDownloadColumn && item->bean.nDownload != 0) {
            // Tied to the cell, so it goes when the pointer leaves it.
            QToolTip::showText(event->globalPos(), tr("Download"), viewport(), visualRect(index));
            item->SetHoveredButton(0);
            update(index);
        } else {
            item->SetHoveredButton(-1);
        }
    }
    // The base class still needs the event for its own hover and drag handling.
    QTreeView::mouseMoveEvent(event);
}
