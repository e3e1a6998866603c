#pragma once
// Where a wall window places its sub-windows for a split layout (VIDEO_LAYOUT_E): a grid
// and one place, possibly spanning, per sub-window index.

#include <QVector>

struct WallPanePlace {
    int row = 0;
    int col = 0;
    int rowSpan = 1;
    int colSpan = 1;
};

struct WallArrangement {
    int rows = 1;
    int cols = 1;
    QVector<WallPanePlace> places; // by sub-window index
};

// False for a layout without an arrangement (5 and anything outside 0 to 20).
bool GetWallArrangement(int layout, WallArrangement& out);
