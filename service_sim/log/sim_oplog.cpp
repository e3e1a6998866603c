// The operation log the stand-in writes, and its retention by the stand-in's day.
#include "sim_oplog.h"

#include <QDateTime>
#include <QSqlQuery>
#include <atomic>
#include <mutex>
#include <set>
#include <tuple>
#include <unordered_map>

#include "service_private.h"
#include "svc_common_util.h"
#include "sim_log.h"
#include "sim_text.h"
#include "sim_walls.h"

namespace {

using F = SimLogForm;

// The entry kinds of the operations' table: a row's own entry under its name, each of its
// cases under "Name@variant" (the row's log type).
const std::vector<SimLogRow>& Rows()
{
    // Built once and never changed afterwards. RowIndex and SimLogRowOf hand out pointers into
    // this vector, so growing it later would leave them dangling.
    static const std::vector<SimLogRow> kinds = [] {
        std::vector<SimLogRow> rows;
        size_t count = 0;
        const SimOpRule* rules = SimOpRules(&count);
        for (size_t i = 0; i < count; ++i) {
            const SimOpRule& rule = rules[i];
            // A negative text code means the operation has no entry under its plain name, though
            // it may still have cases.
            if (rule.logText >= 0)
                rows.push_back({rule.name, rule.logType, rule.logModule, rule.logText, rule.logForm});
            // The list ends at the first case with a null variant. Module, text and form come from
            // the case, the type from the rule.
            for (const SimLogCase* c = rule.logCases; c && c->variant; ++c)
                rows.push_back({std::string(rule.name) + "@" + c->variant, rule.logType, c->module, c->text, c->form});
        }
        return rows;
    }();
    return kinds;
}

const std::unordered_map<std::string, const SimLogRow*>& RowIndex()
{
    static const std::unordered_map<std::string, const SimLogRow*> index = [] {
        std::unordered_map<std::string, const SimLogRow*> rows;
        for (const SimLogRow& row : Rows()) {
            // emplace keeps the first value for a name. Rows() puts an operation's own row before
            // its cases, so the nullptr added below never replaces it. An operation X with only
            // the case "X@a" ends up with "X@a" pointing to its row and "X" to nullptr.
            rows.emplace(row.operation, &row);
            // The plain name marks an operation that writes under one of its variants.
            const size_t at = row.operation.find('@');
            if (at != std::string::npos)
                rows.emplace(row.operation.substr(0, at), nullptr);
        }
        return rows;
    }();
    return index;
}

struct ChannelNames {
    QString channel;
    QString device;
    QString address;
};

// The LEFT JOIN still finds a channel whose device row is missing; device and address are then
// empty. An unknown channel leaves all three empty.
ChannelNames ChannelOf(SimStore& store, long long channel)
{
    ChannelNames names;
    store.Read(QStringLiteral("SELECT c.name, d.name, d.address FROM channels c LEFT JOIN devices d ON d.id = c.dev"
                              " WHERE c.id = ?"),
               {channel}, [&](QSqlQuery& q) {
                   if (q.next()) {
                       names.channel = q.value(0).toString();
                       names.device = q.value(1).toString();
                       names.address = q.value(2).toString();
                   }
               });
    return names;
}

ChannelNames DeviceOf(SimStore& store, long long device)
{
    ChannelNames names;
    store.Read(QStringLiteral("SELECT name, address FROM devices WHERE id = ?"), {device}, [&](QSqlQuery& q) {
        if (q.next()) {
            names.device = q.value(0).toString();
            names.address = q.value(1).toString();
        }
    });
    return names;
}

// The julian day of the stand-in's clock whose purge is done; 0 none yet.
std::atomic<qint64> g_purgedDay{0};

}  // namespace

const std::vector<SimLogRow>& SimLogRows() { return Rows(); }

// True also for a plain name that writes only under its variants, for which SimLogRowOf gives
// null. The two answers therefore can't stand in for each other.
bool SimLogWrites(const std::string& operation)
{
    return RowIndex().count(operation) > 0;
}

const SimLogRow* SimLogRowOf(const std::string& operation)
{
    const auto it = RowIndex().find(operation);
    return it == RowIndex().end() ? nullptr : it->second;
}

// The fixed-width format lets times be compared and sorted as text, which the retention cut and
// the BETWEEN condition rely on.
std::string SimLogTime(int secs)
{
    return QDateTime::fromSecsSinceEpoch(secs).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")).toStdString();
}

// Both the entries written by WriteOne and the texts of a query condition pass through here. A
// change to one side alone would stop them from matching.
std::string SimLogSafeText(const std::string& text)
{
    return CCommonUtil::VisibleText(SimTextAsGiven(text), true, kSimLogTextChars).toStdString();
}

namespace {

// Fills in what the subject leaves open, shapes the texts by the row's form and inserts one entry.
// False means the insert failed.
bool WriteOne(CServiceManagerPrivate* d, const SimLogRow& row, const SimLogSubject& subject,
              const std::string& userAtStart, int result)
{
    std::string sessionUser;
    {
        QMutexLocker lock(&d->sessionMutex);
        if (d->loggedIn)
            sessionUser = d->user.strName;
    }
    // The subject's own user comes first, then the session's. The user noted at the start serves
    // when the session is gone by now.
    std::string user = !subject.user.empty() ? subject.user : sessionUser.empty() ? userAtStart : sessionUser;
    int code = row.code;
    std::string p1 = subject.p1;
    std::string p2 = subject.p2;
    QString devname;
    ChannelNames names;
    // Names taken earlier by SimLogResolve are used as they stand, even if empty, and the store is
    // not asked again. Otherwise a channel id goes before a device id; negative means not given.
    if (subject.resolved) {
        names.channel = QString::fromStdString(subject.channelName);
        names.device = QString::fromStdString(subject.deviceName);
        names.address = QString::fromStdString(subject.address);
    } else if (subject.channel >= 0) {
        names = ChannelOf(d->store, subject.channel);
    } else if (subject.device >= 0) {
        names = DeviceOf(d->store, subject.device);
    }
    devname = names.device;
    if (!subject.devname.empty())
        devname = QString::fromStdString(subject.devname);
    const auto orName = [](const std::string& given, const QString& stored) {
        return given.empty() ? stored.toStdString() : given;
    };

    switch (row.form) {
    case F::None:
        p1.clear();
        p2.clear();
        break;
    case F::Login:
        // A refused login is the failed login, under the name typed.
        if (result != 0) {
            // Replaces the row's own text code; p1 keeps the name that was typed and p2 takes the
            // error code.
            code = 1;
            // A cloud account refused inside a session is that session's attempt.
            if (sessionUser.empty() || row.operation != "MyCloudLogin")
                user = subject.p1;
            p2 = std::to_string(result);
        } else if (p1.empty() || row.operation == "SessionLoginCloudDev") {
            // A cloud device logs in with the device's account.
            p1 = sessionUser;
        }
        // A first login has no session user yet, so the account name itself becomes the entry's
        // user.
        if (user.empty())
            user = p1;
        break;
    case F::Logout:
        if (p1.empty())
            p1 = user;
        break;
    case F::Channel:
        p1 = orName(p1, names.channel);
        break;
    case F::ChannelValue:
        p1 = orName(p1, names.channel);
        break;
    case F::ChannelTwice:
        p1 = orName(p1, names.channel);
        p2 = p1;
        break;
    case F::ChannelDevice:
        p1 = orName(p1, names.channel);
        p2 = orName(p2, names.address);
        break;
    case F::Device:
        p1 = orName(p1, names.device);
        p2 = orName(p2, names.address);
        break;
    case F::DeviceValue:
        p1 = orName(p1, names.device);
        break;
    case F::User:
    case F::Name:
    case F::Names:
        break;
    case F::Playback:
        // Ignores any given p1: a channel named Gate with begin 1000 and end 2000 gives
        // "Gate/S1000/E2000".
        p1 = orName(std::string(), names.channel) + "/S" + std::to_string(subject.begin) + "/E"
             + std::to_string(subject.end);
        break;
    }
    // A text with a second placeholder always gets a second value.
    if (p2.empty() && (row.form == F::ChannelValue || row.form == F::ChannelDevice || row.form == F::Device
                       || row.form == F::DeviceValue || row.form == F::Names))
        p2 = "-";
    // Without a session only a login has someone to log.
    if (user.empty())
        return true;

    // Done after the form is applied, so names read from the store are treated like those given by
    // the caller.
    user = SimLogSafeText(user);
    p1 = SimLogSafeText(p1);
    p2 = SimLogSafeText(p2);
    devname = QString::fromStdString(SimLogSafeText(devname.toStdString()));

    // Old entries are purged before the new one goes in, and here a purge that deleted something
    // does raise the change event.
    SimLogRetentionDue(d, true);
    // The subject's time is used when it is 0 or more, which keeps the moment of an entry written
    // later; otherwise the clock's present time is taken.
    const bool ok = d->store.Exec(
        QStringLiteral("INSERT INTO op_log (type, module, result, time, user, code, p1, p2, devname)"
                       " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        {row.type, row.module, result, QString::fromStdString(SimLogTime(subject.time >= 0 ? subject.time : d->clock.Now())), QString::fromStdString(user),
         code, QString::fromStdString(p1), QString::fromStdString(p2), devname});
    if (!ok)
        SimLog::Internal(3, QStringLiteral("Operation log entry of %1 not written").arg(QString::fromStdString(row.operation)));
    return ok;
}

}  // namespace

// Fixes the names as they are now. Call it before an operation that renames or deletes the channel
// or device, since WriteOne would otherwise look them up afterwards.
void SimLogResolve(CServiceManagerPrivate* d, SimLogSubject& subject)
{
    ChannelNames names;
    if (subject.channel >= 0)
        names = ChannelOf(d->store, subject.channel);
    else if (subject.device >= 0)
        names = DeviceOf(d->store, subject.device);
    subject.channelName = names.channel.toStdString();
    subject.deviceName = names.device.toStdString();
    subject.address = names.address.toStdString();
    subject.resolved = true;
}

std::string SimLogLookup(CServiceManagerPrivate* d, const char* sql, long long id)
{
    return d->store.Value(QString::fromLatin1(sql), {id}).toString().toStdString();
}

std::string SimLogWallName(CServiceManagerPrivate* d, long long wall)
{
    SimWall stored;
    return SimWallLoad(d, wall, stored) ? stored.info.strName : std::string();
}

// Ids without a name are left out, so if none has one, items stays empty and SimWriteLogEntry
// writes a single entry from the subject itself.
void SimLogNamedItems(CServiceManagerPrivate* d, SimLogSubject& subject, const char* sql,
                      const std::vector<long long>& ids)
{
    for (long long id : ids) {
        const std::string name = SimLogLookup(d, sql, id);
        if (!name.empty())
            subject.items.push_back({name, std::string(), std::string()});
    }
}

std::string SimLogChannelNames(CServiceManagerPrivate* d, const std::vector<long long>& channels)
{
    std::string names;
    for (long long id : channels) {
        const QString name = ChannelOf(d->store, id).channel;
        if (!name.isEmpty())
            names += (names.empty() ? "" : ", ") + name.toStdString();
    }
    return names;
}

std::vector<long long> BatchIds(const std::list<CBatchTaskResult>& items)
{
    std::vector<long long> ids;
    for (const CBatchTaskResult& item : items)
        ids.push_back(item.lId);
    return ids;
}

// Kind 0 is a spot whatever its parent; any other kind is a map at parent 0 and a zone below one.
std::string SimLogMapKind(int kind, long long parent)
{
    return kind == 0 ? "spot" : parent == 0 ? "map" : "zone";
}

// Unlike SimLogNamedItems, an unknown device still adds an item, with empty texts.
void SimLogDeviceItems(CServiceManagerPrivate* d, SimLogSubject& subject, const std::vector<long long>& devices)
{
    for (long long id : devices) {
        const ChannelNames names = DeviceOf(d->store, id);
        subject.items.push_back({names.device.toStdString(), names.address.toStdString(), names.device.toStdString()});
    }
}

void SimLogChannelItems(CServiceManagerPrivate* d, SimLogSubject& subject, const std::vector<long long>& channels)
{
    for (long long id : channels) {
        const ChannelNames names = ChannelOf(d->store, id);
        subject.items.push_back({names.channel.toStdString(), names.address.toStdString(), names.device.toStdString()});
    }
}

namespace {

struct LaterEntry {
    std::string operation;
    SimLogSubject subject;
    int result;
};
std::mutex g_laterMutex;
std::vector<LaterEntry> g_later;

}  // namespace

// Only queues a copy. The entry reaches the database with the next SimLogWriteLater, which
// LogQueryElement and SimWriteLogEntry both call first.
void SimLogLater(const std::string& operation, const SimLogSubject& subject, int result)
{
    std::lock_guard<std::mutex> lock(g_laterMutex);
    g_later.push_back({operation, subject, result});
}

void SimLogWriteLater(CServiceManagerPrivate* d)
{
    // Swapping empties the queue under the lock and writes outside it, so each entry is taken by
    // one caller and others can queue meanwhile.
    std::vector<LaterEntry> due;
    {
        std::lock_guard<std::mutex> lock(g_laterMutex);
        due.swap(g_later);
    }
    // An operation without a row is dropped. No starting user is known here, so an entry with
    // neither its own user nor a session may write nothing.
    for (const LaterEntry& entry : due)
        if (const SimLogRow* row = SimLogRowOf(entry.operation))
            WriteOne(d, *row, entry.subject, std::string(), entry.result);
}

bool SimWriteLogEntry(CServiceManagerPrivate* d, const SimLogRow& row, const SimLogSubject& subject,
                      const std::string& userAtStart, int result)
{
    // Queued entries came first, so they are written before this one.
    SimLogWriteLater(d);
    if (subject.items.empty())
        return WriteOne(d, row, subject, userAtStart, result);
    // A call refused or failed as a whole changed nothing: one entry names what it was
    // asked for.
    if (result != 0 && subject.items.size() > 1) {
        // A fresh subject carries only the texts and the device name; the user then comes from the
        // session or userAtStart, and the time from the clock.
        SimLogSubject one;
        for (const SimLogItem& item : subject.items) {
            // A UTF-8 character takes at most four bytes, so past this size the text already
            // exceeds the character limit and more names would add nothing.
            if (one.p1.size() > size_t(kSimLogTextChars) * 4)
                break;
            if (!item.p1.empty())
                one.p1 += (one.p1.empty() ? "" : ", ") + item.p1;
        }
        one.p2 = subject.items.front().p2;
        one.devname = subject.items.front().devname;
        return WriteOne(d, row, one, userAtStart, result);
    }
    bool ok = true;
    // Items with the same three texts give one entry, even when their ids differ.
    std::set<std::tuple<std::string, std::string, std::string>> written;
    for (const SimLogItem& item : subject.items) {
        if (!written.insert(std::make_tuple(item.p1, item.p2, item.devname)).second)
            continue;
        SimLogSubject one;
        one.p1 = item.p1;
        one.p2 = item.p2;
        one.devname = item.devname;
        // WriteOne stands before "&& ok" so that the remaining items are still written after one
        // has failed.
        ok = WriteOne(d, row, one, userAtStart, result) && ok;
    }
    return ok;
}

// Purges at most once for each day of the clock, however often it is called. A clock set back to
// another date counts as a new day too.
void SimLogRetentionDue(CServiceManagerPrivate* d, bool raise)
{
    const qint64 today = QDateTime::fromSecsSinceEpoch(d->clock.Now()).date().toJulianDay();
    qint64 done = g_purgedDay.load();
    // When several threads see the new day, the exchange lets one of them claim it and the rest
    // return.
    if (done == today || !g_purgedDay.compare_exchange_strong(done, today))
        return;
    // A failed purge gives the day back, so the next call tries again.
    if (!SimApplyLogRetention(d, false, raise))
        g_purgedDay = 0;
}

// Makes the next SimLogRetentionDue purge again, even on the same day.
void SimLogRetentionForget() { g_purgedDay = 0; }
