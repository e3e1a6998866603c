/*
 * Lets the user pick the file format and folder for local and for downloaded recordings, held in
 * the SYS_CFG_RECORD settings. LoadParam fills the form from the service manager and remembers the
 * record in m_param; SaveParam lays the form's values over a copy of m_param and writes only when
 * the two differ. The browse buttons change just the text fields, so a chosen folder is stored no
 * earlier than the next SaveParam.
 */
#include "sys_config_rec.h"

#include "svc_manager.h"
#include "sys_config_common.h"
#include "ui_sys_config_rec.h"

SysConfigRec::SysConfigRec(QWidget* parent) : QWidget(parent), ui(new Ui::SysConfigRec)
{
    ui->setupUi(this);
    for (QComboBox* box : {ui->oLocalFmt, ui->oDownFmt}) {
        SysConfigCommon::PlainPopup(box);
        box->addItem(QStringLiteral("mp4"), 0);
        box->addItem(QStringLiteral("ts"), 1);
    }
    // Renamed only after setupUi, which connects the on_..._clicked slots by object name; the new
    // shared name no longer matches them.
    ui->btnDefault->setObjectName(QStringLiteral("btnPublic"));
    ui->btnDownBrowse->setObjectName(QStringLiteral("btnPublic"));
    ui->btnLocalBrowse->setObjectName(QStringLiteral("btnPublic"));
    LoadParam();
}

SysConfigRec::~SysConfigRec()
{
    delete ui;
}

void SysConfigRec::LoadParam()
{
    CRecordParam param;
    CServiceManager::GetInstance()->GetSysConfig(SYS_CFG_RECORD, &param);
    // A stored format is used directly as the list index, so mp4 and ts must stay at positions 0
    // and 1; a value such as 5 selects nothing.
    const auto select
        = [](QComboBox* box, int index) { box->setCurrentIndex(index >= 0 && index < box->count() ? index : -1); };
    select(ui->oLocalFmt, param.nLocalFormat);
    select(ui->oDownFmt, param.nDownloadFormat);
    ui->oLocalPath->setText(QString::fromStdString(param.strLocalRecPath));
    ui->oDownPath->setText(QString::fromStdString(param.strDownloadPath));
    m_param = param;
}

int SysConfigRec::SaveParam()
{
    CRecordParam param = m_param;
    // A list without a current item leaves its stored pair as it was.
    if (ui->oLocalFmt->currentIndex() >= 0)
        param.nLocalFormat = param.nLocalFormat2 = ui->oLocalFmt->currentIndex();
    if (ui->oDownFmt->currentIndex() >= 0)
        param.nDownloadFormat = param.nDownloadFormat2 = ui->oDownFmt->currentIndex();
    param.strLocalRecPath = ui->oLocalPath->text().toStdString();
    param.strDownloadPath = ui->oDownPath->text().toStdString();
    if (m_param == param)
        return 0;
    const int ret = CServiceManager::GetInstance()->SetSysConfig(SYS_CFG_RECORD, &param);
    // m_param keeps the old record on failure, so the next save still sees the difference and
    // tries again.
    if (ret != 0)
        return ret;
    m_param = param;
    return 0;
}

void SysConfigRec::Browse(const QString& title, QLineEdit* field)
{
    QString folder;
    switch (SysConfigCommon::ChooseFolder(this, title, field->text(), folder)) {
    case SysConfigCommon::FolderTooLong:
        SysConfigCommon::Notice(tr("The path is too long. Please select a valid one."));
        break;
    case SysConfigCommon::FolderChosen:
        field->setText(folder);
        break;
    case SysConfigCommon::FolderCancelled:
        break;
    }
}

void SysConfigRec::on_btnLocalBrowse_clicked()
{
    Browse(tr("Local Recording Path"), ui->oLocalPath);
}

void SysConfigRec::on_btnDownBrowse_clicked()
{
    Browse(tr("Downloaded Recording Path"), ui->oDownPath);
}

void SysConfigRec::on_btnDefault_clicked()
{
    SysConfigCommon::Reset(SYS_CFG_RECORD, tr("Restore values to the defaults?"),
        tr("Failed to save client configurations."), tr("Client configurations saved successfully."),
        [this] { LoadParam(); });
}
