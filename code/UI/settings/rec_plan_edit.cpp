/*
 * Edits a weekly recording schedule with dated holidays, usually filled from a template. Two
 * copies are held: m_working takes the edits and m_loaded keeps the state last loaded or saved, so
 * comparing them reveals unsaved changes. LoadTemplate and SetPlan fill both, then RefreshRows
 * rebuilds the row list that the grid's model reads. The grid keeps a pointer to m_working.stPlan,
 * so that object is assigned to in place. In mode 1 the templates themselves are edited, and
 * saving is left to whoever handles click_ok.
 */
#include "rec_plan_edit.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QMenu>
#include <QThread>

#include "add_holiday_dlg.h"
#include "my_messag_box.h"
#include "pop_info.h"
#include "rec_plan_delegate.h"
#include "rec_plan_table_view_ex.h"
#include "rec_plan_template_rename.h"
#include "rec_plan_time_section.h"
#include "svc_manager.h"
#include "template_dlg.h"
#include "txt_err_code.h"
#include "ui_rec_plan_edit.h"

namespace {
const int kFixedRows = 8;
const int kRowHeight = 22;
const long long kAllDay = 1;
const long long kWorkDay = 2;
const char* const kLogSource = "code/UI/recplan_edit";

void ShowTemplateFailure(int ret)
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(0, TxtErrCode::GetInstance()->GetErrorText(ret)));
}
}  // namespace

RecPlanEdit::RecPlanEdit(QWidget* parent) : QWidget(parent), ui(new Ui::RecPlanEdit)
{
    ui->setupUi(this);
    setMinimumWidth(1000);
    ui->btnSelTemp->setObjectName(QStringLiteral("btnPublic"));
    ui->oRenameBtn->setObjectName(QStringLiteral("btnPublic"));
    ui->oEditTemp->setObjectName(QStringLiteral("CommandLinkBtn"));
    ui->oEditTemp->setCursor(Qt::PointingHandCursor);
    ui->oClearBtn->setObjectName(QStringLiteral("ClearBtn"));
    ui->oClearBtn->setCursor(Qt::PointingHandCursor);
    ui->oAddHolidayBtn->setObjectName(QStringLiteral("btnPublic"));
    ui->oSaveBtn->setObjectName(QStringLiteral("btnPublic"));

    ui->oRenameBtn->hide();
    ui->oSaveBtn->hide();
    ui->oAddHolidayBtn->hide();
    ui->checkStartPlan->hide();
    ui->oEditTemp->show();
    m_nMode = 0;
    ui->templateTableView->m_bResourceMode = false;
    ui->templateTableView->SetPlan(&m_working.stPlan);

    m_bHoliday = true;
    m_nCurTemplate = 0;
    m_pActionGroup = new QActionGroup(this);
    connect(m_pActionGroup, &QActionGroup::triggered, this, &RecPlanEdit::OnActionTriggered);
    LoadTemplateMenu();

    // The model must exist and be set on the grid before RefreshRows, which refreshes it and then
    // sets row heights in the view.
    m_pModel = new PlanModel(&m_rows);
    ui->templateTableView->setModel(m_pModel);
    RefreshRows();
    connect(ui->templateTableView, &RecPlanTableViewEx::del_row, this, &RecPlanEdit::OnDelRow);
}

RecPlanEdit::~RecPlanEdit()
{
    delete ui;
    // The model was created without this widget as its parent, so it is deleted by hand.
    delete m_pModel;
}

RecPlanTableViewEx* RecPlanEdit::Grid() const
{
    return ui->templateTableView;
}

// Null for an id out of range, and also for one in range that has no loaded template.
QAction* RecPlanEdit::TemplateAction(int id) const
{
    return id >= 0 && id < kMaxTemplates ? m_aAction[id] : nullptr;
}

int RecPlanEdit::HolidayCount() const
{
    return static_cast<int>(m_working.stPlan.lstHoliday.size());
}

void RecPlanEdit::SetMode(int mode)
{
    m_nMode = mode;
    if (mode == 1) {
        ui->oEditTemp->hide();
        ui->checkStartPlan->hide();
        ui->oRenameBtn->show();
        ui->oSaveBtn->show();
        ui->templateTableView->m_bResourceMode = false;
        // m_nMode is already 1 here, so the button takes over the template's name. If the menu
        // could not be loaded the entry is null, and OnActionTriggered then returns without a
        // change.
        OnActionTriggered(m_aAction[1]);
    } else {
        ui->checkStartPlan->hide();
        ui->oRenameBtn->hide();
        ui->oSaveBtn->hide();
        ui->oEditTemp->show();
        ui->templateTableView->m_bResourceMode = false;
    }
}

void RecPlanEdit::LoadTemplateMenu()
{
    // Slots are reset to null so that an id which no longer exists is not answered with a deleted
    // action.
    for (QAction*& action : m_aAction) {
        if (action) {
            m_pActionGroup->removeAction(action);
            delete action;
            action = nullptr;
        }
    }
    CServiceManager* svc = CServiceManager::GetInstance();
    std::list<long long> ids;
    int ret = svc->TempQueryElement(ids);
    if (ret != 0) {
        ShowTemplateFailure(ret);
        return;
    }
    auto* menu = new QMenu(this);
    for (long long id : ids) {
        CPlanTemplateBean temp;
        ret = svc->TempGetElement(id, temp);
        if (ret != 0) {
            ShowTemplateFailure(ret);
            delete menu;
            return;
        }
        QString text;
        // Ids 1 and 2 show translated names whatever name is stored. Numbering of unnamed
        // templates starts after them: id 5 appears as "Template 3".
        if (id == kWorkDay)
            text = tr("Work Day");
        else if (id == kAllDay)
            text = tr("All Day");
        else if (!temp.strName.empty())
            text = QString::fromStdString(temp.strName);
        else
            text = tr("Template %1").arg(id - 2);
        // The id becomes an array index below. As unsigned, a negative id turns into a huge
        // number, so one comparison rejects both negative and too large ids.
        if (static_cast<unsigned long long>(temp.lId) < static_cast<unsigned long long>(kMaxTemplates)) {
            QAction* action = new QAction(text, m_pActionGroup);
            m_aAction[temp.lId] = action;
            menu->addAction(action);
        } else {
            svc->SysLog(QCoreApplication::applicationPid(), QThread::currentThreadId(), 3, kLogSource, __LINE__,
                        QStringLiteral("Invalid template id: %1").arg(temp.lId));
        }
    }
    QMenu* old = ui->btnSelTemp->menu();
    ui->btnSelTemp->setMenu(menu);
    // setMenu does not take ownership, so the previous menu is deleted here, once the button no
    // longer uses it.
    delete old;
}

int RecPlanEdit::GetTemplateIndex(QAction* action) const
{
    // Unused slots of m_aAction are null, so a null action would otherwise match the first empty
    // one.
    if (!action)
        return -1;
    for (int i = 0; i < kMaxTemplates; ++i)
        if (m_aAction[i] == action)
            return i;
    return -1;
}

void RecPlanEdit::OnActionTriggered(QAction* pAction)
{
    const int index = GetTemplateIndex(pAction);
    if (index == -1)
        return;
    // Asked before m_nCurTemplate changes, so the handler of click_ok still finds the edited
    // template as the current one. After a refusal LoadTemplate overwrites the edits.
    if (m_nMode == 1 && m_working != m_loaded) {
        if (MyMessagBox::ShowMessage(1, tr("The recording schedule has been changed. Save the settings?"))) {
            bool result = false;
            emit click_ok(result);
            if (result)
                m_loaded = m_working;
        }
    }
    m_nCurTemplate = index;
    if (m_nMode == 1)
        ui->btnSelTemp->setText(pAction->text());
    LoadTemplate(index);
}

void RecPlanEdit::LoadTemplate(int id)
{
    CPlanTemplateBean temp;
    const int ret = CServiceManager::GetInstance()->TempGetElement(id, temp);
    // On failure both copies and the current rows stay as they were.
    if (ret != 0) {
        ShowTemplateFailure(ret);
        return;
    }
    m_loaded = temp;
    m_working = temp;
    // Holidays are dropped from both copies, so their removal does not count as an unsaved change.
    if (!m_bHoliday) {
        m_loaded.stPlan.lstHoliday.clear();
        m_working.stPlan.lstHoliday.clear();
    }
    RefreshRows();
    ui->oSaveBtn->setEnabled(true);
    ui->oClearBtn->setEnabled(true);
    ui->oRenameBtn->setEnabled(true);
    ui->templateTableView->setEnabled(true);
    ui->templateTableView->TimeSection()->SetCopyEnabled(true);
    ui->templateTableView->SetEditable(true);
    // RefreshRows judged this button by the state oClearBtn had before the load, so it is set
    // again now that editing is enabled.
    ui->oAddHolidayBtn->setEnabled(HolidayCount() < kMaxHolidays);
    // The two built-in templates are locked only when templates themselves are edited; in other
    // modes they serve as a starting point that can be changed. The lock has to follow the general
    // enabling above, which it partly undoes.
    if (m_nMode == 1 && (temp.lId == kAllDay || temp.lId == kWorkDay)) {
        ui->oClearBtn->setEnabled(false);
        ui->oSaveBtn->setEnabled(false);
        ui->oRenameBtn->setEnabled(false);
        ui->templateTableView->setEnabled(false);
        ui->templateTableView->TimeSection()->SetCopyEnabled(false);
        ui->oAddHolidayBtn->setEnabled(false);
        ui->templateTableView->SetEditable(false);
    }
    m_pModel->RefreshModel();
}

void RecPlanEdit::RefreshRows()
{
    m_rows.clear();
    for (int row = 0; row < kFixedRows; ++row)
        m_rows.append({RecPlanTableViewEx::GetDayName(row), QString()});
    int no = 0;
    // Holiday rows follow the eight fixed ones in list order, which is the mapping
    // RecPlanDelegate::DayOfRow expects. Numbers restart at 1 on each refresh, so two holidays get
    // rows 8 and 9 and numbers 1 and 2.
    for (CExPlanBean& holiday : m_working.stPlan.lstHoliday) {
        holiday.nNo = ++no;
        m_rows.append({QString::fromStdString(holiday.strDate), QString()});
    }
    m_pModel->RefreshModel();
    RecPlanTableViewEx* grid = ui->templateTableView;
    // Heights come after the model refresh because the view must already know the new rows.
    for (int row = 0; row < m_rows.size(); ++row)
        grid->setRowHeight(row, kRowHeight);
    grid->TimeSection()->hide();
    // After a rebuild the same row index may belong to another holiday, so the old selection is
    // dropped.
    grid->Delegate()->SetSelectedRow(-1);
    // "All" takes index 0, so grid row n is copy target n + 1.
    QStringList targets;
    targets << tr("All");
    for (const PlanRow& row : m_rows)
        targets << row.strLabel;
    grid->TimeSection()->SetCopyTargets(targets);
    // The state of oClearBtn stands for "editing is allowed" here; changing when that button is
    // enabled also changes when holidays can be added.
    ui->oAddHolidayBtn->setEnabled(ui->oClearBtn->isEnabled() && HolidayCount() <= kMaxHolidays - 1);
}

void RecPlanEdit::SetPlan(const CPlanBean& plan)
{
    // Only the plan is replaced; the id and name of the template loaded last remain in both
    // copies.
    m_loaded.stPlan = plan;
    m_working.stPlan = plan;
    if (!m_bHoliday) {
        m_loaded.stPlan.lstHoliday.clear();
        m_working.stPlan.lstHoliday.clear();
    }
    ui->templateTableView->SelectRow(-1);
    RefreshRows();
    m_pModel->RefreshModel();
}

void RecPlanEdit::GetPlan(CPlanBean& plan) const
{
    plan = m_working.stPlan;
}

void RecPlanEdit::SetHolidayEnabled(bool enabled)
{
    m_bHoliday = enabled;
    if (enabled) {
        ui->oAddHolidayBtn->show();
    } else {
        m_working.stPlan.lstHoliday.clear();
        ui->oAddHolidayBtn->hide();
    }
}

void RecPlanEdit::SetEditEnabled(bool enabled)
{
    ui->btnSelTemp->setEnabled(enabled);
    ui->oClearBtn->setEnabled(enabled);
    ui->oEditTemp->setEnabled(enabled);
    ui->templateTableView->setEnabled(enabled);
    ui->templateTableView->TimeSection()->SetCopyEnabled(enabled);
    ui->templateTableView->SetEditable(enabled);
    ui->oAddHolidayBtn->setEnabled(enabled && HolidayCount() <= kMaxHolidays - 1);
}

void RecPlanEdit::ResetPlan()
{
    ui->templateTableView->SetEditable(false);
    // Done before RefreshRows, which then sees oClearBtn disabled and keeps adding holidays
    // disabled as well.
    SetEditEnabled(false);
    m_loaded.stPlan = CPlanBean();
    m_working.stPlan = CPlanBean();
    RefreshRows();
}

void RecPlanEdit::on_oClearBtn_clicked()
{
    // m_loaded is left alone, so in mode 1 clearing counts as a change that can still be saved or
    // dropped.
    m_working.stPlan = CPlanBean();
    RefreshRows();
}

void RecPlanEdit::on_oAddHolidayBtn_clicked()
{
    AddHolidayDlg dlg(this);
    if (dlg.exec() != QDialog::Accepted)
        return;
    CExPlanBean entry;
    // Provisional: RefreshRows renumbers the whole list after the insertion.
    entry.nNo = m_rows.size() - kFixedRows;
    entry.strDate = dlg.GetDate().toUtf8().toStdString();
    // Zero for both ends marks a period as unused, so the new holiday starts without any recording
    // time.
    for (CPeriod& period : entry.stDay.aPeriod) {
        period.strStart = "00:00:00";
        period.strEnd = "00:00:00";
    }
    std::list<CExPlanBean>& holidays = m_working.stPlan.lstHoliday;
    // The zero-padded year-month-day text sorts like the dates themselves: month "02" comes before
    // "10". The list has to stay sorted, since the duplicate test looks only at the entry where
    // the search stops.
    auto it = holidays.begin();
    while (it != holidays.end() && it->strDate < entry.strDate)
        ++it;
    if (it != holidays.end() && it->strDate == entry.strDate) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(1, tr("The date already exists.")));
        return;
    }
    holidays.insert(it, entry);
    RefreshRows();
}

void RecPlanEdit::on_oRenameBtn_clicked()
{
    RecPlanTemplateRename dlg(this);
    dlg.SetName(ui->btnSelTemp->text());
    if (dlg.exec() != QDialog::Accepted)
        return;
    const QString name = dlg.GetName();
    ui->btnSelTemp->setText(name);
    if (QAction* action = TemplateAction(m_nCurTemplate))
        action->setText(name);
    // Changes the working copy only, so the new name still has to be saved through click_ok.
    m_working.strName = name.toUtf8().toStdString();
}

void RecPlanEdit::on_oEditTemp_clicked()
{
    TemplateDlg dlg(this);
    dlg.exec();
    // Reloaded whatever the dialog returned, since templates may have been changed while it was
    // open.
    LoadTemplateMenu();
}

void RecPlanEdit::on_oSaveBtn_clicked()
{
    // Starts as false, so without a handler that confirms the save the edits remain marked as
    // unsaved.
    bool result = false;
    emit click_ok(result);
    if (result)
        m_loaded = m_working;
}

void RecPlanEdit::OnDelRow()
{
    ui->templateTableView->Delegate()->SetSelectedRow(-1);
    // Rebuilding from m_working renumbers the remaining holidays and can enable the add button
    // again once the count is below the limit.
    RefreshRows();
}
