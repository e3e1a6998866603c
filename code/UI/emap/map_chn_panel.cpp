/*
 * Supplies the base tree with channels and decides which devices and channels it keeps. SetFilter
 * stores the filter and reloads; SnapshotState copies it, and the overrides read that copy through
 * State<Snapshot>() instead of the members, so a later SetFilter does not alter it.
 */
#include "map_chn_panel.h"

namespace {
// Video channels are listed with this capability mask; other kinds with none.
const unsigned int kMapVideoCapMask = 3;
} // namespace

MapChnPanel::MapChnPanel(QWidget* parent) : LogicDevicePanel(parent)
{
    InitTree(false, true, true, true);
}

MapChnPanel::~MapChnPanel()
{
    // Rebuilds use this class's overrides, which can no longer be reached once this destructor has
    // ended, so they are stopped here.
    StopRebuilds();
}

void MapChnPanel::SetFilter(int deviceTypeMask, const QList<CHN_TYPE_E>& kinds)
{
    m_typeMask = deviceTypeMask;
    m_kinds = kinds;
    ReloadTree();
}

void MapChnPanel::GetDevChannels(DEV_ID device, std::list<CChannelBean>& channels)
{
    CServiceManager* svc = CServiceManager::GetInstance();
    channels.clear();
    for (CHN_TYPE_E kind : State<Snapshot>().kinds) {
        std::list<CChannelBean> part;
        const int ret = kind == CHN_TYPE_VIDEO ? svc->DevGetChannelList(device, kind, kMapVideoCapMask, part)
                                               : svc->DevGetChannelList(device, kind, 0, part);
        // What the failing call left is still listed.
        if (ret != 0)
            ShowFailure(ret);
        // Moves the nodes without copying, so channels stay grouped in the order of the filter's
        // kinds.
        channels.splice(channels.end(), part);
    }
}

bool MapChnPanel::FilterDevice(const CDeviceBean& device, bool& keepEmpty)
{
    // One shared bit is enough: mask 6 keeps type 2 and drops type 1. Mask 0, the initial value,
    // drops every device.
    if ((device.nType & State<Snapshot>().typeMask) == 0)
        return false;
    return LogicDevicePanel::FilterDevice(device, keepEmpty);
}

bool MapChnPanel::FilterChannel(const CChannelBean& channel, QStringList& marks)
{
    marks.clear();
    if (!State<Snapshot>().kinds.contains(CHN_TYPE_E(channel.nKind)))
        return false;
    return LogicDevicePanel::FilterChannel(channel, marks);
}

std::shared_ptr<const DevicePanel::BuildState> MapChnPanel::SnapshotState() const
{
    auto state = std::make_shared<Snapshot>();
    state->kinds = m_kinds;
    state->typeMask = m_typeMask;
    return state;
}

void MapChnPanel::GetLogicChannels(ORG_ID group, std::list<CChannelBean>& channels)
{
    const int ret
        = CServiceManager::GetInstance()->DevGetLogicChannelList(group, CHN_TYPE_VIDEO, kMapVideoCapMask, channels);
    if (ret != 0)
        ShowFailure(ret);
}
