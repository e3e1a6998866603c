// Doors and alarm points of the stand-in: their stored states and the commands that
// change them.
#include <QJsonArray>
#include <QJsonObject>
#include <map>

#include "service_private.h"
#include "sim_control.h"
#include "svc_manager.h"

namespace {

const int kDoorKind = 7;
const int kAlarmPointKind = 6;
// A value of the point_kind column, not a channel kind like the two above; other point kinds are
// treated as partitions.
const int kZoneKind = 0;
const int kRightPartitions = 14;
const int kRightZones = 15;
const int kRightDoors = 17;

// Users of level 0 pass without holding the right; without a login the answer is false for
// everybody.
bool SessionHolds(CServiceManagerPrivate* d, int right)
{
    QMutexLocker lock(&d->sessionMutex);
    return d->loggedIn && (d->user.nLevel == 0 || d->rights.count(right) > 0);
}

// Action 1 on items 5 and 7 gives "1:5,7"; an empty list gives "1:".
std::string BatchArgs(int action, const std::list<CBatchTaskResult>& items)
{
    std::string out = std::to_string(action) + ":";
    bool first = true;
    for (const CBatchTaskResult& item : items) {
        if (!first)
            out += ',';
        first = false;
        out += std::to_string(item.lId);
    }
    return out;
}

// What one item of a command finds: whether its channel exists with that kind, its
// status, and for alarm points their kind.
struct AccessItem {
    bool found = false;
    int status = 0;
    // The default equals kZoneKind, so this means nothing unless found is true.
    int pointKind = 0;
};

// An id that exists with another kind counts as not found, so a door command cannot touch an alarm
// point.
AccessItem FindItem(CServiceManagerPrivate* d, long long id, int kind)
{
    AccessItem item;
    d->store.Read(QStringLiteral("SELECT status, point_kind FROM channels WHERE id = ? AND kind = ?"), {id, kind},
        [&](QSqlQuery& q) {
            if (!q.next())
                return;
            item.found = true;
            item.status = q.value(0).toInt();
            item.pointKind = q.value(1).toInt();
        });
    return item;
}

// The code a test made this operation give the item, 0 for none.
int FailedItemCode(CServiceManagerPrivate* d, const std::string& operation, long long id)
{
    // Looks up with find, since operator[] would add an empty entry for each operation and id
    // asked about.
    QMutexLocker lock(&d->callMutex);
    const auto op = d->failItems.find(operation);
    if (op == d->failItems.end())
        return 0;
    const auto item = op->second.find(id);
    return item == op->second.end() ? 0 : item->second;
}

}  // namespace

// Faults of the whole command (bad action, empty list, missing right) come back as the return code
// and leave the items untouched. After that each door gets its own nResult and the call returns
// SVC_OK even if no door could be switched, so callers have to read the items.
int CServiceManager::DoorSetCommand(int action, std::list<CBatchTaskResult>& doors)
{
    SimCallScope call(d, "DoorSetCommand", BatchArgs(action, doors));
    if (call.Forced())
        return call.Result();
    if (action != DOOR_ACTION_OPEN && action != DOOR_ACTION_CLOSE)
        return call.Done(SVC_ERR_INVALID_PARAM);
    if (doors.empty())
        return call.Done(SVC_ERR_INVALID_PARAM);
    if (!SessionHolds(d, kRightDoors))
        return call.Done(kNoPermission);
    bool changed = false;
    {
        // Held over the whole batch, so a door's status cannot change between its check and its
        // update by code that takes this mutex. FailedItemCode takes callMutex inside it; taking
        // the two in the opposite order elsewhere could deadlock.
        QMutexLocker lock(&d->store.Mutex());
        for (CBatchTaskResult& door : doors) {
            const AccessItem item = FindItem(d, door.lId, kDoorKind);
            if (!item.found) {
                door.nResult = SVC_ERR_NOT_FOUND;
            } else if (const int failed = FailedItemCode(d, "DoorSetCommand", door.lId)) {
                // A code set by a test wins over the offline check, but not over a missing door.
                door.nResult = failed;
            } else if (!Online(item.status)) {
                // An offline door keeps its stored state.
                door.nResult = SVC_ERR_DISCONNECTED;
            } else if (!d->store.Exec(QStringLiteral("UPDATE channels SET door_state = ? WHERE id = ?"),
                           {action == DOOR_ACTION_OPEN ? 0 : 1, door.lId})) {
                door.nResult = SVC_ERR_FAILED;
            } else {
                door.nResult = SVC_OK;
                changed = true;
            }
        }
    }
    // One event covers the batch, and it is posted after the store's mutex is released. A door
    // that already had the wanted state counts as changed too.
    if (changed)
        d->notifier.PostEvent(kEventGroupDevices, CEventBean(kEventDevicesChanged, 0, 0, 0));
    return call.Done(SVC_OK);
}

int CServiceManager::AlarmPointSetCommand(int action, std::list<CBatchTaskResult>& points)
{
    SimCallScope call(d, "AlarmPointSetCommand", BatchArgs(action, points));
    if (call.Forced())
        return call.Result();
    // Accepts the whole numeric range between the two constants, so a new action placed between
    // them would pass this check and be written as a state.
    if (action < ALARM_POINT_ARM || action > ALARM_POINT_UNBYPASS)
        return call.Done(SVC_ERR_INVALID_PARAM);
    if (points.empty())
        return call.Done(SVC_ERR_INVALID_PARAM);
    // Arming and disarming work on partitions, bypassing on zones.
    const bool zones = action == ALARM_POINT_BYPASS || action == ALARM_POINT_UNBYPASS;
    if (!SessionHolds(d, zones ? kRightZones : kRightPartitions))
        return call.Done(kNoPermission);
    bool changed = false;
    {
        QMutexLocker lock(&d->store.Mutex());
        for (CBatchTaskResult& point : points) {
            const AccessItem item = FindItem(d, point.lId, kAlarmPointKind);
            if (!item.found) {
                point.nResult = SVC_ERR_NOT_FOUND;
            } else if ((item.pointKind == kZoneKind) != zones) {
                point.nResult = SVC_ERR_NOT_SUPPORTED;
            } else if (const int failed = FailedItemCode(d, "AlarmPointSetCommand", point.lId)) {
                point.nResult = failed;
            } else if (!Online(item.status)) {
                point.nResult = SVC_ERR_DISCONNECTED;
            } else if (!d->store.Exec(QStringLiteral("UPDATE channels SET point_state = ? WHERE id = ?"),  // state = action
                           {action, point.lId})) {
                point.nResult = SVC_ERR_FAILED;
            } else {
                point.nResult = SVC_OK;
                changed = true;
            }
        }
    }
    if (changed)
        d->notifier.PostEvent(kEventGroupDevices, CEventBean(kEventDevicesChanged, 0, 0, 0));
    return call.Done(SVC_OK);
}

// Adds to the codes set earlier for the operation; a later code for the same id replaces the
// first, and code 0 lifts the failure. The operation has to be spelled as the command passes it,
// such as "DoorSetCommand".
void SimControl::FailItems(const std::string& operation, const std::list<long long>& ids, int code)
{
    CServiceManagerPrivate* d = SimPrivate();
    QMutexLocker lock(&d->callMutex);
    std::map<long long, int>& failing = d->failItems[operation];
    for (long long id : ids)
        failing[id] = code;
}

// "doorStates", "pointKinds" and "pointStates" of a fixture's channel groups: the values
// of each channel in turn (a channel past the list keeps the record's default).
void SeedAccessPoints(SimStore& store, const QJsonObject& site)
{
    // Column names cannot be bound as query values, so they are put into the statement's text and
    // come only from this table.
    const struct {
        const char* key;
        const char* column;
    } kTraits[] = {{"doorStates", "door_state"}, {"pointKinds", "point_kind"}, {"pointStates", "point_state"}};
    for (const QJsonValue& v : site["devices"].toArray()) {
        const QJsonObject dev = v.toObject();
        const int devId = dev["id"].toInt();
        int number = 0;
        for (const QJsonValue& g : dev["channels"].toArray()) {
            const QJsonObject group = g.toObject();
            // Numbers run on through all groups of a device: after a group of 4, a group of 2
            // covers channels 5 and 6, and a third value in its list is ignored.
            const int first = number + 1;
            number += group["count"].toInt();
            for (const auto& trait : kTraits) {
                const QJsonArray values = group[QLatin1String(trait.key)].toArray();
                for (int i = 0; i < values.size() && first + i <= number; ++i)
                    store.Exec(QStringLiteral("UPDATE channels SET %1 = ? WHERE id = ?").arg(QLatin1String(trait.column)),
                        {values.at(i).toInt(), MakeChnId(devId, first + i)});
            }
        }
    }
}
