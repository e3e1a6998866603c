/*
 * Holds the client's automatic login switch, and the Windows login values that stay in hidden
 * controls, stored under SYS_CFG_STARTUP. LoadParam fills the controls and remembers both the
 * record and the two edit texts; SaveParam uses the texts to tell whether an edit changed and the
 * record to tell whether a write is needed. CheckParam has to run before SaveParam, which does not
 * repeat its test.
 */
#include "sys_config_start.h"

#include "custom_edit.h"
#include "svc_manager.h"
#include "sys_config_common.h"
#include "ui_sys_config_start.h"

SysConfigStart::SysConfigStart(QWidget* parent) : QWidget(parent), ui(new Ui::SysConfigStart)
{
    ui->setupUi(this);
    CCustomizedInfo info;
    CServiceManager::GetInstance()->GetSysConfig(SYS_CFG_CUSTOMIZED, &info);
    ui->EnableAutoLogin->SetText(tr("Enable Auto Login to %1").arg(QString::fromStdString(info.strProductName)));
    ui->EnableAutoLoginSys->SetText(tr("Enable Auto Login to Windows"));
    ui->userNameEdit->SetEditType(CUSTOM_EDIT_TEXT, 32, 1);
    ui->passWordEdit->SetEditType(CUSTOM_EDIT_PASSWORD, 127, 1);
    ui->btnDefault->setObjectName(QStringLiteral("btnPublic"));
    ui->EnableAutoLoginSys->hide();
    ui->frameWinSysInfo->hide();
    LoadParam();
}

SysConfigStart::~SysConfigStart()
{
    delete ui;
}

void SysConfigStart::LoadParam()
{
    CStartupParam param;
    CServiceManager::GetInstance()->GetSysConfig(SYS_CFG_STARTUP, &param);
    ui->EnableAutoLogin->SetChecked(param.nAutoLogin == 1);
    ui->EnableAutoLoginSys->SetChecked(param.nOsAutoLogin == 1);
    ui->userNameEdit->setText(QString::fromStdString(param.strOsUser));
    ui->passWordEdit->setText(QString::fromStdString(param.strOsPassword));
    // Read back from the edits, not from param, because an edit may hold less than was stored;
    // compared with param, such a value would look changed.
    m_loadedUser = ui->userNameEdit->text();
    m_loadedPassword = ui->passWordEdit->text();
    m_param = param;
}

bool SysConfigStart::CheckParam()
{
    if (ui->EnableAutoLoginSys->IsChecked() && ui->userNameEdit->text().isEmpty()) {
        SysConfigCommon::Notice(tr("Please enter the username."));
        return false;
    }
    return true;
}

int SysConfigStart::SaveParam()
{
    CStartupParam param = m_param;
    param.nAutoLogin = ui->EnableAutoLogin->IsChecked() ? 1 : 0;
    param.nOsAutoLogin = ui->EnableAutoLoginSys->IsChecked() ? 1 : 0;
    if (ui->userNameEdit->text() != m_loadedUser)
        param.strOsUser = ui->userNameEdit->text().toStdString();
    if (ui->passWordEdit->text() != m_loadedPassword)
        param.strOsPassword = ui->passWordEdit->text().toStdString();
    if (m_param == param)
        return 0;
    const int ret = CServiceManager::GetInstance()->SetSysConfig(SYS_CFG_STARTUP, &param);
    if (ret != 0)
        return ret;
    // Moved on only after a successful write, so a failed save leaves the changes pending for the
    // next one.
    m_param = param;
    m_loadedUser = ui->userNameEdit->text();
    m_loadedPassword = ui->passWordEdit->text();
    return 0;
}

void SysConfigStart::on_btnDefault_clicked()
{
    SysConfigCommon::Reset(SYS_CFG_STARTUP, tr("Restore values to the defaults?"),
        tr("Failed to save client configurations."), tr("Client configurations saved successfully."), [this] {
            LoadParam();
            // Has to come after LoadParam, which fills the password edit again.
            ui->passWordEdit->clear();
        });
}
