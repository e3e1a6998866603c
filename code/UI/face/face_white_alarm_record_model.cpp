/*
 * Presents a list of whitelist alarms owned elsewhere as a two-column table, reading each cell
 * from the list on request and leaving the roles it does not handle to ModelEx.
 */
#include "face_white_alarm_record_model.h"

#include "table_view_ex.h"

FaceWhiteAlarmRecordModel::FaceWhiteAlarmRecordModel(TableViewEx* view, const QList<CFaceWhiteAlarmInfo>* alarms,
                                                     QObject* parent)
    : ModelEx(view, parent), m_alarms(alarms)
{
    m_headerLabels << tr("Alarm Time") << tr("Alarm Source");
}

int FaceWhiteAlarmRecordModel::rowCount(const QModelIndex& parent) const
{
    // The table is flat, so a valid parent has no children; a null list counts as empty.
    if (parent.isValid() || !m_alarms)
        return 0;
    return m_alarms->size();
}

int FaceWhiteAlarmRecordModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 2;
}

QVariant FaceWhiteAlarmRecordModel::data(const QModelIndex& index, int role) const
{
    // The list can shrink before the view is told, so the row is checked against its present size
    // before at() is used.
    if (index.row() < 0 || index.column() < 0 || !index.model() || !m_alarms || index.row() >= m_alarms->size())
        return QVariant();
    const CFaceWhiteAlarmInfo& alarm = m_alarms->at(index.row());
    switch (role) {
    case Qt::DisplayRole:
        switch (index.column()) {
        case 0:
            return QString::fromStdString(alarm.strTime);
        case 1:
            return QString::fromStdString(alarm.strAlarmSrc);
        default:
            return QVariant();
        }
    case Qt::TextAlignmentRole:
        return int(Qt::AlignCenter);
    case Qt::UserRole:
        // Given for either column, so any cell of a row leads to its alarm; qlonglong keeps all 64
        // bits of the id.
        return QVariant::fromValue<qlonglong>(alarm.lAlarmId);
    default:
        return ModelEx::data(index, role);
    }
}
