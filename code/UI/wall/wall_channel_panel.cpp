/*
 * Supplies the shared device tree with the video channels a wall can show. The listings fetch
 * channels by device or by logical group, the filters drop devices and channels that do not
 * belong, and the decoration adds the favourite stars. The star setting reaches the decoration
 * only through the snapshot, so a change takes effect with a later build.
 */
#include "wall_channel_panel.h"

#include "client_codes.h"
#include "pop_info.h"
#include "tree_model.h"

namespace {

// Channels the wall can show: live or playable.
const unsigned int kWallChannelMask = 3;

bool IsCloudDeviceType(int type)
{
    return type == 36870 || type == 36871;
}

} // namespace

WallChannelPanel::WallChannelPanel(QWidget* parent) : LogicDevicePanel(parent)
{
    InitTree(true, true, true, false);
}

WallChannelPanel::~WallChannelPanel()
{
    // Done here rather than left to the base class: once this destructor has finished, virtual
    // calls no longer reach the overrides of this class.
    StopRebuilds();
}

void WallChannelPanel::SelectChannel(CHN_ID chn)
{
    m_pModel->SelectItem(QVariant(qlonglong(chn)), TREE_NODE_CHN_VIDEO);
}

void WallChannelPanel::OnShowColFlag(bool show)
{
    m_bShowColFlag = show;
}

// A failing listing shows its notice; the tree goes on with what the library left.
void WallChannelPanel::GetDevChannels(DEV_ID device, std::list<CChannelBean>& channels)
{
    const int ret = Svc()->DevGetChannelList(device, CHN_TYPE_VIDEO, kWallChannelMask, channels);
    if (ret != 0)
        ShowFailure(ret);
}

bool WallChannelPanel::FilterDevice(const CDeviceBean& device, bool& keepEmpty)
{
    if (device.nCategory != 0 && device.nCategory != 4 && device.nCategory != 5)
        return false;
    return LogicDevicePanel::FilterDevice(device, keepEmpty);
}

bool WallChannelPanel::FilterChannel(const CChannelBean& channel, QStringList& /*marks*/)
{
    CDeviceBean device;
    // The type that decides belongs to the device, so the owner is looked up through the channel
    // id.
    Svc()->DevGetElement(ChnToDevId(channel.lId), device);
    return !IsCloudDeviceType(device.nType);
}

bool WallChannelPanel::DecorateChannel(
    const CChannelBean& channel, QList<TreeItemButton>& buttons, QStringList& hoverIcons)
{
    // Reads the snapshot's copy, not m_bShowColFlag, so that one build treats its channels alike.
    if (State<Snapshot>().showColFlag)
        AddFavouriteStar(channel, buttons, hoverIcons);
    return true;
}

std::shared_ptr<const DevicePanel::BuildState> WallChannelPanel::SnapshotState() const
{
    auto state = std::make_shared<Snapshot>();
    state->showColFlag = m_bShowColFlag;
    return state;
}

void WallChannelPanel::GetLogicChannels(ORG_ID group, std::list<CChannelBean>& channels)
{
    const int ret = Svc()->DevGetLogicChannelList(group, CHN_TYPE_VIDEO, kWallChannelMask, channels);
    if (ret != 0)
        ShowFailure(ret);
}
