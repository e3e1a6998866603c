#pragma once
// What the login dialog tells the pages after each login: whether the favourites root
// exists. A page built later asks it here.

#include "svc_manager.h"

// False before a login; otherwise true with available set.
inline bool FavouritesRootKnown(bool& available)
{
    CServiceManager* svc = CServiceManager::GetInstance();
    if (svc->SessionGetLoginStatus() == 0)
        return false;
    ORG_ID root = -1;
    available = svc->GetCollectRoot(root) == 0;
    return true;
}
