// Session operations of the simulated site: logins by address, by cloud account and
// cloud device, logout, lock, the session's user, rights and capabilities.

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QCoreApplication>
#include <QSqlQuery>
#include <chrono>
#include <mutex>
#include <set>
#include <thread>

#include "service_private.h"
#include "sim_crypto.h"
#include "sim_log.h"
#include "svc_events.h"
#include "svc_manager.h"
#include "svc_player.h"

namespace {

QJsonValue SiteJson(SimStore& store, const char* key)
{
    const QByteArray text =
        store.Value(QStringLiteral("SELECT value FROM site WHERE key = ?"), {QLatin1String(key)}).toString().toUtf8();
    const QJsonDocument doc = QJsonDocument::fromJson(text);
    return doc.isArray() ? QJsonValue(doc.array()) : QJsonValue(doc.object());
}

int SitePort(SimStore& store)
{
    return store.Value(QStringLiteral("SELECT value FROM site WHERE key = 'port'")).toInt();
}

std::string SiteAddress(SimStore& store)
{
    const QJsonArray addresses = SiteJson(store, "addresses").toArray();
    return addresses.isEmpty() ? std::string() : addresses.first().toString().toStdString();
}

// The hash of a random text no one knows, with the parameters of the stored hashes:
// checking a password against it takes as long as against an account's hash.
const std::string& DummyHash()
{
    static const std::string hash =
        "$argon2id$v=19$m=65536,t=2,p=1$+D4R3ci613qMg3iJgY0feA$TchGXdHSGIBAETMBNMolgEHdVrQHuF6lc3gt4BRSu4Y";
    return hash;
}

// Failed logins in a row that lock an account, and for how long (sim clock seconds):
// the site's keys loginLockFailures and loginLockSeconds, 5 and 600 when not set; a
// count below 1 locks nothing.
struct LockRule {
    int failures = 5;
    int seconds = 600;
};

LockRule SiteLockRule(SimStore& store)
{
    LockRule rule;
    const QVariant failures = store.Value(QStringLiteral("SELECT value FROM site WHERE key = 'loginLockFailures'"));
    const QVariant seconds = store.Value(QStringLiteral("SELECT value FROM site WHERE key = 'loginLockSeconds'"));
    if (failures.isValid())
        rule.failures = failures.toInt();
    if (seconds.isValid())
        rule.seconds = qMax(0, seconds.toInt());
    return rule;
}

// Settles a checked password with the account's count in one write transaction, so
// that attempts at once, in this program or another, count each: a locked account
// answers 2061 whatever the password; a wrong one counts and may lock it now (2061) or
// answers 5092; the right one starts the count again (0). 1000 when the store fails.
int SettleLogin(CServiceManagerPrivate* d, long long id, const std::string& name, bool passwordOk)
{
    SimStore& store = d->store;
    const int now = d->clock.Now();
    SimTransaction tx(store);
    if (!tx.IsOpen())
        return kStoreFailed;
    const LockRule rule = SiteLockRule(store);
    bool found = false;
    bool locked = false;
    int failures = 0;
    int until = 0;
    store.Read(QStringLiteral("SELECT locked, failures, locked_until FROM users WHERE id = ?"), {id},
               [&](QSqlQuery& q) {
                   if ((found = q.next())) {
                       locked = q.value(0).toInt() != 0;
                       failures = q.value(1).toInt();
                       until = q.value(2).toInt();
                   }
               });
    if (!found)
        return SVC_ERR_AUTH_FAILED;  // deleted meanwhile
    if (locked || until > now)
        return SVC_ERR_USER_LOCKED;
    if (passwordOk) {
        if (failures != 0 || until != 0)
            store.Exec(QStringLiteral("UPDATE users SET failures = 0, locked_until = 0 WHERE id = ?"), {id});
        return tx.Commit() ? SVC_OK : kStoreFailed;
    }
    // A lock that has run out starts the count again.
    if (until != 0)
        failures = 0;
    ++failures;
    const bool locks = rule.failures > 0 && failures >= rule.failures;
    store.Exec(QStringLiteral("UPDATE users SET failures = ?, locked_until = ? WHERE id = ?"),
               {locks ? 0 : failures, locks ? now + rule.seconds : 0, id});
    if (!tx.Commit())
        return kStoreFailed;
    if (!locks)
        return SVC_ERR_AUTH_FAILED;
    SimLog::Internal(2, QStringLiteral("Account [%1] locked for %2 s after %3 wrong passwords")
                            .arg(Text(name)).arg(rule.seconds).arg(rule.failures));
    return SVC_ERR_USER_LOCKED;
}

// Name, level and rights of a stored account as one text, to tell a change.
std::string AccessText(const QString& name, int level, const QString& rights, const QString& resIds)
{
    return (name + QLatin1Char('\n') + QString::number(level) + QLatin1Char('\n') + rights + QLatin1Char('\n') + resIds)
        .toStdString();
}

// The session's user, level and rights as stored (sessionMutex held).
void ApplyAccount(CServiceManagerPrivate* d, const QString& name, int level, const QString& rights,
                  const QString& resIds)
{
    d->user.strName = name.toStdString();
    d->user.nLevel = level;
    d->user.lstMenuRight.clear();
    d->user.mapResRight.clear();
    d->rights.clear();
    for (const QString& r : rights.split(',', Qt::SkipEmptyParts)) {
        d->rights.insert(r.toInt());
        d->user.lstMenuRight.push_back(r.toInt());
    }
    d->resIds = SimParseResIds(resIds);
    // The record hands the client the same lists, so pages can ask before they act.
    for (const auto& entry : d->resIds) {
        CUserPermissionParam& param = d->user.mapResRight[entry.first];
        param.nRight = entry.first;
        param.lstIds.assign(entry.second.begin(), entry.second.end());
    }
    d->userAccess = AccessText(name, level, rights, resIds);
}

// Ends the session (sessionMutex held by locker, released here); its downloads stop for
// reason.
void CloseSession(CServiceManagerPrivate* d, QMutexLocker& lock, bool ended, int reason = kNotLoggedIn)
{
    d->loggedIn = false;
    d->sessionEnded = ended;
    d->user = CUserBean();
    d->userHash.clear();
    d->userAccess.clear();
    d->rights.clear();
    d->resIds.clear();
    lock.unlock();
    SimClearLogQuery();
    // Whatever ended it, the session's work ends with it, without waiting for a call.
    SimStopDownloads(d, reason);
    SimEndPanes(d, nullptr, kNotLoggedIn);
    SimEndVoice();
}

void CloseSession(CServiceManagerPrivate* d)
{
    QMutexLocker ending(&d->endMutex);
    QMutexLocker lock(&d->sessionMutex);
    CloseSession(d, lock, false);
}

// Opens a session for an account of the site. With checkPassword false the caller has
// vouched for the account (a cloud device login). A login over an open session ends that
// session first, as a logout does; a reopen of the test control keeps its work.
int OpenSession(CServiceManagerPrivate* d, const std::string& address, int port, const std::string& name,
                const std::string& password, bool checkPassword, bool endOpen = true)
{
    SimStore& store = d->store;
    bool found = false;
    long long id = -1;
    std::string hash;
    int level = 0;
    QString rights;
    QString resIds;
    bool locked = false;
    int lockedUntil = 0;
    QString storedName;
    // Read whole and let go: no read stays open across the slow check.
    if (!store.Read(QStringLiteral("SELECT id, pwhash, level, rights, locked, res_ids, locked_until, name"
                                   " FROM users WHERE name = ?"),
                    {Text(name)}, [&](QSqlQuery& q) {
                        if (!(found = q.next()))
                            return;
                        id = q.value(0).toLongLong();
                        hash = q.value(1).toString().toStdString();
                        level = q.value(2).toInt();
                        rights = q.value(3).toString();
                        locked = q.value(4).toInt() != 0;
                        resIds = q.value(5).toString();
                        lockedUntil = q.value(6).toInt();
                        storedName = q.value(7).toString();
                    }))
        return kStoreFailed;
    // The name as typed, byte for byte: the store's text binding drops a leading
    // byte-order mark, which must not make "\uFEFFadmin" admin.
    if (found && storedName.toStdString() != name)
        found = false;
    if (!found) {
        // As slow as a wrong password, so names cannot be told by timing.
        if (checkPassword)
            SimCrypto::VerifyPassword(DummyHash(), password);
        return SVC_ERR_AUTH_FAILED;
    }
    // While locked even the right password is refused; it is checked all the same, so a
    // locked account answers no faster than any other.
    const bool lockedBefore = locked || lockedUntil > d->clock.Now();
    const bool passwordOk = !checkPassword || SimCrypto::VerifyPassword(hash, password);
    if (lockedBefore)
        return SVC_ERR_USER_LOCKED;
    const int settled = SettleLogin(d, id, name, passwordOk);
    if (settled != SVC_OK)
        return settled;

    QMutexLocker ending(&d->endMutex);
    QMutexLocker lock(&d->sessionMutex);
    if (endOpen && d->loggedIn) {
        CloseSession(d, lock, false);
        lock.relock();
    }
    d->loggedIn = true;
    d->sessionEnded = false;
    d->user = CUserBean();
    d->user.strServerAddr = address;
    d->user.strPassword = password;  // the typed one (none after a cloud-device login), for a re-login
    d->userHash = hash;
    d->user.nPort = port;
    d->user.lId = id;
    ApplyAccount(d, storedName, level, rights, resIds);
    lock.unlock();
    SimFollowSiteEventsFrom(d);
    d->watch.Start(d);
    SimVehicleTasksLoadTrigger(d);
    return SVC_OK;
}

int AddressLogin(CServiceManagerPrivate* d, const std::string& address, int port, const std::string& name,
                 const std::string& password)
{
    const QJsonArray addresses = SiteJson(d->store, "addresses").toArray();
    if (!addresses.contains(Text(address)) || port != SitePort(d->store))
        return SVC_ERR_CONNECT_SERVER;
    const int ret = OpenSession(d, address, port, name, password, true);
    if (ret == SVC_OK)
        SimStartEnvLinkLive();
    return ret;
}

// Reason 1 of a forced logout: "User information changed. Please log in again."
const int kReasonUserChanged = 1;
// Why the downloads of a session ended by its account's change stop.
const int kPasswordChanged = 5005;
const int kAccountDeleted = 5006;

// How often the watch looks at the store while a session is open.
const int kWatchMs = 250;

// The work whose right the session no longer holds ends: live view and playback of the
// channels taken away (13/63 with 2026), their downloads, the two-way audio and the
// broadcast.
void EndWithdrawnWork(CServiceManagerPrivate* d)
{
    SimEndPanes(d, [d](CHN_ID chn, int playType) {
        if (chn < 0)
            return false;
        switch (playType) {
        case VIDEO_PLAY_LIVE_REQUESTED:
        case VIDEO_PLAY_LIVE:
            return !SimHolds(d, SimRight::Live, chn);
        case VIDEO_PLAY_RECORD:
        case VIDEO_PLAY_RECORD_INSTANT:
        case VIDEO_PLAY_SPEED_OR_FILE:
            return !SimHolds(d, SimRight::Playback, chn);
        default:
            return false;
        }
    }, kNoPermission);
    SimStopDownloads(d, kNoPermission, [d](long long chn) { return !SimHolds(d, SimRight::Download, chn); });
    SimEndVoice([d](int right, CHN_ID chn) { return !SimHolds(d, right, chn); });
}

}  // namespace

void SimFollowAccount(CServiceManagerPrivate* d)
{
    // Until the work has ended and the notice is posted, no caller finds the change.
    QMutexLocker ending(&d->endMutex);
    long long id = -1;
    {
        QMutexLocker lock(&d->sessionMutex);
        if (!d->loggedIn)
            return;
        id = d->user.lId;
    }
    SimStore& store = d->store;
    // The store's lock is held until the session is compared: a write of the account by
    // this program (one's own password) cannot come between.
    QMutexLocker storeLock(&store.Mutex());
    bool found = false;
    QString name;
    std::string hash;
    int level = 0;
    QString rights;
    QString resIds;
    if (!store.Read(QStringLiteral("SELECT name, pwhash, level, rights, res_ids FROM users WHERE id = ?"), {id},
                    [&](QSqlQuery& q) {
                        if (!(found = q.next()))
                            return;
                        name = q.value(0).toString();
                        hash = q.value(1).toString().toStdString();
                        level = q.value(2).toInt();
                        rights = q.value(3).toString();
                        resIds = q.value(4).toString();
                    }))
        return;  // an unreadable store ends no session
    QMutexLocker lock(&d->sessionMutex);
    if (!d->loggedIn || d->user.lId != id)
        return;
    if (!found || hash != d->userHash) {
        // Deleted, or its password changed elsewhere: the session ends.
        const std::string user = d->user.strName;
        storeLock.unlock();
        CloseSession(d, lock, true, found ? kPasswordChanged : kAccountDeleted);
        SimLog::Internal(2, QStringLiteral("Session of [%1] ended: the account was %2")
                                .arg(Text(user), found ? QStringLiteral("given a new password") : QStringLiteral("deleted")));
        // Logged as its logout; the client's logout that follows finds no session and writes none.
        if (const SimLogRow* row = SimLogRowOf("SessionLogout")) {
            SimLogSubject subject;
            subject.user = user;
            SimWriteLogEntry(d, *row, subject, user, SVC_OK);
        }
        d->notifier.PostEvent(SvcEvent::Session::kGroup, CEventBean(SvcEvent::Session::kForcedLogout, kReasonUserChanged, 0, 0));
        return;
    }
    if (AccessText(name, level, rights, resIds) == d->userAccess)
        return;
    ApplyAccount(d, name, level, rights, resIds);
    lock.unlock();
    storeLock.unlock();
    d->notifier.PostEvent(SvcEvent::Emap::kGroup, CEventBean(SvcEvent::Emap::kRightsChanged, 0, 0, 0));
    EndWithdrawnWork(d);
}

namespace {

// Watches running; the application's end stops them before Qt's own state goes.
std::mutex g_watchesMutex;
std::set<SimSessionWatch*> g_watches;

void StopWatches()
{
    std::set<SimSessionWatch*> watches;
    {
        std::lock_guard<std::mutex> lock(g_watchesMutex);
        watches.swap(g_watches);
    }
    for (SimSessionWatch* watch : watches)
        watch->Stop();
}

}  // namespace

void SimSessionWatch::Start(CServiceManagerPrivate* d)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_thread.joinable() || m_stop)
        return;
    {
        std::lock_guard<std::mutex> watches(g_watchesMutex);
        static const bool registered = (qAddPostRoutine(StopWatches), true);
        Q_UNUSED(registered);
        g_watches.insert(this);
    }
    m_thread = std::thread([this, d] { Run(d); });
}

void SimSessionWatch::Stop()
{
    {
        std::lock_guard<std::mutex> watches(g_watchesMutex);
        g_watches.erase(this);
    }
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stop = true;
    }
    m_wake.notify_all();
    if (m_thread.joinable() && m_thread.get_id() != std::this_thread::get_id())
        m_thread.join();
}

void SimSessionWatch::Run(CServiceManagerPrivate* d)
{
    // The account is read again only when the store may have changed: a commit of any
    // connection, of this program or another, or a write of the users here.
    QByteArray seen;
    std::unique_lock<std::mutex> lock(m_mutex);
    while (!m_stop) {
        m_wake.wait_for(lock, std::chrono::milliseconds(kWatchMs));
        if (m_stop)
            break;
        lock.unlock();
        bool loggedIn = false;
        {
            QMutexLocker session(&d->sessionMutex);
            loggedIn = d->loggedIn;
        }
        if (!d->closed && loggedIn) {
            const QByteArray mark = d->store.ChangeMark({QStringLiteral("users")});
            if (!mark.isEmpty() && mark != seen) {
                seen = mark;
                SimFollowAccount(d);
            }
            // The journal is looked at every turn: one read of the highest id.
            SimFollowSiteEvents(d);
        }
        lock.lock();
    }
}

int SimReopenSession(CServiceManagerPrivate* d, const CUserBean& user)
{
    return OpenSession(d, user.strServerAddr, user.nPort, user.strName, user.strPassword, false, false);
}

int CServiceManager::SessionLogin(const std::string& user, const std::string& password, int reserved)
{
    SimCallScope call(d, "SessionLogin", "user=" + user + " reserved=" + std::to_string(reserved));
    call.Log().p1 = user;
    if (call.Forced())
        return call.Result();
    // The short form logs in to this site itself.
    return call.Done(AddressLogin(d, SiteAddress(d->store), SitePort(d->store), user, password));
}

int CServiceManager::SessionLogin(const std::string& address, int port, const std::string& user,
                                  const std::string& password)
{
    SimCallScope call(d, "SessionLogin", "address=" + address + " port=" + std::to_string(port) + " user=" + user);
    call.Log().p1 = user;
    if (call.Forced())
        return call.Result();
    return call.Done(AddressLogin(d, address, port, user, password));
}

int CServiceManager::SessionLoginCloud(int serviceArea, const std::string& user, const std::string& password)
{
    SimCallScope call(d, "SessionLoginCloud", "area=" + std::to_string(serviceArea) + " user=" + user);
    call.Log().p1 = user;
    if (call.Forced())
        return call.Result();
    const QJsonObject cloud = SiteJson(d->store, "cloud").toObject();
    if (serviceArea != cloud["serviceArea"].toInt())
        return call.Done(SVC_ERR_CONNECT_SERVER);
    return call.Done(SimCloudAccountLogin(d, user, password));
}

int SimCloudAccountLogin(CServiceManagerPrivate* d, const std::string& user, const std::string& password)
{
    const QJsonObject cloud = SiteJson(d->store, "cloud").toObject();
    // An unknown account is checked against the dummy hash: as slow as a wrong password.
    const bool known = Text(user) == cloud["account"].toString();
    const std::string hash = known ? cloud["pwhash"].toString().toStdString() : DummyHash();
    if (!SimCrypto::VerifyPassword(hash, password) || !known)
        return 5013; // "Incorrect username or password." of the cloud
    QMutexLocker lock(&d->sessionMutex);
    d->cloudAccount = user;
    return SVC_OK;
}

int CServiceManager::SessiongGetCloudDeviceInfo(std::list<CCloudDevBean>& devices)
{
    SimCallScope call(d, "SessiongGetCloudDeviceInfo");
    if (call.Forced())
        return call.Result();
    {
        QMutexLocker lock(&d->sessionMutex);
        if (d->cloudAccount.empty())
            return call.Done(SVC_ERR_NOT_FOUND);
    }
    devices.clear();
    for (const QJsonValue& v : SiteJson(d->store, "cloud").toObject()["loginDevices"].toArray()) {
        const QJsonObject o = v.toObject();
        CCloudDevBean bean;
        bean.strId = o["id"].toString().toStdString();
        bean.strName = o["name"].toString().toStdString();
        bean.nOnline = o["online"].toInt();
        bean.strUser = o["user"].toString().toStdString();
        devices.push_back(bean);
    }
    return call.Done(SVC_OK);
}

int CServiceManager::SessionLoginCloudDev(const CCloudDevBean& device)
{
    SimCallScope call(d, "SessionLoginCloudDev", "id=" + device.strId);
    if (call.Forced())
        return call.Result();
    {
        QMutexLocker lock(&d->sessionMutex);
        call.Log().p1 = d->cloudAccount;
        if (d->cloudAccount.empty())
            return call.Done(SVC_ERR_NOT_FOUND);
    }
    for (const QJsonValue& v : SiteJson(d->store, "cloud").toObject()["loginDevices"].toArray()) {
        const QJsonObject o = v.toObject();
        if (o["id"].toString() != Text(device.strId))
            continue;
        if (o["online"].toInt() != 1 || !o["site"].toBool())
            return call.Done(SVC_ERR_DISCONNECTED);
        // The cloud vouches for the device's account: no password of the site is needed.
        return call.Done(OpenSession(d, SiteAddress(d->store), SitePort(d->store), o["user"].toString().toStdString(),
                                     std::string(), false));
    }
    return call.Done(SVC_ERR_NOT_FOUND);
}

int CServiceManager::SessionLogout()
{
    SimCallScope call(d, "SessionLogout");
    if (call.Forced())
        return call.Result();
    QMutexLocker ending(&d->endMutex);
    {
        // A second logout finds no session, so one forced logout leads to one re-login.
        QMutexLocker lock(&d->sessionMutex);
        if (!d->loggedIn) {
            // The logout of a session its account's change ended.
            const bool ended = d->sessionEnded;
            d->sessionEnded = false;
            return call.Done(ended ? SVC_OK : SVC_ERR_NOT_FOUND);
        }
    }
    CloseSession(d);
    return call.Done(SVC_OK);
}

int CServiceManager::SessionUnlock(const std::string& password)
{
    SimCallScope call(d, "SessionUnlock");
    if (call.Forced())
        return call.Result();
    std::string hash;
    long long id = -1;
    std::string name;
    {
        QMutexLocker lock(&d->sessionMutex);
        if (!d->loggedIn)
            return call.Done(SVC_ERR_NOT_FOUND);
        hash = d->userHash;
        id = d->user.lId;
        name = d->user.strName;
    }
    // A guess counts toward the account's lock as a login's does, and a refused one is
    // logged as a failed login; while the account is locked even the right one is refused.
    // The slow check runs without the session lock.
    const bool passwordOk = !password.empty() && SimCrypto::VerifyPassword(hash, password);
    const int settled = SettleLogin(d, id, name, passwordOk);
    if (settled != SVC_OK) {
        call.Log().p1 = name;
        call.Log().variant = "failed";
    }
    return call.Done(settled);
}

int CServiceManager::SessionGetLoginStatus()
{
    SimCallScope call(d, "SessionGetLoginStatus");
    // A session the watch is ending still answers as open until its notices are posted.
    QMutexLocker ending(&d->endMutex);
    QMutexLocker lock(&d->sessionMutex);
    return call.Done(d->loggedIn ? 1 : 0);
}

int CServiceManager::SessionSetCallBack()
{
    SimCallScope call(d, "SessionSetCallBack");
    if (call.Forced())
        return call.Result();
    return call.Done(SVC_OK);
}

int CServiceManager::SubscribePushInfo()
{
    SimCallScope call(d, "SubscribePushInfo");
    if (call.Forced())
        return call.Result();
    return call.Done(SVC_OK);
}

int CServiceManager::SessionQueryUserInfo(CUserBean& user) const
{
    SimCallScope call(d, "SessionQueryUserInfo");
    if (call.Forced())
        return call.Result();
    QMutexLocker lock(&d->sessionMutex);
    if (!d->loggedIn)
        return call.Done(SVC_ERR_NOT_FOUND);
    user = d->user;
    return call.Done(SVC_OK);
}

int CServiceManager::SessionQueryUserPermission(int right) const
{
    SimCallScope call(d, "SessionQueryUserPermission", std::to_string(right));
    QMutexLocker lock(&d->sessionMutex);
    if (!d->loggedIn)
        return call.Done(0);
    if (d->user.nLevel == 0)
        return call.Done(1);
    return call.Done(d->rights.count(right) ? 1 : 0);
}

int CServiceManager::GetUiCapability(int capability)
{
    SimCallScope call(d, "GetUiCapability", std::to_string(capability));
    {
        QMutexLocker lock(&d->sessionMutex);
        auto it = d->capabilityOverride.find(capability);
        if (it != d->capabilityOverride.end())
            return call.Done(it->second ? 1 : 0);
    }
    // Answered from memory: the GUI thread asks.
    QMutexLocker lock(&d->settingsMutex);
    return call.Done(d->capabilities.count(capability) ? 1 : 0);
}

int CServiceManager::GetCollectRoot(ORG_ID& id)
{
    SimCallScope call(d, "GetCollectRoot");
    if (call.Forced())
        return call.Result();
    const int root = d->store.Value(QStringLiteral("SELECT value FROM site WHERE key = 'favouritesRoot'")).toInt();
    if (root <= 0)
        return call.Done(SVC_ERR_NOT_FOUND);
    id = root;
    return call.Done(SVC_OK);
}

int CServiceManager::AlarmInitSubType()
{
    SimCallScope call(d, "AlarmInitSubType");
    if (call.Forced())
        return call.Result();
    return call.Done(SVC_OK);
}
