/*
 * Checks the entered account, signs in through a task thread and stores the account only once the
 * login has worked. Fields are filled from the saved entries on construction, so a remembered user
 * can confirm at once. Success ends in accept and the caller learns of it from exec; a failure
 * shows a message, emits sig_Finish and leaves the dialog open for another try.
 */
#include "dev_cloud_login.h"

#include "data_config_ini.h"
#include "dev_cloud_login_thread.h"
#include "pop_info.h"
#include "svc_manager.h"
#include "ui_dev_cloud_login.h"

namespace {

const char* const kLoginGroup = "DevCloudUser";
const int kLoginEditAnyText = 1;
const int kLoginEditPassword = 4;

} // namespace

DevCloudLogin::DevCloudLogin(QWidget* parent) : WaitTaskDialog(parent), ui(new Ui::DevCloudLogin)
{
    ui->setupUi(this);
    ui->widgetTitle->SetTitle(tr("Cloud Login"));
    ui->cbRemember->SetText(tr("Auto Login"));
    ui->widgetTitle->HideMaxButton();
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    connect(ui->widgetTitle, &WidgetTitle::closeWdtSig, this, &QDialog::close);
    ui->btnForget->setObjectName(QStringLiteral("CommandLinkBtn"));
    ui->btnReg->setObjectName(QStringLiteral("CommandLinkBtn"));
    ui->oLogin->setObjectName(QStringLiteral("btnPublic"));
    ui->oNameEdit->SetEditType(kLoginEditAnyText, 64, 1);
    ui->oPasswordEdit->SetEditType(kLoginEditPassword, 20, 1);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    ui->frame->setFrameShape(QFrame::NoFrame);
    // Comes last, so the saved text enters fields whose edit types and limits are already set.
    LoadAccount();
}

DevCloudLogin::~DevCloudLogin()
{
    delete ui;
}

void DevCloudLogin::LoadAccount()
{
    const QString group = QLatin1String(kLoginGroup);
    ui->oNameEdit->setText(DataConfigIni::Read(group, QStringLiteral("User"), QString()).toString());
    ui->oPasswordEdit->setText(DataConfigIni::ReadPassword(group, QStringLiteral("Password")));
    ui->cbRemember->SetChecked(DataConfigIni::Read(group, QStringLiteral("RememberPassword"), false).toBool());
}

void DevCloudLogin::SaveAccount()
{
    const bool remember = ui->cbRemember->IsChecked();
    // The user name is kept in either case, to fill the field next time. Without the tick an empty
    // password replaces one stored earlier, and the cloud page makes no login at startup because
    // RememberPassword is false.
    DataConfigIni::Write(QLatin1String(kLoginGroup),
        {{QStringLiteral("User"), ui->oNameEdit->text()}, {QStringLiteral("RememberPassword"), remember},
            {QStringLiteral("Password"),
                remember ? DataConfigIni::SealPassword(ui->oPasswordEdit->text()) : QString()}});
}

void DevCloudLogin::on_oLogin_clicked()
{
    // Both checks run before the task starts, so an empty field costs no library call.
    if (ui->oNameEdit->text().isEmpty()) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(0, tr("Please enter the username.")));
        return;
    }
    if (ui->oPasswordEdit->text().isEmpty()) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(0, tr("Please enter the password.")));
        return;
    }
    // The thread holds its own copies of both texts, so its work doesn't touch the edit fields.
    StartTask(new DevCloudLoginThread(ui->oNameEdit->text(), ui->oPasswordEdit->text()));
}

void DevCloudLogin::on_btnReg_clicked()
{
    CServiceManager::GetInstance()->MyCloudGotoWebUrl(0);
}

void DevCloudLogin::on_btnForget_clicked()
{
    CServiceManager::GetInstance()->MyCloudGotoWebUrl(1);
}

void DevCloudLogin::OnTaskFinished(int nResult, TaskThread* pThread)
{
    // Saved only now, so a mistyped password never replaces a working one in the configuration.
    if (nResult == 0) {
        SaveAccount();
        accept();
        return;
    }
    ShowFailure(nResult);
    // Lets the cloud page fall back to its login panel while this dialog is still open; the thread
    // pointer tells it which kind of task failed.
    emit sig_Finish(nResult, pThread);
}
