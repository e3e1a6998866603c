// Device maintenance of the stand-in: restarts, clock synchronisation and remote
// configuration requests of encoding devices.
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlQuery>
#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>

#include "service_private.h"
#include "sim_control.h"
#include "svc_manager.h"

// Simulates device upkeep against the stored device rows. A reboot marks each device disconnected,
// remembers its earlier status with a due time, and leaves one background thread to write that
// status back and post events. The map of pending reboots, the delay and the stop flag are shared
// under one mutex, which is released before the thread touches the store or the notifier. Clock
// synchronisation rewrites one key in a device's JSON text, and a remote configuration request
// only checks the device and records the address.
bool SimMayManageDevices(CServiceManagerPrivate* d);

namespace {

const int kDefaultRebootMs = 2000;
const int kRebootNoRight = 2026;
const unsigned int kTimeSyncRight = 1u << 16;
const int kStatusEvent = 0;
const char* const kClockKey = "clockOffset";

using RebootClock = std::chrono::steady_clock;

struct PendingReboot {
    RebootClock::time_point due;
    int status = 0; // the status the device comes back with
};

// Devices restarting and the thread that brings them back when they are due.
struct Reboots {
    std::mutex mutex;
    std::condition_variable wake;
    std::map<long long, PendingReboot> due;
    int delayMs = kDefaultRebootMs;
    std::thread clock;
    bool stop = false;

    // The flag is set under the mutex so the thread cannot miss it between testing it and going to
    // sleep. The join must come before the members go, and destroying a thread that is still
    // joinable would terminate the program. With no reboot ever started there is nothing to join.
    ~Reboots()
    {
        {
            std::lock_guard<std::mutex> lock(mutex);
            stop = true;
        }
        wake.notify_all();
        if (clock.joinable())
            clock.join();
    }
};

Reboots& RB()
{
    static Reboots reboots;
    return reboots;
}

// Two events go out in this order: one naming the device and its new status, then a general one
// saying that the device list changed.
void PostStatus(CServiceManagerPrivate* d, long long device, int status)
{
    d->notifier.PostEvent(kEventGroupDevices, CEventBean(kStatusEvent, device, status, 0));
    d->notifier.PostEvent(kEventGroupDevices, CEventBean(kEventDevicesChanged, 0, 0, 0));
}

// Holds the mutex except while sleeping or applying a status. Each wake starts the loop again, so
// a new entry, a cleared map, a stop or a spurious wake is judged afresh.
void RunRebootClock()
{
    Reboots& r = RB();
    std::unique_lock<std::mutex> lock(r.mutex);
    while (!r.stop) {
        if (r.due.empty()) {
            r.wake.wait(lock);
            continue;
        }
        auto next = r.due.begin();
        // The map is ordered by device id, not by time, so the earliest due entry has to be
        // searched for.
        for (auto it = r.due.begin(); it != r.due.end(); ++it)
            if (it->second.due < next->second.due)
                next = it;
        // Copied because the wait releases the mutex, and the entry may be erased or rewritten
        // meanwhile.
        const RebootClock::time_point when = next->second.due;
        if (RebootClock::now() < when) {
            r.wake.wait_until(lock, when);
            continue;
        }
        // Both values are taken out before the erase makes the iterator invalid.
        const long long device = next->first;
        const int status = next->second.status;
        r.due.erase(next);
        lock.unlock();
        CServiceManagerPrivate* d = SimPrivate();
        if (d->store.Exec(QStringLiteral("UPDATE devices SET status = ? WHERE id = ?"), {status, device}))
            PostStatus(d, device, status);
        lock.lock();
    }
}

// Text that is missing or is not a JSON object yields an empty object, so found is what tells an
// unknown device from one without extras.
QJsonObject DeviceExtra(CServiceManagerPrivate* d, long long device, bool& found)
{
    const QVariant text = d->store.Value(QStringLiteral("SELECT extra FROM devices WHERE id = ?"), {device});
    found = text.isValid();
    return QJsonDocument::fromJson(text.toString().toUtf8()).object();
}

} // namespace

// Dropped devices are not brought back by the thread, which goes on waiting for new entries. The
// notify ends a sleep aimed at a due time that no longer exists.
void SimClearReboots()
{
    Reboots& r = RB();
    {
        std::lock_guard<std::mutex> lock(r.mutex);
        r.due.clear();
        r.delayMs = kDefaultRebootMs;
    }
    r.wake.notify_all();
}

// Works in two passes: the first only checks, so one unknown or offline device refuses the whole
// list before any status is changed. The second marks and schedules. Repeated ids collapse in the
// map, and an empty list succeeds without effect.
int CServiceManager::DevRebootSystem(std::list<long long>& ids)
{
    std::string args;
    for (long long id : ids)
        args += (args.empty() ? "" : ",") + std::to_string(id);
    SimCallScope call(d, "DevRebootSystem", args);
    if (call.Forced())
        return call.Result();
    if (!SimMayManageDevices(d))
        return call.Done(kRebootNoRight);
    Reboots& r = RB();
    std::map<long long, int> statuses;
    for (long long id : ids) {
        const QVariant status = d->store.Value(QStringLiteral("SELECT status FROM devices WHERE id = ?"), {id});
        if (!status.isValid())
            return call.Done(SVC_ERR_NOT_FOUND);
        std::lock_guard<std::mutex> lock(r.mutex);
        const auto running = r.due.find(id);
        // A device still restarting comes back as it was before the first restart.
        const int before = running != r.due.end() ? running->second.status : status.toInt();
        // The device's own status doubles as the error code.
        if (!Online(before))
            return call.Done(before);
        statuses[id] = before;
    }
    for (const auto& device : statuses) {
        if (!d->store.Exec(
                QStringLiteral("UPDATE devices SET status = ? WHERE id = ?"), {SVC_ERR_DISCONNECTED, device.first}))
            return call.Done(SVC_ERR_FAILED);
        PostStatus(d, device.first, SVC_ERR_DISCONNECTED);
        std::lock_guard<std::mutex> lock(r.mutex);
        // A repeated reboot replaces the entry. With the default 2000 ms, a reboot at 0 is due at
        // 2000; another at 1500 moves that to 3500 and still restores the status saved at 0.
        r.due[device.first] = {RebootClock::now() + std::chrono::milliseconds(r.delayMs), device.second};
        // Tested under the mutex, so concurrent calls start only one thread.
        if (!r.clock.joinable())
            r.clock = std::thread(RunRebootClock);
    }
    r.wake.notify_all();
    return call.Done(SVC_OK);
}

int CServiceManager::DevSyncTime(DEV_ID device)
{
    SimCallScope call(d, "DevSyncTime", std::to_string(device));
    if (call.Forced())
        return call.Result();
    if ((SimDeviceRights(d, device) & kTimeSyncRight) == 0)
        return call.Done(kRebootNoRight);
    // Reading and rewriting the JSON share one transaction, so the other keys written back are
    // those just read.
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
    extra[kClockKey] = 0;
    // The commit is tried only after the update succeeded.
    if (!d->store.Exec(QStringLiteral("UPDATE devices SET extra = ? WHERE id = ?"),
            {QString::fromUtf8(QJsonDocument(extra).toJson(QJsonDocument::Compact)), qint64(device)})
        || !tx.Commit())
        return call.Done(SVC_ERR_FAILED);
    return call.Done(SVC_OK);
}

int CServiceManager::DevGotoRemoteConfig(DEV_ID device, int kind)
{
    // The lookup precedes the call record because the address is part of the logged arguments.
    QSqlQuery q;
    QString address;
    int status = SVC_ERR_NOT_FOUND;
    {
        QMutexLocker lock(&d->store.Mutex());
        if (d->store.Exec(QStringLiteral("SELECT address, status FROM devices WHERE id = ?"), {qint64(device)}, &q)
            && q.next()) {
            address = q.value(0).toString();
            status = q.value(1).toInt();
        }
    }
    // The page that would open goes into the call log; nothing opens.
    SimCallScope call(d, "DevGotoRemoteConfig",
        std::to_string(device) + "," + std::to_string(kind) + ",http://" + address.toStdString());
    if (call.Forced())
        return call.Result();
    return call.Done(status == SVC_ERR_NOT_FOUND || !Online(status) ? status : SVC_OK);
}

// ---------------------------------------------------------------- test control

void SimControl::RebootDelay(int ms)
{
    Reboots& r = RB();
    std::lock_guard<std::mutex> lock(r.mutex);
    // Affects later reboots only, since pending ones already hold a fixed due time. A negative
    // delay such as -5 becomes 0.
    r.delayMs = ms < 0 ? 0 : ms;
}

int SimControl::ClockOffset(long long device)
{
    CServiceManagerPrivate* d = SimPrivate();
    bool found = false;
    const QJsonObject extra = DeviceExtra(d, device, found);
    // A missing key or an unknown device reads as 0, the same as a synchronised clock.
    return extra[kClockKey].toInt();
}
