/*
 * Shows and collects the wall actions of one alarm source. SetLinkActions hands the task ids to
 * the task panel and the play time to the edit field, and GetLinkActions reads both back, giving
 * each chosen task the one time shown. The panel's change signal is passed on as the widget's own.
 */
#include "alarm_config_link_wall.h"
#include "ui_alarm_config_link_wall.h"

namespace {

const int kWallPlayTimeMin = 30;
const int kWallPlayTimeMax = 3600;

} // namespace

AlarmConfigLinkWall::AlarmConfigLinkWall(QWidget* parent) : QWidget(parent), ui(new Ui::AlarmConfigLinkWall)
{
    ui->setupUi(this);
    // The upper limit is the first argument, the lower one the second.
    ui->oTime->SetNumberRange(kWallPlayTimeMax, kWallPlayTimeMin);
    ui->oTime->setText(QString::number(kDefaultPlayTime));
    connect(ui->oTaskPanel, &AlarmTaskPanel::link_wall_changed, this, &AlarmConfigLinkWall::link_wall_changed);
}

AlarmConfigLinkWall::~AlarmConfigLinkWall()
{
    delete ui;
}

void AlarmConfigLinkWall::GetLinkActions(std::list<CLinkWallBean>& actions)
{
    actions.clear();
    QList<qint64> tasks;
    ui->oTaskPanel->GetSelTasks(tasks);
    const int playTime = ui->oTime->text().toInt(); // 0 when empty
    for (qint64 task : tasks) {
        CLinkWallBean action;
        action.lTaskId = task;
        action.nPlayTime = playTime;
        actions.push_back(action);
    }
}

void AlarmConfigLinkWall::SetLinkActions(std::list<CLinkWallBean>& actions)
{
    QList<qint64> tasks;
    for (const CLinkWallBean& action : actions) {
        tasks.append(action.lTaskId);
        ui->oTime->setText(QString::number(action.nPlayTime));
    }
    ui->oTaskPanel->SetSelTasks(tasks);
    ui->oTaskPanel->RefreshTree();
}
