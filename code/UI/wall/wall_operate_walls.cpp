// The walls of the operation tab: loading, adding, editing, deleting and switching.
#include <QTabWidget>

#include "client_codes.h"
#include "log_util.h"
#include "my_messag_box.h"
#include "pop_info.h"
#include "ui_wall_operate_form.h"
#include "video_ptz.h"
#include "wall_add_wall_btn.h"
#include "wall_config_dlg.h"
#include "wall_ctrl_panel.h"
#include "wall_operate_form.h"
#include "wall_patrol_progress.h"
#include "wall_video_wall.h"

// Rebuilds the canvas and the button list from the service. The buttons have to go along with the
// canvas walls: AddWall returns early for an id still in m_mapWallBtns, so a leftover entry would
// keep a reloaded wall off the canvas.
void WallOperateForm::RefreshWalls()
{
    HidePtz();
    ui->oWallArea->ClearWalls();
    OnClearWalls();
    std::list<CVideoWallInfo> lstWall;
    const int rc = Svc()->VideoWallGetList(lstWall);
    if (rc != 0)
        ShowFailure(rc);
    else
        for (CVideoWallInfo& oWall : lstWall)
            AddWall(oWall, true);
    RefreshLayout();
}

// Puts one wall on the canvas and gives it a button. m_mapWallBtns is the guard against
// duplicates: when OnWallAdded has already added a wall and OnWallChanged later reports the same
// id, the second call does nothing.
void WallOperateForm::AddWall(CVideoWallInfo& oWall, bool bQuery)
{
    if (m_mapWallBtns.contains(oWall.lWallId))
        return;
    ui->oWallArea->AddWall(oWall, m_bOperateRight);
    auto* pBtn = new WallAddWallBtn(oWall, m_bConfigRight, this);
    // Drawn selected only as the wall the canvas shows (the first one added becomes it).
    const WallVideoWall* pCur = ui->oWallArea->GetCurWall();
    const bool bCurrent = !pCur || pCur->GetWallId() == oWall.lWallId;
    pBtn->setStyleSheet(QLatin1String(bCurrent ? WallAddWallBtn::kCurrentStyle : WallAddWallBtn::kNormalStyle));
    connect(pBtn, &WallAddWallBtn::sig_EditWall, this, &WallOperateForm::OnEditWall);
    connect(pBtn, &WallAddWallBtn::sig_DelWall, this, &WallOperateForm::OnDelWall);
    connect(pBtn, &WallAddWallBtn::sig_SelWall, this, QOverload<CVideoWallInfo>::of(&WallOperateForm::OnSwitchWall));
    m_mapWallBtns.insert(oWall.lWallId, pBtn);
    ui->oMenuPanel->AddWallBtn(pBtn);
    // The status asked for is that of m_lCurWallId, not of the wall just added.
    if (bQuery && ui->oWallArea->GetCurWall())
        QueryPatrolStatus(m_lCurWallId);
}

void WallOperateForm::QueryPatrolStatus(WALL_ID lWallId)
{
    int nRunning = 0;
    // Anything but playing shows the paused look; 255 lies outside the enumeration.
    tagPatrolStatus eStatus = PATROL_STATUS_NONE;
    // The return code is not used. nRunning starts at 0, so a call that leaves it untouched is
    // shown as no patrol running.
    Svc()->GetPatrolStatus(lWallId, nRunning, eStatus);
    SetPatrolStatus(nRunning != 0, int(eStatus));
}

void WallOperateForm::OnClearWalls()
{
    for (WallAddWallBtn* pBtn : qAsConst(m_mapWallBtns)) {
        // The panel lets go of the button before it is deleted, so its layout holds no pointer to
        // a dead widget.
        ui->oMenuPanel->RemoveWidget(pBtn);
        delete pBtn;
    }
    m_mapWallBtns.clear();
    ui->oMenuPanel->ClearWallBtns();
}

void WallOperateForm::OnAddWallDC()
{
    AddWallOfType(VIDEO_WALL_DC);
}

void WallOperateForm::OnAddWallPZ()
{
    AddWallOfType(VIDEO_WALL_PZ);
}

void WallOperateForm::OnAddWallCard()
{
    AddWallOfType(VIDEO_WALL_CARD);
}

// Both limits are tested before the dialog opens. A card wall has to pass the two of them: the
// total on the canvas and the card count kept by the service.
void WallOperateForm::AddWallOfType(int nWallType)
{
    if (ui->oWallArea->GetWallCount() >= kMaxWalls) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(1, tr("No more video walls allowed.")));
        return;
    }
    if (nWallType == VIDEO_WALL_CARD && Svc()->GetCardVideoWallCount() >= kMaxCardWalls) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(1, tr("No more decoding card video walls allowed.")));
        return;
    }
    WallConfigDlg dlg(nWallType, 0, -1, this);
    if (dlg.exec() == QDialog::Accepted)
        OnWallAdded(dlg.GetWallInfo());
}

void WallOperateForm::OnWallAdded(CVideoWallInfo oWall)
{
    // The wall must be on the canvas before SetCurWall can pick it by id.
    AddWall(oWall, false);
    RefreshLayout();
    ui->oWallArea->SetCurWall(oWall.lWallId);
    HidePtz();
}

void WallOperateForm::OnEditWall(WALL_ID lWallId)
{
    WallVideoWall* pWall = ui->oWallArea->GetWall(lWallId);
    if (!pWall)
        return;
    if (MyMessagBox::ShowMessage(0,
            tr("When the video wall is modified, all current settings of the video wall will be lost. Click OK to "
               "continue, or click Cancel to return."))
        != QDialog::Accepted)
        return;
    // The scene pointer travels as an integer, and a real wall id marks an edit; AddWallOfType
    // passes 0 and -1 instead.
    WallConfigDlg dlg(pWall->GetWallInfo().nWallType, reinterpret_cast<qint64>(pWall->GetScene()), lWallId, this);
    dlg.exec();
}

void WallOperateForm::OnDelWall(WALL_ID lWallId)
{
    std::list<CBatchTaskResult> lstItem(1);
    lstItem.front().lId = lWallId;
    const int rc = Svc()->VideoWallDelWall(lstItem);
    if (rc != 0) {
        ShowFailure(rc);
        if (m_nSeqRunning && lWallId == m_lCurWallId)
            ReleasePatrolLock();
        return;
    }
    PopInfo::GetInstance()->ShowBatchResult(lstItem, false);
}

// Brings the display in line with a change to a wall: nOp 0 adds, 1 removes, 2 updates, and other
// values are ignored. For 0 and 2 the record is read again from the service, and a failed read
// leaves the display as it was.
void WallOperateForm::OnWallChanged(WALL_ID lWallId, int nOp)
{
    CVideoWallInfo oWall;
    switch (nOp) {
    case 0:
        if (Svc()->VideoWallGetWall(lWallId, oWall) != 0)
            return;
        AddWall(oWall, false);
        RefreshLayout();
        break;
    case 1:
        OnDelWallBtn(lWallId);
        ui->oWallArea->DelWall(lWallId);
        RefreshLayout();
        break;
    case 2: {
        if (Svc()->VideoWallGetWall(lWallId, oWall) != 0)
            return;
        ui->oWallArea->UpdateWall(oWall);
        OnEditWallBtn(oWall);
        // Fetched after UpdateWall, so the control panel gets the scene the canvas holds once the
        // update is done.
        WallVideoWall* pCur = ui->oWallArea->GetCurWall();
        if (pCur && pCur->GetWallId() == lWallId)
            ui->oCtrlPanel->SetWallScene(pCur->GetScene());
        break;
    }
    default:
        break;
    }
}

void WallOperateForm::OnEditWallBtn(CVideoWallInfo oWall)
{
    WallAddWallBtn* pBtn = m_mapWallBtns.value(oWall.lWallId);
    if (!pBtn)
        return;
    pBtn->OnEditWallInfo(oWall);
    ui->oMenuPanel->RefreshWallBtns();
}

void WallOperateForm::OnDelWallBtn(WALL_ID lWallId)
{
    WallAddWallBtn* pBtn = m_mapWallBtns.value(lWallId);
    if (!pBtn)
        return;
    ui->oMenuPanel->RemoveWallBtn(pBtn);
    pBtn->hide();
    m_mapWallBtns.remove(lWallId);
    // Deferred deletion keeps the button alive until control is back in the event loop, so a
    // handler of its own that is still on the stack can finish. Until then hide() keeps it out of
    // sight.
    pBtn->deleteLater();
}

// Reads the current wall from the canvas and passes it to the other panels. With no wall the scene
// panel gets -1 and the function stops there.
void WallOperateForm::OnSwitchWall()
{
    WallVideoWall* pWall = ui->oWallArea->GetCurWall();
    if (!pWall) {
        ui->oScene->SetWall(-1);
        return;
    }
    m_lCurWallId = pWall->GetWallId();
    ui->oScene->SetWall(m_lCurWallId);
    ui->oCtrlPanel->SetWallScene(pWall->GetScene());
    ui->oMenuPanel->SetCurWallId(m_lCurWallId);
    if (WallScene* pScene = pWall->GetScene()) {
        pScene->ClearSelection();
        QueryPatrolStatus(m_lCurWallId);
    }
    // All buttons are restyled, which also takes the highlight off the wall shown before.
    for (auto it = m_mapWallBtns.cbegin(); it != m_mapWallBtns.cend(); ++it)
        it.value()->setStyleSheet(
            QLatin1String(it.key() == m_lCurWallId ? WallAddWallBtn::kCurrentStyle : WallAddWallBtn::kNormalStyle));
    ui->oLocalchn->LoadWall(m_lCurWallId);
}

// Answers a button's sig_SelWall by telling the canvas which wall to show; the panel updates are
// in the overload without arguments.
void WallOperateForm::OnSwitchWall(CVideoWallInfo oWall)
{
    ui->oWallArea->SetCurWall(oWall.lWallId);
    HidePtz();
}

void WallOperateForm::OnRefreshCtrlpanel(WALL_ID lWallId)
{
    WallVideoWall* pWall = ui->oWallArea->GetCurWall();
    // A wall that is not on show is skipped, since the control panel displays the current wall's
    // scene.
    if (pWall && pWall->GetWallId() == lWallId)
        ui->oCtrlPanel->SetWallScene(pWall->GetScene());
}
