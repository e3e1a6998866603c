/*
 * Pairs each of two source trees with its own linkage editor and lets signals do the rest: a
 * tree's select_chn goes straight to its editor, with no step in between. The constructor only
 * allocates ui; its widgets exist once BuildPage has run, which InitPage relies on.
 */
#include "vex_alarm_config_form.h"

#include "ui_vex_alarm_config_form.h"

VexAlarmConfigForm::VexAlarmConfigForm(QWidget* parent) : PageForm(parent), ui(new Ui::VexAlarmConfigForm)
{
    BuildNowOrLater();
}

void VexAlarmConfigForm::BuildPage()
{
    ui->setupUi(this);
    ui->frame_camera->setObjectName(QStringLiteral("PanelBackgroud"));
    ui->frame_device->setObjectName(QStringLiteral("PanelBackgroud"));
    ui->oCameraAlarmBtn->setObjectName(QStringLiteral("PanelCtrl"));
    ui->oDeviceAlarmBtn->setObjectName(QStringLiteral("PanelCtrl"));
    for (QSplitter* splitter : {ui->frame_camera, ui->frame_device}) {
        // Factor 0 leaves the first pane at its width when the window grows, and the second pane
        // takes the added space.
        splitter->setStretchFactor(0, 0);
        splitter->setStretchFactor(1, 1);
    }
    ui->oDeviceAlarmBtn->setText(tr("Device"));
    ui->oCameraAlarmBtn->setText(tr("Camera"));
    connect(ui->oGroupPanel, &AlarmCfgCameraPanel::select_chn, ui->oCameraLinkCfg, &AlarmConfigLinkCfg::OnSelCamera);
    connect(ui->oDevicePanel, &AlarmCfgDevicePanel::select_chn, ui->oDeviceLinkCfg, &AlarmConfigLinkCfg::OnSelDevice);
}

VexAlarmConfigForm::~VexAlarmConfigForm()
{
    delete ui;
}

void VexAlarmConfigForm::InitPage()
{
    // The editors let go of their source before the reloads are asked for, so neither goes on
    // editing an old one while its tree is pending.
    ui->oCameraLinkCfg->ResetSource();
    ui->oDeviceLinkCfg->ResetSource();
    ui->oGroupPanel->RefreshTreeLater();
    ui->oDevicePanel->RefreshTreeLater();
}
