/*
 * Supplies the channel tree with the video channels of each device. Channels are fetched per
 * device, then filtered by the type of the device that owns them before the base class's filter
 * has its say.
 */
#include "permission_camera_panel.h"

#include "client_codes.h"

namespace {

const int kVideoKind = 0;
const int kCloudType = 36870;
const int kCloudSharedType = 36871;

} // namespace

PermissionCameraPanel::PermissionCameraPanel(QWidget* parent) : LogicDevicePanel(parent)
{
    InitTree(false, false, false, false);
    connect(this, &DevicePanel::check_changed, this, &DevicePanel::sel_changed);
    m_bShowCount = false;
}

PermissionCameraPanel::~PermissionCameraPanel()
{
    // Done here, while this class's overrides are still in force; once this body ends, virtual
    // calls reach the base versions.
    StopRebuilds();
}

void PermissionCameraPanel::GetDevChannels(DEV_ID device, std::list<CChannelBean>& channels)
{
    const int result = Svc()->DevGetChannelList(device, kVideoKind, kAnyCapability, channels);
    if (result != 0) {
        // A failed query leaves no partial list behind.
        channels.clear();
        ShowFailure(result);
    }
}

bool PermissionCameraPanel::FilterChannel(const CChannelBean& channel, QStringList& marks)
{
    CDeviceBean device;
    Svc()->DevGetElement(channel.lDevId, device);
    if (device.nType == kCloudType || device.nType == kCloudSharedType)
        return false;
    return LogicDevicePanel::FilterChannel(channel, marks);
}

// The list stays untouched, so this override adds no channels for a group.
void PermissionCameraPanel::GetLogicChannels(ORG_ID /*group*/, std::list<CChannelBean>& /*channels*/) { }
