/*
 * Runs the window with a table of recording downloads and a tree of batch configurations, both fed
 * by service reports. Update copies a report with its payload and emits it over a queued
 * connection; onEventReport handles the copy in the window's event loop and frees it, and
 * m_pendingEvents holds the copies in between. The buttons mostly send requests to the service,
 * and a row's state changes when a later report replaces its bean. SetUser exchanges the rows and
 * the batch model per user, and reports for tasks set aside still update them.
 */
#include "task_window.h"

#include <QButtonGroup>
#include <QDesktopServices>
#include <QFileInfo>
#include <QHeaderView>
#include <QMutexLocker>
#include <QTimer>
#include <QUrl>
#include <algorithm>

#include "client_codes.h"
#include "download_info_model.h"
#include "pop_info.h"
#include "svc_common_util.h"
#include "svc_events.h"
#include "task_tree_model.h"
#include "text_fit.h"
#include "txt_err_code.h"
#include "ui_task_window.h"
#include "upgrade_delegate.h"

namespace {

// Values of an event's w3. Each fixes the type behind w2, so Update, onEventReport and
// FreeEventCopy have to agree on them.
enum { kDownloadUpdate = 1, kBatchStarted = 2, kBatchResult = 3 };
const int kScheduleBatchKind = 2;
const int kScheduleItemType = 2;
// Indexed by column, 0 to 7. Columns 1 to 3 later take the width of their header buttons, and the
// last one stretches.
const int kDownloadColumnWidths[] = {20, 350, 200, 150, 60, 50, 50, 40};
const int kDownloadRowHeight = 46;
// Reports of stops the library made at one moment come within this time of each other.
const int kGatherStopsMs = 100;

// Stopped, failed and finished all count as done here: the clean button removes such rows and the
// stop functions skip them.
bool IsUnfinished(int state)
{
    return state == DOWNLOAD_STATE_RUNNING || state == DOWNLOAD_STATE_WAITING;
}

// taskId names the task the notice tells of, so that its stop can drop it.
void ShowTaskNotice(const QString& text, int page, unsigned taskId = 0)
{
    PopMsg msg(3, text, std::string(), page);
    msg.uTaskId = taskId;
    PopInfo::GetInstance()->ShowMsg(msg);
}

// Keeps a table column as wide as the header button over it.
class ColumnUnderHeader : public QObject
{
public:
    // The header button becomes the parent and deletes this object, so the caller keeps no
    // pointer.
    ColumnUnderHeader(QWidget* header, QTableView* table, int column)
        : QObject(header), m_table(table), m_column(column)
    {
        header->installEventFilter(this);
        // Set once here, because the filter only hears of later resizes.
        m_table->setColumnWidth(m_column, header->width());
    }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Resize)
            m_table->setColumnWidth(m_column, static_cast<QWidget*>(watched)->width());
        // False lets the header handle its own resize as well.
        return false;
    }

private:
    QTableView* m_table;
    int m_column;
};

} // namespace

TaskWindow::TaskWindow(QWidget* parent) : DialogEx(parent), ui(new Ui::TaskWindow)
{
    // setupUi connects slots named after a widget and its signal, such as
    // on_pushButtonStopAll_clicked, by object name. It has to run before the setObjectName calls
    // below, or those slots would not be found.
    ui->setupUi(this);

    m_pageButtons = new QButtonGroup(this);
    m_pageButtons->setExclusive(true);
    for (QPushButton* button : {ui->btn_Config, ui->btn_Download}) {
        button->setObjectName(QStringLiteral("CustomTabBtn2"));
        button->setCheckable(true);
        m_pageButtons->addButton(button);
    }
    ui->btn_Download->setChecked(true);

    // The model is given the address of m_rows, so the list object has to stay the same; SetUser
    // therefore swaps its content.
    m_downloadModel = new DownloadInfoModel(ui->tableView_RecDownload, &m_rows);
    ui->tableView_RecDownload->setModel(m_downloadModel);
    m_batchModel = new TaskTreeModel(ui->treeView_device, nullptr);
    ui->treeView_device->setModel(m_batchModel);
    ui->tab_devmaintenance->hide();

    RecDownloadTableView* table = ui->tableView_RecDownload;
    // The check column as narrow as its header in any font.
    table->horizontalHeader()->setMinimumSectionSize(kDownloadColumnWidths[0]);
    for (int column = 0; column < int(sizeof kDownloadColumnWidths / sizeof *kDownloadColumnWidths); ++column)
        table->setColumnWidth(column, kDownloadColumnWidths[column]);
    table->horizontalHeader()->setStretchLastSection(true);
    table->verticalHeader()->setDefaultSectionSize(kDownloadRowHeight);
    table->horizontalHeader()->hide();
    table->setAlternatingRowColors(false);
    table->setSelectionMode(QAbstractItemView::NoSelection);

    connect(ui->btn_Config, &QPushButton::clicked, this, &TaskWindow::OnShowConfigTab);
    connect(ui->btn_Download, &QPushButton::clicked, this, &TaskWindow::OnShowDownloadTab);
    connect(table, &TableViewEx::mouse_over_reset, this, &TaskWindow::OnMouseLeaveView);
    connect(table, &RecDownloadTableView::btn_operator, this, &TaskWindow::OnBtnOpeartor);
    connect(table, &RecDownloadTableView::btn_openfolder_del, this, &TaskWindow::OnBtnOpenFolderAndDel);
    // Queued, so that a report is handled from the window's event loop and not inside the
    // service's call to Update.
    connect(this, &TaskWindow::report_event, this, &TaskWindow::onEventReport, Qt::QueuedConnection);
    connect(ui->btn_Check, &QPushButton::clicked, this, &TaskWindow::OnSelectAll);
    connect(this, &TaskWindow::check_event, m_downloadModel, &DownloadInfoModel::CheckAll);

    m_gather = new QTimer(this);
    // Single-shot: one timeout shows what was gathered, and the next stop starts the timer again.
    m_gather->setSingleShot(true);
    m_gather->setInterval(kGatherStopsMs);
    connect(m_gather, &QTimer::timeout, this, &TaskWindow::ShowGatheredStops);

    Svc()->AttachServiceEvent(this, SvcEvent::Tasks::kGroup);

    ui->pushButtonStopAll->setObjectName(QStringLiteral("IconToolBtn"));
    ui->pushButtonStopAll->setIcon(QIcon(QStringLiteral(":/pic/minibtn/stop_normal.png")));
    ui->pushButton_CleanFinishedTask->setObjectName(QStringLiteral("IconToolBtn_Del"));
    for (QPushButton* header :
        {ui->btn_Check, ui->btn_FileName, ui->btn_StartEndTime, ui->btn_Progress, ui->btn_Operation})
        header->setObjectName(QStringLiteral("HeaderBtn"));
    // The header's texts whole in the window's font, the columns under them as wide.
    const int column[] = {1, 2, 3};
    QPushButton* const header[] = {ui->btn_FileName, ui->btn_StartEndTime, ui->btn_Progress};
    for (int i = 0; i < 3; ++i) {
        KeepWideForText(header[i], kDownloadColumnWidths[column[i]], true);
        // This replaces the widths set for columns 1 to 3 in the loop above.
        new ColumnUnderHeader(header[i], table, column[i]);
    }
    ui->pushButtonClose->setObjectName(QStringLiteral("btnOk"));
}

TaskWindow::~TaskWindow()
{
    // Detaching comes first, so that no new copy is added while the pending ones are freed.
    Svc()->DetachServiceEvent(this, SvcEvent::Tasks::kGroup);
    // No Update runs any more; copies still queued to this window die with it.
    for (CEventBean* event : qAsConst(m_pendingEvents))
        FreeEventCopy(event);
    m_pendingEvents.clear();
    // The views let go of their models before these are deleted.
    ui->treeView_device->setModel(nullptr);
    delete m_batchModel;
    // Models of the other users are held only by m_setAside, so they are deleted here.
    for (const UserTasks& tasks : qAsConst(m_setAside))
        delete tasks.batch;
    ui->tableView_RecDownload->setModel(nullptr);
    delete m_downloadModel;
    delete ui;
}

// ---- library reports --------------------------------------------------------------------

void TaskWindow::Update(CEventBean* event)
{
    if (!event || event->nType != SvcEvent::Tasks::kTask)
        return;
    auto* copy = new CEventBean(*event);
    switch (event->w3) {
    case kDownloadUpdate: {
        const auto* task = reinterpret_cast<const CDownloadTaskBean*>(event->w2);
        // A null payload becomes a default object, so onEventReport can dereference w2 without a
        // check.
        copy->w2 = reinterpret_cast<long long>(task ? new CDownloadTaskBean(*task) : new CDownloadTaskBean);
        break;
    }
    case kBatchStarted: {
        const auto* ids = reinterpret_cast<const std::list<long long>*>(event->w2);
        copy->w2 = reinterpret_cast<long long>(ids ? new std::list<long long>(*ids) : new std::list<long long>);
        break;
    }
    case kBatchResult: {
        const auto* result = reinterpret_cast<const CNewSubRecplanBean*>(event->w2);
        copy->w2 = reinterpret_cast<long long>(result ? new CNewSubRecplanBean(*result) : new CNewSubRecplanBean);
        break;
    }
    default:
        // Here w2 still is the sender's pointer, so only the copied event itself is deleted.
        delete copy;
        return;
    }
    {
        QMutexLocker lock(&m_pendingMutex);
        // Entered before the emit: the slot may run as soon as the signal is queued, and a copy
        // entered after that would stay listed once freed, and the destructor would free it again.
        m_pendingEvents.insert(copy);
    }
    emit report_event(copy);
}

void TaskWindow::FreeEventCopy(CEventBean* event)
{
    // Payloads are held as integers in w2, so the type to delete has to be chosen by w3, the same
    // way Update allocated it.
    switch (event->w3) {
    case kDownloadUpdate:
        delete reinterpret_cast<CDownloadTaskBean*>(event->w2);
        break;
    case kBatchStarted:
        delete reinterpret_cast<std::list<long long>*>(event->w2);
        break;
    case kBatchResult:
        delete reinterpret_cast<CNewSubRecplanBean*>(event->w2);
        break;
    default:
        break;
    }
    delete event;
}

void TaskWindow::onEventReport(CEventBean* event)
{
    if (!event)
        return;
    {
        QMutexLocker lock(&m_pendingMutex);
        // Taken off the list before it is handled, since from here on this function frees the copy
        // and the destructor must not.
        m_pendingEvents.remove(event);
    }
    switch (event->w3) {
    case kDownloadUpdate:
        OnDownloadReport(*reinterpret_cast<const CDownloadTaskBean*>(event->w2));
        break;
    case kBatchStarted:
        AddBatchTask(int(event->w1), *reinterpret_cast<const std::list<long long>*>(event->w2));
        break;
    case kBatchResult: {
        const auto* result = reinterpret_cast<const CNewSubRecplanBean*>(event->w2);
        UpdateBatchItem(result->nTaskId, result->lId, result->nResult);
        break;
    }
    default:
        break;
    }
    FreeEventCopy(event);
    emit update_status();
}

void TaskWindow::OnDownloadReport(const CDownloadTaskBean& task)
{
    for (int i = 0; i < m_rows.size(); ++i) {
        CDownloadTaskRow& row = m_rows[i];
        if (row.bean.uTaskId != task.uTaskId)
            continue;
        // Replaces the whole bean; the channel name is kept beside it in the row and stays as
        // looked up when the row was made.
        row.bean = task;
        m_downloadModel->RefreshRows(m_downloadModel->index(i, 3), m_downloadModel->index(i, 5));
        const QString name = QString::fromStdString(row.strChnName);
        // A stopped task's creation is not told after its stop.
        if (task.nState == DOWNLOAD_STATE_STOPPED)
            PopInfo::GetInstance()->DropTaskNotices(TaskDownload, task.uTaskId);
        // A stop with a result code is a stop with a reason and is gathered with others; one with
        // result 0 gets its own notice.
        if (task.nState == DOWNLOAD_STATE_STOPPED && task.nResult != 0)
            GatherStop(name, task.nResult);
        else if (task.nState == DOWNLOAD_STATE_STOPPED)
            ShowTaskNotice(tr("Recording download(%1) stopped.").arg(name), TaskDownload);
        else if (task.nState == DOWNLOAD_STATE_FINISHED)
            ShowTaskNotice(tr("Recording download(%1) completed.").arg(name), TaskDownload);
        else if (task.nState == DOWNLOAD_STATE_FAILED)
            PopInfo::GetInstance()->ShowMsg(PopMsg(0,
                tr("Recording download(%1) failed: %2")
                    .arg(name, TxtErrCode::GetInstance()->GetErrorText(task.nResult)),
                std::string(), TaskDownload));
        return;
    }
    // The set-aside rows are tried first, whatever the state, so another user's task is updated
    // without a row or notice here. Of the tasks unknown to both, only a waiting one makes a new
    // row; a late stop report of a removed task is dropped.
    if (UpdateSetAside(task) || task.nState != DOWNLOAD_STATE_WAITING)
        return;
    CDownloadTaskRow row;
    row.bean = task;
    CChannelBean channel;
    // When the lookup fails, the row is still added, with an empty name.
    if (Svc()->GetChnInfo(task.lChnId, channel) == 0)
        row.strChnName = channel.strName;
    m_rows.prepend(row);
    m_downloadModel->RefreshModel();
    ShowTaskNotice(tr("A recording download task is created(%1).").arg(QString::fromStdString(row.strChnName)),
        TaskDownload, task.uTaskId);
}

bool TaskWindow::UpdateSetAside(const CDownloadTaskBean& task)
{
    // Loops by reference, so the stored row itself changes. It is not on screen, so nothing is
    // repainted.
    for (UserTasks& tasks : m_setAside) {
        for (CDownloadTaskRow& row : tasks.rows) {
            if (row.bean.uTaskId == task.uTaskId) {
                row.bean = task;
                return true;
            }
        }
    }
    return false;
}

void TaskWindow::GatherStop(const QString& name, int reason)
{
    m_stops[reason].append(name);
    // Each stop restarts the timer, so the wait runs from the last one: with 100 ms, stops at 0,
    // 60 and 120 ms are shown together at 220 ms.
    m_gather->start();
}

void TaskWindow::ShowGatheredStops()
{
    const QMap<int, QStringList> stops = m_stops;
    m_stops.clear();
    // Said at once, not behind the notices still waiting.
    for (auto it = stops.begin(); it != stops.end(); ++it)
        PopInfo::GetInstance()->ShowMsgFirst(PopMsg(3,
            tr("Recording download(%1) stopped: %2")
                .arg(it.value().join(tr(", ")), TxtErrCode::GetInstance()->GetErrorText(it.key())),
            std::string(), TaskDownload));
}

void TaskWindow::SetGatherMsForTest(int ms)
{
    m_gather->setInterval(ms);
}

void TaskWindow::SetUser(const QString& user)
{
    if (user == m_user)
        return;
    // What the last user was told and not yet shown is his.
    m_gather->stop();
    m_stops.clear();
    PopInfo::GetInstance()->DropTaskNotices();

    // Moving from user A to B stores A's rows and batch model under A, then takes B's out of the
    // map, so the map holds only users not shown. A user without an entry starts with an empty
    // list and a new model; when A returns, the stored ones come back.
    UserTasks& left = m_setAside[m_user];
    left.rows.swap(m_rows);
    left.batch = m_batchModel;
    UserTasks mine = m_setAside.take(user);
    m_rows.swap(mine.rows);
    m_batchModel = mine.batch ? mine.batch : new TaskTreeModel(ui->treeView_device, nullptr);
    m_user = user;

    // The ticks hold task ids and the hover a row number, both of the rows just put aside.
    m_downloadModel->Ticks().Clear();
    m_downloadModel->SetHoverRow(-1);
    m_downloadModel->RefreshModel();
    // A new model sets its delegate in its constructor, but one taken back from the map does not,
    // and the view still has the other user's.
    ui->treeView_device->setItemDelegate(m_batchModel->Delegate());
    ui->treeView_device->setModel(m_batchModel);
    m_batchModel->HideEmptyGroups();
    // A view forgets expansion and hidden rows with its old model; the flag kept in each task row
    // restores the expansion.
    for (TaskTreeItem* row : qAsConst(m_batchModel->RootItem()->m_children))
        ui->treeView_device->setExpanded(m_batchModel->index(row->Row(), 0), row->m_expanded);
    emit update_status();
}

void TaskWindow::AddBatchTask(int taskId, const std::list<long long>& ids)
{
    ShowTaskNotice(tr("Started to configure recording schedules."), TaskBatchConfig);
    QList<TaskTreeItem> items;
    for (long long id : ids) {
        CDeviceBean device;
        // The ids are channel ids; the device is looked up from them for its type and address.
        Svc()->DevGetElement(ChnToDevId(id), device);
        TaskTreeItem item(nullptr);
        item.m_itemType = kScheduleItemType;
        item.m_taskId = taskId;
        item.m_devType = QString::fromStdString(device.strModel);
        // The second address is preferred, and the first is used when that one is empty.
        item.m_address = QString::fromStdString(device.strAddress2.empty() ? device.strAddress : device.strAddress2);
        // Each row names its channel: the items of one device would read alike.
        CChannelBean channel;
        if (Svc()->GetChnInfo(id, channel) == 0 && !channel.strName.empty())
            item.m_name = QString::fromStdString(channel.strName);
        else
            item.m_name = item.m_devType + item.m_address;
        item.m_progress = 0;
        item.m_status = tr("Waiting");
        item.m_state = 1;
        // The field holds the channel id, not the id of the device: SetDeviceResult finds the row
        // by comparing it with the id in the result report.
        item.m_devId = id;
        items.append(item);
    }
    // AddTask copies the fields into nodes of its own, so the local list may go out of scope.
    TaskTreeItem* task = m_batchModel->AddTask(taskId, items, kScheduleBatchKind);

    // The reset forgets the view's expansion: the expanded tasks and the new one are
    // expanded again.
    QList<TaskTreeItem*> expanded;
    for (TaskTreeItem* row : qAsConst(m_batchModel->RootItem()->m_children))
        if (row->m_expanded)
            expanded.append(row);
    expanded.append(task);
    m_batchModel->BeginReset();
    m_batchModel->EndReset();
    m_batchModel->HideEmptyGroups();
    // Row() is asked only now, since the new task at the top has moved the others down by one.
    for (TaskTreeItem* row : qAsConst(expanded))
        ui->treeView_device->expand(m_batchModel->index(row->Row(), 0));
    ui->treeView_device->viewport()->update();
}

namespace {

// Marks the task's row of the device done with the result; false when it has none.
bool SetDeviceResult(TaskTreeItem* task, long long id, int result, const QString& status)
{
    for (TaskTreeItem* device : qAsConst(task->m_children)) {
        if (device->m_devId != id)
            continue;
        device->m_status = status;
        // Result 0 gives state 0, succeeded, and any other value state 2, failed. Progress becomes
        // 100 either way, because it says the device is done, not that it went well.
        device->m_state = result == 0 ? 0 : 2;
        device->m_progress = 100;
        return true;
    }
    return false;
}

}  // namespace

bool TaskWindow::UpdateSetAsideBatch(int taskId, long long id, int result, const QString& status)
{
    for (UserTasks& tasks : m_setAside) {
        if (!tasks.batch)
            continue;
        // Both the task id and the device's row have to match; otherwise the search goes on with
        // the next task or user. The view is not touched, as it shows another model.
        for (TaskTreeItem* task : qAsConst(tasks.batch->RootItem()->m_children))
            if (task->m_taskId == taskId && SetDeviceResult(task, id, result, status))
                return true;
    }
    return false;
}

void TaskWindow::UpdateBatchItem(int taskId, long long id, int result)
{
    const QString status = result == 0 ? tr("Succeeded.") : TxtErrCode::GetInstance()->GetErrorText(result);
    TaskTreeItem* root = m_batchModel->RootItem();
    const bool shown = std::any_of(root->m_children.begin(), root->m_children.end(),
        [taskId](const TaskTreeItem* task) { return task->m_taskId == taskId; });
    // Set-aside models are searched only when the shown tree lacks the task. A result found there
    // needs no redraw here.
    if (!shown && UpdateSetAsideBatch(taskId, id, result, status))
        return;
    TaskTreeViewEx* view = ui->treeView_device;
    QList<bool> wasExpanded;
    for (int r = 0; r < root->ChildCount(); ++r) {
        TaskTreeItem* task = root->Child(r);
        if (task->m_taskId == taskId)
            SetDeviceResult(task, id, result, status);
        // Read before the reset below, which collapses all rows. The reset does not change the
        // order of tasks, so the position is enough to match them up afterwards.
        wasExpanded.append(view->isExpanded(m_batchModel->index(r, 0)));
    }
    view->reset();
    // The view's reset shows every row again.
    m_batchModel->HideEmptyGroups();
    for (int r = 0; r < wasExpanded.size(); ++r) {
        // The flag is set explicitly too, so that SetUser and AddBatchTask later find the same
        // expansion.
        root->Child(r)->SetExpanded(wasExpanded.at(r));
        view->setExpanded(m_batchModel->index(r, 0), wasExpanded.at(r));
    }
}

// ---- pages and state ---------------------------------------------------------------------

void TaskWindow::ShowTab(int taskType)
{
    // A value other than the two task types leaves the page as it is.
    if (taskType == TaskDownload) {
        ui->tab_devmaintenance->hide();
        ui->tab_download->show();
        ui->btn_Download->setChecked(true);
    } else if (taskType == TaskBatchConfig) {
        ui->tab_download->hide();
        ui->tab_devmaintenance->show();
        ui->btn_Config->setChecked(true);
    }
}

int TaskWindow::CurrentTab() const
{
    // isHidden tells of the page's own setting, so the answer also holds while the window itself
    // is not shown.
    return ui->tab_devmaintenance->isHidden() ? TaskDownload : TaskBatchConfig;
}

bool TaskWindow::HasUnfinishedDownload() const
{
    for (const CDownloadTaskRow& row : m_rows)
        if (IsUnfinished(row.bean.nState))
            return true;
    return false;
}

void TaskWindow::StopAllDownloads()
{
    // Only requests go out here. The resulting reports arrive through the event queue, so m_rows
    // does not change during the loop.
    for (const CDownloadTaskRow& row : qAsConst(m_rows))
        if (IsUnfinished(row.bean.nState))
            Svc()->BatchTaskStop(row.bean.uTaskId);
}

void TaskWindow::OpenLocalPath(const QString& path)
{
    // A file removed since its download opens nothing: said at once.
    if (!QFileInfo::exists(path) || !QDesktopServices::openUrl(QUrl::fromLocalFile(path)))
        PopInfo::GetInstance()->ShowMsg(PopMsg(1, tr("Failed to open.")));
}

void TaskWindow::OnShowConfigTab()
{
    ShowTab(TaskBatchConfig);
}

void TaskWindow::OnShowDownloadTab()
{
    ShowTab(TaskDownload);
}

void TaskWindow::on_pushButtonClose_clicked()
{
    close();
}

// ---- download rows ------------------------------------------------------------------------

void TaskWindow::on_tableView_RecDownload_entered(const QModelIndex& index)
{
    m_downloadModel->SetHoverRow(index.row());
}

void TaskWindow::OnMouseLeaveView()
{
    m_downloadModel->SetHoverRow(-1);
}

void TaskWindow::OnSelectAll()
{
    emit check_event();
}

void TaskWindow::on_pushButtonStopAll_clicked()
{
    const QList<unsigned int> checked = m_downloadModel->Ticks().Ids();
    if (checked.isEmpty()) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(1, tr("Please select at least one record.")));
        return;
    }
    // Ticked rows that are already done are passed over, and their ticks are cleared below with
    // the others.
    for (const CDownloadTaskRow& row : qAsConst(m_rows))
        if (IsUnfinished(row.bean.nState) && checked.contains(row.bean.uTaskId))
            Svc()->BatchTaskStop(row.bean.uTaskId);
    m_downloadModel->Ticks().Clear();
    m_downloadModel->RefreshModel();
}

void TaskWindow::RemoveRow(int row)
{
    // The id is read first because the row is gone by the time its tick is taken off. The service
    // is told to clear the task too; stopping an unfinished one is left to the caller.
    const unsigned int taskId = m_rows.at(row).bean.uTaskId;
    Svc()->AvRecordDownloadTaskClear(taskId);
    m_rows.removeAt(row);
    m_downloadModel->Ticks().Tick(taskId, false);
    m_downloadModel->RefreshModel();
}

void TaskWindow::on_pushButton_CleanFinishedTask_clicked()
{
    // Goes from the last row up, since removing a row shifts those after it: with rows 1 and 2
    // done, removing 2 leaves 1 in its place.
    for (int row = m_rows.size() - 1; row >= 0; --row)
        if (!IsUnfinished(m_rows.at(row).bean.nState))
            RemoveRow(row);
}

QString TaskWindow::FullPath(const CDownloadTaskRow& row)
{
    // Folder and file name are joined as they are, with no separator added, and the result is
    // converted as one path.
    const QString joined
        = QString::fromLocal8Bit(row.bean.strFolder.c_str()) + QString::fromLocal8Bit(row.bean.strFile.c_str());
    QString path;
    CCommonUtil::ConvertFolderPath(joined, path);
    return path;
}

bool TaskWindow::RevealFile(const QString& path)
{
    // False means that the file was not found, and the caller can then try another name or open
    // the folder.
    if (CCommonUtil::FindFileExists(path.toUtf8().constData()) != 1)
        return false;
    CCommonUtil::SelectAssignedFile(path);
    return true;
}

void TaskWindow::OnBtnOpeartor(int row, int column)
{
    // The numbers come from the table's signal and are checked against the current list before
    // use.
    if (row < 0 || row >= m_rows.size())
        return;
    const CDownloadTaskRow& task = m_rows.at(row);
    const QString path = FullPath(task);
    const int state = task.bean.nState;
    if (column == 4) {
        // Column 4 acts only on a stopped task, opening what was downloaded so far; column 5
        // resumes that same task.
        if (state == DOWNLOAD_STATE_STOPPED)
            OpenLocalPath(path);
        return;
    }
    if (column != 5)
        return;
    switch (state) {
    case DOWNLOAD_STATE_FINISHED:
        OpenLocalPath(path);
        break;
    case DOWNLOAD_STATE_STOPPED: {
        // Works on a copy with progress and resume fields set back to 0. The row keeps its old
        // bean until a report brings the new state.
        CDownloadTaskBean resume = task.bean;
        resume.strFile = CCommonUtil::GetRecordFileChnName(task.bean.strFile);
        resume.uProgress = 0;
        resume.nState = DOWNLOAD_STATE_WAITING;
        resume.lResume1 = 0;
        resume.nResume2 = 0;
        resume.nResume3 = 0;
        // A refused resume leaves the row as it was: the operator is told why, at once.
        if (const int rc = Svc()->AvRecordReDownload(resume))
            PopInfo::GetInstance()->ShowMsgFirst(PopMsg(0, TxtErrCode::GetInstance()->GetErrorText(rc)));
        break;
    }
    case DOWNLOAD_STATE_RUNNING:
    case DOWNLOAD_STATE_WAITING:
        Svc()->BatchTaskStop(task.bean.uTaskId);
        break;
    default:
        break;
    }
}

void TaskWindow::OnBtnOpenFolderAndDel(int row, int column)
{
    if (row < 0 || row >= m_rows.size())
        return;
    const CDownloadTaskBean& bean = m_rows.at(row).bean;
    if (column == 7) {
        // The stop request has to go out before RemoveRow clears the task in the service. bean
        // refers into m_rows and must not be used after RemoveRow, hence the return.
        if (IsUnfinished(bean.nState))
            Svc()->BatchTaskStop(bean.uTaskId);
        RemoveRow(row);
        return;
    }
    if (column != 6)
        return;
    const QString folder = QString::fromLocal8Bit(bean.strFolder.c_str());
    QString converted;
    CCommonUtil::ConvertFolderPath(folder, converted);
    const QString file = converted + QString::fromLocal8Bit(bean.strFile.c_str());
    switch (bean.nState) {
    case DOWNLOAD_STATE_FINISHED:
    case DOWNLOAD_STATE_STOPPED:
        // The folder is opened only when there is no file to select.
        if (!RevealFile(file))
            OpenLocalPath(folder);
        break;
    case DOWNLOAD_STATE_RUNNING: {
        // The file may still be written under its name without the extension.
        const int dot = file.lastIndexOf(QLatin1Char('.'));
        // For "cam1.mp4" the second try is "cam1". The tests stop at the first file found, as
        // RevealFile also selects it; a path without a dot has no second name to try.
        if (!RevealFile(file) && (dot < 0 || !RevealFile(file.left(dot))))
            OpenLocalPath(folder);
        break;
    }
    default:
        OpenLocalPath(folder);
        break;
    }
}
