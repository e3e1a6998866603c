#include "video_play_ctrl.h"

VideoPlayCtrl::VideoPlayCtrl(N_HWND hWnd, QWidget* parent) : QWidget(parent), m_videoWnd(hWnd)
{
    setFixedHeight(22);
    hide();
}

VideoPlayCtrl::~VideoPlayCtrl() = default;
