/*
 * Adds task-row behaviour to a QTreeView: its expanded and collapsed signals are written into the
 * node's flag, from which the task window can restore the expansion after a model change.
 */
#include "task_tree_view_ex.h"

#include <QDebug>
#include <QHeaderView>
#include <QMouseEvent>

#include "task_tree_item.h"

namespace {

TaskTreeItem* TreeItemOf(const QModelIndex& index)
{
    // The cast holds only for indexes of TaskTreeModel, which stores the node as the internal
    // pointer.
    return index.isValid() ? static_cast<TaskTreeItem*>(index.internalPointer()) : nullptr;
}

} // namespace

TaskTreeViewEx::TaskTreeViewEx(QWidget* parent) : QTreeView(parent)
{
    header()->hide();
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Without tracking, move events come only while a button is held, and the cursor would not
    // follow.
    setMouseTracking(true);
    connect(this, &QTreeView::collapsed, this, &TaskTreeViewEx::on_collapsed);
    connect(this, &QTreeView::expanded, this, &TaskTreeViewEx::on_expanded);
    setAlternatingRowColors(false);
}

TaskTreeItem* TaskTreeViewEx::GetCurrentItem() const
{
    return TreeItemOf(currentIndex());
}

void TaskTreeViewEx::on_collapsed(const QModelIndex& index)
{
    if (TaskTreeItem* item = TreeItemOf(index))
        item->SetExpanded(false);
}

void TaskTreeViewEx::on_expanded(const QModelIndex& index)
{
    if (TaskTreeItem* item = TreeItemOf(index))
        item->SetExpanded(true);
}

bool TaskTreeViewEx::OverTaskButton(const QPoint& pos) const
{
    const TaskTreeItem* item = TreeItemOf(indexAt(pos));
    // In a view 300 pixels wide the button area starts at x = 268.
    return item && item->HasChildren() && pos.x() > width() - 33;
}

void TaskTreeViewEx::mousePressEvent(QMouseEvent* event)
{
    if (OverTaskButton(event->pos()))
        qDebug() << "Click";
    QTreeView::mousePressEvent(event);
}

void TaskTreeViewEx::mouseMoveEvent(QMouseEvent* event)
{
    // Over empty space the cursor is left as it was.
    if (indexAt(event->pos()).isValid())
        setCursor(OverTaskButton(event->pos()) ? Qt::PointingHandCursor : Qt::ArrowCursor);
    QTreeView::mouseMoveEvent(event);
}
