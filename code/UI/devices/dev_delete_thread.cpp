/*
 * Hands the copied ids to one DevDelElements call; RunTask returns 0 regardless, so read
 * GetCallResult.
 */
#include "dev_delete_thread.h"

#include <list>

#include "client_codes.h"

DevDeleteThread::DevDeleteThread(QList<long long>& ids) : m_ids(ids) { }

int DevDeleteThread::RunTask()
{
    std::list<long long> ids(m_ids.cbegin(), m_ids.cend());
    m_callResult = Svc()->DevDelElements(ids);
    return 0;
}
