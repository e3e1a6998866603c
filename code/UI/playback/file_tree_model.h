#pragma once
// Model of the column recording-file tree: group rows with recordings under them in five
// columns, a check box in the first column that passes down to visible children and up
// to parents, and the recording that plays (user role true on its rows). Rows are added
// with AddItem and announced with insertRows. Hidden rows are the view's row-hidden
// state. GUI thread only.

#include <QAbstractItemModel>
#include <QList>

#include "file_tree_item.h"
#include "svc_player.h"

class QAbstractItemView;
class FileTreeDelegate;

class FileTreeModel : public QAbstractItemModel
{
    Q_OBJECT
public:
    // Sets its own FileTreeDelegate on the view.
    explicit FileTreeModel(QAbstractItemView* view, QObject* parent = nullptr);
    ~FileTreeModel() override;

    QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex& index) const override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    bool insertRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;
    bool removeRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // Appends a copy of source under parent (the root when null); no view notification.
    FileTreeItem* AddItem(const FileTreeItem* source, FileTreeItem* parent = nullptr);
    void ClearAll();
    // Every descendant of parent (the root when null), each before its children.
    void GetAllItems(FileTreeItem* parent, QList<FileTreeItem*>& out) const;
    bool IsTopLevel(const FileTreeItem* item) const;
    // Hides the top-level rows without children and shows the others.
    void HideEmptyTopLevel();
    void SetCurrentRecord(CRecordBean& record);

    void SetCheckState(const QModelIndex& index, const QVariant& value, int role, bool notify);
    // Whether every child row the view shows is checked; true without children.
    bool AllChildrenChecked(const QModelIndex& index) const;
    void UpdateParentCheck(const QModelIndex& index);

    FileTreeDelegate* Delegate() const { return m_delegate; }

signals:
    void check_changed();

private:
    FileTreeItem* ItemOf(const QModelIndex& index) const;
    bool IsRowHidden(int row, const QModelIndex& parent) const;

    QAbstractItemView* m_view;
    FileTreeItem* m_root;
    FileTreeDelegate* m_delegate;
    CRecordBean m_current;
};
