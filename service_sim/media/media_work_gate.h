#pragma once
// The players' decoding and scaling take turns through one gate: at most as many at once
// as the process has cores, the rest asleep in line. A player that holds a lock the GUI
// thread wants (the heap's, the memory map's) then gets its core back within a slice,
// where sixty-four players at a low priority beside other busy work waited hundreds of
// milliseconds each for theirs. While the GUI thread is late the gate admits one fewer.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>

class MediaWorkGate
{
public:
    explicit MediaWorkGate(int count);
    // The gate all players share, with a slot per core the process may run on.
    static MediaWorkGate& Players();

    void Enter();  // waits its turn, first come first served
    void Leave();

    // The GUI thread's beat, on each poll of the pictures (every few milliseconds). While it
    // is late (busy with a long turn, or waiting for the X server, which shares the cores)
    // one core is left to it: a gate of several slots admits one fewer, and pictures wait
    // their turn instead. Late is two polls missed.
    void Beat(std::chrono::steady_clock::time_point at = std::chrono::steady_clock::now());
    // No beat expected: nothing is shown.
    void Unbeat();
    static constexpr std::chrono::milliseconds kLate{10};
    int Slots() const { return m_slots; }
    int Waiting();  // in line for a slot

    // A slot held for one scope.
    class Turn
    {
    public:
        explicit Turn(MediaWorkGate& gate) : m_gate(gate) { m_gate.Enter(); }
        ~Turn() { m_gate.Leave(); }
        Turn(const Turn&) = delete;
        Turn& operator=(const Turn&) = delete;

    private:
        MediaWorkGate& m_gate;
    };

private:
    // Slots open now (GUI thread late or not); the lock held.
    int OpenSlots() const;
    void AdmitWhileOpen();

    struct Waiter {
        std::condition_variable wake;
        bool admitted = false;
    };
    const int m_slots;
    std::mutex m_mutex;
    int m_busy = 0;
    std::deque<Waiter*> m_line;
    std::atomic<std::int64_t> m_beatNs{0}; // steady clock; 0: none expected
};
