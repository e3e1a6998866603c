/*
 * Both list queries ask the library for video channels with the live mask, one by device and one
 * by logical group; a failed query gives an empty list and an error notice.
 */
#include "patrol_chn_panel.h"
#include "client_codes.h"

PatrolChnPanel::PatrolChnPanel(QWidget* parent) : LogicDevicePanel(parent) {}

PatrolChnPanel::~PatrolChnPanel()
{
    // Must run in this body: afterwards virtual calls reach the base class, no longer the
    // overrides below.
    StopRebuilds();
}

void PatrolChnPanel::GetDevChannels(DEV_ID device, std::list<CChannelBean>& channels)
{
    channels.clear();
    const int ret = CServiceManager::GetInstance()->DevGetChannelList(device, CHN_TYPE_VIDEO, kLiveMask, channels);
    if (ret != 0) {
        // Drops whatever a failed call may have left behind.
        channels.clear();
        ShowFailure(ret);
    }
}

bool PatrolChnPanel::FilterDevice(const CDeviceBean& device, bool& keepEmpty)
{
    if (device.nCategory != 0 && device.nCategory != 4 && device.nCategory != 5)
        return false;
    return DevicePanel::FilterDevice(device, keepEmpty);
}

void PatrolChnPanel::GetLogicChannels(ORG_ID group, std::list<CChannelBean>& channels)
{
    channels.clear();
    const int ret = CServiceManager::GetInstance()->DevGetLogicChannelList(group, CHN_TYPE_VIDEO, kLiveMask, channels);
    if (ret != 0) {
        channels.clear();
        ShowFailure(ret);
    }
}
