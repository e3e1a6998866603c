/*
 * Shows walls and their alarm tasks as a tree and keeps at most one chosen task per wall. The
 * choice lives in m_selTasks, not in the tree: AddTaskNode reads it to pick the radio icon, so a
 * changed choice becomes visible only through RefreshTree. Clicks change the map and rebuild,
 * while service events reach the same rebuild through a queued signal. SetSelTasks and GetSelTasks
 * carry the choice in and out for the owner.
 */
#include "alarm_task_panel.h"
#include "ui_alarm_task_panel.h"

#include "alarm_config_wall_dlg.h"
#include "client_codes.h"
#include "log_util.h"
#include "svc_events.h"
#include "svc_manager.h"
#include "tree_item.h"
#include "tree_model.h"

AlarmTaskPanel::AlarmTaskPanel(QWidget* parent) : QWidget(parent), ui(new Ui::AlarmTaskPanel)
{
    ui->setupUi(this);
    connect(ui->treeView, &TreeViewEx::click_left_button, this, &AlarmTaskPanel::on_pushTreeItemButton);
    m_model = new TreeModel(ui->treeView, false, false, false, true, 0, nullptr);
    ui->treeView->setModel(m_model);
    ui->treeView->SetDragMode(false, false, false);
    // Queued, so Update only posts the signal and the rebuild runs later from the panel's own
    // event loop, whichever thread delivered the event.
    connect(this, &AlarmTaskPanel::update_signal, this, &AlarmTaskPanel::OnUpdate, Qt::QueuedConnection);
    // Attached last, so the model and the connection exist before the first event can come in.
    Svc()->AttachServiceEvent(this, SvcEvent::AlarmPlans::kGroup);
}

AlarmTaskPanel::~AlarmTaskPanel()
{
    // No notification may arrive while the panel is half gone.
    Svc()->DetachServiceEvent(this, SvcEvent::AlarmPlans::kGroup);
    // The view is a child widget and is destroyed only after this body, so it must let go of the
    // model before the model is deleted.
    ui->treeView->setModel(nullptr);
    delete m_model;
    delete ui;
}

void AlarmTaskPanel::Update(CEventBean& event)
{
    if (event.nType == SvcEvent::AlarmPlans::kTasksChanged)
        emit update_signal();
}

void AlarmTaskPanel::OnUpdate()
{
    RefreshTree();
}

void AlarmTaskPanel::RefreshTree()
{
    m_model->BeginResetTree(false);
    std::list<CVideoWallInfo> walls;
    std::list<CVideoWallSceneInfo> tasks;
    // If either query fails, no nodes are added, but EndResetTree must still run to close the
    // reset. The choices in m_selTasks are not affected.
    if (Svc()->VideoWallGetList(walls) == 0 && Svc()->AlarmGetAllTasks(tasks) == 0) {
        for (const CVideoWallInfo& wall : walls) {
            TreeItem* wallNode = AddWallNode(wall, nullptr);
            for (const CVideoWallSceneInfo& task : tasks)
                if (task.lWallId == wall.lWallId)
                    AddTaskNode(task, wallNode);
        }
    }
    m_model->EndResetTree(true, false);
}

TreeItem* AlarmTaskPanel::AddWallNode(const CVideoWallInfo& wall, TreeItem* parent)
{
    // nodeType keeps its default here; the click handler recognises tasks by kTaskNodeType.
    CTreeItemBean bean;
    bean.id = qlonglong(wall.lWallId);
    bean.name = QString::fromStdString(wall.strName);
    TreeItem item;
    item.SetBean(bean);
    item.icon = QStringLiteral(":/pic/tree_node/wall.png");
    item.SetButtons({TreeItemButton(kAddButton, QStringLiteral(":/pic/tree/add_normal.png"))});
    item.SetButtonHoverIcons({QStringLiteral(":/pic/tree/add_active.png")});
    return m_model->AddItem(&item, parent);
}

TreeItem* AlarmTaskPanel::AddTaskNode(const CVideoWallSceneInfo& task, TreeItem* parent)
{
    CTreeItemBean bean;
    bean.id = qlonglong(task.lSceneId);
    bean.name = QString::fromStdString(task.strName);
    bean.nodeType = kTaskNodeType;
    TreeItem item;
    item.SetBean(bean);
    const auto chosen = m_selTasks.find(task.lWallId);
    item.icon = chosen != m_selTasks.end() && chosen->second == task.lSceneId
        ? QStringLiteral(":/pic/widget/radiobox_checked.png")
        : QStringLiteral(":/pic/widget/radiobox.png");
    item.SetButtons({TreeItemButton(kEditButton, QStringLiteral(":/pic/button/edit_normal.png"))});
    item.SetButtonHoverIcons({QStringLiteral(":/pic/button/edit_active.png")});
    return m_model->AddItem(&item, parent);
}

void AlarmTaskPanel::on_pushTreeItemButton(long button, QModelIndex& index)
{
    TreeItem* node = index.isValid() ? static_cast<TreeItem*>(index.internalPointer()) : nullptr;
    if (!node)
        return;
    // Read before the dialog opens: exec() runs an event loop in which a queued OnUpdate can
    // rebuild the tree, so node and index must not be used after it.
    const qint64 id = node->bean.IdValue();
    if (button == kAddButton || button == kEditButton) {
        // One button means a new task, the other an existing one: add on wall 7 passes (-1, 7),
        // edit on task 42 passes (42, -1).
        AlarmConfigWallDlg dlg(button == kAddButton ? -1 : id, button == kAddButton ? id : -1, this);
        if (dlg.exec() == QDialog::Accepted)
            RefreshTree();
        return;
    }
    // Any other button value counts as a click on the node itself. With task 42 chosen on wall 7,
    // clicking 42 erases the entry, while clicking 43 replaces it, because the map has one entry
    // per wall.
    if (node->bean.nodeType == kTaskNodeType) {
        TreeItem* wallNode = node->Parent();
        if (!wallNode || m_model->IsRoot(wallNode)) {
            UI_LOG(4, "pWallItem is null");
            return;
        }
        const qint64 wall = wallNode->bean.IdValue();
        const auto chosen = m_selTasks.find(wall);
        if (chosen != m_selTasks.end() && chosen->second == id)
            m_selTasks.erase(chosen);
        else
            m_selTasks[wall] = id;
    }
    RefreshTree();
}

void AlarmTaskPanel::GetSelTasks(QList<qint64>& tasks)
{
    tasks.clear();
    for (const auto& entry : m_selTasks)
        tasks.append(entry.second);
}

// The caller gives task ids only, so the full task list is needed to find each one's wall. The old
// choices are cleared first, so when the list cannot be read nothing is chosen.
void AlarmTaskPanel::SetSelTasks(const QList<qint64>& tasks)
{
    m_selTasks.clear();
    std::list<CVideoWallSceneInfo> all;
    if (Svc()->AlarmGetAllTasks(all) != 0)
        return;
    for (qint64 id : tasks) {
        for (const CVideoWallSceneInfo& task : all) {
            if (task.lSceneId != id)
                continue;
            m_selTasks.emplace(task.lWallId, id); // a wall keeps its first task
            break;
        }
    }
}
