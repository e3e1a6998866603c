/*
 * Shows the channels kept in the service's history as a tree under a single root, and asks for
 * live play when an online one is double-clicked. The service holds the history; the tree is
 * rebuilt from it by ReloadHistory whenever the panel is shown and after additions or a clearing.
 * The search box only passes its text to the model's filter.
 */
#include "history_panel.h"

#include <QShowEvent>
#include <set>

#include "device_panel.h"
#include "log_util.h"
#include "svc_manager.h"
#include "tree_item.h"
#include "tree_model.h"
#include "txt_rc.h"
#include "ui_history_panel.h"

namespace {

const qlonglong kRootId = 1;
const char* const kRootIcon = ":/pic/widget/folder_expand.png";

}  // namespace

HistoryPanel::HistoryPanel(QWidget* parent) : QWidget(parent), ui(new Ui::HistoryPanel)
{
    ui->setupUi(this);
    // Set after setupUi, which gives the widgets their names from the form and would overwrite
    // these.
    ui->frame11->setObjectName(QStringLiteral("ScenePanelFrame"));
    ui->delAll->setObjectName(QStringLiteral("ScenebtnDel"));
    ui->treeView->setObjectName(QStringLiteral("TreeShowLine"));

    m_pModel = new TreeModel(ui->treeView, false, true, true, false, 0, nullptr);
    ui->treeView->setModel(m_pModel);
    ui->treeView->SetDragMode(true, false, true);
    ui->treeView->SetExpandAll(1);

    connect(ui->delAll, &QPushButton::clicked, this, &HistoryPanel::DelAllRecords);
    connect(ui->treeView, &TreeViewEx::mouse_double_click, this, &HistoryPanel::OnTreeItemDoubleClicked);
    connect(ui->oSearchEdit, &SearchEdit::input_changed, this, &HistoryPanel::OnFilter);
}

HistoryPanel::~HistoryPanel()
{
    // The search box outlives this body; a focus change while it goes must not reach the model.
    disconnect(ui->oSearchEdit, nullptr, this, nullptr);
    // The view is a child widget, destroyed only after this body, so it has to let go of the model
    // before the model is deleted. Deleting ui frees only the struct of pointers, hence its place
    // after the last use of them.
    ui->treeView->setModel(nullptr);
    delete ui;
    delete m_pModel;
    m_pModel = nullptr;
}

void HistoryPanel::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    ReloadHistory();
}

void HistoryPanel::ReloadHistory()
{
    if (!m_pModel)
        return;
    CServiceManager* svc = CServiceManager::GetInstance();
    m_pModel->BeginResetTree(false);
    TreeItem rootItem(nullptr);
    rootItem.bean.id = kRootId;
    rootItem.bean.name = tr("History");
    rootItem.bean.nodeType = TREE_NODE_FOLDER;
    rootItem.bean.status = 0;
    rootItem.icon = QString::fromLatin1(kRootIcon);
    TreeItem* root = m_pModel->AddItem(&rootItem, nullptr);

    // A failed read shows the root alone.
    std::list<long long> ids;
    svc->HisGetHistoryList(ids);
    // Ids whose channel lookup fails get no row and are removed from the history in one call after
    // the walk. For ids 5, 9 and 5 again, with 5 failing, the tree shows 9 and the set holds 5
    // once.
    std::set<long long> stale;
    for (long long id : ids) {
        CChannelBean channel;
        if (svc->GetChnInfo(id, channel) != 0) {
            stale.insert(id);
            continue;
        }
        TreeItem item(nullptr);
        item.bean.id = qlonglong(id);
        item.bean.name = QString::fromStdString(channel.strName);
        item.bean.nodeType = TREE_NODE_CHN_VIDEO;
        // Stored with the node because the double click decides from it, without looking the
        // channel up again.
        item.bean.status = static_cast<int>(channel.nStatus);
        item.icon = TxtRc::GetChannelIcon(channel, false);
        m_pModel->AddItem(&item, root);
    }
    if (!stale.empty())
        svc->HisDelHistoryItem(stale);
    m_pModel->EndResetTree(false, false);
    // Expands the rows present at this moment, so it has to come after the last item is added.
    ui->treeView->expandAll();
}

void HistoryPanel::AddHistoryItems(std::list<CHN_ID>& ids)
{
    // On any result but 0 the tree stays as it was.
    if (CServiceManager::GetInstance()->HisAddHistoryItems(ids) == 0)
        ReloadHistory();
}

void HistoryPanel::DelAllRecords()
{
    // The result is not tested: the reload shows whatever the service still holds.
    CServiceManager::GetInstance()->HisDelHistoryAllItems();
    ReloadHistory();
}

void HistoryPanel::OnFilter(QString text)
{
    m_pModel->SetFilter(text);
}

void HistoryPanel::OnTreeItemDoubleClicked(QModelIndex& index)
{
    // Checked before internalPointer is used, since an invalid index carries no node.
    if (index.row() < 0 || index.column() < 0 || !index.model()) {
        UI_LOG(3, "Invalid index");
        return;
    }
    const TreeItem* node = static_cast<const TreeItem*>(index.internalPointer());
    if (!node) {
        UI_LOG(4, "pItem is null");
        return;
    }
    // The root is a folder node and ends here, without a log line.
    if (node->bean.nodeType != TREE_NODE_CHN_VIDEO)
        return;
    if (DevicePanel::IsOnline(node->bean.status)) {
        emit play_live(node->bean.IdValue());
        return;
    }
    UI_LOG(2, QString("Node [%1] status is offline ").arg(node->bean.name));
}
