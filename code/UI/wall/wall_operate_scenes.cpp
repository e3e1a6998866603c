// Scene commands and the wall patrol of the operation tab.
#include <QTimer>

#include "client_codes.h"
#include "log_util.h"
#include "pop_info.h"
#include "ui_wall_operate_form.h"
#include "wall_add_wall_btn.h"
#include "wall_ctrl_panel.h"
#include "wall_operate_form.h"
#include "wall_pane.h"
#include "wall_patrol_progress.h"
#include "wall_split_dlg.h"
#include "wall_video_wall.h"

namespace {

// Result of a scene switch that had no wall.
const int kSwitchNoWall = 2;

} // namespace

// Keeps the bare wall pointer and reads the wall id only when the task runs, so the wall must
// still exist then.
SwitchSceneThread::SwitchSceneThread(COMMON_ID lSceneId, WallVideoWall* pWall)
    : m_lSceneId(lSceneId), m_pWall(pWall) { }

// Runs off the GUI thread and must not touch widgets. Its return value reaches OnTaskFinished,
// where 0 means success and other values are shown as a failure.
int SwitchSceneThread::RunTask()
{
    if (!m_pWall)
        return kSwitchNoWall;
    return Svc()->VideoWallEnableScene(m_pWall->GetWallId(), m_lSceneId);
}

// Both texts are optional: a null text makes that miss silent, otherwise it is logged. Callers get
// null for a missing wall as well as a missing scene and must check for it.
WallScene* WallOperateForm::CurScene(const char* szNoWall, const char* szNoScene) const
{
    WallVideoWall* pWall = ui->oWallArea->GetCurWall();
    if (!pWall) {
        if (szNoWall)
            UI_LOG(4, "%s", szNoWall);
        return nullptr;
    }
    WallScene* pScene = pWall->GetScene();
    if (!pScene && szNoScene)
        UI_LOG(4, "%s", szNoScene);
    return pScene;
}

void WallOperateForm::OnSaveScene()
{
    if (WallVideoWall* pWall = ui->oWallArea->GetCurWall())
        pWall->SaveScene();
    else
        UI_LOG(4, "pCurWall is null");
}

void WallOperateForm::OnAddScene(COMMON_ID lCount)
{
    if (WallVideoWall* pWall = ui->oWallArea->GetCurWall())
        pWall->AddScene(int(lCount));
    else
        UI_LOG(4, "pCurWall is null");
}

void WallOperateForm::OnEditScene(COMMON_ID lSceneId)
{
    if (WallVideoWall* pWall = ui->oWallArea->GetCurWall())
        pWall->EditScene(lSceneId);
    else
        UI_LOG(4, "pCurWall is null");
}

void WallOperateForm::OnDelScene(COMMON_ID lSceneId)
{
    if (WallVideoWall* pWall = ui->oWallArea->GetCurWall())
        pWall->DelScene(lSceneId);
    else
        UI_LOG(4, "pCurWall is null");
}

void WallOperateForm::OnSwitchscene(COMMON_ID lSceneId)
{
    WallVideoWall* pWall = ui->oWallArea->GetCurWall();
    if (!pWall) {
        UI_LOG(4, "pWall is null");
        return;
    }
    // The switch only starts here. The display changes in OnTaskFinished, once the service has
    // answered.
    StartTask(new SwitchSceneThread(lSceneId, pWall));
}

void WallOperateForm::OnTaskFinished(int nResult, TaskThread*)
{
    // The thread is not looked at, so any task of this form that ends with 0 reloads the current
    // scene.
    if (nResult == 0)
        ReloadCurScene();
    else
        ShowFailure(nResult);
}

void WallOperateForm::ReloadCurScene()
{
    WallScene* pScene = CurScene("pWall is null", "pScene is null");
    if (!pScene)
        return;
    // The order matters: the scene is loaded first, then given to the control panel, and the
    // selected pane is looked up last, so that it comes from the loaded scene.
    pScene->LoadCurScene();
    ui->oCtrlPanel->SetWallScene(pScene);
    SetCurPane();
}

void WallOperateForm::OnSplitJoint()
{
    WallScene* pScene = CurScene(nullptr, "pScene is null");
    if (!pScene)
        return;
    // A separate copy is made for the dialog. After it is accepted the scene is loaded again
    // instead of being taken from this copy.
    CVideoWallScene oScene = pScene->GetScene();
    WallSplitDlg dlg(oScene, 1, this);
    if (dlg.exec() != 1)
        return;
    pScene->LoadCurScene();
    ui->oCtrlPanel->SetWallScene(pScene);
    SetCurPane();
}

void WallOperateForm::OnSortByPos()
{
    if (WallScene* pScene = CurScene(nullptr, "pScene is null"))
        pScene->SortWndByPos();
}

void WallOperateForm::OnSceneChanged(WALL_ID lWallId, int nOp)
{
    // Other operations leave both the displayed scene and the patrol state alone.
    if (nOp != 2)
        return;
    ui->oWallArea->OnSceneChanged(lWallId);
    WallVideoWall* pWall = ui->oWallArea->GetCurWall();
    // Every wall's event goes to the wall area, but the patrol lock and progress display belong to
    // the current wall, so only that one is queried.
    if (lWallId == m_lCurWallId && pWall && pWall->GetScene())
        QueryPatrolStatus(lWallId);
}

void WallOperateForm::OnPlayPatrol(COMMON_ID lSeqId)
{
    if (WallPane* pPane = ui->oWallArea->GetSelPane(false))
        pPane->PlayPatrol(lSeqId);
}

void WallOperateForm::OnPatrolToSelScreen()
{
    COMMON_ID lSeqId = -1;
    // Unlike OnPlayPatrol, which gets its sequence from the signal, this reads the panel's
    // selection and tells the user when no window is selected.
    if (!ui->oPatrol->GetSelectedPatrol(lSeqId, true))
        return;
    if (WallPane* pPane = ui->oWallArea->GetSelPane(false))
        pPane->PlayPatrol(lSeqId);
    else
        PopInfo::GetInstance()->ShowMsg(PopMsg(0, tr("Please select a window.")));
}

void WallOperateForm::OnPatrolToWall()
{
    COMMON_ID lSeqId = -1;
    if (!ui->oPatrol->GetSelectedPatrol(lSeqId, true))
        return;
    if (!ui->oWallArea->GetCurWall())
        return;
    WallScene* pScene = CurScene(nullptr, "pScene is null");
    if (!pScene)
        return;
    if (pScene->IsSceneEmpty()) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(0, tr("Please open window(s) first.")));
        return;
    }
    // The scene must accept the patrol state before the page is locked; if it refuses, the page
    // stays as it was.
    if (!pScene->SetWallPatrolStatus(true))
        return;
    ShowPatrolState(true);
    // Pausing stays disabled until StartWallPatrol has succeeded, since before that there is
    // nothing to pause.
    m_pPatrolProgress->SetPaused(true);
    m_pPatrolProgress->SetPauseDisabled(true);
    if (pScene->StartWallPatrol(lSeqId)) {
        m_pPatrolProgress->SetPaused(false);
        m_pPatrolProgress->SetPauseDisabled(false);
    }
}

void WallOperateForm::OnPausePatrol(bool bPause)
{
    if (WallScene* pScene = CurScene("pCurWall is null", "pScene is null"))
        pScene->PauseWallPatrol(bPause);
}

void WallOperateForm::OnStopPatrol()
{
    WallScene* pScene = CurScene("pCurWall is null", "pScene is null");
    // Evaluated left to right: the patrol is stopped first, then its status is cleared. If either
    // fails, the page stays locked and the progress display remains for another attempt.
    if (!pScene || !pScene->StopWallPatrol() || !pScene->SetWallPatrolStatus(false))
        return;
    QWidget* pTop = window();
    m_pStopWait->SetCoverWidget(pTop);
    // Covers the whole top-level window, not just this tab.
    m_pStopWait->setGeometry(0, 0, pTop->width(), pTop->height());
    m_pStopWait->show();
    m_pStopWait->raise();
    m_nStopShown = 1;
    ShowPatrolState(false);
    // With the form as context object, the call is dropped if the form is destroyed within the
    // 5000 ms.
    QTimer::singleShot(kStopWaitMs, this, &WallOperateForm::OnRefreshScreen);
}

void WallOperateForm::OnRefreshScreen()
{
    // SetPatrolStatus may have removed the cover before the timer fires; then there is nothing
    // left to do and the scene is not reloaded.
    if (!m_nStopShown)
        return;
    m_pStopWait->hide();
    m_nStopShown = 0;
    ReloadCurScene();
}

void WallOperateForm::SetPatrolStatus(bool bRunning, int nStatus)
{
    ShowPatrolState(bRunning);
    // A reported status ends the wait early; clearing the flag also turns the pending timer call
    // into a no-op.
    if (m_nStopShown) {
        m_pStopWait->hide();
        m_nStopShown = 0;
    }
    // Any status other than playing is shown as paused.
    m_pPatrolProgress->SetPaused(nStatus != PATROL_STATUS_PLAYING);
    m_pPatrolProgress->SetPauseDisabled(false);
}

void WallOperateForm::ShowPatrolState(bool bRunning)
{
    ui->oScene->setEnabled(!bRunning);
    ui->oLocalchn->setEnabled(!bRunning);
    ui->oScene->SetButtonsDisabled(bRunning);
    ui->btnSceneTitle->setEnabled(!bRunning);
    m_pPatrolProgress->setVisible(bRunning);
    // The lookup gives null when the current wall has no button, for instance while the id is
    // still -1.
    if (WallAddWallBtn* pBtn = m_mapWallBtns.value(m_lCurWallId))
        pBtn->SetEditVisible(!bRunning);
    m_nSeqRunning = bRunning ? 1 : 0;
}

// Undoes only the widget side of the lock. m_nSeqRunning and the wall button's edit controls keep
// their state; ShowPatrolState(false) resets those too.
void WallOperateForm::ReleasePatrolLock()
{
    m_pPatrolProgress->hide();
    ui->oScene->setEnabled(true);
    ui->oLocalchn->setEnabled(true);
    ui->oScene->SetButtonsDisabled(false);
    ui->btnSceneTitle->setEnabled(true);
}
