/*
 * Narrows the channel tree to one device category and marks the channels playing on one screen.
 * Panes report through the installed hooks to a map shared by the process, whose change callback
 * asks the current panel for a delayed rebuild. A rebuild first copies the playing channels into a
 * snapshot, and the filters then read only that copy.
 */
#include "vehicle_live_chn_panel.h"

#include <QPointer>

#include "playing_channel_map.h"
#include "playing_wnd_hooks.h"

namespace {

const int kVehicleScreen = 11;
const int kVehicleCategory = 5;
const char* const kVehiclePlayingMark = ":/pic/status/playing_sign.png";

// The QPointer turns null by itself when the panel is destroyed, so callers have to test the
// result.
QPointer<VehicleLiveChnPanel>& VehiclePanelRef()
{
    static QPointer<VehicleLiveChnPanel> panel;
    return panel;
}

// A change refreshes the panel set last; a panel deleted since then is left alone.
PlayingChannelMap& VehicleMap()
{
    // The panel is looked up at each change instead of being captured, so a panel set later is the
    // one refreshed.
    static PlayingChannelMap map([] {
        if (VehicleLiveChnPanel* panel = VehiclePanelRef().data())
            panel->RefreshTreeLater();
    });
    return map;
}

} // namespace

// Virtual calls made while the base is being constructed do not reach the overrides of this class,
// hence the second load.
VehicleLiveChnPanel::VehicleLiveChnPanel(QWidget* parent) : LiveVideoChnPanel(parent)
{
    // The base loaded its tree with its own hooks.
    ReloadTree();
}

VehicleLiveChnPanel::~VehicleLiveChnPanel()
{
    // Stopped here, while the overrides still belong to the object; in the base destructor they no
    // longer do.
    StopRebuilds();
}

void VehicleLiveChnPanel::AddPlayingWnd(CHN_ID chn, N_HWND wnd)
{
    VehicleMap().Add(chn, wnd);
}

void VehicleLiveChnPanel::RemovePlayingWnd(N_HWND wnd)
{
    VehicleMap().Remove(wnd);
}

bool VehicleLiveChnPanel::IsChannelPlaying(CHN_ID chn)
{
    return VehicleMap().IsPlaying(chn);
}

void VehicleLiveChnPanel::SetVehiclePanel(VehicleLiveChnPanel* panel)
{
    static bool installed = false;
    if (!installed) {
        // The hooks are static functions, so one installation serves every later panel and further
        // calls only exchange the panel.
        installed = true;
        PlayingWndRegister reg;
        reg.add = &VehicleLiveChnPanel::AddPlayingWnd;
        reg.remove = &VehicleLiveChnPanel::RemovePlayingWnd;
        PlayingWndHooks::Install(kVehicleScreen, reg);
    }
    VehiclePanelRef() = panel;
}

VehicleLiveChnPanel* VehicleLiveChnPanel::VehiclePanel()
{
    return VehiclePanelRef().data();
}

bool VehicleLiveChnPanel::FilterDevice(const CDeviceBean& device, bool& keepEmpty)
{
    if (device.nCategory != kVehicleCategory)
        return false;
    return DevicePanel::FilterDevice(device, keepEmpty);
}

bool VehicleLiveChnPanel::FilterChannel(const CChannelBean& channel, QStringList& marks)
{
    marks.clear();
    // Logical groups list channels of any device: only those of vehicle analysers stay.
    CDeviceBean device;
    if (!ChannelDevice(channel, device) || device.nCategory != kVehicleCategory)
        return false;
    // Reads the snapshot and not VehicleMap(), which is for the GUI thread only.
    if (State<VehicleSnapshot>().vehiclePlaying.contains(channel.lId))
        marks.append(QLatin1String(kVehiclePlayingMark));
    return DevicePanel::FilterChannel(channel, marks);
}

std::shared_ptr<const DevicePanel::BuildState> VehicleLiveChnPanel::SnapshotState() const
{
    auto state = std::make_shared<VehicleSnapshot>();
    FillSnapshot(*state);
    // The set holds a channel once, however many entries name it.
    for (const auto& playing : VehicleMap().Entries())
        state->vehiclePlaying.insert(playing.first);
    return state;
}

bool VehicleLiveChnPanel::DecorateChannel(const CChannelBean& /*channel*/, QList<TreeItemButton>& /*buttons*/,
                                       QStringList& /*hoverIcons*/)
{
    return false;
}
