#pragma once
// Camera groups of device management.

#include <list>
#include <string>

#include "svc_types.h"

// A camera of a group: id the camera key (group << 32 | device), or a video channel
// where the operation says so.
class CCameraBean
{
public:
    long long lId = -1;
    std::string strName;       // UTF-8
};

class CGroupBean
{
public:
    long long lId = -1;        // 1 the default group
    std::string strName;       // UTF-8
    std::list<CCameraBean> lstCamera;
    std::list<CHN_ID> lstChannel;  // video channels of the members, in order
};

constexpr long long GROUP_DEFAULT_ID = 1;
