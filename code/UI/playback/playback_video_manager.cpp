/*
 * Passes a pane's double click to VideoManager unless motion search is on.
 */
#include "playback_video_manager.h"

PlaybackVideoManager::PlaybackVideoManager(QWidget* parent) : VideoManager(parent) {}

void PlaybackVideoManager::OnDoubleClickPane(int i)
{
    if (m_bSmartSearch)
        return;
    VideoManager::OnDoubleClickPane(i);
}
