// PTZ operations of the stand-in.
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "service_private.h"
#include "sim_ptz_head.h"
#include "sim_log.h"
#include "svc_manager.h"

// Q_INIT_RESOURCE must stand outside any namespace.
static void InitPtzResources() { Q_INIT_RESOURCE(service_sim); }

namespace {

// Marks in the site table that the presets are loaded. The check counts the rows with this key and
// does not look at the value.
const char* const kPresetsSeededKey = "presets_seeded";

// Loads the demo site's presets once after every seeding of the site: seeding
// empties the site table, which drops the mark set here.
void EnsurePresetsSeeded(CServiceManagerPrivate* d)
{
    SimStore& store = d->store;
    // Held from the check to the commit, so two threads cannot both find the mark absent and load
    // the presets twice.
    QMutexLocker lock(&store.Mutex());
    if (store.Value(QStringLiteral("SELECT COUNT(*) FROM site WHERE key = ?"), {QLatin1String(kPresetsSeededKey)})
            .toInt()
        > 0)
        return;
    // Returns without setting the mark, so a call after the site is seeded still loads the
    // presets.
    if (!d->SiteSeeded())
        return;

    // Registers the compiled-in resources, which a static library needs before a ":/" path can be
    // opened.
    InitPtzResources();
    QFile fixture(QStringLiteral(":/svcsim/demo_site.json"));
    if (!fixture.open(QIODevice::ReadOnly)) {
        SimLog::Internal(3, QStringLiteral("Demo site fixture missing"));
        return;
    }
    const QJsonObject site = QJsonDocument::fromJson(fixture.readAll()).object();

    // The delete, the inserts and the mark share one transaction, so the mark does not stand
    // without the presets it vouches for.
    SimTransaction tx(store);
    store.Exec(QStringLiteral("DELETE FROM presets"));
    for (const QJsonValue& v : site["presets"].toArray()) {
        const QJsonObject channel = v.toObject();
        const CHN_ID chn = MakeChnId(channel["device"].toInt(), channel["channel"].toInt());
        for (const QJsonValue& p : channel["list"].toArray()) {
            const QJsonObject preset = p.toObject();
            store.Exec(QStringLiteral("INSERT OR REPLACE INTO presets (chn, number, name) VALUES (?, ?, ?)"),
                       {chn, preset["number"].toInt(), preset["name"].toString()});
        }
    }
    store.Exec(QStringLiteral("INSERT OR REPLACE INTO site (key, value) VALUES (?, '1')"),
               {QLatin1String(kPresetsSeededKey)});
    if (!tx.Commit())
        SimLog::Internal(3, QStringLiteral("Loading the demo presets failed"));
}

bool ChannelExists(CServiceManagerPrivate* d, CHN_ID chn)
{
    return d->store.Value(QStringLiteral("SELECT COUNT(*) FROM channels WHERE id = ?"), {chn}).toInt() > 0;
}

}  // namespace

int CServiceManager::PtzGetPresetList(CHN_ID chn, std::list<CResourceBean>& presets)
{
    SimCallScope call(d, "PtzGetPresetList", std::to_string(chn));
    if (call.Forced())
        return call.Result();
    EnsurePresetsSeeded(d);
    if (!ChannelExists(d, chn))
        return call.Done(SVC_ERR_NOT_FOUND);  // the caller's list stays as it was

    QMutexLocker lock(&d->store.Mutex());
    QSqlQuery q;
    if (!d->store.Exec(QStringLiteral("SELECT number, name FROM presets WHERE chn = ? ORDER BY number"), {chn}, &q))
        return call.Done(SVC_ERR_FAILED);
    // Filled apart and swapped in at the end, so a failed query does not touch the caller's list.
    std::list<CResourceBean> found;
    while (q.next())
        found.emplace_back(q.value(0).toLongLong(), q.value(1).toString().toStdString());
    presets.swap(found);
    return call.Done(SVC_OK);
}

int CServiceManager::PtzSetPreset(CHN_ID chn, CResourceBean& preset)
{
    SimCallScope call(d, "PtzSetPreset",
                      std::to_string(chn) + " number=" + std::to_string(preset.lNumber) + " name=" + preset.strName);
    call.Log().channel = chn;
    // An unnamed preset is logged by its number: number 3 with an empty name gives "3".
    call.Log().p2 = preset.strName.empty() ? std::to_string(preset.lNumber) : preset.strName;
    if (call.Forced())
        return call.Result();
    if (const int refused = call.Denied(chn))
        return call.Done(refused);
    if (preset.lNumber < PTZ_PRESET_MIN || preset.lNumber > PTZ_PRESET_MAX)
        return call.Done(SVC_ERR_INVALID_PARAM);
    // Must come before the insert: the first load empties the presets table and would wipe the
    // preset stored here.
    EnsurePresetsSeeded(d);
    if (const int refused = SimPtzTarget(d, chn))
        return call.Done(refused);

    SimTransaction tx(d->store);
    if (!d->store.Exec(QStringLiteral("INSERT OR REPLACE INTO presets (chn, number, name) VALUES (?, ?, ?)"),
                       {chn, preset.lNumber, QString::fromStdString(preset.strName)})
        || !tx.Commit())
        return call.Done(SVC_ERR_FAILED);
    // Reached after the commit has succeeded. The table holds the number and name, while the
    // position the head has now is kept in memory by this call.
    SimPtzPresetStored(chn, int(preset.lNumber));
    return call.Done(SVC_OK);
}

int CServiceManager::PtzGotoPreset(CHN_ID chn, int preset)
{
    SimCallScope call(d, "PtzGotoPreset", std::to_string(chn) + " number=" + std::to_string(preset));
    call.Log().channel = chn;
    call.Log().p2 = std::to_string(preset);
    if (call.Forced())
        return call.Result();
    if (const int refused = call.Denied(chn))
        return call.Done(refused);
    // Tested before the channel is looked up, so a number out of range gives SVC_ERR_INVALID_PARAM
    // even for an unknown channel.
    if (preset < PTZ_PRESET_MIN || preset > PTZ_PRESET_MAX)
        return call.Done(SVC_ERR_INVALID_PARAM);
    if (const int refused = SimPtzTarget(d, chn))
        return call.Done(refused);
    // The presets table is not consulted: a number in range that was never stored still succeeds
    // and turns the head to a default position.
    SimPtzPresetRecalled(chn, preset);
    return call.Done(SVC_OK);
}
