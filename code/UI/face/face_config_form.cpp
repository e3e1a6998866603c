/*
 * Lists the monitoring tasks of one library kind and lets the user add, edit, delete, enable and
 * disable them. Actions go to the service and do not touch the table; the rows are rebuilt when a
 * task event arrives or a tab is clicked. Update copies such an event and passes it through a
 * queued signal to OnReportEvent, so widgets are only touched on the form's own thread. Row
 * buttons find their task by their position in the table and by the id and state kept in the
 * cells' user data.
 */
#include "face_config_form.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QThread>
#include <list>

#include "face_config_dlg.h"
#include "face_lib_form.h"
#include "face_lib_list.h"
#include "my_messag_box.h"
#include "no_focus_delegate.h"
#include "pop_info.h"
#include "svc_common_util.h"
#include "svc_events.h"
#include "svc_face.h"
#include "txt_err_code.h"
#include "ui_face_config_form.h"

namespace {

const char* const kTaskFormLogSource = "code/UI/face_configform";
const int kTaskFormRowHeight = 30;

// TaskColCount must stay last, since it gives the number of columns. A new column also needs a
// header label and a width at the same position in the constructor.
enum TaskColumn { TaskColCheck, TaskColName, TaskColStart, TaskColEnd, TaskColRemark, TaskColStatus, TaskColOperation, TaskColCount };

void TaskFormLog(int level, int line, const QString& text)
{
    if (CServiceManager* svc = CServiceManager::GetInstance())
        svc->SysLog(QCoreApplication::applicationPid(), QThread::currentThreadId(), level, kTaskFormLogSource, line, text);
}

QString TaskEnableButtonStyle(bool enabled)
{
    // The picture shows what a click will do, not the present state: an enabled task gets the
    // "disable" pictures. The single arg() fills both places marked %1.
    const QString state = enabled ? QStringLiteral("disable") : QStringLiteral("enable");
    return QStringLiteral(
        "QPushButton { min-width: 24px; max-width: 24px; min-height: 24px; max-height: 24px; border: none; padding: 0;"
        " background-color: transparent;"
        " background-image: url(:/pic/button/%1_normal.png); background-position: center;"
        " background-repeat: no-repeat; }"
        "QPushButton:hover { background-color: #5498e6; background-image: url(:/pic/button/%1_active.png); }"
        "QPushButton:pressed { background-color: #3c7dc7; }")
        .arg(state);
}

} // namespace

FaceConfigForm::FaceConfigForm(QWidget* parent) : QWidget(parent), ui(new Ui::FaceConfigForm)
{
    ui->setupUi(this);
    ui->btnAdd->SetIcons(QStringLiteral(":/pic/button/add_normal.png"), QStringLiteral(":/pic/button/add_active.png"),
        QString());
    ui->btnDel->SetIcons(QStringLiteral(":/pic/button/del_normal.png"), QStringLiteral(":/pic/button/del_active.png"),
        QString());
    ui->oLeftPanel->setObjectName(QStringLiteral("PanelBackgroud2_1"));

    m_pBlackList = new FaceLibList(ui->oTabList);
    m_pWhiteList = new FaceLibList(ui->oTabList);
    m_pBlackList->SetLibType(FACE_LIB_BLACK);
    m_pWhiteList->SetLibType(FACE_LIB_WHITE);
    ui->oTabList->addTab(m_pBlackList, FaceLibForm::GetLibTypeText(FACE_LIB_BLACK));
    ui->oTabList->addTab(m_pWhiteList, FaceLibForm::GetLibTypeText(FACE_LIB_WHITE));
    m_pBlackList->HideButtons();
    m_pWhiteList->HideButtons();

    ui->oTabList->setCurrentIndex(0);
    // tabBarClicked comes only from mouse clicks, so the starting kind is set by hand below. It
    // also reports -1 for a click beside the tabs, which OnCurrentChanged ignores.
    connect(ui->oTabList, &QTabWidget::tabBarClicked, this, &FaceConfigForm::OnCurrentChanged);
    m_nLibType = FACE_LIB_BLACK;

    QTableWidget* table = ui->tableWidget;
    table->setColumnCount(TaskColCount);
    table->setHorizontalHeaderLabels({QStringLiteral("√"), tr("Task Name"), tr("Start time"), tr("End time"),
        tr("Remarks"), tr("Status"), tr("Operation")});
    const int widths[TaskColCount] = {30, 150, 200, 200, 200, 100, 200};
    // The header's default minimum may be wider than 30 px and would then stretch the check
    // column.
    table->horizontalHeader()->setMinimumSectionSize(widths[TaskColCheck]);
    for (int col = 0; col < TaskColCount; ++col)
        table->setColumnWidth(col, widths[col]);
    table->setMouseTracking(true);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionMode(QAbstractItemView::NoSelection);
    table->setItemDelegate(new NoFocusDelegate(this));
    table->verticalHeader()->setDefaultSectionSize(kTaskFormRowHeight);
    table->horizontalHeader()->setStretchLastSection(true);
    table->horizontalHeader()->setHighlightSections(false);
    table->verticalHeader()->hide();
    connect(table->horizontalHeader(), &QHeaderView::sectionClicked, this, &FaceConfigForm::checkAll);

    // Connected before the form is attached, so that the first event already finds its slot.
    connect(this, &FaceConfigForm::report_event, this, &FaceConfigForm::OnReportEvent, Qt::QueuedConnection);
    CServiceManager::GetInstance()->AttachServiceEvent(this, SvcEvent::FaceTasks::kGroup);
}

FaceConfigForm::~FaceConfigForm()
{
    // Detached before anything is deleted, so that events stop coming while the form is taken
    // apart.
    CServiceManager::GetInstance()->DetachServiceEvent(this, SvcEvent::FaceTasks::kGroup);
    delete m_pBlackList;
    delete m_pWhiteList;
    delete ui;
    QMutexLocker lock(&m_pendingMutex);
    // Qt drops queued calls to a destroyed receiver, so events still waiting would otherwise never
    // be freed.
    qDeleteAll(m_pendingEvents);
}

void FaceConfigForm::Update(CEventBean* event)
{
    if (!event || event->nType != SvcEvent::FaceTasks::kChanged)
        return;
    // The queued slot runs after this method has returned, when the caller's event may be gone.
    auto* copy = new CEventBean(*event);
    {
        QMutexLocker lock(&m_pendingMutex);
        // Registered before the signal is sent, so the slot cannot run before its event is in the
        // set. The lock ends with this block and is not held during the emit.
        m_pendingEvents.insert(copy);
    }
    emit report_event(copy);
}

void FaceConfigForm::OnReportEvent(CEventBean* event)
{
    if (!event)
        return;
    {
        QMutexLocker lock(&m_pendingMutex);
        // Once out of the set the event belongs to this method alone, and the destructor will not
        // delete it a second time.
        m_pendingEvents.remove(event);
    }
    RefreshTaskList();
    delete event;
}

void FaceConfigForm::RefreshTaskList()
{
    std::list<CFaceTaskInfo> tasks;
    CServiceManager::GetInstance()->FaceGetTaskList(m_nLibType, tasks);
    ui->tableWidget->clearContents();
    // Removes the rows with their check boxes and buttons, so check marks do not survive a
    // refresh.
    ui->tableWidget->setRowCount(0);
    for (CFaceTaskInfo& task : tasks) {
        const int row = ui->tableWidget->rowCount();
        ui->tableWidget->setRowCount(row + 1);
        FillTaskRow(row, task);
    }
}

void FaceConfigForm::FillTaskRow(int row, CFaceTaskInfo& task)
{
    QTableWidget* table = ui->tableWidget;
    table->setCellWidget(row, TaskColCheck, new QCheckBox);

    auto addItem = [table, row](int col, const QString& text, const QVariant& data) {
        auto* item = new QTableWidgetItem(text);
        // An invalid variant means that the cell carries no user data.
        if (data.isValid())
            item->setData(Qt::UserRole, data);
        item->setTextAlignment(Qt::AlignCenter);
        table->setItem(row, col, item);
    };
    // The task id lives in this cell's user data, and the enable state in that of the status cell.
    // The edit, delete and enable handlers read them there.
    addItem(TaskColName, QString::fromUtf8(task.strName.c_str()), QVariant(int(task.lId)));
    addItem(TaskColStart, QString::fromStdString(CCommonUtil::GetLocalTimeString(int(task.nStartTime))), QVariant());
    addItem(TaskColEnd, QString::fromStdString(CCommonUtil::GetLocalTimeString(int(task.nEndTime))), QVariant());
    addItem(TaskColRemark, QString::fromUtf8(task.strRemark.c_str()), QVariant());
    addItem(TaskColStatus, task.nEnable == 1 ? tr("Enable") : tr("Disable"), QVariant(task.nEnable));

    // SenderRow takes the button's parent for the cell widget, so the buttons must stay direct
    // children of this container.
    auto* container = new QWidget;
    auto* layout = new QHBoxLayout(container);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setAlignment(Qt::AlignCenter);
    auto* edit = new QPushButton(container);
    edit->setObjectName(QStringLiteral("ScenebtnEdit"));
    edit->setToolTip(tr("Edit"));
    connect(edit, &QPushButton::clicked, this, &FaceConfigForm::OnClickEdit);
    auto* del = new QPushButton(container);
    del->setObjectName(QStringLiteral("ScenebtnDel"));
    del->setToolTip(tr("Delete"));
    connect(del, &QPushButton::clicked, this, &FaceConfigForm::OnClickDelete);
    auto* enable = new QPushButton(container);
    enable->setObjectName(QStringLiteral("btnTaskEnable"));
    const bool enabled = task.nEnable == 1;
    enable->setToolTip(enabled ? tr("Disable") : tr("Enable"));
    enable->setStyleSheet(TaskEnableButtonStyle(enabled));
    connect(enable, &QPushButton::clicked, this, &FaceConfigForm::OnClickEnable);
    layout->addWidget(edit);
    layout->addWidget(del);
    layout->addWidget(enable);
    table->setCellWidget(row, TaskColOperation, container);
}

bool FaceConfigForm::IsAllChecked()
{
    for (int row = 0; row < ui->tableWidget->rowCount(); ++row) {
        auto* box = qobject_cast<QCheckBox*>(ui->tableWidget->cellWidget(row, TaskColCheck));
        // A row without a check box does not count as unchecked.
        if (box && !box->isChecked())
            return false;
    }
    return true;
}

void FaceConfigForm::checkAll(int section)
{
    if (section != TaskColCheck || ui->tableWidget->rowCount() == 0)
        return;
    // With 2 of 3 rows checked, a click checks all three and the next click clears them all.
    const bool check = !IsAllChecked();
    for (int row = 0; row < ui->tableWidget->rowCount(); ++row) {
        if (auto* box = qobject_cast<QCheckBox*>(ui->tableWidget->cellWidget(row, TaskColCheck)))
            box->setChecked(check);
    }
}

int FaceConfigForm::SenderRow()
{
    // sender() is only set while a slot runs for a signal, so this method must be called directly
    // from a button's slot.
    auto* button = qobject_cast<QPushButton*>(sender());
    if (!button || !button->parentWidget())
        return -1;
    // A cell widget is a child of the table's viewport, so its position is already in the
    // coordinates indexAt expects, even when the table is scrolled. Where no cell lies, row()
    // gives -1.
    return ui->tableWidget->indexAt(button->parentWidget()->frameGeometry().topLeft()).row();
}

void FaceConfigForm::on_btnAdd_clicked()
{
    FaceConfigDlg dlg(-1, m_nLibType, nullptr);
    // The result is not needed, as a stored task shows up through the task event.
    dlg.exec();
}

void FaceConfigForm::OnClickEdit()
{
    const int row = SenderRow();
    QTableWidgetItem* item = row < 0 ? nullptr : ui->tableWidget->item(row, TaskColName);
    if (!item)
        return;
    // The id is read before the dialog opens and the item is not used afterwards, because an event
    // can rebuild the rows while the dialog runs.
    FaceConfigDlg dlg(item->data(Qt::UserRole).toInt(), m_nLibType, nullptr);
    dlg.exec();
}

void FaceConfigForm::OnClickDelete()
{
    const int row = SenderRow();
    QTableWidgetItem* item = row < 0 ? nullptr : ui->tableWidget->item(row, TaskColName);
    if (!item)
        return;
    // A task event while the question is open rebuilds the rows, and the item with them.
    const int id = item->data(Qt::UserRole).toInt();
    if (MyMessagBox::ShowMessage(1, tr("Do you want to delete it?")) != 1)
        return;
    std::list<CBatchTaskResult> results;
    results.emplace_back(id, -1);
    CServiceManager::GetInstance()->FaceDeleteTaskInfoList(results);
}

void FaceConfigForm::on_btnDel_clicked()
{
    QTableWidget* table = ui->tableWidget;
    if (table->rowCount() == 0)
        return;
    std::list<CBatchTaskResult> results;
    for (int row = 0; row < table->rowCount(); ++row) {
        auto* box = qobject_cast<QCheckBox*>(table->cellWidget(row, TaskColCheck));
        QTableWidgetItem* item = table->item(row, TaskColName);
        // The ids are collected before the question is asked, since a refresh during it would lose
        // the check marks.
        if (box && box->isChecked() && item)
            results.emplace_back(item->data(Qt::UserRole).toInt(), -1);
    }
    if (results.empty()) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(1, tr("Please select at least one monitoring task.")));
        return;
    }
    if (MyMessagBox::ShowMessage(1, tr("Do you want to delete it?")) != 1)
        return;
    const int ret = CServiceManager::GetInstance()->FaceDeleteTaskInfoList(results);
    // A non-zero code is shown as one failure for the whole call; otherwise the outcome is shown
    // from the result list.
    if (ret != 0) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(0, TxtErrCode::GetInstance()->GetErrorText(ret)));
        return;
    }
    PopInfo::GetInstance()->ShowBatchResult(results, false);
}

void FaceConfigForm::OnClickEnable()
{
    const int row = SenderRow();
    if (row < 0) {
        TaskFormLog(3, __LINE__, QStringLiteral("Invalid row [%1]").arg(row));
        return;
    }
    QTableWidgetItem* idItem = ui->tableWidget->item(row, TaskColName);
    QTableWidgetItem* stateItem = ui->tableWidget->item(row, TaskColStatus);
    if (!idItem || !stateItem) {
        TaskFormLog(3, __LINE__, QStringLiteral("pItem is null"));
        return;
    }
    CServiceManager* svc = CServiceManager::GetInstance();
    CFaceTaskInfo task;
    // The complete record is read first because the modify call takes a whole task, and only the
    // enable state is to change.
    if (svc->FaceGetTaskInfo(idItem->data(Qt::UserRole).toInt(), task) != 0)
        return;
    // The state comes from the row the user clicked, not from the record just read: a shown 0
    // sends 1, a shown 1 sends 0.
    task.nEnable = stateItem->data(Qt::UserRole).toInt() == 0 ? 1 : 0;
    svc->FaceModifyTaskInfo(task);
}

void FaceConfigForm::OnCurrentChanged(int index)
{
    // The indexes follow the order of the addTab calls in the constructor: 0 is the blacklist, 1
    // the whitelist.
    if (index == 1) {
        m_pWhiteList->SetLibType(FACE_LIB_WHITE);
        m_nLibType = FACE_LIB_WHITE;
    } else if (index == 0) {
        m_pBlackList->SetLibType(FACE_LIB_BLACK);
        m_nLibType = FACE_LIB_BLACK;
    } else {
        return;
    }
    // Must come after m_nLibType is set, because the list is fetched by that kind.
    RefreshTaskList();
}
