// Live face and vehicle analysis of the stand-in: subscriptions per (kind, window) and
// the generator that captures faces on the subscribed face channels and has the vehicle
// channels analysed (ops_vehicle_live.cpp).
#include <QSqlQuery>
#include <QStringList>
#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

#include "service_private.h"
#include "sim_face.h"
#include "sim_vehicle.h"
#include "svc_manager.h"

namespace {

// Similarities of generated captures, in turn.
const unsigned kGeneratedSimilarity[] = {97, 42, 91, 65, 99, 30, 88, 75, 55, 93};

// Each kind maps a window to exactly one channel, so a window shows one channel per kind but may
// be subscribed under both kinds. The mutex guards every access to byKind, since the generator
// thread reads it while callers change it.
struct Subscriptions {
    std::mutex mutex;
    std::map<int, std::map<N_HWND, long long>> byKind;  // kind -> window -> channel
};

Subscriptions& Subs()
{
    static Subscriptions subs;
    return subs;
}

bool ValidKind(int kind)
{
    return kind == SMART_SUBSCRIBE_FACE || kind == SMART_SUBSCRIBE_VEHICLE;
}

// Copies the distinct channels under the lock so that Generate can work through them without
// holding it. Two windows on the same channel give one entry, hence one capture per round.
std::set<long long> FaceChannels()
{
    Subscriptions& s = Subs();
    std::lock_guard<std::mutex> lock(s.mutex);
    std::set<long long> chns;
    // operator[] adds an empty entry for a kind not seen before, so even this read changes the map
    // and needs the lock.
    for (const auto& w : s.byKind[SMART_SUBSCRIBE_FACE])
        chns.insert(w.second);
    return chns;
}

struct FaceTask {
    long long lib = 0;
    int libType = 0;
    int threshold = 0;
    std::set<long long> chns;
};

// Enabled tasks valid at now.
std::vector<FaceTask> ActiveTasks(SimStore& store, int now)
{
    std::vector<FaceTask> tasks;
    // The validity period is half-open: a task whose start equals now counts, one whose end equals
    // now does not.
    store.Read(QStringLiteral("SELECT lib, libtype, threshold, chns FROM face_tasks WHERE enable <> 0 AND start <= ?"
                              " AND end > ? ORDER BY id"),
        {now, now}, [&tasks](QSqlQuery& q) {
            while (q.next()) {
                FaceTask t;
                t.lib = q.value(0).toLongLong();
                t.libType = q.value(1).toInt();
                t.threshold = q.value(2).toInt();
                for (const QString& part : q.value(3).toString().split(QLatin1Char(','), Qt::SkipEmptyParts))
                    t.chns.insert(part.toLongLong());
                tasks.push_back(t);
            }
        });
    return tasks;
}

// One capture on a channel now, and the alarms the tasks give it.
void Generate(CServiceManagerPrivate* d, long long chn, unsigned similarity)
{
    // Read once, so that the capture, the task selection and the alarms share the same second.
    const int now = d->clock.Now();
    SimFace::Capture(d, chn, now);
    for (const FaceTask& t : ActiveTasks(d->store, now)) {
        if (!t.chns.count(chn))
            continue;
        // Both comparisons are strict. With threshold 90 a blacklist task fires at 91 but not at
        // 90; a whitelist task fires only below its threshold, when the face resembles nobody on
        // the list enough.
        if (t.libType == FACE_LIB_BLACK && int(similarity) > t.threshold) {
            const QVariant count = d->store.Value(QStringLiteral("SELECT COUNT(*) FROM face_members WHERE lib = ?"), {t.lib});
            // An empty library has nobody to match and would make the modulo below divide by zero.
            if (count.toInt() == 0)
                continue;
            // The similarity also picks the member, so the choice is repeatable: 97 with 15
            // members gives 97 % 15 = 7, the eighth member by id.
            const QVariant member = d->store.Value(
                QStringLiteral("SELECT id FROM face_members WHERE lib = ? ORDER BY id LIMIT 1 OFFSET ?"),
                {t.lib, int(similarity) % count.toInt()});
            SimFace::Alarm(d, chn, now, FACE_LIB_BLACK, similarity, member.toLongLong());
        } else if (t.libType == FACE_LIB_WHITE && int(similarity) < t.threshold) {
            SimFace::Alarm(d, chn, now, FACE_LIB_WHITE, similarity, 0);
        }
    }
}

// Owns at most one worker thread, which sleeps for the interval and then runs a round. The mutex
// guards the other fields but is released during the round itself.
struct Generator {
    std::mutex mutex;
    std::condition_variable wake;
    std::thread thread;
    int intervalMs = 0;
    bool stop = false;
    unsigned turn = 0;

    ~Generator() { Stop(); }

    void Stop()
    {
        // The thread is moved out under the lock but joined after it is released, because Run must
        // take the mutex again before it can see stop and return.
        std::thread running;
        {
            std::lock_guard<std::mutex> lock(mutex);
            stop = true;
            intervalMs = 0;
            running = std::move(thread);
        }
        wake.notify_all();
        if (running.joinable())
            running.join();
    }

    void Run()
    {
        std::unique_lock<std::mutex> lock(mutex);
        for (;;) {
            const int ms = intervalMs;
            if (stop || ms <= 0)
                return;
            // The predicate ignores spurious wake-ups. A plain timeout leads to a round; a changed
            // interval starts a fresh full wait without one.
            wake.wait_for(lock, std::chrono::milliseconds(ms), [this, ms] { return stop || intervalMs != ms; });
            if (stop || intervalMs <= 0)
                return;
            if (intervalMs != ms)
                continue;
            const unsigned first = turn;
            lock.unlock();
            CServiceManagerPrivate* d = SimPrivate();
            unsigned n = first;
            if (!d->closed) {
                // The counter runs on across channels and rounds and wraps after ten values: with
                // three channels the first round uses 97, 42, 91 and, if no vehicle step moves it,
                // the next starts at 65.
                for (long long chn : FaceChannels())
                    Generate(d, chn, kGeneratedSimilarity[n++ % (sizeof(kGeneratedSimilarity) / sizeof(unsigned))]);
                n = SimVehicle::Analyse(d, SimSmartWindows(SMART_SUBSCRIBE_VEHICLE), n);
            }
            lock.lock();
            turn = n;
        }
    }

    void SetInterval(int ms)
    {
        if (ms <= 0) {
            Stop();
            return;
        }
        std::thread old;
        {
            std::lock_guard<std::mutex> lock(mutex);
            intervalMs = ms;
            // A running worker only needs the new interval and a wake-up; it keeps its place in
            // the sequence.
            if (thread.joinable() && !stop) {
                wake.notify_all();
                return;
            }
            old = std::move(thread);
        }
        if (old.joinable())
            old.join();
        std::lock_guard<std::mutex> lock(mutex);
        // Must be cleared before the new thread starts, or Run would return at its first check.
        // The interval is set again because Stop may have zeroed it between the two locked
        // sections.
        stop = false;
        intervalMs = ms;
        thread = std::thread([this] { Run(); });
    }
};

Generator& Gen()
{
    static Generator generator;
    return generator;
}

} // namespace

// Turns the subscriptions round, from window to channel into channel to windows, and returns a
// copy the caller can use without the lock.
std::map<long long, std::vector<N_HWND>> SimSmartWindows(int kind)
{
    Subscriptions& s = Subs();
    std::lock_guard<std::mutex> lock(s.mutex);
    std::map<long long, std::vector<N_HWND>> chns;
    for (const auto& w : s.byKind[kind])
        chns[w.second].push_back(w.first);
    return chns;
}

// Returns 1 only if the subscription changed. Repeating the same channel gives 0, while another
// channel moves the window to it.
int CServiceManager::SmartSubscribe(int kind, long long chn, N_HWND wnd)
{
    SimCallScope call(d, "SmartSubscribe", Args({kind, chn}) + "," + Wnd(wnd));
    if (call.Forced())
        return call.Result();
    if (!ValidKind(kind) || !wnd)
        return call.Done(0);
    const int right = kind == SMART_SUBSCRIBE_FACE ? SimFace::kRightLive : SimFace::kRightVehicleLive;
    if (!SimFace::HasRight(d, right))
        return call.Done(0);
    Subscriptions& s = Subs();
    std::lock_guard<std::mutex> lock(s.mutex);
    auto& windows = s.byKind[kind];
    const auto it = windows.find(wnd);
    if (it != windows.end() && it->second == chn)
        return call.Done(0);
    windows[wnd] = chn;
    return call.Done(1);
}

int CServiceManager::SmartUnsubscribe(int kind, N_HWND wnd)
{
    SimCallScope call(d, "SmartUnsubscribe", std::to_string(kind) + "," + Wnd(wnd));
    if (call.Forced())
        return call.Result();
    Subscriptions& s = Subs();
    std::lock_guard<std::mutex> lock(s.mutex);
    // Uses find so that an unknown kind is answered with 0 and leaves no empty entry behind.
    const auto kindIt = s.byKind.find(kind);
    if (kindIt == s.byKind.end())
        return call.Done(0);
    return call.Done(kindIt->second.erase(wnd) > 0 ? 1 : 0);
}

int CServiceManager::SmartSubscribeGetList(int kind, std::list<long long>& channels)
{
    SimCallScope call(d, "SmartSubscribeGetList", std::to_string(kind));
    if (call.Forced())
        return call.Result();
    if (!ValidKind(kind))
        return call.Done(SVC_ERR_INVALID_PARAM);
    std::set<long long> chns;
    {
        Subscriptions& s = Subs();
        std::lock_guard<std::mutex> lock(s.mutex);
        for (const auto& w : s.byKind[kind])
            chns.insert(w.second);
    }
    channels.assign(chns.begin(), chns.end());
    return call.Done(SVC_OK);
}

int CServiceManager::SmartSubscribeClear()
{
    SimCallScope call(d, "SmartSubscribeClear");
    if (call.Forced())
        return call.Result();
    Subscriptions& s = Subs();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.byKind.clear();
    return call.Done(SVC_OK);
}

void SimControl::SetCaptureInterval(int ms)
{
    Gen().SetInterval(ms);
}

namespace SimFace {

void ClearLive()
{
    // Stop comes first because it waits for a round in progress, which would otherwise write its
    // own turn over the reset below.
    Gen().Stop();
    {
        std::lock_guard<std::mutex> lock(Gen().mutex);
        Gen().turn = 0;
    }
    Subscriptions& s = Subs();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.byKind.clear();
}

}  // namespace SimFace

void SimClearFace()
{
    SimFace::ClearLive();
    SimFace::ClearRecords();
}
