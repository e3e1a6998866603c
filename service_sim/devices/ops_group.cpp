// Camera groups of the stand-in, camera renames, device lookup by code and the
// channels' stream counts and devices' refresh states.
#include <QJsonArray>
#include <QJsonObject>
#include <QSqlQuery>

#include "service_private.h"
#include "sim_control.h"
#include "sim_text.h"
#include "svc_events.h"
#include "svc_manager.h"

// These three are called at the end of SeedLiveExtras. The parameter types must agree with the
// definitions, or the program does not link.
void SeedPatrols(SimStore& store, const QJsonObject& site);
void SeedViews(SimStore& store, const QJsonObject& site);
void SeedDeviceFields(SimStore& store, const QJsonObject& site);

namespace {

// Result of GroupModifyElement when another group already has the wanted name.
const int kNameExists = 2033;
const char* const kDefaultGroupName = "Default Group";

// Inside the change's transaction; subject: the channels renamed, if any.
void RaiseGroupsChanged(CServiceManagerPrivate* d, SimTransaction& tx, const std::vector<long long>& subject = {})
{
    // A group rename passes no subject and goes out as None; a rename of a single channel goes out
    // as Channels with that channel's id. Both events below carry the same kind and subject.
    const int kind = subject.empty() ? SimSubject::None : SimSubject::Channels;
    SimPostSiteEvent(d, tx, SvcEvent::Devices::kGroup, CEventBean(SvcEvent::Devices::kChanged, 0, 0, 0), kind, subject);
    SimPostSiteEvent(
        d, tx, SvcEvent::Devices::kGroup, CEventBean(SvcEvent::Devices::kGroupsChanged, 0, 0, 0), kind, subject);
}

// Members and their video channels, in member order.
bool ReadMembers(CServiceManagerPrivate* d, CGroupBean& group)
{
    // The join leaves out members whose device row no longer exists.
    QSqlQuery q;
    if (!d->store.Exec(QStringLiteral("SELECT m.dev, d.name FROM cam_group_members m JOIN devices d ON d.id = m.dev"
                                      " WHERE m.grp = ? ORDER BY m.ord"),
                       {qint64(group.lId)}, &q))
        return false;
    // Cleared only after the query succeeded, so a bean that already held members is refilled and
    // not appended to.
    group.lstCamera.clear();
    group.lstChannel.clear();
    while (q.next()) {
        // The id packs the group into the upper 32 bits and the device into the lower ones: group
        // 1 and device 5 give 4294967301. GroupDeleteCamera takes such keys apart again, so both
        // must keep the same layout.
        CCameraBean camera;
        // Formed unsigned: group ids reach 2^31 and more.
        camera.lId = static_cast<long long>((static_cast<unsigned long long>(group.lId) << 32)
                                            | (static_cast<unsigned long long>(q.value(0).toLongLong()) & 0xFFFFFFFFULL));
        camera.strName = Utf8(q.value(1));
        group.lstCamera.push_back(camera);
        // A second query per member, as q is still being stepped through. The channels of all
        // members end up in one flat list, by member order and then by channel number.
        QSqlQuery c;
        if (!d->store.Exec(QStringLiteral("SELECT id FROM channels WHERE dev = ? AND kind = 0 ORDER BY number"),
                           {q.value(0)}, &c))
            return false;
        while (c.next())
            group.lstChannel.push_back(c.value(0).toLongLong());
    }
    return true;
}

// A negative id reads all groups in id order. An id that matches no group is still a success with
// nothing appended to out, so the caller has to tell that case by the empty list.
bool ReadGroups(CServiceManagerPrivate* d, long long id, std::list<CGroupBean>& out)
{
    QSqlQuery q;
    const bool ok = id < 0 ? d->store.Exec(QStringLiteral("SELECT id, name FROM cam_groups ORDER BY id"), {}, &q)
                           : d->store.Exec(QStringLiteral("SELECT id, name FROM cam_groups WHERE id = ?"), {id}, &q);
    if (!ok)
        return false;
    while (q.next()) {
        CGroupBean group;
        group.lId = q.value(0).toLongLong();
        group.strName = Utf8(q.value(1));
        out.push_back(group);
    }
    // Members are read only after the group query has run out. A failure here leaves out partly
    // filled, which is why the callers read into a local list first.
    for (CGroupBean& group : out) {
        if (!ReadMembers(d, group))
            return false;
    }
    return true;
}

}  // namespace


// Device and channel rows must exist before this runs: the refresh states and stream counts are
// plain updates, which change nothing where the row is missing. The camera groups, in contrast,
// are rebuilt from scratch.
void SeedLiveExtras(SimStore& store, const QJsonObject& site)
{
    // Stream counts per channel ("streams", by index; the last value holds for the rest)
    // and refresh states of devices, numbered as SeedSite numbers channels.
    for (const QJsonValue& v : site["devices"].toArray()) {
        const QJsonObject dev = v.toObject();
        const int devId = dev["id"].toInt();
        if (dev["refreshing"].toInt())
            store.Exec(QStringLiteral("UPDATE devices SET refresh = 1 WHERE id = ?"), {devId});
        // Runs on over all channel groups of the device, while i restarts in each. After a group
        // of four channels, the first channel of the next group has number 5.
        int number = 0;
        for (const QJsonValue& g : dev["channels"].toArray()) {
            const QJsonObject group = g.toObject();
            const QJsonArray streams = group["streams"].toArray();
            for (int i = 0; i < group["count"].toInt(); ++i) {
                // Counted up before the check for streams, because a group without stream counts
                // still uses up its channel numbers.
                ++number;
                if (streams.isEmpty())
                    continue;
                // The index stops at the last entry: streams [3, 2] with a count of 4 gives the
                // channels 3, 2, 2 and 2.
                store.Exec(QStringLiteral("UPDATE channels SET streams = ? WHERE id = ?"),
                           {streams[qMin(i, streams.size() - 1)].toInt(), MakeChnId(devId, number)});
            }
        }
    }

    // Both tables are emptied, since old memberships would otherwise attach themselves to new
    // groups with the same ids.
    store.Exec(QStringLiteral("DELETE FROM cam_groups"));
    store.Exec(QStringLiteral("DELETE FROM cam_group_members"));
    for (const QJsonValue& v : site["cameraGroups"].toArray()) {
        const QJsonObject g = v.toObject();
        const int id = g["id"].toInt();
        store.Exec(QStringLiteral("INSERT INTO cam_groups (id, name) VALUES (?, ?)"), {id, g["name"].toString()});
        // Holds the position in the site's list, which ReadMembers sorts by. An ignored insert
        // leaves a gap, which does not disturb the order.
        int order = 0;
        for (const QJsonValue& m : g["devices"].toArray())
            store.Exec(QStringLiteral("INSERT OR IGNORE INTO cam_group_members (grp, dev, ord) VALUES (?, ?, ?)"),
                       {id, m.toInt(), order++});
    }
    // The default group is always there.
    store.Exec(QStringLiteral("INSERT OR IGNORE INTO cam_groups (id, name) VALUES (?, ?)"),
               {GROUP_DEFAULT_ID, QLatin1String(kDefaultGroupName)});

    SeedDeviceFields(store, site);
    SeedPatrols(store, site);
    SeedViews(store, site);
}

// The kind is only logged and does not filter the groups.
int CServiceManager::GroupQueryElement(std::list<CGroupBean>& groups, int kind)
{
    SimCallScope call(d, "GroupQueryElement", std::to_string(kind));
    if (call.Forced())
        return call.Result();
    QMutexLocker lock(&d->store.Mutex());
    std::list<CGroupBean> found;
    if (!ReadGroups(d, -1, found))
        return call.Done(SVC_ERR_FAILED);
    // Swapped in only after everything was read, so on failure the caller's list stays as it was.
    groups.swap(found);
    return call.Done(SVC_OK);
}

int CServiceManager::GroupGetElement(long long id, CGroupBean& group)
{
    SimCallScope call(d, "GroupGetElement", std::to_string(id));
    if (call.Forced())
        return call.Result();
    QMutexLocker lock(&d->store.Mutex());
    std::list<CGroupBean> found;
    if (!ReadGroups(d, id, found))
        return call.Done(SVC_ERR_FAILED);
    if (found.empty())
        return call.Done(SVC_ERR_NOT_FOUND);
    group = found.front();
    return call.Done(SVC_OK);
}

// Changes the name only; cameras and channels in the bean are not written. Each return before
// Commit leaves the block with the change uncommitted.
int CServiceManager::GroupModifyElement(CGroupBean& group)
{
    SimCallScope call(d, "GroupModifyElement", std::to_string(group.lId) + "," + group.strName);
    call.Log().p1 = group.strName;
    if (call.Forced())
        return call.Result();
    if (group.strName.empty() || !SimValidUtf8(group.strName))
        return call.Done(SVC_ERR_INVALID_PARAM);
    {
        SimTransaction tx(d->store);
        if (!tx.IsOpen())
            return call.Done(SVC_ERR_FAILED);
        // An update of an unknown id would succeed without touching a row, so the group's
        // existence is checked first.
        if (d->store.Value(QStringLiteral("SELECT COUNT(*) FROM cam_groups WHERE id = ?"), {qint64(group.lId)}).toInt()
            == 0)
            return call.Done(SVC_ERR_NOT_FOUND);
        // The group itself is left out of the comparison, so saving it under its present name is
        // no clash.
        if (d->store.Value(QStringLiteral("SELECT COUNT(*) FROM cam_groups WHERE name = ? AND id != ?"),
                           {Text(group.strName), qint64(group.lId)})
                .toInt()
            > 0)
            return call.Done(kNameExists);
        if (!d->store.Exec(QStringLiteral("UPDATE cam_groups SET name = ? WHERE id = ?"),
                           {Text(group.strName), qint64(group.lId)}))
            return call.Done(SVC_ERR_FAILED);
        RaiseGroupsChanged(d, tx);
        if (!tx.Commit())
            return call.Done(SVC_ERR_FAILED);
    }
    return call.Done(SVC_OK);
}

// Takes nothing but the name from the bean; its other fields are ignored.
int CServiceManager::GroupSetCamera(long long id, CDeviceBean& camera)
{
    SimCallScope call(d, "GroupSetCamera", std::to_string(id) + "," + camera.strName);
    call.Log().p1 = SimLogLookup(d, "SELECT name FROM cam_groups WHERE id = ?", id);
    if (call.Forced())
        return call.Result();
    if (camera.strName.empty() || !SimValidUtf8(camera.strName))
        return call.Done(SVC_ERR_INVALID_PARAM);
    {
        SimTransaction tx(d->store);
        if (!tx.IsOpen())
            return call.Done(SVC_ERR_FAILED);
        // A channel id renames the channel, a device id the device.
        const QString table = ChnNumber(id) != 0 ? QStringLiteral("channels") : QStringLiteral("devices");
        // A table name cannot be bound as an SQL parameter, so it is put in from one of the two
        // literals above, while the id and the name stay bound.
        if (d->store.Value(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE id = ?").arg(table), {qint64(id)}).toInt() == 0)
            return call.Done(SVC_ERR_NOT_FOUND);
        if (!d->store.Exec(QStringLiteral("UPDATE %1 SET name = ? WHERE id = ?").arg(table),
                           {Text(camera.strName), qint64(id)}))
            return call.Done(SVC_ERR_FAILED);
        // A channel rename names that one channel as subject; for a device the list comes from
        // SimDeviceSubject.
        RaiseGroupsChanged(d, tx, ChnNumber(id) != 0 ? std::vector<long long>{id} : SimDeviceSubject(d->store, id));
        if (!tx.Commit())
            return call.Done(SVC_ERR_FAILED);
    }
    return call.Done(SVC_OK);
}

// Only turns the code into an id; the overload that takes an id fills the device, and its result
// becomes the result of this call.
int CServiceManager::DevGetElement(const std::string& code, CDeviceBean& device) const
{
    SimCallScope call(d, "DevGetElement", code);
    if (call.Forced())
        return call.Result();
    if (code.empty())
        return call.Done(SVC_ERR_INVALID_PARAM);
    long long id = -1;
    {
        QMutexLocker lock(&d->store.Mutex());
        // A camera code names a video channel; anything else a device's code or cloud key.
        const QString text = Text(code);
        bool isNumber = false;
        // The first character is skipped unseen and compared with 'C' afterwards. "Cam1" leaves
        // "am1", which is no number, so the text is then tried as a device code.
        const long long chn = text.mid(1).toLongLong(&isNumber);
        // All conditions must hold, including that the channel exists. Otherwise the whole text,
        // with its 'C', is looked up as a device code, so a device code that looks like a camera
        // code can still be found.
        if (text.startsWith(QLatin1Char('C')) && isNumber && ChnNumber(chn) != 0
            && d->store.Value(QStringLiteral("SELECT COUNT(*) FROM channels WHERE id = ?"), {chn}).toInt() > 0)
            id = chn;
        else {
            const QVariant dev = d->store.Value(QStringLiteral("SELECT id FROM devices WHERE code = ?"), {text});
            if (dev.isValid())
                id = dev.toLongLong();
        }
    }
    // The block above has already released its lock here; id is still -1 if neither lookup
    // matched.
    if (id < 0)
        return call.Done(SVC_ERR_NOT_FOUND);
    return call.Done(DevGetElement(id, device));
}

// ---------------------------------------------------------------- test control

bool SimControl::SetDeviceRefreshing(long long device, bool refreshing)
{
    // Uses 1 for refreshing, the same value that SeedLiveExtras writes to the refresh column.
    return SimSetRefreshState(SimPrivate(), device, refreshing ? 1 : 0);
}
