#pragma once
// Conversions between wall units (10080 per screen), canvas pixels and the wall's real
// pixels, and the canvas's content area. Integer arithmetic, truncating division; a
// conversion whose divisor is 0 yields 0.

#include <QRect>
#include <QSize>

#include "svc_wall.h"

// One direction of a wall: x (columns, widths) or y (rows, heights).
struct WallAxis {
    int maxPos = 0; // wall size in wall units
    int content = 0; // content size on the canvas in pixels
    int real = 0; // wall size in real pixels
    int count = 1; // columns or rows
    bool ledPitch = false; // small-pitch LED wall
    int pitch = 0; // real pixels of every column (row) but the last
    int last = 0; // real pixels of the last column (row)
    bool isY = false;
};

// The area (left, top, right, bottom in wall units) of a window or LED record, and back.
template <class Rec> QRect WallRecordArea(const Rec& r)
{
    return QRect(QPoint(r.nLeft, r.nTop), QPoint(r.nRight, r.nBottom));
}

template <class Rec> void SetWallRecordArea(Rec& r, const QRect& area)
{
    r.nLeft = area.left();
    r.nTop = area.top();
    r.nRight = area.right();
    r.nBottom = area.bottom();
}

// The part of a canvas of w x h that shows a wall of realW x realH with its real aspect.
QSize WallContentSize(int w, int h, int realW, int realH, int cols, int rows);

int WallPosToScreen(const WallAxis& axis, int pos);
int WallScreenToPos(const WallAxis& axis, int px);
QRect WallRectToScreen(const WallAxis& x, const WallAxis& y, const QRect& area);
QRect WallRectToPixel(const WallAxis& x, const WallAxis& y, const QRect& area);
QRect WallPixelToRect(const WallAxis& x, const WallAxis& y, const QRect& pixels);
