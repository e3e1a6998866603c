// The site's events in the store's journal (table site_events), for every program on the
// data folder: each entry is written in the transaction of the change it reports, by a
// writer marked with this process's id; each program's session watch tells its observers
// the entries of the others, as far as its session may see their subjects.
#include <QDateTime>
#include <QRandomGenerator>
#include <QSqlQuery>
#include <QStringList>
#include <algorithm>
#include <atomic>

#include "service_private.h"
#include "sim_log.h"
#include "svc_wall.h"

namespace {

// The journal keeps the last hour, and at most this many entries (a test makes it less).
const int kJournalEntries = 5000;
const qint64 kJournalMs = 3600 * 1000;
// A writer prunes at every this many entries of the whole journal.
const int kPruneEvery = 100;
std::atomic<int> g_journalEntries{kJournalEntries};

// The one list-changed event per group a program posts after a gap in what it read.
struct ListChanged {
    int group;
    CEventBean event;
};
const ListChanged kListChanged[] = {
    {0, CEventBean(35, 0, 0, 0)},  // devices, channels, groups, favourites
    {2, CEventBean(40, 0, 0, 0)},  // decoders
    {7, CEventBean(44, 0, 2, 0)},  // walls (w1 0: all) and their scenes
    {9, CEventBean(53, 0, 0, 0)},  // e-map (w1 0: from the top)
    {10, CEventBean(59, 0, 0, 0)}, // views
    {11, CEventBean(60, 0, 0, 0)}, // sequences
    {12, CEventBean(71, 0, 0, 0)}, // alarm plans and alarm-to-wall tasks
    {19, CEventBean(79, 0, 2, 0)}, // face libraries (w1 0: all), attributes, members
    {21, CEventBean(82, 0, 0, 0)}, // face tasks
    {25, CEventBean(86, 0, 0, 0)}, // vehicle tasks
};

const int kEventChannelStatus = 0;

qint64 WriterId()
{
    static const qint64 id = qint64(QRandomGenerator::system()->generate64() >> 1);
    return id;
}

std::vector<long long> IdsOf(const QString& text)
{
    const std::list<long long> ids = SimSplitIds(text);
    return std::vector<long long>(ids.begin(), ids.end());
}

// The event as observers get it, w1 pointing to its payload when it has one.
CEventBean Told(const SimSiteEvent& e, std::shared_ptr<void>& payload)
{
    CEventBean told = e.event;
    if (e.payload == SimPayload::Ids) {
        auto list = std::make_shared<std::list<long long>>(e.data.begin(), e.data.end());
        told.w1 = reinterpret_cast<long long>(list.get());
        payload = list;
    } else if (e.payload == SimPayload::WallItems) {
        auto list = std::make_shared<std::list<CVideoWallEventItem>>();
        for (size_t i = 0; i + 1 < e.data.size(); i += 2) {
            CVideoWallEventItem item;
            item.lId = e.data[i];
            item.lWallId = e.data[i + 1];
            list->push_back(item);
        }
        told.w1 = reinterpret_cast<long long>(list.get());
        payload = list;
    }
    return told;
}

void Tell(CServiceManagerPrivate* d, const SimSiteEvent& e)
{
    if (e.group == kSiteAlarmGroup) {
        SimAlarmArrived(d, e.event.w1);
        return;
    }
    std::shared_ptr<void> payload;
    const CEventBean told = Told(e, payload);
    d->notifier.PostEvent(e.group, told, payload);
    // A channel gone offline elsewhere, or a device with its channels, ends their live panes
    // and broadcast here too.
    if (e.group == kEventGroupDevices && e.event.nType == kEventChannelStatus) {
        const bool channel = ChnNumber(e.event.w1) != 0;
        for (long long id : e.ids)
            if (ChnNumber(id) != 0 && (!channel || id == e.event.w1))
                SimChannelWentTo(d, id, Online(int(e.event.w2)) ? 0 : int(e.event.w2));
    }
}

// Whether the session (sessionMutex held) may see what an entry is about.
bool Sees(const CServiceManagerPrivate* d, const SimSiteEvent& e, const SimVideoChannels& video)
{
    if (!d->loggedIn)
        return false;
    auto any = [&e](const std::function<bool(long long)>& covers) {
        for (long long id : e.ids)
            if (covers(id))
                return true;
        return e.ids.empty();
    };
    switch (e.subject) {
    case SimSubject::Channels:
        return any([d, &video](long long id) { return SimSeesSource(d, id, video); });
    case SimSubject::Alarm:
        return any([d, &video](long long id) { return SimSeesAlarmSource(d, id, video); });
    case SimSubject::Wall:
        return any([d](long long id) {
            return SimRightCovers(d, SimRight::WallConfig, id) || SimRightCovers(d, SimRight::WallOperate, id);
        });
    case SimSubject::FaceLib:
        return any([d](long long id) {
            return SimRightCovers(d, SimRight::FaceLive, id) || SimRightCovers(d, SimRight::FaceRecords, id);
        });
    case SimSubject::Doors:
        return any([d](long long id) { return SimRightCovers(d, SimRight::Doors, id); });
    case SimSubject::AlarmPoints:
        return any([d](long long id) {
            return SimRightCovers(d, SimRight::Partitions, id) || SimRightCovers(d, SimRight::Zones, id);
        });
    default:
        return true;
    }
}

// Writes the entry in the transaction open on this thread; prunes now and then.
void Journal(SimStore& store, const SimSiteEvent& e)
{
    QSqlQuery q;
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    if (!store.Exec(QStringLiteral("INSERT INTO site_events (writer, time, grp, type, w1, w2, w3, subject, ids,"
                                   " payload, data) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                    {WriterId(), now, e.group, e.event.nType, e.payload ? 0 : e.event.w1, e.event.w2, e.event.w3,
                     e.subject, SimJoinIds(e.ids), e.payload, SimJoinIds(e.data)},
                    &q))
        return;
    const long long id = q.lastInsertId().toLongLong();
    const int bound = g_journalEntries;
    if (id % kPruneEvery == 0 || bound < kPruneEvery)
        store.Exec(QStringLiteral("DELETE FROM site_events WHERE id <= ? OR time < ?"),
                   {id - bound, now - kJournalMs});
}

}  // namespace

void SimPostSiteEvent(CServiceManagerPrivate* d, const SimSiteEvent& event)
{
    SimStore& store = d->store;
    QMutexLocker lock(&store.Mutex());
    const bool inTransaction = store.InTransaction();
    {
        // An event outside a change's transaction is journalled in one of its own.
        std::unique_ptr<SimTransaction> own;
        if (!inTransaction)
            own = std::make_unique<SimTransaction>(store);
        Journal(store, event);
        if (own)
            own->Commit();
    }
    if (event.group == kSiteAlarmGroup)
        return;  // the alarm's own observers are told by its raise
    std::shared_ptr<void> payload;
    const CEventBean told = Told(event, payload);
    store.AfterCommit([d, group = event.group, told, payload] { d->notifier.PostEvent(group, told, payload); });
}

void SimPostSiteEvent(CServiceManagerPrivate* d, int group, const CEventBean& event, int subject,
                      std::vector<long long> ids)
{
    SimSiteEvent e;
    e.group = group;
    e.event = event;
    e.subject = subject;
    e.ids = std::move(ids);
    SimPostSiteEvent(d, e);
}

std::vector<long long> SimDeviceSubject(SimStore& store, long long device)
{
    std::vector<long long> ids;
    store.Read(QStringLiteral("SELECT id FROM channels WHERE dev = ? ORDER BY id"), {device}, [&ids](QSqlQuery& q) {
        while (q.next())
            ids.push_back(q.value(0).toLongLong());
    });
    if (ids.empty())
        ids.push_back(device);
    return ids;
}

void SimFollowSiteEventsFrom(CServiceManagerPrivate* d)
{
    QMutexLocker storeLock(&d->store.Mutex());
    const QVariant top = d->store.Value(QStringLiteral("SELECT MAX(id) FROM site_events"));
    d->journalSeen = top.isNull() ? 0 : top.toLongLong();
}

void SimFollowSiteEvents(CServiceManagerPrivate* d)
{
    std::vector<SimSiteEvent> arrived;
    bool gap = false;
    {
        QMutexLocker storeLock(&d->store.Mutex());
        const long long from = d->journalSeen;
        if (from < 0)
            return;
        // One look at the highest id each turn; the rows only when there are new ones.
        const QVariant top = d->store.Value(QStringLiteral("SELECT MAX(id) FROM site_events"));
        if (top.isNull() || top.toLongLong() <= from)
            return;
        long long first = -1;
        long long last = from;
        long long read = 0;
        const qint64 own = WriterId();
        if (!d->store.Read(QStringLiteral("SELECT id, writer, grp, type, w1, w2, w3, subject, ids, payload, data"
                                          " FROM site_events WHERE id > ? ORDER BY id"),
                           {from}, [&](QSqlQuery& q) {
                               while (q.next()) {
                                   const long long id = q.value(0).toLongLong();
                                   if (first < 0)
                                       first = id;
                                   last = id;
                                   ++read;
                                   if (q.value(1).toLongLong() == own)
                                       continue;
                                   SimSiteEvent e;
                                   e.group = q.value(2).toInt();
                                   e.event = CEventBean(q.value(3).toInt(), q.value(4).toLongLong(),
                                                        q.value(5).toLongLong(), q.value(6).toLongLong());
                                   e.subject = q.value(7).toInt();
                                   e.ids = IdsOf(q.value(8).toString());
                                   e.payload = q.value(9).toInt();
                                   e.data = IdsOf(q.value(10).toString());
                                   arrived.push_back(std::move(e));
                               }
                           }))
            return;
        // Entries past the last one seen were pruned (at the start, or in between by another
        // writer's clock): the rest would be a partial replay.
        gap = first != from + 1 || read != last - from;
        d->journalSeen = last;
    }
    if (gap) {
        SimLog::Internal(2, QStringLiteral("Site events were missed; every list is read again"));
        for (const ListChanged& list : kListChanged)
            d->notifier.PostEvent(list.group, list.event);
        return;
    }
    // Read now for what the entries are about, when the rule needs it: the session lock is
    // not held over the store.
    const bool aboutSources = std::any_of(arrived.begin(), arrived.end(), [](const SimSiteEvent& e) {
        return e.subject == SimSubject::Channels || e.subject == SimSubject::Alarm;
    });
    const SimVideoChannels video = aboutSources ? SimReadVideoChannels(d->store) : SimVideoChannels();
    for (const SimSiteEvent& e : arrived) {
        {
            QMutexLocker session(&d->sessionMutex);
            if (!Sees(d, e, video))
                continue;
        }
        Tell(d, e);
    }
}

void SimControl::SetJournalEntries(int entries)
{
    g_journalEntries = entries > 0 ? entries : kJournalEntries;
}
