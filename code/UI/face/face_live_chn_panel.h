#pragma once
// The channel tree of the live face tab: the live channel tree narrowed to the devices
// that analyse faces (smart capability 0x04 or 0x08; in logical groups too), without
// favourite stars, marking
// the channels that play in the tab's grid (screen 9).
//
// The map of playing channels is one for the whole process (GUI thread only); the panes
// of screen 9 report to it once a panel was set, and each change rebuilds that panel
// 500 ms after the first change of a burst:
//   FaceLiveChnPanel::SetFacePanel(ui->oGroup);   // by the live face form

#include "live_video_chn_panel.h"

class FaceLiveChnPanel : public LiveVideoChnPanel
{
    Q_OBJECT
public:
    explicit FaceLiveChnPanel(QWidget* parent = nullptr);
    ~FaceLiveChnPanel() override;

    static void AddPlayingWnd(CHN_ID chn, N_HWND wnd);
    static void RemovePlayingWnd(N_HWND wnd);
    static bool IsChannelPlaying(CHN_ID chn);
    // The panel the map refreshes (a deleted one is forgotten); the first call installs
    // the map for the panes of screen 9.
    static void SetFacePanel(FaceLiveChnPanel* panel);
    static FaceLiveChnPanel* FacePanel();

protected:
    bool FilterDevice(const CDeviceBean& device, bool& keepEmpty) override;
    bool FilterChannel(const CChannelBean& channel, QStringList& marks) override;
    bool DecorateChannel(const CChannelBean& channel, QList<TreeItemButton>& buttons,
                         QStringList& hoverIcons) override;
    std::shared_ptr<const BuildState> SnapshotState() const override;

private:
    struct FaceSnapshot : Snapshot {
        QSet<CHN_ID> facePlaying; // channels playing on screen 9
    };
};
