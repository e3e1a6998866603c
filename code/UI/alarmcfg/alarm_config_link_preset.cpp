/*
 * Fills the shared channel table with goto-preset actions and reads them back, keeping each row's
 * preset in a box in column 2. Stored actions bring their preset number, while channels added from
 * the tree start with 0, meaning none chosen. The base class runs the table and calls the
 * overrides here.
 */
#include "alarm_config_link_preset.h"

#include "preset_combo_box.h"
#include "ui_alarm_config_link_preset.h"

AlarmConfigLinkPreset::AlarmConfigLinkPreset(QWidget* parent)
    : LinkActionTable(parent), ui(new Ui::AlarmConfigLinkPreset)
{
    ui->setupUi(this);
    SetUpPanel(
        ui->oTree, ui->oTable, ui->btnAdd, ui->btnDel, ui->frame, {tr("√"), tr("Channel"), tr("Preset")}, {30, 95});
}

AlarmConfigLinkPreset::~AlarmConfigLinkPreset()
{
    delete ui;
}

void AlarmConfigLinkPreset::AddActionRow(int row, CHN_ID id, int preset)
{
    if (!AddChannelCells(row, id))
        return;
    auto* box = new PresetComboBox(id);
    // The box starts with a single entry whose data is the preset number, so an unopened row reads
    // back unchanged: a stored 7 shows "7" and returns 7. Preset 0 shows as a blank.
    if (preset == 0)
        box->addItem(QStringLiteral(" "), 0);
    else
        box->addItem(QString::number(preset), preset);
    box->setCurrentIndex(0);
    m_table->setCellWidget(row, 2, box);
}

void AlarmConfigLinkPreset::SetLinkActions(std::list<CLinkPresetBean>& actions)
{
    ShowActions(
        actions, [this](int row, const CLinkPresetBean& action) { AddActionRow(row, action.lChnId, action.nPreset); });
}

void AlarmConfigLinkPreset::GetLinkActions(std::list<CLinkPresetBean>& actions)
{
    CollectActions(actions, [this](int row, CLinkPresetBean& action) {
        action.lChnId = RowChannel(row);
        const auto* box = qobject_cast<PresetComboBox*>(m_table->cellWidget(row, 2));
        // A row without a box or a selection is stored as preset 0, the same value as a blank
        // entry.
        action.nPreset = box && box->currentIndex() >= 0 ? box->currentData().toInt() : 0;
    });
}

void AlarmConfigLinkPreset::AddTreeChannel(int row, CHN_ID id)
{
    AddActionRow(row, id, 0);
}

void AlarmConfigLinkPreset::AskOtherActions(qint32& count)
{
    // The receiver writes the count through the reference before emit returns, which needs a
    // direct connection.
    emit link_preset_changed(count);
}

QString AlarmConfigLinkPreset::TableLimitText() const
{
    return tr("Up to %1 triggered actions are allowed.");
}

QString AlarmConfigLinkPreset::PlanLimitText() const
{
    return tr("Up to %1 triggered actions of the same type (live view, goto preset, or alarm output) are allowed in "
              "one alarm plan.");
}
