// Session operations of the simulated site: logins by address, by cloud account and
// cloud device, logout, lock, the session's user, rights and capabilities.

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlQuery>

#include "service_private.h"
#include "sim_crypto.h"
#include "sim_log.h"
#include "svc_manager.h"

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

// Counts a wrong password for the account; true when it locks the account now.
bool CountFailure(CServiceManagerPrivate* d, long long id, const std::string& name)
{
    SimStore& store = d->store;
    const int now = d->clock.Now();
    SimTransaction tx(store);
    if (!tx.IsOpen())
        return false;
    const LockRule rule = SiteLockRule(store);
    int failures = 0;
    int until = 0;
    store.Read(QStringLiteral("SELECT failures, locked_until FROM users WHERE id = ?"), {id}, [&](QSqlQuery& q) {
        if (q.next()) {
            failures = q.value(0).toInt();
            until = q.value(1).toInt();
        }
    });
    // A lock that has run out starts the count again.
    if (until != 0 && until <= now)
        failures = 0;
    ++failures;
    const bool locks = rule.failures > 0 && failures >= rule.failures;
    store.Exec(QStringLiteral("UPDATE users SET failures = ?, locked_until = ? WHERE id = ?"),
               {locks ? 0 : failures, locks ? now + rule.seconds : 0, id});
    if (!tx.Commit())
        return false;
    if (locks)
        SimLog::Internal(2, QStringLiteral("Account [%1] locked for %2 s after %3 wrong passwords")
                                .arg(Text(name)).arg(rule.seconds).arg(rule.failures));
    return locks;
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

// Opens a session for an account of the site. With checkPassword false the caller has
// vouched for the account (a cloud device login).
int OpenSession(CServiceManagerPrivate* d, const std::string& address, int port, const std::string& name,
                const std::string& password, bool checkPassword)
{
    SimStore& store = d->store;
    QSqlQuery q;
    {
        QMutexLocker lock(&store.Mutex());
        if (!store.Exec(QStringLiteral("SELECT id, pwhash, level, rights, locked, res_ids, failures, locked_until, name"
                                       " FROM users WHERE name = ?"),
                        {Text(name)}, &q))
            return 1000;
        if (!q.next()) {
            // As slow as a wrong password, so names cannot be told by timing.
            if (checkPassword)
                SimCrypto::VerifyPassword(DummyHash(), password);
            return SVC_ERR_AUTH_FAILED;
        }
    }
    const long long id = q.value(0).toLongLong();
    const std::string hash = q.value(1).toString().toStdString();
    const int level = q.value(2).toInt();
    const QString rights = q.value(3).toString();
    const bool locked = q.value(4).toInt() != 0;
    const QString resIds = q.value(5).toString();
    const int failures = q.value(6).toInt();
    const int lockedUntil = q.value(7).toInt();
    const QString storedName = q.value(8).toString();
    // While locked even the right password is refused; it is checked all the same, so a
    // locked account answers no faster than any other.
    if (locked || lockedUntil > d->clock.Now()) {
        if (checkPassword)
            SimCrypto::VerifyPassword(hash, password);
        return SVC_ERR_USER_LOCKED;
    }
    if (checkPassword && !SimCrypto::VerifyPassword(hash, password))
        return CountFailure(d, id, name) ? SVC_ERR_USER_LOCKED : SVC_ERR_AUTH_FAILED;
    if (failures != 0 || lockedUntil != 0)
        store.Exec(QStringLiteral("UPDATE users SET failures = 0, locked_until = 0 WHERE id = ?"), {id});

    QMutexLocker lock(&d->sessionMutex);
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

// Ends the session (sessionMutex held by locker, released here); its downloads stop.
void CloseSession(CServiceManagerPrivate* d, QMutexLocker& lock, bool ended)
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
    SimStopDownloads(d);
}

void CloseSession(CServiceManagerPrivate* d)
{
    QMutexLocker lock(&d->sessionMutex);
    CloseSession(d, lock, false);
}

// Reason 1 of a forced logout: "User information changed. Please log in again."
const int kForcedLogoutEvent = 51;
const int kForcedLogoutGroup = 8;
const int kReasonUserChanged = 1;
const int kRightsEventGroup = 9;
const int kRightsChangedEvent = 58;

}  // namespace

void SimFollowAccount(CServiceManagerPrivate* d)
{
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
        CloseSession(d, lock, true);
        SimLog::Internal(2, QStringLiteral("Session of [%1] ended: the account was %2")
                                .arg(Text(user), found ? QStringLiteral("given a new password") : QStringLiteral("deleted")));
        d->notifier.PostEvent(kForcedLogoutGroup, CEventBean(kForcedLogoutEvent, kReasonUserChanged, 0, 0));
        return;
    }
    if (AccessText(name, level, rights, resIds) == d->userAccess)
        return;
    ApplyAccount(d, name, level, rights, resIds);
    lock.unlock();
    storeLock.unlock();
    d->notifier.PostEvent(kRightsEventGroup, CEventBean(kRightsChangedEvent, 0, 0, 0));
}

int SimReopenSession(CServiceManagerPrivate* d, const CUserBean& user)
{
    return OpenSession(d, user.strServerAddr, user.nPort, user.strName, user.strPassword, false);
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
    {
        QMutexLocker lock(&d->sessionMutex);
        if (!d->loggedIn)
            return call.Done(SVC_ERR_NOT_FOUND);
        hash = d->userHash;
    }
    // The slow check runs without the session lock.
    if (password.empty() || !SimCrypto::VerifyPassword(hash, password))
        return call.Done(SVC_ERR_AUTH_FAILED);
    return call.Done(SVC_OK);
}

int CServiceManager::SessionGetLoginStatus()
{
    SimCallScope call(d, "SessionGetLoginStatus");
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
