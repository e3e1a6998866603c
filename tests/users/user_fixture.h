#pragma once
// Helpers of the user tests: demo accounts by name, channel ids of the demo site and
// the stand-in's stored view of an account.

#include <QtTest>
#include <algorithm>
#include <list>
#include <set>

#include "svc_manager.h"
#include "test_site.h"

namespace UserFixture {

inline CServiceManager* Svc()
{
    return CServiceManager::GetInstance();
}

inline long long Chn(long long device, long long number)
{
    return (number << 32) | device;
}

inline std::string PasswordOf(const std::string& name)
{
    return name == "admin" ? kAdminPassword : kDemoPassword;
}

// The account as UserQueryElement gives it; lId -1 when there is none.
inline CUserBean Account(const std::string& name)
{
    std::list<CUserBean> users;
    Svc()->UserQueryElement(users);
    for (const CUserBean& user : users)
        if (user.strName == name)
            return user;
    return CUserBean();
}

inline std::set<int> MenuOf(const CUserBean& user)
{
    return std::set<int>(user.lstMenuRight.begin(), user.lstMenuRight.end());
}

inline std::set<long long> IdsOf(const CUserBean& user, int number)
{
    const auto it = user.mapResRight.find(number);
    if (it == user.mapResRight.end())
        return {-1};
    return std::set<long long>(it->second.lstIds.begin(), it->second.lstIds.end());
}

inline bool Holds(const CUserBean& user, int number)
{
    return user.mapResRight.count(number) > 0 || MenuOf(user).count(number) > 0;
}

inline bool LoginAs(const std::string& name)
{
    Svc()->SessionLogout();
    return Svc()->SessionLogin(kSiteAddress, kSitePort, name, PasswordOf(name)) == 0;
}

} // namespace UserFixture
