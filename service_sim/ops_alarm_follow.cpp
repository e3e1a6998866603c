// Alarms of one site for every program on its data folder. An alarm raised here is stored
// with its journal entry and told to this program's observers at once; the other
// programs' session watches find the entry and tell theirs (sim_site_events.cpp).
#include <vector>

#include "service_private.h"

bool SimRaiseAlarm(CServiceManagerPrivate* d, CAlarmBean& alarm)
{
    bool stored = false;
    {
        SimTransaction transaction(d->store);
        if (transaction.IsOpen() && SimStoreAlarm(d, alarm)) {
            SimSiteEvent entry;
            entry.kind = SvcEntryKind::Alarm;
            entry.event = CEventBean(0, alarm.lAlarmId, 0, 0);
            entry.subject = SimSubject::Alarm;
            entry.ids = {alarm.lSrcId};
            SimPostSiteEvent(d, transaction, entry);
            stored = transaction.Commit();
        }
    }
    d->notifier.PostAlarm(alarm);
    if (stored)
        SimEmapAlarmRaised(d, alarm);
    return stored;
}

void SimAlarmArrived(CServiceManagerPrivate* d, long long id)
{
    std::list<CAlarmBean> alarms;
    if (!SimReadAlarms(d->store, {id}, 0, 1, alarms))
        return;
    for (const CAlarmBean& alarm : alarms) {
        d->notifier.PostAlarm(alarm);
        SimEmapAlarmArrived(d, alarm);
    }
}
