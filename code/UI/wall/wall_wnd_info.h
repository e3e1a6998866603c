#pragma once
// The modal dialog with the decoding information of one wall sub-window. So far it only
// keeps the two records it is built with; its fields come with the wall control panel.
// Run with exec() and destroyed by the caller. GUI thread only.

#include "dialog_ex.h"
#include "svc_wall.h"

class WallWndInfo : public DialogEx
{
    Q_OBJECT
public:
    WallWndInfo(CVideoWallSceneSubWndInfo& oSubWnd, CVideoWallWndDeCodeInfo& oDecodeInfo, QWidget* parent);
    ~WallWndInfo() override;

    const CVideoWallSceneSubWndInfo& GetSubWndInfo() const { return m_oSubWnd; }
    const CVideoWallWndDeCodeInfo& GetDecodeInfo() const { return m_oDecodeInfo; }

private:
    CVideoWallSceneSubWndInfo m_oSubWnd;
    CVideoWallWndDeCodeInfo m_oDecodeInfo;
};
