#pragma once
// The alarm table of the vehicle realtime tab: single selection, reporting the current
// row after each selection change.

#include "table_view_ex.h"

class VehicleAlarmRecordEX : public TableViewEx
{
    Q_OBJECT
public:
    explicit VehicleAlarmRecordEX(QWidget* parent = nullptr);

signals:
    void rowSelectChanged(int row);

protected:
    void selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) override;
};
