/*
 * Reports the current index rather than the selection itself, after the base class has handled the
 * change; without a current row nothing is emitted.
 */
#include "vehicle_alarm_record_ex.h"

VehicleAlarmRecordEX::VehicleAlarmRecordEX(QWidget* parent) : TableViewEx(parent)
{
    setMouseTracking(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
}

void VehicleAlarmRecordEX::selectionChanged(const QItemSelection& selected, const QItemSelection& deselected)
{
    TableViewEx::selectionChanged(selected, deselected);
    const int row = currentIndex().row();
    if (row != -1)
        emit rowSelectChanged(row);
}
