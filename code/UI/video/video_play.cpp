/*
 * Runs one video pane: a native window the library draws into, the controls over it, a playback
 * manager and a worker thread. Requests leave the pane and its manager as queued signals to the
 * worker, and results come back queued. Library events enter through Update, which copies those
 * meant for this window and queues them to OnReportEvent. A status event makes RefreshPlayStatus
 * read the library again, and ShowPlayStatus then spreads the answer from the status bean to
 * panels, controls, tool tip and registry. Teardown depends on its order, with m_closing turning
 * late calls into no-ops that still free their data.
 */
#include "video_play.h"
#include "client_codes.h"

#include <QApplication>
#include <QChildEvent>
#include <QCoreApplication>
#include <QCursor>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include "action_manager.h"
#include "custom_slider.h"
#include "log_util.h"
#include "native_child_windows.h"
#include "pane_page_hooks.h"
#include "playing_wnd_hooks.h"
#include "pop_info.h"
#include "svc_events.h"
#include "svc_manager.h"
#include "txt_err_code.h"
#include "ui_video_play.h"
#include "ui_video_play_ctrl.h"
#include "video_back_thread.h"
#include "video_background.h"
#include "video_play_ctrl.h"
#include "video_play_status.h"
#include "video_play_status_bean.h"
#include "video_playback_mgr.h"
#include "video_ptz_manager.h"
#include "video_seq_display.h"

namespace {

// Event types of the player group and the word that names their window.
const int kConnecting = 2004; // the library's "Connecting..." code
const int kSessionEnded = 2023; // "The user is offline.": the session ended

// Places one widget centred in a row of its holder.
void PlaceCentred(QWidget* holder, QWidget* widget)
{
    auto* row = new QHBoxLayout(holder);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(widget, 0, Qt::AlignCenter);
}

// Qt makes every sibling of a native widget native too (so that they stack over it) and,
// unless told otherwise, each native widget's ancestors: the video area and its siblings,
// also those added later, keep the ancestors alien.
class AlienAncestorsKeeper : public QObject
{
public:
    // The holder owns the filter, so it lives as long as the widgets it watches over. Children
    // already there are treated at once, later ones as they are added.
    explicit AlienAncestorsKeeper(QWidget* holder) : QObject(holder)
    {
        NativeChildWindows::Install();
        for (QObject* child : holder->children())
            Keep(child);
        holder->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Qt can send ChildAdded before the child's own constructor has finished, so Keep relies
        // on nothing beyond isWidgetType and a QWidget attribute.
        if (event->type() == QEvent::ChildAdded)
            Keep(static_cast<QChildEvent*>(event)->child());
        return QObject::eventFilter(watched, event);
    }

private:
    static void Keep(QObject* child)
    {
        if (child->isWidgetType())
            static_cast<QWidget*>(child)->setAttribute(Qt::WA_DontCreateNativeAncestors);
    }
};

} // namespace

// The order of construction matters: the window handle comes first because the helpers take it,
// then the controls, then the status bean built on them, then the managers that are given the
// bean. The worker thread starts only when the connections to the worker exist, and library events
// are attached last.
VideoPlay::VideoPlay(bool live, int index, int screen, QWidget* parent, int paneMode)
    : QWidget(parent),
      form(new Ui::VideoPlay),
      paneIndex(static_cast<unsigned>(index)),
      screenId(screen),
      mode(paneMode)
{
    form->setupUi(this);
    bLive = live;
    // Only the video area and the controls over it become native: the pane and its parents
    // stay alien (the wall canvas needs that for stacking and translucent outlines, and on X
    // every native window costs round trips on each layout change of a grid).
    new AlienAncestorsKeeper(form->oVideoPlayArea->parentWidget());
    // winId creates the native window on the spot, so the keeper above must already have marked
    // the video area or its ancestors would become native too. The handle is the pane's identity
    // towards the library from here on, even when the pane changes its number.
    m_hWnd = reinterpret_cast<N_HWND>(form->oVideoPlayArea->winId());

    slider = new CustomSlider(Qt::Horizontal, form->VideoFrame);
    slider->setObjectName(QStringLiteral("playbackInVideoSlider"));
    // Positions run from 0 to 1000 whatever the length of the recording. The page step of 0 keeps
    // a click beside the handle from moving it by a page.
    slider->setMaximum(1000);
    slider->setPageStep(0);
    slider->hide();
    snapTimer = new QTimer(this);

    form->frame_BK->setFrameShape(QFrame::NoFrame);
    form->label->setText(QString());
    auto* noVideo = new QLabel(form->oNoVideo);
    noVideo->setObjectName(QStringLiteral("NoVideo"));
    PlaceCentred(form->oNoVideo, noVideo);
    auto* resume = new QPushButton(form->oPlayRec);
    resume->setObjectName(QStringLiteral("Resume"));
    PlaceCentred(form->oPlayRec, resume);
    setAcceptDrops(true);

    ctrl = new VideoPlayCtrl(m_hWnd, form->VideoFrame);
    status = new VideoPlayStatus(form->VideoFrame);
    statusBean = new VideoPlayStatusBean(ctrl, status);
    ptzManager = new VideoPtzManager(statusBean, m_hWnd, static_cast<int>(paneIndex));
    actions = new ActionManager();
    playbackMgr = new VideoPlaybackMgr(statusBean, m_hWnd, static_cast<int>(paneIndex));
    seqDisplay = new VideoSeqDisplay(this);
    workerThread = new VideoBackThread(seqDisplay);
    worker = new VideoBackground();

    // Needs the status bean, which it writes to on screen 12.
    UpdateWallMode(screenId);

    connect(resume, &QPushButton::clicked, this, &VideoPlay::OnClickPlayRecord);
    connect(status, &VideoPlayStatus::setCtrlPanel, this, &VideoPlay::OnSetCtrlPanel);
    connect(slider, &CustomSlider::setCtrlPanel, this, &VideoPlay::OnSetCtrlPanel);
    connect(status, &VideoPlayStatus::size_changed, this, &VideoPlay::ResizeCtrlStatus);
    connect(form->label, &VideoLabel::mouseMoveSig, this, &VideoPlay::mouseMoveSlot);
    connect(playbackMgr, &VideoPlaybackMgr::record_cut, this, &VideoPlay::OnRecordCut);
    connect(playbackMgr, &VideoPlaybackMgr::set_err_msg, this, &VideoPlay::setErrMsg);
    connect(playbackMgr, &VideoPlaybackMgr::reset_panel, this, &VideoPlay::ResetPanel);
    connect(playbackMgr, &VideoPlaybackMgr::sig_norecord, this, &VideoPlay::OnNoRecord);
    connect(playbackMgr, &VideoPlaybackMgr::refresh_slider, this, &VideoPlay::OnRefreshSlider);
    connect(playbackMgr, &VideoPlaybackMgr::smartplay_success, this, &VideoPlay::OnOpenSmartAreaDrea);
    ConnectWorker();
    // Both ways of moving the slider, the slider's own signal and Qt's drag signal, end in the
    // same seek.
    connect(slider, &CustomSlider::moveToPos, playbackMgr, &VideoPlaybackMgr::OnSetPlayPos);
    connect(slider, &QSlider::sliderMoved, playbackMgr, &VideoPlaybackMgr::OnSetPlayPos);
    connect(this, &VideoPlay::play_file, playbackMgr, &VideoPlaybackMgr::OnPlayFile, Qt::QueuedConnection);
    connect(playbackMgr, &VideoPlaybackMgr::finish_setchannel, this, &VideoPlay::RefreshPlayStatus);
    connect(snapTimer, &QTimer::timeout, this, &VideoPlay::ClickConSnap);
    ConnectActions();
    // As the pane's thread ends, requests still queued for the worker are freed unrun.
    connect(workerThread, &QThread::finished, worker, &VideoBackground::DrainAndRelease, Qt::DirectConnection);
    // The status refresh at play type 5 hands the library's speed to the toolbar, which
    // passes it back here to be applied and shown.
    connect(ctrl, &VideoPlayCtrl::setPlaySpeed, this, &VideoPlay::OnSetPlaySpeed, Qt::UniqueConnection);
    // The worker was created without a parent because Qt does not move an object that has one to
    // another thread. The queued connections made above follow it: their slots run in the thread
    // it lives in when the event is delivered.
    worker->moveToThread(workerThread);
    workerThread->start(QThread::InheritPriority);
    // The thread's first Stop arms the idle tick; nothing of the sequence may run before
    // it, or that Stop would end a sequence the pane has just been given.
    seqDisplay->WaitIdleArmed();

    status->SetCloseVisible(false);
    UpdateToolTip();
    setMinimumSize(20, 20);
    form->label->setMinimumSize(20, 20);
    form->label->installEventFilter(this);
    form->oNoVideo->installEventFilter(this);
    form->oPlayRec->installEventFilter(this);
    form->oVideoPlayArea->installEventFilter(this);
    // Without tracking, Qt sends mouse moves only while a button is held.
    form->oNoVideo->setMouseTracking(true);
    form->oPlayRec->setMouseTracking(true);

    // Queued, so an event is handled from the pane's own event loop and not inside the call to
    // Update that brought it.
    connect(this, &VideoPlay::report_event, this, &VideoPlay::OnReportEvent, Qt::QueuedConnection);
    RefreshPlayStatus();
    // Last step, so that no library event can find the pane half built.
    Svc()->AttachServiceEvent(this, SvcEvent::Panes::kGroup);
}

// Wires the three parties of the pane. Queued connections are asked for by name because the worker
// still lives in this thread when they are made. Arguments are copied into the event, but a
// pointer is copied only as a pointer: the data behind it must be freed by whoever receives it,
// also when the request is dropped at shutdown. Requests from this thread to the worker run in the
// order they were emitted.
void VideoPlay::ConnectWorker()
{
    const auto q = Qt::QueuedConnection;
    VideoPlaybackMgr* m = playbackMgr;
    VideoBackground* w = worker;

    // Requests of the playback manager.
    connect(m, &VideoPlaybackMgr::get_play_time, w, &VideoBackground::OnGetPlayTime, q);
    connect(m, &VideoPlaybackMgr::sync_play_time, w, &VideoBackground::OnSyncPlayTime, q);
    connect(m, &VideoPlaybackMgr::set_play_speed, w, &VideoBackground::OnSetPlaySpeed, q);
    connect(m, &VideoPlaybackMgr::search_record, w, &VideoBackground::OnStartSearch, q);
    connect(m, &VideoPlaybackMgr::search_record_local, w, &VideoBackground::OnStartSearchLocalRec, q);
    connect(m, &VideoPlaybackMgr::search_picture, w, &VideoBackground::OnStartSearchPic, q);
    connect(m, &VideoPlaybackMgr::search_and_playback, w, &VideoBackground::OnSearchAndPlayback, q);
    connect(m, &VideoPlaybackMgr::search_alarmrec, w, &VideoBackground::OnAlarmRecordSearch, q);
    connect(m, &VideoPlaybackMgr::record_smartsearch, w, &VideoBackground::OnSmartSearchAndPlayback, q);
    // play_record and OnPlayback share three signatures, and qOverload pairs each signal with the
    // slot of the same arguments.
    connect(m, qOverload<CHN_ID, RECORD_LIST*, N_TIME_T, uint, int, N_HWND, int>(&VideoPlaybackMgr::play_record), w,
        qOverload<CHN_ID, RECORD_LIST*, N_TIME_T, uint, int, N_HWND, int>(&VideoBackground::OnPlayback), q);
    connect(m, qOverload<CHN_ID, RECORD_LIST*, N_TIME_T, N_HWND, int>(&VideoPlaybackMgr::play_record), w,
        qOverload<CHN_ID, RECORD_LIST*, N_TIME_T, N_HWND, int>(&VideoBackground::OnPlayback), q);
    connect(m, qOverload<CRecordBean*, N_HWND, int>(&VideoPlaybackMgr::play_record), w,
        qOverload<CRecordBean*, N_HWND, int>(&VideoBackground::OnPlayback), q);
    connect(m, &VideoPlaybackMgr::play_smartrecord, w, &VideoBackground::OnPlaySmartRecord, q);
    connect(m, &VideoPlaybackMgr::set_play_pos, w, &VideoBackground::OnSetPlayPos, q);
    connect(m, &VideoPlaybackMgr::pause_play, w, &VideoBackground::OnPausePlay, q);
    connect(m, &VideoPlaybackMgr::add_tag, w, &VideoBackground::OnAddTag, q);
    connect(m, qOverload<QList<CHN_ID>*, N_TIME_T, N_TIME_T, uint, QString>(&VideoPlaybackMgr::search_tags), w,
        &VideoBackground::OnSearchRecordTags, q);
    connect(
        m, qOverload<CHN_ID, QDate, uint>(&VideoPlaybackMgr::search_tags), w, &VideoBackground::OnSearchOneChnIdTag, q);
    connect(m, &VideoPlaybackMgr::modify_del_tag, w, &VideoBackground::OnModifyOrDelTag, q);
    connect(m, &VideoPlaybackMgr::sig_setsync, w, &VideoBackground::OnSetSync, q);
    connect(m, &VideoPlaybackMgr::searchrec_dailystatus, w, &VideoBackground::OnSearchRecDailyStatus, q);
    connect(
        m, qOverload<CHN_ID, QDate, uint>(&VideoPlaybackMgr::search_locks), w, &VideoBackground::OnSearchOneChnLock, q);
    connect(m, qOverload<QList<CHN_ID>*, N_TIME_T, N_TIME_T, uint>(&VideoPlaybackMgr::search_locks), w,
        &VideoBackground::OnSearchRecordLocks, q);
    connect(m, &VideoPlaybackMgr::add_lock, w, &VideoBackground::OnAddLock, q);
    connect(m, &VideoPlaybackMgr::del_lock, w, &VideoBackground::OnDelLock, q);

    // Results to the playback manager.
    connect(w, &VideoBackground::finish_recsearch, m, &VideoPlaybackMgr::OnFinishRecSearch, q);
    // The two finish_search results differ only in their map's value type, recordings here and
    // snapshots in the next connection.
    connect(w, qOverload<std::map<CHN_ID, RECORD_LIST>*>(&VideoBackground::finish_search), m,
        qOverload<std::map<CHN_ID, RECORD_LIST>*>(&VideoPlaybackMgr::OnFinishSearch), q);
    connect(w, qOverload<std::map<CHN_ID, SNAP_LIST>*>(&VideoBackground::finish_search), m,
        qOverload<std::map<CHN_ID, SNAP_LIST>*>(&VideoPlaybackMgr::OnFinishSearch), q);
    connect(w, &VideoBackground::finish_alarmrec_search, m, &VideoPlaybackMgr::OnFinishAlarmSearch, q);
    connect(w, &VideoBackground::finish_smartsearch, m, &VideoPlaybackMgr::OnFinishSmartSearch, q);
    connect(w, &VideoBackground::finish_playback, m, &VideoPlaybackMgr::OnFinishPlayback, q);
    connect(w, &VideoBackground::finish_fileplayback, m, &VideoPlaybackMgr::OnFinishRecFilePlayback, q);
    connect(w, &VideoBackground::finish_get_play_time, m, &VideoPlaybackMgr::OnFinishGetPlayTime, q);
    connect(w, &VideoBackground::finish_smartplay, m, &VideoPlaybackMgr::OnFinishSmartPlay, q);
    connect(w, qOverload<std::map<CHN_ID, RECORDTAG_LIST>*>(&VideoBackground::finish_tagsearch), m,
        &VideoPlaybackMgr::OnFinishTagsSearch, q);
    connect(w, qOverload<int, QDate, RECORDTAG_LIST*>(&VideoBackground::finish_tagsearch), m,
        &VideoPlaybackMgr::OnFinishTagSearch, q);
    connect(w, &VideoBackground::finish_addtag, m, &VideoPlaybackMgr::OnFinishAddTag, q);
    connect(w, qOverload<int, QDate, CPlaybackTagInfo*, bool>(&VideoBackground::finish_modify_del), m,
        qOverload<int, QDate, CPlaybackTagInfo*, bool>(&VideoPlaybackMgr::OnFinishModifyDelTag), q);
    connect(w, qOverload<int, CPlaybackTagInfo*, bool>(&VideoBackground::finish_modify_del), m,
        qOverload<int, CPlaybackTagInfo*, bool>(&VideoPlaybackMgr::OnFinishModifyDelTag), q);
    connect(w, &VideoBackground::finish_rec_dailystatus, m, &VideoPlaybackMgr::OnFinshRecDailyStatus, q);
    connect(w, qOverload<int, QDate, RECORDLOCK_LIST*>(&VideoBackground::finish_locksearch), m,
        qOverload<int, QDate, RECORDLOCK_LIST*>(&VideoPlaybackMgr::OnFinishLockSearch), q);
    connect(w, qOverload<std::map<CHN_ID, RECORDLOCK_LIST>*>(&VideoBackground::finish_locksearch), m,
        qOverload<std::map<CHN_ID, RECORDLOCK_LIST>*>(&VideoPlaybackMgr::OnFinishLockSearch), q);
    connect(w, &VideoBackground::finish_addlock, m, &VideoPlaybackMgr::OnFinishAddLock, q);
    connect(w, &VideoBackground::finish_dellock, m, &VideoPlaybackMgr::OnFinishDelLock, q);

    // Results to the pane.
    connect(w, &VideoBackground::sig_norecord, this, &VideoPlay::OnNoRecord, q);
    connect(w, &VideoBackground::finish_playsound, this, &VideoPlay::OnFinishPlaySound, q);

    // Requests of the pane.
    connect(this, qOverload<N_HWND>(&VideoPlay::start_intercom), w,
        qOverload<N_HWND>(&VideoBackground::OnStartIntercom), q);
    connect(this, qOverload<CHN_ID>(&VideoPlay::start_intercom), w,
        qOverload<CHN_ID>(&VideoBackground::OnStartIntercom), q);
    connect(this, &VideoPlay::stop_intercom, w, &VideoBackground::OnStopIntercom, q);
    connect(this, &VideoPlay::start_sound, w, &VideoBackground::OnStartSound, q);
    connect(this, &VideoPlay::stop_sound, w, &VideoBackground::OnStopSound, q);
    connect(this, &VideoPlay::play_live, w, &VideoBackground::OnPlayLive, q);
    // Runs within the emission itself, as sender and receiver share a thread, so the pane knows of
    // the request before the worker has taken it up. m_liveQueued covers the time in which the
    // library may still report the pane idle. A new request also wipes the record of an earlier
    // end.
    connect(this, &VideoPlay::play_live, this, [this](N_HWND, CHN_ID chn, int stream) {
        m_liveQueued = true;
        m_lastLiveChn = chn;
        m_lastLiveStream = stream;
        if (m_endCode != 0)
            errText.clear(); // the end's text goes with it
        m_endCode = 0;
        m_endedType = -1;
    });
    connect(this, &VideoPlay::change_stream, w, &VideoBackground::OnChangeStream, q);
    connect(this, &VideoPlay::stop_play, w, &VideoBackground::OnStopPlay, q);
    connect(this, &VideoPlay::goto_preset, w, &VideoBackground::OnGotoPreset, q);
    connect(this, &VideoPlay::play_trans, w, &VideoBackground::OnPlayTrans, q);
    connect(this, &VideoPlay::step_back, w, &VideoBackground::OnStepBack, q);
    connect(this, &VideoPlay::step_forward, w, &VideoBackground::OnStepForward, q);
    connect(this, &VideoPlay::play_event, w, &VideoBackground::OnPlayEvent, q);
}

// Stops the sources of work before freeing anything: first the library's events, then the worker
// thread, then the play itself. What is still queued is delivered with m_closing set, and only
// after that are the helpers deleted.
VideoPlay::~VideoPlay()
{
    Svc()->DetachServiceEvent(this, SvcEvent::Panes::kGroup);
    // The worker's loop would still run every request queued before the quit: from now
    // on they only free what they carry.
    worker->Discard();
    workerThread->quit();
    workerThread->wait();
    // Comes after the wait, since a live request still running in the worker could otherwise start
    // the window again after this stop.
    Svc()->AvStopPlay(m_hWnd);

    // Nothing queued between the pane, its worker and its playback manager is run any
    // more, but every heap copy still on its way is freed.
    m_closing = true;
    QCoreApplication::sendPostedEvents(worker, QEvent::MetaCall);
    playbackMgr->DropPendingResults();
    // Reports still queued for the pane reach OnReportEvent, which frees the copy and returns
    // because m_closing is set.
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);

    delete seqDisplay;
    delete worker;
    delete playbackMgr;
    delete actions;
    delete statusBean;
    delete ptzManager;
    delete ctrl;
    delete status;
    // The slider is a child of the video frame; deleting it here takes it off its parent's list,
    // so Qt does not delete it a second time.
    delete slider;
    delete workerThread;
    // Frees only the structure of pointers; the widgets it names are the pane's children and go
    // with the QWidget base.
    delete form;
}

// Picks out the events of this pane's window: player reports carry the handle in w3, status and
// error events in w1. The event stays the caller's, so a heap copy is queued, and OnReportEvent
// frees it.
void VideoPlay::Update(CEventBean* pEvent)
{
    if (!pEvent)
        return;
    const long long wnd = static_cast<long long>(reinterpret_cast<quintptr>(m_hWnd));
    bool mine = false;
    switch (pEvent->nType) {
    case SvcEvent::Panes::kPlayerReport:
    case SvcEvent::Panes::kPlayerReport2:
        mine = pEvent->w3 == wnd;
        break;
    case SvcEvent::Panes::kStatus:
    case SvcEvent::Panes::kError:
        mine = pEvent->w1 == wnd;
        break;
    default:
        break;
    }
    if (mine)
        emit report_event(new CEventBean(*pEvent));
}

void VideoPlay::SetScreenId(int screen)
{
    screenId = screen;
    UpdateWallMode(screen);
}

// The wall mode needs both a paneMode of 1 and screen 12 or 13. Only screen 12 passes the result
// on to the status bean, so a pane on screen 13 sets just its own flag.
void VideoPlay::UpdateWallMode(int screen)
{
    if (screen == 12) {
        wallMode = mode == 1;
        statusBean->SetWallPreviewMode(wallMode);
    } else if (screen == 13) {
        wallMode = mode == 1;
    } else {
        wallMode = false;
    }
}

// Changes the number only; the window handle and the play stay, which is what OnSwapWnd builds on.
// A negative number cast to unsigned becomes very large and is refused by the same test.
void VideoPlay::SetPaneIndex(unsigned index)
{
    if (index >= kMaxPanes)
        return;
    paneIndex = index;
    ptzManager->SetPaneIndex(static_cast<int>(index));
    playbackMgr->SetWndId(static_cast<int>(index));
    UpdateToolTip();
}

// Asks again for a live stream that is requested but not yet playing. With automatic stream choice
// 255 is sent in place of a stream number. A pane ended by the library is left alone, or the
// repeat would undo that end.
void VideoPlay::ReplayLive()
{
    const CPlayStatusBean& playStatus = statusBean->status;
    if (!bLive || playStatus.nPlayType != VIDEO_PLAY_LIVE_REQUESTED || IsEndedByLibrary())
        return;
    emit play_live(m_hWnd, playStatus.lChnId, playStatus.nAutoStream ? 255 : playStatus.nStream);
}

// A live pane takes its channel from the play status, a playback pane from its manager, which can
// have a channel while nothing plays. Without a known channel the tip counts from 1: index 0 gives
// Window1.
void VideoPlay::UpdateToolTip()
{
    const CHN_ID chn = bLive ? statusBean->status.lChnId : playbackMgr->GetChnId();
    CChannelBean channel;
    if (chn > 0 && Svc()->GetChnInfo(chn, channel) == 0)
        setToolTip(QString::fromStdString(channel.strName));
    else
        setToolTip(tr("Window%1").arg(paneIndex + 1));
}

void VideoPlay::RefreshPlayStatus()
{
    if (m_closing)
        return;
    CPlayStatusBean playStatus;
    // A read refused because the session is gone ends the pane's play as the end's event
    // would, whichever of the two comes first.
    if (Svc()->AvPlayGetStatus(m_hWnd, playStatus) == kSessionEnded && !IsEndedByLibrary()
        && (statusBean->status.nPlayType != VIDEO_PLAY_NONE || m_liveQueued)) {
        // Cannot loop: EndByLibrary shows an empty status through ShowPlayStatus and does not read
        // the library again.
        EndByLibrary(kSessionEnded);
        return;
    }
    unsigned int caps = 0;
    Svc()->AvPlayGetCapability(m_hWnd, caps);
    ShowPlayStatus(playStatus, caps);
}

// Brings the whole pane in line with one status. The bean is refreshed first because all that
// follows reads from it. EndByLibrary passes an empty status with no capabilities to show the pane
// as idle.
void VideoPlay::ShowPlayStatus(const CPlayStatusBean& playStatus, unsigned int caps)
{
    // Kept from before the refresh, so that the step into live play can be told from a live play
    // that was already running.
    const int before = statusBean->status.nPlayType;
    statusBean->RefreshPlayState(playStatus, bLive);
    const CPlayStatusBean& shown = statusBean->status;
    // A live request that plays now (a refused start asked again, a right given back)
    // no longer shows why it was refused.
    if (bLive && before != VIDEO_PLAY_LIVE && shown.nPlayType == VIDEO_PLAY_LIVE && !errText.isEmpty()) {
        errText.clear();
        form->label->setText(QString());
    }
    if (bLive && shown.lChnId > 0
        && (shown.nPlayType == VIDEO_PLAY_LIVE || shown.nPlayType == VIDEO_PLAY_LIVE_REQUESTED)) {
        // Remembered because EndByLibrary may have to name the channel after the status no longer
        // does. 255 again stands for automatic stream choice, as in ReplayLive.
        m_lastLiveChn = shown.lChnId;
        m_lastLiveStream = shown.nAutoStream ? 255 : shown.nStream;
    }
    ptzManager->RestoreZoomArea();
    playbackMgr->ApplyPlayStatus();
    ResetPanel();
    UpdateToolTip();

    statusBean->RefreshCapability(caps, bLive, screenId);
    ptzManager->UpdateMousePtz();

    const CPlayStatusBean& state = statusBean->status;
    const int playType = state.nPlayType;
    Ui::VideoPlayCtrl* bar = ctrl->ui;
    if (playType == VIDEO_PLAY_SPEED_OR_FILE) {
        bar->btnSpeed->show();
        int speed = PLAY_SPEED_NORMAL;
        Svc()->AvGetPlaySpeed(m_hWnd, speed);
        emit ctrl->setPlaySpeed(speed);
    } else {
        bar->btnSpeed->hide();
        if (playType == VIDEO_PLAY_RECORD_INSTANT && bLive && (caps & PANE_CAP_TALK)) {
            CVoiceStateInfo voice;
            Svc()->AvGetVoiceStatus(voice);
            CChannelBean channel;
            const bool known = Svc()->GetChnInfo(state.lChnId, channel) == 0;
            // The intercom counts as on only when the library is talking on this camera's own talk
            // channel. With talk channel 7 active, a camera whose lTalkChn is 7 shows it on and
            // one with 8 shows it off; an unknown camera shows it off.
            statusBean->SetIntercom(
                known && voice.lTalkChn > 0 && voice.lTalkActive != 0 && voice.lTalkChn == channel.lTalkChn);
        } else if (playType == VIDEO_PLAY_NONE) {
            ctrl->HideCtrl();
            status->SetCloseVisible(false);
            status->hide();
        }
    }

    if (screenId == 9 || screenId == 11)
        emit playstatus_changed(static_cast<VIDEO_PLAY_TYPE_E>(playType), state.lChnId, m_hWnd);
    UpdatePlayingRegistry(state.lChnId);

    if (playType == VIDEO_PLAY_NONE)
        return;
    // A pane that starts playing under a resting cursor shows its controls at once, without
    // waiting for a mouse move.
    if (CursorInside()) {
        if (playType != VIDEO_PLAY_SPEED_OR_FILE) {
            if (ctrl->isHidden()) {
                ctrl->show();
                ctrl->ShowCtrl();
            }
            if (status->isHidden())
                status->show();
        }
        OnSetCtrlPanel();
    } else if (playType == VIDEO_PLAY_SPEED_OR_FILE || (playType == VIDEO_PLAY_LIVE && state.nLocalRec != 0)) {
        OnSetCtrlPanel();
    }
}

// Compares in global coordinates and leaves out the edges: a pane starting at x 100 and 200 wide
// holds the cursor from 101 to 299.
bool VideoPlay::CursorInside() const
{
    const QPoint cursor = QCursor::pos();
    const QPoint origin = mapToGlobal(QPoint(0, 0));
    return cursor.x() > origin.x() && cursor.y() > origin.y() && cursor.x() < origin.x() + width()
        && cursor.y() < origin.y() + height();
}

// Owns the copy made in Update and frees it on both ways out, also while the pane is closing.
void VideoPlay::OnReportEvent(CEventBean* pEvent)
{
    if (!pEvent)
        return;
    if (m_closing) {
        delete pEvent;
        return;
    }
    switch (pEvent->nType) {
    case SvcEvent::Panes::kStatus:
        // The event itself is only a signal that something changed; the state is read afresh from
        // the library. paneIndex is taken now, so an event queued before a swap is reported under
        // the new number.
        RefreshPlayStatus();
        emit refresh_status(static_cast<int>(paneIndex));
        break;
    case SvcEvent::Panes::kError:
        // An end code clears the pane and remembers what it showed; other codes only put their
        // text on it.
        if (IsEndCode(static_cast<int>(pEvent->w2)))
            EndByLibrary(static_cast<int>(pEvent->w2));
        else
            setErrMsg(static_cast<int>(pEvent->w2));
        break;
    case SvcEvent::Panes::kPlayerReport:
    case SvcEvent::Panes::kPlayerReport2:
        if (pEvent->nType == SvcEvent::Panes::kPlayerReport && playbackMgr->GetChnId() > 0) {
            // A channel that can no longer be played back ends the pane's playback.
            CChannelBean channel;
            // Either of the bits 0x2 and 0x4 is enough to go on: a capability of 0x4 passes, 0x1
            // alone closes the playback, and so does a channel that can no longer be looked up.
            if (Svc()->GetChnInfo(playbackMgr->GetChnId(), channel) != 0 || (channel.uCapability & 0x6) == 0)
                playbackMgr->ClosePlayback();
        }
        // The worker gets a copy of its own, because it reads the event later in its thread while
        // this one is deleted below.
        emit play_event(m_hWnd, new CEventBean(*pEvent));
        break;
    default:
        break;
    }
    delete pEvent;
}

// Code 0 clears the text. Another code is shown only with a known channel, as the text contains
// its name; without one the earlier text stays. ResetPanel runs in both cases to choose the widget
// that fits.
void VideoPlay::setErrMsg(int lRet)
{
    if (m_closing)
        return;
    if (lRet == 0) {
        errText.clear();
        form->label->setText(QString());
    } else {
        const CHN_ID chn = bLive ? statusBean->status.lChnId : playbackMgr->GetChnId();
        CChannelBean channel;
        if (chn > 0 && Svc()->GetChnInfo(chn, channel) == 0) {
            errText = TxtErrCode::GetInstance()->GetNamedErrorText(QString::fromStdString(channel.strName), lRet);
            resetErrorMsg();
        }
    }
    ResetPanel();
}

bool VideoPlay::IsEndCode(int code)
{
    // A withdrawn right (2026) is a refusal like a refused start: its text shows and the
    // idle tick asks again.
    return code == kSessionEnded;
}

// Ends the pane's play after the session ended, reached from an error event or from a refused
// status read. What was shown is recorded first, a running sequence taking precedence over a live
// channel: type 1 holds the sequence number, type 0 the channel and its stream. A pane with
// neither keeps its earlier record.
void VideoPlay::EndByLibrary(int code)
{
    // What the pane showed, before its state is cleared.
    if (seqDisplay->GetSeqId() > 0) {
        m_endedType = 1;
        m_endedId = seqDisplay->GetSeqId();
    } else if (bLive && m_lastLiveChn > 0) {
        m_endedType = 0;
        m_endedId = m_lastLiveChn;
        m_endedStream = m_lastLiveStream;
    }
    m_endCode = code;
    playbackMgr->StopPosTimer();
    playbackMgr->ForgetEnd();
    // A live request may still wait in the worker's queue while the status says idle. The stop is
    // queued behind it and so ends that play as well.
    if (statusBean->status.nPlayType != VIDEO_PLAY_NONE || m_liveQueued) {
        m_liveQueued = false;
        emit stop_play(m_hWnd);
    }
    errText.clear();
    form->label->setText(QString());
    ShowPlayStatus(CPlayStatusBean(), 0);
}

// Only the label gets the shortened text; errText stays whole and can be fitted again to another
// width. A pane 200 wide leaves 190 for the text.
void VideoPlay::resetErrorMsg()
{
    const QFontMetrics metrics(QApplication::font());
    form->label->setText(metrics.elidedText(errText, Qt::ElideMiddle, width() - 10));
}

// A live play says it is connecting until its first picture is shown; a stated error
// stays in its place.
void VideoPlay::ShowWaiting()
{
    // Stays empty when the live play is no longer waiting or the channel is unknown, which wipes
    // an earlier connecting message. The message is not put into errText, as ResetPanel would then
    // take it for an error.
    QString text;
    CChannelBean channel;
    if (statusBean->status.nPlayType == VIDEO_PLAY_LIVE_REQUESTED
        && Svc()->GetChnInfo(statusBean->status.lChnId, channel) == 0)
        text = TxtErrCode::GetInstance()->GetNamedErrorText(QString::fromStdString(channel.strName), kConnecting);
    const QFontMetrics metrics(QApplication::font());
    form->label->setText(metrics.elidedText(text, Qt::ElideMiddle, width() - 10));
}

// Shows exactly one of the three widgets that share the pane. A playing pane shows the label; an
// idle live pane or one without a channel shows the no-video widget, even if an error text is
// kept; an idle playback pane shows its error, the offer to play, or a text saying there is no
// video.
void VideoPlay::ResetPanel()
{
    if (m_closing)
        return;
    QWidget* label = form->label;
    QWidget* noVideo = form->oNoVideo;
    QWidget* playRec = form->oPlayRec;
    auto showOnly = [&](QWidget* shown) {
        for (QWidget* w : {label, noVideo, playRec})
            w->setVisible(w == shown);
    };
    if (statusBean->status.nPlayType != VIDEO_PLAY_NONE) {
        if (errText.isEmpty())
            ShowWaiting();
        showOnly(label);
    } else if (bLive || playbackMgr->GetChnId() <= 0) {
        showOnly(noVideo);
    } else if (!errText.isEmpty()) {
        showOnly(label);
    } else if (!playbackMgr->IsPlayDateEmpty()) {
        // An idle playback pane whose date holds recordings offers to play them.
        showOnly(playRec);
    } else {
        // Stored like an error, so later calls take the error branch until the text is cleared.
        errText = tr("No Video");
        resetErrorMsg();
        showOnly(label);
    }
    update();
}

// Only the listed screens report to the registry. Both states are reported, so a pane that falls
// idle is announced as not playing.
void VideoPlay::UpdatePlayingRegistry(CHN_ID lChnId)
{
    if (VideoPlayStatusBean::IsSimpleScreen(screenId))
        return;
    switch (screenId) {
    case 0:
    case 2:
    case 3:
    case 4:
    case 7:
    case 9:
    case 11:
        PlayingWndHooks::Report(screenId, m_hWnd, statusBean->status.nPlaying != 0, lChnId);
        break;
    default:
        break;
    }
}

// Announces a play type chosen by the caller without reading the library, on the same two screens
// for which ShowPlayStatus emits the signal.
void VideoPlay::ReportPlayStatus(int playType, CHN_ID lChnId)
{
    if (screenId == 9 || screenId == 11)
        emit playstatus_changed(static_cast<VIDEO_PLAY_TYPE_E>(playType), lChnId, m_hWnd);
}

const CPlayStatusBean& VideoPlay::GetPlayState() const
{
    return statusBean->status;
}

// A snapshot of the status bean as of the last capability refresh. The grid decides by it whether
// the PTZ and fisheye panels follow a pane.
PaneCapabilityFlags VideoPlay::GetCapabilityFlags() const
{
    PaneCapabilityFlags flags;
    flags.ptz = statusBean->ptzAvailable;
    flags.fisheye = statusBean->fisheyeAvailable;
    flags.digitalZoom = statusBean->digitalZoomAvailable;
    flags.snapshot = statusBean->snapshotAvailable;
    flags.localRecord = statusBean->localRecordAvailable;
    flags.centralRecord = statusBean->centralRecordAvailable;
    flags.clip = statusBean->clipAvailable;
    flags.intercom = statusBean->intercomAvailable;
    flags.alarmOut = statusBean->alarmOutAvailable;
    flags.sound = statusBean->soundCapable;
    flags.instantPlayback = statusBean->instantPlaybackAvailable;
    flags.videoSettings = statusBean->videoSettingsAvailable;
    return flags;
}

bool VideoPlay::IsPtzEnabled() const
{
    return statusBean->ptzAvailable;
}

// A negative position means there is nothing to show and hides the slider; others are on its scale
// of 0 to 1000.
void VideoPlay::OnRefreshSlider(int pos)
{
    if (m_closing)
        return;
    if (pos < 0) {
        slider->hide();
        return;
    }
    slider->setValue(pos);
    slider->show();
}

void VideoPlay::OnClickPlayRecord()
{
    emit play_record(static_cast<int>(paneIndex));
}

void VideoPlay::OnNoRecord()
{
    if (m_closing)
        return;
    PopInfo::GetInstance()->ShowMsg(PopMsg(1, tr("No recording for the specified time.")));
}

void VideoPlay::OnRecordCut(N_TIME_T lBegin, N_TIME_T lEnd)
{
    // m_closing is set before the manager's pending results are dropped, so a cut arriving during
    // destruction opens no dialog on a dying pane.
    if (m_closing)
        return;
    PanePageHooks::OpenClipDialog(this, statusBean->status.lChnId, lBegin, lEnd,
        static_cast<int>(playbackMgr->GetPlaySrc()), playbackMgr->GetRecordType());
}
