#pragma once
// The channel tree of the vehicle realtime tab: the live channel tree narrowed to the
// vehicle analysers (device kind 5; in logical groups too), without favourite stars,
// marking the channels that play in the tab's grid (screen 11).
//
// The map of playing channels is one for the whole process (GUI thread only); the panes
// of screen 11 report to it once a panel was set, and each change rebuilds that panel
// 500 ms after the first change of a burst:
//   VehicleLiveChnPanel::SetVehiclePanel(ui->oGroup);   // by the vehicle realtime tab

#include "live_video_chn_panel.h"

class VehicleLiveChnPanel : public LiveVideoChnPanel
{
    Q_OBJECT
public:
    explicit VehicleLiveChnPanel(QWidget* parent = nullptr);
    ~VehicleLiveChnPanel() override;

    static void AddPlayingWnd(CHN_ID chn, N_HWND wnd);
    static void RemovePlayingWnd(N_HWND wnd);
    static bool IsChannelPlaying(CHN_ID chn);
    // The panel the map refreshes (a deleted one is forgotten); the first call installs
    // the map for the panes of screen 11.
    static void SetVehiclePanel(VehicleLiveChnPanel* panel);
    static VehicleLiveChnPanel* VehiclePanel();

protected:
    bool FilterDevice(const CDeviceBean& device, bool& keepEmpty) override;
    bool FilterChannel(const CChannelBean& channel, QStringList& marks) override;
    bool DecorateChannel(const CChannelBean& channel, QList<TreeItemButton>& buttons,
                         QStringList& hoverIcons) override;
    std::shared_ptr<const BuildState> SnapshotState() const override;

private:
    struct VehicleSnapshot : Snapshot {
        QSet<CHN_ID> vehiclePlaying; // channels playing on screen 11
    };
};
