/*
 * Lets the user change the keyboard number and stream type of one camera entry. The caller fills
 * the dialog with SetCameraInfo before running it; OK validates the number, emits the edited
 * record and then accepts. The dialog stores nothing in the service itself, so saving is left to
 * the receiver of the signal.
 */
#include "keyboard_cam_modify_dlg.h"

#include <QListView>

#include "camera_info_model_ex.h"
#include "client_codes.h"
#include "keyboard_common.h"
#include "svc_manager.h"
#include "ui_keyboard_cam_modify_dlg.h"

namespace {

const int kMaxCameraNumber = 99999999;

} // namespace

KeyboardCamModifyDlg::KeyboardCamModifyDlg(QWidget* parent) : DialogEx(parent), ui(new Ui::KeyboardCamModifyDlg)
{
    ui->setupUi(this);
    ui->keyboardCode->SetNumberRange(kMaxCameraNumber, 1);
    ui->keyboardCode->KeepOutOfRange();
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setWindowTitle(tr("Edit Item"));
    // Renamed only after setupUi, which connects the on_..._clicked slots by object name; renaming
    // btnOK earlier would leave its slot unconnected.
    ui->btnCancel->setObjectName(QStringLiteral("btnCancel"));
    ui->btnOK->setObjectName(QStringLiteral("btnPublic"));
    ui->camName->setObjectName(QStringLiteral("editPublic"));
    ui->cbxStreamType->setView(new QListView(ui->cbxStreamType));
}

KeyboardCamModifyDlg::~KeyboardCamModifyDlg()
{
    delete ui;
}

void KeyboardCamModifyDlg::SetCameraInfo(const CNetKBCameraInfo& info, const QList<int>& numbers)
{
    ui->keyboardCode->setText(QString::number(info.nKeyNo));
    m_cameraId = info.lCameraId;
    CCameraBean camera;
    Svc()->GroupGetCamera(info.lCameraId, camera);
    ui->camName->setText(QString::fromUtf8(camera.strName.c_str()));
    m_numbers = numbers;
    m_initialNumber = info.nKeyNo;

    // Stays 0 if the query fills in nothing, which offers stream 0 alone. A count of 2 offers 0
    // and 1, a count of 3 offers 0 to 2.
    int streams = 0;
    Svc()->DevGetMaxStreamNum(Keyboard::DevicePart(info.lCameraId), streams);
    ui->cbxStreamType->clear();
    ui->cbxStreamType->addItem(CameraInfoModelEx::StreamText(0));
    if (streams == 3 || streams == 2)
        ui->cbxStreamType->addItem(CameraInfoModelEx::StreamText(1));
    if (streams == 3)
        ui->cbxStreamType->addItem(CameraInfoModelEx::StreamText(2));
    // A stored type the device does not offer, such as 2 with two streams, leaves the first item
    // selected.
    if (info.nStreamType >= 0 && info.nStreamType < ui->cbxStreamType->count())
        ui->cbxStreamType->setCurrentIndex(info.nStreamType);
}

void KeyboardCamModifyDlg::on_btnOK_clicked()
{
    const int number = Keyboard::TypedNumber(ui->keyboardCode, tr("Please enter a keyboard number."),
        tr("The keyboard number must be from %1 to %2.").arg(1).arg(kMaxCameraNumber),
        tr("The keyboard number already exists. Please try again."), m_initialNumber, m_numbers);
    if (number < 0)
        return;
    CNetKBCameraInfo info;
    info.nKeyNo = number;
    // The item index is the stream type, so items must be added in the order 0, 1, 2.
    info.nStreamType = ui->cbxStreamType->currentIndex();
    info.lCameraId = m_cameraId;
    emit sendCurrentCamInfo(info);
    accept();
}

void KeyboardCamModifyDlg::on_btnCancel_clicked()
{
    close();
}
