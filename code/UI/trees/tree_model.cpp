/*
 * Presents TreeItem nodes under an unseen root as an item model, with checks, a name filter and
 * view state that survives rebuilds. A rebuild runs through BeginResetTree, AddItem and
 * EndResetTree, or through AdoptTree, which takes a finished tree and either merges it row by row
 * or swaps it in with one reset. Nodes are matched across rebuilds by keys of id and kind. Indexes
 * point straight at the nodes, and checks are held both as persistent indexes and as a set of
 * nodes, which have to change together.
 */
#include "tree_model.h"

#include <QScrollBar>
#include <QThreadPool>
#include <algorithm>
#include <map>

#ifdef Q_OS_LINUX
#include <pthread.h>
#include <sched.h>
#endif

#include "log_util.h"
#include "tree_item_delegate.h"
#include "tree_view_ex.h"

namespace {
// Read in the constructor only, so a factory set later does not reach models that exist already.
// Without one, delegate kinds other than 0 and 4 leave the view with the delegate it has.
TreeModel::DelegateFactory g_delegateFactory = nullptr;
} // namespace

void TreeModel::SetDelegateFactory(DelegateFactory factory)
{
    g_delegateFactory = factory;
}

TreeModel::TreeModel(QTreeView* view, bool checkable, bool hScroll, bool showLines, bool buttonsAlways,
    int delegateKind, QObject* parent)
    : QAbstractItemModel(parent),
      m_hScroll(hScroll),
      m_checkable(checkable),
      m_view(view),
      m_root(new TreeItem(nullptr))
{
    // The recording-file (1) and recording-tag (2) painters belong to the playback pages.
    if (delegateKind == 0 || delegateKind == 4)
        m_delegate = new TreeItemDelegate(checkable, hScroll, showLines, buttonsAlways, nullptr);
    else if (g_delegateFactory)
        m_delegate = g_delegateFactory(delegateKind, checkable, hScroll);
    // Whatever the view hears of makes an earlier merge check stale.
    const auto changed = [this] { ++m_changes; };
    connect(this, &QAbstractItemModel::rowsInserted, this, changed);
    connect(this, &QAbstractItemModel::rowsRemoved, this, changed);
    connect(this, &QAbstractItemModel::rowsMoved, this, changed);
    connect(this, &QAbstractItemModel::modelReset, this, changed);
    connect(this, &QAbstractItemModel::layoutChanged, this, changed);
    connect(this, &QAbstractItemModel::dataChanged, this, changed);
    if (m_view) {
        if (m_delegate)
            m_view->setItemDelegate(m_delegate);
        if (showLines)
            m_view->setObjectName("TreeShowLine");
        if (hScroll) {
            if (TreeViewEx* ex = qobject_cast<TreeViewEx*>(m_view.data()))
                ex->SetFitWidth();
        }
    }
}

TreeModel::~TreeModel()
{
    delete m_root;
    m_root = nullptr;
    // A view does not take ownership of its item delegate, so the model deletes it, whether it was
    // made here or by the factory.
    delete m_delegate;
}

// ---- item model -------------------------------------------------------------------------

TreeItem* TreeModel::ItemOf(const QModelIndex& index) const
{
    // An index of another model carries a pointer that need not be a TreeItem, so it must not be
    // cast.
    if (!index.isValid() || index.model() != this)
        return nullptr;
    return static_cast<TreeItem*>(index.internalPointer());
}

// An invalid index stands for the root, as usual in Qt models. A valid index of another model
// still gives null, which callers have to check.
TreeItem* TreeModel::NodeOrRoot(const QModelIndex& index) const
{
    return index.isValid() ? ItemOf(index) : m_root;
}

QModelIndex TreeModel::index(int row, int column, const QModelIndex& parent) const
{
    // An invalid parent has column -1 and passes, so the top level can be reached.
    if (row < 0 || column != 0 || parent.column() > 0)
        return QModelIndex();
    TreeItem* parentItem = NodeOrRoot(parent);
    if (!parentItem)
        return QModelIndex();
    TreeItem* child = parentItem->Child(row);
    return child ? createIndex(row, column, child) : QModelIndex();
}

QModelIndex TreeModel::parent(const QModelIndex& index) const
{
    TreeItem* node = ItemOf(index);
    if (!node)
        return QModelIndex();
    TreeItem* parentItem = node->Parent();
    // Top-level nodes do have m_root as parent, but views expect an invalid index for them; the
    // root must never get an index of its own.
    if (!parentItem || parentItem == m_root)
        return QModelIndex();
    return createIndex(parentItem->Row(), 0, parentItem);
}

int TreeModel::rowCount(const QModelIndex& parent) const
{
    if (parent.column() > 0)
        return 0;
    TreeItem* parentItem = NodeOrRoot(parent);
    if (!parentItem) {
        UI_LOG(4, "pParentItem is null");
        return 0;
    }
    return parentItem->ChildCount();
}

int TreeModel::columnCount(const QModelIndex&) const
{
    return 1;
}

QVariant TreeModel::data(const QModelIndex& index, int role) const
{
    TreeItem* node = ItemOf(index);
    if (!node)
        return QVariant();
    // The tool tip holds the whole name where the tree's width cuts it.
    if (role == Qt::DisplayRole || role == Qt::EditRole || role == Qt::ToolTipRole)
        return node->Data(index.column());
    if (role == Qt::CheckStateRole && index.column() == 0)
        return CheckState(index);
    return QVariant();
}

bool TreeModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    // Keeps the checks as they were before this change, so that receivers of check_changed can
    // compare both lists.
    if (m_previousCheckedIndexes != m_checkedIndexes)
        m_previousCheckedIndexes = m_checkedIndexes;
    // An edit does not rename the node here; the new text only goes out with the signal.
    if (role == Qt::EditRole && index.column() == 0)
        emit text_changed(index, value);
    if (role == Qt::CheckStateRole) {
        if (index.column() == 0)
            SetCheckState(index, value.toInt());
        emit check_changed();
    }
    return true;
}

Qt::ItemFlags TreeModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    const Qt::ItemFlags base = Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsEnabled;
    if (index.column() > 0 || !m_checkable)
        return base;
    return base | Qt::ItemIsUserCheckable;
}

bool TreeModel::insertRows(int, int, const QModelIndex&)
{
    // Rows are added only by rebuilding the tree; announcing rows that do not exist
    // would leave the views out of step with the nodes.
    return false;
}

bool TreeModel::removeRows(int row, int count, const QModelIndex& parent)
{
    TreeItem* parentItem = NodeOrRoot(parent);
    if (!parentItem || row < 0 || count <= 0 || row + count > parentItem->ChildCount())
        return false;
    // The order matters: ForgetNodes walks the subtree and so needs it alive, and PurgeRemoved
    // finds the dead persistent indexes only after endRemoveRows has made them invalid.
    beginRemoveRows(parent, row, row + count - 1);
    for (int i = 0; i < count; ++i) {
        // The same row is taken each time, because the list closes up: removing rows 2 to 4 takes
        // row 2 three times.
        TreeItem* node = parentItem->children.takeAt(row);
        ForgetNodes(node);
        delete node;
    }
    endRemoveRows();
    PurgeRemoved();
    return true;
}

void TreeModel::SetCheckable(bool checkable)
{
    m_checkable = checkable;
    if (m_delegate)
        m_delegate->SetCheckable(checkable);
}

// ---- building ---------------------------------------------------------------------------

void TreeModel::BeginResetTree(bool keepState)
{
    // Clearing comes first because it announces a row removal of its own, which must not happen
    // inside a reset, and because the view state has to be read before the reset. The reset stays
    // open until EndResetTree.
    ClearTree(keepState);
    beginResetModel();
}

// Copies the item into a new last child of the parent, or of the root when parent is null. No row
// insertion is announced, so in a shown model this belongs between BeginResetTree and
// EndResetTree.
TreeItem* TreeModel::AddItem(TreeItem* item, TreeItem* parent)
{
    if (!item)
        return nullptr;
    TreeItem* node = NewNode(*item, parent ? parent : m_root);
    // A detached tree gets only its nodes; names and keys can be collected later by IndexTree, and
    // saved state is matched when the tree is adopted.
    if (m_detached)
        return node;
    m_foldedNames.insert(node, FoldedName{node->bean.name, node->bean.name.toCaseFolded()});
    MatchSavedState(node);
    return node;
}

// Copies what a builder sets and nothing else: children are not taken over, and expansion, hover,
// paint position and filter marks start at their defaults.
TreeItem* TreeModel::NewNode(const TreeItem& item, TreeItem* parent)
{
    TreeItem* node = new TreeItem(parent);
    node->SetBean(item.bean);
    node->buttons = item.buttons;
    node->buttonHoverIcons = item.buttonHoverIcons;
    node->icon = item.icon;
    node->marks = item.marks;
    node->highlight = item.highlight;
    parent->AppendChild(node);
    return node;
}

// Collects the two tables AdoptTree needs for a finished tree, so that they can be made before the
// tree is handed over. The holder itself is not entered.
void TreeModel::IndexTree(TreeItem* holder, FoldedNames& folded, NodeIndex& keys)
{
    for (TreeItem* child : qAsConst(holder->children)) {
        folded.insert(child, FoldedName{child->bean.name, child->bean.name.toCaseFolded()});
        keys.insert(MakeNodeKey(child), child);
        IndexTree(child, folded, keys);
    }
}

void TreeModel::DropLater(std::function<void()> drop)
{
    QThreadPool::globalInstance()->start([drop = std::move(drop)]() mutable {
#ifdef Q_OS_LINUX
        // Batch work: it never preempts the GUI thread when it wakes.
        int policy = 0;
        sched_param before{};
        // The pool thread goes on to serve other work, so its scheduling policy is read first and
        // put back afterwards.
        pthread_getschedparam(pthread_self(), &policy, &before);
        sched_param batch{};
        pthread_setschedparam(pthread_self(), SCHED_BATCH, &batch);
        drop();
        // Destroys what the function captured while the batch policy still holds. For a function
        // with an empty body, this line is where the work is done.
        drop = nullptr;
        pthread_setschedparam(pthread_self(), policy, &before);
#else
        drop();
        drop = nullptr;
#endif
    });
}

// Sets only the marks on the nodes and tells no view, so it also works on a tree that is not shown
// yet.
void TreeModel::FilterTree(TreeItem* holder, const QString& text, FoldedNames& folded)
{
    const QString foldedText = text.toCaseFolded();
    for (TreeItem* child : qAsConst(holder->children))
        MarkFiltered(child, foldedText, false, folded);
}

namespace {

using MergeKey = QPair<int, qlonglong>;

// The parent is not part of this key, unlike in MakeNodeKey: the merge compares only children of
// nodes already matched with each other.
MergeKey KeyOf(const TreeItem* node)
{
    return qMakePair(node->bean.nodeType, node->bean.IdValue());
}

// Ten thousand nodes of two trees are read per merge: the nodes a few rows on are asked
// for while these are compared, rather than one at a time.
constexpr int kPrefetchRows = 8;

inline void PrefetchRow(const TreeItem* node, int row)
{
#if defined(__GNUC__)
    if (row < node->ChildCount()) {
        // A node spans three cache lines; the merge reads all of them.
        const char* at = reinterpret_cast<const char*>(node->children.at(row));
        __builtin_prefetch(at);
        __builtin_prefetch(at + 64);
        __builtin_prefetch(at + 128);
    }
#else
    Q_UNUSED(node);
    Q_UNUSED(row);
#endif
}

// The name's text of the node a few rows on, which the merge compares next.
inline void PrefetchName(const TreeItem* node, int row)
{
#if defined(__GNUC__)
    if (row < node->ChildCount())
        __builtin_prefetch(const_cast<QString&>(node->children.at(row)->bean.name).data_ptr());
#else
    Q_UNUSED(node);
    Q_UNUSED(row);
#endif
}

// True only when both have the same keys at the same rows; a different order counts as unlike. The
// size check also keeps the row access into b within its list.
bool SameChildKeys(const TreeItem* a, const TreeItem* b)
{
    if (a->ChildCount() != b->ChildCount())
        return false;
    for (int row = 0; row < a->ChildCount(); ++row) {
        PrefetchRow(a, row + kPrefetchRows);
        PrefetchRow(b, row + kPrefetchRows);
        if (KeyOf(a->children.at(row)) != KeyOf(b->children.at(row)))
            return false;
    }
    return true;
}

bool ContentDiffers(const TreeItem* a, const TreeItem* b)
{
    // Numbers and flags come before strings and lists, so most differences in state are found
    // cheaply. Id and kind are missing because they are the key already matched, and the readings
    // because they follow from the name.
    return a->bean.status != b->bean.status || a->bean.number != b->bean.number || a->highlight != b->highlight
        || a->bean.name != b->bean.name || a->icon != b->icon || a->marks != b->marks || a->buttons != b->buttons
        || a->buttonHoverIcons != b->buttonHoverIcons || a->bean.texts != b->bean.texts;
}

} // namespace

bool TreeModel::CanMerge(const TreeItem* node, TreeItem* fresh)
{
    // Tells whether the shown children can become the fresh ones by removing, inserting and
    // updating, without moving a row. The result for this level stays on the fresh node, where
    // MergeTree reads it.
    fresh->sameChildKeys = SameChildKeys(node, fresh);
    if (fresh->sameChildKeys) {
        // With equal rows the children pair up by position, so even repeated keys are no obstacle
        // here.
        for (int row = 0; row < node->ChildCount(); ++row) {
            if (!CanMerge(node->children.at(row), fresh->children.at(row)))
                return false;
        }
        return true;
    }
    QHash<MergeKey, int> freshRows;
    for (int row = 0; row < fresh->ChildCount(); ++row) {
        // A key that occurs twice would not say which row is meant, so such lists are not merged;
        // the same goes for the shown children below.
        if (freshRows.contains(KeyOf(fresh->children.at(row))))
            return false;
        freshRows.insert(KeyOf(fresh->children.at(row)), row);
    }
    QSet<MergeKey> seen;
    int last = -1;
    for (const TreeItem* child : node->children) {
        const MergeKey key = KeyOf(child);
        if (seen.contains(key))
            return false;
        seen.insert(key);
        const auto it = freshRows.constFind(key);
        if (it == freshRows.constEnd())
            continue;
        // Rows found must rise. Shown A, B, C against fresh A, X, C gives rows 0 and 2 and can
        // merge; against fresh C, A it gives 1 for A, then 0 for C, and is refused. A shown child
        // missing from the fresh list is skipped, as it will be removed.
        if (it.value() < last || !CanMerge(child, fresh->children.at(it.value())))
            return false;
        last = it.value();
    }
    return true;
}

void TreeModel::MergeTree(TreeItem* node, TreeItem* fresh, MergeResult& result)
{
    // Nodes the merge check did not reach, or found unlike, are compared row by row.
    const bool sameKeys = fresh->sameChildKeys;
    if (!sameKeys) {
        QSet<MergeKey> freshKeys;
        for (const TreeItem* child : qAsConst(fresh->children))
            freshKeys.insert(KeyOf(child));
        // From the last row up, so that a removal does not shift the rows still to be visited.
        for (int row = node->ChildCount() - 1; row >= 0; --row) {
            if (!freshKeys.contains(KeyOf(node->children.at(row)))) {
                RemoveNode(node->children.at(row));
                result.removed = true;
            }
        }
    }
    // What is left of node's children comes in fresh's order.
    int row = 0;
    for (int i = 0; i < fresh->ChildCount(); ++i) {
        TreeItem* from = fresh->children.at(i);
        PrefetchRow(fresh, i + kPrefetchRows);
        PrefetchRow(node, row + kPrefetchRows);
        PrefetchName(fresh, i + kPrefetchRows / 2);
        PrefetchName(node, row + kPrefetchRows / 2);
        // After the removals a row either holds the fresh key or the fresh node is new. Shown A,
        // B, C against fresh A, X, C: B is gone, A matches at row 0, X is inserted at row 1 and C
        // matches at row 2.
        if (sameKeys || (row < node->ChildCount() && KeyOf(node->children.at(row)) == KeyOf(from))) {
            TreeItem* to = node->children.at(row);
            if (ContentDiffers(to, from)) {
                result.namesChanged = result.namesChanged || to->bean.name != from->bean.name;
                // The fresh node's readings were made on the worker.
                std::swap(to->bean, from->bean);
                to->icon.swap(from->icon);
                to->marks.swap(from->marks);
                to->buttons.swap(from->buttons);
                to->buttonHoverIcons.swap(from->buttonHoverIcons);
                to->highlight = from->highlight;
                // The buttons may have changed, so the old hover index could point at a different
                // one or past the end.
                to->hoveredButton = -1;
                const QModelIndex at = createIndex(row, 0, to);
                emit dataChanged(at, at);
            }
            if (result.takeMarks) {
                to->wasFilterHidden = to->filterHidden;
                to->filterHidden = from->filterHidden;
            }
            // The caller's set names fresh nodes. When a shown node stays in place of one, the set
            // must name that node instead, since the fresh one remains with the holder.
            if (result.follow && result.follow->remove(from))
                result.follow->insert(to);
            MergeTree(to, from, result);
        } else {
            // One row is announced for the whole branch: the children come along inside the node.
            // Its parent and its place in the list are set before the insertion ends, because the
            // view asks for them then.
            beginInsertRows(node == m_root ? QModelIndex() : FindIndexOfItem(node), row, row);
            fresh->children[i] = nullptr; // the holder deletes what is left of it
            from->parent = node;
            node->children.insert(row, from);
            endInsertRows();
            result.inserted.append(from);
        }
        ++row;
    }
}

void TreeModel::KeepFilterMarks(TreeItem* node)
{
    // The marks are about to be overwritten by a new filter run; SyncRows later compares both
    // values to find the rows that changed.
    node->wasFilterHidden = node->filterHidden;
    for (TreeItem* child : qAsConst(node->children))
        KeepFilterMarks(child);
}

void TreeModel::MarkAllShownBefore(TreeItem* node)
{
    // Rows of inserted nodes start out visible in the view, so their earlier mark must say shown,
    // whatever the new filter mark is.
    node->wasFilterHidden = false;
    for (TreeItem* child : qAsConst(node->children))
        MarkAllShownBefore(child);
}

void TreeModel::RefilterChanged(const QString& foldedText)
{
    for (TreeItem* node : qAsConst(m_root->children)) {
        // Saving must come before marking within each branch, as MarkFiltered writes over
        // filterHidden. The view is told once all branches are done.
        KeepFilterMarks(node);
        MarkFiltered(node, foldedText, false, m_foldedNames);
    }
    SyncRows(QModelIndex(), foldedText);
}

// The view's marks below a shown parent match the filter's before: only changed ones
// are told, and the whole branch of a row shown again.
void TreeModel::SyncRows(const QModelIndex& parent, const QString& foldedText)
{
    TreeItem* parentItem = NodeOrRoot(parent);
    if (!parentItem)
        return;
    for (int row = 0; row < parentItem->ChildCount(); ++row) {
        TreeItem* node = parentItem->children.at(row);
        if (node->filterHidden != node->wasFilterHidden)
            SetRowShown(row, parent, !node->filterHidden);
        if (node->filterHidden)
            continue;
        const QModelIndex at = createIndex(row, 0, node);
        // While a row was hidden, changes below it were not passed on, so the view's marks there
        // may be out of date. ShowRows therefore sets them all; below a row that stayed visible
        // the differences are enough.
        if (node->wasFilterHidden)
            ShowRows(at, foldedText);
        else
            SyncRows(at, foldedText);
    }
}

// Does the merge check ahead of AdoptTree and stores the answer together with the holder and the
// change count. An empty model gives false, so its first tree comes in by a reset.
void TreeModel::CheckMerge(TreeItem* holder)
{
    m_checkedHolder = holder;
    m_checkedAt = m_changes;
    m_checkedMerge = m_root->HasChildren() && CanMerge(m_root, holder);
}

// Replaces the shown tree by the holder's children; returns true after a merge and false after a
// reset. The tables folded and keys must describe the holder's nodes, filter is the text wanted,
// and filteredBy the text by which the holder's marks were made. The holder itself is not deleted
// here: after a reset it is empty, after a merge it keeps the nodes that were not inserted.
bool TreeModel::AdoptTree(TreeItem* holder, FoldedNames folded, const NodeIndex& keys, const QString& filter,
    const QString& filteredBy, QSet<TreeItem*>* follow)
{
    // A stored answer counts only for this holder and while the model has not changed since;
    // otherwise the check runs again.
    const bool checked = m_checkedHolder == holder && m_checkedAt == m_changes;
    // The answer serves once. A later holder could lie at the same address.
    m_checkedHolder = nullptr;
    if (m_root->HasChildren() && (checked ? m_checkedMerge : CanMerge(m_root, holder))) {
        // The view keeps its rows, marks, checks and expansion; nodes that differ take the
        // fresh contents, new ones are inserted and gone ones removed, row by row.
        MergeResult result;
        result.follow = follow;
        // The worker's marks are those of the merged tree: its nodes, names and order.
        result.takeMarks = !filter.isEmpty() && filteredBy == filter && filter == m_filterText;
        MergeTree(m_root, holder, result);
        for (TreeItem* node : qAsConst(result.inserted)) {
            // The view hides none of their rows.
            if (result.takeMarks)
                MarkAllShownBefore(node);
            else
                ClearFilterMarks(node);
            // A new child under a checked parent takes over the check. Left unchecked it would
            // turn the parent unchecked, because a parent's state is read from its visible
            // children.
            if (m_checkable && node->Parent() != m_root && IsChecked(node->Parent()))
                SetCheckState(FindIndexOfItem(node), Qt::Checked);
        }
        const bool changed = result.namesChanged || !result.inserted.isEmpty();
        // A new text is applied to the whole tree. With the text unchanged, either the marks that
        // came with the fresh tree are passed to the view, or changed names are filtered again.
        if (filter != m_filterText && !(filter.isEmpty() && m_filterText.isEmpty())) {
            SetFilter(filter);
        } else if (result.takeMarks) {
            // A removal counts here as well, since a parent may have been shown only for the node
            // that is gone. It adds nothing to open, so expanding is left to the other changes.
            if (changed || result.removed)
                SyncRows(QModelIndex(), filter.toCaseFolded());
            if (changed)
                ExpandParents(QModelIndex());
        } else if (changed && !filter.isEmpty()) {
            RefilterChanged(filter.toCaseFolded());
            ExpandParents(QModelIndex());
        }
        DropLater([names = std::move(folded)] {});
        return true;
    }
    if (m_root->HasChildren()) {
        // SaveViewState must run before the reset, which makes the view forget its current row,
        // expansion and scroll position. The scroll values are zeroed first because they are not
        // written in every case, for instance without a view.
        m_hScrollValue = 0;
        m_vScrollValue = 0;
        SaveViewState();
    }
    // One reset, no row removal first: the view drops its rows and hidden marks at once.
    beginResetModel();
    // The old nodes stay alive in this list until after the reset, because persistent indexes
    // still point at them while it runs.
    const QList<TreeItem*> old = m_root->children;
    m_root->children = holder->children;
    holder->children.clear();
    m_checkedIndexes.clear();
    m_checkedNodes.clear();
    m_restoreCurrent = nullptr;
    m_recheckItems.clear();
    m_expandItems.clear();
    auto oldNames = std::make_shared<FoldedNames>(std::move(folded));
    // After the swap oldNames holds the names of the old nodes. The shared pointer lets the
    // closure be copied without copying the table.
    m_foldedNames.swap(*oldNames);
    for (TreeItem* node : qAsConst(m_root->children))
        node->parent = m_root;
    // Checks come back on the whole tree, as after a build; the filter follows them.
    const bool marked = !m_checkable && filteredBy == filter;
    // Marks made with another text, or made before checks are restored, are wiped, so the tree
    // starts with everything shown.
    if (!marked) {
        for (TreeItem* node : qAsConst(m_root->children))
            ClearFilterMarks(node);
    }
    if (m_checkable) {
        // Checks pass from a parent to its children in tree order.
        QList<TreeItem*> all;
        GetAllChildren(m_root, all);
        for (TreeItem* node : qAsConst(all))
            MatchSavedState(node);
    } else {
        // The root and the holder give their children the same keys.
        for (const NodeKey& key : qAsConst(m_expandedKeys)) {
            for (auto it = keys.constFind(key); it != keys.constEnd() && it.key() == key; ++it)
                m_expandItems.append(it.value());
        }
        // Gives null when the earlier current node is not in the new tree; then no row is made
        // current.
        m_restoreCurrent = keys.value(m_currentKey, nullptr);
    }
    endResetModel();
    // The reset has made the indexes of the previous checks invalid too.
    PurgeRemoved();
    // The old nodes and their names go on a pool thread; nothing refers to them any more.
    DropLater([old, oldNames] { qDeleteAll(old); });
    if (m_checkable) {
        // Checks are set only after the reset, which would invalidate any persistent index made
        // before it.
        const QList<TreeItem*> items = m_recheckItems;
        for (TreeItem* node : items)
            SetCheckState(FindIndexOfItem(node), Qt::Checked);
    }
    if (!filter.isEmpty()) {
        m_filterText = filter;
        const QString foldedText = filter.toCaseFolded();
        if (!marked)
            FilterTree(m_root, filter, m_foldedNames);
        // No row is hidden in the view after the reset: only hiding needs it, and only
        // below shown parents.
        m_rowsAllShown = true;
        ShowRows(QModelIndex(), foldedText);
        m_rowsAllShown = false;
        ExpandParents(QModelIndex());
    }
    // Done before RestoreExpansion: making a row current can scroll the view, and the saved scroll
    // position has to win.
    if (m_restoreCurrent && m_view)
        m_view->setCurrentIndex(FindIndexOfItem(m_restoreCurrent));
    RestoreExpansion(true);
    return false;
}

void TreeModel::RemoveItem(TreeItem* item, TreeItem* parent)
{
    // Deletes the item with its subtree without announcing a row removal, unlike RemoveNode. An
    // item that is not a direct child of the given parent is left alone.
    if (!item)
        return;
    TreeItem* parentItem = parent ? parent : m_root;
    if (!parentItem->children.contains(item))
        return;
    // Must come first, as RemoveChild deletes the nodes that are looked up here.
    ForgetNodes(item);
    parentItem->RemoveChild(item);
}

void TreeModel::EndResetTree(bool sort, bool restoreState)
{
    // Sorting inside the open reset needs no layout signals, since the view reads every row again
    // afterwards.
    if (sort)
        SortChildren(m_root, 0);
    endResetModel();
    if (restoreState) {
        // Checks, current row and expansion need valid indexes and a view that knows the rows, so
        // they follow endResetModel. With restoreState false, the nodes collected by AddItem are
        // not used.
        if (m_checkable) {
            const QList<TreeItem*> items = m_recheckItems;
            for (TreeItem* node : items)
                SetCheckState(FindIndexOfItem(node), Qt::Checked);
        }
        if (m_restoreCurrent && m_view)
            m_view->setCurrentIndex(FindIndexOfItem(m_restoreCurrent));
    }
    RestoreExpansion(restoreState);
}

void TreeModel::ClearTree(bool keepState)
{
    // An empty tree returns before anything is saved, so the state of the last filled tree
    // survives repeated clearing.
    if (!m_root->HasChildren())
        return;
    m_hScrollValue = 0;
    m_vScrollValue = 0;
    if (keepState)
        SaveViewState();
    beginRemoveRows(QModelIndex(), 0, m_root->ChildCount() - 1);
    const QList<TreeItem*> top = m_root->children;
    m_root->children.clear();
    qDeleteAll(top);
    // Every list holding node pointers is emptied before endRemoveRows, whose signal can lead
    // receivers back into the model.
    m_checkedIndexes.clear();
    m_checkedNodes.clear();
    m_restoreCurrent = nullptr;
    m_recheckItems.clear();
    m_expandItems.clear();
    m_foldedNames.clear();
    endRemoveRows();
    PurgeRemoved();
}

void TreeModel::ResetView()
{
    ResetKeepingChecks();
    RestoreExpansion(false);
}

void TreeModel::RestoreExpansion(bool restore)
{
    if (!m_view)
        return;
    if (restore) {
        // With no saved node to open, the top level is opened, so a restored tree does not come up
        // fully closed.
        if (m_expandItems.isEmpty()) {
            for (int row = 0; row < m_root->ChildCount(); ++row)
                m_view->expand(index(row, 0));
        } else {
            for (TreeItem* node : qAsConst(m_expandItems))
                m_view->expand(FindIndexOfItem(node));
        }
        // The scroll range follows the new rows only once they are laid out.
        m_view->doItemsLayout();
        m_view->verticalScrollBar()->setValue(m_vScrollValue);
    } else {
        TreeViewEx* ex = qobject_cast<TreeViewEx*>(m_view.data());
        if (ex && ex->IsExpandAll()) {
            m_view->expandAll();
        } else {
            for (int row = 0; row < m_root->ChildCount(); ++row)
                m_view->expand(index(row, 0));
        }
    }
    // The restoring branch has laid out the rows already; the other one has to do it here, or the
    // scroll range would still be that of the old rows.
    if (m_hScroll) {
        if (!restore)
            m_view->doItemsLayout();
        m_view->horizontalScrollBar()->setValue(m_hScrollValue);
    }
}

void TreeModel::SaveViewState()
{
    // Under a filter a parent can be checked although hidden children are not. Clearing the filter
    // shows them again, and ShowRows drops such a parent's check before the keys are saved.
    if (m_checkable) {
        SetFilter(QString());
        SaveCheckedKeys();
    }
    m_currentKey = MakeNodeKey(GetCurrentItem());
    SaveExpandedKeys();
    if (m_view) {
        m_vScrollValue = m_view->verticalScrollBar()->value();
        if (m_hScroll)
            m_hScrollValue = m_view->horizontalScrollBar()->value();
    }
}

void TreeModel::SaveCheckedKeys()
{
    m_checkedKeys.clear();
    for (const QPersistentModelIndex& index : qAsConst(m_checkedIndexes)) {
        if (TreeItem* node = ItemOf(index))
            m_checkedKeys.append(MakeNodeKey(node));
    }
    // The list keeps the order of checking, the set answers the lookups of MatchSavedState. Keys
    // added later go into both.
    m_checkedKeySet = QSet<NodeKey>(m_checkedKeys.begin(), m_checkedKeys.end());
}

void TreeModel::SaveExpandedKeys()
{
    m_expandedKeys.clear();
    QList<TreeItem*> all;
    GetAllChildren(m_root, all);
    // Nodes under a closed parent are included, so opening that parent after a rebuild shows the
    // same branches open.
    for (TreeItem* node : qAsConst(all)) {
        if (node->expanded)
            m_expandedKeys.append(MakeNodeKey(node));
    }
    m_expandedKeySet = QSet<NodeKey>(m_expandedKeys.begin(), m_expandedKeys.end());
}

// Collects the nodes whose keys were saved; nothing is applied yet. Parents have to be passed
// before their children, because checks are handed down by key.
void TreeModel::MatchSavedState(TreeItem* node)
{
    const NodeKey key = MakeNodeKey(node);
    if (m_expandedKeySet.contains(key))
        m_expandItems.append(node);
    if (m_checkable) {
        if (m_checkedKeySet.contains(key)) {
            m_recheckItems.append(node);
        } else if (m_checkedKeySet.contains(MakeNodeKey(node->Parent()))) {
            // The node is not saved as checked but its parent is, so it takes over the check. Its
            // own key is added so that its children inherit in turn: a new group under a checked
            // one brings its whole branch along.
            m_checkedKeys.append(key);
            m_checkedKeySet.insert(key);
            m_recheckItems.append(node);
        }
    }
    if (key == m_currentKey)
        m_restoreCurrent = node;
}

// Drops every reference to the node and its subtree before they are deleted.
void TreeModel::ForgetNodes(TreeItem* node)
{
    // Persistent indexes are not handled here; those in the check lists turn invalid when the row
    // removal ends and are dropped by PurgeRemoved.
    QList<TreeItem*> gone;
    GetAllChildren(node, gone);
    gone.prepend(node);
    for (TreeItem* item : qAsConst(gone)) {
        m_checkedNodes.remove(item);
        m_foldedNames.remove(item);
        m_recheckItems.removeAll(item);
        m_expandItems.removeAll(item);
        if (m_restoreCurrent == item)
            m_restoreCurrent = nullptr;
    }
}

// Removed rows leave invalid persistent indexes behind; the lists keep only live nodes.
void TreeModel::PurgeRemoved()
{
    auto invalid = [](const QPersistentModelIndex& index) { return !index.isValid(); };
    m_checkedIndexes.erase(
        std::remove_if(m_checkedIndexes.begin(), m_checkedIndexes.end(), invalid), m_checkedIndexes.end());
    m_previousCheckedIndexes.erase(
        std::remove_if(m_previousCheckedIndexes.begin(), m_previousCheckedIndexes.end(), invalid),
        m_previousCheckedIndexes.end());
}

// A model reset invalidates persistent indexes; the checks stay on their nodes.
void TreeModel::ResetKeepingChecks()
{
    // The nodes outlive this reset while the indexes do not, so pointers are kept and turned back
    // into indexes afterwards.
    QList<TreeItem*> checked, previous;
    for (const QPersistentModelIndex& index : qAsConst(m_checkedIndexes)) {
        if (TreeItem* node = ItemOf(index))
            checked.append(node);
    }
    for (const QPersistentModelIndex& index : qAsConst(m_previousCheckedIndexes)) {
        if (TreeItem* node = ItemOf(index))
            previous.append(node);
    }
    beginResetModel();
    // The view shows every row again.
    for (TreeItem* node : qAsConst(m_root->children))
        ClearFilterMarks(node);
    endResetModel();
    m_checkedIndexes.clear();
    for (TreeItem* node : qAsConst(checked))
        m_checkedIndexes.append(FindIndexOfItem(node));
    m_previousCheckedIndexes.clear();
    for (TreeItem* node : qAsConst(previous))
        m_previousCheckedIndexes.append(FindIndexOfItem(node));
    // A node that is no longer in the tree got an invalid index above; such entries are dropped
    // before the set of checked nodes is rebuilt from the list.
    PurgeRemoved();
    RebuildCheckedNodes();
}

void TreeModel::RebuildCheckedNodes()
{
    m_checkedNodes.clear();
    for (const QPersistentModelIndex& index : qAsConst(m_checkedIndexes)) {
        if (TreeItem* node = ItemOf(index))
            m_checkedNodes.insert(node);
    }
}

// ---- filter -----------------------------------------------------------------------------

bool TreeModel::IsHidden(int row, const QModelIndex& parent) const
{
    const TreeItem* parentItem = NodeOrRoot(parent);
    const TreeItem* node = parentItem ? parentItem->Child(row) : nullptr;
    // The mark is asked first, because the view is not told about rows below a hidden parent. Rows
    // hidden in the view by other means count as hidden as well.
    if (node && node->filterHidden)
        return true;
    return m_view && m_view->isRowHidden(row, parent);
}

void TreeModel::SetRowShown(int row, const QModelIndex& parent, bool shown)
{
    // Setting a row's state again is as cheap as asking for it first.
    if (m_view && !(shown && m_rowsAllShown))
        m_view->setRowHidden(row, parent, !shown);
}

// Whether the node's name contains the case-folded text. The folded names are kept per
// node and checked against the current name, so a name changed in place is folded again.
bool TreeModel::NameMatches(const TreeItem* node, const QString& foldedText)
{
    return NameMatchesIn(m_foldedNames, node, foldedText);
}

bool TreeModel::NameMatchesIn(FoldedNames& names, const TreeItem* node, const QString& foldedText)
{
    if (foldedText.isEmpty())
        return true;
    // A node not in the table gets an empty entry, which differs from its name and is therefore
    // folded on first use.
    FoldedName& folded = names[node];
    // The cache shares the name's buffer while the name is unchanged.
    const QString& name = node->bean.name;
    // The buffers are compared before the text. A shared QString makes its own copy when written
    // to, so an equal address means an unchanged name and saves reading it.
    if (folded.source.constData() != name.constData() && folded.source != name) {
        folded.source = name;
        folded.folded = name.toCaseFolded();
    }
    return folded.folded.contains(foldedText);
}

void TreeModel::SetFilter(const QString& text)
{
    m_filterText = text;
    const QString folded = text.toCaseFolded();
    for (int row = 0; row < m_root->ChildCount(); ++row)
        FilterTopRow(row, folded);
    if (!text.isEmpty())
        ExpandParents(QModelIndex());
}

void TreeModel::FilterTopRow(int row, const QString& foldedText)
{
    // The whole branch is marked before the view hears of it, since a row's visibility depends on
    // the nodes below. Under a hidden top row nothing more is passed on.
    const bool shown = MarkFiltered(m_root->children.at(row), foldedText, false, m_foldedNames);
    SetRowShown(row, QModelIndex(), shown);
    if (shown)
        ShowRows(index(row, 0), foldedText);
}

// A node is shown when its name matches, a node above it matches or one below it is
// shown.
bool TreeModel::MarkFiltered(TreeItem* node, const QString& foldedText, bool showAll, FoldedNames& folded)
{
    if (showAll || NameMatchesIn(folded, node, foldedText)) {
        node->filterHidden = false;
        for (TreeItem* child : qAsConst(node->children))
            MarkFiltered(child, foldedText, true, folded);
        return true;
    }
    // Filtering a group Hall with children Cam 1 and Door 2 by "cam" keeps Hall because of Cam 1
    // and hides Door 2, while "hall" shows all three through the branch above.
    bool below = false;
    // The call stands before the "or" on purpose: each child has to be marked, and with the
    // operands swapped the first shown child would end the marking.
    for (TreeItem* child : qAsConst(node->children))
        below = MarkFiltered(child, foldedText, false, folded) || below;
    node->filterHidden = !below;
    return below;
}

void TreeModel::ClearFilterMarks(TreeItem* node)
{
    node->filterHidden = false;
    for (TreeItem* child : qAsConst(node->children))
        ClearFilterMarks(child);
}

void TreeModel::RefilterBranch(TreeItem* node)
{
    if (!node || m_filterText.isEmpty())
        return;
    // A change deep in the tree can show or hide any node above it, so the whole branch is
    // filtered again from its top-level node.
    TreeItem* top = node;
    while (top->Parent() && top->Parent() != m_root)
        top = top->Parent();
    const int row = m_root->children.indexOf(top);
    if (row < 0)
        return;
    FilterTopRow(row, m_filterText.toCaseFolded());
    const QModelIndex topIndex = index(row, 0);
    // ExpandParents opens only what lies below its argument, so the top row is opened separately.
    if (m_view && top->HasChildren() && !m_view->isExpanded(topIndex))
        m_view->expand(topIndex);
    ExpandParents(topIndex);
}

// ---- changes outside a rebuild ------------------------------------------------------------

bool TreeModel::SameKeys(const QList<TreeItem*>& a, const QList<TreeItem*>& b)
{
    if (a.size() != b.size())
        return false;
    // Compared by position: the same nodes in another order count as different.
    for (int i = 0; i < a.size(); ++i) {
        if (a[i]->bean.IdValue() != b[i]->bean.IdValue() || a[i]->bean.nodeType != b[i]->bean.nodeType)
            return false;
    }
    return true;
}

void TreeModel::UpdateNode(TreeItem* node, const TreeItem& from)
{
    // SetBean also renews the readings. The folded name needs no update here, because
    // NameMatchesIn notices a changed name itself.
    node->SetBean(from.bean);
    node->icon = from.icon;
    node->marks = from.marks;
    node->buttons = from.buttons;
    node->buttonHoverIcons = from.buttonHoverIcons;
    node->highlight = from.highlight;
    const QModelIndex at = FindIndexOfItem(node);
    emit dataChanged(at, at);
}

void TreeModel::RenameNode(TreeItem* node, const QString& name)
{
    // The rest of the record has to stay, so a copy with the new name goes back through SetBean,
    // which renews the readings.
    CTreeItemBean bean = node->bean;
    bean.name = name;
    node->SetBean(bean);
    const QModelIndex at = FindIndexOfItem(node);
    emit dataChanged(at, at);
}

void TreeModel::RemoveNode(TreeItem* node)
{
    TreeItem* parentItem = node ? node->Parent() : nullptr;
    if (!parentItem)
        return;
    const int row = parentItem->children.indexOf(node);
    // Goes through removeRows so that the view is told and references to the branch are dropped. A
    // node without parent or not listed by it is ignored.
    if (row >= 0)
        removeRows(row, 1, parentItem == m_root ? QModelIndex() : FindIndexOfItem(parentItem));
}

void TreeModel::MergeInPlace(TreeItem* old, TreeItem* fresh)
{
    // Expects two nodes with the same key. Children with equal keys are updated in pairs, which
    // keeps their rows, checks and expansion; otherwise the whole list of children is exchanged
    // and the fresh ones move under old.
    UpdateNode(old, *fresh);
    if (SameKeys(old->children, fresh->children)) {
        for (int i = 0; i < old->ChildCount(); ++i)
            MergeInPlace(old->children.at(i), fresh->children.at(i));
    } else {
        ReplaceNodes(old, old->children, fresh->children, -1);
    }
}

// The lists are copies: removing and moving nodes changes the lists they came from.
void TreeModel::ReplaceNodes(TreeItem* parent, QList<TreeItem*> old, QList<TreeItem*> fresh, int row)
{
    TreeItem* parentItem = parent ? parent : m_root;
    QSet<NodeKey> expanded;
    NodeKey current;
    const TreeItem* currentItem = GetCurrentItem();
    // Expansion and current row are noted by key before the removal, as the nodes that hold them
    // are deleted.
    for (TreeItem* node : old) {
        QList<TreeItem*> branch;
        GetAllChildren(node, branch);
        branch.prepend(node);
        for (TreeItem* item : qAsConst(branch)) {
            if (item->expanded)
                expanded.insert(MakeNodeKey(item));
            if (item == currentItem)
                current = MakeNodeKey(item);
        }
    }
    // The fresh nodes take the place of the first old one, whatever row was passed in. The row
    // argument counts only when nothing is replaced, and one outside the list means the end.
    if (!old.isEmpty())
        row = parentItem->children.indexOf(old.first());
    for (TreeItem* node : old)
        RemoveNode(node);
    if (row < 0 || row > parentItem->ChildCount())
        row = parentItem->ChildCount();
    if (!fresh.isEmpty()) {
        const QModelIndex parentIndex = parentItem == m_root ? QModelIndex() : FindIndexOfItem(parentItem);
        beginInsertRows(parentIndex, row, row + fresh.size() - 1);
        for (int i = 0; i < fresh.size(); ++i) {
            TreeItem* node = fresh.at(i);
            // The node leaves its former parent's list, so that deleting that parent does not
            // delete it as well.
            if (node->Parent())
                node->Parent()->children.removeOne(node);
            node->parent = parentItem;
            parentItem->children.insert(row + i, node);
        }
        endInsertRows();
    }
    // The view can open or select only rows it knows, so this waits for endInsertRows.
    for (TreeItem* node : fresh) {
        QList<TreeItem*> branch;
        GetAllChildren(node, branch);
        branch.prepend(node);
        for (TreeItem* item : qAsConst(branch)) {
            const NodeKey key = MakeNodeKey(item);
            if (m_view && expanded.contains(key))
                m_view->expand(FindIndexOfItem(item));
            // An empty key means that the current row was not among the nodes replaced; the
            // selection is then left as it is.
            if (m_view && current != NodeKey() && key == current)
                m_view->setCurrentIndex(FindIndexOfItem(item));
        }
    }
}

void TreeModel::MergeNodes(TreeItem* parent, const QList<TreeItem*>& old, const QList<TreeItem*>& fresh, int row)
{
    TreeItem* branch = parent;
    // Equal keys allow an update in place, and then the fresh nodes stay with their owner.
    // Otherwise they move into this tree.
    if (!old.isEmpty() && SameKeys(old, fresh)) {
        for (int i = 0; i < old.size(); ++i)
            MergeInPlace(old.at(i), fresh.at(i));
        // RefilterBranch climbs to the top-level node by itself, so one node of the changed branch
        // is enough.
        branch = old.first();
    } else {
        ReplaceNodes(parent, old, fresh, row);
        if (!fresh.isEmpty())
            branch = fresh.first();
    }
    if (branch && branch != m_root)
        RefilterBranch(branch);
}

// Expands every node that has children, as expandAll does, without relaying out rows
// that are already expanded.
void TreeModel::ExpandParents(const QModelIndex& parent)
{
    TreeItem* parentItem = NodeOrRoot(parent);
    if (!m_view || !parentItem)
        return;
    for (int row = 0; row < parentItem->ChildCount(); ++row) {
        TreeItem* node = parentItem->children.at(row);
        if (!node->HasChildren())
            continue;
        const QModelIndex child = createIndex(row, 0, node);
        if (!m_view->isExpanded(child))
            m_view->expand(child);
        ExpandParents(child);
    }
}

// The rows below a hidden row keep whatever the view last had: they are not shown, and
// they are told again once their parent is.
void TreeModel::ShowRows(const QModelIndex& parent, const QString& foldedText)
{
    TreeItem* parentItem = NodeOrRoot(parent);
    if (!parentItem)
        return;
    for (int row = 0; row < parentItem->ChildCount(); ++row) {
        TreeItem* node = parentItem->children.at(row);
        SetRowShown(row, parent, !node->filterHidden);
        if (!node->filterHidden)
            ShowRows(createIndex(row, 0, node), foldedText);
    }
    // Runs after the loop, so the checks further down are already corrected. With the filter
    // cleared, unchecked children become visible again, and a parent that was checked while they
    // were hidden loses its check.
    if (foldedText.isEmpty() && parent.isValid() && parentItem->HasChildren() && IsChecked(parentItem)) {
        bool anyVisible = false;
        if (HasUncheckedVisibleChild(parent, &anyVisible))
            RemoveChecked(parent);
    }
}

// ---- checks -----------------------------------------------------------------------------

// Scans from the last child: while a parent is being checked from the top, its later
// children are the unchecked ones, so the answer is found at once.
bool TreeModel::HasUncheckedVisibleChild(const QModelIndex& index, bool* anyVisible) const
{
    TreeItem* node = NodeOrRoot(index);
    *anyVisible = false;
    if (!node)
        return false;
    for (int row = node->ChildCount() - 1; row >= 0; --row) {
        if (IsHidden(row, index))
            continue;
        *anyVisible = true;
        // CheckState in turn asks about the child's own children, so the answer covers all visible
        // levels. A false result with anyVisible false means there was no visible child to judge
        // by.
        if (CheckState(createIndex(row, 0, node->children.at(row))) == Qt::Unchecked)
            return true;
    }
    return false;
}

int TreeModel::CheckState(const QModelIndex& index) const
{
    TreeItem* node = ItemOf(index);
    if (!node)
        return Qt::Unchecked;
    bool anyVisible = false;
    const bool unchecked = HasUncheckedVisibleChild(index, &anyVisible);
    // Visible children decide, and the node's own check counts only when there are none. A group
    // in the checked set with one visible unchecked camera reads as unchecked, and IsPartlyChecked
    // then looks for a checked one.
    if (anyVisible)
        return unchecked ? Qt::Unchecked : Qt::Checked;
    return IsChecked(node) ? Qt::Checked : Qt::Unchecked;
}

bool TreeModel::IsPartlyChecked(const QModelIndex& index) const
{
    TreeItem* node = ItemOf(index);
    if (!node || CheckState(index) == Qt::Checked)
        return false;
    // One checked or partly checked visible child is enough; hidden ones are left out, as in
    // CheckState.
    for (int row = 0; row < node->ChildCount(); ++row) {
        if (IsHidden(row, index))
            continue;
        const QModelIndex child = createIndex(row, 0, node->children.at(row));
        if (CheckState(child) == Qt::Checked || IsPartlyChecked(child))
            return true;
    }
    return false;
}

void TreeModel::AddChecked(const QModelIndex& index)
{
    // Does not look for an existing entry, so callers test IsChecked first.
    m_checkedIndexes.append(QPersistentModelIndex(index));
    m_checkedNodes.insert(ItemOf(index));
}

void TreeModel::RemoveChecked(const QModelIndex& index)
{
    // Runs backwards so that removing an entry does not shift those still to come, and clears
    // repeated entries in one go.
    for (int i = m_checkedIndexes.size() - 1; i >= 0; --i) {
        if (m_checkedIndexes.at(i) == index)
            m_checkedIndexes.removeAt(i);
    }
    m_checkedNodes.remove(ItemOf(index));
}

void TreeModel::SetCheckState(const QModelIndex& index, int value)
{
    TreeItem* node = ItemOf(index);
    if (!node)
        return;
    // Only a real change is stored and reported; the children are visited in either case, because
    // they may differ from a node that already has the value.
    if (value == Qt::Unchecked && IsChecked(node)) {
        RemoveChecked(index);
        emit dataChanged(index, index);
        UpdateParentChecks(index);
    } else if (value == Qt::Checked && !IsChecked(node)) {
        AddChecked(index);
        emit dataChanged(index, index);
        UpdateParentChecks(index);
    }
    // Each child updates its parents in turn, so the parent's check can flicker. Checking P with
    // unchecked children A and B adds P, then A, which removes P because B is unchecked, then B,
    // which adds P again. Hidden children keep their state.
    for (int row = 0; row < node->ChildCount(); ++row) {
        if (IsHidden(row, index))
            continue;
        const QModelIndex child = createIndex(row, 0, node->children.at(row));
        if (CheckState(child) != value)
            SetCheckState(child, value);
    }
}

void TreeModel::UpdateParentChecks(const QModelIndex& index)
{
    QModelIndex parentIndex = index.parent();
    while (parentIndex.isValid()) {
        TreeItem* parentItem = ItemOf(parentIndex);
        if (!parentItem)
            return;
        bool anyVisible = false;
        const bool unchecked = HasUncheckedVisibleChild(parentIndex, &anyVisible);
        // With every child hidden the parent's own check is all that is shown: a change
        // below it must not check it.
        if (!anyVisible)
            return;
        // The climb ends at the first parent whose check already agrees with its children, since
        // nothing above it can change either.
        const bool member = IsChecked(parentItem);
        if (unchecked && member)
            RemoveChecked(parentIndex);
        else if (!unchecked && !member)
            AddChecked(parentIndex);
        else
            return;
        emit dataChanged(parentIndex, parentIndex);
        parentIndex = parentIndex.parent();
    }
}

void TreeModel::ClearCheck()
{
    if (m_checkedIndexes.isEmpty())
        return;
    // A copy is walked, because SetCheckState removes entries from the list and may clear several
    // at once.
    const QList<QPersistentModelIndex> checked = m_checkedIndexes;
    for (const QPersistentModelIndex& index : checked) {
        if (index.isValid())
            SetCheckState(index, Qt::Unchecked);
    }
    m_previousCheckedIndexes.clear();
    // Sent once for the whole operation, and not at all when nothing was checked.
    emit check_changed();
}

void TreeModel::SetCheckedIndexes(const QList<QPersistentModelIndex>& indexes)
{
    m_checkedIndexes.clear();
    for (const QPersistentModelIndex& index : indexes) {
        // Indexes of other models, invalid ones and repeats are dropped. Parents and children are
        // not adjusted, and no signal is sent.
        if (ItemOf(index) && !m_checkedIndexes.contains(index))
            m_checkedIndexes.append(index);
    }
    RebuildCheckedNodes();
}

void TreeModel::SetCheckItems(QList<qlonglong>& ids, int typeMask, bool, const QModelIndex& parent)
{
    if (ids.isEmpty()) {
        // No ids means no checks at all. The reset also wipes the filter marks, so the current
        // filter text is applied again at the end.
        m_checkedIndexes.clear();
        m_checkedNodes.clear();
        ResetKeepingChecks();
        RestoreExpansion(false);
        SetFilter(m_filterText);
        return;
    }
    // These ids are added to the checks already set; nothing is unchecked first.
    SetCheckItemsIn(QSet<qlonglong>(ids.begin(), ids.end()), typeMask, parent);
}

void TreeModel::SetCheckItemsIn(const QSet<qlonglong>& ids, int typeMask, const QModelIndex& parent)
{
    TreeItem* parentItem = NodeOrRoot(parent);
    if (!parentItem)
        return;
    for (int row = 0; row < parentItem->ChildCount(); ++row) {
        TreeItem* node = parentItem->children.at(row);
        const QModelIndex child = createIndex(row, 0, node);
        // The mask may join several kinds: 0x48 accepts video channels (0x8) and alarm outputs
        // (0x40).
        if ((node->bean.nodeType & typeMask) && ids.contains(node->bean.IdValue())) {
            // A node already checked is not listed twice: one uncheck must clear it.
            if (!IsChecked(node))
                AddChecked(child);
            UpdateParentChecks(child);
        }
        // The search goes on below a match, because the same id can appear at several places in
        // the tree.
        if (node->HasChildren())
            SetCheckItemsIn(ids, typeMask, child);
    }
}

// ---- queries ----------------------------------------------------------------------------

void TreeModel::GetCheckedIds(QList<qlonglong>& out, int typeMask, bool treeOrder, bool distinct) const
{
    out.clear();
    QList<TreeItem*> nodes;
    for (const QPersistentModelIndex& index : m_checkedIndexes) {
        TreeItem* node = ItemOf(index);
        if (node && (node->bean.nodeType & typeMask))
            nodes.append(node);
    }
    // The list is in the order of checking. For tree order the whole tree is walked and the wanted
    // nodes are picked on the way.
    if (treeOrder) {
        const QSet<TreeItem*> wanted(nodes.begin(), nodes.end());
        QList<TreeItem*> all;
        GetAllChildren(m_root, all);
        nodes.clear();
        for (TreeItem* node : qAsConst(all)) {
            if (wanted.contains(node))
                nodes.append(node);
        }
    }
    QSet<qlonglong> seen;
    for (TreeItem* node : qAsConst(nodes)) {
        const qlonglong id = MakeNodeKey(node).id;
        // The first occurrence keeps its place: ids 5, 3, 5 come out as 5, 3.
        if (distinct) {
            if (seen.contains(id))
                continue;
            seen.insert(id);
        }
        out.append(id);
    }
}

void TreeModel::GetCheckedItems(QList<TreeItem*>& out, int nodeType) const
{
    out.clear();
    for (const QPersistentModelIndex& index : m_checkedIndexes) {
        TreeItem* node = ItemOf(index);
        // The kind must be equal here; it is not a mask as in GetCheckedIds.
        if (node && node->bean.nodeType == nodeType)
            out.append(node);
    }
}

void TreeModel::GetShownIds(int nodeType, std::list<qlonglong>& out, const QModelIndex& parent) const
{
    if (parent.isValid()) {
        CollectShownIds(nodeType, out, parent);
        return;
    }
    // Only nodes below the top-level rows are reported, not those rows themselves.
    for (int row = 0; row < m_root->ChildCount(); ++row)
        CollectShownIds(nodeType, out, index(row, 0));
}

void TreeModel::CollectShownIds(int nodeType, std::list<qlonglong>& out, const QModelIndex& parent) const
{
    TreeItem* parentItem = ItemOf(parent);
    if (!parentItem)
        return;
    for (int row = 0; row < parentItem->ChildCount(); ++row) {
        TreeItem* node = parentItem->children.at(row);
        if (node->bean.nodeType == nodeType && !IsHidden(row, parent))
            out.push_back(node->bean.IdValue());
        // The walk continues below hidden nodes too, since each node is judged by its own row.
        CollectShownIds(nodeType, out, createIndex(row, 0, node));
    }
}

void TreeModel::SelectItem(const QVariant& id, int nodeType, const QModelIndex& parent)
{
    SelectIn(id, nodeType, parent);
}

bool TreeModel::SelectIn(const QVariant& id, int nodeType, const QModelIndex& parent)
{
    TreeItem* parentItem = NodeOrRoot(parent);
    if (!parentItem)
        return false;
    for (int row = 0; row < parentItem->ChildCount(); ++row) {
        TreeItem* node = parentItem->children.at(row);
        const QModelIndex child = createIndex(row, 0, node);
        // TREE_NODE_ANY accepts every kind. The node is tested before its children, so the upper
        // one of two matches is selected.
        if (node->bean.id == id && (nodeType == TREE_NODE_ANY || nodeType == node->bean.nodeType)) {
            if (m_view) {
                m_view->setCurrentIndex(child);
                m_view->scrollTo(child);
            }
            return true;
        }
        // First match in tree order wins: stop once a subtree had it.
        if (SelectIn(id, nodeType, child))
            return true;
    }
    return false;
}

QVariant TreeModel::GetCurrentId() const
{
    TreeItem* node = GetCurrentItem();
    return node ? node->bean.id : QVariant(-1);
}

TreeItem* TreeModel::GetCurrentItem() const
{
    return m_view ? ItemOf(m_view->currentIndex()) : nullptr;
}

void TreeModel::GetAllChildren(TreeItem* node, QList<TreeItem*>& out) const
{
    TreeItem* from = node ? node : m_root;
    // Parents come before their children, and callers that hand checks down rely on that order.
    // The list is added to, not cleared, and a null node means the whole tree.
    for (TreeItem* child : qAsConst(from->children)) {
        out.append(child);
        GetAllChildren(child, out);
    }
}

QModelIndex TreeModel::FindIndexOfItem(TreeItem* node) const
{
    if (!node || node == m_root)
        return QModelIndex();
    // Walk up to the root, so a node of another tree gives no index.
    for (const TreeItem* up = node; up != m_root; up = up->Parent()) {
        // The pointer becomes null when the walk ends at the top of another tree, and Row is
        // negative when a parent no longer lists the node.
        if (!up || up->Row() < 0)
            return QModelIndex();
    }
    return createIndex(node->Row(), 0, node);
}

NodeKey TreeModel::MakeNodeKey(const TreeItem* node)
{
    NodeKey key;
    if (!node)
        return key;
    key.id = node->bean.IdValue();
    key.nodeType = node->bean.nodeType;
    // The parent belongs to the key so that a channel listed under two groups has two keys:
    // channel 12 under group 3 and channel 12 under group 4 are restored separately. Ancestors
    // further up are not considered.
    if (const TreeItem* parentItem = node->Parent()) {
        key.parentId = parentItem->bean.IdValue();
        key.parentType = parentItem->bean.nodeType;
    }
    return key;
}

NodeKey TreeModel::CurrentKey() const
{
    return MakeNodeKey(GetCurrentItem());
}

QModelIndex TreeModel::FindIndex(const QVariant& id, int nodeType, const QModelIndex& parent) const
{
    TreeItem* parentItem = NodeOrRoot(parent);
    if (!parentItem)
        return QModelIndex();
    for (int row = 0; row < parentItem->ChildCount(); ++row) {
        TreeItem* node = parentItem->children.at(row);
        const QModelIndex child = createIndex(row, 0, node);
        // A node is compared before its branch is searched, which gives the first match in tree
        // order.
        if (node->bean.id == id && (nodeType == TREE_NODE_ANY || nodeType == node->bean.nodeType))
            return child;
        const QModelIndex below = FindIndex(id, nodeType, child);
        if (below.isValid())
            return below;
    }
    return QModelIndex();
}

bool TreeModel::FindItem(TreeItem* from, qlonglong id, int nodeType, TreeItem** out) const
{
    if (!from)
        return false;
    // The root is left out because its record has the default id 0, which a search for 0 would
    // otherwise find. A null out only asks whether the node exists.
    if (from != m_root && from->bean.IdValue() == id
        && (nodeType == TREE_NODE_ANY || nodeType == from->bean.nodeType)) {
        if (out)
            *out = from;
        return true;
    }
    for (TreeItem* child : qAsConst(from->children)) {
        if (FindItem(child, id, nodeType, out))
            return true;
    }
    return false;
}

bool TreeModel::AllChildrenHidden(const QModelIndex& index) const
{
    TreeItem* node = NodeOrRoot(index);
    // A node without children gives false, so the answer is true only when there is something to
    // hide.
    if (!node || !node->HasChildren())
        return false;
    for (int row = 0; row < node->ChildCount(); ++row) {
        if (!IsHidden(row, index))
            return false;
    }
    return true;
}

// ---- sorting ----------------------------------------------------------------------------

int TreeModel::CompareItems(const TreeItem* a, const TreeItem* b, bool byNumber)
{
    // Only children of a device are ordered by number first; equal numbers fall back to the
    // readings of the names.
    if (byNumber && a->bean.number != b->bean.number)
        return a->bean.number < b->bean.number ? -1 : 1;
    return PinyinManager::GetInstance()->CompareReadings(a->bean.pinyin, b->bean.pinyin);
}

void TreeModel::SortChildren(TreeItem* node, int order)
{
    if (!node || !node->HasChildren())
        return;
    // Groups by node type in ascending order: folders and organisations before devices,
    // devices before channels. Every node keeps its place in some group.
    std::map<int, QList<TreeItem*>> groups;
    for (TreeItem* child : qAsConst(node->children))
        groups[child->bean.nodeType].append(child);
    node->children.clear();
    const bool byNumber = node->bean.nodeType == TREE_NODE_DEVICE;
    for (auto& group : groups) {
        QList<TreeItem*>& items = group.second;
        std::stable_sort(items.begin(), items.end(), [byNumber, order](const TreeItem* a, const TreeItem* b) {
            const int c = CompareItems(a, b, byNumber);
            // Order 1 reverses the items inside each group but not the groups: folders (0x2) stay
            // before devices (0x4). Both tests are strict, so equal items keep their order.
            return order == 1 ? c > 0 : c < 0;
        });
        node->children.append(items);
    }
    for (TreeItem* child : qAsConst(node->children))
        SortChildren(child, order);
}

void TreeModel::Sort(int order)
{
    emit layoutAboutToBeChanged();
    // Checks and the view's own state hang on persistent indexes, whose rows are wrong after
    // sorting. The nodes are noted first, and each index is then replaced by the new one of its
    // node, matched by position in the two lists.
    const QModelIndexList before = persistentIndexList();
    QList<TreeItem*> nodes;
    for (const QModelIndex& index : before)
        nodes.append(ItemOf(index));
    SortChildren(m_root, order);
    QModelIndexList after;
    for (TreeItem* node : qAsConst(nodes))
        after.append(FindIndexOfItem(node));
    changePersistentIndexList(before, after);
    emit layoutChanged();
}
