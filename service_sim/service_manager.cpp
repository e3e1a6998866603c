#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutex>
#include <QStandardPaths>
#include <QThread>
#include <cstdarg>
#include <cstdio>

#include "service_private.h"
#include "sim_control.h"
#include "sim_crypto.h"
#include "sim_log.h"
#include "sim_settings.h"
#include "svc_manager.h"

namespace {

QMutex g_instanceMutex;
CServiceManager* g_instance = nullptr;
QString g_rootOverride;

}  // namespace

// Q_INIT_RESOURCE must stand outside any namespace.
static void InitResources() { Q_INIT_RESOURCE(service_sim); }

// ---------------------------------------------------------------- private state

CServiceManagerPrivate::CServiceManagerPrivate()
{
    OpenRoot(DefaultRoot());
    // SVCSIM_FORCE="Operation:code[:times],..." forces results in a program under test.
    const QStringList items = QString::fromLocal8Bit(qgetenv("SVCSIM_FORCE")).split(',', Qt::SkipEmptyParts);
    for (const QString& item : items) {
        const QStringList parts = item.split(':');
        if (parts.size() >= 2)
            forced[parts[0].toStdString()] = {parts[1].toInt(), parts.size() > 2 ? parts[2].toInt() : -1};
    }
}

QString CServiceManagerPrivate::DefaultRoot()
{
    if (!g_rootOverride.isEmpty())
        return g_rootOverride;
    const QByteArray env = qgetenv("SVCSIM_HOME");
    if (!env.isEmpty())
        return QString::fromLocal8Bit(env);
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/halvern-svc");
}

void CServiceManagerPrivate::OpenRoot(const QString& path)
{
    root = QDir::cleanPath(path);
    QDir().mkpath(root);
    SimLog::SetFile(root + QStringLiteral("/log/service.log"));
    SimCrypto::SetKeyFile(root + QStringLiteral("/secret.key"));
    store.SetPath(root + QStringLiteral("/store.sqlite"));
    if (!SiteSeeded())
        SeedSite();
}

bool CServiceManagerPrivate::SiteSeeded()
{
    return store.Value(QStringLiteral("SELECT COUNT(*) FROM site")).toInt() > 0;
}

bool CServiceManagerPrivate::SeedSite(const QString& fixtureFile)
{
    InitResources();
    QFile fixture(fixtureFile);
    if (!fixture.open(QIODevice::ReadOnly)) {
        SimLog::Internal(3, QStringLiteral("Demo site fixture missing"));
        return false;
    }
    const QJsonObject site = QJsonDocument::fromJson(fixture.readAll()).object();

    SimTransaction tx(store);
    for (const char* table : {"site", "users", "capabilities", "settings", "orgs", "devices", "channels"})
        store.Exec(QStringLiteral("DELETE FROM %1").arg(QLatin1String(table)));

    const QJsonObject siteInfo = site["site"].toObject();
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
        QStringList rights;
        for (const QJsonValue& r : u["rights"].toArray())
            rights << QString::number(r.toInt());
        store.Exec(QStringLiteral("INSERT INTO users (id, name, pwhash, level, rights) VALUES (?, ?, ?, ?, ?)"),
                   {u["id"].toInt(), u["name"].toString(), u["pwhash"].toString(), u["level"].toInt(),
                    rights.join(',')});
    }
    for (const QJsonValue& v : site["capabilities"].toArray())
        store.Exec(QStringLiteral("INSERT INTO capabilities (num, granted) VALUES (?, 1)"), {v.toInt()});

    int order = 0;
    for (const QJsonValue& v : site["orgs"].toArray()) {
        const QJsonObject o = v.toObject();
        store.Exec(QStringLiteral("INSERT INTO orgs (id, parent, name, kind, ord) VALUES (?, ?, ?, ?, ?)"),
                   {o["id"].toInt(), o["parent"].toInt(), o["name"].toString(), o["kind"].toInt(), order++});
    }

    for (const QJsonValue& v : site["devices"].toArray()) {
        const QJsonObject dev = v.toObject();
        const int devId = dev["id"].toInt();
        const QString code = dev.contains("code") ? dev["code"].toString() : QStringLiteral("D%1").arg(devId);
        store.Exec(QStringLiteral("INSERT INTO devices (id, org, name, category, type, status, code, address, port)"
                                  " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                   {devId, dev["org"].toInt(), dev["name"].toString(), dev["category"].toInt(), dev["type"].toInt(),
                    dev["status"].toInt(), code, dev["address"].toString(), dev["port"].toInt()});
        // Channels are numbered from 1 across every kind of the device.
        int number = 0;
        for (const QJsonValue& g : dev["channels"].toArray()) {
            const QJsonObject group = g.toObject();
            const QJsonArray statuses = group["statuses"].toArray();
            const QJsonArray ptz = group["ptz"].toArray();
            for (int i = 0; i < group["count"].toInt(); ++i) {
                ++number;
                int status = statuses.isEmpty() ? 0 : statuses[qMin(i, statuses.size() - 1)].toInt();
                if (statuses.size() > 1 && i >= statuses.size())
                    status = 0;
                qint64 capability = group["cap"].toInt();
                if (ptz.contains(i + 1))
                    capability |= 0x8;
                store.Exec(QStringLiteral("INSERT INTO channels (id, dev, number, name, kind, status, capability)"
                                          " VALUES (?, ?, ?, ?, ?, ?, ?)"),
                           {MakeChnId(devId, number), devId, number,
                            QStringLiteral("%1-CH%2").arg(dev["name"].toString()).arg(i + 1, 2, 10, QLatin1Char('0')),
                            group["kind"].toInt(), status, capability});
            }
        }
    }

    SeedOrgExtras(store, site);

    const QJsonObject customized = site["customized"].toObject();
    store.Exec(QStringLiteral("INSERT INTO settings (scope, number, value) VALUES ('', ?, ?)"),
               {static_cast<int>(SYS_CFG_CUSTOMIZED),
                QString::fromUtf8(QJsonDocument(customized).toJson(QJsonDocument::Compact))});
    std::string language = site["language"].toString().toStdString();
    store.Exec(QStringLiteral("INSERT INTO settings (scope, number, value) VALUES ('', ?, ?)"),
               {static_cast<int>(SYS_CFG_LANGUAGE), QString::fromUtf8(SimSettings::Encode(SYS_CFG_LANGUAGE, &language))});

    // The default alarm sound must be a playable file.
    QDir().mkpath(root + QStringLiteral("/sound"));
    const QString sound = root + QStringLiteral("/sound/alarm.wav");
    QFile::remove(sound);
    QFile::copy(QStringLiteral(":/svcsim/alarm.wav"), sound);
    QFile::setPermissions(sound, QFileDevice::ReadOwner | QFileDevice::WriteOwner);

    return tx.Commit();
}

size_t CServiceManagerPrivate::Enter(const char* name, const std::string& args, int* forcedCode)
{
    QMutexLocker lock(&callMutex);
    SimCall call;
    call.name = name;
    call.args = args;
    call.thread = QThread::currentThreadId();
    calls.push_back(call);
    *forcedCode = 0;
    auto it = forced.find(name);
    if (it != forced.end()) {
        *forcedCode = it->second.code;
        if (it->second.times > 0 && --it->second.times == 0)
            forced.erase(it);
    }
    return calls.size() - 1;
}

int CServiceManagerPrivate::Leave(size_t call, int result)
{
    QMutexLocker lock(&callMutex);
    if (call < calls.size())
        calls[call].result = result;
    return result;
}

QString CServiceManagerPrivate::ScopeFor(int number) const
{
    if (!SimSettings::PerUser(number))
        return QString();
    QMutexLocker lock(&sessionMutex);
    if (!loggedIn)
        return QString();
    return QStringLiteral("user:%1").arg(user.lId);
}

QByteArray CServiceManagerPrivate::LoadSetting(const QString& scope, int number)
{
    return store
        .Value(QStringLiteral("SELECT value FROM settings WHERE scope = ? AND number = ?"), {scope, number})
        .toString()
        .toUtf8();
}

bool CServiceManagerPrivate::SaveSetting(const QString& scope, int number, const QByteArray& json)
{
    SimTransaction tx(store);
    if (!store.Exec(QStringLiteral("INSERT OR REPLACE INTO settings (scope, number, value) VALUES (?, ?, ?)"),
                    {scope, number, QString::fromUtf8(json)}))
        return false;
    return tx.Commit();
}

CServiceManagerPrivate* SimPrivate() { return CServiceManager::GetInstance()->d; }

QString SimControlRoot() { return SimPrivate()->root; }

// ---------------------------------------------------------------- lifecycle

CServiceManager::CServiceManager() : d(new CServiceManagerPrivate) {}

CServiceManager::~CServiceManager() { delete d; }

CServiceManager* CServiceManager::GetInstance()
{
    QMutexLocker lock(&g_instanceMutex);
    if (!g_instance && !qEnvironmentVariableIsSet("SVCSIM_NO_INSTANCE"))
        g_instance = new CServiceManager;
    return g_instance;
}

void CServiceManager::DelInstance()
{
    QMutexLocker lock(&g_instanceMutex);
    delete g_instance;
    g_instance = nullptr;
}

int CServiceManager::TakeImportCfgEffect()
{
    SimCallScope call(d, "TakeImportCfgEffect");
    if (call.Forced())
        return call.Result();
    return call.Done(SVC_OK);
}

int CServiceManager::StartupService()
{
    SimCallScope call(d, "StartupService");
    if (call.Forced())
        return call.Result();
    if (!d->SiteSeeded() && !d->SeedSite())
        return call.Done(1000);
    return call.Done(SVC_OK);
}

int CServiceManager::CleanupService()
{
    SimCallScope call(d, "CleanupService");
    if (call.Forced())
        return call.Result();
    QMutexLocker lock(&d->sessionMutex);
    d->loggedIn = false;
    d->user = CUserBean();
    d->cloudAccount.clear();
    d->rights.clear();
    return call.Done(SVC_OK);
}

// ---------------------------------------------------------------- logging

void CServiceManager::SysLog(long long pid, void* tid, int level, const char* srcFile, int line, const QString& text)
{
    SimLog::Write(pid, tid, level, srcFile, line, text);
}

void CServiceManager::SysLog(long long pid, void* tid, int level, const char* srcFile, int line, const char* fmt, ...)
{
    char buffer[2048];
    va_list args;
    va_start(args, fmt);
    std::vsnprintf(buffer, sizeof(buffer), fmt ? fmt : "", args);
    va_end(args);
    SimLog::Write(pid, tid, level, srcFile, line, QString::fromUtf8(buffer));
}

// ---------------------------------------------------------------- settings

int CServiceManager::GetSysConfig(int number, void* record)
{
    SimCallScope call(d, "GetSysConfig", std::to_string(number));
    if (call.Forced())
        return call.Result();
    if (!record)
        return call.Done(SVC_ERR_INVALID_PARAM);
    if (!SimSettings::Known(number))
        return call.Done(SVC_ERR_NOT_SUPPORTED);
    const QByteArray stored = d->LoadSetting(d->ScopeFor(number), number);
    if (stored.isEmpty() || !SimSettings::Decode(number, stored, record))
        SimSettings::Defaults(number, record, d->root);
    return call.Done(SVC_OK);
}

int CServiceManager::SetSysConfig(int number, void* record)
{
    SimCallScope call(d, "SetSysConfig", std::to_string(number));
    if (call.Forced())
        return call.Result();
    if (!record)
        return call.Done(SVC_ERR_INVALID_PARAM);
    if (!SimSettings::Known(number) || number == SYS_CFG_CUSTOMIZED)
        return call.Done(SVC_ERR_NOT_SUPPORTED);
    const QByteArray json = SimSettings::Encode(number, record);
    if (!d->SaveSetting(d->ScopeFor(number), number, json))
        return call.Done(1000);
    if (number == SYS_CFG_ALARM)
        d->notifier.PostAlarmSound(static_cast<CAlarmParam*>(record)->nSoundEnable);
    return call.Done(SVC_OK);
}

// ---------------------------------------------------------------- events

int CServiceManager::AttachServiceEvent(IObserver<CEventBean>* observer, int group)
{
    SimCallScope call(d, "AttachServiceEvent", std::to_string(group));
    if (!observer)
        return call.Done(SVC_ERR_INVALID_PARAM);
    d->notifier.Attach(observer, group);
    return call.Done(SVC_OK);
}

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

int CServiceManager::DetachServiceEvent(IObserver<CEventBean>* observer, const std::list<int>& groups)
{
    if (!observer)
        return SVC_ERR_INVALID_PARAM;
    for (int group : groups)
        DetachServiceEvent(observer, group);
    return SVC_OK;
}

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
    g_rootOverride = path;
    QMutexLocker lock(&g_instanceMutex);
    if (g_instance)
        g_instance->d->OpenRoot(path);
}
