/*
 * Builds a device tree limited to categories 3 and 6, supplies no channels for it, and passes
 * check changes on as sel_changed.
 */
#include "alarm_host_ctrl_panel.h"

namespace {

const int kAccessAndAlarmHostClass = 3;
const int kAlarmHostClass = 6;

} // namespace

AlarmHostCtrlPanel::AlarmHostCtrlPanel(QWidget* parent) : DevicePanel(parent)
{
    // Off before the first load, which InitTree makes at once.
    m_bShowCount = false;
    InitTree(false, false, false, false);
    connect(this, &DevicePanel::check_changed, this, &DevicePanel::sel_changed);
}

AlarmHostCtrlPanel::~AlarmHostCtrlPanel()
{
    // Stops rebuilds while this class's overrides still exist; virtual calls from the base
    // destructor would no longer reach them.
    StopRebuilds();
}

void AlarmHostCtrlPanel::GetDevChannels(DEV_ID /*device*/, std::list<CChannelBean>& /*channels*/) {}

bool AlarmHostCtrlPanel::FilterDevice(const CDeviceBean& device, bool& keepEmpty)
{
    if (device.nCategory != kAccessAndAlarmHostClass && device.nCategory != kAlarmHostClass)
        return false;
    keepEmpty = true;
    return true;
}
