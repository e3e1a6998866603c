#pragma once
// View of the device status table: a press on a row's expander area asks to expand it.

#include "table_view_ex.h"

class DevStatusTableView : public TableViewEx
{
    Q_OBJECT

public:
    // Presses closer than this to the left edge, in column 0, hit the expander.
    static const int kExpanderWidth = 20;

    explicit DevStatusTableView(QWidget* parent = nullptr);

signals:
    void expand_row(int row);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) override;
};
