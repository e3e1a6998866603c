/*
 * Shows the library's groups as a tree and lets the user add, rename and delete them. The tool bar
 * and the node buttons meet in ModifyGroup and DeleteGroup, which work on a group id and reload
 * the tree afterwards. Library events take a detour: Update copies the event and emits it through
 * a queued connection, and groupEventReport reloads the tree from the event loop. The tree is
 * rebuilt as a whole on each reload, so no node pointer may be kept across one.
 */
#include "dev_manage_group.h"

#include "client_codes.h"
#include "group_names.h"
#include "my_messag_box.h"
#include "pop_info.h"
#include "svc_events.h"
#include "tree_item.h"
#include "tree_model.h"
#include "txt_rc.h"
#include "ui_dev_manage_group.h"

namespace {

const ORG_ID kGroupListDefault = 1;
const int kGroupListQueryKind = 1;
const int kGroupListRight = 28;
const int kGroupNodeEdit = 0;
const int kGroupNodeDelete = 1;

} // namespace

DevManageGroup::DevManageGroup(QWidget* parent) : QWidget(parent), ui(new Ui::DevManageGroup)
{
    ui->setupUi(this);
    ui->frame->setObjectName(QStringLiteral("ScenePanelFrame"));
    ui->oAddGroupBtn->setObjectName(QStringLiteral("ScenebtnAdd"));
    ui->oModifyGroupBtn->setObjectName(QStringLiteral("ScenebtnEdit"));
    ui->oDelGroupBtn->setObjectName(QStringLiteral("ScenebtnDel"));
    ui->oAddGroupBtn->setToolTip(tr("Add"));
    ui->oModifyGroupBtn->setToolTip(tr("Edit"));
    ui->oDelGroupBtn->setToolTip(tr("Delete"));
    m_pModel = new TreeModel(ui->treeView, false, false, false, false, 0);
    ui->treeView->setModel(m_pModel);
    ui->treeView->SetDragMode(true, true, false);
    Svc()->AttachServiceEvent(this, SvcEvent::Devices::kGroup);
    connect(this, &DevManageGroup::report_event, this, &DevManageGroup::groupEventReport, Qt::QueuedConnection);
    connect(ui->treeView, &TreeViewEx::click_left_button, this, &DevManageGroup::on_pushTreeItemButton);
    // The first load comes after attaching and connecting: a change reported before the connection
    // existed is covered by this load, and a later one arrives as a queued event.
    refreshGroupList();
}

DevManageGroup::~DevManageGroup()
{
    // Detached first, so that no event reaches the object while its model and widgets are being
    // deleted.
    Svc()->DetachServiceEvent(this, SvcEvent::Devices::kGroup);
    delete m_pModel;
    delete ui;
}

// The copy is needed because the queued slot runs after this call has returned. Each pointer taken
// here is given back with Release in groupEventReport.
void DevManageGroup::Update(CEventBean& event)
{
    emit report_event(m_events.Take(event));
}

void DevManageGroup::groupEventReport(CEventBean* pEventBean)
{
    // The type is read before Release, since the bean must not be used after it.
    const int type = pEventBean->nType;
    m_events.Release(pEventBean);
    if (type == SvcEvent::Devices::kChanged || type == SvcEvent::Devices::kGroupsChanged)
        refreshGroupList();
}

void DevManageGroup::refreshGroupList()
{
    m_pModel->BeginResetTree(true);
    std::list<CGroupBean> groups;
    // When the query fails, the tree stays empty; EndResetTree below is reached either way and
    // closes the reset.
    if (Svc()->GroupQueryElement(groups, kGroupListQueryKind) == 0) {
        for (const CGroupBean& group : groups) {
            TreeItem item;
            CTreeItemBean bean;
            bean.id = QVariant(qlonglong(group.lId));
            bean.nodeType = TREE_NODE_DEV_GROUP;
            bean.name = group.lId == kGroupListDefault ? tr("Default Group") : QString::fromUtf8(group.strName.c_str());
            item.SetBean(bean);
            item.icon = QStringLiteral(":/pic/widget/folder_expand.png");
            // Group 1 gets no buttons, so it offers neither Edit nor Delete on its node.
            if (group.lId != kGroupListDefault)
                item.SetButtons({{kGroupNodeEdit, QStringLiteral(":/pic/button/edit_normal.png")},
                    {kGroupNodeDelete, QStringLiteral(":/pic/button/del_normal.png")}});
            m_pModel->AddItem(&item, nullptr);
        }
    }
    m_pModel->EndResetTree(false, true);
}

void DevManageGroup::on_pushTreeItemButton(long button, QModelIndex& index)
{
    const TreeItem* node = index.isValid() ? static_cast<TreeItem*>(index.internalPointer()) : nullptr;
    if (!node)
        return;
    // The id is copied out of the node because ModifyGroup and DeleteGroup can rebuild the tree,
    // after which the node is gone.
    const ORG_ID groupId = node->bean.IdValue();
    // Sent for every click on a group, including one on its Edit or Delete button, and before the
    // action runs.
    emit sendGroupId(groupId);
    // Edit and Delete follow the clicked group, and never beyond the user's right.
    const bool editable = groupId != kGroupListDefault && Svc()->SessionQueryUserPermission(kGroupListRight) == 1;
    ui->oDelGroupBtn->setEnabled(editable);
    ui->oModifyGroupBtn->setEnabled(editable);
    // Any button value other than 0 and 1 only selects the group.
    if (button == kGroupNodeDelete)
        DeleteGroup(groupId);
    else if (button == kGroupNodeEdit)
        ModifyGroup(groupId);
}

void DevManageGroup::on_oAddGroupBtn_clicked()
{
    if (GroupNames::AddGroup(this, tr("Default Group")))
        refreshGroupList();
}

// Callers test found, not the id: with nothing selected the user is told so, found is false and
// the -1 returned is only a filler.
ORG_ID DevManageGroup::CurrentGroup(bool& found) const
{
    const TreeItem* node = ui->treeView->GetCurrentItem();
    found = node != nullptr;
    if (!found)
        PopInfo::GetInstance()->ShowMsg(PopMsg(0, tr("Please select one item.")));
    return found ? node->bean.IdValue() : -1;
}

void DevManageGroup::on_oModifyGroupBtn_clicked()
{
    bool found = false;
    const ORG_ID groupId = CurrentGroup(found);
    if (found)
        ModifyGroup(groupId);
}

void DevManageGroup::on_oDelGroupBtn_clicked()
{
    bool found = false;
    const ORG_ID groupId = CurrentGroup(found);
    if (found)
        DeleteGroup(groupId);
}

void DevManageGroup::ModifyGroup(ORG_ID groupId)
{
    CGroupBean group;
    // The group is read afresh from the library, so the rename starts from its present data. If it
    // cannot be read, nothing is shown.
    if (Svc()->GroupGetElement(groupId, group) != 0)
        return;
    const bool renamed = GroupNames::Ask(
        this, QString::fromUtf8(group.strName.c_str()), tr("Default Group"), [&group](const QString& name) {
            // Writes the new name into the local group and returns the library's result code to
            // Ask. The group is captured by reference, so the lambda must not outlive this call.
            group.strName = name.toUtf8().toStdString();
            return Svc()->GroupModifyElement(group);
        });
    if (renamed)
        refreshGroupList();
}

void DevManageGroup::DeleteGroup(ORG_ID groupId)
{
    if (MyMessagBox::ShowMessage(1, tr("Do you want to delete it?")) != 1)
        return;
    const int rc = Svc()->GroupDelElement(groupId);
    if (rc != 0)
        ShowFailure(rc);
    // Reloaded after a failure too, so the tree shows what the library really holds.
    refreshGroupList();
}

void DevManageGroup::InitRights()
{
    // Only the answer 1 grants the right; any other value disables the buttons. A later click on a
    // group sets Edit and Delete again for that group.
    const bool granted = Svc()->SessionQueryUserPermission(kGroupListRight) == 1;
    TxtRc::SetEnabledByRight(ui->oAddGroupBtn, granted);
    TxtRc::SetEnabledByRight(ui->oDelGroupBtn, granted);
    TxtRc::SetEnabledByRight(ui->oModifyGroupBtn, granted);
}
