// Play time, speed, pause, synchronised playback and record-file playback.
#include <QTimer>
#include <memory>

#include "svc_manager.h"
#include "video_play_status_bean.h"
#include "video_playback_mgr.h"
#include "video_playback_mgr_util.h"

using namespace PlaybackMgrUtil;

// Three outcomes: no answer without a channel, an immediate 0 when no recording plays, otherwise a
// question to the worker whose answer comes in through OnFinishGetPlayTime.
void VideoPlaybackMgr::RequestPlayTime()
{
    if (m_lChnId < 0)
        return;
    if (!PlaysRecords()) {
        emit refresh_play_time(0, m_nWndId);
        return;
    }
    emit get_play_time(m_hPlayWnd);
}

void VideoPlaybackMgr::OnFinishGetPlayTime(N_TIME_T lTime)
{
    if (m_dropping)
        return;
    // Only a positive time during playback is remembered, so a late or failed answer cannot
    // overwrite the last real position. The pages get the value either way.
    if (lTime > 0 && PlaysRecords())
        m_lLastPlayTime = lTime;
    emit refresh_play_time(lTime, m_nWndId);
}

void VideoPlaybackMgr::SyncPlayTime(uint uSrc, N_TIME_T lStdTime, N_TIME_T lThreshold, int nSpeed)
{
    const QDate date = LocalDate(lStdTime);
    N_TIME_T current = -1;
    // Running playback is only adjusted within the same local day. If the pane is at 23:59:58 and
    // the standard time is 00:00:05 of the next day, playback is started anew although just 7
    // seconds lie between them.
    if (PlaysRecords() && ReadPlayTime(current) && LocalDate(current) == date) {
        emit sync_play_time(m_hPlayWnd, lStdTime, lThreshold, nSpeed);
        return;
    }
    m_oPlayDate = date;
    PlayAtTime(lStdTime, uSrc, nSpeed);
    emit reset_panel();
}

void VideoPlaybackMgr::SetSync(bool bSync)
{
    emit sig_setsync(bSync);
}

void VideoPlaybackMgr::SetPlaySpeed(int nSpeed)
{
    // Setting the same speed again sends nothing, and without playback the stored speed stays as
    // it is.
    if (!m_pStatus || nSpeed == m_pStatus->status.nSpeed || m_pStatus->status.nPlayType == VIDEO_PLAY_NONE)
        return;
    m_pStatus->status.nSpeed = nSpeed;
    emit set_play_speed(m_hPlayWnd, nSpeed);
}

void VideoPlaybackMgr::PausePlay(bool bPause)
{
    emit pause_play(m_hPlayWnd, bPause);
}

void VideoPlaybackMgr::ApplyPlayStatus()
{
    FollowPlayEnd();
    // The marks are positions in the running playback, so they are cancelled with it, and the
    // slider timer has nothing left to poll.
    if (!PlaysRecords()) {
        CancelCutMark();
        CancelLockMark();
        StopPosTimer();
        return;
    }
    if (!m_bRecFileMode)
        return;
    // Created on first use and reused afterwards; the manager is its parent and deletes it.
    // Starting it while it runs just restarts the interval.
    if (!m_pPosTimer) {
        m_pPosTimer = new QTimer(this);
        connect(m_pPosTimer, &QTimer::timeout, this, &VideoPlaybackMgr::OnTimeOut);
    }
    m_pPosTimer->start(kPosTimerMs);
}

void VideoPlaybackMgr::StopPosTimer()
{
    // The -1 goes out only when the timer was running, so repeated stops send it once.
    if (m_pPosTimer && m_pPosTimer->isActive()) {
        m_pPosTimer->stop();
        emit refresh_slider(-1);
    }
}

void VideoPlaybackMgr::OnTimeOut()
{
    N_TIME_T t = -1;
    if (!ReadPlayTime(t))
        return;
    // A span without length has no positions to scale the time to, so the slider is left alone.
    if (m_oRecFile.nEnd != m_oRecFile.nBegin)
        emit refresh_slider(SliderPos(m_oRecFile.nBegin, m_oRecFile.nEnd, t));
}

void VideoPlaybackMgr::OnSetPlayPos(int pos)
{
    NotePlayRequest();
    emit set_play_pos(SliderTime(m_oRecFile.nBegin, m_oRecFile.nEnd, pos), m_hPlayWnd);
}

void VideoPlaybackMgr::PlayRecords(CHN_ID lChnId, const RECORD_LIST& lstRecords, N_TIME_T lBegin, N_TIME_T lEnd)
{
    NotePlayRequest();
    auto* records = new RECORD_LIST(lstRecords);
    m_lChnId = lChnId;
    m_bRecFileMode = true;
    // The slider covers the requested span, not the records' own ends. OnTimeOut and OnSetPlayPos
    // both convert with these two values.
    m_oRecFile.nBegin = lBegin;
    m_oRecFile.nEnd = lEnd;
    emit play_record(lChnId, records, lBegin, m_hPlayWnd, int(PLAY_SPEED_NORMAL));
}

void VideoPlaybackMgr::PlayRecordFile(const CRecordBean& oRecord)
{
    NotePlayRequest();
    m_bRecFileMode = true;
    m_oRecFile = oRecord;
    // The worker reads its own copy in the pane's thread and frees it.
    emit play_record(new CRecordBean(m_oRecFile), m_hPlayWnd, CurrentSpeed());
}

void VideoPlaybackMgr::OnFinishRecFilePlayback(CHN_ID lChnId, int lRet)
{
    if (m_dropping)
        return;
    m_lChnId = lChnId;
    if (lRet == 0)
        emit refresh_slider(0);
    // Sent for 0 as well, so the pane also learns of a successful start.
    emit set_err_msg(lRet);
}

void VideoPlaybackMgr::OnPlayFile(N_HWND hWnd, QString strFile)
{
    if (m_dropping)
        return;
    CServiceManager* svc = CServiceManager::GetInstance();
    const QByteArray path = strFile.toLocal8Bit();
    if (svc->AvFilePlay(hWnd, path.constData()) != 0)
        return;
    CRecordBean file;
    file.nBegin = 0;
    // Positions in a plain file count from 0, so a length of 90 gives the span 0 to 90. Starting
    // from 1 keeps the span from being empty if the call leaves the value untouched.
    int length = 1;
    svc->AvGetFileTime(hWnd, length);
    file.nEnd = length;
    m_oRecFile = file;
    int speed = CurrentSpeed();
    if (svc->AvGetPlaySpeed(hWnd, speed) == 0 && m_pStatus && speed != m_pStatus->status.nSpeed
        && m_pStatus->status.nPlayType != VIDEO_PLAY_NONE) {
        m_pStatus->status.nSpeed = speed;
        emit set_play_speed(m_hPlayWnd, speed);
    }
    // Must be set before ApplyPlayStatus, which starts the slider timer only in record-file mode.
    m_bRecFileMode = true;
    ApplyPlayStatus();
}

// Judges by the cache alone: a date that was never searched counts as empty too.
bool VideoPlaybackMgr::IsPlayDateEmpty() const
{
    const auto it = m_mapRecords.constFind(m_oPlayDate);
    if (it == m_mapRecords.constEnd() || it.value().isEmpty())
        return true;
    const N_TIME_T dayBegin = DayStart(m_oPlayDate);
    const N_TIME_T dayEnd = dayBegin + kDayLastSecond;
    for (RECORD_SRC_E src : kPlaySources) {
        const auto list = it.value().constFind(src);
        if (list == it.value().constEnd())
            continue;
        for (const CRecordBean& r : list.value()) {
            // Any overlap with the day counts, but touching does not: a record ending exactly at
            // midnight belongs to the day before, one ending a second later makes this day
            // non-empty.
            if (r.nEnd > dayBegin && r.nBegin < dayEnd)
                return false;
        }
    }
    return true;
}
