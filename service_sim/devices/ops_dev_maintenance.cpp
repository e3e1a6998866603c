// Device maintenance of the stand-in: restarts, clock synchronisation and remote
// configuration requests of encoding devices.
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlQuery>
#include <QUrl>
#include <map>

#include "service_private.h"
#include "sim_control.h"
#include "sim_due_clock.h"
#include "svc_manager.h"


namespace {

// The restart clock starts with this delay, and SimControl::RebootDelay replaces it.
const int kDefaultRebootMs = 2000;
// Despite its name this is what DevSyncTime returns when the time right is missing;
// DevRebootSystem does not use it.
const int kRebootNoRight = 2026;
// Bit 16, value 65536, tested against the rights mask of the device.
const unsigned int kTimeSyncRight = 1u << 16;
const char* const kClockKey = "clockOffset";

// Devices restarting, each brought back with the status it had when it is due.
SimDueClock& Reboots()
{
    // Built on first use and then shared by the restart call, the reset and the delay setter. The
    // callback captures nothing and asks SimPrivate() when it runs, so it keeps no pointer between
    // scheduling and coming due.
    static SimDueClock clock(
        [](long long device, int status) {
            SimSetDeviceStatus(SimPrivate(), device, status);
        },
        kDefaultRebootMs);
    return clock;
}

// Text that is empty, is not JSON or holds no object gives an empty object, so callers can read or
// add keys at once. An invalid value from the query is told apart only through found.
QJsonObject DeviceExtra(CServiceManagerPrivate* d, long long device, bool& found)
{
    const QVariant text = d->store.Value(QStringLiteral("SELECT extra FROM devices WHERE id = ?"), {device});
    found = text.isValid();
    return QJsonDocument::fromJson(text.toString().toUtf8()).object();
}

} // namespace

void SimClearReboots()
{
    Reboots().Reset();
}

int CServiceManager::DevRebootSystem(std::list<long long>& ids)
{
    // Ids 3 and 7 are logged as "3,7".
    std::string args;
    for (long long id : ids)
        args += (args.empty() ? "" : ",") + std::to_string(id);
    SimCallScope call(d, "DevRebootSystem", args);
    if (call.Forced())
        return call.Result();
    // The first loop only checks and collects, so an unknown or offline device anywhere in the
    // list refuses the whole call before a status is changed. The map also folds an id given twice
    // into one entry, which is then scheduled once.
    std::map<long long, int> statuses;
    for (long long id : ids) {
        const QVariant status = d->store.Value(QStringLiteral("SELECT status FROM devices WHERE id = ?"), {id});
        if (!status.isValid())
            return call.Done(SVC_ERR_NOT_FOUND);
        // A device still restarting comes back as it was before the first restart.
        int before = status.toInt();
        // The second loop below stores SVC_ERR_DISCONNECTED for a restarting device. Scheduling
        // that stored value again would bring the device back disconnected, so the status
        // remembered by the pending restart has to win over it.
        Reboots().Pending(id, before);
        // The offline status itself is the error code the caller gets.
        if (!Online(before))
            return call.Done(before);
        statuses[id] = before;
    }
    // A failed write ends the call at once. Devices with lower ids are by then disconnected and
    // scheduled, and they still come back when due.
    for (const auto& device : statuses) {
        if (!SimSetDeviceStatus(d, device.first, SVC_ERR_DISCONNECTED))
            return call.Done(SVC_ERR_FAILED);
        Reboots().Schedule(device.first, device.second);
    }
    return call.Done(SVC_OK);
}

int CServiceManager::DevSyncTime(DEV_ID device)
{
    SimCallScope call(d, "DevSyncTime", std::to_string(device));
    call.Log().device = device;
    call.Log().p2 = SimLogTime(d->clock.Now());
    if (call.Forced())
        return call.Result();
    // Rights are tested before the device row is read, so a missing right gives 2026 even when the
    // device is offline.
    if ((SimDeviceRights(d, device) & kTimeSyncRight) == 0)
        return call.Done(kRebootNoRight);
    // The extra text is read, changed and written back whole. The transaction spans all of it,
    // because a write by someone else between the read and the update would be lost.
    SimTransaction tx(d->store);
    if (!tx.IsOpen())
        return call.Done(SVC_ERR_FAILED);
    const QVariant status = d->store.Value(QStringLiteral("SELECT status FROM devices WHERE id = ?"), {qint64(device)});
    if (!status.isValid())
        return call.Done(SVC_ERR_NOT_FOUND);
    if (!Online(status.toInt()))
        return call.Done(status.toInt());
    bool found = false;
    QJsonObject extra = DeviceExtra(d, device, found);
    // Only this key changes; other entries in the same text, such as the recording flag and the
    // disks, are carried over.
    extra[kClockKey] = 0;
    // The commit is tried only when the update succeeded, and either failure gives the same error.
    if (!d->store.Exec(QStringLiteral("UPDATE devices SET extra = ? WHERE id = ?"),
            {QString::fromUtf8(QJsonDocument(extra).toJson(QJsonDocument::Compact)), qint64(device)})
        || !tx.Commit())
        return call.Done(SVC_ERR_FAILED);
    return call.Done(SVC_OK);
}

namespace {

// Four dotted decimals of 0 to 255 without leading zeros.
bool IsIpv4(const QString& text)
{
    // Empty parts are kept by split, so "1..2.3" also yields four parts and has to be caught by
    // the empty test below.
    const QStringList parts = text.split(QLatin1Char('.'));
    if (parts.size() != 4)
        return false;
    for (const QString& part : parts) {
        // "0" passes and "01" does not. At most three digits remain, so toInt below cannot
        // overflow.
        if (part.isEmpty() || part.size() > 3 || (part.size() > 1 && part.startsWith(QLatin1Char('0'))))
            return false;
        // Digits are tested one by one because toInt alone would also take a sign, as in "+5".
        for (QChar c : part)
            if (c < QLatin1Char('0') || c > QLatin1Char('9'))
                return false;
        if (part.toInt() > 255)
            return false;
    }
    return true;
}

} // namespace

int CServiceManager::DevGotoRemoteConfig(DEV_ID device, int kind)
{
    QSqlQuery q;
    QString address;
    // A failed query and a missing row both leave this value in place, so both end as not found.
    int status = SVC_ERR_NOT_FOUND;
    {
        QMutexLocker lock(&d->store.Mutex());
        // A cloud device has no site address: its cloud record knows where it is.
        if (d->store.Exec(QStringLiteral("SELECT d.address, d.status, c.ip FROM devices d"
                                         " LEFT JOIN cloud_devices c ON c.dev = d.id WHERE d.id = ?"),
                {qint64(device)}, &q)
            && q.next()) {
            address = q.value(0).toString();
            if (address.isEmpty())
                address = q.value(2).toString();
            status = q.value(1).toInt();
        }
    }
    // Only a plain IPv4 address makes a page address; anything else opens nothing.
    const bool valid = IsIpv4(address);
    QUrl url;
    if (valid) {
        url.setScheme(QStringLiteral("http"));
        url.setHost(address);
    }
    // The page that would open goes into the call log; nothing opens.
    SimCallScope call(d, "DevGotoRemoteConfig",
        std::to_string(device) + "," + std::to_string(kind) + "," + url.toString().toStdString());
    if (call.Forced())
        return call.Result();
    // Zero means allowed; another value is returned as the result, ahead of a missing or offline
    // device.
    if (const int refused = call.Denied(device))
        return call.Done(refused);
    if (status == SVC_ERR_NOT_FOUND || !Online(status))
        return call.Done(status);
    // A bad address is reported only once the device is known to be permitted and online.
    return call.Done(valid ? SVC_OK : SVC_ERR_INVALID_PARAM);
}

// ---------------------------------------------------------------- test control

void SimControl::RebootDelay(int ms)
{
    Reboots().SetDelay(ms);
}

int SimControl::ClockOffset(long long device)
{
    CServiceManagerPrivate* d = SimPrivate();
    bool found = false;
    const QJsonObject extra = DeviceExtra(d, device, found);
    // A device that is unknown or has no offset stored reads as 0, the same value DevSyncTime
    // writes.
    return extra[kClockKey].toInt();
}
