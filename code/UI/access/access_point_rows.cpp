/*
 * Builds and reads the rows of tables that list access points, and keeps them up to date.
 * FillCommonCells stores the channel id in the name cell, and this id, not the row number,
 * identifies a row from then on: CheckedIds collects the ids for a command, Batch turns them into
 * items, and Refill uses them to restore the checks. RowsFollower listens for device changes and
 * runs Refill after a short quiet time. SetUpTable has to come first, since the other functions
 * rely on its columns.
 */
#include "access_point_rows.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QTableWidget>
#include <QThread>

#include "client_codes.h"
#include "custom_check.h"
#include "pop_info.h"
#include "svc_events.h"
#include "txt_err_code.h"

namespace AccessPointRows {

namespace {

// Widths for the columns before kColAction, in enum order; the action column gets none here. A
// column added before it needs an entry too, or the loop in SetUpTable reads past the end.
const int kColumnWidths[] = {30, 200, 200, 150, 150};
const int kFollowDelayMs = 500;

bool IsOnlineStatus(int status)
{
    // Two nonzero codes count as online too, so a plain test for 0 would show such points as
    // offline.
    return status == 0 || status == 2014 || status == 5095;
}

} // namespace

void NameCaption(QPushButton* caption)
{
    caption->setObjectName(QStringLiteral("PanelCtrl"));
    // A new object name alone does not make Qt apply the style sheet rules for that name to a
    // widget already styled, hence the unpolish and polish.
    caption->style()->unpolish(caption);
    caption->style()->polish(caption);
}

void SetUpTable(QTableWidget* table, const QStringList& headers)
{
    table->setColumnCount(kColCount);
    table->setHorizontalHeaderLabels(headers);
    for (int col = 0; col < kColAction; ++col)
        table->setColumnWidth(col, kColumnWidths[col]);
    table->setMouseTracking(true);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
}

bool FillCommonCells(QTableWidget* table, int row, const CDeviceBean& device, const CChannelBean& point,
    const QString& online, const QString& offline)
{
    // The table owns its cell widgets and deletes the old one when another is set in the same
    // cell, so pointers to them must not be kept across a refill.
    table->setCellWidget(row, kColCheck, new CustomCenterCheck(table));
    auto* name = new QTableWidgetItem(QString::fromStdString(point.strName));
    // CheckedIds and Refill read the id back from this role. A row without it could not be matched
    // to its point.
    name->setData(Qt::UserRole, QVariant(qlonglong(point.lId)));
    table->setItem(row, kColName, name);
    table->setItem(row, kColDevice, new QTableWidgetItem(QString::fromStdString(device.strName)));

    const bool isOnline = IsOnlineStatus(point.nStatus);
    auto* status = new QPushButton(table);
    status->setObjectName(QStringLiteral("StatusInTable"));
    status->setText(isOnline ? online : offline);
    status->setIcon(QIcon(isOnline ? QStringLiteral(":/pic/status/status_online.png")
                                   : QStringLiteral(":/pic/status/status_offline.png")));
    table->setCellWidget(row, kColStatus, status);
    return isOnline;
}

void SetStateCell(QTableWidget* table, int row, const QString& text, const QString& icon)
{
    auto* state = new QPushButton(table);
    state->setObjectName(QStringLiteral("StatusInTable"));
    state->setText(text);
    if (!icon.isEmpty())
        state->setIcon(QIcon(icon));
    table->setCellWidget(row, kColState, state);
}

void AddActionCell(QTableWidget* table, int row, const QString& firstName, const QString& firstTip,
    const QString& secondName, const QString& secondTip, QPushButton** first, QPushButton** second)
{
    auto* cell = new QWidget(table);
    auto* layout = new QHBoxLayout(cell);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setAlignment(Qt::AlignCenter);
    *first = new QPushButton(cell);
    (*first)->setObjectName(firstName);
    (*first)->setToolTip(firstTip);
    *second = new QPushButton(cell);
    (*second)->setObjectName(secondName);
    (*second)->setToolTip(secondTip);
    layout->addWidget(*first);
    layout->addWidget(*second);
    table->setCellWidget(row, kColAction, cell);
}

int ButtonRow(QTableWidget* table, QPushButton* button)
{
    // The button's parent is the container made by AddActionCell, whose position is measured in
    // the table's viewport, just as indexAt expects. Looking the row up at the time of use keeps
    // it right after rows have moved.
    QWidget* cell = button->parentWidget();
    if (!cell)
        return -1;
    return table->indexAt(cell->frameGeometry().topLeft()).row();
}

QList<CHN_ID> CheckedIds(const QTableWidget* table)
{
    QList<CHN_ID> ids;
    for (int row = 0; row < table->rowCount(); ++row) {
        auto* check = qobject_cast<CustomCenterCheck*>(table->cellWidget(row, kColCheck));
        const QTableWidgetItem* item = table->item(row, kColName);
        // Rows lacking the check widget or the name item are passed over, so a half-filled row
        // does no harm here.
        if (check && check->IsChecked() && item)
            ids << item->data(Qt::UserRole).toLongLong();
    }
    return ids;
}

void Refill(QTableWidget* table, const std::function<void()>& refill)
{
    // Checks and scroll place are taken before refill runs, since it may replace the widgets that
    // hold them. If 7 and 9 were checked and 7 is gone afterwards, just 9 is checked again, in
    // whatever row it now stands.
    const QList<CHN_ID> checked = CheckedIds(table);
    const int scrolled = table->verticalScrollBar()->value();
    refill();
    for (int row = 0; row < table->rowCount(); ++row) {
        auto* check = qobject_cast<CustomCenterCheck*>(table->cellWidget(row, kColCheck));
        const QTableWidgetItem* item = table->item(row, kColName);
        if (check && item && checked.contains(item->data(Qt::UserRole).toLongLong()))
            check->SetChecked(true);
    }
    // Comes last because the scroll range depends on the new rows; a value beyond that range is
    // cut to its end.
    table->verticalScrollBar()->setValue(scrolled);
}

RowsFollower::RowsFollower(QTableWidget* table, std::function<void()> refill)
    : QObject(table), m_table(table), m_refill(std::move(refill))
{
    // Each start sets the wait back to 500 ms, so a burst leads to one refill: changes at 0, 300
    // and 600 ms fill the table once, at about 1100 ms.
    m_timer.setSingleShot(true);
    m_timer.setInterval(kFollowDelayMs);
    connect(&m_timer, &QTimer::timeout, this, [this] { Refill(m_table, m_refill); });
    // Attached last, when the timer is ready, because events may arrive from another thread from
    // here on.
    Svc()->AttachServiceEvent(this, SvcEvent::Devices::kGroup);
}

RowsFollower::~RowsFollower()
{
    Svc()->DetachServiceEvent(this, SvcEvent::Devices::kGroup);
}

void RowsFollower::Update(CEventBean& event)
{
    // A QTimer may be started only from its own thread, so the start is queued to it. The lambda
    // takes nothing from event, which need not outlive this call.
    if (event.nType == SvcEvent::Devices::kChanged)
        QMetaObject::invokeMethod(this, [this] { m_timer.start(); }, Qt::QueuedConnection);
}

std::list<CBatchTaskResult> Batch(const QList<CHN_ID>& ids)
{
    std::list<CBatchTaskResult> items;
    for (CHN_ID id : ids) {
        CBatchTaskResult item;
        item.lId = id;
        items.push_back(item);
    }
    return items;
}

void ShowFailure(const QString& text)
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(0, text, std::string(), -1, std::string()));
}

void ReportCommand(int result, const std::list<CBatchTaskResult>& items)
{
    if (result != 0) {
        ShowFailure(TxtErrCode::GetInstance()->GetErrorText(result));
        return;
    }
    // A result of 0 covers the call as a whole; single items may still have failed, which is why
    // the list is passed on.
    PopInfo::GetInstance()->ShowBatchResult(items, false);
}

void Log(const char* source, int level, int line, const QString& text)
{
    // The thread id is that of the caller, so call this directly on the thread the line is about.
    Svc()->SysLog(QCoreApplication::applicationPid(), QThread::currentThreadId(), level, source, line, text);
}

} // namespace AccessPointRows
