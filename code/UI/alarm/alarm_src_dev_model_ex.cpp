/*
 * Serves three read-only text columns from an alarm list that the owner keeps. It holds only a
 * pointer to that list, so the list must outlive the model, and a null list gives an empty table.
 */
#include "alarm_src_dev_model_ex.h"

#include "alarm_record_form.h"

AlarmSrcDevModelEx::AlarmSrcDevModelEx(TableViewEx* view, QList<CAlarmBean>* alarms, QObject* parent)
    : ModelEx(view, parent), m_pView(view), m_pAlarms(alarms)
{
    m_headerLabels << tr("Alarm Source") << tr("Alarm Type") << tr("Alarm Time");
}

int AlarmSrcDevModelEx::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() || !m_pAlarms ? 0 : m_pAlarms->size();
}

int AlarmSrcDevModelEx::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 3;
}

QVariant AlarmSrcDevModelEx::data(const QModelIndex& index, int role) const
{
    // The row is checked against the current list size because an index may be older than the
    // owner's last change. Roles other than display go to the base class.
    if (!index.isValid() || !m_pAlarms || index.row() < 0 || index.row() >= m_pAlarms->size())
        return QVariant();
    if (role != Qt::DisplayRole)
        return ModelEx::data(index, role);
    const CAlarmBean& alarm = m_pAlarms->at(index.row());
    switch (index.column()) {
    case 0:
        return QString::fromUtf8(alarm.strSrcName.c_str());
    case 1:
        return QString(AlarmRecordForm::GetAlarmTypeText(static_cast<ALARM_TYPE_E>(alarm.nType), alarm.lSubType));
    case 2:
        return QString::fromStdString(alarm.strTime);
    default:
        return QVariant();
    }
}
