/*
 * Lists the alarm-to-wall tasks and lets the user add, edit and delete them. RefreshTasks reads
 * all tasks from the library into m_tasks, which the model shows through a pointer, and ticks are
 * kept by task id rather than by row. The edit and delete buttons act on the ticks; after a change
 * made here RefreshUnticked reads again with none set, while a plain RefreshTasks keeps them.
 */
#include "alarm_config_wall.h"
#include "ui_alarm_config_wall.h"

#include <QHeaderView>
#include <QScrollBar>

#include "alarm_config_wall_dlg.h"
#include "client_codes.h"
#include "my_messag_box.h"
#include "pop_info.h"
#include "svc_manager.h"
#include "list_tool_icons.h"
#include "table_view_ex.h"

namespace {

const int kTaskColumnCount = 3;

} // namespace

// Ticks are keyed by lSceneId, so they follow a task when rows are swapped or the list is read
// again.
AlarmConfigWallModel::AlarmConfigWallModel(TableViewEx* view, QList<CVideoWallSceneInfo>* tasks, QObject* parent)
    : ModelEx(view, parent), m_tasks(tasks),
      m_ticks(tasks, [](const CVideoWallSceneInfo& task) { return qint64(task.lSceneId); }, view)
{
    m_headerLabels << QStringLiteral("\u221a") << tr("Name") << tr("Video Wall");
    connect(this, &ModelEx::changePos, this, &AlarmConfigWallModel::OnChangePos);
}

int AlarmConfigWallModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() || !m_tasks ? 0 : m_tasks->size();
}

int AlarmConfigWallModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : kTaskColumnCount;
}

QVariant AlarmConfigWallModel::data(const QModelIndex& index, int role) const
{
    // The list can be shorter than what the view last saw, as RefreshTasks empties it before the
    // model is refreshed.
    if (!index.isValid() || index.row() >= rowCount())
        return QVariant();
    const CVideoWallSceneInfo& task = m_tasks->at(index.row());
    if (role == Qt::CheckStateRole && index.column() == 0)
        return m_ticks.IsTicked(task.lSceneId) ? Qt::Checked : Qt::Unchecked;
    if (role != Qt::DisplayRole)
        return ModelEx::data(index, role);
    switch (index.column()) {
    case 0:
        return QString();
    case 1:
        return QString::fromStdString(task.strName);
    case 2: {
        // Read at every request: a wall renamed meanwhile shows its new name.
        CVideoWallInfo wall;
        if (Svc()->VideoWallGetWall(task.lWallId, wall) != 0)
            return QString();
        return QString::fromStdString(wall.strName);
    }
    default:
        return QVariant();
    }
}

bool AlarmConfigWallModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || index.row() >= rowCount())
        return false;
    if (role == Qt::CheckStateRole && index.column() == 0) {
        m_ticks.Tick(qint64(m_tasks->at(index.row()).lSceneId), value != QVariant(0));
        emit dataChanged(index, index);
    }
    return true;
}

void AlarmConfigWallModel::ToggleCheckAll()
{
    m_ticks.Toggle();
    RefreshModel();
}

// Swaps in the local list only; the next RefreshTasks brings back the library's order.
void AlarmConfigWallModel::OnChangePos(int first, int second)
{
    if (first >= 0 && second >= 0 && first < rowCount() && second < rowCount())
        m_tasks->swapItemsAt(first, second);
}

AlarmConfigWall::AlarmConfigWall(QWidget* parent) : QWidget(parent), ui(new Ui::AlarmConfigWall)
{
    ui->setupUi(this);
    SetToolIcons(ui->btnAdd, "add");
    SetToolIcons(ui->btnEdit, "edit");
    SetToolIcons(ui->btnDel, "del");
    ui->ToolPanel->setObjectName(QStringLiteral("frame_bkg_white"));
    // No parent is given, so the destructor must delete the model itself.
    m_model = new AlarmConfigWallModel(ui->oTableView, &m_tasks, nullptr);
    ui->oTableView->setModel(m_model);
    ui->oTableView->setColumnWidth(0, 20);
    ui->oTableView->setColumnWidth(1, 150);
    ui->oTableView->setColumnWidth(2, 150);
    connect(ui->oTableView, &QAbstractItemView::entered, this, &AlarmConfigWall::mouseEnterEncView);
    connect(ui->oTableView->horizontalHeader(), &QHeaderView::sectionPressed, this,
        &AlarmConfigWall::onAlarmTableViewHeaderClicked);
    connect(ui->oSearchEdit, &SearchEdit::input_changed, this, &AlarmConfigWall::onFilter);
    RefreshTasks();
}

AlarmConfigWall::~AlarmConfigWall()
{
    // The search box outlives this body; a focus change while it goes must not reach the model.
    disconnect(ui->oSearchEdit, nullptr, this, nullptr);
    // Taken off the view first, so nothing in the form calls the model while it goes down;
    // m_tasks, being a member, is still there when the model is deleted.
    ui->oTableView->setModel(nullptr);
    delete ui;
    delete m_model;
}

void AlarmConfigWall::RefreshTasks()
{
    // Remembered because the refresh below can move the view to the top; it is put back after a
    // successful read only.
    QScrollBar* bar = ui->oTableView->verticalScrollBar();
    const int scroll = bar->value();
    // A task deleted and its id given to a new one meanwhile (the events name no task)
    // loses its tick.
    const auto nameOf = [](const CVideoWallSceneInfo& task) { return QString::fromStdString(task.strName); };
    bool read = false;
    m_model->Ticks().ReloadKeepingSame(nameOf, [this, &read]() -> bool {
        // Emptied before the read, so a failed read leaves an empty table, not old tasks.
        m_tasks.clear();
        std::list<CVideoWallSceneInfo> tasks;
        const int result = Svc()->AlarmGetAllTasks(tasks);
        if (result != 0) {
            ShowFailure(result);
            return false;
        }
        for (const CVideoWallSceneInfo& task : tasks)
            m_tasks.append(task);
        read = true;
        return true;
    });
    if (!read) {
        m_model->RefreshModel();
        return;
    }
    m_model->RefreshModel();
    bar->setValue(scroll);
}

void AlarmConfigWall::on_btnAdd_clicked()
{
    // -1 for the task means a new one, and -1 for the wall leaves the wall unchosen.
    AlarmConfigWallDlg dlg(-1, -1, this);
    if (dlg.exec() == QDialog::Accepted)
        RefreshUnticked();
}

void AlarmConfigWall::on_btnEdit_clicked()
{
    const QList<qint64>& checked = m_model->Ticks().Ids();
    if (checked.size() != 1) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(0, tr("Please select one item.")));
        return;
    }
    for (const CVideoWallSceneInfo& task : m_tasks) {
        if (!checked.contains(task.lSceneId))
            continue;
        AlarmConfigWallDlg dlg(task.lSceneId, -1, this);
        if (dlg.exec() == QDialog::Accepted)
            RefreshUnticked();
        // Must leave the loop here: RefreshUnticked has rebuilt m_tasks, and going on would use
        // iterators into the old list.
        return;
    }
}

void AlarmConfigWall::on_btnDel_clicked()
{
    if (m_model->Ticks().IsEmpty()) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(0, tr("Please select at least one item.")));
        return;
    }
    // The message box runs an event loop, so the tasks can be read again while it is open; the ids
    // used below are those AtAnswer returns once it is closed, kept in a list of their own.
    const QList<qint64> checked = m_model->Ticks().AtAnswer([](int, int) {
        return MyMessagBox::ShowMessage(1, tr("Deleting the task(s) may affect existing services. Continue?")) == 1;
    });
    if (checked.isEmpty())
        return;
    std::list<CBatchTaskResult> results;
    for (qint64 id : checked) {
        CBatchTaskResult item;
        item.lId = id;
        results.push_back(item);
    }
    // A non-zero result is a failure of the whole call; otherwise the same list, one entry for
    // each task, is shown as the outcome.
    const int result = Svc()->AlarmDelTask(results);
    if (result != 0)
        ShowFailure(result);
    else
        PopInfo::GetInstance()->ShowBatchResult(results, false);
    // Read again after a failure too, since some tasks may have been deleted.
    RefreshUnticked();
}

void AlarmConfigWall::RefreshUnticked()
{
    m_model->Ticks().Clear();
    RefreshTasks();
}

void AlarmConfigWall::onAlarmTableViewHeaderClicked(int column)
{
    if (column == 0)
        m_model->ToggleCheckAll();
}

void AlarmConfigWall::mouseEnterEncView(const QModelIndex& index)
{
    m_model->SetHoverRow(index.row());
}

void AlarmConfigWall::onFilter(const QString& keyword)
{
    m_model->FilterRows(keyword);
}
