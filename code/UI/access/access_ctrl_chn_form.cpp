/*
 * Shows the doors of the device picked in the tree and sends open and close commands for them. A
 * tree selection sets m_device, and FillRows rebuilds the table for that id from the service; the
 * same refill is requested after each command sent. The row buttons and the buttons above the
 * table all end in ExecuteCommand, the former with one channel id, the latter with the ids of the
 * checked rows.
 */
#include "access_ctrl_chn_form.h"

#include <QPushButton>

#include "access_point_rows.h"
#include "client_codes.h"
#include "tree_item_bean.h"
#include "ui_access_ctrl_chn_form.h"

using namespace AccessPointRows;

namespace {

const char* const kDoorLogSource = "code/UI/accessctrl_chnform";
const unsigned int kDoorMask = 128;
const int kDoorOpen = 0;
const int kDoorClosed = 1;

} // namespace

AccessCtrlChnForm::AccessCtrlChnForm(QWidget* parent) : QWidget(parent), ui(new Ui::AccessCtrlChnForm)
{
    ui->setupUi(this);
    ui->btnOpen->SetIcons(QStringLiteral(":/pic/button/open_door_normal.png"),
        QStringLiteral(":/pic/button/open_door_active.png"), QString());
    ui->btnClose->SetIcons(QStringLiteral(":/pic/button/close_door_normal.png"),
        QStringLiteral(":/pic/button/close_door_active.png"), QString());
    NameCaption(ui->btnAccessCtrl);
    connect(ui->oDevicePanel, &DevicePanel::sel_changed, this, &AccessCtrlChnForm::OnSelChanged);
    SetUpTable(ui->tableWidget, {QStringLiteral("√"), tr("Channel Name"), tr("Device"), tr("Status"),
                                    tr("Door Status"), tr("Operation")});
    ui->splitter->setSizes({100, 400});
    // The lambda reads m_device when it runs, so a later refill shows the device picked at that
    // time, not the one picked here.
    new RowsFollower(ui->tableWidget, [this] { FillRows(); });
}

AccessCtrlChnForm::~AccessCtrlChnForm()
{
    delete ui;
}

void AccessCtrlChnForm::OnSelChanged()
{
    // An id of 0 or less makes FillRows empty the table and return 0, which also disables both
    // buttons.
    m_device = ui->oDevicePanel->GetCurrentId(TREE_NODE_DEVICE);
    const int doors = FillRows();
    ui->btnOpen->setEnabled(doors > 0);
    ui->btnClose->setEnabled(doors > 0);
}

int AccessCtrlChnForm::FillRows()
{
    CDeviceBean record;
    std::list<CChannelBean> doors;
    if (m_device > 0) {
        Svc()->DevGetElement(m_device, record);
        Svc()->DevGetChannelList(m_device, CHN_TYPE_DOOR, kDoorMask, doors);
    }
    QTableWidget* table = ui->tableWidget;
    table->clearContents();
    table->setRowCount(0);
    for (const CChannelBean& door : doors) {
        const int row = table->rowCount();
        // The row has to exist before its cells are set, since QTableWidget does not take an item
        // for a row beyond its row count.
        table->setRowCount(row + 1);
        InsertRow(row, record, door);
    }
    return int(doors.size());
}

void AccessCtrlChnForm::InsertRow(int row, const CDeviceBean& device, const CChannelBean& door)
{
    QTableWidget* table = ui->tableWidget;
    // When this returns false the row gets no door state and no buttons from the code below.
    if (!FillCommonCells(table, row, device, door, tr("Online"), tr("Offline")))
        return;
    // A state other than 0 or 1 is shown as "--", and further down it leaves both buttons visible,
    // because neither action can be ruled out.
    if (door.nDoorState == kDoorOpen)
        SetStateCell(table, row, tr("Open"), QStringLiteral(":/pic/status/status_open.png"));
    else if (door.nDoorState == kDoorClosed)
        SetStateCell(table, row, tr("Closed"), QStringLiteral(":/pic/status/status_close.png"));
    else
        SetStateCell(table, row, QStringLiteral("--"), QString());
    QPushButton* open = nullptr;
    QPushButton* close = nullptr;
    AddActionCell(table, row, QStringLiteral("Action_Open"), tr("Open Door"), QStringLiteral("Action_Close"),
        tr("Close Door"), &open, &close);
    connect(open, &QPushButton::clicked, this, &AccessCtrlChnForm::OnClickOpen);
    connect(close, &QPushButton::clicked, this, &AccessCtrlChnForm::OnClickClose);
    // Leaves the one action that would change the state: a closed door (1) keeps only its open
    // button, an open door (0) only its close button.
    if (door.nDoorState == kDoorClosed)
        close->hide();
    else if (door.nDoorState == kDoorOpen)
        open->hide();
}

void AccessCtrlChnForm::OnClickOpen()
{
    OnClickRow(DOOR_ACTION_OPEN);
}

void AccessCtrlChnForm::OnClickClose()
{
    OnClickRow(DOOR_ACTION_CLOSE);
}

void AccessCtrlChnForm::OnClickRow(tagDoorAction action)
{
    // sender() is set only while a slot runs for a signal, so this has to be reached through a row
    // button's click; without a button nothing is sent.
    auto* button = qobject_cast<QPushButton*>(sender());
    if (!button)
        return;
    const int row = ButtonRow(ui->tableWidget, button);
    if (row < 0) {
        Log(kDoorLogSource, 3, __LINE__, QStringLiteral("Invalid row [%1]").arg(row));
        return;
    }
    // The user role of the name cell holds the door's channel id, which is what the command needs;
    // the row number serves only to find it.
    const QTableWidgetItem* item = ui->tableWidget->item(row, kColName);
    if (!item) {
        Log(kDoorLogSource, 4, __LINE__, QStringLiteral("pItem is null"));
        return;
    }
    if (ExecuteCommand(action, {item->data(Qt::UserRole).toLongLong()}))
        Refill(ui->tableWidget, [this] { FillRows(); });
}

void AccessCtrlChnForm::on_btnOpen_clicked()
{
    CommandChecked(DOOR_ACTION_OPEN);
}

void AccessCtrlChnForm::on_btnClose_clicked()
{
    CommandChecked(DOOR_ACTION_CLOSE);
}

void AccessCtrlChnForm::CommandChecked(tagDoorAction action)
{
    // An empty table returns silently, while a table with rows but no checks goes on to the
    // message in ExecuteCommand.
    if (ui->tableWidget->rowCount() == 0)
        return;
    if (ExecuteCommand(action, CheckedIds(ui->tableWidget)))
        Refill(ui->tableWidget, [this] { FillRows(); });
}

bool AccessCtrlChnForm::ExecuteCommand(tagDoorAction action, const QList<CHN_ID>& ids)
{
    if (ids.isEmpty()) {
        ShowFailure(tr("Please select at least one item."));
        return false;
    }
    std::list<CBatchTaskResult> items = Batch(ids);
    const int result = Svc()->DoorSetCommand(action, items);
    ReportCommand(result, items);
    // True means the command was sent, not that it succeeded: the result goes only to
    // ReportCommand, so callers refill the table after a failed command too.
    return true;
}
