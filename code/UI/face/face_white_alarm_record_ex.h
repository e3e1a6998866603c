#pragma once
// The live whitelist alarm table: announces the row that became current.

#include "table_view_ex.h"

class FaceWhiteAlarmRecordEx : public TableViewEx
{
    Q_OBJECT
public:
    explicit FaceWhiteAlarmRecordEx(QWidget* parent = nullptr);

signals:
    void rowSelectChanged(int row);

protected:
    void selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) override;
};
