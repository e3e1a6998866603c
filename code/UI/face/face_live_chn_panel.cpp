/*
 * Narrows the live channel tree to face devices and marks the channels that play on screen 9.
 * Panes report through the static functions to one shared map, whose change callback asks the
 * current panel for a later rebuild. Each rebuild works on a snapshot: SnapshotState copies the
 * playing channels, and FilterChannel reads that copy.
 */
#include "face_live_chn_panel.h"

#include <QPointer>

#include "playing_channel_map.h"
#include "playing_wnd_hooks.h"

namespace {

const int kFaceScreen = 9;
const int kSmartFaceTask = 0x04;
const int kSmartFaceLive = 0x08;
const char* const kFacePlayingMark = ":/pic/status/playing_sign.png";

// QPointer turns null when the panel is deleted, which the map's callback relies on.
QPointer<FaceLiveChnPanel>& FacePanelRef()
{
    static QPointer<FaceLiveChnPanel> panel;
    return panel;
}

// A change refreshes the panel set last; a panel deleted since then is left alone.
PlayingChannelMap& FaceMap()
{
    // The panel is looked up at each change, so the one map also serves a panel set later.
    static PlayingChannelMap map([] {
        if (FaceLiveChnPanel* panel = FacePanelRef().data())
            panel->RefreshTreeLater();
    });
    return map;
}

} // namespace

// While the base constructor runs, virtual calls do not reach this class, so the filters below
// take effect with this second load.
FaceLiveChnPanel::FaceLiveChnPanel(QWidget* parent) : LiveVideoChnPanel(parent)
{
    // The base loaded its tree with its own hooks.
    ReloadTree();
}

FaceLiveChnPanel::~FaceLiveChnPanel()
{
    // Must happen here: once this destructor ends, the overrides a rebuild calls are gone.
    StopRebuilds();
}

void FaceLiveChnPanel::AddPlayingWnd(CHN_ID chn, N_HWND wnd)
{
    FaceMap().Add(chn, wnd);
}

void FaceLiveChnPanel::RemovePlayingWnd(N_HWND wnd)
{
    FaceMap().Remove(wnd);
}

bool FaceLiveChnPanel::IsChannelPlaying(CHN_ID chn)
{
    return FaceMap().IsPlaying(chn);
}

void FaceLiveChnPanel::SetFacePanel(FaceLiveChnPanel* panel)
{
    static bool installed = false;
    // The hooks are installed once per process; later calls just switch the panel, and null leaves
    // changes without a tree to refresh.
    if (!installed) {
        installed = true;
        PlayingWndRegister reg;
        reg.add = &FaceLiveChnPanel::AddPlayingWnd;
        reg.remove = &FaceLiveChnPanel::RemovePlayingWnd;
        PlayingWndHooks::Install(kFaceScreen, reg);
    }
    FacePanelRef() = panel;
}

FaceLiveChnPanel* FaceLiveChnPanel::FacePanel()
{
    return FacePanelRef().data();
}

bool FaceLiveChnPanel::FilterDevice(const CDeviceBean& device, bool& keepEmpty)
{
    // Either bit is enough: 0x04, 0x08 and 0x0C pass, 0x03 does not.
    if ((device.nSmartCap & (kSmartFaceTask | kSmartFaceLive)) == 0)
        return false;
    return DevicePanel::FilterDevice(device, keepEmpty);
}

bool FaceLiveChnPanel::FilterChannel(const CChannelBean& channel, QStringList& marks)
{
    marks.clear();
    // Logical groups list channels of any device: only those of face devices stay.
    CDeviceBean device;
    // A channel whose device cannot be found is dropped as well.
    if (!ChannelDevice(channel, device) || (device.nSmartCap & (kSmartFaceTask | kSmartFaceLive)) == 0)
        return false;
    // Reads the snapshot, as the map itself belongs to the GUI thread.
    if (State<FaceSnapshot>().facePlaying.contains(channel.lId))
        marks.append(QLatin1String(kFacePlayingMark));
    return DevicePanel::FilterChannel(channel, marks);
}

std::shared_ptr<const DevicePanel::BuildState> FaceLiveChnPanel::SnapshotState() const
{
    auto state = std::make_shared<FaceSnapshot>();
    FillSnapshot(*state);
    // A set, so a channel playing in several panes counts once.
    for (const auto& playing : FaceMap().Entries())
        state->facePlaying.insert(playing.first);
    return state;
}

bool FaceLiveChnPanel::DecorateChannel(const CChannelBean& /*channel*/, QList<TreeItemButton>& /*buttons*/,
                                       QStringList& /*hoverIcons*/)
{
    return false;
}
