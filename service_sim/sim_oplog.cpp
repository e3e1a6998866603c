// The operation log the stand-in writes, and its retention by the stand-in's day.
#include "sim_oplog.h"

#include <QDateTime>
#include <QSqlQuery>
#include <atomic>
#include <unordered_map>

#include "service_private.h"
#include "sim_log.h"
#include "sim_walls.h"

namespace {

using F = SimLogForm;

// Log types and modules as the log page names them.
const int kLogin = 0, kConfig = 1, kOperate = 2;
// These numbers are stored in the type and module columns of op_log, so changing one would give
// entries already written another meaning.
const int kPlay = 0, kDevices = 1, kStorage = 2, kAlarm = 3, kUsers = 4, kSystem = 5, kLogs = 6, kSession = 7,
          kPtz = 8, kWall = 9, kMap = 10;

// Every operation that writes an entry. Reads and queries write none; nor do operations
// no log text describes (views, sequences, alarm plans, face, vehicle, access control).
const std::vector<SimLogRow> kRows = {
    // Logins and logouts, of the site and of the cloud account.
    {"SessionLogin", kLogin, kSession, 0, F::Login},
    {"SessionLoginCloudDev", kLogin, kSession, 0, F::Login},
    {"SessionLoginCloud", kLogin, kSession, 0, F::Login},
    {"MyCloudLogin", kLogin, kSession, 0, F::Login},
    {"SessionLogout", kLogin, kSession, 2, F::Logout},
    {"MyCloudLogout", kLogin, kSession, 2, F::Logout},
    // Devices and their configuration, cloud devices, the network keyboard.
    {"DevAddElement", kConfig, kDevices, 3, F::Device},
    {"DevModifyElement", kConfig, kDevices, 4, F::Device},
    {"DevDelElements", kConfig, kDevices, 5, F::Device},
    {"DevSyncTime", kConfig, kDevices, 75, F::DeviceValue},
    {"DevSetAlarmInputConfig", kConfig, kDevices, 4, F::Device},
    {"DevSetEncodeInfo", kConfig, kDevices, 4, F::ChannelDevice},
    {"DevSetImageInfo", kConfig, kDevices, 4, F::ChannelDevice},
    {"DevSetOsdContentInfo", kConfig, kDevices, 4, F::ChannelDevice},
    {"DevSetOsdContentStyleInfo", kConfig, kDevices, 4, F::ChannelDevice},
    {"DevUpdateManageState@1", kConfig, kDevices, 3, F::Device},
    {"DevUpdateManageState@0", kConfig, kDevices, 5, F::Device},
    {"MyCloudRenameDevice", kConfig, kDevices, 4, F::Device},
    {"MyCloudShareDevice", kConfig, kDevices, 4, F::DeviceValue},
    {"MyCloudUnShareDevice", kConfig, kDevices, 4, F::DeviceValue},
    {"MyCloudUnShareDevice@dev", kConfig, kDevices, 5, F::Device},
    {"NetKBSetCamera", kConfig, kDevices, 4, F::ChannelValue},
    {"NetKBModifyCamera", kConfig, kDevices, 4, F::ChannelValue},
    {"NetKBRemoveCamera", kConfig, kDevices, 4, F::ChannelValue},
    {"NetKBSetJQWall", kConfig, kDevices, 4, F::Names},
    {"NetKBModifyJQWall", kConfig, kDevices, 4, F::Names},
    {"NetKBRemoveJQWall", kConfig, kDevices, 4, F::Names},
    // Organisations and camera groups.
    {"GroupAddElement", kConfig, kDevices, 6, F::Name},
    {"GroupModifyElement", kConfig, kDevices, 7, F::Name},
    {"GroupDelElement", kConfig, kDevices, 8, F::Name},
    {"GroupSetCamera", kConfig, kDevices, 7, F::Name},
    {"GroupImportCamera", kConfig, kDevices, 7, F::Name},
    // Recording schedules and templates.
    {"CameraSetLocalRecordPlan", kConfig, kStorage, 79, F::ChannelTwice},
    {"CopyRecplan", kConfig, kStorage, 79, F::ChannelTwice},
    {"TempModifyElement", kConfig, kStorage, 82, F::Name},
    // Alarms: acknowledgement, the operator's emergency alarm, linkage settings.
    {"AlarmCheck", kOperate, kAlarm, 20, F::None},
    {"AlarmTriggerEmergency", kOperate, kAlarm, 19, F::None},
    {"AlarmSetLink", kConfig, kAlarm, 23, F::Names},
    {"CopyAlarmCfg", kConfig, kAlarm, 23, F::Names},
    // Users and their rights.
    {"UserAddElement", kConfig, kUsers, 9, F::User},
    {"UserModifyElement", kConfig, kUsers, 11, F::User},
    {"UserDelElements", kConfig, kUsers, 10, F::User},
    // Client configuration, by settings number; the whole configuration.
    {"SetSysConfig@0", kConfig, kSystem, 102, F::None},
    {"SetSysConfig@1", kConfig, kSystem, 103, F::None},
    {"SetSysConfig@2", kConfig, kSystem, 104, F::None},
    {"SetSysConfig@3", kConfig, kSystem, 105, F::None},
    {"SetSysConfig@100", kConfig, kSystem, 106, F::None},
    {"SetSysConfig@101", kConfig, kSystem, 107, F::None},
    {"SetSysConfig@102", kConfig, kLogs, 108, F::None},
    {"SetSysConfig@200", kConfig, kSystem, 109, F::None},
    {"SetSysConfig@201", kConfig, kSystem, 110, F::None},
    {"SetSysConfig@202", kConfig, kSystem, 111, F::None},
    {"SetSysConfig@901", kConfig, kSystem, 113, F::None},
    {"ResetSysConfig@0", kConfig, kSystem, 102, F::None},
    {"ResetSysConfig@1", kConfig, kSystem, 103, F::None},
    {"ResetSysConfig@2", kConfig, kSystem, 104, F::None},
    {"ResetSysConfig@3", kConfig, kSystem, 105, F::None},
    {"ResetSysConfig@100", kConfig, kSystem, 106, F::None},
    {"ResetSysConfig@101", kConfig, kSystem, 107, F::None},
    {"ResetSysConfig@102", kConfig, kLogs, 108, F::None},
    {"ResetSysConfig@200", kConfig, kSystem, 109, F::None},
    {"ResetSysConfig@201", kConfig, kSystem, 110, F::None},
    {"ResetSysConfig@202", kConfig, kSystem, 111, F::None},
    {"ResetSysConfig@901", kConfig, kSystem, 113, F::None},
    {"ImportSysConfig", kConfig, kSystem, 40, F::None},
    {"ExportSysConfig", kConfig, kSystem, 112, F::None},
    // Video: live view, playback, files, downloads, snapshots, recording, audio.
    {"AvPlayLive", kOperate, kPlay, 42, F::Channel},
    {"AvRecordPlay", kOperate, kPlay, 45, F::Playback},
    {"AvFilePlay", kOperate, kPlay, 47, F::Name},
    {"AvStopPlay@live", kOperate, kPlay, 44, F::None},
    {"AvStopPlay@playback", kOperate, kPlay, 46, F::None},
    {"AvRecordStartDownload", kOperate, kPlay, 50, F::Channel},
    {"AvSnapshot", kOperate, kPlay, 52, F::Channel},
    {"AvStartRecord", kOperate, kPlay, 53, F::Channel},
    {"AvStopRecord", kOperate, kPlay, 54, F::None},
    {"AvStartManualRec", kOperate, kPlay, 55, F::Channel},
    {"AvStopManualRec", kOperate, kPlay, 56, F::None},
    {"AvStartBroadcast", kOperate, kPlay, 57, F::Channel},
    {"AvStopBroadcast@active", kOperate, kPlay, 58, F::Channel},
    {"AvStartIntercom", kOperate, kPlay, 59, F::Channel},
    {"AvStopIntercom@active", kOperate, kPlay, 60, F::Channel},
    // PTZ: presets, home position, patrol routes.
    {"PtzSetPreset", kOperate, kPtz, 61, F::ChannelValue},
    {"PtzDelPreset", kOperate, kPtz, 62, F::ChannelValue},
    {"PtzGotoPreset", kOperate, kPtz, 63, F::ChannelValue},
    {"PtzSetGuard@on", kOperate, kPtz, 64, F::ChannelValue},
    {"PtzSetGuard@off", kOperate, kPtz, 65, F::None},
    {"PtzAddCruise", kOperate, kPtz, 66, F::ChannelValue},
    {"PtzModifyCruise", kOperate, kPtz, 66, F::ChannelValue},
    {"PtzDelCruise", kOperate, kPtz, 67, F::ChannelValue},
    {"PtzRecordCruiseTrackRec", kOperate, kPtz, 68, F::ChannelValue},
    {"PtzRecordCruiseTrackRecStop", kOperate, kPtz, 69, F::ChannelValue},
    {"PtzRecordCruiseTrackStart", kOperate, kPtz, 70, F::ChannelValue},
    {"PtzRecordCruiseTrackStop", kOperate, kPtz, 71, F::ChannelValue},
    {"PtzRecordCruiseTrackDel", kOperate, kPtz, 67, F::ChannelValue},
    {"PtzStartCruise", kOperate, kPtz, 70, F::ChannelValue},
    {"PtzStopCruise", kOperate, kPtz, 71, F::ChannelValue},
    // Video walls and their scenes.
    {"VideoWallAddWall", kConfig, kWall, 84, F::Name},
    {"VideoWallDelWall", kConfig, kWall, 85, F::Name},
    {"VideoWallEditWall", kConfig, kWall, 86, F::Name},
    {"VideoWallSubWndBindChn@bind", kOperate, kWall, 87, F::Name},
    {"VideoWallSubWndBindChn@unbind", kOperate, kWall, 88, F::Name},
    {"VideoWallSetLayout", kOperate, kWall, 89, F::Name},
    {"VideoWallAddScene", kConfig, kWall, 89, F::Name},
    {"VideoWallDelScene", kConfig, kWall, 89, F::Name},
    {"VideoWallSaveScene", kConfig, kWall, 89, F::Name},
    {"VideoWallEnableScene", kOperate, kWall, 89, F::Name},
    {"VideoWallRealPlay", kOperate, kWall, 90, F::Channel},
    {"VideoWallStartLive", kOperate, kWall, 90, F::Channel},
    {"VideoWallStopPlay", kOperate, kWall, 91, F::Name},
    // E-map: maps, hot zones, hot spots.
    {"EmapAddElement@map", kConfig, kMap, 92, F::Name},
    {"EmapAddElement@zone", kConfig, kMap, 99, F::Name},
    {"EmapAddElement@spot", kConfig, kMap, 95, F::Name},
    {"EmapModifyElement@map", kConfig, kMap, 94, F::Name},
    {"EmapModifyElement@zone", kConfig, kMap, 101, F::Name},
    {"EmapModifyElement@spot", kConfig, kMap, 97, F::Name},
    {"EmapDelHotPoints", kConfig, kMap, 96, F::Name},
    {"EmapDelHotZones", kConfig, kMap, 100, F::Name},
    {"PicDelElements", kConfig, kMap, 93, F::Name},
    {"EmapClearAlarm", kOperate, kMap, 98, F::Name},
};

// Maps an operation name to its row, built once on the first call. The pointers stay valid because
// kRows is constant and never grows. A null value means the name exists only through its variants:
// "AvStopPlay" maps to null, while "AvStopPlay@live" and "AvStopPlay@playback" map to rows.
const std::unordered_map<std::string, const SimLogRow*>& RowIndex()
{
    static const std::unordered_map<std::string, const SimLogRow*> index = [] {
        std::unordered_map<std::string, const SimLogRow*> rows;
        for (const SimLogRow& row : kRows) {
            // emplace keeps the first value for a key, so a plain row must stand before its
            // variants in kRows. MyCloudUnShareDevice does, and so keeps its row when
            // MyCloudUnShareDevice@dev tries to add null under the same name; in the opposite
            // order the row would be lost.
            rows.emplace(row.operation, &row);
            // The plain name marks an operation that writes under one of its variants.
            const std::string name(row.operation);
            const size_t at = name.find('@');
            if (at != std::string::npos)
                rows.emplace(name.substr(0, at), nullptr);
        }
        return rows;
    }();
    return index;
}

// The names an entry can show for a channel or a device. DeviceOf leaves channel empty, and an
// unknown id leaves all three empty.
struct ChannelNames {
    QString channel;
    QString device;
    QString address;
};

ChannelNames ChannelOf(SimStore& store, long long channel)
{
    ChannelNames names;
    // The left join still yields the channel's name when its device row is gone; device and
    // address are then empty.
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

const std::vector<SimLogRow>& SimLogRows() { return kRows; }

// True also for a plain name that has only variants, where SimLogRowOf returns nullptr. For
// "PtzSetGuard" this says that the operation writes, but the row is found only under
// "PtzSetGuard@on" or "PtzSetGuard@off".
bool SimLogWrites(const std::string& operation)
{
    return RowIndex().count(operation) > 0;
}

// nullptr has two meanings, an operation that writes nothing and one whose variant must be named;
// SimLogWrites tells them apart.
const SimLogRow* SimLogRowOf(const std::string& operation)
{
    const auto it = RowIndex().find(operation);
    return it == RowIndex().end() ? nullptr : it->second;
}

// Gives local time as fixed-width text, so comparing two of these strings as text also compares
// them by time.
std::string SimLogTime(int secs)
{
    return QDateTime::fromSecsSinceEpoch(secs).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")).toStdString();
}

namespace {

// Writes one entry in three steps: find who acted, look up the names the subject lacks, and let
// the row's form decide what p1 and p2 hold. It returns false only when the insert fails.
bool WriteOne(CServiceManagerPrivate* d, const SimLogRow& row, const SimLogSubject& subject,
              const std::string& userAtStart, int result)
{
    std::string sessionUser;
    {
        // The lock covers just the copy of the user name and is released before the store is used.
        QMutexLocker lock(&d->sessionMutex);
        if (d->loggedIn)
            sessionUser = d->user.strName;
    }
    // userAtStart stands in when nobody is logged in any more, as after a logout, so that entry
    // still has a user.
    std::string user = sessionUser.empty() ? userAtStart : sessionUser;
    int code = row.code;
    std::string p1 = subject.p1;
    std::string p2 = subject.p2;
    QString devname;
    ChannelNames names;
    // Names fixed earlier by SimLogResolve win over a lookup, because the operation may have
    // deleted or renamed the row since. Otherwise a channel id goes before a device id, and a
    // negative id means not given.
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
    // A device name given by the caller replaces the looked-up one, but only in the devname
    // column; p1 still uses names.device.
    if (!subject.devname.empty())
        devname = QString::fromStdString(subject.devname);
    // The caller's text wins, and the stored name fills in only when that text is empty.
    const auto orName = [](const std::string& given, const QString& stored) {
        return given.empty() ? stored.toStdString() : given;
    };

    switch (row.form) {
    // The text of these rows takes no values, so anything the caller passed is dropped.
    case F::None:
        p1.clear();
        p2.clear();
        break;
    case F::Login:
        // A refused login is the failed login, under the name typed.
        if (result != 0) {
            // Replaces the row's code 0. A SessionLogin refused with result 5 for the typed name
            // "guest" is logged with code 1, user and p1 "guest", and p2 "5".
            code = 1;
            // A cloud account refused inside a session is that session's attempt.
            if (sessionUser.empty() || row.operation != std::string("MyCloudLogin"))
                user = subject.p1;
            p2 = std::to_string(result);
        } else if (p1.empty() || row.operation == std::string("SessionLoginCloudDev")) {
            // A cloud device logs in with the device's account.
            p1 = sessionUser;
        }
        // Reached with an empty user when no session exists, for example after a MyCloudLogin that
        // succeeded outside one; the account name then serves as the user.
        if (user.empty())
            user = p1;
        break;
    case F::Logout:
        // A logout without a given name shows the user who is logged as acting.
        if (p1.empty())
            p1 = user;
        break;
    case F::Channel:
        p1 = orName(p1, names.channel);
        break;
    // Only the channel name is filled in; p2 is the caller's value, such as a preset, and becomes
    // "-" below when empty.
    case F::ChannelValue:
        p1 = orName(p1, names.channel);
        break;
    case F::ChannelTwice:
        p1 = orName(p1, names.channel);
        // Both placeholders of this text take the channel name, so a p2 from the caller is
        // overwritten.
        p2 = p1;
        break;
    case F::ChannelDevice:
        // p1 is the channel, but p2 is the address of the device it belongs to.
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
    // These three use p1 and p2 as the caller gave them. Only Names gets the "-" below, so an
    // empty p2 stays empty for User and Name.
    case F::User:
    case F::Name:
    case F::Names:
        break;
    case F::Playback:
        // The span is packed into p1 and a p1 from the caller is ignored: channel "Gate" with
        // begin 100 and end 160 gives "Gate/S100/E160".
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

    // The day's purge runs before the insert, so it works on the entries that were there before
    // this one.
    SimLogRetentionDue(d, true);
    const bool ok = d->store.Exec(
        QStringLiteral("INSERT INTO op_log (type, module, result, time, user, code, p1, p2, devname)"
                       " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        {row.type, row.module, result, QString::fromStdString(SimLogTime(d->clock.Now())), QString::fromStdString(user),
         code, QString::fromStdString(p1), QString::fromStdString(p2), devname});
    if (!ok)
        SimLog::Internal(3, QStringLiteral("Operation log entry of %1 not written").arg(row.operation));
    return ok;
}

}  // namespace

// Fixes the names of the subject's channel or device now. Call it before an operation that deletes
// or renames them, because WriteOne would otherwise look them up afterwards and find nothing or
// the new name.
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
    // Set even when nothing was found, so WriteOne keeps the empty names and does not look again.
    subject.resolved = true;
}

// Runs a query with the id as its one bound value and returns the result as text, empty when there
// is none.
std::string SimLogLookup(CServiceManagerPrivate* d, const char* sql, long long id)
{
    return d->store.Value(QString::fromLatin1(sql), {id}).toString().toStdString();
}

// A wall that cannot be loaded gives an empty name, not an error.
std::string SimLogWallName(CServiceManagerPrivate* d, long long wall)
{
    SimWall stored;
    return SimWallLoad(d, wall, stored) ? stored.info.strName : std::string();
}

// Adds one item per id that has a name and skips the rest. If items is still empty afterwards,
// SimWriteLogEntry writes a single entry from the subject itself.
void SimLogNamedItems(CServiceManagerPrivate* d, SimLogSubject& subject, const char* sql,
                      const std::vector<long long>& ids)
{
    for (long long id : ids) {
        const std::string name = SimLogLookup(d, sql, id);
        if (!name.empty())
            subject.items.push_back({name, std::string(), std::string()});
    }
}

// Joins the names into one value for a single entry, unlike SimLogChannelItems, which leads to one
// entry per channel. Ids without a name leave no gap: "Gate", none, "Yard" gives "Gate, Yard".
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

// Takes the ids in list order without looking at the items' results, so ids that failed are
// included too.
std::vector<long long> BatchIds(const std::list<CBatchTaskResult>& items)
{
    std::vector<long long> ids;
    for (const CBatchTaskResult& item : items)
        ids.push_back(item.lId);
    return ids;
}

// Returns the word after the "@" in the EmapAddElement and EmapModifyElement rows. Kind 0 is a
// spot whatever its parent; with another kind, parent 0 gives "map" and parent 7 gives "zone", so
// adding them is logged with codes 95, 92 and 99.
std::string SimLogMapKind(int kind, long long parent)
{
    return kind == 0 ? "spot" : parent == 0 ? "map" : "zone";
}

// Adds an item for each id, even one the store does not know, whose texts are then empty. The name
// goes in twice, as p1 and as devname.
void SimLogDeviceItems(CServiceManagerPrivate* d, SimLogSubject& subject, const std::vector<long long>& devices)
{
    for (long long id : devices) {
        const ChannelNames names = DeviceOf(d->store, id);
        subject.items.push_back({names.device.toStdString(), names.address.toStdString(), names.device.toStdString()});
    }
}

// The item order follows the ChannelDevice form: channel name as p1, device address as p2, and the
// device's name for the devname column.
void SimLogChannelItems(CServiceManagerPrivate* d, SimLogSubject& subject, const std::vector<long long>& channels)
{
    for (long long id : channels) {
        const ChannelNames names = ChannelOf(d->store, id);
        subject.items.push_back({names.channel.toStdString(), names.address.toStdString(), names.device.toStdString()});
    }
}

// Writes one entry, or one per item when the subject has items. Each item's entry shares the row,
// user and result, but takes only p1, p2 and devname from the item; the subject's own channel,
// device, begin and end are not carried over.
bool SimWriteLogEntry(CServiceManagerPrivate* d, const SimLogRow& row, const SimLogSubject& subject,
                      const std::string& userAtStart, int result)
{
    if (subject.items.empty())
        return WriteOne(d, row, subject, userAtStart, result);
    bool ok = true;
    for (const SimLogItem& item : subject.items) {
        SimLogSubject one;
        one.p1 = item.p1;
        one.p2 = item.p2;
        one.devname = item.devname;
        // WriteOne stands left of && so that it runs for every item, even after one has failed.
        ok = WriteOne(d, row, one, userAtStart, result) && ok;
    }
    return ok;
}

// Runs the retention at most once per day of d->clock. It compares for a different day, not a
// later one, so setting the clock back also brings a new purge.
void SimLogRetentionDue(CServiceManagerPrivate* d, bool raise)
{
    const qint64 today = QDateTime::fromSecsSinceEpoch(d->clock.Now()).date().toJulianDay();
    qint64 done = g_purgedDay.load();
    // The exchange claims the day before the purge starts. Of several threads that see a new day
    // one wins, and the others return at once without waiting for the purge to end.
    if (done == today || !g_purgedDay.compare_exchange_strong(done, today))
        return;
    // A failed purge gives the claim back, so the next call tries again on the same day.
    if (!SimApplyLogRetention(d, false, raise))
        g_purgedDay = 0;
}

// Makes the next SimLogRetentionDue purge again, even if today's purge is done.
void SimLogRetentionForget() { g_purgedDay = 0; }
