/*
 * Lets the operator choose the audio encoding and sample rate, with the stored codes kept as item
 * data in the two boxes. The encoding rules the rate: changeRateState runs after each load and
 * each choice and frees the rate box only for AAC-LC. SaveParam writes only when the choices
 * differ from m_param, the values last loaded or saved.
 */
#include "sys_config_audio.h"

#include <string>

#include "svc_manager.h"
#include "sys_config_common.h"
#include "ui_sys_config_audio.h"

namespace {

const int kAacLc = 6;

} // namespace

SysConfigAudio::SysConfigAudio(QWidget* parent) : QWidget(parent), ui(new Ui::SysConfigAudio)
{
    ui->setupUi(this);
    SysConfigCommon::PlainPopup(ui->oEncode);
    ui->oEncode->addItem(tr("G.711U"), 2);
    ui->oEncode->addItem(tr("G.711A"), 1);
    ui->btnDefault->setObjectName(QStringLiteral("btnPublic"));
    std::string language;
    CServiceManager::GetInstance()->GetSysConfig(SYS_CFG_LANGUAGE, &language);
    // The language is read once, while the form is built; for other languages the list has just
    // the two G.711 entries.
    if (language == "Chs")
        ui->oEncode->addItem(tr("AAC-LC"), kAacLc);
    SysConfigCommon::PlainPopup(ui->oSample);
    ui->oSample->addItem(QStringLiteral("8"), 0);
    ui->oSample->addItem(QStringLiteral("16"), 1);
    LoadParam();
    connect(ui->oEncode, QOverload<int>::of(&QComboBox::activated), this, &SysConfigAudio::changeRateState);
}

SysConfigAudio::~SysConfigAudio()
{
    delete ui;
}

void SysConfigAudio::LoadParam()
{
    CAudioParam param;
    CServiceManager::GetInstance()->GetSysConfig(SYS_CFG_AUDIO, &param);
    SysConfigCommon::SelectData(ui->oEncode, param.nCompression);
    SysConfigCommon::SelectData(ui->oSample, param.nSampleRate);
    // Called by hand because activated() comes only from the operator, and after both selections
    // because it may replace the rate: G.711A stored with rate 1 is shown as "8", data 0.
    changeRateState(0);
    m_param = param;
}

void SysConfigAudio::changeRateState(int)
{
    if (SysConfigCommon::CurrentData(ui->oEncode) == kAacLc) {
        ui->oSample->setEnabled(true);
        return;
    }
    SysConfigCommon::SelectData(ui->oSample, 0);
    ui->oSample->setEnabled(false);
}

int SysConfigAudio::SaveParam()
{
    // Starts from the stored values, so anything the two boxes do not cover is written back
    // unchanged.
    CAudioParam param = m_param;
    param.nCompression = SysConfigCommon::CurrentData(ui->oEncode);
    param.nSampleRate = SysConfigCommon::CurrentData(ui->oSample);
    if (m_param == param)
        return 0;
    const int ret = CServiceManager::GetInstance()->SetSysConfig(SYS_CFG_AUDIO, &param);
    if (ret != 0)
        return ret;
    m_param = param;
    return 0;
}

void SysConfigAudio::on_btnDefault_clicked()
{
    SysConfigCommon::Reset(SYS_CFG_AUDIO, tr("Restore values to the defaults?"),
        tr("Failed to save client configurations."), tr("Client configurations saved successfully."),
        [this] { LoadParam(); });
}
