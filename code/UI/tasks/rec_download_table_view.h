#pragma once
// The task window's download table: a press on a button column is reported with the
// row and the column (4 and 5 by btn_operator, 6 and 7 by btn_openfolder_del).

#include "table_view_ex.h"

class RecDownloadTableView : public TableViewEx
{
    Q_OBJECT
public:
    explicit RecDownloadTableView(QWidget* parent = nullptr);

signals:
    void btn_operator(int row, int column);
    void btn_openfolder_del(int row, int column);

protected:
    void mousePressEvent(QMouseEvent* event) override;
};
