/*
 * A device tree with checkable video channels, limited by a channel mask. SetChannelMask stores
 * the mask and reloads; SnapshotState copies it into the state from which both channel getters
 * read it.
 */
#include "coll_chn_panel.h"

#include "tree_model.h"

CollChnPanel::CollChnPanel(QWidget* parent) : LogicDevicePanel(parent)
{
    InitTree(true, false, false, false);
}

void CollChnPanel::SetChannelMask(int mask)
{
    // Must be set before LoadTree, so that a snapshot taken for the reload carries the new mask.
    m_nChnMask = mask;
    LoadTree(true);
}

bool CollChnPanel::GetSelectChannels(QList<CHN_ID>& ids, bool treeOrder)
{
    ids.clear();
    QList<qlonglong> checked;
    m_pModel->GetCheckedIds(checked, TREE_NODE_CHN_VIDEO, treeOrder, false);
    for (qlonglong id : checked)
        ids.append(id);
    // False means that no video channel is checked; ids is then empty, as earlier contents are
    // cleared.
    return !ids.isEmpty();
}

void CollChnPanel::GetDevChannels(DEV_ID device, std::list<CChannelBean>& channels)
{
    channels.clear();
    const int ret = CServiceManager::GetInstance()->DevGetChannelList(
        device, CHN_TYPE_VIDEO, State<Snapshot>().chnMask, channels);
    if (ret != 0)
        ShowFailure(ret);
}

bool CollChnPanel::FilterDevice(const CDeviceBean& device, bool& keepEmpty)
{
    // The device class, not the device type.
    if (device.nCategory != 0 && device.nCategory != 4 && device.nCategory != 5)
        return false;
    // Classes 0, 4 and 5 still have to pass the base filter, which also receives keepEmpty.
    return LogicDevicePanel::FilterDevice(device, keepEmpty);
}

void CollChnPanel::GetLogicChannels(ORG_ID group, std::list<CChannelBean>& channels)
{
    channels.clear();
    const int ret = CServiceManager::GetInstance()->DevGetLogicChannelList(
        group, CHN_TYPE_VIDEO, State<Snapshot>().chnMask, channels);
    if (ret != 0)
        ShowFailure(ret);
}

std::shared_ptr<const DevicePanel::BuildState> CollChnPanel::SnapshotState() const
{
    auto state = std::make_shared<Snapshot>();
    state->chnMask = static_cast<unsigned int>(m_nChnMask);
    return state;
}
