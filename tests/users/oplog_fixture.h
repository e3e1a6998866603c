#pragma once
// Helpers of the operation-log tests: the demo site's first channels, the log's newest
// entries and its count, and a temporary account.

#include <list>
#include <string>

#include "svc_common_util.h"
#include "svc_manager.h"

namespace OplogFixture {

inline CServiceManager* Svc()
{
    return CServiceManager::GetInstance();
}

const CHN_ID kCh1 = MakeChnId(1, 1);   // NVR-A-CH01, a PTZ channel of NVR-A (192.168.1.11)
const CHN_ID kCh2 = MakeChnId(1, 2);
const char* const kCh1Name = "NVR-A-CH01";
const char* const kCh2Name = "NVR-A-CH02";

// The newest entries (at most eight) and the log's count in *total.
inline std::list<CLogBean> Newest(unsigned int* total)
{
    std::list<CLogBean> logs;
    *total = 0;
    if (Svc()->LogQueryElement("", total) != 0)
        return logs;
    Svc()->LogGetElement(0, 8, logs);
    return logs;
}

inline unsigned int Total()
{
    unsigned int total = 0;
    return Svc()->LogQueryElement("", &total) == 0 ? total : ~0u;
}

// An operator account with the password "Temp#Pass9".
inline int AddUser(const std::string& name)
{
    CUserBean user;
    user.strName = name;
    user.nLevel = 2;
    CCommonUtil::Encrypt("Temp#Pass9", user.strPassword);
    return Svc()->UserAddElement(user);
}

} // namespace OplogFixture
