#pragma once
// Live-view actions of one alarm source of a plan: the video channels whose live video
// opens when the alarm fires, each with a play time (30 seconds by default).

#include <list>

#include "link_action_table.h"
#include "svc_alarm.h"

namespace Ui {
class AlarmConfigLinkLive;
}

class AlarmConfigLinkLive : public LinkActionTable
{
    Q_OBJECT
public:
    static constexpr int kDefaultPlayTime = 30;

    explicit AlarmConfigLinkLive(QWidget* parent = nullptr);
    ~AlarmConfigLinkLive() override;

    void SetLinkActions(std::list<CLinkLiveBean>& actions);
    // Replaces the list's contents with the rows whose channel the library knows.
    void GetLinkActions(std::list<CLinkLiveBean>& actions);
    void AddActionRow(int row, CHN_ID id);

    Ui::AlarmConfigLinkLive* Form() const { return ui; }

signals:
    // The receiver fills in the live-view actions of the plan's other sources.
    void link_live_changed(qint32& lOtherActionCount);

protected:
    void AddTreeChannel(int row, CHN_ID id) override;
    void AskOtherActions(qint32& count) override;
    QString TableLimitText() const override;
    QString PlanLimitText() const override;

private:
    Ui::AlarmConfigLinkLive* ui;
};
