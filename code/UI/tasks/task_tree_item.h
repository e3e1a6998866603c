#pragma once
// A node of the batch tree, and its row record: a task row (its kind and expanded
// flag) or a device row of a task (its texts, progress, state and device id). Owns its
// children.

#include <QList>
#include <QString>
#include <QVariant>

class TaskTreeItem
{
public:
    // Does not add itself to the parent's children.
    explicit TaskTreeItem(TaskTreeItem* parent);
    ~TaskTreeItem();
    // Copies are row records: the fields, the flag and the kind, never the children.
    TaskTreeItem(const TaskTreeItem& other);
    TaskTreeItem& operator=(const TaskTreeItem& other);

    void AppendChild(TaskTreeItem* item);
    void PrependChild(TaskTreeItem* item);
    // Removes the item from the children (when it is there) and deletes it.
    void RemoveChild(TaskTreeItem* item);
    // Null for a position outside the children.
    TaskTreeItem* Child(int row) const;
    int ChildCount() const;
    bool HasChildren() const;
    TaskTreeItem* Parent() const;
    // Position among the parent's children; 0 without a parent, -1 when not listed.
    int Row() const;
    void SetExpanded(bool expanded);
    // 0: name, device type and address; 1: both versions; 2: the int 1.
    QVariant Data(int column) const;
    int ColumnCount() const;
    // The fields from item type to new version, taken from other.
    void CopyFields(const TaskTreeItem& other);

    TaskTreeItem* m_parent;
    QList<TaskTreeItem*> m_children;
    int m_itemType = 0; // device rows: 0 with versions, 1 second category, 2 recording schedule
    int m_taskId = 0;
    QString m_name;
    QString m_devType;
    QString m_address;
    int m_progress = 0;
    QString m_status;
    int m_state = 0; // device rows: 0 succeeded, 1 pending, 2 failed
    long long m_devId = 0;
    QString m_curVersion;
    QString m_newVersion;
    bool m_expanded = false;
    int m_kind = 0; // task rows: 2 recording schedule, 3 alarm configuration; 0 and 1 categories
};
