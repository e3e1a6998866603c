#include "media_work_gate.h"

#include <sched.h>

MediaWorkGate::MediaWorkGate(int count) : m_slots(count > 0 ? count : 1) { }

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
    if (m_busy < m_slots && m_line.empty()) {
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
    if (m_line.empty()) {
        --m_busy;
        return;
    }
    // The slot goes straight to the first in line.
    Waiter* next = m_line.front();
    m_line.pop_front();
    next->admitted = true;
    next->wake.notify_one();
}

int MediaWorkGate::Waiting()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return int(m_line.size());
}
