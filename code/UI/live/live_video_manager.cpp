/*
 * Puts live channels and saved resources into the panes of a video grid. A request from the user
 * resets the grid, settles on a pane or a layout, and hands each channel or resource to its pane.
 * The two sequence objects work the other way round: once started they emit a view each time it is
 * due, and the matching slot here shows it. Those two slots must not reset the grid, because the
 * reset stops both sequences. Layout changes made for a view are also stored as the screen's last
 * state.
 */
#include "live_video_manager.h"
#include "client_codes.h"

#include <algorithm>

#include "custom_video_seq_display.h"
#include "default_video_seq_display.h"
#include "layout_manager.h"
#include "svc_common_util.h"
#include "svc_manager.h"
#include "video_play.h"
#include "video_seq_display.h"

namespace {


// Type 0 is a channel resource, so it needs a channel id of at least 1. Any other type counts as
// filled even without a channel.
bool IsEmptyViewRes(const CViewRes& res)
{
    return res.lChnId < 1 && res.nType == 0;
}

} // namespace

LiveVideoManager::LiveVideoManager(QWidget* parent)
    : VideoManager(parent), m_pCustomSeq(new CustomVideoSeqDisplay(this)), m_pDefaultSeq(new DefaultVideoSeqDisplay(this))
{
    // A direct connection runs the slot inside the emit, so the view is on screen before the
    // sequence object carries on, and the argument types need no registration for queueing.
    connect(m_pCustomSeq, &CustomVideoSeqDisplay::customseq_play_view, this, &LiveVideoManager::OnPlayCustomSeqView,
            Qt::DirectConnection);
    connect(m_pDefaultSeq, &DefaultVideoSeqDisplay::defalutseq_play_chnlist, this,
            &LiveVideoManager::OnPlayDefaultSeqView, Qt::DirectConnection);
}

LiveVideoManager::~LiveVideoManager()
{
    // Both go before the base destructor runs, so neither can emit into a grid that is half
    // destroyed.
    delete m_pCustomSeq;
    m_pCustomSeq = nullptr;
    delete m_pDefaultSeq;
    m_pDefaultSeq = nullptr;
}

void LiveVideoManager::ConnectPane(int i)
{
    // The base class goes first, and the index may still have no pane afterwards. Connecting the
    // same pane twice would make each slot run twice per signal.
    VideoManager::ConnectPane(i);
    if (!PaneExists(i))
        return;
    VideoPlay* pane = m_pVideoPlay[i];
    connect(pane, &VideoPlay::play_group, this, &LiveVideoManager::OnPlayGroup);
    connect(pane, &VideoPlay::play_videochn, this, &LiveVideoManager::OnPlayDragVideoChn);
    connect(pane, &VideoPlay::sigGetMultiSeqStatus, this, &LiveVideoManager::GetMultiSeqStatus);
    connect(pane, &VideoPlay::sigSetMultiSeqStatus, this, &LiveVideoManager::SetMultiSeqStatus);
}

void LiveVideoManager::ResetPanes()
{
    // The sequences stop first so that neither can put a new view into the grid while it is being
    // reset.
    StopViewSeqs();
    VideoManager::ResetPanes();
    emit sel_pane_refresh();
}

void LiveVideoManager::SetMaxPaneCount(int count)
{
    m_nMaxPaneCount = count;
}

void LiveVideoManager::StopPaneSeq(int i)
{
    // The caller has already checked that the pane exists; there is no null test here.
    VideoSeqDisplay* seq = m_pVideoPlay[i]->GetSeqDisplay();
    if (seq->GetSeqId() > 0)
        seq->Stop();
}

void LiveVideoManager::ApplyViewLayout(const CViewBean& view)
{
    // The layout is set first because GetCurLayout on the next line has to report the new one.
    SetPaneLayout(static_cast<VIDEO_LAYOUT_E>(view.nLayout));
    CServiceManager::GetInstance()->SetLastScreenState(m_nScreenId, GetCurLayout(), view.lId);
}

void LiveVideoManager::OnPlayStream(CHN_ID chn, int stream)
{
    // The reset comes before PickPane, so the pane is chosen on the grid as the reset leaves it.
    // Without a valid pane nothing is opened or recorded.
    ResetPanes();
    const int p = PickPane();
    if (!IsValidPane(p))
        return;
    m_pVideoPlay[p]->SwitchLive(chn, stream);
    std::list<CHN_ID> opened{chn};
    emit record_history(opened);
}

void LiveVideoManager::OnPlayDragVideoChn(int pane, CHN_ID chn)
{
    ResetPanes();
    if (!IsValidPane(pane))
        return;
    m_pVideoPlay[pane]->SwitchLive(chn, kStreamAuto);
    std::list<CHN_ID> opened{chn};
    emit record_history(opened);
}

void LiveVideoManager::OnPlayHistory(CHN_ID chn)
{
    // Unlike OnPlayStream, this emits no record_history, so replaying an entry does not record it
    // again.
    ResetPanes();
    const int p = PickPane();
    if (IsValidPane(p))
        m_pVideoPlay[p]->SwitchLive(chn, kStreamAuto);
}

void LiveVideoManager::OnPlayPatrol(COMMON_ID seqId)
{
    ResetPanes();
    const int p = PickPane();
    if (IsValidPane(p))
        m_pVideoPlay[p]->StartSeqDisplay(seqId);
}

void LiveVideoManager::OnPlayGroup(std::list<CHN_ID>& channels)
{
    // An empty group returns before the reset, so the panes and a running view sequence stay as
    // they are.
    if (channels.empty())
        return;
    ResetPanes();
    // The layout is sized for what can be shown: 9 channels with a limit of 4 ask for a 4-pane
    // layout.
    SetPaneLayout(LayoutManager::LayoutForCount(std::min(m_nMaxPaneCount, int(channels.size()))));
    update();
    auto next = channels.begin();
    for (int i = 0; i < std::min(m_nMaxPaneCount, int(kMaxPanes)); ++i) {
        if (!PaneExists(i))
            continue;
        // The iterator moves only when a pane takes a channel, so a missing pane costs no channel.
        if (next != channels.end()) {
            StopPaneSeq(i);
            m_pVideoPlay[i]->PlayLive(*next++, kStreamAuto);
        } else {
            m_pVideoPlay[i]->StopPlay();
        }
    }
    emit record_history(channels);
}

void LiveVideoManager::PlayChannelList(const QList<CHN_ID>& channels)
{
    ResetPanes();
    for (int i = 0; i < std::min(m_nMaxPaneCount, int(kMaxPanes)); ++i) {
        if (!PaneExists(i))
            continue;
        // Here channel i belongs to pane i, so a missing pane does skip its channel.
        if (i < channels.size())
            m_pVideoPlay[i]->PlayLive(channels.at(i), kStreamAuto);
        else
            m_pVideoPlay[i]->StopPlay();
    }
}

void LiveVideoManager::OnPlayView(CViewBean& view)
{
    ResetPanes();
    ApplyViewLayout(view);
    if (view.nType == 0) {
        PlayDefaultView(view);
        return;
    }
    const int n = CCommonUtil::GetWndCountByViewLayout(view.nLayout);
    for (int i = 0; i < std::min(m_nMaxPaneCount, int(kMaxPanes)); ++i) {
        if (!PaneExists(i))
            continue;
        const auto it = view.mapRes.find(i);
        // With a 4-pane layout and entries for 0, 1 and 5, panes 0 and 1 play; 2 and 3 have no
        // entry and 5 lies outside the layout, so they are stopped.
        if (i < n && it != view.mapRes.end() && !IsEmptyViewRes(it->second)) {
            StopPaneSeq(i);
            m_pVideoPlay[i]->PlayRes(it->second);
        } else {
            m_pVideoPlay[i]->StopPlay();
        }
    }
}

void LiveVideoManager::PlayDefaultView(CViewBean& view)
{
    const int n = CCommonUtil::GetWndCountByViewLayout(view.nLayout);
    const int limit = std::min(m_nMaxPaneCount, int(kMaxPanes));
    for (int i = 0; i < limit; ++i)
        if (PaneExists(i))
            m_pVideoPlay[i]->StopPlay();
    int pane = 0;
    for (CHN_ID chn : DefaultVideoSeqDisplay::LiveGroupChannels()) {
        if (pane >= n)
            break;
        if (PaneExists(pane))
            m_pVideoPlay[pane]->SwitchLive(chn, kStreamAuto);
        // Counts missing panes too, which keeps each channel tied to its position in the list.
        ++pane;
    }
}

void LiveVideoManager::OnPlayCustomViewSeq(QList<qint64>& viewIds, int seconds)
{
    Q_UNUSED(viewIds)
    ResetPanes();
    // Start has to follow the reset, which would otherwise stop the new sequence at once.
    m_pCustomSeq->Start(seconds);
    emit sel_pane_refresh();
}

void LiveVideoManager::OnPlayDefaultViewSeq(CViewBean& view, int seconds)
{
    ResetPanes();
    m_pDefaultSeq->Start(view, seconds);
    emit sel_pane_refresh();
}

void LiveVideoManager::OnPlayCustomSeqView(CViewBean view)
{
    ApplyViewLayout(view);
    const int limit = std::min(m_nMaxPaneCount, int(kMaxPanes));
    for (int i = 0; i < limit; ++i)
        if (PaneExists(i))
            m_pVideoPlay[i]->StopPlay();
    const int n = CCommonUtil::GetWndCountByViewLayout(view.nLayout);
    for (int i = 0; i < kMaxPanes; ++i) {
        if (!PaneExists(i))
            continue;
        const auto it = view.mapRes.find(i);
        // The first loop stopped only panes below the limit, while this one covers the whole grid.
        // With a limit of 4 and a 9-pane view holding entries 0 to 5, panes 0 to 5 play and those
        // from 6 on are stopped here.
        if (i < n && it != view.mapRes.end())
            m_pVideoPlay[i]->PlayRes(it->second);
        else if (i >= limit)
            m_pVideoPlay[i]->StopPlay();
    }
    emit setCurPlayView(view);
}

void LiveVideoManager::OnPlayDefaultSeqView(CViewBean view, std::list<CHN_ID> channels)
{
    ApplyViewLayout(view);
    int pane = 0;
    for (CHN_ID chn : channels) {
        if (pane >= kMaxPanes)
            break;
        if (PaneExists(pane))
            m_pVideoPlay[pane]->SwitchLive(chn, kStreamAuto);
        ++pane;
    }
}

void LiveVideoManager::StopViewSeqs()
{
    m_pCustomSeq->Stop();
    m_pDefaultSeq->Stop();
}

bool LiveVideoManager::IsViewSeqRunning() const
{
    return m_pCustomSeq->IsRunning() || m_pDefaultSeq->IsRunning();
}

bool LiveVideoManager::IsViewSeqPaused() const
{
    return m_pCustomSeq->IsPaused() || m_pDefaultSeq->IsPaused();
}

void LiveVideoManager::NextViewSeq()
{
    // The start slots stop both sequences before starting one, so through them at most one is
    // running.
    if (m_pCustomSeq->IsRunning())
        m_pCustomSeq->Next();
    else if (m_pDefaultSeq->IsRunning())
        m_pDefaultSeq->Next();
}

void LiveVideoManager::PrevViewSeq()
{
    if (m_pCustomSeq->IsRunning())
        m_pCustomSeq->Prev();
    else if (m_pDefaultSeq->IsRunning())
        m_pDefaultSeq->Prev();
}

void LiveVideoManager::ToggleViewSeqPause()
{
    m_pCustomSeq->TogglePause();
    m_pDefaultSeq->TogglePause();
}

void LiveVideoManager::GetMultiSeqStatus(N_BOOL& running, N_BOOL& paused)
{
    running = IsViewSeqRunning() ? 1 : 0;
    paused = IsViewSeqPaused() ? 1 : 0;
}

void LiveVideoManager::SetMultiSeqStatus(N_BOOL run, N_BOOL pause)
{
    if (IsViewSeqRunning()) {
        if (!run)
            StopViewSeqs();
        // The call is a toggle, so a sequence that is already paused must be left out or it would
        // resume.
        if (pause && !IsViewSeqPaused())
            ToggleViewSeqPause();
    }
    emit sel_pane_refresh();
}
