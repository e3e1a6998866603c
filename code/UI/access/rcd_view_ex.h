/*
 * Gives the table its own type, adding only constructor and destructor.
 */
#pragma once
// The entry/exit table.

#include "table_view_ex.h"

class RcdViewEx : public TableViewEx
{
    Q_OBJECT
public:
    explicit RcdViewEx(QWidget* parent = nullptr);
    ~RcdViewEx() override;
};
