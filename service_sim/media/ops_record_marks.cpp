// Tags and locked ranges of recordings, kept in memory for the life of the site. The
// site's demo tags and locks join them at the first search.
#include <QDate>
#include <QDateTime>
#include <QMutex>
#include <QMutexLocker>
#include <algorithm>
#include <string>

#include "service_private.h"
#include "sim_recordings.h"
#include "svc_manager.h"

namespace {

// Counted by Utf8Length, not in bytes. ValidTagName accepts a name of exactly 12 and refuses one
// of 13 or an empty one.
const size_t kTagNameMax = 12; // characters
// Remarks may be empty, unlike tag names, because AvAddRecordLock tests only this upper limit.
const size_t kLockRemarksMax = 20;

// The one store that the calls below share. Each of them takes mutex before touching the other
// fields. The locks stay sorted by nBegin, which LocksOf relies on for its result order. The tags
// stand in the order they were added, and TagsOf sorts its own copy.
struct RecordMarks {
    QMutex mutex;
    RECORDTAG_LIST tags;
    RECORDLOCK_LIST locks;
    // User tags and demo tags draw from the same counter, so their keys can't collide: if a user
    // adds T1 before the first search, the demo tags start at T2.
    long long nextTag = 1;
    long long nextLock = 1;
    bool demo = false; // the demo marks have been added
};

// The function-local static is built on the first call, and C++ makes that safe between threads.
// The mutex inside it still has to be locked by the caller.
RecordMarks& Marks()
{
    static RecordMarks marks;
    return marks;
}

// Counts UTF-16 units, as QString does: an umlaut is two bytes in UTF-8 but counts as 1, while a
// character beyond the basic plane, such as most emoji, counts as 2.
size_t Utf8Length(const std::string& text)
{
    return static_cast<size_t>(QString::fromStdString(text).size());
}

// Built before the call does its work, so for AvAddChnTag the key shown is the one the caller
// passed in, not the one about to be assigned.
std::string TagArgs(const CPlaybackTagInfo& tag, int source)
{
    return "chn=" + std::to_string(tag.lChnId) + " key=" + tag.strKey + " time=" + std::to_string(tag.nTime)
        + " name=" + tag.strName + " source=" + std::to_string(source);
}

std::string LockArgs(const CPlaybackLockInfo& lock)
{
    return "chn=" + std::to_string(lock.lChnId) + " id=" + lock.strId + " source=" + std::to_string(lock.uSource) + " "
        + std::to_string(lock.nBegin) + "-" + std::to_string(lock.nEnd);
}

bool ValidTagName(const std::string& name)
{
    return !name.empty() && Utf8Length(name) <= kTagNameMax;
}

} // namespace

// Puts the store back to its initial state. Keys and ids start again at T1 and L1, so those handed
// out earlier may later name other entries. With demo false again, the next search that reaches
// EnsureDemoMarks adds the demo marks anew.
void SimClearRecordMarks()
{
    RecordMarks& marks = Marks();
    QMutexLocker lock(&marks.mutex);
    marks.tags.clear();
    marks.locks.clear();
    marks.nextTag = 1;
    marks.nextLock = 1;
    marks.demo = false;
}

// Checks run from forced result through source and parameters to the right on the channel, and
// only then is the store touched. A refused call therefore uses up no key and leaves tag and key
// as they were.
int CServiceManager::AvAddChnTag(CPlaybackTagInfo& tag, int source, std::string& key)
{
    SimCallScope call(d, "AvAddChnTag", TagArgs(tag, source));
    if (call.Forced())
        return call.Result();
    // An exact comparison, where the searches test a bit: a source that combines the centre with
    // another flag is refused here but accepted there.
    if (source != RECORD_SRC_CENTER)
        return call.Done(SVC_ERR_NOT_SUPPORTED);
    if (tag.lChnId <= 0 || tag.nTime < 0 || !ValidTagName(tag.strName))
        return call.Done(SVC_ERR_INVALID_PARAM);
    if (const int refused = call.Denied(tag.lChnId))
        return call.Done(refused);
    RecordMarks& marks = Marks();
    QMutexLocker lock(&marks.mutex);
    const std::string newKey = "T" + std::to_string(marks.nextTag++);
    // Source and key are set before the push_back, so the stored copy and the caller's tag both
    // carry them.
    tag.nSource = RECORD_SRC_CENTER;
    tag.strKey = newKey;
    key = newKey;
    marks.tags.push_back(tag);
    return call.Done(SVC_OK);
}

// The tag is found by strKey alone and only its name changes. Channel and time in the caller's tag
// are ignored.
int CServiceManager::AvModifyTagName(CPlaybackTagInfo& tag, int source)
{
    SimCallScope call(d, "AvModifyTagName", TagArgs(tag, source));
    if (call.Forced())
        return call.Result();
    if (source != RECORD_SRC_CENTER)
        return call.Done(SVC_ERR_NOT_SUPPORTED);
    if (!ValidTagName(tag.strName))
        return call.Done(SVC_ERR_INVALID_PARAM);
    RecordMarks& marks = Marks();
    // Held from the lookup to the change, so that no other call can erase the entry while the
    // iterator points at it.
    QMutexLocker lock(&marks.mutex);
    auto it = std::find_if(
        marks.tags.begin(), marks.tags.end(), [&](const CPlaybackTagInfo& t) { return t.strKey == tag.strKey; });
    if (it == marks.tags.end())
        return call.Done(SVC_ERR_NOT_FOUND);
    // The right is checked on the stored tag's channel, since the caller's lChnId need not match
    // the key. That is why the lookup has to come first.
    if (const int refused = call.Denied(it->lChnId))
        return call.Done(refused);
    it->strName = tag.strName;
    return call.Done(SVC_OK);
}

// Finds the tag as AvModifyTagName does, by key, and asks for the right on the stored channel
// before erasing.
int CServiceManager::AvDeleteTag(CPlaybackTagInfo& tag, int source)
{
    SimCallScope call(d, "AvDeleteTag", TagArgs(tag, source));
    if (call.Forced())
        return call.Result();
    if (source != RECORD_SRC_CENTER)
        return call.Done(SVC_ERR_NOT_SUPPORTED);
    RecordMarks& marks = Marks();
    QMutexLocker lock(&marks.mutex);
    auto it = std::find_if(
        marks.tags.begin(), marks.tags.end(), [&](const CPlaybackTagInfo& t) { return t.strKey == tag.strKey; });
    if (it == marks.tags.end())
        return call.Done(SVC_ERR_NOT_FOUND);
    if (const int refused = call.Denied(it->lChnId))
        return call.Done(refused);
    marks.tags.erase(it);
    return call.Done(SVC_OK);
}

int CServiceManager::AvAddRecordLock(CPlaybackLockInfo& lockInfo)
{
    SimCallScope call(d, "AvAddRecordLock", LockArgs(lockInfo));
    if (call.Forced())
        return call.Result();
    // The range must have a length: 100-101 passes, 100-100 is refused.
    if (lockInfo.lChnId <= 0 || lockInfo.nBegin < 0 || lockInfo.nBegin >= lockInfo.nEnd
        || Utf8Length(lockInfo.strRemarks) > kLockRemarksMax)
        return call.Done(SVC_ERR_INVALID_PARAM);
    if (const int refused = call.Denied(lockInfo.lChnId))
        return call.Done(refused);
    RecordMarks& marks = Marks();
    QMutexLocker lock(&marks.mutex);
    lockInfo.strId = "L" + std::to_string(marks.nextLock++);
    // Finds the first lock that starts later, so the new one goes behind those with an equal
    // start. With starts 100, 200, 300, a new 200 lands just before 300; with no later start it
    // goes to the end. This keeps the list sorted.
    auto at = std::find_if(
        marks.locks.begin(), marks.locks.end(), [&](const CPlaybackLockInfo& l) { return l.nBegin > lockInfo.nBegin; });
    marks.locks.insert(at, lockInfo);
    return call.Done(SVC_OK);
}

int CServiceManager::AvDeleteReordLock(CPlaybackLockInfo& lockInfo)
{
    SimCallScope call(d, "AvDeleteReordLock", LockArgs(lockInfo));
    if (call.Forced())
        return call.Result();
    RecordMarks& marks = Marks();
    QMutexLocker lock(&marks.mutex);
    // Matches through the equality operator of CPlaybackLockInfo, so that operator decides which
    // fields the caller must fill in, unlike the tags, which are matched by key.
    auto it = std::find(marks.locks.begin(), marks.locks.end(), lockInfo);
    if (it == marks.locks.end())
        return call.Done(SVC_ERR_NOT_FOUND);
    if (const int refused = call.Denied(it->lChnId))
        return call.Done(refused);
    marks.locks.erase(it);
    return call.Done(SVC_OK);
}

namespace {


// Compares the start only. It must agree with the order AvAddRecordLock keeps, as upper_bound
// needs a list sorted by the same rule.
bool LockBefore(const CPlaybackLockInfo& a, const CPlaybackLockInfo& b)
{
    return a.nBegin < b.nBegin;
}

// Adds the demo marks once (marks.mutex held): three tags a day over the last 30 days and
// two locks, one across midnight, on channels 1 and 2 of each recorder and camera.
void EnsureDemoMarks(CServiceManagerPrivate* d, RecordMarks& marks)
{
    if (marks.demo)
        return;
    // Set even when there turn out to be no playable channels. Channels that appear later get no
    // demo marks until SimClearRecordMarks resets the flag.
    marks.demo = true;
    // Today comes from the simulation's clock, not the host's, and is taken as a local date, like
    // the times built from it below.
    const QDate today = QDateTime::fromSecsSinceEpoch(d->clock.Now()).date();
    static const char* const kNames[3] = {"Entrance", "Delivery", "Patrol"};
    for (const SimPlayable& ch : SimPlayableChannels(d->store)) {
        if (ch.number > 2)
            continue;
        for (int ago = kRecordedDays - 1; ago >= 0; --ago) {
            // No tags on the day without recordings. With 30 days and that day among them, a
            // channel gets 29 times 3, or 87 tags.
            if (ago == kDayWithoutRecords)
                continue;
            const QDate day = today.addDays(-ago);
            const QTime times[3] = {QTime(9, 0), QTime(12, 5), QTime(15, 30)};
            for (int k = 0; k < 3; ++k) {
                CPlaybackTagInfo tag;
                tag.lChnId = ch.chn;
                tag.strKey = "T" + std::to_string(marks.nextTag++);
                tag.nTime = N_TIME_T(QDateTime(day, times[k]).toSecsSinceEpoch());
                tag.strName = kNames[k];
                tag.nSource = RECORD_SRC_CENTER;
                marks.tags.push_back(tag);
            }
        }
        const QDate yesterday = today.addDays(-1);
        CPlaybackLockInfo morning;
        morning.lChnId = ch.chn;
        morning.uSource = RECORD_SRC_CENTER;
        morning.strId = "L" + std::to_string(marks.nextLock++);
        morning.nBegin = N_TIME_T(QDateTime(yesterday, QTime(10, 0)).toSecsSinceEpoch());
        // Half an hour in seconds: 10:00 to 10:30.
        morning.nEnd = morning.nBegin + 1800;
        morning.strRemarks = "Delivery";
        // The copy keeps channel and source; id, times and remarks are replaced below.
        CPlaybackLockInfo night = morning;
        night.strId = "L" + std::to_string(marks.nextLock++);
        // Starts at 23:40 two days ago and ends at 00:20 yesterday, so a search of either day
        // finds it.
        night.nBegin = N_TIME_T(QDateTime(yesterday.addDays(-1), QTime(23, 40)).toSecsSinceEpoch());
        night.nEnd = N_TIME_T(QDateTime(yesterday, QTime(0, 20)).toSecsSinceEpoch());
        night.strRemarks = "Night shift";
        // The night lock starts before the morning one and channels share the same times, so each
        // lock is placed by its start instead of appended.
        for (const CPlaybackLockInfo& l : {morning, night})
            marks.locks.insert(std::upper_bound(marks.locks.begin(), marks.locks.end(), l, LockBefore), l);
    }
}

// Tags of a channel in [begin, end] whose name holds the keywords (any case; empty: all).
RECORDTAG_LIST TagsOf(const RecordMarks& marks, CHN_ID chn, N_TIME_T begin, N_TIME_T end, const QString& keywords)
{
    RECORDTAG_LIST out;
    for (const CPlaybackTagInfo& t : marks.tags) {
        // Both ends count: a search with begin equal to end still finds a tag at that very second.
        if (t.lChnId != chn || t.nTime < begin || t.nTime > end)
            continue;
        // The keywords are matched as one piece of text: "liver" finds "Delivery", but "delivery
        // patrol" finds neither of those two tags.
        if (!keywords.isEmpty() && !QString::fromStdString(t.strName).contains(keywords, Qt::CaseInsensitive))
            continue;
        out.push_back(t);
    }
    out.sort([](const CPlaybackTagInfo& a, const CPlaybackTagInfo& b) { return a.nTime < b.nTime; });
    return out;
}

// Takes each lock that overlaps the span, even if it only touches it, and returns its whole range
// uncut: a lock 100-200 is found by a search of 200-300. The source is a set of flags, so 0 finds
// nothing. The caller holds the mutex.
RECORDLOCK_LIST LocksOf(const RecordMarks& marks, CHN_ID chn, N_TIME_T begin, N_TIME_T end, int source)
{
    RECORDLOCK_LIST out;
    for (const CPlaybackLockInfo& l : marks.locks) {
        if (l.lChnId == chn && (int(l.uSource) & source) != 0 && l.nEnd >= begin && l.nBegin <= end)
            out.push_back(l);
    }
    return out;
}

std::string SearchArgs(const std::string& who, N_TIME_T begin, N_TIME_T end, int source)
{
    return who + " source=" + std::to_string(source) + " " + std::to_string(begin) + "-" + std::to_string(end);
}

std::string ChannelList(const std::list<CHN_ID>& chns)
{
    std::string text = "chns=";
    for (CHN_ID c : chns)
        text += std::to_string(c) + ",";
    return text;
}

} // namespace

int CServiceManager::AvSearchRecordTags(CHN_ID chn, int source, N_TIME_T begin, N_TIME_T end,
    const std::string& keywords, RECORDTAG_LIST& tags)
{
    SimCallScope call(d, "AvSearchRecordTags",
        SearchArgs("chn=" + std::to_string(chn), begin, end, source) + " keywords=" + keywords);
    if (call.Forced())
        return call.Result();
    if (const int refused = call.Denied(chn))
        return call.Done(refused);
    if (begin > end)
        return call.Done(SVC_ERR_INVALID_PARAM);
    // Cleared before the source test, so a search without the centre succeeds with an empty list.
    // The error returns above leave the caller's list alone.
    tags.clear();
    if (!(source & RECORD_SRC_CENTER))
        return call.Done(SVC_OK); // tags live on the centre only
    RecordMarks& marks = Marks();
    QMutexLocker lock(&marks.mutex);
    EnsureDemoMarks(d, marks);
    tags = TagsOf(marks, chn, begin, end, QString::fromStdString(keywords));
    return call.Done(SVC_OK);
}

int CServiceManager::AvSearchChnsRecTags(const std::list<CHN_ID>& chns, int source, N_TIME_T begin, N_TIME_T end,
    const std::string& keywords, std::map<CHN_ID, RECORDTAG_LIST>& tags)
{
    SimCallScope call(d, "AvSearchChnsRecTags", SearchArgs(ChannelList(chns), begin, end, source) + " keywords=" + keywords);
    if (call.Forced())
        return call.Result();
    if (begin > end || chns.empty())
        return call.Done(SVC_ERR_INVALID_PARAM);
    // All channels are checked before the first search, so one refused channel fails the whole
    // call with nothing added to the map.
    for (CHN_ID chn : chns)
        if (const int refused = call.Denied(chn))
            return call.Done(refused);
    if (!(source & RECORD_SRC_CENTER))
        return call.Done(SVC_OK);
    RecordMarks& marks = Marks();
    QMutexLocker lock(&marks.mutex);
    EnsureDemoMarks(d, marks);
    for (CHN_ID chn : chns) {
        RECORDTAG_LIST found = TagsOf(marks, chn, begin, end, QString::fromStdString(keywords));
        if (!found.empty())
            tags[chn] = found; // channels without tags get no entry
    }
    return call.Done(SVC_OK);
}

int CServiceManager::AvSearchLockedRecord(CHN_ID chn, N_TIME_T begin, N_TIME_T end, int source, RECORDLOCK_LIST& locks)
{
    SimCallScope call(d, "AvSearchLockedRecord", SearchArgs("chn=" + std::to_string(chn), begin, end, source));
    if (call.Forced())
        return call.Result();
    if (const int refused = call.Denied(chn))
        return call.Done(refused);
    if (begin > end)
        return call.Done(SVC_ERR_INVALID_PARAM);
    RecordMarks& marks = Marks();
    QMutexLocker lock(&marks.mutex);
    // Runs whatever the source is, whereas the tag searches return before this step when the
    // centre isn't asked for.
    EnsureDemoMarks(d, marks);
    locks = LocksOf(marks, chn, begin, end, source);
    return call.Done(SVC_OK);
}

int CServiceManager::AvSearchLockedRecord(const std::list<CHN_ID>& chns, N_TIME_T begin, N_TIME_T end, int source,
    std::map<CHN_ID, RECORDLOCK_LIST>& locks)
{
    SimCallScope call(d, "AvSearchLockedRecord", SearchArgs(ChannelList(chns), begin, end, source));
    if (call.Forced())
        return call.Result();
    if (begin > end || chns.empty())
        return call.Done(SVC_ERR_INVALID_PARAM);
    for (CHN_ID chn : chns)
        if (const int refused = call.Denied(chn))
            return call.Done(refused);
    RecordMarks& marks = Marks();
    QMutexLocker lock(&marks.mutex);
    EnsureDemoMarks(d, marks);
    for (CHN_ID chn : chns) {
        RECORDLOCK_LIST found = LocksOf(marks, chn, begin, end, source);
        // As with the tags, a channel without a match gets no entry, so callers should look it up
        // with find. A channel listed twice just has its entry written again.
        if (!found.empty())
            locks[chn] = found;
    }
    return call.Done(SVC_OK);
}
