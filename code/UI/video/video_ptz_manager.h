#pragma once
// In-pane mouse PTZ, digital zoom, 3D positioning and fisheye mouse of one pane; the
// mouse handling comes with the PTZ work.

#include <QObject>
#include <QRect>
#include <QRectF>

#include "svc_types.h"

class VideoPlayStatusBean;

class VideoPtzManager : public QObject
{
    Q_OBJECT
public:
    VideoPtzManager(VideoPlayStatusBean* status, N_HWND hWnd, int paneIndex, QObject* parent = nullptr);
    ~VideoPtzManager() override;

    int GetPaneIndex() const { return m_paneIndex; }
    void SetPaneIndex(int paneIndex) { m_paneIndex = paneIndex; }
    bool IsPtzPanelOpen() const { return m_ptzOpened; }
    // The pane's video rectangle and the zoom area in its coordinates (empty at start).
    QRect GetPaneRect() const { return m_paneRect; }
    QRectF GetZoomArea() const { return m_zoomArea; }
    // After each status refresh of the pane: the zoom area, and whether mouse PTZ is armed.
    void RestoreZoomArea() { }
    void UpdateMousePtz() { }

public slots:
    void ptzOpenedSlot() { m_ptzOpened = true; }
    void ptzClosedSlot() { m_ptzOpened = false; }

private:
    VideoPlayStatusBean* m_pStatus; // not owned
    N_HWND m_hWnd;
    int m_paneIndex;
    bool m_ptzOpened = false;
    QRect m_paneRect;
    QRectF m_zoomArea;
};
