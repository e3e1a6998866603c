/*
 * Opens, seeds and retires the simulated service, and answers its settings, configuration files,
 * event attachments and log calls. CServiceManager is the public side; its state lives in the
 * CServiceManagerPrivate behind d. OpenRoot points log, key and store at a data folder, seeds an
 * empty store and loads the settings into a copy in memory, which reads use and SaveSettings
 * updates after its commit. Most public calls open a SimCallScope, return a forced result if there
 * is one, check, work and finish through Done. Calls, session and settings each have their own
 * mutex.
 */
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutex>
#include <QStandardPaths>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>
#include <QDateTime>
#include <QDeadlineTimer>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <utility>

#include "media_engine.h"

#include "service_private.h"
#include "sim_control.h"
#include "sim_crypto.h"
#include "sim_files.h"
#include "sim_log.h"
#include "sim_settings.h"
#include "sim_site_template.h"
#include "sim_walls.h"
#include "svc_common_util.h"
#include "svc_events.h"
#include "svc_manager.h"
#include "svc_startup.h"

namespace {

// Guards the pointer, not the object behind it. GetInstance holds it while the object is built, so
// nothing the constructor runs may call GetInstance or SimPrivate: the mutex is not recursive.
QMutex g_instanceMutex;
CServiceManager* g_instance = nullptr;
// Apart from g_instanceMutex because DefaultRoot runs in the constructor, while GetInstance
// already holds that one.
QMutex g_rootMutex;
QString g_rootOverride;  // guarded by g_rootMutex
// Off while StartFresh opens its folder: ResetSite seeds the store right after.
std::atomic<bool> g_seedOnOpen{true};
// How long a start waits for another program seeding the same empty folder.
const int kSeedWaitMs = 120000;
QMutex g_deleteMutex;     // one DelInstance at a time
std::atomic<bool> g_callLogging{false};

// Path below the data folder. ImportSysConfig writes the file and TakeImportCfgEffect applies it.
const char* const kStagedConfig = "/import/staged-config.zip";

// The answer holds for the moment of the call only; the session may end as soon as the lock is
// released.
bool SimLoggedIn(CServiceManagerPrivate* d)
{
    QMutexLocker lock(&d->sessionMutex);
    return d->loggedIn;
}

}  // namespace

// Q_INIT_RESOURCE must stand outside any namespace.
static void InitResources() { Q_INIT_RESOURCE(service_sim); }

// ---------------------------------------------------------------- private state

CServiceManagerPrivate::CServiceManagerPrivate()
{
    // The folder is opened, and an empty one seeded, within the first GetInstance, which can
    // therefore take a while.
    OpenRoot(DefaultRoot());
    // SVCSIM_FORCE="Operation:code[:times],..." forces results in a program under test.
    const QStringList items = QString::fromLocal8Bit(qgetenv("SVCSIM_FORCE")).split(',', Qt::SkipEmptyParts);
    // "PtzSetGuard:7:2" forces result 7 on two calls. Without a count the entry gets -1, which
    // Enter does not count down, so it stays. An item without a code is skipped.
    for (const QString& item : items) {
        const QStringList parts = item.split(':');
        if (parts.size() >= 2)
            forced[parts[0].toStdString()] = {parts[1].toInt(), parts.size() > 2 ? parts[2].toInt() : -1};
    }
    // The keyboard's update follows a device's list and status events and the decoders' and walls' lists.
    notifier.SetKeyboardKind([this](int group, const CEventBean& event) -> long long {
        if (group == SvcEvent::Devices::kGroup && (event.nType == SvcEvent::Devices::kStatus || event.nType == SvcEvent::Devices::kDeviceList))
            return SimKeyboardKind(this, event.w1);
        if ((group == SvcEvent::Decoders::kGroup && event.nType == SvcEvent::Decoders::kChanged)
            || (group == SvcEvent::Walls::kGroup && event.nType == SvcEvent::Walls::kWalls))
            return 32768;
        return -1;
    });
}

// The folder set by SetDataRoot wins, then SVCSIM_HOME, then the user's data location. An empty
// SVCSIM_HOME counts as unset.
QString CServiceManagerPrivate::DefaultRoot()
{
    {
        QMutexLocker lock(&g_rootMutex);
        if (!g_rootOverride.isEmpty())
            return g_rootOverride;
    }
    const QByteArray env = qgetenv("SVCSIM_HOME");
    if (!env.isEmpty())
        return QString::fromLocal8Bit(env);
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/halvern-svc");
}

// Moves the service to a data folder, at construction and again when SetDataRoot finds a live
// instance. The order matters: the folder exists and is closed to others before log, key and store
// are placed in it, the key file is set before the store is first queried, and the settings come
// last because they are read from the store.
void CServiceManagerPrivate::OpenRoot(const QString& path)
{
    const QString clean = QDir::cleanPath(path);
    {
        QMutexLocker lock(&callMutex);
        root = clean;
    }
    {
        // What was seen of another folder's journal says nothing of this one's.
        QMutexLocker storeLock(&store.Mutex());
        journalFollowed = false;
    }
    SimFiles::KeepFolder(QString());
    const bool made = SimFiles::MakePrivateDir(clean);
    if (made)
        SimFiles::KeepFolder(clean);
    // A folder made earlier, by hand or under another umask, is closed to others.
    const int wasOpen = made ? SimFiles::CloseToOthers(clean) : 0;
    // Set before the messages below, so they are directed at this folder's log and not at the
    // former one's.
    SimLog::SetFile(clean + QStringLiteral("/log/service.log"));
    if (!made)
        SimLog::Internal(3, QStringLiteral("Data folder [%1] cannot be made").arg(clean));
    // The old mode is printed as four octal digits, such as 0755.
    if (wasOpen)
        SimLog::Internal(3,
            QStringLiteral("Data folder [%1] was open to others (%2); now 0700")
                .arg(clean)
                .arg(wasOpen, 4, 8, QLatin1Char('0')));
    SimCrypto::SetKeyFile(clean + QStringLiteral("/secret.key"));
    store.SetPath(clean + QStringLiteral("/store.sqlite"));
    // Seed only a store that answers and is empty: a store that cannot be read now
    // (locked, damaged) keeps everything it holds.
    const int state = SiteState();
    if (state == 0 && g_seedOnOpen)
        SeedEmptySite();
    if (state < 0) {
        // One wait on a locked store is enough here; StartupService tries again.
        SimLog::Internal(3, QStringLiteral("Store [%1] cannot be read; nothing is changed").arg(store.Path()));
        // An empty copy marked as not loaded makes LoadSetting fail until a later LoadSettings
        // succeeds. Without the mark each setting would look merely unset and its defaults would
        // pass for stored values.
        QMutexLocker lock(&settingsMutex);
        settingsLoaded = false;
        settings.clear();
        capabilities.clear();
        return;
    }
    LoadSettings();
    SimPrepareClips(this);
}

QString CServiceManagerPrivate::Root() const
{
    QMutexLocker lock(&callMutex);
    return root;
}

// Gives 1 for a store that holds a site, 0 for an empty one and -1 when the query has no answer.
// Callers must keep 0 and -1 apart: seeding deletes whole tables, so only 0 may lead to it.
int CServiceManagerPrivate::SiteState()
{
    const QVariant count = store.Value(QStringLiteral("SELECT COUNT(*) FROM site"));
    if (!count.isValid())
        return -1;
    return count.toInt() > 0 ? 1 : 0;
}

// Fills an empty store with the demo site, or accepts the site another program put there
// meanwhile. False means that the store could not be opened for writing, read, seeded or
// committed, or that the other program's settings could not be loaded.
bool CServiceManagerPrivate::SeedEmptySite()
{
    // Seeding holds the write lock for longer than a write waits; the programs starting
    // beside the one seeding wait for all of it.
    SimStore::AtMoment(SimStoreMoment::BeforeSeeding);
    SimTransaction tx(store, kSeedWaitMs);
    if (!tx.IsOpen())
        return false;
    // Asked again inside the transaction, because the caller's answer may be old. Of two programs
    // starting on one empty folder, the second waits, finds 1 here and leaves the first one's site
    // alone.
    const int state = SiteState();
    if (state < 0 || (state == 0 && !SeedSite()))
        return false;
    if (!tx.Commit())
        return false;
    // SeedSite has loaded the settings it wrote; those of a site seeded by another program still
    // have to be read.
    return state > 0 ? LoadSettings() : true;
}

// Replaces the stored site with the fixture's in one transaction. Changes made to the demo site
// are lost, which is why SeedEmptySite calls it only for an empty store. The single inserts are
// not checked one by one, as Commit answers for them together.
bool CServiceManagerPrivate::SeedSite(const QString& fixtureFile)
{
    // Must come before the ":/svcsim" files are opened: Qt does not register resources by itself
    // when they are linked from a static library.
    InitResources();
    QFile fixture(fixtureFile);
    if (!fixture.open(QIODevice::ReadOnly)) {
        SimLog::Internal(3, QStringLiteral("Demo site fixture missing"));
        return false;
    }
    const QJsonObject site = QJsonDocument::fromJson(fixture.readAll()).object();

    const QString dataRoot = Root();
    SimTransaction tx(store);
    if (!tx.IsOpen())
        return false;
    // A fixture without accounts keeps the accounts stored (a test site's demo accounts).
    const bool accounts = site.contains(QLatin1String("users"));
    // The old rows go first, so the fixture's ids cannot clash with them. SQL cannot bind a table
    // name as a parameter, so it is put into the text; the names come from this fixed list alone.
    for (const char* table : {"site", "users", "capabilities", "settings", "orgs", "devices", "channels", "chn_image"})
        if (accounts || std::strcmp(table, "users") != 0)
            store.Exec(QStringLiteral("DELETE FROM %1").arg(QLatin1String(table)));

    const QJsonObject siteInfo = site["site"].toObject();
    // The site table keeps one text per key: lists and objects go in as compact JSON, numbers as
    // decimal text. These rows are also what SiteState counts to tell a seeded store from an empty
    // one.
    store.Exec(QStringLiteral("INSERT INTO site (key, value) VALUES (?, ?)"),
               {QStringLiteral("addresses"), QString::fromUtf8(QJsonDocument(siteInfo["addresses"].toArray()).toJson(
                                                  QJsonDocument::Compact))});
    store.Exec(QStringLiteral("INSERT INTO site (key, value) VALUES (?, ?)"),
               {QStringLiteral("port"), QString::number(siteInfo["port"].toInt())});
    store.Exec(QStringLiteral("INSERT INTO site (key, value) VALUES (?, ?)"),
               {QStringLiteral("name"), siteInfo["name"].toString()});
    store.Exec(QStringLiteral("INSERT INTO site (key, value) VALUES (?, ?)"),
               {QStringLiteral("cloud"),
                QString::fromUtf8(QJsonDocument(site["cloud"].toObject()).toJson(QJsonDocument::Compact))});
    store.Exec(QStringLiteral("INSERT INTO site (key, value) VALUES (?, ?)"),
               {QStringLiteral("favouritesRoot"), QString::number(site["favouritesRoot"].toInt())});

    for (const QJsonValue& v : site["users"].toArray()) {
        const QJsonObject u = v.toObject();
        // A user's rights share one column, joined by commas: 3 and 32 are stored as "3,32".
        QStringList rights;
        for (const QJsonValue& r : u["rights"].toArray())
            rights << QString::number(r.toInt());
        store.Exec(QStringLiteral("INSERT INTO users (id, name, pwhash, level, rights) VALUES (?, ?, ?, ?, ?)"),
                   {u["id"].toInt(), u["name"].toString(), u["pwhash"].toString(), u["level"].toInt(),
                    rights.join(',')});
    }
    for (const QJsonValue& v : site["capabilities"].toArray())
        store.Exec(QStringLiteral("INSERT INTO capabilities (num, granted) VALUES (?, 1)"), {v.toInt()});

    // Keeps the fixture's order, counted from 0 across all orgs and not anew under each parent.
    int order = 0;
    for (const QJsonValue& v : site["orgs"].toArray()) {
        const QJsonObject o = v.toObject();
        store.Exec(QStringLiteral("INSERT INTO orgs (id, parent, name, kind, ord) VALUES (?, ?, ?, ?, ?)"),
                   {o["id"].toInt(), o["parent"].toInt(), o["name"].toString(), o["kind"].toInt(), order++});
    }

    for (const QJsonValue& v : site["devices"].toArray()) {
        const QJsonObject dev = v.toObject();
        const int devId = dev["id"].toInt();
        // A device without a code gets D and its id, so device 7 becomes D7. Only a missing key
        // counts; an empty code in the fixture is kept.
        const QString code = dev.contains("code") ? dev["code"].toString() : QStringLiteral("D%1").arg(devId);
        store.Exec(QStringLiteral("INSERT INTO devices (id, org, name, category, type, status, code, address, port)"
                                  " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                   {devId, dev["org"].toInt(), dev["name"].toString(), dev["category"].toInt(), dev["type"].toInt(),
                    dev["status"].toInt(), code, dev["address"].toString(), dev["port"].toInt()});
        // Channels are numbered from 1 across every kind of the device.
        int number = 0;
        // number runs on through the groups while i starts again in each. With groups of 4 and 2
        // channels the second group gets numbers 5 and 6, but its names end in CH01 and CH02.
        for (const QJsonValue& g : dev["channels"].toArray()) {
            const QJsonObject group = g.toObject();
            const QJsonArray statuses = group["statuses"].toArray();
            const QJsonArray ptz = group["ptz"].toArray();
            for (int i = 0; i < group["count"].toInt(); ++i) {
                ++number;
                // A single status serves the whole group, while a longer list is read channel by
                // channel, with 0 past its end. For three channels, [1] gives 1, 1, 1 and [1, 2]
                // gives 1, 2, 0. The qMin keeps the index inside the list.
                int status = statuses.isEmpty() ? 0 : statuses[qMin(i, statuses.size() - 1)].toInt();
                if (statuses.size() > 1 && i >= statuses.size())
                    status = 0;
                qint64 capability = group["cap"].toInt();
                // The fixture lists channels by their place in the group, from 1, hence i + 1: ptz
                // [1, 3] sets the bit on the first and third channel.
                if (ptz.contains(i + 1))
                    capability |= 0x8;
                // "ptzFlag": the record's PTZ flag without the PTZ capability bit.
                if (group["ptzFlag"].toArray().contains(i + 1))
                    capability |= kCapPtzFlagOnly;
                store.Exec(QStringLiteral("INSERT INTO channels (id, dev, number, name, kind, status, capability)"
                                          " VALUES (?, ?, ?, ?, ?, ?, ?)"),
                           {MakeChnId(devId, number), devId, number,
                            QStringLiteral("%1-CH%2").arg(dev["name"].toString()).arg(i + 1, 2, 10, QLatin1Char('0')),
                            group["kind"].toInt(), status, capability});
            }
        }
    }

    SeedOrgExtras(store, site);
    SeedWalls(store, site, clock.Now());
    SeedAlarms(store, clock.Now());
    SeedAlarmInputs(store, site);
    SeedAlarmPlans(store, site);
    SeedAlarmTasks(store, site);
    SeedKeyboard(store, site);
    SeedEncoding(store);
    SeedOsd(store, site);
    SeedAlarmLinks(store, site);
    // Returning here skips Commit, so none of the rows written above is committed.
    if (!SeedEmap(store, site, dataRoot))
        return false;
    SeedCloud(store, site, clock.Now());
    SeedOpLog(store, site, clock.Now());
    SeedFace(store, site, clock.Now());
    SeedAccessControl(store, clock.Now());
    SeedSchedules(store, site);
    SeedVehicleTasks(store, clock.Now());
    SeedVehicleRecords(store, site, clock.Now());

    // Stored as the fixture's own JSON, without SimSettings::Encode. SetSysConfig and
    // ResetSysConfig both refuse this number.
    const QJsonObject customized = site["customized"].toObject();
    store.Exec(QStringLiteral("INSERT INTO settings (scope, number, value) VALUES ('', ?, ?)"),
               {static_cast<int>(SYS_CFG_CUSTOMIZED),
                QString::fromUtf8(QJsonDocument(customized).toJson(QJsonDocument::Compact))});
    // Encode takes the record as an untyped pointer, so the variable must have the type that
    // belongs to the number: for the language a std::string, as ReadSetting also assumes.
    std::string language = site["language"].toString().toStdString();
    QByteArray languageJson;
    SimSettings::Encode(SYS_CFG_LANGUAGE, &language, languageJson);
    store.Exec(QStringLiteral("INSERT INTO settings (scope, number, value) VALUES ('', ?, ?)"),
               {static_cast<int>(SYS_CFG_LANGUAGE), QString::fromUtf8(languageJson)});

    // The default alarm sound must be a playable file.
    const QString sound = dataRoot + QStringLiteral("/sound/alarm.wav");
    // Copied out before Commit, so a sound that cannot be read or written stops the seeding and no
    // site is committed without it.
    QFile wav(QStringLiteral(":/svcsim/alarm.wav"));
    if (!SimFiles::MakePrivateDir(QFileInfo(sound).absolutePath()) || !wav.open(QIODevice::ReadOnly)
        || !SimFiles::WritePrivateFile(sound, wav.readAll(), true)) {
        SimLog::Internal(3, QStringLiteral("Alarm sound [%1] cannot be written").arg(sound));
        return false;
    }

    // Commit fails when any statement above failed; the store then stays as it was.
    if (!tx.Commit()) {
        SimLog::Internal(3, QStringLiteral("Loading the demo site into [%1] failed").arg(store.Path()));
        return false;
    }
    // Replaces the copy in memory, which may still hold the settings of the site just deleted.
    LoadSettings();
    return true;
}

bool SimCallLogging() { return g_callLogging.load(); }

// Start of a call: logs it when call logging is on, looks up a forced result and waits out a
// latency set for the name. Returns the serial of the log entry, or 0 with logging off, which
// tells Leave that there is nothing to fill in. isForced is needed beside the code, because a
// forced result may itself be 0.
quint64 CServiceManagerPrivate::Enter(const char* name, const std::string& args, int* forcedCode, bool* isForced)
{
    quint64 serial = 0;
    int delayMs = 0;
    {
        QMutexLocker lock(&callMutex);
        if (SimCallLogging()) {
            SimCall call;
            call.serial = serial = ++callSerial;
            call.name = name;
            call.args = args;
            call.thread = QThread::currentThreadId();
            call.time = QDateTime::currentMSecsSinceEpoch();
            calls.push_back(std::move(call));
            // The log is a ring: the oldest entries make room, even if their calls are still
            // running.
            while (calls.size() > kCallLogMax)
                calls.pop_front();
        }
        *forcedCode = 0;
        if (isForced)
            *isForced = false;
        // A count above 0 goes down with each use and the entry leaves with the last one. With 2,
        // the first call leaves 1 and the second removes it; a count of 0 or less does not run
        // out.
        auto it = forced.find(name);
        if (it != forced.end()) {
            *forcedCode = it->second.code;
            if (isForced)
                *isForced = true;
            if (it->second.times > 0 && --it->second.times == 0)
                forced.erase(it);
        }
        auto slow = latency.find(name);
        if (slow != latency.end())
            delayMs = slow->second;
    }
    // A slowed operation sleeps in the caller's thread, holding no lock, until its
    // latency ends or is set anew.
    if (delayMs > 0) {
        QMutexLocker lock(&callMutex);
        // A changed counter means that the latency of this name was set anew, which ends the
        // sleep. The loop tests it after each wake, since a wake may be spurious or meant for
        // another operation. The wait gives up callMutex while it sleeps, so other calls go on.
        const quint64 cut = latencyCuts[name];
        const QDeadlineTimer until(delayMs);
        while (latencyCuts[name] == cut && !until.hasExpired())
            latencyChanged.wait(&callMutex, until);
    }
    return serial;
}

// Writes the result into the call's log entry and hands it back unchanged, so a caller can return
// it in one step.
int CServiceManagerPrivate::Leave(quint64 call, int result)
{
    if (call == 0)
        return result;
    QMutexLocker lock(&callMutex);
    // The entry may be gone (ClearCalls, or pushed out of the ring) while the call ran.
    for (auto it = calls.rbegin(); it != calls.rend(); ++it) {
        if (it->serial == call) {
            it->result = result;
            break;
        }
        // Serials rise towards the end of the ring, so meeting a smaller one proves the entry
        // gone: in search of 7, the loop ends at 6.
        if (it->serial < call)
            break;
    }
    return result;
}

// Ends the session by resetting its fields under one lock, so a reader holding sessionMutex cannot
// see the flag of one session with the rights of another.
void CServiceManagerPrivate::ClearSession()
{
    QMutexLocker lock(&sessionMutex);
    loggedIn = false;
    user = CUserBean();
    userHash.clear();
    userAccess.clear();
    sessionEnded = false;
    cloudAccount.clear();
    rights.clear();
    resIds.clear();
    // Released by hand so that SimClearLogQuery runs without sessionMutex and cannot nest its own
    // locks under it.
    lock.unlock();
    SimClearLogQuery();
}

// The scope under which a setting is stored: empty for the install's settings, the user's own for
// per-user ones. With nobody logged in, a per-user number falls back to the empty scope, so it
// reads the shared row.
QString CServiceManagerPrivate::ScopeFor(int number) const
{
    if (!SimSettings::PerUser(number))
        return QString();
    QMutexLocker lock(&sessionMutex);
    if (!loggedIn)
        return QString();
    return SimUserScope(user.lId);
}

// False means that the settings were not loaded from the store. True with empty json means that no
// row exists, and the defaults apply; callers must not mix up the two.
bool CServiceManagerPrivate::LoadSetting(const QString& scope, int number, QByteArray& json)
{
    QMutexLocker lock(&settingsMutex);
    if (!settingsLoaded)
        return false;
    auto it = settings.find({scope, number});
    json = it == settings.end() ? QByteArray() : it->second;
    return true;
}

bool CServiceManagerPrivate::SaveSetting(const QString& scope, int number, const QByteArray& json)
{
    return SaveSettings({{{scope, number}, json}});
}

// Writes all rows or none. The copy in memory changes only after the commit, so it does not show a
// value the store refused. Locks are taken in the order store, then settingsMutex, as in
// LoadSettings; the reverse order elsewhere could deadlock.
bool CServiceManagerPrivate::SaveSettings(const std::map<std::pair<QString, int>, QByteArray>& rows)
{
    SimTransaction tx(store);
    if (!tx.IsOpen())
        return false;
    for (const auto& row : rows) {
        // Leaving early skips both the commit and the update in memory, so the two still agree.
        if (!store.Exec(QStringLiteral("INSERT OR REPLACE INTO settings (scope, number, value) VALUES (?, ?, ?)"),
                        {row.first.first, row.first.second, QString::fromUtf8(row.second)}))
            return false;
    }
    if (!tx.Commit())
        return false;
    // Still under the store lock: writers update the copy in their commit order.
    QMutexLocker lock(&settingsMutex);
    for (const auto& row : rows)
        settings[row.first] = row.second;
    return true;
}

// Reads settings and granted capabilities into local containers and swaps them in together once
// the reading has succeeded. A failure empties both and marks them as not loaded, so old values of
// another folder are not served.
bool CServiceManagerPrivate::LoadSettings()
{
    // Held from the query to the swap. Otherwise a SaveSettings could commit in between, and the
    // older rows read here would overwrite its value in memory.
    QMutexLocker storeLock(&store.Mutex());
    std::map<std::pair<QString, int>, QByteArray> rows;
    QSqlQuery q;
    bool ok = store.Exec(QStringLiteral("SELECT scope, number, value FROM settings"), {}, &q);
    while (ok && q.next())
        rows[{q.value(0).toString(), q.value(1).toInt()}] = q.value(2).toString().toUtf8();
    // next returns false after the last row and also on an error, so a read that broke off has to
    // be told from a complete one.
    if (ok && q.lastError().isValid())
        ok = false;
    std::set<int> granted;
    QSqlQuery caps;
    ok = ok && store.Exec(QStringLiteral("SELECT num FROM capabilities WHERE granted != 0"), {}, &caps);
    while (ok && caps.next())
        granted.insert(caps.value(0).toInt());
    QMutexLocker lock(&settingsMutex);
    settingsLoaded = ok;
    if (ok) {
        settings.swap(rows);
        capabilities.swap(granted);
    } else {
        settings.clear();
        capabilities.clear();
    }
    return ok;
}

// Returns a copy, so the caller can work on the rows without holding the lock. loaded tells a
// store without settings from one that was not read.
std::map<std::pair<QString, int>, QByteArray> CServiceManagerPrivate::SettingsSnapshot(bool* loaded)
{
    QMutexLocker lock(&settingsMutex);
    *loaded = settingsLoaded;
    return settings;
}

CServiceManagerPrivate* SimPrivate() { return CServiceManager::GetInstance()->d; }

QString SimControlRoot() { return SimPrivate()->Root(); }

// ---------------------------------------------------------------- lifecycle

CServiceManager::CServiceManager() : d(new CServiceManagerPrivate) {}

CServiceManager::~CServiceManager()
{
    MediaEngine::Instance().StopPreparing();
    MediaEngine::Instance().StopAll();  // no player outlives the site
    delete d;
    SimLog::Flush();  // the counts of repeated lines
}

// Builds the instance at first use under the lock, so threads arriving together get the same one.
// After DelInstance the next call builds a new one. With SVCSIM_NO_INSTANCE set and no instance
// present, the result is null.
CServiceManager* CServiceManager::GetInstance()
{
    QMutexLocker lock(&g_instanceMutex);
    if (!g_instance && !qEnvironmentVariableIsSet("SVCSIM_NO_INSTANCE"))
        g_instance = new CServiceManager;
    return g_instance;
}

// Takes the instance out of service without freeing it: deliveries stop, the pointer is withdrawn,
// calls are closed off, then players, store and state are cleared. With no instance it does
// nothing.
void CServiceManager::DelInstance()
{
    QMutexLocker deleting(&g_deleteMutex);
    CServiceManager* instance = nullptr;
    {
        // Only the copy of the pointer needs the lock. g_deleteMutex, held to the end, keeps a
        // second caller from retiring the same object.
        QMutexLocker lock(&g_instanceMutex);
        instance = g_instance;
    }
    if (!instance)
        return;
    // An observer may call GetInstance from its Update: stop deliveries while the
    // instance is still published, and take no lock that Update would need.
    instance->d->notifier.Stop();
    {
        QMutexLocker lock(&g_instanceMutex);
        g_instance = nullptr;
    }
    // Another thread may still hold the instance and call it, now or later: the object
    // stays, and every call through it fails from here on.
    CServiceManagerPrivate* d = instance->d;
    d->closed = true;
    d->watch.Stop();
    MediaEngine::Instance().StopAll();
    d->store.Close();
    d->ClearSession();
    {
        QMutexLocker lock(&d->callMutex);
        d->calls.clear();
        d->forced.clear();
    }
    {
        // The flag goes down with the rows, so a late ReadSetting fails instead of passing off
        // defaults as the stored values.
        QMutexLocker lock(&d->settingsMutex);
        d->settings.clear();
        d->settingsLoaded = false;
    }
    // Allocated and never freed, so no static destructor touches the list at exit while the
    // retired objects stay reachable through it. g_deleteMutex guards it.
    static auto* const retired = new std::vector<CServiceManager*>; // never freed
    retired->push_back(instance);
}

// Applies the configuration file that ImportSysConfig left in the data folder. Having none is the
// usual case and counts as success. The rows go through SaveSettings, so a file is taken over as a
// whole or not at all.
int CServiceManager::TakeImportCfgEffect()
{
    SimCallScope call(d, "TakeImportCfgEffect");
    if (call.Forced())
        return call.Result();
    const QString staged = d->Root() + QLatin1String(kStagedConfig);
    if (!QFileInfo::exists(staged))
        return call.Done(SVC_OK);
    QFile file(staged);
    std::map<std::pair<QString, int>, QByteArray> rows;
    int rc = SVC_OK;
    if (!file.open(QIODevice::ReadOnly))
        rc = SVC_ERR_IO;
    else if (!SimSettings::ParseExport(file.readAll(), rows))
        rc = kInvalidConfigFile;
    else if (!d->SaveSettings(rows))
        rc = kStoreFailed;
    // Closed before the removal below, because Windows does not delete a file that is still open.
    file.close();
    // An applied or unusable staged file is not tried again; one that could not be
    // read or stored stays for the next start.
    if (rc == SVC_OK || rc == kInvalidConfigFile)
        QFile::remove(staged);
    // The imported retention applies at once; the log's pages reload.
    if (rc == SVC_OK && !SimApplyLogRetention(d, true))
        rc = kStoreFailed;
    if (rc != SVC_OK)
        SimLog::Internal(3, QStringLiteral("Imported configuration not applied (%1)").arg(rc));
    return call.Done(rc);
}

// Makes good what OpenRoot could not do while the store was locked: it seeds a store still empty
// and loads settings not yet loaded. After a good opening both are skipped. Each failure is logged
// with the store's path and returns kStoreFailed.
int CServiceManager::StartupService()
{
    SimCallScope call(d, "StartupService");
    if (call.Forced())
        return call.Result();
    const int state = d->SiteState();
    if (state < 0) {
        SimLog::Internal(5, QStringLiteral("Store [%1] cannot be read").arg(d->store.Path()));
        return call.Done(kStoreFailed);
    }
    if (state == 0 && !d->SeedEmptySite()) {
        SimLog::Internal(5, QStringLiteral("Store [%1] cannot be set up").arg(d->store.Path()));
        return call.Done(kStoreFailed);
    }
    // Only the flag is wanted here; the copied rows are dropped.
    bool loaded = false;
    d->SettingsSnapshot(&loaded);
    if (!loaded && !d->LoadSettings()) {
        SimLog::Internal(5, QStringLiteral("Settings of store [%1] cannot be read").arg(d->store.Path()));
        return call.Done(kStoreFailed);
    }
    // Entries past their retention go at every start, then once a day.
    SimLogRetentionForget();
    SimLogRetentionDue(d, true);
    return call.Done(SVC_OK);
}

// Gives the path of the store and the text kept from opening it, for a message about a failed
// start. The result is SVC_OK even when there is no error to report.
int CStartupFailure::Get(std::string& file, std::string& reason)
{
    // A helper beside the service, as CCommonUtil's: no session, no call log.
    CServiceManagerPrivate* d = SimPrivate();
    file = QDir::toNativeSeparators(d->store.Path()).toUtf8().toStdString();
    reason = d->store.OpenError().toUtf8().toStdString();
    return SVC_OK;
}

// Ends the session only. The instance, its store and its settings stay usable until DelInstance.
int CServiceManager::CleanupService()
{
    SimCallScope call(d, "CleanupService");
    if (call.Forced())
        return call.Result();
    // A session still open at the end ends here, logged as a logout is.
    if (SimLoggedIn(d))
        call.Log().variant = "session";
    // Comes after the log variant is chosen, because it clears the login flag that the choice
    // depends on.
    d->ClearSession();
    return call.Done(SVC_OK);
}

// ---------------------------------------------------------------- logging

void CServiceManager::SysLog(long long pid, void* tid, int level, const char* srcFile, int line, const QString& text)
{
    SimLog::Write(pid, tid, level, srcFile, line, text);
}

void CServiceManager::SysLog(long long pid, void* tid, int level, const char* srcFile, int line, const char* fmt, ...)
{
    // vsnprintf writes at most 2047 bytes and the closing zero, so a longer message is cut. A null
    // fmt leaves the text empty, and the line is still written.
    char buffer[2048] = "";
    if (fmt) {
        va_list args;
        va_start(args, fmt);
        std::vsnprintf(buffer, sizeof(buffer), fmt, args);
        va_end(args);
    }
    SimLog::Write(pid, tid, level, srcFile, line, QString::fromUtf8(buffer));
}

// ---------------------------------------------------------------- settings

int CServiceManagerPrivate::ReadSetting(int number, void* record)
{
    // Stays empty when no row is stored, which is told apart from a failed load by LoadSetting's
    // result.
    QByteArray stored;
    if (!LoadSetting(ScopeFor(number), number, stored))
        return kStoreFailed;
    // The defaults first: fields a stored record lacks keep them.
    SimSettings::Defaults(number, record, Root());
    if (stored.isEmpty())
        return SVC_OK;
    SimSettings::Read read = SimSettings::Decode(number, stored, record);
    // A stored language that the site's customised list does not hold counts as unreadable, so the
    // defaults replace it below. If that list is missing or cannot be decoded, the stored language
    // stands.
    if (read == SimSettings::Read::Ok && number == SYS_CFG_LANGUAGE) {
        CCustomizedInfo site;
        QByteArray json;
        if (LoadSetting(QString(), SYS_CFG_CUSTOMIZED, json) && !json.isEmpty()
            && SimSettings::Decode(SYS_CFG_CUSTOMIZED, json, &site) == SimSettings::Read::Ok
            && !site.mapLanguage.count(*static_cast<std::string*>(record)))
            read = SimSettings::Read::Unreadable;
    }
    if (read == SimSettings::Read::Ok)
        return SVC_OK;
    // With a lost secret the decoded record is kept and only the password has to be entered again.
    // Any other failure sets the defaults once more, as decoding may have filled part of the
    // record.
    const int result = read == SimSettings::Read::SecretLost ? SVC_ERR_SECRET_UNREADABLE : SVC_ERR_SETTINGS_DEFAULTS;
    if (result == SVC_ERR_SETTINGS_DEFAULTS)
        SimSettings::Defaults(number, record, Root());
    {
        QMutexLocker lock(&settingsMutex);
        // insert reports whether this pair of number and result is new, so repeated reads of the
        // same bad row log it once.
        if (settingsFallbacks.insert({number, result}).second)
            SimLog::Internal(3, result == SVC_ERR_SETTINGS_DEFAULTS
                                    ? QStringLiteral("Setting %1 in the store cannot be read; its defaults are used").arg(number)
                                    : QStringLiteral("Setting %1: a saved password cannot be opened with the install key; "
                                                     "it must be entered again").arg(number));
    }
    // The session's own settings are read over and over while it works: the defaults serve
    // and the log line says it. The install's settings are told at start-up.
    return SimSettings::PerUser(number) ? SVC_OK : result;
}

// record must point to the type that belongs to number, as nothing here can check it: a
// std::string for SYS_CFG_LANGUAGE, a CEmailParam for SYS_CFG_EMAIL.
int CServiceManager::GetSysConfig(int number, void* record)
{
    SimCallScope call(d, "GetSysConfig", std::to_string(number));
    if (call.Forced())
        return call.Result();
    if (!record)
        return call.Done(SVC_ERR_INVALID_PARAM);
    if (!SimSettings::Known(number))
        return call.Done(SVC_ERR_NOT_SUPPORTED);
    const int read = d->ReadSetting(number, record);
    if (read == kStoreFailed)
        return call.Done(read);
    // Before a login no secret but the login dialog's own: the mail settings only say
    // whether their stored row could be read (then their defaults, which hold none).
    if (number == SYS_CFG_EMAIL && !SimLoggedIn(d)) {
        if (read == SVC_ERR_SETTINGS_DEFAULTS)
            return call.Done(read);
        *static_cast<CEmailParam*>(record) = CEmailParam();
        return call.Done(kNotLoggedIn);
    }
    // The mail password goes only to a session with the client-configuration right.
    if (number == SYS_CFG_EMAIL && !SimHolds(d, SimRight::ClientConfig))
        static_cast<CEmailParam*>(record)->strPassword.clear();
    // May be SVC_ERR_SETTINGS_DEFAULTS or SVC_ERR_SECRET_UNREADABLE with the record filled in: the
    // code tells how the stored row was read, not that there is no answer.
    return call.Done(read);
}

namespace {

const int kSettingsRight = SimRight::ClientConfig;
const int kNoSettingsRight = kUserRefusal;

// A result forced for one settings number ("SetSysConfig@3"); true and code set when the
// next write of that number is forced.
bool TakeForcedSetting(CServiceManagerPrivate* d, int number, int* code)
{
    // Counts down as Enter does, but under a name that carries the number. "SetSysConfig@3:7:1" in
    // SVCSIM_FORCE gives result 7 to one write of setting 3 and leaves other settings alone.
    QMutexLocker lock(&d->callMutex);
    auto it = d->forced.find("SetSysConfig@" + std::to_string(number));
    if (it == d->forced.end())
        return false;
    *code = it->second.code;
    if (it->second.times > 0 && --it->second.times == 0)
        d->forced.erase(it);
    return true;
}

// A session with right 32 changes any setting.
bool SimMayChangeSettings(CServiceManagerPrivate* d)
{
    // Flag, level and rights are read under one lock, so they belong to the same session. A user
    // of level 0 needs no explicit right.
    QMutexLocker lock(&d->sessionMutex);
    return d->loggedIn && (d->user.nLevel == 0 || d->rights.count(kSettingsRight));
}

// Whether the session may write a setting: the site's settings need right 32; the
// session user's own settings, the login dialog's and the alarm-sound switch do not.
bool SimMayWriteSetting(CServiceManagerPrivate* d, int number, const void* record)
{
    if (SimMayChangeSettings(d))
        return true;
    // The alarm setting is kept out of the per-user rule, because the case below must compare its
    // fields.
    if (SimSettings::PerUser(number) && number != SYS_CFG_ALARM)
        return true;
    switch (number) {
    case SYS_CFG_STARTUP:
    case SYS_CFG_LANGUAGE:
        return true;
    case SYS_CFG_ALARM: {
        // Only the sound switch may differ from what is stored.
        CAlarmParam stored;
        if (d->ReadSetting(number, &stored) == kStoreFailed)
            return false;
        // The new switch is copied into the stored record before the comparison, so any difference
        // left lies in another field. Changing nSoundEnable from 1 to 0 passes; changing another
        // field along with it does not.
        stored.nSoundEnable = static_cast<const CAlarmParam*>(record)->nSoundEnable;
        return stored == *static_cast<const CAlarmParam*>(record);
    }
    default:
        return false;
    }
}

}  // namespace

// Checks the arguments, the login and the right before it encodes and stores the record. What
// depends on the new value, the alarm sound and the log's retention, follows only once it is
// stored.
int CServiceManager::SetSysConfig(int number, void* record)
{
    SimCallScope call(d, "SetSysConfig", std::to_string(number));
    call.Log().variant = std::to_string(number);
    if (call.Forced())
        return call.Result();
    if (!record)
        return call.Done(SVC_ERR_INVALID_PARAM);
    if (!SimSettings::Known(number) || number == SYS_CFG_CUSTOMIZED)
        return call.Done(SVC_ERR_NOT_SUPPORTED);
    // Asked after the argument checks, so a write refused for its arguments does not use up a
    // forced result.
    int forced = 0;
    if (TakeForcedSetting(d, number, &forced))
        return call.Done(forced);
    // Before a login only the login dialog's start-up settings and the language.
    if (!SimLoggedIn(d) && number != SYS_CFG_STARTUP && number != SYS_CFG_LANGUAGE)
        return call.Done(kNotLoggedIn);
    if (!SimMayWriteSetting(d, number, record))
        return call.Done(kNoSettingsRight);
    QByteArray json;
    if (!SimSettings::Encode(number, record, json)) {
        // A password that cannot be sealed is not stored at all.
        SimLog::Internal(3, QStringLiteral("Setting %1 not saved: its secrets cannot be sealed").arg(number));
        return call.Done(SVC_ERR_IO);
    }
    if (!d->SaveSetting(d->ScopeFor(number), number, json))
        return call.Done(kStoreFailed);
    // Posted after the save, so an observer that reads the setting back finds the new value.
    if (number == SYS_CFG_ALARM)
        d->notifier.PostAlarmSound(static_cast<CAlarmParam*>(record)->nSoundEnable);
    if (number == SYS_CFG_LOG && !SimApplyLogRetention(d, false))
        return call.Done(kStoreFailed);
    return call.Done(SVC_OK);
}

// Stores the defaults as a row instead of deleting the row. The right is checked first and without
// the exceptions SetSysConfig makes, so even a user's own settings need it here.
int CServiceManager::ResetSysConfig(int number)
{
    SimCallScope call(d, "ResetSysConfig", std::to_string(number));
    call.Log().variant = std::to_string(number);
    if (call.Forced())
        return call.Result();
    if (!SimMayChangeSettings(d))
        return call.Done(kNoSettingsRight);
    if (!SimSettings::Known(number) || number == SYS_CFG_CUSTOMIZED)
        return call.Done(SVC_ERR_NOT_SUPPORTED);
    QByteArray json;
    if (!SimSettings::EncodeDefaults(number, d->Root(), json))
        return call.Done(SVC_ERR_IO);
    if (!d->SaveSetting(d->ScopeFor(number), number, json))
        return call.Done(kStoreFailed);
    if (number == SYS_CFG_ALARM) {
        CAlarmParam defaults;
        d->notifier.PostAlarmSound(defaults.nSoundEnable);
    }
    return call.Done(SVC_OK);
}

int CServiceManager::SetGpuMode(int mode, tagGpuAbleState& state)
{
    SimCallScope call(d, "SetGpuMode", std::to_string(mode));
    if (call.Forced())
        return call.Result();
    // No GPU decoding here.
    state.nH264 = 0;
    state.nH265 = 0;
    return call.Done(SVC_OK);
}

int CServiceManager::ExportSysConfig(const char* pathUtf8)
{
    // A std::string must not be built from a null pointer. A null path becomes an empty one, which
    // is logged like any other and refused below.
    const std::string path = pathUtf8 ? pathUtf8 : "";
    SimCallScope call(d, "ExportSysConfig", path);
    if (call.Forced())
        return call.Result();
    if (!SimMayChangeSettings(d))
        return call.Done(kNoSettingsRight);
    if (path.empty())
        return call.Done(SVC_ERR_INVALID_PARAM);
    bool loaded = false;
    // A copy of the rows of every scope, users' as well as the install's, so the file is built and
    // written without holding settingsMutex.
    const auto rows = d->SettingsSnapshot(&loaded);
    if (!loaded)
        return call.Done(kStoreFailed);
    const QByteArray zip = SimSettings::BuildExport(rows);
    // QSaveFile writes beside the target and renames at commit, so a failed export leaves an
    // earlier file at that path as it was.
    QSaveFile file(QString::fromUtf8(pathUtf8));
    if (!file.open(QIODevice::WriteOnly) || file.write(zip) != zip.size() || !file.commit())
        return call.Done(SVC_ERR_IO);
    return call.Done(SVC_OK);
}

// Checks a configuration file and puts it aside; no setting changes until TakeImportCfgEffect
// applies it.
int CServiceManager::ImportSysConfig(const char* pathUtf8)
{
    const std::string path = pathUtf8 ? pathUtf8 : "";
    SimCallScope call(d, "ImportSysConfig", path);
    if (call.Forced())
        return call.Result();
    if (!SimMayChangeSettings(d))
        return call.Done(kNoSettingsRight);
    if (path.empty())
        return call.Done(SVC_ERR_INVALID_PARAM);
    // A configuration file is a small regular file; a pipe, a device or anything far
    // larger is not one of ours.
    QByteArray zip;
    // The limit is 16 MiB, 16777216 bytes. A file that cannot be read is an I/O error, while other
    // refusals, such as one too large, count as an invalid configuration.
    const int read = CCommonUtil::ReadRegularFile(QString::fromUtf8(pathUtf8), 16 * 1024 * 1024, zip);
    if (read == CCommonUtil::FileUnreadable)
        return call.Done(SVC_ERR_IO);
    // Parsed only to prove the file usable. The rows are dropped, and TakeImportCfgEffect parses
    // the staged bytes again.
    std::map<std::pair<QString, int>, QByteArray> rows;
    if (read != CCommonUtil::FileOk || !SimSettings::ParseExport(zip, rows))
        return call.Done(kInvalidConfigFile);
    // The bytes just checked are the ones staged. Copying from the path would mean a second read,
    // and the file might have changed by then.
    const QString staged = d->Root() + QLatin1String(kStagedConfig);
    if (!SimFiles::MakePrivateDir(QFileInfo(staged).absolutePath())
        || !SimFiles::WritePrivateFile(staged, zip, true))
        return call.Done(SVC_ERR_IO);
    return call.Done(SVC_OK);
}

// ---------------------------------------------------------------- events

int CServiceManager::AttachServiceEvent(IObserver<CEventBean>* observer, int group)
{
    SimCallScope call(d, "AttachServiceEvent", std::to_string(group));
    if (!observer)
        return call.Done(SVC_ERR_INVALID_PARAM);
    // Attached before the trigger below, so the observer is in place for anything the trigger
    // posts.
    d->notifier.Attach(observer, group);
    if (group == SvcEvent::VehicleTasks::kGroup)
        SimVehicleTasksLoadTrigger(d);
    return call.Done(SVC_OK);
}

// Attaches group by group, each as a call of its own. An empty list succeeds without attaching
// anything. The observer is tested here because the results of the single calls are not collected.
int CServiceManager::AttachServiceEvent(IObserver<CEventBean>* observer, const std::list<int>& groups)
{
    if (!observer)
        return SVC_ERR_INVALID_PARAM;
    for (int group : groups)
        AttachServiceEvent(observer, group);
    return SVC_OK;
}

int CServiceManager::DetachServiceEvent(IObserver<CEventBean>* observer, int group)
{
    SimCallScope call(d, "DetachServiceEvent", std::to_string(group));
    if (!observer)
        return call.Done(SVC_ERR_INVALID_PARAM);
    d->notifier.Detach(observer, group);
    return call.Done(SVC_OK);
}

// The counterpart of the list form above, again one call per group; the list may name fewer groups
// than were attached, and the others stay.
int CServiceManager::DetachServiceEvent(IObserver<CEventBean>* observer, const std::list<int>& groups)
{
    if (!observer)
        return SVC_ERR_INVALID_PARAM;
    for (int group : groups)
        DetachServiceEvent(observer, group);
    return SVC_OK;
}

// Alarm observers take a CAlarmBean and no group, so they are attached and detached apart from the
// service events.
int CServiceManager::AlarmAttachEvent(IObserver<CAlarmBean>* observer)
{
    SimCallScope call(d, "AlarmAttachEvent");
    if (!observer)
        return call.Done(SVC_ERR_INVALID_PARAM);
    d->notifier.AttachAlarm(observer);
    return call.Done(SVC_OK);
}

int CServiceManager::AlarmDetachEvent(IObserver<CAlarmBean>* observer)
{
    SimCallScope call(d, "AlarmDetachEvent");
    if (!observer)
        return call.Done(SVC_ERR_INVALID_PARAM);
    d->notifier.DetachAlarm(observer);
    return call.Done(SVC_OK);
}

// These observers receive nSoundEnable as a plain int, posted when SetSysConfig or ResetSysConfig
// has stored the alarm setting.
int CServiceManager::AlarmSoundAttachEvent(IObserver<int>* observer)
{
    SimCallScope call(d, "AlarmSoundAttachEvent");
    if (!observer)
        return call.Done(SVC_ERR_INVALID_PARAM);
    d->notifier.AttachAlarmSound(observer);
    return call.Done(SVC_OK);
}

int CServiceManager::AlarmSoundDetachEvent(IObserver<int>* observer)
{
    SimCallScope call(d, "AlarmSoundDetachEvent");
    if (!observer)
        return call.Done(SVC_ERR_INVALID_PARAM);
    d->notifier.DetachAlarmSound(observer);
    return call.Done(SVC_OK);
}

// ---------------------------------------------------------------- test control

void SimControl::SetDataRoot(const QString& path)
{
    // Stays null when no instance exists; the next one then finds the override through
    // DefaultRoot.
    CServiceManager* instance = nullptr;
    {
        QMutexLocker lock(&g_rootMutex);
        g_rootOverride = path;
    }
    {
        // Looked up after the override is set: an instance created in between already opens the
        // new folder, and opening it once more does no harm to the order.
        QMutexLocker lock(&g_instanceMutex);
        instance = g_instance;
    }
    // Both locks are released by now, so GetInstance is not blocked while OpenRoot seeds a folder.
    if (instance)
        instance->d->OpenRoot(path);
}

bool SimControl::StartFresh(const QString& path)
{
    // Seeding the new folder's empty store on opening would be done again at once.
    g_seedOnOpen = false;
    // An empty folder takes the demo site this process seeded last, while it is recent;
    // a site seeded in one is kept for the next.
    const bool empty = SimSiteTemplate::IsEmptyFolder(path);
    // Copied before SetDataRoot, so that OpenRoot finds a complete site when it first looks at the
    // folder.
    const bool copied = empty && SimSiteTemplate::CopyTo(path);
    SetDataRoot(path);
    SimPrivate(); // a first instance opens the folder now
    // Switched on again once the folder is open, so a later SetDataRoot to an empty folder seeds
    // it as usual.
    g_seedOnOpen = true;
    // An empty folder filled by the copy gives (true, false), an empty one where the copy failed
    // gives (false, true), and a folder with contents gives (false, false).
    return SimResetSite(copied, empty && !copied);
}

// Switching off stops new entries only. Those present stay, and Leave still fills in the result of
// a call that began while logging was on.
void SimControl::SetCallLogging(bool on) { g_callLogging = on; }
