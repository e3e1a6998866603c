// Tags and locked ranges of recordings, kept in memory for the life of the site.
#include <QMutex>
#include <QMutexLocker>
#include <algorithm>
#include <string>

#include "service_private.h"
#include "svc_manager.h"

namespace {

// Holds tags and locked ranges in two lists under one mutex, with a counter for each that supplies
// new identifiers. Adding validates the input, assigns the identifier, writes it back to the
// caller's object and stores a copy; later changes and deletions search for that stored copy.
// Calls are recorded and may be answered by a forced result before the lists are touched. Clearing
// empties both lists and restarts both counters.
const size_t kTagNameMax = 12; // characters
const size_t kLockRemarksMax = 20;

struct RecordMarks {
    QMutex mutex;
    RECORDTAG_LIST tags;
    RECORDLOCK_LIST locks;
    long long nextTag = 1;
    long long nextLock = 1;
};

RecordMarks& Marks()
{
    static RecordMarks marks;
    return marks;
}

// Counts UTF-16 units, not bytes: an accented letter of two bytes counts once, while an emoji
// outside the basic plane counts twice, so six of those fill a tag name of 12.
size_t Utf8Length(const std::string& text)
{
    return static_cast<size_t>(QString::fromStdString(text).size());
}

// Called before a new tag gets its key, so an add records the key the caller passed in.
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

// Identifiers start over, so the next tag is T1 again and keys held from before must not be
// reused.
void SimClearRecordMarks()
{
    RecordMarks& marks = Marks();
    QMutexLocker lock(&marks.mutex);
    marks.tags.clear();
    marks.locks.clear();
    marks.nextTag = 1;
    marks.nextLock = 1;
}

int CServiceManager::AvAddChnTag(CPlaybackTagInfo& tag, int source, std::string& key)
{
    SimCallScope call(d, "AvAddChnTag", TagArgs(tag, source));
    if (call.Forced())
        return call.Result();
    if (source != RECORD_SRC_CENTER)
        return call.Done(SVC_ERR_NOT_SUPPORTED);
    // Checked before the counter moves, so a refused tag uses up no key.
    if (tag.lChnId <= 0 || tag.nTime < 0 || !ValidTagName(tag.strName))
        return call.Done(SVC_ERR_INVALID_PARAM);
    RecordMarks& marks = Marks();
    QMutexLocker lock(&marks.mutex);
    // Taken under the lock, so two callers cannot get the same key. Deleting a tag does not free
    // its key.
    const std::string newKey = "T" + std::to_string(marks.nextTag++);
    tag.nSource = RECORD_SRC_CENTER;
    // Set before the copy is stored; otherwise the stored tag could not be found by the key handed
    // out.
    tag.strKey = newKey;
    key = newKey;
    marks.tags.push_back(tag);
    return call.Done(SVC_OK);
}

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
    QMutexLocker lock(&marks.mutex);
    auto it = std::find_if(
        marks.tags.begin(), marks.tags.end(), [&](const CPlaybackTagInfo& t) { return t.strKey == tag.strKey; });
    if (it == marks.tags.end())
        return call.Done(SVC_ERR_NOT_FOUND);
    // Only the name is taken over; other differences in the caller's tag are ignored.
    it->strName = tag.strName;
    return call.Done(SVC_OK);
}

// The key alone selects the tag, so the name need not be valid or current.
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
    marks.tags.erase(it);
    return call.Done(SVC_OK);
}

int CServiceManager::AvAddRecordLock(CPlaybackLockInfo& lockInfo)
{
    SimCallScope call(d, "AvAddRecordLock", LockArgs(lockInfo));
    if (call.Forced())
        return call.Result();
    // The range must hold at least one unit: 100 to 101 passes, 100 to 100 is refused. Empty
    // remarks are allowed, unlike an empty tag name.
    if (lockInfo.lChnId <= 0 || lockInfo.nBegin < 0 || lockInfo.nBegin >= lockInfo.nEnd
        || Utf8Length(lockInfo.strRemarks) > kLockRemarksMax)
        return call.Done(SVC_ERR_INVALID_PARAM);
    RecordMarks& marks = Marks();
    QMutexLocker lock(&marks.mutex);
    lockInfo.strId = "L" + std::to_string(marks.nextLock++);
    // Keeps the list ordered by start. With starts 10, 20 and 30, another 20 goes just before 30,
    // after its equal; if no start is later, it goes to the end.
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
    // Matches by the equality operator of the lock type, where tags are matched by their key.
    auto it = std::find(marks.locks.begin(), marks.locks.end(), lockInfo);
    if (it == marks.locks.end())
        return call.Done(SVC_ERR_NOT_FOUND);
    marks.locks.erase(it);
    return call.Done(SVC_OK);
}
