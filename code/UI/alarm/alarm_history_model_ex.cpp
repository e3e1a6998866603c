/*
 * Serves the caller's alarm records to the table as text, tick states and a no-picture flag. Ticks
 * and flags are kept by alarm id, not by row, so they stay with their record when rows are
 * swapped. A picture request leaves as a signal carrying source, time and type, and the answer
 * comes back through a slot that finds the records by the same three values.
 */
#include "alarm_history_model_ex.h"

#include <QDateTime>
#include <QTableView>

#include "alarm_record_form.h"
#include "table_view_ex.h"

namespace {

// Seconds of a record's local alarm time text; -1 when it is no time.
N_TIME_T HistoryAlarmSecs(const CAlarmBean& alarm)
{
    // The text carries no zone, so Qt reads it as local time; it must fit the format exactly, or
    // the result is invalid.
    const QDateTime at
        = QDateTime::fromString(QString::fromUtf8(alarm.strTime.c_str()), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    return at.isValid() ? N_TIME_T(at.toMSecsSinceEpoch() / 1000) : N_TIME_T(-1);
}

} // namespace

// The cast gives null for a view that is no TableViewEx. m_view is the base's member, set before
// m_ticks is constructed with it.
ALarmHistoryModelEx::ALarmHistoryModelEx(QTableView* view, QList<CAlarmBean>* records, QObject* parent)
    : ModelEx(qobject_cast<TableViewEx*>(view), parent), m_records(records),
      m_ticks(records, [](const CAlarmBean& alarm) { return alarm.lAlarmId; }, m_view)
{
    // The order must follow the Column enum, since labels are matched by position. "Remarks"
    // stands twice: at 5 for ColRemarksHidden, which has no text, and at 9 for ColRemarks.
    m_headerLabels << QStringLiteral("√") << tr("Alarm Time") << tr("Alarm Source") << tr("Alarm Type")
                   << tr("Alarm Level") << tr("Remarks") << tr("Alarm Status") << tr("Acknowledged By")
                   << tr("Acknowledged At") << tr("Remarks") << tr("Preview");
    // The direct connection swaps the records before the emit returns, so the sender goes on with
    // the new order.
    connect(this, &ModelEx::changePos, this, &ALarmHistoryModelEx::OnChangePos, Qt::DirectConnection);
}

int ALarmHistoryModelEx::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() || !m_records ? 0 : m_records->size();
}

int ALarmHistoryModelEx::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColCount;
}

QVariant ALarmHistoryModelEx::data(const QModelIndex& index, int role) const
{
    // The list belongs to the caller and may have shrunk since the view last asked for the row
    // count.
    if (!index.isValid() || !m_records || index.row() >= m_records->size())
        return QVariant();
    const CAlarmBean& alarm = m_records->at(index.row());
    if (role == Qt::DisplayRole) {
        switch (index.column()) {
        case ColTime:
            return QString::fromUtf8(alarm.strTime.c_str());
        case ColSource:
            return QString::fromUtf8(alarm.strSrcName.c_str());
        case ColType:
            return QString(AlarmRecordForm::GetAlarmTypeText(static_cast<ALARM_TYPE_E>(alarm.nType), alarm.lSubType));
        case ColStatus:
            return QString(AlarmRecordForm::GetAckStatusText(alarm.nAck != 0));
        case ColAckUser:
            return QString::fromUtf8(alarm.strAckUser.c_str());
        case ColAckTime:
            return QString::fromUtf8(alarm.strAckTime.c_str());
        case ColRemarks:
            return QString::fromUtf8(alarm.strRemarks.c_str());
        // The level ends here too: its text is drawn by the delegate, not delivered as display
        // text.
        default:
            return QString();
        }
    }
    if (role == Qt::CheckStateRole && index.column() == ColCheck)
        return m_ticks.IsTicked(alarm.lAlarmId) ? Qt::Checked : Qt::Unchecked;
    // True means no picture; AlarmHistoryDelegate picks its icon by this role.
    if (role == Qt::UserRole && index.column() == ColPreview)
        return m_noPictureIds.contains(alarm.lAlarmId);
    return ModelEx::data(index, role);
}

bool ALarmHistoryModelEx::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid())
        return false;
    if (role == Qt::CheckStateRole && index.column() == ColCheck && m_records && index.row() < m_records->size()) {
        const int state = value.toInt();
        // Qt::PartiallyChecked leaves the tick as it is; only the two definite states change it.
        if (state == Qt::Unchecked || state == Qt::Checked)
            m_ticks.TickRow(index.row(), state == Qt::Checked);
        emit dataChanged(index, index);
    }
    return true;
}

void ALarmHistoryModelEx::CheckAllRows()
{
    if (!m_records)
        return;
    m_ticks.Toggle();
    RefreshModel();
}

void ALarmHistoryModelEx::OnChangePos(int a, int b)
{
    if (!m_records || a < 0 || b < 0 || a >= m_records->size() || b >= m_records->size())
        return;
    m_records->swapItemsAt(a, b);
}

void ALarmHistoryModelEx::getAlarmInfoSlot(int row)
{
    if (!m_records || row < 0 || row >= m_records->size())
        return;
    const CAlarmBean& alarm = m_records->at(row);
    emit openPictureSignal(alarm.lSrcId, HistoryAlarmSecs(alarm), static_cast<ALARM_TYPE_E>(alarm.nType));
}

// The answer names no row, as the list may have changed since the request. Two records of one
// source and type within the same second both match, and both are updated.
void ALarmHistoryModelEx::openPictureResultSlot(long long sourceId, N_TIME_T time, ALARM_TYPE_E type, bool hasPicture)
{
    if (!m_records)
        return;
    for (const CAlarmBean& alarm : *m_records) {
        if (alarm.lSrcId != sourceId || HistoryAlarmSecs(alarm) != time || alarm.nType != type)
            continue;
        if (hasPicture)
            m_noPictureIds.removeOne(alarm.lAlarmId);
        else
            m_noPictureIds.append(alarm.lAlarmId);
    }
    RefreshModel();
}
