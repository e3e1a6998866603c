#pragma once
// The rows of the vehicle realtime tab's alarm table: the tab's list of shown alarms,
// read on every call (the tab refreshes the model after changing it). Column 0 gives
// the plate picture's bytes, the user role the record id.
//   VehicleAlarmRecordModel model(ui->tableAlarm, &m_alarms);

#include <QList>

#include "model_ex.h"
#include "svc_vehicle.h"

class VehicleAlarmRecordModel : public ModelEx
{
    Q_OBJECT
public:
    enum { kColumns = 10 };

    VehicleAlarmRecordModel(TableViewEx* view, const QList<CVehicleRecordLogInfo>* records,
                            QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    const QList<CVehicleRecordLogInfo>* m_records = nullptr;
};
