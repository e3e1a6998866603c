/*
 * Fills a tree with the saved views read from the service manager and turns clicks on its rows and
 * buttons into signals for playing, sequence display and deletion. InitTree rebuilds the whole
 * tree; m_curView and m_filterText carry the highlighted view and the search text over to the new
 * nodes. Library notifications enter through Update, travel as heap copies over the queued
 * report_event signal and end in OnEventReport, which rebuilds. Rename and delete write to the
 * library and leave the tree alone until such an event comes. TreeItem pointers must therefore not
 * be held across a rebuild or a modal dialog.
 */
#include "view_panel.h"
#include "client_codes.h"

#include <QAction>
#include <QCursor>
#include <QMenu>
#include <QMutexLocker>
#include <QToolTip>
#include <list>

#include "group_info.h"
#include "log_util.h"
#include "multi_seq_edit_dlg.h"
#include "my_messag_box.h"
#include "pop_info.h"
#include "svc_events.h"
#include "svc_manager.h"
#include "tree_item.h"
#include "tree_model.h"
#include "txt_err_code.h"
#include "ui_view_panel.h"
#include "video_types.h"
#include "view_config_dlg.h"

namespace {


// Group nodes keep their ids in the same bean field as views and are told apart by value alone, so
// neither number may be the id of a view.
const qint64 kDefaultGroupId = -1;
const qint64 kCustomGroupId = -2;

// Node buttons, as the tree view reports them.
enum ViewTreeButton { kButtonMenu = 0, kButtonPlay = 1, kButtonAddView = 2, kButtonSequence = 3 };

const char* const kGroupIcon = ":/pic/custom_view/custom_view.png";
const char* const kCustomIcon = ":/pic/custom_view/custom_view_item.png";
const char* const kCustomSelIcon = ":/pic/custom_view/custom_view_sel.png";

// A sequence that steps faster than this would only flicker.
const int kMinInterval = 5;

QString ButtonIcon(int type, bool hover)
{
    // Indexed by the ViewTreeButton values, so both lists must keep the same order, and a type
    // outside 0 to 3 would read past the array. Type 3 with hover gives
    // ":/pic/tree/patrol_active.png".
    static const char* const names[] = {"menu", "play", "add", "patrol"};
    return QStringLiteral(":/pic/tree/%1_%2.png").arg(QLatin1String(names[type]),
                                                      hover ? QStringLiteral("active") : QStringLiteral("normal"));
}

void SetButtons(TreeItem& item, const QList<int>& types)
{
    // Both lists are filled in step: hover icon k belongs to button k, in the order of types.
    QList<TreeItemButton> buttons;
    QStringList hover;
    for (int type : types) {
        buttons << TreeItemButton(type, ButtonIcon(type, false));
        hover << ButtonIcon(type, true);
    }
    item.SetButtons(buttons);
    item.SetButtonHoverIcons(hover);
}

// Panes of the default views by id (1 to 5); 0 for any other id.
int DefaultViewPanes(qint64 id)
{
    static const int panes[] = {1, 4, 9, 16, 25};
    // The range is checked before indexing; id 4 reads panes[3] and gives 16.
    return (id >= 1 && id <= 5) ? panes[id - 1] : 0;
}

// A default-constructed index carries a null pointer, so callers test the result. An index taken
// before a rebuild must not be passed here, because its node is gone.
TreeItem* ItemOf(const QModelIndex& index)
{
    return static_cast<TreeItem*>(index.internalPointer());
}

}  // namespace

ViewPanel::ViewPanel(QWidget* parent) : QWidget(parent), ui(new Ui::ViewPanel)
{
    // The queued connection of report_event stores its argument until delivery, which needs the
    // pointer type registered with Qt.
    qRegisterMetaType<CEventBean*>("CEventBean*");
    ui->setupUi(this);
    // setupUi has already connected slots such as on_btnAdd_clicked by object name, so the
    // renaming has to come after it.
    ui->frame->setObjectName(QStringLiteral("ScenePanelFrame"));
    ui->btnAdd->setObjectName(QStringLiteral("ScenebtnAdd"));
    ui->btnEdit->setObjectName(QStringLiteral("ScenebtnEdit"));
    ui->btnDel->setObjectName(QStringLiteral("ScenebtnDel"));
    ui->btnAdd->setToolTip(tr("Add"));
    ui->btnEdit->setToolTip(tr("Edit"));
    ui->btnDel->setToolTip(tr("Delete"));

    connect(ui->treeView, &TreeViewEx::click_left_button, this, &ViewPanel::on_pushTreeItemButton);
    connect(ui->treeView, &TreeViewEx::mouse_over_button, this, &ViewPanel::OnMouseOverTreeButton);
    connect(ui->treeView, &TreeViewEx::mouse_double_click, this, &ViewPanel::OnPlayView);
    connect(ui->oSearchEdit, &SearchEdit::input_changed, this, &ViewPanel::on_Filter);
    // Queued because Update emits from the library's thread, while OnEventReport rebuilds the
    // model and must run on the GUI thread.
    connect(this, &ViewPanel::report_event, this, &ViewPanel::OnEventReport, Qt::QueuedConnection);

    m_pModel = new TreeModel(ui->treeView, false, false, false, false, 0, nullptr);
    ui->treeView->setModel(m_pModel);

    m_pRenameAction = new QAction(tr("Rename"), this);
    m_pDeleteAction = new QAction(tr("Delete"), this);
    connect(m_pRenameAction, &QAction::triggered, this, &ViewPanel::OnEdit);
    connect(m_pDeleteAction, &QAction::triggered, this, &ViewPanel::OnDelete);

    // A page can set this flag only after construction, so the first tree is the live one and
    // switching to playback takes a call of InitTree.
    m_bPlayback = false;
    BuildLiveTree();
    // Attached last: a notification may arrive from another thread at once and needs the model and
    // the connections in place.
    CServiceManager::GetInstance()->AttachServiceEvent(this, SvcEvent::Views::kGroup);
}

ViewPanel::~ViewPanel()
{
    // No notification may reach a panel that is going.
    CServiceManager::GetInstance()->DetachServiceEvent(this, SvcEvent::Views::kGroup);
    // The search box outlives this body; a focus change while it goes must not reach the model.
    disconnect(ui->oSearchEdit, nullptr, this, nullptr);
    delete m_pRenameAction;
    delete m_pDeleteAction;
    delete m_pModel;
    m_pModel = nullptr;
    // Frees only the form's holder of pointers. The widgets are children of the panel and go
    // later, in the QWidget destructor.
    delete ui;
    QMutexLocker lock(&m_pendingMutex);
    // Qt drops queued calls to a destroyed receiver, so OnEventReport will not run for these
    // copies and nothing else would free them. Copies already handled have left the set and are
    // not deleted twice.
    qDeleteAll(m_pendingEvents);
    m_pendingEvents.clear();
}

// ---- operations of the embedding pages ------------------------------------------------

void ViewPanel::InitTree()
{
    if (m_bPlayback) {
        ui->frame->hide();
        BuildPlaybackTree();
    } else {
        BuildLiveTree();
    }
}

qint64 ViewPanel::GetCurrentViewId()
{
    TreeItem* item = ui->treeView->GetCurrentItem();
    return item ? item->bean.IdValue() : -1;
}

void ViewPanel::ShowButtonBar(bool show)
{
    ui->frame->setVisible(show);
    // The node buttons depend on this flag, so the tree is rebuilt when it flips and left as it is
    // otherwise.
    if (m_bEditable == show)
        return;
    m_bEditable = show;
    InitTree();
}

void ViewPanel::ResetPanel()
{
    ui->oSearchEdit->Reset();
    ui->treeView->reset();
    ui->treeView->expandAll();
}

void ViewPanel::setCurView(CViewBean view)
{
    // Set before the rebuild, because AddViewNode compares ids with m_curView to choose the
    // highlighted icon.
    m_curView = view;
    InitTree();
}

// ---- the trees ------------------------------------------------------------------------

// The fixed name of a default view by id, whatever name the library stores.
QString ViewPanel::DefaultViewName(qint64 id)
{
    switch (id) {
    case 1:
        return tr("1-Split");
    case 2:
        return tr("4-Split");
    case 3:
        return tr("9-Split");
    case 4:
        return tr("16-Split");
    case 5:
        return tr("25-Split");
    default:
        return QString();
    }
}

// Type 0 takes name and picture from the id: id 3 means 9 panes, hence view_9.png, or
// default_view_9_sel.png when it is the current view. Other types share one pair of icons and show
// their stored name.
void ViewPanel::AddViewNode(const CViewBean& view, TreeItem* parent, bool buttons)
{
    const bool current = view.lId == m_curView.lId;
    TreeItem item;
    CTreeItemBean bean;
    bean.id = QVariant(qlonglong(view.lId));
    if (view.nType == 0) {
        const int panes = DefaultViewPanes(view.lId);
        bean.name = DefaultViewName(view.lId);
        item.icon = current ? QStringLiteral(":/pic/custom_view/default_view_%1_sel.png").arg(panes)
                            : QStringLiteral(":/pic/custom_view/view_%1.png").arg(panes);
        if (buttons)
            SetButtons(item, {kButtonSequence, kButtonPlay});
    } else {
        bean.name = QString::fromStdString(view.strName);
        item.icon = QString::fromLatin1(current ? kCustomSelIcon : kCustomIcon);
        if (buttons)
            SetButtons(item, m_bEditable ? QList<int>{kButtonMenu, kButtonPlay} : QList<int>{kButtonPlay});
    }
    item.SetBean(bean);
    m_pModel->AddItem(&item, parent);
}

// The groups go in first because AddItem returns the node under which the views are then hung.
// When the query fails, both groups remain without children.
void ViewPanel::BuildLiveTree()
{
    m_pModel->BeginResetTree(true);
    TreeItem defaultGroup;
    CTreeItemBean bean;
    bean.id = QVariant(qlonglong(kDefaultGroupId));
    bean.name = tr("Default View");
    defaultGroup.SetBean(bean);
    defaultGroup.icon = QString::fromLatin1(kGroupIcon);
    TreeItem* defaultNode = m_pModel->AddItem(&defaultGroup);

    TreeItem customGroup;
    bean.id = QVariant(qlonglong(kCustomGroupId));
    bean.name = tr("Custom View");
    customGroup.SetBean(bean);
    customGroup.icon = QString::fromLatin1(kGroupIcon);
    SetButtons(customGroup, m_bEditable ? QList<int>{kButtonSequence, kButtonAddView} : QList<int>{kButtonSequence});
    TreeItem* customNode = m_pModel->AddItem(&customGroup);

    std::list<CViewBean> views;
    if (CServiceManager::GetInstance()->ViewQueryElement(views, 1) == 0) {
        for (const CViewBean& view : views) {
            // Here a type other than 0 counts as custom. A type 0 view whose id is outside 1 to 5
            // is left out, which keeps AddViewNode from building a picture path with 0 panes.
            if (view.nType != 0)
                AddViewNode(view, customNode, true);
            else if (DefaultViewPanes(view.lId) > 0)
                AddViewNode(view, defaultNode, true);
        }
    }
    m_pModel->EndResetTree(false, true);
    // The nodes are new, so a search typed earlier has to be applied to them again.
    if (!m_filterText.isEmpty())
        m_pModel->SetFilter(m_filterText);
}

void ViewPanel::BuildPlaybackTree()
{
    m_pModel->BeginResetTree(true);
    TreeItem customGroup;
    CTreeItemBean bean;
    bean.id = QVariant(qlonglong(kCustomGroupId));
    bean.name = tr("Custom View");
    customGroup.SetBean(bean);
    customGroup.icon = QString::fromLatin1(kGroupIcon);
    TreeItem* customNode = m_pModel->AddItem(&customGroup);

    std::list<CViewBean> views;
    if (CServiceManager::GetInstance()->ViewQueryElement(views, 1) == 0) {
        for (const CViewBean& view : views) {
            // Stricter than the live tree: a view of type 2 would be listed there but not here.
            if (view.nType == 1)
                AddViewNode(view, customNode, false);
        }
    }
    m_pModel->EndResetTree(false, true);
    if (!m_filterText.isEmpty())
        m_pModel->SetFilter(m_filterText);
}

void ViewPanel::BuildViewList()
{
    m_pModel->BeginResetTree(true);
    std::list<CViewBean> views;
    if (CServiceManager::GetInstance()->ViewQueryElement(views, 1) == 0) {
        for (const CViewBean& view : views) {
            if (view.nType == 0)
                continue;
            TreeItem item;
            CTreeItemBean bean;
            bean.id = QVariant(qlonglong(view.lId));
            bean.name = QString::fromStdString(view.strName);
            item.SetBean(bean);
            SetButtons(item, m_bEditable ? QList<int>{kButtonMenu, kButtonPlay} : QList<int>{kButtonPlay});
            m_pModel->AddItem(&item);
        }
    }
    m_pModel->EndResetTree(true, true);
    if (!m_filterText.isEmpty())
        m_pModel->SetFilter(m_filterText);
}

void ViewPanel::on_Filter(QString text)
{
    // Kept because each later rebuild applies it again.
    m_filterText = text;
    m_pModel->SetFilter(text);
}

// ---- playing and sequences ------------------------------------------------------------

bool ViewPanel::AskInterval(int& interval)
{
    // The out parameter is written only after the dialog was accepted. An entry of 3 becomes 5,
    // while 12 stays 12.
    MultiSeqEditDlg dlg;
    if (dlg.exec() != QDialog::Accepted)
        return false;
    // An emptied box reads 0, which would step the sequence without pause.
    interval = qMax(dlg.GetInterval(), kMinInterval);
    return true;
}

// The rebuild comes before the signal, so callers must not use a TreeItem after this call. The
// signal hands on a reference to the caller's object, which both callers keep as a local.
void ViewPanel::PlayView(CViewBean& view)
{
    setCurView(view);
    emit play_view(view);
}

void ViewPanel::OnPlayView(QModelIndex& index)
{
    if (index.row() < 0 || index.column() < 0 || !index.model()) {
        UI_LOG(3, "Invalid index");
        return;
    }
    TreeItem* item = ItemOf(index);
    if (!item) {
        UI_LOG(4, "pItem is null");
        return;
    }
    // The node supplies only the id. The view is read anew from the library, and a nonzero result
    // ends the slot without playing.
    CViewBean view;
    if (CServiceManager::GetInstance()->ViewGetElement(item->bean.IdValue(), view) != 0)
        return;
    PlayView(view);
}

// Sorts clicks by node first and button second: "Default View" reacts to nothing, "Custom View" to
// add and sequence, and view nodes to menu, play and, for type 0 only, sequence.
void ViewPanel::on_pushTreeItemButton(long buttonId, QModelIndex& index)
{
    TreeItem* item = ItemOf(index);
    if (!item)
        return;
    // The node goes with the next rebuild; keep what is needed of it.
    const qint64 id = item->bean.IdValue();
    if (id == kDefaultGroupId)
        return;
    if (id == kCustomGroupId) {
        if (buttonId == kButtonAddView) {
            if (!m_bEditable)
                return;
            ViewConfigDlg dlg(nullptr, this);
            dlg.exec();
        } else if (buttonId == kButtonSequence) {
            // Collected before the interval dialog opens: its event loop can deliver a change
            // event, and the rebuild would free item and its children.
            QList<qint64> ids;
            for (const TreeItem* child : qAsConst(item->children))
                ids << child->bean.IdValue();
            int interval = 0;
            if (AskInterval(interval))
                emit seq_display_custom_views(ids, interval);
        }
        return;
    }
    if (buttonId == kButtonMenu) {
        if (!m_bEditable)
            return;
        // The actions belong to the panel and survive the deletion of the menu. Their slots,
        // OnEdit and OnDelete, work on the tree's current node and not on index.
        QMenu* menu = new QMenu;
        menu->addAction(m_pRenameAction);
        menu->addAction(m_pDeleteAction);
        menu->exec(QCursor::pos());
        delete menu;
        return;
    }
    if (buttonId != kButtonPlay && buttonId != kButtonSequence)
        return;
    CViewBean view;
    if (CServiceManager::GetInstance()->ViewGetElement(id, view) != 0)
        return;
    // A sequence click on a custom view falls through both branches and does nothing.
    if (buttonId == kButtonPlay) {
        PlayView(view);
    } else if (view.nType == 0) {
        int interval = 0;
        if (!AskInterval(interval))
            return;
        emit seq_display_default_view(view, interval);
        setCurView(view);
    }
}

void ViewPanel::OnMouseOverTreeButton(int buttonId)
{
    QString tip;
    switch (buttonId) {
    case kButtonMenu:
        tip = tr("Menu");
        break;
    case kButtonPlay:
        tip = tr("Play");
        break;
    case kButtonAddView:
        tip = tr("Add View");
        break;
    case kButtonSequence:
        tip = tr("Sequence Display");
        break;
    default:
        return;
    }
    QToolTip::showText(QCursor::pos(), tip);
}

// The "Custom View" group also raises the signal, so receivers that ask for the current id may get
// -2.
void ViewPanel::on_treeView_clicked(QModelIndex /*index*/)
{
    TreeItem* item = ui->treeView->GetCurrentItem();
    if (item && item->bean.IdValue() != kDefaultGroupId)
        emit selview_changed();
}

// ---- add, edit, rename, delete --------------------------------------------------------

void ViewPanel::on_btnAdd_clicked()
{
    if (!m_bEditable)
        return;
    ViewConfigDlg dlg(nullptr, this);
    dlg.exec();
}

TreeItem* ViewPanel::CurrentCustomView() const
{
    TreeItem* item = ui->treeView->GetCurrentItem();
    if (!item) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(0, tr("Please select one item.")));
        return nullptr;
    }
    // Group rows sit directly below the root and give null without a notice. Past this test the
    // parent is a group, so its id tells default views from custom ones.
    if (!item->parent || m_pModel->IsRoot(item->parent))
        return nullptr;
    if (item->parent->bean.IdValue() == kDefaultGroupId) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(0, tr("Cannot edit or delete a default view.")));
        return nullptr;
    }
    return item;
}

void ViewPanel::on_btnEdit_clicked()
{
    if (!m_bEditable)
        return;
    TreeItem* item = CurrentCustomView();
    if (!item)
        return;
    // The dialog works on this copy, not on item, since a change event handled while it is open
    // may free the node. The copy outlives the dialog because exec() returns only after closing.
    CViewBean view;
    const int rc = CServiceManager::GetInstance()->ViewGetElement(item->bean.IdValue(), view);
    if (rc != 0) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(0, TxtErrCode::GetInstance()->GetErrorText(rc)));
        return;
    }
    ViewConfigDlg dlg(&view, this);
    dlg.exec();
}

void ViewPanel::on_btnDel_clicked()
{
    OnDelete();
}

void ViewPanel::OnEdit()
{
    if (!m_bEditable)
        return;
    TreeItem* item = ui->treeView->GetCurrentItem();
    if (!item)
        return;
    // The node may go while the dialog is open; keep its id.
    const qint64 id = item->bean.IdValue();
    GroupInfo dlg(this);
    dlg.setWindowTitle(tr("Edit View Name"));
    dlg.SetGroupName(item->bean.name);
    if (dlg.exec() != QDialog::Accepted)
        return;
    // Read only after the dialog has closed, so the write changes the name on the library's latest
    // state and keeps other fields that changed in the meantime.
    CViewBean view;
    if (CServiceManager::GetInstance()->ViewGetElement(id, view) != 0)
        return;
    view.strName = dlg.GetGroupName().toStdString();
    const int rc = CServiceManager::GetInstance()->ViewModifyElement(view);
    if (rc != 0)
        PopInfo::GetInstance()->ShowMsg(PopMsg(0, TxtErrCode::GetInstance()->GetErrorText(rc)));
    else
        PopInfo::GetInstance()->ShowMsg(PopMsg(1, tr("View modified successfully.")));
}

// Serves both the bar's button and the menu action, hence its own check of m_bEditable.
void ViewPanel::OnDelete()
{
    if (!m_bEditable)
        return;
    TreeItem* item = CurrentCustomView();
    if (!item)
        return;
    // The node may go while the question is open; keep its id.
    const qint64 id = item->bean.IdValue();
    if (MyMessagBox::ShowMessage(1, tr("Do you want to delete it?")) != QDialog::Accepted)
        return;
    // The library deletes in batches, so a single id travels as a list of one. Failure can show in
    // two places, the return code of the call and nResult of the entry, and both must be 0 before
    // delete_view is emitted.
    std::list<CBatchTaskResult> results(1);
    results.front().lId = id;
    const int rc = CServiceManager::GetInstance()->ViewDelElements(results);
    if (rc != 0) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(0, TxtErrCode::GetInstance()->GetErrorText(rc)));
        return;
    }
    if (results.front().nResult != 0) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(0, TxtErrCode::GetInstance()->GetErrorText(results.front().nResult)));
        return;
    }
    emit delete_view(id);
}

// ---- library events -------------------------------------------------------------------

void ViewPanel::Update(CEventBean& event)
{
    if (event.nType != SvcEvent::Views::kChanged)
        return;
    // The caller's event is only borrowed for this call, while the slot runs later, so it needs a
    // copy of its own.
    auto* copy = new CEventBean(event);
    {
        // Inserted before the emit: otherwise the GUI thread could handle and free the copy first,
        // and the late insert would leave a dangling pointer for the destructor to delete again.
        // The lock is released before the signal goes out.
        QMutexLocker lock(&m_pendingMutex);
        m_pendingEvents.insert(copy);
    }
    emit report_event(copy);
}

// Takes the copy out of the set first, which makes this slot its sole owner. The event's content
// is not read, as any change leads to a full rebuild.
void ViewPanel::OnEventReport(CEventBean* event)
{
    {
        QMutexLocker lock(&m_pendingMutex);
        m_pendingEvents.remove(event);
    }
    InitTree();
    delete event;
}
