/*
 * Decides which devices and channels the trees of the alarm linkage panels and the wall task
 * editor offer. LinkChannelPanel carries both filters, and the small classes below set them
 * through constructor arguments alone: the device test, the channel kind and the channel mask.
 */
#include "link_channel_panel.h"
#include "wall_task_chn_panel.h"

#include "client_codes.h"
#include "tree_view_ex.h"

namespace {

const int kLinkVideoKind = 0;
const int kLinkOutputKind = 3;
const unsigned int kLinkPtzMask = 8;
const int kLinkOutputTypes = 0x3FFF;

} // namespace

LinkChannelPanel::LinkChannelPanel(bool byClass, int channelKind, unsigned int channelMask, QWidget* parent)
    : DevicePanel(parent), m_byClass(byClass), m_channelKind(channelKind), m_channelMask(channelMask)
{
}

bool LinkChannelPanel::FilterDevice(const CDeviceBean& device, bool& keepEmpty)
{
    if (m_byClass) {
        if (device.nCategory != 0 && device.nCategory != 4 && device.nCategory != 5)
            return false;
    } else if ((device.nType & kLinkOutputTypes) == 0) {
        // One shared bit is enough: type 0x4001 passes through its lowest bit, while 0x4000 lies
        // outside 0x3FFF and is dropped.
        return false;
    }
    // Passing the test above is not enough, as the base filter still has its say.
    return DevicePanel::FilterDevice(device, keepEmpty);
}

void LinkChannelPanel::GetDevChannels(DEV_ID device, std::list<CChannelBean>& channels)
{
    // The method returns nothing, so a failure reaches the user as a message and the caller only
    // through the contents of channels.
    const int result = Svc()->DevGetChannelList(device, m_channelKind, m_channelMask, channels);
    if (result != 0)
        ShowFailure(result);
}

LinkLivePanel::LinkLivePanel(QWidget* parent) : LinkChannelPanel(true, kLinkVideoKind, kLiveMask, parent) { }

LinkPresetPanel::LinkPresetPanel(QWidget* parent) : LinkChannelPanel(true, kLinkVideoKind, kLinkPtzMask, parent) { }

LinkSwitchPanel::LinkSwitchPanel(QWidget* parent) : LinkChannelPanel(false, kLinkOutputKind, 0, parent) { }

WallTaskChnPanel::WallTaskChnPanel(QWidget* parent) : LinkChannelPanel(true, kLinkVideoKind, kLiveMask, parent)
{
    InitTree(true, true, true, false);
    // The panel is narrow beside the wall: long channel names scroll sideways, whole.
    if (auto* view = findChild<TreeViewEx*>())
        view->SetFitWidth();
}
