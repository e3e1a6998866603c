// Alarm linkage of alarm sources, the alarm outputs a linkage may trigger, and the
// exported table of the alarm types the linkage editor offers.
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlQuery>
#include <algorithm>
#include <mutex>

#include "service_private.h"
#include "sim_control.h"
#include "svc_manager.h"

namespace {

// The types the demo site offers; a test may offer others (SetAlarmCapabilities).
const int kDefaultLinkTypes[] = {1, 9, 11, 12, 14, 16, 18, 19, 22, 23, 24, 501, 502, 503, 504, 601, 602, 901, 902, 903,
    904, 905, 906, 908, 915, 916, 1200};
// Size of the exported table. SetAlarmCapabilities cuts longer lists off here.
const int kLinkTypeRoom = 256;

// Keeps two writers of the type table apart. Its constructor is constexpr, so it can already be
// locked while g_linkTypesSeeded is initialised at load time.
std::mutex g_linkTypesMutex;

std::string LinkArgs(long long key, const std::string& code, int type, const std::string& input)
{
    return "key=" + std::to_string(key) + " code=" + code + " type=" + std::to_string(type) + " input=" + input;
}

// Turns the action map into the JSON text of the acts column. ReadLinkActs is its counterpart, so
// a key added or renamed here has to change there too.
QString LinkActsJson(const CAlarmLinkActCfg& cfg)
{
    QJsonArray acts;
    for (const auto& entry : cfg.mapAct) {
        const CAlarmLinkActBean& a = entry.second;
        // The map key is written as the id, not the bean's own lId; reading back sets both from
        // it.
        acts.append(QJsonObject{{"id", QString::number(entry.first)}, {"toWall", a.nToWall}, {"preset", a.nPreset},
            {"liveView", a.nLiveView}, {"alarmOut", a.nAlarmOut}, {"code", Text(a.strCode)},
            {"presetName", Text(a.strPresetName)}, {"alarmOutName", Text(a.strAlarmOutName)}});
    }
    return QString::fromUtf8(QJsonDocument(acts).toJson(QJsonDocument::Compact));
}

// Adds to the map without clearing it, so callers pass a fresh cfg. When an id occurs twice, the
// later entry wins.
void ReadLinkActs(const QJsonArray& acts, CAlarmLinkActCfg& cfg)
{
    for (const QJsonValue& v : acts) {
        const QJsonObject o = v.toObject();
        CAlarmLinkActBean a;
        // Ids are kept as text: a double would lose the low bits of 64-bit channel ids.
        a.lId = o["id"].isString() ? o["id"].toString().toLongLong() : o["id"].toVariant().toLongLong();
        a.nToWall = o["toWall"].toInt(0);
        // A missing preset, liveView or alarmOut becomes -1, which stays distinct from 0; a
        // missing toWall is simply 0.
        a.nPreset = o["preset"].toInt(-1);
        a.nLiveView = o["liveView"].toInt(-1);
        a.nAlarmOut = o["alarmOut"].toInt(-1);
        a.strCode = o["code"].toString().toStdString();
        a.strPresetName = o["presetName"].toString().toStdString();
        a.strAlarmOutName = o["alarmOutName"].toString().toStdString();
        cfg.mapAct[a.lId] = a;
    }
}

bool StoreLink(SimStore& store, long long key, const std::string& code, int type, const std::string& input,
    const CAlarmLinkActCfg& cfg)
{
    // A row that collides on the table's unique key is replaced whole, so the old actions are not
    // merged with the new ones.
    return store.Exec(QStringLiteral("INSERT OR REPLACE INTO alarm_links (key, code, type, input, send_mail, acts)"
                                     " VALUES (?, ?, ?, ?, ?, ?)"),
        {key, Text(code), type, Text(input), cfg.nSendMail, LinkActsJson(cfg)});
}

} // namespace

// Only the first ALARM_CAPABILITY_COUNT entries are valid. Zeroed before any dynamic
// initialisation, so the seeding at load time is not overwritten.
int ALARM_CAPABILITY_SET[kLinkTypeRoom] = {};
int ALARM_CAPABILITY_COUNT = 0;

void SimControl::SetAlarmCapabilities(const std::vector<int>& types)
{
    std::lock_guard<std::mutex> lock(g_linkTypesMutex);
    // A list of 300 types stores the first 256. After a shorter list, old values remain beyond the
    // new count, so readers must stop at the count.
    const int count = std::min(static_cast<int>(types.size()), kLinkTypeRoom);
    std::copy(types.begin(), types.begin() + count, ALARM_CAPABILITY_SET);
    ALARM_CAPABILITY_COUNT = count;
}

// Also runs once while the library loads, to fill the table; later calls undo what
// SetAlarmCapabilities put there.
void SimResetAlarmCapabilities()
{
    SimControl::SetAlarmCapabilities(std::vector<int>(std::begin(kDefaultLinkTypes), std::end(kDefaultLinkTypes)));
}

namespace {
// The table holds the demo's types from the library's load on.
const bool g_linkTypesSeeded = (SimResetAlarmCapabilities(), true);
} // namespace

void SeedAlarmLinks(SimStore& store, const QJsonObject& site)
{
    store.Exec(QStringLiteral("DELETE FROM alarm_links"));
    for (const QJsonValue& v : site["alarmLinks"].toArray()) {
        const QJsonObject link = v.toObject();
        // "inputNo" names the alarm input by number; its name is the channel's.
        QString input = link["input"].toString();
        // Takes precedence over "input". The lookup needs the alarm_inputs rows to be seeded
        // already; when it finds none, the input name becomes empty.
        if (link.contains(QLatin1String("inputNo")))
            input = store
                        .Value(QStringLiteral("SELECT c.name FROM alarm_inputs a JOIN channels c ON c.id = a.chn"
                                              " WHERE a.dev = ? AND a.number = ?"),
                            {link["inputDev"].toInt(), link["inputNo"].toInt()})
                        .toString();
        CAlarmLinkActCfg cfg;
        cfg.nSendMail = link["sendMail"].toInt();
        ReadLinkActs(link["acts"].toArray(), cfg);
        // The key comes as text, which keeps all digits of a 64-bit id.
        StoreLink(store, link["key"].toString().toLongLong(), link["code"].toString().toStdString(),
            link["type"].toInt(), input.toStdString(), cfg);
    }
}

int CServiceManager::DevGetSwitchOutList(long long element, std::list<CResourceBean>& outputs)
{
    SimCallScope call(d, "DevGetSwitchOutList", Args({element}));
    if (call.Forced())
        return call.Result();
    std::list<CChannelBean> channels;
    // The element is reduced to its device, so any channel of a device lists all of that device's
    // alarm outputs.
    const int rc = DevGetChannelList(ChnToDevId(element), CHN_TYPE_ALARM_OUT, 0, channels);
    if (rc != SVC_OK)
        return call.Done(rc);
    std::list<CResourceBean> found;
    // The id is the position in the list, taken before the entry is added: the third output gets
    // 2. It is not a channel id.
    for (const CChannelBean& channel : channels)
        found.emplace_back(static_cast<long long>(found.size()), channel.strName);
    outputs.swap(found);
    return call.Done(SVC_OK);
}

int CServiceManager::AlarmGetLink(
    long long key, std::string code, int alarmType, std::string inputName, CAlarmLinkActCfg& cfg)
{
    SimCallScope call(d, "AlarmGetLink", LinkArgs(key, code, alarmType, inputName));
    if (call.Forced())
        return call.Result();
    QMutexLocker lock(&d->store.Mutex());
    QSqlQuery q;
    if (!d->store.Exec(QStringLiteral("SELECT send_mail, acts FROM alarm_links WHERE key = ? AND code = ?"
                                      " AND type = ? AND input = ?"),
            {key, Text(code), alarmType, Text(inputName)}, &q))
        return call.Done(SVC_ERR_FAILED);
    // A source without a stored linkage is no error: the caller gets this default configuration
    // and SVC_OK, and its earlier content is overwritten.
    CAlarmLinkActCfg found;
    if (q.next()) {
        found.nSendMail = q.value(0).toInt();
        ReadLinkActs(QJsonDocument::fromJson(q.value(1).toString().toUtf8()).array(), found);
    }
    cfg = found;
    return call.Done(SVC_OK);
}

namespace {

// The entry of a linkage: P1 the alarm's source, P2 the channels it shows.
void LinkLogNames(CServiceManagerPrivate* d, SimLogSubject& log, long long key, const CAlarmLinkActCfg& cfg)
{
    // The key may be a channel or a device. The channel is tried first; if it has no name, the
    // device's name fills both p1 and devname.
    log.p1 = SimLogLookup(d, "SELECT name FROM channels WHERE id = ?", key);
    log.devname = SimLogLookup(d, "SELECT name FROM devices WHERE id = (SELECT dev FROM channels WHERE id = ?)", key);
    if (log.p1.empty()) {
        log.p1 = SimLogLookup(d, "SELECT name FROM devices WHERE id = ?", key);
        log.devname = log.p1;
    }
    // Names are joined with ", " in order of channel id, and ids without a name are left out. The
    // text is appended to p2, so the subject has to come in empty.
    for (const auto& act : cfg.mapAct) {
        const std::string name = SimLogLookup(d, "SELECT name FROM channels WHERE id = ?", act.first);
        if (!name.empty())
            log.p2 += (log.p2.empty() ? "" : ", ") + name;
    }
    if (log.p2.empty())
        log.p2 = "-";
}

}  // namespace

int CServiceManager::AlarmSetLink(
    long long key, std::string code, int alarmType, std::string inputName, CAlarmLinkActCfg& cfg)
{
    SimCallScope call(d, "AlarmSetLink", LinkArgs(key, code, alarmType, inputName));
    // Done before the forced result is checked, so that the log entry has its names in that case
    // as well.
    LinkLogNames(d, call.Log(), key, cfg);
    if (call.Forced())
        return call.Result();
    QMutexLocker lock(&d->store.Mutex());
    return call.Done(StoreLink(d->store, key, code, alarmType, inputName, cfg) ? SVC_OK : SVC_ERR_FAILED);
}

int CServiceManager::CopyAlarmCfg(
    std::list<long long> targets, int alarmType, std::string inputName, CAlarmLinkActCfg& cfg)
{
    // Joined for the log only: targets 7 and 9 give "7,9".
    std::string ids;
    for (long long t : targets)
        ids += (ids.empty() ? "" : ",") + std::to_string(t);
    SimCallScope call(
        d, "CopyAlarmCfg", "targets=" + ids + " type=" + std::to_string(alarmType) + " input=" + inputName);
    // One log item for each target, collected before anything is stored.
    for (long long target : targets) {
        // A new subject each time, as LinkLogNames appends to p2 and would otherwise carry names
        // over from the previous target.
        SimLogSubject one;
        LinkLogNames(d, one, target, cfg);
        call.Log().items.push_back({one.p1, one.p2, one.devname});
    }
    if (call.Forced())
        return call.Result();
    // One transaction covers all targets, and Commit is reached only when each was stored. An
    // empty target list stores nothing.
    SimTransaction tx(d->store);
    for (long long target : targets) {
        // Copies are stored with an empty code, so AlarmGetLink finds them only when it is asked
        // with an empty code.
        if (!StoreLink(d->store, target, std::string(), alarmType, inputName, cfg))
            return call.Done(SVC_ERR_FAILED);
    }
    return call.Done(tx.Commit() ? SVC_OK : SVC_ERR_FAILED);
}
