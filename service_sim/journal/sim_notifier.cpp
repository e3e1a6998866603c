/*
 * Queues callbacks from any thread and runs them one at a time on a private thread, which hands
 * beans to registered observers. The Post methods wrap their arguments in a job; Run takes jobs
 * off the queue, and each job copies its list of observers and passes them one by one to Deliver.
 * One mutex guards the queues, the registrations and the running marks, and is released around
 * observer code. m_wake rouses the thread for work or stopping, while m_idle rouses callers
 * waiting in the Detach methods or Flush.
 */
#include "sim_notifier.h"

#include "svc_events.h"
#include <chrono>
#include <vector>

// m_thread is declared last in the class, so the mutex, conditions and queues exist before Run can
// touch them. Keep it last when adding members.
SimNotifier::SimNotifier() : m_thread([this] { Run(); }) {}

SimNotifier::~SimNotifier() { Stop(); }

void SimNotifier::Stop()
{
    // These outlive the locked blocks below, so the dropped jobs and the payloads they captured
    // are destroyed without m_mutex held.
    std::deque<std::function<void()>> dropped;
    std::multimap<std::chrono::steady_clock::time_point, std::function<void()>> droppedLater;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stop = true;
    }
    m_wake.notify_all();
    // A thread cannot join itself, and a second call finds the thread no longer joinable.
    if (m_thread.joinable() && !OnNotifierThread())
        m_thread.join();
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        dropped.swap(m_queue);
        droppedLater.swap(m_delayed);
    }
    m_idle.notify_all();
}

bool SimNotifier::OnNotifierThread() const { return std::this_thread::get_id() == m_thread.get_id(); }

void SimNotifier::Run()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;) {
        // Delayed jobs join the queue when due.
        while (!m_stop && m_queue.empty()) {
            // Reached only with an empty queue, so a due delayed job still runs after everything
            // already queued.
            if (m_delayed.empty()) {
                m_wake.wait(lock);
                continue;
            }
            // Copied because the wait releases the mutex, and the map may change meanwhile.
            const auto due = m_delayed.begin()->first;
            if (std::chrono::steady_clock::now() >= due) {
                m_queue.push_back(std::move(m_delayed.begin()->second));
                m_delayed.erase(m_delayed.begin());
            } else {
                // May wake before the due time when something is posted; the loop then looks
                // again, so a newer job with an earlier time is not overslept.
                m_wake.wait_until(lock, due);
            }
        }
        if (m_stop)
            break;
        std::function<void()> job = std::move(m_queue.front());
        m_queue.pop_front();
        // Set under the same lock as the pop, so Flush cannot see an empty queue while the job
        // taken from it is still to run.
        m_busy = true;
        lock.unlock();
        // Runs unlocked, so an observer may post, attach or detach from its Update without
        // deadlock.
        job();
        lock.lock();
        m_busy = false;
        m_idle.notify_all();
    }
}

void SimNotifier::Post(std::function<void()> job)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_queue.push_back(std::move(job));
    }
    m_wake.notify_one();
}

template <class Obs, class Fn>
void SimNotifier::Deliver(Obs* observer, const std::function<bool(Obs*)>& attached, Fn fn)
{
    {
        // The check and the mark share one lock. A Detach that comes first makes the check fail;
        // one that comes later finds m_running set and waits. Splitting them would let Update
        // start after Detach returned.
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!attached(observer))
            return;
        m_running = observer;
    }
    fn(observer);
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_running = nullptr;
    }
    m_idle.notify_all();
}

void SimNotifier::WaitNotRunning(void* observer, std::unique_lock<std::mutex>& lock)
{
    // An observer detaching itself from inside its own Update must not wait for itself.
    if (OnNotifierThread())
        return;
    // A null observer is never running (nullptr marks an idle notifier).
    if (!observer || m_running != observer)
        return;
    ++m_detachesWaiting;
    // The wait releases the caller's lock, which Deliver needs to clear m_running. Callers erase
    // the registration first, so it cannot be picked again meanwhile.
    m_idle.wait(lock, [&] { return m_running != observer; });
    --m_detachesWaiting;
}

void SimNotifier::Attach(IObserver<CEventBean>* observer, int group)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // The multimap would accept the same pair twice and deliver twice, so a repeated attach is
    // ignored. One observer in groups 3 and 5 has two entries.
    auto range = m_eventObservers.equal_range(group);
    for (auto it = range.first; it != range.second; ++it)
        if (it->second == observer)
            return;
    m_eventObservers.emplace(group, observer);
}

void SimNotifier::Detach(IObserver<CEventBean>* observer, int group)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    auto range = m_eventObservers.equal_range(group);
    for (auto it = range.first; it != range.second;) {
        if (it->second == observer)
            it = m_eventObservers.erase(it);
        else
            ++it;
    }
    // m_running does not record the group, so this also waits for an Update of the same observer
    // raised by another group.
    WaitNotRunning(observer, lock);
}

void SimNotifier::AttachAlarm(IObserver<CAlarmBean>* observer)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_alarmObservers.insert(observer);
}

void SimNotifier::DetachAlarm(IObserver<CAlarmBean>* observer)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    // A unique_lock rather than a lock_guard, because WaitNotRunning has to release it while
    // waiting.
    m_alarmObservers.erase(observer);
    WaitNotRunning(observer, lock);
}

void SimNotifier::AttachAlarmSound(IObserver<int>* observer)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_soundObservers.insert(observer);
}

void SimNotifier::DetachAlarmSound(IObserver<int>* observer)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    m_soundObservers.erase(observer);
    WaitNotRunning(observer, lock);
}

void SimNotifier::AttachDiscovery(IObserver<CDiscoveryBean>* observer)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_discoveryObservers.insert(observer);
}

void SimNotifier::DetachDiscovery(IObserver<CDiscoveryBean>* observer)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    m_discoveryObservers.erase(observer);
    WaitNotRunning(observer, lock);
}

void SimNotifier::AttachVoice(IObserver<CVoiceStateInfo>* observer)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_voiceObservers.insert(observer);
}

void SimNotifier::DetachVoice(IObserver<CVoiceStateInfo>* observer)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    m_voiceObservers.erase(observer);
    WaitNotRunning(observer, lock);
}

int SimNotifier::DetachesWaiting() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_detachesWaiting;
}

int SimNotifier::AttachedCount(int group) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return static_cast<int>(m_eventObservers.count(group));
}

void SimNotifier::PostEvent(int group, const CEventBean& event, std::shared_ptr<void> payload)
{
    // The captured payload lives as long as the job. Observers are looked up when the job runs, so
    // one attached after the post but before its turn is told too.
    Post([this, group, event, payload] {
        std::vector<IObserver<CEventBean>*> targets;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            auto range = m_eventObservers.equal_range(group);
            for (auto it = range.first; it != range.second; ++it)
                targets.push_back(it->second);
        }
        // Deliver calls this with m_mutex held, so it must not lock the mutex itself.
        const std::function<bool(IObserver<CEventBean>*)> attached = [this, group](IObserver<CEventBean>* o) {
            auto range = m_eventObservers.equal_range(group);
            for (auto it = range.first; it != range.second; ++it)
                if (it->second == o)
                    return true;
            return false;
        };
        for (IObserver<CEventBean>* observer : targets) {
            Deliver(observer, attached, [&event](IObserver<CEventBean>* o) {
                // A fresh bean for each observer keeps one's changes from the next; a payload that
                // w1 points to is still shared.
                CEventBean copy(event);
                o->Update(&copy);
            });
        }
    });
    // The group test ends the recursion, as the nested call posts to the keyboard channel itself.
    // The update is queued after its event, and a kind of 0 counts as valid.
    if (group != SvcEvent::Keyboard::kChannel && m_keyboardKind) {
        const long long kind = m_keyboardKind(group, event);
        if (kind >= 0)
            PostEvent(SvcEvent::Keyboard::kChannel, CEventBean(SvcEvent::Keyboard::kDeviceUpdate, event.w1, 0, kind));
    }
}

void SimNotifier::PostAlarm(const CAlarmBean& alarm)
{
    Post([this, alarm] {
        std::vector<IObserver<CAlarmBean>*> targets;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            // Sets of pointers iterate by address, so the order among observers is not the order
            // of attaching.
            targets.assign(m_alarmObservers.begin(), m_alarmObservers.end());
        }
        const std::function<bool(IObserver<CAlarmBean>*)> attached = [this](IObserver<CAlarmBean>* o) {
            return m_alarmObservers.count(o) > 0;
        };
        for (IObserver<CAlarmBean>* observer : targets) {
            Deliver(observer, attached, [&alarm](IObserver<CAlarmBean>* o) {
                CAlarmBean copy(alarm);
                o->Update(&copy);
            });
        }
    });
}

void SimNotifier::PostAlarmSound(int on)
{
    Post([this, on] {
        std::vector<IObserver<int>*> targets;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            targets.assign(m_soundObservers.begin(), m_soundObservers.end());
        }
        const std::function<bool(IObserver<int>*)> attached = [this](IObserver<int>* o) {
            return m_soundObservers.count(o) > 0;
        };
        for (IObserver<int>* observer : targets) {
            Deliver(observer, attached, [on](IObserver<int>* o) {
                int value = on;
                o->Update(&value);
            });
        }
    });
}

void SimNotifier::PostDiscovery(const std::vector<CDiscoveryBean>& answers, int delayMs)
{
    std::function<void()> job = [this, answers] {
        std::vector<IObserver<CDiscoveryBean>*> targets;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            targets.assign(m_discoveryObservers.begin(), m_discoveryObservers.end());
        }
        const std::function<bool(IObserver<CDiscoveryBean>*)> attached = [this](IObserver<CDiscoveryBean>* o) {
            return m_discoveryObservers.count(o) > 0;
        };
        // With answers A, B and observers x, y the calls run A to x, A to y, B to x, B to y. An
        // observer detached midway is skipped for the rest.
        for (const CDiscoveryBean& answer : answers) {
            for (IObserver<CDiscoveryBean>* observer : targets) {
                Deliver(observer, attached, [&answer](IObserver<CDiscoveryBean>* o) {
                    CDiscoveryBean copy(answer);
                    o->Update(&copy);
                });
            }
        }
    };
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Jobs with equal times keep their insertion order. A delay of 0 is due at once but still
        // yields to queued jobs.
        m_delayed.emplace(std::chrono::steady_clock::now() + std::chrono::milliseconds(delayMs), std::move(job));
    }
    m_wake.notify_one();
}

void SimNotifier::PostVoice(std::function<void(CVoiceStateInfo&)> state)
{
    Post([this, state] {
        std::vector<IObserver<CVoiceStateInfo>*> targets;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            targets.assign(m_voiceObservers.begin(), m_voiceObservers.end());
        }
        // Without observers the state is not read at all; otherwise it is read once, so each
        // observer gets a copy of the same reading.
        if (targets.empty())
            return;
        CVoiceStateInfo now;
        state(now);
        const std::function<bool(IObserver<CVoiceStateInfo>*)> attached
            = [this](IObserver<CVoiceStateInfo>* o) { return m_voiceObservers.count(o) > 0; };
        for (IObserver<CVoiceStateInfo>* observer : targets) {
            Deliver(observer, attached, [&now](IObserver<CVoiceStateInfo>* o) {
                CVoiceStateInfo copy(now);
                o->Update(&copy);
            });
        }
    });
}

bool SimNotifier::Flush(int timeoutMs)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_idle.wait_for(lock, std::chrono::milliseconds(timeoutMs), [this] {
        // Delayed jobs count as pending: with an answer due in 500 ms, a Flush of 200 ms returns
        // false. Called from inside an Update it can only time out, since m_busy stays set until
        // that job returns.
        return m_queue.empty() && m_delayed.empty() && !m_busy && m_running == nullptr;
    });
}
