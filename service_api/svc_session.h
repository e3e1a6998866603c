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
    // User records: the stored Encrypt form. SessionQueryUserInfo: the password typed
    // at login, kept in the session's memory only.
    std::string strPassword;
    int nPort = 0;
    long long lId = -1;
    int nLevel = 2;            // 0 super administrator, 1 administrator, 2 operator
    std::list<int> lstMenuRight;                      // stored right numbers
    std::map<int, CUserPermissionParam> mapResRight;  // by stored right number
};

// Right codes the user dialog edits, in row order.
extern int PERMISSION_CAPABILITY_SET[];
extern int PERMISSION_CAPABILITY_COUNT;

// One device of a cloud account, handed back unchanged to SessionLoginCloudDev.
class CCloudDevBean
{
public:
    std::string strId;         // empty = none chosen
    std::string strName;       // UTF-8
    int nOnline = 0;           // 1 online
    std::string strUser;
};

// One entry of the operation log.
class CLogBean
{
public:
    int nType = 0;             // 0 login/logout, 1 configuration, 2 operation
    int nModule = 0;           // 0 to 10
    int nResult = 0;           // 0 success, else a result code
    std::string strTime;       // "yyyy-MM-dd hh:mm:ss", local time
    std::string strUser;
    int nTextCode = 0;         // TxtLogStr key
    std::string strP1;         // UTF-8
    std::string strP2;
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

// One device's result in a recording-schedule batch (event 15/69, sub-kind 3).
class CNewSubRecplanBean
{
public:
    int nTaskId = -1;
    long long lId = -1;
    int nResult = 0;
};

// States of a download task.
enum DOWNLOAD_STATE_E {
    DOWNLOAD_STATE_RUNNING = 0,
    DOWNLOAD_STATE_FINISHED = 1,
    DOWNLOAD_STATE_STOPPED = 2,
    DOWNLOAD_STATE_WAITING = 3,
    DOWNLOAD_STATE_NO_RECORD = 4,
    DOWNLOAD_STATE_FAILED = 5, // nothing kept; nResult says why
};

// One recording download as the library reports it (event 15/69, sub-kind 1).
class CDownloadTaskBean : public CBatchTaskInfoBean
{
public:
    unsigned int uTaskId = 0;
    unsigned int uProgress = 0;  // 0 to 100
    int nState = DOWNLOAD_STATE_WAITING;
    long long lChnId = -1;
    int nSource = 0;
    int nType = 0;
    int nBegin = 0;
    int nEnd = 0;
    int nSpeed = 0;
    std::string strFolder;  // local 8-bit, ends with "/"
    std::string strFile;    // name inside the folder; empty until the file is written
    // Cleared when the task is resumed.
    long long lResume1 = 0;
    int nResume2 = 0;
    int nResume3 = 0;
    int nResult = 0; // result code of a failed download (state 5)
};

// Version of the library's build; 0 shows the customer-service entry.
class CDeviceVerInfo
{
public:
    int nVersionFlag = 0;
};
