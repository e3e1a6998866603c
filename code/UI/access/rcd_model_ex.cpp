/*
 * Serves access records to a table from m_records, the model's own list. data() turns a record's
 * fields into the texts of columns 1 to 10, while column 0 has only a check state, kept in
 * m_ticks. That object holds a pointer to m_records, so new records are assigned into the same
 * list object. When changePos is emitted, OnChangePos swaps two records and leaves the ticks at
 * their row numbers.
 */
#include "rcd_model_ex.h"

#include <QDateTime>

#include "access_ctrl_rcd_form.h"
#include "alarm_record_form.h"
#include "rcd_view_ex.h"

namespace {

const int kDoorAccessAlarm = 801;

// Covers the fields behind every column, and lReserved. The field of a new column belongs here
// too, or SetRecordList would keep old records that differ only in it.
bool SameLog(const CAcsLog& a, const CAcsLog& b)
{
    return a.nEventCode == b.nEventCode && a.nTime == b.nTime && a.strDoorName == b.strDoorName
        && a.strDoorNo == b.strDoorNo && a.lReserved == b.lReserved && a.strCardNo == b.strCardNo
        && a.strPerson == b.strPerson && a.strPhone == b.strPhone && a.strDepartment == b.strDepartment
        && a.strCompany == b.strCompany && a.strPeriod == b.strPeriod && a.strLocks == b.strLocks;
}

}  // namespace

// m_ticks takes the address of m_records, which is declared before it and so is built first and
// destroyed last; keep that order in the class.
RcdModelEx::RcdModelEx(RcdViewEx* view, const QList<CAcsLog>& records, QObject* parent)
    : ModelEx(view, parent), m_ticks(&m_records, TickedRows<int, CAcsLog>::ByRowNumber(), view)
{
    if (!records.isEmpty())
        m_records = records;
    // Eleven labels, in the order of the column numbers in data() and matching kColumns; a change
    // to one needs the others.
    m_headerLabels << QStringLiteral("√") << tr("Channel Name") << tr("Door No.") << tr("Name") << tr("Alarm Type")
                   << tr("Time") << tr("Card Number") << tr("Phone Number") << tr("Company") << tr("Department")
                   << tr("Authorization");
    // A direct connection makes the swap complete before the emit returns, so the emitter goes on
    // with the records already in their new order.
    connect(this, &ModelEx::changePos, this, &RcdModelEx::OnChangePos, Qt::DirectConnection);
}

RcdModelEx::~RcdModelEx() = default;

int RcdModelEx::rowCount(const QModelIndex& parent) const
{
    // The model is flat: a valid parent is a cell, and cells have no children.
    return parent.isValid() ? 0 : m_records.size();
}

int RcdModelEx::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : kColumns;
}

QString RcdModelEx::AlarmTypeText(const CAcsLog& log)
{
    // The text is one static string overwritten by each call: copied at once.
    const QString text = AlarmRecordForm::GetAlarmTypeText(static_cast<ALARM_TYPE_E>(kDoorAccessAlarm), log.nEventCode);
    return text;
}

QString RcdModelEx::TimeText(const CAcsLog& log)
{
    // Reads nTime as seconds since the epoch and shows it in local time.
    return QDateTime::fromSecsSinceEpoch(log.nTime).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

QVariant RcdModelEx::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.column() < 0 || index.row() >= m_records.size())
        return QVariant();
    const CAcsLog& log = m_records.at(index.row());
    if (role == Qt::DisplayRole) {
        switch (index.column()) {
        case 1:
            return QString::fromStdString(log.strDoorName);
        case 2:
            return QString::fromStdString(log.strDoorNo);
        case 3:
            return QString::fromStdString(log.strPerson);
        case 4:
            return AlarmTypeText(log);
        case 5:
            return TimeText(log);
        case 6:
            return QString::fromStdString(log.strCardNo);
        case 7:
            return QString::fromStdString(log.strPhone);
        case 8:
            return QString::fromStdString(log.strCompany);
        case 9:
            return QString::fromStdString(log.strDepartment);
        case 10:
            return AccessCtrlRcdForm::getAuthorizationText(log.strPeriod, log.strLocks);
        default:
            return QVariant();
        }
    }
    // Other roles, and a check state asked of another column, fall through to the base model.
    if (role == Qt::CheckStateRole && index.column() == 0)
        return m_ticks.IsRowTicked(index.row()) ? Qt::Checked : Qt::Unchecked;
    return ModelEx::data(index, role);
}

bool RcdModelEx::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || index.row() >= m_records.size())
        return false;
    if (role == Qt::CheckStateRole && index.column() == 0) {
        const int state = value.toInt();
        // Qt::PartiallyChecked, value 1, is no state of a row here and leaves the tick as it was.
        if (state == Qt::Unchecked || state == Qt::Checked) {
            m_ticks.TickRow(index.row(), state == Qt::Checked);
            emit dataChanged(index, index);
        }
    }
    return true;
}

void RcdModelEx::OnChangePos(int a, int b)
{
    if (a < 0 || b < 0 || a >= m_records.size() || b >= m_records.size())
        return;
    m_records.swapItemsAt(a, b);
}

void RcdModelEx::SetRecordList(const QList<CAcsLog>& records)
{
    // Equal sizes are required before the loop starts, which keeps index i valid in both lists;
    // the loop stops at the first difference.
    bool same = records.size() == m_records.size();
    for (int i = 0; same && i < records.size(); ++i)
        same = SameLog(records.at(i), m_records.at(i));
    if (!same)
        m_records = records;
    RefreshModel();
}

void RcdModelEx::ToggleAllChecked()
{
    m_ticks.Toggle();
    RefreshModel();
}
