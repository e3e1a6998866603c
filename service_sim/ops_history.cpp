// Live-view history and alarm groups of the stand-in.
#include <QMutex>
#include <QMutexLocker>
#include <map>
#include <set>

#include "service_private.h"
#include "svc_manager.h"

namespace {

// Keeps alarm types by group and live-view history by user in one in-memory object guarded by one
// mutex. The groups start with fixed lists, and two of them can be replaced at run time. History
// is keyed by the logged-in user, so its operations first build that key under the session lock
// and take the second lock only after the first is released.
const int kGroupDevice = 5000;
const int kGroupCustom = 5001;
const int kGroupPanel = 5005;
const int kGroupDoor = 5006;

struct AlarmGroups {
    QMutex mutex;
    std::map<int, std::list<long long>> members;
    // Live-view history per user (server address and user name).
    std::map<std::string, std::list<long long>> history;

    AlarmGroups()
    {
        members[kGroupDevice] = {1, 9, 11, 12, 14, 16, 18, 19, 22, 23, 24};
        members[kGroupCustom] = {300, 301, 302, 303};
        members[5002] = {501, 502, 503, 504, 505, 506, 507, 508};
        std::list<long long> vca;
        // Both ends are included, which gives 22 types.
        for (int t = 901; t <= 922; ++t)
            vca.push_back(t);
        members[5003] = vca;
        members[5004] = {601, 602};
        members[kGroupPanel] = {701};
        members[kGroupDoor] = {801};
        members[5007] = {0, 1};
        members[5008] = {1200};
    }
};

AlarmGroups& Groups()
{
    static AlarmGroups groups;
    return groups;
}

// An empty result means nobody is logged in. It cannot be confused with a real key, which holds at
// least the underscore: server s and user u give s_u.
std::string UserKey(CServiceManagerPrivate* d)
{
    QMutexLocker lock(&d->sessionMutex);
    if (!d->loggedIn)
        return std::string();
    return d->user.strServerAddr + "_" + d->user.strName;
}

}  // namespace

int CServiceManager::GetAlarmType(int alarmGroup, std::list<long long>& types)
{
    SimCallScope call(d, "GetAlarmType", std::to_string(alarmGroup));
    if (call.Forced())
        return call.Result();
    AlarmGroups& g = Groups();
    QMutexLocker lock(&g.mutex);
    const auto it = g.members.find(alarmGroup);
    if (it == g.members.end())
        return call.Done(SVC_ERR_NOT_FOUND);
    // Replaces the caller's list; on a failed lookup it stays as it was.
    types = it->second;
    return call.Done(SVC_OK);
}

// Replaces both lists as a pair under one lock, so a reader never sees one new and one old.
int CServiceManager::InitAlarmSubType(std::list<long long>& panel, std::list<long long>& door)
{
    std::string args;
    for (long long id : panel)
        args += std::to_string(id) + ",";
    args += "|";
    for (long long id : door)
        args += std::to_string(id) + ",";
    SimCallScope call(d, "InitAlarmSubType", args);
    if (call.Forced())
        return call.Result();
    AlarmGroups& g = Groups();
    QMutexLocker lock(&g.mutex);
    // An empty list restores the starting default instead of leaving the group without types.
    g.members[kGroupPanel] = panel.empty() ? std::list<long long>{701} : panel;
    g.members[kGroupDoor] = door.empty() ? std::list<long long>{801} : door;
    return call.Done(SVC_OK);
}

// Looks only in the device and custom groups: 9 and 302 match, 701 does not. The source id is
// recorded but plays no part in the answer.
bool CServiceManager::IsDeviceAlarm(int alarmType, long long sourceId)
{
    SimCallScope call(d, "IsDeviceAlarm", std::to_string(alarmType) + "," + std::to_string(sourceId));
    AlarmGroups& g = Groups();
    QMutexLocker lock(&g.mutex);
    for (int group : {kGroupDevice, kGroupCustom})
        for (long long t : g.members[group])
            if (t == alarmType)
                return call.Done(1) != 0;
    return call.Done(0) != 0;
}

int CServiceManager::HisGetHistoryList(std::list<long long>& ids)
{
    SimCallScope call(d, "HisGetHistoryList");
    if (call.Forced())
        return call.Result();
    const std::string user = UserKey(d);
    if (user.empty())
        return call.Done(SVC_ERR_NOT_FOUND);
    AlarmGroups& g = Groups();
    QMutexLocker lock(&g.mutex);
    // A user without history gets an empty list and success, because the lookup creates the
    // missing entry.
    ids = g.history[user];
    return call.Done(SVC_OK);
}

int CServiceManager::HisDelHistoryAllItems()
{
    SimCallScope call(d, "HisDelHistoryAllItems");
    if (call.Forced())
        return call.Result();
    const std::string user = UserKey(d);
    if (user.empty())
        return call.Done(SVC_ERR_NOT_FOUND);
    AlarmGroups& g = Groups();
    QMutexLocker lock(&g.mutex);
    // Erasing an absent entry does nothing, so clearing twice also succeeds.
    g.history.erase(user);
    return call.Done(SVC_OK);
}

// Test control: the logged-in user's live-view history.
bool SimSetHistory(const std::list<long long>& ids)
{
    const std::string user = UserKey(SimPrivate());
    if (user.empty())
        return false;
    AlarmGroups& g = Groups();
    QMutexLocker lock(&g.mutex);
    // Replaces the whole history rather than adding to it.
    g.history[user] = ids;
    return true;
}
