#pragma once
// The live blacklist alarm table: announces the row that became current.

#include "table_view_ex.h"

class FaceBlackAlarmRecordEx : public TableViewEx
{
    Q_OBJECT
public:
    explicit FaceBlackAlarmRecordEx(QWidget* parent = nullptr);

signals:
    void rowSelectChanged(int row);

protected:
    void selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) override;
};
