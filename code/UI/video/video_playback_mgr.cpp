#include "video_playback_mgr.h"

#include <QCoreApplication>
#include <memory>

VideoPlaybackMgr::VideoPlaybackMgr(VideoPlayStatusBean* status, N_HWND hPlayWnd, int nWndId, QObject* parent)
    : QObject(parent), m_hPlayWnd(hPlayWnd), m_nWndId(nWndId), m_pStatus(status)
{
}

VideoPlaybackMgr::~VideoPlaybackMgr() = default;

void VideoPlaybackMgr::DropPendingResults()
{
    m_dropping = true;
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
}

void VideoPlaybackMgr::OnSetPlayPos(int) { }

void VideoPlaybackMgr::OnPlayFile(N_HWND, QString) { }

void VideoPlaybackMgr::OnFinishRecSearch(CHN_ID lChnId, int lRet, QDate, QMap<RECORD_SRC_E, RECORD_LIST>* pResult)
{
    std::unique_ptr<QMap<RECORD_SRC_E, RECORD_LIST>> result(pResult);
    if (m_dropping)
        return;
    m_lChnId = lChnId;
    if (lRet != 0)
        emit set_err_msg(lRet);
}

void VideoPlaybackMgr::OnFinishSearch(std::map<CHN_ID, RECORD_LIST>* pResult)
{
    delete pResult;
}

void VideoPlaybackMgr::OnFinishSearch(std::map<CHN_ID, SNAP_LIST>* pResult)
{
    delete pResult;
}

void VideoPlaybackMgr::OnFinishAlarmSearch(QMap<CHN_ID, QMap<RECORD_SRC_E, RECORD_LIST>>* pResult)
{
    delete pResult;
}

void VideoPlaybackMgr::OnFinishSmartSearch(CHN_ID, int, QDate, QMap<RECORD_SRC_E, RECORD_LIST>* pComResult,
    QPair<RECORD_SRC_E, RECORD_LIST>* pSmartResult, bool)
{
    delete pComResult;
    delete pSmartResult;
}

void VideoPlaybackMgr::OnFinishPlayback(int lRet, uint enSrc)
{
    if (m_dropping)
        return;
    m_ulPlaySrc = enSrc;
    emit set_err_msg(lRet);
}

void VideoPlaybackMgr::OnFinishRecFilePlayback(CHN_ID lChnId, int lRet)
{
    if (m_dropping)
        return;
    m_lChnId = lChnId;
    emit set_err_msg(lRet);
}

void VideoPlaybackMgr::OnFinishGetPlayTime(N_TIME_T lTime)
{
    if (m_dropping)
        return;
    emit refresh_play_time(lTime, m_nWndId);
}

void VideoPlaybackMgr::OnFinishSmartPlay(int lRet)
{
    if (m_dropping)
        return;
    if (lRet == 0 && m_lRecordType == 5)
        emit smartplay_success();
}

void VideoPlaybackMgr::OnFinishTagsSearch(std::map<CHN_ID, RECORDTAG_LIST>* pResult)
{
    delete pResult;
}

void VideoPlaybackMgr::OnFinishTagSearch(int, QDate, RECORDTAG_LIST* pResult)
{
    delete pResult;
}

void VideoPlaybackMgr::OnFinishAddTag(int, QDate, CPlaybackTagInfo* pTagInfo)
{
    delete pTagInfo;
}

void VideoPlaybackMgr::OnFinishModifyDelTag(int, QDate, CPlaybackTagInfo* pTagInfo, bool)
{
    delete pTagInfo;
}

void VideoPlaybackMgr::OnFinishModifyDelTag(int, CPlaybackTagInfo* pTagInfo, bool)
{
    delete pTagInfo;
}

void VideoPlaybackMgr::OnFinshRecDailyStatus(CRecMonthResult* pResult)
{
    delete pResult;
}

void VideoPlaybackMgr::OnFinishLockSearch(int, QDate, RECORDLOCK_LIST* pResult)
{
    delete pResult;
}

void VideoPlaybackMgr::OnFinishLockSearch(std::map<CHN_ID, RECORDLOCK_LIST>* pResult)
{
    delete pResult;
}

void VideoPlaybackMgr::OnFinishAddLock(int, CPlaybackLockInfo* pLockInfo)
{
    delete pLockInfo;
}

void VideoPlaybackMgr::OnFinishDelLock(int, CPlaybackLockInfo* pLockInfo)
{
    delete pLockInfo;
}
