#pragma once
// One sub-window of a window on a video wall, as far as a local pane needs it: the
// wall, window and sub-window it stands for, and the hand-over of a local pane's video
// to it. The canvas that creates, shows and selects sub-windows comes with the wall
// page. GUI thread only.

#include <QWidget>

#include "svc_types.h"

class WallPane : public QWidget
{
    Q_OBJECT
public:
    explicit WallPane(QWidget* parent = nullptr);
    ~WallPane() override;

    void SetSubWnd(WALL_ID wall, int window, int subWindow);
    WALL_ID GetWallId() const { return m_wallId; }
    int GetWndId() const { return m_wndId; }
    int GetSubWndId() const { return m_subWndId; }
    // The library's task number of the last transfer (0 before one).
    int GetTaskNo() const { return m_taskNo; }

    // Sends the video of a local pane's native window to this sub-window; a failure
    // shows the library's message. Returns the library's result.
    int PlayTransByWnd(void* hWnd);

private:
    WALL_ID m_wallId = -1;
    int m_wndId = -1;
    int m_subWndId = -1;
    int m_taskNo = 0;
};
