// Alarms of one site for every program on its data folder. An alarm raised here is stored
// with its journal entry and its e-map marks, and told to this program's observers at once;
// the other programs' session watches find the entries and tell theirs (sim_site_events.cpp).
#include <vector>

#include "service_private.h"

bool SimRaiseAlarm(CServiceManagerPrivate* d, CAlarmBean& alarm)
{
    // This program's observers hear it as the others' do: when the session may see its source
    // (without a session, as every alarm was).
    const SimVideoChannels video = SimReadVideoChannels(d->store, ChnToDevId(alarm.lSrcId));
    bool seen = false;
    {
        QMutexLocker lock(&d->sessionMutex);
        seen = !d->loggedIn || SimSeesAlarmSource(d, alarm.lSrcId, video);
    }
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
            // Told here before the marks, as the other programs read the two entries.
            if (seen)
                d->store.AfterCommit([d, alarm] { d->notifier.PostAlarm(alarm); });
            SimEmapAlarmRaised(d, transaction, alarm);
            stored = transaction.Commit();
        }
    }
    if (!stored && seen)
        d->notifier.PostAlarm(alarm);
    return stored;
}

void SimAlarmArrived(CServiceManagerPrivate* d, long long id)
{
    std::list<CAlarmBean> alarms;
    if (!SimReadAlarms(d->store, {id}, 0, 1, alarms))
        return;
    for (const CAlarmBean& alarm : alarms)
        d->notifier.PostAlarm(alarm);
}
