#pragma once
// The channel tree of the "Recording Download" window: the playback picker listing the
// video channels that can be downloaded (capability mask 4).

#include "playback_video_chn_panel.h"

class MultiDownloadChnPanel : public PlaybackVideoChnPanel
{
    Q_OBJECT
public:
    explicit MultiDownloadChnPanel(QWidget* parent = nullptr);
    ~MultiDownloadChnPanel() override;

    // Makes every later MultiDownloadWindow build its tree as this panel.
    static void InstallDownloadTree();

protected:
    void GetDevChannels(DEV_ID device, std::list<CChannelBean>& channels) override;
    void GetLogicChannels(ORG_ID group, std::list<CChannelBean>& channels) override;
};
