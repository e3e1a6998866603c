/*
 * Offers the enabled sequences as a tree for other screens and tells them by signal what to play
 * or what was deleted. ResetModel is the one place that fills the tree; it puts back the binding
 * marks from m_bindIds and the filter from m_filterText, so both survive a rebuild. Adding,
 * editing and deleting do not touch the nodes. The library's change event does that later: Update
 * copies it, a queued signal carries the copy, and OnEventReport rebuilds the tree.
 */
#include "patrol_panel.h"
#include "client_codes.h"

#include <QCursor>
#include <QPushButton>
#include <QTimer>
#include <QToolTip>
#include <list>

#include "log_util.h"
#include "my_messag_box.h"
#include "patrol_dlg.h"
#include "pop_info.h"
#include "svc_events.h"
#include "tree_item.h"
#include "tree_model.h"
#include "txt_err_code.h"
#include "ui_patrol_panel.h"
#include "video_types.h"

namespace {

const int kDelayResetMs = 500;
const int kButtonMenu = 0;
const int kButtonPlay = 1;

const char* const kPatrolIcon = ":/pic/tree_node/patrol_res.png";
const char* const kBindMark = ":/pic/status/res_bind.png";

}  // namespace

PatrolPanel::PatrolPanel(QWidget* parent) : QWidget(parent), ui(new Ui::PatrolPanel)
{
    qRegisterMetaType<CEventBean*>("CEventBean*");
    ui->setupUi(this);
    ui->frame->setObjectName(QStringLiteral("ScenePanelFrame"));
    ui->btnAdd->setObjectName(QStringLiteral("ScenebtnAdd"));
    ui->btnEdit->setObjectName(QStringLiteral("ScenebtnEdit"));
    ui->btnDel->setObjectName(QStringLiteral("ScenebtnDel"));
    ui->btnPatrolToSel->setObjectName(QStringLiteral("btnPlayToScreen"));
    ui->btnPatrolToAll->setObjectName(QStringLiteral("btnPlayToWall"));
    ui->btnAdd->setToolTip(tr("Add"));
    ui->btnEdit->setToolTip(tr("Edit"));
    ui->btnDel->setToolTip(tr("Delete"));

    connect(ui->treeView, &TreeViewEx::click_left_button, this, &PatrolPanel::on_pushTreeItemButton);
    connect(ui->treeView, &TreeViewEx::mouse_double_click, this, &PatrolPanel::OnDoubleClickItem);
    connect(ui->oSearchEdit, &SearchEdit::input_changed, this, &PatrolPanel::on_Filter);
    connect(this, &PatrolPanel::report_event, this, &PatrolPanel::OnEventReport, Qt::QueuedConnection);
    connect(ui->treeView, &TreeViewEx::mouse_over_button, this, &PatrolPanel::OnMouseOverTreeButton);
    connect(ui->btnAdd, &QPushButton::clicked, this, &PatrolPanel::OnAdd);
    connect(ui->btnEdit, &QPushButton::clicked, this, &PatrolPanel::OnEdit);
    connect(ui->btnDel, &QPushButton::clicked, this, &PatrolPanel::OnDelete);
    connect(ui->btnPatrolToSel, &QPushButton::clicked, this, &PatrolPanel::PatrolToSel);
    connect(ui->btnPatrolToAll, &QPushButton::clicked, this, &PatrolPanel::PatrolToAll);

    // Both play buttons start hidden; ShowPlayToScreenButton brings back the first one only.
    ui->btnPatrolToSel->hide();
    ui->btnPatrolToAll->hide();

    m_pModel = new TreeModel(ui->treeView, false, false, false, false, 0, nullptr);
    ui->treeView->setModel(m_pModel);
    ui->treeView->SetDragMode(true, true, false);
    // Needs the model created above. The service is attached after this and after the queued
    // connection, since an event ends in another rebuild.
    ResetModel();
    CServiceManager::GetInstance()->AttachServiceEvent(this, SvcEvent::Sequences::kGroup);
}

PatrolPanel::~PatrolPanel()
{
    // Comes first, so that new events stop arriving before the model and the pending copies are
    // freed.
    CServiceManager::GetInstance()->DetachServiceEvent(this, SvcEvent::Sequences::kGroup);
    // The search box outlives this body; a focus change while it goes must not reach the model.
    disconnect(ui->oSearchEdit, nullptr, this, nullptr);
    delete m_pModel;
    m_pModel = nullptr;
    // Frees only the holder of the widget pointers; the widgets are children of this panel and go
    // with the QWidget destructor.
    delete ui;
    // Qt drops queued calls to a destroyed receiver, so copies still waiting would have no other
    // owner to free them.
    qDeleteAll(m_pendingEvents);
}

// ---- operations of the embedding screens ----------------------------------------------

void PatrolPanel::SetEditFrameVisible(bool visible)
{
    ui->frame->setVisible(visible);
}

void PatrolPanel::ShowPlayToScreenButton()
{
    ui->btnPatrolToSel->show();
}

// The id is written only when the result is true; with warn false a missing selection is reported
// by the result alone.
bool PatrolPanel::GetSelectedPatrol(COMMON_ID& id, bool warn)
{
    TreeItem* item = ui->treeView->GetCurrentItem();
    if (!item) {
        if (warn)
            PopInfo::GetInstance()->ShowMsg(PopMsg(1, tr("Please select one sequence resource.")));
        return false;
    }
    id = item->bean.IdValue();
    return true;
}

void PatrolPanel::SelectPatrol(COMMON_ID id)
{
    // The id is wrapped as qlonglong with the same node type that ResetModel gives its nodes, so
    // that the two can match. The tree is searched as it stands, without a rebuild.
    m_pModel->SelectItem(QVariant(qlonglong(id)), TREE_NODE_SEQUENCE);
}

void PatrolPanel::AddBindPatrol(COMMON_ID id)
{
    // The mark appears at the next ResetModel, not at once.
    m_bindIds.append(id);
}

void PatrolPanel::RemoveBindPatrol(COMMON_ID id)
{
    // Takes out one entry per call: after adding 7 twice and removing it once, 7 is still listed
    // and its node keeps the mark.
    m_bindIds.removeOne(id);
}

void PatrolPanel::DelayResetModel()
{
    // Calls are not merged: two within the delay give two rebuilds. A timer still running when the
    // panel goes is dropped, because the panel is its context object.
    QTimer::singleShot(kDelayResetMs, this, &PatrolPanel::ResetModel);
}

void PatrolPanel::ResetPanel()
{
    ui->oSearchEdit->Reset();
    ui->treeView->reset();
    // Needed after the reset, which makes the view forget its expanded nodes. The library is not
    // asked again here.
    ui->treeView->expandAll();
}

// ---- the tree -------------------------------------------------------------------------

void PatrolPanel::ResetModel()
{
    if (!m_pModel) {
        UI_LOG(4, "pModel is null");
        return;
    }
    m_pModel->BeginResetTree(true);
    std::list<CPatrolBean> patrols;
    // When the query fails no node is added and the tree stays empty; the reset begun above is
    // still closed below.
    if (CServiceManager::GetInstance()->PatrolQueryElement(patrols, 1) == 0) {
        for (const CPatrolBean& patrol : patrols) {
            // Disabled sequences get no node, so one that is switched off disappears at the next
            // rebuild and cannot be selected or played here.
            if (patrol.nEnable == 0)
                continue;
            CTreeItemBean bean;
            bean.id = QVariant(qlonglong(patrol.lId));
            bean.name = QString::fromStdString(patrol.strName);
            bean.nodeType = TREE_NODE_SEQUENCE;
            TreeItem item;
            item.SetBean(bean);
            item.icon = QString::fromLatin1(kPatrolIcon);
            if (m_bindIds.contains(patrol.lId))
                item.marks << QString::fromLatin1(kBindMark);
            m_pModel->AddItem(&item);
        }
    }
    m_pModel->EndResetTree(true, true);
    // The new nodes have not been filtered yet, and a rebuild makes the search box send no
    // input_changed.
    if (!m_filterText.isEmpty())
        m_pModel->SetFilter(m_filterText);
}

void PatrolPanel::on_Filter(QString text)
{
    m_filterText = text;
    m_pModel->SetFilter(text);
}

void PatrolPanel::on_pushTreeItemButton(long /*buttonId*/, QModelIndex& /*index*/) {}

void PatrolPanel::OnMouseOverTreeButton(int buttonId)
{
    if (buttonId == kButtonPlay)
        QToolTip::showText(QCursor::pos(), tr("Play"));
    else if (buttonId == kButtonMenu)
        QToolTip::showText(QCursor::pos(), tr("Menu"));
}

void PatrolPanel::OnDoubleClickItem(QModelIndex& index)
{
    // An invalid index carries a null pointer, which the next test catches.
    const TreeItem* item = static_cast<const TreeItem*>(index.internalPointer());
    if (!item)
        return;
    const COMMON_ID id = item->bean.IdValue();
    // Zero counts as a valid id; a negative one starts nothing.
    if (id >= 0)
        emit play_Patrol(id);
}

void PatrolPanel::OnSetSelectPatrol(COMMON_ID id)
{
    // Rebuilds first, so that a sequence stored a moment ago has a node to select. A disabled one
    // still has none.
    ResetModel();
    m_pModel->SelectItem(QVariant(qlonglong(id)), TREE_NODE_SEQUENCE);
}

// ---- add, edit, delete ----------------------------------------------------------------

void PatrolPanel::OnAdd()
{
    PatrolDlg dlg(nullptr, this);
    dlg.exec();
}

void PatrolPanel::OnEdit()
{
    TreeItem* item = ui->treeView->GetCurrentItem();
    if (!item) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(0, tr("Please select one item.")));
        return;
    }
    // The node was filled with little more than id and name, so the editor gets the full record
    // from the library. Being a local copy, it also stays valid if an event rebuilds the tree
    // while the editor is open.
    CPatrolBean patrol;
    if (CServiceManager::GetInstance()->PatrolGetElement(item->bean.IdValue(), patrol) != 0)
        return;
    PatrolDlg dlg(&patrol, this);
    dlg.exec();
}

void PatrolPanel::OnDelete()
{
    TreeItem* item = ui->treeView->GetCurrentItem();
    if (!item) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(0, tr("Please select one item.")));
        return;
    }
    // The node may go while the question is open; keep its id.
    const COMMON_ID id = item->bean.IdValue();
    if (MyMessagBox::ShowMessage(1, tr("Do you want to delete it?")) != QDialog::Accepted)
        return;
    // The delete call takes a batch, here of one entry. Two codes must be checked afterwards: rc
    // for the call itself, then nResult for this sequence.
    std::list<CBatchTaskResult> results(1);
    results.front().lId = id;
    const int rc = CServiceManager::GetInstance()->PatrolDelElements(results);
    if (rc != 0) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(0, TxtErrCode::GetInstance()->GetErrorText(rc)));
        return;
    }
    if (results.front().nResult != 0) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(0, TxtErrCode::GetInstance()->GetErrorText(results.front().nResult)));
        return;
    }
    // Reached only when both codes are 0, so listeners hear of completed deletes alone.
    emit delete_Patrol(id);
}

// ---- library events -------------------------------------------------------------------

void PatrolPanel::Update(CEventBean& event)
{
    if (event.nType != SvcEvent::Sequences::kChanged)
        return;
    auto* copy = new CEventBean(event);
    {
        QMutexLocker lock(&m_pendingMutex);
        // Entered in the set before the emit, because the slot may run on the GUI thread before
        // this function returns.
        m_pendingEvents.insert(copy);
    }
    emit report_event(copy);
}

void PatrolPanel::OnEventReport(CEventBean* event)
{
    {
        QMutexLocker lock(&m_pendingMutex);
        // Taken out under the lock, as Update may be inserting another copy at the same moment;
        // the rebuild runs after the lock is released.
        m_pendingEvents.remove(event);
    }
    ResetModel();
    delete event;
}
