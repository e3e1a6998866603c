#pragma once
// The item model behind every tree of the client: one column of TreeItem nodes under an
// invisible root, bound to one TreeViewEx. Besides the item-model duties it builds trees
// between BeginResetTree and EndResetTree, keeps checks, the current node, expansion and
// scroll positions across a rebuild by NodeKey, filters by name and propagates checks.
// The filter is applied in the model: each node knows whether the filter hides it, and
// the view is told only of the rows under shown parents; a row counts as hidden when the
// filter hides it or the view does. GUI thread only, but for the static builders.

#include <QAbstractItemModel>
#include <QHash>
#include <QList>
#include <QMultiHash>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QSet>
#include <QTreeView>
#include <QVector>
#include <functional>
#include <list>

#include "tree_item.h"

class ParentDelegate;

// Identifies a node across a rebuild: its id and type and those of its parent.
struct NodeKey {
    qint64 parentId = -1;
    qint64 id = -1;
    int nodeType = TREE_NODE_ANY;
    int parentType = TREE_NODE_ANY;

    bool operator==(const NodeKey& o) const
    {
        return parentId == o.parentId && id == o.id && nodeType == o.nodeType && parentType == o.parentType;
    }
    bool operator!=(const NodeKey& o) const { return !(*this == o); }
};

inline uint qHash(const NodeKey& key, uint seed = 0)
{
    return ::qHash(key.id, seed) ^ ::qHash(key.parentId, seed + 1) ^ uint(key.nodeType) ^ (uint(key.parentType) << 3);
}

class TreeModel : public QAbstractItemModel
{
    Q_OBJECT
public:
    // delegateKind 0 or 4: a TreeItemDelegate; other kinds come from the installed factory.
    TreeModel(QTreeView* view, bool checkable, bool hScroll, bool showLines, bool buttonsAlways, int delegateKind,
        QObject* parent = nullptr);
    ~TreeModel() override;

    QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex& index) const override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    bool insertRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;
    bool removeRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    void SetCheckable(bool checkable);
    bool IsCheckable() const { return m_checkable; }
    ParentDelegate* Delegate() const { return m_delegate; }

    // Makes the painter of a delegate kind other than 0 and 4 (null: none). The model
    // owns what it returns. Areas that own such painters install one at start.
    using DelegateFactory = ParentDelegate* (*)(int kind, bool checkable, bool hScroll);
    static void SetDelegateFactory(DelegateFactory factory);

    // Building: BeginResetTree, AddItem/RemoveItem, EndResetTree.
    void BeginResetTree(bool keepState);
    // Copies the builder's item into a new node appended under parent (the root when null).
    TreeItem* AddItem(TreeItem* item, TreeItem* parent = nullptr);
    // The same for a tree outside any model; any thread.
    static TreeItem* NewNode(const TreeItem& item, TreeItem* parent);
    // Deletes the item with its subtree from parent's children (the root's when null).
    void RemoveItem(TreeItem* item, TreeItem* parent = nullptr);
    void EndResetTree(bool sort, bool restoreState);
    // Case-folded names for the filter, kept per node.
    struct FoldedName {
        QString source;
        QString folded;
    };
    using FoldedNames = QHash<const TreeItem*, FoldedName>;
    using NodeIndex = QMultiHash<NodeKey, TreeItem*>;
    // The folded names and the keys of every node below holder; any thread.
    static void IndexTree(TreeItem* holder, FoldedNames& folded, NodeIndex& keys);
    // Runs drop (a release of what the GUI thread no longer uses) on a pool thread as
    // batch work.
    static void DropLater(std::function<void()> drop);
    // Marks which nodes below holder the filter text hides; any thread.
    static void FilterTree(TreeItem* holder, const QString& text, FoldedNames& folded);
    // A rebuild with the children of holder (a tree built by NewNode, indexed by
    // IndexTree, marked by FilterTree for filteredBy), filtered by filter. When the nodes
    // it shares with the tree shown (by id and type under the same parents) come in the
    // same order, it is merged in (true): shared nodes take the fresh contents in place,
    // new ones are inserted (taken from the holder) and gone ones removed, row by row;
    // follow, a set of holder's nodes, then names the nodes shown in their place.
    // Otherwise holder's children are taken over as the new top level in one reset
    // (false): checks, the current node, expansion and scrolling kept as through
    // BeginResetTree(true), EndResetTree(false, true) and SetFilter.
    bool AdoptTree(TreeItem* holder, FoldedNames folded, const NodeIndex& keys, const QString& filter,
        const QString& filteredBy, QSet<TreeItem*>* follow = nullptr);
    // Whether holder's tree can be merged into the one shown, read ahead of AdoptTree (in
    // an earlier turn, say); AdoptTree takes the answer while the shown tree is unchanged.
    void CheckMerge(TreeItem* holder);
    // While on, AddItem builds nodes under a holder node (not in the model) for
    // MergeNodes, without matching them against the state saved by the last rebuild.
    void SetDetachedBuild(bool on) { m_detached = on; }
    // Changes outside a rebuild, announced to the view row by row. MergeNodes puts the
    // fresh nodes (children of a holder) in place of old (children of parent, the root
    // when null): nodes of the same id and type are updated in place, keeping their
    // expansion, the current node and checks; others are replaced, the new ones at row
    // (-1: at the end) when old is empty. The branch is filtered again.
    void MergeNodes(TreeItem* parent, const QList<TreeItem*>& old, const QList<TreeItem*>& fresh, int row = -1);
    void RemoveNode(TreeItem* node);
    // Copies a node's name, state, icon, marks and buttons from another.
    void UpdateNode(TreeItem* node, const TreeItem& from);
    void RenameNode(TreeItem* node, const QString& name);
    // Filters the top-level branch holding node again with the current filter text.
    void RefilterBranch(TreeItem* node);
    TreeItem* RootItem() const { return m_root; }
    void ClearTree(bool keepState);
    // Tells the view that nodes changed in place; checks stay on their nodes.
    void ResetView();
    void RestoreExpansion(bool restore);

    // Filter and checks.
    QString FilterText() const { return m_filterText; }
    void SetCheckItems(QList<qlonglong>& ids, int typeMask, bool flag, const QModelIndex& parent = QModelIndex());
    void ClearCheck();
    void SetCheckState(const QModelIndex& index, int value);
    void UpdateParentChecks(const QModelIndex& index);
    // The check state the model reports for an index: 2 checked, 0 unchecked.
    int CheckState(const QModelIndex& index) const;
    // Unchecked with a checked node among its shown descendants: its box is drawn partly
    // checked (the state reported stays 0).
    bool IsPartlyChecked(const QModelIndex& index) const;
    const QList<QPersistentModelIndex>& CheckedIndexes() const { return m_checkedIndexes; }
    // The checked nodes as they were before the last setData call.
    const QList<QPersistentModelIndex>& PreviousCheckedIndexes() const { return m_previousCheckedIndexes; }
    // Replaces the checked nodes (undo of the last check change); emits nothing.
    void SetCheckedIndexes(const QList<QPersistentModelIndex>& indexes);

    // Queries.
    void GetCheckedIds(QList<qlonglong>& out, int typeMask, bool treeOrder, bool distinct) const;
    void GetCheckedItems(QList<TreeItem*>& out, int nodeType) const;
    void GetShownIds(int nodeType, std::list<qlonglong>& out, const QModelIndex& parent = QModelIndex()) const;
    void SelectItem(const QVariant& id, int nodeType, const QModelIndex& parent = QModelIndex());
    QVariant GetCurrentId() const;
    TreeItem* GetCurrentItem() const;
    void GetAllChildren(TreeItem* node, QList<TreeItem*>& out) const;
    QModelIndex FindIndexOfItem(TreeItem* node) const;
    bool IsRoot(TreeItem* node) const { return node && node == m_root; }
    static NodeKey MakeNodeKey(const TreeItem* node);
    NodeKey CurrentKey() const;
    // The first index with that id and type below parent; TREE_NODE_ANY matches any type.
    QModelIndex FindIndex(const QVariant& id, int nodeType, const QModelIndex& parent = QModelIndex()) const;
    // The first node with that id and type at or below from; false when there is none.
    bool FindItem(TreeItem* from, qlonglong id, int nodeType, TreeItem** out) const;
    // Pinyin sort of the whole tree: order 0 ascending, 1 descending.
    void Sort(int order);
    void SortChildren(TreeItem* node, int order);
    // -1, 0 or 1; byNumber orders the children of a device by number first.
    static int CompareItems(const TreeItem* a, const TreeItem* b, bool byNumber);
    bool AllChildrenHidden(const QModelIndex& index) const;

public slots:
    void SetFilter(const QString& text);

signals:
    void check_changed();
    void text_changed(const QModelIndex& index, const QVariant& value);

private:
    TreeItem* ItemOf(const QModelIndex& index) const;
    TreeItem* NodeOrRoot(const QModelIndex& index) const;
    bool IsHidden(int row, const QModelIndex& parent) const;
    void SetRowShown(int row, const QModelIndex& parent, bool shown);
    // Marks node and its subtree; true when node is shown.
    static bool MarkFiltered(TreeItem* node, const QString& foldedText, bool showAll, FoldedNames& folded);
    static bool NameMatchesIn(FoldedNames& folded, const TreeItem* node, const QString& foldedText);
    static void ClearFilterMarks(TreeItem* node);
    static void KeepFilterMarks(TreeItem* node);
    // The view shows every row of node's subtree; its filter marks stay.
    static void MarkAllShownBefore(TreeItem* node);
    // Whether fresh's subtree can be merged into node's: the nodes both have come in the
    // same order, and no key comes twice among one node's children. Marks fresh's nodes
    // whose children have the keys of the shown node's, in order.
    static bool CanMerge(const TreeItem* node, TreeItem* fresh);
    struct MergeResult {
        bool namesChanged = false;
        bool removed = false;
        QList<TreeItem*> inserted;
        QSet<TreeItem*>* follow = nullptr;
        // The fresh tree was filtered with the shown filter: merged nodes take its marks
        // and keep the view's in wasFilterHidden.
        bool takeMarks = false;
    };
    void MergeTree(TreeItem* node, TreeItem* fresh, MergeResult& result);
    // Filters again after names changed: the view hears of the rows whose mark changed.
    void RefilterChanged(const QString& foldedText);
    void SyncRows(const QModelIndex& parent, const QString& foldedText);
    // Tells the view of the rows below a shown parent, down through the shown ones.
    void ShowRows(const QModelIndex& parent, const QString& foldedText);
    void FilterTopRow(int row, const QString& foldedText);
    void MergeInPlace(TreeItem* old, TreeItem* fresh);
    void ReplaceNodes(TreeItem* parent, QList<TreeItem*> old, QList<TreeItem*> fresh, int row);
    static bool SameKeys(const QList<TreeItem*>& a, const QList<TreeItem*>& b);
    bool NameMatches(const TreeItem* node, const QString& foldedText);
    void ExpandParents(const QModelIndex& parent);
    bool HasUncheckedVisibleChild(const QModelIndex& index, bool* anyVisible) const;
    bool IsChecked(const TreeItem* node) const { return m_checkedNodes.contains(node); }
    void AddChecked(const QModelIndex& index);
    void RemoveChecked(const QModelIndex& index);
    void SaveCheckedKeys();
    void SaveExpandedKeys();
    // Before a rebuild that keeps the view state: checks, current node, expansion, scrolling.
    void SaveViewState();
    void MatchSavedState(TreeItem* node);
    void ForgetNodes(TreeItem* node);
    void PurgeRemoved();
    void ResetKeepingChecks();
    void RebuildCheckedNodes();
    bool SelectIn(const QVariant& id, int nodeType, const QModelIndex& parent);
    void CollectShownIds(int nodeType, std::list<qlonglong>& out, const QModelIndex& parent) const;
    void SetCheckItemsIn(const QSet<qlonglong>& ids, int typeMask, const QModelIndex& parent);

    bool m_hScroll;
    bool m_checkable;
    bool m_detached = false;
    bool m_rowsAllShown = false; // while filtering a tree just reset: no row is hidden in the view
    QPointer<QTreeView> m_view;
    TreeItem* m_root;
    ParentDelegate* m_delegate = nullptr;
    QList<NodeKey> m_expandedKeys;
    QList<NodeKey> m_checkedKeys;
    NodeKey m_currentKey;
    int m_hScrollValue = 0;
    int m_vScrollValue = 0;
    TreeItem* m_restoreCurrent = nullptr;
    QList<TreeItem*> m_recheckItems;
    QList<TreeItem*> m_expandItems;
    QString m_filterText;
    QList<QPersistentModelIndex> m_checkedIndexes;
    QList<QPersistentModelIndex> m_previousCheckedIndexes;

    // Lookup aids kept in step with the lists above.
    QSet<const TreeItem*> m_checkedNodes;
    QSet<NodeKey> m_expandedKeySet;
    QSet<NodeKey> m_checkedKeySet;
    FoldedNames m_foldedNames;
    quint64 m_changes = 0; // rows or contents changed, counted for CheckMerge
    const TreeItem* m_checkedHolder = nullptr;
    quint64 m_checkedAt = 0;
    bool m_checkedMerge = false;
};
