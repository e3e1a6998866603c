/*
 * Passing the list to the base class makes the list own the item.
 */
#include "custom_vehicle_list_widget_item.h"

CustomVehicleListWidgetItem::CustomVehicleListWidgetItem(QListWidget* list, const CVehicleRecordLogInfo& record)
    : QListWidgetItem(list, QListWidgetItem::Type), m_record(record)
{
}
