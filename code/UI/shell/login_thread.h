#pragma once
// The interactive login and the lock screen's unlock, run off the GUI thread behind the
// login dialog's overlay.

#include <string>

#include "task_thread.h"

class LoginThread : public TaskThread
{
    Q_OBJECT
public:
    LoginThread(const std::string& address, int port, const std::string& user, const std::string& password,
                int serviceArea, bool cloud);
    // The lock screen's check of the session's password.
    static LoginThread* Unlock(const std::string& password);
    bool IsUnlock() const { return m_unlock; }

protected:
    // The library's result, unchanged.
    int RunTask() override;

private:
    // The address and the port are carried; the login reaches the configured server.
    std::string m_address;
    int m_port;
    std::string m_user;
    std::string m_password;
    int m_serviceArea;
    bool m_cloud;
    bool m_unlock = false;
};
