#include "video_ptz_manager.h"

VideoPtzManager::VideoPtzManager(VideoPlayStatusBean* status, N_HWND hWnd, int paneIndex, QObject* parent)
    : QObject(parent), m_pStatus(status), m_hWnd(hWnd), m_paneIndex(paneIndex)
{
}

VideoPtzManager::~VideoPtzManager() = default;
