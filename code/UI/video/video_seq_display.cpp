/*
 * Steps a pane through the channels of a stored sequence, driven by a timer it controls through
 * signals. Start loads the sequence, shows the first item and begins the dwell time; timeouts,
 * Next and Prev move m_index and leave the wrapping to ShowCurrent. A positive sequence id is the
 * running state, and Stop resets it and puts the timer on the idle tick.
 */
#include "video_seq_display.h"

#include "log_util.h"
#include "svc_view.h"
#include "video_play.h"

VideoSeqDisplay::VideoSeqDisplay(VideoPlay* pane, QObject* parent) : QObject(parent), m_pane(pane)
{
    m_sequence.lId = -1;
}

VideoSeqDisplay::~VideoSeqDisplay() = default;

quintptr VideoSeqDisplay::PaneWnd() const
{
    return m_pane ? reinterpret_cast<quintptr>(m_pane->GetPlayWnd()) : 0;
}

int VideoSeqDisplay::GetResCount() const
{
    return IsRunning() ? static_cast<int>(m_sequence.vecRes.size()) : 0;
}

void VideoSeqDisplay::Start(COMMON_ID seqId)
{
    CPatrolBean sequence;
    const int ret = CServiceManager::GetInstance()->PatrolGetElement(seqId, sequence);
    if (ret != 0 || sequence.vecRes.empty()) {
        // A failed read also ends a sequence that was already running.
        Stop();
        return;
    }
    // The id asked for is the one that runs, whatever the record carries.
    sequence.lId = seqId;
    m_sequence = sequence;
    m_paused = false;
    m_index = 0;
    UI_LOG(2, QString("Start wnd [%1] seq display [%2][%3]").arg(PaneWnd(), 0, 16).arg(GetSeqName()).arg(seqId));
    ShowCurrent();
    RestartDwell();
}

void VideoSeqDisplay::Stop()
{
    UI_LOG(2,
        QString("Stop wnd [%1] seq display [%2][%3]").arg(PaneWnd(), 0, 16).arg(GetSeqName()).arg(m_sequence.lId));
    m_sequence.lId = -1;
    m_index = 0;
    m_paused = false;
    emit start_timer(kIdleTickMs);
    // Later calls skip the release, so the semaphore holds one permit at most.
    if (!m_armedOnce.exchange(true))
        m_armed.release();
}

bool VideoSeqDisplay::WaitIdleArmed(int timeoutMs)
{
    if (!m_armed.tryAcquire(1, timeoutMs))
        return false;
    // Puts the permit back so that later waiters get through too.
    m_armed.release();
    return true;
}

void VideoSeqDisplay::Next()
{
    if (!IsRunning())
        return;
    ++m_index;
    ShowCurrent();
    // While paused, stepping changes the picture but leaves the timer stopped.
    if (!m_paused)
        RestartDwell();
}

void VideoSeqDisplay::Prev()
{
    if (!IsRunning()) {
        UI_LOG(3, QString("Invalid res [%1]").arg(m_sequence.lId));
        return;
    }
    --m_index;
    ShowCurrent();
    if (!m_paused)
        RestartDwell();
}

void VideoSeqDisplay::TogglePause()
{
    if (!IsRunning()) {
        UI_LOG(3, QString("Invalid res [%1]").arg(m_sequence.lId));
        return;
    }
    m_paused = !m_paused;
    if (m_paused)
        emit stop_timer();
    else
        RestartDwell();
}

void VideoSeqDisplay::ShowCurrent()
{
    if (!IsRunning()) {
        UI_LOG(3, QString("Invalid res [%1]").arg(m_sequence.lId));
        return;
    }
    const int count = static_cast<int>(m_sequence.vecRes.size());
    if (count == 0)
        return;
    // Relies on steps of one: with three items, Next from 2 gives 3 and wraps to 0, Prev from 0
    // gives -1 and wraps to 2.
    if (m_index < 0)
        m_index = count - 1;
    else if (m_index >= count)
        m_index = 0;
    const CPatrolRes& item = m_sequence.vecRes[static_cast<size_t>(m_index)];
    CViewRes res;
    res.nType = 0;
    res.lChnId = item.lChnId;
    res.nStream = item.nStream;
    res.nPreset = item.nPreset;
    res.strDevCode = item.strDevCode;
    if (m_pane)
        m_pane->PlayRes(res);
}

void VideoSeqDisplay::OnTimeout()
{
    // Ended by the library (session or right): nothing more is asked for by itself.
    if (m_pane && m_pane->IsEndedByLibrary())
        return;
    if (IsRunning()) {
        ++m_index;
        ShowCurrent();
        return;
    }
    if (m_pane)
        m_pane->ReplayLive();
}

void VideoSeqDisplay::RestartDwell()
{
    // Seconds to milliseconds: an interval of 10 arms 10000.
    emit start_timer(m_sequence.nInterval * 1000);
}
