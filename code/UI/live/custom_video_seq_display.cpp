/*
 * Steps through the saved custom views on a repeating timer, sending each view out by signal.
 * Timer ticks and manual steps share Step, which reads the views again, moves the position round
 * the ring and shows the view found there.
 */
#include "custom_video_seq_display.h"

#include <QTimer>
#include <list>

#include "log_util.h"
#include "svc_manager.h"

namespace {

const int kViewCustom = 1;

} // namespace

CustomVideoSeqDisplay::CustomVideoSeqDisplay(QObject* parent) : QObject(parent), m_pTimer(new QTimer())
{
    connect(m_pTimer, &QTimer::timeout, this, &CustomVideoSeqDisplay::OnTimeout);
}

CustomVideoSeqDisplay::~CustomVideoSeqDisplay()
{
    delete m_pTimer;
}

void CustomVideoSeqDisplay::Reload()
{
    m_mapViews.clear();
    std::list<CViewBean> views;
    CServiceManager::GetInstance()->ViewQueryElement(views, 1);
    // Only custom views get a key, so the keys run from 0 without gaps and m_nPos can be looked up
    // directly.
    int index = 0;
    for (const CViewBean& view : views)
        if (view.nType == kViewCustom)
            m_mapViews[index++] = view;
}

void CustomVideoSeqDisplay::Start(int seconds)
{
    Reload();
    m_nPaused = 0;
    m_nRunning = 1;
    m_nPos = 0;
    m_nInterval = seconds;
    UI_LOG(2, "Start  custom seq display ");
    ShowCurrent();
    // Started even with no view to show: the ticks go on reading, so a view saved later is picked
    // up.
    m_pTimer->start(seconds * 1000);
}

void CustomVideoSeqDisplay::ShowCurrent()
{
    const auto it = m_mapViews.find(m_nPos);
    if (it != m_mapViews.end())
        emit customseq_play_view(it->second);
}

void CustomVideoSeqDisplay::Step(int delta)
{
    Reload();
    const int count = int(m_mapViews.size());
    if (count == 0)
        return;
    // Adding count keeps a step back from 0 positive: with 3 views, (3 + 0 - 1) % 3 = 2. The
    // remainder also brings a position back into range after views were deleted.
    m_nPos = (count + m_nPos + delta) % count;
    ShowCurrent();
    // Restarting gives the view just shown a full interval; while paused, a manual step shows its
    // view and leaves the timer off.
    if (!m_nPaused)
        m_pTimer->start(m_nInterval * 1000);
}

void CustomVideoSeqDisplay::OnTimeout()
{
    Step(1);
}

void CustomVideoSeqDisplay::Next()
{
    Step(1);
}

void CustomVideoSeqDisplay::Prev()
{
    Step(-1);
}

void CustomVideoSeqDisplay::TogglePause()
{
    if (!m_nRunning)
        return;
    m_nPaused = m_nPaused ? 0 : 1;
    if (m_nPaused)
        m_pTimer->stop();
    else
        m_pTimer->start(m_nInterval * 1000);
}

void CustomVideoSeqDisplay::Stop()
{
    if (!m_nRunning)
        return;
    UI_LOG(2, "Stop custom seq display");
    m_mapViews.clear();
    m_nPaused = 0;
    m_nRunning = 0;
    m_nPos = 0;
    m_pTimer->stop();
}
