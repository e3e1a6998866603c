#pragma once
// Heap copies of library events on their way from an observer (library thread) to a
// queued GUI-thread slot. The slot releases each copy; copies still queued when the
// owner goes are freed with it.

#include <QMutex>
#include <QMutexLocker>
#include <QSet>

#include "svc_manager.h"

class EventCopies
{
public:
    EventCopies() = default;
    EventCopies(const EventCopies&) = delete;
    EventCopies& operator=(const EventCopies&) = delete;
    ~EventCopies() { qDeleteAll(m_pending); }

    CEventBean* Take(const CEventBean& event)
    {
        CEventBean* copy = new CEventBean(event);
        QMutexLocker lock(&m_mutex);
        m_pending.insert(copy);
        return copy;
    }
    void Release(CEventBean* copy)
    {
        {
            QMutexLocker lock(&m_mutex);
            m_pending.remove(copy);
        }
        delete copy;
    }
    int Pending() const
    {
        QMutexLocker lock(&m_mutex);
        return m_pending.size();
    }

private:
    mutable QMutex m_mutex;
    QSet<CEventBean*> m_pending;
};
