#pragma once
// One window opened on a video wall, a box on the wall canvas: a status strip on top
// and the grid of its sub-windows (WallPane) arranged by the window's split layout.
// It keeps the library's window record, applies layout, lock and maximise through the
// library (in the alarm-linkage configuration mode only locally), runs the window's
// sequence display and, on a PZ wall, acts as the alarm window that an alarm linkage
// takes over and gives back. GUI thread only; Update runs on a library thread.

#include <QList>
#include <QMutex>
#include <QSet>

#include "svc_events.h"
#include "svc_observer.h"
#include "svc_wall.h"
#include "wall_pane_base.h"

namespace Ui {
class WallScreen;
}

class QAction;
class QLabel;
class QMenu;
class QPushButton;
class WallPane;

class WallScreen : public WallPaneBase, public IObserver<CEventBean>
{
    Q_OBJECT
public:
    // pMaxX, pMaxY: the wall's size in wall units (the canvas's); mode: WALL_SCENE_MODE_E.
    WallScreen(int* pMaxX, int* pMaxY, WALL_ID lWallId, CVideoWallSceneWndBean& oWndInfo, CKVJCapability* pCap,
        int nWallType, int nMode, QWidget* parent);
    ~WallScreen() override;

    // Library thread: keeps the end of an alarm linkage (type 50).
    void Update(CEventBean* pEvent) override;

    void SetPaneLayout(int nLayout);
    void RebuildPanes();
    void SetWndInfo(const CVideoWallSceneWndBean& oWndInfo);
    CVideoWallSceneWndBean& CollectWndInfo();
    const CVideoWallSceneWndBean& GetWndInfo() const { return m_oWndInfo; }
    void SetSubWnd(const CVideoWallSceneSubWndInfo& oSub, int nResult);
    void SetArea(QRect area, bool bStore);
    void SetLayer(int nLayer) { m_oWndInfo.nLayer = nLayer; }
    void SetSelected(bool bSelected);
    void SetLayout(int nLayout);
    void SwitchLock();
    void SwitchMax();
    void EndMaximise();
    bool GetLayoutItems(std::list<tagVideoLayout>& lstLayout);
    // Why the window offers no split layouts by the capability (empty when it may offer some).
    QString NoLayoutReason() const;
    void GetLockState(bool& bFixed, bool& bCanLock) const;
    void GetMaxState(bool& bMax, bool& bCanMax);
    void SetToBottom();
    void RaiseAll();
    void SetEventsBlocked(bool bBlocked);
    bool IsEventsBlocked() const { return m_bEventsBlocked; }
    void RefreshStatusBar();
    void RefreshPaneStatus();
    void Refresh() { }
    bool ReloadPanes();
    void ReloadWndInfo();
    void SetFixedLook(bool bFixed);
    void RefreshWndNo();

    // Sequence display and the PZ alarm window.
    void StartSeqDisplay(COMMON_ID lSeqId);
    void PauseSeqDisplay(bool bPause);
    bool IsSeqDisplay() const { return m_oWndInfo.lSeqId > 0; }
    void SetAlarmWnd(bool bOn);
    void CheckAlarmWnd();
    void StartAlarmLink(CHN_ID lAlarmChn);
    void SaveAlarmState();
    void RecoverAlarmWnd();
    void CancelAlarmWnd();
    void EndAlarmLink();
    void RestorePanes();
    QString GetPatrolName();
    void NotifyAlarmScreenChanged() { emit alarm_screen_changed(); }
    void StopAllPlay();
    void RefreshAlarmButton();
    bool IsAlarmWnd() const { return m_bAlarmWnd; }
    bool IsAlarmLinkOn() const { return m_bAlarmLinkOn; }

    WALL_ID GetWallId() const { return m_lWallId; }
    int GetWndId() const { return m_oWndInfo.nWndId; }
    int GetMode() const { return m_nMode; }
    int GetWallType() const { return m_nWallType; }
    int GetLayout() const { return m_oWndInfo.nLayout; }
    bool IsMaximised() const { return m_oWndInfo.nMax != 0; }
    bool IsLocked() const { return m_oWndInfo.nLocked != 0; }
    const QList<WallPane*>& GetPanes() const { return m_lstPane; }
    WallPane* GetSelPane() const { return m_pSelPane; }

signals:
    void ScreenSelected(WallScreen* pScreen, bool bMulti);
    void finish_playback(WallPane* pPane);
    void refresh_play_time(N_TIME_T lTime, WallPane* pPane);
    void screen_moved(CVideoWallSceneWndInfo& oWnd);
    void close_screen(WallScreen* pScreen);
    void edit_screen(CVideoWallSceneWndInfo& oWnd);
    void wnd_to_top(WallScreen* pScreen);
    void wnd_to_bottom(WallScreen* pScreen);
    void batch_play(WallScreen* pScreen, COMMON_ID lSubId, QList<CHN_ID>& lstChn, int nStream, bool bFlag);
    void pane_double_click(WallScreen* pScreen);
    void sel_chn(CHN_ID lChnId);
    void start_preview();
    void show_ptz(WallScreen* pScreen, bool bShow);
    void alarm_screen_changed();
    void maximize_wnd(WallScreen* pScreen);
    void report_event(CEventBean* pEvent);

private slots:
    void onPaneSelected(WallPane* pPane, bool bMulti);
    void OnScreenMoved(QRect& area);
    void OnBatchPlay(COMMON_ID lSubId, QList<CHN_ID>& lstChn, int nStream, bool bFlag);
    void OnPaneDoubleClicked();
    void OnShowPtz(bool bShow);
    void OnRecoverPlay();
    void MaxScreen();
    void OnContextMenu(QMenu& menu);
    void OnSetBottom();
    void OnSetLock();
    void OnShowCoord(bool bShow);
    void OnReportEvent(CEventBean* pEvent);

public slots:
    void OnClose();
    void OnEdit();
    int OnStopPatrol();

protected:
    bool event(QEvent* pEvent) override;

private:
    void ConnectPane(WallPane* pPane);
    bool IsFixedWnd() const;
    bool WndMovable() const;

    Ui::WallScreen* ui = nullptr;
    WallPane* m_pSelPane = nullptr;
    int m_nMode = 1;
    WALL_ID m_lWallId = -1;
    CVideoWallSceneWndBean m_oWndInfo;
    CKVJCapability* m_pCap = nullptr;
    int m_nWallType = VIDEO_WALL_DC;
    bool m_bEventsBlocked = false;
    QLabel* m_pLabelWndNo = nullptr;
    QList<WallPane*> m_lstPane;
    bool m_bShowCoord = false;
    QAction* m_pActBottom = nullptr;
    QAction* m_pActLock = nullptr;
    QAction* m_pActFull = nullptr;
    bool m_bAlarmLinkOn = false;
    bool m_bAlarmWnd = false;
    QPushButton* m_pBtnAlarm = nullptr;
    int m_nEventGroup = SvcEvent::Walls::kGroup;
    QMutex m_pendingMutex;
    QSet<CEventBean*> m_pendingEvents; // copies queued to OnReportEvent, freed here if still queued
};
