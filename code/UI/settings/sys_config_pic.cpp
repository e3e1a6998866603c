/*
 * Ties the snapshot record to two lists, two pairs of radio buttons and a folder field. The
 * constructor fills the lists and numbers the buttons so that item data and button ids are the
 * stored values themselves, which lets LoadParam and SaveParam work without a translation table.
 * m_param holds the record last loaded or written, and SaveParam compares against it.
 */
#include "sys_config_pic.h"

#include <QButtonGroup>

#include "svc_manager.h"
#include "sys_config_common.h"
#include "ui_sys_config_pic.h"

SysConfigPic::SysConfigPic(QWidget* parent) : QWidget(parent), ui(new Ui::SysConfigPic)
{
    ui->setupUi(this);
    ui->btnDefault->setObjectName(QStringLiteral("btnPublic"));
    ui->btnImgBrowse->setObjectName(QStringLiteral("btnPublic"));

    SysConfigCommon::PlainPopup(ui->SnapInterval);
    SysConfigCommon::PlainPopup(ui->SnapNumber);
    ui->SnapInterval->addItem(tr("1 second"), 1);
    for (int seconds = 2; seconds <= 10; ++seconds)
        ui->SnapInterval->addItem(tr("%1 seconds").arg(seconds), seconds);
    for (int count = 2; count <= 10; ++count)
        ui->SnapNumber->addItem(tr("%1 pcs").arg(count), count);

    // Each pair needs its own group, because radio buttons under one parent would otherwise
    // exclude each other across both choices. The ids given here go into the record: 0 and 1 for
    // mode, 0 for BMP and 1 for JPEG.
    m_modeGroup = new QButtonGroup(this);
    m_modeGroup->setExclusive(true);
    m_modeGroup->addButton(ui->rbtnModeAuto, 0);
    m_modeGroup->addButton(ui->rbtnModeManual, 1);
    m_formatGroup = new QButtonGroup(this);
    m_formatGroup->setExclusive(true);
    m_formatGroup->addButton(ui->rbtnFormatBMP, 0);
    m_formatGroup->addButton(ui->rbtnFormatJPEG, 1);
    // Gives each group a checked button before loading, since checkedId returns -1 for a group
    // with none.
    ui->rbtnModeAuto->setChecked(true);
    ui->rbtnFormatJPEG->setChecked(true);

    LoadParam();
}

SysConfigPic::~SysConfigPic()
{
    delete ui;
}

void SysConfigPic::LoadParam()
{
    CSnapshotParam param;
    CServiceManager::GetInstance()->GetSysConfig(SYS_CFG_SNAPSHOT, &param);
    // A value other than 0 or 1 leaves the buttons as they are. A format of 2 at the first load
    // keeps JPEG from the constructor, and SaveParam then puts 1 in the record.
    if (param.nPicFormat == 1)
        ui->rbtnFormatJPEG->setChecked(true);
    else if (param.nPicFormat == 0)
        ui->rbtnFormatBMP->setChecked(true);
    if (param.nSnapMode == 0)
        ui->rbtnModeAuto->setChecked(true);
    else if (param.nSnapMode == 1)
        ui->rbtnModeManual->setChecked(true);
    SysConfigCommon::SelectData(ui->SnapNumber, param.nContinuousCount);
    SysConfigCommon::SelectData(ui->SnapInterval, param.nInterval);
    ui->oImgPath->setText(QString::fromStdString(param.strPicPath));
    m_param = param;
}

int SysConfigPic::SaveParam()
{
    CSnapshotParam param = m_param;
    param.nPicFormat = m_formatGroup->checkedId();
    param.nContinuousCount = SysConfigCommon::CurrentData(ui->SnapNumber);
    param.nInterval = SysConfigCommon::CurrentData(ui->SnapInterval);
    param.nSnapMode = m_modeGroup->checkedId();
    param.strPicPath = ui->oImgPath->text().toStdString();
    if (m_param == param)
        return 0;
    const int ret = CServiceManager::GetInstance()->SetSysConfig(SYS_CFG_SNAPSHOT, &param);
    if (ret != 0)
        return ret;
    // Only a successful write becomes the new basis for comparison, so a failed one is repeated at
    // the next save.
    m_param = param;
    return 0;
}

void SysConfigPic::on_btnImgBrowse_clicked()
{
    QString folder;
    switch (SysConfigCommon::ChooseFolder(this, tr("Select folder"), ui->oImgPath->text(), folder)) {
    case SysConfigCommon::FolderTooLong:
        SysConfigCommon::Notice(tr("The path is too long. Please select a valid one."));
        break;
    case SysConfigCommon::FolderChosen:
        // Changes only the field; the new folder reaches the library with the next SaveParam.
        ui->oImgPath->setText(folder);
        break;
    case SysConfigCommon::FolderCancelled:
        break;
    }
}

void SysConfigPic::on_btnDefault_clicked()
{
    SysConfigCommon::Reset(SYS_CFG_SNAPSHOT, tr("Restore values to the defaults?"),
        tr("Failed to save client configurations."), tr("Client configurations saved successfully."),
        [this] { LoadParam(); });
}
