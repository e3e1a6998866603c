// User accounts of the simulated site: records with their menu and resource rights, and
// the writes of the user dialog with the site's checks of rights and levels.
//
// A user's stored right numbers (column rights) hold menu rights, resource rights and
// the rights that no editable code names; column res_ids holds the id lists of
// resource rights by number. A resource right without a list covers everything.

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlQuery>
#include <QStringList>
#include <algorithm>
#include <set>

#include "service_private.h"
#include "sim_text.h"
#include "sim_crypto.h"
#include "svc_common_util.h"
#include "svc_manager.h"

int PERMISSION_CAPABILITY_SET[] = {100, 101, 102, 103, 200, 201, 202, 300, 400, 500, 501, 600, 601, 602, 603, 604, 605,
    700, 701, 800, 801, 900, 1000, 1100, 1101, 1200};
int PERMISSION_CAPABILITY_COUNT = static_cast<int>(sizeof(PERMISSION_CAPABILITY_SET) / sizeof(int));

namespace {

const int kUserRight = 29;
const int kNoUserPermission = 5070;
const int kUserNameExists = 5072;
const int kUserNotDeletable = 5107;

// The user dialog's rule for an account name: 1 to 32 letters, digits or characters
// from '+' to '_' (among them '-', '.', '@' and '\\'). Names beyond it could hide
// characters or share the log's cut text with another account.
bool AccountNameOk(const std::string& name)
{
    if (name.empty() || name.size() > 32)
        return false;
    return std::all_of(name.begin(), name.end(),
                       [](unsigned char c) { return (c >= '+' && c <= '_') || (c >= 'a' && c <= 'z'); });
}

// Codes, their stored numbers (variant 0, variant 1) and whether they are menu rights.
struct PermEntry {
    int code;
    int number;
    int deviceNumber;
    bool menu;
};

const PermEntry kPermTable[] = {
    {100, 0, -1, false},
    {101, 34, -1, false},
    {102, 35, -1, false},
    {103, 36, -1, false},
    {200, 37, -1, false},
    {201, 1, -1, false},
    {202, 38, -1, false},
    {300, 3, -1, true},
    {400, 7, -1, true},
    {500, 5, 39, false},
    {501, 6, -1, false},
    {600, 41, -1, false},
    {601, 42, -1, false},
    {602, 43, -1, false},
    {603, 44, -1, false},
    {604, 45, -1, false},
    {605, 28, -1, true},
    {700, 46, 46, false},
    {701, 47, 47, false},
    {800, 2, 48, false},
    {801, 31, -1, true},
    {900, 49, -1, false},
    {1000, 29, -1, true},
    {1100, 32, -1, true},
    {1101, 33, -1, true},
    {1200, 13, -1, true},
};

const PermEntry* PermOf(int code)
{
    for (const PermEntry& e : kPermTable)
        if (e.code == code)
            return &e;
    return nullptr;
}

bool IsMenuNumber(int number)
{
    return std::any_of(std::begin(kPermTable), std::end(kPermTable),
        [number](const PermEntry& e) { return e.menu && e.number == number; });
}

bool IsResourceNumber(int number)
{
    return std::any_of(std::begin(kPermTable), std::end(kPermTable),
        [number](const PermEntry& e) { return !e.menu && (e.number == number || e.deviceNumber == number); });
}

// Resource numbers whose lists hold device ids (device parts and device rights).
bool IsDeviceNumber(int number)
{
    return number == 39 || number == 46 || number == 47 || number == 48;
}

// An account as stored.
struct StoredUser {
    long long id = -1;
    std::string name;
    std::string hash;
    int level = 2;
    std::set<int> rights;
    std::map<int, std::set<long long>> lists;
};

bool ReadStored(SimStore& store, long long id, StoredUser& out, bool* found)
{
    *found = false;
    return store.Read(QStringLiteral("SELECT id, name, pwhash, level, rights, res_ids FROM users WHERE id = ?"), {id},
        [&](QSqlQuery& q) {
            if (!(*found = q.next()))
                return;
            out.id = q.value(0).toLongLong();
            out.name = Utf8(q.value(1));
            out.hash = Utf8(q.value(2));
            out.level = q.value(3).toInt();
            for (const QString& r : q.value(4).toString().split(',', Qt::SkipEmptyParts))
                out.rights.insert(r.toInt());
            out.lists = SimParseResIds(q.value(5).toString());
        });
}

// Ids every Operator list stands for where none is stored: all video channels or devices.
struct AllIds {
    bool read = false;
    std::list<long long> channels;
    std::list<long long> devices;
};

void ReadAllIds(SimStore& store, AllIds& all)
{
    if (all.read)
        return;
    all.read = true;
    store.Read(QStringLiteral("SELECT id FROM channels WHERE kind = 0 ORDER BY dev, number"), {}, [&](QSqlQuery& q) {
        while (q.next())
            all.channels.push_back(q.value(0).toLongLong());
    });
    store.Read(QStringLiteral("SELECT id FROM devices ORDER BY id"), {}, [&](QSqlQuery& q) {
        while (q.next())
            all.devices.push_back(q.value(0).toLongLong());
    });
}

// The record the client reads: level, menu rights and resource rights; no password form
// (a modify with an empty one keeps the stored password); rights without a code stay
// with the site.
void ToRecord(SimStore& store, const StoredUser& u, AllIds& all, CUserBean& out)
{
    out = CUserBean();
    out.lId = u.id;
    out.strName = u.name;
    out.nLevel = u.level;
    for (int number : u.rights) {
        if (IsMenuNumber(number)) {
            out.lstMenuRight.push_back(number);
        } else if (IsResourceNumber(number)) {
            CUserPermissionParam param;
            param.nRight = number;
            const auto it = u.lists.find(number);
            if (it != u.lists.end()) {
                param.lstIds.assign(it->second.begin(), it->second.end());
            } else if (u.level == 2) {
                // An Operator's unnarrowed right selects everything.
                ReadAllIds(store, all);
                param.lstIds = IsDeviceNumber(number) ? all.devices : all.channels;
            }
            out.mapResRight[number] = param;
        }
    }
}

bool ReadRecord(SimStore& store, long long id, CUserBean& out, bool* found)
{
    StoredUser u;
    if (!ReadStored(store, id, u, found))
        return false;
    if (*found) {
        AllIds all;
        ToRecord(store, u, all, out);
    }
    return true;
}

// The editable rights of a record, as sets, for comparing.
struct RecordRights {
    std::set<int> menu;
    std::map<int, std::set<long long>> res;
    bool operator==(const RecordRights& o) const { return menu == o.menu && res == o.res; }
};

RecordRights RightsOf(const CUserBean& u)
{
    RecordRights r;
    for (int n : u.lstMenuRight)
        if (IsMenuNumber(n))
            r.menu.insert(n);
    for (const auto& entry : u.mapResRight)
        if (IsResourceNumber(entry.first))
            r.res[entry.first] = std::set<long long>(entry.second.lstIds.begin(), entry.second.lstIds.end());
    return r;
}

// Stored numbers and lists of a record sent by the client; numbers without a code kept
// from the account as stored.
void ToStored(const CUserBean& sent, const std::set<int>& kept, QString& rights, QString& lists)
{
    const RecordRights r = RightsOf(sent);
    std::set<int> numbers;
    for (int n : kept)
        if (!IsMenuNumber(n) && !IsResourceNumber(n))
            numbers.insert(n);
    numbers.insert(r.menu.begin(), r.menu.end());
    QJsonObject json;
    for (const auto& entry : r.res) {
        numbers.insert(entry.first);
        QJsonArray ids;
        for (long long id : entry.second)
            ids.append(QString::number(id));
        json.insert(QString::number(entry.first), ids);
    }
    QStringList parts;
    for (int n : numbers)
        parts << QString::number(n);
    rights = parts.join(',');
    lists = QString::fromUtf8(QJsonDocument(json).toJson(QJsonDocument::Compact));
}

// The caller of a write: logged in, id, level and whether he holds right 29.
struct Caller {
    bool loggedIn = false;
    long long id = -1;
    int level = 2;
    bool mayManage = false;
};

Caller SessionCaller(CServiceManagerPrivate* d)
{
    Caller c;
    QMutexLocker lock(&d->sessionMutex);
    c.loggedIn = d->loggedIn;
    c.id = d->user.lId;
    c.level = d->user.nLevel;
    c.mayManage = c.loggedIn && (c.level == 0 || d->rights.count(kUserRight) > 0);
    return c;
}

// Whether the session may grant what the record holds beyond what the account held
// before (before: nothing for a new account): a right or channel is granted only by
// someone who holds it; level 0 grants everything.
bool MayGrant(CServiceManagerPrivate* d, const CUserBean& sent, const RecordRights& before, int beforeLevel)
{
    const RecordRights after = RightsOf(sent);
    QMutexLocker lock(&d->sessionMutex);
    if (!d->loggedIn)
        return false;
    if (d->user.nLevel == 0)
        return true;
    for (int n : after.menu)
        if (!before.menu.count(n) && !d->rights.count(n))
            return false;
    for (const auto& entry : after.res) {
        const int n = entry.first;
        const auto old = before.res.find(n);
        const bool had = old != before.res.end();
        if (!had && !d->rights.count(n))
            return false;
        if (sent.nLevel == 2) {
            // A selection: every id newly selected must be the caller's.
            for (long long id : entry.second)
                if ((!had || beforeLevel != 2 || !old->second.count(id)) && !SimRightCovers(d, n, id))
                    return false;
        } else {
            // Exclusions: every id the caller lacks stays excluded.
            const auto own = d->resIds.find(n);
            if (own == d->resIds.end())
                continue;
            for (long long id : own->second)
                if (!entry.second.count(id) && !(had && beforeLevel != 2 && !old->second.count(id)))
                    return false;
        }
    }
    return true;
}

bool NameTaken(SimStore& store, const std::string& name, long long except)
{
    return store.Value(QStringLiteral("SELECT COUNT(*) FROM users WHERE name = ? AND id != ?"), {Text(name), except})
               .toInt()
        > 0;
}

bool ValidLevel(int level)
{
    return level >= 0 && level <= 2;
}

std::string UserArgs(const CUserBean& user)
{
    return "id=" + std::to_string(user.lId) + " name=" + user.strName + " level=" + std::to_string(user.nLevel);
}

} // namespace

std::map<int, std::set<long long>> SimParseResIds(const QString& json)
{
    std::map<int, std::set<long long>> out;
    const QJsonObject o = QJsonDocument::fromJson(json.toUtf8()).object();
    for (auto it = o.begin(); it != o.end(); ++it) {
        std::set<long long>& ids = out[it.key().toInt()];
        for (const QJsonValue& v : it.value().toArray())
            ids.insert(v.toString().toLongLong());
    }
    return out;
}

int CCommonUtil::IsMenuPermissionType(int code)
{
    const PermEntry* e = PermOf(code);
    return e && e->menu ? 1 : 0;
}

int CCommonUtil::ConvertPermToNormal(int code, int variant)
{
    const PermEntry* e = PermOf(code);
    if (!e)
        return -1;
    if (variant == 0)
        return e->number;
    return variant == 1 ? e->deviceNumber : -1;
}

int CServiceManager::UserQueryElement(std::list<CUserBean>& users) const
{
    SimCallScope call(d, "UserQueryElement");
    if (call.Forced())
        return call.Result();
    // An Operator reads his own account only.
    const Caller caller = SessionCaller(d);
    QMutexLocker lock(&d->store.Mutex());
    std::list<StoredUser> stored;
    if (!d->store.Read(QStringLiteral("SELECT id FROM users ORDER BY id"), {}, [&](QSqlQuery& q) {
            while (q.next()) {
                StoredUser u;
                u.id = q.value(0).toLongLong();
                stored.push_back(u);
            }
        }))
        return call.Done(kStoreFailed);
    std::list<CUserBean> found;
    AllIds all;
    for (StoredUser& u : stored) {
        bool exists = false;
        if (!ReadStored(d->store, u.id, u, &exists))
            return call.Done(kStoreFailed);
        if (!exists || (caller.level == 2 && u.id != caller.id))
            continue;
        found.emplace_back();
        ToRecord(d->store, u, all, found.back());
    }
    users.swap(found);
    return call.Done(SVC_OK);
}

int CServiceManager::UserGetElement(long long id, CUserBean& user)
{
    SimCallScope call(d, "UserGetElement", Args({id}));
    if (call.Forced())
        return call.Result();
    const Caller caller = SessionCaller(d);
    if (caller.level == 2 && id != caller.id)
        return call.Done(kNoUserPermission);
    QMutexLocker lock(&d->store.Mutex());
    bool found = false;
    CUserBean read;
    if (!ReadRecord(d->store, id, read, &found))
        return call.Done(kStoreFailed);
    if (!found)
        return call.Done(SVC_ERR_NOT_FOUND);
    user = read;
    return call.Done(SVC_OK);
}

int CServiceManager::UserAddElement(CUserBean& user)
{
    SimCallScope call(d, "UserAddElement", UserArgs(user));
    call.Log().p1 = user.strName;
    call.Log().p2 = std::to_string(user.nLevel);
    if (call.Forced())
        return call.Result();
    if (!AccountNameOk(user.strName) || !ValidLevel(user.nLevel))
        return call.Done(SVC_ERR_INVALID_PARAM);
    const Caller caller = SessionCaller(d);
    if (!caller.mayManage || user.nLevel <= caller.level)
        return call.Done(kNoUserPermission);
    if (!MayGrant(d, user, RecordRights(), user.nLevel))
        return call.Done(kNoUserPermission);
    if (!SimCrypto::IsPasswordHash(user.strPassword))
        return call.Done(SVC_ERR_INVALID_PARAM);
    QString rights;
    QString lists;
    ToStored(user, {}, rights, lists);
    SimTransaction tx(d->store);
    if (!tx.IsOpen())
        return call.Done(kStoreFailed);
    if (NameTaken(d->store, user.strName, -1))
        return call.Done(kUserNameExists);
    const long long id = d->store.Value(QStringLiteral("SELECT COALESCE(MAX(id), 0) + 1 FROM users")).toLongLong();
    d->store.Exec(
        QStringLiteral("INSERT INTO users (id, name, pwhash, level, rights, res_ids) VALUES (?, ?, ?, ?, ?, ?)"),
        {id, Text(user.strName), Text(user.strPassword), user.nLevel, rights, lists});
    if (!tx.Commit())
        return call.Done(kStoreFailed);
    user.lId = id;
    return call.Done(SVC_OK);
}

int CServiceManager::UserModifyElement(CUserBean& user)
{
    SimCallScope call(d, "UserModifyElement", UserArgs(user));
    call.Log().p1 = user.strName;
    call.Log().p2 = std::to_string(user.nLevel);
    if (call.Forced())
        return call.Result();
    if (user.strName.empty() || !SimValidUtf8(user.strName) || !ValidLevel(user.nLevel))
        return call.Done(SVC_ERR_INVALID_PARAM);
    const Caller caller = SessionCaller(d);
    if (!caller.loggedIn)
        return call.Done(kNoUserPermission);
    StoredUser stored;
    bool self = false;
    bool newPassword = false;
    {
        SimTransaction tx(d->store);
        if (!tx.IsOpen())
            return call.Done(kStoreFailed);
        bool found = false;
        if (!ReadStored(d->store, user.lId, stored, &found))
            return call.Done(kStoreFailed);
        if (!found)
            return call.Done(SVC_ERR_NOT_FOUND);
        // A name stored before the rule keeps working while it stays as it is.
        if (user.strName != stored.name && !AccountNameOk(user.strName))
            return call.Done(SVC_ERR_INVALID_PARAM);
        self = stored.id == caller.id;
        AllIds all;
        CUserBean asRead;
        ToRecord(d->store, stored, all, asRead);
        if (self) {
            // Oneself: the password alone may change.
            if (user.strName != stored.name || user.nLevel != stored.level || !(RightsOf(user) == RightsOf(asRead)))
                return call.Done(kNoUserPermission);
        } else if (!caller.mayManage || stored.level <= caller.level || user.nLevel <= caller.level
                   || !MayGrant(d, user, RightsOf(asRead), stored.level)) {
            return call.Done(kNoUserPermission);
        }
        // An empty password field keeps the stored password (records carry none).
        if (user.strPassword.empty())
            user.strPassword = stored.hash;
        newPassword = user.strPassword != stored.hash;
        if (newPassword && !SimCrypto::IsPasswordHash(user.strPassword))
            return call.Done(SVC_ERR_INVALID_PARAM);
        if (self) {
            if (newPassword)
                d->store.Exec(
                    QStringLiteral("UPDATE users SET pwhash = ? WHERE id = ?"), {Text(user.strPassword), stored.id});
        } else {
            if (NameTaken(d->store, user.strName, stored.id))
                return call.Done(kUserNameExists);
            QString rights;
            QString lists;
            ToStored(user, stored.rights, rights, lists);
            d->store.Exec(QStringLiteral(
                              "UPDATE users SET name = ?, pwhash = ?, level = ?, rights = ?, res_ids = ? WHERE id = ?"),
                {Text(user.strName), Text(user.strPassword), user.nLevel, rights, lists, stored.id});
            // A password set by an administrator ends a lock.
            if (newPassword)
                d->store.Exec(QStringLiteral("UPDATE users SET failures = 0, locked_until = 0 WHERE id = ?"),
                    {stored.id});
        }
        std::string keptHash;
        if (self && newPassword) {
            // One's own new password keeps the session, and unlocking checks it from now
            // on: set while the store is held, so the session never sees it as changed
            // elsewhere.
            QMutexLocker lock(&d->sessionMutex);
            if (d->loggedIn && d->user.lId == stored.id) {
                keptHash = d->userHash;
                d->userHash = user.strPassword;
            }
        }
        if (!tx.Commit()) {
            if (!keptHash.empty()) {
                QMutexLocker lock(&d->sessionMutex);
                if (d->loggedIn && d->user.lId == stored.id)
                    d->userHash = keptHash;
            }
            return call.Done(kStoreFailed);
        }
    }
    return call.Done(SVC_OK);
}

int CServiceManager::UserDelElements(std::list<long long>& ids)
{
    std::string args;
    for (long long id : ids)
        args += (args.empty() ? "" : ",") + std::to_string(id);
    SimCallScope call(d, "UserDelElements", args);
    for (long long id : ids)
        call.Log().items.push_back({SimLogLookup(d, "SELECT name FROM users WHERE id = ?", id),
                                    SimLogLookup(d, "SELECT level FROM users WHERE id = ?", id), std::string()});
    if (call.Forced())
        return call.Result();
    if (ids.empty())
        return call.Done(SVC_OK);
    const Caller caller = SessionCaller(d);
    if (!caller.mayManage)
        return call.Done(kNoUserPermission);
    SimTransaction tx(d->store);
    if (!tx.IsOpen())
        return call.Done(kStoreFailed);
    // All or nothing.
    for (long long id : ids) {
        StoredUser stored;
        bool found = false;
        if (!ReadStored(d->store, id, stored, &found))
            return call.Done(kStoreFailed);
        if (!found)
            return call.Done(SVC_ERR_NOT_FOUND);
        if (stored.level == 0 || stored.id == caller.id)
            return call.Done(kUserNotDeletable);
        if (stored.level <= caller.level)
            return call.Done(kNoUserPermission);
    }
    // The account's own settings and screens go with it: an account made later may get
    // its id again.
    for (long long id : ids) {
        d->store.Exec(QStringLiteral("DELETE FROM users WHERE id = ?"), {id});
        d->store.Exec(QStringLiteral("DELETE FROM settings WHERE scope = ?"), {SimUserScope(id)});
        d->store.Exec(QStringLiteral("DELETE FROM screen_states WHERE user = ?"), {QString::number(id)});
    }
    if (!tx.Commit())
        return call.Done(kStoreFailed);
    {
        QMutexLocker lock(&d->settingsMutex);
        for (long long id : ids)
            for (auto it = d->settings.begin(); it != d->settings.end();)
                it = it->first.first == SimUserScope(id) ? d->settings.erase(it) : std::next(it);
    }
    return call.Done(SVC_OK);
}
