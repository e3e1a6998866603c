#pragma once
// Alarms of the site (ops_alarm*.cpp, ops_history.cpp): seeding, the store of raised
// alarms and what ResetSite forgets.

#include <cstddef>
#include <list>
#include <vector>

#include "svc_alarm.h"

class CServiceManagerPrivate;
class QJsonObject;
class SimStore;

// Numbers and settings of the fixture's alarm inputs (inside SeedSite's transaction).
void SeedAlarmInputs(SimStore& store, const QJsonObject& site);
// The fixture's stored alarm linkages (inside SeedSite's transaction).
void SeedAlarmLinks(SimStore& store, const QJsonObject& site);
// The exported alarm-type table back to the demo's (ResetSite).
void SimResetAlarmCapabilities();
// Forgets every user's live-view history (ResetSite).
void SimClearHistory();
// The alarm store (ops_alarm_store.cpp): the demo's alarms and snapshot lists (inside
// SeedSite's transaction); a raised alarm is stored, its id and empty time filled in.
void SeedAlarms(SimStore& store, int now);
// Stores an alarm; an id of 0 or less is given the next free one. False on a store failure.
bool SimStoreAlarm(CServiceManagerPrivate* d, CAlarmBean& alarm);
// The stored alarms of ids, in that order, from index from, at most n; ids no longer
// stored are skipped. False on a store failure.
bool SimReadAlarms(SimStore& store, const std::vector<long long>& ids, size_t from, size_t n,
                   std::list<CAlarmBean>& out);
