/*
 * Lists the alarm outputs related to one channel and sends trigger and clear requests for them.
 * RefreshList rebuilds the table from the service manager and collects the switchable ids in
 * m_lstChnId, which the two buttons for all outputs use. A row button goes through OnRowButton,
 * which turns the button's place in the table into an output id. Both ways end in DoAlarmOut,
 * which sends the request, reports the outcome and refreshes, so the states shown come from the
 * library and not from the click.
 */
#include "alarm_out_ctrl_dlg.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidgetItem>

#include "log_util.h"
#include "pop_info.h"
#include "svc_manager.h"
#include "txt_err_code.h"
#include "ui_alarm_out_ctrl_dlg.h"

namespace {

// With any other status a row's buttons are disabled and its id stays out of m_lstChnId, so the
// requests for all outputs skip it as well.
bool CanSwitch(int status)
{
    return status == 0 || status == 2014 || status == 5095;
}

} // namespace

AlarmOutCtrlDlg::AlarmOutCtrlDlg(CHN_ID lChnId, QWidget* parent)
    : DialogEx(parent), ui(new Ui::AlarmOutCtrlDlg), m_lChnId(lChnId)
{
    ui->setupUi(this);
    ui->btnTriggerAll->SetIcons(
        QStringLiteral(":/pic/button/trigger_normal.png"), QStringLiteral(":/pic/button/trigger_active.png"), QString());
    ui->btnClearAll->SetIcons(
        QStringLiteral(":/pic/button/clear_normal.png"), QStringLiteral(":/pic/button/clear_active.png"), QString());
    // Renamed only after setupUi, which connects on_btnClose_clicked by the object name btnClose.
    ui->btnClose->setObjectName(QStringLiteral("btnFirst"));

    QTableWidget* table = ui->tableWidget;
    table->setColumnCount(3);
    table->setHorizontalHeaderLabels({tr("Channel"), tr("Status"), tr("Operation")});
    table->setColumnWidth(0, 200);
    table->setColumnWidth(1, 80);
    table->horizontalHeader()->setStretchLastSection(true);
    table->verticalHeader()->hide(); // row numbers would push "Operation" out of sight
    table->horizontalHeader()->setMinimumSectionSize(40);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff); // the last column stretches to fit
    table->setMouseTracking(true);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    RefreshList();
}

// The table never narrower than its two set columns and the operation column's header and
// buttons in the font: the dialog grows where its size leaves less.
void AlarmOutCtrlDlg::showEvent(QShowEvent* event)
{
    QTableWidget* table = ui->tableWidget;
    QHeaderView* header = table->horizontalHeader();
    // Starts from the header text's width; the loop raises it to the widest pair of buttons. A
    // hidden button takes no room in its layout.
    int operation = header->sectionSizeHint(2);
    for (int row = 0; row < table->rowCount(); ++row) {
        if (QWidget* cell = table->cellWidget(row, 2))
            operation = qMax(operation, cell->sizeHint().width());
    }
    // The vertical scroll bar takes width only when the rows do not fit: 12 rows of 30 and a
    // header of 25 need 385, so a table 300 high reserves room for the bar.
    const int scrollBar = table->rowCount() * table->verticalHeader()->defaultSectionSize() + header->height()
            > table->height()
        ? table->verticalScrollBar()->sizeHint().width()
        : 0;
    // With an operation width of 120, a frame of 1 and no scroll bar this is 200 + 80 + 120 + 2 =
    // 402.
    table->setMinimumWidth(table->columnWidth(0) + table->columnWidth(1) + operation + 2 * table->frameWidth() + scrollBar);
    DialogEx::showEvent(event);
}

AlarmOutCtrlDlg::~AlarmOutCtrlDlg()
{
    m_lstChnId.clear();
    delete ui;
}

void AlarmOutCtrlDlg::RefreshList()
{
    std::list<CChannelBean> outputs;
    CServiceManager::GetInstance()->GetRelatedChnList(m_lChnId, CHN_TYPE_ALARM_OUT, outputs);
    if (outputs.empty()) {
        ui->btnTriggerAll->setEnabled(false);
        ui->btnClearAll->setEnabled(false);
    }
    QTableWidget* table = ui->tableWidget;
    table->clearContents();
    table->setRowCount(0);
    // Emptied along with the rows, otherwise each refresh would add the same ids again.
    m_lstChnId.clear();
    for (const CChannelBean& out : outputs) {
        const int row = table->rowCount();
        table->setRowCount(row + 1);
        auto* name = new QTableWidgetItem(QString::fromStdString(out.strName));
        // The id travels with the name item; OnRowButton reads it back from column 0.
        name->setData(Qt::UserRole, QVariant::fromValue<qlonglong>(out.lId));
        table->setItem(row, 0, name);
        QString state = tr("Unknown");
        if (out.nAlarmOutState == 0)
            state = tr("Triggered");
        else if (out.nAlarmOutState == 1)
            state = tr("Cleared");
        auto* stateItem = new QTableWidgetItem(state);
        stateItem->setTextAlignment(Qt::AlignCenter);
        table->setItem(row, 1, stateItem);

        auto* cell = new QWidget(table);
        auto* layout = new QHBoxLayout(cell);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setAlignment(Qt::AlignCenter);
        auto* trigger = new QPushButton(cell);
        trigger->setObjectName(QStringLiteral("Action_Trigger"));
        trigger->setToolTip(tr("Trigger"));
        auto* clear = new QPushButton(cell);
        clear->setObjectName(QStringLiteral("Action_Clear"));
        clear->setToolTip(tr("Clear"));
        layout->addWidget(trigger);
        layout->addWidget(clear);
        // Only the action that changes the state is offered: a triggered output shows Clear, a
        // cleared one Trigger. An unknown state keeps both.
        if (out.nAlarmOutState == 0)
            trigger->hide();
        else if (out.nAlarmOutState == 1)
            clear->hide();
        if (CanSwitch(out.nStatus)) {
            m_lstChnId.push_back(out.lId);
            connect(trigger, &QPushButton::clicked, this, &AlarmOutCtrlDlg::OnTrigger);
            connect(clear, &QPushButton::clicked, this, &AlarmOutCtrlDlg::OnClear);
        } else {
            trigger->setEnabled(false);
            clear->setEnabled(false);
        }
        table->setCellWidget(row, 2, cell);
    }
}

void AlarmOutCtrlDlg::DoAlarmOut(int action, const std::list<CHN_ID>& ids)
{
    std::list<CBatchTaskResult> results;
    // Each id gets its own result entry, and the same list is shown as the batch result after the
    // call.
    for (CHN_ID id : ids) {
        CBatchTaskResult r;
        r.lId = id;
        results.push_back(r);
    }
    // A non-zero return stands for the whole request, so its error text replaces the results of
    // the single outputs. The table is read again in both cases.
    const int ret = CServiceManager::GetInstance()->AlarmOutTrigger(action, results);
    if (ret != 0)
        PopInfo::GetInstance()->ShowMsg(PopMsg(0, TxtErrCode::GetInstance()->GetErrorText(ret)));
    else
        PopInfo::GetInstance()->ShowBatchResult(results, true);
    RefreshList();
}

void AlarmOutCtrlDlg::OnRowButton(int action)
{
    // Works only when a row button's signal led here; a direct call of OnTrigger or OnClear has no
    // sender and does nothing.
    auto* button = qobject_cast<QPushButton*>(sender());
    if (!button)
        return;
    QWidget* cell = button->parentWidget();
    // The table places cell widgets in its viewport, so the cell's corner is already in the
    // coordinates indexAt expects.
    const int row = ui->tableWidget->indexAt(cell->frameGeometry().topLeft()).row();
    if (row < 0) {
        UI_LOG(4, QStringLiteral("Invalid row [%1]").arg(row));
        return;
    }
    QTableWidgetItem* item = ui->tableWidget->item(row, 0);
    if (!item) {
        UI_LOG(4, "pItem is nul");
        return;
    }
    // The refresh inside DoAlarmOut replaces this row, so the id is passed by value and neither
    // item nor button may be used afterwards.
    DoAlarmOut(action, {item->data(Qt::UserRole).toLongLong()});
}

void AlarmOutCtrlDlg::OnTrigger()
{
    OnRowButton(0);
}

void AlarmOutCtrlDlg::OnClear()
{
    OnRowButton(1);
}

void AlarmOutCtrlDlg::on_btnTriggerAll_clicked()
{
    DoAlarmOut(0, m_lstChnId);
}

void AlarmOutCtrlDlg::on_btnClearAll_clicked()
{
    DoAlarmOut(1, m_lstChnId);
}

void AlarmOutCtrlDlg::on_btnClose_clicked()
{
    reject();
}
