// Cloud operations of the simulated site: the NAT type of the local network, and the
// cloud account's devices, local names and shares.

#include <atomic>

#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QSqlQuery>

#include "service_private.h"
#include "sim_control.h"
#include "svc_events.h"
#include "svc_manager.h"

namespace {

// Full cone NAT until a test says otherwise; kept across ResetSite.
std::atomic<int> g_natType{4};

}  // namespace

int CServiceManager::GetNatType(int serviceArea, int& type)
{
    SimCallScope call(d, "GetNatType", "area=" + std::to_string(serviceArea));
    if (call.Forced())
        return call.Result();
    type = g_natType.load();
    return call.Done(SVC_OK);
}

void SimControl::SetNatType(int type) { g_natType.store(type); }

// ---------------------------------------------------------------- cloud account devices
// The account's own devices and those shared with it are devices of the store like any
// other (readable by id); cloud_devices adds their cloud fields, and only those under
// local management join the site's lists and trees.

namespace SimCloud {

const int kRefused = 2062;            // "Not within valid period."
const int kNoMoreDevices = 19;        // "No more devices are allowed."
const int kDefaultManageLimit = 64;
// In UTF-16 units, as QString::size counts them: 32 pass, 33 are refused.
const int kMaxShareName = 32;
const int kMaxShareDescription = 30;
const int kCloudAddType = 36867;
const int kCameraTypeB = 36868;
const unsigned int kCloudChannelCaps = 0x3807;

// Atomic, since a test may change it while a call reads it; SeedCloud puts the default back.
std::atomic<int> g_manageLimit{kDefaultManageLimit};

// Local names as read while the store's change mark stood at mark; guarded by the
// store's mutex.
struct Aliases {
    QByteArray mark;
    QHash<long long, std::string> names;
    // Stays false after a failed read or an empty mark, so the next call reads the table again.
    bool loaded = false;
};
Aliases g_aliases;

QString Json(const QJsonObject& o)
{
    return QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Compact));
}

// The device-management fields a new cloud device carries.
QJsonObject NewDeviceFields(long long id, int type)
{
    QJsonObject o = SimNewDeviceFields(id, type);
    // Only kCameraTypeB gets a key, made from the id: device 12 carries CK-12. Other types carry
    // an empty one.
    o["cameraKey"] = type == kCameraTypeB ? QStringLiteral("CK-%1").arg(id) : QString();
    return o;
}

// Writes the device and then its channels, numbered from 1, all with the device's status. A device
// Gate with two channels gets Gate-CH01 and Gate-CH02. No transaction is opened here; a caller
// that needs the rows to appear together holds one, as SimCloudAdd does.
void InsertDevice(SimStore& store, long long id, long long org, const QString& name, int type, int status,
                  int channels)
{
    store.Exec(QStringLiteral("INSERT INTO devices (id, org, name, category, type, status, code, address, port, extra)"
                              " VALUES (?, ?, ?, 0, ?, ?, ?, '', 0, ?)"),
               {id, org, name, type, status, QStringLiteral("CLD-%1").arg(id), Json(NewDeviceFields(id, type))});
    for (int n = 1; n <= channels; ++n)
        store.Exec(QStringLiteral("INSERT INTO channels (id, dev, number, name, kind, status, capability)"
                                  " VALUES (?, ?, ?, ?, 0, ?, ?)"),
                   {MakeChnId(id, n), id, n, QStringLiteral("%1-CH%2").arg(name).arg(n, 2, 10, QLatin1Char('0')),
                    status, qint64(kCloudChannelCaps)});
}

bool LoggedIn(CServiceManagerPrivate* d)
{
    // Held for the check alone, so callers go on to take the store's mutex or a transaction
    // without it. The answer can be out of date by then.
    QMutexLocker lock(&d->sessionMutex);
    return !d->cloudAccount.empty();
}

// A change of the cloud account's session in this program: its lists are read again here.
void RaiseHere(CServiceManagerPrivate* d)
{
    using namespace SvcEvent;
    // Posted straight to the notifier: the callers that log in, log out or refresh hold no store
    // transaction in which to journal them.
    d->notifier.PostEvent(Devices::kGroup, CEventBean(Devices::kDeviceList, 0, kOpModified, 0));
    d->notifier.PostEvent(Devices::kGroup, CEventBean(Devices::kModified, 0, 0, 0));
    d->notifier.PostEvent(Devices::kGroup, CEventBean(Devices::kChanged, 0, 0, 0));
}

// A stored change of a cloud device, journalled in the change's transaction as the site's
// device writes are.
void Raise(CServiceManagerPrivate* d, SimTransaction& tx, long long device, int update)
{
    // The subject is worked out from the store, so call this while the device has its rows.
    // MyCloudUnShareDevice by id, which deletes them, gathers the subject itself beforehand.
    const std::vector<long long> subject = SimDeviceSubject(d->store, device);
    SimPostDeviceUpdate(d, tx, device, update, subject);
    SimPostDevicesChanged(d, tx, subject);
}

// ReadCloudDevice and ReadAll read by position, so a column added or moved here must be followed
// there. Column 7, shared, is for ReadAll alone. The join leaves out a cloud row that has no
// device.
const char* const kCloudSelect
    = "SELECT d.id, d.name, d.type, d.status, d.extra, d.category, d.code, c.shared, c.managed, c.online, c.ip,"
      " c.owner, c.expiry, c.rights, c.regcode FROM cloud_devices c JOIN devices d ON d.id = c.dev";

void ReadCloudDevice(const QSqlQuery& q, CDeviceBean& dev)
{
    dev.lId = q.value(0).toLongLong();
    dev.strName = Utf8(q.value(1));
    dev.nType = q.value(2).toInt();
    dev.statusCode = q.value(3).toInt();
    SimReadDeviceFields(q.value(4).toString(), dev);
    dev.nCategory = q.value(5).toInt();
    dev.strCode = Utf8(q.value(6));
    dev.managedFlag = q.value(8).toInt();
    dev.onlineFlag = q.value(9).toInt();
    dev.strAddress = Utf8(q.value(10));
    dev.ownerAccount = Utf8(q.value(11));
    dev.shareExpiry = q.value(12).toInt();
    dev.shareRights = Utf8(q.value(13));
    dev.strRegisterCode = Utf8(q.value(14));
}

// Every cloud device in the account's order, with whether it is shared.
bool ReadAll(CServiceManagerPrivate* d, std::list<std::pair<bool, CDeviceBean>>& out)
{
    // Appends to out without clearing it, so both callers pass a fresh list; both also hold the
    // store's mutex around the call.
    return d->store.Read(QLatin1String(kCloudSelect) + QStringLiteral(" ORDER BY c.ord"), {}, [&out](QSqlQuery& q) {
        while (q.next()) {
            CDeviceBean dev;
            ReadCloudDevice(q, dev);
            out.emplace_back(q.value(7).toInt() != 0, dev);
        }
    });
}

int ManagedCount(SimStore& store)
{
    return store.Value(QStringLiteral("SELECT COUNT(*) FROM cloud_devices WHERE managed != 0")).toInt();
}

std::string ShareArgs(const CShareDevInfo& s)
{
    return s.deviceName + "," + s.shareKey + "," + s.shareUser + "," + s.rights + "," + std::to_string(s.validUntil)
        + "," + s.description;
}

} // namespace SimCloud

namespace sc = SimCloud;

// Fills the cloud tables from the fixture's cloud object in two passes: devices first, then
// shares, which look up their device's name in the store. The site's own devices must be there
// already.
void SeedCloud(SimStore& store, const QJsonObject& site, int now)
{
    store.Exec(QStringLiteral("DELETE FROM cloud_devices"));
    store.Exec(QStringLiteral("DELETE FROM cloud_shares"));
    sc::g_manageLimit.store(sc::kDefaultManageLimit);
    // Names cached from the earlier site must go, or MyCloudGetAlias could return one for a device
    // that no longer has it.
    sc::g_aliases = sc::Aliases();
    const QJsonObject cloud = site["cloud"].toObject();
    const long long org = cloud["org"].toInt(1);
    int order = 0;
    for (const QJsonValue& v : cloud["devices"].toArray()) {
        const QJsonObject o = v.toObject();
        const long long id = o["id"].toInt();
        // Devices of the site already exist; the others are the account's alone.
        if (o.contains("name"))
            sc::InsertDevice(store, id, org, o["name"].toString(), o["type"].toInt(), o["status"].toInt(),
                             o["channels"].toInt(1));
        // Counted in days from the given now, with 0 where the fixture names no expiry. A 2 gives
        // now + 172800; a negative number gives a time already past.
        const int expiry = o.contains("expiresInDays") ? now + o["expiresInDays"].toInt() * 86400 : 0;
        store.Exec(QStringLiteral("INSERT INTO cloud_devices (dev, shared, managed, online, alias, ip, owner, expiry,"
                                  " rights, regcode, ord) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                   {id, o["shared"].toInt(), o["managed"].toInt(), o["online"].toInt(), o["alias"].toString(),
                    o["ip"].toString(), o["owner"].toString(), expiry, o["rights"].toString(),
                    o["registerCode"].toString(), order++});
    }
    order = 0;
    for (const QJsonValue& v : cloud["shares"].toArray()) {
        const QJsonObject o = v.toObject();
        const QVariant name
            = store.Value(QStringLiteral("SELECT name FROM devices WHERE id = ?"), {o["device"].toInt()});
        store.Exec(QStringLiteral("INSERT INTO cloud_shares (skey, dev, name, user, rights, until, descr, ord)"
                                  " VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                   {o["key"].toString(), o["device"].toInt(), name.toString(), o["user"].toString(),
                    o["rights"].toString(), now + o["daysLeft"].toInt() * 86400, o["description"].toString(),
                    order++});
    }
}

// Adds a device of the account's own, managed and online from the start, with one channel and a
// new id. The count, the id and the inserts share one transaction, so they are committed together.
int SimCloudAdd(CServiceManagerPrivate* d, CDeviceBean& device)
{
    if (device.strRegisterCode.empty() || device.strName.empty())
        return SVC_ERR_INVALID_PARAM;
    long long id = 0;
    {
        SimTransaction tx(d->store);
        if (!tx.IsOpen())
            return SVC_ERR_FAILED;
        // The new device comes on top of the count, so a full count is already refused: at the
        // default limit, 63 managed devices pass and 64 do not.
        if (sc::ManagedCount(d->store) >= sc::g_manageLimit.load())
            return sc::kNoMoreDevices;
        // One above the highest id of all devices, cloud or not, as they share the table: after 41
        // comes 42, and an empty table gives 1.
        id = d->store.Value(QStringLiteral("SELECT COALESCE(MAX(id), 0) + 1 FROM devices")).toLongLong();
        const QJsonObject cloud = QJsonDocument::fromJson(
            d->store.Value(QStringLiteral("SELECT value FROM site WHERE key = 'cloud'")).toString().toUtf8())
                                      .object();
        const QString name = QString::fromStdString(device.strName);
        sc::InsertDevice(d->store, id, cloud["org"].toInt(1), name, sc::kCloudAddType, SVC_OK, 1);
        // The alias starts as the device's name. The order goes one past the last: COALESCE gives
        // -1 for an empty table, so the first is 0.
        d->store.Exec(QStringLiteral("INSERT INTO cloud_devices (dev, shared, managed, online, alias, ip, owner,"
                                     " expiry, rights, regcode, ord) VALUES (?, 0, 1, 1, ?, '', '', 0, '', ?,"
                                     " (SELECT COALESCE(MAX(ord), -1) + 1 FROM cloud_devices))"),
                      {id, name, QString::fromStdString(device.strRegisterCode)});
        // After the inserts, as the subject is read from the store, and before Commit, as the
        // events are journalled with the change.
        sc::Raise(d, tx, id, SvcEvent::kOpAdded);
        if (!tx.Commit())
            return SVC_ERR_FAILED;
    }
    // Set only once the commit is through; on failure the caller's device keeps the id it came
    // with.
    device.lId = id;
    return SVC_OK;
}

// Lowering it lets go of no device; it only stops later ones from being taken in until the count
// is below it again. With 2 managed and a limit of 1, both stay.
void SimControl::SetCloudManageLimit(int limit) { sc::g_manageLimit.store(limit); }

int CServiceManager::MyCloudLogin(const std::string& user, const std::string& password)
{
    SimCallScope call(d, "MyCloudLogin", "user=" + user);
    call.Log().p1 = user;
    if (call.Forced())
        return call.Result();
    const int rc = SimCloudAccountLogin(d, user, password);
    if (rc == SVC_OK)
        sc::RaiseHere(d);
    return call.Done(rc);
}

int CServiceManager::MyCloudGetLoginUser(std::string& user)
{
    SimCallScope call(d, "MyCloudGetLoginUser");
    if (call.Forced())
        return call.Result();
    // Held over the copy too, since MyCloudLogout may clear the account from another thread.
    // Without an account, user is left as it was.
    QMutexLocker lock(&d->sessionMutex);
    if (d->cloudAccount.empty())
        return call.Done(SVC_ERR_NOT_FOUND);
    user = d->cloudAccount;
    return call.Done(SVC_OK);
}

// Answers from g_aliases and reads the table again only when the change mark of cloud_devices has
// moved. The return type has no room for an error code, so an unknown device and a forced result
// both come back as an empty name.
std::string CServiceManager::MyCloudGetAlias(DEV_ID device)
{
    SimCallScope call(d, "MyCloudGetAlias", Args({device}));
    if (call.Forced()) {
        call.Result();
        return std::string();
    }
    QMutexLocker lock(&d->store.Mutex());
    sc::Aliases& cache = sc::g_aliases;
    // Taken before the names are read: a write that slips in between leaves an older mark beside
    // newer names, and the next call reads again. The other way round, stale names would look
    // current.
    const QByteArray mark = d->store.ChangeMark({QStringLiteral("cloud_devices")});
    // An empty mark proves nothing, so it forces a read each time.
    if (!cache.loaded || mark.isEmpty() || mark != cache.mark) {
        QHash<long long, std::string> names;
        const bool read = d->store.Read(QStringLiteral("SELECT dev, alias FROM cloud_devices"), {}, [&](QSqlQuery& q) {
            while (q.next())
                names.insert(q.value(0).toLongLong(), Utf8(q.value(1)));
        });
        cache.names = names;
        cache.mark = mark;
        cache.loaded = read && !mark.isEmpty();
    }
    const std::string alias = cache.names.value(device);
    call.Done(SVC_OK);
    return alias;
}

// Sets the local name, and with syncToCloud equal to 1 the device's own name as well; other values
// leave that alone.
int CServiceManager::MyCloudRenameDevice(DEV_ID device, const char* nameUtf8, int syncToCloud)
{
    // A null name becomes an empty one here, so it can be logged and is then refused below.
    const std::string name = nameUtf8 ? nameUtf8 : "";
    SimCallScope call(d, "MyCloudRenameDevice", std::to_string(device) + "," + name + "," + std::to_string(syncToCloud));
    call.Log().device = device;
    if (call.Forced())
        return call.Result();
    if (name.empty())
        return call.Done(SVC_ERR_INVALID_PARAM);
    {
        SimTransaction tx(d->store);
        if (!tx.IsOpen())
            return call.Done(SVC_ERR_FAILED);
        if (d->store.Value(QStringLiteral("SELECT COUNT(*) FROM cloud_devices WHERE dev = ?"), {qint64(device)}).toInt()
            == 0)
            return call.Done(SVC_ERR_NOT_FOUND);
        const QString text = QString::fromStdString(name);
        d->store.Exec(QStringLiteral("UPDATE cloud_devices SET alias = ? WHERE dev = ?"), {text, qint64(device)});
        if (syncToCloud == 1)
            d->store.Exec(QStringLiteral("UPDATE devices SET name = ? WHERE id = ?"), {text, qint64(device)});
        sc::Raise(d, tx, device, SvcEvent::kOpModified);
        if (!tx.Commit())
            return call.Done(SVC_ERR_FAILED);
    }
    return call.Done(SVC_OK);
}

// The checks run from the account to the details: login, user, a device of the account's own, then
// rights, lengths and expiry. The caller's shareKey is logged but not stored.
int CServiceManager::MyCloudShareDevice(DEV_ID device, const CShareDevInfo& share)
{
    SimCallScope call(d, "MyCloudShareDevice", std::to_string(device) + "," + sc::ShareArgs(share));
    call.Log().device = device;
    call.Log().p2 = share.shareUser;
    if (call.Forced())
        return call.Result();
    if (!sc::LoggedIn(d))
        return call.Done(SVC_ERR_NOT_FOUND);
    if (share.shareUser.empty())
        return call.Done(SVC_ERR_INVALID_PARAM);
    {
        SimTransaction tx(d->store);
        if (!tx.IsOpen())
            return call.Done(SVC_ERR_FAILED);
        // Only shared = 0 matches, so a device shared with this account cannot be shared on; it is
        // reported as not found.
        const QVariant rights = d->store.Value(
            QStringLiteral("SELECT rights FROM cloud_devices WHERE dev = ? AND shared = 0"), {qint64(device)});
        if (!rights.isValid())
            return call.Done(SVC_ERR_NOT_FOUND);
        const QString right = QString::fromStdString(share.rights);
        // One right is granted per share, and it must equal a whole entry of the device's list.
        // With a list of 1;2;5 the right 2 passes, while 1;2 and an empty right do not.
        const bool rightOk = !right.isEmpty() && rights.toString().split(QLatin1Char(';')).contains(right);
        if (QString::fromStdString(share.deviceName).size() > sc::kMaxShareName
            || QString::fromStdString(share.description).size() > sc::kMaxShareDescription || !rightOk
            || share.validUntil <= d->clock.Now())
            return call.Done(sc::kRefused);
        // Keys are the account's own: "SH-" and a number never given before in this store.
        const long long next = d->store
                                   .Value(QStringLiteral("SELECT COALESCE(MAX(CAST(SUBSTR(skey, 4) AS INTEGER)), 0) + 1"
                                                         " FROM cloud_shares WHERE skey LIKE 'SH-%'"))
                                   .toLongLong();
        d->store.Exec(QStringLiteral("INSERT INTO cloud_shares (skey, dev, name, user, rights, until, descr, ord)"
                                     " VALUES (?, ?, ?, ?, ?, ?, ?,"
                                     " (SELECT COALESCE(MAX(ord), -1) + 1 FROM cloud_shares))"),
                      {QStringLiteral("SH-%1").arg(next), qint64(device), QString::fromStdString(share.deviceName),
                       QString::fromStdString(share.shareUser), right, share.validUntil,
                       QString::fromStdString(share.description)});
        sc::Raise(d, tx, device, SvcEvent::kOpModified);
        if (!tx.Commit())
            return call.Done(SVC_ERR_FAILED);
    }
    return call.Done(SVC_OK);
}

int CServiceManager::MyCloudGetShareList(std::list<CShareDevInfo>& shares)
{
    SimCallScope call(d, "MyCloudGetShareList");
    if (call.Forced())
        return call.Result();
    // Emptied before the login check, so no earlier list survives a refused call. The rows go
    // through found and reach shares only when the whole read succeeded.
    shares.clear();
    if (!sc::LoggedIn(d))
        return call.Done(SVC_ERR_NOT_FOUND);
    QMutexLocker lock(&d->store.Mutex());
    std::list<CShareDevInfo> found;
    if (!d->store.Read(QStringLiteral("SELECT name, skey, user, rights, until, descr FROM cloud_shares ORDER BY ord"),
            {}, [&found](QSqlQuery& q) {
                while (q.next()) {
                    CShareDevInfo s;
                    s.deviceName = Utf8(q.value(0));
                    s.shareKey = Utf8(q.value(1));
                    s.shareUser = Utf8(q.value(2));
                    s.rights = Utf8(q.value(3));
                    s.validUntil = q.value(4).toInt();
                    s.description = Utf8(q.value(5));
                    found.push_back(s);
                }
            }))
        return call.Done(SVC_ERR_FAILED);
    shares.swap(found);
    return call.Done(SVC_OK);
}

// The share is found by shareKey alone; name and user only go into the log.
int CServiceManager::MyCloudUnShareDevice(const CShareDevInfo& share)
{
    SimCallScope call(d, "MyCloudUnShareDevice", sc::ShareArgs(share));
    call.Log().p1 = share.deviceName;
    call.Log().p2 = share.shareUser;
    if (call.Forced())
        return call.Result();
    if (!sc::LoggedIn(d))
        return call.Done(SVC_ERR_NOT_FOUND);
    long long device = 0;
    {
        SimTransaction tx(d->store);
        if (!tx.IsOpen())
            return call.Done(SVC_ERR_FAILED);
        const QVariant dev = d->store.Value(QStringLiteral("SELECT dev FROM cloud_shares WHERE skey = ?"),
                                            {QString::fromStdString(share.shareKey)});
        if (!dev.isValid())
            return call.Done(SVC_ERR_NOT_FOUND);
        device = dev.toLongLong();
        d->store.Exec(QStringLiteral("DELETE FROM cloud_shares WHERE skey = ?"), {QString::fromStdString(share.shareKey)});
        // The device itself stays with the account, so it is reported as modified, not deleted.
        sc::Raise(d, tx, device, SvcEvent::kOpModified);
        if (!tx.Commit())
            return call.Done(SVC_ERR_FAILED);
    }
    return call.Done(SVC_OK);
}

// Sorts one read of the account's devices into four lists. A managed device appears twice, in the
// full list of its kind and in the managed one. The lists are cleared before the login check, so a
// call refused there returns them empty.
int CServiceManager::DevGetCloudDeviceList(std::list<CDeviceBean>& ownAll, std::list<CDeviceBean>& sharedAll,
                                           std::list<CDeviceBean>& ownManaged, std::list<CDeviceBean>& sharedManaged)
{
    SimCallScope call(d, "DevGetCloudDeviceList");
    if (call.Forced())
        return call.Result();
    ownAll.clear();
    sharedAll.clear();
    ownManaged.clear();
    sharedManaged.clear();
    if (!sc::LoggedIn(d))
        return call.Done(SVC_ERR_NOT_FOUND);
    std::list<std::pair<bool, CDeviceBean>> all;
    {
        QMutexLocker lock(&d->store.Mutex());
        if (!sc::ReadAll(d, all))
            return call.Done(SVC_ERR_FAILED);
    }
    for (const auto& entry : all) {
        (entry.first ? sharedAll : ownAll).push_back(entry.second);
        if (entry.second.managedFlag)
            (entry.first ? sharedManaged : ownManaged).push_back(entry.second);
    }
    return call.Done(SVC_OK);
}

int CServiceManager::DevGetCloudDeviceList(int type, std::list<CDeviceBean>& devices)
{
    SimCallScope call(d, "DevGetCloudDeviceList@type", std::to_string(type));
    if (call.Forced())
        return call.Result();
    devices.clear();
    // Relies on DEV_CLOUD_MINE_ALL being the lowest and DEV_CLOUD_SHARE_MANAGED the highest of the
    // list types.
    if (type < DEV_CLOUD_MINE_ALL || type > DEV_CLOUD_SHARE_MANAGED)
        return call.Done(SVC_ERR_INVALID_PARAM);
    if (!sc::LoggedIn(d))
        return call.Done(SVC_ERR_NOT_FOUND);
    std::list<std::pair<bool, CDeviceBean>> all;
    {
        QMutexLocker lock(&d->store.Mutex());
        if (!sc::ReadAll(d, all))
            return call.Done(SVC_ERR_FAILED);
    }
    const bool shared = type == DEV_CLOUD_SHARE_ALL || type == DEV_CLOUD_SHARE_MANAGED;
    const bool managedOnly = type == DEV_CLOUD_MINE_MANAGED || type == DEV_CLOUD_SHARE_MANAGED;
    for (const auto& entry : all)
        if (entry.first == shared && (!managedOnly || entry.second.managedFlag))
            devices.push_back(entry.second);
    return call.Done(SVC_OK);
}

// Gives back a device that was shared with the account, removing its cloud row, its channels and
// the device itself in one transaction.
int CServiceManager::MyCloudUnShareDevice(DEV_ID device)
{
    SimCallScope call(d, "MyCloudUnShareDevice@dev", Args({device}));
    call.Log().device = device;
    SimLogResolve(d, call.Log());
    if (call.Forced())
        return call.Result();
    if (!sc::LoggedIn(d))
        return call.Done(SVC_ERR_NOT_FOUND);
    {
        SimTransaction tx(d->store);
        if (!tx.IsOpen())
            return call.Done(SVC_ERR_FAILED);
        // A device of the account's own is turned away here, before the deletes below could remove
        // it from the site.
        if (d->store.Value(QStringLiteral("SELECT COUNT(*) FROM cloud_devices WHERE dev = ? AND shared != 0"),
                {qint64(device)}).toInt() == 0)
            return call.Done(SVC_ERR_NOT_FOUND);
        // The device was the other account's: it leaves this site altogether.
        const std::vector<long long> subject = SimDeviceSubject(d->store, device);
        // Posted before the rows go, with the subject gathered while they existed; the events
        // still belong to the same transaction as the deletes.
        SimPostDeviceUpdate(d, tx, device, SvcEvent::kOpDeleted, subject);
        SimPostDevicesChanged(d, tx, subject);
        d->store.Exec(QStringLiteral("DELETE FROM cloud_devices WHERE dev = ?"), {qint64(device)});
        d->store.Exec(QStringLiteral("DELETE FROM channels WHERE dev = ?"), {qint64(device)});
        d->store.Exec(QStringLiteral("DELETE FROM devices WHERE id = ?"), {qint64(device)});
        if (!tx.Commit())
            return call.Done(SVC_ERR_FAILED);
    }
    return call.Done(SVC_OK);
}

int CServiceManager::MyCloudLogout()
{
    SimCallScope call(d, "MyCloudLogout");
    if (call.Forced())
        return call.Result();
    {
        // Check and clear happen under one lock, so of two logouts at once only one succeeds. It
        // is released before the events go out, so a listener asking for the account is not
        // blocked.
        QMutexLocker lock(&d->sessionMutex);
        if (d->cloudAccount.empty())
            return call.Done(SVC_ERR_NOT_FOUND);
        call.Log().p1 = d->cloudAccount;
        d->cloudAccount.clear();
    }
    sc::RaiseHere(d);
    return call.Done(SVC_OK);
}

int CServiceManager::MyCloudRefresh()
{
    SimCallScope call(d, "MyCloudRefresh");
    if (call.Forced())
        return call.Result();
    if (!sc::LoggedIn(d))
        return call.Done(SVC_ERR_NOT_FOUND);
    sc::RaiseHere(d);
    return call.Done(SVC_OK);
}

int CServiceManager::MyCloudGotoWebUrl(int page)
{
    // The page that would open goes into the call log; nothing opens.
    const char* url = page == 0 ? "https://cloud.demo.local/register"
        : page == 1               ? "https://cloud.demo.local/forgot-password"
                                  : "";
    // The page is chosen before the scope opens, so the log has it even when the result is forced.
    SimCallScope call(d, "MyCloudGotoWebUrl", std::to_string(page) + "," + url);
    if (call.Forced())
        return call.Result();
    return call.Done(*url ? SVC_OK : SVC_ERR_INVALID_PARAM);
}

// Takes devices into local management or lets them go. The first loop only checks and collects,
// the second writes, so an id that is not a cloud device refuses the whole call before anything is
// written.
int CServiceManager::DevUpdateManageState(std::list<DEV_ID>& devices, int manage)
{
    std::string args;
    for (DEV_ID id : devices)
        args += std::to_string(id) + ",";
    SimCallScope call(d, "DevUpdateManageState", args + std::to_string(manage));
    call.Log().variant = manage != 0 ? "1" : "0";
    SimLogDeviceItems(d, call.Log(), std::vector<long long>(devices.begin(), devices.end()));
    if (call.Forced())
        return call.Result();
    if (!sc::LoggedIn(d))
        return call.Done(SVC_ERR_NOT_FOUND);
    {
        SimTransaction tx(d->store);
        if (!tx.IsOpen())
            return call.Done(SVC_ERR_FAILED);
        // An id given twice must count once, or the limit check would see more new devices than
        // there are.
        QSet<long long> unique;
        std::list<DEV_ID> changed;
        for (DEV_ID id : devices) {
            if (unique.contains(id))
                continue;
            const QVariant managed
                = d->store.Value(QStringLiteral("SELECT managed FROM cloud_devices WHERE dev = ?"), {qint64(id)});
            if (!managed.isValid())
                return call.Done(SVC_ERR_NOT_FOUND);
            unique.insert(id);
            // Compared as yes or no, so a device already in the wanted state is skipped, with no
            // write and no event.
            if ((managed.toInt() != 0) != (manage != 0))
                changed.push_back(id);
        }
        // Here the new devices are added to the count, hence > where SimCloudAdd has >=. With a
        // limit of 64 and 62 managed, two more pass and three are refused. Letting go is not
        // limited.
        if (manage != 0 && sc::ManagedCount(d->store) + int(changed.size()) > sc::g_manageLimit.load())
            return call.Done(sc::kNoMoreDevices);
        // Taken in, a device joins the site's lists (added); let go, it leaves them (deleted).
        std::vector<long long> subjects;
        for (DEV_ID id : changed) {
            d->store.Exec(QStringLiteral("UPDATE cloud_devices SET managed = ? WHERE dev = ?"),
                          {manage != 0 ? 1 : 0, qint64(id)});
            const std::vector<long long> subject = SimDeviceSubject(d->store, id);
            subjects.insert(subjects.end(), subject.begin(), subject.end());
            SimPostDeviceUpdate(d, tx, id, manage != 0 ? SvcEvent::kOpAdded : SvcEvent::kOpDeleted, subject);
        }
        // One common event for all subjects follows the one per device; nothing is posted when no
        // device changed state.
        if (!changed.empty())
            SimPostDevicesChanged(d, tx, subjects);
        if (!tx.Commit())
            return call.Done(SVC_ERR_FAILED);
    }
    return call.Done(SVC_OK);
}
