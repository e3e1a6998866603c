/*
 * Turns mouse input on tree rows into button signals, expansion and drags. A left press stores the
 * row and the point; a move far enough from that point starts a drag, and the release or the
 * drag's start forgets the row, so one press starts at most one drag. StartDrag gets a payload
 * from MakeDragPayload, hands it to a runner and clears the checks if checked channels were
 * dragged. Button hits are worked out from positions stored on the TreeItem, and hover and
 * expansion are written back to it.
 */
#include "tree_view_ex.h"

#include <QApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QHeaderView>
#include <QMimeData>
#include <QMouseEvent>
#include <QToolTip>

#include "log_util.h"
#include "tree_item_delegate.h"
#include "tree_model.h"

namespace {
const int kDragTreeNode = 1002;
const int kDragCheckedChannels = 1004;
const char* const kCheckedChannelsImage = ":/pic/tree_node/chn_video.png";

// State codes of a usable device or channel.
bool IsOnlineStatus(int status)
{
    return status == 0 || status == 2014 || status == 5095;
}
} // namespace

TreeViewEx::TreeViewEx(QWidget* parent) : QTreeView(parent)
{
    setHeaderHidden(true);
    setMouseTracking(true);
    setAutoScroll(false);
    setStyleSheet("QTreeView::branch:selected{background-color:#252f3f;}");
    connect(this, &QTreeView::expanded, this, &TreeViewEx::on_expanded);
    connect(this, &QTreeView::collapsed, this, &TreeViewEx::on_collapsed);
}

void TreeViewEx::SetDragMode(bool drag, bool anyNode, bool parents)
{
    m_dragEnabled = drag;
    m_dragAnyState = anyNode;
    m_dragParents = parents;
    setDragDropMode(drag ? QAbstractItemView::DragDrop : QAbstractItemView::NoDragDrop);
}

void TreeViewEx::SetClickExpand(bool clickExpand)
{
    // Stops only the expanding QTreeView does for the user; expand() and collapse() still work.
    // Left on, a press on the branch arrow could open the node in the base handler and
    // mousePressEvent would then close it again.
    setItemsExpandable(false);
    m_clickExpand = clickExpand;
}

void TreeViewEx::SetFitWidth()
{
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // A stretched last section overrides its resize mode, and the tree's one column is the last,
    // so ResizeToContents would have no effect.
    header()->setStretchLastSection(false);
    // The painter sizes rows to their content only when told so.
    if (auto* painter = qobject_cast<ParentDelegate*>(itemDelegate()))
        painter->SetHScroll(true);
}

TreeItem* TreeViewEx::ItemAt(const QModelIndex& index) const
{
    if (!index.isValid() || !qobject_cast<const TreeModel*>(index.model()))
        return nullptr;
    return static_cast<TreeItem*>(index.internalPointer());
}

TreeItem* TreeViewEx::GetCurrentItem() const
{
    return ItemAt(currentIndex());
}

// Divides the distance from the edge where the buttons begin by one button's width, so index 0
// lies nearest that edge. The result has no upper bound: a point past the last button gives an
// index beyond the list, which GetButtonId and mouseMoveEvent reject.
int TreeViewEx::ButtonIndexAt(const TreeItem* node, int x) const
{
    if (!node)
        return -1;
    if (m_buttonsFromRight)
        return (node->rect.right() - x) / TreeItemDelegate::kButtonWidth;
    // Integer division rounds towards zero, so without the second test a point less than one width
    // left of the buttons would count as button 0.
    if (node->buttonsLeft == TreeItem::kNoButtonsLeft || x <= node->buttonsLeft)
        return -1;
    return (x - node->buttonsLeft) / TreeItemDelegate::kButtonWidth;
}

int TreeViewEx::GetButtonId(const TreeItem* node, int buttonIndex)
{
    if (!node || buttonIndex < 0 || buttonIndex >= node->buttons.size())
        return -1;
    return node->buttons.at(buttonIndex).first;
}

void TreeViewEx::on_collapsed(const QModelIndex& index)
{
    if (TreeItem* node = ItemAt(index))
        node->SetExpanded(false);
}

void TreeViewEx::on_expanded(const QModelIndex& index)
{
    if (TreeItem* node = ItemAt(index))
        node->SetExpanded(true);
}

void TreeViewEx::mousePressEvent(QMouseEvent* event)
{
    QTreeView::mousePressEvent(event);
    // Cleared before the early return, so a press on empty space or on a node without an id cannot
    // leave an older row to drag.
    m_pressIndex = QPersistentModelIndex();
    QModelIndex index = indexAt(event->pos());
    TreeItem* node = ItemAt(index);
    if (!node || node->bean.id.isNull())
        return;
    if (m_clickExpand && node->HasChildren()) {
        if (node->expanded)
            collapse(index);
        else
            expand(index);
    }
    const int buttonId = GetButtonId(node, ButtonIndexAt(node, event->pos().x()));
    if (event->button() == Qt::RightButton) {
        emit click_right_button(QVariant(node->bean.id), static_cast<TREE_NODE_TYPE_E>(node->bean.nodeType),
            viewport()->mapToGlobal(event->pos()));
    } else if (event->button() == Qt::LeftButton) {
        m_pressPos = event->pos();
        m_pressIndex = index;
        emit click_left_button(buttonId, index);
        // Set after the signal, so a directly connected slot that calls LastButtonId() still gets
        // the id of the press before; the new id is the signal's argument.
        m_lastButtonId = buttonId;
    }
}

void TreeViewEx::mouseReleaseEvent(QMouseEvent* event)
{
    m_pressIndex = QPersistentModelIndex();
    QTreeView::mouseReleaseEvent(event);
}

// The base handler is not called, so QTreeView neither toggles the node nor emits its own
// doubleClicked.
void TreeViewEx::mouseDoubleClickEvent(QMouseEvent* event)
{
    QModelIndex index = indexAt(event->pos());
    if (index.isValid())
        emit mouse_double_click(index);
}

void TreeViewEx::mouseMoveEvent(QMouseEvent* event)
{
    const DragDropMode mode = dragDropMode();
    const bool dragging = (event->buttons() & Qt::LeftButton) && (mode == DragOnly || mode == DragDrop)
        && m_dragEnabled && m_pressIndex.isValid();
    // While a drag may start, the row pressed stays the current one: the view's own
    // handling would make the row under the pointer current.
    if (!dragging)
        QTreeView::mouseMoveEvent(event);
    // manhattanLength adds both offsets: with a start distance of 10, a move 6 right and 4 down is
    // enough.
    if (dragging && (event->pos() - m_pressPos).manhattanLength() >= QApplication::startDragDistance()) {
        if (currentIndex() != m_pressIndex)
            setCurrentIndex(m_pressIndex);
        // The drag runs its own event loop until the drop, so the row is forgotten first; a
        // further move event then cannot start a second drag.
        m_pressIndex = QPersistentModelIndex();
        StartDrag();
    }

    const QModelIndex index = indexAt(event->pos());
    TreeItem* node = ItemAt(index);
    if (!node)
        return;
    const int buttonIndex = ButtonIndexAt(node, event->pos().x());
    if (buttonIndex >= 0 && buttonIndex < node->buttons.size()) {
        node->SetHoveredButton(buttonIndex);
        viewport()->setCursor(Qt::PointingHandCursor);
        emit mouse_over_button(node->buttons.at(buttonIndex).first);
    } else {
        node->SetHoveredButton(-1);
        viewport()->setCursor(Qt::ArrowCursor);
        QToolTip::showText(event->globalPos(), node->bean.name, viewport());
    }
    viewport()->update(visualRect(index));
}

// Bypasses the base handler, which accepts only the model's MIME formats, while the payloads of
// MakeDragPayload carry dynamic properties.
void TreeViewEx::dragEnterEvent(QDragEnterEvent* event)
{
    if (event->source() == this) {
        event->setDropAction(Qt::MoveAction);
        event->accept();
    } else {
        event->acceptProposedAction();
    }
}

void TreeViewEx::dragMoveEvent(QDragMoveEvent* event)
{
    if (event->source() == this) {
        event->setDropAction(Qt::MoveAction);
        event->accept();
    } else {
        event->acceptProposedAction();
    }
}

void TreeViewEx::StartDrag()
{
    StartDrag([this](QMimeData* payload, const QPixmap& image) {
        QDrag* drag = new QDrag(this);
        drag->setMimeData(payload);
        drag->setPixmap(image);
        drag->exec(Qt::MoveAction);
    });
}

void TreeViewEx::StartDrag(const DragRunner& run)
{
    // The receiver reads this list through its address while it handles the drop; the
    // drag runs synchronously, so the list outlives every reader.
    QList<qlonglong> checkedIds;
    QString image;
    QMimeData* payload = MakeDragPayload(checkedIds, &image);
    if (!payload)
        return;
    // Read before run, because run owns the payload and may have deleted it on return.
    const bool checkedChannels = payload->property("type").toInt() == kDragCheckedChannels;
    run(payload, QPixmap(image));
    if (checkedChannels) {
        if (TreeModel* treeModel = qobject_cast<TreeModel*>(model()))
            treeModel->ClearCheck();
    }
}

// Tries the checked channels first and falls back to the current node only if none is checked, so
// ticks elsewhere in the tree decide even when the pressed row is unticked.
QMimeData* TreeViewEx::MakeDragPayload(QList<qlonglong>& checkedIds, QString* image) const
{
    TreeModel* treeModel = qobject_cast<TreeModel*>(model());
    if (!treeModel) {
        UI_LOG(4, "pModel is null");
        return nullptr;
    }
    checkedIds.clear();
    if (treeModel->IsCheckable()) {
        treeModel->GetCheckedIds(checkedIds, TREE_NODE_CHN_VIDEO, true, true);
        if (!checkedIds.isEmpty()) {
            QMimeData* mime = new QMimeData;
            mime->setProperty("type", kDragCheckedChannels);
            mime->setProperty("id", qlonglong(reinterpret_cast<quintptr>(&checkedIds)));
            mime->setProperty("nCount", checkedIds.size());
            mime->setProperty("lNodeType", int(TREE_NODE_ANY));
            if (image)
                *image = QLatin1String(kCheckedChannelsImage);
            return mime;
        }
    }
    TreeItem* node = GetCurrentItem();
    if (!node) {
        UI_LOG(4, "pTreeItem is null");
        return nullptr;
    }
    if (!m_dragAnyState && !IsOnlineStatus(node->bean.status))
        return nullptr;
    if (!m_dragParents && node->HasChildren())
        return nullptr;
    std::list<qlonglong> shown;
    treeModel->GetShownIds(TREE_NODE_CHN_VIDEO, shown, currentIndex());
    QVariantList chnList;
    for (qlonglong id : shown)
        chnList.append(id);
    QMimeData* mime = new QMimeData;
    mime->setProperty("type", kDragTreeNode);
    mime->setProperty("id", node->bean.id);
    // nCount is the node's own child count and not the length of chnList, which holds the video
    // channels GetShownIds finds below the current row.
    mime->setProperty("nCount", node->ChildCount());
    mime->setProperty("lNodeType", node->bean.nodeType);
    mime->setProperty("chnList", chnList);
    if (image)
        *image = node->icon;
    return mime;
}

void TreeViewEx::StartEmptyDrag()
{
    QDrag* drag = new QDrag(this);
    // QDrag refuses to start without MIME data, so an empty object is set.
    drag->setMimeData(new QMimeData);
    drag->exec(Qt::IgnoreAction);
}
