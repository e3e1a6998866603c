#pragma once
// The pane's worker: lives in the pane's own thread (VideoBackThread) and makes every
// library call of the pane that may block. Requests arrive as queued signals of the
// pane and its playback manager, results leave as queued signals.
//
// Ownership of what travels by pointer:
// - request containers (channel lists, CSearchRecordInfo, RECORD_LIST, CRecMonthInfo,
//   CEventBean copies) belong to the slot that receives them, which frees them;
// - the tag or lock of a request comes back in its reply; the receiver frees it;
// - every container of a result belongs to the receiver;
// - the CRecordBean of the one-file playback and the area grid of the smart search are
//   heap copies made for the request (the grid an array of 396 cells, new[]): the worker
//   frees them on every path, so a later request or redraw cannot change what it reads.
// Requests still queued when the pane's thread ends are not run: their containers are
// freed and nothing is answered (Discard).

#include <QDate>
#include <QObject>
#include <QString>
#include <atomic>

#include "video_types.h"

class VideoBackground : public QObject
{
    Q_OBJECT
public:
    explicit VideoBackground(QObject* parent = nullptr);
    ~VideoBackground() override;

    // From now on every request only frees what it carries.
    void Discard() { m_discard.store(true); }
    bool IsDiscarding() const { return m_discard.load(); }
    // Called in the worker's thread as the thread ends: frees the requests still queued
    // and hands the worker back to the application's thread, where later requests are
    // freed unanswered until the worker is deleted.
    void DrainAndRelease();

    bool IsSync() const { return m_bSync; }

signals:
    void finish_recsearch(CHN_ID lChnId, int lRet, QDate oDate, QMap<RECORD_SRC_E, RECORD_LIST>* pResult);
    void finish_search(std::map<CHN_ID, RECORD_LIST>* pResult);
    void finish_search(std::map<CHN_ID, SNAP_LIST>* pResult);
    void finish_alarmrec_search(QMap<CHN_ID, QMap<RECORD_SRC_E, RECORD_LIST>>* pResult);
    void finish_playback(int lRet, uint enSrc);
    void finish_fileplayback(CHN_ID lChnId, int lRet);
    void finish_playsound(int lRet);
    void finish_get_play_time(N_TIME_T lTime);
    void finish_smartsearch(CHN_ID lChnId, int lRet, QDate oDate, QMap<RECORD_SRC_E, RECORD_LIST>* pComResult,
        QPair<RECORD_SRC_E, RECORD_LIST>* pSmartResult, bool bSmartOnly);
    void finish_smartplay(int lRet);
    void finish_tagsearch(int lRet, QDate oDate, RECORDTAG_LIST* pResult);
    void finish_tagsearch(std::map<CHN_ID, RECORDTAG_LIST>* pResult);
    void finish_addtag(int lRet, QDate oDate, CPlaybackTagInfo* pTagInfo);
    void finish_modify_del(int lRet, QDate oDate, CPlaybackTagInfo* pTagInfo, bool bDel);
    void finish_modify_del(int lRet, CPlaybackTagInfo* pTagInfo, bool bDel);
    void sig_norecord();
    void finish_rec_dailystatus(CRecMonthResult* pResult);
    void finish_locksearch(int lRet, QDate oDate, RECORDLOCK_LIST* pResult);
    void finish_locksearch(std::map<CHN_ID, RECORDLOCK_LIST>* pResult);
    void finish_addlock(int lRet, CPlaybackLockInfo* pLockInfo);
    void finish_dellock(int lRet, CPlaybackLockInfo* pLockInfo);

public slots:
    void OnStartSearch(CHN_ID lChnId, QDate oDate, uint uSrc, int nType);
    void OnStartSearchLocalRec(QList<CHN_ID>* pChns, N_TIME_T lBegin, N_TIME_T lEnd);
    void OnStartSearchPic(QList<CHN_ID>* pChns, N_TIME_T lBegin, N_TIME_T lEnd);
    void OnPlayback(
        CHN_ID lChnId, RECORD_LIST* pRecords, N_TIME_T lTime, uint uSrc, int nType, N_HWND hWnd, int nSpeed);
    void OnPlayback(CHN_ID lChnId, RECORD_LIST* pRecords, N_TIME_T lTime, N_HWND hWnd, int nSpeed);
    void OnPlaybackSmart(CHN_ID lChnId, RECORD_LIST* pRecords, N_TIME_T lTime, uint uSrc, N_HWND hWnd);
    void OnPlaySmartRecord(CHN_ID lChnId, N_TIME_T lTime, uint uSrc, N_HWND hWnd);
    void OnPlayback(CRecordBean* pRecord, N_HWND hWnd, int nSpeed);
    void OnSetPlayPos(N_TIME_T lTime, N_HWND hWnd);
    void OnGetPlayTime(N_HWND hWnd);
    void OnSyncPlayTime(N_HWND hWnd, N_TIME_T lStdTime, N_TIME_T lTolerance, int nSpeed);
    void OnSetPlaySpeed(N_HWND hWnd, int nSpeed);
    void OnStopPlay(N_HWND hWnd);
    void OnSearchAndPlayback(CSearchRecordInfo* pInfo, uint uSrc, QDate oDate, N_HWND hWnd, int nSpeed);
    void OnAlarmRecordSearch(CSearchRecordInfo* pInfo, uint uSrc);
    void OnSmartSearchAndPlayback(
        CHN_ID lChnId, QDate oDate, uint uSrc, N_HWND hWnd, N_BOOL* pArea, int nSensitivity, bool bSmartOnly);
    void OnStartIntercom(N_HWND hWnd);
    void OnStartIntercom(CHN_ID lChnId);
    void OnStopIntercom();
    void OnStartSound(N_HWND hWnd);
    void OnStopSound();
    void OnPlayLive(N_HWND hWnd, CHN_ID lChnId, int nStream);
    void OnChangeStream(N_HWND hWnd, int nStream);
    void OnPausePlay(N_HWND hWnd, bool bPause);
    void OnGotoPreset(CHN_ID lChnId, int nPreset);
    void OnStepBack(N_HWND hWnd);
    void OnStepForward(N_HWND hWnd);
    void OnPlayTrans(N_HWND hWnd, CHN_ID lChnId, N_TIME_T lBegin, N_TIME_T lEnd, uint uSrc, uint uSession);
    void OnAddTag(CPlaybackTagInfo* pTagInfo, uint uSrc);
    void OnSearchRecordTags(QList<CHN_ID>* pChns, N_TIME_T lBegin, N_TIME_T lEnd, uint uSrc, QString strKeywords);
    void OnModifyOrDelTag(CPlaybackTagInfo* pTagInfo, bool bDel, bool bNoDate);
    void OnSearchOneChnIdTag(CHN_ID lChnId, QDate oDate, uint uSrc);
    void OnSetSync(bool bSync);
    void OnSearchRecDailyStatus(uint uSrc, CRecMonthInfo* pInfo);
    void OnSearchOneChnLock(CHN_ID lChnId, QDate oDate, uint uSrc);
    void OnSearchRecordLocks(QList<CHN_ID>* pChns, N_TIME_T lBegin, N_TIME_T lEnd, uint uSrc);
    void OnAddLock(CPlaybackLockInfo* pLockInfo);
    void OnDelLock(CPlaybackLockInfo* pLockInfo);
    void OnPlayEvent(N_HWND hWnd, CEventBean* pEvent);

private:
    // Plays the list from the time (seven- and five-argument OnPlayback); frees the list.
    void PlayRecords(CHN_ID lChnId, RECORD_LIST* pRecords, N_TIME_T lTime, uint uSrc, int nType, N_HWND hWnd,
        int nSpeed, bool bSeekShortcut);
    // Seeks when the window already plays the time's day from the source, then answers
    // finish_playback; false when it plays something else.
    bool SeekShortcut(N_HWND hWnd, uint uSrc, N_TIME_T lTime);
    // A stop in synchronised playback, sig_norecord otherwise.
    void NoRecord(N_HWND hWnd);
    // The day's search and its replies, shared by the day searches; the found source
    // (0: none) and the records of the found source in pFound when given.
    int SearchDay(CHN_ID lChnId, QDate oDate, uint uSrc, int nType, RECORD_LIST* pFound);

    bool m_bSync = false; // synchronised playback; read and written in the pane's thread only
    std::atomic<bool> m_discard{false};
};
