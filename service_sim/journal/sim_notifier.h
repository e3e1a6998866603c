#pragma once
// Delivers every observer notification of the stand-in on one thread of its own,
// in the order the notifications were raised. No store lock is held while an
// observer runs. Detaching waits for a running Update of that observer.

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

#include "svc_alarm.h"
#include "svc_discovery.h"
#include "svc_observer.h"
#include "svc_player.h"

class SimNotifier
{
public:
    SimNotifier();
    ~SimNotifier();

    // Ends deliveries: a running Update finishes, queued ones are dropped (their
    // payloads freed). Call from outside the notifier thread; idempotent.
    void Stop();

    // Observers of the network keyboard's device updates; no library group has this number.
    // kind(group, event) gives the keyboard update's kind that must follow an event, or -1.
    // Set before any event is posted.
    void SetKeyboardKind(std::function<long long(int, const CEventBean&)> kind) { m_keyboardKind = std::move(kind); }

    void Attach(IObserver<CEventBean>* observer, int group);
    void Detach(IObserver<CEventBean>* observer, int group);
    void AttachAlarm(IObserver<CAlarmBean>* observer);
    void DetachAlarm(IObserver<CAlarmBean>* observer);
    void AttachAlarmSound(IObserver<int>* observer);
    void DetachAlarmSound(IObserver<int>* observer);
    void AttachDiscovery(IObserver<CDiscoveryBean>* observer);
    void DetachDiscovery(IObserver<CDiscoveryBean>* observer);
    void AttachVoice(IObserver<CVoiceStateInfo>* observer);
    void DetachVoice(IObserver<CVoiceStateInfo>* observer);

    // payload (may be null) is kept alive until every Update of this event returned.
    void PostEvent(int group, const CEventBean& event, std::shared_ptr<void> payload = nullptr);
    void PostAlarm(const CAlarmBean& alarm);
    void PostAlarmSound(int on);
    // Tells the discovery observers each answer, delayMs from now.
    void PostDiscovery(const std::vector<CDiscoveryBean>& answers, int delayMs);
    // Tells the voice observers the state that state() reads when the turn comes, on
    // this thread and without its lock.
    void PostVoice(std::function<void(CVoiceStateInfo&)> state);

    // Waits until the queue is empty, no delayed job waits and no Update runs; false on timeout.
    bool Flush(int timeoutMs);
    bool OnNotifierThread() const;
    int AttachedCount(int group) const;
    // Detaches waiting for a running Update of their observer.
    int DetachesWaiting() const;

private:
    void Run();
    void Post(std::function<void()> job);
    // Calls fn(observer) when observer is still attached (checked under the lock).
    template <class Obs, class Fn>
    void Deliver(Obs* observer, const std::function<bool(Obs*)>& attached, Fn fn);
    void WaitNotRunning(void* observer, std::unique_lock<std::mutex>& lock);

    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_idle;
    std::deque<std::function<void()>> m_queue;
    std::multimap<std::chrono::steady_clock::time_point, std::function<void()>> m_delayed;
    std::multimap<int, IObserver<CEventBean>*> m_eventObservers;
    std::set<IObserver<CAlarmBean>*> m_alarmObservers;
    std::set<IObserver<int>*> m_soundObservers;
    std::set<IObserver<CDiscoveryBean>*> m_discoveryObservers;
    std::set<IObserver<CVoiceStateInfo>*> m_voiceObservers;
    std::function<long long(int, const CEventBean&)> m_keyboardKind;
    void* m_running = nullptr;  // observer inside Update
    bool m_busy = false;        // a job is being delivered
    int m_detachesWaiting = 0;
    bool m_stop = false;
    std::thread m_thread;
};
