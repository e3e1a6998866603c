#pragma once
// The pane's toolbar along the bottom of the video; its buttons come with the
// pane-control work. 22 pixels high, hidden until the pane shows it.

#include <QWidget>

#include "svc_types.h"

class VideoPlayCtrl : public QWidget
{
    Q_OBJECT
public:
    VideoPlayCtrl(N_HWND hWnd, QWidget* parent = nullptr);
    ~VideoPlayCtrl() override;

    N_HWND GetVideoWnd() const { return m_videoWnd; }

signals:
    void set_sound(bool on);
    void set_intercom(bool on);
    void setPlaySpeed(int speed);

private:
    N_HWND m_videoWnd;
    bool m_hidden = true;
};
