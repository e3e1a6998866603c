/*
 * Runs the three-page wizard that adds or edits an alarm plan. The constructor reads the plan and
 * fills the pages; after that SwitchStep guards the page changes, asking for valid basic input
 * beyond page 0 and for a source before page 2. CheckAlarmSource carries the sources of page 1
 * over to page 2, and on_btnOK_clicked gathers the pages into m_plan before it is stored. The page
 * pointers stay null when the plan could not be read.
 */
#include "alarm_config_dialog.h"

#include <QLabel>
#include <QPushButton>
#include <algorithm>
#include <list>

#include "alarm_config_link_action.h"
#include "alarm_config_link_info.h"
#include "alarm_config_source.h"
#include "client_codes.h"
#include "my_messag_box.h"
#include "pop_info.h"
#include "ui_alarm_config_dialog.h"

namespace {

const int kStepCount = 3;
const char* const kCurrentCaption = "QLabel{color:#FF9933;}";
const char* const kOtherCaption = "QLabel{color:#000000;}";

QString StepImage(int step, const char* state)
{
    // Image names count from 1: step 0 with "active" gives :/pic/wizard/1_active.png.
    return QStringLiteral(":/pic/wizard/%1_%2.png").arg(step + 1).arg(QLatin1String(state));
}

} // namespace

AlarmConfigDialog::AlarmConfigDialog(long long planId, QWidget* parent)
    : DialogEx(parent), ui(new Ui::AlarmConfigDialog)
{
    ui->setupUi(this);
    // Renaming must follow setupUi, which connects the on_..._clicked slots by the names in the
    // form. Next and Prev end up sharing one name, so a lookup by name cannot tell them apart.
    ui->btnCancel->setObjectName(QStringLiteral("btnCancel"));
    ui->btnNext->setObjectName(QStringLiteral("btnStep"));
    ui->btnPrev->setObjectName(QStringLiteral("btnStep"));
    ui->btnOK->setObjectName(QStringLiteral("btnOk"));
    ui->frame->setObjectName(QStringLiteral("AlarmCfgFrameTitle"));

    m_add = planId == -1;
    if (!m_add) {
        const int result = Svc()->AlarmGetPlan(planId, m_plan);
        if (result != 0) {
            // Nothing to edit: no pages, and exec() returns at once.
            ShowFailure(result);
            return;
        }
    }
    // The pages are inserted at 0, 1 and 2 because the stack index doubles as the step number in
    // SwitchStep and CurrentStep.
    m_info = new AlarmConfigLinkInfo(this);
    m_info->SetPlanInfo(m_plan);
    ui->stackedWidget->insertWidget(0, m_info);
    m_source = new AlarmConfigSource(this);
    m_source->SetLinkRules(m_plan.lstRule);
    ui->stackedWidget->insertWidget(1, m_source);
    m_action = new AlarmConfigLinkAction(this);
    m_action->SetLinkRules(m_plan.lstRule);
    ui->stackedWidget->insertWidget(2, m_action);
    SwitchStep(0);
}

AlarmConfigDialog::~AlarmConfigDialog()
{
    delete ui;
}

int AlarmConfigDialog::exec()
{
    if (!m_info) {
        // Keeps result() in line with the value returned, as no event loop runs to set it.
        setResult(Rejected);
        return Rejected;
    }
    return DialogEx::exec();
}

int AlarmConfigDialog::CurrentStep() const
{
    return ui->stackedWidget->currentIndex();
}

void AlarmConfigDialog::ShowStepHeader(int step)
{
    QPushButton* const buttons[kStepCount] = {ui->btnGlobal, ui->btnSrc, ui->btnLink};
    QLabel* const captions[kStepCount] = {ui->label, ui->label_2, ui->label_3};
    for (int i = 0; i < kStepCount; ++i) {
        if (i == step) {
            buttons[i]->setStyleSheet(
                QStringLiteral("QPushButton{border-image:url(%1);border:none;}").arg(StepImage(i, "active")));
            captions[i]->setStyleSheet(QLatin1String(kCurrentCaption));
        } else {
            buttons[i]->setStyleSheet(QStringLiteral("QPushButton{border-image:url(%1);border:none;}"
                                                     "QPushButton:hover{border-image:url(%2);border:none;}")
                                          .arg(StepImage(i, "normal"), StepImage(i, "active")));
            captions[i]->setStyleSheet(QLatin1String(kOtherCaption));
        }
    }
}

void AlarmConfigDialog::SwitchStep(int step)
{
    if (!m_info)
        return;
    // Step 0 is exempt, so the user can always go back to correct the input or the name.
    if (step > 0 && (!m_info->CheckInput() || m_info->IsNameExist(m_plan.lId)))
        return;
    switch (step) {
    case 0:
        ui->btnPrev->hide();
        ui->btnNext->show();
        ui->btnOK->hide();
        break;
    case 1:
        ui->btnPrev->show();
        ui->btnNext->show();
        ui->btnOK->show();
        break;
    case 2:
        if (!CheckAlarmSource()) {
            // Falls back to the source page. The recursion ends there, because step 1 does not
            // check the sources.
            SwitchStep(1);
            return;
        }
        ui->btnPrev->show();
        ui->btnNext->hide();
        ui->btnOK->show();
        break;
    default:
        // A step outside 0 to 2, such as the -1 that Prev would ask for on page 0, leaves page and
        // header as they are.
        return;
    }
    ShowStepHeader(step);
    ui->stackedWidget->setCurrentIndex(step);
}

bool AlarmConfigDialog::CheckAlarmSource()
{
    QList<CAlarmSrcBean> sources;
    m_source->GetAlarmSrcList(sources);
    if (sources.isEmpty()) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(0, tr("Please add at least one alarm source.")));
        return false;
    }
    // Matches the rules of the linkage page to the chosen sources, so this has to run before that
    // page is shown or its rules are collected.
    m_action->SyncAlarmSrc(sources);
    return true;
}

void AlarmConfigDialog::on_btnGlobal_clicked()
{
    SwitchStep(0);
}

void AlarmConfigDialog::on_btnSrc_clicked()
{
    SwitchStep(1);
}

void AlarmConfigDialog::on_btnLink_clicked()
{
    SwitchStep(2);
}

void AlarmConfigDialog::on_btnPrev_clicked()
{
    SwitchStep(CurrentStep() - 1);
}

void AlarmConfigDialog::on_btnNext_clicked()
{
    if (!m_info)
        return;
    if (m_info->GetTemplateIndex() == -1) {
        MyMessagBox::ShowMessage(2, tr("Please select one time template."));
        return;
    }
    SwitchStep(CurrentStep() + 1);
}

void AlarmConfigDialog::on_btnOK_clicked()
{
    if (!m_info)
        return;
    // Also needed when OK is pressed on page 1: it syncs the rules that GetLinkRules collects
    // below.
    if (!CheckAlarmSource()) {
        SwitchStep(1);
        return;
    }
    m_info->GetPlanInfo(m_plan);
    m_action->GetLinkRules(m_plan.lstRule);

    // The templates are read afresh, since the chosen one may have been deleted while the wizard
    // was open.
    std::list<CPlanTemplateInfo> templates;
    int result = Svc()->TemplateGetAll(templates);
    if (result != 0) {
        ShowFailure(result);
        return;
    }
    const long long templateId = m_plan.lTemplateId;
    const bool found = std::any_of(
        templates.begin(), templates.end(), [templateId](const CPlanTemplateInfo& t) { return t.lId == templateId; });
    if (!found) {
        // Nothing has been stored yet. The gathered values go back to the first page without the
        // template, and the wizard stays open for another choice.
        m_plan.lTemplateId = -1;
        m_info->SetPlanInfo(m_plan);
        SwitchStep(0);
        m_info->ClearTemplate();
        MyMessagBox::ShowMessage(2, tr("The time template has been deleted."));
        return;
    }
    // A failure leaves the wizard open with its input; only a stored plan reaches accept().
    result = m_add ? Svc()->AlarmAddPlan(m_plan) : Svc()->AlarmModifyPlan(m_plan.lId, m_plan);
    if (result != 0) {
        ShowFailure(result);
        return;
    }
    accept();
}

void AlarmConfigDialog::on_btnCancel_clicked()
{
    reject();
}
