#pragma once
// State of the stand-in behind CServiceManager.

#include <QJsonObject>
#include <QMutex>
#include <QString>
#include <atomic>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "sim_clock.h"
#include "sim_notifier.h"
#include "sim_store.h"
#include "svc_session.h"

struct SimCall {
    std::string name;
    std::string args;
    void* thread = nullptr;
    int result = 0;
};

class CServiceManagerPrivate
{
public:
    CServiceManagerPrivate();

    // Folder of the store, log, key and client data; from SVCSIM_HOME or the user's data location.
    static QString DefaultRoot();
    void OpenRoot(const QString& root);
    // Empties the store and loads the demo site again, or the site of another fixture file.
    bool SeedSite(const QString& fixtureFile = QStringLiteral(":/svcsim/demo_site.json"));
    bool SiteSeeded();

    // Call log and forced results. Enter returns true (and the code) when the call is forced.
    size_t Enter(const char* name, const std::string& args, int* forced);
    int Leave(size_t call, int result);

    // Settings: scope of a number, defaults and the stored record as JSON text.
    QString ScopeFor(int number) const;
    QByteArray LoadSetting(const QString& scope, int number);
    bool SaveSetting(const QString& scope, int number, const QByteArray& json);

    SimStore store;
    SimNotifier notifier;
    SimClock clock;

    QString root;

    mutable QMutex sessionMutex;
    bool loggedIn = false;
    CUserBean user;               // includes the password, in memory only
    std::string cloudAccount;     // the cloud account logged in to, if any
    std::set<int> rights;
    std::map<int, bool> capabilityOverride;

    bool openUrls = true;         // tests switch off opening folders and pages

    QMutex callMutex;
    std::vector<SimCall> calls;
    struct Forced {
        int code;
        int times;  // -1 = every call
    };
    std::map<std::string, Forced> forced;
};

// Loads the device fixture's channel traits and logical groups (inside SeedSite's transaction).
void SeedOrgExtras(SimStore& store, const QJsonObject& site);

// The stand-in behind the one CServiceManager, and its data folder.
CServiceManagerPrivate* SimPrivate();
QString SimControlRoot();

// Records one operation in the call log and answers forced results:
//   SimCallScope call(d, "Name", args);
//   if (call.Forced()) return call.Result();
//   ...
//   return call.Done(rc);
class SimCallScope
{
public:
    SimCallScope(CServiceManagerPrivate* d, const char* name, const std::string& args = std::string())
        : m_d(d)
    {
        m_index = d->Enter(name, args, &m_forced);
    }
    bool Forced() const { return m_forced != 0; }
    int Result() { return m_d->Leave(m_index, m_forced); }
    int Done(int rc) { return m_d->Leave(m_index, rc); }

private:
    CServiceManagerPrivate* m_d;
    size_t m_index = 0;
    int m_forced = 0;
};
