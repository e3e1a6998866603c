/*
 * Keeps the batch tree as TaskTreeItem nodes and hands them to Qt as indexes whose internal
 * pointer is the node itself. AddTask changes the tree without model signals, so its caller
 * follows up with BeginReset and EndReset, while removeRows and Clear announce what they remove.
 * Which rows are hidden is state of the view, not of the nodes, so HideEmptyGroups has to run
 * again after a reset. The two category nodes name the root as parent but are not in its child
 * list, so walks from the root do not reach them.
 */
#include "task_tree_model.h"

#include <QTreeView>

#include "upgrade_delegate.h"

TaskTreeModel::TaskTreeModel(QTreeView* view, QObject* parent)
    : QAbstractItemModel(parent),
      m_view(view),
      m_delegate(new UpgradeDelegate(view, nullptr)),
      m_root(new TaskTreeItem(nullptr))
{
    if (m_view)
        m_view->setItemDelegate(m_delegate);
    for (int kind = 0; kind < 2; ++kind) {
        m_categories[kind] = new TaskTreeItem(m_root);
        m_categories[kind]->m_kind = kind;
    }
}

TaskTreeModel::~TaskTreeModel()
{
    // The categories are not among the root's children.
    delete m_categories[0];
    delete m_categories[1];
    delete m_root;
    // The view may already be gone, which the QPointer shows as null, or may use another model's
    // delegate, which has to stay.
    if (m_view && m_view->itemDelegate() == m_delegate)
        m_view->setItemDelegate(nullptr);
    delete m_delegate;
}

TaskTreeItem* TaskTreeModel::ItemOf(const QModelIndex& index) const
{
    // An invalid index stands for the invisible root, which lets the callers treat top-level rows
    // like the others.
    return index.isValid() ? static_cast<TaskTreeItem*>(index.internalPointer()) : m_root;
}

QModelIndex TaskTreeModel::index(int row, int column, const QModelIndex& parent) const
{
    // hasIndex checks against rowCount and columnCount, so a column other than 0 gets no index.
    if (!hasIndex(row, column, parent))
        return QModelIndex();
    TaskTreeItem* child = ItemOf(parent)->Child(row);
    return child ? createIndex(row, column, child) : QModelIndex();
}

QModelIndex TaskTreeModel::parent(const QModelIndex& index) const
{
    if (!index.isValid())
        return QModelIndex();
    TaskTreeItem* parentItem = ItemOf(index)->Parent();
    // The root has no index of its own, so task rows report an invalid parent.
    if (!parentItem || parentItem == m_root)
        return QModelIndex();
    return createIndex(parentItem->Row(), 0, parentItem);
}

int TaskTreeModel::rowCount(const QModelIndex& parent) const
{
    if (parent.column() > 0)
        return 0;
    return ItemOf(parent)->ChildCount();
}

int TaskTreeModel::columnCount(const QModelIndex& /*parent*/) const
{
    return 1;
}

QVariant TaskTreeModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || role != Qt::DisplayRole)
        return QVariant();
    // With one column, only the text of Data's column 0 comes through here.
    return ItemOf(index)->Data(index.column());
}

bool TaskTreeModel::setData(const QModelIndex& /*index*/, const QVariant& /*value*/, int /*role*/)
{
    return true;
}

bool TaskTreeModel::insertRows(int /*row*/, int /*count*/, const QModelIndex& /*parent*/)
{
    return false;
}

bool TaskTreeModel::removeRows(int row, int count, const QModelIndex& parent)
{
    // Task rows sit under the invalid index and cannot be removed this way; Clear removes them
    // all.
    if (count <= 0 || !parent.isValid())
        return false;
    TaskTreeItem* parentItem = ItemOf(parent);
    if (row < 0 || row + count > parentItem->ChildCount())
        return false;
    beginRemoveRows(parent, row, row + count - 1);
    // The list closes up after each removal, so the same position is deleted each time: row 3 with
    // count 2 removes the old rows 3 and 4.
    for (int i = 0; i < count; ++i)
        parentItem->RemoveChild(parentItem->Child(row));
    endRemoveRows();
    return true;
}

Qt::ItemFlags TaskTreeModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled;
}

TaskTreeItem* TaskTreeModel::AddTask(int taskId, const QList<TaskTreeItem>& devices, int kind)
{
    auto* task = new TaskTreeItem(m_root);
    task->m_kind = kind;
    task->m_expanded = false;
    task->m_taskId = taskId;
    m_root->PrependChild(task);
    for (const TaskTreeItem& device : devices) {
        auto* row = new TaskTreeItem(task);
        row->CopyFields(device);
        task->AppendChild(row);
    }
    return task;
}

QModelIndex TaskTreeModel::FindIn(const QModelIndex& parent, int taskId) const
{
    const int rows = rowCount(parent);
    for (int row = 0; row < rows; ++row) {
        const QModelIndex at = index(row, 0, parent);
        // A row is tested before its children, so when device rows carry their task's id, the task
        // row is the one found.
        if (ItemOf(at)->m_taskId == taskId)
            return at;
        const QModelIndex below = FindIn(at, taskId);
        if (below.isValid())
            return below;
    }
    return QModelIndex();
}

QModelIndex TaskTreeModel::FindIndex(const TaskTreeItem* item) const
{
    return item ? FindIn(QModelIndex(), item->m_taskId) : QModelIndex();
}

void TaskTreeModel::HideEmptyGroups()
{
    if (!m_view)
        return;
    for (int row = 0; row < m_root->ChildCount(); ++row) {
        const QModelIndex at = index(row, 0);
        if (!at.isValid() || ItemOf(at)->Parent() != m_root)
            continue;
        m_view->setRowHidden(row, QModelIndex(), !ItemOf(at)->HasChildren());
    }
}

TaskTreeItem* TaskTreeModel::AddToCategory(const TaskTreeItem& item)
{
    // The check also keeps the item type within the two-element array below; a recording schedule
    // item, type 2, gets null.
    if (item.m_itemType != 0 && item.m_itemType != 1)
        return nullptr;
    TaskTreeItem* category = m_categories[item.m_itemType];
    auto* copy = new TaskTreeItem(category);
    copy->CopyFields(item);
    category->AppendChild(copy);
    return copy;
}

void TaskTreeModel::AddEmptyChildren(const QList<TaskTreeItem>& list, TaskTreeItem* parent)
{
    TaskTreeItem* under = parent ? parent : m_root;
    for (int i = 0; i < list.size(); ++i)
        under->AppendChild(new TaskTreeItem(under));
}

bool TaskTreeModel::FilterRows(const QModelIndex& parent, const QString& filter)
{
    bool anyShown = false;
    const int rows = rowCount(parent);
    for (int row = 0; row < rows; ++row) {
        const QModelIndex at = index(row, 0, parent);
        // The children are filtered first, and even with an empty filter, so that rows hidden
        // earlier are shown again at every level. A task row whose own text does not match stays
        // shown when one of its devices does.
        const bool childShown = FilterRows(at, filter);
        const bool shown = filter.isEmpty() || childShown
            || data(at, Qt::DisplayRole).toString().contains(filter, Qt::CaseSensitive);
        if (m_view)
            m_view->setRowHidden(row, parent, !shown);
        anyShown = anyShown || shown;
    }
    return anyShown;
}

void TaskTreeModel::SetFilter(const QString& filter)
{
    FilterRows(QModelIndex(), filter);
}

void TaskTreeModel::Clear()
{
    // An empty root would give beginRemoveRows the range 0 to -1, which is not valid.
    if (!m_root->HasChildren())
        return;
    beginRemoveRows(QModelIndex(), 0, m_root->ChildCount() - 1);
    while (m_root->HasChildren())
        m_root->RemoveChild(m_root->Child(0));
    endRemoveRows();
}

void TaskTreeModel::SortByName(TaskTreeItem* parent)
{
    TaskTreeItem* under = parent ? parent : m_root;
    for (TaskTreeItem* child : qAsConst(under->m_children))
        SortByName(child);
    QList<TaskTreeItem*>& list = under->m_children;
    // Each pass moves the largest remaining name to the end, so the next pass stops one place
    // earlier. Only a strictly greater name is swapped, which keeps equal names in order.
    for (int pass = 0; pass + 1 < list.size(); ++pass)
        for (int i = 0; i + 1 < list.size() - pass; ++i)
            if (QString::compare(list.at(i)->m_name, list.at(i + 1)->m_name, Qt::CaseInsensitive) > 0)
                list.swapItemsAt(i, i + 1);
}

int TaskTreeModel::CollectItems(TaskTreeItem* parent, QList<TaskTreeItem*>& items) const
{
    TaskTreeItem* under = parent ? parent : m_root;
    for (TaskTreeItem* child : qAsConst(under->m_children)) {
        items.append(child);
        CollectItems(child, items);
    }
    // Counts direct children only: two tasks with three devices each append eight items and return
    // 2.
    return under->ChildCount();
}

bool TaskTreeModel::IsTopLevel(const TaskTreeItem* item) const
{
    return item && item->Parent() == m_root;
}
