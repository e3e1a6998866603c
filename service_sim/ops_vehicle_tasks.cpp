// Vehicle monitoring tasks.

#include "service_private.h"
#include "svc_manager.h"

// Answers the vehicle task calls without keeping any tasks. Seeding empties the vehicle_tasks
// table, and the calls go through a SimCallScope that may force a result; without one they end
// with SVC_ERR_NOT_SUPPORTED.
void SeedVehicleTasks(SimStore& store, int now)
{
    Q_UNUSED(now);
    store.Exec(QStringLiteral("DELETE FROM vehicle_tasks"));
}

int CServiceManager::VehicleGetTaskList(std::list<CVehicleTaskInfo>& tasks)
{
    SimCallScope call(d, "VehicleGetTaskList");
    // Cleared before the forced check, so old entries are gone whichever way the call ends.
    tasks.clear();
    if (call.Forced())
        return call.Result();
    return call.Done(SVC_ERR_NOT_SUPPORTED);
}

int CServiceManager::VehicleGetTaskInfo(int taskId, CVehicleTaskInfo& task)
{
    Q_UNUSED(task);
    SimCallScope call(d, "VehicleGetTaskInfo", std::to_string(taskId));
    if (call.Forced())
        return call.Result();
    return call.Done(SVC_ERR_NOT_SUPPORTED);
}

int CServiceManager::VehicleAddTaskInfo(CVehicleTaskInfo& task)
{
    // The task is not read, so the call is recorded without arguments.
    Q_UNUSED(task);
    SimCallScope call(d, "VehicleAddTaskInfo");
    if (call.Forced())
        return call.Result();
    return call.Done(SVC_ERR_NOT_SUPPORTED);
}

int CServiceManager::VehicleModifyTaskInfo(CVehicleTaskInfo& task)
{
    SimCallScope call(d, "VehicleModifyTaskInfo", std::to_string(task.nId));
    if (call.Forced())
        return call.Result();
    return call.Done(SVC_ERR_NOT_SUPPORTED);
}

int CServiceManager::VehicleDeleteTaskInfoList(std::list<CBatchTaskResult>& results)
{
    // The list is neither read nor emptied; the caller's entries remain.
    Q_UNUSED(results);
    SimCallScope call(d, "VehicleDeleteTaskInfoList");
    if (call.Forced())
        return call.Result();
    return call.Done(SVC_ERR_NOT_SUPPORTED);
}
