// Doors and alarm points of the stand-in: their stored states and the commands that
// change them.
#include <QJsonArray>
#include <QJsonObject>

#include "service_private.h"
#include "svc_events.h"
#include "svc_manager.h"

namespace {

// Carries out door and alarm-point commands on rows of the channels table and seeds the same
// columns from a fixture. Both commands check action and list first, then handle the items one by
// one in a single transaction and put each outcome into the item's nResult. The ids that were set
// go to AccessPointsChanged, which journals the change and commits it. The call itself therefore
// returns SVC_OK even when items failed, and callers have to look at each item.
const int kAccessDoorKind = 7;
const int kAccessPointKind = 6;
// Value of point_kind for a zone; any other value is treated as a partition.
const int kAccessZoneKind = 0;
const int kAccessRightPartitions = 14;
const int kAccessRightZones = 15;

// Needs a logged-in session; a user of level 0 holds every right without an entry in rights. The
// lock makes login state, level and rights be read as one consistent set.
bool AccessSessionHolds(CServiceManagerPrivate* d, int right)
{
    QMutexLocker lock(&d->sessionMutex);
    return d->loggedIn && (d->user.nLevel == 0 || d->rights.count(right) > 0);
}

// Action 1 with the ids 4 and 7 reads "1:4,7"; an empty list leaves "1:".
std::string AccessBatchArgs(int action, const std::list<CBatchTaskResult>& items)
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
struct AccessPointItem {
    bool found = false;
    int status = 0;
    int pointKind = 0;
};

// The kind is part of the lookup, so an existing channel of another kind counts as not found. A
// failed read also leaves found false.
AccessPointItem FindAccessPoint(CServiceManagerPrivate* d, long long id, int kind)
{
    AccessPointItem item;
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

// The items set, journalled as one change of the device lists about them and stored with
// it; items that were set answer a failure when that cannot be stored.
void AccessPointsChanged(CServiceManagerPrivate* d, SimTransaction& tx, int subject,
    std::list<CBatchTaskResult>& items, const std::vector<long long>& changed)
{
    // With nothing set there is no event and no commit.
    if (changed.empty())
        return;
    // Posted with the open transaction, before the commit, so that rows and journal entry are
    // stored together.
    SimPostSiteEvent(d, tx, SvcEvent::Devices::kGroup, CEventBean(SvcEvent::Devices::kChanged, 0, 0, 0), subject,
                     changed);
    if (tx.Commit())
        return;
    // Items refused earlier keep their own error; only those reported as set are turned into
    // failures.
    for (CBatchTaskResult& item : items)
        if (item.nResult == SVC_OK)
            item.nResult = SVC_ERR_FAILED;
}

}  // namespace

// Doors are handled independently, and the first check that fails decides a door's result:
// existence, forced failure, connection, then the store. An opened door is stored as 0, a closed
// one as 1.
int CServiceManager::DoorSetCommand(int action, std::list<CBatchTaskResult>& doors)
{
    SimCallScope call(d, "DoorSetCommand", AccessBatchArgs(action, doors));
    if (call.Forced())
        return call.Result();
    if (action != DOOR_ACTION_OPEN && action != DOOR_ACTION_CLOSE)
        return call.Done(SVC_ERR_INVALID_PARAM);
    if (doors.empty())
        return call.Done(SVC_ERR_INVALID_PARAM);
    {
        SimTransaction tx(d->store);
        if (!tx.IsOpen())
            return call.Done(SVC_ERR_FAILED);
        std::vector<long long> changed;
        for (CBatchTaskResult& door : doors) {
            int failed = 0;
            const AccessPointItem item = FindAccessPoint(d, door.lId, kAccessDoorKind);
            if (!item.found) {
                door.nResult = SVC_ERR_NOT_FOUND;
            } else if (SimItemFails("DoorSetCommand", door.lId, &failed)) {
                door.nResult = failed;
            } else if (!Online(item.status)) {
                door.nResult = SVC_ERR_DISCONNECTED;
            } else if (!d->store.Exec(QStringLiteral("UPDATE channels SET door_state = ? WHERE id = ?"),
                           {action == DOOR_ACTION_OPEN ? 0 : 1, door.lId})) {
                door.nResult = SVC_ERR_FAILED;
            } else {
                door.nResult = SVC_OK;
                changed.push_back(door.lId);
            }
        }
        // Has to stay inside the block, because it commits the transaction opened there.
        AccessPointsChanged(d, tx, SimSubject::Doors, doors, changed);
    }
    return call.Done(SVC_OK);
}

int CServiceManager::AlarmPointSetCommand(int action, std::list<CBatchTaskResult>& points)
{
    SimCallScope call(d, "AlarmPointSetCommand", AccessBatchArgs(action, points));
    if (call.Forced())
        return call.Result();
    // The range test relies on the four actions having consecutive values from ARM to UNBYPASS.
    if (action < ALARM_POINT_ARM || action > ALARM_POINT_UNBYPASS)
        return call.Done(SVC_ERR_INVALID_PARAM);
    if (points.empty())
        return call.Done(SVC_ERR_INVALID_PARAM);
    // Arming and disarming work on partitions, bypassing on zones.
    const bool zones = action == ALARM_POINT_BYPASS || action == ALARM_POINT_UNBYPASS;
    // One check covers the whole list, since the action alone decides which right is needed.
    if (!AccessSessionHolds(d, zones ? kAccessRightZones : kAccessRightPartitions))
        return call.Done(kNoPermission);
    {
        SimTransaction tx(d->store);
        if (!tx.IsOpen())
            return call.Done(SVC_ERR_FAILED);
        std::vector<long long> changed;
        for (CBatchTaskResult& point : points) {
            int failed = 0;
            const AccessPointItem item = FindAccessPoint(d, point.lId, kAccessPointKind);
            if (!item.found) {
                point.nResult = SVC_ERR_NOT_FOUND;
            } else if ((item.pointKind == kAccessZoneKind) != zones) {
                // Arming a zone ends here: its kind equals kAccessZoneKind while zones is false,
                // so the two sides differ. Bypassing a partition fails the same way.
                point.nResult = SVC_ERR_NOT_SUPPORTED;
            } else if (SimItemFails("AlarmPointSetCommand", point.lId, &failed)) {
                point.nResult = failed;
            } else if (!Online(item.status)) {
                point.nResult = SVC_ERR_DISCONNECTED;
            } else if (!d->store.Exec(QStringLiteral("UPDATE channels SET point_state = ? WHERE id = ?"),  // state = action
                           {action, point.lId})) {
                point.nResult = SVC_ERR_FAILED;
            } else {
                point.nResult = SVC_OK;
                changed.push_back(point.lId);
            }
        }
        AccessPointsChanged(d, tx, SimSubject::AlarmPoints, points, changed);
    }
    return call.Done(SVC_OK);
}

// "doorStates", "pointKinds" and "pointStates" of a fixture's channel groups: the values
// of each channel in turn (a channel past the list keeps the record's default).
void SeedAccessPoints(SimStore& store, const QJsonObject& site)
{
    // Only updates rows, so the channels must already be in the store when this runs.
    const struct {
        const char* key;
        const char* column;
    } kTraits[] = {{"doorStates", "door_state"}, {"pointKinds", "point_kind"}, {"pointStates", "point_state"}};
    for (const QJsonValue& v : site["devices"].toArray()) {
        const QJsonObject dev = v.toObject();
        const int devId = dev["id"].toInt();
        // Channel numbers run on through a device's groups: with counts 2 and 3 the first group
        // covers 1 and 2, the second 3 to 5.
        int number = 0;
        for (const QJsonValue& g : dev["channels"].toArray()) {
            const QJsonObject group = g.toObject();
            const int first = number + 1;
            number += group["count"].toInt();
            for (const auto& trait : kTraits) {
                const QJsonArray values = group[QLatin1String(trait.key)].toArray();
                // Values beyond the group's count are ignored, as they would land on the next
                // group's channels. A missing key gives an empty array and changes nothing.
                for (int i = 0; i < values.size() && first + i <= number; ++i)
                    store.Exec(QStringLiteral("UPDATE channels SET %1 = ? WHERE id = ?").arg(QLatin1String(trait.column)),
                        {values.at(i).toInt(), MakeChnId(devId, first + i)});
            }
        }
    }
}
