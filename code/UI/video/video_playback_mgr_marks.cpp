// Tags, locks, clip and lock marks, smart search.
#include <QDateTime>
#include <algorithm>
#include <memory>

#include "log_util.h"
#include "svc_manager.h"
#include "video_play_status_bean.h"
#include "video_playback_mgr.h"
#include "video_playback_mgr_util.h"

using namespace PlaybackMgrUtil;

namespace {

// Enters item before the first element with a strictly greater key, so equal keys
// keep their order of arrival.
template <typename List, typename Key>
void InsertStable(List& list, const typename List::value_type& item, Key key)
{
    // The search needs a list already ordered by the same key, so a cached day must be sorted
    // before anything is entered here. With keys 10, 20, 20, 30 a new 20 goes in front of the 30.
    const auto pos = std::upper_bound(list.begin(), list.end(), item,
        [&key](const typename List::value_type& a, const typename List::value_type& b) { return key(a) < key(b); });
    list.insert(pos, item);
}

N_TIME_T TagKey(const CPlaybackTagInfo& tag)
{
    return tag.nTime;
}

N_TIME_T LockKey(const CPlaybackLockInfo& lock)
{
    return lock.nBegin;
}

// Orders by time alone. List sort is stable, so tags of the same second stay in the order the
// worker delivered them, which matches how InsertStable treats equal keys.
void SortTags(RECORDTAG_LIST& list)
{
    list.sort([](const CPlaybackTagInfo& a, const CPlaybackTagInfo& b) { return a.nTime < b.nTime; });
}

void SortLocks(RECORDLOCK_LIST& list)
{
    list.sort([](const CPlaybackLockInfo& a, const CPlaybackLockInfo& b) { return a.nBegin < b.nBegin; });
}

} // namespace

// ---------------------------------------------------------------- tag and lock queries

void VideoPlaybackMgr::QueryTags(const QDate& oDate, RECORDTAG_LIST& lstTags)
{
    // The date is taken over even when no channel is set, so GetDate() follows the page although
    // nothing is searched.
    m_oPlayDate = oDate;
    lstTags.clear();
    if (m_lChnId < 0)
        return;
    // A cached day is answered at once through lstTags. On a miss lstTags stays empty and the tags
    // come later with refresh_recordTags, so a caller must not read an empty list as a day without
    // tags.
    const auto it = m_mapTags.constFind(oDate);
    if (it != m_mapTags.constEnd()) {
        lstTags = it.value();
        emit reset_panel();
        return;
    }
    emit search_tags(m_lChnId, oDate, uint(RECORD_SRC_CENTER));
}

// Works like QueryTags on the lock cache: a hit fills lstLocks and resets the panel, a miss
// returns an empty list and asks the worker, for the center source only.
void VideoPlaybackMgr::QueryLocks(const QDate& oDate, RECORDLOCK_LIST& lstLocks)
{
    m_oPlayDate = oDate;
    lstLocks.clear();
    if (m_lChnId < 0)
        return;
    const auto it = m_mapLocks.constFind(oDate);
    if (it != m_mapLocks.constEnd()) {
        lstLocks = it.value();
        emit reset_panel();
        return;
    }
    emit search_locks(m_lChnId, oDate, uint(RECORD_SRC_CENTER));
}

// Goes to the worker without looking in the cache and without touching m_oPlayDate; channel and
// source are the caller's and need not be those of the pane.
void VideoPlaybackMgr::SearchDayTags(CHN_ID lChnId, const QDate& oDate, uint uSrc)
{
    emit search_tags(lChnId, oDate, uSrc);
}

void VideoPlaybackMgr::SearchDayLocks(CHN_ID lChnId, const QDate& oDate, uint uSrc)
{
    emit search_locks(lChnId, oDate, uSrc);
}

void VideoPlaybackMgr::OnFinishTagSearch(int lRet, QDate oDate, RECORDTAG_LIST* pResult)
{
    std::unique_ptr<RECORDTAG_LIST> result(pResult);
    // A failed search ends here silently: the cached day, the play date and the pages all keep
    // what they had.
    if (m_dropping || lRet != 0)
        return;
    // Success without a list counts as a day with no tags. The empty list is cached too, so the
    // next QueryTags for that date is a hit and does not search again.
    if (!result)
        result.reset(new RECORDTAG_LIST());
    SortTags(*result);
    // The cache takes its own copy before the signal goes out, because pages receive the list by
    // non-const reference and could change it.
    m_mapTags.insert(oDate, *result);
    m_oPlayDate = oDate;
    emit refresh_recordTags(oDate, *result, m_nWndId);
}

void VideoPlaybackMgr::OnFinishLockSearch(int lRet, QDate oDate, RECORDLOCK_LIST* pResult)
{
    std::unique_ptr<RECORDLOCK_LIST> result(pResult);
    if (m_dropping)
        return;
    if (!result)
        result.reset(new RECORDLOCK_LIST());
    // Unlike the tag search, a failure still reaches the pages, as an empty list that clears what
    // they show. It is not cached, so the next QueryLocks asks the worker again unless an older
    // list is held for that date.
    if (lRet == 0) {
        SortLocks(*result);
        m_mapLocks.insert(oDate, *result);
    } else {
        result->clear();
    }
    m_oPlayDate = oDate;
    emit refresh_recordLocks(oDate, *result, m_nWndId);
}

// ---------------------------------------------------------------- tags

void VideoPlaybackMgr::AddTag(const CPlaybackTagInfo& oTag, uint uSrc)
{
    // The signal is queued, so the worker gets a heap copy that outlives the caller's tag. It
    // comes back through OnFinishAddTag, which frees it.
    emit add_tag(new CPlaybackTagInfo(oTag), uSrc);
}

void VideoPlaybackMgr::OnFinishAddTag(int lRet, QDate oDate, CPlaybackTagInfo* pTagInfo)
{
    std::unique_ptr<CPlaybackTagInfo> tag(pTagInfo);
    if (m_dropping || !tag)
        return;
    if (lRet != 0) {
        ShowCodeNotice(lRet);
        return;
    }
    CPlaybackTagInfo copy = *tag;
    auto it = m_mapTags.find(oDate);
    if (it == m_mapTags.end())
        it = m_mapTags.insert(oDate, RECORDTAG_LIST{copy});
    else
        InsertStable(it.value(), copy, TagKey);
    // Pages get a copy of the day's list, not the cached one, since both signals pass non-const
    // references. The single tag is announced first, then the whole day.
    RECORDTAG_LIST list = it.value();
    emit add_taginfo(copy, m_nWndId);
    emit refresh_recordTags(oDate, list, m_nWndId);
}

void VideoPlaybackMgr::ModifyOrDelTag(const CPlaybackTagInfo& oTag, bool bDel, bool bNoDate)
{
    emit modify_del_tag(new CPlaybackTagInfo(oTag), bDel, bNoDate);
}

void VideoPlaybackMgr::OnFinishModifyDelTag(int lRet, QDate oDate, CPlaybackTagInfo* pTagInfo, bool bDel)
{
    std::unique_ptr<CPlaybackTagInfo> tag(pTagInfo);
    if (m_dropping || !tag)
        return;
    if (lRet != 0) {
        ShowCodeNotice(lRet);
        return;
    }
    // Only a cached day can be corrected. Without one there is nothing to show again, so the pages
    // get no refresh, just a log line.
    const auto cached = m_mapTags.constFind(oDate);
    if (cached == m_mapTags.constEnd()) {
        UI_LOG(3, "modify del tag not find in map");
        return;
    }
    RECORDTAG_LIST list = cached.value();
    // strKey identifies the tag; time and name may be the very values that were edited, so they
    // cannot be used to find it. If no key matches, the list goes back unchanged and the pages are
    // still refreshed.
    const auto it = std::find_if(
        list.begin(), list.end(), [&tag](const CPlaybackTagInfo& t) { return t.strKey == tag->strKey; });
    if (it != list.end()) {
        if (bDel) {
            list.erase(it);
        } else {
            it->lChnId = tag->lChnId;
            it->strKey = tag->strKey;
            it->nTime = tag->nTime;
            it->strName = tag->strName;
        }
    }
    m_mapTags.insert(oDate, list);
    emit refresh_recordTags(oDate, list, m_nWndId);
}

// The overload without a date leaves the per-date cache alone and only passes the tag on, so a
// page showing a search result can update its own row.
void VideoPlaybackMgr::OnFinishModifyDelTag(int lRet, CPlaybackTagInfo* pTagInfo, bool bDel)
{
    std::unique_ptr<CPlaybackTagInfo> tag(pTagInfo);
    if (m_dropping || !tag)
        return;
    if (lRet != 0) {
        ShowCodeNotice(lRet);
        return;
    }
    CPlaybackTagInfo copy = *tag;
    emit finish_tag_modify(copy, bDel);
}

void VideoPlaybackMgr::SearchTags(
    const QList<CHN_ID>& lstChn, uint uSrc, N_TIME_T lBegin, N_TIME_T lEnd, const QString& strKeywords)
{
    emit search_tags(new QList<CHN_ID>(lstChn), lBegin, lEnd, uSrc, strKeywords);
}

void VideoPlaybackMgr::OnFinishTagsSearch(std::map<CHN_ID, RECORDTAG_LIST>* pResult)
{
    std::unique_ptr<std::map<CHN_ID, RECORDTAG_LIST>> result(pResult);
    if (m_dropping)
        return;
    // Pages are answered even when no result arrived: they get an empty map, so a search that
    // found nothing still ends for them.
    std::map<CHN_ID, RECORDTAG_LIST> copy;
    if (result)
        copy = *result;
    // The worker's map is freed before sorting and delivery, so two full copies are not held while
    // the pages work.
    result.reset();
    for (auto& entry : copy)
        SortTags(entry.second);
    emit refresh_recordTags(copy);
}

// ---------------------------------------------------------------- locks

void VideoPlaybackMgr::AddLock(const CPlaybackLockInfo& oLock)
{
    emit add_lock(new CPlaybackLockInfo(oLock));
}

void VideoPlaybackMgr::OnFinishAddLock(int lRet, CPlaybackLockInfo* pLockInfo)
{
    std::unique_ptr<CPlaybackLockInfo> lock(pLockInfo);
    if (m_dropping || !lock)
        return;
    if (lRet != 0) {
        ShowCodeNotice(lRet);
        return;
    }
    CPlaybackLockInfo copy = *lock;
    const QDate last = LocalDate(copy.nEnd);
    // A lock is entered under each local date it touches: one from 23:30 on the 1st to 00:30 on
    // the 2nd goes into both days, with a refresh for each. The isValid() test matters because
    // adding days to an invalid QDate gives an invalid date again, and the loop would not end.
    for (QDate d = LocalDate(copy.nBegin); d.isValid() && d <= last; d = d.addDays(1)) {
        auto it = m_mapLocks.find(d);
        if (it == m_mapLocks.end())
            it = m_mapLocks.insert(d, RECORDLOCK_LIST{copy});
        else
            InsertStable(it.value(), copy, LockKey);
        RECORDLOCK_LIST list = it.value();
        emit refresh_recordLocks(d, list, m_nWndId);
    }
    // Sent once after the loop, however many days the lock covers, so pages hear of the lock
    // itself after the day lists have been refreshed.
    emit add_lockinfo(copy, m_nWndId);
}

void VideoPlaybackMgr::DelLock(const CPlaybackLockInfo& oLock)
{
    emit del_lock(new CPlaybackLockInfo(oLock));
}

void VideoPlaybackMgr::OnFinishDelLock(int lRet, CPlaybackLockInfo* pLockInfo)
{
    std::unique_ptr<CPlaybackLockInfo> lock(pLockInfo);
    if (m_dropping || !lock)
        return;
    if (lRet != 0) {
        ShowCodeNotice(lRet);
        return;
    }
    const QDate last = LocalDate(lock->nEnd);
    for (QDate d = LocalDate(lock->nBegin); d.isValid() && d <= last; d = d.addDays(1)) {
        const auto it = m_mapLocks.find(d);
        if (it != m_mapLocks.end()) {
            RECORDLOCK_LIST& list = it.value();
            // Compares whole locks with their operator==, as there is no key lookup as for tags,
            // and removes at most one equal entry per day.
            const auto found = std::find(list.begin(), list.end(), *lock);
            if (found != list.end())
                list.erase(found);
        }
        // A new copy for each day: the signal passes a non-const reference, and *lock must stay
        // unchanged because the next round compares against it.
        CPlaybackLockInfo copy = *lock;
        emit finish_del_lock(m_nWndId, copy);
    }
}

void VideoPlaybackMgr::SearchLocks(const QList<CHN_ID>& lstChn, uint uSrc, N_TIME_T lBegin, N_TIME_T lEnd)
{
    emit search_locks(new QList<CHN_ID>(lstChn), lBegin, lEnd, uSrc);
}

void VideoPlaybackMgr::OnFinishLockSearch(std::map<CHN_ID, RECORDLOCK_LIST>* pResult)
{
    std::unique_ptr<std::map<CHN_ID, RECORDLOCK_LIST>> result(pResult);
    if (m_dropping)
        return;
    std::map<CHN_ID, RECORDLOCK_LIST> copy;
    if (result)
        copy = *result;
    result.reset();
    for (auto& entry : copy)
        SortLocks(entry.second);
    emit refresh_recordLocks(copy);
}

// ---------------------------------------------------------------- clip and lock marks

void VideoPlaybackMgr::CancelCutMark()
{
    // Harmless without a pending mark, so ApplyPlayStatus and RecordLock call it without checking
    // first. The begin is cleared before the signal, so a slot that asks GetCutBegin() already
    // gets -1.
    m_lCutBegin = -1;
    if (m_pStatus)
        m_pStatus->SetClipping(false);
    emit resetDownloadStatus(m_nWndId);
}

void VideoPlaybackMgr::CancelLockMark()
{
    if (m_pStatus)
        m_pStatus->SetLocking(false);
    emit setBtnLockStatus(false);
    m_lLockBegin = -1;
    // The -1 tells pages that no lock begin is pending, the same value GetLockBegin() then
    // returns.
    emit setRecordLockBeginTime(-1, m_nWndId);
}

// Called twice per clip: the start call stores the begin, the end call pairs it with the current
// time and emits record_cut. With bUseTime the caller supplies the time, otherwise it is read from
// the player.
void VideoPlaybackMgr::RecordCut(bool bStart, bool bCancel, bool bUseTime, N_TIME_T lTime)
{
    if (bCancel) {
        CancelCutMark();
        return;
    }
    N_TIME_T time = lTime;
    // A failed read leaves before any state changes, so a begin that is already set survives and
    // the user can try the end again.
    if (!bUseTime && !ReadPlayTime(time)) {
        ShowInfoNotice(tr("Failed to get playing time."));
        return;
    }
    if (m_pStatus)
        m_pStatus->SetClipping(bStart);
    if (bStart) {
        // Only one kind of mark can be pending; starting a clip drops an open lock, and RecordLock
        // does the reverse.
        CancelLockMark();
        m_lCutBegin = time;
        emit setDownloadBeginTime(time, m_nWndId);
        return;
    }
    // The begin is taken out and cleared before the checks, so the mark is used up even when the
    // parameters turn out invalid, and a slot of the following signals sees no pending clip.
    const N_TIME_T begin = m_lCutBegin;
    m_lCutBegin = -1;
    emit resetDownloadStatus(m_nWndId);
    const CHN_ID chn = m_pStatus ? m_pStatus->status.lChnId : -1;
    // The user may seek backwards between the two calls, so the ends are ordered: begin 1000 and
    // end 940 give record_cut(940, 1000). A missing begin, channel or time gives the notice
    // instead. The channel comes from the play status, so without a status object no clip is made.
    if (begin != -1 && chn != -1 && time != -1)
        emit record_cut(std::min(begin, time), std::max(begin, time));
    else
        ShowInfoNotice(tr("Invalid parameters."));
}

// Same two-step scheme as RecordCut, with the lock mark and record_Lock; cancelling needs no play
// time and therefore comes before the read.
void VideoPlaybackMgr::RecordLock(bool bStart, bool bCancel, bool bUseTime, N_TIME_T lTime)
{
    if (bCancel) {
        CancelLockMark();
        return;
    }
    N_TIME_T time = lTime;
    if (!bUseTime && !ReadPlayTime(time)) {
        ShowInfoNotice(tr("Failed to get playing time."));
        return;
    }
    if (m_pStatus)
        m_pStatus->SetLocking(bStart);
    if (bStart) {
        CancelCutMark();
        m_lLockBegin = time;
        emit setRecordLockBeginTime(time, m_nWndId);
        return;
    }
    // An end call without a start finds -1 here and ends in the notice, not in a lock reaching
    // from -1 to the present position.
    const N_TIME_T begin = m_lLockBegin;
    m_lLockBegin = -1;
    emit setRecordLockBeginTime(-1, m_nWndId);
    const CHN_ID chn = m_pStatus ? m_pStatus->status.lChnId : -1;
    if (begin != -1 && chn != -1 && time != -1)
        emit record_Lock(std::min(begin, time), std::max(begin, time));
    else
        ShowInfoNotice(tr("Invalid parameters."));
}

// ---------------------------------------------------------------- smart search

void VideoPlaybackMgr::SmartSearch(
    CHN_ID lChnId, uint uSrc, const QDate& oDate, N_BOOL* pArea, int nSensitivity, bool bSmartOnly)
{
    // Leaving record-file mode keeps ApplyPlayStatus from starting the slider timer, which would
    // measure against the span in m_oRecFile.
    m_bRecFileMode = false;
    NotePlayRequest();
    // OnFinishSmartPlay compares against this type later, so it has to be set with the request.
    m_lRecordType = RECORD_TYPE_SMART;
    // The worker reads its own copy of the grid and frees it; the pane may redraw its area meanwhile.
    N_BOOL* cells = nullptr;
    // The grid must hold at least kSmartCells entries. A null grid is passed on as null and not
    // replaced by an empty one.
    if (pArea) {
        cells = new N_BOOL[kSmartCells];
        std::copy(pArea, pArea + kSmartCells, cells);
    }
    emit record_smartsearch(lChnId, oDate, uSrc, m_hPlayWnd, cells, nSensitivity, bSmartOnly);
}

void VideoPlaybackMgr::OnFinishSmartSearch(CHN_ID lChnId, int lRet, QDate oDate,
    QMap<RECORD_SRC_E, RECORD_LIST>* pComResult, QPair<RECORD_SRC_E, RECORD_LIST>* pSmartResult, bool bSmartOnly)
{
    std::unique_ptr<QMap<RECORD_SRC_E, RECORD_LIST>> comResult(pComResult);
    std::unique_ptr<QPair<RECORD_SRC_E, RECORD_LIST>> smartResult(pSmartResult);
    if (m_dropping)
        return;
    // Channel and date are taken over before the result code is checked, so after a failed search
    // the manager already stands on the new channel and date.
    m_lChnId = lChnId;
    m_oPlayDate = oDate;
    if (lRet != 0) {
        emit set_err_msg(lRet);
        return;
    }
    QMap<RECORD_SRC_E, RECORD_LIST> common;
    // A smart-only search brings no common records, so those cached for the date are used as the
    // base. If none are cached, the map stays empty and the pages are refreshed with no records at
    // all.
    if (bSmartOnly) {
        const auto it = m_mapRecords.constFind(oDate);
        if (it != m_mapRecords.constEnd())
            common = it.value();
        else
            UI_LOG(4, QStringLiteral("fail find common record(date: %1)").arg(oDate.toString("dd.MM.yyyy")));
    } else {
        // The cache is keyed by date without a channel, so all days go before the new one enters;
        // older days could belong to another channel.
        m_mapRecords.clear();
        if (comResult)
            common = *comResult;
        m_mapRecords.insert(oDate, common);
    }
    if (smartResult) {
        // Smart records are appended only to the local map, after it was cached. The cache keeps
        // just the common records, so repeated smart-only searches do not pile up earlier hits.
        // Results for a source without common records are logged and left out.
        auto entry = common.find(smartResult->first);
        if (entry != common.end()) {
            RECORD_LIST& list = entry.value();
            list.insert(list.end(), smartResult->second.begin(), smartResult->second.end());
        } else {
            UI_LOG(4, QStringLiteral("fail find related src record(date: %1, src: %2)")
                          .arg(oDate.toString("dd.MM.yyyy"))
                          .arg(int(smartResult->first)));
        }
    }
    QDate date = oDate;
    emit refresh_record(date, &common, m_nWndId);
}

void VideoPlaybackMgr::OnFinishSmartPlay(int lRet)
{
    if (m_dropping)
        return;
    // Success is reported only while the smart type is still set; a result arriving after the type
    // has changed is ignored, and so is a failure.
    if (lRet == 0 && m_lRecordType == RECORD_TYPE_SMART)
        emit smartplay_success();
}

// Checks the cached records before bothering the worker. An unknown channel, date or source only
// gets a log line; sig_norecord is kept for a known list in which nothing ends after lTime.
void VideoPlaybackMgr::PlaySmartRecord(N_TIME_T lTime, uint uSrc)
{
    NotePlayRequest();
    if (m_lChnId < 0) {
        UI_LOG(3, QStringLiteral("Invalid Chn [%1]").arg(m_lChnId));
        return;
    }
    const QDate date = LocalDate(lTime);
    const auto it = m_mapRecords.constFind(date);
    if (it == m_mapRecords.constEnd()) {
        UI_LOG(3, QStringLiteral("smart record can't find (date = %1).")
                      .arg(QDateTime::fromSecsSinceEpoch(lTime).toString()));
        return;
    }
    const auto list = it.value().constFind(RECORD_SRC_E(uSrc));
    if (list == it.value().constEnd()) {
        UI_LOG(3, QStringLiteral("smart record can't find (src = %1).").arg(uSrc));
        return;
    }
    for (const CRecordBean& r : list.value()) {
        // Only the end is compared, so a time in a gap is accepted: with records 100-200 and
        // 300-400, 250 passes because of the second one. At 400 none passes, as the end itself
        // does not count.
        if (r.nEnd > lTime) {
            emit play_smartrecord(m_lChnId, lTime, uSrc, m_hPlayWnd);
            return;
        }
    }
    emit sig_norecord();
}
