// Live-view history and alarm groups of the stand-in.
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutex>
#include <QMutexLocker>
#include <algorithm>
#include <map>
#include <set>

#include "service_private.h"
#include "svc_manager.h"

namespace {

// Only the groups that other code here refers to have a name; SeedMembers writes the rest as plain
// numbers.
const int kGroupDevice = 5000;
const int kGroupCustom = 5001;
const int kGroupPanel = 5005;
const int kGroupDoor = 5006;
// Shared by SeedBellKinds, which writes the key, and SimReadBellKind, which also searches the raw
// text for it.
const char* const kBellKindKey = "bellKind";

// State shared by all calls, kept in memory and not in the store. The one mutex guards all three
// containers. SeedMembers resets the first two; history is reset separately by SimClearHistory.
struct AlarmGroups {
    QMutex mutex;
    std::map<int, std::list<long long>> members;
    // Filled by RemoveAlarmSubType and asked by SimSubTypeRemoved; a mark stays until SeedMembers
    // runs again.
    std::set<long long> removedSubTypes;
    // Live-view history per user (server address and user name); a user without an
    // entry starts with the demo history.
    std::map<std::string, std::list<long long>> history;

    AlarmGroups() { SeedMembers(); }

    // The demo's groups; lock held or not yet shared.
    void SeedMembers()
    {
        members.clear();
        removedSubTypes.clear();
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

// Built on first use, which C++ makes thread-safe. Callers must take the mutex themselves before
// touching the members.
AlarmGroups& Groups()
{
    static AlarmGroups groups;
    return groups;
}

// Channels 1.1, 3.1, a channel that no longer exists, 1.2, 4.1 (offline) and 5.1.
std::list<long long> DemoHistory()
{
    return {MakeChnId(1, 1), MakeChnId(3, 1), MakeChnId(50, 9), MakeChnId(1, 2), MakeChnId(4, 1), MakeChnId(5, 1)};
}

// The user's list, seeded with the demo history on first use. Lock held.
std::list<long long>& HistoryOf(AlarmGroups& g, const std::string& user)
{
    // An entry with an empty list is a history the user has emptied and must stay empty; only a
    // missing entry is seeded. The returned reference may be used only under the lock, since
    // SimClearHistory destroys the lists.
    auto it = g.history.find(user);
    if (it == g.history.end())
        it = g.history.emplace(user, DemoHistory()).first;
    return it->second;
}

std::string IdsText(const std::list<long long>& ids)
{
    std::string text;
    for (long long id : ids)
        text += (text.empty() ? "" : ",") + std::to_string(id);
    return text;
}

// Server "srv" and user "ann" give "srv_ann". An empty result means nobody is logged in, as a real
// key holds at least the underscore. Callers ask for it before they lock the groups, so the two
// mutexes are not held together.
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
    // Looked up with find because operator[] would add an empty group for an unknown number, and
    // the next call would then succeed.
    const auto it = g.members.find(alarmGroup);
    if (it == g.members.end())
        return call.Done(SVC_ERR_NOT_FOUND);
    types = it->second;
    return call.Done(SVC_OK);
}

int CServiceManager::InitAlarmSubType(std::list<long long>& panel, std::list<long long>& door)
{
    // Both lists go into one log text: panel 1, 2 and door 3 give "1,2,|3,".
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
    // The given lists replace the old members; an empty list brings back the same single member
    // that SeedMembers sets.
    g.members[kGroupPanel] = panel.empty() ? std::list<long long>{701} : panel;
    g.members[kGroupDoor] = door.empty() ? std::list<long long>{801} : door;
    return call.Done(SVC_OK);
}

// True when the type is in the device or the custom group: 300 is, 501 is not. The sourceId is
// only logged and plays no part in the answer.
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

int CServiceManager::CheckAlarmSubType(long long subType)
{
    SimCallScope call(d, "CheckAlarmSubType", std::to_string(subType));
    if (call.Forced())
        return call.Result();
    return call.Done(SVC_OK);
}

int CServiceManager::RemoveAlarmSubType(long long subType)
{
    SimCallScope call(d, "RemoveAlarmSubType", std::to_string(subType));
    if (call.Forced())
        return call.Result();
    std::list<long long> known;
    // Fetched before the lock is taken: QMutex is not recursive, so anything that reaches
    // SimSubTypeRemoved while it is held would deadlock.
    SimKnownSubTypes(known);
    AlarmGroups& g = Groups();
    QMutexLocker lock(&g.mutex);
    // Removing the same sub-type twice gives SVC_OK and then SVC_ERR_NOT_FOUND.
    if (std::find(known.begin(), known.end(), subType) == known.end() || g.removedSubTypes.count(subType))
        return call.Done(SVC_ERR_NOT_FOUND);
    g.removedSubTypes.insert(subType);
    // A sub-type in neither list is still marked as removed; remove does nothing when the value is
    // absent.
    for (int group : {kGroupPanel, kGroupDoor})
        g.members[group].remove(subType);
    return call.Done(SVC_OK);
}

// Takes the lock itself, so it must not be called by code that already holds it.
bool SimSubTypeRemoved(long long subType)
{
    AlarmGroups& g = Groups();
    QMutexLocker lock(&g.mutex);
    return g.removedSubTypes.count(subType) > 0;
}

// The demo's group members and sub-types come back (ResetSite).
void SimResetAlarmGroups()
{
    AlarmGroups& g = Groups();
    QMutexLocker lock(&g.mutex);
    g.SeedMembers();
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
    // The first read of a user without an entry also creates it, from the demo history.
    ids = HistoryOf(g, user);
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
    // The entry is emptied, not erased; without an entry HistoryOf would bring the demo history
    // back on the next read.
    g.history[user].clear();
    return call.Done(SVC_OK);
}

// The newest channels first, each once; the list keeps at most kHistoryMax entries.
int CServiceManager::HisAddHistoryItems(std::list<long long>& ids)
{
    SimCallScope call(d, "HisAddHistoryItems", IdsText(ids));
    if (call.Forced())
        return call.Result();
    const std::string user = UserKey(d);
    if (user.empty())
        return call.Done(SVC_ERR_NOT_FOUND);
    const size_t kHistoryMax = 50;
    AlarmGroups& g = Groups();
    QMutexLocker lock(&g.mutex);
    std::list<long long>& history = HistoryOf(g, user);
    // The added ids go in front in their own order, so a saved list given back keeps it.
    std::list<long long> added;
    for (long long id : ids) {
        // The first occurrence of an id given twice decides its place.
        if (std::find(added.begin(), added.end(), id) == added.end())
            added.push_back(id);
    }
    // Old copies must go before the splice, which empties added. With history 5, 3, 8 and ids 3,
    // 9, 3, added is 3, 9, the history shrinks to 5, 8 and the result is 3, 9, 5, 8.
    history.remove_if([&added](long long id) { return std::find(added.begin(), added.end(), id) != added.end(); });
    history.splice(history.begin(), added);
    // Cuts from the back, where the oldest entries are. If more than 50 different ids are added at
    // once, the first 50 of them remain.
    while (history.size() > kHistoryMax)
        history.pop_back();
    return call.Done(SVC_OK);
}

int CServiceManager::HisDelHistoryItem(std::set<long long>& ids)
{
    std::string args;
    for (long long id : ids)
        args += (args.empty() ? "" : ",") + std::to_string(id);
    SimCallScope call(d, "HisDelHistoryItem", args);
    if (call.Forced())
        return call.Result();
    const std::string user = UserKey(d);
    if (user.empty())
        return call.Done(SVC_ERR_NOT_FOUND);
    AlarmGroups& g = Groups();
    QMutexLocker lock(&g.mutex);
    // Goes through HistoryOf, so a user without an entry deletes from the demo history. Ids that
    // are not in the list are ignored.
    HistoryOf(g, user).remove_if([&ids](long long id) { return ids.count(id) > 0; });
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
    // Stored exactly as given, without the duplicate check and the limit of HisAddHistoryItems.
    g.history[user] = ids;
    return true;
}

// Every user starts again with the demo history (ResetSite).
void SimClearHistory()
{
    AlarmGroups& g = Groups();
    QMutexLocker lock(&g.mutex);
    // Dropping the entries themselves is what makes HistoryOf seed each user again.
    g.history.clear();
}

// "bellKinds" of a fixture's kind-9 channels: the bell kind of each in turn, kept in
// the channel's extra text.
void SeedBellKinds(SimStore& store, const QJsonObject& site)
{
    for (const QJsonValue& v : site["devices"].toArray()) {
        const QJsonObject dev = v.toObject();
        const int devId = dev["id"].toInt();
        // Counts through all channel groups of the device. With a group of 2 and then a group of 3
        // with bellKinds [4, 5], channels 3 and 4 get kinds 4 and 5 and channel 5 gets none.
        int number = 0;
        for (const QJsonValue& c : dev["channels"].toArray()) {
            const QJsonObject group = c.toObject();
            const QJsonArray kinds = group["bellKinds"].toArray();
            for (int i = 0; i < group["count"].toInt(); ++i) {
                ++number;
                // Comes after the increment, because a channel without a kind still uses up its
                // number.
                if (i >= kinds.size())
                    continue;
                const CHN_ID id = MakeChnId(devId, number);
                // The existing extra text is read and extended so that its other keys survive. The
                // channel rows must already be stored, as the UPDATE below adds none.
                const QString stored
                    = store.Value(QStringLiteral("SELECT extra FROM channels WHERE id = ?"), {id}).toString();
                QJsonObject extra = QJsonDocument::fromJson(stored.toUtf8()).object();
                extra[kBellKindKey] = kinds.at(i).toInt();
                store.Exec(QStringLiteral("UPDATE channels SET extra = ? WHERE id = ?"),
                    {QString::fromUtf8(QJsonDocument(extra).toJson(QJsonDocument::Compact)), id});
            }
        }
    }
}

void SimReadBellKind(const QString& extra, CChannelBean& channel)
{
    // A plain text search spares the JSON parse for channels without the key, and leaves their
    // nBellKind as the caller set it.
    if (!extra.contains(QLatin1String(kBellKindKey)))
        return;
    channel.nBellKind = QJsonDocument::fromJson(extra.toUtf8()).object()[kBellKindKey].toInt();
}
