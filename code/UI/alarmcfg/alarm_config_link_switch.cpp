#include "alarm_config_link_switch.h"

#include <QTableWidget>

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
    AddChannelCells(row, output);
}

void AlarmConfigLinkSwitch::SetLinkActions(std::list<CLinkSwitchBean>& actions)
{
    ClearRows();
    for (const CLinkSwitchBean& action : actions) {
        const int row = m_table->rowCount();
        m_table->setRowCount(row + 1);
        AddActionRow(row, action.lOutChn);
    }
}

void AlarmConfigLinkSwitch::GetLinkActions(std::list<CLinkSwitchBean>& actions)
{
    actions.clear();
    for (int row = 0; row < m_table->rowCount(); ++row) {
        if (!m_table->item(row, 1))
            continue;
        CLinkSwitchBean action;
        action.lOutChn = RowChannel(row);
        actions.push_back(action);
    }
}

void AlarmConfigLinkSwitch::AddTreeChannel(int row, CHN_ID id)
{
    AddActionRow(row, id);
}

void AlarmConfigLinkSwitch::AskOtherActions(qint32& count)
{
    emit link_switch_changed(count);
}

QString AlarmConfigLinkSwitch::TableLimitText() const
{
    return tr("Up to %1 triggered actions are allowed.");
}

QString AlarmConfigLinkSwitch::PlanLimitText() const
{
    return tr("Up to %1 triggered actions of the same type (live view, goto preset, or alarm output) are allowed in "
              "one alarm plan.");
}
