// Alarm-to-wall tasks: each a whole wall scene kept in the store.
#include "service_private.h"
#include "svc_manager.h"

// Succeeds with an empty list; entries the caller left in it are dropped.
int CServiceManager::AlarmGetAllTasks(std::list<CVideoWallSceneInfo>& tasks)
{
    SimCallScope call(d, "AlarmGetAllTasks");
    if (call.Forced())
        return call.Result();
    tasks.clear();
    return call.Done(SVC_OK);
}

// Answers not found for any id and leaves the caller's scene untouched.
int CServiceManager::AlarmGetTask(long long id, CVideoWallScene& /*task*/)
{
    SimCallScope call(d, "AlarmGetTask", Args({id}));
    if (call.Forced())
        return call.Result();
    return call.Done(SVC_ERR_NOT_FOUND);
}

// Only the wall's id is read from the task, for the call's argument text.
int CServiceManager::AlarmAddTask(CVideoWallScene& task)
{
    SimCallScope call(d, "AlarmAddTask", Args({task.lWallId}));
    if (call.Forced())
        return call.Result();
    return call.Done(SVC_ERR_NOT_FOUND);
}

int CServiceManager::AlarmModifyTask(CVideoWallScene& task)
{
    SimCallScope call(d, "AlarmModifyTask", Args({task.lSceneId}));
    if (call.Forced())
        return call.Result();
    return call.Done(SVC_ERR_NOT_FOUND);
}

// The call itself succeeds while each item is marked not found, so the outcome has to be read from
// nResult. An empty list succeeds as well.
int CServiceManager::AlarmDelTask(std::list<CBatchTaskResult>& tasks)
{
    SimCallScope call(d, "AlarmDelTask");
    if (call.Forced())
        return call.Result();
    for (CBatchTaskResult& t : tasks)
        t.nResult = SVC_ERR_NOT_FOUND;
    return call.Done(SVC_OK);
}
