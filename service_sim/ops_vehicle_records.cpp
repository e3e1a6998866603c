// Vehicle records, their pictures and the vehicle analysis of subscribed channels.

#include "service_private.h"
#include "sim_control.h"
#include "svc_manager.h"

// Answers the vehicle record calls without keeping any records. Seeding empties the
// vehicle_records table. The CServiceManager calls here open a SimCallScope, return a forced
// result at once if the scope has one, and otherwise finish with SVC_ERR_NOT_SUPPORTED. The
// SimControl entry points ignore their arguments and return the fixed values -1 and false.
void SeedVehicleRecords(SimStore& store, const QJsonObject& site, int now)
{
    Q_UNUSED(site);
    Q_UNUSED(now);
    store.Exec(QStringLiteral("DELETE FROM vehicle_records"));
}

int CServiceManager::VehicleRecordQueryElement(const CAlarmQueryCond& cond, int type, int& total)
{
    Q_UNUSED(cond);
    SimCallScope call(d, "VehicleRecordQueryElement", std::to_string(type));
    if (call.Forced())
        return call.Result();
    // Set after the forced check, so a forced call leaves total as the caller passed it.
    total = 0;
    return call.Done(SVC_ERR_NOT_SUPPORTED);
}

int CServiceManager::VehicleRecordGetElement(int start, int count, int type, std::list<CVehicleRecordLogInfo>& records)
{
    SimCallScope call(d, "VehicleRecordGetElement", std::to_string(start) + ',' + std::to_string(count) + ',' + std::to_string(type));
    // Cleared before the forced check, so the caller gets an empty list on both paths, unlike
    // total above.
    records.clear();
    if (call.Forced())
        return call.Result();
    return call.Done(SVC_ERR_NOT_SUPPORTED);
}

int CServiceManager::VehicleGetRecordPicSingle(CVehicleRecordLogInfo& record)
{
    // The record is read for its id, which goes into the call's arguments, and is not changed.
    SimCallScope call(d, "VehicleGetRecordPicSingle", std::to_string(record.nRecordId));
    if (call.Forced())
        return call.Result();
    return call.Done(SVC_ERR_NOT_SUPPORTED);
}

int CServiceManager::VehicleGetConPicSingle(CVehicleRecordLogInfo& record)
{
    SimCallScope call(d, "VehicleGetConPicSingle", std::to_string(record.nRecordId));
    if (call.Forced())
        return call.Result();
    return call.Done(SVC_ERR_NOT_SUPPORTED);
}

int CServiceManager::VehicleGetPlateProvince(std::list<std::string>& provinces)
{
    SimCallScope call(d, "VehicleGetPlateProvince");
    // Emptied on the forced path too.
    provinces.clear();
    if (call.Forced())
        return call.Result();
    return call.Done(SVC_ERR_NOT_SUPPORTED);
}

long long SimControl::InjectVehicle(long long channel, bool passing, bool alarm)
{
    Q_UNUSED(channel);
    Q_UNUSED(passing);
    Q_UNUSED(alarm);
    return -1;
}

bool SimControl::SetVehiclePicName(long long recordId, const std::string& name)
{
    Q_UNUSED(recordId);
    Q_UNUSED(name);
    return false;
}
