/*
 * Maps the tab's record list straight to table cells without keeping a copy, so the list must
 * outlive the model. The row count is taken from the list at each call, coded values become text
 * through VehicleForm, and roles not handled here go to ModelEx.
 */
#include "vehicle_alarm_record_model.h"

#include "svc_common_util.h"
#include "vehicle_form.h"

VehicleAlarmRecordModel::VehicleAlarmRecordModel(TableViewEx* view, const QList<CVehicleRecordLogInfo>* records,
                                                 QObject* parent)
    : ModelEx(view, parent), m_records(records)
{
    // The titles follow the order of the cases in data(), and their number equals kColumns; a new
    // column has to change all three.
    m_headerLabels << tr("Plate Image") << tr("Plate No.") << tr("Plate Color") << tr("Plate Type")
                   << tr("Vehicle Type") << tr("Vehicle Color") << tr("Camera Name") << tr("Snapshot Time")
                   << tr("Cause") << tr("Speed");
}

int VehicleAlarmRecordModel::rowCount(const QModelIndex& parent) const
{
    // A valid parent asks for the children of a cell, and a flat table has none.
    if (parent.isValid() || !m_records)
        return 0;
    return m_records->size();
}

int VehicleAlarmRecordModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : kColumns;
}

QVariant VehicleAlarmRecordModel::data(const QModelIndex& index, int role) const
{
    // An index kept from before the list shrank gets an empty value instead of reading past the
    // end.
    if (!m_records || !index.isValid() || index.row() < 0 || index.column() < 0 || index.row() >= m_records->size())
        return QVariant();
    const CVehicleRecordLogInfo& rec = m_records->at(index.row());
    switch (role) {
    case Qt::DisplayRole:
        switch (index.column()) {
        // Stays raw bytes: VehicleAlarmRecordDelegate reads the display role of this column to
        // find its picture.
        case 0: return rec.baPlatePic;
        case 1: return QString::fromStdString(rec.strPlate);
        case 2: return VehicleForm::GetPlateColorText(rec.nPlateColor);
        case 3: return VehicleForm::GetPlateTypeText(rec.nPlateType);
        case 4: return VehicleForm::GetVehicleTypeText(rec.nVehicleType);
        case 5: return VehicleForm::GetVehicleColorText(rec.nVehicleColor);
        case 6: return QString::fromStdString(rec.strCamera);
        case 7: return QString::fromStdString(CCommonUtil::GetLocalTimeString(rec.nTime));
        case 8: return VehicleForm::GetCauseText(rec.nCause);
        case 9: return VehicleForm::GetSpeedText(rec.uSpeed, rec.nSpeedUnit);
        default: return QVariant();
        }
    case Qt::TextAlignmentRole:
        return int(Qt::AlignCenter);
    case Qt::UserRole:
        return static_cast<unsigned int>(rec.nRecordId);
    default:
        return ModelEx::data(index, role);
    }
}
