/*
 * Answers whether the logged-in user may use a right on one resource, asking the service manager
 * afresh at each call. CheckHolds adds the notice on refusal.
 */
#include "user_rights.h"

#include <algorithm>

#include "pop_info.h"
#include "svc_manager.h"
#include "svc_session.h"

bool UserRights::Holds(int right, long long resource)
{
    CServiceManager* svc = CServiceManager::GetInstance();
    if (svc->SessionQueryUserPermission(right) == 0)
        return false;
    CUserBean user;
    if (svc->SessionQueryUserInfo(user) != 0)
        return false;
    // Level 0 passes before its id list is looked at.
    if (user.nLevel == 0)
        return true;
    const auto it = user.mapResRight.find(right);
    if (it == user.mapResRight.end())
        return true;
    const std::list<long long>& ids = it->second.lstIds;
    const bool listed = std::find(ids.begin(), ids.end(), resource) != ids.end();
    // With the list {5, 7}, resource 5 is granted at level 2 and refused at other levels.
    return user.nLevel == 2 ? listed : !listed;
}

bool UserRights::CheckHolds(int right, long long resource)
{
    if (Holds(right, resource))
        return true;
    PopInfo::GetInstance()->ShowMsg(PopMsg(1, NoPermissionText()));
    return false;
}

QString UserRights::NoPermissionText()
{
    return tr("You do not have permission for this operation.");
}
