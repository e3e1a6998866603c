/*
 * Shows and edits the local recording schedule of the channel picked in the device tree.
 * SwitchChannel offers to save the old channel's edits, clears the page and loads the new record
 * twice: into m_saved as the stored state and into m_working as the copy being edited. The week
 * itself lives in the editor widget until GetPlan pulls it into m_working, so saving, copying and
 * comparing each do that first. An enabled Save button doubles as the sign that there is a record
 * to save.
 */
#include "rec_plan_form.h"

#include <algorithm>
#include <list>

#include "my_messag_box.h"
#include "pop_info.h"
#include "rec_plan_chn_panel.h"
#include "rec_plan_copy_to.h"
#include "rec_plan_edit.h"
#include "svc_manager.h"
#include "tree_item.h"
#include "txt_err_code.h"
#include "user_rights.h"
#include "ui_rec_plan_form.h"

namespace {
void ShowPlanFailure(int ret)
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(0, TxtErrCode::GetInstance()->GetErrorText(ret)));
}

bool UsableDeviceState(int state)
{
    return state == 0 || state == 2014 || state == 5095;
}
}  // namespace

RecPlanForm::RecPlanForm(QWidget* parent) : PageForm(parent)
{
    BuildNowOrLater();
}

RecPlanForm::~RecPlanForm()
{
    delete ui;
}

void RecPlanForm::BuildPage()
{
    ui = new Ui::RecPlanForm;
    ui->setupUi(this);
    ui->openCheckBox->SetText(tr("Enable"));
    // The names change only after setupUi, whose generated code connects the on_..._clicked slots
    // by object name; renamed before that step, the three buttons below would no longer reach
    // theirs.
    ui->frameRecPlanSptLeft->setObjectName(QStringLiteral("PanelBackgroud"));
    ui->label_3->setObjectName(QStringLiteral("PanelCtrl"));
    ui->rpf_group1->setObjectName(QStringLiteral("PanelBackgroud1"));
    ui->localStorageBtn->setObjectName(QStringLiteral("CommandLinkBtn"));
    ui->localStorageBtn->setCursor(Qt::PointingHandCursor);
    ui->oLocalSaveBtn->setObjectName(QStringLiteral("btnFirst"));
    ui->oLocalCopyBtn->setObjectName(QStringLiteral("btnFour"));
    ui->splitter->setStretchFactor(0, 0);
    ui->splitter->setStretchFactor(1, 1);

    ui->oLocalCopyBtn->setEnabled(false);
    ui->oLocalSaveBtn->setEnabled(false);
    ui->openCheckBox->setEnabled(false);
    ui->localStorageBtn->setVisible(false);
    ui->oLocalPlan->SetEditEnabled(false);
    ui->oLocalPlan->SetPlan(m_working.stPlan);

    connect(ui->groupPanelWidget, &DevicePanel::sel_changed, this, &RecPlanForm::OnSelChanged);
    m_lChnId = -1;
}

void RecPlanForm::SetControlsEnabled(bool enabled)
{
    ui->oLocalCopyBtn->setEnabled(enabled);
    ui->oLocalSaveBtn->setEnabled(enabled);
    ui->localStorageBtn->setVisible(enabled);
    ui->openCheckBox->setEnabled(enabled);
    ui->oLocalPlan->SetEditEnabled(enabled);
}

void RecPlanForm::InitPage()
{
    ui->groupPanelWidget->RefreshTreeLater();
    // -1 means no channel: pending edits are offered for saving, then the page is left empty and
    // disabled.
    SwitchChannel(-1);
}

void RecPlanForm::OnSelChanged()
{
    SwitchChannel(ui->groupPanelWidget->GetCurrentId(TREE_NODE_CHN_VIDEO));
}

// m_lChnId must keep the old channel until SaveIfChanged has run, because the rights check and the
// save both use it. Each early return leaves the controls off, so a channel that could not be
// loaded can't be edited or saved.
void RecPlanForm::SwitchChannel(CHN_ID chn)
{
    SaveIfChanged();
    ui->openCheckBox->SetChecked(false);
    SetControlsEnabled(false);
    ui->oLocalPlan->ResetPlan();

    m_lChnId = chn;
    if (chn == -1)
        return;
    m_lDevId = ChnToDevId(chn);
    CServiceManager* svc = CServiceManager::GetInstance();
    CDeviceBean device;
    int ret = svc->DevGetElement(m_lDevId, device);
    if (ret != 0) {
        ShowPlanFailure(ret);
        return;
    }
    if (!UsableDeviceState(device.statusCode))
        return;
    CLocalRecordPlanBean plan;
    ret = svc->CameraGetLocalRecordPlan(chn, plan);
    // Result 4 is not reported as a failure: the plan that came back is shown, but the controls
    // stay off.
    if (ret != 0 && ret != 4) {
        ShowPlanFailure(ret);
        return;
    }
    m_saved = plan;
    m_working = plan;
    if (ret == 4) {
        ui->oLocalPlan->SetPlan(m_working.stPlan);
        return;
    }
    ui->oLocalPlan->SetHolidayEnabled(m_working.nHoliday != 0);
    ui->oLocalPlan->SetPlan(m_working.stPlan);
    SetControlsEnabled(true);
    if (m_working.nEnable != 0) {
        ui->openCheckBox->SetChecked(true);
        ui->localStorageBtn->setVisible(m_working.nStorage != 0);
    } else {
        ui->openCheckBox->SetChecked(false);
        // Everything goes off first and three controls come back: a switched-off schedule can be
        // switched on, saved or copied, but its week can't be edited.
        SetControlsEnabled(false);
        ui->oLocalSaveBtn->setEnabled(true);
        ui->openCheckBox->setEnabled(true);
        ui->oLocalCopyBtn->setEnabled(true);
    }
}

// Declining the question or lacking the right drops the edits, as SwitchChannel goes on to clear
// the editor. m_saved is not updated here because the caller replaces it when the next record
// loads.
void RecPlanForm::SaveIfChanged()
{
    if (!ui->oLocalSaveBtn->isEnabled())
        return;
    ui->oLocalPlan->GetPlan(m_working.stPlan);
    const bool same = m_working.nEnable == m_saved.nEnable && m_working.nStorage == m_saved.nStorage
        && m_working.nHoliday == m_saved.nHoliday && !(m_working.stStore != m_saved.stStore)
        && !(m_working.stPlan != m_saved.stPlan);
    if (same)
        return;
    if (!MyMessagBox::ShowMessage(1, tr("The recording schedule has been changed. Save the settings?")))
        return;
    if (!UserRights::CheckHolds(UserRights::kRecordingSchedule, m_lChnId))
        return;
    const int ret = CServiceManager::GetInstance()->CameraSetLocalRecordPlan(m_lChnId, m_working);
    if (ret != 0)
        ShowPlanFailure(ret);
    else
        PopInfo::GetInstance()->ShowMsg(PopMsg(1, tr("Configuration succeeded")));
}

void RecPlanForm::on_openCheckBox_clicked()
{
    if (ui->openCheckBox->IsChecked()) {
        SetControlsEnabled(true);
        // Switching on starts from the library's default plan, not from the week held before. The
        // default is written into m_working, so nSrc and nEnable have to be set after it.
        const int ret = CServiceManager::GetInstance()->CameraGetDefaultLocalRecordPlan(m_lChnId, m_working);
        if (ret != 0) {
            ShowPlanFailure(ret);
            return;
        }
        m_working.stStore.nSrc = 0;
        m_working.nEnable = 1;
        ui->localStorageBtn->setVisible(m_working.nStorage != 0);
        ui->oLocalPlan->SetHolidayEnabled(m_working.nHoliday != 0);
        ui->oLocalPlan->SetPlan(m_working.stPlan);
    } else {
        m_working.nEnable = 0;
        SetControlsEnabled(false);
        ui->oLocalPlan->ResetPlan();
        ui->oLocalSaveBtn->setEnabled(true);
        ui->openCheckBox->setEnabled(true);
        ui->oLocalCopyBtn->setEnabled(true);
    }
}

void RecPlanForm::on_localStorageBtn_clicked()
{
    CDeviceBean device;
    CServiceManager::GetInstance()->DevGetElement(m_lDevId, device);
}

void RecPlanForm::on_oLocalSaveBtn_clicked()
{
    if (!UserRights::CheckHolds(UserRights::kRecordingSchedule, m_lChnId))
        return;
    ui->oLocalPlan->GetPlan(m_working.stPlan);
    const int ret = CServiceManager::GetInstance()->CameraSetLocalRecordPlan(m_lChnId, m_working);
    if (ret != 0) {
        ShowPlanFailure(ret);
        return;
    }
    PopInfo::GetInstance()->ShowMsg(PopMsg(1, tr("Configuration succeeded")));
    // Only a successful save moves the baseline, so after a failure SaveIfChanged still sees the
    // edits as unsaved.
    m_saved = m_working;
}

void RecPlanForm::on_oLocalCopyBtn_clicked()
{
    QList<qlonglong> devices;
    devices << m_lDevId;
    auto* dlg = new RecPlanCopyTo(devices, this);
    if (dlg->exec() == QDialog::Accepted) {
        QList<CHN_ID> checked;
        dlg->GetSelectChannels(checked);
        std::list<CHN_ID> channels(checked.begin(), checked.end());
        // One channel without the right cancels the whole copy; nothing is sent for the others.
        const bool held = std::all_of(channels.begin(), channels.end(), [](CHN_ID chn) {
            return UserRights::Holds(UserRights::kRecordingSchedule, chn);
        });
        if (!held) {
            PopInfo::GetInstance()->ShowMsg(PopMsg(1, UserRights::NoPermissionText()));
            delete dlg;
            return;
        }
        // The copy takes the week as it stands in the editor, saved or not. m_saved is left alone,
        // so this channel's own edits still count as unsaved.
        ui->oLocalPlan->GetPlan(m_working.stPlan);
        // A refused copy starts no task: say so instead of looking as if it had started.
        const int ret = CServiceManager::GetInstance()->CopyRecplan(channels, m_working, 0);
        if (ret != 0)
            ShowPlanFailure(ret);
    }
    // The page is the dialog's parent, so without the delete each use would leave one more dialog
    // alive until the page goes.
    delete dlg;
}
