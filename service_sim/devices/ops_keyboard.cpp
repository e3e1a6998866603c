// Network keyboard numbers of cameras and PZ walls, the keyboard's device-update
// notification, camera names by key and device stream counts.
#include <QJsonArray>
#include <QJsonObject>
#include <QSqlQuery>

#include "service_private.h"
#include "sim_control.h"
#include "svc_events.h"
#include "svc_manager.h"

namespace {

// Gives cameras and walls the numbers a network keyboard calls them by, held in the tables
// netkb_cameras and netkb_walls. SeedKeyboard fills both from the site description; later calls
// add entries under free numbers, move them or delete them. The camera and wall halves take the
// same steps: a SimCallScope, the log fields, a possible forced result, then the store work under
// its mutex or in a transaction. A camera key holds a group id in its upper 32 bits and a device
// id in its lower 32. The rest answers camera names, stream counts and keyboard kinds, and posts
// update events.
const int kCameraNumberTaken = 2053;
const int kWallNumberTaken = 2055;
const long long kMaxCameraNo = 99999999;
const int kMaxWallNo = 254;
const long long kKindCamera = 2;
const long long kKindKvj = 128;
const long long kKindOther = 32768;
const int kDecoderCategory = 1;

// Lowest numbers from 1 to max that no row of the table holds, as many as asked.
std::vector<long long> FreeNumbers(CServiceManagerPrivate* d, const QString& table, long long max, size_t count)
{
    std::vector<long long> taken;
    QSqlQuery q;
    d->store.Exec(QStringLiteral("SELECT keyno FROM %1 ORDER BY keyno").arg(table), {}, &q);
    while (q.next())
        taken.push_back(q.value(0).toLongLong());
    std::vector<long long> free;
    auto it = taken.begin();
    // Both sequences ascend, so one pass over the rows is enough. With 1, 2 and 4 held and two
    // numbers wanted, n = 3 and n = 5 are kept and the loop stops at the count. If max is reached
    // first the result is shorter than count, which the callers must test; a count of 0 gives an
    // empty list.
    for (long long n = 1; n <= max && free.size() < count; ++n) {
        while (it != taken.end() && *it < n)
            ++it;
        if (it == taken.end() || *it != n)
            free.push_back(n);
    }
    return free;
}

// Ids of the list that have no entry yet, each once, in list order.
std::vector<long long> NewIds(CServiceManagerPrivate* d, const QString& table, const QString& column,
                              const std::list<long long>& ids)
{
    std::vector<long long> fresh;
    for (long long id : ids) {
        // A repeated id would otherwise pass the table test twice, as no row is written until the
        // whole list is ready, and would then get two numbers.
        if (std::find(fresh.begin(), fresh.end(), id) != fresh.end())
            continue;
        if (d->store.Value(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = ?").arg(table, column), {id}).toInt() == 0)
            fresh.push_back(id);
    }
    return fresh;
}

std::string Joined(const std::list<long long>& ids)
{
    std::string out;
    for (long long id : ids)
        out += (out.empty() ? "" : ",") + std::to_string(id);
    return out;
}

}  // namespace

void SeedKeyboard(SimStore& store, const QJsonObject& site)
{
    store.Exec(QStringLiteral("DELETE FROM netkb_cameras"));
    store.Exec(QStringLiteral("DELETE FROM netkb_walls"));
    const QJsonObject keyboard = site["keyboard"].toObject();
    for (const QJsonValue& v : keyboard["cameras"].toArray()) {
        const QJsonObject e = v.toObject();
        const QJsonArray key = e["key"].toArray();
        // A fixture key is a pair, packed in the same way as in GroupGetCamera: [3, 7] becomes 3 *
        // 4294967296 + 7 = 12884901895. The first half is widened before the shift because
        // shifting a 32-bit int by 32 is undefined.
        const long long camera = static_cast<long long>((static_cast<unsigned long long>(key[0].toInt()) << 32)
                                                        | static_cast<unsigned long long>(key[1].toInt()));
        store.Exec(QStringLiteral("INSERT INTO netkb_cameras (keyno, stream, camera) VALUES (?, ?, ?)"),
                   {e["no"].toInt(), e["stream"].toInt(), camera});
    }
    for (const QJsonValue& v : keyboard["walls"].toArray()) {
        const QJsonObject e = v.toObject();
        store.Exec(QStringLiteral("INSERT INTO netkb_walls (keyno, wall) VALUES (?, ?)"), {e["no"].toInt(), e["wall"].toInt()});
    }
}

// The keyboard kind of a device or channel event: a KVJ decoder, another decoder, or
// a camera (also for a device deleted meanwhile).
long long SimKeyboardKind(CServiceManagerPrivate* d, long long deviceOrChannel)
{
    QMutexLocker lock(&d->store.Mutex());
    QSqlQuery q;
    // One number is tried both as a device id and as a channel id, so it is bound twice; a channel
    // leads to the device that owns it. No row, or a failed query, falls back to the camera kind.
    if (!d->store.Exec(QStringLiteral("SELECT type, category FROM devices WHERE id = ?"
                                      " OR id = (SELECT dev FROM channels WHERE id = ?)"),
                       {deviceOrChannel, deviceOrChannel}, &q)
        || !q.next())
        return kKindCamera;
    // The type is tested before the category, so a device of type 128 is reported as 128 even when
    // its category is 1. A type 5 device of category 1 gives 32768, and one of category 0 gives 2.
    if (q.value(0).toInt() == kKindKvj)
        return kKindKvj;
    return q.value(1).toInt() == kDecoderCategory ? kKindOther : kKindCamera;
}

// Walls share the kind 32768 with decoders that are not KVJ, so the kind alone does not tell the
// two apart.
long long SimKeyboardWallKind() { return kKindOther; }

int CServiceManager::NetKBGetCamera(std::list<CNetKBCameraInfo>& entries)
{
    SimCallScope call(d, "NetKBGetCamera");
    if (call.Forced())
        return call.Result();
    QMutexLocker lock(&d->store.Mutex());
    QSqlQuery q;
    if (!d->store.Exec(QStringLiteral("SELECT keyno, stream, camera FROM netkb_cameras ORDER BY keyno"), {}, &q))
        return call.Done(SVC_ERR_FAILED);
    // Rows go to a local list and are swapped in at the end, so a forced or failed call leaves the
    // caller's list as it was.
    std::list<CNetKBCameraInfo> found;
    while (q.next()) {
        CNetKBCameraInfo e;
        e.nKeyNo = q.value(0).toInt();
        e.nStreamType = q.value(1).toInt();
        e.lCameraId = q.value(2).toLongLong();
        found.push_back(e);
    }
    entries.swap(found);
    return call.Done(SVC_OK);
}

int CServiceManager::NetKBSetCamera(std::list<long long>& cameraKeys)
{
    SimCallScope call(d, "NetKBSetCamera", Joined(cameraKeys));
    // The log is filled before the forced result is tested, so a call that ends early still names
    // its cameras, with a dash where the number would be. The low 32 bits of a key are the device
    // id used to find the name.
    for (long long key : cameraKeys)
        call.Log().items.push_back({SimLogLookup(d, "SELECT name FROM devices WHERE id = ?", key & 0xFFFFFFFFLL),
                                    std::string("-"), std::string()});
    if (call.Forced())
        return call.Result();
    SimTransaction tx(d->store);
    if (!tx.IsOpen())
        return call.Done(SVC_ERR_FAILED);
    const QString table = QStringLiteral("netkb_cameras");
    const std::vector<long long> fresh = NewIds(d, table, QStringLiteral("camera"), cameraKeys);
    const std::vector<long long> numbers = FreeNumbers(d, table, kMaxCameraNo, fresh.size());
    // Too few numbers end the call before the first insert, so a request is not half carried out.
    if (numbers.size() < fresh.size())
        return call.Done(kCameraNumberTaken);
    for (size_t i = 0; i < fresh.size(); ++i)
        d->store.Exec(QStringLiteral("INSERT INTO netkb_cameras (keyno, stream, camera) VALUES (?, 0, ?)"),
                      {numbers[i], fresh[i]});
    // The entries name the numbers given; cameras already on the keyboard keep theirs.
    if (!fresh.empty())
        call.Log().items.clear();
    for (size_t i = 0; i < fresh.size(); ++i)
        call.Log().items.push_back({SimLogLookup(d, "SELECT name FROM devices WHERE id = ?", fresh[i] & 0xFFFFFFFFLL),
                                    std::to_string(numbers[i]), std::string()});
    return call.Done(tx.Commit() ? SVC_OK : SVC_ERR_FAILED);
}

int CServiceManager::NetKBModifyCamera(CNetKBCameraInfo& entry)
{
    SimCallScope call(d, "NetKBModifyCamera", Args({entry.nKeyNo, entry.nStreamType, entry.lCameraId}));
    call.Log().p1 = SimLogLookup(d, "SELECT name FROM devices WHERE id = ?", entry.lCameraId & 0xFFFFFFFFLL);
    call.Log().p2 = std::to_string(entry.nKeyNo);
    if (call.Forced())
        return call.Result();
    // Keyboard numbers start at 1 and stream types run from 0 to 2; values outside these ranges
    // are refused before the keyboard table is queried.
    if (entry.nKeyNo < 1 || entry.nKeyNo > kMaxCameraNo || entry.nStreamType < 0 || entry.nStreamType > 2)
        return call.Done(SVC_ERR_INVALID_PARAM);
    QMutexLocker lock(&d->store.Mutex());
    if (d->store.Value(QStringLiteral("SELECT COUNT(*) FROM netkb_cameras WHERE camera = ?"), {entry.lCameraId}).toInt() == 0)
        return call.Done(SVC_ERR_NOT_FOUND);
    // The camera's own row is left out of the search, so a call can change the stream while
    // keeping the number. The mutex stays held from this test to the update.
    if (d->store.Value(QStringLiteral("SELECT COUNT(*) FROM netkb_cameras WHERE keyno = ? AND camera != ?"),
                       {entry.nKeyNo, entry.lCameraId}).toInt() > 0)
        return call.Done(kCameraNumberTaken);
    if (!d->store.Exec(QStringLiteral("UPDATE netkb_cameras SET keyno = ?, stream = ? WHERE camera = ?"),
                       {entry.nKeyNo, entry.nStreamType, entry.lCameraId}))
        return call.Done(SVC_ERR_FAILED);
    return call.Done(SVC_OK);
}

int CServiceManager::NetKBRemoveCamera(int keyNo)
{
    SimCallScope call(d, "NetKBRemoveCamera", std::to_string(keyNo));
    // The name is looked up before the delete, since the join needs the row that is about to go.
    // 4294967295 is 0xFFFFFFFF, the mask that cuts the device id out of the key.
    call.Log().p1 = SimLogLookup(d, "SELECT d.name FROM netkb_cameras k JOIN devices d ON d.id = (k.camera & 4294967295)"
                                    " WHERE k.keyno = ?", keyNo);
    call.Log().p2 = std::to_string(keyNo);
    if (call.Forced())
        return call.Result();
    QMutexLocker lock(&d->store.Mutex());
    // A DELETE that matches no row still succeeds, so the row is counted first to tell an unused
    // number from a removed one.
    if (d->store.Value(QStringLiteral("SELECT COUNT(*) FROM netkb_cameras WHERE keyno = ?"), {keyNo}).toInt() == 0)
        return call.Done(SVC_ERR_NOT_FOUND);
    d->store.Exec(QStringLiteral("DELETE FROM netkb_cameras WHERE keyno = ?"), {keyNo});
    return call.Done(SVC_OK);
}

int CServiceManager::NetKBGetJQWall(std::list<CNetKBJQWallInfo>& entries)
{
    SimCallScope call(d, "NetKBGetJQWall");
    if (call.Forced())
        return call.Result();
    QMutexLocker lock(&d->store.Mutex());
    QSqlQuery q;
    if (!d->store.Exec(QStringLiteral("SELECT keyno, wall FROM netkb_walls ORDER BY keyno"), {}, &q))
        return call.Done(SVC_ERR_FAILED);
    std::list<CNetKBJQWallInfo> found;
    while (q.next()) {
        CNetKBJQWallInfo e;
        e.nKeyNo = q.value(0).toInt();
        e.lWallId = q.value(1).toLongLong();
        found.push_back(e);
    }
    entries.swap(found);
    return call.Done(SVC_OK);
}

int CServiceManager::NetKBSetJQWall(std::list<long long>& wallIds)
{
    SimCallScope call(d, "NetKBSetJQWall", Joined(wallIds));
    for (long long wall : wallIds)
        call.Log().items.push_back({SimLogWallName(d, wall), std::string("-"), std::string()});
    if (call.Forced())
        return call.Result();
    SimTransaction tx(d->store);
    if (!tx.IsOpen())
        return call.Done(SVC_ERR_FAILED);
    const QString table = QStringLiteral("netkb_walls");
    const std::vector<long long> fresh = NewIds(d, table, QStringLiteral("wall"), wallIds);
    const std::vector<long long> numbers = FreeNumbers(d, table, kMaxWallNo, fresh.size());
    // With 253 of the 254 numbers held and two new walls asked for, FreeNumbers returns one
    // number, and 1 < 2 ends the call with 2055 and no wall added.
    if (numbers.size() < fresh.size())
        return call.Done(kWallNumberTaken);
    for (size_t i = 0; i < fresh.size(); ++i)
        d->store.Exec(QStringLiteral("INSERT INTO netkb_walls (keyno, wall) VALUES (?, ?)"), {numbers[i], fresh[i]});
    if (!fresh.empty())
        call.Log().items.clear();
    for (size_t i = 0; i < fresh.size(); ++i)
        call.Log().items.push_back({SimLogWallName(d, fresh[i]), std::to_string(numbers[i]), std::string()});
    return call.Done(tx.Commit() ? SVC_OK : SVC_ERR_FAILED);
}

int CServiceManager::NetKBModifyJQWall(CNetKBJQWallInfo& entry)
{
    SimCallScope call(d, "NetKBModifyJQWall", Args({entry.nKeyNo, entry.lWallId}));
    call.Log().p1 = SimLogWallName(d, entry.lWallId);
    call.Log().p2 = std::to_string(entry.nKeyNo);
    if (call.Forced())
        return call.Result();
    if (entry.nKeyNo < 1 || entry.nKeyNo > kMaxWallNo)
        return call.Done(SVC_ERR_INVALID_PARAM);
    QMutexLocker lock(&d->store.Mutex());
    if (d->store.Value(QStringLiteral("SELECT COUNT(*) FROM netkb_walls WHERE wall = ?"), {entry.lWallId}).toInt() == 0)
        return call.Done(SVC_ERR_NOT_FOUND);
    if (d->store.Value(QStringLiteral("SELECT COUNT(*) FROM netkb_walls WHERE keyno = ? AND wall != ?"),
                       {entry.nKeyNo, entry.lWallId}).toInt() > 0)
        return call.Done(kWallNumberTaken);
    if (!d->store.Exec(QStringLiteral("UPDATE netkb_walls SET keyno = ? WHERE wall = ?"), {entry.nKeyNo, entry.lWallId}))
        return call.Done(SVC_ERR_FAILED);
    return call.Done(SVC_OK);
}

int CServiceManager::NetKBRemoveJQWall(int keyNo)
{
    SimCallScope call(d, "NetKBRemoveJQWall", std::to_string(keyNo));
    const QString wall = QString::fromStdString(SimLogLookup(d, "SELECT wall FROM netkb_walls WHERE keyno = ?", keyNo));
    // A number without a wall gives an empty text here, and -1 is passed as the wall id instead of
    // the 0 that converting the text would give.
    call.Log().p1 = SimLogWallName(d, wall.isEmpty() ? -1 : wall.toLongLong());
    call.Log().p2 = std::to_string(keyNo);
    if (call.Forced())
        return call.Result();
    QMutexLocker lock(&d->store.Mutex());
    if (d->store.Value(QStringLiteral("SELECT COUNT(*) FROM netkb_walls WHERE keyno = ?"), {keyNo}).toInt() == 0)
        return call.Done(SVC_ERR_NOT_FOUND);
    d->store.Exec(QStringLiteral("DELETE FROM netkb_walls WHERE keyno = ?"), {keyNo});
    return call.Done(SVC_OK);
}

int CServiceManager::NetKBAttachDeviceUpdateEvent(IObserver<CEventBean>* observer)
{
    SimCallScope call(d, "NetKBAttachDeviceUpdateEvent");
    if (!observer)
        return call.Done(SVC_ERR_INVALID_PARAM);
    // Attaching and detaching must name the same channel, the one RaiseKeyboardUpdate posts to; a
    // change in one place has to be made in all three.
    d->notifier.Attach(observer, SvcEvent::Keyboard::kChannel);
    return call.Done(SVC_OK);
}

int CServiceManager::NetKBDetachDeviceUpdateEvent(IObserver<CEventBean>* observer)
{
    SimCallScope call(d, "NetKBDetachDeviceUpdateEvent");
    if (!observer)
        return call.Done(SVC_ERR_INVALID_PARAM);
    d->notifier.Detach(observer, SvcEvent::Keyboard::kChannel);
    return call.Done(SVC_OK);
}

int CServiceManager::GroupGetCamera(long long cameraKey, CCameraBean& camera)
{
    // Painted per cell: not logged; answered from names kept until devices or members change.
    const SimOpRule* rule = nullptr;
    if (const int refused = SimRuleRefusal(d, "GroupGetCamera", &rule))
        return refused;
    QMutexLocker lock(&d->store.Mutex());
    auto& cache = d->cameraNames;
    static const QStringList kRead = {QStringLiteral("devices"), QStringLiteral("cam_group_members")};
    // The mark stands for the state of the two tables the join reads. An unchanged mark reuses the
    // names; an empty mark cannot be compared, so the names are then read again on each call.
    const QByteArray mark = d->store.ChangeMark(kRead);
    if (mark.isEmpty() || mark != cache.mark) {
        cache.names.clear();
        cache.mark = mark;
        QSqlQuery q;
        if (d->store.Exec(QStringLiteral("SELECT m.grp, m.dev, d.name FROM cam_group_members m"
                                         " JOIN devices d ON d.id = m.dev"),
                          {}, &q)) {
            while (q.next()) {
                const long long key = static_cast<long long>(
                    (static_cast<unsigned long long>(q.value(0).toLongLong()) << 32)
                    | (static_cast<unsigned long long>(q.value(1).toLongLong()) & 0xFFFFFFFFULL));
                cache.names.insert(key, q.value(2).toString().toStdString());
            }
        }
    }
    const auto it = cache.names.constFind(cameraKey);
    if (it == cache.names.constEnd())
        return SVC_ERR_NOT_FOUND;
    camera.lId = cameraKey;
    camera.strName = *it;
    return SVC_OK;
}

int CServiceManager::DevGetMaxStreamNum(DEV_ID device, int& count)
{
    SimCallScope call(d, "DevGetMaxStreamNum", std::to_string(device));
    if (call.Forced())
        return call.Result();
    QMutexLocker lock(&d->store.Mutex());
    // The answer comes from one channel, the lowest-numbered one of kind 0, and is not a maximum
    // over the device's channels. A device without such a channel, or with no stream count stored,
    // ends in SVC_ERR_NOT_FOUND and leaves count unchanged.
    const QVariant streams = d->store.Value(
        QStringLiteral("SELECT streams FROM channels WHERE dev = ? AND kind = 0 ORDER BY number LIMIT 1"), {device});
    if (!streams.isValid() || streams.isNull())
        return call.Done(SVC_ERR_NOT_FOUND);
    count = streams.toInt();
    return call.Done(SVC_OK);
}

bool SimControl::SetChannelStreams(long long channel, int streams)
{
    // DevGetMaxStreamNum reflects the new count when this is the device's first video channel; the
    // channel records read in ops_org.cpp carry it for any channel.
    return SimPrivate()->store.Exec(QStringLiteral("UPDATE channels SET streams = ? WHERE id = ?"), {streams, channel});
}

void SimControl::RaiseKeyboardUpdate(long long kind)
{
    // This posts the event and leaves the keyboard tables alone. The kind travels as the last
    // event value; SimKeyboardKind yields 2, 128 or 32768 for it.
    SimPrivate()->notifier.PostEvent(
        SvcEvent::Keyboard::kChannel, CEventBean(SvcEvent::Keyboard::kDeviceUpdate, 0, 0, kind));
}
