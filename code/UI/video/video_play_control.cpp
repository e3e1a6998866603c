// The pane's live and playback control: live requests, view resources, the stream,
// instant playback, the playback controls and Play Local Recording. Every request that
// opens or steers video goes queued to the pane's worker or through the playback manager.
#include <QDate>
#include <QDateTime>
#include <QFileInfo>
#include <QPushButton>
#include <QTime>

#include "log_util.h"
#include "client_codes.h"
#include "file_chooser.h"
#include "pop_info.h"
#include "svc_common_util.h"
#include "svc_manager.h"
#include "svc_settings.h"
#include "svc_view.h"
#include "txt_err_code.h"
#include "ui_video_play.h"
#include "ui_video_play_ctrl.h"
#include "video_play.h"
#include "video_play_ctrl.h"
#include "video_play_status_bean.h"
#include "video_playback_mgr.h"
#include "video_seq_display.h"

namespace {

// Instant playback looks this far back from now.
const int kInstantSpanSecs = 330;
const int kSourceDevice = RECORD_SRC_DEVICE;

} // namespace

// The hook goes to the global FileChooser class, not into this pane; OnPlayLocalVideo opens its
// file through that class.
void VideoPlay::SetFileChooser(const FileChooser& chooser)
{
    ::FileChooser::SetOpenHook(chooser);
}

void VideoPlay::PlayLive(CHN_ID lChnId, int nStream)
{
    emit play_live(m_hWnd, lChnId, nStream);
}

void VideoPlay::SwitchLive(CHN_ID lChnId, int nStream)
{
    // Stopping first clears the sequence, the playback timer and the marks of an ended session,
    // and puts stop_play ahead of play_live.
    StopPlay();
    PlayLive(lChnId, nStream);
}

// Brings the pane back to empty. The stop itself is only requested by signal; the pane's own
// marks, text and cursor are reset at once.
void VideoPlay::StopPlay()
{
    if (seqDisplay->GetSeqId() > 0)
        seqDisplay->Stop();
    playbackMgr->StopPosTimer();
    playbackMgr->ForgetEnd();
    // The status record lags behind a start still on its way: stop that one too. A pane
    // the library ended asks again: its window may still hold the ended session's video.
    if (statusBean->status.nPlayType != VIDEO_PLAY_NONE || m_liveQueued || IsEndedByLibrary()) {
        m_liveQueued = false;
        emit stop_play(m_hWnd);
    }
    // Forgets the ended session. With m_endedType at -1, GetPaneRes no longer reports it as the
    // pane's content.
    m_lastLiveChn = -1;
    m_endCode = 0;
    m_endedType = -1;
    errText.clear();
    form->label->setText(QString());
    setCursor(Qt::ArrowCursor);
}

// Calls the library directly instead of emitting stop_play, and leaves the sequence, timers and
// end marks alone.
void VideoPlay::StopPlayNow()
{
    Svc()->AvStopPlay(m_hWnd);
}

void VideoPlay::OnClickClose()
{
    StopPlay();
    if (!bLive)
        playbackMgr->ClosePlayback();
    emit close_wnd(static_cast<int>(paneIndex));
}

// Puts a saved view entry back into the pane; GetPaneRes produces such entries.
void VideoPlay::PlayRes(const CViewRes& res)
{
    // Any type but 0 is a sequence, for which only nSeqId counts.
    if (res.nType != 0) {
        seqDisplay->Start(res.nSeqId);
        return;
    }
    if (res.lChnId <= 0)
        return;
    // A device code takes precedence over the stored channel id: the id to play is looked up from
    // it. The stored id is used only when there is no code.
    if (!res.strDevCode.empty()) {
        CDeviceBean device;
        // A code the library does not know leaves nothing to play.
        if (Svc()->DevGetElement(res.strDevCode, device) == 0)
            emit play_live(m_hWnd, device.lId, res.nStream);
        else
            UI_LOG(3, QString("Get DeviceBean fail."));
    } else {
        emit play_live(m_hWnd, res.lChnId, res.nStream);
    }
    if (res.nPreset > 0)
        emit goto_preset(res.lChnId, res.nPreset);
}

// Describes what the pane holds, in order of precedence: a session the library ended, a running
// sequence, then the current video. For an empty pane res is left as the caller passed it.
void VideoPlay::GetPaneRes(CViewRes& res)
{
    if (IsEndedByLibrary() && m_endedType >= 0) {
        res.nType = m_endedType;
        // m_endedId holds a sequence id or a channel id, depending on m_endedType.
        if (m_endedType == 1) {
            res.nSeqId = m_endedId;
            return;
        }
        res.lChnId = m_endedId;
        res.nStream = m_endedStream;
        return;
    }
    if (seqDisplay->GetSeqId() > 0) {
        res.nType = 1;
        res.nSeqId = seqDisplay->GetSeqId();
        return;
    }
    const CPlayStatusBean& state = statusBean->status;
    if (state.nPlayType == VIDEO_PLAY_NONE)
        return;
    res.nType = 0;
    res.lChnId = state.lChnId;
    // Automatic choice is recorded as such, not as the stream in use at the moment, so a restored
    // pane chooses again.
    res.nStream = state.nAutoStream ? kStreamAuto : state.nStream;
    CDeviceBean device;
    // If the lookup fails the entry still has its channel id, which PlayRes uses when the code is
    // empty.
    if (Svc()->DevGetElement(state.lChnId, device) == 0)
        res.strDevCode = device.strCode;
    else
        UI_LOG(4, QString("Get DeviceBean fail."));
}

void VideoPlay::OnClickAutoStream()
{
    emit change_stream(m_hWnd, kStreamAuto);
}

void VideoPlay::OnClickMainStream()
{
    emit change_stream(m_hWnd, 0);
}

void VideoPlay::OnClickSubStream()
{
    emit change_stream(m_hWnd, 1);
}

void VideoPlay::OnClickThirdStream()
{
    emit change_stream(m_hWnd, 2);
}

void VideoPlay::ChangeStream(int nStream)
{
    emit change_stream(m_hWnd, nStream);
}

void VideoPlay::ReselectAutoStream()
{
    // Sequences and hidden panes are left alone, and below so are playback and a pane that is
    // recording locally.
    if (seqDisplay->GetSeqId() > 0 || isHidden())
        return;
    const CPlayStatusBean& state = statusBean->status;
    if (state.nPlayType == VIDEO_PLAY_LIVE && state.nLocalRec == 0)
        emit change_stream(m_hWnd, -1);
}

void VideoPlay::GotoPreset(CHN_ID lChnId, int nPreset)
{
    emit goto_preset(lChnId, nPreset);
}

void VideoPlay::PlayTrans(CHN_ID lChnId, N_TIME_T lBegin, N_TIME_T lEnd, uint uSrc, uint uSession)
{
    emit play_trans(m_hWnd, lChnId, lBegin, lEnd, uSrc, uSession);
}

void VideoPlay::StepBack()
{
    emit step_back(m_hWnd);
}

void VideoPlay::StepForward()
{
    emit step_forward(m_hWnd);
}

bool VideoPlay::IsLockingRecord() const
{
    return statusBean->locking;
}

void VideoPlay::StartSeqDisplay(COMMON_ID seqId)
{
    seqDisplay->Start(seqId);
}

void VideoPlay::OnClickPlayback()
{
    const CPlayStatusBean& state = statusBean->status;
    int now = 0;
    CCommonUtil::GetCurTime(now);
    // With a current time of 10000 the search covers 9670 to 10000.
    const N_TIME_T begin = now - kInstantSpanSecs;
    RECORD_LIST records;
    // The search comes before any change to the pane, so an error or an empty result leaves the
    // live video running.
    const int ret = Svc()->AvSearchRecord(state.lChnId, kSourceDevice, RECORD_TYPE_ALL, begin, now, records);
    if (ret != 0) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(0, TxtErrCode::GetInstance()->GetErrorText(ret)));
        return;
    }
    if (records.empty()) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(1, tr("Instant playback failed.")));
        return;
    }

    // state refers to the pane's live status record, so the channel, stream and talk flag are
    // copied before PlayRecords can change it. LeaveInstantPlayback returns to the saved channel
    // and stream.
    const CHN_ID chn = state.lChnId;
    savedChannel = chn;
    savedStream = state.nAutoStream ? kStreamAuto : state.nStream;
    const bool talking = state.nTalk != 0;
    N_BOOL viewSeqRunning = 0;
    N_BOOL viewSeqPaused = 0;
    // The receiver fills in both flags through the signal's arguments. If nothing answers they
    // stay 0 and no pause is sent.
    emit sigGetMultiSeqStatus(viewSeqRunning, viewSeqPaused);
    if (viewSeqRunning && !viewSeqPaused)
        emit sigSetMultiSeqStatus(viewSeqRunning, 1);
    // TogglePause flips the state, so a sequence already paused must be skipped or it would start
    // running again.
    if (seqDisplay->GetSeqId() > 0 && !seqDisplay->IsPaused())
        seqDisplay->TogglePause();
    playbackMgr->PlayRecords(chn, records, begin, now);
    emit show_ptz(-1);
    // Talk that was on before the switch is requested again once playback has been asked for.
    if (talking)
        emit start_intercom(m_hWnd);
}

void VideoPlay::OnStopClicked()
{
    LeaveInstantPlayback();
}

void VideoPlay::OnToggleInstant(bool on)
{
    if (on)
        OnClickPlayback();
    else
        LeaveInstantPlayback();
}

// Returns to the channel and stream that OnClickPlayback saved, so it relies on that having run
// first. The pane's own sequence goes on if it is paused.
void VideoPlay::LeaveInstantPlayback()
{
    emit play_live(m_hWnd, savedChannel, savedStream);
    playbackMgr->StopPosTimer();
    if (seqDisplay->GetSeqId() > 0 && seqDisplay->IsPaused())
        seqDisplay->TogglePause();
}

void VideoPlay::OnPlayClicked(bool checked)
{
    // A checked button means playing, so the pause flag is its opposite. The button is set as
    // well, for calls that do not come from a click on it.
    playbackMgr->PausePlay(!checked);
    ctrl->ui->btnPlay->setChecked(checked);
    RefreshPlayStatus();
}

void VideoPlay::OnSetPlaySpeed(int speed)
{
    const int ret = Svc()->AvSpeedPlay(m_hWnd, speed);
    if (ret != 0) {
        qDebug("AvSpeedPlay failed %d", ret);
        return;
    }
    // The toolbar follows only after the library has accepted the speed; a failure leaves the old
    // text.
    ctrl->SetPlaySpeedText(speed);
}

void VideoPlay::OnDownload()
{
    // Covers the whole day being played, in local time from 00:00:00 to 23:59:59.
    const QDate date = playbackMgr->GetPlayDate();
    const N_TIME_T begin = static_cast<N_TIME_T>(QDateTime(date, QTime(0, 0, 0)).toSecsSinceEpoch());
    const N_TIME_T end = static_cast<N_TIME_T>(QDateTime(date, QTime(23, 59, 59)).toSecsSinceEpoch());
    emit download_event(begin, end);
}

void VideoPlay::onClickCut(bool checked)
{
    emit record_cut(checked, static_cast<int>(paneIndex));
}

// For callers without a button state: asks for the opposite of the current clipping state, where
// onClickCut passes on the button's check.
void VideoPlay::OnCut()
{
    emit record_cut(!statusBean->clipping, static_cast<int>(paneIndex));
}

void VideoPlay::OnPlayLocalVideo()
{
    CRecordParam settings;
    Svc()->GetSysConfig(SYS_CFG_RECORD, &settings);
    const QString start = QString::fromStdString(settings.strLocalRecPath);
    const QString file
        = ::FileChooser::OpenFileName(this, tr("Select Recording"), start, QStringLiteral("video file(*.ts *.mp4)"));
    if (file.isEmpty())
        return;
    // The chooser's filter does not guarantee the type, so the suffix is checked again, ignoring
    // case: "A.MP4" passes, any other type is dropped without a message.
    const QString suffix = QFileInfo(file).suffix().toLower();
    if (suffix == QLatin1String("ts") || suffix == QLatin1String("mp4"))
        emit play_file(m_hWnd, file);
}
