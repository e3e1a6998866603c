#pragma once
// Goto-preset actions of one alarm source of a plan: PTZ channels, each with the preset
// it goes to. A row's preset list is read from the channel when it is opened; until
// then it holds only the stored number.

#include <list>

#include "link_action_table.h"
#include "svc_alarm.h"

namespace Ui {
class AlarmConfigLinkPreset;
}

class AlarmConfigLinkPreset : public LinkActionTable
{
    Q_OBJECT
public:
    explicit AlarmConfigLinkPreset(QWidget* parent = nullptr);
    ~AlarmConfigLinkPreset() override;

    void SetLinkActions(std::list<CLinkPresetBean>& actions);
    void GetLinkActions(std::list<CLinkPresetBean>& actions);
    void AddActionRow(int row, CHN_ID id, int preset);

    Ui::AlarmConfigLinkPreset* Form() const { return ui; }

signals:
    void link_preset_changed(qint32& lOtherActionCount);

protected:
    void AddTreeChannel(int row, CHN_ID id) override;
    void AskOtherActions(qint32& count) override;
    QString TableLimitText() const override;
    QString PlanLimitText() const override;

private:
    Ui::AlarmConfigLinkPreset* ui;
};
