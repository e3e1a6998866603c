/*
 * Asks for a device's new IP address, mask and gateway together with the user name and password
 * for the change. The caller fills in the present values with SetAddress, runs the dialog and
 * reads the getters after it was accepted. OK checks the fields and only closes the dialog;
 * nothing is sent to a device from here.
 */
#include "dev_modify_ip_address_dlg.h"

#include "dialog_title.h"
#include "pop_info.h"
#include "ui_dev_modify_ip_address_dlg.h"

namespace DevModifyIpRules {

const int kUserNameType = 3;
const int kPasswordType = 4;
const int kMaxLength = 32;
const int kNoticeFailure = 0;

void Refuse(const QString& text)
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(kNoticeFailure, text, std::string(), -1, std::string()));
}

} // namespace DevModifyIpRules

DevModifyIpAddressDlg::DevModifyIpAddressDlg(QWidget* parent) : DialogEx(parent), ui(new Ui::DevModifyIpAddressDlg)
{
    ui->setupUi(this);
    // Only the dialog itself refuses the focus; its edit fields keep their own focus policy.
    setFocusPolicy(Qt::NoFocus);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    ui->UserNameEdit->SetEditType(DevModifyIpRules::kUserNameType, DevModifyIpRules::kMaxLength, 0);
    ui->passwordEdit->SetEditType(DevModifyIpRules::kPasswordType, DevModifyIpRules::kMaxLength, 0);
    // The new names are set after setupUi has connected the click slots by the old ones.
    ui->okBtn->setObjectName(QStringLiteral("btnPublic"));
    ui->cancleBtn->setObjectName(QStringLiteral("btnCancel"));
    m_pTitle->GetMaxButton()->hide();
}

DevModifyIpAddressDlg::~DevModifyIpAddressDlg()
{
    delete ui;
}

void DevModifyIpAddressDlg::SetAddress(const QString& ip, const QString& mask, const QString& gateway)
{
    ui->ipwidget->SetText(ip);
    ui->maskWidget->SetText(mask);
    ui->gatewaWidget->SetText(gateway);
}

// This and the other getters read the widgets directly, so they work after the dialog has closed,
// as long as the object exists.
QString DevModifyIpAddressDlg::GetIpAddress() const
{
    return ui->ipwidget->GetText();
}

QString DevModifyIpAddressDlg::GetSubnetMask() const
{
    return ui->maskWidget->GetText();
}

QString DevModifyIpAddressDlg::GetGateway() const
{
    return ui->gatewaWidget->GetText();
}

QString DevModifyIpAddressDlg::GetUserName() const
{
    return ui->UserNameEdit->text();
}

QString DevModifyIpAddressDlg::GetPassword() const
{
    return ui->passwordEdit->text();
}

// The first field that fails is reported and the dialog stays open with the input kept. The order
// is address, mask, gateway, user name. The password is not tested, so an empty one is accepted.
void DevModifyIpAddressDlg::on_okBtn_clicked()
{
    using DevModifyIpRules::Refuse;
    if (!ui->ipwidget->IsValidHostIp()) {
        Refuse(tr("Please enter a valid host IP."));
        return;
    }
    // An empty mask would reach the device as 0.0.0.0.
    if (ui->maskWidget->IsEmpty() || !ui->maskWidget->IsValidMask()) {
        Refuse(tr("Please enter a valid subnet mask address."));
        return;
    }
    if (!ui->gatewaWidget->IsValidHostIp()) {
        Refuse(tr("The default gateway should be a valid host IP."));
        return;
    }
    if (ui->UserNameEdit->text().isEmpty()) {
        Refuse(tr("The username cannot be empty."));
        return;
    }
    accept();
}

// close ends a QDialog with Rejected, which the caller can tell from the accept of OK.
void DevModifyIpAddressDlg::on_cancleBtn_clicked()
{
    close();
}
