#pragma once
// Signs the cloud account out.
// Runs one blocking library call; the result goes to the owner.

#include <QString>
#include <list>

#include "svc_manager.h"
#include "task_thread.h"

class DevCloudLogoutThread : public TaskThread
{
public:
    DevCloudLogoutThread() = default;

protected:
    int RunTask() override { return CServiceManager::GetInstance()->MyCloudLogout(); }
};
