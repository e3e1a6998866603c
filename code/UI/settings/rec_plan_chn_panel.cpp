/*
 * Fills the inherited device and group trees with video channels that match one capability mask,
 * asking the service manager for either list and showing the error when a query fails.
 */
#include "rec_plan_chn_panel.h"

#include "tree_view_ex.h"

namespace {
const unsigned int kRecPlanChannelMask = 4096;
}

RecPlanChnPanel::RecPlanChnPanel(QWidget* parent) : LogicDevicePanel(parent)
{
    InitTree(false, false, false, false);
    // The panel is narrow beside the grid: long channel names scroll sideways, whole.
    if (auto* view = findChild<TreeViewEx*>())
        view->SetFitWidth();
}

RecPlanChnPanel::~RecPlanChnPanel()
{
    // Stopped here while this class's overrides still exist; during the base destructor a virtual
    // call no longer reaches them.
    StopRebuilds();
}

void RecPlanChnPanel::GetDevChannels(DEV_ID device, std::list<CChannelBean>& channels)
{
    const int ret =
        CServiceManager::GetInstance()->DevGetChannelList(device, CHN_TYPE_VIDEO, kRecPlanChannelMask, channels);
    if (ret != 0)
        ShowFailure(ret);
}

void RecPlanChnPanel::GetLogicChannels(ORG_ID group, std::list<CChannelBean>& channels)
{
    const int ret =
        CServiceManager::GetInstance()->DevGetLogicChannelList(group, CHN_TYPE_VIDEO, kRecPlanChannelMask, channels);
    if (ret != 0)
        ShowFailure(ret);
}
