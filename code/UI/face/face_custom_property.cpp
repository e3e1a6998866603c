/*
 * Shows the custom attributes held by the service as tree rows and turns clicks on their buttons
 * into service edits. An edit does not touch the tree itself: the service's properties event
 * reaches Update, which queues a copy to OnReportEvent, and that reloads the whole list. Both
 * share the set of queued copies under a mutex, and the destructor frees what is left in it.
 */
#include "face_custom_property.h"

#include <QCursor>
#include <QToolTip>
#include <list>

#include "face_custom_property_dlg.h"
#include "pop_info.h"
#include "svc_events.h"
#include "svc_face.h"
#include "tree_item.h"
#include "tree_model.h"
#include "txt_err_code.h"
#include "ui_face_custom_property.h"

namespace {

const int kBtnEdit = 0;
const int kBtnEnable = 1;
const int kBtnDisable = 2;

} // namespace

FaceCustomProperty::FaceCustomProperty(QWidget* parent) : QWidget(parent), ui(new Ui::FaceCustomProperty)
{
    ui->setupUi(this);
    m_pModel = new TreeModel(ui->treeView, false, false, false, true, 0, nullptr);
    ui->treeView->setModel(m_pModel);
    LoadList();
    connect(ui->treeView, &TreeViewEx::click_left_button, this, &FaceCustomProperty::on_pushTreeItemButton);
    connect(ui->treeView, &TreeViewEx::mouse_over_button, this, &FaceCustomProperty::OnMouseOverTreeButton);
    connect(this, &FaceCustomProperty::report_event, this, &FaceCustomProperty::OnReportEvent, Qt::QueuedConnection);
    // Attached last, so the model and the queued connection are in place when events start to
    // arrive.
    CServiceManager::GetInstance()->AttachServiceEvent(this, SvcEvent::FaceLibs::kGroup);
}

FaceCustomProperty::~FaceCustomProperty()
{
    // Detached first, so no more copies are queued while the rest is torn down. The view lets go
    // of the model before the model is deleted.
    CServiceManager::GetInstance()->DetachServiceEvent(this, SvcEvent::FaceLibs::kGroup);
    ui->treeView->setModel(nullptr);
    delete m_pModel;
    m_pModel = nullptr;
    delete ui;
    qDeleteAll(m_pendingEvents);
}

void FaceCustomProperty::Refresh()
{
    LoadList();
}

void FaceCustomProperty::LoadList()
{
    m_pModel->ClearTree(false);
    std::list<CCustomProperty> props;
    CServiceManager::GetInstance()->GetAllCustomProperty(props);
    for (const CCustomProperty& prop : props) {
        CTreeItemBean bean;
        // The id is kept as an int and widened again on a click, so it must fit into one.
        bean.id = QVariant(int(prop.lId));
        bean.name = QString::fromUtf8(prop.strName.c_str());
        TreeItem item;
        item.SetBean(bean);
        QList<TreeItemButton> buttons{TreeItemButton(kBtnEdit, QStringLiteral(":/pic/button/edit_normal.png"))};
        QStringList hover{QStringLiteral(":/pic/button/edit_active.png")};
        // The second button offers the opposite of the present state: nEnable 1 gives Disable, 0
        // gives Enable. The hover icons are appended in the order of the buttons.
        if (prop.nEnable != 0) {
            buttons << TreeItemButton(kBtnDisable, QStringLiteral(":/pic/button/disable_normal.png"));
            hover << QStringLiteral(":/pic/button/disable_active.png");
        } else {
            buttons << TreeItemButton(kBtnEnable, QStringLiteral(":/pic/button/enable_normal.png"));
            hover << QStringLiteral(":/pic/button/enable_active.png");
        }
        item.SetButtons(buttons);
        item.SetButtonHoverIcons(hover);
        m_pModel->AddItem(&item);
    }
    m_pModel->ResetView();
}

void FaceCustomProperty::on_pushTreeItemButton(long buttonId, QModelIndex& index)
{
    const TreeItem* item = index.isValid() ? static_cast<TreeItem*>(index.internalPointer()) : nullptr;
    if (!item)
        return;
    CServiceManager* svc = CServiceManager::GetInstance();
    CCustomProperty prop;
    // Reads the attribute afresh, so an edit starts from the service's values and not from those
    // in the row.
    int ret = svc->FaceGetPropertyInfo(static_cast<long long>(int(item->bean.IdValue())), prop);
    if (ret != 0) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(0, TxtErrCode::GetInstance()->GetErrorText(ret)));
        return;
    }
    // From here on only prop is used: an event handled while the dialog runs may rebuild the tree
    // that item points into.
    if (buttonId == kBtnEdit) {
        FaceCustomPropertyDlg dlg(prop, this);
        dlg.exec();
    } else if (buttonId == kBtnEnable || buttonId == kBtnDisable) {
        prop.nEnable = buttonId == kBtnEnable ? 1 : 0;
        ret = svc->FaceEditProperty(prop);
        if (ret != 0)
            PopInfo::GetInstance()->ShowMsg(PopMsg(0, TxtErrCode::GetInstance()->GetErrorText(ret)));
    }
}

void FaceCustomProperty::OnMouseOverTreeButton(int buttonId)
{
    QString text;
    if (buttonId == kBtnEdit)
        text = tr("Edit");
    else if (buttonId == kBtnEnable)
        text = tr("Enable");
    else if (buttonId == kBtnDisable)
        text = tr("Disable");
    if (!text.isEmpty())
        QToolTip::showText(QCursor::pos(), text);
}

void FaceCustomProperty::Update(CEventBean* event)
{
    if (!event || event->nType != SvcEvent::FaceLibs::kProperties)
        return;
    // The signal is handled after this call returns, so it carries a copy. The copy enters the set
    // before the emit, so that OnReportEvent finds it there.
    auto* copy = new CEventBean(*event);
    {
        QMutexLocker lock(&m_pendingMutex);
        m_pendingEvents.insert(copy);
    }
    emit report_event(copy);
}

void FaceCustomProperty::OnReportEvent(CEventBean* event)
{
    if (!event)
        return;
    {
        QMutexLocker lock(&m_pendingMutex);
        // Taken out of the set before the delete, else the destructor would free it a second time.
        m_pendingEvents.remove(event);
    }
    LoadList();
    delete event;
}
