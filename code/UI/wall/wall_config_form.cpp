/*
 * Keeps three views of each PZ wall in step: a button in the bar, a grid tab and a power control
 * tab. A full rebuild or an event from outside leads to AddWall, UpdateWall or RemoveWall, which
 * change the three together. Every selection ends in OnSwitchWall, whether it starts at a button,
 * in the overflow list or in UpdateCurWall. m_mapWallBtns tells which walls are known, and a wall
 * missing from it cannot be selected.
 */
#include "wall_config_form.h"

#include <QCoreApplication>
#include <QThread>

#include "client_codes.h"
#include "pop_info.h"
#include "ui_wall_config_form.h"
#include "wall_add_wall_btn.h"
#include "wall_contral.h"
#include "wall_wnd.h"

namespace {

const char* const kConfigFormLogSource = "code/UI/wall_configform";

// The line is a parameter because __LINE__ written in here would give this function's position
// instead of the caller's.
void ConfigFormLog(int level, const QString& text, int line)
{
    Svc()->SysLog(
        QCoreApplication::applicationPid(), QThread::currentThreadId(), level, kConfigFormLogSource, line, text);
}

} // namespace

WallConfigForm::WallConfigForm(QWidget* parent) : QWidget(parent), ui(new Ui::WallConfigForm)
{
    ui->setupUi(this);
    ui->oMenuPanel->HideAddWallBtn();
    ui->oWallTabWidget->setObjectName(QStringLiteral("WalltabWidget"));
    // With both tab bars hidden the user can switch only through the wall buttons, which move the
    // grid and the power control together.
    ui->oWallTabWidget->tabBar()->hide();
    ui->oCfgTabWidget->tabBar()->hide();
    // A wall picked from the bar's overflow list is selected here too.
    connect(ui->oMenuPanel, &WallCustomMenu::sig_swichwall, this, &WallConfigForm::OnSwitchWall);
}

WallConfigForm::~WallConfigForm()
{
    delete ui;
}

void WallConfigForm::InitForm()
{
    RefreshWalls();
}

void WallConfigForm::ShowAll(bool bShow)
{
    ui->oMenuPanel->setVisible(bShow);
    ui->oWallTabWidget->setVisible(bShow);
    ui->oCfgTabWidget->setVisible(bShow);
}

void WallConfigForm::ClearWalls()
{
    // Each button leaves the bar before it is deleted, and the map is cleared right after, so that
    // neither keeps a pointer to a destroyed button.
    for (WallAddWallBtn* pBtn : qAsConst(m_mapWallBtns)) {
        ui->oMenuPanel->RemoveWidget(pBtn);
        delete pBtn;
    }
    m_mapWallBtns.clear();
    ui->oMenuPanel->ClearWallBtns();
    // Deleting a page also removes its tab and moves the later ones down. Going backwards keeps
    // the remaining indexes valid: three pages go as 2, 1, 0.
    for (int i = ui->oWallTabWidget->count() - 1; i >= 0; --i)
        delete ui->oWallTabWidget->widget(i);
    for (int i = ui->oCfgTabWidget->count() - 1; i >= 0; --i)
        delete ui->oCfgTabWidget->widget(i);
    ui->oWallTabWidget->clear();
    ui->oCfgTabWidget->clear();
    ShowAll(false);
}

// The old walls go before the list is read, so a failed listing shows its notice and leaves the
// tab empty and hidden.
void WallConfigForm::RefreshWalls()
{
    ClearWalls();
    std::list<CVideoWallInfo> lstWall;
    const int rc = Svc()->VideoWallGetList(lstWall);
    if (rc != 0) {
        ShowFailure(rc);
        return;
    }
    for (CVideoWallInfo& oWall : lstWall)
        if (oWall.nWallType == VIDEO_WALL_PZ)
            AddWall(oWall);
    UpdateCurWall();
}

void WallConfigForm::AddWall(CVideoWallInfo& oWall)
{
    // An added event may name a wall that a rebuild has already listed; a second pair of tabs with
    // the same id would make the search by id ambiguous.
    if (m_mapWallBtns.contains(oWall.lWallId))
        return;
    const QString name = QString::fromStdString(oWall.strName);
    // Created without a parent; addTab makes the tab widget the owner, as it does for the power
    // control below.
    auto* pGrid = new WallWnd;
    pGrid->SetWallInfo(oWall);
    pGrid->SetBindMode(false);
    pGrid->LoadSplicedScreens();
    ui->oWallTabWidget->addTab(pGrid, name);
    ui->oCfgTabWidget->addTab(new WallContral(oWall.lWallId), name);
    auto* pBtn = new WallAddWallBtn(oWall, false, this);
    connect(pBtn, &WallAddWallBtn::sig_SelWall, this, &WallConfigForm::OnSwitchWall);
    // Must precede UpdateCurWall, since OnSwitchWall ignores a wall that is not in the map.
    m_mapWallBtns.insert(oWall.lWallId, pBtn);
    ui->oMenuPanel->AddWallBtn(pBtn);
    UpdateCurWall();
}

WallWnd* WallConfigForm::CurGrid() const
{
    return qobject_cast<WallWnd*>(ui->oWallTabWidget->currentWidget());
}

WallContral* WallConfigForm::CurControl() const
{
    return qobject_cast<WallContral*>(ui->oCfgTabWidget->currentWidget());
}

// The current grid tab leads, and button and power control follow it. Adding a wall thus keeps the
// selection, except that the first wall becomes current because Qt selects the first tab of an
// empty tab widget.
void WallConfigForm::UpdateCurWall()
{
    WallWnd* pGrid = CurGrid();
    if (ui->oWallTabWidget->currentIndex() < 0 || !pGrid) {
        ShowAll(false);
        return;
    }
    ShowAll(true);
    OnSwitchWall(pGrid->GetWallInfo());
}

int WallConfigForm::GridIndex(WALL_ID lWallId) const
{
    for (int i = ui->oWallTabWidget->count() - 1; i >= 0; --i) {
        auto* pGrid = qobject_cast<WallWnd*>(ui->oWallTabWidget->widget(i));
        if (pGrid && pGrid->GetWallInfo().lWallId == lWallId)
            return i;
    }
    return -1;
}

int WallConfigForm::ControlIndex(WALL_ID lWallId) const
{
    for (int i = ui->oCfgTabWidget->count() - 1; i >= 0; --i) {
        auto* pCtrl = qobject_cast<WallContral*>(ui->oCfgTabWidget->widget(i));
        if (pCtrl && pCtrl->WallId() == lWallId)
            return i;
    }
    return -1;
}

void WallConfigForm::OnSwitchWall(CVideoWallInfo oWall)
{
    if (!m_mapWallBtns.contains(oWall.lWallId))
        return;
    ui->oMenuPanel->SetCurWallId(oWall.lWallId);
    for (auto it = m_mapWallBtns.cbegin(); it != m_mapWallBtns.cend(); ++it)
        it.value()->setStyleSheet(
            QLatin1String(it.key() == oWall.lWallId ? WallAddWallBtn::kCurrentStyle : WallAddWallBtn::kNormalStyle));
    // The tabs are found by the wall they carry: they are appended in arrival order,
    // which need not be the order of the ids.
    const int nGrid = GridIndex(oWall.lWallId);
    const int nCtrl = ControlIndex(oWall.lWallId);
    if (nGrid >= 0)
        ui->oWallTabWidget->setCurrentIndex(nGrid);
    if (nCtrl >= 0)
        ui->oCfgTabWidget->setCurrentIndex(nCtrl);
}

void WallConfigForm::RemoveWall(WALL_ID lWallId)
{
    // take() gives null for an unknown id, and the searches below give -1, so the deletion of a
    // wall that was never shown here changes nothing.
    if (WallAddWallBtn* pBtn = m_mapWallBtns.take(lWallId)) {
        ui->oMenuPanel->RemoveWallBtn(pBtn);
        pBtn->hide();
        // Hidden at once but destroyed from the event loop, so that a handler of the button that
        // is still running does not lose its object.
        pBtn->deleteLater();
    }
    const int nGrid = GridIndex(lWallId);
    if (nGrid >= 0) {
        // Fetched before removeTab, which only detaches the page; the page has to be deleted
        // separately.
        QWidget* pGrid = ui->oWallTabWidget->widget(nGrid);
        ui->oWallTabWidget->removeTab(nGrid);
        delete pGrid;
    }
    const int nCtrl = ControlIndex(lWallId);
    if (nCtrl >= 0) {
        QWidget* pCtrl = ui->oCfgTabWidget->widget(nCtrl);
        ui->oCfgTabWidget->removeTab(nCtrl);
        delete pCtrl;
    }
    // Qt has picked another current tab by now. This brings the button and the power control in
    // line with it, or hides everything when no wall is left.
    UpdateCurWall();
}

void WallConfigForm::UpdateWall(CVideoWallInfo& oWall)
{
    if (WallAddWallBtn* pBtn = m_mapWallBtns.value(oWall.lWallId)) {
        pBtn->OnEditWallInfo(oWall);
        ui->oMenuPanel->RefreshWallBtns();
    }
    const int nGrid = GridIndex(oWall.lWallId);
    // A wall of another type has no grid here, so modified events need no type check, unlike added
    // ones.
    if (nGrid < 0)
        return;
    auto* pGrid = qobject_cast<WallWnd*>(ui->oWallTabWidget->widget(nGrid));
    pGrid->SetWallInfo(oWall);
    // Read-only again, with the wall's spliced screens, as when the wall was added.
    pGrid->SetBindMode(false);
    pGrid->LoadSplicedScreens();
    const QString name = QString::fromStdString(oWall.strName);
    ui->oWallTabWidget->setTabText(nGrid, name);
    const int nCtrl = ControlIndex(oWall.lWallId);
    if (nCtrl >= 0)
        ui->oCfgTabWidget->setTabText(nCtrl, name);
}

void WallConfigForm::OnWallChanged(qint64 lWallId, int nOp)
{
    CVideoWallInfo oWall;
    switch (nOp) {
    case 0:
        if (Svc()->VideoWallGetWall(lWallId, oWall) != 0) {
            ConfigFormLog(4, QString("Failed to get added wall %1 info").arg(lWallId), __LINE__);
            return;
        }
        if (oWall.nWallType == VIDEO_WALL_PZ)
            AddWall(oWall);
        break;
    case 1:
        // Works from the id alone, as a deleted wall can no longer be read from the library.
        RemoveWall(lWallId);
        break;
    case 2:
        if (Svc()->VideoWallGetWall(lWallId, oWall) != 0) {
            ConfigFormLog(4, QString("Failed to get added wall %1 info").arg(lWallId), __LINE__);
            return;
        }
        UpdateWall(oWall);
        break;
    default:
        return;
    }
    ShowAll(ui->oWallTabWidget->count() > 0);
}
