// Alarm inputs of devices: the inputs (alarm-input channels) and their settings.
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlQuery>

#include "service_private.h"
#include "svc_manager.h"

namespace {

// Keeps one table row per alarm input: seeding fills it from the site description, and three
// service calls list the inputs, read their settings and store the settings of one. The calls join
// the rows to channels and match the kind, so a row whose channel is gone or of another kind is
// passed over. Listing also works for an offline device, while both settings calls refuse it with
// its status. Seeding reads the devices and channels tables, so their rows must be there first.
const int kKindSwitchIn = 2;
const int kContactOpen = 1;

// 0 for an online device, its status for an offline one, 8 for an unknown one.
int AlarmInputDeviceState(CServiceManagerPrivate* d, DEV_ID device)
{
    const QVariant status = d->store.Value(QStringLiteral("SELECT status FROM devices WHERE id = ?"), {device});
    if (!status.isValid())
        return SVC_ERR_NOT_FOUND;
    // The settings calls test this result as a boolean, so the online answer has to stay zero.
    return Online(status.toInt()) ? SVC_OK : status.toInt();
}

std::string AlarmInputArgs(DEV_ID device, const tagAlarmInputParam& p)
{
    return std::to_string(device) + " input=" + std::to_string(p.lInputNo) + " enable=" + std::to_string(p.nEnable)
        + " status=" + std::to_string(p.nStatus) + " name=" + p.strName + " id=" + p.strAlarmId;
}

} // namespace

void SeedAlarmInputs(SimStore& store, const QJsonObject& site)
{
    // Emptying the table first lets seeding run again without leaving old rows behind.
    store.Exec(QStringLiteral("DELETE FROM alarm_inputs"));
    for (const QJsonValue& v : site["devices"].toArray()) {
        const QJsonObject dev = v.toObject();
        const int devId = dev["id"].toInt();
        // "deviceAlarms": 0 takes capability bit 14 off the device's channel-0 record.
        if (dev.contains(QLatin1String(kDeviceAlarmsKey))) {
            // Reads the stored JSON, changes one key and writes it back, so the other keys in
            // extra survive. Text that does not parse counts as an empty object.
            QJsonObject extra = QJsonDocument::fromJson(
                store.Value(QStringLiteral("SELECT extra FROM devices WHERE id = ?"), {devId}).toString().toUtf8())
                                    .object();
            extra[QLatin1String(kDeviceAlarmsKey)] = dev[QLatin1String(kDeviceAlarmsKey)].toInt();
            store.Exec(QStringLiteral("UPDATE devices SET extra = ? WHERE id = ?"),
                {QString::fromUtf8(QJsonDocument(extra).toJson(QJsonDocument::Compact)), devId});
        }
        // Channels numbered as SeedSite numbers them: from 1 across the kinds.
        int number = 0;
        // Counts only the device's inputs, from 0 and across its groups, while number counts
        // channels of every kind from 1. Four channels of another kind followed by two inputs give
        // channel numbers 5 and 6 with input 0 and 1.
        int input = 0;
        for (const QJsonValue& g : dev["channels"].toArray()) {
            const QJsonObject group = g.toObject();
            const int count = group["count"].toInt();
            if (group["kind"].toInt() != kKindSwitchIn) {
                // Other kinds still use up numbers; without this step the inputs after them would
                // get the wrong channel ids.
                number += count;
                continue;
            }
            const QJsonArray numbers = group["numbers"].toArray();
            const QJsonArray settings = group["inputs"].toArray();
            // i restarts with each group, to index that group's arrays, while input runs on.
            for (int i = 0; i < count; ++i, ++input) {
                ++number;
                // Past the end of the settings array this is an empty object, so the defaults
                // below apply.
                const QJsonObject s = settings.at(i).toObject();
                const CHN_ID chn = MakeChnId(devId, number);
                const QString name
                    = store.Value(QStringLiteral("SELECT name FROM channels WHERE id = ?"), {chn}).toString();
                // An input beyond the numbers array falls back to its running index: a first group
                // of two with numbers [10] stores 10 and 1. Testing contains() keeps an explicit 0
                // for enable or status apart from a missing key, which means enabled or
                // kContactOpen.
                store.Exec(QStringLiteral("INSERT INTO alarm_inputs (dev, number, chn, enable, reserved, status,"
                                          " name, alarm_id) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                    {devId, i < numbers.size() ? numbers.at(i).toVariant().toLongLong() : qlonglong(input), chn,
                        s.contains("enable") ? s["enable"].toInt() : 1, s["reserved"].toInt(),
                        s.contains("status") ? s["status"].toInt() : kContactOpen,
                        s.contains("name") ? s["name"].toString() : name, s["alarmId"].toString()});
            }
        }
    }
}

int CServiceManager::DevGetSwitchInList(DEV_ID device, std::list<CResourceBean>& inputs)
{
    SimCallScope call(d, "DevGetSwitchInList", Args({device}));
    if (call.Forced())
        return call.Result();
    // Held over the device check and the query, so that both see the same state of the store.
    QMutexLocker lock(&d->store.Mutex());
    // Only an unknown device is refused; an offline one still lists its inputs.
    if (AlarmInputDeviceState(d, device) == SVC_ERR_NOT_FOUND)
        return call.Done(SVC_ERR_NOT_FOUND);
    QSqlQuery q;
    if (!d->store.Exec(QStringLiteral("SELECT a.number, c.name FROM alarm_inputs a JOIN channels c ON c.id = a.chn"
                                      " WHERE a.dev = ? AND c.kind = ? ORDER BY c.number"),
            {device, kKindSwitchIn}, &q))
        return call.Done(SVC_ERR_FAILED);
    // Filled aside and swapped in at the end, so the caller's list stays as it was on every
    // failure.
    std::list<CResourceBean> found;
    while (q.next())
        found.emplace_back(q.value(0).toLongLong(), Utf8(q.value(1)));
    inputs.swap(found);
    return call.Done(SVC_OK);
}

int CServiceManager::DevGetAlarmInputConfig(DEV_ID device, std::list<tagAlarmInputParam>& params)
{
    SimCallScope call(d, "DevGetAlarmInputConfig", Args({device}));
    if (call.Forced())
        return call.Result();
    QMutexLocker lock(&d->store.Mutex());
    // Stricter than the listing: an offline device is refused too, with its status as the result.
    if (const int refused = AlarmInputDeviceState(d, device))
        return call.Done(refused);
    QSqlQuery q;
    // The column order must match the value() indices below; the input number comes last, at 5.
    if (!d->store.Exec(QStringLiteral("SELECT a.enable, a.reserved, a.status, a.name, a.alarm_id, a.number"
                                      " FROM alarm_inputs a JOIN channels c ON c.id = a.chn"
                                      " WHERE a.dev = ? AND c.kind = ? ORDER BY c.number"),
            {device, kKindSwitchIn}, &q))
        return call.Done(SVC_ERR_FAILED);
    std::list<tagAlarmInputParam> found;
    while (q.next()) {
        tagAlarmInputParam p;
        p.nEnable = q.value(0).toInt();
        p.nReserved = q.value(1).toInt();
        p.nStatus = q.value(2).toInt();
        p.strName = Utf8(q.value(3));
        p.strAlarmId = Utf8(q.value(4));
        p.lInputNo = q.value(5).toLongLong();
        found.push_back(p);
    }
    params.swap(found);
    return call.Done(SVC_OK);
}

int CServiceManager::DevSetAlarmInputConfig(DEV_ID device, tagAlarmInputParam& param)
{
    SimCallScope call(d, "DevSetAlarmInputConfig", AlarmInputArgs(device, param));
    // Set before the forced result is checked, so the log names the device in that case too.
    call.Log().device = device;
    if (call.Forced())
        return call.Result();
    // Opened before the checks, so that they and the update belong to one transaction.
    SimTransaction tx(d->store);
    if (const int refused = AlarmInputDeviceState(d, device))
        return call.Done(refused);
    // Only the device's present alarm-input channels are inputs.
    const QVariant inputs = d->store.Value(QStringLiteral("SELECT COUNT(*) FROM alarm_inputs a JOIN channels c"
                                                          " ON c.id = a.chn WHERE a.dev = ? AND a.number = ?"
                                                          " AND c.kind = ?"),
        {device, param.lInputNo, kKindSwitchIn});
    // An UPDATE that matches no row still succeeds in SQL, so without this count an unknown input
    // number would be reported as stored.
    if (inputs.toInt() == 0)
        return call.Done(SVC_ERR_NOT_FOUND);
    // Commit runs only when the update succeeded, and a failure of either gives the same code.
    if (!d->store.Exec(QStringLiteral("UPDATE alarm_inputs SET enable = ?, reserved = ?, status = ?, name = ?,"
                                      " alarm_id = ? WHERE dev = ? AND number = ?"),
            {param.nEnable, param.nReserved, param.nStatus, Text(param.strName), Text(param.strAlarmId), device,
                param.lInputNo})
        || !tx.Commit())
        return call.Done(SVC_ERR_FAILED);
    return call.Done(SVC_OK);
}
