/*
 * Runs one session call of the service library on a worker thread: an unlock, a cloud login or a
 * plain login.
 */
#include "login_thread.h"

#include "svc_manager.h"

LoginThread::LoginThread(const std::string& address, int port, const std::string& user, const std::string& password,
                         int serviceArea, bool cloud)
    : m_address(address), m_port(port), m_user(user), m_password(password), m_serviceArea(serviceArea), m_cloud(cloud)
{
}

LoginThread* LoginThread::Unlock(const std::string& password)
{
    auto* thread = new LoginThread(std::string(), 0, std::string(), password, 0, false);
    thread->m_unlock = true;
    return thread;
}

int LoginThread::RunTask()
{
    CServiceManager* svc = CServiceManager::GetInstance();
    // Tested first: a thread made by Unlock() carries only the password and has m_cloud false, so
    // it would otherwise end in SessionLogin.
    if (m_unlock)
        return svc->SessionUnlock(m_password);
    if (m_cloud)
        return svc->SessionLoginCloud(m_serviceArea, m_user, m_password);
    return svc->SessionLogin(m_user, m_password, 0);
}
