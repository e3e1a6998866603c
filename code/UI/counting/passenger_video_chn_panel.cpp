/*
 * Feeds a device tree with the video channels of a device or a logical group. Both filters make
 * their own tests first and leave the final word to LogicDevicePanel, so a row needs the consent
 * of both classes.
 */
#include "passenger_video_chn_panel.h"

#include "client_codes.h"
#include "pop_info.h"

PassengerVideoChnPanel::PassengerVideoChnPanel(QWidget* parent) : LogicDevicePanel(parent)
{
    InitTree(true, false, false, false);
}

PassengerVideoChnPanel::~PassengerVideoChnPanel()
{
    // Done here, since once the base destructor runs, virtual calls no longer reach the overrides
    // of this class.
    StopRebuilds();
}

void PassengerVideoChnPanel::GetDevChannels(DEV_ID device, std::list<CChannelBean>& channels)
{
    const int ret = Svc()->DevGetChannelList(device, CHN_TYPE_VIDEO, kAnyCapability, channels);
    if (ret != 0)
        ShowFailure(ret);
}

bool PassengerVideoChnPanel::FilterDevice(const CDeviceBean& device, bool& keepEmpty)
{
    if (device.nCategory != 0 && device.nCategory != 4 && device.nCategory != 5)
        return false;
    return LogicDevicePanel::FilterDevice(device, keepEmpty);
}

bool PassengerVideoChnPanel::FilterChannel(const CChannelBean& channel, QStringList& marks)
{
    // The kind is tested here as well as in the listing calls.
    if (channel.nPeopleCounting == 0 || channel.nKind != CHN_TYPE_VIDEO)
        return false;
    return LogicDevicePanel::FilterChannel(channel, marks);
}

void PassengerVideoChnPanel::GetLogicChannels(ORG_ID group, std::list<CChannelBean>& channels)
{
    const int ret = Svc()->DevGetLogicChannelList(group, CHN_TYPE_VIDEO, kAnyCapability, channels);
    if (ret != 0)
        ShowFailure(ret);
}
