/*
 * Feeds a camera tree with video channels that carry one capability bit and reports a click on a
 * camera through select_chn. Channel lists come from the service manager by device or by group,
 * and FilterChannel decides on a single channel and adds its marks. InitTree stores the caller's
 * filter, SnapshotState copies it into a build state, and FilterChannel reads it from there.
 */
#include "alarm_cfg_camera_panel.h"


namespace {

const unsigned int kCameraLinkMask = 8192;
const char* const kCloudSign = ":/pic/status/cloud_sign.png";

} // namespace

AlarmCfgCameraPanel::AlarmCfgCameraPanel(QWidget* parent) : LogicDevicePanel(parent)
{
    DevicePanel::InitTree(false, false, false, false);
    connect(this, &DevicePanel::check_changed, this, &DevicePanel::sel_changed);
}

void AlarmCfgCameraPanel::InitTree(bool checkable, bool drag, bool dragAnyNode, bool dragParents, DevFilterFunc filter)
{
    // Stored before the base call, so a snapshot taken during that call already holds the new
    // filter.
    m_filter = filter;
    DevicePanel::InitTree(checkable, drag, dragAnyNode, dragParents);
}

void AlarmCfgCameraPanel::GetAllCameras(std::list<long long>& ids)
{
    AppendNodeIds(m_pModel, TREE_NODE_CHN_VIDEO, ids);
}

void AlarmCfgCameraPanel::GetDevChannels(DEV_ID device, std::list<CChannelBean>& channels)
{
    const int ret
        = CServiceManager::GetInstance()->DevGetChannelList(device, CHN_TYPE_VIDEO, kCameraLinkMask, channels);
    if (ret != 0)
        ShowFailure(ret);
}

void AlarmCfgCameraPanel::GetLogicChannels(ORG_ID group, std::list<CChannelBean>& channels)
{
    const int ret
        = CServiceManager::GetInstance()->DevGetLogicChannelList(group, CHN_TYPE_VIDEO, kCameraLinkMask, channels);
    if (ret != 0)
        ShowFailure(ret);
}

bool AlarmCfgCameraPanel::FilterChannel(const CChannelBean& channel, QStringList& marks)
{
    CServiceManager* svc = CServiceManager::GetInstance();
    CDeviceBean device;
    ChannelDevice(channel, device);
    CChannelBean info;
    svc->GetChnInfo(channel.lId, info);
    // A bit test: capability 8193 contains 8192 and passes, 4096 does not.
    if (!(info.uCapability & kCameraLinkMask))
        return false;
    if (IsCloudAlarmDevice(device.nType))
        marks.append(QLatin1String(kCloudSign));
    // Read from the snapshot and not from m_filter, so a later InitTree does not change the rule
    // within a build. A null filter accepts the channel.
    const DevFilterFunc filter = State<Snapshot>().filter;
    return filter ? filter(device) : true;
}

std::shared_ptr<const DevicePanel::BuildState> AlarmCfgCameraPanel::SnapshotState() const
{
    auto state = std::make_shared<Snapshot>();
    state->filter = m_filter;
    return state;
}

void AlarmCfgCameraPanel::onTreeItemLeftClicked(long button, QModelIndex& index)
{
    DevicePanel::onTreeItemLeftClicked(button, index);
    long long id = -1;
    if (ClickedSourceId(index, TREE_NODE_CHN_VIDEO, id))
        emit select_chn(id);
}
