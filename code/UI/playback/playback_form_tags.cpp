// Recording tags and locked ranges of the playback page.
#include "playback_form.h"

#include "log_util.h"
#include "playback_custom_tag.h"
#include "playback_lock_detail.h"
#include "playback_lock_file.h"
#include "playback_right_panel.h"
#include "playback_tag_view.h"
#include "playback_timeline_form.h"
#include "ui_playback_form.h"
#include "video_play.h"
#include "video_playback_mgr.h"

namespace {

const char* const kQuickTagName = "TAG";

// A time the timeline does not fill in comes back as -1, which AddTagToPanes turns away because it
// takes times above 0 only.
int PlayMarker(PlayBackTimelineForm* timeline)
{
    int time = -1;
    timeline->GetPlayMarker(&time);
    return time;
}

} // namespace

bool PlayBackForm::CheckTagSource() const
{
    return ui->oSearchResult->nPlaySource == RECORD_SRC_CENTER;
}

// With m_bSync on, each pane whose play type is VIDEO_PLAY_RECORD_INSTANT gets the tag under its
// own channel and with the timeline's source. With it off, the selected pane alone gets it, with
// the source its own manager reports.
void PlayBackForm::AddTagToPanes(const QString& name, N_TIME_T time)
{
    if (time <= 0)
        return;
    CPlaybackTagInfo tag;
    tag.nTime = time;
    tag.strName = name.toStdString();
    if (m_bSync) {
        for (int i = 0; i < m_panes.size(); ++i) {
            if (PlayType(i) != VIDEO_PLAY_RECORD_INSTANT)
                continue;
            tag.lChnId = Mgr(i)->GetChnId();
            Mgr(i)->AddTag(tag, ui->oSearchResult->nPlaySource);
        }
        return;
    }
    if (!ValidSelPane())
        return;
    VideoPlaybackMgr* mgr = Mgr(SelPane());
    tag.lChnId = mgr->GetChnId();
    mgr->AddTag(tag, mgr->GetPlaySrc());
}

void PlayBackForm::OnQuickTag()
{
    if (ui->oSearchResult->nPlaySource != RECORD_SRC_CENTER) {
        UI_LOG(2, "Dev tag record not support");
        return;
    }
    AddTagToPanes(QString::fromLatin1(kQuickTagName), PlayMarker(ui->oSearchResult));
}

// The marker is read once, between OnPausePlay(false) and the modal dialog, so the dialog and the
// stored tag carry the same time however long the user types. OnPausePlay(true) stands outside the
// test on exec() so that cancelling reaches it too.
void PlayBackForm::OnDetailTag()
{
    if (ui->oSearchResult->nPlaySource != RECORD_SRC_CENTER) {
        UI_LOG(2, "Dev tag record not support");
        return;
    }
    OnPausePlay(false);
    const int time = PlayMarker(ui->oSearchResult);
    PlaybackCustomTag dialog(nullptr);
    dialog.SetInfo(QString(), time);
    if (dialog.exec() == 1)
        AddTagToPanes(dialog.GetName(), time);
    OnPausePlay(true);
}

void PlayBackForm::OnModifyOrDelTag(CPlaybackTagInfo& tag, bool del)
{
    if (!ValidSelPane())
        return;
    Mgr(SelPane())->ModifyOrDelTag(tag, del, false);
}

void PlayBackForm::OnFinishAddTag(CPlaybackTagInfo& oTagInfo, int nPaneId)
{
    if (nPaneId != SelPane())
        return;
    ui->oRightPanel->TagView()->SelectAddedTag(oTagInfo);
    ui->oRightPanel->SetTagChecked(true);
}

void PlayBackForm::OnLockRecord(bool pressed)
{
    if (!ValidSelPane())
        return;
    const N_TIME_T time = m_bSync ? PlayMarker(ui->oSearchResult) : -1;
    Mgr(SelPane())->RecordLock(pressed, false, m_bSync, time);
}

void PlayBackForm::OnSetRecordLockStartTime(N_TIME_T time, int pane)
{
    if (pane != SelPane())
        return;
    ui->oSearchResult->nLockStartTime = int(time);
    // Zero clears the end of an earlier range, which would otherwise stay paired with the new
    // start.
    ui->oSearchResult->nLockEndTime = 0;
    ui->oSearchResult->OnRepaint();
}

// strId is left unset, so SetLockInfo keeps the dialog editable. The user may change the times and
// remarks, so AddLock gets the dialog's m_lock and not the local one.
void PlayBackForm::OnSetRecordLock(N_TIME_T begin, N_TIME_T end)
{
    if (!ValidSelPane())
        return;
    VideoPlay* pane = m_panes[SelPane()];
    VideoPlaybackMgr* mgr = pane->GetPlaybackMgr();
    CPlaybackLockInfo lock;
    lock.lChnId = pane->GetPlayState().lChnId;
    lock.uSource = mgr->GetPlaySrc();
    lock.nBegin = begin;
    lock.nEnd = end;
    PlaybackLockDetail dialog(nullptr);
    dialog.SetLockInfo(&lock);
    if (dialog.exec() == 1)
        mgr->AddLock(dialog.m_lock);
}

void PlayBackForm::OnRefreshRecordLock(QDate date, RECORDLOCK_LIST& locks, int pane)
{
    if (pane != SelPane() || !ValidSelPane())
        return;
    // Locks of another day than m_oCurDate are dropped, for example when the date changed before
    // the answer came; for PLAYBACK_TYPE_EVENT the date is not compared.
    if (m_nPlaybackType != PLAYBACK_TYPE_EVENT && date != m_oCurDate)
        return;
    const CHN_ID chn = Mgr(pane)->GetChnId();
    ui->oRightPanel->LockFile()->SetLocks(chn, locks);
    ui->oSearchResult->SetLocks(chn, date, locks);
}

void PlayBackForm::OnFinishAddLock(CPlaybackLockInfo& lock, int pane)
{
    if (pane != SelPane())
        return;
    // SelectLock looks for an equal stored range, so the list must already hold the new lock;
    // otherwise it clears the selection.
    ui->oRightPanel->LockFile()->SelectLock(&lock);
    ui->oSearchResult->OnShowLock(&lock);
    ui->oRightPanel->SetLockChecked(true);
}

void PlayBackForm::OnShowLock(CPlaybackLockInfo* lock)
{
    if (!lock) {
        UI_LOG(4, "pLockInfo is null");
        return;
    }
    // The list may rebuild and free the range it handed over: keep a copy.
    CPlaybackLockInfo copy = *lock;
    ui->oRightPanel->LockFile()->SelectLock(&copy);
    ui->oSearchResult->OnShowLock(&copy);
}

void PlayBackForm::OnUnlockRecord(CPlaybackLockInfo* lock)
{
    if (!ValidSelPane())
        return;
    if (!lock) {
        UI_LOG(4, "pLockInfo is null");
        return;
    }
    // The row stays in place here; OnFinishDelLock takes it out of the list and the timeline.
    Mgr(SelPane())->DelLock(*lock);
}

void PlayBackForm::OnFinishDelLock(int pane, CPlaybackLockInfo& lock)
{
    if (pane != SelPane())
        return;
    // If lock refers to an entry of the list's own map, RemoveLock erases it, and the timeline
    // call after it would read a freed object.
    CPlaybackLockInfo copy = lock;
    ui->oRightPanel->LockFile()->RemoveLock(copy);
    ui->oSearchResult->OnDelLock(copy);
}
