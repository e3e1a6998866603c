// Alarms of one site for every program on its data folder. An alarm raised here is stored
// and told to this program's observers at once; the other programs' session watches find
// it in the store (the ids past the last one they looked at) and tell theirs, each alarm
// once, to a session that may see it.
#include <QMutexLocker>
#include <QSqlQuery>
#include <algorithm>
#include <mutex>
#include <set>
#include <vector>

#include "service_private.h"

namespace {

struct FollowedAlarms {
    std::mutex mutex;
    long long lastSeen = -1;  // the highest id looked at; -1 before the first login
    std::set<long long> own;  // ids past lastSeen this program stored
};

FollowedAlarms& Followed()
{
    static FollowedAlarms followed;
    return followed;
}

}  // namespace

bool SimRaiseAlarm(CServiceManagerPrivate* d, CAlarmBean& alarm)
{
    const bool stored = SimStoreAlarm(d, alarm);
    d->notifier.PostAlarm(alarm);
    if (stored)
        SimEmapAlarmRaised(d, alarm);
    return stored;
}

void SimNoteOwnAlarm(long long id)
{
    FollowedAlarms& f = Followed();
    std::lock_guard<std::mutex> lock(f.mutex);
    if (id > f.lastSeen)
        f.own.insert(id);
}

void SimFollowAlarmsFrom(CServiceManagerPrivate* d)
{
    QMutexLocker storeLock(&d->store.Mutex());
    const QVariant top = d->store.Value(QStringLiteral("SELECT MAX(id) FROM alarms"));
    FollowedAlarms& f = Followed();
    std::lock_guard<std::mutex> lock(f.mutex);
    f.lastSeen = top.isNull() ? 0 : top.toLongLong();
    f.own.erase(f.own.begin(), f.own.upper_bound(f.lastSeen));
}

void SimFollowAlarms(CServiceManagerPrivate* d)
{
    FollowedAlarms& f = Followed();
    std::vector<long long> arrived;
    {
        // Under the store's lock: an alarm this program stores is noted before it is read here.
        QMutexLocker storeLock(&d->store.Mutex());
        long long from = -1;
        {
            std::lock_guard<std::mutex> lock(f.mutex);
            from = f.lastSeen;
        }
        if (from < 0)
            return;
        // One look at the highest id each turn; the rows only when there are new ones.
        const QVariant top = d->store.Value(QStringLiteral("SELECT MAX(id) FROM alarms"));
        if (top.isNull() || top.toLongLong() <= from)
            return;
        std::vector<long long> ids;
        if (!d->store.Read(QStringLiteral("SELECT id FROM alarms WHERE id > ? ORDER BY id"), {from},
                           [&ids](QSqlQuery& q) {
                               while (q.next())
                                   ids.push_back(q.value(0).toLongLong());
                           }))
            return;
        std::lock_guard<std::mutex> lock(f.mutex);
        for (long long id : ids) {
            if (f.own.erase(id) == 0)
                arrived.push_back(id);
            f.lastSeen = std::max(f.lastSeen, id);
        }
        f.own.erase(f.own.begin(), f.own.upper_bound(f.lastSeen));
    }
    if (arrived.empty())
        return;
    std::list<CAlarmBean> alarms;
    if (!SimReadAlarms(d->store, arrived, 0, arrived.size(), alarms))
        return;
    for (const CAlarmBean& alarm : alarms) {
        {
            QMutexLocker session(&d->sessionMutex);
            if (!d->loggedIn || !SimSeesAlarmSource(d, alarm.lSrcId))
                continue;
        }
        d->notifier.PostAlarm(alarm);
        SimEmapAlarmArrived(d, alarm);
    }
}
