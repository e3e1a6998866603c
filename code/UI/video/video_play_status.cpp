#include "video_play_status.h"

VideoPlayStatus::VideoPlayStatus(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("VideoFrame"));
    setFixedHeight(16);
    hide();
}

VideoPlayStatus::~VideoPlayStatus() = default;

void VideoPlayStatus::SetCloseVisible(bool visible)
{
    m_closeVisible = visible;
    setVisible(visible);
    emit size_changed();
}
