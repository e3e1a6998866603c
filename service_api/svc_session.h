#pragma once
// Session, user and batch records.

#include <list>
#include <map>
#include <string>

// Rights of one stored right number: device or channel ids (exclusions for
// levels 0 and 1, selections for level 2).
class CUserPermissionParam
{
public:
    int nRight = -1;
    std::list<long long> lstIds;
};

// A user account; SessionQueryUserInfo fills it with the logged-in user.
class CUserBean
{
public:
    std::string strServerAddr;
    std::string strName;
    std::string strPassword;   // session memory only, never read from the store
    int nPort = 0;
    long long lId = -1;
    int nLevel = 2;            // 0 super administrator, 1 administrator, 2 operator
    std::list<int> lstMenuRight;
    std::map<int, CUserPermissionParam> mapResRight;
};

// One device of a cloud account, handed back unchanged to SessionLoginCloudDev.
class CCloudDevBean
{
public:
    std::string strId;         // empty = none chosen
    std::string strName;       // UTF-8
    int nOnline = 0;           // 1 online
    std::string strUser;
};

// Result of one item of a batch operation.
class CBatchTaskResult
{
public:
    CBatchTaskResult() = default;
    CBatchTaskResult(long long id, int result) : lId(id), nResult(result) {}

    long long lId = -1;
    int nResult = 0;
};

// Base of the library's batch task records.
class CBatchTaskInfoBean
{
public:
    virtual ~CBatchTaskInfoBean() = default;
    int nTaskId = -1;
};

// Version of the library's build; 0 shows the customer-service entry.
class CDeviceVerInfo
{
public:
    int nVersionFlag = 0;
};
