// Clips, downloads, the motion-search request and the recording-day calendars.
#include "playback_form.h"

#include "custom_calendar.h"
#include "log_util.h"
#include "playback_file_view.h"
#include "playback_lock_file.h"
#include "playback_right_panel.h"
#include "playback_tag_view.h"
#include "playback_timeline_form.h"
#include "pop_info.h"
#include "record_download.h"
#include "svc_common_util.h"
#include "svc_manager.h"
#include "ui_playback_form.h"
#include "video_play.h"
#include "video_playback_mgr.h"

namespace {

// Bit mask tested against a channel's uCapability: a capability of 0x6 passes, 0x3 does not.
const unsigned kDownloadRight = 0x4;

} // namespace

// A channel whose info cannot be fetched counts as having no right. The download handlers and the
// collectors below share this test, so changing it alters both who gets the dialog and what the
// dialog lists.
bool PlayBackForm::HasDownloadRight(CHN_ID chn)
{
    CChannelBean bean;
    if (CServiceManager::GetInstance()->GetChnInfo(chn, bean) != 0)
        return false;
    return (bean.uCapability & kDownloadRight) != 0;
}

void PlayBackForm::OnRecordDownload()
{
    if (!ValidSelPane())
        return;
    // With -1 there is no current channel to test, and the decision is left to OnDownloadRecrod,
    // which tests the selected pane's own channel.
    if (m_lCurChn != -1 && !HasDownloadRight(m_lCurChn)) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(1, tr("You do not have permission for this operation.")));
        return;
    }
    int begin = 0;
    int end = 0;
    CCommonUtil::GetDayBeginEndTime(Mgr(SelPane())->GetDate(), begin, end);
    OnDownloadRecrod(begin, end);
}

void PlayBackForm::OnDownloadRecrod(N_TIME_T lBegin, N_TIME_T lEnd)
{
    // A pane asks for itself too: the selected pane and its channel's right are checked
    // before anything is handed out.
    if (!ValidSelPane())
        return;
    const CHN_ID chn = Mgr(SelPane())->GetChnId();
    if (!HasDownloadRight(chn)) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(1, tr("You do not have permission for this operation.")));
        return;
    }
    QMap<CHN_ID, QMap<RECORD_SRC_E, RECORD_LIST>> records;
    CollectDownloadRecords(records);
    CRecordBean clip;
    FillClipRecord(clip, lBegin, lEnd);
    std::map<CHN_ID, RECORDTAG_LIST> tags;
    CollectDownloadTags(tags);
    std::map<CHN_ID, RECORDLOCK_LIST> locks;
    CollectDownloadLocks(locks);
    RecordDownload dialog(records, clip, tags, locks, m_nPlaybackType, this);
    dialog.exec();
}

// Takes the file list's records and removes channels without the right. The loop advances by hand
// because erase() already returns the next entry; a ++ in the for header would step over one after
// each removal.
void PlayBackForm::CollectDownloadRecords(QMap<CHN_ID, QMap<RECORD_SRC_E, RECORD_LIST>>& out) const
{
    ui->oRightPanel->FileView()->GetRecordMap(out);
    for (auto it = out.begin(); it != out.end();) {
        if (HasDownloadRight(it.key()))
            ++it;
        else
            it = out.erase(it);
    }
}

// Channels with no tags are dropped too, and testing that first saves a channel lookup for them.
void PlayBackForm::CollectDownloadTags(std::map<CHN_ID, RECORDTAG_LIST>& out) const
{
    ui->oRightPanel->TagView()->GetTags(out);
    for (auto it = out.begin(); it != out.end();) {
        if (!it->second.empty() && HasDownloadRight(it->first))
            ++it;
        else
            it = out.erase(it);
    }
}

void PlayBackForm::CollectDownloadLocks(std::map<CHN_ID, RECORDLOCK_LIST>& out) const
{
    ui->oRightPanel->LockFile()->GetLockMap(out);
    for (auto it = out.begin(); it != out.end();) {
        if (!it->second.empty() && HasDownloadRight(it->first))
            ++it;
        else
            it = out.erase(it);
    }
}

// Reads the selected pane without checking it, so the caller must have passed ValidSelPane first,
// as OnDownloadRecrod does.
void PlayBackForm::FillClipRecord(CRecordBean& clip, N_TIME_T lBegin, N_TIME_T lEnd) const
{
    VideoPlaybackMgr* mgr = Mgr(SelPane());
    clip.lChnId = mgr->GetChnId();
    clip.nBegin = lBegin;
    clip.nEnd = lEnd;
    clip.nSource = int(mgr->GetPlaySrc());
    clip.nType = mgr->GetRecordType();
}

void PlayBackForm::OnRecordCut(bool bCutting, int nId)
{
    if (nId < 0 || nId >= kPanes || nId >= m_panes.size()) {
        UI_LOG(3, QString("Invalid pane [%1]").arg(nId));
        return;
    }
    int time = 0;
    // In sync mode the cut is taken at the timeline's play marker, shared by the panes; otherwise
    // the pane gets 0 and no marker is read.
    if (m_bSync)
        ui->oSearchResult->GetPlayMarker(&time);
    Mgr(nId)->RecordCut(bCutting, false, m_bSync, m_bSync ? time : 0);
}

void PlayBackForm::OnSmartRecordSearch(bool bSmartOnly)
{
    SmartRecordSearch(bSmartOnly, ui->oSearchResult->nPlaySource);
}

// Requester 0 marks the form's own calendar, and OnRefreshDailyRecResult uses the number to route
// the answer back. The query covers the channels in m_lstSelChn.
void PlayBackForm::OnCalendarCurrentPageChanged(int year, int month)
{
    CRecMonthInfo info;
    for (CHN_ID chn : m_lstSelChn)
        info.lstChn.push_back(chn);
    info.nYear = year;
    info.nMonth = month;
    info.nRequester = 0;
    QueryDailyStatus(info);
}

// Requester 1 marks the timeline's pop-up calendar, which asks about the selected pane's channel
// alone.
void PlayBackForm::OnPopCalendarDailyRec(QDate date)
{
    if (!ValidSelPane(4))
        return;
    CRecMonthInfo info;
    info.nRequester = 1;
    info.nYear = date.year();
    info.nMonth = date.month();
    const CHN_ID chn = Mgr(SelPane())->GetChnId();
    if (chn <= 0)
        return;
    info.lstChn.push_back(chn);
    QueryDailyStatus(info);
}

// Pane 0's manager sends the query whichever pane is selected. Normal mode also asks the backup
// source; playback types other than normal and smart send nothing.
void PlayBackForm::QueryDailyStatus(CRecMonthInfo& info)
{
    VideoPlaybackMgr* mgr = Mgr(0);
    if (!mgr)
        return;
    if (m_nPlaybackType == PLAYBACK_TYPE_SMART)
        mgr->SearchDailyStatus(RECORD_SRC_CENTER | RECORD_SRC_DEVICE, info);
    else if (m_nPlaybackType == PLAYBACK_TYPE_NORMAL)
        mgr->SearchDailyStatus(RECORD_SRC_CENTER | RECORD_SRC_DEVICE | RECORD_SRC_BACKUP, info);
}

void PlayBackForm::OnRefreshDailyRecResult(CRecMonthResult& oMonthRecResult)
{
    if (oMonthRecResult.nRequester == 1) {
        // The pop-up calendar may not exist when the answer arrives, in which case the answer is
        // dropped.
        if (CustomCalendar* pop = ui->oSearchResult->pCalendar)
            pop->SetRecordMonth(oMonthRecResult);
    } else if (oMonthRecResult.nRequester == 0) {
        ui->oCalendar->SetRecordMonth(oMonthRecResult);
    }
}
