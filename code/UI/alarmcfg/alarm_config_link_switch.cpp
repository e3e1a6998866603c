/*
 * Fills the shared channel table with alarm-output actions and reads them back. An output is
 * handled by its channel id like any other channel, and an action holds nothing more, so the table
 * has no third column or row widget. The base class runs the table and calls the overrides here.
 */
#include "alarm_config_link_switch.h"

#include "ui_alarm_config_link_switch.h"

AlarmConfigLinkSwitch::AlarmConfigLinkSwitch(QWidget* parent)
    : LinkActionTable(parent), ui(new Ui::AlarmConfigLinkSwitch)
{
    ui->setupUi(this);
    SetUpPanel(ui->oTree, ui->oTable, ui->btnAdd, ui->btnDel, ui->frame, {tr("√"), tr("Alarm Output")}, {30, 200});
}

AlarmConfigLinkSwitch::~AlarmConfigLinkSwitch()
{
    delete ui;
}

void AlarmConfigLinkSwitch::AddActionRow(int row, CHN_ID output)
{
    // The result can be ignored because no further cell depends on it.
    AddChannelCells(row, output);
}

void AlarmConfigLinkSwitch::SetLinkActions(std::list<CLinkSwitchBean>& actions)
{
    ShowActions(actions, [this](int row, const CLinkSwitchBean& action) { AddActionRow(row, action.lOutChn); });
}

void AlarmConfigLinkSwitch::GetLinkActions(std::list<CLinkSwitchBean>& actions)
{
    CollectActions(actions, [this](int row, CLinkSwitchBean& action) { action.lOutChn = RowChannel(row); });
}

void AlarmConfigLinkSwitch::AddTreeChannel(int row, CHN_ID id)
{
    AddActionRow(row, id);
}

void AlarmConfigLinkSwitch::AskOtherActions(qint32& count)
{
    // Without a directly connected receiver, count keeps the value the caller passed in.
    emit link_switch_changed(count);
}

QString AlarmConfigLinkSwitch::TableLimitText() const
{
    // The text is returned with %1 still unfilled.
    return tr("Up to %1 triggered actions are allowed.");
}

QString AlarmConfigLinkSwitch::PlanLimitText() const
{
    return tr("Up to %1 triggered actions of the same type (live view, goto preset, or alarm output) are allowed in "
              "one alarm plan.");
}
