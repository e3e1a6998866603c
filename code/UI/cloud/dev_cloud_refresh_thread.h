#pragma once
// Reloads the account's devices from the cloud.
// Runs one blocking library call; the result goes to the owner.

#include <QString>
#include <list>

#include "svc_manager.h"
#include "task_thread.h"

class DevCloudRefreshThread : public TaskThread
{
public:
    DevCloudRefreshThread() = default;

protected:
    int RunTask() override { return CServiceManager::GetInstance()->MyCloudRefresh(); }
};
