#include "video_play_status_bean.h"

VideoPlayStatusBean::VideoPlayStatusBean(VideoPlayCtrl* ctrlWidget, VideoPlayStatus* overlayWidget, QObject* parent)
    : QObject(parent), ctrl(ctrlWidget), overlay(overlayWidget)
{
}

VideoPlayStatusBean::~VideoPlayStatusBean() = default;

void VideoPlayStatusBean::RefreshPlayState(const CPlayStatusBean& playStatus, bool bLive)
{
    status = playStatus;
    live = bLive;
}

void VideoPlayStatusBean::RefreshCapability(unsigned int caps, bool bLive, int screen)
{
    capabilities = caps;
    live = bLive;
    simplePane = screen < 0 || screen == 5 || screen == 12 || screen == 14;
}
