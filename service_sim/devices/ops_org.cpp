// Organisations, logical groups, devices and channels of the stand-in.
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlQuery>
#include <QStringList>

#include "service_private.h"
#include "sim_control.h"
#include "sim_log.h"
#include "sim_walls.h"
#include "svc_events.h"
#include "svc_manager.h"

// Serves the site tree: organisations, logical groups, and the devices and channels under them,
// read from the store into beans. SeedOrgExtras adds the fixture's groups and channel traits; the
// SimControl methods change or generate a site, and those that change a device or channel post
// events for it. A query method opens a SimCallScope, stops on a forced result, reads the store
// and fills its output. Where rights matter, the store lock is released before the session lock is
// taken, so the two are not nested. Channel lists pass through a cache that is dropped when the
// tables behind it change.
void SimReadDeviceFields(const QString& extra, CDeviceBean& dev);

namespace {

const char* const kLogicRootsKey = "logicRoots";
const int kKindDevicesOnly = 10;

void ReadOrg(const QSqlQuery& q, COrgBean& org)
{
    org.lId = q.value(0).toLongLong();
    org.lParentId = q.value(1).toLongLong();
    org.strName = Utf8(q.value(2));
    org.nKind = q.value(3).toInt();
}

void ReadOrgs(CServiceManagerPrivate* d, const QString& table, ORG_ID parent, std::list<COrgBean>& out)
{
    // Rows are appended, so callers clear the list first. The id breaks ties between rows of equal
    // ord, which keeps the order stable from call to call.
    d->store.Read(QStringLiteral("SELECT id, parent, name, kind FROM %1 WHERE parent = ? ORDER BY ord, id").arg(table),
                  {parent}, [&out](QSqlQuery& q) {
                      while (q.next()) {
                          COrgBean org;
                          ReadOrg(q, org);
                          out.push_back(org);
                      }
                  });
}

bool Exists(CServiceManagerPrivate* d, const QString& table, long long id)
{
    return d->store.Value(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE id = ?").arg(table), {id}).toInt() > 0;
}

// The owner field of a device record holds its organisation.
const char* const kDeviceColumns = "id, name, category, type, status, code, address, port, notify, org, refresh, extra";

void ReadDevice(const QSqlQuery& q, CDeviceBean& dev)
{
    // The columns are read by position and must stay in the order of kDeviceColumns; a column
    // added in the middle there shifts the indexes here.
    dev.lId = q.value(0).toLongLong();
    dev.strName = Utf8(q.value(1));
    dev.nCategory = q.value(2).toInt();
    dev.nType = q.value(3).toInt();
    dev.statusCode = q.value(4).toInt();
    dev.strCode = Utf8(q.value(5));
    dev.strAddress = Utf8(q.value(6));
    dev.nPort = q.value(7).toInt();
    dev.nNotify = q.value(8).toInt();
    dev.lOwnerId = q.value(9).toLongLong();
    dev.nRefreshState = q.value(10).toInt();
    SimReadDeviceFields(q.value(11).toString(), dev);
}

// Channel columns, joined with the owning device's type and organisation (the channel's
// owner field); a camera-audio channel also gets the device's first video channel.
const char* const kChannelSelect =
    "SELECT c.id, c.name, c.kind, c.dev, c.status, c.number, c.capability, c.audio_src, d.type,"
    " CASE WHEN c.kind = 4 AND c.audio_src != 0 THEN"
    "  (SELECT v.id FROM channels v WHERE v.dev = c.dev AND v.kind = 0 ORDER BY v.number LIMIT 1) END"
    " , c.streams, EXISTS (SELECT 1 FROM logic_channels f JOIN logic_orgs o ON o.id = f.grp"
    "  WHERE f.chn = c.id AND o.kind = 3)"
    " , c.extra, c.door_state, c.point_kind, c.point_state, d.org"
    " FROM channels c JOIN devices d ON d.id = c.dev";

// Capability bit of an audio channel that takes broadcasts.
const unsigned int kAudioBroadcastCap = 0x20;

void ReadChannel(const QSqlQuery& q, CChannelBean& chn)
{
    // Indexes 0 to 16 follow the column order of kChannelSelect, so the two must be changed
    // together.
    chn.lId = q.value(0).toLongLong();
    chn.strName = Utf8(q.value(1));
    chn.nKind = q.value(2).toInt();
    chn.lDevId = q.value(3).toLongLong();
    chn.nStatus = q.value(4).toInt();
    chn.nNumber = q.value(5).toInt();
    // The value is read as 64 bits and then narrowed, so a mask with bit 31 set survives.
    chn.uCapability = static_cast<unsigned int>(q.value(6).toLongLong());
    chn.nAudioSrc = q.value(7).toInt();
    chn.nDevType = q.value(8).toInt();
    // Either of two bits sets nPtz, and it must be worked out before the next line strips
    // kCapPtzFlagOnly: that bit feeds this field but is not passed on to callers as a capability.
    chn.nPtz = (chn.uCapability & (0x8 | kCapPtzFlagOnly)) ? 1 : 0;
    chn.uCapability &= ~kCapPtzFlagOnly;
    // Column 9 is NULL unless the channel is of kind 4 with an audio source and its device has a
    // video channel; without a value the field keeps its default.
    if (chn.nKind == CHN_TYPE_AUDIO && chn.nAudioSrc && !q.value(9).isNull())
        chn.lCameraVideoChn = q.value(9).toLongLong();
    chn.nBroadcastCap = (chn.nKind == CHN_TYPE_AUDIO && (chn.uCapability & kAudioBroadcastCap)) ? 1 : 0;
    chn.nStreamCount = q.value(10).toInt();
    chn.nFavorite = q.value(11).toBool() ? 1 : 0;
    SimReadPlaybackTraits(q.value(12).toString(), chn);
    SimReadDecoderTraits(q.value(12).toString(), chn);
    SimReadCountingTrait(q.value(12).toString(), chn);
    SimReadBellKind(q.value(12).toString(), chn);
    chn.nDoorState = q.value(13).toInt();
    chn.nAlarmPointKind = q.value(14).toInt();
    chn.nAlarmPointState = q.value(15).toInt();
    chn.lOwnerId = q.value(16).toLongLong();
}

void ReadChannels(QSqlQuery& q, std::list<CChannelBean>& out)
{
    while (q.next()) {
        CChannelBean chn;
        ReadChannel(q, chn);
        out.push_back(chn);
    }
}

// Channels of one kind of an owner (a device or a logical group) that share a bit with
// mask (0: all); the condition binds owner, kind, mask, mask in that order.
int ReadChannelList(CServiceManagerPrivate* d, const QString& owners, long long owner, int kind, unsigned int mask,
                    const QString& condition, std::list<CChannelBean>& channels)
{
    QMutexLocker lock(&d->store.Mutex());
    // The list is emptied before anything can fail, so a caller does not see old channels next to
    // an error from here.
    channels.clear();
    // Kept until one of the tables read is written, here or by another program.
    auto& cache = d->channelLists;
    static const QStringList kRead = {QStringLiteral("channels"), QStringLiteral("devices"), QStringLiteral("orgs"),
        QStringLiteral("logic_orgs"), QStringLiteral("logic_channels")};
    // The mark is taken before the tables are read. If another program writes in between, the list
    // is kept under the older mark, and the next call sees a different one and drops it.
    const QByteArray mark = d->store.ChangeMark(kRead);
    if (mark.isEmpty() || mark != cache.mark) {
        cache.lists.clear();
        cache.mark = mark;
    }
    // The key holds every input that shapes the list, so the same owner asked for with mask 0x2 is
    // kept apart from mask 0. The table name is part of it because a device and a logical group
    // can have the same id.
    const QString key = QStringLiteral("%1 %2 %3 %4 %5").arg(owners).arg(owner).arg(kind).arg(mask).arg(condition);
    const auto kept = cache.lists.constFind(key);
    // A missing owner is kept too, as its error code with an empty list, so the same question is
    // answered again without another Exists query.
    if (kept != cache.lists.constEnd()) {
        channels = kept->second;
        return kept->first;
    }
    int rc = SVC_OK;
    // The owner is checked even for kKindDevicesOnly, which then gives success and no channels,
    // while an unknown owner is still an error.
    if (!Exists(d, owners, owner)) {
        rc = SVC_ERR_NOT_FOUND;
    } else if (kind != kKindDevicesOnly) {
        // A tree build asks once per device: the statement is prepared once.
        if (!d->store.Read(QLatin1String(kChannelSelect) + condition, {owner, kind, qint64(mask), qint64(mask)},
                           [&channels](QSqlQuery& q) { ReadChannels(q, channels); })) {
            // A read that breaks off may have left some rows; they are dropped and nothing is
            // cached, so the next call tries again.
            channels.clear();
            return SVC_ERR_FAILED;
        }
    }
    // Without a mark there is no way to notice a later change, so such a list is not kept.
    if (!mark.isEmpty())
        cache.lists.insert(key, {rc, channels});
    return rc;
}

// The channels the session may see of what ReadChannelList reads (the list kept is the
// whole one: another session, or a change of rights, sees another part of it).
int ListChannels(CServiceManagerPrivate* d, const QString& owners, long long owner, int kind, unsigned int mask,
                 const QString& condition, std::list<CChannelBean>& channels)
{
    const int rc = ReadChannelList(d, owners, owner, kind, mask, condition, channels);
    if (rc != SVC_OK || channels.empty())
        return rc;
    {
        // Level 0 gets the whole list, which saves the video lookup below. The lock is held for
        // this test alone, because that lookup reads the store.
        QMutexLocker lock(&d->sessionMutex);
        if (d->user.nLevel == 0)
            return rc;
    }
    SimVideoChannels video;
    // Video channels are read once per device, as a logical group can mix channels of several
    // devices: channels of devices 4, 4 and 9 cause two reads. This finishes before the session
    // lock is taken for the filter.
    for (const CChannelBean& chn : channels)
        if (!video.count(chn.lDevId))
            video[chn.lDevId] = SimReadVideoChannels(d->store, chn.lDevId)[chn.lDevId];
    QMutexLocker lock(&d->sessionMutex);
    channels.remove_if([&](const CChannelBean& chn) { return !SimSeesSource(d, chn.lId, video); });
    return rc;
}

}  // namespace

void SeedOrgExtras(SimStore& store, const QJsonObject& site)
{
    store.Exec(QStringLiteral("DELETE FROM logic_orgs"));
    store.Exec(QStringLiteral("DELETE FROM logic_channels"));

    // Traits the channel groups of a device carry beyond the common columns.
    for (const QJsonValue& v : site["devices"].toArray()) {
        const QJsonObject dev = v.toObject();
        const int devId = dev["id"].toInt();
        if (dev["notify"].toInt())
            store.Exec(QStringLiteral("UPDATE devices SET notify = ? WHERE id = ?"), {dev["notify"].toInt(), devId});
        for (const QJsonValue& g : dev["channels"].toArray()) {
            const QJsonObject group = g.toObject();
            // Zero or absent means the fixture sets nothing, and the column keeps its value.
            // Otherwise the update reaches each channel of that kind on the device.
            if (group["audioSrc"].toInt())
                store.Exec(QStringLiteral("UPDATE channels SET audio_src = ? WHERE dev = ? AND kind = ?"),
                           {group["audioSrc"].toInt(), devId, group["kind"].toInt()});
        }
    }

    // The root ids are stored as one comma-separated text, for instance 3,7, which
    // OrgGetRootOrgList splits again.
    QStringList roots;
    for (const QJsonValue& v : site[kLogicRootsKey].toArray())
        roots << QString::number(v.toInt());
    store.Exec(QStringLiteral("INSERT OR REPLACE INTO site (key, value) VALUES (?, ?)"),
               {QLatin1String(kLogicRootsKey), roots.join(',')});

    int order = 0;
    for (const QJsonValue& v : site["logicGroups"].toArray()) {
        const QJsonObject g = v.toObject();
        const int id = g["id"].toInt();
        // The position in the fixture becomes ord, which ReadOrgs sorts by, so sibling groups
        // appear in fixture order.
        store.Exec(QStringLiteral("INSERT INTO logic_orgs (id, parent, name, kind, ord) VALUES (?, ?, ?, ?, ?)"),
                   {id, g["parent"].toInt(), g["name"].toString(), g["kind"].toInt(), order++});
        int chnOrder = 0;
        // Channels as [device, number] pairs.
        for (const QJsonValue& c : g["channels"].toArray()) {
            const QJsonArray pair = c.toArray();
            // OR IGNORE skips a row that would break a uniqueness rule of the table. chnOrder
            // still advances then, which leaves a gap in ord but keeps the sequence.
            store.Exec(QStringLiteral("INSERT OR IGNORE INTO logic_channels (grp, chn, ord) VALUES (?, ?, ?)"),
                       {id, MakeChnId(pair.at(0).toInt(), pair.at(1).toInt()), chnOrder++});
        }
    }
    SeedFavourites(store, site);
    SeedLiveExtras(store, site);
    SeedPlaybackChannels(store, site);
    SeedCountingChannels(store, site);
    SeedBellKinds(store, site);
    SeedAccessPoints(store, site);
}

int CServiceManager::OrgGetOrgList(ORG_ID parent, std::list<COrgBean>& orgs)
{
    SimCallScope call(d, "OrgGetOrgList", Args({parent}));
    if (call.Forced())
        return call.Result();
    QMutexLocker lock(&d->store.Mutex());
    // Parent 0 stands for the top level and is not looked up as a row. The caller's list is
    // cleared after this test, so an unknown parent leaves it untouched.
    if (parent != 0 && !Exists(d, QStringLiteral("orgs"), parent))
        return call.Done(SVC_ERR_NOT_FOUND);
    orgs.clear();
    ReadOrgs(d, QStringLiteral("orgs"), parent, orgs);
    return call.Done(SVC_OK);
}

int CServiceManager::OrgGetDevList(ORG_ID org, std::list<CDeviceBean>& devices)
{
    SimCallScope call(d, "OrgGetDevList", Args({org}));
    if (call.Forced())
        return call.Result();
    QMutexLocker lock(&d->store.Mutex());
    if (!Exists(d, QStringLiteral("orgs"), org))
        return call.Done(SVC_ERR_NOT_FOUND);
    devices.clear();
    const bool read = d->store.Read(QStringLiteral("SELECT %1 FROM devices WHERE org = ? AND " SIM_LISTED_DEVICE("id") " ORDER BY id").arg(kDeviceColumns),
                                    {org}, [&devices](QSqlQuery& q) {
                                        while (q.next()) {
                                            CDeviceBean dev;
                                            ReadDevice(q, dev);
                                            devices.push_back(dev);
                                        }
                                    });
    if (!read)
        return call.Done(SVC_ERR_FAILED);
    lock.unlock();  // the session lock is never taken under the store's
    bool everything = false;
    {
        // The level is copied out so that neither lock is held while the video channels are read;
        // the session lock is taken again for the filter.
        QMutexLocker session(&d->sessionMutex);
        everything = d->user.nLevel == 0;
    }
    if (!devices.empty() && !everything) {
        const SimVideoChannels video = SimReadVideoChannels(d->store);
        QMutexLocker session(&d->sessionMutex);
        devices.remove_if([&](const CDeviceBean& dev) { return !SimSeesDevice(d, dev.lId, video); });
    }
    return call.Done(SVC_OK);
}

int CServiceManager::OrgGetRootOrgList(std::list<ORG_ID>& roots)
{
    SimCallScope call(d, "OrgGetRootOrgList");
    if (call.Forced())
        return call.Result();
    roots.clear();
    const QString stored =
        d->store.Value(QStringLiteral("SELECT value FROM site WHERE key = ?"), {QLatin1String(kLogicRootsKey)})
            .toString();
    // A missing row gives an empty text; skipping empty parts then yields no roots instead of a
    // root 0.
    for (const QString& id : stored.split(',', Qt::SkipEmptyParts))
        roots.push_back(id.toLongLong());
    return call.Done(SVC_OK);
}

int CServiceManager::OrgGetLogicOrgBean(ORG_ID id, COrgBean& org)
{
    SimCallScope call(d, "OrgGetLogicOrgBean", Args({id}));
    if (call.Forced())
        return call.Result();
    QSqlQuery q;
    QMutexLocker lock(&d->store.Mutex());
    if (!d->store.Exec(QStringLiteral("SELECT id, parent, name, kind FROM logic_orgs WHERE id = ?"), {id}, &q))
        return call.Done(SVC_ERR_FAILED);
    if (!q.next())
        return call.Done(SVC_ERR_NOT_FOUND);
    ReadOrg(q, org);
    return call.Done(SVC_OK);
}

int CServiceManager::OrgGetSubOrgList(ORG_ID id, std::list<COrgBean>& orgs, int kind)
{
    SimCallScope call(d, "OrgGetSubOrgList", Args({id, kind}));
    if (call.Forced())
        return call.Result();
    QMutexLocker lock(&d->store.Mutex());
    if (!Exists(d, QStringLiteral("logic_orgs"), id))
        return call.Done(SVC_ERR_NOT_FOUND);
    orgs.clear();
    ReadOrgs(d, QStringLiteral("logic_orgs"), id, orgs);
    return call.Done(SVC_OK);
}

namespace {
const int kVideoChannelKind = 0;
// Device types whose second id is an alarm key (1000 + the device id).
const int kTypeAlarmKeyed1 = 36866;
const int kTypeAlarmKeyed2 = 36870;
const long long kAlarmKeyBase = 1000;
} // namespace

int CServiceManager::DevGetElement(long long id, CDeviceBean& device) const
{
    SimCallScope call(d, "DevGetElement", Args({id}));
    if (call.Forced())
        return call.Result();
    QMutexLocker lock(&d->store.Mutex());
    // The id may name a device or a channel; ChnToDevId gives the device in both cases, and its
    // row is the base of the answer. The result is built in a local bean, so a failed call leaves
    // the caller's untouched.
    const DEV_ID devId = ChnToDevId(id);
    CDeviceBean found;
    bool exists = false;
    if (!d->store.Read(
            QStringLiteral("SELECT %1 FROM devices WHERE id = ?").arg(kDeviceColumns), {devId}, [&](QSqlQuery& q) {
                if ((exists = q.next()))
                    ReadDevice(q, found);
            }))
        return call.Done(SVC_ERR_FAILED);
    if (!exists)
        return call.Done(SVC_ERR_NOT_FOUND);
    if (ChnNumber(id) != 0) {
        // The camera element of a channel: the channel's id, name and status, the device's type.
        if (!d->store.Read(
                QStringLiteral("SELECT name, status, kind FROM channels WHERE id = ?"), {id}, [&](QSqlQuery& c) {
                    // exists is used again here, now for the channel row: an id with a known
                    // device but no such channel ends in SVC_ERR_NOT_FOUND.
                    if (!(exists = c.next()))
                        return;
                    found.lParentDevId = devId;
                    found.lId = id;
                    found.strName = Utf8(c.value(0));
                    found.statusCode = c.value(1).toInt();
                    // The key a spot copies: a cloud device's key; other devices' spots go by channel id.
                    const bool cloud = found.nType == 36867 || found.nType == 36870 || found.nType == 36871;
                    // The device's code is copied before the next line replaces it with C and the
                    // channel id; the other way round, a cloud camera would get that new text as
                    // its key.
                    found.strCameraKey = cloud ? found.strCode : std::string();
                    found.strCode = "C" + std::to_string(id);
                    found.nNotify = 0;
                    found.lSecondId = c.value(2).toInt() == kVideoChannelKind ? id : -1;
                }))
            return call.Done(SVC_ERR_FAILED);
        if (!exists)
            return call.Done(SVC_ERR_NOT_FOUND);
    } else {
        // Devices with video have a second id: their own, or the alarm key of the keyed types.
        bool video = false;
        if (!d->store.Read(QStringLiteral("SELECT 1 FROM channels WHERE dev = ? AND kind = ? LIMIT 1"),
                {devId, kVideoChannelKind}, [&video](QSqlQuery& v) { video = v.next(); }))
            return call.Done(SVC_ERR_FAILED);
        // Device 12 with video gets 1012 when its type is 36866 or 36870, and 12 otherwise. A
        // device without video keeps the bean's default second id.
        if (video)
            found.lSecondId
                = (found.nType == kTypeAlarmKeyed1 || found.nType == kTypeAlarmKeyed2) ? kAlarmKeyBase + devId : devId;
    }
    device = found;
    return call.Done(SVC_OK);
}

int CServiceManager::DevGetChannelList(DEV_ID device, int kind, unsigned int mask, std::list<CChannelBean>& channels)
{
    SimCallScope call(d, "DevGetChannelList", Args({device, kind, mask}));
    if (call.Forced())
        return call.Result();
    // With mask 0 the first half of the OR is true and each channel of the kind passes. With mask
    // 0x2 a capability of 0x3807 passes, since 0x3807 & 0x2 is 2; with mask 0x20 it does not.
    return call.Done(ListChannels(d, QStringLiteral("devices"), device, kind, mask,
                                  QStringLiteral(" WHERE c.dev = ? AND c.kind = ? AND (? = 0 OR (c.capability & ?) != 0)"
                                                 " ORDER BY c.number"),
                                  channels));
}

int CServiceManager::DevGetLogicChannelList(ORG_ID group, int kind, unsigned int mask,
                                            std::list<CChannelBean>& channels)
{
    SimCallScope call(d, "DevGetLogicChannelList", Args({group, kind, mask}));
    if (call.Forced())
        return call.Result();
    // The text is appended to kChannelSelect, so it can add a join before its WHERE. The
    // placeholders keep the order ReadChannelList binds, with the group as owner, and the channels
    // come in the group's own order instead of by number.
    return call.Done(ListChannels(d, QStringLiteral("logic_orgs"), group, kind, mask,
                                  QStringLiteral(" JOIN logic_channels g ON g.chn = c.id"
                                                 " WHERE g.grp = ? AND c.kind = ? AND (? = 0 OR (c.capability & ?) != 0)"
                                                 " ORDER BY g.ord"),
                                  channels));
}

namespace {

const unsigned int kRightLive = 0x1;
const unsigned int kRightPlayback = 0x2;
const unsigned int kRightConfig = 1u << 15;
const unsigned int kRightTimeSync = 1u << 16;
const unsigned int kCapDeviceAlarms = 1u << 14;

// The session user's rights word on a channel (device: its channel-0 record, channel -1):
// live view (right 0) and playback (right 1) per channel, configuration (46) and time
// sync (47) per device, each narrowed by the user's stored lists; level 0 holds all.
unsigned int SessionChannelRights(CServiceManagerPrivate* d, long long channel, long long device)
{
    QMutexLocker lock(&d->sessionMutex);
    // The login is tested before the level, so a level of 0 in the user record grants nothing
    // while no one is logged in.
    if (!d->loggedIn)
        return 0;
    if (d->user.nLevel == 0)
        return kRightLive | kRightPlayback | kRightConfig | kRightTimeSync;
    const int kLiveRight = 0;
    const int kPlaybackRight = 1;
    const int kConfigRight = 46;
    const int kTimeSyncRight = 47;
    unsigned int rights = 0;
    // A device has no channel to test, so holding the live or playback right at all sets the bit
    // for it; a real channel must be covered by the stored list. Configuration and time sync are
    // tested with the device in both cases.
    if (channel < 0 ? d->rights.count(kLiveRight) > 0 : SimRightCovers(d, kLiveRight, channel))
        rights |= kRightLive;
    if (channel < 0 ? d->rights.count(kPlaybackRight) > 0 : SimRightCovers(d, kPlaybackRight, channel))
        rights |= kRightPlayback;
    if (SimRightCovers(d, kConfigRight, device))
        rights |= kRightConfig;
    if (SimRightCovers(d, kTimeSyncRight, device))
        rights |= kRightTimeSync;
    return rights;
}

}  // namespace

// The session user's rights word on a device's channel-0 record, pins included.
unsigned int SimDeviceRights(CServiceManagerPrivate* d, long long device)
{
    unsigned int rights = SessionChannelRights(d, -1, device);
    SimPinnedChannelRights(device, rights);
    return rights;
}

int CServiceManager::GetChnInfo(CHN_ID id, CChannelBean& channel) const
{
    SimCallScope call(d, "GetChnInfo", Args({id}));
    if (call.Forced())
        return call.Result();
    QMutexLocker lock(&d->store.Mutex());
    CChannelBean found;
    bool exists = false;
    if (ChnNumber(id) == 0) {
        // A device answers with its channel-0 record.
        found.nKind = channel.nKind;
        if (!d->store.Read(QStringLiteral("SELECT id, name, status, type, category, extra FROM devices WHERE id = ?"),
                {id}, [&](QSqlQuery& q) {
                    if (!(exists = q.next()))
                        return;
                    found.lId = id;
                    found.lDevId = id;
                    found.strName = Utf8(q.value(1));
                    found.nStatus = q.value(2).toInt();
                    found.nDevType = q.value(3).toInt();
                    found.nNumber = 0;
                    // Encoding devices and alarm hosts have alarms that can be linked.
                    const int category = q.value(4).toInt();
                    const QJsonObject extra = QJsonDocument::fromJson(q.value(5).toString().toUtf8()).object();
                    // Within these categories an explicit 0 in extra takes the bit away; a missing
                    // or non-numeric value counts as 1, and so does text that is not valid JSON.
                    if ((category == 0 || category == 3) && extra.value(QLatin1String(kDeviceAlarmsKey)).toInt(1) != 0)
                        found.uCapability |= kCapDeviceAlarms;
                }))
            return call.Done(SVC_ERR_FAILED);
        if (!exists)
            return call.Done(SVC_ERR_NOT_FOUND);
        lock.unlock();  // the session lock is never taken under the store's
        found.uRights = SessionChannelRights(d, -1, id);
        SimPinnedChannelRights(id, found.uRights);
        // Time sync has the same bit, 1 << 16, in the rights and in the capability. With rights
        // 0x18003 and capability 0x4000 the result is 0x14000.
        found.uCapability |= found.uRights & kRightTimeSync;
        channel = found;
        return call.Done(SVC_OK);
    }
    // The favourites flag comes with the record (in a folder of kind 3).
    if (!d->store.Read(QLatin1String(kChannelSelect) + QStringLiteral(" WHERE c.id = ?"), {id}, [&](QSqlQuery& q) {
            if ((exists = q.next()))
                ReadChannel(q, found);
        }))
        return call.Done(SVC_ERR_FAILED);
    if (!exists)
        return call.Done(SVC_ERR_NOT_FOUND);
    lock.unlock();
    found.uRights = SessionChannelRights(d, id, found.lDevId);
    SimPinnedChannelRights(id, found.uRights);
    // Here the stored capability may already hold the time-sync bit, so it is cleared and then set
    // from the rights: 0x13807 becomes 0x3807 for a user without the right.
    found.uCapability = (found.uCapability & ~kRightTimeSync) | (found.uRights & kRightTimeSync);
    SimFillTalkChannel(found);
    SimFillPtzChannel(found);
    channel = found;
    return call.Done(SVC_OK);
}

int CServiceManager::OrgGetOrgBean(ORG_ID id, COrgBean& org)
{
    SimCallScope call(d, "OrgGetOrgBean", Args({id}));
    if (call.Forced())
        return call.Result();
    QSqlQuery q;
    QMutexLocker lock(&d->store.Mutex());
    if (!d->store.Exec(QStringLiteral("SELECT id, parent, name, kind FROM orgs WHERE id = ?"), {id}, &q))
        return call.Done(SVC_ERR_FAILED);
    if (!q.next())
        return call.Done(SVC_ERR_NOT_FOUND);
    ReadOrg(q, org);
    return call.Done(SVC_OK);
}

// ---------------------------------------------------------------- test control

bool SimControl::LoadSite(const QString& fixtureFile)
{
    // The old site is reset before the new one is seeded; if the reset fails, the fixture is not
    // loaded.
    if (!ResetSite())
        return false;
    return SimPrivate()->SeedSite(fixtureFile);
}

bool SimSetDeviceStatus(CServiceManagerPrivate* d, long long device, int status)
{
    SimStore& store = d->store;
    std::vector<long long> channels;
    {
        SimTransaction tx(store);
        if (!tx.IsOpen())
            return false;
        // The old status must be read before the update, as it decides below which channels
        // return. An invalid value is treated as an unknown device and ends the call.
        const QVariant before = store.Value(QStringLiteral("SELECT status FROM devices WHERE id = ?"), {device});
        if (!before.isValid() || !store.Exec(QStringLiteral("UPDATE devices SET status = ? WHERE id = ?"), {status, device}))
            return false;
        // Offline, the channels that played go with it; back, those that went with it return.
        const int wasStatus = before.toInt();
        store.Read(QStringLiteral("SELECT id, status FROM channels WHERE dev = ? ORDER BY id"), {device},
                   [&](QSqlQuery& q) {
                       while (q.next()) {
                           const int chnStatus = q.value(1).toInt();
                           // Suppose 0 counts as online, and 2005 and 2006 as offline. Going from
                           // 0 to 2005 picks the channels that are online and passes over one
                           // already at 2006. Going back to 0 picks the channels at exactly 2005,
                           // so the one at 2006 stays down. A change between two online statuses
                           // picks none.
                           if (Online(status) ? !Online(wasStatus) && chnStatus == wasStatus : Online(chnStatus))
                               channels.push_back(q.value(0).toLongLong());
                       }
                   });
        const int channelStatus = Online(status) ? 0 : status;
        const std::vector<long long> subject = SimDeviceSubject(store, device);
        SimPostSiteEvent(d, tx, SvcEvent::Devices::kGroup, CEventBean(SvcEvent::Devices::kStatus, device, status, 0),
            SimSubject::Channels, subject);
        // The device's event stands for its channels: the lists read after 0/35 show them.
        for (long long channel : channels)
            store.Exec(QStringLiteral("UPDATE channels SET status = ? WHERE id = ?"), {channelStatus, channel});
        SimPostSiteEvent(d, tx, SvcEvent::Devices::kGroup, CEventBean(SvcEvent::Devices::kChanged, 0, 0, 0),
            SimSubject::Channels, subject);
        if (!tx.Commit())
            return false;
    }
    // This runs after the commit and outside the transaction's block, so the statuses passed on
    // are already stored.
    for (long long channel : channels)
        SimChannelWentTo(d, channel, Online(status) ? 0 : status);
    return true;
}

void SimChannelWentTo(CServiceManagerPrivate* d, long long channel, int status)
{
    SimChannelStatusChanged(d, channel, status);
    SimBroadcastChannelStatus(channel, status);
}

bool SimControl::SetDeviceStatus(long long device, int status)
{
    return SimSetDeviceStatus(SimPrivate(), device, status);
}

bool SimControl::SetChannelStatus(long long channel, int status)
{
    CServiceManagerPrivate* d = SimPrivate();
    {
        SimTransaction tx(d->store);
        if (!tx.IsOpen() || !d->store.Exec(QStringLiteral("UPDATE channels SET status = ? WHERE id = ?"), {status, channel}))
            return false;
        SimPostSiteEvent(d, tx, SvcEvent::Devices::kGroup, CEventBean(SvcEvent::Devices::kStatus, channel, status, 0),
            SimSubject::Channels, {channel});
        SimPostSiteEvent(d, tx, SvcEvent::Devices::kGroup, CEventBean(SvcEvent::Devices::kChanged, 0, 0, 0),
            SimSubject::Channels, {channel});
        if (!tx.Commit())
            return false;
    }
    SimChannelWentTo(d, channel, status);
    return true;
}

long long SimControl::AddDevice(long long org, const QString& name, int videoChannels)
{
    CServiceManagerPrivate* d = SimPrivate();
    SimStore& store = d->store;
    SimTransaction tx(store);
    // The new id is one above the highest in use, and 1 in an empty table.
    const long long id = store.Value(QStringLiteral("SELECT COALESCE(MAX(id), 0) + 1 FROM devices")).toLongLong();
    bool ok = store.Exec(QStringLiteral("INSERT INTO devices (id, org, name, category, type, status, code)"
                                        " VALUES (?, ?, ?, 0, 1, 0, ?)"),
        {id, org, name, QStringLiteral("D%1").arg(id)});
    // Channel numbers start at 1 because GetChnInfo takes number 0 as the device itself. Channel 3
    // of Gate is named Gate-CH03. The first failed insert ends the loop, and ok then keeps the
    // commit from being reached.
    for (int c = 1; ok && c <= videoChannels; ++c)
        ok = store.Exec(QStringLiteral("INSERT INTO channels (id, dev, number, name, kind, status, capability)"
                                       " VALUES (?, ?, ?, ?, 0, 0, 0)"),
            {MakeChnId(id, c), id, c, QStringLiteral("%1-CH%2").arg(name).arg(c, 2, 10, QLatin1Char('0'))});
    if (ok) {
        const std::vector<long long> subject = SimDeviceSubject(store, id);
        // The value after the device id tells what happened to the list: 0 for a device added
        // here, 1 in RemoveDevice and 2 in RenameDevice.
        SimPostSiteEvent(d, tx, SvcEvent::Devices::kGroup, CEventBean(SvcEvent::Devices::kDeviceList, id, 0, 0),
            SimSubject::Channels, subject);
        SimPostSiteEvent(d, tx, SvcEvent::Devices::kGroup, CEventBean(SvcEvent::Devices::kChanged, 0, 0, 0),
            SimSubject::Channels, subject);
    }
    if (!ok || !tx.Commit())
        return -1;
    return id;
}

bool SimControl::RenameDevice(long long device, const QString& name)
{
    CServiceManagerPrivate* d = SimPrivate();
    SimTransaction tx(d->store);
    if (!d->store.Exec(QStringLiteral("UPDATE devices SET name = ? WHERE id = ?"), {name, device}))
        return false;
    const std::vector<long long> subject = SimDeviceSubject(d->store, device);
    SimPostSiteEvent(d, tx, SvcEvent::Devices::kGroup, CEventBean(SvcEvent::Devices::kDeviceList, device, 2, 0),
        SimSubject::Channels, subject);
    SimPostSiteEvent(
        d, tx, SvcEvent::Devices::kGroup, CEventBean(SvcEvent::Devices::kChanged, 0, 0, 0), SimSubject::Channels, subject);
    return tx.Commit();
}

bool SimControl::RemoveDevice(long long device)
{
    CServiceManagerPrivate* d = SimPrivate();
    SimStore& store = d->store;
    SimTransaction tx(store);
    // The subject is looked up in the store by device id, so this has to come before the deletes
    // take the device's rows away.
    const std::vector<long long> subject = SimDeviceSubject(store, device);
    SimPostSiteEvent(d, tx, SvcEvent::Devices::kGroup, CEventBean(SvcEvent::Devices::kDeviceList, device, 1, 0),
        SimSubject::Channels, subject);
    SimPostSiteEvent(
        d, tx, SvcEvent::Devices::kGroup, CEventBean(SvcEvent::Devices::kChanged, 0, 0, 0), SimSubject::Channels, subject);
    // The group entries go first because they are found through the channels table; with the
    // channels deleted earlier, the inner SELECT would return nothing and the entries would stay.
    // The && chain stops at the first failure, and the commit is then not reached.
    return store.Exec(
               QStringLiteral("DELETE FROM logic_channels WHERE chn IN (SELECT id FROM channels WHERE dev = ?)"), {device})
        && store.Exec(QStringLiteral("DELETE FROM channels WHERE dev = ?"), {device})
        && store.Exec(QStringLiteral("DELETE FROM devices WHERE id = ?"), {device}) && tx.Commit();
}

bool SimControl::GenerateSite(int orgs, int devicesPerOrg, int channelsPerDevice)
{
    static const char* const kPlaces[] = {"Gate", "Lobby", "Parking", "Corridor", "Stairs", "Entrance", "Yard", "Dock"};
    CServiceManagerPrivate* d = SimPrivate();
    SimStore& store = d->store;
    SimTransaction tx(store);
    // The deletes and the inserts share one transaction, so the old site gives way to the
    // generated one at the commit.
    for (const char* table : {"orgs", "devices", "channels", "logic_orgs", "logic_channels"})
        store.Exec(QStringLiteral("DELETE FROM %1").arg(QLatin1String(table)));
    store.Exec(QStringLiteral("INSERT OR REPLACE INTO site (key, value) VALUES (?, '')"),
               {QLatin1String(kLogicRootsKey)});
    int devId = 0;
    for (int o = 0; o < orgs; ++o) {
        const int orgId = 100 + o;
        store.Exec(QStringLiteral("INSERT INTO orgs (id, parent, name, kind, ord) VALUES (?, 0, ?, 0, ?)"),
                   {orgId, QStringLiteral("Site %1").arg(o + 1), o});
        for (int dv = 0; dv < devicesPerOrg; ++dv) {
            // Device ids run on across organisations: with three devices in each, the first device
            // of the second organisation is 4.
            ++devId;
            store.Exec(QStringLiteral("INSERT INTO devices (id, org, name, category, type, status, code)"
                                      " VALUES (?, ?, ?, 0, 1, 0, ?)"),
                       {devId, orgId, QStringLiteral("NVR %1-%2").arg(o + 1).arg(dv + 1),
                        QStringLiteral("D%1").arg(devId)});
            // The place name cycles through eight words: organisation index 1, device index 0 and
            // channel 5 give (1 + 0 + 5) % 8 = 6, so the name is Yard 100 cam 5. Each tenth
            // channel of a device starts with status 2005, the others with 0.
            for (int c = 1; c <= channelsPerDevice; ++c)
                store.Exec(QStringLiteral("INSERT INTO channels (id, dev, number, name, kind, status, capability)"
                                          " VALUES (?, ?, ?, ?, 0, ?, ?)"),
                           {MakeChnId(devId, c), devId, c,
                            QStringLiteral("%1 %2 cam %3").arg(QLatin1String(kPlaces[(o + dv + c) % 8])).arg(
                                o * 100 + dv).arg(c),
                            c % 10 == 0 ? 2005 : 0, 0x3807});
        }
    }
    return tx.Commit();
}
