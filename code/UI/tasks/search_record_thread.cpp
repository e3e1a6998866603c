/*
 * Runs one service search per request and keeps the lists that are not empty, keyed by channel,
 * for the owner to read.
 */
#include "search_record_thread.h"

#include "client_codes.h"

SearchRecordThread::SearchRecordThread(const QList<CRecordBean>& requests) : m_requests(requests) { }

SearchRecordThread::~SearchRecordThread() = default;

int SearchRecordThread::RunTask()
{
    const int kAllTypes = 18;
    m_records.clear();
    for (const CRecordBean& request : m_requests) {
        RECORD_LIST records;
        const int rc = Svc()->AvSearchRecord(
            request.lChnId, int(request.nSource), kAllTypes, request.nBegin, request.nEnd, records);
        // A failed channel simply has no recordings.
        if (rc != 0 || records.empty())
            continue;
        m_bFound = true;
        // emplace keeps the list already stored when a later request names the same channel.
        m_records.emplace(request.lChnId, records);
    }
    // The result is 0 even when nothing was found; only IsFound() tells.
    return 0;
}
