/*
 * Converts positions one axis at a time, described entirely by the WallAxis passed in, so no state
 * is kept between calls. Where all screens of an axis are alike, one proportion covers the whole
 * length. On a small-pitch LED wall the last column or row may have another size, and the axis is
 * then mapped in two linear pieces that meet where that last screen starts. The rectangle
 * functions run the axis functions over the four sides. Products are formed in 64 bits before
 * dividing, so they do not overflow int.
 */
#include "wall_scene_coords.h"

#include <QCoreApplication>
#include <QThread>

#include "svc_manager.h"

namespace {

const char* const kWallCoordsLogSource = "code/UI/wall_scene";

void WallCoordsLog(int level, int line, const QString& text)
{
    CServiceManager::GetInstance()->SysLog(
        QCoreApplication::applicationPid(), QThread::currentThreadId(), level, kWallCoordsLogSource, line, text);
}

qint64 WallDiv(qint64 a, qint64 b)
{
    return b == 0 ? 0 : a / b;
}

// With a single screen, or a last screen as large as the others, the plain proportion is already
// exact and the two-piece mapping is not needed.
bool WallNonUniform(const WallAxis& a)
{
    return a.ledPitch && a.last != a.pitch && a.count > 1;
}

// Canvas position at which the last column (row) starts on a non-uniform wall.
qint64 WallLastStart(const WallAxis& a)
{
    // Example: 3 columns, pitch 200, last 100 and content 1000 give front 400 and a start at 400 *
    // 1000 / 500 = 800.
    const qint64 front = qint64(a.pitch) * (a.count - 1);
    return WallDiv(front * a.content, a.last + front);
}

} // namespace

QSize WallContentSize(int w, int h, int realW, int realH, int cols, int rows)
{
    // Compares the aspect ratios by cross-multiplication, without fractions. A relatively wider
    // wall keeps the full width, and its height follows from the width rounded down to a multiple
    // of the columns: a 1003 x 800 canvas for a 4000 x 1000 wall with 4 columns gives 1000 * 1000
    // / 4000 = 250, so 1003 x 250.
    if (qint64(realW) * h > qint64(realH) * w) {
        const int ch = int(WallDiv(qint64(w - (cols == 0 ? 0 : w % cols)) * realH, realW));
        return QSize(w, ch);
    }
    const int cw = int(WallDiv(qint64(h - (rows == 0 ? 0 : h % rows)) * realW, realH));
    return QSize(cw, h);
}

int WallPosToScreen(const WallAxis& a, int pos)
{
    if (a.maxPos == 0) {
        WallCoordsLog(3, __LINE__, a.isY ? "0 == m_lMaxYPos" : "0 == m_lMaxXPos");
        return 0;
    }
    if (WallNonUniform(a)) {
        const qint64 p = WallLastStart(a);
        const qint64 edge = qint64(a.count - 1) * kWallUnitsPerScreen;
        // With the last column starting at 800 of 1000 pixels and edge 20160, position 25200
        // becomes 800 + 5040 * 200 / 10080 = 900.
        if (pos > edge)
            return int(p + (pos - edge) * (a.content - p) / kWallUnitsPerScreen);
        return int(WallDiv(pos * p, a.count - 1) / kWallUnitsPerScreen);
    }
    return int(qint64(a.content) * pos / a.maxPos);
}

int WallScreenToPos(const WallAxis& a, int px)
{
    if (a.content == 0) {
        WallCoordsLog(3, __LINE__, a.isY ? "0 == lHeight" : "0 == lWidth");
        return 0;
    }
    if (WallNonUniform(a)) {
        const qint64 p = WallLastStart(a);
        // Reverses the two pieces of WallPosToScreen; the test for p > 0 also keeps the division
        // below from dividing by zero.
        if (p > 0 && px <= p)
            return int(qint64(a.count - 1) * px * kWallUnitsPerScreen / p);
        return int(qint64(a.count - 1) * kWallUnitsPerScreen + WallDiv((px - p) * kWallUnitsPerScreen, a.content - p));
    }
    return int(qint64(a.maxPos) * px / a.content);
}

QRect WallRectToScreen(const WallAxis& x, const WallAxis& y, const QRect& area)
{
    return QRect(QPoint(WallPosToScreen(x, area.left()), WallPosToScreen(y, area.top())),
        QPoint(WallPosToScreen(x, area.right()), WallPosToScreen(y, area.bottom())));
}

namespace {

// One side of an area in wall units to real pixels; far sides (right, bottom) map the
// shared edge of the last screen to the front screens.
int WallSideToPixel(const WallAxis& a, int v, bool farSide)
{
    if (a.ledPitch) {
        const qint64 e = qint64(a.count - 1) * kWallUnitsPerScreen;
        // At the edge itself both pieces give pitch * (count - 1), so a left side and a right side
        // placed there land on the same pixel.
        const bool inLast = farSide ? v > e : v >= e;
        if (inLast)
            return int((v - e) * a.last / kWallUnitsPerScreen + qint64(a.pitch) * (a.count - 1));
        return int(qint64(v) * a.pitch / kWallUnitsPerScreen);
    }
    return int(WallDiv(qint64(v) * a.real, a.maxPos));
}

int WallPixelToSide(const WallAxis& a, int v, bool farSide)
{
    if (a.ledPitch) {
        const qint64 g = qint64(a.pitch) * (a.count - 1);
        const bool inLast = farSide ? v > g : v >= g;
        if (inLast)
            return int(WallDiv((v - g) * kWallUnitsPerScreen, a.last) + qint64(a.count - 1) * kWallUnitsPerScreen);
        return int(WallDiv(qint64(v) * kWallUnitsPerScreen, a.pitch));
    }
    return int(WallDiv(qint64(v) * a.maxPos, a.real));
}

} // namespace

QRect WallRectToPixel(const WallAxis& x, const WallAxis& y, const QRect& area)
{
    // The message does not stop the conversion.
    if (x.maxPos == 0 || y.maxPos == 0)
        WallCoordsLog(4, __LINE__, "Invalid param");
    return QRect(QPoint(WallSideToPixel(x, area.left(), false), WallSideToPixel(y, area.top(), false)),
        QPoint(WallSideToPixel(x, area.right(), true), WallSideToPixel(y, area.bottom(), true)));
}

QRect WallPixelToRect(const WallAxis& x, const WallAxis& y, const QRect& pixels)
{
    if (x.real == 0 || y.real == 0 || x.pitch == 0 || y.pitch == 0 || x.last == 0 || y.last == 0)
        WallCoordsLog(4, __LINE__, "Invalid param");
    return QRect(QPoint(WallPixelToSide(x, pixels.left(), false), WallPixelToSide(y, pixels.top(), false)),
        QPoint(WallPixelToSide(x, pixels.right(), true), WallPixelToSide(y, pixels.bottom(), true)));
}
