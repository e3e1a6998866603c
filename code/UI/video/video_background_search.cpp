// The worker's searches and the starts of recorded playback. Searches over several
// sources (or channels and sources) query the library on the global thread pool, one
// query per item, wait for all of them and merge the answers in work-list order.
#include <QCoreApplication>
#include <QDateTime>
#include <QList>
#include <QThread>
#include <QTime>
#include <QtConcurrent>
#include <memory>

#include "svc_common_util.h"
#include "client_codes.h"
#include "svc_manager.h"
#include "video_background.h"

namespace {

// Names a path without the file's extension; it goes into each line that Log writes, beside the
// line number passed in.
const char* const kLogSource = "code/UI/video_background";
// The order is a priority: SearchSources reports the first source in this list that has a matching
// record. Each value is also tested as a bit of the source masks the slots receive.
const RECORD_SRC_E kSearchSources[] = {RECORD_SRC_CENTER, RECORD_SRC_DEVICE, RECORD_SRC_BACKUP};
// Added to a day's first second. On a day of 24 hours this gives 23:59:59, the same second as
// DayLast.
const int kDayTagSpan = 86399;

void Log(int level, int line, const QString& text)
{
    Svc()->SysLog(QCoreApplication::applicationPid(), QThread::currentThreadId(), level, kLogSource, line, text);
}

QDate DateOf(N_TIME_T secs)
{
    return QDateTime::fromSecsSinceEpoch(secs).date();
}

// QDateTime works in local time here, as DateOf does on the way back, so a time taken apart by
// DateOf and rebuilt here stays on the same local day.
N_TIME_T DayStart(const QDate& date)
{
    return N_TIME_T(QDateTime(date, QTime(0, 0, 0)).toSecsSinceEpoch());
}

N_TIME_T DayLast(const QDate& date)
{
    return N_TIME_T(QDateTime(date, QTime(23, 59, 59)).toSecsSinceEpoch());
}

// Both ends count. For a span of 100 to 200, a record of 50 to 100 overlaps and one of 50 to 99
// does not.
bool Overlaps(const CRecordBean& r, N_TIME_T begin, N_TIME_T end)
{
    return r.nEnd >= begin && r.nBegin <= end;
}

// One source's answer of a day search.
struct SourceResult {
    int source = 0;
    // Stays 0 if no query was run, so an item without channels counts as an answer with no records
    // and not as a failure.
    int code = 0;
    RECORD_LIST records;
};

// Runs on a pool thread. It reads only its own item and returns its result by value, so parallel
// queries share nothing here but the service. Only the first channel is asked; SearchSources puts
// exactly one into each item.
SourceResult QuerySource(const CSearchRecordInfo& item)
{
    SourceResult r;
    r.source = item.nSource;
    if (item.lstChn.empty()) {
        Log(4, __LINE__, QStringLiteral("Channel list is empty, src[%1]").arg(item.nSource));
        return r;
    }
    r.code = Svc()->AvSearchRecord(item.lstChn.front(), item.nSource, item.nType, item.nBegin, item.nEnd, r.records);
    return r;
}

// One channel's and source's answer of an alarm search.
struct AlarmResult {
    CHN_ID chn = 0;
    int source = 0;
    RECORD_LIST records;
};

AlarmResult QueryAlarmItem(const CSearchRecordInfo& item)
{
    AlarmResult r;
    // The result is keyed by a single channel, so an item must hold exactly one.
    // OnAlarmRecordSearch builds its items that way.
    if (item.lstChn.size() != 1) {
        Log(4, __LINE__, QStringLiteral("Invalid mapped alarm search  channels (%1)").arg(item.lstChn.size()));
        return r;
    }
    r.chn = item.lstChn.front();
    r.source = item.nSource;
    Svc()->AvSearchRecord(r.chn, r.source, item.nType, item.nBegin, item.nEnd, r.records);
    return r;
}

CRecMonthResult QueryMonth(const CRecMonthInfo& item)
{
    CRecMonthResult r;
    Svc()->AvQureryRecordMonthStatus(item, r);
    // Set after the call, so these fields always repeat the request, whatever the library wrote
    // into the result.
    r.lstChn = item.lstChn;
    r.nYear = item.nYear;
    r.nMonth = item.nMonth;
    r.nRequester = item.nRequester;
    return r;
}

// 1 wins over 2, 2 over everything else, any other value becomes 0.
int MergeDay(int merged, int value)
{
    // The order of the sources cannot change the outcome: 2 then 1 gives 1, and so does 1 then 2.
    // A 3 merged with 0 gives 0.
    if (merged == 1 || value == 1)
        return 1;
    if (merged == 2 || value == 2)
        return 2;
    return 0;
}

// The day's searches of one channel over the sources of a set (S1 to S5).
struct DaySearch {
    // Owned here until a caller releases it into a signal; after that the pointer is null and the
    // map must not be touched.
    std::unique_ptr<QMap<RECORD_SRC_E, RECORD_LIST>> map{new QMap<RECORD_SRC_E, RECORD_LIST>()};
    bool failed = false;
    // The value 0 means that no source had a record within the span. Callers test for it before
    // using the source.
    RECORD_SRC_E found = RECORD_SRC_E(0);
};

// Blocks the calling thread until each selected source has answered. A source that answered
// without records gets an empty list in the map, while one that failed gets no entry and sets the
// failed flag.
DaySearch SearchSources(CHN_ID chn, int type, N_TIME_T begin, N_TIME_T end, uint sources)
{
    QList<CSearchRecordInfo> items;
    for (RECORD_SRC_E src : kSearchSources) {
        if (!(sources & uint(src)))
            continue;
        CSearchRecordInfo item;
        item.lstChn = {chn};
        item.nSource = src;
        item.nType = type;
        item.nBegin = begin;
        item.nEnd = end;
        items << item;
    }
    DaySearch day;
    // With no known source bit set the search ends as a success with an empty map, not as a
    // failure.
    if (items.isEmpty())
        return day;
    QFuture<SourceResult> future = QtConcurrent::mapped(items, QuerySource);
    future.waitForFinished();
    for (const SourceResult& r : future.results()) {
        if (r.code != 0)
            day.failed = true;
        else
            day.map->insert(RECORD_SRC_E(r.source), r.records);
    }
    // A second pass in priority order, because the map has its own order. If the centre's records
    // all lie outside the span and the device has one inside it, the device is reported, but the
    // map still carries both lists. A failed source does not keep another one from being found.
    for (RECORD_SRC_E src : kSearchSources) {
        auto it = day.map->constFind(src);
        if (it == day.map->constEnd())
            continue;
        for (const CRecordBean& r : it.value()) {
            if (Overlaps(r, begin, end)) {
                day.found = src;
                return day;
            }
        }
    }
    return day;
}

} // namespace

// Emits finish_recsearch once on either path and returns the source to play from, or 0 when there
// is nothing to play. pFound is written only when a source was found.
int VideoBackground::SearchDay(CHN_ID lChnId, QDate oDate, uint uSrc, int nType, RECORD_LIST* pFound)
{
    DaySearch day = SearchSources(lChnId, nType, DayStart(oDate), DayLast(oDate), uSrc);
    if (day.found == 0) {
        // Code 1 is reported only if nothing was found and at least one source failed. Once a
        // source has records, a failure of another one is not reported.
        emit finish_recsearch(lChnId, day.failed ? 1 : 0, oDate, day.map.release());
        return 0;
    }
    // Must be copied before the map is released into the signal below, as day.map is null from
    // then on.
    if (pFound)
        *pFound = day.map->value(day.found);
    emit finish_recsearch(lChnId, 0, oDate, day.map.release());
    // Tags and locks are searched for the centre only; both slots return at once for other
    // sources. They run after the record result has been sent.
    if (day.found == RECORD_SRC_CENTER) {
        OnSearchOneChnIdTag(lChnId, oDate, RECORD_SRC_CENTER);
        OnSearchOneChnLock(lChnId, oDate, RECORD_SRC_CENTER);
    }
    return day.found;
}

void VideoBackground::OnStartSearch(CHN_ID lChnId, QDate oDate, uint uSrc, int nType)
{
    if (IsDiscarding())
        return;
    SearchDay(lChnId, oDate, uSrc, nType, nullptr);
}

void VideoBackground::OnSearchOneChnIdTag(CHN_ID lChnId, QDate oDate, uint uSrc)
{
    if (IsDiscarding() || uSrc != RECORD_SRC_CENTER)
        return;
    const N_TIME_T begin = DayStart(oDate);
    // The list leaves with the signal whether or not the search succeeded, so the code in ret has
    // to be looked at before the content.
    auto* tags = new RECORDTAG_LIST();
    const int ret
        = Svc()->AvSearchRecordTags(lChnId, RECORD_SRC_CENTER, begin, begin + kDayTagSpan, std::string(), *tags);
    emit finish_tagsearch(ret, oDate, tags);
}

void VideoBackground::OnSearchOneChnLock(CHN_ID lChnId, QDate oDate, uint uSrc)
{
    if (IsDiscarding() || uSrc != RECORD_SRC_CENTER)
        return;
    const N_TIME_T begin = DayStart(oDate);
    auto* locks = new RECORDLOCK_LIST();
    const int ret = Svc()->AvSearchLockedRecord(lChnId, begin, begin + kDayTagSpan, RECORD_SRC_CENTER, *locks);
    emit finish_locksearch(ret, oDate, locks);
}

void VideoBackground::OnStartSearchLocalRec(QList<CHN_ID>* pChns, N_TIME_T lBegin, N_TIME_T lEnd)
{
    // Takes over the list before the discard test, so that the early return frees it too. The
    // other slots with pointer arguments do the same.
    std::unique_ptr<QList<CHN_ID>> chns(pChns);
    if (IsDiscarding())
        return;
    // A null channel list still ends in finish_search, with an empty map.
    auto* result = new std::map<CHN_ID, RECORD_LIST>();
    if (chns) {
        for (CHN_ID chn : *chns) {
            RECORD_LIST records;
            Svc()->AvSearchRecord(chn, RECORD_SRC_LOCAL, RECORD_TYPE_ALL, lBegin, lEnd, records);
            result->insert(std::make_pair(chn, records)); // a repeated channel keeps its first records
        }
    }
    chns.reset();
    emit finish_search(result);
}

void VideoBackground::OnStartSearchPic(QList<CHN_ID>* pChns, N_TIME_T lBegin, N_TIME_T lEnd)
{
    std::unique_ptr<QList<CHN_ID>> chns(pChns);
    if (IsDiscarding())
        return;
    auto* result = new std::map<CHN_ID, SNAP_LIST>();
    // The library's search over several channels takes a std::list, so the QList is copied. A null
    // argument becomes an empty list.
    std::list<CHN_ID> list;
    if (chns)
        list.assign(chns->begin(), chns->end());
    Svc()->AvSearchSnap(list, lBegin, lEnd, *result);
    chns.reset();
    emit finish_search(result);
}

void VideoBackground::OnSearchRecordTags(
    QList<CHN_ID>* pChns, N_TIME_T lBegin, N_TIME_T lEnd, uint uSrc, QString strKeywords)
{
    std::unique_ptr<QList<CHN_ID>> chns(pChns);
    if (IsDiscarding())
        return;
    auto* result = new std::map<CHN_ID, RECORDTAG_LIST>();
    std::list<CHN_ID> list;
    if (chns)
        list.assign(chns->begin(), chns->end());
    Svc()->AvSearchChnsRecTags(list, static_cast<int>(uSrc), lBegin, lEnd, strKeywords.toUtf8().toStdString(), *result);
    for (CHN_ID chn : list)
        (*result)[chn]; // every requested channel has an entry
    chns.reset();
    emit finish_tagsearch(result);
}

void VideoBackground::OnSearchRecordLocks(QList<CHN_ID>* pChns, N_TIME_T lBegin, N_TIME_T lEnd, uint uSrc)
{
    std::unique_ptr<QList<CHN_ID>> chns(pChns);
    if (IsDiscarding())
        return;
    auto* result = new std::map<CHN_ID, RECORDLOCK_LIST>();
    std::list<CHN_ID> list;
    if (chns)
        list.assign(chns->begin(), chns->end());
    Svc()->AvSearchLockedRecord(list, lBegin, lEnd, static_cast<int>(uSrc), *result);
    // As with the tags, operator[] adds an empty list for a channel without an entry and leaves an
    // existing one as it is.
    for (CHN_ID chn : list)
        (*result)[chn];
    chns.reset();
    emit finish_locksearch(result);
}

void VideoBackground::OnAlarmRecordSearch(CSearchRecordInfo* pInfo, uint uSrc)
{
    std::unique_ptr<CSearchRecordInfo> info(pInfo);
    if (IsDiscarding() || !info || info->lstChn.empty())
        return;
    const CSearchRecordInfo request = *info;
    info.reset();
    // One item for each pair of channel and selected source: 3 channels with 2 source bits set
    // give 6 queries. A channel listed twice is asked twice, and its later answer replaces the
    // earlier one.
    QList<CSearchRecordInfo> items;
    for (CHN_ID chn : request.lstChn) {
        for (RECORD_SRC_E src : kSearchSources) {
            if (!(uSrc & uint(src)))
                continue;
            CSearchRecordInfo item;
            item.lstChn = {chn};
            item.nSource = src;
            item.nType = request.nType;
            item.nBegin = request.nBegin;
            item.nEnd = request.nEnd;
            items << item;
        }
    }
    // If the mask selects no source, the empty map is still sent, so the request gets its answer.
    auto* result = new QMap<CHN_ID, QMap<RECORD_SRC_E, RECORD_LIST>>();
    if (!items.isEmpty()) {
        QFuture<AlarmResult> future = QtConcurrent::mapped(items, QueryAlarmItem);
        future.waitForFinished();
        for (const AlarmResult& r : future.results())
            (*result)[r.chn][RECORD_SRC_E(r.source)] = r.records;
    }
    emit finish_alarmrec_search(result);
}

void VideoBackground::OnSearchRecDailyStatus(uint uSrc, CRecMonthInfo* pInfo)
{
    std::unique_ptr<CRecMonthInfo> info(pInfo);
    if (IsDiscarding() || !info)
        return;
    const CRecMonthInfo query = *info;
    info.reset();
    QList<CRecMonthInfo> items;
    for (RECORD_SRC_E src : kSearchSources) {
        if (!(uSrc & uint(src)))
            continue;
        // Each item is the full request with only the source replaced, so the echoed fields are
        // the same in each answer.
        CRecMonthInfo item = query;
        item.nSource = src;
        items << item;
    }
    auto* merged = new CRecMonthResult();
    if (items.isEmpty()) {
        // Nothing to ask: no day has recordings.
        merged->lstChn = query.lstChn;
        merged->nYear = query.nYear;
        merged->nMonth = query.nMonth;
        merged->nRequester = query.nRequester;
        emit finish_rec_dailystatus(merged);
        return;
    }
    QFuture<CRecMonthResult> future = QtConcurrent::mapped(items, QueryMonth);
    future.waitForFinished();
    const QList<CRecMonthResult> results = future.results();
    // There is one result per item and items is not empty here, so first() is valid. nHead is
    // taken from this first source alone; only the days are merged over all of them.
    const CRecMonthResult& first = results.first();
    merged->nHead = first.nHead;
    merged->lstChn = first.lstChn;
    merged->nYear = first.nYear;
    merged->nMonth = first.nMonth;
    merged->nRequester = first.nRequester;
    for (const CRecMonthResult& r : results) {
        // Merges all 32 slots, index 0 to 31. A day with 2 from the centre and 1 from the device
        // ends up as 1.
        for (int d = 0; d < 32; ++d)
            merged->anDay[d] = MergeDay(merged->anDay[d], r.anDay[d]);
    }
    emit finish_rec_dailystatus(merged);
}

// Takes only the channel and the type from the request. The span searched is the whole of oDate,
// and playback is asked to start at that day's first second.
void VideoBackground::OnSearchAndPlayback(CSearchRecordInfo* pInfo, uint uSrc, QDate oDate, N_HWND hWnd, int nSpeed)
{
    std::unique_ptr<CSearchRecordInfo> info(pInfo);
    if (IsDiscarding() || !info || info->lstChn.size() != 1)
        return;
    const CHN_ID chn = info->lstChn.front();
    const int type = info->nType;
    info.reset();
    std::unique_ptr<RECORD_LIST> records(new RECORD_LIST());
    // SearchDay has already sent its result when it returns 0, so nothing more is emitted here and
    // the unused list is freed on return.
    const int found = SearchDay(chn, oDate, uSrc, type, records.get());
    if (found == 0)
        return;
    PlayRecords(chn, records.release(), DayStart(oDate), uint(found), type, hWnd, nSpeed, true);
}

void VideoBackground::OnSmartSearchAndPlayback(
    CHN_ID lChnId, QDate oDate, uint uSrc, N_HWND hWnd, N_BOOL* pArea, int nSensitivity, bool bSmartOnly)
{
    // The array form frees with delete[], so the caller must have allocated the area with new[].
    std::unique_ptr<N_BOOL[]> area(pArea);
    if (IsDiscarding())
        return;
    const N_TIME_T begin = DayStart(oDate);
    const N_TIME_T end = DayLast(oDate);
    std::unique_ptr<QMap<RECORD_SRC_E, RECORD_LIST>> common(new QMap<RECORD_SRC_E, RECORD_LIST>());
    uint source = uSrc;
    // Unless only the smart search is wanted, an ordinary search comes first and picks the source.
    // With bSmartOnly the map stays empty and uSrc is passed on as it came.
    if (!bSmartOnly) {
        DaySearch day = SearchSources(lChnId, RECORD_TYPE_ALL, begin, end, uSrc);
        common = std::move(day.map);
        if (day.found == 0) {
            // Without ordinary records the smart search is skipped, and the request ends with
            // finish_recsearch in place of finish_smartsearch.
            emit finish_recsearch(lChnId, day.failed ? 1 : 0, oDate, common.release());
            return;
        }
        source = uint(day.found);
    }
    auto* smart = new QPair<RECORD_SRC_E, RECORD_LIST>(RECORD_SRC_E(source), RECORD_LIST());
    const int ret = Svc()->AvSmartRecordSearch(
        lChnId, static_cast<int>(source), begin, end, area.get(), nSensitivity, smart->second);
    area.reset();
    // Sent for a failed search as well; both the map and the pair go to the receiver. Only a
    // search that returned 0 goes on to playback, from the start of the day.
    emit finish_smartsearch(lChnId, ret, oDate, common.release(), smart, bSmartOnly);
    if (ret == 0)
        OnPlaySmartRecord(lChnId, begin, source, hWnd);
}

// ---------------------------------------------------------------- playback starts

bool VideoBackground::SeekShortcut(N_HWND hWnd, uint uSrc, N_TIME_T lTime)
{
    // Starts below zero so that a window without a play time fails the test below and gets a full
    // start.
    N_TIME_T current = -1;
    Svc()->AvGetPlayTime(hWnd, current);
    int currentSrc = 0;
    Svc()->AvGetPlaySrc(hWnd, currentSrc);
    // A seek is enough only within the same day and source. If the window is at 10:00 and 15:30 of
    // that day is wanted from the same source, only the time is set; another day or source needs a
    // new AvRecordPlay.
    if (current < 0 || DateOf(current) != DateOf(lTime) || currentSrc != static_cast<int>(uSrc))
        return false;
    // Sends the seek's result itself and returns true even if the seek failed, so a caller must
    // stop here or finish_playback would go out twice.
    emit finish_playback(Svc()->AvSetPlayTime(hWnd, lTime), uSrc);
    return true;
}

void VideoBackground::NoRecord(N_HWND hWnd)
{
    // With m_bSync set the window is stopped without a signal; otherwise nothing is stopped here
    // and only sig_norecord goes out.
    if (m_bSync)
        Svc()->AvStopPlay(hWnd);
    else
        emit sig_norecord();
}

// Owns pRecords from entry on each path. A null list stops the window, a list without a fitting
// record ends in NoRecord, and otherwise the window either seeks or starts anew.
void VideoBackground::PlayRecords(CHN_ID lChnId, RECORD_LIST* pRecords, N_TIME_T lTime, uint uSrc, int nType,
    N_HWND hWnd, int nSpeed, bool bSeekShortcut)
{
    std::unique_ptr<RECORD_LIST> records(pRecords);
    if (!records) {
        Svc()->AvStopPlay(hWnd);
        return;
    }
    const QDate date = DateOf(lTime);
    const N_TIME_T dayBegin = DayStart(date);
    const N_TIME_T dayEnd = DayLast(date);
    const bool forward = CCommonUtil::IsPlayForward(nSpeed) == 1;
    bool fits = false;
    // A record must touch the day and have something left in the direction of play. At 12:00 with
    // a single record of 08:00 to 10:00, forward play finds nothing, while backward play fits
    // because 08:00 lies before 12:00.
    for (const CRecordBean& r : *records) {
        if (Overlaps(r, dayBegin, dayEnd) && (forward ? r.nEnd > lTime : r.nBegin < lTime)) {
            fits = true;
            break;
        }
    }
    if (!fits) {
        records.reset();
        NoRecord(hWnd);
        return;
    }
    if (bSeekShortcut && SeekShortcut(hWnd, uSrc, lTime))
        return;
    CVideoRecordParam param;
    param.lChnId = lChnId;
    param.nDayBegin = dayBegin;
    param.nDayEnd = dayEnd;
    param.nPlayTime = lTime;
    // Moved, not copied, so this has to stay after the check and the seek shortcut. From here on
    // the list behind the pointer must not be read.
    param.lstRecord = std::move(*records);
    param.nSource = static_cast<int>(uSrc);
    param.nType = nType;
    records.reset();
    const int ret = Svc()->AvRecordPlay(hWnd, param);
    // The speed is set only on a playback that has started; finish_playback reports the result
    // either way.
    if (ret == 0)
        Svc()->AvSpeedPlay(hWnd, nSpeed);
    emit finish_playback(ret, uSrc);
}

void VideoBackground::OnPlayback(
    CHN_ID lChnId, RECORD_LIST* pRecords, N_TIME_T lTime, uint uSrc, int nType, N_HWND hWnd, int nSpeed)
{
    if (IsDiscarding()) {
        delete pRecords;
        return;
    }
    PlayRecords(lChnId, pRecords, lTime, uSrc, nType, hWnd, nSpeed, true);
}

void VideoBackground::OnPlayback(CHN_ID lChnId, RECORD_LIST* pRecords, N_TIME_T lTime, N_HWND hWnd, int nSpeed)
{
    if (IsDiscarding()) {
        delete pRecords;
        return;
    }
    // This overload stands for device recordings of all types and turns the seek shortcut off, so
    // a fitting request always starts a new playback.
    PlayRecords(lChnId, pRecords, lTime, RECORD_SRC_DEVICE, RECORD_TYPE_ALL, hWnd, nSpeed, false);
}

void VideoBackground::OnPlaybackSmart(CHN_ID lChnId, RECORD_LIST* pRecords, N_TIME_T lTime, uint uSrc, N_HWND hWnd)
{
    std::unique_ptr<RECORD_LIST> records(pRecords);
    if (IsDiscarding())
        return;
    // The list serves only this check and is freed before playback starts. Smart play takes no
    // speed, so only the forward rule applies: some record must end after lTime.
    bool fits = false;
    if (records) {
        for (const CRecordBean& r : *records) {
            if (r.nEnd > lTime) {
                fits = true;
                break;
            }
        }
    }
    records.reset();
    if (!fits) {
        NoRecord(hWnd);
        return;
    }
    OnPlaySmartRecord(lChnId, lTime, uSrc, hWnd);
}

void VideoBackground::OnPlaySmartRecord(CHN_ID lChnId, N_TIME_T lTime, uint uSrc, N_HWND hWnd)
{
    if (IsDiscarding())
        return;
    if (SeekShortcut(hWnd, uSrc, lTime))
        return;
    const QDate date = DateOf(lTime);
    CVideoRecordParam param;
    param.lChnId = lChnId;
    param.nDayBegin = DayStart(date);
    param.nDayEnd = DayLast(date);
    param.nPlayTime = lTime;
    param.nSource = static_cast<int>(uSrc);
    param.nType = RECORD_TYPE_ALL;
    // Marks the request as smart play. No record list is filled in, unlike in PlayRecords.
    param.nSmart = 1;
    const int ret = Svc()->AvRecordPlay(hWnd, param);
    // Sent only after a new start that succeeded; the seek shortcut above returns without it.
    if (ret == 0)
        emit finish_smartplay(0);
    emit finish_playback(ret, uSrc);
}

void VideoBackground::OnPlayback(CRecordBean* pRecord, N_HWND hWnd, int nSpeed)
{
    std::unique_ptr<CRecordBean> record(pRecord);
    if (IsDiscarding() || !record)
        return;
    const bool forward = CCommonUtil::IsPlayForward(nSpeed) == 1;
    CVideoRecordParam param;
    param.lChnId = record->lChnId;
    // The record's own bounds take the place of the day's. A record of 100 to 400 is played from
    // 100 forwards and from 400 backwards.
    param.nDayBegin = record->nBegin;
    param.nDayEnd = record->nEnd;
    param.nPlayTime = forward ? record->nBegin : record->nEnd;
    param.lstRecord.push_back(*record);
    param.nSource = record->nSource;
    param.nType = record->nType;
    // Kept for the signal, because the record is freed before the player is called.
    const CHN_ID chn = record->lChnId;
    record.reset();
    const int ret = Svc()->AvRecordPlay(hWnd, param);
    if (ret == 0)
        Svc()->AvSpeedPlay(hWnd, nSpeed);
    emit finish_fileplayback(chn, ret);
}
