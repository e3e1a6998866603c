// The session's rights: the operations' table applied at each call, rights held per
// channel or device, and what an account may grant.
#include <QSqlQuery>
#include <algorithm>
#include <cstring>
#include <string>

#include "service_private.h"
#include "sim_op_table.h"
#include "sim_walls.h"

namespace {

// Bits of a channel's rights word that a pinned word (SimControl::SetChannelRights) decides.
unsigned int PinnedBit(int right)
{
    switch (right) {
    case SimRight::Live:
        return 0x1;
    case SimRight::Playback:
        return 0x2;
    case SimRight::DeviceConfig:
        return 1u << 15;
    case SimRight::TimeSync:
        return 1u << 16;
    default:
        return 0;
    }
}

}  // namespace

bool SimRightCovers(const CServiceManagerPrivate* d, int right, long long id)
{
    if (d->user.nLevel == 0)
        return true;
    if (!d->rights.count(right))
        return false;
    if (id < 0)
        return true;
    const auto it = d->resIds.find(right);
    if (it == d->resIds.end())
        return true;
    const bool listed = it->second.count(id) > 0;
    return d->user.nLevel == 2 ? listed : !listed;
}

bool SimHolds(CServiceManagerPrivate* d, int right, long long id)
{
    unsigned int pinned = 0;
    const unsigned int bit = PinnedBit(right);
    if (id >= 0 && bit && SimPinnedChannelRights(id, pinned)) {
        QMutexLocker lock(&d->sessionMutex);
        return d->loggedIn && (pinned & bit) != 0;
    }
    QMutexLocker lock(&d->sessionMutex);
    return d->loggedIn && SimRightCovers(d, right, id);
}

int SimRuleRefusal(CServiceManagerPrivate* d, const char* name, const SimOpRule** found)
{
    // "Name@form": one form of an overloaded operation, logged apart.
    const SimOpRule* rule = SimFindOpRule(std::string(name, std::strcspn(name, "@")).c_str());
    *found = rule;
    if (!rule)
        return 0;
    // The session follows its account first, as another program may have changed it.
    if (rule->session || std::strcmp(rule->name, "SessionQueryUserInfo") == 0
        || std::strcmp(rule->name, "SessionQueryUserPermission") == 0)
        SimFollowAccount(d);
    QMutexLocker lock(&d->sessionMutex);
    if (!d->loggedIn)
        return rule->session ? kNotLoggedIn : 0;
    if (rule->right == SimRight::None || SimRightCovers(d, rule->right, -1))
        return 0;
    if (rule->orRight != SimRight::None && SimRightCovers(d, rule->orRight, -1))
        return 0;
    return rule->refusal;
}

SimVideoChannels SimReadVideoChannels(SimStore& store, long long device)
{
    SimVideoChannels video;
    const QString sql = device < 0 ? QStringLiteral("SELECT dev, id FROM channels WHERE kind = 0")
                                   : QStringLiteral("SELECT dev, id FROM channels WHERE kind = 0 AND dev = ?");
    QVariantList binds;
    if (device >= 0)
        binds << device;
    store.Read(sql, binds, [&video](QSqlQuery& q) {
        while (q.next())
            video[q.value(0).toLongLong()].push_back(q.value(1).toLongLong());
    });
    return video;
}

bool SimSeesChannel(const CServiceManagerPrivate* d, long long channel)
{
    return SimRightCovers(d, SimRight::Live, channel) || SimRightCovers(d, SimRight::Playback, channel);
}

bool SimSeesDevice(const CServiceManagerPrivate* d, long long device, const SimVideoChannels& video)
{
    if (d->user.nLevel == 0)
        return true;
    const auto it = video.find(device);
    // A device without video (a decoder, an alarm host) has no camera to narrow: seen
    // with either right.
    if (it == video.end() || it->second.empty())
        return SimRightCovers(d, SimRight::Live, -1) || SimRightCovers(d, SimRight::Playback, -1);
    for (long long channel : it->second)
        if (SimSeesChannel(d, channel))
            return true;
    return false;
}

bool SimSeesSource(const CServiceManagerPrivate* d, long long id, const SimVideoChannels& video)
{
    if (d->user.nLevel == 0)
        return true;
    const long long device = ChnToDevId(id);
    if (ChnNumber(id) != 0) {
        const auto it = video.find(device);
        if (it != video.end() && std::find(it->second.begin(), it->second.end(), id) != it->second.end())
            return SimSeesChannel(d, id);
    }
    return SimSeesDevice(d, device, video);
}
