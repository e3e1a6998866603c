#include "login_thread.h"

#include "svc_manager.h"

LoginThread::LoginThread(const std::string& address, int port, const std::string& user, const std::string& password,
                         int serviceArea, bool cloud)
    : m_address(address), m_port(port), m_user(user), m_password(password), m_serviceArea(serviceArea), m_cloud(cloud)
{
}

int LoginThread::RunTask()
{
    CServiceManager* svc = CServiceManager::GetInstance();
    if (m_cloud)
        return svc->SessionLoginCloud(m_serviceArea, m_user, m_password);
    return svc->SessionLogin(m_user, m_password, 0);
}
