/*
 * Lists the face libraries of one kind and tells the page through query_lib which one to show.
 * RefreshTree rebuilds the rows from the service, each with a mark for whether monitoring uses the
 * library. Adding, renaming and deleting only send a request; the rows change when the service's
 * event comes back, copied in Update and handled on the GUI thread in OnReportEvent. m_nCurLibId
 * holds the library last opened, so that its removal can be passed on as well.
 */
#include "face_lib_list.h"

#include <QCursor>
#include <QToolTip>
#include <list>

#include "face_lib_dlg.h"
#include "my_messag_box.h"
#include "pop_info.h"
#include "svc_events.h"
#include "svc_face.h"
#include "tree_item.h"
#include "tree_model.h"
#include "txt_err_code.h"
#include "ui_face_lib_list.h"

namespace {

// The w2 value of a library event that makes OnReportEvent close the opened library.
const int kLibGone = 1;
const int kMarkInUse = 0;
const int kMarkNotInUse = 1;

} // namespace

FaceLibList::FaceLibList(QWidget* parent) : QWidget(parent), ui(new Ui::FaceLibList)
{
    ui->setupUi(this);
    ui->frame->setObjectName(QStringLiteral("PanelBorderTopBottom"));
    // Renamed after setupUi, which has connected the on_btn..._clicked slots by the form's names.
    ui->btnAdd->setObjectName(QStringLiteral("ScenebtnAdd"));
    ui->btnEdit->setObjectName(QStringLiteral("ScenebtnEdit"));
    ui->btnDel->setObjectName(QStringLiteral("ScenebtnDel"));
    m_pModel = new TreeModel(ui->treeView, false, false, false, true, 0, nullptr);
    ui->treeView->setModel(m_pModel);
    connect(this, &FaceLibList::report_event, this, &FaceLibList::OnReportEvent, Qt::QueuedConnection);
    connect(ui->treeView, &TreeViewEx::click_left_button, this, &FaceLibList::on_pushTreeItemButton);
    connect(ui->treeView, &TreeViewEx::mouse_over_button, this, &FaceLibList::OnMouseOverTreeButton);
    CServiceManager::GetInstance()->AttachServiceEvent(this, SvcEvent::FaceLibs::kGroup);
    // Task events matter too: a monitoring task can change a library's in-use mark while the
    // library itself stays the same.
    CServiceManager::GetInstance()->AttachServiceEvent(this, SvcEvent::FaceTasks::kGroup);
}

FaceLibList::~FaceLibList()
{
    CServiceManager::GetInstance()->DetachServiceEvent(this, SvcEvent::FaceLibs::kGroup);
    CServiceManager::GetInstance()->DetachServiceEvent(this, SvcEvent::FaceTasks::kGroup);
    // The view lets go of the model before it is deleted, as the view itself lives on until the
    // base class destructor.
    ui->treeView->setModel(nullptr);
    delete m_pModel;
    m_pModel = nullptr;
    delete ui;
    // These copies were queued but not handled; Qt drops queued calls to a destroyed receiver, so
    // nobody else would free them.
    qDeleteAll(m_pendingEvents);
}

void FaceLibList::SetLibType(int type)
{
    m_nLibType = type;
    // The rows of another kind have nothing in common with the old ones, so no tree state is kept.
    RefreshTree(false);
}

void FaceLibList::HideButtons()
{
    ui->btnAdd->hide();
    ui->btnEdit->hide();
    ui->btnDel->hide();
}

void FaceLibList::RefreshTree(bool keepState)
{
    CServiceManager* svc = CServiceManager::GetInstance();
    m_pModel->BeginResetTree(keepState);
    std::list<CFaceLibInfo> libs;
    svc->FaceGetLib(m_nLibType, libs);
    for (const CFaceLibInfo& lib : libs) {
        CTreeItemBean bean;
        bean.id = QVariant(int(lib.lId));
        bean.name = QString::fromUtf8(lib.strName.c_str());
        TreeItem item;
        item.SetBean(bean);
        item.icon = QStringLiteral(":/pic/widget/folder_unexpand.png");
        // Asked once per rebuild, so the mark is as recent as the last event that led here.
        if (svc->isFaceLibMonitor(lib.lId))
            item.SetButtons({TreeItemButton(kMarkInUse, QStringLiteral(":/pic/button/monitor.png"))});
        else
            item.SetButtons({TreeItemButton(kMarkNotInUse, QStringLiteral(":/pic/button/dismonitor.png"))});
        m_pModel->AddItem(&item);
    }
    m_pModel->EndResetTree(false, keepState);
}

void FaceLibList::on_pushTreeItemButton(long buttonId, QModelIndex& index)
{
    Q_UNUSED(buttonId);
    TreeItem* item = index.isValid() ? static_cast<TreeItem*>(index.internalPointer()) : nullptr;
    if (!item)
        return;
    // Whichever button was pressed, the row's library is opened; the mark has no action of its
    // own.
    m_nCurLibId = int(item->bean.IdValue());
    emit query_lib(m_nCurLibId);
}

void FaceLibList::OnMouseOverTreeButton(int buttonId)
{
    if (buttonId == kMarkInUse)
        QToolTip::showText(QCursor::pos(), tr("In Use"));
    else if (buttonId == kMarkNotInUse)
        QToolTip::showText(QCursor::pos(), tr("Not In Use"));
}

void FaceLibList::on_btnAdd_clicked()
{
    CFaceLibInfo lib;
    lib.nType = m_nLibType;
    FaceLibDlg dlg(lib, this);
    dlg.exec();
}

int FaceLibList::SelectedLibId()
{
    // Takes the tree's current row, not m_nCurLibId, which changes only on a click or a removal.
    // Without a usable row the message is shown here and callers just return on 0.
    const int id = int(CTreeItemBean::IdValue(m_pModel->GetCurrentId()));
    if (id <= 0) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(1, tr("Please select a library.")));
        return 0;
    }
    return id;
}

void FaceLibList::on_btnEdit_clicked()
{
    const int id = SelectedLibId();
    if (id <= 0)
        return;
    CFaceLibInfo lib;
    // Read afresh, so the dialog starts from the service's record and not from the row's text.
    const int ret = CServiceManager::GetInstance()->FaceGetLibInfo(id, lib);
    if (ret != 0) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(0, TxtErrCode::GetInstance()->GetErrorText(ret)));
        return;
    }
    FaceLibDlg dlg(lib, this);
    dlg.exec();
}

void FaceLibList::on_btnDel_clicked()
{
    const int id = SelectedLibId();
    if (id <= 0)
        return;
    if (MyMessagBox::ShowMessage(1, tr("Do you want to delete it?")) != 1)
        return;
    const int ret = CServiceManager::GetInstance()->FaceDeleteLib(id);
    if (ret != 0)
        PopInfo::GetInstance()->ShowMsg(PopMsg(0, TxtErrCode::GetInstance()->GetErrorText(ret)));
}

void FaceLibList::Update(CEventBean* event)
{
    if (!event || (event->nType != SvcEvent::FaceLibs::kLibs && event->nType != SvcEvent::FaceTasks::kChanged))
        return;
    // A plain copy is enough, since the handler reads only the type, w1 and w2.
    auto* copy = new CEventBean(*event);
    {
        QMutexLocker lock(&m_pendingMutex);
        m_pendingEvents.insert(copy);
    }
    emit report_event(copy);
}

void FaceLibList::OnReportEvent(CEventBean* event)
{
    if (!event)
        return;
    {
        QMutexLocker lock(&m_pendingMutex);
        m_pendingEvents.remove(event);
    }
    // With library 7 open, a removal event carrying 7 in w1 sends -1 and the page empties itself.
    // Other events only rebuild the rows.
    if (event->nType == SvcEvent::FaceLibs::kLibs && event->w2 == kLibGone && event->w1 == m_nCurLibId) {
        m_nCurLibId = -1;
        emit query_lib(-1);
    }
    // Keeps the tree's state, as this rebuild was not started by the user.
    RefreshTree(true);
    delete event;
}
