#pragma once
// Wall actions of one alarm source of a plan: at most one alarm-to-wall task per wall,
// chosen in the task tree, all shown for the same play time (30 to 3600 seconds).

#include <QWidget>
#include <list>

#include "svc_alarm.h"

namespace Ui {
class AlarmConfigLinkWall;
}

class AlarmConfigLinkWall : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kDefaultPlayTime = 60;

    explicit AlarmConfigLinkWall(QWidget* parent = nullptr);
    ~AlarmConfigLinkWall() override;

    // Replaces the list's contents with one entry per chosen task, by ascending wall id.
    void GetLinkActions(std::list<CLinkWallBean>& actions);
    // Chooses the entries' tasks (the first per wall) and shows the last entry's time;
    // an empty list keeps the time shown.
    void SetLinkActions(std::list<CLinkWallBean>& actions);

    Ui::AlarmConfigLinkWall* Form() const { return ui; }

signals:
    // Passed on from the task tree, which never emits it.
    void link_wall_changed(qint32& lOtherActionCount);

private:
    Ui::AlarmConfigLinkWall* ui;
};
