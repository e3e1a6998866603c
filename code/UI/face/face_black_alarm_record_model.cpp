/*
 * Answers the view's requests from an alarm list owned elsewhere. The row count follows the list's
 * size at the moment of the call, while the five columns are fixed.
 */
#include "face_black_alarm_record_model.h"

#include "table_view_ex.h"

FaceBlackAlarmRecordModel::FaceBlackAlarmRecordModel(TableViewEx* view, const QList<CFaceBalckAlarmInfo>* alarms,
                                                     QObject* parent)
    : ModelEx(view, parent), m_alarms(alarms)
{
    // The order must match the column cases in data(), and the number of labels must match
    // columnCount().
    m_headerLabels << tr("Alarm Time") << tr("Name") << tr("ID No.") << tr("Similarity") << tr("Alarm Source");
}

int FaceBlackAlarmRecordModel::rowCount(const QModelIndex& parent) const
{
    // A valid parent means the children of a cell, and a flat table has none.
    if (parent.isValid() || !m_alarms)
        return 0;
    return m_alarms->size();
}

int FaceBlackAlarmRecordModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 5;
}

QVariant FaceBlackAlarmRecordModel::data(const QModelIndex& index, int role) const
{
    // The list can shrink before the view is refreshed, so an index past its end gets an empty
    // value.
    if (index.row() < 0 || index.column() < 0 || !index.model() || !m_alarms || index.row() >= m_alarms->size())
        return QVariant();
    const CFaceBalckAlarmInfo& alarm = m_alarms->at(index.row());
    switch (role) {
    case Qt::DisplayRole:
        switch (index.column()) {
        case 0:
            return QString::fromStdString(alarm.strTime);
        case 1:
            return QString::fromStdString(alarm.strName);
        case 2:
            return QString::fromStdString(alarm.strIdNo);
        case 3:
            return QStringLiteral("%1%").arg(alarm.nSimilarity);
        case 4:
            return QString::fromStdString(alarm.strAlarmSrc);
        default:
            return QVariant();
        }
    case Qt::TextAlignmentRole:
        return int(Qt::AlignCenter);
    case Qt::UserRole:
        // Given for each column, so any cell of a row leads to its alarm.
        return QVariant::fromValue<qlonglong>(alarm.lAlarmId);
    default:
        return ModelEx::data(index, role);
    }
}
