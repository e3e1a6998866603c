#pragma once
// A node of a TreeModel. A node owns its children; deleting it deletes its subtree.
// Builders fill one on the stack and hand it to TreeModel::AddItem, which copies it.

#include <QList>
#include <QPair>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <climits>

#include "tree_item_bean.h"

// One item button drawn after the node's text: the id it reports and its icon.
using TreeItemButton = QPair<int, QString>;

class TreeItem
{
public:
    // buttonsLeft before the buttons were first painted.
    static constexpr int kNoButtonsLeft = INT_MIN;

    explicit TreeItem(TreeItem* parent = nullptr);
    ~TreeItem();
    TreeItem(const TreeItem&) = delete;
    TreeItem& operator=(const TreeItem&) = delete;

    void AppendChild(TreeItem* child);
    // Removes the first occurrence of the child and deletes it with its subtree.
    void RemoveChild(TreeItem* child);
    TreeItem* Child(int row) const;
    int ChildCount() const { return children.size(); }
    bool HasChildren() const { return !children.isEmpty(); }
    int ColumnCount() const { return 1; }
    QVariant Data(int column) const;
    TreeItem* Parent() const { return parent; }
    // Position among the parent's children; 0 without parent, -1 when the parent does not list it.
    int Row() const;

    void SetExpanded(bool value) { expanded = value; }
    void SetButtons(const QList<TreeItemButton>& value) { buttons = value; }
    void SetButtonHoverIcons(const QStringList& value) { buttonHoverIcons = value; }
    void SetHoveredButton(int value) { hoveredButton = value; }
    // Copies the record and recomputes the readings of its name.
    void SetBean(const CTreeItemBean& value);

    TreeItem* parent;
    QList<TreeItem*> children;
    CTreeItemBean bean;
    QList<TreeItemButton> buttons;
    QStringList buttonHoverIcons; // icon of button i while the mouse is over it
    bool expanded = false; // kept by the view
    QRect rect; // where the node was last painted
    int buttonsLeft = kNoButtonsLeft; // x of the first item button, set when painted
    QString icon;
    QStringList marks; // small icons drawn over the node icon
    bool highlight = false;
    bool filterHidden = false; // hidden by the model's filter
    bool wasFilterHidden = false; // the same before the filter was applied again
    bool sameChildKeys = false; // on a fresh tree's node: its children's keys are the shown node's, in order
    int hoveredButton = -1; // index in buttons under the mouse, -1 for none
};
