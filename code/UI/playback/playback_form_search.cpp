// Searches, playback control and the routing of the panes' answers.
#include "playback_form.h"

#include <limits>

#include "collect_panel.h"
#include "custom_calendar.h"
#include "custom_edit.h"
#include "log_util.h"
#include "playback_file_view.h"
#include "playback_lock_file.h"
#include "playback_picture_view.h"
#include "playback_playctrl.h"
#include "playback_right_panel.h"
#include "playback_tag_view.h"
#include "playback_timeline_form.h"
#include "playback_video_chn_panel.h"
#include "playback_video_manager.h"
#include "pop_info.h"
#include "rcd_type_combo_box.h"
#include "show_picture_widget.h"
#include "smart_search.h"
#include "svc_common_util.h"
#include "svc_manager.h"
#include "ui_playback_form.h"
#include "video_play.h"
#include "video_playback_mgr.h"
#include "view_panel.h"

namespace {

// Tells whether a pane holds a recording that pause and speed commands apply to. The loops over
// the panes use it to skip idle and live ones.
bool PausablePlayType(int type)
{
    return type == VIDEO_PLAY_RECORD || type == VIDEO_PLAY_RECORD_INSTANT;
}

void ShowInfo(const QString& text)
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(1, text));
}

} // namespace

// Maps a playback type to the record type a search asks for. An unknown value is logged and
// widened to all records, so the search still runs.
int PlayBackForm::GetRecordType(int playbackType)
{
    switch (playbackType) {
    case PLAYBACK_TYPE_NORMAL:
        return RECORD_TYPE_ALL;
    case PLAYBACK_TYPE_SMART:
        return RECORD_TYPE_SMART;
    case PLAYBACK_TYPE_EVENT:
        return RECORD_TYPE_EVENT;
    case PLAYBACK_TYPE_EVENT_MOTION:
        return RECORD_TYPE_MOTION;
    case PLAYBACK_TYPE_EVENT_ALARM_IN:
        return RECORD_TYPE_ALARM_IN;
    case PLAYBACK_TYPE_EVENT_VIDEO_LOSS:
        return RECORD_TYPE_VIDEO_LOSS;
    case PLAYBACK_TYPE_VCA:
        return RECORD_TYPE_VCA;
    default:
        break;
    }
    // The VCA types are mapped by offset, so both enums must keep the same order from their AUDIO
    // entry on: the entry two after PLAYBACK_TYPE_VCA_AUDIO yields RECORD_TYPE_VCA_AUDIO + 2.
    // Inserting a value in one enum alone shifts the types after it.
    if (playbackType >= PLAYBACK_TYPE_VCA_AUDIO && playbackType <= PLAYBACK_TYPE_VCA_AUTO_TRACKING)
        return RECORD_TYPE_VCA_AUDIO + (playbackType - PLAYBACK_TYPE_VCA_AUDIO);
    UI_LOG(4, QString("Invalid playback type %1").arg(playbackType));
    return RECORD_TYPE_ALL;
}

// Times are in seconds. Equal times are refused, and a span of exactly maxSpan is accepted: with a
// maxSpan of 100, begin 1000 and end 1100 pass, while end 1101 fails. The user has already been
// told the reason when this returns false.
bool PlayBackForm::CheckSearchTime(int begin, int end, int maxSpan)
{
    if (end - begin <= 0) {
        ShowInfo(tr("The start time should be earlier than the end time."));
        return false;
    }
    if (end - begin > maxSpan) {
        ShowInfo(tr("The search time should not exceed one week."));
        return false;
    }
    return true;
}

// Clamps t to the calendar day that contains dayTime. For a dayTime five seconds after midnight
// and a t ten seconds earlier, t falls on the previous day and the day's begin time is returned.
N_TIME_T PlayBackForm::KeepInDay(N_TIME_T dayTime, N_TIME_T t)
{
    int first = 0;
    int last = 0;
    CCommonUtil::GetDayBeginEndTime(QDateTime::fromSecsSinceEpoch(dayTime).date(), first, last);
    if (t < first)
        return first;
    if (t > last)
        return last;
    return t;
}

// ---- searches ----

void PlayBackForm::on_btnQuery_clicked()
{
    // While the view tree is shown, the chosen view decides the channels, and checks left in the
    // channel trees are ignored.
    if (!ui->oView->isHidden()) {
        const int id = ui->oView->GetCurrentViewId();
        if (id == -1)
            return;
        CViewBean view;
        if (CServiceManager::GetInstance()->ViewGetElement(id, view) == 0)
            OnViewRecordSearch(view);
        return;
    }
    const QList<CHN_ID> list = GetSelIdList();
    if (list.isEmpty()) {
        ShowInfo(tr("Please select video channels."));
        return;
    }
    switch (m_nPlaybackType) {
    case PLAYBACK_TYPE_NORMAL:
        SearchNormalRecord(list);
        break;
    case PLAYBACK_TYPE_SMART:
        SearchSmartRecord();
        break;
    case PLAYBACK_TYPE_EVENT:
    case PLAYBACK_TYPE_VCA:
        SearchEventRecord(list);
        break;
    case PLAYBACK_TYPE_LOCAL_RECORD:
        SearchLocalRecord(list);
        break;
    case PLAYBACK_TYPE_LOCAL_PICTURE:
        SearchLocalPicture(list);
        break;
    default:
        UI_LOG(3, QString("Invalid playback type [%1]").arg(m_nPlaybackType));
        break;
    }
}

// Returns the channels to search. Smart search works on the single current channel; the other
// modes read whichever tree is visible. A selection that is too long is cut to its first
// kMaxChannels entries after telling the user, not refused.
QList<CHN_ID> PlayBackForm::GetSelIdList()
{
    QList<CHN_ID> list;
    if (m_nPlaybackType == PLAYBACK_TYPE_SMART) {
        if (m_lCurChn > 0)
            list << m_lCurChn;
        return list;
    }
    if (ui->oGroupPanel->isVisible())
        ui->oGroupPanel->GetSelectChannels(list, false);
    else
        ui->oCollect->GetSelectChannels(list, false);
    if (list.size() > kMaxChannels) {
        ShowInfo(tr("Up to %1 video channels are allowed at a time.").arg(kMaxChannels));
        list = list.mid(0, kMaxChannels);
    }
    return list;
}

// Spreads the channels over consecutive panes starting at the selected one. With pane 2 selected
// and three channels, panes 2, 3 and 4 are used; channels that would run past the last pane are
// left out.
void PlayBackForm::SearchNormalRecord(const QList<CHN_ID>& list)
{
    if (!ValidSelPane())
        return;
    const QDate day = ui->oCalendar->GetSelectedDate();
    ui->oSearchResult->SetDate(day);
    m_oCurDate = day;
    const int sel = SelPane();
    int pane = sel;
    for (CHN_ID chn : list) {
        if (pane >= kPanes || pane >= m_panes.size())
            break;
        VideoPlaybackMgr* mgr = Mgr(pane);
        // The old playback is stopped and closed before the manager is given its new date and
        // channel.
        m_panes[pane]->StopPlay();
        mgr->ClosePlayback();
        mgr->SetPlayDate(day);
        mgr->SetSync(m_bSync);
        // In sync mode the panes just load their records; starting them here would let each run on
        // its own rather than at the common time set by OnPlaySyncRecord.
        if (m_bSync)
            mgr->SearchRecord(chn, RECORD_SRC_DEVICE, RECORD_TYPE_ALL, day);
        else
            mgr->SearchAndPlay(chn, RECORD_SRC_DEVICE, RECORD_TYPE_ALL, day);
        // The first channel lands in the selected pane, so it becomes the current one.
        if (pane == sel)
            m_lCurChn = chn;
        ++pane;
    }
    ui->oCalendar->ClearRecordMonth();
    // Here pane is one past the last pane used, which is also the number of windows needed to show
    // it. After filling panes 2 to 4 it is 5, so a four-window layout grows while a nine-window
    // one stays.
    if (pane > CCommonUtil::GetWndCountByViewLayout(ui->oVideoPlay->GetCurLayout()))
        ui->oVideoPlay->SetPaneLayoutByCount(pane);
    ui->oGroupPanel->ClearCheck();
    ui->oCollect->ClearCheck();
}

// Starts a fresh motion search for the calendar's day. Smart playback uses pane 0, whatever pane
// is selected. The area comes from the drawn grid and the sensitivity from the play controls; the
// final false asks for more than smart records alone.
void PlayBackForm::SearchSmartRecord()
{
    if (m_lCurChn < 0) {
        ShowInfo(tr("Please select video channels."));
        return;
    }
    const QDate day = ui->oCalendar->GetSelectedDate();
    ui->oSearchResult->SetDate(day);
    m_oCurDate = day;
    VideoPlay* pane = Pane(0);
    if (!pane)
        return;
    pane->StopPlay();
    VideoPlaybackMgr* mgr = pane->GetPlaybackMgr();
    mgr->ClosePlayback();
    mgr->SetPlayDate(day);
    mgr->SmartSearch(m_lCurChn, RECORD_SRC_CENTER | RECORD_SRC_DEVICE, day, m_pSmartSearch->GetMacroBlock(),
                     ui->oPlayCtrl->GetSensitivity(), false);
}

// Repeats the search for the current channel and day with the present grid and sensitivity,
// without closing the pane first. A smart-only request is limited to the given source; otherwise
// centre and device are both searched.
void PlayBackForm::SmartRecordSearch(bool bSmartOnly, RECORD_SRC_E source)
{
    VideoPlaybackMgr* mgr = Mgr(0);
    if (!mgr)
        return;
    const uint src = bSmartOnly ? uint(source) : uint(RECORD_SRC_CENTER | RECORD_SRC_DEVICE);
    mgr->SmartSearch(m_lCurChn, src, m_oCurDate, m_pSmartSearch->GetMacroBlock(), ui->oPlayCtrl->GetSensitivity(),
                     bSmartOnly);
}

void PlayBackForm::SearchEventRecord(const QList<CHN_ID>& list)
{
    const int begin = int(ui->oStartTime->dateTime().toSecsSinceEpoch());
    const int end = int(ui->oEndTime->dateTime().toSecsSinceEpoch());
    // The range is checked before OnCloseAll, so a refused range leaves the running playback and
    // the lists untouched.
    if (!CheckSearchTime(begin, end, kWeekSeconds))
        return;
    OnCloseAll();
    // The chooser's value gives the exact event type, since m_nPlaybackType holds just the general
    // event or VCA mode.
    const int recordType = GetRecordType(ChooserValue());
    if (VideoPlaybackMgr* mgr = Mgr(0))
        mgr->SearchAlarmRecords(list, RECORD_SRC_DEVICE, recordType, begin, end);
    AfterListSearch(list);
}

void PlayBackForm::SearchLocalRecord(const QList<CHN_ID>& list)
{
    const int begin = int(ui->oStartTime->dateTime().toSecsSinceEpoch());
    const int end = int(ui->oEndTime->dateTime().toSecsSinceEpoch());
    // The maximum int as span switches the one-week limit off for local files; the order of the
    // two times is still checked.
    if (!CheckSearchTime(begin, end, std::numeric_limits<int>::max()))
        return;
    OnCloseAll();
    if (VideoPlaybackMgr* mgr = Mgr(0))
        mgr->SearchLocalRecords(list, begin, end);
    AfterListSearch(list);
}

void PlayBackForm::SearchLocalPicture(const QList<CHN_ID>& list)
{
    const int begin = int(ui->oStartTime->dateTime().toSecsSinceEpoch());
    const int end = int(ui->oEndTime->dateTime().toSecsSinceEpoch());
    if (!CheckSearchTime(begin, end, std::numeric_limits<int>::max()))
        return;
    OnCloseAll();
    if (VideoPlaybackMgr* mgr = Mgr(0))
        mgr->SearchPictures(list, begin, end);
    AfterListSearch(list);
}

// The channel picker marks the searched channels; both trees lose their checks.
void PlayBackForm::AfterListSearch(const QList<CHN_ID>& list)
{
    ui->oGroupPanel->m_lstPlayingChn = list;
    ui->oGroupPanel->RefreshTreeLater();
    ui->oGroupPanel->ClearCheck();
    ui->oCollect->ClearCheck();
}

// Runs the search of the current mode on the channels saved in a view. The layout, the closing and
// the pane selection come first, because SearchNormalRecord fills panes from the selected one and
// compares its count with the current layout.
void PlayBackForm::OnViewRecordSearch(CViewBean& view)
{
    if (m_nPlaybackType == PLAYBACK_TYPE_NORMAL)
        ui->oVideoPlay->SetPaneLayout(static_cast<VIDEO_LAYOUT_E>(view.nLayout));
    OnCloseAll();
    // Selecting pane 0 makes the view's channels start at the first window; from pane 3 they would
    // be shifted by three.
    if (SelPane() != 0)
        ui->oVideoPlay->SetSelPane(0);
    QList<CHN_ID> list;
    const int count = CCommonUtil::GetWndCountByViewLayout(view.nLayout);
    for (const auto& res : view.mapRes) {
        // Takes channels in the map's order up to the smaller of the layout's window count and
        // kMaxChannels.
        if (list.size() >= count || list.size() >= kMaxChannels)
            break;
        list << res.second.lChnId;
    }
    switch (m_nPlaybackType) {
    case PLAYBACK_TYPE_NORMAL:
        SearchNormalRecord(list);
        break;
    case PLAYBACK_TYPE_EVENT:
    case PLAYBACK_TYPE_VCA:
        SearchEventRecord(list);
        break;
    case PLAYBACK_TYPE_LOCAL_RECORD:
        SearchLocalRecord(list);
        break;
    case PLAYBACK_TYPE_LOCAL_PICTURE:
        SearchLocalPicture(list);
        break;
    default:
        UI_LOG(3, QString("Invalid playback type [%1]").arg(m_nPlaybackType));
        break;
    }
}

// ---- selected pane and date ----

void PlayBackForm::OnSelPaneRefresh()
{
    VideoPlay* pane = ui->oVideoPlay->GetSelPlay();
    if (!pane)
        return;
    VideoPlaybackMgr* mgr = pane->GetPlaybackMgr();
    if (!mgr)
        return;
    // Under sync the panes share one day, so selecting another pane must not replace it. Otherwise
    // the date follows the pane, and it has to be set before the refresh below, which uses it.
    if (!m_bSync)
        m_oCurDate = mgr->GetPlayDate();
    m_lCurChn = mgr->GetChnId();
    if (m_nPlaybackType == PLAYBACK_TYPE_NORMAL)
        RefreshSelPaneResult(m_oCurDate);
    RefreshPlayCtrl();
}

void PlayBackForm::OnCurDateChanged(QDate date)
{
    m_oCurDate = date;
    if (SelPane() >= 0) {
        RefreshSelPaneResult(date);
        RefreshPlayCtrl();
    }
}

// Loads the selected pane's records, tags and locks for the day into the right panel and the
// timeline. Without a valid pane the defaults are sent on as they are, so the views are emptied
// instead of keeping the previous pane's data.
void PlayBackForm::RefreshSelPaneResult(QDate day)
{
    QMap<RECORD_SRC_E, RECORD_LIST> records;
    RECORDTAG_LIST tags;
    RECORDLOCK_LIST locks;
    CHN_ID chn = -1;
    int recordType = RECORD_TYPE_ALL;
    int playSrc = 0;
    // -1 means that no clip or lock has been started; OnSetDowEndTime resets the timeline's clip
    // start to the same value.
    int clipBegin = -1;
    int lockBegin = -1;
    if (ValidSelPane()) {
        VideoPlaybackMgr* mgr = Mgr(SelPane());
        chn = mgr->GetChnId();
        recordType = mgr->GetRecordType();
        playSrc = int(mgr->GetPlaySrc());
        clipBegin = int(mgr->GetCutBegin());
        lockBegin = int(mgr->GetLockBegin());
        // Tags and locks are asked for only when the record query succeeds; otherwise their lists
        // stay empty.
        if (mgr->QueryRecords(day, records)) {
            mgr->QueryTags(day, tags);
            mgr->QueryLocks(day, locks);
        }
    }
    PlaybackRightPanel* right = ui->oRightPanel;
    right->FileView()->SetDayRecords(chn, day, &records);
    right->TagView()->SetTags(chn, day, tags, playSrc);
    right->LockFile()->SetLocks(chn, locks);
    PlayBackTimelineForm* timeline = ui->oSearchResult;
    timeline->SetRecords(chn, day, &records, recordType, clipBegin);
    timeline->SetTags(chn, day, tags);
    timeline->SetLocks(chn, day, locks);
    timeline->nLockStartTime = lockBegin;
    timeline->nLockEndTime = 0;
    timeline->SetPlaySource(static_cast<RECORD_SRC_E>(playSrc));
}

// Rebuilds the control bar from the current state. Handlers call it last, after changing the mode,
// the pause flag or the speed that it reads.
void PlayBackForm::RefreshPlayCtrl()
{
    if (!ValidSelPane())
        return;
    VideoPlay* pane = m_panes[SelPane()];
    PlaybackPaneState state;
    state.status = pane->GetPlayState();
    state.nSpeed = state.status.nSpeed;
    // A synchronised group has one common state, so the selected pane's status is replaced by the
    // shared pause flag and speed. The play type is set to a recording even if this pane has
    // nothing playing at the moment.
    if (m_nPlaybackType == PLAYBACK_TYPE_NORMAL && m_bSync) {
        state.status.nPlayType = VIDEO_PLAY_RECORD_INSTANT;
        state.status.nPlaying = m_bSyncPaused ? 0 : 1;
        state.status.nPaused = m_bSyncPaused ? 1 : 0;
        state.nSpeed = m_nCurSpeed;
    }
    bool noRecords = true;
    ChannelRecordMap map;
    ui->oRightPanel->FileView()->GetRecordMap(map);
    // Looks for one non-empty record list among the channels that can still be looked up. The
    // break leaves just the inner loop; the noRecords test in the outer condition ends the rest.
    for (auto chn = map.cbegin(); chn != map.cend() && noRecords; ++chn) {
        CChannelBean bean;
        if (CServiceManager::GetInstance()->GetChnInfo(chn.key(), bean) != 0)
            continue;
        for (const RECORD_LIST& list : chn.value()) {
            if (!list.empty()) {
                noRecords = false;
                break;
            }
        }
    }
    ui->oPlayCtrl->SetPlayCtrlStatus(m_bSync, int(pane->GetPlaybackMgr()->GetPlaySrc()), noRecords, state,
                                     pane->IsLockingRecord());
}

// ---- playing ----

void PlayBackForm::OnPlayRecord(N_TIME_T time, RECORD_SRC_E source)
{
    if (!ValidSelPane())
        return;
    // Outside smart mode the selected pane leaves sync and jumps to the time, keeping its own
    // current speed.
    if (m_nPlaybackType != PLAYBACK_TYPE_SMART) {
        VideoPlaybackMgr* mgr = Mgr(SelPane());
        mgr->SetSync(false);
        mgr->PlayAtTime(time, source, m_panes[SelPane()]->GetPlayState().nSpeed);
        return;
    }
    int first = 0;
    int last = 0;
    CCommonUtil::GetDayBeginEndTime(m_oCurDate, first, last);
    // The smart records loaded belong to m_oCurDate, so a time outside that day is ignored. Both
    // day limits are accepted.
    if (time < first || time > last)
        return;
    VideoPlay* pane = Pane(0);
    VideoPlaybackMgr* mgr = pane->GetPlaybackMgr();
    mgr->SetSync(false);
    int playing = 0;
    CServiceManager::GetInstance()->AvGetPlaySrc(pane->GetPlayWnd(), playing);
    // If the window already plays this source, the jump stays within it. Another source needs a
    // new smart-only search there, made only when that source has records on the day.
    if (playing == int(source))
        mgr->PlaySmartRecord(time, source);
    else if (mgr->CheckRecordAt(m_oCurDate, source))
        mgr->SmartSearch(m_lCurChn, source, m_oCurDate, m_pSmartSearch->GetMacroBlock(),
                         ui->oPlayCtrl->GetSensitivity(), true);
}

// Plays an entry by its record. Normal mode goes through the timeline by begin time and source,
// while the list modes have pane 0 play the file itself. Null is ignored.
void PlayBackForm::OnPlayRecord(CRecordBean* record)
{
    if (!record)
        return;
    if (m_nPlaybackType == PLAYBACK_TYPE_NORMAL) {
        ui->oSearchResult->OnPlayRecord(record->nBegin, static_cast<RECORD_SRC_E>(record->nSource));
    } else if (VideoPlaybackMgr* mgr = Mgr(0)) {
        mgr->PlayRecordFile(*record);
    }
    m_lCurChn = record->lChnId;
}

// Starts a little ahead of the tag in the direction of play, so the tagged moment is still to
// come. With before = 10 and a tag at 12:00:00, forward play starts at 11:59:50 and reverse play
// at 12:00:10.
void PlayBackForm::OnPlayTagTime(N_TIME_T time, int before)
{
    if (!ValidSelPane())
        return;
    N_TIME_T start = CCommonUtil::IsPlayForward(m_nCurSpeed) ? time - before : time + before;
    // Near midnight the lead could reach into the neighbouring day, so the start is held within
    // the tag's own day.
    start = KeepInDay(time, start);
    if (m_bSync) {
        ui->oSearchResult->OnPlayRecord(start, RECORD_SRC_CENTER);
        return;
    }
    VideoPlaybackMgr* mgr = Mgr(SelPane());
    mgr->SetSync(false);
    mgr->PlayAtTime(start, RECORD_SRC_CENTER, m_nCurSpeed);
}

void PlayBackForm::OnPlayWndRecord(int pane)
{
    // The pane has to be selected first, because outside sync OnPausePlay acts on the selection.
    ui->oVideoPlay->SetSelPane(pane);
    OnPausePlay(true);
}

// play is true to run and false to pause, the reverse of the argument PausePlay takes. Under sync
// the shared flag, the timeline and the panes holding a recording are switched together.
void PlayBackForm::OnPausePlay(bool play)
{
    if (m_bSync) {
        m_bSyncPaused = !play;
        ui->oSearchResult->SetSyncPaused(!play);
        for (int i = 0; i < m_panes.size(); ++i) {
            if (PausablePlayType(PlayType(i)))
                Mgr(i)->PausePlay(!play);
        }
    } else if (SelPane() >= 0 && SelPane() < m_panes.size()) {
        const int sel = SelPane();
        const int type = PlayType(sel);
        if (PausablePlayType(type)) {
            // ResumeAfterEnd runs only for an idle or live-requested pane, and a true result means
            // that it has handled the request.
            Mgr(sel)->PausePlay(!play);
        } else if ((type == VIDEO_PLAY_NONE || type == VIDEO_PLAY_LIVE_REQUESTED) && !Mgr(sel)->ResumeAfterEnd()) {
            // Playback that reached the present plays on from there (above); otherwise
            // from the ruler's left edge.
            const N_TIME_T time = ui->oSearchResult->GetStartTime();
            // src starts as the pane's present source, and the overload taking a date can replace
            // it with one suited to the day being opened.
            uint src = Mgr(sel)->GetPlaySrc();
            Mgr(sel)->GetPlaySrc(QDateTime::fromSecsSinceEpoch(time).date(), src);
            OnPlayRecord(time, static_cast<RECORD_SRC_E>(src));
        }
    }
    RefreshPlayCtrl();
}

void PlayBackForm::OnChangeSpeed(PLAYBACK_SPEED_E speed)
{
    if (m_bSync) {
        for (int i = 0; i < m_panes.size(); ++i) {
            if (PausablePlayType(PlayType(i)))
                Mgr(i)->SetPlaySpeed(speed);
        }
    } else if (SelPane() >= 0 && SelPane() < m_panes.size() && PausablePlayType(PlayType(SelPane()))) {
        Mgr(SelPane())->SetPlaySpeed(speed);
    }
    // The speed is stored even when no pane is playing, because later sync and tag playback start
    // with m_nCurSpeed.
    m_nCurSpeed = speed;
    ui->oSearchResult->SetSyncSpeed(speed);
}

// Stepping needs VIDEO_PLAY_RECORD_INSTANT, a narrower condition than PausablePlayType; in other
// states just the controls are refreshed.
void PlayBackForm::OnStepBack()
{
    const int sel = SelPane();
    if (sel >= 0 && sel < m_panes.size() && PlayType(sel) == VIDEO_PLAY_RECORD_INSTANT)
        m_panes[sel]->StepBack();
    RefreshPlayCtrl();
}

void PlayBackForm::OnStepForward()
{
    const int sel = SelPane();
    if (sel >= 0 && sel < m_panes.size() && PlayType(sel) == VIDEO_PLAY_RECORD_INSTANT)
        m_panes[sel]->StepForward();
    RefreshPlayCtrl();
}

// Stops the pictures but keeps the record lists and does not close the managers' playback, unlike
// OnCloseAll. Under sync the whole group stops and the common time returns to 0.
void PlayBackForm::OnStop()
{
    if (m_bSync) {
        m_bSyncPaused = true;
        ui->oSearchResult->SetSyncPaused(true);
        ui->oSearchResult->SetSyncTime(0);
        for (VideoPlay* pane : m_panes)
            pane->StopPlay();
    } else if (VideoPlay* pane = ui->oVideoPlay->GetSelPlay()) {
        pane->StopPlay();
    }
    RefreshPlayCtrl();
}

// Resets panes and lists before a new list search or view. The sync clock is halted first, then
// each pane is stopped before its manager's playback is closed, and the lists are emptied at the
// end.
void PlayBackForm::OnCloseAll()
{
    if (m_bSync) {
        m_bSyncPaused = true;
        ui->oSearchResult->SetSyncPaused(true);
        ui->oSearchResult->SetSyncTime(0);
    }
    for (VideoPlay* pane : m_panes) {
        pane->StopPlay();
        pane->GetPlaybackMgr()->ClosePlayback();
    }
    ClearRecordData();
}

void PlayBackForm::ClearRecordData()
{
    ui->oRightPanel->FileView()->ClearRecords();
    ui->oRightPanel->TagView()->ClearTags();
    ui->oRightPanel->LockFile()->ClearLocks();
    ui->oSearchResult->Clear();
    UI_LOG(3, "PlayBackForm::ClearRecordData");
}

// ---- synchronised playback ----

void PlayBackForm::OnSyncPlay(bool sync)
{
    if (sync) {
        for (VideoPlay* pane : m_panes)
            pane->StopPlay();
        m_bSyncPaused = true;
        ui->oSearchResult->SetPlaySource(RECORD_SRC_DEVICE);
        ui->oSearchResult->nSyncSource = RECORD_SRC_DEVICE;
    } else {
        for (int i = 0; i < m_panes.size(); ++i) {
            if (PausablePlayType(PlayType(i)))
                Mgr(i)->PausePlay(false);
        }
        ui->oSearchResult->SetSyncPaused(true);
    }
    // The flag must change before RefreshPlayCtrl, which picks the shared or the pane's own status
    // by it.
    m_bSync = sync;
    ui->oSearchResult->SetSyncMode(sync);
    RefreshPlayCtrl();
}

void PlayBackForm::OnPlaySyncRecord(N_TIME_T time, RECORD_SRC_E source)
{
    m_bSyncPaused = false;
    // Only panes visible in the current layout take part; qMin guards against a layout with more
    // windows than panes. With four windows and nine panes, panes 0 to 3 are started.
    const int count = qMin(CCommonUtil::GetWndCountByViewLayout(ui->oVideoPlay->GetCurLayout()), m_panes.size());
    for (int i = 0; i < count; ++i) {
        VideoPlaybackMgr* mgr = Mgr(i);
        mgr->SetSync(true);
        mgr->PlayAtTime(time, source, m_nCurSpeed);
    }
    RefreshPlayCtrl();
    ui->oRightPanel->FileView()->SetPlayTime(int(time));
}

// Passes the common time and the threshold to the visible panes, whose managers do the adjusting.
// A call that comes after sync has been left is ignored, since it would put the panes back into
// sync.
void PlayBackForm::OnSyncPlayTime(RECORD_SRC_E source, N_TIME_T standardTime, N_TIME_T threshold)
{
    if (!m_bSync)
        return;
    const int count = qMin(CCommonUtil::GetWndCountByViewLayout(ui->oVideoPlay->GetCurLayout()), m_panes.size());
    for (int i = 0; i < count; ++i) {
        VideoPlaybackMgr* mgr = Mgr(i);
        mgr->SetSync(true);
        mgr->SyncPlayTime(source, standardTime, threshold, m_nCurSpeed);
    }
    ui->oRightPanel->FileView()->SetPlayTime(int(standardTime));
}

// ---- play time ----

void PlayBackForm::OnGetPlayTime()
{
    if (m_nPlaybackType == PLAYBACK_TYPE_EVENT)
        return;
    if (VideoPlay* pane = ui->oVideoPlay->GetSelPlay())
        pane->GetPlaybackMgr()->RequestPlayTime();
}

// The timeline and the file list show one position, so times reported by panes other than the
// selected one are dropped.
void PlayBackForm::OnSetPlayPos(N_TIME_T time, int pane)
{
    if (pane != SelPane())
        return;
    ui->oSearchResult->SetPlayTime(time);
    ui->oRightPanel->FileView()->SetPlayTime(int(time));
}

// ---- results ----

void PlayBackForm::OnRefreshRecord(QDate& date, QMap<RECORD_SRC_E, RECORD_LIST>* records, int pane)
{
    // Done before the filters, because an answer for a pane that is not selected can still change
    // which channels are playing.
    RefreshPlayingChannels();
    if (pane != SelPane() || !records)
        return;
    if (!ValidSelPane())
        return;
    // An answer for a day the user has since left is dropped. Event mode is exempt, as its records
    // are not tied to m_oCurDate.
    if (m_nPlaybackType != PLAYBACK_TYPE_EVENT && date != m_oCurDate)
        return;
    VideoPlaybackMgr* mgr = Mgr(pane);
    ui->oSearchResult->SetRecords(mgr->GetChnId(), date, records, mgr->GetRecordType(), int(mgr->GetCutBegin()));
    ui->oRightPanel->FileView()->SetDayRecords(mgr->GetChnId(), date, records);
    RefreshPlayCtrl();
}

// Local results carry no split by source, so each channel's list is filed under RECORD_SRC_LOCAL
// to fit the map the file view expects.
void PlayBackForm::OnRefreshRecord(std::map<CHN_ID, RECORD_LIST>& records)
{
    ChannelRecordMap map;
    for (const auto& chn : records)
        map[chn.first][RECORD_SRC_LOCAL] = chn.second;
    ui->oRightPanel->FileView()->SetRecordMap(map);
    RefreshPlayCtrl();
}

void PlayBackForm::OnRefreshAlarmRec(QMap<CHN_ID, QMap<RECORD_SRC_E, RECORD_LIST>>* records)
{
    // A null result leaves the list as it was; the controls are refreshed either way.
    if (records)
        ui->oRightPanel->FileView()->SetRecordMap(*records);
    RefreshPlayCtrl();
}

void PlayBackForm::OnRefreshPicture(std::map<CHN_ID, SNAP_LIST>& pictures)
{
    ui->oRightPanel->PictureView()->SetPictures(pictures);
    // The picture panel is handed a separate map, so changes it makes to that map do not reach the
    // caller's.
    std::map<CHN_ID, SNAP_LIST> copy = pictures;
    ui->oPicturePanel->SetPictures(copy);
}

void PlayBackForm::OnRefreshRecordTag(QDate date, RECORDTAG_LIST& tags, int pane)
{
    if (pane != SelPane() || !ValidSelPane())
        return;
    if (m_nPlaybackType != PLAYBACK_TYPE_EVENT && date != m_oCurDate)
        return;
    VideoPlaybackMgr* mgr = Mgr(pane);
    ui->oRightPanel->TagView()->SetTags(mgr->GetChnId(), date, tags, int(mgr->GetPlaySrc()));
    ui->oSearchResult->SetTags(mgr->GetChnId(), date, tags);
}

void PlayBackForm::OnFinshRecPlay(RECORD_SRC_E source, int pane)
{
    if (pane != SelPane())
        return;
    ui->oSearchResult->SetPlaySource(source);
    ui->oRightPanel->SetPlaySource(source);
    RefreshPlayCtrl();
}

// Source 0 stands for no source here, as in RefreshSelPaneResult when no pane is valid.
void PlayBackForm::OnFinishClosePlayBack()
{
    ui->oSearchResult->SetPlaySource(static_cast<RECORD_SRC_E>(0));
    ui->oRightPanel->SetPlaySource(0);
}

// Shows the start of a clip being cut in the selected pane. For another pane nothing is stored
// here; RefreshSelPaneResult reads that pane's GetCutBegin once it is selected.
void PlayBackForm::OnSetDowStartTime(N_TIME_T time, int pane)
{
    if (pane == SelPane())
        ui->oSearchResult->nClipStartTime = int(time);
}

void PlayBackForm::OnSetDowEndTime(int pane)
{
    if (pane == SelPane())
        ui->oSearchResult->nClipStartTime = -1;
}

// ---- motion-search area ----

void PlayBackForm::OnDrawSmartArea(bool on)
{
    if (VideoPlay* pane = Pane(0))
        pane->SetSmartAreaDrawing(on);
}

void PlayBackForm::OnClearOrFullScreenDraw(bool all)
{
    // The grid changes only while drawing is enabled: 1 marks all areas and 0 clears them. The
    // next smart search then reads it through GetMacroBlock.
    if (m_pSmartSearch->IsDrawEnabled())
        m_pSmartSearch->SetAllAreas(all ? 1 : 0);
}
