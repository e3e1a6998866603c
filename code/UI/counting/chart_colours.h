#pragma once
// Colours the realtime curve and the report chart share.

#include <QColor>

const QColor kChartBackground(0x26, 0x30, 0x40);
const QColor kPlotAreaBackground(0x34, 0x42, 0x57);
const QColor kEnteredColour(0x7e, 0xc0, 0x36);
const QColor kLeftColour(0xff, 0xb9, 0x4b);
