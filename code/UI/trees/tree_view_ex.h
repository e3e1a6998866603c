#pragma once
// The tree view of every tree of the client. Besides QTreeView's behaviour it reports
// clicks on the item buttons a node draws after its text, right clicks and double clicks,
// shows a node's name as tooltip, optionally expands on click, and starts drags of a node
// or of the checked video channels (payloads read by panes, walls, maps and the editor).

#include <QPersistentModelIndex>
#include <QPoint>
#include <functional>
#include <QTreeView>

#include "tree_item.h"

class QMimeData;
class QPixmap;

class TreeViewEx : public QTreeView
{
    Q_OBJECT
public:
    explicit TreeViewEx(QWidget* parent = nullptr);

    // drag: drags start here; anyNode: nodes drag whatever their state; parents: nodes
    // with children drag too.
    void SetDragMode(bool drag, bool anyNode, bool parents);
    // Item buttons are counted from the row's right edge.
    void SetButtonsRight(bool fromRight) { m_buttonsFromRight = fromRight; }
    // Rebuilds without restored state expand the whole tree.
    void SetExpandAll(int expandAll) { m_expandAll = expandAll; }
    int IsExpandAll() const { return m_expandAll; }
    // A left press on a node with children toggles it; the view's own expanding is off.
    void SetClickExpand(bool clickExpand);
    // Rows sized to their content with per-pixel horizontal scrolling.
    void SetFitWidth();
    TreeItem* GetCurrentItem() const;
    // Index into the node's buttons under view x, -1 for none.
    int ButtonIndexAt(const TreeItem* node, int x) const;
    // Id of node's button at buttonIndex, -1 when there is no such button.
    static int GetButtonId(const TreeItem* node, int buttonIndex);
    int LastButtonId() const { return m_lastButtonId; }
    // Starts the drag of the checked video channels or of the current node.
    void StartDrag();
    // Runs a drag: run gets the payload (and owns it) with its picture and must return only
    // after the drop was handled, as QDrag::exec does. A drag of checked channels clears
    // every check after run returned.
    using DragRunner = std::function<void(QMimeData* payload, const QPixmap& image)>;
    void StartDrag(const DragRunner& run);
    // The payload of a drag starting now, or null when nothing may be dragged: 1004 for the
    // checked video channels of a tree with check boxes (collected into checkedIds, whose
    // address travels in "id", so the list must outlive the drop), else 1002 for the
    // current node. image gets the drag picture's resource path.
    QMimeData* MakeDragPayload(QList<qlonglong>& checkedIds, QString* image = nullptr) const;
    // A drag that carries no data and offers no action.
    void StartEmptyDrag();

signals:
    void click_left_button(long buttonId, QModelIndex& index);
    void click_right_button(QVariant id, TREE_NODE_TYPE_E nodeType, QPoint globalPos);
    void mouse_double_click(QModelIndex& index);
    void mouse_over_button(int buttonId);

public slots:
    void on_collapsed(const QModelIndex& index);
    void on_expanded(const QModelIndex& index);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;

private:
    TreeItem* ItemAt(const QModelIndex& index) const;

    QPoint m_pressPos;
    QPersistentModelIndex m_pressIndex; // the node row a left press landed on
    int m_lastButtonId = -1;
    bool m_dragEnabled = false;
    bool m_dragAnyState = false;
    bool m_dragParents = false;
    bool m_buttonsFromRight = false;
    int m_expandAll = 0;
    bool m_clickExpand = false;
};

Q_DECLARE_METATYPE(TREE_NODE_TYPE_E)
