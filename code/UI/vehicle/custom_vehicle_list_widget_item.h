#pragma once
// One entry of the vehicle realtime tab's "Snapshots" list: appended to the list at
// construction and holding its own copy of the passing record, which the snapshot dialog
// fills with the fetched pictures.
//   auto* item = new CustomVehicleListWidgetItem(ui->listWidget, record);

#include <QListWidgetItem>

#include "svc_vehicle.h"

class CustomVehicleListWidgetItem : public QListWidgetItem
{
public:
    CustomVehicleListWidgetItem(QListWidget* list, const CVehicleRecordLogInfo& record);

    CVehicleRecordLogInfo& Record() { return m_record; }
    const CVehicleRecordLogInfo& Record() const { return m_record; }

private:
    CVehicleRecordLogInfo m_record;
};
