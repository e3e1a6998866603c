#pragma once
// The pane's playback manager: the road from the pages' playback requests to the pane's
// worker. Here it carries the whole request/result contract; every result slot frees
// what it receives. The caches and page-facing behaviour come with the playback work.

#include <QDate>
#include <QObject>
#include <QString>

#include "video_types.h"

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

    // The pane is going: results still queued for the manager are freed unread.
    void DropPendingResults();

signals:
    // Requests to the worker.
    void search_record(CHN_ID lChnId, QDate oDate, uint uSrc, int nType);
    void search_tags(CHN_ID lChnId, QDate oDate, uint uSrc);
    void search_locks(CHN_ID lChnId, QDate oDate, uint uSrc);
    void search_record_local(QList<CHN_ID>* pChns, N_TIME_T lBegin, N_TIME_T lEnd);
    void search_picture(QList<CHN_ID>* pChns, N_TIME_T lBegin, N_TIME_T lEnd);
    void search_tags(QList<CHN_ID>* pChns, N_TIME_T lBegin, N_TIME_T lEnd, uint uSrc, QString strKeywords);
    void search_locks(QList<CHN_ID>* pChns, N_TIME_T lBegin, N_TIME_T lEnd, uint uSrc);
    void search_and_playback(CSearchRecordInfo* pInfo, uint uSrc, QDate oDate, N_HWND hWnd, int nSpeed);
    void search_alarmrec(CSearchRecordInfo* pInfo, uint uSrc);
    void record_smartsearch(
        CHN_ID lChnId, QDate oDate, uint uSrc, N_HWND hWnd, N_BOOL* pArea, int nSensitivity, bool bSmartOnly);
    void play_record(
        CHN_ID lChnId, RECORD_LIST* pRecords, N_TIME_T lTime, uint uSrc, int nType, N_HWND hWnd, int nSpeed);
    void play_record(CHN_ID lChnId, RECORD_LIST* pRecords, N_TIME_T lTime, N_HWND hWnd, int nSpeed);
    void play_record(CRecordBean* pRecord, N_HWND hWnd, int nSpeed);
    void play_smartrecord(CHN_ID lChnId, N_TIME_T lTime, uint uSrc, N_HWND hWnd);
    void get_play_time(N_HWND hWnd);
    void sync_play_time(N_HWND hWnd, N_TIME_T lStdTime, N_TIME_T lTolerance, int nSpeed);
    void set_play_speed(N_HWND hWnd, int nSpeed);
    void set_play_pos(N_TIME_T lTime, N_HWND hWnd);
    void pause_play(N_HWND hWnd, bool bPause);
    void sig_setsync(bool bSync);
    void add_tag(CPlaybackTagInfo* pTagInfo, uint uSrc);
    void modify_del_tag(CPlaybackTagInfo* pTagInfo, bool bDel, bool bNoDate);
    void add_lock(CPlaybackLockInfo* pLockInfo);
    void del_lock(CPlaybackLockInfo* pLockInfo);
    void searchrec_dailystatus(uint uSrc, CRecMonthInfo* pInfo);

    // To the pane and the wall window preview.
    void record_cut(N_TIME_T lBegin, N_TIME_T lEnd);
    void set_err_msg(int lRet);
    void reset_panel();
    void sig_norecord();
    void refresh_slider(int pos);
    void smartplay_success();
    void finish_setchannel();
    void finish_close_playback();
    void finish_playback();
    void refresh_play_time(N_TIME_T lTime, int nWndId);

public slots:
    void OnSetPlayPos(int pos);
    void OnPlayFile(N_HWND hWnd, QString strFile);

    void OnFinishRecSearch(CHN_ID lChnId, int lRet, QDate oDate, QMap<RECORD_SRC_E, RECORD_LIST>* pResult);
    void OnFinishSearch(std::map<CHN_ID, RECORD_LIST>* pResult);
    void OnFinishSearch(std::map<CHN_ID, SNAP_LIST>* pResult);
    void OnFinishAlarmSearch(QMap<CHN_ID, QMap<RECORD_SRC_E, RECORD_LIST>>* pResult);
    void OnFinishSmartSearch(CHN_ID lChnId, int lRet, QDate oDate, QMap<RECORD_SRC_E, RECORD_LIST>* pComResult,
        QPair<RECORD_SRC_E, RECORD_LIST>* pSmartResult, bool bSmartOnly);
    void OnFinishPlayback(int lRet, uint enSrc);
    void OnFinishRecFilePlayback(CHN_ID lChnId, int lRet);
    void OnFinishGetPlayTime(N_TIME_T lTime);
    void OnFinishSmartPlay(int lRet);
    void OnFinishTagsSearch(std::map<CHN_ID, RECORDTAG_LIST>* pResult);
    void OnFinishTagSearch(int lRet, QDate oDate, RECORDTAG_LIST* pResult);
    void OnFinishAddTag(int lRet, QDate oDate, CPlaybackTagInfo* pTagInfo);
    void OnFinishModifyDelTag(int lRet, QDate oDate, CPlaybackTagInfo* pTagInfo, bool bDel);
    void OnFinishModifyDelTag(int lRet, CPlaybackTagInfo* pTagInfo, bool bDel);
    void OnFinshRecDailyStatus(CRecMonthResult* pResult);
    void OnFinishLockSearch(int lRet, QDate oDate, RECORDLOCK_LIST* pResult);
    void OnFinishLockSearch(std::map<CHN_ID, RECORDLOCK_LIST>* pResult);
    void OnFinishAddLock(int lRet, CPlaybackLockInfo* pLockInfo);
    void OnFinishDelLock(int lRet, CPlaybackLockInfo* pLockInfo);

private:
    N_HWND m_hPlayWnd;
    int m_nWndId;
    CHN_ID m_lChnId = -1;
    uint m_ulPlaySrc = 0;
    int m_lRecordType = 18;
    VideoPlayStatusBean* m_pStatus; // not owned
    bool m_dropping = false;
};
