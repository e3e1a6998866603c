/*
 * Shows a tree of folders and video channels read from the service library and turns clicks, edits
 * and button presses into library calls. ResetModel rebuilds the whole tree: AddFolderNode makes a
 * folder's node and AddFolderContent fills it, calling itself for sub-folders. Adding or removing
 * channels and deleting folders leave the tree as it is; the library's event then travels through
 * Update, the queued report_event and OnEventReport to a delayed ResetModel. While
 * m_bRefreshPending is set, OnEventReport starts no further timer. The in-place editor sets that
 * flag too, so the code that ends an edit has to clear it again.
 */
#include "collect_panel.h"
#include "client_codes.h"

#include <QAbstractItemDelegate>
#include <QCursor>
#include <QHideEvent>
#include <QMap>
#include <QShowEvent>
#include <QTimer>
#include <QToolTip>

#include "add_channel_dialog.h"
#include "device_panel.h"
#include "log_util.h"
#include "my_messag_box.h"
#include "pop_info.h"
#include "svc_events.h"
#include "tree_model.h"
#include "txt_err_code.h"
#include "txt_rc.h"
#include "ui_collect_panel.h"

namespace {

const int kFavRefreshDelayMs = 500;
// The same kind is written into a new folder and asked for when sub-folders are listed, so the two
// uses have to change together.
const int kFolderKind = 3;
const int kMaxFolderDepth = 10;  // root included
const int kMaxNameLength = 42;

// These ids are stored in the nodes' buttons and come back as the button argument of the click and
// hover slots.
const int kButtonNewFolder = 0;
const int kButtonRename = 1;
const int kButtonRemoveChannel = 2;

const char* const kFolderIcon = ":/pic/widget/folder_expand.png";
const char* const kAddFolderIcon = ":/pic/tree/add_folder_normal.png";
const char* const kAddFolderHoverIcon = ":/pic/tree/add_folder_active.png";
const char* const kRenameIcon = ":/pic/tree/edit_normal.png";
const char* const kRenameHoverIcon = ":/pic/tree/edit_active.png";

}  // namespace

CollectPanel::CollectPanel(QWidget* parent) : QWidget(parent), ui(new Ui::CollectPanel)
{
    ui->setupUi(this);
    // Qt style sheets can select a widget by its object name, so changing one of these names can
    // cost the widget its styling.
    ui->btnAdd->setObjectName(QStringLiteral("AddChannel"));
    ui->btnDel->setObjectName(QStringLiteral("ScenebtnDel"));
    ui->frame->setObjectName(QStringLiteral("ScenePanelFrame"));
    ui->btnAdd->setToolTip(tr("Add Channel"));
    ui->btnDel->setToolTip(tr("Delete"));

    connect(ui->btnAdd, &QPushButton::clicked, this, &CollectPanel::OnOpenAddChnDialog);
    connect(ui->btnDel, &QPushButton::clicked, this, &CollectPanel::OnMutiDeleteCollection);
    connect(ui->treeView, &TreeViewEx::mouse_double_click, this, &CollectPanel::OnDoubleClickItem);
    // Two receivers of one signal, called in the order they are connected. OnLeftButtonClieck has
    // to come first: it may replace the index after a rebuild, and the relay then passes the
    // replaced one on.
    connect(ui->treeView, &TreeViewEx::click_left_button, this, &CollectPanel::OnLeftButtonClieck);
    connect(ui->treeView, &TreeViewEx::click_left_button, this, &CollectPanel::click_left_button);
    connect(ui->treeView, &TreeViewEx::mouse_over_button, this, &CollectPanel::OnMouseOverTreeButton);
    connect(ui->oSearchEdit, &SearchEdit::input_changed, this, &CollectPanel::OnFilter);
    // Queued, because Update runs on the library's thread and the rebuild touches widgets.
    connect(this, &CollectPanel::report_event, this, &CollectPanel::OnEventReport, Qt::QueuedConnection);

    m_pModel = new TreeModel(ui->treeView, false, true, true, false, 0, nullptr);
    ui->treeView->setModel(m_pModel);
    ui->treeView->SetExpandAll(1);
    ui->treeView->setObjectName(QStringLiteral("TreeShowLine"));
    if (QAbstractItemDelegate* delegate = ui->treeView->itemDelegate())
        connect(delegate, &QAbstractItemDelegate::closeEditor, this, &CollectPanel::OnEditorClosed);

    connect(m_pModel, &TreeModel::text_changed, this, &CollectPanel::ChangeCollectName);
    connect(m_pModel, &TreeModel::check_changed, this, &CollectPanel::check_changed);

    // This first build uses mask 0, since SetChannelMask can only be called afterwards. The
    // caller's mask takes effect with the rebuild in InitTree or on show.
    ResetModel();
    // Attached last, when the model and the connections an event relies on exist.
    CServiceManager::GetInstance()->AttachServiceEvent(this, SvcEvent::Devices::kGroup);
}

CollectPanel::~CollectPanel()
{
    CServiceManager::GetInstance()->DetachServiceEvent(this, SvcEvent::Devices::kGroup);
    // The child widgets outlive this body; a focus change while they go must not reach
    // the model.
    disconnect(ui->oSearchEdit, nullptr, this, nullptr);
    if (QAbstractItemDelegate* delegate = ui->treeView->itemDelegate())
        disconnect(delegate, nullptr, this, nullptr);
    // This frees only the struct of widget pointers; the widgets are children of the panel and go
    // in the QWidget destructor. The disconnects above read ui and so have to come before it.
    delete ui;
    delete m_pModel;
    m_pModel = nullptr;
}

// ---- set-up ---------------------------------------------------------------------------

void CollectPanel::SetCheckable(bool checkable)
{
    m_bCheckable = checkable;
    m_pModel->SetCheckable(checkable);
}

void CollectPanel::SetChannelMask(int mask)
{
    m_nChnMask = mask;
}

void CollectPanel::InitTree(bool drag, bool anyNode, bool parents)
{
    ui->treeView->SetDragMode(drag, anyNode, parents);
    // This rebuild applies a mask set just before, as SetChannelMask itself only stores it.
    ResetModel();
}

void CollectPanel::HideToolBar()
{
    ui->frame->hide();
    ResetModel();
}

void CollectPanel::HideAddButton()
{
    ui->btnAdd->hide();
}

void CollectPanel::HideDeleteButton()
{
    ui->btnDel->hide();
}

// ---- building -------------------------------------------------------------------------

void CollectPanel::ResetModel()
{
    if (!m_pModel)
        return;
    // Once the reset has begun, each way out has to go through EndResetTree, as the early return
    // below does.
    m_pModel->BeginResetTree(true);
    ORG_ID root = -1;
    if (CServiceManager::GetInstance()->GetCollectRoot(root) != 0) {
        m_pModel->EndResetTree(true, true);
        return;
    }
    TreeItem* rootNode = AddFolderNode(root, tr("My Favorites"), true, nullptr);
    AddFolderContent(root, rootNode);
    m_pModel->EndResetTree(true, true);
    ui->treeView->expandAll();
    // Cleared by a rebuild from any source, be it the timer, a show or a rename, so the next event
    // can schedule a refresh again.
    m_bRefreshPending = false;
    // The nodes are new, so listeners are told to read the checked items again.
    emit check_changed();
}

TreeItem* CollectPanel::AddFolderNode(ORG_ID id, const QString& name, bool root, TreeItem* parent)
{
    // A template on the stack: AddItem returns the node that is in the tree, and that is the one
    // to hang children on.
    TreeItem item(nullptr);
    item.bean.id = qlonglong(id);
    item.bean.name = name;
    item.bean.nodeType = TREE_NODE_FOLDER;
    item.bean.status = 0;
    item.icon = kFolderIcon;
    // Buttons and hover icons are two parallel lists, so each button added needs its hover icon
    // added at the same position.
    item.buttons << TreeItemButton(kButtonNewFolder, kAddFolderIcon);
    item.buttonHoverIcons << kAddFolderHoverIcon;
    if (!root) {
        item.buttons << TreeItemButton(kButtonRename, kRenameIcon);
        item.buttonHoverIcons << kRenameHoverIcon;
    }
    return m_pModel->AddItem(&item, parent);
}

void CollectPanel::AddFolderContent(ORG_ID folder, TreeItem* node)
{
    CServiceManager* svc = CServiceManager::GetInstance();
    // A failing list reads as an empty folder.
    std::list<CChannelBean> channels;
    svc->DevGetLogicChannelList(folder, CHN_TYPE_VIDEO, static_cast<unsigned int>(m_nChnMask), channels);
    for (const CChannelBean& listed : channels) {
        CChannelBean channel;
        // The listed record supplies only the id; name and status come from this second read. A
        // channel that cannot be read is left out without a notice.
        if (svc->GetChnInfo(listed.lId, channel) != 0)
            continue;
        CDeviceBean device;
        // The device's status is worked into the channel's own. If the device cannot be read, the
        // channel keeps the status it reported.
        if (svc->DevGetElement(ChnToDevId(channel.lId), device) == 0)
            channel.nStatus = DevicePanel::ShownState(channel.nStatus, device.statusCode);
        TreeItem item(nullptr);
        item.bean.id = qlonglong(channel.lId);
        item.bean.name = QString::fromStdString(channel.strName);
        item.bean.nodeType = TREE_NODE_CHN_VIDEO;
        item.bean.status = static_cast<int>(channel.nStatus);
        item.icon = TxtRc::GetChannelIcon(channel, false);
        m_pModel->AddItem(&item, node);
    }
    std::list<COrgBean> folders;
    svc->OrgGetSubOrgList(folder, folders, kFolderKind);
    for (const COrgBean& sub : folders) {
        TreeItem* subNode = AddFolderNode(sub.lId, QString::fromStdString(sub.strName), false, node);
        // Depth first: a sub-folder is filled completely before its next sibling is added. The
        // recursion ends at a folder that lists no sub-folders.
        AddFolderContent(sub.lId, subNode);
    }
}

// ---- refresh --------------------------------------------------------------------------

void CollectPanel::Update(CEventBean* event)
{
    // Events for a hidden panel can be dropped because showEvent rebuilds the tree anyway.
    if (!event || !m_bShown.load())
        return;
    if (event->nType == SvcEvent::Devices::kChanged || event->nType == SvcEvent::Devices::kGroupsChanged)
        emit report_event();
}

void CollectPanel::OnEventReport()
{
    // The first event starts the timer and later ones do not restart it. Events at 0, 100 and 400
    // ms give one rebuild at 500 ms; one at 600 ms gives the next at 1100 ms.
    if (m_bRefreshPending)
        return;
    m_bRefreshPending = true;
    QTimer::singleShot(kFavRefreshDelayMs, this, &CollectPanel::ResetModel);
}

void CollectPanel::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Set before the rebuild, so an event that arrives while the tree is being read still leads to
    // a refresh.
    m_bShown = true;
    ResetModel();
}

void CollectPanel::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    m_bShown = false;
}

void CollectPanel::OnFilter(QString text)
{
    if (m_pModel)
        m_pModel->SetFilter(text);
}

// ---- selection ------------------------------------------------------------------------

bool CollectPanel::GetSelectChannels(QList<CHN_ID>& ids, bool tip)
{
    ids.clear();
    QList<qlonglong> checked;
    m_pModel->GetCheckedIds(checked, TREE_NODE_CHN_VIDEO, true, true);
    for (qlonglong id : checked)
        ids.append(id);
    if (ids.isEmpty() && tip)
        ShowNotice(1, tr("Please select at least one channel."));
    return !ids.isEmpty();
}

void CollectPanel::SetCheckItems(QList<qlonglong>& ids, int typeMask, bool check)
{
    m_pModel->SetCheckItems(ids, typeMask, check);
}

void CollectPanel::ClearCheck()
{
    m_pModel->ClearCheck();
}

// ---- clicks and item buttons ------------------------------------------------------------

void CollectPanel::OnDoubleClickItem(QModelIndex& index)
{
    // Compared as a whole and not as a bit: with mask 3 a double click does nothing here.
    if (m_nChnMask == 1)
        emit connect_live(index);
}

void CollectPanel::OnLeftButtonClieck(long button, QModelIndex& index)
{
    if (!index.isValid())
        return;
    TreeItem* node = static_cast<TreeItem*>(index.internalPointer());
    if (!node) {
        UI_LOG(4, "pItem is null");
        return;
    }
    // Read before acting: a new folder rebuilds the tree.
    const int nodeType = node->bean.nodeType;
    const qlonglong id = node->bean.IdValue();
    bool rebuilt = false;

    if (button == kButtonNewFolder && nodeType == TREE_NODE_FOLDER) {
        NewFolder(node);
        // Set even when NewFolder gave up early; the view's current index is then handed on just
        // the same.
        rebuilt = true;
    } else if (button == kButtonRename && nodeType == TREE_NODE_FOLDER && !m_pModel->IsRoot(node->Parent())
               && node->Parent()) {
        // Holds off refreshes from events while the editor is open, since a rebuild would replace
        // the node being edited. ChangeCollectName or OnEditorClosed lifts it. The condition above
        // keeps the "My Favorites" node, whose parent is the model's root, from being renamed.
        m_bRefreshPending = true;
        m_bEditing = true;
        ui->treeView->edit(index);
    } else if (button == kButtonRemoveChannel && nodeType == TREE_NODE_CHN_VIDEO && node->Parent()) {
        RemoveFromFolder(node->Parent()->bean.IdValue(), {id});
    }

    // Built from the values copied above, as node may no longer exist. A folder is reported as -1.
    emit select_chn(nodeType == TREE_NODE_CHN_VIDEO ? CHN_ID(id) : CHN_ID(-1));
    // The relay below hands the index on; one of a rebuilt tree would point at freed nodes.
    if (rebuilt)
        index = ui->treeView->currentIndex();
}

void CollectPanel::NewFolder(TreeItem* folder)
{
    int depth = 0;
    // Counts the folder itself and its ancestors below the model's hidden root. A folder directly
    // under "My Favorites" has depth 2; one at depth 9 may still get a child, one at depth 10 may
    // not.
    for (TreeItem* up = folder; up && !m_pModel->IsRoot(up); up = up->Parent())
        ++depth;
    if (depth >= kMaxFolderDepth) {
        ShowNotice(1, tr("The level of folders reached the upper limit."));
        return;
    }

    QStringList names;
    // Channels among the children count as well, so a channel with a matching name also moves the
    // number on.
    for (const TreeItem* child : qAsConst(folder->children))
        names << child->bean.name;

    COrgBean org;
    org.strName = NextFolderName(tr("My Favorites"), names).toStdString();
    org.lParentId = folder->bean.IdValue();
    org.nKind = kFolderKind;
    const int ret = CServiceManager::GetInstance()->AddOrgInfo(org);
    if (ret != 0) {
        ShowFailure(ret);
        return;
    }
    // From here on folder points at a node of the old tree and must not be used. ResetModel also
    // clears m_bRefreshPending, so the flag is set after it, not before.
    ResetModel();
    m_pModel->SelectItem(QVariant(qlonglong(org.lId)), TREE_NODE_FOLDER);
    m_bRefreshPending = true;
    m_bEditing = true;
    // Relies on SelectItem having made the new folder the current item, found by the id in org
    // after AddOrgInfo.
    ui->treeView->edit(ui->treeView->currentIndex());
}

QString CollectPanel::NextFolderName(const QString& base, const QStringList& names)
{
    int n = 1;
    for (const QString& name : names) {
        // With base "Fav" and the names Fav1, Fav2, n goes from 1 to 2 to 3 and the result is
        // Fav3. With no names it is Fav1.
        if (name == base + QString::number(n))
            ++n;
    }
    return base + QString::number(n);
}

void CollectPanel::OnEditorClosed()
{
    // A committed name has been handled by ChangeCollectName; an abandoned edit must not
    // leave event rebuilds suspended.
    if (!m_bEditing)
        return;
    m_bEditing = false;
    m_bRefreshPending = false;
}

void CollectPanel::OnMouseOverTreeButton(int button)
{
    QString text;
    if (button == kButtonNewFolder)
        text = tr("New Folder");
    else if (button == kButtonRename)
        text = tr("Rename");
    else
        return;
    QToolTip::showText(QCursor::pos(), text);
}

// ---- rename -----------------------------------------------------------------------------

void CollectPanel::ChangeCollectName(QModelIndex index, QVariant value)
{
    const TreeItem* node = index.isValid() ? static_cast<const TreeItem*>(index.internalPointer()) : nullptr;
    if (!node) {
        m_bRefreshPending = false;
        return;
    }
    QString text = value.toString();
    if (text.isEmpty()) {
        ShowNotice(0, tr("The name cannot be empty."));
        m_bRefreshPending = false;
        return;
    }
    // Cut before the comparisons below, so a name of 50 UTF-16 units is checked for duplicates by
    // the 42 that would be stored.
    if (text.size() > kMaxNameLength)
        text = text.left(kMaxNameLength);
    // Has to come before the sibling check: that loop also visits the node itself and would report
    // an unchanged name as a duplicate.
    if (text == node->bean.name) {
        m_bRefreshPending = false;
        return;
    }
    if (const TreeItem* parent = node->Parent()) {
        for (const TreeItem* sibling : parent->children) {
            // Only folders are compared, by exact case; a channel in the same folder may carry the
            // name.
            if (sibling->bean.nodeType == TREE_NODE_FOLDER && sibling->bean.name == text) {
                ShowNotice(0, tr("The folder already exists. Please try another one."));
                m_bRefreshPending = false;
                return;
            }
        }
    }
    CServiceManager* svc = CServiceManager::GetInstance();
    COrgBean org;
    // The full record is read first and only its name changed, so the other fields go back as the
    // library holds them.
    int ret = svc->OrgGetLogicOrgBean(node->bean.IdValue(), org);
    if (ret != 0) {
        ShowFailure(ret);
        m_bRefreshPending = false;
        return;
    }
    org.strName = text.toStdString();
    ret = svc->ModifyOrgInfo(org);
    if (ret != 0)
        ShowFailure(ret);
    // Done after a failure too, which puts the library's name back in place of the typed one.
    ResetModel();
}

// ---- adding channels --------------------------------------------------------------------

void CollectPanel::OnOpenAddChnDialog()
{
    TreeItem* node = m_pModel->GetCurrentItem();
    if (!node || node->bean.nodeType != TREE_NODE_FOLDER) {
        ShowNotice(0, tr("Please select one folder."));
        return;
    }
    AddChannelDialog dialog(ORG_ID(node->bean.IdValue()), m_nChnMask, parentWidget());
    // The lambda's own copy of the list gives OnMultiAddChns the modifiable list its reference
    // parameter needs.
    connect(&dialog, &AddChannelDialog::add_channels, this,
            [this](ORG_ID folder, QList<CHN_ID> channels) { OnMultiAddChns(folder, channels); });
    // The dialog runs its own event loop, in which an event can rebuild this tree, so node must
    // not be used after this call. The dialog was given the folder's id, not the node.
    dialog.exec();
}

void CollectPanel::OnMultiAddChns(ORG_ID folder, QList<CHN_ID>& channels)
{
    if (channels.isEmpty()) {
        UI_LOG(4, "collected chn size is zero");
        return;
    }
    std::list<CHN_ID> ids(channels.begin(), channels.end());
    const int ret = CServiceManager::GetInstance()->AvAddChnsByOrg(folder, ids);
    if (ret != 0)
        ShowFailure(ret);
}

void CollectPanel::OnAddOneChn(CHN_ID id)
{
    const QModelIndex current = ui->treeView->currentIndex();
    if (!current.isValid())
        return;
    const TreeItem* node = static_cast<const TreeItem*>(current.internalPointer());
    // With a channel current, the new one goes into the folder that holds it.
    if (node && node->bean.nodeType != TREE_NODE_FOLDER)
        node = node->Parent();
    if (!node || m_pModel->IsRoot(const_cast<TreeItem*>(node)))
        return;
    std::list<CHN_ID> ids{id};
    const int ret = CServiceManager::GetInstance()->AvAddChnsByOrg(node->bean.IdValue(), ids);
    if (ret != 0)
        ShowFailure(ret);
}

// ---- removing ---------------------------------------------------------------------------

void CollectPanel::OnDeleteOneChn(CHN_ID id)
{
    if (id < 0)
        return;
    const int ret = CServiceManager::GetInstance()->AvDelOneChn(id);
    if (ret != 0)
        ShowFailure(ret);
}

void CollectPanel::RemoveFromFolder(ORG_ID folder, const std::list<CHN_ID>& channels)
{
    std::list<CHN_ID> ids = channels;
    const int ret = CServiceManager::GetInstance()->AvDelChnsByOrg(folder, ids);
    if (ret != 0)
        ShowFailure(ret);
}

void CollectPanel::OnMutiDeleteCollection()
{
    if (MyMessagBox::ShowMessage(1, tr("Do you want to delete it?")) != 1)
        return;

    if (m_bCheckable) {
        QList<TreeItem*> checkedChannels;
        m_pModel->GetCheckedItems(checkedChannels, TREE_NODE_CHN_VIDEO);
        // One library call per folder. A channel checked in two folders appears once under each
        // and is taken out of both.
        QMap<ORG_ID, std::list<CHN_ID>> byFolder;  // ascending folder id
        for (const TreeItem* channel : qAsConst(checkedChannels)) {
            if (channel->Parent())
                byFolder[channel->Parent()->bean.IdValue()].push_back(channel->bean.IdValue());
        }
        QList<TreeItem*> checkedFolders;
        m_pModel->GetCheckedItems(checkedFolders, TREE_NODE_FOLDER);
        for (auto it = byFolder.cbegin(); it != byFolder.cend(); ++it)
            RemoveFromFolder(it.key(), it.value());
        // The nodes stay until the library's events rebuild the tree.
        DeleteFolders(checkedFolders);
        return;
    }

    TreeItem* node = m_pModel->GetCurrentItem();
    if (!node) {
        ShowNotice(0, tr("Please select at least one item."));
        return;
    }
    if (node->bean.nodeType == TREE_NODE_FOLDER)
        DeleteFolders({node});
    else if (node->bean.nodeType == TREE_NODE_CHN_VIDEO && node->Parent())
        RemoveFromFolder(node->Parent()->bean.IdValue(), {CHN_ID(node->bean.IdValue())});
}

void CollectPanel::DeleteFolders(const QList<TreeItem*>& folders)
{
    std::list<ORG_ID> ids;
    for (const TreeItem* folder : folders) {
        // Looks at direct children only. If A holds B and both are checked, A is refused with a
        // notice and B is still deleted, so A can go in a second attempt.
        bool holdsFolder = false;
        for (const TreeItem* child : folder->children)
            holdsFolder = holdsFolder || child->bean.nodeType == TREE_NODE_FOLDER;
        if (holdsFolder) {
            ShowNotice(0, tr("The organization contains other organization(s) and cannot be deleted."));
            continue;
        }
        // Tested after the check for sub-folders: a root that holds folders gives the notice, one
        // without is passed over silently.
        if (!folder->Parent() || m_pModel->IsRoot(folder->Parent()))
            continue;  // the "My Favorites" root
        // Folder ids are 64-bit; cut to 32 bits they would name another folder.
        ids.push_back(ORG_ID(folder->bean.IdValue()));
    }
    if (ids.empty())
        return;
    const int ret = CServiceManager::GetInstance()->BatchDeleteOrgInfo(ids);
    if (ret != 0)
        ShowFailure(ret);
}

// ---- notices ----------------------------------------------------------------------------

void CollectPanel::ShowFailure(int result)
{
    ShowNotice(0, TxtErrCode::GetInstance()->GetErrorText(result));
}

void CollectPanel::ShowNotice(int type, const QString& text)
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(type, text));
}
