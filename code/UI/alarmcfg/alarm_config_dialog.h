#pragma once
// The alarm plan wizard: Basic Info, Alarm Source and Trigger Actions on one page stack.
// Plan id -1 adds a plan, another id edits the stored plan; OK checks that the plan's
// time template still exists and stores the plan.
//   AlarmConfigDialog dlg(planId, this);  if (dlg.exec() == QDialog::Accepted) Reload();

#include "dialog_ex.h"
#include "svc_alarm.h"

class AlarmConfigLinkInfo;
class AlarmConfigSource;
class AlarmConfigLinkAction;

namespace Ui {
class AlarmConfigDialog;
}

class AlarmConfigDialog : public DialogEx
{
    Q_OBJECT
public:
    AlarmConfigDialog(long long planId, QWidget* parent = nullptr);
    ~AlarmConfigDialog() override;

    // Rejected at once, without showing, when the plan to edit could not be read.
    int exec() override;

    void SwitchStep(int step);
    // True when the plan has a source; hands the sources to the linkage step.
    bool CheckAlarmSource();

    // Null when the plan to edit could not be read.
    AlarmConfigLinkInfo* InfoPage() const { return m_info; }
    AlarmConfigSource* SourcePage() const { return m_source; }
    AlarmConfigLinkAction* ActionPage() const { return m_action; }
    Ui::AlarmConfigDialog* Form() const { return ui; }

public slots:
    void on_btnGlobal_clicked();
    void on_btnSrc_clicked();
    void on_btnLink_clicked();
    void on_btnPrev_clicked();
    void on_btnNext_clicked();
    void on_btnOK_clicked();
    void on_btnCancel_clicked();

private:
    int CurrentStep() const;
    void ShowStepHeader(int step);

    Ui::AlarmConfigDialog* ui;
    bool m_add = true;
    CAlarmPlanBean m_plan;
    AlarmConfigLinkInfo* m_info = nullptr;
    AlarmConfigSource* m_source = nullptr;
    AlarmConfigLinkAction* m_action = nullptr;
};
