// The site's events in the store's journal (table site_events), for every program on the
// data folder: each entry is written in the transaction of the change it reports, by a
// writer marked with this process's id; each program's session watch tells its observers
// the entries of the others, as far as its session may see their subjects.
#include <QRandomGenerator>
#include <QSqlQuery>
#include <QStringList>
#include <algorithm>
#include <atomic>
#include <limits>
#include <map>
#include <optional>
#include <set>

#include "core/service_private.h"
#include "alarms/sim_alarms.h"
#include "devices/sim_devices.h"
#include "store/sim_log.h"
#include "store/sim_schema.h"
#include "svc_events.h"
#include "svc_wall.h"

namespace {

// The journal keeps at most this many entries (a test makes it less); a follower further
// behind than that reads its lists again.
const int kJournalEntries = 5000;
// A writer prunes at every this many entries of the whole journal.
const int kPruneEvery = 100;
std::atomic<int> g_journalEntries{kJournalEntries};
const long long kTopId = std::numeric_limits<long long>::max();

const int kEventChannelStatus = SvcEvent::Devices::kStatus;
// How an alarm's entry is stored: in the group column, which no event group has; and the
// entry that starts the journal again, a gap for whoever reads it.
const int kStoredAlarm = -1200;
const int kStoredRestart = -1201;

qint64 WriterId()
{
    static const qint64 id = qint64(QRandomGenerator::system()->generate64() >> 1);
    return id;
}

// A number column as SQLite stored it: an integer, not a text or a real that reads as one.
bool Integer(const QVariant& v, long long& out)
{
    if (v.userType() != QMetaType::LongLong && v.userType() != QMetaType::Int)
        return false;
    out = v.toLongLong();
    return true;
}

bool Int32(const QVariant& v, int& out)
{
    long long n = 0;
    if (!Integer(v, n) || n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max())
        return false;
    out = int(n);
    return true;
}

// How a list column reads: ids as this journal writes them, something else, or more
// than its bound.
enum class ListRead { Ids, NotIds, TooLong };

// The longest text of n ids as this journal writes them: "-9223372036854775808" is 20
// characters, with a comma between two.
constexpr int ListTextMax(int n)
{
    return n > 0 ? n * 21 - 1 : 0;
}
// The most entries any list column holds (a wall's items are two each), and the text the
// journal's read takes of a list: one character past the longest such list.
constexpr int kListEntriesMax
    = std::max({2 * SvcEvent::kWallItemsMax, SvcEvent::kMemberLibsMax, SvcEvent::kBatchIdsMax});
constexpr int kListTextRead = ListTextMax(kListEntriesMax) + 1;
// A list column as read: its text up to a length, or 0 when it is no text.
#define LIST_TEXT(column) "CASE WHEN typeof(" column ") = 'text' THEN substr(" column ", 1, ?) ELSE 0 END"

// One id as QString::number writes it: a minus or none, then digits without a leading zero.
bool Id(QStringRef part, long long& out)
{
    const bool negative = part.startsWith(QLatin1Char('-'));
    const QStringRef digits = negative ? part.mid(1) : part;
    if (digits.isEmpty() || digits.size() > 19 || (digits.at(0) == QLatin1Char('0') && (digits.size() > 1 || negative)))
        return false;
    unsigned long long n = 0;
    for (const QChar c : digits) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
        n = n * 10 + unsigned(c.unicode() - '0');
    }
    const unsigned long long most = static_cast<unsigned long long>(std::numeric_limits<long long>::max());
    if (n > most + (negative ? 1U : 0U))
        return false;
    out = negative ? static_cast<long long>(0ULL - n) : static_cast<long long>(n);
    return true;
}

// A list column of at most `most` ids: empty, or ids written as this journal writes them
// ("1,-2,3"). A text longer than such a list can be is too long, unread.
ListRead IdList(const QVariant& v, int most, std::vector<long long>& out)
{
    if (v.userType() != QMetaType::QString)
        return ListRead::NotIds;
    const QString text = v.toString();
    if (text.size() > ListTextMax(most))
        return ListRead::TooLong;
    out.clear();
    if (text.isEmpty())
        return ListRead::Ids;
    int from = 0;
    while (from <= text.size()) {
        int comma = text.indexOf(QLatin1Char(','), from);
        if (comma < 0)
            comma = text.size();
        long long id = 0;
        if (!Id(text.midRef(from, comma - from), id))
            return ListRead::NotIds;
        if (int(out.size()) == most)
            return ListRead::TooLong;
        out.push_back(id);
        from = comma + 1;
    }
    return ListRead::Ids;
}

// A list of entries of `per` ids each within its bound: false when it holds more entries
// (tooLong) or an id outside (an entry's first id up to the bound's largest, the others
// any positive id).
bool WithinBound(const std::vector<long long>& ids, int per, const SvcListBound& bound, bool& tooLong)
{
    if (ids.size() > size_t(bound.entries) * size_t(per)) {
        tooLong = true;
        return false;
    }
    for (size_t i = 0; i < ids.size(); ++i)
        if (ids[i] < 1 || ids[i] > (i % size_t(per) == 0 ? bound.largestId : SvcEvent::kIdMax))
            return false;
    return true;
}

// The row read as an entry of another program; false when it is none this build knows,
// or (tooLong) when a list is past its bound.
bool Parse(QSqlQuery& q, SimSiteEvent& e, bool& tooLong)
{
    long long w1 = 0, w2 = 0, w3 = 0;
    int group = 0, type = 0;
    if (!Int32(q.value(2), group) || !Int32(q.value(3), type) || !Integer(q.value(4), w1)
        || !Integer(q.value(5), w2) || !Integer(q.value(6), w3) || !Int32(q.value(7), e.subject))
        return false;
    const ListRead ids = IdList(q.value(8), SvcEvent::kBatchIdsMax, e.ids);
    const ListRead data = IdList(q.value(10), kListEntriesMax, e.data);
    tooLong = ids == ListRead::TooLong || data == ListRead::TooLong;
    if (ids != ListRead::Ids || data != ListRead::Ids)
        return false;
    if (e.subject < SimSubject::None || e.subject > SimSubject::Last)
        return false;
    if (group == kStoredAlarm) {
        // An alarm: w1 its id, told only with its source.
        if (type != 0 || e.subject != SimSubject::Alarm)
            return false;
        e.kind = SvcEntryKind::Alarm;
        e.payload = SimPayload::None;
        e.data.clear();
        e.event = CEventBean(0, w1, 0, 0);
        return true;
    }
    if (!SvcEventJournalled(group, type))
        return false;
    e.kind = SvcEntryKind::Event;
    e.group = group;
    // A list is only ever the one built from the row's own ids; the row's payload column
    // says nothing.
    switch (*SvcEventPayloadOf(group, type)) {
    case SvcPayload::Ids:
        if (!WithinBound(e.data, 1, *SvcEventListBound(group, type), tooLong))
            return false;
        e.payload = SimPayload::Ids;
        w1 = 0;
        break;
    case SvcPayload::WallItems:
        if (e.data.size() % 2 != 0 || !WithinBound(e.data, 2, *SvcEventListBound(group, type), tooLong))
            return false;
        e.payload = SimPayload::WallItems;
        w1 = 0;
        break;
    default:
        e.payload = SimPayload::None;
        e.data.clear();
        break;
    }
    e.event = CEventBean(type, w1, w2, w3);
    return true;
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

// The channels of a device's status entry whose stored status is the one the entry
// brought them (online: 0; offline: the device's), not those offline on their own.
std::vector<long long> ChannelsWent(CServiceManagerPrivate* d, const SimSiteEvent& e, int status)
{
    std::vector<long long> went;
    QMutexLocker storeLock(&d->store.Mutex());
    for (const auto& chn : SimChannelStatuses(d->store, e.event.w1)) {
        if (chn.second == status && std::find(e.ids.begin(), e.ids.end(), chn.first) != e.ids.end())
            went.push_back(chn.first);
    }
    return went;
}

void Tell(CServiceManagerPrivate* d, const SimSiteEvent& e)
{
    std::shared_ptr<void> payload;
    const CEventBean told = Told(e, payload);
    d->notifier.PostEvent(e.group, told, payload);
    // A channel gone offline elsewhere, or a device with its channels, ends their live panes
    // and broadcast here too; a device back brings back the channels that went with it.
    if (e.group == SvcEvent::Devices::kGroup && e.event.nType == kEventChannelStatus) {
        const int status = Online(int(e.event.w2)) ? 0 : int(e.event.w2);
        if (ChnNumber(e.event.w1) != 0) {
            if (std::find(e.ids.begin(), e.ids.end(), e.event.w1) != e.ids.end())
                SimChannelWentTo(d, e.event.w1, status);
            return;
        }
        for (long long id : ChannelsWent(d, e, status))
            SimChannelWentTo(d, id, status);
    }
}

// What the store holds of the entries' objects, read before the session lock is taken:
// the video channels by device, the devices, and the stored alarms the entries name.
struct Objects {
    SimVideoChannels video;
    std::set<long long> devices;
    std::map<long long, CAlarmBean> alarms;
};

// The device or channel a device event is about (its w1); none for the other events.
std::optional<long long> DeviceObject(const SimSiteEvent& e)
{
    using namespace SvcEvent::Devices;
    if (e.kind != SvcEntryKind::Event || e.group != kGroup
        || (e.event.nType != kStatus && e.event.nType != kModified && e.event.nType != kDeviceList))
        return std::nullopt;
    return e.event.w1;
}

Objects ReadObjects(SimStore& store, const std::vector<SimSiteEvent>& arrived)
{
    Objects o;
    bool sources = false, devices = false;
    std::vector<long long> alarms;
    for (const SimSiteEvent& e : arrived) {
        if (e.kind == SvcEntryKind::Alarm)
            alarms.push_back(e.event.w1);
        devices = devices || DeviceObject(e).has_value();
        sources = sources || e.subject == SimSubject::Channels || e.subject == SimSubject::Alarm;
    }
    if (sources || devices || !alarms.empty())
        o.video = SimReadVideoChannels(store);
    if (devices)
        o.devices = SimStoredDevices(store);
    std::list<CAlarmBean> stored;
    if (!alarms.empty() && SimReadAlarms(store, alarms, 0, alarms.size(), stored))
        for (const CAlarmBean& alarm : stored)
            o.alarms[alarm.lAlarmId] = alarm;
    return o;
}

// A device's or channel's event by that device or channel as the store has it; that of a
// device no longer stored (deleted) by the entry's ids of that device alone.
bool SeesDeviceObject(const CServiceManagerPrivate* d, long long object, const SimSiteEvent& e, const Objects& o)
{
    const long long device = ChnToDevId(object);
    if (object < 0 || device < 0)
        return false;
    if (o.devices.count(device))
        return SimSeesSource(d, object, o.video);
    for (long long id : e.ids)
        if (id >= 0 && ChnToDevId(id) == device
            && (ChnNumber(id) == 0 ? SimSeesDevice(d, device, o.video) : SimSeesChannel(d, id)))
            return true;
    return false;
}

// Whether the session (sessionMutex held) may see what an entry is about: an alarm by the
// source stored with it, a device's or channel's event by that device or channel, others
// by their subject. An entry about a subject names its ids; one without is seen by no one.
bool Sees(const CServiceManagerPrivate* d, const SimSiteEvent& e, const Objects& o)
{
    if (!d->loggedIn)
        return false;
    if (e.kind == SvcEntryKind::Alarm) {
        const auto alarm = o.alarms.find(e.event.w1);
        return alarm != o.alarms.end() && SimSeesAlarmSource(d, alarm->second.lSrcId, o.video);
    }
    if (const std::optional<long long> object = DeviceObject(e))
        return SeesDeviceObject(d, *object, e, o);
    const SimVideoChannels& video = o.video;
    auto any = [&e](const std::function<bool(long long)>& covers) {
        for (long long id : e.ids)
            if (covers(id))
                return true;
        return false;
    };
    switch (e.subject) {
    case SimSubject::Channels:
        return any([d, &video](long long id) { return SimSeesSource(d, id, video); });
    case SimSubject::Alarm:
        // An e-map's alarm marks: their channel.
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
        // The lists of walls and face libraries are told only with the walls or libraries
        // they are about.
        return e.payload == SimPayload::None;
    }
}

// The next id cannot go on (the highest id or the id sequence at the top, or not a
// number): the cause, empty when it can.
QString JournalFull(SimStore& store)
{
    QString cause;
    store.Read(QStringLiteral("SELECT (SELECT MAX(id) FROM site_events),"
                              " (SELECT seq FROM sqlite_sequence WHERE name = 'site_events')"),
               {}, [&cause](QSqlQuery& q) {
                   if (!q.next())
                       return;
                   long long n = 0;
                   if (!q.value(0).isNull() && Integer(q.value(0), n) && n >= kTopId)
                       cause = QStringLiteral("its highest id is the largest there is");
                   else if (!q.value(1).isNull() && (!Integer(q.value(1), n) || n >= kTopId))
                       cause = QStringLiteral("its id sequence is used up");
               });
    return cause;
}

// This build's statement for the journal, as the store keeps it.
QString JournalStatement()
{
    QString sql = QString::fromLatin1(SimSchema::SiteEventsTable()).trimmed();
    if (sql.endsWith(QLatin1Char(';')))
        sql.chop(1);
    return sql;
}

// Why the journal is not of this build's shape (its columns and their types, a table and
// not a view, nothing on it: no trigger, no index); empty when it is. read: whether the
// schema could be read.
QString ShapeFault(SimStore& store, bool& read)
{
    const QString made = JournalStatement();
    QString table = QStringLiteral("it is missing");
    QString on;
    read = store.Read(QStringLiteral("SELECT type, lower(name), sql FROM sqlite_master"
                                     " WHERE lower(name) = 'site_events' OR lower(tbl_name) = 'site_events'"),
                      {}, [&](QSqlQuery& q) {
                          while (q.next()) {
                              const QString type = q.value(0).toString();
                              if (q.value(1).toString() == QLatin1String("site_events")) {
                                  if (type != QLatin1String("table"))
                                      table = QStringLiteral("it is a %1, not a table").arg(type);
                                  else if (q.value(2).toString() != made)
                                      table = QStringLiteral("its columns are not this build's");
                                  else
                                      table.clear();
                              } else if (type == QLatin1String("trigger")) {
                                  on = QStringLiteral("a trigger acts on it");
                              } else if (on.isEmpty()) {
                                  on = QStringLiteral("an index of another build is on it");
                              }
                          }
                      });
    return table.isEmpty() ? on : table;
}

// Whether the journal is of this build's shape: known so at the store's schema version,
// or looked at now (always when again). False with the cause when it is not, with none
// when the schema cannot be read. Store mutex held.
bool Shaped(CServiceManagerPrivate* d, QString& cause, bool again = false)
{
    SimStore& store = d->store;
    cause.clear();
    const QVariant version = store.Value(QStringLiteral("PRAGMA schema_version"));
    if (!version.isValid())
        return false;
    const qint64 at = version.toLongLong();
    if (!again && d->journalShapeAt == at && d->journalShapeOf == store.Path())
        return true;
    bool read = false;
    cause = ShapeFault(store, read);
    if (!read) {
        cause.clear();
        return false;
    }
    if (!cause.isEmpty())
        return false;
    // Known from the commit on of what this thread does now (at once outside a transaction).
    store.AfterCommit([d, at, path = store.Path()] {
        d->journalShapeOf = path;
        d->journalShapeAt = at;
    });
    return true;
}

// Makes the journal again of this build's shape, its ids from the start, with an entry
// that says so: a follower finds the entry it saw gone, or reads that one, a gap either
// way. Inside a transaction; whatever holds its name goes, with its triggers and indexes.
bool MakeJournalAgain(CServiceManagerPrivate* d, const QString& cause)
{
    SimStore& store = d->store;
    QString type;
    if (!store.Read(QStringLiteral("SELECT type FROM sqlite_master WHERE lower(name) = 'site_events'"), {},
                    [&type](QSqlQuery& q) {
                        if (q.next())
                            type = q.value(0).toString();
                    }))
        return false;
    for (const char* kind : {"table", "view", "index", "trigger"})
        if (type == QLatin1String(kind) && !store.Exec(QStringLiteral("DROP %1 site_events").arg(type)))
            return false;
    if (!store.Exec(JournalStatement())
        || !store.Exec(QStringLiteral("DELETE FROM sqlite_sequence WHERE name = 'site_events'"))
        || !store.Exec(QStringLiteral("INSERT INTO site_events (writer, time, grp, type, w1, w2, w3, subject, ids,"
                                      " payload, data) VALUES (?, ?, ?, 0, 0, 0, 0, 0, '', 0, '')"),
                       {WriterId(), qint64(d->clock.Now()) * 1000, kStoredRestart}))
        return false;
    SimLog::Internal(2, QStringLiteral("The journal of site events starts again: %1").arg(cause));
    return true;
}

// Outside a transaction (store mutex held): a journal not of this build's shape is made
// again in a transaction of its own, looked at again there, as another program may have
// made it meanwhile.
void KeepShaped(CServiceManagerPrivate* d, bool again = false)
{
    QString cause;
    if (d->store.InTransaction() || Shaped(d, cause, again) || cause.isEmpty())
        return;
    SimTransaction tx(d->store);
    if (!tx.IsOpen())
        return;
    if (!Shaped(d, cause, true) && (cause.isEmpty() || !MakeJournalAgain(d, cause)))
        return;
    tx.Commit();
}

bool Insert(CServiceManagerPrivate* d, const SimSiteEvent& e, long long& id)
{
    SimStore& store = d->store;
    QSqlQuery q;
    // The writer's own clock only stamps the entry; the journal is pruned by its ids.
    const qint64 now = qint64(d->clock.Now()) * 1000;
    if (!store.Exec(QStringLiteral("INSERT INTO site_events (writer, time, grp, type, w1, w2, w3, subject, ids,"
                                   " payload, data) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                    {WriterId(), now, e.kind == SvcEntryKind::Alarm ? kStoredAlarm : e.group, e.event.nType, e.payload ? 0 : e.event.w1, e.event.w2, e.event.w3,
                     e.subject, SimJoinIds(e.ids), e.payload, SimJoinIds(e.data)},
                    &q)
        || q.numRowsAffected() != 1)
        return false;
    id = q.lastInsertId().toLongLong();
    const int bound = g_journalEntries;
    if (id % kPruneEvery == 0 || bound < kPruneEvery)
        return store.Exec(QStringLiteral("DELETE FROM site_events WHERE id <= ?"), {id - bound});
    return true;
}

// Writes the entry in the change's transaction and prunes now and then, each try in a
// savepoint of its own. The journal never stops the change: when it is not of this
// build's shape, its ids cannot go on or it cannot be written, it is made again; when
// even that fails the change stands without its entry.
void Journal(CServiceManagerPrivate* d, const SimSiteEvent& e)
{
    SimStore& store = d->store;
    if (store.InFailedTransaction())
        return;  // the change rolls back with its entries
    long long id = 0;
    QString cause;
    if (store.TryInSavepoint([&] {
            if (!Shaped(d, cause))
                return false;
            cause = JournalFull(store);
            return cause.isEmpty() && Insert(d, e, id);
        }))
        return;
    if (!store.TryInSavepoint([&] {
            if (cause.isEmpty() && (Shaped(d, cause, true) || cause.isEmpty()))
                cause = QStringLiteral("it cannot be written");
            return MakeJournalAgain(d, cause) && Insert(d, e, id);
        }))
        SimLog::Internal(3, QStringLiteral("A site event is not journalled: the journal cannot be written"));
}

// Where the journal stands: the last id it handed out (its highest id, or its id sequence
// when that is higher), whether it handed out any, and which entry is at an id (its
// writer and time; empty when none is).
struct Position {
    long long top = 0;
    bool any = false;
    std::optional<qint64> at;
    bool read = false;
};

// An entry's mark of its writer and time, as the journal computes it.
#define ENTRY_MARK "(writer % 1000000007) * 1000003 + time"
std::optional<qint64> Mark(const QVariant& v)
{
    long long n = 0;
    if (!Integer(v, n))
        return std::nullopt;
    return n;
}

Position JournalAt(SimStore& store, long long id)
{
    Position p;
    p.read = store.Read(QStringLiteral("SELECT (SELECT MAX(id) FROM site_events),"
                              " (SELECT seq FROM sqlite_sequence WHERE name = 'site_events'),"
                              " (SELECT " ENTRY_MARK " FROM site_events WHERE id = ?)"),
               {id}, [&p](QSqlQuery& q) {
                   if (!q.next())
                       return;
                   long long n = 0;
                   if (Integer(q.value(0), n)) {
                       p.top = n;
                       p.any = true;
                   }
                   if (Integer(q.value(1), n) && (!p.any || n > p.top)) {
                       p.top = n;
                       p.any = true;
                   }
                   p.at = Mark(q.value(2));
               });
    return p;
}

// Whether the last turn that read rows skipped some (logged once per burst).
std::atomic<bool> g_skipping{false};

}  // namespace

void SimPostSiteEvent(CServiceManagerPrivate* d, SimTransaction& tx, const SimSiteEvent& event)
{
    SimStore& store = d->store;
    QMutexLocker lock(&store.Mutex());
    if (!tx.IsOpen() || !store.InTransaction()) {
        SimLog::Internal(3, QStringLiteral("A site event was posted outside its change's transaction"));
        Q_ASSERT_X(false, "SimPostSiteEvent", "posted outside a transaction");
        return;
    }
    if (event.kind == SvcEntryKind::Event && !SvcEventJournalled(event.group, event.event.nType)) {
        SimLog::Internal(3, QStringLiteral("Event %1/%2 is no site event").arg(event.group).arg(event.event.nType));
        Q_ASSERT_X(false, "SimPostSiteEvent", "not a site event");
        return;
    }
    Journal(d, event);
    if (event.kind == SvcEntryKind::Alarm)
        return;  // the alarm's own observers are told by its raise
    std::shared_ptr<void> payload;
    const CEventBean told = Told(event, payload);
    store.AfterCommit([d, group = event.group, told, payload] { d->notifier.PostEvent(group, told, payload); });
}

void SimPostSiteEvent(CServiceManagerPrivate* d, SimTransaction& tx, int group, const CEventBean& event, int subject,
                      std::vector<long long> ids)
{
    SimSiteEvent e;
    e.group = group;
    e.event = event;
    e.subject = subject;
    e.ids = std::move(ids);
    SimPostSiteEvent(d, tx, e);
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
    KeepShaped(d);
    // From the last id handed out, whatever lies below it.
    const long long top = JournalAt(d->store, 0).top;
    d->journalSeen = top;
    d->journalSeenAt = JournalAt(d->store, top).at;
    d->journalFollowed = true;
}

void SimFollowSiteEvents(CServiceManagerPrivate* d)
{
    std::vector<SimSiteEvent> arrived;
    bool gap = false;
    long long skipped = 0;
    {
        QMutexLocker storeLock(&d->store.Mutex());
        if (!d->journalFollowed)
            return;
        // A journal another build or program reshaped is made again before it is read.
        KeepShaped(d);
        const long long from = d->journalSeen;
        // One look at where the journal stands each turn; the rows only when there are new ones.
        const Position now = JournalAt(d->store, from);
        if (!now.read)
            KeepShaped(d, true);
        if (!now.any)
            return;
        // The entry last seen gone or another: pruned past, or the journal started again.
        const bool moved = d->journalSeenAt && now.at != d->journalSeenAt;
        if (now.top == from && !moved)
            return;
        const long long top = now.top;
        const int bound = g_journalEntries;
        std::optional<qint64> lastAt;
        // Ids gone back, more new entries than the journal keeps: what was missed cannot
        // be read.
        if (moved || top < from || (from < 0 && top > kTopId + from) || top - from > bound) {
            gap = true;
            lastAt = JournalAt(d->store, top).at;
        } else {
            long long last = from;
            bool hole = false;
            const qint64 own = WriterId();
            // The lists as far as any list may go: a longer one reads as too long.
            if (!d->store.Read(QStringLiteral("SELECT id, writer, grp, type, w1, w2, w3, subject, " LIST_TEXT("ids")
                                              ", payload, " LIST_TEXT("data") ", " ENTRY_MARK " FROM site_events"
                                              " WHERE id > ? AND id <= ? ORDER BY id LIMIT ?"),
                               {kListTextRead, kListTextRead, from, top, bound}, [&](QSqlQuery& q) {
                                   while (q.next()) {
                                       const long long id = q.value(0).toLongLong();
                                       // Entries past the last one seen were pruned, or ids jump:
                                       // the rest would be a partial replay.
                                       hole = hole || id != last + 1;
                                       last = id;
                                       lastAt = Mark(q.value(11));
                                       long long writer = 0;
                                       int group = 0;
                                       if (Int32(q.value(2), group) && group == kStoredRestart) {
                                           hole = true;
                                           continue;
                                       }
                                       SimSiteEvent e;
                                       bool tooLong = false;
                                       if (!Integer(q.value(1), writer) || !Parse(q, e, tooLong)) {
                                           // A list past its bound: what it told is not read.
                                           if (tooLong)
                                               hole = hole || writer != own;
                                           else
                                               ++skipped;
                                           continue;
                                       }
                                       if (writer != own)
                                           arrived.push_back(std::move(e));
                                   }
                               })) {
                KeepShaped(d, true);
                return;
            }
            gap = hole || last != top;
            if (last != top)
                lastAt.reset();
        }
        d->journalSeen = top;
        d->journalSeenAt = lastAt;
    }
    if (skipped > 0 && !g_skipping.exchange(true))
        SimLog::Internal(2, QStringLiteral("Entries of the journal of site events skipped as none of this build: %1")
                                .arg(skipped));
    else if (skipped == 0 && !gap)
        g_skipping = false;
    if (gap) {
        SimLog::Internal(2, QStringLiteral("Site events were missed; every list is read again"));
        for (const SvcEvent::ListChanged& list : SvcEvent::kListChanged)
            d->notifier.PostEvent(list.group, CEventBean(list.type, list.w1, list.w2, 0));
        return;
    }
    // Read now for what the entries are about, when the rule needs it: the session lock is
    // not held over the store.
    const Objects objects = ReadObjects(d->store, arrived);
    for (const SimSiteEvent& e : arrived) {
        {
            QMutexLocker session(&d->sessionMutex);
            if (!Sees(d, e, objects))
                continue;
        }
        if (e.kind == SvcEntryKind::Alarm)
            d->notifier.PostAlarm(objects.alarms.at(e.event.w1));
        else
            Tell(d, e);
    }
}

void SimControl::SetJournalEntries(int entries)
{
    g_journalEntries = entries > 0 ? entries : kJournalEntries;
}
