/*
 * Serves the node tree to the view through indexes whose internal pointer is the FileTreeItem
 * itself, so an index is usable only while its node lives. An unseen root node holds the top-level
 * rows. A check change enters through setData, goes down to the children by recursion in
 * SetCheckState and up through UpdateParentCheck. AddItem changes the tree without telling the
 * view, so callers have to pair it with insertRows.
 */
#include "file_tree_model.h"

#include <QAbstractItemView>
#include <QTreeView>

#include "file_tree_delegate.h"
#include "log_util.h"

FileTreeModel::FileTreeModel(QAbstractItemView* view, QObject* parent)
    : QAbstractItemModel(parent),
      m_view(view),
      m_root(new FileTreeItem),
      m_delegate(new FileTreeDelegate(view, nullptr))
{
    if (m_view)
        m_view->setItemDelegate(m_delegate);
}

FileTreeModel::~FileTreeModel()
{
    delete m_root;
    // setItemDelegate does not take ownership, so the delegate is deleted here.
    delete m_delegate;
}

FileTreeItem* FileTreeModel::ItemOf(const QModelIndex& index) const
{
    return index.isValid() ? static_cast<FileTreeItem*>(index.internalPointer()) : nullptr;
}

bool FileTreeModel::IsRowHidden(int row, const QModelIndex& parent) const
{
    // Row-hidden state belongs to the view, so it counts only while the view shows this very
    // model; otherwise the row counts as visible.
    const auto* tree = qobject_cast<const QTreeView*>(m_view);
    return tree && tree->model() == this && tree->isRowHidden(row, parent);
}

int FileTreeModel::columnCount(const QModelIndex& parent) const
{
    Q_UNUSED(parent);
    return 5;
}

int FileTreeModel::rowCount(const QModelIndex& parent) const
{
    // Only column 0 carries children; without this each cell of a row would offer the same subtree
    // again.
    if (parent.column() > 0)
        return 0;
    const FileTreeItem* item = parent.isValid() ? ItemOf(parent) : m_root;
    return item ? item->ChildCount() : 0;
}

QModelIndex FileTreeModel::index(int row, int column, const QModelIndex& parent) const
{
    if (!hasIndex(row, column, parent))
        return QModelIndex();
    const FileTreeItem* item = parent.isValid() ? ItemOf(parent) : m_root;
    FileTreeItem* child = item ? item->Child(row) : nullptr;
    return child ? createIndex(row, column, child) : QModelIndex();
}

QModelIndex FileTreeModel::parent(const QModelIndex& index) const
{
    const FileTreeItem* item = ItemOf(index);
    if (!item)
        return QModelIndex();
    FileTreeItem* father = item->Parent();
    // The root has no index of its own, so its children must report an invalid parent.
    if (!father || father == m_root)
        return QModelIndex();
    // Parent indexes are made in column 0, the one column for which rowCount reports children.
    return createIndex(father->Row(), 0, father);
}

Qt::ItemFlags FileTreeModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    if (index.column() == 0)
        return Qt::ItemIsSelectable | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled;
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled;
}

QVariant FileTreeModel::data(const QModelIndex& index, int role) const
{
    const FileTreeItem* item = ItemOf(index);
    if (!item)
        return QVariant();
    if (role == Qt::DisplayRole)
        return item->Data(index.column());
    if (index.column() != 0)
        return QVariant();
    if (role == Qt::CheckStateRole) {
        // A row with children shows a state worked out from its visible children and not its own
        // flag, so hiding or showing a child can change what the box displays.
        const bool checked = item->HasChildren() ? AllChildrenChecked(index) : item->checked;
        return checked ? Qt::Checked : Qt::Unchecked;
    }
    if (role == Qt::UserRole)
        return item->bean.record == m_current;
    return QVariant();
}

bool FileTreeModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    SetCheckState(index, value, role, true);
    return true;
}

// Creates no nodes: it only sends the notification for rows whose nodes come from AddItem.
bool FileTreeModel::insertRows(int row, int count, const QModelIndex& parent)
{
    beginInsertRows(parent, row, row + count - 1);
    endInsertRows();
    return true;
}

bool FileTreeModel::removeRows(int row, int count, const QModelIndex& parent)
{
    // An invalid parent yields no node here, so top-level rows are refused; ClearAll is the way to
    // empty those.
    FileTreeItem* father = ItemOf(parent);
    if (count <= 0 || !father)
        return false;
    // Only rows that exist: anything else would announce rows that are not there.
    if (row < 0 || row + count > father->ChildCount())
        return false;
    beginRemoveRows(parent, row, row + count - 1);
    // The list closes up after each deletion, so the same position is used each time: removing two
    // rows from row 3 deletes the child at 3 twice.
    for (int i = 0; i < count; ++i)
        father->RemoveAndDeleteChild(father->Child(row));
    endRemoveRows();
    return true;
}

// Takes over content and buttons only. Check, expanded and hover state start at their defaults,
// and the children of source are not copied.
FileTreeItem* FileTreeModel::AddItem(const FileTreeItem* source, FileTreeItem* parent)
{
    FileTreeItem* father = parent ? parent : m_root;
    auto* item = new FileTreeItem(father);
    item->bean = source->bean;
    item->buttons = source->buttons;
    item->buttonHoverIcons = source->buttonHoverIcons;
    father->AppendChild(item);
    return item;
}

void FileTreeModel::ClearAll()
{
    // An empty tree would give a last row of -1, which is no valid range for beginRemoveRows.
    if (!m_root->HasChildren())
        return;
    beginRemoveRows(QModelIndex(), 0, m_root->ChildCount() - 1);
    qDeleteAll(m_root->children);
    m_root->children.clear();
    endRemoveRows();
}

void FileTreeModel::GetAllItems(FileTreeItem* parent, QList<FileTreeItem*>& out) const
{
    const FileTreeItem* father = parent ? parent : m_root;
    for (FileTreeItem* child : father->children) {
        out.append(child);
        GetAllItems(child, out);
    }
}

bool FileTreeModel::IsTopLevel(const FileTreeItem* item) const
{
    return item && item->Parent() == m_root;
}

void FileTreeModel::HideEmptyTopLevel()
{
    auto* tree = qobject_cast<QTreeView*>(m_view);
    if (!tree)
        return;
    for (int row = 0; row < m_root->ChildCount(); ++row)
        tree->setRowHidden(row, QModelIndex(), !m_root->Child(row)->HasChildren());
}

void FileTreeModel::SetCurrentRecord(CRecordBean& record)
{
    m_current = record;
}

// Passing notify as false in the recursion makes one call from setData end in a single
// check_changed, however many children change.
void FileTreeModel::SetCheckState(const QModelIndex& index, const QVariant& value, int role, bool notify)
{
    if (role != Qt::CheckStateRole || index.column() != 0)
        return;
    FileTreeItem* item = ItemOf(index);
    if (!item) {
        UI_LOG(4, "pItem is null");
        return;
    }
    const int state = value.toInt();
    if (state == Qt::Unchecked && item->checked) {
        item->checked = false;
        emit dataChanged(index, index);
        UpdateParentCheck(index);
    } else if (state == Qt::Checked && !item->checked) {
        item->checked = true;
        emit dataChanged(index, index);
        UpdateParentCheck(index);
    }
    // Each changed child also updates this node through UpdateParentCheck. When a group with two
    // unchecked children is checked, the first child turns the group's flag back to false, and the
    // second makes it true again.
    for (int row = 0; row < item->ChildCount(); ++row) {
        const QModelIndex child = this->index(row, 0, index);
        if (data(child, Qt::CheckStateRole).toInt() != state && !IsRowHidden(row, index))
            SetCheckState(child, value, role, false);
    }
    if (notify)
        emit check_changed();
}

bool FileTreeModel::AllChildrenChecked(const QModelIndex& index) const
{
    if (!index.isValid())
        return false;
    const FileTreeItem* item = ItemOf(index);
    if (!item) {
        UI_LOG(4, "pItem is null");
        return false;
    }
    for (int row = 0; row < item->ChildCount(); ++row) {
        if (IsRowHidden(row, index))
            continue;
        // Asking through data() lets a nested group answer from its own visible children. Hidden
        // rows are skipped, so a node whose children are all hidden counts as checked.
        if (data(this->index(row, 0, index), Qt::CheckStateRole).toInt() != Qt::Checked)
            return false;
    }
    return true;
}

// Climbs until an ancestor's stored flag already agrees with its children, then stops and leaves
// the ancestors above as they are.
void FileTreeModel::UpdateParentCheck(const QModelIndex& index)
{
    QModelIndex father = index.parent();
    while (father.isValid()) {
        FileTreeItem* item = ItemOf(father);
        if (!item) {
            UI_LOG(4, "pFatherItem is null");
            return;
        }
        const bool all = AllChildrenChecked(father);
        if (all && !item->checked)
            item->checked = true;
        else if (!all && item->checked)
            item->checked = false;
        else
            return;
        emit dataChanged(father, father);
        father = father.parent();
    }
}
