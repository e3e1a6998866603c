/*
 * Edits one decoder record through a form: the constructor fills in the stored credentials,
 * SetDeviceInfo chooses add or edit, and the OK handler checks the fields before sending the
 * record. SetDeviceInfo has to run before the dialog is shown, since it sets the button text and,
 * when adding, the default port. A refused check or a failed call leaves the dialog open, so the
 * input can be corrected and sent again.
 */
#include "dev_decoder_info.h"

#include <QPushButton>

#include "client_codes.h"
#include "dev_credentials.h"
#include "device_gone.h"
#include "dialog_title.h"
#include "pop_info.h"
#include "text_fit.h"
#include "txt_err_code.h"
#include "ui_dev_decoder_info.h"

namespace {

const int kDcNameMax = 64;
const int kDcUserMax = 32;
const int kDcPortMin = 1;
const int kDcPortMax = 65535;
const int kDcDefaultPort = 82;
const int kDcKind = 1;
const int kDcTypeCode = 130;
const int kDcAddrType = 1;

void DcNotice(int type, const QString& text)
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(type, text, std::string(), -1, std::string()));
}

} // namespace

DevDecoderInfo::DevDecoderInfo(QWidget* parent) : DialogEx(parent), ui(new Ui::DevDecoderInfo)
{
    ui->setupUi(this);
    ui->oDcNameEdit->SetEditType(1, kDcNameMax, 1);
    ui->oDcPortEdit->SetNumberRange(kDcPortMax, kDcPortMin);
    ui->oDcUserNameEdit->SetEditType(3, kDcUserMax, 1);
    ui->oDcPasswordEdit->SetEditType(4, kDcUserMax, 0);
    ui->ipWidget->setFocusPolicy(Qt::StrongFocus);
    for (CustomEdit* edit : std::initializer_list<CustomEdit*>{ui->oDcNameEdit, ui->ipWidget, ui->oDcPortEdit, ui->oDcUserNameEdit, ui->oDcPasswordEdit})
        LetLineEditHoldALine(edit);
    ui->addBtn->setObjectName(QStringLiteral("btnPublic"));
    ui->CancleBtn->setObjectName(QStringLiteral("btnCancel"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    m_pTitle->GetMaxButton()->hide();
    // The group has to be set before LoadUserInfo, which reads both credentials under it.
    m_group = QStringLiteral("DecoderUserInfo");
    LoadUserInfo();
}

DevDecoderInfo::~DevDecoderInfo()
{
    delete ui;
}

void DevDecoderInfo::LoadUserInfo()
{
    ui->oDcUserNameEdit->setText(DataConfigIni::Read(m_group, DevCredentials::UserKey(), QString()).toString());
    ui->oDcPasswordEdit->setText(DataConfigIni::ReadPassword(m_group, DevCredentials::PasswordKey()));
}

void DevDecoderInfo::SaveUserInfo()
{
    DevCredentials::Save(m_group, DevCredentials::UserKey(), DevCredentials::PasswordKey(), ui->oDcUserNameEdit->text(),
        ui->oDcPasswordEdit->text());
}

// User name and password are not taken from the record. Both fields keep what the constructor
// loaded from the settings, and that is what an edit sends unless the operator types something
// else.
void DevDecoderInfo::SetDeviceInfo(const CDeviceBean* device)
{
    if (!device) {
        m_bEdit = false;
        ui->oDcPortEdit->setText(QString::number(kDcDefaultPort));
        ui->addBtn->setText(tr("Add"));
        return;
    }
    ui->oDcNameEdit->setText(QString::fromUtf8(device->strName.c_str()));
    ui->ipWidget->setText(QString::fromUtf8(device->strAddress.c_str()));
    ui->oDcPortEdit->setText(QString::number(device->nPort));
    // The whole record is kept, so an edit sends back the fields that have no input here, among
    // them the id that the deletion check uses.
    m_device = *device;
    m_bEdit = true;
    ui->addBtn->setText(tr("OK"));
}

void DevDecoderInfo::on_addBtn_clicked()
{
    // A device deleted meanwhile is told first: nothing the operator fills in would be saved.
    if (m_bEdit && DeviceGone::Told(m_device.lId)) {
        reject();
        return;
    }
    if (ui->oDcNameEdit->text().isEmpty()) {
        DcNotice(0, tr("The device name cannot be empty."));
        return;
    }
    if (ui->ipWidget->text().isEmpty()) {
        DcNotice(0, tr("The IP/domain cannot be empty."));
        return;
    }
    if (!ui->ipWidget->HasAddressOrDomain()) {
        DcNotice(0, TxtErrCode::GetInstance()->GetErrorText(kInvalidIpCode));
        return;
    }
    if (ui->oDcUserNameEdit->text().isEmpty()) {
        DcNotice(0, tr("The username cannot be empty."));
        return;
    }
    // An emptied port would be stored as 0.
    if (ui->oDcPortEdit->text().isEmpty()) {
        DcNotice(1, tr("The port must be from %1 to %2.").arg(kDcPortMin).arg(kDcPortMax));
        return;
    }
    // Members are written only after every check has passed, so a refused input leaves m_device as
    // it was.
    m_device.strName = ui->oDcNameEdit->text().toUtf8().toStdString();
    m_device.strAddress = ui->ipWidget->text().toUtf8().toStdString();
    m_device.nPort = ui->oDcPortEdit->text().toInt();
    m_device.strUser = ui->oDcUserNameEdit->text().toUtf8().toStdString();
    m_device.strPassword = ui->oDcPasswordEdit->text().toUtf8().toStdString();
    m_device.nCategory = kDcKind;
    m_device.nType = kDcTypeCode;
    m_device.nAddrType = kDcAddrType;
    // The call gets a local copy, so whatever it does to the record, m_device keeps the entered
    // values for another try.
    CDeviceBean record = m_device;
    const int rc = m_bEdit ? Svc()->DevModifyElement(record) : Svc()->DevAddElement(record, -1);
    if (rc != 0) {
        ShowFailure(rc);
        return;
    }
    // Reached only when the call returned 0, so credentials of a failed attempt never replace the
    // remembered ones.
    SaveUserInfo();
    accept();
}

void DevDecoderInfo::on_CancleBtn_clicked()
{
    reject();
}
