#pragma once
// State of the stand-in behind CServiceManager.

#include <QHash>
#include <QJsonObject>
#include <QMutex>
#include <QString>
#include <QStringList>
#include <QWaitCondition>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <optional>

#include "control/sim_control.h"
#include "sim_clock.h"
#include "sim_notifier.h"
#include "sim_op_table.h"
#include "sim_oplog.h"
#include "sim_text.h"
#include "store/sim_store.h"
#include "svc_devices.h"
#include "svc_events.h"
#include "svc_events.h"
#include "svc_player.h"
#include "svc_result_codes.h"
#include "svc_session.h"

struct SimCall {
    quint64 serial = 0;
    std::string name;
    std::string args;
    void* thread = nullptr;
    int result = 0;
    qint64 time = 0;  // ms since the epoch, when the call began
};

// Result of a store failure (the store cannot be read or written).
const int kStoreFailed = 1000;
// Result of a call through an instance after DelInstance.
const int kShutDown = SVC_ERR_FAILED;
// An import file that is not a configuration of this library.
const int kInvalidConfigFile = 5034;
// Stored channel capability bit of a fixture channel whose record carries the PTZ flag
// without the PTZ capability bit; never reported as a capability.
const unsigned int kCapPtzFlagOnly = 0x40000000u;

// Follows the open session's account in the background (ops_session.cpp): a change
// made elsewhere (another program on the same store) takes effect without waiting for
// the session's next call.
class SimSessionWatch
{
public:
    ~SimSessionWatch() { Stop(); }
    // Starts the watch once; nothing after Stop.
    void Start(CServiceManagerPrivate* d);
    void Stop();

private:
    void Run(CServiceManagerPrivate* d);
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::thread m_thread;
    bool m_stop = false;
};

// The settings scope of one account's own records.
inline QString SimUserScope(long long id) { return QStringLiteral("user:%1").arg(id); }

class CServiceManagerPrivate
{
public:
    CServiceManagerPrivate();

    // Folder of the store, log, key and client data; from SVCSIM_HOME or the user's data location.
    static QString DefaultRoot();
    void OpenRoot(const QString& root);
    // The data folder; safe from any thread.
    QString Root() const;
    // Empties the store and loads the demo site again, or the site of another fixture file;
    // false (store unchanged) on any failure.
    bool SeedSite(const QString& fixtureFile = QStringLiteral(":/svcsim/demo_site.json"));
    // Loads the demo site into an empty store once, whichever programs on the folder
    // start at once: the others wait for the one seeding and keep what it stored.
    bool SeedEmptySite();
    // 1 the site is there, 0 the store is empty, -1 the store cannot be read.
    int SiteState();
    bool SiteSeeded() { return SiteState() > 0; }

    // Call log and forced results. Enter sets *forced to the code when the call is forced,
    // and *isForced (when given) to whether it is, so that a forced 0 is told apart.
    quint64 Enter(const char* name, const std::string& args, int* forced, bool* isForced = nullptr);
    int Leave(quint64 call, int result);

    // Settings: scope of a number; the stored records (JSON text) are kept in memory,
    // loaded from the store at open and kept current by every write, so reads never
    // wait for the store.
    QString ScopeFor(int number) const;
    // Logs out: no user, rights or cloud account.
    void ClearSession();
    // false when the settings could not be read from the store; otherwise json is the
    // stored text, empty when the number was never set.
    bool LoadSetting(const QString& scope, int number, QByteArray& json);
    bool SaveSetting(const QString& scope, int number, const QByteArray& json);
    // The record of a number for the current scope: 0 as stored (or the defaults when never
    // set); SVC_ERR_SETTINGS_DEFAULTS with the defaults when the stored record cannot be read
    // (for the language also a code the site does not offer); SVC_ERR_SECRET_UNREADABLE with
    // a sealed secret given empty; kStoreFailed (record untouched). Each fallback is logged
    // once per number; per-user numbers answer 0 with the fallback.
    int ReadSetting(int number, void* record);
    // Reads every stored setting and the site's capabilities into memory; false (and
    // the old copy dropped) on failure.
    bool LoadSettings();
    // Writes all rows (scope, number) -> json in one transaction.
    bool SaveSettings(const std::map<std::pair<QString, int>, QByteArray>& rows);
    std::map<std::pair<QString, int>, QByteArray> SettingsSnapshot(bool* loaded);

    // Set when the library is shut down: every later call fails (the object stays).
    std::atomic<bool> closed{false};

    SimStore store;
    // Channel lists as read while the store's change mark stood at mark, by query; guarded
    // by the store's mutex. A device tree asks for every kind of every device, often.
    struct ChannelLists {
        QByteArray mark;
        QHash<QString, std::pair<int, std::list<CChannelBean>>> lists;
    } channelLists;
    // Camera names by camera key, as read while the store's change mark stood at mark;
    // guarded by the store's mutex.
    struct CameraNames {
        QByteArray mark;
        QHash<long long, std::string> names;
    } cameraNames;
    SimNotifier notifier;
    SimClock clock;

    QString root;  // guarded by callMutex; read through Root()

    mutable QMutex sessionMutex;
    bool loggedIn = false;
    CUserBean user;               // strPassword: as typed at login, for a re-login; never checked
    std::string userHash;         // the account's stored hash: unlocking verifies against it
    // The account's name, level and rights as the session last read them from the store:
    // a change elsewhere is followed at the next call.
    std::string userAccess;
    // The session was ended because its account changed elsewhere: the next logout is its
    // logout (answers 0).
    bool sessionEnded = false;
    // Held while a session ends or follows its account, through its events: a caller that
    // finds the session ended or narrowed finds its work ended and the notices posted.
    QRecursiveMutex endMutex;
    std::string cloudAccount;     // the cloud account logged in to, if any
    std::set<int> rights;
    // Stored id lists of the session user's resource rights, by right number: exclusions
    // at levels 0 and 1, selections at level 2; a number without a list covers everything.
    std::map<int, std::set<long long>> resIds;
    std::map<int, bool> capabilityOverride;

    bool openUrls = true;         // tests switch off opening folders and pages (callMutex)

    mutable QMutex settingsMutex;
    bool settingsLoaded = false;
    std::map<std::pair<QString, int>, QByteArray> settings;
    std::set<int> capabilities;   // granted capabilities of the site (settingsMutex)
    std::set<std::pair<int, int>> settingsFallbacks;  // (number, result) logged (settingsMutex)

    // Guards the test-control state: the call log, forced results, root, openUrls.
    mutable QMutex callMutex;
    std::deque<SimCall> calls;    // a ring of the latest calls, filled while call logging is on
    quint64 callSerial = 0;
    struct Forced {
        int code;
        int times;  // -1 = every call
    };
    std::map<std::string, Forced> forced;
    std::map<std::string, int> latency;  // ms an operation sleeps before it runs
    // Counts the settings of each operation's latency; a change ends the sleeps under way.
    std::map<std::string, quint64> latencyCuts;
    QWaitCondition latencyChanged;

    // The last journal id looked at, the mark of the entry there (its writer and time), and
    // whether the journal is followed (after a login on this data folder; store mutex).
    long long journalSeen = 0;
    std::optional<qint64> journalSeenAt;
    bool journalFollowed = false;
    // The store and its schema version at which the journal was last found of this
    // build's shape (-1: not yet; store mutex).
    QString journalShapeOf;
    qint64 journalShapeAt = -1;

    // Last, so that it stops first.
    SimSessionWatch watch;
};

// Calls kept in the call log at most (the oldest go first).
const size_t kCallLogMax = SimControl::kCallLogCapacity;
bool SimCallLogging();
// The demo's alarm-plan templates and the fixture's alarm plans (inside SeedSite's transaction).
void SeedAlarmPlans(SimStore& store, const QJsonObject& site);
void SeedAlarmTasks(SimStore& store, const QJsonObject& site);
void SeedKeyboard(SimStore& store, const QJsonObject& site);
// How a video channel encodes one stream (0 main, 1 sub, 2 third), from its stored or
// demo encoding records; false when the channel has no such stream.
struct SimStreamFormat {
    int encode = 1;  // 0 MJPEG, 1 H.264, 2 H.265
    int width = 0;
    int height = 0;
    int fps = 25;
};
bool SimStreamEncoding(SimStore& store, CHN_ID chn, int stream, SimStreamFormat& out);
std::vector<CHN_ID> SimVideoChannelIds(SimStore& store);
// Key of a device's extra text: 0 when its alarms cannot be linked (no bit 14 on channel 0).
const char* const kDeviceAlarmsKey = "deviceAlarms";

// Door states and alarm-point kinds and states of the fixture's channels (inside
// SeedSite's transaction).
void SeedAccessPoints(SimStore& store, const QJsonObject& site);

// The stand-in behind the one CServiceManager, and its data folder.
CServiceManagerPrivate* SimPrivate();
QString SimControlRoot();

// Records one operation in the call log and answers forced results:
//   SimCallScope call(d, "Name", args);
//   if (call.Forced()) return call.Result();
//   ...
//   return call.Done(rc);
// Only the caller's operations count: one operation calling another on the same
// thread neither logs it nor takes a forced result or latency meant for the caller.
// Codes and argument texts several operation files share. The library is compiled in
// unity batches, so names at file scope are unique across its files.
const int kNoPermission = 2026;
const long long kBigIdBase = 1LL << 31; // first id of new records once big ids are on

inline std::string Utf8(const QVariant& v)
{
    return v.toString().toStdString();
}
inline QString Text(const std::string& s)
{
    return SimTextAsGiven(s);
}
// Comma-separated values for the call log.
inline std::string Args(std::initializer_list<long long> values)
{
    std::string out;
    for (long long v : values) {
        if (!out.empty())
            out += ',';
        out += std::to_string(v);
    }
    return out;
}
inline std::string Wnd(N_HWND wnd)
{
    return "wnd=" + std::to_string(reinterpret_cast<quintptr>(wnd));
}
// A stream number a stored view or sequence may name.
inline bool ValidStream(int stream)
{
    return stream == 0 || stream == 1 || stream == 2 || stream == 255;
}
// A channel status with which a channel plays.
inline bool Online(int status)
{
    return status == 0 || status == 2014 || status == 5095;
}

// Ids as stored in a text column: comma-separated, and back.
template <class Ids>
QString SimJoinIds(const Ids& ids)
{
    QStringList parts;
    for (long long id : ids)
        parts << QString::number(id);
    return parts.join(QLatin1Char(','));
}
inline std::list<long long> SimSplitIds(const QString& text)
{
    std::list<long long> ids;
    for (const QString& part : text.split(QLatin1Char(','), Qt::SkipEmptyParts))
        ids.push_back(part.toLongLong());
    return ids;
}

// The session's rights (sim_rights.cpp). HasRight: whether the session user (sessionMutex
// held) holds a right at all; Covers: on an id, which a negative id never is; level 0
// holds everything. Holds: the same, taking the lock, with the rights word a test pinned
// on the channel or device.
bool SimHasRight(const CServiceManagerPrivate* d, int right);
bool SimRightCovers(const CServiceManagerPrivate* d, int right, long long id);
bool SimHolds(CServiceManagerPrivate* d, int right);
bool SimHolds(CServiceManagerPrivate* d, int right, long long id);
// What the session may see, one rule for the trees, the lists, the choosers and the
// alarms (sessionMutex held): level 0 sees everything; a video channel is seen when its
// live-view or playback right covers it; a device, and its other channels, when one of its
// video channels is seen, or, having none, with either right. The video channels by device are read first
// (SimReadVideoChannels: all devices for -1), without the session lock.
using SimVideoChannels = std::map<long long, std::vector<long long>>;
SimVideoChannels SimReadVideoChannels(SimStore& store, long long device = -1);
bool SimSeesChannel(const CServiceManagerPrivate* d, long long channel);
bool SimSeesDevice(const CServiceManagerPrivate* d, long long device, const SimVideoChannels& video);
// A channel or device id: a video channel by its own rights, anything else by its device's;
// a negative id (or one of a negative device) is seen by no one but level 0.
bool SimSeesSource(const CServiceManagerPrivate* d, long long id, const SimVideoChannels& video);
// The refusal the operations' table gives the session for an operation (0: it runs);
// rule is set to its row (nullptr when it has none).
int SimRuleRefusal(CServiceManagerPrivate* d, const char* name, const SimOpRule** rule);

class SimCallScope
{
public:
    SimCallScope(CServiceManagerPrivate* d, const char* name, const std::string& args = std::string())
        : m_d(d)
    {
        // A call through an instance that was shut down fails as if forced.
        if (d->closed) {
            m_forced = kShutDown;
            m_isForced = true;
            ++Depth();
            return;
        }
        if (Depth()++ == 0) {
            m_index = d->Enter(name, args, &m_forced, &m_isForced);
            // A forced result comes first; then the table's session and right.
            const int refusal = SimRuleRefusal(d, name, &m_rule);
            if (!m_isForced && refusal) {
                m_forced = refusal;
                m_isForced = true;
                m_refused = true;
            }
            if (SimLogWrites(name)) {
                m_logName = name;
                QMutexLocker lock(&d->sessionMutex);
                if (d->loggedIn)
                    m_userAtStart = d->user.strName;
            }
        }
    }
    // The entry is written last, once the operation's own transactions and locks are gone:
    // a refusal inside a transaction that rolls back stays in the log.
    ~SimCallScope()
    {
        --Depth();
        if (m_logged)
            WriteLog();
    }
    SimCallScope(const SimCallScope&) = delete;
    SimCallScope& operator=(const SimCallScope&) = delete;
    // True when the call is forced or refused: the operation returns Result() at once.
    bool Forced() const { return m_isForced; }
    // The forced result or the refusal (0 for a refused operation that answers a value);
    // a refusal of the table is logged like any other result.
    int Result()
    {
        if (m_refused && !m_logName.empty()) {
            m_logged = true;
            m_rc = m_forced;
        }
        const int rc = m_d->Leave(m_index, m_forced);
        return m_refused && m_rule->answer == SimAnswer::Value ? 0 : rc;
    }
    // Ends the call with its result; an operation of the log's table writes its entry.
    int Done(int rc)
    {
        if (!m_logName.empty()) {
            m_logged = !m_noEntry;
            m_rc = m_logRc ? m_logRc : rc;
        }
        return m_d->Leave(m_index, rc);
    }
    // The outcome the entry records when it differs from the answer (a start refused by
    // an event after answering 0).
    void LogAs(int rc) { m_logRc = rc; }
    // This call writes no entry (a pane's retry of a start already logged).
    void NoEntry() { m_noEntry = true; }
    // What the operation's log entry names (its channel, device or names); set before
    // the first refusal an entry should name it in.
    SimLogSubject& Log() { return m_log; }
    // For an operation whose right is held per channel or device: the refusal when the
    // session lacks it on that channel or device, else 0.
    int Denied(long long resource) const
    {
        if (!m_rule || m_rule->right == SimRight::None || m_rule->scope == SimScope::Whole)
            return 0;
        // A device right named by one of the device's channels: the device.
        if (m_rule->scope == SimScope::Device)
            resource &= 0xFFFFFFFFLL;
        return SimHolds(m_d, m_rule->right, resource) ? 0 : m_rule->refusal;
    }

private:
    // Constructed first, gone last: the entry written at the end is within the call's bound.
    SimStoreCall m_storeCall;

    void WriteLog()
    {
        const std::string name = m_log.variant.empty() ? m_logName : m_logName + "@" + m_log.variant;
        if (const SimLogRow* row = SimLogRowOf(name))
            SimWriteLogEntry(m_d, *row, m_log, m_userAtStart, m_rc);
    }

    static int& Depth()
    {
        static thread_local int depth = 0;
        return depth;
    }

    CServiceManagerPrivate* m_d;
    const SimOpRule* m_rule = nullptr;
    quint64 m_index = 0;
    int m_forced = 0;
    bool m_isForced = false;
    std::string m_logName;      // set while the call is one the log records
    bool m_logged = false;      // Done came: the entry is written at the end
    int m_rc = 0;
    std::string m_userAtStart;
    SimLogSubject m_log;
    bool m_refused = false;
    int m_logRc = 0;
    bool m_noEntry = false;
};

// Follows the session's account as the store holds it now (another program may have
// changed it): new rights apply; a deleted account or a password changed elsewhere ends
// the session with event 8/51. Call without the session lock.
void SimFollowAccount(CServiceManagerPrivate* d);
// Stops the running downloads of the channels pick picks, every one without pick (state 2,
// no file kept, nResult the reason): the session's end, or the right to download withdrawn.
void SimStopDownloads(CServiceManagerPrivate* d, int reason,
                      const std::function<bool(long long channel)>& pick = nullptr);
// Ends the players of the windows pick picks (by channel, -1 for a file, and play type),
// every one without pick: no picture after this, each window hears 13/62, then 13/63 with
// code; a live window ended for its right (2026) stays a refused live request.
void SimEndPanes(CServiceManagerPrivate* d, const std::function<bool(CHN_ID chn, int playType)>& pick, int code);
// Ends the running two-way audio and broadcast whose channel pick picks, both without
// pick, with the voice notice (and 1/39 for the broadcast).
void SimEndVoice(const std::function<bool(int right, CHN_ID chn)>& pick = nullptr);

// SimControl::ResetSite for a folder whose store already holds the demo site (copied),
// or one seeded now and kept for the next fresh site (keep).
bool SimResetSite(bool copied, bool keep);
// Checks the fixture's cloud account (5013 when wrong) and makes it the logged-in one.
int SimCloudAccountLogin(CServiceManagerPrivate* d, const std::string& user, const std::string& password);
// Condition on a device id column: the devices of the site's lists and trees, that is
// every device but the cloud devices not under local management.
#define SIM_LISTED_DEVICE(column) column " NOT IN (SELECT dev FROM cloud_devices WHERE managed = 0)"
// A device added (0), deleted (1) or modified (2, with 0/2) as 0/34, in the change's open
// transaction; subject: SimDeviceSubject, read before a delete.
void SimPostDeviceUpdate(CServiceManagerPrivate* d, SimTransaction& tx, long long device, int update,
                         const std::vector<long long>& subject);
// 0/35 after device changes, about the changed devices' subjects.
void SimPostDevicesChanged(CServiceManagerPrivate* d, SimTransaction& tx, const std::vector<long long>& subject);

// Loads the fixture's favourites root and folders (inside SeedSite's transaction).
void SeedFavourites(SimStore& store, const QJsonObject& site);

// A channel that goes offline ends its live video: every window playing it live stops
// and reports the offline code (event 13/63).
void SimChannelStatusChanged(CServiceManagerPrivate* d, long long channel, int status);
// Starts encoding the synthetic clips in the background (a site's start).
void SimPrepareClips(CServiceManagerPrivate* d);
// Pinned stream figures (ops_stream_pins.cpp): forgotten at ResetSite.
void SimClearStreamPins();
void SimPinStatistics(N_HWND wnd, int bitRate, int frameRate, int loss, int width, int height);
void SimUnpinStatistics(N_HWND wnd);
// The figures pinned for a window, when there are any.
bool SimPinnedStatistics(N_HWND wnd, CStreamStatBean& stat);
bool SimPinnedPictureSize(N_HWND wnd, int& width, int& height);
// A reset of the window's loss (ops_grid.cpp) zeroes what its player reports.
class MediaPlayer;
void SimApplyLossReset(N_HWND wnd, const std::shared_ptr<MediaPlayer>& player, CStreamStatBean& stat);
// Counts a voice change and tells the voice observers; call without holding a lock.
void SimNotifyVoice();


// Pane actions (ops_pane_actions.cpp): forgotten at ResetSite; the talk channel a video
// channel's record carries; fisheye cameras; talk and broadcast of the voice state.
void SimClearPaneActions();
void SimFillTalkChannel(CChannelBean& channel);
bool SimIsFisheye(CHN_ID chn);
void SimFillVoiceState(CVoiceStateInfo& state);
// A channel's new status for the running broadcast: going offline sets its result to
// 2020 and raises 1/37 (w1 the channel, w2 1); back online sets it to 0.
void SimBroadcastChannelStatus(long long channel, int status);

// Pane view state (ops_pane_view.cpp): forgotten at ResetSite with the render modes;
// the zoom and 3D flags a window's play status reports; a stop ends zoom and 3D.
void SimClearPaneView();
void SimClearRenderModes();
void SimFillViewStatus(N_HWND wnd, CPlayStatusBean& status);
void SimViewStopped(N_HWND wnd);

// Alarm sub-types: the ids the library knows, whether one was removed, and the demo's
// groups and sub-types back.
void SimKnownSubTypes(std::list<long long>& ids);
bool SimSubTypeRemoved(long long subType);
void SimResetAlarmGroups();
void SimClearRefreshes();
// Device restarts and clocks (ops_dev_maintenance.cpp): running restarts and the restart
// delay are forgotten at ResetSite; the rights word of a device's channel-0 record.
void SimClearReboots();
unsigned int SimDeviceRights(CServiceManagerPrivate* d, long long device);
void SimClearQueuedVideoData();
// The speed and recorded-patrol support a channel's record carries (ops_ptz_head.cpp).
void SimFillPtzChannel(CChannelBean& channel);
// Playback traits of channels (ops_playback_channels.cpp): the fixture's motion-search
// and frame-step channels, kept in the channel's extra column and read back into its record.
void SeedPlaybackChannels(SimStore& store, const QJsonObject& site);
void SimReadPlaybackTraits(const QString& extra, CChannelBean& channel);
// People counting (ops_traffic.cpp): the fixture's counting channels, kept in the
// channel's extra column; running searches, forgotten at ResetSite.
void SeedCountingChannels(SimStore& store, const QJsonObject& site);
void SimReadCountingTrait(const QString& extra, CChannelBean& channel);
void SeedBellKinds(SimStore& store, const QJsonObject& site);
void SimReadBellKind(const QString& extra, CChannelBean& channel);
void SimClearTraffic();
// After a login: when SVCSIM_LINK_LIVE lists channel ids (comma-separated), one alarm
// linking them is raised every 2 s, 30 times (event 4/42, same alarm id), for runs of
// the real program (ops_alarm.cpp).
void SimStartEnvLinkLive();

// The operation log (ops_log.cpp): the demo's entries over the 30 days before now (inside
// SeedSite's transaction); the kept log query is dropped at logout.
void SeedOpLog(SimStore& store, const QJsonObject& site, int now);
void SeedSchedules(SimStore& store, const QJsonObject& site);
// Raises 25/86 while a session is logged in: after each login and each attach to group 25.
void SimVehicleTasksLoadTrigger(CServiceManagerPrivate* d);
void SimClearLogQuery();
// Drops the entries older than the retention of settings 102 (sim clock) and raises 26/32
// when any went (unless raiseOnPurge is false), or always with raise (an imported
// configuration); false on a store failure.
bool SimApplyLogRetention(CServiceManagerPrivate* d, bool raise, bool raiseOnPurge = true);
// Item failures SimControl::FailItems set, by operation: the code for an id (or a start
// position), false when the id runs; forgotten by ClearForced.
bool SimItemFails(const std::string& operation, long long id, int* code);
// One batch operation's items, inside the caller's open transaction: an item FailItems
// names gets its code, one `exists` denies gets 8, the others go through `apply` and get 0.
// The ids applied, in item order.
std::list<long long> SimRunBatch(const std::string& operation, std::list<CBatchTaskResult>& items,
    const std::function<bool(long long)>& exists, const std::function<void(long long)>& apply);
void SimClearItemFailures();
// The picture folder under a data folder (ops_pictures.cpp), made when missing; ends with "/".
QString SimPictureFolder(const QString& root);
// Marks a stored alarm on every hot spot placing its source channel, in the alarm's
// transaction; raises 9/54 when one does.
void SimEmapAlarmRaised(CServiceManagerPrivate* d, SimTransaction& tx, const CAlarmBean& alarm);

// Alarms of the site, for every program on the data folder (ops_alarm_follow.cpp).
// Raise: stores the alarm with its journal entry, tells this program's alarm observers
// and marks the e-map.
bool SimRaiseAlarm(CServiceManagerPrivate* d, CAlarmBean& alarm);

// Events of the site, for every program on the data folder (sim_site_events.cpp). An
// event about the site's configuration or state is journalled in the store, in the
// change's own transaction tx, and told to this program's observers once that commits;
// the other programs' session watches tell theirs.
namespace SimSubject {
const int None = 0;
const int Channels = 1;  // ids: channels, or a device without channels (live view right)
const int Alarm = 2;     // ids: the alarm's source; w1 the alarm id (alarm observers)
const int Wall = 3;      // ids: walls (wall configuration or operation right)
const int FaceLib = 4;   // ids: face libraries (face live or records right)
const int Doors = 5;     // ids: doors (door right)
const int AlarmPoints = 6;  // ids: zones and partitions (bypass or arming right)
const int Last = AlarmPoints;
}  // namespace SimSubject
// Payload kinds an event's w1 points to: none, std::list<long long> of data, or the wall
// event items (data in pairs: id, wall).
namespace SimPayload {
const int None = 0;
const int Ids = 1;
const int WallItems = 2;
}  // namespace SimPayload
struct SimSiteEvent {
    SvcEntryKind kind = SvcEntryKind::Event;
    int group = 0;  // of an event
    CEventBean event;
    int subject = SimSubject::None;
    std::vector<long long> ids;
    int payload = SimPayload::None;
    std::vector<long long> data;
};
void SimPostSiteEvent(CServiceManagerPrivate* d, SimTransaction& tx, const SimSiteEvent& event);
// The short form: an event without payload about ids (none: the whole site).
void SimPostSiteEvent(CServiceManagerPrivate* d, SimTransaction& tx, int group, const CEventBean& event,
                      int subject = SimSubject::None, std::vector<long long> ids = {});
// The panes and broadcast of a channel that went to a status, here or in another program.
void SimChannelWentTo(CServiceManagerPrivate* d, long long channel, int status);
// A device's subject ids: its channels, or the device when it has none (store lock held).
std::vector<long long> SimDeviceSubject(SimStore& store, long long device);
// At a login: the events journalled from now on are the session's.
void SimFollowSiteEventsFrom(CServiceManagerPrivate* d);
// The session watch's turn: the entries other programs journalled since the last turn go
// to this program's observers, each once, those the session may see; rows this build does
// not know are skipped. After a gap (the journal pruned past the last one seen, its ids
// gone back or jumping, more new entries than it keeps) one list-changed event per group
// instead.
void SimFollowSiteEvents(CServiceManagerPrivate* d);
// Whether the session (sessionMutex held) may see an alarm of a source (SimSeesSource).
bool SimSeesAlarmSource(const CServiceManagerPrivate* d, long long source, const SimVideoChannels& video);

class CServiceManager;
// Channel rights bit of device configuration (image, encoding and OSD writes).
const unsigned int kSimRightDeviceConfig = 1u << 15;

