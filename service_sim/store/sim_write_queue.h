#pragma once
// The writers' queue of a store that several programs share: one lock byte of a file
// beside the store ("-writers"), waited for with the kernel's blocking open-file-
// description lock, which hands it on to its waiters in the order they came. A writer
// holds the byte from the moment its turn came until SQLite answered its request for
// the write lock, so the programs' writers ask SQLite one at a time, first come first
// served. A waiter stopped (SIGSTOP, a debugger) leaves the kernel's queue until it goes
// on, and one that ended holds nothing. The file's first 8 bytes count the turns let go:
// a writer whose wait ran out passes the queue by while the byte stays held and that
// count stands still (its holder stopped or hung), without waiting again.

#include <QString>
#include <QtGlobal>

// The waits of one call of the library (or of one write outside a call): at most the
// bound in all beyond the time SQLite's lock is held by another connection. The time a
// writer waited for a turn it got counts as such (the writers ahead were taking the
// lock); a wait for a turn that ran out does not, and the call waits for no turn again.
class SimWaitBudget
{
public:
    explicit SimWaitBudget(qint64 boundMs) : m_bound(boundMs) {}
    // How long the next wait for a turn may last; 0: the turn only when it is free.
    qint64 TurnWaitMs() const;
    void TurnWaited(qint64 ms, bool ranOut);
    // How long the next wait for SQLite's lock may last; 0: the lock only when free.
    qint64 LockWaitMs() const;
    void LockWaited(qint64 ms, bool ranOut);
    qint64 BoundMs() const { return m_bound; }

private:
    qint64 m_bound;
    qint64 m_waited = 0;
    bool m_turnRanOut = false;
    bool m_lockRanOut = false;
};

// The queue file of one store, opened on first use.
class SimWriteQueue
{
public:
    // Takes the signal that bounds a wait for a turn, unless the program handles it.
    SimWriteQueue();
    ~SimWriteQueue();
    SimWriteQueue(const SimWriteQueue&) = delete;
    SimWriteQueue& operator=(const SimWriteQueue&) = delete;

    // The file beside the store.
    static QString PathFor(const QString& store);
    // Opens (or makes) the queue of the store. False, with why, when the file is not a
    // regular file of one name owned by the user; it is then neither opened nor written.
    bool Open(const QString& store, QString* why);
    void Close();
    bool IsOpen() const { return m_fd >= 0; }

    // For tests: the waits for a turn that ran out, in this process.
    static qint64 WaitsRunOut();

private:
    friend class SimWriteTurn;
    int m_fd = -1;
    // Turns let go as read when a wait ran out: while the count stands there and the
    // byte is held, writers pass by.
    bool m_stuckKnown = false;
    quint64 m_stuckAt = 0;
};

// A writer's turn, from its wait until it is let go (at the latest when the object goes).
class SimWriteTurn
{
public:
    enum class Outcome { Held, RanOut, PassedBy, NoQueue };
    // Waits at most waitMs for the turn (0: takes it only when free). Call with the
    // store's mutex held: one writer of the process at a time.
    SimWriteTurn(SimWriteQueue& queue, qint64 waitMs);
    ~SimWriteTurn();
    SimWriteTurn(const SimWriteTurn&) = delete;
    SimWriteTurn& operator=(const SimWriteTurn&) = delete;

    Outcome Result() const { return m_outcome; }
    bool RanOut() const { return m_outcome == Outcome::RanOut; }
    qint64 WaitedMs() const { return m_waited; }
    // Lets the next writer go; once SQLite answered this one's request for the lock.
    void Release();

private:
    SimWriteQueue& m_queue;
    Outcome m_outcome = Outcome::NoQueue;
    qint64 m_waited = 0;
};
