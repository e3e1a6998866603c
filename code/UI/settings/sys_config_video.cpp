/*
 * Edits how live video is processed, displayed and streamed, stored under SYS_CFG_VIDEO. The lists
 * translate by item data, the check boxes by 1 and 0. LoadParam fills the controls, keeps the
 * record in m_param and also applies a stored GPU mode of 1 at once, so it does more than refresh
 * the page. SaveParam copies m_param, lays the controls over it and writes only a changed record.
 */
#include "sys_config_video.h"

#include "log_util.h"
#include "svc_manager.h"
#include "sys_config_common.h"
#include "ui_sys_config_video.h"

SysConfigVideo::SysConfigVideo(QWidget* parent) : QWidget(parent), ui(new Ui::SysConfigVideo)
{
    ui->setupUi(this);
    // Hidden controls still carry values: LoadParam puts the stored policy and VCA rule into them
    // and SaveParam takes them from there.
    ui->label_5->hide();
    ui->cbxPolicy->hide();
    ui->cbxIVA->hide();
    ui->cbxGPU->hide();

    ui->cbxPTZ->SetText(tr("Enable Short PTZ Control"));
    ui->cbxIVA->SetText(tr("Enable VCA Rule"));
    ui->cbxGPU->SetText(tr("Enable GPU Mode"));
    ui->label_3->setObjectName(QStringLiteral("TipText"));
    ui->defaultBtn->setObjectName(QStringLiteral("btnPublic"));

    ui->cbxProcess->addItem(tr("Short Delay"), 0);
    ui->cbxProcess->addItem(tr("Fluent"), 1);
    // Stored as 3 although its list index is 2, so this list must be read by data and not by
    // position.
    ui->cbxProcess->addItem(tr("Ultra-low Delay"), 3);
    ui->cbxDisplay->addItem(tr("High Quality"), 0);
    ui->cbxDisplay->addItem(tr("Normal Quality"), 1);
    ui->cbxDisplay->addItem(tr("Auto"), 2);
    ui->cbxProto->addItem(tr("UDP"), 0);
    ui->cbxProto->addItem(tr("TCP"), 1);
    ui->cbxPolicy->addItem(tr("Forwarding First"), 0);
    ui->cbxPolicy->addItem(tr("Direct Connection First"), 1);
    for (QComboBox* box : {ui->cbxProcess, ui->cbxDisplay, ui->cbxProto, ui->cbxPolicy})
        SysConfigCommon::PlainPopup(box);

    LoadParam();
}

SysConfigVideo::~SysConfigVideo()
{
    delete ui;
}

void SysConfigVideo::LoadParam()
{
    CVideoParam param;
    CServiceManager::GetInstance()->GetSysConfig(SYS_CFG_VIDEO, &param);
    SysConfigCommon::SelectData(ui->cbxProcess, param.nProcessMode);
    SysConfigCommon::SelectData(ui->cbxDisplay, param.nDisplayMode);
    SysConfigCommon::SelectData(ui->cbxProto, param.nProtocol);
    SysConfigCommon::SelectData(ui->cbxPolicy, param.nStreamPolicy);
    // Any nonzero value shows as ticked, so a stored 2 is written back as 1.
    ui->cbxIVA->SetChecked(param.nVcaRule != 0);
    ui->cbxPTZ->SetChecked(param.nShortPtzCtrl != 0);
    m_param = param;

    if (param.nGpuMode == 1) {
        ui->cbxGPU->SetChecked(true);
        // Reset first, so nothing from an earlier load is passed on.
        m_gpuState = tagGpuAbleState();
        const int ret = CServiceManager::GetInstance()->SetGpuMode(1, m_gpuState);
        // A failure is only logged; the box stays ticked and m_param keeps the stored mode.
        if (ret != 0)
            UI_LOG(1, QStringLiteral("SetGpuMode failed(lRet:%1)").arg(ret));
    } else {
        ui->cbxGPU->SetChecked(false);
        // For a mode other than 0 and 1, the hidden box makes SaveParam leave the number alone.
        if (param.nGpuMode != 0)
            ui->cbxGPU->hide();
    }
}

int SysConfigVideo::SaveParam()
{
    CVideoParam param = m_param;
    param.nProcessMode = SysConfigCommon::CurrentData(ui->cbxProcess);
    param.nDisplayMode = SysConfigCommon::CurrentData(ui->cbxDisplay);
    param.nProtocol = SysConfigCommon::CurrentData(ui->cbxProto);
    param.nStreamPolicy = SysConfigCommon::CurrentData(ui->cbxPolicy);
    param.nVcaRule = ui->cbxIVA->IsChecked() ? 1 : 0;
    param.nShortPtzCtrl = ui->cbxPTZ->IsChecked() ? 1 : 0;
    // The GPU box is never shown: the loaded mode goes back as it was.
    if (!ui->cbxGPU->isHidden())
        param.nGpuMode = ui->cbxGPU->IsChecked() ? 1 : 0;
    if (m_param == param)
        return 0;
    const int ret = CServiceManager::GetInstance()->SetSysConfig(SYS_CFG_VIDEO, &param);
    if (ret != 0)
        return ret;
    m_param = param;
    return 0;
}

void SysConfigVideo::on_defaultBtn_clicked()
{
    SysConfigCommon::Reset(SYS_CFG_VIDEO, tr("Restore values to the defaults?"),
        tr("Failed to save client configurations."), tr("Client configurations saved successfully."),
        [this] { LoadParam(); });
}
