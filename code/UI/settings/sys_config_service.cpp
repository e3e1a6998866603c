/*
 * Switches automatic time synchronisation on or off and sets its interval, stored under
 * SYS_CFG_SERVICE. LoadParam shows the stored record and keeps it in m_param; SaveParam builds a
 * new record from the form and writes it if it differs. Ticking the box asks for confirmation, and
 * the interval list can be used only while the box stays ticked.
 */
#include "sys_config_service.h"

#include "my_messag_box.h"
#include "svc_manager.h"
#include "sys_config_common.h"
#include "ui_sys_config_service.h"

SysConfigService::SysConfigService(QWidget* parent) : QWidget(parent), ui(new Ui::SysConfigService)
{
    ui->setupUi(this);
    ui->btnDefault->setObjectName(QStringLiteral("btnPublic"));
    SysConfigCommon::PlainPopup(ui->oInterval);
    ui->EnableSync->SetText(tr("Enable Auto Time Sync"));
    // Item data is the interval in minutes, so 4 Hours is 240 and 24 Hours is 1440.
    ui->oInterval->addItem(tr("5 Minutes"), 5);
    ui->oInterval->addItem(tr("15 Minutes"), 15);
    ui->oInterval->addItem(tr("30 Minutes"), 30);
    ui->oInterval->addItem(tr("1 Hour"), 60);
    ui->oInterval->addItem(tr("2 Hours"), 120);
    ui->oInterval->addItem(tr("4 Hours"), 240);
    ui->oInterval->addItem(tr("8 Hours"), 480);
    ui->oInterval->addItem(tr("12 Hours"), 720);
    ui->oInterval->addItem(tr("24 Hours"), 1440);
    LoadParam();
    connect(ui->EnableSync, qOverload<>(&CustomCheck::clicked), this, &SysConfigService::EnableSync_clicked);
}

SysConfigService::~SysConfigService()
{
    delete ui;
}

void SysConfigService::LoadParam()
{
    CServiceParam param;
    CServiceManager::GetInstance()->GetSysConfig(SYS_CFG_SERVICE, &param);
    // Only 1 counts as on; another value shows as off and goes back as 0 at the next save.
    ui->EnableSync->SetChecked(param.nAutoTimeSync == 1);
    ui->oInterval->setEnabled(param.nAutoTimeSync == 1);
    SysConfigCommon::SelectData(ui->oInterval, param.nSyncInterval);
    m_param = param;
}

int SysConfigService::SaveParam()
{
    CServiceParam param;
    // The form has no controls for these fields; without the copy a write would replace them with
    // a fresh record's values.
    param.nReserved = m_param.nReserved;
    param.strReserved1 = m_param.strReserved1;
    param.strReserved2 = m_param.strReserved2;
    param.strReserved3 = m_param.strReserved3;
    param.strReserved4 = m_param.strReserved4;
    param.nAutoTimeSync = ui->EnableSync->IsChecked() ? 1 : 0;
    // A list without a current item keeps the stored interval.
    param.nSyncInterval = ui->oInterval->currentIndex() < 0 ? m_param.nSyncInterval
                                                             : SysConfigCommon::CurrentData(ui->oInterval);
    if (m_param == param)
        return 0;
    const int ret = CServiceManager::GetInstance()->SetSysConfig(SYS_CFG_SERVICE, &param);
    if (ret != 0)
        return ret;
    m_param = param;
    return 0;
}

// The box already has its new state here. An answer other than 1 takes the tick back and leaves
// the interval disabled.
void SysConfigService::EnableSync_clicked()
{
    if (!ui->EnableSync->IsChecked()) {
        ui->oInterval->setEnabled(false);
        return;
    }
    if (MyMessagBox::ShowMessage(1, tr("The device time will sync with your PC. Continue?")) == 1) {
        ui->oInterval->setEnabled(true);
        return;
    }
    ui->EnableSync->SetChecked(false);
    ui->oInterval->setEnabled(false);
}

void SysConfigService::on_btnDefault_clicked()
{
    SysConfigCommon::Reset(SYS_CFG_SERVICE, tr("Restore values to the defaults?"),
        tr("Failed to save system configurations."), tr("System configurations saved successfully."),
        [this] { LoadParam(); });
}
