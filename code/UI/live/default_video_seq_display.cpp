/*
 * Pages through the live channels of the camera groups, sending each page out with the view whose
 * panes it fills. Start fixes the view, page size and interval; after that timer ticks and manual
 * steps go through Step, which reads the channels again, moves the position by one page and lets
 * ShowPage collect the channels from there.
 */
#include "default_video_seq_display.h"

#include <QTimer>
#include <algorithm>

#include "log_util.h"
#include "svc_common_util.h"
#include "svc_devices.h"
#include "svc_group.h"
#include "svc_manager.h"

namespace {

// Bit 0 of a channel's capability mask: the channel offers live view.
const unsigned kCapLive = 0x1;

} // namespace

DefaultVideoSeqDisplay::DefaultVideoSeqDisplay(QObject* parent) : QObject(parent), m_pTimer(new QTimer())
{
    connect(m_pTimer, &QTimer::timeout, this, &DefaultVideoSeqDisplay::OnTimeout);
}

DefaultVideoSeqDisplay::~DefaultVideoSeqDisplay()
{
    delete m_pTimer;
}

// Looks up each channel of each group in turn, so every step of the sequence costs one GetChnInfo
// call per group entry.
std::list<CHN_ID> DefaultVideoSeqDisplay::LiveGroupChannels()
{
    CServiceManager* svc = CServiceManager::GetInstance();
    std::list<CGroupBean> groups;
    svc->GroupQueryElement(groups, 0);
    std::list<CHN_ID> live;
    for (const CGroupBean& group : groups) {
        for (CHN_ID chn : group.lstChannel) {
            CChannelBean channel;
            svc->GetChnInfo(chn, channel);
            if (channel.uCapability & kCapLive)
                live.push_back(chn);
        }
    }
    return live;
}

void DefaultVideoSeqDisplay::Reload()
{
    m_mapChannels.clear();
    int index = 0;
    for (CHN_ID chn : LiveGroupChannels())
        m_mapChannels[index++] = chn;
}

void DefaultVideoSeqDisplay::Start(const CViewBean& view, int seconds)
{
    Reload();
    m_nPaused = 0;
    m_nRunning = 1;
    m_nPos = 0;
    // Kept because each later page is sent with the same view; its layout gives the number of
    // panes, and so the page size.
    m_view = view;
    m_nInterval = seconds;
    m_nPageSize = CCommonUtil::GetWndCountByViewLayout(view.nLayout);
    UI_LOG(2, "Start  default seq display ");
    if (m_mapChannels.empty())
        return;
    ShowPage();
    m_pTimer->start(seconds * 1000);
}

void DefaultVideoSeqDisplay::ShowPage()
{
    const int count = int(m_mapChannels.size());
    if (count == 0)
        return;
    std::list<CHN_ID> page;
    // The page wraps past the end: with 5 channels, 4 panes and position 4 it takes entries 4, 0,
    // 1, 2. The smaller of the two counts keeps an entry from coming twice when there are fewer
    // channels than panes.
    for (int k = 0; k < std::min(m_nPageSize, count); ++k)
        page.push_back(m_mapChannels[(count + m_nPos + k) % count]);
    emit defalutseq_play_chnlist(m_view, page);
}

void DefaultVideoSeqDisplay::Step(int direction)
{
    Reload();
    const int count = int(m_mapChannels.size());
    // One page already holds everything, so there is nothing to turn. A running timer is left
    // going, and a later tick finds channels added since.
    if (m_nPageSize >= count)
        return;
    // Positions wrap by channel, not by page: 10 channels in pages of 4 start at 0, 4, 8, 2, 6 and
    // then 0 again. One page back from 0 gives 6.
    m_nPos = ((count + m_nPos + direction * m_nPageSize) % count + count) % count;
    ShowPage();
    if (!m_nPaused)
        m_pTimer->start(m_nInterval * 1000);
}

void DefaultVideoSeqDisplay::OnTimeout()
{
    Step(1);
}

void DefaultVideoSeqDisplay::Next()
{
    Step(1);
}

void DefaultVideoSeqDisplay::Prev()
{
    Step(-1);
}

void DefaultVideoSeqDisplay::TogglePause()
{
    if (!m_nRunning)
        return;
    m_nPaused = m_nPaused ? 0 : 1;
    if (m_nPaused)
        m_pTimer->stop();
    else
        m_pTimer->start(m_nInterval * 1000);
}

void DefaultVideoSeqDisplay::Stop()
{
    if (!m_nRunning)
        return;
    UI_LOG(2, "Stop default seq display");
    m_mapChannels.clear();
    m_nPaused = 0;
    m_nRunning = 0;
    m_nPos = 0;
    m_pTimer->stop();
}
