// Device refreshes started from the live pages, and the names of local recordings.
#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>

#include "service_private.h"
#include "svc_common_util.h"
#include "svc_manager.h"

namespace {

// Marks a device as refreshing in the store and lets one background thread clear the mark when its
// delay is over, with a device-change event at both ends. Requests and the thread share a map of
// due times under one mutex, and a condition variable wakes the thread when that map changes.
// Recording names are built separately, by plain path joining.
const int kDefaultRefreshMs = 2000;

using Clock = std::chrono::steady_clock;

// Running refreshes and the thread that ends them when they are due.
struct Refreshes {
    std::mutex mutex;
    std::condition_variable wake;
    std::map<DEV_ID, Clock::time_point> due;
    int delayMs = kDefaultRefreshMs;
    std::thread clock;
    bool stop = false;

    // Stops the thread before the members it uses are destroyed. Setting the flag under the mutex
    // keeps the wake from being lost.
    ~Refreshes()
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

Refreshes& R()
{
    static Refreshes refreshes;
    return refreshes;
}

// The event follows a successful write only, so listeners that read the store find the new state.
bool SetRefreshState(CServiceManagerPrivate* d, DEV_ID device, int state)
{
    if (!d->store.Exec(QStringLiteral("UPDATE devices SET refresh = ? WHERE id = ?"), {state, qint64(device)}))
        return false;
    d->notifier.PostEvent(kEventGroupDevices, CEventBean(kEventDevicesChanged, 0, 0, 0));
    return true;
}

void RunRefreshClock()
{
    Refreshes& r = R();
    std::unique_lock<std::mutex> lock(r.mutex);
    while (!r.stop) {
        if (r.due.empty()) {
            r.wake.wait(lock);
            continue;
        }
        auto next = r.due.begin();
        for (auto it = r.due.begin(); it != r.due.end(); ++it)
            if (it->second < next->second)
                next = it;
        // A copy: the entry can go while the lock is released in the wait.
        const Clock::time_point when = next->second;
        if (Clock::now() < when) {
            r.wake.wait_until(lock, when);
            continue;
        }
        const DEV_ID device = next->first;
        r.due.erase(next);
        // The store and the notifier are not touched under this lock.
        lock.unlock();
        SetRefreshState(SimPrivate(), device, 0);
        lock.lock();
    }
}

}  // namespace

int CServiceManager::DevRefreshElements(DEV_ID device)
{
    SimCallScope call(d, "DevRefreshElements", std::to_string(device));
    if (call.Forced())
        return call.Result();
    {
        // Released at the end of this block, so the session lock is not held during the store
        // calls.
        QMutexLocker lock(&d->sessionMutex);
        if (!d->loggedIn)
            return call.Done(SVC_ERR_FAILED);
    }
    // Checked separately because an UPDATE that matches no row still counts as successful.
    if (d->store.Value(QStringLiteral("SELECT COUNT(*) FROM devices WHERE id = ?"), {qint64(device)}).toInt() == 0)
        return call.Done(SVC_ERR_NOT_FOUND);
    // Written before the entry is scheduled, so on a first refresh even a zero delay cannot clear
    // the mark before it is set.
    if (!SetRefreshState(d, device, 1))
        return call.Done(kStoreFailed);
    Refreshes& r = R();
    {
        std::lock_guard<std::mutex> lock(r.mutex);
        // A repeated request restarts the delay: with 2000 ms, requests at 0 and 1500 end once, at
        // 3500.
        r.due[device] = Clock::now() + std::chrono::milliseconds(r.delayMs);
        if (!r.clock.joinable())
            r.clock = std::thread(RunRefreshClock);
    }
    r.wake.notify_all();
    return call.Done(SVC_OK);
}

// Pending ends are dropped and not carried out. The thread stays alive for later requests.
void SimClearRefreshes()
{
    Refreshes& r = R();
    {
        std::lock_guard<std::mutex> lock(r.mutex);
        r.due.clear();
        r.delayMs = kDefaultRefreshMs;
    }
    r.wake.notify_all();
}

void SimControl::SetRefreshDelay(int ms)
{
    Refreshes& r = R();
    std::lock_guard<std::mutex> lock(r.mutex);
    // Running refreshes keep their due times; a negative value counts as 0.
    r.delayMs = ms < 0 ? 0 : ms;
}

// The engine writes a recording under the name it reports; the value changes nothing.
std::string CCommonUtil::GetRecordFileRealName(const std::string& folder, const std::string& name, int value)
{
    (void)value;
    // No separator is added here, so the name stays relative and does not become a path from the
    // root.
    if (folder.empty())
        return name;
    // Either slash style counts as a separator: both "rec" and "rec/" with "a" give "rec/a".
    if (folder.back() == '/' || folder.back() == '\\')
        return folder + name;
    return folder + "/" + name;
}
