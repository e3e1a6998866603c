#pragma once
// Base of the boxes the operator moves and resizes with the mouse on the wall canvas
// (windows, LED text boxes). Keeps the box's area in wall units; the canvas converts
// between its pixels and wall units through the signals, filling the reference
// argument before the emit returns. On release the new area, clamped to the wall, is
// reported with pane_moved; the box itself never stores it there. GUI thread only.

#include <QWidget>

#include "svc_wall.h"

namespace Ui {
class WallPaneBase;
}

class WallPaneBase : public QWidget
{
    Q_OBJECT
public:
    // pMaxX, pMaxY: the wall's size in wall units, owned by the canvas; parent: the canvas.
    WallPaneBase(int* pMaxX, int* pMaxY, QWidget* parent);
    ~WallPaneBase() override;

    // Stores the area (wall units) and places the box on it; needs a wall on the canvas.
    void SetArea(QRect area);
    // Places the box again on its stored area, after the canvas changed size.
    void RefreshGeometry();
    void SetFixed(bool bFixed) { m_bFixed = bFixed; }
    bool IsFixed() const { return m_bFixed; }

signals:
    void pane_moved(QRect& area);
    void convert_screen_2_pos_x(int px, qint32& pos);
    void convert_screen_2_pos_y(int px, qint32& pos);
    void convert_pos_2_screen(QRect area, QRect& rect);
    void convert_pos_2_pixel(QRect area, QRect& rect);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

    // What a left press acts on.
    enum Zone {
        ZoneTop = 0,
        ZoneBottom = 1,
        ZoneLeft = 2,
        ZoneRight = 3,
        ZoneTopLeft = 4,
        ZoneBottomLeft = 5,
        ZoneBottomRight = 6,
        ZoneTopRight = 7,
        ZoneInside = 8
    };

    Ui::WallPaneBase* ui = nullptr;
    bool m_bPressed = false;
    QPoint m_ptPressOffset; // global pointer minus the frame's top-left at a move press
    int m_nZone = ZoneInside;
    bool m_bFixed = false;
    bool m_bMoved = false; // moved or resized during the current press
    CVideoWallLEDBean m_oLed; // the LED text box's record
    QRect m_rcArea; // wall units: left, top, right, bottom; empty at first
    int* m_pMaxX = nullptr;
    int* m_pMaxY = nullptr;
    QWidget* m_pScene = nullptr;
    CVideoWallInfo m_oWallInfo; // refreshed from the canvas at the end of every move

private:
    void UpdateHoverZone(const QPoint& global);
    void DragMove(const QPoint& global);
    void DragResize(const QPoint& global);
    void Release();
    int ToPosX(int px);
    int ToPosY(int px);
};
