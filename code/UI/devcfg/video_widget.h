#pragma once
// Live preview of a channel with its eight on-screen display areas. The widget lends
// its native window to the library, which plays the channel's main stream in it and
// draws the areas over the video. The library keeps the address of the areas array
// from StartPreview on and sets each shown area's right and bottom edges; the widget
// edits the array in place (GUI thread) and only moves the areas, in widget pixels,
// keeping each one's position in device units (0 to 9999 on both axes) too. Dragging
// an area reports its new device position when the drag ends.

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QWidget>

#include "svc_devcfg.h"
#include "svc_types.h"

class QAction;
class QMenu;

class CVideoWidget : public QWidget
{
    Q_OBJECT
public:
    explicit CVideoWidget(QWidget* parent = nullptr);
    ~CVideoWidget() override;

    // Plays the channel's main stream in window and hands the library the areas; 0 always
    // (a failed start is told in a notice).
    int StartPreview(CHN_ID channel, void* window);
    // Stops the window's play (GPU drawing off first in GPU mode 1).
    void StopPreview(void* window);
    // Index 0 to 7.
    void SetArea(int index, QPoint devicePosition, const QString& text, int enabled);
    void MoveArea(int index, QPoint devicePosition);

    const COSDArea& Area(int index) const { return m_areas[index]; }
    QPoint DevicePosition(int index) const { return m_devicePos[index]; }
    bool IsNormal() const { return m_bNormal; }

    // Device units per axis, 0 to kDeviceUnits.
    static constexpr int kDeviceUnits = 9999;
    // A dragged area's top-left stays this far from the right and bottom edges.
    static constexpr int kDragRightMargin = 30;
    static constexpr int kDragBottomMargin = 16;
    // The top-left pixel of a device position on a widget of that size.
    static QPoint PixelsFromDevice(const QSize& widget, const QPoint& device);
    // Where a drag by offset takes a top-left, within the normal geometry's size.
    static QPoint DragTarget(const QPoint& topLeft, const QPoint& offset, const QSize& normal);
    // The device position of a top-left pixel, within the normal geometry's size.
    static QPoint DeviceFromPixels(const QPoint& topLeft, const QSize& normal);

signals:
    void sigAreaPosChanged(ulong index, QPoint devicePosition);

public slots:
    void m_FullScreen_slot();
    void m_RestoreScreen_slot();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    // Moves area index to the device position at the current size, keeping its extent.
    void PlaceArea(int index, const QPoint& device);

    bool m_bNormal = true;
    QAction* m_pFullScreenAct = nullptr;
    QAction* m_pExitFullScreenAct = nullptr;
    QMenu* m_pMenu = nullptr;
    QRect m_normalRect;
    QPoint m_lastPos;
    long long m_lDragIndex = -1;
    QPoint m_devicePos[kOsdAreaCount];
    COSDArea m_areas[kOsdAreaCount];
    // The window whose library holds the areas' address: forgotten before the array dies.
    void* m_pHandedWindow = nullptr;
};
