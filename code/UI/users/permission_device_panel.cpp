/*
 * Supplies a tree that stops at devices: the channel hook adds nothing, and the device filter
 * decides by category and type.
 */
#include "permission_device_panel.h"

namespace {

const int kEncodingCategory = 0;
const int kFirstSkippedType = 36867;
const int kLastSkippedType = 36869;

} // namespace

PermissionDevicePanel::PermissionDevicePanel(QWidget* parent) : DevicePanel(parent)
{
    InitTree(false, false, false, false);
    connect(this, &DevicePanel::check_changed, this, &DevicePanel::sel_changed);
    m_bShowCount = false;
}

PermissionDevicePanel::~PermissionDevicePanel()
{
    StopRebuilds();
}

void PermissionDevicePanel::GetDevChannels(DEV_ID /*device*/, std::list<CChannelBean>& /*channels*/) { }

bool PermissionDevicePanel::FilterDevice(const CDeviceBean& device, bool& keepEmpty)
{
    // Both ends of the type range are left out: 36867 and 36869 are refused, 36866 and 36870 pass
    // if the category is 0.
    if (device.nCategory != kEncodingCategory
        || (device.nType >= kFirstSkippedType && device.nType <= kLastSkippedType))
        return false;
    // Set for accepted devices only; a refused one leaves the caller's value as it was.
    keepEmpty = true;
    return true;
}
