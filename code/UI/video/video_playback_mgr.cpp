// The record cache, record searches, playback at a time and closing.
#include "video_playback_mgr.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QTime>
#include <QTimer>
#include <memory>

#include "log_util.h"
#include "svc_common_util.h"
#include "pop_info.h"
#include "svc_manager.h"
#include "txt_err_code.h"
#include "video_play_status_bean.h"
#include "video_playback_mgr_util.h"

using namespace PlaybackMgrUtil;

// hPlayWnd identifies the pane in requests to the player and nWndId in the signals that report
// results. The status may be null; the methods here test it before reading it.
VideoPlaybackMgr::VideoPlaybackMgr(VideoPlayStatusBean* status, N_HWND hPlayWnd, int nWndId, QObject* parent)
    : QObject(parent), m_hPlayWnd(hPlayWnd), m_nWndId(nWndId), m_pStatus(status), m_oPlayDate(QDate::currentDate())
{
}

VideoPlaybackMgr::~VideoPlaybackMgr()
{
    if (m_pPosTimer) {
        m_pPosTimer->stop();
        delete m_pPosTimer;
        m_pPosTimer = nullptr;
    }
}

void VideoPlaybackMgr::DropPendingResults()
{
    // Delivers the queued slot calls at once. With the flag set, the finish slots free the heap
    // results they were handed and return; had the object been destroyed with those calls still
    // queued, Qt would discard them and the results would leak.
    m_dropping = true;
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
}

// ---------------------------------------------------------------- helpers

bool VideoPlaybackMgr::PlaysRecords() const
{
    if (!m_pStatus)
        return false;
    const int type = m_pStatus->status.nPlayType;
    return type == 3 || type == 4 || type == 5;
}

int VideoPlaybackMgr::CurrentSpeed() const
{
    // Without a status the speed counts as normal.
    return m_pStatus ? m_pStatus->status.nSpeed : int(PLAY_SPEED_NORMAL);
}

bool VideoPlaybackMgr::ReadPlayTime(N_TIME_T& lTime) const
{
    N_TIME_T t = -1;
    // Zero means success. On failure lTime keeps the caller's value.
    if (CServiceManager::GetInstance()->AvGetPlayTime(m_hPlayWnd, t) != 0)
        return false;
    lTime = t;
    return true;
}

void VideoPlaybackMgr::ShowCodeNotice(int lRet) const
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(0, TxtErrCode::GetInstance()->GetErrorText(lRet)));
}

void VideoPlaybackMgr::ShowInfoNotice(const QString& strText) const
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(1, strText));
}

// ---------------------------------------------------------------- record cache

bool VideoPlaybackMgr::QueryRecords(const QDate& oDate, QMap<RECORD_SRC_E, RECORD_LIST>& mapRecords)
{
    // Returns true when mapRecords is final, either empty for want of a channel or taken from the
    // cache, and false when a search was requested whose result arrives through OnFinishRecSearch.
    // A day cached with no records is also a hit and is not searched again.
    m_oPlayDate = oDate;
    mapRecords.clear();
    if (m_lChnId < 0)
        return true;
    const auto it = m_mapRecords.constFind(oDate);
    if (it != m_mapRecords.constEnd()) {
        mapRecords = it.value();
        emit reset_panel();
        return true;
    }
    emit search_record(m_lChnId, oDate, kAllSources, m_lRecordType);
    return false;
}

void VideoPlaybackMgr::SearchRecord(CHN_ID lChnId, uint uSrc, int nType, const QDate& oDate)
{
    // Remembered because later searches and PlayAtTime reuse the type. The channel is not stored
    // until the result comes back.
    m_lRecordType = nType;
    emit search_record(lChnId, oDate, uSrc, nType);
}

void VideoPlaybackMgr::OnFinishRecSearch(
    CHN_ID lChnId, int lRet, QDate oDate, QMap<RECORD_SRC_E, RECORD_LIST>* pResult)
{
    // Takes ownership before anything else, so that every early return below frees the result.
    std::unique_ptr<QMap<RECORD_SRC_E, RECORD_LIST>> result(pResult);
    if (m_dropping)
        return;
    m_lChnId = lChnId;
    m_oPlayDate = oDate;
    // A pending resume is used up only by a result for its own day, and also when that search
    // failed; results for other days leave it waiting.
    const N_TIME_T resumeAt = LocalDate(m_lResumeAt) == oDate ? m_lResumeAt : -1;
    if (resumeAt >= 0)
        m_lResumeAt = -1;
    if (lRet != 0) {
        emit set_err_msg(lRet);
        return;
    }
    // Success without a map counts as a day without records, and is cached as such.
    if (!result)
        result.reset(new QMap<RECORD_SRC_E, RECORD_LIST>());
    auto cached = m_mapRecords.find(oDate);
    if (cached == m_mapRecords.end()) {
        m_mapRecords.insert(oDate, *result);
    } else {
        // Lists are replaced source by source: a search of one source renews its list and keeps
        // the other cached ones. The merged day then goes back into the result, so that receivers
        // see all sources and not just those searched.
        for (auto it = result->constBegin(); it != result->constEnd(); ++it)
            cached.value().insert(it.key(), it.value());
        *result = cached.value();
    }
    QDate date = oDate;
    // Receivers only borrow the map, which is freed when this method returns. They must be
    // connected directly and copy what they want to keep.
    emit refresh_record(date, result.get(), m_nWndId);
    emit set_err_msg(0);
    // Comes last because PlayAtTime looks the day up in the cache filled above, and the panel
    // should have its records before playback starts.
    if (resumeAt >= 0)
        PlayOnAfter(resumeAt, *result);
}

QDate VideoPlaybackMgr::GetPlayDate()
{
    N_TIME_T t = -1;
    // During instant playback the day follows the playing position and is stored as well, so this
    // getter can change m_oPlayDate. Otherwise the last date that was set is returned.
    if (m_pStatus && m_pStatus->status.nPlayType == VIDEO_PLAY_RECORD_INSTANT && ReadPlayTime(t) && t > 0)
        m_oPlayDate = LocalDate(t);
    return m_oPlayDate;
}

void VideoPlaybackMgr::GetPlaySrc(const QDate& oDate, uint& uSrc)
{
    // The source already playing wins, whatever the date. Otherwise the first source in
    // kPlaySources order with a record on that day is taken; if there is none, uSrc keeps the
    // caller's value.
    if (m_ulPlaySrc == RECORD_SRC_CENTER || m_ulPlaySrc == RECORD_SRC_DEVICE || m_ulPlaySrc == RECORD_SRC_BACKUP) {
        uSrc = m_ulPlaySrc;
        return;
    }
    const auto it = m_mapRecords.constFind(oDate);
    if (it == m_mapRecords.constEnd()) {
        UI_LOG(3, QStringLiteral("fail find Chn record [%1]  playSrc[%2]").arg(oDate.toString()).arg(uSrc));
        return;
    }
    const N_TIME_T dayBegin = DayStart(oDate);
    const N_TIME_T dayEnd = dayBegin + kDayLastSecond;
    for (RECORD_SRC_E src : kPlaySources) {
        const auto list = it.value().constFind(src);
        if (list == it.value().constEnd())
            continue;
        for (const CRecordBean& r : list.value()) {
            // An overlap is enough: a record from 23:50 the day before until 00:10 counts for this
            // day.
            if (r.nEnd >= dayBegin && r.nBegin <= dayEnd) {
                uSrc = src;
                return;
            }
        }
    }
}

bool VideoPlaybackMgr::CheckRecordAt(const QDate& oDate, uint uSrc)
{
    const auto it = m_mapRecords.constFind(oDate);
    // False has two meanings: a day not yet searched returns silently, while a searched day
    // without records of this source also emits sig_norecord.
    if (it == m_mapRecords.constEnd())
        return false;
    const auto list = it.value().constFind(RECORD_SRC_E(uSrc));
    if (list != it.value().constEnd() && !list.value().empty())
        return true;
    emit sig_norecord();
    return false;
}

// ---------------------------------------------------------------- playback at a time

void VideoPlaybackMgr::SearchAndPlay(CHN_ID lChnId, uint uSrc, int nType, const QDate& oDate)
{
    m_bRecFileMode = false;
    m_lRecordType = nType;
    NotePlayRequest(oDate);
    // Nothing here keeps or frees info; ownership passes with the signal.
    auto* info = new CSearchRecordInfo();
    info->lstChn.push_back(lChnId);
    info->nType = nType;
    emit search_and_playback(info, uSrc, oDate, m_hPlayWnd, CurrentSpeed());
}

void VideoPlaybackMgr::PlayAtTime(N_TIME_T lTime, uint uSrc, int nSpeed)
{
    if (m_lChnId == -1 || uSrc == 0 || uSrc == kNoSource)
        return;
    m_bRecFileMode = false;
    // Written ahead of the player's own report, so that CurrentSpeed gives the requested speed at
    // once.
    if (m_pStatus)
        m_pStatus->status.nSpeed = nSpeed;
    const QDate date = LocalDate(lTime);
    NotePlayRequest(date);
    // A cached list is played directly. A day not cached, or cached without this source, falls
    // through to a combined search and playback.
    const auto it = m_mapRecords.constFind(date);
    if (it != m_mapRecords.constEnd()) {
        const auto list = it.value().constFind(RECORD_SRC_E(uSrc));
        if (list != it.value().constEnd()) {
            // The request gets its own copy of the list, so later changes to the cache do not
            // reach it.
            emit play_record(
                m_lChnId, new RECORD_LIST(list.value()), lTime, uSrc, m_lRecordType, m_hPlayWnd, nSpeed);
            return;
        }
        UI_LOG(3, QStringLiteral("chn[%1] of src [%2] no record").arg(m_lChnId).arg(uSrc));
    }
    auto* info = new CSearchRecordInfo();
    info->lstChn.push_back(m_lChnId);
    info->nType = m_lRecordType;
    emit search_and_playback(info, uSrc, date, m_hPlayWnd, nSpeed);
}

void VideoPlaybackMgr::OnFinishPlayback(int lRet, uint enSrc)
{
    if (m_dropping)
        return;
    // Stored on failure too. GetPlaySrc, FollowPlayEnd and PlayOnAfter take it as the source last
    // played.
    m_ulPlaySrc = enSrc;
    emit set_err_msg(lRet);
    emit finish_playback(RECORD_SRC_E(enSrc), m_nWndId);
    emit finish_playback();
    if (lRet == 0 && m_bRecFileMode)
        emit refresh_slider(0);
}

void VideoPlaybackMgr::ClosePlayback()
{
    // The channel and each cache are cleared before the signals that announce it, so a slot
    // calling QueryRecords meanwhile gets an empty map and starts no search.
    m_lChnId = -1;
    m_ulPlaySrc = 0;
    ForgetEnd();

    // The cache is keyed by day without the channel, so its entries must not outlive the channel
    // they belong to.
    m_mapRecords.clear();
    // May move m_oPlayDate to the playing position; the tag and lock signals below then carry the
    // same date.
    QDate date = GetPlayDate();
    QMap<RECORD_SRC_E, RECORD_LIST> noRecords;
    emit refresh_record(date, &noRecords, m_nWndId);

    m_mapTags.clear();
    RECORDTAG_LIST noTags;
    emit refresh_recordTags(m_oPlayDate, noTags, m_nWndId);

    m_mapLocks.clear();
    RECORDLOCK_LIST noLocks;
    emit refresh_recordLocks(m_oPlayDate, noLocks, m_nWndId);

    emit finish_setchannel();
    emit finish_close_playback();
    emit set_err_msg(0);
}

// ---------------------------------------------------------------- searches over channel lists

void VideoPlaybackMgr::SearchLocalRecords(const QList<CHN_ID>& lstChn, N_TIME_T lBegin, N_TIME_T lEnd)
{
    // The heap copy lets the request outlive the caller's list; ownership passes with the signal.
    emit search_record_local(new QList<CHN_ID>(lstChn), lBegin, lEnd);
}

void VideoPlaybackMgr::SearchPictures(const QList<CHN_ID>& lstChn, N_TIME_T lBegin, N_TIME_T lEnd)
{
    emit search_picture(new QList<CHN_ID>(lstChn), lBegin, lEnd);
}

void VideoPlaybackMgr::SearchAlarmRecords(
    const QList<CHN_ID>& lstChn, uint uSrc, int nType, N_TIME_T lBegin, N_TIME_T lEnd)
{
    auto* info = new CSearchRecordInfo();
    for (CHN_ID chn : lstChn)
        info->lstChn.push_back(chn);
    info->nType = nType;
    info->nBegin = lBegin;
    info->nEnd = lEnd;
    emit search_alarmrec(info, uSrc);
}

void VideoPlaybackMgr::SearchDailyStatus(uint uSrc, const CRecMonthInfo& oInfo)
{
    emit searchrec_dailystatus(uSrc, new CRecMonthInfo(oInfo));
}

void VideoPlaybackMgr::OnFinishSearch(std::map<CHN_ID, RECORD_LIST>* pResult)
{
    std::unique_ptr<std::map<CHN_ID, RECORD_LIST>> result(pResult);
    if (m_dropping)
        return;
    // Receivers get a map by value, empty if no result came, and the original is freed before
    // their slots run.
    std::map<CHN_ID, RECORD_LIST> copy;
    if (result)
        copy = *result;
    result.reset();
    emit refresh_record(copy);
}

void VideoPlaybackMgr::OnFinishSearch(std::map<CHN_ID, SNAP_LIST>* pResult)
{
    std::unique_ptr<std::map<CHN_ID, SNAP_LIST>> result(pResult);
    if (m_dropping)
        return;
    std::map<CHN_ID, SNAP_LIST> copy;
    if (result)
        copy = *result;
    result.reset();
    emit refresh_picture(copy);
}

void VideoPlaybackMgr::OnFinishAlarmSearch(QMap<CHN_ID, QMap<RECORD_SRC_E, RECORD_LIST>>* pResult)
{
    std::unique_ptr<QMap<CHN_ID, QMap<RECORD_SRC_E, RECORD_LIST>>> result(pResult);
    if (m_dropping)
        return;
    if (!result)
        result.reset(new QMap<CHN_ID, QMap<RECORD_SRC_E, RECORD_LIST>>());
    // Lent for the duration of the signal only, unlike the copies sent by the OnFinishSearch
    // overloads.
    emit refresh_alarmrecord(result.get());
}

void VideoPlaybackMgr::OnFinshRecDailyStatus(CRecMonthResult* pResult)
{
    std::unique_ptr<CRecMonthResult> result(pResult);
    if (m_dropping)
        return;
    CRecMonthResult copy;
    if (result)
        copy = *result;
    result.reset();
    emit refresh_dailyrecresult(copy);
}

// ---------------------------------------------------------------- the end at the present

void VideoPlaybackMgr::NotePlayRequest(const QDate& oDay)
{
    // A new request makes any noted end or waiting resume obsolete. m_bWasPlaying is left alone,
    // unlike in ForgetEnd, because the previous playback may still be reported as running.
    m_oRequestedDay = oDay;
    m_lLastPlayTime = -1;
    m_lEndedAt = -1;
    m_lResumeAt = -1;
}

void VideoPlaybackMgr::ForgetEnd()
{
    m_bWasPlaying = false;
    m_lEndedAt = -1;
    m_lResumeAt = -1;
}

// A playback that stops by itself, not by the pane's stop, ended; forward on the day of
// the present, it reached what had been recorded. (A stop on the way to a new start reads
// the same, until the start shows playing.)
void VideoPlaybackMgr::FollowPlayEnd()
{
    // Detects the change from playing to none: a playing state arms m_bWasPlaying, and the first
    // none after it is evaluated once. Other play types change nothing, and after ForgetEnd a none
    // is not taken for an end.
    const int type = m_pStatus ? m_pStatus->status.nPlayType : int(VIDEO_PLAY_NONE);
    if (type == VIDEO_PLAY_RECORD || type == VIDEO_PLAY_RECORD_INSTANT) {
        m_bWasPlaying = true;
        m_lEndedAt = -1;
        return;
    }
    if (type != VIDEO_PLAY_NONE || !m_bWasPlaying)
        return;
    m_bWasPlaying = false;
    int now = 0;
    CCommonUtil::GetCurTime(now);
    if (m_bRecFileMode || !m_oRequestedDay.isValid() || m_oRequestedDay != LocalDate(now)
        || CCommonUtil::IsPlayForward(CurrentSpeed()) != 1)
        return;
    // The last recorded second of the source it played, as the day was searched.
    N_TIME_T end = m_lLastPlayTime;
    // The last known play time is only the lower bound; it stands alone if the day or source is
    // not cached.
    const auto day = m_mapRecords.constFind(m_oRequestedDay);
    if (day != m_mapRecords.constEnd()) {
        const auto list = day.value().constFind(RECORD_SRC_E(m_ulPlaySrc));
        if (list != day.value().constEnd())
            for (const CRecordBean& r : list.value())
                end = qMax(end, r.nEnd);
    }
    // Capped at the present: a last play time of 14:05:10 and a record reaching 14:06:00 give
    // 14:05:30 if that is the time now. With neither value known, no end is noted.
    if (end > 0)
        m_lEndedAt = qMin(end, N_TIME_T(now));
}

bool VideoPlaybackMgr::ResumeAfterEnd()
{
    if (m_lEndedAt < 0 || m_lChnId < 0)
        return false;
    // Copied first because ForgetEnd resets both the end and the resume time; m_lResumeAt must
    // therefore be set after it. True means only that a search was requested; OnFinishRecSearch
    // continues playback through PlayOnAfter.
    const N_TIME_T at = m_lEndedAt;
    const QDate date = LocalDate(at);
    ForgetEnd();
    m_lResumeAt = at;
    // What was recorded since is not in the cache.
    m_mapRecords.remove(date);
    emit search_record(m_lChnId, date, kAllSources, m_lRecordType);
    return true;
}

void VideoPlaybackMgr::PlayOnAfter(N_TIME_T lTime, const QMap<RECORD_SRC_E, RECORD_LIST>& mapRecords)
{
    // The source last played is tried first, then the usual order. It may occur twice, which
    // merely repeats a failed test.
    QList<RECORD_SRC_E> sources{RECORD_SRC_E(m_ulPlaySrc)};
    for (RECORD_SRC_E src : kPlaySources)
        sources << src;
    for (RECORD_SRC_E src : sources) {
        const auto list = mapRecords.constFind(src);
        if (list == mapRecords.constEnd())
            continue;
        for (const CRecordBean& r : list.value()) {
            // The record must end later than the resume time. Resuming at 14:06:00, one that ends
            // at 14:06:00 offers nothing new, while one that has grown to 14:09:30 is played from
            // 14:06:00.
            if (r.nEnd > lTime) {
                PlayAtTime(lTime, uint(src), CurrentSpeed());
                return;
            }
        }
    }
    ShowInfoNotice(tr("Nothing has been recorded since %1.")
                       .arg(QDateTime::fromSecsSinceEpoch(lTime).toString(QStringLiteral("hh:mm:ss"))));
}
