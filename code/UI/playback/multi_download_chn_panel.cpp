#include "multi_download_chn_panel.h"

#include "multi_download_window.h"

namespace {

const unsigned int kDownloadMask = 4;

} // namespace

MultiDownloadChnPanel::MultiDownloadChnPanel(QWidget* parent) : PlaybackVideoChnPanel(parent)
{
    // The base built the tree before this class's lists were in place.
    ReloadTree();
}

MultiDownloadChnPanel::~MultiDownloadChnPanel()
{
    StopRebuilds();
}

void MultiDownloadChnPanel::InstallDownloadTree()
{
    MultiDownloadWindow::InstallChannelPanel([] { return new MultiDownloadChnPanel(); });
}

void MultiDownloadChnPanel::GetDevChannels(DEV_ID device, std::list<CChannelBean>& channels)
{
    // A failed list still builds the tree from what it holds.
    const int ret = CServiceManager::GetInstance()->DevGetChannelList(device, CHN_TYPE_VIDEO, kDownloadMask, channels);
    if (ret != 0)
        ShowFailure(ret);
}

void MultiDownloadChnPanel::GetLogicChannels(ORG_ID group, std::list<CChannelBean>& channels)
{
    const int ret
        = CServiceManager::GetInstance()->DevGetLogicChannelList(group, CHN_TYPE_VIDEO, kDownloadMask, channels);
    if (ret != 0)
        ShowFailure(ret);
}
