#pragma once
// The pane's playback manager: the road from the pages' playback requests to the pane's
// worker. It keeps per-date caches of the records, tags and locks of the pane's channel,
// turns requests into queued signals to the worker (VideoBackground) and re-emits the
// worker's results to the pages and to the pane. GUI thread only.
//
// Every heap container that arrives with a result is freed by the receiving slot, on
// every path. Containers handed to pages by pointer or reference are valid only while
// the signal is delivered: a page copies what it keeps.

#include <QDate>
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>

#include "video_types.h"

class QTimer;
class VideoPlayStatusBean;

class VideoPlaybackMgr : public QObject
{
    Q_OBJECT
public:
    VideoPlaybackMgr(VideoPlayStatusBean* status, N_HWND hPlayWnd, int nWndId, QObject* parent = nullptr);
    ~VideoPlaybackMgr() override;

    CHN_ID GetChnId() const { return m_lChnId; }
    uint GetPlaySrc() const { return m_ulPlaySrc; }
    int GetRecordType() const { return m_lRecordType; }
    N_HWND GetPlayWnd() const { return m_hPlayWnd; }
    int GetWndId() const { return m_nWndId; }
    void SetWndId(int nWndId) { m_nWndId = nWndId; }
    bool IsRecFileMode() const { return m_bRecFileMode; }
    // The date the pages last wrote or a search used, read without asking the player.
    QDate GetDate() const { return m_oPlayDate; }
    void SetPlayDate(const QDate& oDate) { m_oPlayDate = oDate; }
    // The pending clip and lock begins, -1 when none.
    N_TIME_T GetCutBegin() const { return m_lCutBegin; }
    N_TIME_T GetLockBegin() const { return m_lLockBegin; }

    // The pane is going: results still queued for the manager are freed unread.
    void DropPendingResults();

    // Records, searches and playback at a time.
    bool QueryRecords(const QDate& oDate, QMap<RECORD_SRC_E, RECORD_LIST>& mapRecords);
    void SearchRecord(CHN_ID lChnId, uint uSrc, int nType, const QDate& oDate);
    void SearchAndPlay(CHN_ID lChnId, uint uSrc, int nType, const QDate& oDate);
    void PlayAtTime(N_TIME_T lTime, uint uSrc, int nSpeed);
    QDate GetPlayDate();
    void GetPlaySrc(const QDate& oDate, uint& uSrc);
    bool CheckRecordAt(const QDate& oDate, uint uSrc);
    void ClosePlayback();
    void SearchLocalRecords(const QList<CHN_ID>& lstChn, N_TIME_T lBegin, N_TIME_T lEnd);
    void SearchPictures(const QList<CHN_ID>& lstChn, N_TIME_T lBegin, N_TIME_T lEnd);
    void SearchAlarmRecords(const QList<CHN_ID>& lstChn, uint uSrc, int nType, N_TIME_T lBegin, N_TIME_T lEnd);
    void SearchDailyStatus(uint uSrc, const CRecMonthInfo& oInfo);

    // Play time, speed, pause, synchronised playback and record-file playback.
    void RequestPlayTime();
    void SyncPlayTime(uint uSrc, N_TIME_T lStdTime, N_TIME_T lThreshold, int nSpeed);
    void SetSync(bool bSync);
    void SetPlaySpeed(int nSpeed);
    void PausePlay(bool bPause);
    void ApplyPlayStatus();
    void StopPosTimer();
    void PlayRecords(CHN_ID lChnId, const RECORD_LIST& lstRecords, N_TIME_T lBegin, N_TIME_T lEnd);
    void PlayRecordFile(const CRecordBean& oRecord);
    bool IsPlayDateEmpty() const;

    // Tags, locks, clip and lock marks, smart search.
    void QueryTags(const QDate& oDate, RECORDTAG_LIST& lstTags);
    void QueryLocks(const QDate& oDate, RECORDLOCK_LIST& lstLocks);
    void SearchDayTags(CHN_ID lChnId, const QDate& oDate, uint uSrc);
    void SearchDayLocks(CHN_ID lChnId, const QDate& oDate, uint uSrc);
    void AddTag(const CPlaybackTagInfo& oTag, uint uSrc);
    void ModifyOrDelTag(const CPlaybackTagInfo& oTag, bool bDel, bool bNoDate);
    void SearchTags(const QList<CHN_ID>& lstChn, uint uSrc, N_TIME_T lBegin, N_TIME_T lEnd, const QString& strKeywords);
    void AddLock(const CPlaybackLockInfo& oLock);
    void DelLock(const CPlaybackLockInfo& oLock);
    void SearchLocks(const QList<CHN_ID>& lstChn, uint uSrc, N_TIME_T lBegin, N_TIME_T lEnd);
    void RecordCut(bool bStart, bool bCancel, bool bUseTime = false, N_TIME_T lTime = -1);
    void RecordLock(bool bStart, bool bCancel, bool bUseTime = false, N_TIME_T lTime = -1);
    void SmartSearch(CHN_ID lChnId, uint uSrc, const QDate& oDate, N_BOOL* pArea, int nSensitivity, bool bSmartOnly);
    void PlaySmartRecord(N_TIME_T lTime, uint uSrc);

    // Playback of a day that ran forward to the end of its recordings on the day of the
    // present: where the picture stopped, -1 otherwise.
    N_TIME_T GetEndedAt() const { return m_lEndedAt; }
    // After such an end: searches the day again and plays on from where the picture
    // stopped, or says that nothing has been recorded since. False without such an end.
    bool ResumeAfterEnd();
    // The pane stopped its playback: an end that follows is not one to resume.
    void ForgetEnd();

signals:
    // To the pages; the int that ends most of them is the pane index.
    void setDownloadBeginTime(N_TIME_T lTime, int nWndId);
    void resetDownloadStatus(int nWndId);
    void refresh_play_time(N_TIME_T lTime, int nWndId);
    void finish_playback();
    void finish_playback(RECORD_SRC_E enSrc, int nWndId);
    void refresh_record(QDate& oDate, QMap<RECORD_SRC_E, RECORD_LIST>* pRecords, int nWndId);
    void refresh_record(std::map<CHN_ID, RECORD_LIST>& mapRecords);
    void refresh_picture(std::map<CHN_ID, SNAP_LIST>& mapPictures);
    void refresh_alarmrecord(QMap<CHN_ID, QMap<RECORD_SRC_E, RECORD_LIST>>* pRecords);
    void finish_close_playback();
    void refresh_recordTags(std::map<CHN_ID, RECORDTAG_LIST>& mapTags);
    void refresh_recordTags(QDate oDate, RECORDTAG_LIST& lstTags, int nWndId);
    void refresh_recordLocks(QDate oDate, RECORDLOCK_LIST& lstLocks, int nWndId);
    void refresh_recordLocks(std::map<CHN_ID, RECORDLOCK_LIST>& mapLocks);
    void add_taginfo(CPlaybackTagInfo& oTag, int nWndId);
    void refresh_dailyrecresult(CRecMonthResult& oResult);
    void add_lockinfo(CPlaybackLockInfo& oLock, int nWndId);
    void finish_tag_modify(CPlaybackTagInfo& oTag, bool bDel);
    void setRecordLockBeginTime(N_TIME_T lTime, int nWndId);
    void record_Lock(N_TIME_T lBegin, N_TIME_T lEnd);
    void finish_del_lock(int nWndId, CPlaybackLockInfo& oLock);
    void setBtnLockStatus(bool bLocking);

    // To the pane.
    void record_cut(N_TIME_T lBegin, N_TIME_T lEnd);
    void set_err_msg(int lRet);
    void reset_panel();
    void refresh_slider(int pos);
    void smartplay_success();
    void finish_setchannel();
    void sig_norecord();

    // Requests to the worker.
    void search_record(CHN_ID lChnId, QDate oDate, uint uSrc, int nType);
    void search_and_playback(CSearchRecordInfo* pInfo, uint uSrc, QDate oDate, N_HWND hWnd, int nSpeed);
    void play_record(
        CHN_ID lChnId, RECORD_LIST* pRecords, N_TIME_T lTime, uint uSrc, int nType, N_HWND hWnd, int nSpeed);
    void play_record(CHN_ID lChnId, RECORD_LIST* pRecords, N_TIME_T lTime, N_HWND hWnd, int nSpeed);
    void play_record(CRecordBean* pRecord, N_HWND hWnd, int nSpeed);
    void search_record_local(QList<CHN_ID>* pChns, N_TIME_T lBegin, N_TIME_T lEnd);
    void search_picture(QList<CHN_ID>* pChns, N_TIME_T lBegin, N_TIME_T lEnd);
    void search_alarmrec(CSearchRecordInfo* pInfo, uint uSrc);
    void searchrec_dailystatus(uint uSrc, CRecMonthInfo* pInfo);
    void get_play_time(N_HWND hWnd);
    void sync_play_time(N_HWND hWnd, N_TIME_T lStdTime, N_TIME_T lTolerance, int nSpeed);
    void set_play_speed(N_HWND hWnd, int nSpeed);
    void set_play_pos(N_TIME_T lTime, N_HWND hWnd);
    void pause_play(N_HWND hWnd, bool bPause);
    void sig_setsync(bool bSync);
    void record_smartsearch(
        CHN_ID lChnId, QDate oDate, uint uSrc, N_HWND hWnd, N_BOOL* pArea, int nSensitivity, bool bSmartOnly);
    void play_smartrecord(CHN_ID lChnId, N_TIME_T lTime, uint uSrc, N_HWND hWnd);
    void search_tags(CHN_ID lChnId, QDate oDate, uint uSrc);
    void search_tags(QList<CHN_ID>* pChns, N_TIME_T lBegin, N_TIME_T lEnd, uint uSrc, QString strKeywords);
    void add_tag(CPlaybackTagInfo* pTagInfo, uint uSrc);
    void modify_del_tag(CPlaybackTagInfo* pTagInfo, bool bDel, bool bNoDate);
    void search_locks(CHN_ID lChnId, QDate oDate, uint uSrc);
    void search_locks(QList<CHN_ID>* pChns, N_TIME_T lBegin, N_TIME_T lEnd, uint uSrc);
    void add_lock(CPlaybackLockInfo* pLockInfo);
    void del_lock(CPlaybackLockInfo* pLockInfo);

public slots:
    void OnFinishRecSearch(CHN_ID lChnId, int lRet, QDate oDate, QMap<RECORD_SRC_E, RECORD_LIST>* pResult);
    void OnPlayFile(N_HWND hWnd, QString strFile);
    void OnFinishSearch(std::map<CHN_ID, RECORD_LIST>* pResult);
    void OnFinishSearch(std::map<CHN_ID, SNAP_LIST>* pResult);
    void OnFinishAlarmSearch(QMap<CHN_ID, QMap<RECORD_SRC_E, RECORD_LIST>>* pResult);
    void OnFinishSmartSearch(CHN_ID lChnId, int lRet, QDate oDate, QMap<RECORD_SRC_E, RECORD_LIST>* pComResult,
        QPair<RECORD_SRC_E, RECORD_LIST>* pSmartResult, bool bSmartOnly);
    void OnFinishPlayback(int lRet, uint enSrc);
    void OnFinishRecFilePlayback(CHN_ID lChnId, int lRet);
    void OnFinishSmartPlay(int lRet);
    void OnFinishGetPlayTime(N_TIME_T lTime);
    void OnTimeOut();
    void OnSetPlayPos(int pos);
    void OnFinishTagsSearch(std::map<CHN_ID, RECORDTAG_LIST>* pResult);
    void OnFinishTagSearch(int lRet, QDate oDate, RECORDTAG_LIST* pResult);
    void OnFinishAddTag(int lRet, QDate oDate, CPlaybackTagInfo* pTagInfo);
    void OnFinishModifyDelTag(int lRet, QDate oDate, CPlaybackTagInfo* pTagInfo, bool bDel);
    void OnFinishModifyDelTag(int lRet, CPlaybackTagInfo* pTagInfo, bool bDel);
    void OnFinshRecDailyStatus(CRecMonthResult* pResult);
    void OnFinishLockSearch(int lRet, QDate oDate, RECORDLOCK_LIST* pResult);
    void OnFinishAddLock(int lRet, CPlaybackLockInfo* pLockInfo);
    void OnFinishDelLock(int lRet, CPlaybackLockInfo* pLockInfo);
    void OnFinishLockSearch(std::map<CHN_ID, RECORDLOCK_LIST>* pResult);

private:
    bool PlaysRecords() const;
    // A request that starts or moves playback; day playback of the date when given.
    void NotePlayRequest(const QDate& oDay = QDate());
    void FollowPlayEnd();
    void PlayOnAfter(N_TIME_T lTime, const QMap<RECORD_SRC_E, RECORD_LIST>& mapRecords);
    int CurrentSpeed() const;
    void CancelCutMark();
    void CancelLockMark();
    // The pane's play time read from the library; false when it cannot be read.
    bool ReadPlayTime(N_TIME_T& lTime) const;
    void ShowCodeNotice(int lRet) const;
    void ShowInfoNotice(const QString& strText) const;

    N_HWND m_hPlayWnd;
    int m_nWndId;
    CHN_ID m_lChnId = -1;
    uint m_ulPlaySrc = 0;
    int m_lRecordType = 18;
    VideoPlayStatusBean* m_pStatus; // not owned
    QDate m_oPlayDate;
    N_TIME_T m_lCutBegin = -1;
    N_TIME_T m_lLockBegin = -1;
    QMap<QDate, RECORDTAG_LIST> m_mapTags;
    QMap<QDate, RECORDLOCK_LIST> m_mapLocks;
    QMap<QDate, QMap<RECORD_SRC_E, RECORD_LIST>> m_mapRecords;
    QTimer* m_pPosTimer = nullptr;
    CRecordBean m_oRecFile;
    bool m_bRecFileMode = false;

    bool m_dropping = false;

    // The status last showed recordings playing, since the pane's last stop.
    bool m_bWasPlaying = false;
    QDate m_oRequestedDay;
    N_TIME_T m_lLastPlayTime = -1;
    N_TIME_T m_lEndedAt = -1;
    N_TIME_T m_lResumeAt = -1;
};
