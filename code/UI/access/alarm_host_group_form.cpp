/*
 * Shows a device's points whose kind is not 0 and sends arm and disarm commands for them.
 * OnSelChanged stores the picked device in m_device, which FillRows uses for each later reading,
 * whether it follows a selection, a command or the RowsFollower callback. Commands take their ids
 * either from the clicked row's name cell or from the checked rows, and both ways end in
 * ExecuteCommand. The check column is also driven from the header, where checkAll and IsAllChecked
 * work on the cell widgets themselves.
 */
#include "alarm_host_group_form.h"

#include <QHeaderView>
#include <QPushButton>

#include "access_point_rows.h"
#include "client_codes.h"
#include "custom_check.h"
#include "tree_item_bean.h"
#include "ui_alarm_host_group_form.h"

using namespace AccessPointRows;

namespace {

const char* const kPartitionLogSource = "code/UI/alarmhost_groupform";
const unsigned int kPartitionListMask = 64;
const int kZonePointKind = 0;
const int kPartitionArmed = 0;
const int kPartitionDisarmed = 1;

} // namespace

AlarmHostGroupForm::AlarmHostGroupForm(QWidget* parent) : QWidget(parent), ui(new Ui::AlarmHostGroupForm)
{
    ui->setupUi(this);
    ui->btnArm->SetIcons(
        QStringLiteral(":/pic/button/arm_normal.png"), QStringLiteral(":/pic/button/arm_active.png"), QString());
    ui->btnDisarm->SetIcons(
        QStringLiteral(":/pic/button/disarm_normal.png"), QStringLiteral(":/pic/button/disarm_active.png"), QString());
    NameCaption(ui->btnAccessCtrl);
    connect(ui->oDevicePanel, &DevicePanel::sel_changed, this, &AlarmHostGroupForm::OnSelChanged);
    SetUpTable(ui->tableWidget, {QStringLiteral("√"), tr("Channel Name"), tr("Device"), tr("Status"),
                                    tr("Alarm Status"), tr("Operation")});
    ui->splitter->setSizes({100, 400});
    // A plain table: the last column stretched and the "√" header wired here.
    ui->tableWidget->horizontalHeader()->setStretchLastSection(true);
    connect(ui->tableWidget->horizontalHeader(), &QHeaderView::sectionClicked, this, &AlarmHostGroupForm::checkAll);
    new RowsFollower(ui->tableWidget, [this] { FillRows(); });
}

AlarmHostGroupForm::~AlarmHostGroupForm()
{
    delete ui;
}

void AlarmHostGroupForm::OnSelChanged()
{
    m_device = ui->oDevicePanel->GetCurrentId(TREE_NODE_DEVICE);
    const int points = FillRows();
    // Points of kind 0 are counted too, so enabled buttons do not prove that the table has rows.
    ui->btnArm->setEnabled(points > 0);
    ui->btnDisarm->setEnabled(points > 0);
}

int AlarmHostGroupForm::FillRows()
{
    CDeviceBean record;
    std::list<CChannelBean> points;
    // Without a device the record and the list stay empty, and FillTable then leaves an empty
    // table.
    if (m_device > 0) {
        Svc()->DevGetElement(m_device, record);
        Svc()->DevGetChannelList(m_device, CHN_TYPE_ALARM_POINT, kPartitionListMask, points);
    }
    FillTable(record, points);
    return int(points.size());
}

void AlarmHostGroupForm::FillTable(const CDeviceBean& device, const std::list<CChannelBean>& points)
{
    QTableWidget* table = ui->tableWidget;
    table->clearContents();
    // Dropping all rows restarts the numbering at 0, which the loop relies on when it takes
    // rowCount() as the next row.
    table->setRowCount(0);
    for (const CChannelBean& point : points) {
        // Everything but kind 0 gets a row here: kinds 1, 0, 2 fill rows 0 and 1.
        if (point.nAlarmPointKind == kZonePointKind)
            continue;
        const int row = table->rowCount();
        table->setRowCount(row + 1);
        InsertRow(row, device, point);
    }
}

void AlarmHostGroupForm::InsertRow(int row, const CDeviceBean& device, const CChannelBean& partition)
{
    QTableWidget* table = ui->tableWidget;
    // When the common cells cannot be filled, the row stays in the table without a state or action
    // buttons.
    if (!FillCommonCells(table, row, device, partition, tr("Online"), tr("Offline")))
        return;
    if (partition.nAlarmPointState == kPartitionArmed)
        SetStateCell(table, row, tr("Armed"), QStringLiteral(":/pic/status/status_open.png"));
    else if (partition.nAlarmPointState == kPartitionDisarmed)
        SetStateCell(table, row, tr("Disarmed"), QStringLiteral(":/pic/status/status_close.png"));
    else
        SetStateCell(table, row, QStringLiteral("--"), QString());
    // AddActionCell hands the two buttons back through these pointers, so that their clicks can be
    // connected and one of them hidden.
    QPushButton* arm = nullptr;
    QPushButton* disarm = nullptr;
    AddActionCell(table, row, QStringLiteral("Action_Arm"), tr("Arm"), QStringLiteral("Action_Disarm"), tr("Disarm"),
        &arm, &disarm);
    connect(arm, &QPushButton::clicked, this, &AlarmHostGroupForm::OnClickArm);
    connect(disarm, &QPushButton::clicked, this, &AlarmHostGroupForm::OnClickDisarm);
    // State 1 leaves only Arm and state 0 only Disarm; with any other state both stay, since
    // neither can be ruled out.
    if (partition.nAlarmPointState == kPartitionDisarmed)
        disarm->hide();
    else if (partition.nAlarmPointState == kPartitionArmed)
        arm->hide();
}

void AlarmHostGroupForm::OnClickArm()
{
    OnClickRow(ALARM_POINT_ARM);
}

void AlarmHostGroupForm::OnClickDisarm()
{
    OnClickRow(ALARM_POINT_DISARM);
}

void AlarmHostGroupForm::OnClickRow(tagAlarmPointAction action)
{
    auto* button = qobject_cast<QPushButton*>(sender());
    if (!button)
        return;
    // The row is looked up at the time of the click, as neither the button's connection nor the
    // slot carries a row number.
    const int row = ButtonRow(ui->tableWidget, button);
    if (row < 0) {
        Log(kPartitionLogSource, 4, __LINE__, QStringLiteral("Invalid row [%1]").arg(row));
        return;
    }
    const QTableWidgetItem* item = ui->tableWidget->item(row, kColName);
    if (!item) {
        Log(kPartitionLogSource, 4, __LINE__, QStringLiteral("pItem is null"));
        return;
    }
    // True comes back for a failed command as well, so the table is read again whatever the
    // outcome.
    if (ExecuteCommand(action, {item->data(Qt::UserRole).toLongLong()}))
        Refill(ui->tableWidget, [this] { FillRows(); });
}

void AlarmHostGroupForm::on_btnArm_clicked()
{
    CommandChecked(ALARM_POINT_ARM);
}

void AlarmHostGroupForm::on_btnDisarm_clicked()
{
    CommandChecked(ALARM_POINT_DISARM);
}

void AlarmHostGroupForm::checkAll(int section)
{
    // The header reports clicks on all its sections; those outside the check column must not alter
    // the checks.
    if (section != kColCheck)
        return;
    // Decided once, before the loop: checked, unchecked, checked becomes all checked, and the next
    // click clears all three. Asked again per row, the answer would flip as soon as the first box
    // was cleared.
    const bool check = !IsAllChecked();
    for (int row = 0; row < ui->tableWidget->rowCount(); ++row)
        if (auto* box = qobject_cast<CustomCenterCheck*>(ui->tableWidget->cellWidget(row, kColCheck)))
            box->SetChecked(check);
}

bool AlarmHostGroupForm::IsAllChecked() const
{
    for (int row = 0; row < ui->tableWidget->rowCount(); ++row) {
        auto* box = qobject_cast<CustomCenterCheck*>(ui->tableWidget->cellWidget(row, kColCheck));
        // A row without a check widget counts as unchecked, while checkAll passes over it.
        if (!box || !box->IsChecked())
            return false;
    }
    return true;
}

void AlarmHostGroupForm::CommandChecked(tagAlarmPointAction action)
{
    if (ui->tableWidget->rowCount() == 0)
        return;
    if (ExecuteCommand(action, CheckedIds(ui->tableWidget)))
        Refill(ui->tableWidget, [this] { FillRows(); });
}

bool AlarmHostGroupForm::ExecuteCommand(tagAlarmPointAction action, const QList<CHN_ID>& ids)
{
    // Reached with an empty list when rows exist but none is checked; a row button passes exactly
    // one id.
    if (ids.isEmpty()) {
        ShowFailure(tr("Please select at least one item."));
        return false;
    }
    std::list<CBatchTaskResult> items = Batch(ids);
    const int result = Svc()->AlarmPointSetCommand(action, items);
    ReportCommand(result, items);
    return true;
}
