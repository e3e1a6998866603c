/*
 * Keeps two readings of the time, an offset from the system clock and a fixed second, under one
 * mutex, and the frozen flag picks which of them Now returns.
 */
#pragma once
// The stand-in's clock: real time, shifted or frozen by tests.

#include <QDateTime>
#include <QMutex>

class SimClock
{
public:
    int Now() const
    {
        QMutexLocker lock(&m_mutex);
        return m_frozen ? m_fixed : static_cast<int>(QDateTime::currentSecsSinceEpoch() + m_offset);
    }
    void SetNow(int secs)
    {
        QMutexLocker lock(&m_mutex);
        m_offset = secs - QDateTime::currentSecsSinceEpoch();
        m_fixed = secs;
    }
    void Advance(int secs)
    {
        QMutexLocker lock(&m_mutex);
        m_offset += secs;
        m_fixed += secs;
    }
    void Freeze(bool frozen)
    {
        QMutexLocker lock(&m_mutex);
        // Only a change of state converts one reading into the other: frozen at 1000 and released
        // 50 s later, the clock goes on from 1000.
        if (frozen && !m_frozen)
            m_fixed = static_cast<int>(QDateTime::currentSecsSinceEpoch() + m_offset);
        else if (!frozen && m_frozen)
            m_offset = m_fixed - QDateTime::currentSecsSinceEpoch();
        m_frozen = frozen;
    }
    void Reset()
    {
        QMutexLocker lock(&m_mutex);
        m_offset = 0;
        m_fixed = 0;
        m_frozen = false;
    }

private:
    mutable QMutex m_mutex;
    qint64 m_offset = 0;
    int m_fixed = 0;
    bool m_frozen = false;
};
