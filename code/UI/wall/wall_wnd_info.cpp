#include "wall_wnd_info.h"

WallWndInfo::WallWndInfo(CVideoWallSceneSubWndInfo& oSubWnd, CVideoWallWndDeCodeInfo& oDecodeInfo, QWidget* parent)
    : DialogEx(parent), m_oSubWnd(oSubWnd), m_oDecodeInfo(oDecodeInfo)
{
    setObjectName(QStringLiteral("WallWndInfo"));
}

WallWndInfo::~WallWndInfo() = default;
