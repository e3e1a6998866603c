/*
 * Copies the id list when a run starts, then calls DevSyncTime per id, checking m_stop before each
 * and keeping the answer with its id.
 */
#include "time_sync_thread.h"

#include "client_codes.h"

TimeSyncThread::TimeSyncThread() : QThread(nullptr) { }

void TimeSyncThread::SetDevList(const QList<long long>& ids)
{
    m_ids = ids;
}

void TimeSyncThread::Stop()
{
    m_stop = true;
}

void TimeSyncThread::run()
{
    const QList<long long> ids = m_ids;
    m_results.clear();
    for (long long id : ids) {
        if (m_stop)
            break;
        m_results.emplace_back(id, Svc()->DevSyncTime(id));
    }
}
