// Camera-group deletes and the group memberships: import of cameras into a group and
// their removal by camera key.
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlQuery>
#include <set>

#include "service_private.h"
#include "sim_store.h"
#include "svc_events.h"
#include "svc_manager.h"

namespace SimGroupMembers {

// Must be called before Commit, as the events are posted with the open transaction. No subject is
// passed, so these events do not say which cameras were affected.
void RaiseChanged(CServiceManagerPrivate* d, SimTransaction& tx)
{
    SimPostSiteEvent(d, tx, SvcEvent::Devices::kGroup, CEventBean(SvcEvent::Devices::kChanged, 0, 0, 0));
    SimPostSiteEvent(d, tx, SvcEvent::Devices::kGroup, CEventBean(SvcEvent::Devices::kGroupsChanged, 0, 0, 0));
}

bool DeviceExists(CServiceManagerPrivate* d, long long id)
{
    return d->store.Value(QStringLiteral("SELECT COUNT(*) FROM devices WHERE id = ?"), {id}).toInt() > 0;
}

// The device an import entry names, or -1: a decimal channel id its device, a decimal
// device id that device, otherwise the device whose camera key text it is.
long long DeviceOfEntry(CServiceManagerPrivate* d, const std::string& idText)
{
    if (idText.empty())
        return -1;
    const QString text = Text(idText);
    bool isNumber = false;
    const long long number = text.toLongLong(&isNumber);
    if (isNumber) {
        // A number with a channel part is settled here: if the channel is unknown the answer is
        // -1, and the camera keys are not searched.
        if (ChnNumber(number) != 0) {
            const QVariant dev = d->store.Value(QStringLiteral("SELECT dev FROM channels WHERE id = ?"), {number});
            return dev.isValid() ? dev.toLongLong() : -1;
        }
        // A number that is no device id falls through to the key search, because a camera key may
        // consist of digits alone.
        if (number > 0 && DeviceExists(d, number))
            return number;
    }
    // The key sits inside the JSON text of the extra column, so the rows are parsed one by one.
    // Should two devices share a key, the lower id wins.
    QSqlQuery q;
    if (!d->store.Exec(QStringLiteral("SELECT id, extra FROM devices ORDER BY id"), {}, &q))
        return -1;
    while (q.next()) {
        const QJsonObject extra = QJsonDocument::fromJson(q.value(1).toString().toUtf8()).object();
        const QString key = extra[QStringLiteral("cameraKey")].toString();
        if (!key.isEmpty() && key == text)
            return q.value(0).toLongLong();
    }
    return -1;
}

} // namespace SimGroupMembers

namespace gm = SimGroupMembers;

int CServiceManager::GroupDelElement(long long id)
{
    SimCallScope call(d, "GroupDelElement", std::to_string(id));
    // Read before the delete, as the name is gone from the table afterwards.
    call.Log().p1 = SimLogLookup(d, "SELECT name FROM cam_groups WHERE id = ?", id);
    if (call.Forced())
        return call.Result();
    // The default group has to stay, so it is refused before a transaction is opened.
    if (id == GROUP_DEFAULT_ID)
        return call.Done(SVC_ERR_NOT_SUPPORTED);
    {
        SimTransaction tx(d->store);
        if (!tx.IsOpen())
            return call.Done(SVC_ERR_FAILED);
        if (d->store.Value(QStringLiteral("SELECT COUNT(*) FROM cam_groups WHERE id = ?"), {id}).toInt() == 0)
            return call.Done(SVC_ERR_NOT_FOUND);
        // Memberships and group go in the same transaction, so a commit never takes away one
        // without the other.
        d->store.Exec(QStringLiteral("DELETE FROM cam_group_members WHERE grp = ?"), {id});
        d->store.Exec(QStringLiteral("DELETE FROM cam_groups WHERE id = ?"), {id});
        gm::RaiseChanged(d, tx);
        if (!tx.Commit())
            return call.Done(SVC_ERR_FAILED);
    }
    return call.Done(SVC_OK);
}

// Entries that name no device are skipped, and the call fails with SVC_ERR_NOT_FOUND only if none
// of them names one. An empty list therefore fails as well.
int CServiceManager::GroupImportCamera(long long group, std::list<CCameraInfo>& cameras)
{
    std::string args = std::to_string(group);
    for (const CCameraInfo& camera : cameras)
        args += "," + camera.strId;
    SimCallScope call(d, "GroupImportCamera", args);
    call.Log().p1 = SimLogLookup(d, "SELECT name FROM cam_groups WHERE id = ?", group);
    if (call.Forced())
        return call.Result();
    {
        SimTransaction tx(d->store);
        if (!tx.IsOpen())
            return call.Done(SVC_ERR_FAILED);
        if (d->store.Value(QStringLiteral("SELECT COUNT(*) FROM cam_groups WHERE id = ?"), {group}).toInt() == 0)
            return call.Done(SVC_ERR_NOT_FOUND);
        bool named = false;
        for (const CCameraInfo& camera : cameras) {
            const long long dev = gm::DeviceOfEntry(d, camera.strId);
            if (dev < 0)
                continue;
            // Set before the insert, so importing a device that is already a member still counts
            // as success and raises the events.
            named = true;
            // Asked anew for every entry, since each insert raises the maximum. An empty group
            // gives -1 + 1 = 0; with orders 0 and 1 taken the next is 2.
            const int order = d->store
                                  .Value(QStringLiteral("SELECT COALESCE(MAX(ord), -1) + 1 FROM cam_group_members"
                                                        " WHERE grp = ?"),
                                      {group})
                                  .toInt();
            d->store.Exec(QStringLiteral("INSERT OR IGNORE INTO cam_group_members (grp, dev, ord) VALUES (?, ?, ?)"),
                {group, dev, order});
        }
        if (!named)
            return call.Done(SVC_ERR_NOT_FOUND);
        gm::RaiseChanged(d, tx);
        if (!tx.Commit())
            return call.Done(SVC_ERR_FAILED);
    }
    return call.Done(SVC_OK);
}

// Expects the camera ids that ReadMembers forms. A key without a matching membership deletes
// nothing and is no error, and the events are raised even if no row was removed.
int CServiceManager::GroupDeleteCamera(std::list<long long>& cameraKeys)
{
    std::string args;
    for (long long key : cameraKeys)
        args += (args.empty() ? "" : ",") + std::to_string(key);
    SimCallScope call(d, "GroupDeleteCamera", args);
    if (call.Forced())
        return call.Result();
    {
        SimTransaction tx(d->store);
        if (!tx.IsOpen())
            return call.Done(SVC_ERR_FAILED);
        for (long long key : cameraKeys) {
            // Split unsigned because a group id of 2^31 or more makes the key negative, and a
            // signed shift would then give a negative group. Key 4294967301 splits into group 1
            // and device 5.
            const unsigned long long bits = static_cast<unsigned long long>(key);
            d->store.Exec(QStringLiteral("DELETE FROM cam_group_members WHERE grp = ? AND dev = ?"),
                {static_cast<qint64>(bits >> 32), static_cast<qint64>(bits & 0xFFFFFFFFULL)});
        }
        gm::RaiseChanged(d, tx);
        if (!tx.Commit())
            return call.Done(SVC_ERR_FAILED);
    }
    return call.Done(SVC_OK);
}
