#pragma once
// Alarm-output actions of one alarm source of a plan: the outputs that switch when the
// alarm fires.

#include <list>

#include "link_action_table.h"
#include "svc_alarm.h"

namespace Ui {
class AlarmConfigLinkSwitch;
}

class AlarmConfigLinkSwitch : public LinkActionTable
{
    Q_OBJECT
public:
    explicit AlarmConfigLinkSwitch(QWidget* parent = nullptr);
    ~AlarmConfigLinkSwitch() override;

    void SetLinkActions(std::list<CLinkSwitchBean>& actions);
    void GetLinkActions(std::list<CLinkSwitchBean>& actions);
    void AddActionRow(int row, CHN_ID output);

    Ui::AlarmConfigLinkSwitch* Form() const { return ui; }

signals:
    void link_switch_changed(qint32& lOtherActionCount);

protected:
    void AddTreeChannel(int row, CHN_ID id) override;
    void AskOtherActions(qint32& count) override;
    QString TableLimitText() const override;
    QString PlanLimitText() const override;

private:
    Ui::AlarmConfigLinkSwitch* ui;
};
