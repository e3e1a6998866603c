#pragma once
// The modal "Window Info" dialog: how the decoder handles one wall sub-window (window
// and split numbers, task id, stream state, source and contents). Refreshed only by its
// Refresh button and by the choice of another split. Run with exec() and destroyed by
// the caller. GUI thread only.

#include "dialog_ex.h"
#include "svc_wall.h"

namespace Ui {
class WallWndInfo;
}
class WallScreen;

class WallWndInfo : public DialogEx
{
    Q_OBJECT
public:
    // parent: the sub-window pane; its window is the widget two levels above it.
    WallWndInfo(CVideoWallSceneSubWndInfo& oSubWnd, CVideoWallWndDeCodeInfo& oDecodeInfo, QWidget* parent);
    ~WallWndInfo() override;

    const CVideoWallSceneSubWndInfo& GetSubWndInfo() const { return m_oSubWnd; }
    const CVideoWallWndDeCodeInfo& GetDecodeInfo() const { return m_oDecodeInfo; }
    WallScreen* GetScreen() const { return m_pScreen; }

    // Splits of a window's split layout; 1 for a layout outside 0..19.
    static int SplitCount(int nLayout);
    static QString StreamStateText(int nState);

public slots:
    void OnRefresh();
    void OnCurIndexChanged(int nIndex);

private:
    void ApplyStyleNames();
    void FillSplitList();
    void ShowIds(const CVideoWallWndDeCodeInfo& info);
    void ShowDecodeInfo(const CVideoWallWndDeCodeInfo& info);
    void ShowStreamState(int nState);
    void ClearInfo();
    void QuerySplit(int nSplit);

    Ui::WallWndInfo* ui;
    WallScreen* m_pScreen = nullptr;
    CVideoWallSceneSubWndInfo m_oSubWnd;
    CVideoWallWndDeCodeInfo m_oDecodeInfo;
};
