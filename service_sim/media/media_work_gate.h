#pragma once
// The players' decoding and scaling take turns through one gate: at most as many at once
// as the process has cores, the rest asleep in line. A player that holds a lock the GUI
// thread wants (the heap's, the memory map's) then gets its core back within a slice,
// where sixty-four players at a low priority beside other busy work waited hundreds of
// milliseconds each for theirs.

#include <condition_variable>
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
    struct Waiter {
        std::condition_variable wake;
        bool admitted = false;
    };
    const int m_slots;
    std::mutex m_mutex;
    int m_busy = 0;
    std::deque<Waiter*> m_line;
};
