#pragma once
// The recording playback page: channels, a day or a time range, a record source and a
// playback type are turned into requests to the panes' playback managers, whose answers
// the page routes to the timeline, the right panel's lists and the control bar. It keeps
// only the page state (type, source, current channel and date, synchronised playback,
// full screen); playback itself lives in the panes. GUI thread only.
//   auto* page = new PlayBackForm(1);   // the main window's playback tab
//   page->CheckChannels(ids);           // tick channels as the e-map does

#include <QButtonGroup>
#include <QDate>
#include <QList>
#include <QMap>
#include <QPointer>
#include <QTimer>
#include <QVector>
#include <map>

#include "page_form.h"
#include "playback_types.h"
#include "svc_player.h"
#include "svc_record_month.h"
#include "svc_view.h"

namespace Ui {
class PlayBackForm;
}

class CSmartSearch;
class QKeyEvent;
class QShowEvent;
class VideoPlay;
class VideoPlaybackMgr;

class PlayBackForm : public PageForm
{
    Q_OBJECT
public:
    static constexpr int kMaxChannels = 16;
    static constexpr int kPanes = 16;
    static constexpr int kWeekSeconds = 604800;

    // screen: the number the library keeps the page's pane layout under.
    explicit PlayBackForm(int screen, QWidget* parent = nullptr);
    ~PlayBackForm() override;

    int GetScreen() const { return m_nScreen; }
    // The login dialog's favourites signals (hide_collect, hide_chn_col_btn); the dialog
    // lives in the main window's area, so it is given here by the main window.
    void ConnectLoginDialog(QObject* login);

    void InitPage() override;
    void OnPageClose() override;
    // Ticks the channels in the channel picker and applies the selection.
    void CheckChannels(QList<CHN_ID>& ids);

    // Page state, read-only.
    int GetPlaybackTypeValue() const { return m_nPlaybackType; }
    int GetRecordSrc() const { return m_nRecordSrc; }
    CHN_ID GetCurChannel() const { return m_lCurChn; }
    QDate GetCurDate() const { return m_oCurDate; }
    const QList<CHN_ID>& GetSelectedChannels() const { return m_lstSelChn; }
    bool IsSync() const { return m_bSync; }
    bool IsSyncPaused() const { return m_bSyncPaused; }
    bool IsFullScreen() const { return m_bFullScreen; }
    bool IsRightPanelShown() const { return m_bRightPanel; }
    int GetCurSpeed() const { return m_nCurSpeed; }
    int GetIdleTicks() const { return m_nIdleTicks; }
    const QTimer& PanelTimer() const { return m_panelTimer; }
    const QTimer& FullScreenTimer() const { return m_fullScreenTimer; }
    CSmartSearch* SmartSearchGrid() const { return m_pSmartSearch; }
    VideoPlay* Pane(int i) const { return (i >= 0 && i < m_panes.size()) ? m_panes[i] : nullptr; }
    int SelPane() const;

    // Library record type of a playback type (chooser value); 18 and a log line otherwise.
    static int GetRecordType(int playbackType);
    // Page type of a chooser value: sub-items count as their group; others log and give 0.
    static int GetPlaybackType(int value);
    // begin is earlier than end and the span is at most maxSpan; a notice otherwise.
    static bool CheckSearchTime(int begin, int end, int maxSpan);
    // t moved to the first or last second of the day of dayTime when it lies outside it.
    static N_TIME_T KeepInDay(N_TIME_T dayTime, N_TIME_T t);

    Ui::PlayBackForm* ui;

public slots:
    void OnSelPaneRefresh();
    void OnMouseMoveInPane();
    void OnFullScreen();
    void OnShowPanelTimeout();
    void OnSyncPlay(bool sync);
    void OnRecordDownload();
    void GetSelSmartChn(CHN_ID chn);
    void OnDrawSmartArea(bool on);
    void OnClearOrFullScreenDraw(bool all);
    void OnSmartRecordSearch(bool bSmartOnly);
    void OnChnCheckedChanged();
    void OnColCheckedChanged();
    void OnOpenCollectDialog(CHN_ID chn);
    void OnLockRecord(bool pressed);
    void OnRecordCut(bool bCutting, int nId);

protected:
    void keyReleaseEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void BuildPage() override;

private slots:
    void OnFullScreenTimeout();
    void OnStop();
    void OnCloseAll();
    void OnPausePlay(bool play);
    void OnChangeSpeed(PLAYBACK_SPEED_E speed);
    void OnPlayRecord(N_TIME_T time, RECORD_SRC_E source);
    void OnPlaySyncRecord(N_TIME_T time, RECORD_SRC_E source);
    void OnSetDowStartTime(N_TIME_T time, int pane);
    void OnSetDowEndTime(int pane);
    void on_btnQuery_clicked();
    void OnDownloadRecrod(N_TIME_T lBegin, N_TIME_T lEnd);
    QList<CHN_ID> GetSelIdList();
    void on_oDivider_clicked();
    void OnCurDateChanged(QDate date);
    void OnSetPlaybackType(int index);
    void OnSetPlayPos(N_TIME_T time, int pane);
    void OnPlayWndRecord(int pane);
    void OnGetPlayTime();
    void OnSyncPlayTime(RECORD_SRC_E source, N_TIME_T standardTime, N_TIME_T threshold);
    void OnPlayRecord(CRecordBean* record);
    void OnStepBack();
    void OnStepForward();
    void OnQuickTag();
    void OnDetailTag();
    void OnPlayTagTime(N_TIME_T time, int before);
    void OnRefreshRecord(QDate& date, QMap<RECORD_SRC_E, RECORD_LIST>* records, int pane);
    void OnRefreshRecord(std::map<CHN_ID, RECORD_LIST>& records);
    void OnRefreshPicture(std::map<CHN_ID, SNAP_LIST>& pictures);
    void OnRefreshAlarmRec(QMap<CHN_ID, QMap<RECORD_SRC_E, RECORD_LIST>>* records);
    void OnFinshRecPlay(RECORD_SRC_E source, int pane);
    void OnFinishClosePlayBack();
    void OnModifyOrDelTag(CPlaybackTagInfo& tag, bool del);
    void OnRefreshRecordTag(QDate date, RECORDTAG_LIST& tags, int pane);
    void OnFinishAddTag(CPlaybackTagInfo& oTagInfo, int nPaneId);
    void OnRefreshDailyRecResult(CRecMonthResult& oMonthRecResult);
    void OnCalendarCurrentPageChanged(int year, int month);
    void OnPopCalendarDailyRec(QDate date);
    void OnHideShowCollectPanel(bool show);
    void OnSetRecordLockStartTime(N_TIME_T time, int pane);
    void OnSetRecordLock(N_TIME_T begin, N_TIME_T end);
    void OnRefreshRecordLock(QDate date, RECORDLOCK_LIST& locks, int pane);
    void OnFinishAddLock(CPlaybackLockInfo& lock, int pane);
    void OnUnlockRecord(CPlaybackLockInfo* lock);
    void OnFinishDelLock(int pane, CPlaybackLockInfo& lock);
    void OnShowLock(CPlaybackLockInfo* lock);
    void OnBtnDeviceRecordClicked();
    void OnBtnLocalRecordClicked();
    void OnRadioBtnClicked();
    void OnViewRecordSearch(CViewBean& view);
    void OnBtnSelGroup();
    void OnBtnSelView();

private:
    // Modes and channel choice.
    void UpdatePanelVisibility();
    void ShowRightPanel();
    void RefreshPlayingChannels();
    void SetChildrenPlaybackType(int type);
    void ApplyTypeLayout(int type);
    void ApplyTypeToPanes(int type);
    void ApplyChannelSelection(QList<CHN_ID> list, int treeFlag);
    void RefreshCalendarMarks();
    void ConnectPane(int i);
    void ReleaseSmartGrid();
    // Search and playback control.
    void ClearRecordData();
    void RefreshSelPaneResult(QDate day);
    void RefreshPlayCtrl();
    void SearchNormalRecord(const QList<CHN_ID>& list);
    void SearchSmartRecord();
    void SearchEventRecord(const QList<CHN_ID>& list);
    void SearchLocalRecord(const QList<CHN_ID>& list);
    void SearchLocalPicture(const QList<CHN_ID>& list);
    void AfterListSearch(const QList<CHN_ID>& list);
    void SmartRecordSearch(bool bSmartOnly, RECORD_SRC_E source);
    bool ValidSelPane(int level = 3) const;
    VideoPlaybackMgr* Mgr(int i) const;
    int PlayType(int i) const;
    int ChooserValue() const;
    // Tags and locks.
    void AddTagToPanes(const QString& name, N_TIME_T time);
    bool CheckTagSource() const;
    // Clips, downloads and the calendars.
    void CollectDownloadRecords(QMap<CHN_ID, QMap<RECORD_SRC_E, RECORD_LIST>>& out) const;
    void CollectDownloadTags(std::map<CHN_ID, RECORDTAG_LIST>& out) const;
    void CollectDownloadLocks(std::map<CHN_ID, RECORDLOCK_LIST>& out) const;
    void FillClipRecord(CRecordBean& clip, N_TIME_T lBegin, N_TIME_T lEnd) const;
    void QueryDailyStatus(CRecMonthInfo& info);
    static bool HasDownloadRight(CHN_ID chn);

    int m_nRecordSrc = RECORD_SRC_DEVICE;
    int m_nPlaybackType = PLAYBACK_TYPE_NORMAL;
    bool m_bRightPanel = true;
    QVector<VideoPlay*> m_panes;
    CHN_ID m_lCurChn = -1;
    CSmartSearch* m_pSmartSearch = nullptr;
    QPointer<QObject> m_login; // connected when the page is built
    QTimer m_panelTimer;
    int m_nIdleTicks = 0;
    bool m_bFullScreen = false;
    bool m_bPanelsShown = false;
    bool m_bSync = false;
    int m_nCurSpeed = PLAY_SPEED_NORMAL;
    bool m_bSyncPaused = true;
    bool m_bViewChosen = false;
    QDate m_oCurDate;
    QList<CHN_ID> m_lstSelChn;
    QButtonGroup m_srcButtons;
    // Single shot of the full-screen entry, stopped when full screen is left before it fires.
    QTimer m_fullScreenTimer;
    int m_nScreen;
};
