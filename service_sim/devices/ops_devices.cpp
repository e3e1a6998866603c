// Device writes of the stand-in: add, modify, delete, devices by class, new camera
// groups, and the device-management fields kept beside each device.
#include <algorithm>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlQuery>

#include "service_private.h"
#include "sim_control.h"
#include "sim_crypto.h"
#include "sim_text.h"
#include "svc_events.h"
#include "svc_manager.h"

namespace SimDeviceWrites {

// The device writes below hand these values to SimPostDeviceUpdate, which sends them on in the
// kDeviceList event.
const int kUpdateAdded = 0;
const int kUpdateDeleted = 1;
const int kUpdateModified = 2;
const int kNoRight = 2026;
// What GroupAddElement returns when the group name is in use or is the default group's.
const int kTakenName = 2033;
// DevAddElement stores a device of this type as kTypeCamera.
const int kTypeUnknown = -1;
const int kTypeCamera = 2;
const int kTypeCameraB = 36868;
const int kTypeCloudAdd = 36867;
// Only a device of this category gets a channel of its own when it is added.
const int kCategoryEncoder = 0;
const unsigned int kNewChannelCaps = 0x3807;
// 2147483648, the first id that no longer fits a signed 32-bit integer.
const long long kBigGroupBase = 1LL << 31;
const char* const kDefaultName = "Default Group";

QString Text(const std::string& s)
{
    return QString::fromStdString(s);
}

// The call log names a device without its password.
std::string Describe(const CDeviceBean& dev)
{
    return dev.strName + "," + dev.strAddress + "," + std::to_string(dev.nPort) + "," + dev.strUser + ","
        + std::to_string(dev.nCategory) + "," + std::to_string(dev.nType) + "," + std::to_string(dev.nAddrType);
}

// Starts from the fields in kept and overwrites only those a client can send. Others, such as
// cameraKey, disks or smartCap, pass through. An empty value in dev overwrites as well, so callers
// must pass a complete record.
QJsonObject Fields(const CDeviceBean& dev, const QJsonObject& kept)
{
    QJsonObject o = kept;
    o["address2"] = Text(dev.strAddress2);
    o["user"] = Text(dev.strUser);
    // The password is sealed before it enters the JSON; SimReadDeviceFields opens it again.
    o["password"] = Text(SimCrypto::Seal(dev.strPassword));
    o["model"] = Text(dev.strModel);
    o["config"] = Text(dev.deviceConfig);
    o["version"] = Text(dev.strVersion);
    o["addrType"] = dev.nAddrType;
    return o;
}

QString Json(const QJsonObject& o)
{
    return QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Compact));
}

// An invalid answer from the store reads as 0, so a failed query looks like a missing group.
bool GroupExists(CServiceManagerPrivate* d, long long group)
{
    return d->store.Value(QStringLiteral("SELECT COUNT(*) FROM cam_groups WHERE id = ?"), {group}).toInt() > 0;
}

// Inside the change's transaction; subject: the device's channels (SimDeviceSubject).
void Raise(CServiceManagerPrivate* d, SimTransaction& tx, long long device, int update, const std::vector<long long>& subject)
{
    SimPostDeviceUpdate(d, tx, device, update, subject);
    SimPostDevicesChanged(d, tx, subject);
}

} // namespace SimDeviceWrites

namespace dw = SimDeviceWrites;

// Posts the device-list event for every update and a second event for a modification only. Both go
// through the caller's transaction, next to the change they report.
void SimPostDeviceUpdate(CServiceManagerPrivate* d, SimTransaction& tx, long long device, int update,
                         const std::vector<long long>& subject)
{
    using namespace SvcEvent;
    SimPostSiteEvent(d, tx, Devices::kGroup, CEventBean(Devices::kDeviceList, device, update, 0), SimSubject::Channels,
                     subject);
    if (update == kOpModified)
        SimPostSiteEvent(d, tx, Devices::kGroup, CEventBean(Devices::kModified, device, 0, 0), SimSubject::Channels,
                         subject);
}

// Separate from SimPostDeviceUpdate so that a delete of many devices can post it once for all of
// them.
void SimPostDevicesChanged(CServiceManagerPrivate* d, SimTransaction& tx, const std::vector<long long>& subject)
{
    SimPostSiteEvent(d, tx, SvcEvent::Devices::kGroup, CEventBean(SvcEvent::Devices::kChanged, 0, 0, 0),
                     SimSubject::Channels, subject);
}

// Derives the texts from id and type, so the same device gets the same ones on each seeding: id 12
// of type 2 gives model HV-2, config-12 and version V2.2.0.
QJsonObject SimNewDeviceFields(long long id, int type)
{
    QJsonObject o;
    o["address2"] = QString();
    o["user"] = QStringLiteral("admin");
    o["password"] = dw::Text(SimCrypto::Seal("Dev-" + std::to_string(id) + "#key"));
    o["model"] = QStringLiteral("HV-%1").arg(type);
    o["config"] = QStringLiteral("config-%1").arg(id);
    o["version"] = QStringLiteral("V2.%1.0").arg(id % 10);
    o["addrType"] = 1;
    return o;
}

// Model, configuration, version, address type, credentials and camera key texts of the
// demo devices; passwords sealed with the install key.
void SeedDeviceFields(SimStore& store, const QJsonObject& site)
{
    // The fields are written with UPDATE, so the device rows must already be there; an id without
    // a row is passed over.
    for (const QJsonValue& v : site["devices"].toArray()) {
        const QJsonObject dev = v.toObject();
        const int id = dev["id"].toInt();
        const int type = dev["type"].toInt();
        QJsonObject o = SimNewDeviceFields(id, type);
        // Copied only when the site data has the key, so that a device without it has no such
        // field at all and not an empty one.
        if (dev.contains("clockOffset"))
            o["clockOffset"] = dev["clockOffset"];
        if (dev.contains("disks"))
            o["disks"] = dev["disks"];
        if (dev.contains("smartCap"))
            o["smartCap"] = dev["smartCap"];
        const bool camera = type == dw::kTypeCamera || type == dw::kTypeCameraB;
        // Only the two camera types get a key, and not when the site data sets noCameraKey. For
        // everything else the field exists and is empty.
        o["cameraKey"] = camera && !dev["noCameraKey"].toBool() ? QStringLiteral("CK-%1").arg(id) : QString();
        store.Exec(QStringLiteral("UPDATE devices SET extra = ? WHERE id = ?"), {dw::Json(o), id});
    }
}

// Fills the device-management fields of a device record from its stored extra text.
void SimReadDeviceFields(const QString& extra, CDeviceBean& dev)
{
    // Empty or malformed text gives an empty object, so the fields below turn into empty strings
    // and zeros instead of failing.
    const QJsonObject o = QJsonDocument::fromJson(extra.toUtf8()).object();
    dev.strAddress2 = o["address2"].toString().toStdString();
    dev.strUser = o["user"].toString().toStdString();
    std::string plain;
    // When the sealed text cannot be opened, dev keeps the password it came with.
    if (SimCrypto::Open(o["password"].toString().toStdString(), plain))
        dev.strPassword = plain;
    dev.strModel = o["model"].toString().toStdString();
    dev.deviceConfig = o["config"].toString().toStdString();
    dev.strVersion = o["version"].toString().toStdString();
    // Without the test a missing field would read as 0; the default is 1, as in
    // SimNewDeviceFields.
    dev.nAddrType = o.contains("addrType") ? o["addrType"].toInt() : 1;
    dev.strCameraKey = o["cameraKey"].toString().toStdString();
    dev.nSmartCap = o["smartCap"].toInt();
}

// Lists the ids of one category in ascending order, limited by the SIM_LISTED_DEVICE condition
// that is joined into the query text.
int CServiceManager::DevGetDeviceList(int category, std::list<long long>& ids)
{
    SimCallScope call(d, "DevGetDeviceList", std::to_string(category));
    if (call.Forced())
        return call.Result();
    // Held until the function returns, because the rows are still fetched from the query after
    // Exec is done.
    QMutexLocker lock(&d->store.Mutex());
    QSqlQuery q;
    if (!d->store.Exec(QStringLiteral("SELECT id FROM devices WHERE category = ? AND " SIM_LISTED_DEVICE("id") " ORDER BY id"), {category}, &q))
        return call.Done(SVC_ERR_FAILED);
    std::list<long long> found;
    while (q.next())
        found.push_back(q.value(0).toLongLong());
    // Swapped in only after all rows are read, so ids keeps its content when the query fails.
    ids.swap(found);
    return call.Done(SVC_OK);
}

// Adds a device with, depending on category and group, its first channel and a group membership.
// Rows and events share one transaction, and the caller's record learns the new id only after the
// commit.
int CServiceManager::DevAddElement(CDeviceBean& device, long long group)
{
    SimCallScope call(d, "DevAddElement",
                      std::to_string(device.lId) + "," + dw::Describe(device) + "," + std::to_string(group));
    call.Log().p1 = device.strName;
    call.Log().p2 = device.strAddress;
    call.Log().devname = device.strName;
    if (call.Forced())
        return call.Result();
    if (!SimValidUtf8({&device.strName, &device.strAddress}))
        return call.Done(SVC_ERR_INVALID_PARAM);
    // Handled before the address test, so this type can be added without an address, and none of
    // the steps below apply to it.
    if (device.nType == dw::kTypeCloudAdd)
        return call.Done(SimCloudAdd(d, device));
    if (device.strAddress.empty())
        return call.Done(SVC_ERR_INVALID_PARAM);
    long long id = 0;
    {
        SimTransaction tx(d->store);
        if (!tx.IsOpen())
            return call.Done(SVC_ERR_FAILED);
        // -1 stands for no group. Any other group must exist, which is tested before the first
        // insert.
        if (group != -1 && !dw::GroupExists(d, group))
            return call.Done(SVC_ERR_NOT_FOUND);
        // One above the highest id: 8 after 7, and 1 in an empty table. Read inside the
        // transaction, so the number and the insert that uses it belong together.
        id = d->store.Value(QStringLiteral("SELECT COALESCE(MAX(id), 0) + 1 FROM devices")).toLongLong();
        // New devices go to the root organisation with the lowest id, or to 0 when there is none.
        const long long org
            = d->store.Value(QStringLiteral("SELECT COALESCE(MIN(id), 0) FROM orgs WHERE parent = 0")).toLongLong();
        const int type = device.nType == dw::kTypeUnknown ? dw::kTypeCamera : device.nType;
        d->store.Exec(QStringLiteral("INSERT INTO devices (id, org, name, category, type, status, code, address, port,"
                                     " extra) VALUES (?, ?, ?, ?, ?, 0, ?, ?, ?, ?)"),
            {id, org, dw::Text(device.strName), device.nCategory, type, QStringLiteral("D%1").arg(id),
                dw::Text(device.strAddress), device.nPort, dw::Json(dw::Fields(device, QJsonObject()))});
        // The channel takes number 1, the device's name and kind 0, the kind SimVideoChannelIds
        // selects.
        if (device.nCategory == dw::kCategoryEncoder)
            d->store.Exec(QStringLiteral("INSERT INTO channels (id, dev, number, name, kind, status, capability)"
                                         " VALUES (?, ?, 1, ?, 0, 0, ?)"),
                {MakeChnId(id, 1), id, dw::Text(device.strName), qint64(dw::kNewChannelCaps)});
        // Puts the device last in the group. For an empty group COALESCE gives -1, so the first
        // member gets position 0. The group is bound twice, once for the row and once for the
        // subquery.
        if (group != -1)
            d->store.Exec(QStringLiteral("INSERT INTO cam_group_members (grp, dev, ord) VALUES (?, ?,"
                                         " (SELECT COALESCE(MAX(ord), -1) + 1 FROM cam_group_members WHERE grp = ?))"),
                {group, id, group});
        // Read after the channel insert, since the subject is the device's channels and would lack
        // the new one before.
        const std::vector<long long> subject = SimDeviceSubject(d->store, id);
        dw::Raise(d, tx, id, dw::kUpdateAdded, subject);
        if (group != -1)
            SimPostSiteEvent(d, tx, SvcEvent::Devices::kGroup, CEventBean(SvcEvent::Devices::kGroupsChanged, 0, 0, 0),
                SimSubject::Channels, subject);
        if (!tx.Commit())
            return call.Done(SVC_ERR_FAILED);
    }
    device.lId = id;
    return call.Done(SVC_OK);
}

// Changes name, address, port and the extra fields. Category and type are not written, even when
// the caller's record holds other values.
int CServiceManager::DevModifyElement(CDeviceBean& device)
{
    SimCallScope call(d, "DevModifyElement", std::to_string(device.lId) + "," + dw::Describe(device));
    call.Log().p1 = device.strName;
    call.Log().p2 = device.strAddress;
    call.Log().devname = device.strName;
    if (call.Forced())
        return call.Result();
    if (!SimValidUtf8({&device.strName, &device.strAddress}))
        return call.Done(SVC_ERR_INVALID_PARAM);
    {
        SimTransaction tx(d->store);
        if (!tx.IsOpen())
            return call.Done(SVC_ERR_FAILED);
        const QVariant extra
            = d->store.Value(QStringLiteral("SELECT extra FROM devices WHERE id = ?"), {qint64(device.lId)});
        // No value means no row with this id, so nothing is updated and no event goes out.
        if (!extra.isValid())
            return call.Done(SVC_ERR_NOT_FOUND);
        // The stored fields are the base for the new ones, otherwise a modify would lose the
        // camera key, disks and clock offset that a client does not send.
        const QJsonObject kept = QJsonDocument::fromJson(extra.toString().toUtf8()).object();
        d->store.Exec(QStringLiteral("UPDATE devices SET name = ?, address = ?, port = ?, extra = ? WHERE id = ?"),
            {dw::Text(device.strName), dw::Text(device.strAddress), device.nPort, dw::Json(dw::Fields(device, kept)),
                qint64(device.lId)});
        dw::Raise(d, tx, device.lId, dw::kUpdateModified, SimDeviceSubject(d->store, device.lId));
        if (!tx.Commit())
            return call.Done(SVC_ERR_FAILED);
    }
    return call.Done(SVC_OK);
}

// Deletes all listed devices in one transaction. An unknown id returns before the commit, so the
// devices ahead of it in the list are not committed as deleted either. An empty list succeeds and
// still posts the changed event.
int CServiceManager::DevDelElements(std::list<long long>& ids)
{
    std::string args;
    for (long long id : ids)
        args += (args.empty() ? "" : ",") + std::to_string(id);
    SimCallScope call(d, "DevDelElements", args);
    // Called while the devices still have their rows, which the loop below removes.
    SimLogDeviceItems(d, call.Log(), std::vector<long long>(ids.begin(), ids.end()));
    if (call.Forced())
        return call.Result();
    std::list<long long> unique;
    std::vector<long long> allSubjects;
    {
        SimTransaction tx(d->store);
        if (!tx.IsOpen())
            return call.Done(SVC_ERR_FAILED);
        for (long long id : ids) {
            // A repeated id is skipped. With the list 4, 4 the row is gone at the second 4, and
            // the count below would turn the call into a not-found error.
            if (std::find(unique.begin(), unique.end(), id) != unique.end())
                continue;
            if (d->store.Value(QStringLiteral("SELECT COUNT(*) FROM devices WHERE id = ?"), {id}).toInt() == 0)
                return call.Done(SVC_ERR_NOT_FOUND);
            unique.push_back(id);
            // Has to be read before the channels are deleted, or the events would have no channels
            // as their subject.
            const std::vector<long long> subject = SimDeviceSubject(d->store, id);
            allSubjects.insert(allSubjects.end(), subject.begin(), subject.end());
            SimPostDeviceUpdate(d, tx, id, dw::kUpdateDeleted, subject);
            d->store.Exec(QStringLiteral("DELETE FROM channels WHERE dev = ?"), {id});
            d->store.Exec(QStringLiteral("DELETE FROM cam_group_members WHERE dev = ?"), {id});
            d->store.Exec(QStringLiteral("DELETE FROM devices WHERE id = ?"), {id});
        }
        // Once for the whole list, with the channels of all deleted devices together.
        SimPostDevicesChanged(d, tx, allSubjects);
        if (!tx.Commit())
            return call.Done(SVC_ERR_FAILED);
    }
    return call.Done(SVC_OK);
}

// Adds an empty group. The name must be non-empty, valid UTF-8, not yet taken and not the default
// group's.
int CServiceManager::GroupAddElement(CGroupBean& group)
{
    SimCallScope call(d, "GroupAddElement", group.strName);
    call.Log().p1 = group.strName;
    if (call.Forced())
        return call.Result();
    if (group.strName.empty() || !SimValidUtf8(group.strName))
        return call.Done(SVC_ERR_INVALID_PARAM);
    long long id = 0;
    {
        SimTransaction tx(d->store);
        if (!tx.IsOpen())
            return call.Done(SVC_ERR_FAILED);
        const QString name = dw::Text(group.strName);
        // The default name is refused in any spelling of upper and lower case; other names are
        // compared by the store's own equality.
        if (name.compare(QLatin1String(dw::kDefaultName), Qt::CaseInsensitive) == 0
            || d->store.Value(QStringLiteral("SELECT COUNT(*) FROM cam_groups WHERE name = ?"), {name}).toInt() > 0)
            return call.Done(dw::kTakenName);
        id = d->store.Value(QStringLiteral("SELECT COALESCE(MAX(id), 0) + 1 FROM cam_groups")).toLongLong();
        // With bigIds set to 1 the ids begin at kBigGroupBase, which lets clients meet ids beyond
        // 32 bits. Once such a group exists the highest id plus one is already above the base and
        // is used as it is: 2147483648, then 2147483649.
        if (d->store.Value(QStringLiteral("SELECT value FROM site WHERE key = 'bigIds'")).toString()
                == QLatin1String("1")
            && id < dw::kBigGroupBase)
            id = dw::kBigGroupBase;
        d->store.Exec(QStringLiteral("INSERT INTO cam_groups (id, name) VALUES (?, ?)"), {id, name});
        // A new group has no channels, so both events are posted without a channel subject, unlike
        // those of the device writes.
        SimPostSiteEvent(d, tx, SvcEvent::Devices::kGroup, CEventBean(SvcEvent::Devices::kChanged, 0, 0, 0));
        SimPostSiteEvent(d, tx, SvcEvent::Devices::kGroup, CEventBean(SvcEvent::Devices::kGroupsChanged, 0, 0, 0));
        if (!tx.Commit())
            return call.Done(SVC_ERR_FAILED);
    }
    // The caller's record is updated only after the commit. Its lists are cleared because the
    // stored group has no members, whatever the caller had put in them.
    group.lId = id;
    group.lstCamera.clear();
    group.lstChannel.clear();
    return call.Done(SVC_OK);
}
