/*
 * Decides which video channels the tree lists and how each looks, through overrides of the base
 * panel's hooks. SnapshotState copies the fields the page writes, and the list, filter and
 * decoration hooks read that copy instead of the fields, so one build works from one consistent
 * set of values. Click handling reads the live playback type.
 */
#include "playback_video_chn_panel.h"

#include "log_util.h"
#include "playback_types.h"
#include "tree_model.h"

namespace {

const unsigned int kPlaybackMask = 6;       // playable from a recorder, the centre or a backup
const unsigned int kLocalSourceMask = 2048;  // recorded on this computer

const char* const kBoundMark = ":/pic/status/res_bind.png";

}  // namespace

PlaybackVideoChnPanel::PlaybackVideoChnPanel(QWidget* parent) : LogicDevicePanel(parent)
{
    InitTree(true, false, false, false);
}

PlaybackVideoChnPanel::~PlaybackVideoChnPanel()
{
    // Done in this body because virtual calls made after it ends no longer reach the overrides of
    // this class.
    StopRebuilds();
}

unsigned int PlaybackVideoChnPanel::ChannelMask() const
{
    return m_nRecordSrc == RECORD_SRC_LOCAL ? kLocalSourceMask : kPlaybackMask;
}

void PlaybackVideoChnPanel::OnShowColFlag(bool show)
{
    m_bShowColFlag = show;
}

// ---- tree hooks ----------------------------------------------------------------------

void PlaybackVideoChnPanel::GetDevChannels(DEV_ID device, std::list<CChannelBean>& channels)
{
    // A failed list still builds the tree from what it holds.
    const int ret = CServiceManager::GetInstance()->DevGetChannelList(
        device, CHN_TYPE_VIDEO, State<Snapshot>().channelMask, channels);
    if (ret != 0)
        ShowFailure(ret);
}

void PlaybackVideoChnPanel::GetLogicChannels(ORG_ID group, std::list<CChannelBean>& channels)
{
    const int ret = CServiceManager::GetInstance()->DevGetLogicChannelList(
        group, CHN_TYPE_VIDEO, State<Snapshot>().channelMask, channels);
    if (ret != 0)
        ShowFailure(ret);
}

bool PlaybackVideoChnPanel::FilterDevice(const CDeviceBean& device, bool& keepEmpty)
{
    // Categories other than 0, 4 and 5 are dropped at once; the base filter can still reject these
    // three.
    if (device.nCategory != 0 && device.nCategory != 4 && device.nCategory != 5)
        return false;
    return LogicDevicePanel::FilterDevice(device, keepEmpty);
}

bool PlaybackVideoChnPanel::FilterChannel(const CChannelBean& channel, QStringList& marks)
{
    const Snapshot& state = State<Snapshot>();
    if (state.playbackType == PLAYBACK_TYPE_SMART && channel.nMotionSearch == 0)
        return false;
    // Marks passed in are discarded, so the base filter receives either an empty list or just the
    // bound mark.
    marks.clear();
    if (state.playing.contains(channel.lId))
        marks.append(QLatin1String(kBoundMark));
    return LogicDevicePanel::FilterChannel(channel, marks);
}

bool PlaybackVideoChnPanel::DecorateChannel(const CChannelBean& channel, QList<TreeItemButton>& buttons,
                                            QStringList& hoverIcons)
{
    if (State<Snapshot>().showColFlag)
        AddFavouriteStar(channel, buttons, hoverIcons);
    return true;
}

std::shared_ptr<const DevicePanel::BuildState> PlaybackVideoChnPanel::SnapshotState() const
{
    auto state = std::make_shared<Snapshot>();
    state->channelMask = ChannelMask();
    state->playbackType = m_nPlaybackType;
    state->showColFlag = m_bShowColFlag;
    // QList shares its data until one side writes, so the copy is cheap and later changes to
    // m_lstPlayingChn do not reach it.
    state->playing = m_lstPlayingChn;
    return state;
}

// ---- clicks --------------------------------------------------------------------------

void PlaybackVideoChnPanel::onTreeItemLeftClicked(long button, QModelIndex& index)
{
    LogicDevicePanel::onTreeItemLeftClicked(button, index);
    if (!index.isValid() || m_nPlaybackType != PLAYBACK_TYPE_SMART)
        return;
    // The cast holds only for indexes of this panel's own model, so an index from another model is
    // treated as having no node.
    const TreeItem* node = index.model() == m_pModel ? static_cast<const TreeItem*>(index.internalPointer()) : nullptr;
    if (!node) {
        UI_LOG(4, "pItem is null");
        return;
    }
    if (node->bean.nodeType == TREE_NODE_CHN_VIDEO) {
        bool ok = false;
        const qlonglong id = node->bean.id.toLongLong(&ok);
        // An id that does not parse as a number gives 0, while a row that is not a video channel
        // gives -1; both are emitted.
        m_lSmartChn = ok ? id : 0;
    } else {
        m_lSmartChn = -1;
    }
    emit select_chn(m_lSmartChn);
}
