/*
 * Moves the mail record between the library and the widgets, and sends test mails from what is on
 * screen. LoadParam keeps the loaded record in m_param, against which SaveParam looks for changes.
 * Saving and testing both collect the account through ReadWidgets, then add the recipients in
 * their own way. A test neither needs a save first nor alters m_param.
 */
#include "sys_config_mail.h"

#include "pop_info.h"
#include "svc_alarm.h"
#include "svc_manager.h"
#include "sys_config_common.h"
#include "txt_err_code.h"
#include "ui_sys_config_mail.h"

namespace {

const int kMailMaxText = 32;

QString MailText(const std::string& text) { return QString::fromUtf8(text.c_str()); }

std::string MailBytes(const QString& text) { return text.toUtf8().toStdString(); }

// Takes the type from the caller, unlike SysConfigCommon::Notice, which uses 1 throughout: here
// missing input and failed sends use 0, and a sent mail uses 1.
void MailNotice(int type, const QString& text)
{
    PopMsg msg(type, text, std::string(), -1, std::string());
    PopInfo::GetInstance()->ShowMsg(msg);
}

} // namespace

SysConfigMail::SysConfigMail(QWidget* parent) : QWidget(parent), ui(new Ui::SysConfigMail)
{
    ui->setupUi(this);
    ui->gridLayout->setColumnMinimumWidth(1, 260);
    ui->SMTPSvr->SetEditType(3, kMailMaxText, 1);
    ui->Port->SetNumberRange(65535, 0);
    for (CustomEdit* edit : {ui->Username, ui->Sender, ui->Receiver1, ui->Receiver2, ui->Receiver3})
        edit->SetEditType(3, kMailMaxText, 0);
    ui->Password->SetEditType(4, kMailMaxText, 0);
    ui->EnableSSL->SetText(tr("Enable TLS/SSL"));
    ui->UseAuth->SetText(tr("Enable Server Authentication"));
    ui->btnDefault->setObjectName(QStringLiteral("btnPublic"));
    ui->btnSend->setObjectName(QStringLiteral("btnPublic"));
    LoadParam();
}

SysConfigMail::~SysConfigMail()
{
    delete ui;
}

void SysConfigMail::LoadParam()
{
    CEmailParam param;
    CServiceManager::GetInstance()->GetSysConfig(SYS_CFG_EMAIL, &param);
    ui->SMTPSvr->setText(MailText(param.strServer));
    ui->Port->setText(QString::number(param.nPort));
    ui->Username->setText(MailText(param.strUser));
    ui->Password->setText(MailText(param.strPassword));
    ui->Sender->setText(MailText(param.strSender));
    ui->Receiver1->setText(MailText(param.strRecipient1));
    ui->Receiver2->setText(MailText(param.strRecipient2));
    ui->Receiver3->setText(MailText(param.strRecipient3));
    ui->EnableSSL->SetChecked(param.nSsl == 1);
    ui->UseAuth->SetChecked(param.nAuth == 1);
    // Set here as well as in on_UseAuth_clicked, so that the two fields match the box after a load
    // or a reset, when nobody has clicked it.
    ui->Username->setEnabled(param.nAuth == 1);
    ui->Password->setEnabled(param.nAuth == 1);
    m_param = param;
}

// Leaves the recipients alone: SaveParam stores the three together, while SendTestMail puts in a
// single one.
void SysConfigMail::ReadWidgets(CEmailParam& record) const
{
    record.strServer = MailBytes(ui->SMTPSvr->text());
    // An empty field gives 0, as toInt does for text that is not a number.
    record.nPort = ui->Port->text().toInt();
    record.nSsl = ui->EnableSSL->IsChecked() ? 1 : 0;
    record.nAuth = ui->UseAuth->IsChecked() ? 1 : 0;
    // User name and password are read even while their fields are disabled, so switching
    // authentication off does not erase them from the record.
    record.strUser = MailBytes(ui->Username->text());
    record.strPassword = MailBytes(ui->Password->text());
    record.strSender = MailBytes(ui->Sender->text());
}

int SysConfigMail::SaveParam()
{
    // Starting from the loaded record keeps the members this page does not show.
    CEmailParam param = m_param;
    ReadWidgets(param);
    param.strRecipient1 = MailBytes(ui->Receiver1->text());
    param.strRecipient2 = MailBytes(ui->Receiver2->text());
    param.strRecipient3 = MailBytes(ui->Receiver3->text());
    if (m_param == param)
        return 0;
    const int ret = CServiceManager::GetInstance()->SetSysConfig(SYS_CFG_EMAIL, &param);
    if (ret != 0)
        return ret;
    m_param = param;
    return 0;
}

// The first failing test decides the message, so one notice appears at a time. User name and
// password count only while authentication is ticked, and one filled recipient out of three is
// enough.
bool SysConfigMail::CheckInput()
{
    QString missing;
    if (ui->SMTPSvr->text().isEmpty())
        missing = tr("Please enter the SMTP server address.");
    else if (ui->UseAuth->IsChecked() && ui->Username->text().isEmpty())
        missing = tr("Please enter the username.");
    else if (ui->UseAuth->IsChecked() && ui->Password->text().isEmpty())
        missing = tr("Please enter the password.");
    else if (ui->Receiver1->text().isEmpty() && ui->Receiver2->text().isEmpty() && ui->Receiver3->text().isEmpty())
        missing = tr("Please enter the recipient's address.");
    if (missing.isEmpty())
        return true;
    MailNotice(0, missing);
    return false;
}

void SysConfigMail::SendTestMail(const QString& recipient)
{
    CEmailLetter letter("Test Mail", MailBytes(tr("This is a test mail.")));
    // A new record, not a copy of m_param, so the saved recipients do not get into the test.
    CEmailParam account;
    ReadWidgets(account);
    account.strRecipient1 = MailBytes(recipient);
    const int ret = CServiceManager::GetInstance()->SendMail(account, letter);
    if (ret == 0)
        MailNotice(1, tr("Successfully sent mail to [%1].").arg(recipient));
    else
        MailNotice(0, tr("Failed to send mail to [%1].(%2)").arg(recipient, TxtErrCode::GetInstance()->GetErrorText(ret)));
}

void SysConfigMail::on_btnSend_clicked()
{
    if (!CheckInput())
        return;
    // Each filled recipient gets a mail and a notice of its own, so one bad address does not hide
    // the result of the others: two filled fields give two mails and two notices.
    for (CustomEdit* box : {ui->Receiver1, ui->Receiver2, ui->Receiver3})
        if (!box->text().isEmpty())
            SendTestMail(box->text());
}

void SysConfigMail::on_btnDefault_clicked()
{
    SysConfigCommon::Reset(SYS_CFG_EMAIL, tr("Restore values to the defaults?"),
        tr("Failed to save system configurations."), tr("System configurations saved successfully."),
        [this] {
            LoadParam();
            // Clears only the field, after LoadParam has filled it. m_param keeps the loaded
            // password, so if that was not empty, the next SaveParam finds a difference and writes
            // the empty one.
            ui->Password->clear();
        });
}

void SysConfigMail::on_UseAuth_clicked()
{
    ui->Username->setEnabled(ui->UseAuth->IsChecked());
    ui->Password->setEnabled(ui->UseAuth->IsChecked());
}
