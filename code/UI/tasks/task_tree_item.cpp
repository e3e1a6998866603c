/*
 * Implements a tree node that owns its children through a plain pointer list, while the parent
 * pointer only refers upwards. Deleting a node frees its whole subtree but does not take the node
 * out of its parent's list, so a listed node has to go through RemoveChild.
 */
#include "task_tree_item.h"

TaskTreeItem::TaskTreeItem(TaskTreeItem* parent) : m_parent(parent) { }

// The copy points to the same parent without being in its child list, so its Row() is -1, or 0
// when there is no parent.
TaskTreeItem::TaskTreeItem(const TaskTreeItem& other) : m_parent(other.m_parent)
{
    *this = other;
}

// Parent and children of the target stay as they are.
TaskTreeItem& TaskTreeItem::operator=(const TaskTreeItem& other)
{
    if (this != &other) {
        CopyFields(other);
        m_expanded = other.m_expanded;
        m_kind = other.m_kind;
    }
    return *this;
}

TaskTreeItem::~TaskTreeItem()
{
    qDeleteAll(m_children);
}

void TaskTreeItem::AppendChild(TaskTreeItem* item)
{
    m_children.append(item);
}

void TaskTreeItem::PrependChild(TaskTreeItem* item)
{
    m_children.prepend(item);
}

void TaskTreeItem::RemoveChild(TaskTreeItem* item)
{
    // An item that is not a child here is neither removed nor deleted.
    if (m_children.removeOne(item))
        delete item;
}

TaskTreeItem* TaskTreeItem::Child(int row) const
{
    return row >= 0 && row < m_children.size() ? m_children.at(row) : nullptr;
}

int TaskTreeItem::ChildCount() const
{
    return m_children.size();
}

bool TaskTreeItem::HasChildren() const
{
    return !m_children.isEmpty();
}

TaskTreeItem* TaskTreeItem::Parent() const
{
    return m_parent;
}

int TaskTreeItem::Row() const
{
    if (!m_parent)
        return 0;
    return m_parent->m_children.indexOf(const_cast<TaskTreeItem*>(this));
}

void TaskTreeItem::SetExpanded(bool expanded)
{
    m_expanded = expanded;
}

QVariant TaskTreeItem::Data(int column) const
{
    switch (column) {
    case 0:
        // Reads for example "Cam1", then on the next line "DevType:X Address:10".
        return m_name + QStringLiteral("\nDevType:") + m_devType + QStringLiteral(" Address:") + m_address;
    case 1:
        return m_curVersion + QLatin1Char('\n') + m_newVersion;
    case 2:
        return 1;
    default:
        return QVariant();
    }
}

int TaskTreeItem::ColumnCount() const
{
    return 5;
}

void TaskTreeItem::CopyFields(const TaskTreeItem& other)
{
    m_itemType = other.m_itemType;
    m_taskId = other.m_taskId;
    m_name = other.m_name;
    m_devType = other.m_devType;
    m_address = other.m_address;
    m_progress = other.m_progress;
    m_status = other.m_status;
    m_state = other.m_state;
    m_devId = other.m_devId;
    m_curVersion = other.m_curVersion;
    m_newVersion = other.m_newVersion;
}
