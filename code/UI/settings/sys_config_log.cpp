/*
 * Shows the two retention periods as lists whose item data is the stored code. LoadParam fills the
 * widgets and keeps the record in m_param; SaveParam compares the widgets with that copy, and a
 * reset runs LoadParam again to renew both.
 */
#include "sys_config_log.h"

#include "svc_manager.h"
#include "sys_config_common.h"
#include "ui_sys_config_log.h"

SysConfigLog::SysConfigLog(QWidget* parent) : QWidget(parent), ui(new Ui::SysConfigLog)
{
    ui->setupUi(this);
    // The lists must be filled before LoadParam, which selects by data: a stored 2 shows "60
    // Days".
    for (QComboBox* box : {ui->oOpLog, ui->oAlarmLog}) {
        SysConfigCommon::PlainPopup(box);
        box->addItem(tr("10 Days"), 0);
        box->addItem(tr("30 Days"), 1);
        box->addItem(tr("60 Days"), 2);
        box->addItem(tr("Permanent"), 3);
    }
    ui->btnDefault->setObjectName(QStringLiteral("btnPublic"));
    LoadParam();
}

SysConfigLog::~SysConfigLog()
{
    delete ui;
}

void SysConfigLog::LoadParam()
{
    CLogParam param;
    CServiceManager::GetInstance()->GetSysConfig(SYS_CFG_LOG, &param);
    SysConfigCommon::SelectData(ui->oOpLog, param.nOperationLogKeep);
    SysConfigCommon::SelectData(ui->oAlarmLog, param.nAlarmLogKeep);
    m_param = param;
}

int SysConfigLog::SaveParam()
{
    CLogParam param = m_param;
    param.nOperationLogKeep = SysConfigCommon::CurrentData(ui->oOpLog);
    param.nAlarmLogKeep = SysConfigCommon::CurrentData(ui->oAlarmLog);
    if (m_param == param)
        return 0;
    const int ret = CServiceManager::GetInstance()->SetSysConfig(SYS_CFG_LOG, &param);
    if (ret != 0)
        return ret;
    // Updated only after a successful write, so a failed save still counts as a change and is
    // tried again next time.
    m_param = param;
    return 0;
}

void SysConfigLog::on_btnDefault_clicked()
{
    SysConfigCommon::Reset(SYS_CFG_LOG, tr("Restore values to the defaults?"),
        tr("Failed to save system configurations."), tr("System configurations saved successfully."),
        [this] { LoadParam(); });
}
