#pragma once
// In-pane mouse PTZ, digital zoom, 3D positioning and fisheye mouse of one pane. The
// pane owns it (created without parent with the pane's status bean, window and index,
// deleted by the pane) and forwards its mouse input here. This form decides whether
// mouse PTZ is armed, keeps the pane's geometry and the zoom area, switches digital
// zoom and 3D positioning off and chooses the cursor; the PTZ commands, zoom
// rectangles and fisheye steps of the input are not sent yet. GUI thread only.

#include <QCursor>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QRectF>

#include "svc_types.h"

class QTimer;
class VideoPlayStatusBean;

class VideoPtzManager : public QObject
{
    Q_OBJECT
public:
    // PTZ direction codes of the picture's regions; kPtzStop: no direction.
    enum {
        kPtzUp = 1026,
        kPtzDown = 1028,
        kPtzRight = 1282,
        kPtzLeft = 1284,
        kPtzLeftUp = 1794,
        kPtzLeftDown = 1796,
        kPtzRightUp = 2050,
        kPtzRightDown = 2052,
        kPtzStop = 2312
    };

    VideoPtzManager(VideoPlayStatusBean* status, N_HWND hWnd, int paneIndex, QObject* parent = nullptr);
    ~VideoPtzManager() override;

    int GetPaneIndex() const { return m_paneIndex; }
    void SetPaneIndex(int paneIndex) { m_paneIndex = paneIndex; }
    bool IsPtzPanelOpen() const { return m_ptzOpened; }
    bool IsMousePtzOn() const { return m_mousePtz; }
    bool IsTimerActive() const;
    bool IsDoubleClicked() const { return m_doubleClick; }
    bool IsFullView() const { return m_fullView; }

    // The pane widget's size (fisheye coordinates) and the video window's rectangle.
    void SetPaneSize(int width, int height);
    QSize GetPaneSize() const { return QSize(m_paneWidth, m_paneHeight); }
    // Keeps the rectangle; with digital zoom on the zoom area becomes all of it. The
    // library gets the whole picture as zoom area and a display refresh either way.
    void SetPaneRect(const QRect& rect);
    QRect GetPaneRect() const { return m_paneRect; }
    QRectF GetZoomArea() const { return m_zoomArea; }
    bool IsZoomAreaWhole() const;

    // With digital zoom on, the zoom area becomes the whole picture (no library call).
    void ResetZoomArea();
    // The same, after each status refresh of the pane.
    void RestoreZoomArea();

    // Mouse PTZ is armed unless the pane is restricted, has no PTZ, has digital zoom or
    // 3D positioning on, or the video settings switch it off; (re)starts the 100 ms timer.
    void UpdateMousePtz();
    void DisableMousePtz();
    // The pointer entered a playing pane / left the pane (stops the timer).
    void OnEnterPane();
    void OnLeavePane();

    // Mouse input of the pane (any button but the right one).
    void OnMousePress(const QPoint& pos);
    // A move while the left button is held; true when the pane's own tools took it, so
    // that the pane does not start a drag.
    bool OnMouseMove(const QPoint& pos);
    void OnMouseRelease(const QPoint& pos);
    void OnDoubleClick();
    void OnWheel(const QPoint& pos, int delta);
    QPoint GetPressPoint() const { return m_ptPress; }
    QPoint GetReleasePoint() const { return m_ptRelease; }

    // The cursor for a point of the pane, and the direction code of its region.
    QCursor GetCursor(const QPoint& pos) const;
    int GetPtzCmdByPos(const QPoint& pos) const;

    // Switch 3D positioning or digital zoom off when on.
    void Close3DPosition();
    void CloseDigitalZoom();

public slots:
    void OnTimeOut();
    void ptzOpenedSlot() { m_ptzOpened = true; }
    void ptzClosedSlot() { m_ptzOpened = false; }

private:
    void ResetToWhole();
    bool DigitalOn() const;
    bool ThreeDOn() const;
    bool FisheyeInput() const;

    VideoPlayStatusBean* m_pStatus; // not owned
    N_HWND m_hWnd;
    int m_paneIndex;
    bool m_ptzOpened = false;
    bool m_mousePtz = false;
    bool m_doubleClick = false;
    bool m_fullView = false;
    QTimer* m_timer;
    QRect m_paneRect;
    int m_paneWidth = 0;
    int m_paneHeight = 0;
    QRectF m_zoomArea;
    float m_zoomFactor = 1.0f;
    QPoint m_ptPress;
    QPoint m_ptRelease;
    QPoint m_ptLast;
};
