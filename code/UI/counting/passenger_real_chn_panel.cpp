/*
 * Supplies the channel tree with cameras that can count people and marks those being counted or
 * played. A change to the counted channels or the playing register asks for a later refresh;
 * SnapshotState then copies both, and FilterChannel reads that copy while the tree is built. Ticks
 * are kept in the model, apart from the counting list.
 */
#include "passenger_real_chn_panel.h"

#include "client_codes.h"
#include "passenger_real.h"
#include "tree_model.h"

namespace {

const char* const kCountingMark = ":/pic/status/chn_counting.png";
const char* const kCountPlayingMark = ":/pic/status/playing_sign.png";

} // namespace

PassengerRealChnPanel::PassengerRealChnPanel(QWidget* parent) : LiveVideoChnPanel(parent)
{
    InitTree(true, true, false, true);
}

PassengerRealChnPanel::~PassengerRealChnPanel()
{
    // Done in this destructor because rebuilding uses the overrides of this class, which are out
    // of reach once the base destructor runs.
    StopRebuilds();
}

void PassengerRealChnPanel::SetCountingChannels(const QList<CHN_ID>& channels)
{
    m_countingChannels = channels;
    RefreshTreeLater();
}

void PassengerRealChnPanel::UncheckChannels(const QList<CHN_ID>& channels)
{
    // Works on a list of persistent indexes, which stay correct or turn invalid if the model
    // changes while ticks are removed.
    const QList<QPersistentModelIndex> checked = m_pModel->CheckedIndexes();
    for (const QPersistentModelIndex& index : checked) {
        const TreeItem* node = index.isValid() ? static_cast<const TreeItem*>(index.internalPointer()) : nullptr;
        // The node type is checked first, so a node of another kind with an equal id keeps its
        // tick.
        if (node && node->bean.nodeType == TREE_NODE_CHN_VIDEO && channels.contains(node->bean.IdValue()))
            m_pModel->SetCheckState(index, Qt::Unchecked);
    }
}

void PassengerRealChnPanel::GetDevChannels(DEV_ID device, std::list<CChannelBean>& channels)
{
    const int ret = CServiceManager::GetInstance()->DevGetChannelList(device, CHN_TYPE_VIDEO, kAnyCapability, channels);
    if (ret != 0)
        ShowFailure(ret);
}

// Logic groups add no channels to this tree; the list is left as it came.
void PassengerRealChnPanel::GetLogicChannels(ORG_ID /*group*/, std::list<CChannelBean>& /*channels*/) { }

bool PassengerRealChnPanel::FilterChannel(const CChannelBean& channel, QStringList& marks)
{
    // A channel without people counting is left out before any mark is worked out.
    if (channel.nPeopleCounting == 0)
        return false;
    marks.clear();
    // The type asked for must match what SnapshotState creates.
    const CountingSnapshot& state = State<CountingSnapshot>();
    // The two marks are independent: a channel both counted and playing gets both, counting first.
    // The base filter still has the last word.
    if (state.counting.contains(channel.lId))
        marks.append(QLatin1String(kCountingMark));
    if (state.countPlaying.contains(channel.lId))
        marks.append(QLatin1String(kCountPlayingMark));
    return DevicePanel::FilterChannel(channel, marks);
}

std::shared_ptr<const DevicePanel::BuildState> PassengerRealChnPanel::SnapshotState() const
{
    auto state = std::make_shared<CountingSnapshot>();
    // The base part is filled first, then the two lists FilterChannel needs. PlayingChannels
    // belongs to the GUI thread, so the snapshot has to be taken there.
    FillSnapshot(*state);
    state->counting = m_countingChannels;
    state->countPlaying = PassengerReal::PlayingChannels();
    return state;
}

bool PassengerRealChnPanel::DecorateChannel(
    const CChannelBean& /*channel*/, QList<TreeItemButton>& /*buttons*/, QStringList& /*hoverIcons*/)
{
    // The button and hover lists stay untouched, so this class adds no controls to a channel row.
    return true;
}

bool PassengerRealChnPanel::DecorateDevice(
    const CDeviceBean& /*device*/, QList<TreeItemButton>& /*buttons*/, QStringList& /*hoverIcons*/)
{
    return true;
}

bool PassengerRealChnPanel::IsShowDevice(bool keepEmpty, unsigned int channelCount, int deviceType)
{
    return DevicePanel::IsShowDevice(keepEmpty, channelCount, deviceType);
}

bool PassengerRealChnPanel::IsRemoveEmptyDevice(int childCount, int deviceType)
{
    return DevicePanel::IsRemoveEmptyDevice(childCount, deviceType);
}
