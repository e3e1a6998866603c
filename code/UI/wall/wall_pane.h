#pragma once
// One decoding sub-window of a window on a video wall: shows what the decoder output
// shows (nothing, live video, a recording played on the wall, alarm-linked live video,
// or the window's sequence), takes drops of channels, sequences, signal sources and
// checked channels, plays and stops through the library (live starts in a
// WallDropPlayThread), plays recordings on the wall and opens a local preview pane.
// In the alarm-linkage configuration mode (2) only the local record changes.
// GUI thread only.

#include <QDate>
#include <QMap>

#include "svc_player.h"
#include "svc_view.h"
#include "svc_wall.h"
#include "waitingdlg.h"

namespace Ui {
class WallPane;
}

class QAction;
class QMenu;
class VideoPlay;
class WallPaneStatus;
class WallQueryRecord;
class WallScreen;

class WallPane : public WaitTaskWidget
{
    Q_OBJECT
public:
    WallPane(WALL_ID lWallId, int nWndId, int nMode, WallScreen* parent);
    ~WallPane() override;

    void SetSubWndInfo(const CVideoWallSceneSubWndInfo& oSub);
    const CVideoWallSceneSubWndInfo& GetSubWndInfo() const { return m_oSubWnd; }
    void SetStatusCode(int nCode);
    int GetStatusCode() const { return m_nStatusCode; }
    void RefreshStatusText();
    void SetSelected(bool bSelected);
    bool IsSelected() const { return m_bSelected; }
    int PlayChannel(CHN_ID lChnId, int nStream, int nChnType);
    void PlaySignalSource(CHN_ID lChnId);
    void StartLive(CHN_ID lChnId, int nStream, int nChnType);
    void ResumeLive();
    void ReplayChn();
    void PlayPatrol(COMMON_ID lSeqId);
    void BatchPlay(QList<CHN_ID>& lstChn, int nStream, bool bFlag);
    int ClearChn();
    int AlarmLinkLive(CHN_ID lChnId);
    int PlayTransByWnd(N_HWND hWnd);
    void GotoPreset(CHN_ID lChnId, int nPreset);
    void GetViewRes(CViewRes& oRes);
    bool IsPtzEnabled() const;
    N_HWND GetPreviewWnd() const;
    void SetEventsBlocked(bool bBlocked) { m_bEventsBlocked = bBlocked; }

    // Recording playback on the wall and the local preview.
    void SearchRecord(CHN_ID lChnId);
    void PlaybackOnWall(WallQueryRecord* pDlg);
    void PlayRecord(N_TIME_T lTime, int nSource);
    void SetPlaySpeed(int nSpeed);
    int GetPlaySpeed() const;
    // False without a preview.
    bool IsPlayPaused() const;
    void RequestPlayTime();

    WALL_ID GetWallId() const { return m_lWallId; }
    int GetWndId() const { return m_nWndId; }
    int GetSubWndId() const { return m_oSubWnd.nSubId; }
    int GetTaskNo() const { return m_oSubWnd.nTask; }
    int GetChnRights() const { return m_nChnRights; }
    bool IsAlarm() const { return m_bAlarm; }
    bool IsHovered() const { return m_bHovered; }
    VideoPlay* GetPreview() const { return m_pPreview; }
    WallQueryRecord* GetRecordDlg() const { return m_pRecordDlg; }
    QDate GetRecordDate() const { return m_oRecordDate; }
    QMap<RECORD_SRC_E, RECORD_LIST>* GetRecords() { return &m_mapRecords; }
    int GetRecordSrc() const { return m_nRecordSrc; }
    WallScreen* GetScreen() const { return m_pScreen; }
    WallPaneStatus* GetStatusBar() const { return m_pStatusBar; }
    WallPaneStatus* GetCloseBar() const { return m_pCloseBar; }
    QString GetDisplayName();
    // Builds the context menu as a right click would, without running it.
    void BuildContextMenu(QMenu& menu);

signals:
    void pane_selected(WallPane* pPane, bool bMulti);
    void finish_playback(WallPane* pPane);
    // A play started on the wall has ended, played or failed: the state has changed.
    void play_finished(WallPane* pPane);
    void refresh_play_time(N_TIME_T lTime, WallPane* pPane);
    void batch_play(COMMON_ID lSubId, QList<CHN_ID>& lstChn, int nStream, bool bFlag);
    void pane_double_click();
    void sel_chn(CHN_ID lChnId);
    void start_preview();
    void show_ptz(bool bShow);
    void recover_play();
    void screen_contextmenuevent(QMenu& menu);

public slots:
    void OnClose();
    void OnPause();
    void OnResume();
    int OnStop();
    void OnSearchRecord();
    void OnPreview();
    void OnWndInfo();
    void OnSetAlarmWnd();
    void OnCancelAlarmWnd();
    void OnHidePreview();
    void OnFinishPlayback();
    void OnRefreshPlayTime(N_TIME_T lTime, int nWndId);
    void OnClickPreview();
    void OnShowPtz();

protected:
    void OnTaskFinished(int nResult, TaskThread* pThread) override;
    bool event(QEvent* pEvent) override;
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;
    void enterEvent(QEvent* pEvent) override;
    void leaveEvent(QEvent* pEvent) override;
    void mousePressEvent(QMouseEvent* pEvent) override;
    void mouseMoveEvent(QMouseEvent* pEvent) override;
    void mouseReleaseEvent(QMouseEvent* pEvent) override;
    void mouseDoubleClickEvent(QMouseEvent* pEvent) override;
    void moveEvent(QMoveEvent* pEvent) override;
    void resizeEvent(QResizeEvent* pEvent) override;
    void contextMenuEvent(QContextMenuEvent* pEvent) override;
    void dragEnterEvent(QDragEnterEvent* pEvent) override;
    void dropEvent(QDropEvent* pEvent) override;

private:
    void UpdateRights(CHN_ID lChnId);
    void UpdateStyle();
    void PlaceBars();
    void ClosePreview();
    void TakeOutPreview();
    bool ScreenFixed() const;
    bool SeqDisplay() const;

    Ui::WallPane* ui = nullptr;
    WALL_ID m_lWallId = -1;
    int m_nWndId = -1;
    int m_nMode = 1;
    WallScreen* m_pScreen = nullptr;
    int m_nWallType = 0;
    CVideoWallSceneSubWndInfo m_oSubWnd;
    int m_nChnRights = 0;
    bool m_bSelected = false;
    bool m_bHovered = false;
    bool m_bStatusIcon = false;
    bool m_bAlarm = false;
    bool m_bSignalSource = false;
    int m_nStatusCode = 0;
    bool m_bEventsBlocked = false;
    WallPaneStatus* m_pStatusBar = nullptr;
    WallPaneStatus* m_pCloseBar = nullptr;
    WallQueryRecord* m_pRecordDlg = nullptr;
    VideoPlay* m_pPreview = nullptr;
    QMap<RECORD_SRC_E, RECORD_LIST> m_mapRecords;
    int m_nRecordSrc = 0;
    QDate m_oRecordDate;
    QAction* m_pActPreview = nullptr;
    QAction* m_pActPtz = nullptr;
    QAction* m_pActSetAlarm = nullptr;
    QAction* m_pActCancelAlarm = nullptr;
    QAction* m_pActResume = nullptr;
    QAction* m_pActWndInfo = nullptr;
};
