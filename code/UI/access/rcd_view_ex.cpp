/*
 * Turns on mouse tracking, so moves arrive without a pressed button.
 */
#include "rcd_view_ex.h"

RcdViewEx::RcdViewEx(QWidget* parent) : TableViewEx(parent)
{
    setMouseTracking(true);
}

RcdViewEx::~RcdViewEx() = default;
