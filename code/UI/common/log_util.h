#pragma once
// Logging through the service library, with this process, thread, file and line.
//   UI_LOG(4, "pItem is null");
//   UI_LOG(3, QString("Invalid row [%1]").arg(row));

#include <QCoreApplication>
#include <QThread>

#include "svc_manager.h"

#define UI_LOG(level, ...)                                                                                  \
    do {                                                                                                    \
        if (CServiceManager* uiLogSvc_ = CServiceManager::GetInstance())                                    \
            uiLogSvc_->SysLog(QCoreApplication::applicationPid(), QThread::currentThreadId(), (level), __FILE__, \
                              __LINE__, __VA_ARGS__);                                                       \
    } while (0)
