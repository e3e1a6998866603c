/*
 * Shows a device's points of kind 0 and sends bypass commands for them. A tree selection sets
 * m_device, then FillRows reads the device and its points and rebuilds the table through FillTable
 * and InsertRow. Row buttons and the buttons above the table meet in ExecuteCommand; when it
 * returns true the table is filled again, so the states shown come from a new read and are not
 * guessed from the command.
 */
#include "alarm_host_chn_form.h"

#include <QPushButton>

#include "access_point_rows.h"
#include "client_codes.h"
#include "tree_item_bean.h"
#include "ui_alarm_host_chn_form.h"

using namespace AccessPointRows;

namespace {

const char* const kZoneLogSource = "code/UI/alarmhost_chnform";
const unsigned int kAlarmPointMask = 64;
const int kZoneKind = 0;
const int kZoneBypassed = 2;
const int kZoneUnbypassed = 3;

} // namespace

AlarmHostChnForm::AlarmHostChnForm(QWidget* parent) : QWidget(parent), ui(new Ui::AlarmHostChnForm)
{
    ui->setupUi(this);
    ui->btnBypass->SetIcons(
        QStringLiteral(":/pic/button/bypass_normal.png"), QStringLiteral(":/pic/button/bypass_active.png"), QString());
    ui->btnCancelBypass->SetIcons(QStringLiteral(":/pic/button/cancel_bypass_normal.png"),
        QStringLiteral(":/pic/button/cancel_bypass_active.png"), QString());
    NameCaption(ui->btnAccessCtrl);
    connect(ui->oDevicePanel, &DevicePanel::sel_changed, this, &AlarmHostChnForm::OnSelChanged);
    SetUpTable(ui->tableWidget, {QStringLiteral("√"), tr("Channel Name"), tr("Device"), tr("Status"),
                                    tr("Alarm Status"), tr("Operation")});
    ui->splitter->setSizes({100, 400});
    new RowsFollower(ui->tableWidget, [this] { FillRows(); });
}

AlarmHostChnForm::~AlarmHostChnForm()
{
    delete ui;
}

void AlarmHostChnForm::OnSelChanged()
{
    m_device = ui->oDevicePanel->GetCurrentId(TREE_NODE_DEVICE);
    const int points = FillRows();
    // The count covers points of either kind, so a device without zones can enable the buttons
    // over an empty table; CommandChecked returns early in that case.
    ui->btnBypass->setEnabled(points > 0);
    ui->btnCancelBypass->setEnabled(points > 0);
}

int AlarmHostChnForm::FillRows()
{
    CDeviceBean record;
    std::list<CChannelBean> points;
    // With an id of 0 or less nothing is read, and the empty list makes FillTable clear the table.
    if (m_device > 0) {
        Svc()->DevGetElement(m_device, record);
        Svc()->DevGetChannelList(m_device, CHN_TYPE_ALARM_POINT, kAlarmPointMask, points);
    }
    FillTable(record, points);
    return int(points.size());
}

void AlarmHostChnForm::FillTable(const CDeviceBean& device, const std::list<CChannelBean>& points)
{
    QTableWidget* table = ui->tableWidget;
    table->clearContents();
    table->setRowCount(0);
    for (const CChannelBean& point : points) {
        // Row numbers come from the table and not from the list position, so skipped points leave
        // no gaps: kinds 0, 1, 0 give rows 0 and 1.
        if (point.nAlarmPointKind != kZoneKind)
            continue;
        const int row = table->rowCount();
        // The row has to exist before InsertRow runs, as QTableWidget takes no cells beyond its
        // row count.
        table->setRowCount(row + 1);
        InsertRow(row, device, point);
    }
}

void AlarmHostChnForm::InsertRow(int row, const CDeviceBean& device, const CChannelBean& zone)
{
    QTableWidget* table = ui->tableWidget;
    if (!FillCommonCells(table, row, device, zone, tr("Online"), tr("Offline")))
        return;
    // Only states 2 and 3 have a text of their own; any other value shows "--".
    if (zone.nAlarmPointState == kZoneBypassed)
        SetStateCell(table, row, tr("Bypassed"), QStringLiteral(":/pic/status/status_open.png"));
    else if (zone.nAlarmPointState == kZoneUnbypassed)
        SetStateCell(table, row, tr("Unbypassed"), QStringLiteral(":/pic/status/status_close.png"));
    else
        SetStateCell(table, row, QStringLiteral("--"), QString());
    QPushButton* bypass = nullptr;
    QPushButton* cancel = nullptr;
    AddActionCell(table, row, QStringLiteral("Action_Bypass"), tr("Bypass"), QStringLiteral("Action_CancelBypass"),
        tr("Unbypass"), &bypass, &cancel);
    connect(bypass, &QPushButton::clicked, this, &AlarmHostChnForm::OnClickBypass);
    connect(cancel, &QPushButton::clicked, this, &AlarmHostChnForm::OnClickCancelBypass);
    // Hides the action that would repeat the present state: state 2 leaves Unbypass, state 3
    // leaves Bypass, and an unknown state keeps both.
    if (zone.nAlarmPointState == kZoneBypassed)
        bypass->hide();
    else if (zone.nAlarmPointState == kZoneUnbypassed)
        cancel->hide();
}

void AlarmHostChnForm::OnClickBypass()
{
    OnClickRow(ALARM_POINT_BYPASS);
}

void AlarmHostChnForm::OnClickCancelBypass()
{
    OnClickRow(ALARM_POINT_UNBYPASS);
}

void AlarmHostChnForm::OnClickRow(tagAlarmPointAction action)
{
    // sender() is set only while a slot runs for a signal, so a direct call of the click slots
    // ends here.
    auto* button = qobject_cast<QPushButton*>(sender());
    if (!button)
        return;
    const int row = ButtonRow(ui->tableWidget, button);
    if (row < 0) {
        Log(kZoneLogSource, 4, __LINE__, QStringLiteral("Invalid row [%1]").arg(row));
        return;
    }
    // The name cell carries the channel id under Qt::UserRole; without that cell there is nothing
    // to send.
    const QTableWidgetItem* item = ui->tableWidget->item(row, kColName);
    if (!item) {
        Log(kZoneLogSource, 4, __LINE__, QStringLiteral("pItem is null"));
        return;
    }
    if (ExecuteCommand(action, {item->data(Qt::UserRole).toLongLong()}))
        Refill(ui->tableWidget, [this] { FillRows(); });
}

void AlarmHostChnForm::on_btnBypass_clicked()
{
    CommandChecked(ALARM_POINT_BYPASS);
}

void AlarmHostChnForm::on_btnCancelBypass_clicked()
{
    CommandChecked(ALARM_POINT_UNBYPASS);
}

void AlarmHostChnForm::CommandChecked(tagAlarmPointAction action)
{
    // An empty table is passed over silently, while rows with none checked go on to
    // ExecuteCommand, which shows the message.
    if (ui->tableWidget->rowCount() == 0)
        return;
    if (ExecuteCommand(action, CheckedIds(ui->tableWidget)))
        Refill(ui->tableWidget, [this] { FillRows(); });
}

bool AlarmHostChnForm::ExecuteCommand(tagAlarmPointAction action, const QList<CHN_ID>& ids)
{
    if (ids.isEmpty()) {
        ShowFailure(tr("Please select at least one item."));
        return false;
    }
    std::list<CBatchTaskResult> items = Batch(ids);
    const int result = Svc()->AlarmPointSetCommand(action, items);
    // The result code goes to the report and not to the caller: true means that a command was
    // sent, even if it failed.
    ReportCommand(result, items);
    return true;
}
