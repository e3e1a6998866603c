/*
 * Chooses the devices and channels the tree offers and marks the bound ones. Binding calls change
 * m_bindChannels, SnapshotState copies that list into a build state, and FilterChannel consults
 * only the copy, so a change shows once a build uses a newer snapshot.
 */
#include "view_config_panel.h"
#include "client_codes.h"

#include "tree_model.h"

namespace {

const char* const kBindMark = ":/pic/status/res_bind.png";

}  // namespace

ViewConfigPanel::ViewConfigPanel(QWidget* parent) : LogicDevicePanel(parent)
{
    InitTree(true, true, true, false);
}

ViewConfigPanel::~ViewConfigPanel()
{
    // Rebuilds use this class's overrides, so they must stop while the object is still whole; the
    // base destructor would be too late.
    StopRebuilds();
}

void ViewConfigPanel::AddBindChn(CHN_ID chn)
{
    m_bindChannels.append(chn);
}

void ViewConfigPanel::RemoveBindChn(CHN_ID chn)
{
    // A channel bound to two panes has two entries. Removing one leaves the other, so the mark
    // stays; an id not in the list changes nothing.
    m_bindChannels.removeOne(chn);
}

void ViewConfigPanel::SelectChannel(CHN_ID chn)
{
    m_pModel->SelectItem(QVariant(qlonglong(chn)), TREE_NODE_CHN_VIDEO);
}

void ViewConfigPanel::GetDevChannels(DEV_ID device, std::list<CChannelBean>& channels)
{
    channels.clear();
    const int ret = CServiceManager::GetInstance()->DevGetChannelList(device, CHN_TYPE_VIDEO, kLiveMask, channels);
    // A failed query may have left some entries behind; they are dropped so that the tree gets no
    // partial list.
    if (ret != 0) {
        channels.clear();
        ShowFailure(ret);
    }
}

bool ViewConfigPanel::FilterDevice(const CDeviceBean& device, bool& keepEmpty)
{
    if (device.nCategory != 0 && device.nCategory != 4 && device.nCategory != 5)
        return false;
    return LogicDevicePanel::FilterDevice(device, keepEmpty);
}

bool ViewConfigPanel::FilterChannel(const CChannelBean& channel, QStringList& marks)
{
    marks.clear();
    if (State<Snapshot>().bindChannels.contains(channel.lId))
        marks.append(QLatin1String(kBindMark));
    return LogicDevicePanel::FilterChannel(channel, marks);
}

std::shared_ptr<const DevicePanel::BuildState> ViewConfigPanel::SnapshotState() const
{
    auto state = std::make_shared<Snapshot>();
    state->bindChannels = m_bindChannels;
    return state;
}

void ViewConfigPanel::GetLogicChannels(ORG_ID group, std::list<CChannelBean>& channels)
{
    channels.clear();
    const int ret = CServiceManager::GetInstance()->DevGetLogicChannelList(group, CHN_TYPE_VIDEO, kLiveMask, channels);
    if (ret != 0) {
        channels.clear();
        ShowFailure(ret);
    }
}
