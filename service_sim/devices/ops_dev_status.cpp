// Device status of the stand-in: the cameras of every device, recording flags and disk
// records, kept in the extra text of devices and channels.
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlQuery>

#include "service_private.h"
#include "sim_control.h"
#include "svc_manager.h"

namespace SimDevStatus {

const int kVideoKind = 0;
// AvIsRecording treats both recorder types alike.
const int kRecorderType = 1;
const int kRecorderTypeB = 36869;
// Kept in the extra text of a channel or of a device, whichever the code names. A missing key is
// not the same as false: it selects the default rule in AvIsRecording.
const char* const kRecordingKey = "recording";
const char* const kDisksKey = "disks";

QJsonObject ExtraOf(const QVariant& text)
{
    return QJsonDocument::fromJson(text.toString().toUtf8()).object();
}

QString JsonText(const QJsonObject& o)
{
    return QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Compact));
}

// The table and row a device or camera code names; false when none.
bool FindCode(CServiceManagerPrivate* d, const std::string& code, QString& table, long long& id)
{
    // The channel form is tried first: "C1025" becomes channel 1025 if ChnNumber accepts it and
    // the row exists. When one of these tests fails the whole text is looked up as a device code,
    // so a device code that happens to start with C is still found.
    const QString text = Text(code);
    bool isNumber = false;
    const long long chn = text.mid(1).toLongLong(&isNumber);
    if (text.startsWith(QLatin1Char('C')) && isNumber && ChnNumber(chn) != 0
        && d->store.Value(QStringLiteral("SELECT COUNT(*) FROM channels WHERE id = ?"), {chn}).toInt() > 0) {
        table = QStringLiteral("channels");
        id = chn;
        return true;
    }
    const QVariant dev = d->store.Value(QStringLiteral("SELECT id FROM devices WHERE code = ?"), {text});
    // An empty code is refused even if some device row has an empty code. On false, table and id
    // keep what the caller put in.
    if (!dev.isValid() || text.isEmpty())
        return false;
    table = QStringLiteral("devices");
    id = dev.toLongLong();
    return true;
}

// The key names here must match those in DisksOf, which reads the same object back.
QJsonObject DisksJson(const CDiskListInfo& disks)
{
    QJsonObject o;
    o["status"] = disks.nStatus;
    o["totalMB"] = disks.nTotalMB;
    o["usedMB"] = disks.nUsedMB;
    QJsonArray list;
    for (const CDiskInfo& disk : disks.lstDisk)
        list.append(QJsonObject{
            {"no", disk.nNo}, {"totalMB", disk.nTotalMB}, {"freeMB", disk.nFreeMB}, {"state", disk.nState}});
    o["list"] = list;
    return o;
}

// Missing keys read as 0 and a missing list as empty, so an empty object gives a disk record of
// zeros without disks.
CDiskListInfo DisksOf(const QJsonObject& o)
{
    CDiskListInfo disks;
    disks.nStatus = o["status"].toInt();
    disks.nTotalMB = o["totalMB"].toInt();
    disks.nUsedMB = o["usedMB"].toInt();
    for (const QJsonValue& v : o["list"].toArray()) {
        const QJsonObject e = v.toObject();
        CDiskInfo disk;
        disk.nNo = e["no"].toInt();
        disk.nTotalMB = e["totalMB"].toInt();
        disk.nFreeMB = e["freeMB"].toInt();
        disk.nState = e["state"].toInt();
        disks.lstDisk.push_back(disk);
    }
    return disks;
}

} // namespace SimDevStatus

namespace ds = SimDevStatus;

int CServiceManager::DevGetAllDevAndCameraMap(std::map<long long, std::list<CCameraInfo>>& cameras)
{
    SimCallScope call(d, "DevGetAllDevAndCameraMap");
    if (call.Forced())
        return call.Result();
    // Results are gathered here and swapped in at the end, so a failing query leaves the caller's
    // map as it was.
    std::map<long long, std::list<CCameraInfo>> found;
    QMutexLocker lock(&d->store.Mutex());
    QSqlQuery q;
    if (!d->store.Exec(QStringLiteral("SELECT id FROM devices WHERE " SIM_LISTED_DEVICE("id") " ORDER BY id"), {}, &q))
        return call.Done(SVC_ERR_FAILED);
    // Indexing alone creates the entry, so a listed device without cameras still appears, with an
    // empty list.
    while (q.next())
        found[q.value(0).toLongLong()];
    QSqlQuery c;
    // Sorting by number makes each device's list follow its channel numbers.
    if (!d->store.Exec(QStringLiteral("SELECT id, dev, name, status FROM channels WHERE kind = ? ORDER BY dev, number"),
            {ds::kVideoKind}, &c))
        return call.Done(SVC_ERR_FAILED);
    while (c.next()) {
        // Channels whose device is not among the listed ones are skipped; adding them here would
        // bring unlisted devices into the map.
        const auto device = found.find(c.value(1).toLongLong());
        if (device == found.end())
            continue;
        CCameraInfo camera;
        const long long id = c.value(0).toLongLong();
        camera.strId = std::to_string(id);
        camera.strName = Utf8(c.value(2));
        // This is the form FindCode takes back: channel 1025 gets the id "1025" and the code
        // "C1025", which can be passed to AvIsRecording.
        camera.strCode = "C" + std::to_string(id);
        camera.nState = Online(c.value(3).toInt()) ? 1 : 0;
        device->second.push_back(camera);
    }
    cameras.swap(found);
    return call.Done(SVC_OK);
}

int CServiceManager::AvIsRecording(const std::string& code, int nowSecs, int& recording)
{
    // The time is only logged; the answer does not depend on it.
    SimCallScope call(d, "AvIsRecording", code + "," + std::to_string(nowSecs));
    if (call.Forced())
        return call.Result();
    QMutexLocker lock(&d->store.Mutex());
    QString table;
    long long id = -1;
    if (!ds::FindCode(d, code, table, id))
        return call.Done(SVC_ERR_NOT_FOUND);
    // A placeholder cannot stand for a table name, so it is put into the text. FindCode sets it to
    // one of two fixed names, never to part of the code it was given.
    const QJsonObject extra
        = ds::ExtraOf(d->store.Value(QStringLiteral("SELECT extra FROM %1 WHERE id = ?").arg(table), {id}));
    // A stored flag wins over the default, even for an offline channel or a device that is no
    // recorder.
    if (extra.contains(ds::kRecordingKey)) {
        recording = extra[ds::kRecordingKey].toBool() ? 1 : 0;
        return call.Done(SVC_OK);
    }
    // Not set: the online video channels of recorders record.
    bool records = false;
    // A device code without a flag falls past this block and answers 0. An online video channel
    // answers 1 on a device of type 36869 and 0 on one of type 2.
    if (table == QLatin1String("channels")) {
        QSqlQuery c;
        if (!d->store.Exec(QStringLiteral("SELECT c.kind, c.status, d.type FROM channels c JOIN devices d"
                                          " ON d.id = c.dev WHERE c.id = ?"),
                {id}, &c))
            return call.Done(SVC_ERR_FAILED);
        if (c.next()) {
            const int type = c.value(2).toInt();
            records = c.value(0).toInt() == ds::kVideoKind && Online(c.value(1).toInt())
                && (type == ds::kRecorderType || type == ds::kRecorderTypeB);
        }
    }
    recording = records ? 1 : 0;
    return call.Done(SVC_OK);
}

int CServiceManager::DevGetDiskStatus(DEV_ID device, CDiskListInfo& disks)
{
    SimCallScope call(d, "DevGetDiskStatus", Args({device}));
    if (call.Forced())
        return call.Result();
    QMutexLocker lock(&d->store.Mutex());
    QSqlQuery q;
    if (!d->store.Exec(QStringLiteral("SELECT status, extra FROM devices WHERE id = ?"), {qint64(device)}, &q))
        return call.Done(SVC_ERR_FAILED);
    if (!q.next())
        return call.Done(SVC_ERR_NOT_FOUND);
    const int status = q.value(0).toInt();
    // An offline device returns its own status as the error, and disks is left untouched.
    if (!Online(status))
        return call.Done(status);
    // A device whose disks were never set succeeds too, with zeros and an empty list.
    disks = ds::DisksOf(ds::ExtraOf(q.value(1))[ds::kDisksKey].toObject());
    return call.Done(SVC_OK);
}

// ---------------------------------------------------------------- test control

bool SimControl::SetRecording(const std::string& code, bool recording)
{
    CServiceManagerPrivate* d = SimPrivate();
    // Held from the read to the write, since the extra text is replaced whole and a change made in
    // between would be lost.
    QMutexLocker lock(&d->store.Mutex());
    QString table;
    long long id = -1;
    if (!ds::FindCode(d, code, table, id))
        return false;
    QJsonObject extra
        = ds::ExtraOf(d->store.Value(QStringLiteral("SELECT extra FROM %1 WHERE id = ?").arg(table), {id}));
    // Storing false is a real answer that switches the default off; nothing here removes the key
    // again.
    extra[ds::kRecordingKey] = recording;
    return d->store.Exec(QStringLiteral("UPDATE %1 SET extra = ? WHERE id = ?").arg(table), {ds::JsonText(extra), id});
}

bool SimControl::SetDiskStatus(long long device, const CDiskListInfo& disks)
{
    CServiceManagerPrivate* d = SimPrivate();
    QMutexLocker lock(&d->store.Mutex());
    // The row is checked first because an update that matches no row is not an error in SQL.
    const QVariant text = d->store.Value(QStringLiteral("SELECT extra FROM devices WHERE id = ?"), {device});
    if (!text.isValid())
        return false;
    QJsonObject extra = ds::ExtraOf(text);
    // The earlier disk record is replaced as a whole, not merged, so disks left out of the new
    // list are gone. Other keys stay.
    extra[ds::kDisksKey] = ds::DisksJson(disks);
    return d->store.Exec(QStringLiteral("UPDATE devices SET extra = ? WHERE id = ?"), {ds::JsonText(extra), device});
}
