/*
 * Keeps a table of camera entries in step with the service. The page owns m_records and the model
 * reads the same list through a pointer, so each change to the list is followed by a model
 * refresh. Changes reported by the service reach Update, which only queues a signal; refreshSlot
 * then reloads everything. Add, delete and edit go through dialogs and work on the ticked numbers,
 * not on the view's selection.
 */
#include "keyboard_camera_cfg.h"

#include <QHeaderView>
#include <QIcon>

#include "camera_info_model_ex.h"
#include "client_codes.h"
#include "keyboard_cam_modify_dlg.h"
#include "keyboard_common.h"
#include "keyboard_device_dlg.h"
#include "my_messag_box.h"
#include "svc_manager.h"
#include "ui_keyboard_camera_cfg.h"

namespace {
const long long kCameraKind = 2;
}

KeyboardCameraCfg::KeyboardCameraCfg(QWidget* parent) : QWidget(parent), ui(new Ui::KeyboardCameraCfg)
{
    ui->setupUi(this);
    ui->oAddCameraInfo->SetIcons(QStringLiteral(":/pic/button/add_normal.png"), QString(), QString());
    ui->oModifyCameraInfo->SetIcons(QStringLiteral(":/pic/button/edit_normal.png"), QString(), QString());
    ui->oDelCameraInfo->SetIcons(QStringLiteral(":/pic/button/del_normal.png"), QString(), QString());

    m_model = new CameraInfoModelEx(ui->cameraTableView, &m_records, this);
    // Remembers the name column, so every refresh sorts by camera name.
    m_model->sort(2, Qt::AscendingOrder);
    Keyboard::SetupTable(ui->cameraTableView, m_model, {25, 100, 200, 150});

    connect(ui->cameraTableView, &QAbstractItemView::entered, this, &KeyboardCameraCfg::mouseEnterCameraInfoView);
    connect(ui->cameraTableView->horizontalHeader(), &QHeaderView::sectionPressed, this,
            &KeyboardCameraCfg::onCameraInfoViewHeaderClicked);
    connect(ui->oCameraInfoSearch, &SearchEdit::input_changed, this, &KeyboardCameraCfg::onFilter);
    // Queued, because Update runs on a library thread while the records and widgets may only be
    // touched on the page's own thread.
    connect(this, &KeyboardCameraCfg::sendRefresh, this, &KeyboardCameraCfg::refreshSlot, Qt::QueuedConnection);

    ui->cameraTitle->setText(tr("Camera Relation"));
    LoadCameraInfo();
    Svc()->NetKBAttachDeviceUpdateEvent(this);
}

KeyboardCameraCfg::~KeyboardCameraCfg()
{
    // Detached first, so that no event arrives while the page is being torn down. The view then
    // lets go of the model before it is deleted, and ui goes last because the view belongs to it.
    Svc()->NetKBDetachDeviceUpdateEvent(this);
    ui->cameraTableView->setModel(nullptr);
    delete m_model;
    m_model = nullptr;
    delete ui;
}

void KeyboardCameraCfg::Update(CEventBean& event)
{
    // Events of other kinds are dropped without a reload.
    if (event.w3 == kCameraKind)
        emit sendRefresh();
}

void KeyboardCameraCfg::LoadCameraInfo()
{
    std::list<CNetKBCameraInfo> entries;
    const int rc = Svc()->NetKBGetCamera(entries);
    Keyboard::TakeEntries(m_records, rc, entries);
    m_model->Ticks().KeepListed();
    m_model->RefreshModel();
}

void KeyboardCameraCfg::refreshSlot()
{
    m_records.clear();
    LoadCameraInfo();
}

void KeyboardCameraCfg::on_oAddCameraInfo_clicked()
{
    Keyboard_Device_Dlg dlg(this);
    if (dlg.exec() != QDialog::Accepted)
        return;
    // The whole list is read again after the picker is accepted, rather than the new entries being
    // appended.
    m_records.clear();
    std::list<CNetKBCameraInfo> entries;
    Svc()->NetKBGetCamera(entries);
    m_records.append(QList<CNetKBCameraInfo>(entries.begin(), entries.end()));
    m_model->RefreshModel();
}

void KeyboardCameraCfg::on_oDelCameraInfo_clicked()
{
    if (m_model->Ticks().IsEmpty()) {
        Keyboard::Notice(0, tr("Please select one or more items."));
        return;
    }
    // The question is asked inside AtAnswer, and an empty result ends the deletion with nothing
    // removed.
    const QList<int> checked = m_model->Ticks().AtAnswer(
        [](int, int) { return MyMessagBox::ShowMessage(1, tr("Do you want to delete it?")) == 1; });
    if (checked.isEmpty())
        return;
    Keyboard::RemoveChecked(m_records, checked, [](int number) { return Svc()->NetKBRemoveCamera(number); });
    m_model->Ticks().Clear();
    m_model->RefreshModel();
}

void KeyboardCameraCfg::on_oModifyCameraInfo_clicked()
{
    const QList<int> checked = m_model->Ticks().Ids();
    // An edit needs exactly one ticked entry; none or several only bring up the notice.
    if (checked.size() != 1) {
        Keyboard::Notice(1, tr("Please select an item."));
        return;
    }
    KeyboardCamModifyDlg dlg(this);
    // The dialog emits before it accepts, and on the same thread, so m_editInfo is already filled
    // when exec returns.
    connect(&dlg, &KeyboardCamModifyDlg::sendCurrentCamInfo, this, &KeyboardCameraCfg::modifyCameraIno);
    CNetKBCameraInfo current;
    QList<int> numbers;
    // A negative row means the number is not in the list, and the edit is then not sent to the
    // service.
    const int row = Keyboard::FindEdited(m_records, checked.first(), current, numbers);
    dlg.SetCameraInfo(current, numbers);
    if (dlg.exec() == QDialog::Accepted && row >= 0) {
        // If the edit is not stored, the list is reloaded from the service so the table does not
        // show a guess.
        if (Keyboard::StoreEdit(m_records, row, m_editInfo, Svc()->NetKBModifyCamera(m_editInfo)))
            m_model->RefreshModel();
        else
            refreshSlot();
    }
    // Reached after a cancel too, so the tick never outlasts the dialog.
    m_model->Ticks().Clear();
}

void KeyboardCameraCfg::mouseEnterCameraInfoView(QModelIndex index)
{
    // Depends on the mouse tracking that SetupTable turns on; without it, entered fires only while
    // a button is held.
    m_model->SetHoverRow(index.row());
}

void KeyboardCameraCfg::onCameraInfoViewHeaderClicked(int column)
{
    if (column == 0)
        m_model->ToggleCheckAll();
}

void KeyboardCameraCfg::onFilter(QString text)
{
    m_model->FilterRows(text);
}

void KeyboardCameraCfg::modifyCameraIno(CNetKBCameraInfo info)
{
    m_editInfo = info;
}

void KeyboardCameraCfg::on_cameraTableView_doubleClicked(QModelIndex /*index*/)
{
    // The clicked index is not used: the edit applies to the ticked entry.
    on_oModifyCameraInfo_clicked();
}
