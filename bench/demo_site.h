#pragma once
// A fresh demo site in a folder, logged in as admin, for the benchmark programs.

#include <QString>
#include <cstdio>

#include "control/sim_control.h"
#include "svc_manager.h"

namespace bench {

// Prints what failed and answers false.
inline bool StartDemoSite(const QString& home)
{
    if (!SimControl::StartFresh(home)) {
        std::printf("site: could not start\n");
        return false;
    }
    if (CServiceManager::GetInstance()->SessionLogin("127.0.0.1", 8000, "admin", "Admin#2026") != 0) {
        std::printf("site: login failed\n");
        return false;
    }
    return true;
}

} // namespace bench
