#pragma once
// Editor of one week schedule around the week grid: schedule templates (menu of the
// "Select" button), clearing, dated holidays (at most 16) and, in template mode, renaming
// and saving the template through click_ok, which must be connected directly.
//   editor->SetHolidayEnabled(plan.nHoliday != 0); editor->SetPlan(plan.stPlan);

#include <QList>
#include <QWidget>

#include "plan_model.h"
#include "svc_schedule.h"

namespace Ui {
class RecPlanEdit;
}
class QAction;
class QActionGroup;
class QPushButton;
class RecPlanTableViewEx;

class RecPlanEdit : public QWidget
{
    Q_OBJECT
public:
    static const int kMaxTemplates = 20;
    static const int kMaxHolidays = 16;

    explicit RecPlanEdit(QWidget* parent = nullptr);
    ~RecPlanEdit() override;

    // 1 template mode, 0 schedule mode.
    void SetMode(int mode);
    int Mode() const { return m_nMode; }
    void SetPlan(const CPlanBean& plan);
    void GetPlan(CPlanBean& plan) const;
    void SetHolidayEnabled(bool enabled);
    void SetEditEnabled(bool enabled);
    // Empties and disables the editor.
    void ResetPlan();
    CPlanTemplateBean& WorkingTemplate() { return m_working; }
    const CPlanTemplateBean& LoadedTemplate() const { return m_loaded; }
    // The template menu's action of an id, or null.
    QAction* TemplateAction(int id) const;
    RecPlanTableViewEx* Grid() const;
    int RowCount() const { return m_rows.size(); }
    QString RowLabel(int row) const { return m_rows.value(row).strLabel; }

signals:
    void click_ok(bool& bResult);

public slots:
    void on_oAddHolidayBtn_clicked();
    void on_oRenameBtn_clicked();
    void on_oClearBtn_clicked();
    void OnDelRow();
    void on_oEditTemp_clicked();
    void on_oSaveBtn_clicked();
    void OnActionTriggered(QAction* pAction);

private:
    void LoadTemplateMenu();
    void LoadTemplate(int id);
    void RefreshRows();
    int GetTemplateIndex(QAction* action) const;
    int HolidayCount() const;

    Ui::RecPlanEdit* ui;
    CPlanTemplateBean m_loaded;
    CPlanTemplateBean m_working;
    int m_nMode = 0;
    QList<PlanRow> m_rows;
    QActionGroup* m_pActionGroup = nullptr;
    QAction* m_aAction[kMaxTemplates] = {};
    int m_nCurTemplate = 0;
    bool m_bHoliday = true;
    PlanModel* m_pModel = nullptr;
};
