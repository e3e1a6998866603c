#pragma once
// In-pane mouse PTZ, digital zoom, 3D positioning and fisheye mouse of one pane. The
// pane owns it (created without parent with the pane's status bean, window and index,
// deleted by the pane) and forwards its mouse input here; this turns the input into
// library requests for the pane's window and channel and chooses the cursor.
// GUI thread only.

#include <QCursor>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QRectF>
#include <functional>

#include "svc_types.h"

class QTimer;
class VideoPlayStatusBean;

class VideoPtzManager : public QObject
{
    Q_OBJECT
public:
    // PTZ command codes; kPtzStop is also the no-direction answer of the region lookup.
    enum {
        kPtzUp = 1026,
        kPtzDown = 1028,
        kPtzRight = 1282,
        kPtzLeft = 1284,
        kPtzLeftUp = 1794,
        kPtzLeftDown = 1796,
        kPtzRightUp = 2050,
        kPtzRightDown = 2052,
        kPtzStop = 2312,
        kZoomIn = 770,
        kZoomOut = 772,
        kZoomStop = 2313
    };
    // Fisheye mouse steps.
    enum { kFishMove = 0, kFishPress = 1, kFishRelease = 2, kFishWheel = 3 };
    // Milliseconds of a monotonic clock.
    using Clock = std::function<qint64()>;

    VideoPtzManager(VideoPlayStatusBean* status, N_HWND hWnd, int paneIndex, QObject* parent = nullptr);
    ~VideoPtzManager() override;

    int GetPaneIndex() const { return m_paneIndex; }
    void SetPaneIndex(int paneIndex) { m_paneIndex = paneIndex; }
    bool IsPtzPanelOpen() const { return m_ptzOpened; }
    bool IsMousePtzOn() const { return m_mousePtz; }
    bool IsTimerActive() const;
    bool IsDoubleClicked() const { return m_doubleClick; }
    bool IsFullView() const { return m_fullView; }
    bool IsZoomStopOwed() const { return m_zoomStopOwed; }
    float GetZoomFactor() const { return m_zoomFactor; }
    // 3D actions scheduled by releases so far (each runs 200 ms later).
    int Scheduled3DActions() const { return m_scheduled3D; }
    // The clock of the deferred zoom stop (a monotonic one by default).
    void SetClock(Clock clock);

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
    // The pointer entered a playing pane / left the pane (stops the timer and sends a
    // zoom stop still owed).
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
    // Sends the point's direction unless it has none; true when one was sent.
    bool SendPtzCmdByPos(const QPoint& pos);
    // One fisheye mouse step at a pane point, and the conversion into 0..10000.
    void SendFisheyeEvent(const QPoint& pos, int value, int mode);
    void ToFisheyePoint(const QPoint& pos, QPoint& out) const;

    // Switch 3D positioning or digital zoom off when on.
    void Close3DPosition();
    void CloseDigitalZoom();

public slots:
    void OnTimeOut();
    void do3DAction();
    void ptzOpenedSlot() { m_ptzOpened = true; }
    void ptzClosedSlot() { m_ptzOpened = false; }

private:
    void ResetToWhole();
    void SendZoomArea();
    void ShiftAreaInside();
    void ZoomToRectangle(const QPoint& release);
    void PanBy(const QPoint& pos);
    void WheelZoom(const QPoint& pos, int delta);
    void SendZoomStop();
    QPoint ClampToPane(const QPoint& pos) const;
    bool DigitalOn() const;
    bool ThreeDOn() const;
    bool FisheyeInput() const;
    bool Playing() const;
    CHN_ID Channel() const;

    VideoPlayStatusBean* m_pStatus; // not owned
    N_HWND m_hWnd;
    int m_paneIndex;
    bool m_ptzOpened = false;
    bool m_mousePtz = false;
    bool m_ptzHeld = false;  // the last press's channel allows PTZ control
    bool m_doubleClick = false;
    bool m_fullView = false;
    bool m_zoomStopOwed = false;
    QTimer* m_timer;
    Clock m_clock;
    qint64 m_lastWheelMs = -1;
    int m_scheduled3D = 0;
    QRect m_paneRect;
    int m_paneWidth = 0;
    int m_paneHeight = 0;
    QRectF m_zoomArea;
    float m_zoomFactor = 1.0f;
    QPoint m_ptPress;
    QPoint m_ptRelease;
    QPoint m_ptLast;
};
