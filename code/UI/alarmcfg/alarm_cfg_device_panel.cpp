/*
 * Fills the device tree of the alarm configuration with devices that carry the alarm capability
 * bit and pass the caller's optional filter. InitTree stores that filter, SnapshotState copies it
 * into the build state, and FilterDevice reads it from there instead of from the member.
 */
#include "alarm_cfg_device_panel.h"


namespace {

const unsigned int kDeviceAlarmsCap = 1u << 14;
const int kEncodingDevices = 0;

} // namespace

AlarmCfgDevicePanel::AlarmCfgDevicePanel(QWidget* parent) : DevicePanel(parent)
{
    m_bShowCount = false;
    DevicePanel::InitTree(false, false, false, false);
    connect(this, &DevicePanel::check_changed, this, &DevicePanel::sel_changed);
}

void AlarmCfgDevicePanel::InitTree(bool checkable, bool drag, bool dragAnyNode, bool dragParents, DevFilterFunc filter)
{
    // Stored before the base call, so that a build started there already sees the new filter.
    m_filter = filter;
    DevicePanel::InitTree(checkable, drag, dragAnyNode, dragParents);
}

void AlarmCfgDevicePanel::GetAllDevices(std::list<long long>& ids)
{
    AppendNodeIds(m_pModel, TREE_NODE_DEVICE, ids);
}

void AlarmCfgDevicePanel::GetDevChannels(DEV_ID /*device*/, std::list<CChannelBean>& /*channels*/) { }

bool AlarmCfgDevicePanel::FilterDevice(const CDeviceBean& device, bool& keepEmpty)
{
    CChannelBean info;
    CServiceManager::GetInstance()->GetChnInfo(ChnToDevId(device.lId), info);
    if (!(info.uCapability & kDeviceAlarmsCap))
        return false;
    const DevFilterFunc filter = State<Snapshot>().filter;
    if (filter && !filter(device))
        return false;
    if (!DevicePanel::FilterDevice(device, keepEmpty))
        return false;
    if (device.nCategory != kEncodingDevices)
        return false;
    // GetDevChannels delivers no channels, so every device node is childless. The flag is set
    // after the base call, which receives the same reference and could change it.
    keepEmpty = true;
    return true;
}

std::shared_ptr<const DevicePanel::BuildState> AlarmCfgDevicePanel::SnapshotState() const
{
    auto state = std::make_shared<Snapshot>();
    state->filter = m_filter;
    return state;
}

void AlarmCfgDevicePanel::onTreeItemLeftClicked(long button, QModelIndex& index)
{
    DevicePanel::onTreeItemLeftClicked(button, index);
    // Stays -1 unless ClickedSourceId puts the clicked device's id here.
    long long id = -1;
    if (ClickedSourceId(index, TREE_NODE_DEVICE, id))
        emit select_chn(id);
}
