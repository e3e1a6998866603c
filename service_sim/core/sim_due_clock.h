#pragma once
// Keys that fall due a delay after they were scheduled, each handed with its value to an
// action on a thread of the clock's own (started with the first key). The action runs
// holding no lock of the clock. Scheduling a key again replaces its time and value.

#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <thread>
#include <utility>

class SimDueClock
{
public:
    using Action = std::function<void(long long key, int value)>;

    SimDueClock(Action action, int delayMs) : m_action(std::move(action)), m_defaultMs(delayMs), m_delayMs(delayMs) { }
    ~SimDueClock()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_stop = true;
        }
        m_wake.notify_all();
        if (m_thread.joinable())
            m_thread.join();
    }
    SimDueClock(const SimDueClock&) = delete;
    SimDueClock& operator=(const SimDueClock&) = delete;

    void Schedule(long long key, int value)
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_due[key] = {Clock::now() + std::chrono::milliseconds(m_delayMs), value};
            if (!m_thread.joinable())
                m_thread = std::thread([this] { Run(); });
        }
        m_wake.notify_all();
    }
    // The value of a key still waiting; false when it is not.
    bool Pending(long long key, int& value)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const auto it = m_due.find(key);
        if (it == m_due.end())
            return false;
        value = it->second.second;
        return true;
    }
    void SetDelay(int ms)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_delayMs = ms < 0 ? 0 : ms;
    }
    // Forgets every waiting key and restores the first delay.
    void Reset()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_due.clear();
            m_delayMs = m_defaultMs;
        }
        m_wake.notify_all();
    }

private:
    using Clock = std::chrono::steady_clock;

    void Run()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        while (!m_stop) {
            if (m_due.empty()) {
                m_wake.wait(lock);
                continue;
            }
            auto next = m_due.begin();
            for (auto it = m_due.begin(); it != m_due.end(); ++it)
                if (it->second.first < next->second.first)
                    next = it;
            // A copy: the entry can go while the lock is released in the wait.
            const Clock::time_point when = next->second.first;
            if (Clock::now() < when) {
                m_wake.wait_until(lock, when);
                continue;
            }
            const long long key = next->first;
            const int value = next->second.second;
            m_due.erase(next);
            lock.unlock();
            m_action(key, value);
            lock.lock();
        }
    }

    Action m_action;
    const int m_defaultMs;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::map<long long, std::pair<Clock::time_point, int>> m_due;
    int m_delayMs;
    std::thread m_thread;
    bool m_stop = false;
};
