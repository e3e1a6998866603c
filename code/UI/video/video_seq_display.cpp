#include "video_seq_display.h"

#include "log_util.h"
#include "video_play.h"

VideoSeqDisplay::VideoSeqDisplay(VideoPlay* pane, QObject* parent) : QObject(parent), m_pane(pane) { }

VideoSeqDisplay::~VideoSeqDisplay() = default;

void VideoSeqDisplay::Stop()
{
    const quintptr wnd = m_pane ? reinterpret_cast<quintptr>(m_pane->GetPlayWnd()) : 0;
    UI_LOG(2, QString("Stop wnd [%1] seq display [%2][%3]").arg(wnd, 0, 16).arg(m_seqName).arg(m_seqId));
    m_seqId = -1;
    m_index = 0;
    m_paused = false;
    emit start_timer(kIdleTickMs);
}

void VideoSeqDisplay::OnTimeout()
{
    if (m_seqId > 0)
        return;
    if (m_pane)
        m_pane->ReplayLive();
}
