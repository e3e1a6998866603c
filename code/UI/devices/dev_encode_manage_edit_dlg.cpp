/*
 * Edits the data of one encoding device, or only the credentials when several are edited together.
 * The constructor fills the fields from the bean, OK checks them and stores the credentials in the
 * configuration, and the caller then collects the values with GetDeviceInfo. No device is modified
 * in the library here. The batch flag decides which rows are shown, which checks apply and which
 * configuration keys are written.
 */
#include "dev_encode_manage_edit_dlg.h"

#include <QPushButton>

#include "client_codes.h"
#include "dev_credentials.h"
#include "device_gone.h"
#include "dialog_title.h"
#include "pop_info.h"
#include "txt_err_code.h"
#include "ui_dev_encode_manage_edit_dlg.h"

namespace {

const int kEditAddrTypeDdns = 2;
const int kEditNameMax = 64;
const int kEditUserMax = 32;
const int kEditPortMin = 1;
const int kEditPortMax = 65535;

void Notice(int type, const QString& text)
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(type, text, std::string(), -1, std::string()));
}

} // namespace

// Only the id is kept from the bean, for the check on OK; the caller's device stays unchanged
// until it is passed to GetDeviceInfo.
DevEncodeManageEditDlg::DevEncodeManageEditDlg(CDeviceBean& device, QWidget* parent, bool batch)
    : DialogEx(parent), ui(new Ui::DevEncodeManageEditDlg), m_bBatch(batch), m_id(device.lId)
{
    ui->setupUi(this);
    const bool ddns = device.nAddrType == kEditAddrTypeDdns;
    ui->lblAddr->setText(ddns ? tr("Domain") : tr("IP/Domain"));
    // A dynamic-DNS device is edited without a port; the hidden field is still filled below, so
    // the old number survives.
    ui->lblPort->setVisible(!ddns);
    ui->portEdit->setVisible(!ddns);
    if (m_bBatch) {
        for (QWidget* w : {static_cast<QWidget*>(ui->label), static_cast<QWidget*>(ui->devNameEdit),
                 static_cast<QWidget*>(ui->lblAddr), static_cast<QWidget*>(ui->ipWidget),
                 static_cast<QWidget*>(ui->lblPort), static_cast<QWidget*>(ui->portEdit)})
            w->setVisible(false);
    }
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    ui->devNameEdit->SetEditType(1, kEditNameMax, 1);
    ui->userNameEdit->SetEditType(3, kEditUserMax, 1);
    ui->passWordEdit->SetEditType(4, kEditUserMax, 0);
    ui->portEdit->SetNumberRange(kEditPortMax, kEditPortMin);

    ui->devNameEdit->setText(QString::fromUtf8(device.strName.c_str()));
    ui->ipWidget->setText(QString::fromUtf8(device.strAddress.c_str()));
    ui->userNameEdit->setText(QString::fromUtf8(device.strUser.c_str()));
    ui->passWordEdit->setText(QString::fromUtf8(device.strPassword.c_str()));
    ui->portEdit->setText(QString::number(device.nPort));

    // Renamed only after setupUi, which connects the two click slots by the original object names.
    ui->okBtn->setObjectName(QStringLiteral("btnPublic"));
    ui->cancleBtn->setObjectName(QStringLiteral("btnCancel"));
    m_pTitle->GetMaxButton()->hide();
}

DevEncodeManageEditDlg::~DevEncodeManageEditDlg()
{
    delete ui;
}

// isHidden reports whether the field itself was hidden. isVisible would also be false as long as
// the dialog is not on screen.
bool DevEncodeManageEditDlg::PortShown() const
{
    return !m_bBatch && !ui->portEdit->isHidden();
}

// In batch mode name, address and port of the bean are left alone, so the same credentials can be
// put into several beans in turn. For a dynamic-DNS device the port comes from the hidden field
// and returns as it was loaded: 8000 in, 8000 out.
void DevEncodeManageEditDlg::GetDeviceInfo(CDeviceBean& device)
{
    if (!m_bBatch) {
        device.strName = ui->devNameEdit->text().toUtf8().toStdString();
        device.strAddress = ui->ipWidget->text().toUtf8().toStdString();
        device.nPort = ui->portEdit->text().toInt();
    }
    device.strUser = ui->userNameEdit->text().toUtf8().toStdString();
    device.strPassword = ui->passWordEdit->text().toUtf8().toStdString();
}

void DevEncodeManageEditDlg::on_okBtn_clicked()
{
    // A device deleted meanwhile is told first: nothing the operator fills in would be saved.
    if (!m_bBatch && DeviceGone::Told(m_id)) {
        reject();
        return;
    }
    const QString name = ui->devNameEdit->text();
    if (!m_bBatch && name.isEmpty()) {
        Notice(1, tr("The device name cannot be empty."));
        return;
    }
    // The length is counted in QString's UTF-16 units, not in stored UTF-8 bytes: 63 pass, 64 are
    // refused.
    if (name.size() >= kEditNameMax) {
        Notice(1, tr("The device name too long."));
        return;
    }
    if (!m_bBatch && ui->ipWidget->text().isEmpty()) {
        Notice(0, tr("The IP/domain cannot be empty."));
        return;
    }
    if (!m_bBatch && !ui->ipWidget->HasAddressOrDomain()) {
        Notice(0, TxtErrCode::GetInstance()->GetErrorText(kInvalidIpCode));
        return;
    }
    if (ui->userNameEdit->text().isEmpty()) {
        Notice(1, tr("Please enter the username."));
        return;
    }
    // An emptied port would be handed back as 0.
    if (PortShown() && ui->portEdit->text().isEmpty()) {
        Notice(1, tr("The port must be from %1 to %2.").arg(kEditPortMin).arg(kEditPortMax));
        return;
    }
    // Batch credentials have their own keys, so they do not replace the ones that DevEncodeInfo
    // offers for a new device.
    if (m_bBatch)
        DevCredentials::Save(DevCredentials::EncoderGroup(), DevCredentials::BatchUserKey(),
            DevCredentials::BatchPasswordKey(), ui->userNameEdit->text(), ui->passWordEdit->text());
    else
        DevCredentials::Save(DevCredentials::EncoderGroup(), DevCredentials::UserKey(), DevCredentials::PasswordKey(),
            ui->userNameEdit->text(), ui->passWordEdit->text());
    accept();
}

// Closing a QDialog ends exec with Rejected, so neither the configuration nor the caller's device
// changes.
void DevEncodeManageEditDlg::on_cancleBtn_clicked()
{
    close();
}
