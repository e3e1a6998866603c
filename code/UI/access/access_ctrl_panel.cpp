/*
 * Narrows the shared device tree to categories 3 and 7 and adds no channels, so FilterDevice asks
 * for the then empty device nodes to be kept. A check change is passed on as sel_changed.
 */
#include "access_ctrl_panel.h"

namespace {

const int kAccessAndAlarmClass = 3;
const int kDoorAccessClass = 7;

} // namespace

AccessCtrlPanel::AccessCtrlPanel(QWidget* parent) : DevicePanel(parent)
{
    // Off before the first load, which InitTree makes at once.
    m_bShowCount = false;
    InitTree(false, false, false, false);
    connect(this, &DevicePanel::check_changed, this, &DevicePanel::sel_changed);
}

AccessCtrlPanel::~AccessCtrlPanel()
{
    // Stopped while the overrides still apply; once this destructor ends, virtual calls reach the
    // base versions.
    StopRebuilds();
}

void AccessCtrlPanel::GetDevChannels(DEV_ID /*device*/, std::list<CChannelBean>& /*channels*/) {}

bool AccessCtrlPanel::FilterDevice(const CDeviceBean& device, bool& keepEmpty)
{
    if (device.nCategory != kAccessAndAlarmClass && device.nCategory != kDoorAccessClass)
        return false;
    keepEmpty = true;
    return true;
}
