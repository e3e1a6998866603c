/*
 * Fills a tree with one wall's scenes and turns clicks on it into signals for the owner. SetWall
 * stores the wall id that Refresh then uses to read the scenes and rebuild the model. Change
 * notices enter through Update, which queues a heap copy to OnEventReport, and that reloads the
 * list. The mutex-guarded pending set records which copies are still unhandled, so that either the
 * handler or the destructor frees each one.
 */
#include "wall_scene_panel.h"

#include <QCursor>
#include <QMutexLocker>
#include <QToolTip>

#include "client_codes.h"
#include "my_messag_box.h"
#include "pop_info.h"
#include "tree_item.h"
#include "tree_model.h"
#include "tree_view_ex.h"
#include "ui_wall_scene_panel.h"
// Declares the event pointer's meta type, which the constructor registers.
#include "svc_events.h"
#include "video_types.h"

namespace {

const int kSceneStartButton = 0;
const char* const kSceneStartIcon = ":/pic/button/play_normal.png";
const char* const kSceneStartHoverIcon = ":/pic/button/play_active.png";

} // namespace

WallScenePanel::WallScenePanel(QWidget* parent) : QWidget(parent), ui(new Ui::WallScenePanel)
{
    // A queued connection can only carry argument types known to Qt's meta-type system;
    // report_event passes this pointer.
    qRegisterMetaType<CEventBean*>("CEventBean*");
    qRegisterMetaType<COMMON_ID>("COMMON_ID");
    ui->setupUi(this);
    // Renaming must stay after setupUi, which connects the on_btn..._clicked slots by the object
    // names it has just assigned.
    ui->frame->setObjectName(QStringLiteral("ScenePanelFrame"));
    ui->btnAdd->setObjectName(QStringLiteral("ScenebtnAdd"));
    ui->btnEdit->setObjectName(QStringLiteral("ScenebtnEdit"));
    ui->btnDel->setObjectName(QStringLiteral("ScenebtnDel"));
    ui->btnAdd->setToolTip(tr("Add"));
    ui->btnEdit->setToolTip(tr("Edit"));
    ui->btnDel->setToolTip(tr("Delete"));

    connect(ui->treeView, &TreeViewEx::click_left_button, this, &WallScenePanel::On_pushTreeItemButton);
    connect(ui->treeView, &TreeViewEx::mouse_over_button, this, &WallScenePanel::OnMouseOverTreeButton);
    connect(this, &WallScenePanel::report_event, this, &WallScenePanel::OnEventReport, Qt::QueuedConnection);
    connect(ui->oSearchEdit, &SearchEdit::input_changed, this, &WallScenePanel::OnFilter);

    m_pModel = new TreeModel(ui->treeView, false, false, false, false, 0, nullptr);
    ui->treeView->setModel(m_pModel);
    ui->treeView->SetDragMode(true, true, false);
    UpdateButtons();
    Svc()->AttachServiceEvent(this, SvcEvent::Walls::kGroup);
}

WallScenePanel::~WallScenePanel()
{
    // No notification may reach a panel that is going.
    Svc()->DetachServiceEvent(this, SvcEvent::Walls::kGroup);
    // The search box outlives this body; a focus change while it goes must not reach the model.
    disconnect(ui->oSearchEdit, nullptr, this, nullptr);
    delete m_pModel;
    delete ui;
    // Qt discards queued calls to a destroyed receiver, so copies still in the set would otherwise
    // leak.
    QMutexLocker lock(&m_pendingMutex);
    qDeleteAll(m_pendingEvents);
    m_pendingEvents.clear();
}

void WallScenePanel::SetWall(WALL_ID wall)
{
    m_wallId = wall;
    UpdateButtons();
    Refresh();
}

void WallScenePanel::SetButtonsDisabled(bool disabled)
{
    ui->btnAdd->setDisabled(disabled);
    ui->btnDel->setDisabled(disabled);
    ui->btnEdit->setDisabled(disabled);
}

// Goes by the wall id alone and so replaces whatever SetButtonsDisabled was last told.
void WallScenePanel::UpdateButtons()
{
    SetButtonsDisabled(m_wallId == -1);
}

void WallScenePanel::Refresh()
{
    // The current scene and the filter stay on a reload.
    m_pModel->BeginResetTree(true);
    // A failing call is not reported: the list shows what it left.
    m_scenes.clear();
    Svc()->VideoWallGetSceneList(m_wallId, m_scenes);
    const QList<TreeItemButton> buttons{TreeItemButton(kSceneStartButton, QLatin1String(kSceneStartIcon))};
    const QStringList hoverIcons{QLatin1String(kSceneStartHoverIcon)};
    for (const CVideoWallSceneInfo& scene : m_scenes) {
        TreeItem item(nullptr);
        item.bean.id = qlonglong(scene.lSceneId);
        item.bean.name = QString::fromStdString(scene.strName);
        item.bean.nodeType = TREE_NODE_WALL_SCENE;
        item.SetButtons(buttons);
        item.SetButtonHoverIcons(hoverIcons);
        m_pModel->AddItem(&item);
    }
    m_pModel->EndResetTree(true, true);
}

COMMON_ID WallScenePanel::SelectedScene()
{
    TreeItem* item = ui->treeView->GetCurrentItem();
    if (!item) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(1, tr("Please select a scene.")));
        return -1;
    }
    return item->bean.IdValue();
}

void WallScenePanel::On_pushTreeItemButton(long button, QModelIndex& index)
{
    if (button != kSceneStartButton)
        return;
    auto* item = static_cast<TreeItem*>(index.internalPointer());
    if (!item)
        return;
    // The scene id is read before Refresh, since the rebuild may leave item and index pointing at
    // removed rows.
    emit switch_scene(item->bean.IdValue());
    Refresh();
}

void WallScenePanel::OnMouseOverTreeButton(int button)
{
    if (button == kSceneStartButton)
        QToolTip::showText(QCursor::pos(), tr("Start"));
}

void WallScenePanel::on_btnAdd_clicked()
{
    emit add_scene(m_pModel->rowCount());
}

void WallScenePanel::on_btnEdit_clicked()
{
    const COMMON_ID scene = SelectedScene();
    if (scene != -1)
        emit edit_scene(scene);
}

void WallScenePanel::on_btnDel_clicked()
{
    // Fetched before the question, so a reload while it is open cannot change which scene is
    // deleted.
    const COMMON_ID scene = SelectedScene();
    if (scene == -1)
        return;
    if (MyMessagBox::ShowMessage(1, tr("Do you want to delete it?")) == 1)
        emit del_scene(scene);
}

void WallScenePanel::OnFilter(QString text)
{
    m_pModel->SetFilter(text);
}

void WallScenePanel::Update(CEventBean* event)
{
    // Read once, so both tests below see the same wall even if SetWall runs meanwhile.
    const qint64 wall = m_wallId;
    if (!event || wall == -1 || event->nType != SvcEvent::Walls::kScenes || event->w1 != wall)
        return;
    auto* copy = new CEventBean(*event);
    {
        // The copy must be in the set before the signal goes out. Otherwise the handler could
        // remove nothing and free it, and the later insert would leave a dangling pointer for the
        // destructor to delete again.
        QMutexLocker lock(&m_pendingMutex);
        m_pendingEvents.insert(copy);
    }
    emit report_event(copy);
}

// Taking the copy out of the set makes this method its sole owner. A notice queued before a change
// of wall just reloads the current wall's list.
void WallScenePanel::OnEventReport(CEventBean* event)
{
    {
        QMutexLocker lock(&m_pendingMutex);
        m_pendingEvents.remove(event);
    }
    Refresh();
    delete event;
}
