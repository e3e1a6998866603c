#pragma once
// Model of the batch tree: task rows under an invisible root, newest first, each with
// one device row per device of the batch. One column; the delegate paints the fields.
// GUI thread only.

#include <QAbstractItemModel>
#include <QList>
#include <QPointer>
#include <QTreeView>

#include "task_tree_item.h"

class UpgradeDelegate;

class TaskTreeModel : public QAbstractItemModel
{
    Q_OBJECT
public:
    // Sets its delegate on the view; the owner sets the model on the view.
    TaskTreeModel(QTreeView* view, QObject* parent = nullptr);
    ~TaskTreeModel() override;

    QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex& index) const override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    // Rows are made only by AddTask: nothing is inserted and nothing announced.
    bool insertRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;
    bool removeRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // A new first task row with a copy of each device row; no model signals (the caller
    // resets the model).
    TaskTreeItem* AddTask(int taskId, const QList<TaskTreeItem>& devices, int kind);
    // The first row, depth first, with the item's task id; invalid for null or none.
    QModelIndex FindIndex(const TaskTreeItem* item) const;
    // Hides the task rows without device rows and shows the others.
    void HideEmptyGroups();

    // A copy of the item under the category of its item type (0 or 1); null otherwise.
    TaskTreeItem* AddToCategory(const TaskTreeItem& item);
    // One empty child per element under parent (the root for null).
    void AddEmptyChildren(const QList<TaskTreeItem>& list, TaskTreeItem* parent = nullptr);
    // Shows the rows whose text holds filter (case-sensitive) and their task rows.
    void SetFilter(const QString& filter);
    void Clear();
    // Sorts every subtree by name, ignoring case, keeping equal names in order.
    void SortByName(TaskTreeItem* parent = nullptr);
    // Appends every item below parent (the root for null), each before its children;
    // returns the parent's child count.
    int CollectItems(TaskTreeItem* parent, QList<TaskTreeItem*>& items) const;
    bool IsTopLevel(const TaskTreeItem* item) const;

    TaskTreeItem* RootItem() const { return m_root; }
    QTreeView* View() const { return m_view; }
    UpgradeDelegate* Delegate() const { return m_delegate; }
    void BeginReset() { beginResetModel(); }
    void EndReset() { endResetModel(); }

private:
    TaskTreeItem* ItemOf(const QModelIndex& index) const;
    QModelIndex FindIn(const QModelIndex& parent, int taskId) const;
    // Filters the rows under parent; true when one of them stays shown.
    bool FilterRows(const QModelIndex& parent, const QString& filter);

    QPointer<QTreeView> m_view;
    UpgradeDelegate* m_delegate;
    TaskTreeItem* m_root;
    TaskTreeItem* m_categories[2];
};
