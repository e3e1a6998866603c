/*
 * Counts the turns being taken in m_busy and queues the other threads in m_line, each as a Waiter
 * on its own stack. Leave, Beat and Unbeat all end in AdmitWhileOpen, which hands open slots to
 * the front of the line. The mutex guards both the count and the line.
 */
#include "media_work_gate.h"

#include <algorithm>
#include <sched.h>

namespace {

std::int64_t Ns(std::chrono::steady_clock::time_point at)
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(at.time_since_epoch()).count();
}

} // namespace

MediaWorkGate::MediaWorkGate(int count) : m_slots(count > 0 ? count : 1) { }

int MediaWorkGate::OpenSlots() const
{
    const std::int64_t beat = m_beatNs.load(std::memory_order_relaxed);
    // With 4 slots and a beat 12 ms old, 3 are open; turns already running are not cut short.
    if (m_slots < 2 || beat == 0 ||
        Ns(std::chrono::steady_clock::now()) - beat < std::chrono::nanoseconds(kLate).count())
        return m_slots;
    return m_slots - 1;
}

void MediaWorkGate::Beat(std::chrono::steady_clock::time_point at)
{
    m_beatNs.store(std::max<std::int64_t>(1, Ns(at)), std::memory_order_relaxed);
    std::lock_guard<std::mutex> lock(m_mutex);
    AdmitWhileOpen();
}

void MediaWorkGate::Unbeat()
{
    m_beatNs.store(0, std::memory_order_relaxed);
    std::lock_guard<std::mutex> lock(m_mutex);
    AdmitWhileOpen();
}

void MediaWorkGate::AdmitWhileOpen()
{
    while (!m_line.empty() && m_busy < OpenSlots()) {
        Waiter* next = m_line.front();
        m_line.pop_front();
        ++m_busy;
        next->admitted = true;
        // Notified under the lock, so the waiter cannot return and destroy its condition variable
        // during the call.
        next->wake.notify_one();
    }
}

MediaWorkGate& MediaWorkGate::Players()
{
    static MediaWorkGate gate([] {
        cpu_set_t set;
        CPU_ZERO(&set);
        return sched_getaffinity(0, sizeof set, &set) == 0 ? CPU_COUNT(&set) : 1;
    }());
    return gate;
}

void MediaWorkGate::Enter()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    // A newcomer also queues behind an existing line, even when a slot is open.
    if (m_busy < OpenSlots() && m_line.empty()) {
        ++m_busy;
        return;
    }
    Waiter me;
    m_line.push_back(&me);
    me.wake.wait(lock, [&me] { return me.admitted; });
}

void MediaWorkGate::Leave()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // The slot goes straight to the first in line, while it is open.
    --m_busy;
    AdmitWhileOpen();
}

int MediaWorkGate::Waiting()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return int(m_line.size());
}
