/*
 * Lists the monitoring tasks in a table and runs add, edit, delete and enable on them. The actions
 * do not rewrite rows themselves: they change tasks through the service, and a change event
 * rebuilds the table. Update() copies such an event and queues it, and OnReportEvent() reloads the
 * list and frees the copy. Each row keeps its task id in the user role of the name item and its
 * enable state in that of the status item, where the button slots look them up through
 * SenderTask() or the row.
 */
#include "vehicle_config_form.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <list>

#include "my_messag_box.h"
#include "no_focus_delegate.h"
#include "pop_info.h"
#include "svc_common_util.h"
#include "svc_events.h"
#include "svc_vehicle.h"
#include "txt_err_code.h"
#include "ui_vehicle_config_form.h"
#include "vehicle_config_dlg.h"
#include "vehicle_form.h"

namespace {

// The one event type that Update() passes on.
const int kVehicleTasksChanged = 86;
const int kTaskRowHeight = 36;
// One width for each TaskColumn in the same order; the constructor's loop runs to ColCount, so the
// array and the enum must grow together.
const int kTaskColumnWidths[] = {30, 150, 100, 200, 200, 200, 200, 100, 200};
enum TaskColumn { ColCheck, ColName, ColPlate, ColStart, ColEnd, ColCause, ColRemarks, ColStatus, ColOperation, ColCount };

QString TaskToggleStyle(const QString& normal, const QString& active)
{
    // The two-argument arg() below fills both places in one pass, so a percent sign in the first
    // path cannot be taken for a placeholder.
    return QStringLiteral("QPushButton {max-height:24px;min-height:24px;max-width:24px;min-width:24px;"
                          "background-image:url(%1);background-repeat:no-repeat;background-position:center;"
                          "border:0px;} QPushButton:hover {background-color: #5498e6;background-image:url(%2);} "
                          "QPushButton:pressed {background-color: #3c7dc7;}")
        .arg(normal, active);
}

// The caller receives an item without an owner; setItem() hands it to the table.
QTableWidgetItem* TaskCentredItem(const QString& text)
{
    auto* item = new QTableWidgetItem(text);
    item->setTextAlignment(Qt::AlignCenter);
    return item;
}

void ShowTaskListFailure(int code)
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(0, TxtErrCode::GetInstance()->GetErrorText(code), std::string(), -1,
        std::string()));
}

} // namespace

VehicleConfigForm::VehicleConfigForm(QWidget* parent) : QWidget(parent), ui(new Ui::VehicleConfigForm)
{
    ui->setupUi(this);
    // Done after setupUi(), which connects on_btnAdd_clicked() and on_btnDel_clicked() by object
    // name. From here both buttons share one name, so only the ui pointers tell them apart.
    ui->btnAdd->setObjectName(QStringLiteral("btnIcon"));
    ui->btnDel->setObjectName(QStringLiteral("btnIcon"));

    QTableWidget* table = ui->tableWidget;
    table->setColumnCount(ColCount);
    table->horizontalHeader()->setMinimumSectionSize(kTaskColumnWidths[ColCheck]);
    table->setHorizontalHeaderLabels({QStringLiteral("√"), tr("Task Name"), tr("Plate No."),
        tr("Monitoring Start Time"), tr("Monitoring End Time"), tr("Cause"), tr("Description"), tr("Status"),
        tr("Operation")});
    for (int col = 0; col < ColCount; ++col)
        table->setColumnWidth(col, kTaskColumnWidths[col]);
    table->setShowGrid(false);
    table->setMouseTracking(true);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionMode(QAbstractItemView::NoSelection);
    table->setItemDelegate(new NoFocusDelegate(this));
    table->horizontalHeader()->setStretchLastSection(true);
    table->horizontalHeader()->setHighlightSections(false);
    table->verticalHeader()->setDefaultSectionSize(kTaskRowHeight);
    table->verticalHeader()->hide();

    connect(table->horizontalHeader(), &QHeaderView::sectionClicked, this, &VehicleConfigForm::checkAll);
    // Queued, so the table is rebuilt from the event loop of the form's own thread after Update()
    // has returned, whichever thread delivered the event.
    connect(this, &VehicleConfigForm::report_event, this, &VehicleConfigForm::OnReportEvent, Qt::QueuedConnection);
    // Attached last, because an event may arrive from here on and needs the table and the
    // connection in place.
    CServiceManager::GetInstance()->AttachServiceEvent(this, SvcEvent::VehicleTasks::kGroup);
}

VehicleConfigForm::~VehicleConfigForm()
{
    // Detached before anything is freed, so that the form is no longer registered while its
    // members go away.
    CServiceManager::GetInstance()->DetachServiceEvent(this, SvcEvent::VehicleTasks::kGroup);
    delete ui;
    // Qt drops queued calls to a destroyed receiver, so copies still waiting would leak without
    // this. Those already handled left the set in OnReportEvent() and are not deleted twice.
    qDeleteAll(m_pendingEvents);
}

void VehicleConfigForm::InitForm()
{
}

void VehicleConfigForm::Update(CEventBean* event)
{
    if (!event || event->nType != kVehicleTasksChanged)
        return;
    // The slot runs later, when the caller's event may be gone, so it needs a copy of its own.
    auto* copy = new CEventBean(*event);
    {
        // Held only for the insert and released before the signal. The mutex guards the set
        // between the thread that calls Update() and the form's thread.
        QMutexLocker lock(&m_pendingMutex);
        m_pendingEvents.insert(copy);
    }
    emit report_event(copy);
}

void VehicleConfigForm::OnReportEvent(CEventBean* event)
{
    if (!event)
        return;
    {
        QMutexLocker lock(&m_pendingMutex);
        // From here on this method alone owns the copy, which it deletes after the refresh.
        m_pendingEvents.remove(event);
    }
    RefreshTaskList();
    delete event;
}

void VehicleConfigForm::RefreshTaskList()
{
    std::list<CVehicleTaskInfo> tasks;
    const int ret = CServiceManager::GetInstance()->VehicleGetTaskList(tasks);
    // No early return: after the notice the old rows are removed all the same.
    if (ret != 0)
        ShowTaskListFailure(ret);
    QTableWidget* table = ui->tableWidget;
    // All rows are built anew, so check marks set before a refresh do not survive it.
    table->clearContents();
    table->setRowCount(0);
    for (const CVehicleTaskInfo& task : tasks) {
        const int row = table->rowCount();
        table->insertRow(row);
        table->setRowHeight(row, kTaskRowHeight);
        table->setCellWidget(row, ColCheck, new QCheckBox(table));
        QTableWidgetItem* name = TaskCentredItem(QString::fromUtf8(task.strName.c_str()));
        name->setData(Qt::UserRole, task.nId);
        table->setItem(row, ColName, name);
        table->setItem(row, ColPlate, TaskCentredItem(QString::fromUtf8(task.strPlate.c_str())));
        table->setItem(row, ColStart,
            TaskCentredItem(QString::fromUtf8(CCommonUtil::GetLocalTimeString(task.nStart).c_str())));
        table->setItem(row, ColEnd, TaskCentredItem(QString::fromUtf8(CCommonUtil::GetLocalTimeString(task.nEnd).c_str())));
        table->setItem(row, ColCause, TaskCentredItem(VehicleForm::GetCauseText(task.nCause)));
        table->setItem(row, ColRemarks, TaskCentredItem(QString::fromUtf8(task.strRemarks.c_str())));
        QTableWidgetItem* status = TaskCentredItem(task.nEnable == 1 ? tr("Enable") : tr("Disable"));
        status->setData(Qt::UserRole, task.nEnable);
        table->setItem(row, ColStatus, status);

        // A table cell takes one widget, so the three buttons share this container. They must stay
        // its direct children, since SenderTask() goes from the button to its parent to find the
        // row.
        auto* cell = new QWidget(table);
        auto* layout = new QHBoxLayout(cell);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setAlignment(Qt::AlignCenter);
        auto* edit = new QPushButton(cell);
        edit->setObjectName(QStringLiteral("ScenebtnEdit"));
        edit->setToolTip(tr("Edit"));
        auto* del = new QPushButton(cell);
        del->setObjectName(QStringLiteral("ScenebtnDel"));
        del->setToolTip(tr("Delete"));
        auto* toggle = new QPushButton(cell);
        // The button offers the opposite of the present state: an enabled task gets the "Disable"
        // icon and tip.
        if (task.nEnable == 1) {
            toggle->setStyleSheet(
                TaskToggleStyle(QStringLiteral(":/pic/button/disable_normal.png"), QStringLiteral(":/pic/button/disable_active.png")));
            toggle->setToolTip(tr("Disable"));
        } else {
            toggle->setStyleSheet(
                TaskToggleStyle(QStringLiteral(":/pic/button/enable_normal.png"), QStringLiteral(":/pic/button/enable_active.png")));
            toggle->setToolTip(tr("Enable"));
        }
        layout->addWidget(edit);
        layout->addWidget(del);
        layout->addWidget(toggle);
        connect(edit, &QPushButton::clicked, this, &VehicleConfigForm::OnClickEdit);
        connect(del, &QPushButton::clicked, this, &VehicleConfigForm::OnClickDelete);
        connect(toggle, &QPushButton::clicked, this, &VehicleConfigForm::OnClickEnable);
        table->setCellWidget(row, ColOperation, cell);
    }
}

// Finds the clicked button's row from the present position of its cell, so no row number has to be
// stored that could go stale. The cell widget is a child of the table's viewport, and its pos() is
// therefore in the coordinates that indexAt() expects. Usable only in a slot started by a row
// button's signal, because it depends on sender(); on false the caller must not use the task id.
bool VehicleConfigForm::SenderTask(int* row, int* taskId)
{
    auto* button = qobject_cast<QPushButton*>(sender());
    QWidget* cell = button ? button->parentWidget() : nullptr;
    if (!cell)
        return false;
    *row = ui->tableWidget->indexAt(cell->pos()).row();
    if (*row < 0)
        return false;
    const QTableWidgetItem* item = ui->tableWidget->item(*row, ColName);
    if (!item)
        return false;
    *taskId = item->data(Qt::UserRole).toInt();
    return true;
}

void VehicleConfigForm::checkAll(int section)
{
    if (section != ColCheck)
        return;
    QTableWidget* table = ui->tableWidget;
    // Looks at all rows before changing one: with two of three checked, allChecked turns false and
    // all three become checked, and the next click clears them.
    bool allChecked = true;
    for (int row = 0; row < table->rowCount(); ++row) {
        auto* check = qobject_cast<QCheckBox*>(table->cellWidget(row, ColCheck));
        if (check && !check->isChecked())
            allChecked = false;
    }
    for (int row = 0; row < table->rowCount(); ++row)
        if (auto* check = qobject_cast<QCheckBox*>(table->cellWidget(row, ColCheck)))
            check->setChecked(!allChecked);
}

void VehicleConfigForm::on_btnAdd_clicked()
{
    VehicleConfigDlg dlg(-1, nullptr);
    dlg.exec();
}

void VehicleConfigForm::OnClickEdit()
{
    int row = -1;
    int taskId = -1;
    if (!SenderTask(&row, &taskId))
        return;
    VehicleConfigDlg dlg(taskId, nullptr);
    dlg.exec();
}

void VehicleConfigForm::on_btnDel_clicked()
{
    QTableWidget* table = ui->tableWidget;
    if (table->rowCount() == 0)
        return;
    std::list<CBatchTaskResult> items;
    for (int row = 0; row < table->rowCount(); ++row) {
        auto* check = qobject_cast<QCheckBox*>(table->cellWidget(row, ColCheck));
        const QTableWidgetItem* item = table->item(row, ColName);
        if (check && check->isChecked() && item)
            items.emplace_back(static_cast<long long>(item->data(Qt::UserRole).toInt()), 0);
    }
    // Tested before the question, so nobody is asked to confirm an empty deletion.
    if (items.empty()) {
        PopInfo::GetInstance()->ShowMsg(
            PopMsg(1, tr("Please select at least one monitoring task."), std::string(), -1, std::string()));
        return;
    }
    // Any answer other than 1 leaves the tasks alone.
    if (MyMessagBox::ShowMessage(1, tr("Do you want to delete it?")) != 1)
        return;
    const int ret = CServiceManager::GetInstance()->VehicleDeleteTaskInfoList(items);
    if (ret != 0) {
        ShowTaskListFailure(ret);
        return;
    }
    // The list handed to the service is the one shown here, so it must not be rebuilt in between.
    PopInfo::GetInstance()->ShowBatchResult(items, false);
}

void VehicleConfigForm::OnClickDelete()
{
    int row = -1;
    int taskId = -1;
    if (!SenderTask(&row, &taskId))
        return;
    if (MyMessagBox::ShowMessage(1, tr("Do you want to delete it?")) != 1)
        return;
    // A single task goes through the same batch call as the checked ones, as a list of one.
    std::list<CBatchTaskResult> items{CBatchTaskResult(taskId, 0)};
    CServiceManager::GetInstance()->VehicleDeleteTaskInfoList(items);
}

void VehicleConfigForm::OnClickEnable()
{
    int row = -1;
    int taskId = -1;
    if (!SenderTask(&row, &taskId))
        return;
    const QTableWidgetItem* status = ui->tableWidget->item(row, ColStatus);
    // The new state follows from what the row shows, not from the task read below, so the click
    // does what the button's tip announced: a shown 1 becomes 0, and a shown 0 becomes 1.
    const int shown = status ? status->data(Qt::UserRole).toInt() : 0;
    CVehicleTaskInfo task;
    // The whole task is read first because the modify call takes a whole task; one with only
    // nEnable set would carry empty values for the name, plate and photo.
    if (CServiceManager::GetInstance()->VehicleGetTaskInfo(taskId, task) != 0)
        return;
    task.nEnable = shown == 0 ? 1 : 0;
    CServiceManager::GetInstance()->VehicleModifyTaskInfo(task);
}
