/*
 * Lists the alarm plans in a table and runs the operator's actions on them. The model holds no
 * plans of its own: it reads the page's m_plans through a pointer and keeps the ticks by plan id,
 * so the list may be refilled as long as the model is refreshed afterwards. Delete, Enable and
 * Disable turn the ticked ids into a batch, report the result and reload with no ticks, while the
 * wizard causes a reload only when it is accepted.
 */
#include "alarm_config_plan.h"

#include <QHeaderView>
#include <QScrollBar>
#include <list>

#include "alarm_config_dialog.h"
#include "client_codes.h"
#include "my_messag_box.h"
#include "pop_info.h"
#include "search_edit.h"
#include "list_tool_icons.h"
#include "table_view_ex.h"
#include "ui_alarm_config_plan.h"

namespace {

const int kPlanColumnCount = 4;

// Keeps the order of the ids and starts each entry with a result of 0.
std::list<CBatchTaskResult> BatchOf(const QList<qint64>& ids)
{
    std::list<CBatchTaskResult> batch;
    for (qint64 id : ids)
        batch.emplace_back(id, 0);
    return batch;
}

} // namespace

// The plan list belongs to the page and has to outlive the model. The lambda tells the ticks which
// id stands for a plan.
AlarmConfigPlanModel::AlarmConfigPlanModel(TableViewEx* view, QList<CAlarmPlanInfo>* plans, QObject* parent)
    : ModelEx(view, parent), m_plans(plans),
      m_ticks(plans, [](const CAlarmPlanInfo& plan) { return qint64(plan.lId); }, view)
{
    m_headerLabels << QStringLiteral("√") << tr("Name") << tr("Time Template") << tr("Status");
    // The direct connection makes the swap happen before the emitting call continues, so the list
    // already has its new order by then.
    connect(this, &ModelEx::changePos, this, &AlarmConfigPlanModel::OnChangePos, Qt::DirectConnection);
}

int AlarmConfigPlanModel::rowCount(const QModelIndex& parent) const
{
    // The table is flat: a valid parent means a child level, which has no rows.
    return parent.isValid() ? 0 : m_plans->size();
}

int AlarmConfigPlanModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : kPlanColumnCount;
}

QVariant AlarmConfigPlanModel::data(const QModelIndex& index, int role) const
{
    // The row is checked against the list as well, since RefreshPlans shortens m_plans before the
    // model is refreshed.
    if (!index.isValid() || index.row() >= m_plans->size())
        return QVariant();
    const CAlarmPlanInfo& plan = m_plans->at(index.row());
    if (role == Qt::CheckStateRole && index.column() == 0)
        return m_ticks.IsTicked(plan.lId) ? Qt::Checked : Qt::Unchecked;
    if (role != Qt::DisplayRole)
        return ModelEx::data(index, role);
    switch (index.column()) {
    case 0:
        return QString();
    case 1:
        return QString::fromUtf8(plan.strName.c_str());
    case 2: {
        CPlanTemplateInfo info;
        if (Svc()->TempGetInfo(plan.lTemplateId, info) != 0)
            return QString();
        return QString::fromUtf8(info.strName.c_str());
    }
    case 3:
        return plan.nEnable != 0 ? tr("Enabled") : tr("Disabled");
    default:
        return QVariant();
    }
}

bool AlarmConfigPlanModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid())
        return false;
    if (role == Qt::CheckStateRole && index.column() == 0 && index.row() < m_plans->size()) {
        m_ticks.Tick(qint64(m_plans->at(index.row()).lId), value != QVariant(0));
        emit dataChanged(index, index);
    }
    return true;
}

// Swaps two plans in the page's list, and does nothing unless both positions are in range. Ticks
// go by id, so they move with their plans.
void AlarmConfigPlanModel::OnChangePos(int a, int b)
{
    if (a >= 0 && b >= 0 && a < m_plans->size() && b < m_plans->size())
        m_plans->swapItemsAt(a, b);
}

void AlarmConfigPlanModel::ToggleAllTicks()
{
    m_ticks.Toggle();
    RefreshModel();
}

AlarmConfigPlan::AlarmConfigPlan(QWidget* parent) : QWidget(parent), ui(new Ui::AlarmConfigPlan)
{
    ui->setupUi(this);
    SetToolIcons(ui->btnAdd, "add");
    SetToolIcons(ui->btnEdit, "edit");
    SetToolIcons(ui->btnDel, "del");
    SetToolIcons(ui->btnEnable, "enable");
    SetToolIcons(ui->btnDisable, "disable");
    ui->ToolPanel->setObjectName(QStringLiteral("frame_bkg_white"));

    m_model = new AlarmConfigPlanModel(ui->oTableView, &m_plans);
    ui->oTableView->setModel(m_model);
    ui->oTableView->setColumnWidth(0, 20);
    ui->oTableView->setColumnWidth(1, 150);
    ui->oTableView->setColumnWidth(2, 150);
    connect(ui->oTableView, &QAbstractItemView::entered, this, &AlarmConfigPlan::mouseEnterEncView);
    connect(ui->oTableView->horizontalHeader(), &QHeaderView::sectionPressed, this,
        &AlarmConfigPlan::onAlarmTableViewHeaderClicked);
    connect(ui->oSearchEdit, &SearchEdit::input_changed, this, &AlarmConfigPlan::onFilter);
}

AlarmConfigPlan::~AlarmConfigPlan()
{
    // The view lets go of the model before it is deleted. The model was created without a parent,
    // so it has to be deleted here, and ui goes last because the first line still reads through
    // it.
    ui->oTableView->setModel(nullptr);
    delete m_model;
    delete ui;
}

void AlarmConfigPlan::RefreshPlans()
{
    const int position = ui->oTableView->verticalScrollBar()->value();
    // The operator's ticks stay on the plans still listed, whoever changed the list; a plan
    // deleted and its id given to a new one meanwhile (the events name no plan) loses it.
    const auto nameOf = [](const CAlarmPlanInfo& plan) { return QString::fromStdString(plan.strName); };
    // The list is refilled inside the call so that the ticks can be compared by id and name before
    // and after. A failed query shows its message and leaves the table empty, as the old plans are
    // cleared first.
    m_model->Ticks().ReloadKeepingSame(nameOf, [this] {
        m_plans.clear();
        std::list<CAlarmPlanInfo> plans;
        const int result = Svc()->AlarmGetAllPlans(plans);
        if (result != 0) {
            ShowFailure(result);
        } else {
            for (const CAlarmPlanInfo& plan : plans)
                m_plans.append(plan);
        }
        return true;
    });
    m_model->RefreshModel();
    // Restored only after the model refresh, when the scroll range fits the new rows again.
    ui->oTableView->verticalScrollBar()->setValue(position);
}

void AlarmConfigPlan::mouseEnterEncView(const QModelIndex& index)
{
    m_model->SetHoverRow(index.row());
}

void AlarmConfigPlan::onAlarmTableViewHeaderClicked(int column)
{
    if (column == 0)
        m_model->ToggleAllTicks();
}

void AlarmConfigPlan::onFilter(const QString& keyword)
{
    m_model->FilterRows(keyword);
}

// Takes -1 for a new plan, otherwise the id of the plan to edit.
void AlarmConfigPlan::RunWizard(long long planId)
{
    AlarmConfigDialog wizard(planId, this);
    if (wizard.exec() == QDialog::Accepted)
        RefreshUnticked();
}

void AlarmConfigPlan::RefreshUnticked()
{
    // Cleared before the reload, which would otherwise carry the ticks over to the plans still
    // listed.
    m_model->Ticks().Clear();
    RefreshPlans();
}

void AlarmConfigPlan::on_btnAdd_clicked()
{
    RunWizard(-1);
}

void AlarmConfigPlan::on_btnEdit_clicked()
{
    const QList<qint64>& ticked = m_model->Ticks().Ids();
    if (ticked.size() != 1) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(0, tr("Please select one item.")));
        return;
    }
    for (const CAlarmPlanInfo& plan : m_plans)
        if (plan.lId == ticked.first()) {
            // The wizard's reload refills m_plans while this loop is still walking it, so the
            // handler has to return right after the call.
            RunWizard(plan.lId);
            return;
        }
}

bool AlarmConfigPlan::NoneTicked()
{
    if (!m_model->Ticks().IsEmpty())
        return false;
    PopInfo::GetInstance()->ShowMsg(PopMsg(0, tr("Please select at least one item.")));
    return true;
}

// A non-zero result means the call as a whole failed, and its batch is not shown. The page reloads
// in both cases.
void AlarmConfigPlan::ReportBatch(int result, const std::list<CBatchTaskResult>& batch)
{
    if (result != 0)
        ShowFailure(result);
    else
        PopInfo::GetInstance()->ShowBatchResult(batch, false);
    RefreshUnticked();
}

void AlarmConfigPlan::on_btnDel_clicked()
{
    if (NoneTicked())
        return;
    // The question is asked inside AtAnswer, and an empty list ends the deletion. The returned ids
    // are used from here on, not the ticks as they were before the prompt.
    const QList<qint64> ticked = m_model->Ticks().AtAnswer([](int, int) {
        return MyMessagBox::ShowMessage(1, tr("Deleting the plan(s) may affect existing services. Continue?")) == 1;
    });
    if (ticked.isEmpty())
        return;
    std::list<CBatchTaskResult> batch = BatchOf(ticked);
    // The batch is passed to ReportBatch by reference, so the report sees it as the service call
    // left it.
    ReportBatch(Svc()->AlarmDelPlan(batch), batch);
}

// Takes 1 to enable and 0 to disable, and acts without a confirmation, unlike Delete.
void AlarmConfigPlan::EnablePlans(int enable)
{
    if (NoneTicked())
        return;
    std::list<CBatchTaskResult> batch = BatchOf(m_model->Ticks().Ids());
    ReportBatch(Svc()->AlarmEnablePlan(enable, batch), batch);
}

void AlarmConfigPlan::on_btnEnable_clicked()
{
    EnablePlans(1);
}

void AlarmConfigPlan::on_btnDisable_clicked()
{
    EnablePlans(0);
}
