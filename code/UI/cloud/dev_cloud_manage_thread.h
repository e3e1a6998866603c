#pragma once
// Takes devices into local management (manage true) or out of it.
// Runs one blocking library call; the result goes to the owner.

#include <QString>
#include <list>

#include "svc_manager.h"
#include "task_thread.h"

class DevCloudManageThread : public TaskThread
{
public:
    DevCloudManageThread(const std::list<DEV_ID>& ids, bool manage) : m_ids(ids), m_manage(manage) { }

protected:
    int RunTask() override { return CServiceManager::GetInstance()->DevUpdateManageState(m_ids, m_manage ? 1 : 0); }

private:
    std::list<DEV_ID> m_ids;
    bool m_manage;
};
