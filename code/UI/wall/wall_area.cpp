/*
 * Keeps the walls as pages of a tab widget and uses those pages as its only list of walls: lookups
 * walk the tabs, and the current tab is the current wall. Signals from each wall's scene are
 * passed on to the owner, except the alarm screen change, which is handled here because it
 * concerns all walls. Change events go the other way, to the scenes, and refreshctrlpanel follows
 * for walls that were affected.
 */
#include "wall_area.h"

#include <QTabBar>

#include "alarm_pz_wall_ini.h"
#include "pop_info.h"
#include "ui_wall_area.h"
#include "wall_pane.h"
#include "wall_screen.h"
#include "wall_video_wall.h"

WallArea::WallArea(QWidget* parent) : QWidget(parent), ui(new Ui::WallArea)
{
    ui->setupUi(this);
    ui->tabWidget->setObjectName(QStringLiteral("WalltabWidget"));
    // With the bar hidden the user cannot switch pages directly; the page changes through
    // SetCurWall or when pages are added and removed.
    if (QTabBar* bar = ui->tabWidget->findChild<QTabBar*>())
        bar->hide();
    // Qt also sends currentChanged when the first page is added or the current one removed, so
    // switch_wall follows those too.
    connect(ui->tabWidget, &QTabWidget::currentChanged, this, &WallArea::OnCurrentChanged);
}

WallArea::~WallArea()
{
    delete ui;
}

QList<WallVideoWall*> WallArea::Walls() const
{
    // Gives a separate list, so callers can loop over it without depending on tab indexes.
    QList<WallVideoWall*> out;
    for (int i = 0; i < ui->tabWidget->count(); ++i) {
        if (auto* wall = qobject_cast<WallVideoWall*>(ui->tabWidget->widget(i)))
            out << wall;
    }
    return out;
}

void WallArea::AddWall(CVideoWallInfo& oWall, bool bLoadScene)
{
    // Created without a parent; addTab below hands the page to the tab widget.
    auto* wall = new WallVideoWall(m_nMode, oWall, bLoadScene, nullptr);
    WallScene* scene = wall->GetScene();
    connect(scene, &WallScene::select_changed, this, &WallArea::select_changed);
    connect(scene, &WallScene::sel_patrol, this, &WallArea::sel_patrol);
    connect(scene, &WallScene::sel_chn, this, &WallArea::sel_chn);
    connect(scene, &WallScene::show_ptz, this, &WallArea::show_ptz);
    connect(scene, &WallScene::finish_playback, this, &WallArea::finish_playback);
    connect(scene, &WallScene::refresh_play_time, this, &WallArea::refresh_play_time);
    connect(scene, &WallScene::alarm_screen_changed, this, &WallArea::OnAlarmScreenChanged);
    ui->tabWidget->addTab(wall, QString::fromStdString(oWall.strName));
}

void WallArea::DelWall(WALL_ID lWallId)
{
    for (int i = ui->tabWidget->count() - 1; i >= 0; --i) {
        auto* wall = qobject_cast<WallVideoWall*>(ui->tabWidget->widget(i));
        if (wall && wall->GetWallId() == lWallId) {
            // removeTab takes the page out but does not destroy it, hence the delete. During the
            // resulting currentChanged the wall still exists, but is no longer a page.
            ui->tabWidget->removeTab(i);
            delete wall;
            return;
        }
    }
}

void WallArea::ClearWalls()
{
    // Goes backwards because deleting a page also removes its tab and moves later ones down: from
    // the front, after page 0 is gone, the old page 1 would sit at 0 and be missed.
    for (int i = ui->tabWidget->count() - 1; i >= 0; --i)
        delete qobject_cast<WallVideoWall*>(ui->tabWidget->widget(i));
    ui->tabWidget->clear();
}

int WallArea::GetWallCount() const
{
    return ui->tabWidget->count();
}

WallVideoWall* WallArea::GetCurWall() const
{
    // Null when there are no pages, so callers have to check the result.
    return qobject_cast<WallVideoWall*>(ui->tabWidget->currentWidget());
}

WallVideoWall* WallArea::GetWall(WALL_ID lWallId) const
{
    for (WallVideoWall* wall : Walls()) {
        if (wall->GetWallId() == lWallId)
            return wall;
    }
    return nullptr;
}

void WallArea::SetCurWall(WALL_ID lWallId)
{
    for (WallVideoWall* wall : Walls()) {
        if (wall->GetWallId() == lWallId)
            ui->tabWidget->setCurrentWidget(wall);
    }
}

WallPane* WallArea::GetSelPane(bool bTip) const
{
    WallVideoWall* wall = GetCurWall();
    // The tip is for a missing wall or screen; once a screen is current, the scene's answer is
    // returned as it is, without a tip.
    if (wall && wall->GetScene()->GetCurScreen())
        return wall->GetScene()->GetSelPane();
    if (bTip)
        PopInfo::GetInstance()->ShowMsg(PopMsg(1, tr("Please select a window.")));
    return nullptr;
}

void WallArea::UpdateWall(CVideoWallInfo& oWall)
{
    const QList<WallVideoWall*> walls = Walls();
    for (WallVideoWall* wall : walls) {
        if (wall->GetWallId() == oWall.lWallId) {
            wall->SetWallInfo(oWall);
            ui->tabWidget->setTabText(ui->tabWidget->indexOf(wall), QString::fromStdString(oWall.strName));
            return;
        }
    }
}

void WallArea::OnSceneChanged(WALL_ID lWallId)
{
    if (WallVideoWall* wall = GetWall(lWallId)) {
        // Loaded before the signal, so a listener that reads the scene finds its new state.
        wall->GetScene()->LoadCurScene();
        emit refreshctrlpanel(lWallId);
    }
}

void WallArea::OnWndsChanged(const WallChangeList& lstChange, int nOp)
{
    // Every canvas takes its own wall's items.
    for (WallVideoWall* wall : Walls()) {
        // Each wall gets the whole list, and its panel is refreshed only if its scene returns
        // true.
        if (wall->GetScene()->ApplyWndEvents(lstChange, nOp))
            emit refreshctrlpanel(wall->GetWallId());
    }
}

void WallArea::OnLedsChanged(const WallChangeList& lstChange, int nOp)
{
    for (WallVideoWall* wall : Walls()) {
        if (wall->GetScene()->ApplyLedEvents(lstChange, nOp))
            emit refreshctrlpanel(wall->GetWallId());
    }
}

void WallArea::RepaintWalls()
{
    for (WallVideoWall* wall : Walls())
        wall->GetScene()->RepaintScreens();
}

void WallArea::RefreshPaneStatus()
{
    for (WallVideoWall* wall : Walls())
        wall->RefreshPaneStatus();
}

void WallArea::OnCurrentChanged(int)
{
    emit switch_wall();
}

void WallArea::ClearAlarmWnds()
{
    for (WallVideoWall* wall : Walls())
        wall->GetScene()->ClearAlarmWnds();
}

void WallArea::OnAlarmScreenChanged()
{
    // Cleared on all walls before the current screen is marked, since clearing afterwards would
    // take the new mark away as well.
    ClearAlarmWnds();
    WallVideoWall* wall = GetCurWall();
    if (!wall)
        return;
    if (WallScreen* screen = wall->GetScene()->GetCurScreen())
        screen->SetAlarmWnd(true);
}

void WallArea::AlarmLink(CHN_ID lChnId)
{
    CAlarmPZWallIni* ini = CAlarmPZWallIni::Instance();
    // Read again for each alarm, so a changed alarm window setting applies to the next one. The
    // link starts on the first screen that matches both wall and window; if none matches, nothing
    // happens.
    ini->LoadConfig(CAlarmPZWallIni::SECTION_WALL);
    for (WallVideoWall* wall : Walls()) {
        if (wall->GetWallId() != ini->WndInfo.TVWallId)
            continue;
        if (WallScreen* screen = wall->GetScene()->FindScreen(ini->WndInfo.WndId)) {
            screen->StartAlarmLink(lChnId);
            return;
        }
    }
}
