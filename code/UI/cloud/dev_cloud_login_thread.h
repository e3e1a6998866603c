#pragma once
// Signs in to the cloud account.
// Runs one blocking library call; the result goes to the owner.

#include <QString>
#include <list>

#include "svc_manager.h"
#include "task_thread.h"

class DevCloudLoginThread : public TaskThread
{
public:
    DevCloudLoginThread(const QString& user, const QString& password) : m_user(user), m_password(password) { }

protected:
    int RunTask() override
    {
        return CServiceManager::GetInstance()->MyCloudLogin(
            m_user.toUtf8().toStdString(), m_password.toUtf8().toStdString());
    }

private:
    QString m_user;
    QString m_password;
};
