/*
 * Builds the operation tab and routes its commands. The constructor wires the side panels, the
 * control panel and the wall area to slots of the form, and those slots mostly act on the selected
 * pane of the wall area, doing nothing to the walls when there is none. InitForm then applies the
 * user's rights, which RefreshLayout combines with the number of walls to decide what is visible.
 * The PTZ panel is shared by all panes: its m_bOpen flag remembers that the user wants it, while
 * SetCurPane hides and shows it as the selection moves.
 */
#include "wall_operate_form.h"

#include <QHideEvent>

#include "channel_collect_dialog.h"
#include "client_codes.h"
#include "log_util.h"
#include "panelctrl_btn.h"
#include "play_select_stream.h"
#include "pop_info.h"
#include "ui_wall_operate_form.h"
#include "video_ptz.h"
#include "wall_channel_panel.h"
#include "wall_ctrl_panel.h"
#include "wall_pane.h"
#include "wall_patrol_progress.h"
#include "wall_screen.h"
#include "wall_video_wall.h"

namespace {

const int kResourceColumnWidth = 300;
// Used for both the favourites tree and the collect dialog, so that the two agree on the channels
// they handle.
const int kCollectChannelMask = 3;

} // namespace

WallOperateForm::WallOperateForm(QWidget* parent) : WaitTaskWidget(parent, true, false), ui(new Ui::WallOperateForm)
{
    ui->setupUi(this);
    // Qt style sheets can select by object name, so these frames share one, and its spelling is
    // part of the key. It has to follow setupUi, which gives the widgets their designer names.
    for (QWidget* w : {static_cast<QWidget*>(ui->frame), static_cast<QWidget*>(ui->up_stackedWidget),
             static_cast<QWidget*>(ui->bottom_stackedWidget), static_cast<QWidget*>(ui->up_frame),
             static_cast<QWidget*>(ui->bottom_frame)})
        w->setObjectName(QStringLiteral("PanelBackgroud"));
    ui->btnAddWall->setObjectName(QStringLiteral("btnAddWallKVJ"));
    ui->video_collect_signal->setObjectName(QStringLiteral("PanelCtrl"));
    ui->scene_patrol->setObjectName(QStringLiteral("PanelCtrl"));

    ui->oWallArea->SetMode(WALL_SCENE_MODE_OPERATE);
    // Only the second splitter part stretches: when the tab grows, the resource column keeps its
    // width and the walls take the rest.
    ui->OperPanel->setStretchFactor(0, 0);
    ui->OperPanel->setStretchFactor(1, 1);

    m_pPtz = new VideoPtz;
    m_pPtz->hide();
    // As a child of the form the panel is positioned in form coordinates, which OnShowPtz relies
    // on.
    m_pPtz->setParent(this);
    m_pPtz->hide();
    // Both rights count as granted until InitForm asks the service.
    m_bOperateRight = true;
    m_bConfigRight = true;
    m_nSeqRunning = 0;
    m_lCurWallId = -1;
    m_nStopShown = 0;

    connect(ui->oPatrol, &PatrolPanel::play_Patrol, this, &WallOperateForm::OnPlayPatrol);
    connect(ui->oWallArea, &WallArea::select_changed, this, &WallOperateForm::OnSelChanged);
    connect(ui->oWallArea, &WallArea::sel_chn, this, &WallOperateForm::OnSelCamera);
    connect(ui->oWallArea, &WallArea::sel_patrol, ui->oPatrol, &PatrolPanel::OnSetSelectPatrol);
    connect(ui->oWallArea, &WallArea::finish_playback, ui->oCtrlPanel, &WallCtrlPanel::OnFinishPlayback);
    connect(ui->oWallArea, &WallArea::refresh_play_time, ui->oCtrlPanel, &WallCtrlPanel::OnRefreshPlayTime);
    // OnSwitchWall has two overloads, so the connection must name one: this signal takes the
    // version without arguments, sig_swichwall below the one that gets the wall.
    connect(ui->oWallArea, &WallArea::switch_wall, this, QOverload<>::of(&WallOperateForm::OnSwitchWall));
    connect(ui->oWallArea, &WallArea::refreshctrlpanel, this, &WallOperateForm::OnRefreshCtrlpanel);
    connect(ui->oWallArea, &WallArea::show_ptz, this, &WallOperateForm::OnShowPtz);
    connect(ui->oCtrlPanel, &WallCtrlPanel::play_record, this, &WallOperateForm::OnPlayRecord);
    connect(ui->oCtrlPanel, &WallCtrlPanel::get_play_time, this, &WallOperateForm::OnGetPlayTime);
    connect(ui->oGroup, &WallChnPanel::WallToSel, this, &WallOperateForm::OnPlayToSelScreen);
    connect(ui->oGroup, &WallChnPanel::WallToAll, this, &WallOperateForm::OnPlayToWall);
    connect(ui->oPatrol, &PatrolPanel::PatrolToSel, this, &WallOperateForm::OnPatrolToSelScreen);
    connect(ui->oPatrol, &PatrolPanel::PatrolToAll, this, &WallOperateForm::OnPatrolToWall);
    connect(ui->oScene, &WallScenePanel::switch_scene, this, &WallOperateForm::OnSwitchscene);
    connect(ui->oScene, &WallScenePanel::add_scene, this, &WallOperateForm::OnAddScene);
    connect(ui->oScene, &WallScenePanel::edit_scene, this, &WallOperateForm::OnEditScene);
    connect(ui->oScene, &WallScenePanel::del_scene, this, &WallOperateForm::OnDelScene);
    // These buttons are found by object name at run time. If one is renamed in the control panel,
    // nothing fails to compile; its command simply stays unconnected.
    if (auto* btn = ui->oCtrlPanel->findChild<QPushButton*>(QStringLiteral("btnSave")))
        connect(btn, &QPushButton::clicked, this, &WallOperateForm::OnSaveScene);
    if (auto* btn = ui->oCtrlPanel->findChild<QPushButton*>(QStringLiteral("btnSplitJoint")))
        connect(btn, &QPushButton::clicked, this, &WallOperateForm::OnSplitJoint);
    if (auto* btn = ui->oCtrlPanel->findChild<QPushButton*>(QStringLiteral("btnSortByPos")))
        connect(btn, &QPushButton::clicked, this, &WallOperateForm::OnSortByPos);
    connect(ui->oMenuPanel, &WallCustomMenu::add_wall_dc, this, &WallOperateForm::OnAddWallDC);
    connect(ui->oMenuPanel, &WallCustomMenu::add_wall_pz, this, &WallOperateForm::OnAddWallPZ);
    connect(ui->oMenuPanel, &WallCustomMenu::add_wall_card, this, &WallOperateForm::OnAddWallCard);
    connect(ui->oMenuPanel, &WallCustomMenu::sig_swichwall, this,
        QOverload<CVideoWallInfo>::of(&WallOperateForm::OnSwitchWall));

    // Gives the control panel its first pane, possibly null. It must come after m_pPtz is created,
    // because SetCurPane hides that panel.
    SetCurPane();

    ui->oCollect->SetCheckable(true);
    ui->oCollect->InitTree(true, false, false);

    struct Header {
        PanelCtrlBtn* button;
        const char* name;
        QString tip;
        QWidget* page;
        QStackedWidget* stack;
    };
    // Each row ties a title button to the page it opens and the stack holding that page. The two
    // point buttons have no tooltip and start with the first page of their stack.
    const Header headers[] = {
        {ui->btnChnTitle, "btnChannel", tr("Video Channel"), ui->oGroup, ui->up_stackedWidget},
        {ui->btnCollect, "btnCollect", tr("Favorites"), ui->oCollect, ui->up_stackedWidget},
        {ui->btnLocalChn, "btnChnLocal", tr("Signal Source"), ui->oLocalchn, ui->up_stackedWidget},
        {ui->point1, "point1", QString(), ui->oGroup, ui->up_stackedWidget},
        {ui->btnPatrolTitle, "btnPatrol1", tr("Sequence Resource"), ui->oPatrol, ui->bottom_stackedWidget},
        {ui->btnSceneTitle, "btnScene", tr("Scene"), ui->oScene, ui->bottom_stackedWidget},
        {ui->point2, "point2", QString(), ui->oPatrol, ui->bottom_stackedWidget},
    };
    for (const Header& h : headers) {
        // Page and stack are set on the buttons before the groups below receive them and
        // InitPointButton runs.
        h.button->SetPanel(h.page);
        h.button->SetParentPanel(h.stack);
        h.button->setObjectName(QLatin1String(h.name));
        h.button->setToolTip(h.tip);
        h.button->setCheckable(true);
    }
    ui->video_collect_signal->AddCtrlButton(ui->btnChnTitle);
    ui->video_collect_signal->AddCtrlButton(ui->btnCollect);
    ui->video_collect_signal->AddCtrlButton(ui->btnLocalChn);
    ui->video_collect_signal->SetPointButton(ui->point1);
    ui->video_collect_signal->InitPointButton();
    ui->scene_patrol->AddCtrlButton(ui->btnPatrolTitle);
    ui->scene_patrol->AddCtrlButton(ui->btnSceneTitle);
    ui->scene_patrol->SetPointButton(ui->point2);
    ui->scene_patrol->InitPointButton();
    m_pGroupPanel = new PanelCtrlBtnGroupPanel(this);
    m_pGroupPanel->AddGroup(ui->video_collect_signal);
    m_pGroupPanel->AddGroup(ui->scene_patrol);

    connect(ui->oGroup, &WallChnPanel::del_collect_chn, ui->oCollect, &CollectPanel::OnDeleteOneChn);

    // Starting state: channels open in the upper stack, the lower stack folded away. The arrow
    // images and the checked title are set by hand to match, so change them together.
    ui->bottom_stackedWidget->hide();
    ui->oGroup->show();
    ui->point1->setStyleSheet(QStringLiteral("background: url(:/pic/button/pull_down.png)center no-repeat;"));
    ui->point2->setStyleSheet(QStringLiteral("background: url(:/pic/button/pull_up.png)center no-repeat;"));
    ui->btnChnTitle->setChecked(true);
    ui->oCollect->SetChannelMask(kCollectChannelMask);
    connect(ui->oGroup, &WallChnPanel::open_collect_dialog, this, &WallOperateForm::OnOpenCollectDialog);

    // A child of the wall panel, so it disappears with that panel when RefreshLayout finds no
    // wall.
    m_pPatrolProgress = new WallPatrolProgress(ui->oVideoWallPanel);
    connect(m_pPatrolProgress, &WallPatrolProgress::stop_patrol, this, &WallOperateForm::OnStopPatrol);
    connect(m_pPatrolProgress, &WallPatrolProgress::pause_patrol, this, &WallOperateForm::OnPausePatrol);
    m_pPatrolProgress->hide();
    // Has no parent yet; OnStopPatrol assigns the window it covers.
    m_pStopWait = new WaitWidget(false);
    m_pStopWait->hide();

    ui->oPatrol->ShowPlayToScreenButton();
    // The large button shown while there is no wall runs the same command as the menu's
    // add_wall_pz.
    connect(ui->btnAddWall, &QPushButton::clicked, this, &WallOperateForm::OnAddWallPZ);
}

WallOperateForm::~WallOperateForm()
{
    // Deleting a child widget takes it out of its parent's list, so Qt does not delete it a second
    // time when the form goes.
    delete m_pPtz;
    m_pPtz = nullptr;
    delete m_pPatrolProgress;
    m_pPatrolProgress = nullptr;
    // The covered window may already have destroyed this widget; the QPointer is then null and the
    // delete does nothing.
    delete m_pStopWait;
    m_pStopWait = nullptr;
    delete ui;
    m_mapWallBtns.clear();
}

// Can run again for another user, so each step sets its state both ways instead of assuming a
// fresh form. The rights come first because RefreshLayout reads them.
void WallOperateForm::InitForm()
{
    ui->oGroup->GetChannelPanel()->ReloadTree();
    m_bConfigRight = Svc()->SessionQueryUserPermission(kRightConfigure) != 0;
    m_bOperateRight = Svc()->SessionQueryUserPermission(kRightOperate) != 0;
    ui->btnAddWall->setVisible(m_bConfigRight);
    ui->oMenuPanel->UpdateAddRight();
    const bool bEditSequences = Svc()->SessionQueryUserPermission(kRightEditSequences) != 0;
    if (Svc()->SessionQueryUserPermission(kRightSequences) != 0) {
        // On a repeated login the button may still be in the group; adding it unconditionally
        // would register it twice.
        if (!ui->scene_patrol->GetButtons().contains(ui->btnPatrolTitle))
            ui->scene_patrol->AddCtrlButton(ui->btnPatrolTitle);
        ui->btnPatrolTitle->show();
    } else {
        ui->scene_patrol->RemoveCtrlButton(ui->btnPatrolTitle);
    }
    ui->oPatrol->SetEditFrameVisible(bEditSequences);
    RefreshLayout();
    RefreshWalls();
    OnSwitchWall();
}

void WallOperateForm::ConnectLoginDialog(QObject* login)
{
    if (!login)
        return;
    // The dialog is known here only as a QObject, so signals and slots are matched by text at run
    // time and a renamed one fails only then. Qt::UniqueConnection keeps a repeated call from
    // doubling the reactions. The second connection passes one signal straight on to another.
    connect(login, SIGNAL(hide_collect(bool)), this, SLOT(OnHideShowCollectPanel(bool)), Qt::UniqueConnection);
    connect(login, SIGNAL(hide_chn_col_btn(bool)), ui->oGroup, SIGNAL(hide_chn_col_btn(bool)), Qt::UniqueConnection);
}

void WallOperateForm::ShowFavouritesState()
{
    ORG_ID root = -1;
    // Only the return code matters: 0 means the favourites can be used, and the root id is
    // dropped. True shows the favourites button, although the signals speak of hiding.
    const bool available = Svc()->GetCollectRoot(root) == 0;
    OnHideShowCollectPanel(available);
    emit ui->oGroup->hide_chn_col_btn(available);
}

void WallOperateForm::RefreshLayout()
{
    // With walls but without the operate right the walls and the menu stay visible, while the
    // control panel and the resource column are hidden. Without walls the rights make no
    // difference here.
    if (ui->oWallArea->GetWallCount() > 0) {
        ui->AddWallPanel->hide();
        ui->oMenuPanel->show();
        ui->oWallArea->show();
        ui->oVideoWallPanel->show();
        ui->oCtrlPanel->setVisible(m_bOperateRight);
        ShowResourcePanel(m_bOperateRight);
    } else {
        ui->AddWallPanel->show();
        ui->oMenuPanel->hide();
        ui->oWallArea->hide();
        ui->oCtrlPanel->hide();
        ShowResourcePanel(false);
        ui->oVideoWallPanel->hide();
    }
}

void WallOperateForm::ShowResourcePanel(bool bShow)
{
    // A form 1280 wide gives 300 for the resources and 980 for the walls. The splitter treats
    // these as proportions if its own width differs from their sum.
    const int w = width();
    if (bShow)
        ui->OperPanel->setSizes({kResourceColumnWidth, w - kResourceColumnWidth});
    else
        ui->OperPanel->setSizes({0, w});
    ui->frame->setVisible(bShow);
}

void WallOperateForm::SetCurPane()
{
    WallPane* pPane = ui->oWallArea->GetSelPane(false);
    // Hidden without clearing m_bOpen, so the panel follows the selection: a pane without PTZ only
    // hides it, and the next pane with PTZ brings it back. HidePtz would end that.
    m_pPtz->hide();
    ui->oCtrlPanel->SetCurPane(pPane);
    if (pPane && m_pPtz->m_bOpen && pPane->IsPtzEnabled())
        OnShowPtz(pPane->GetScreen(), true);
}

void WallOperateForm::OnShowPtz(WallScreen* pScreen, bool bShow)
{
    WallPane* pPane = pScreen ? pScreen->GetSelPane() : nullptr;
    // A missing screen or a screen without a selected pane counts as a request to close.
    if (!bShow || !pPane) {
        HidePtz();
        return;
    }
    // The channel and preview window are set before the panel appears, so it does not show up
    // still bound to the previous pane.
    m_pPtz->SetChannel(QStringLiteral("Window"), pPane->GetSubWndInfo().lChnId, 0, pPane->GetPreviewWnd());
    m_pPtz->m_bOpen = true;
    // Puts the panel's top left corner at the bottom left of the screen. A screen at (310, 40) in
    // the form with height 400 gives (310, 440). mapTo needs the form to be an ancestor of the
    // screen.
    m_pPtz->move(pScreen->mapTo(this, QPoint(0, pScreen->height())));
    m_pPtz->show();
    m_pPtz->raise();
}

void WallOperateForm::HidePtz()
{
    // Clearing the flag makes this a real close: later selection changes leave the panel hidden
    // until OnShowPtz opens it again.
    m_pPtz->m_bOpen = false;
    m_pPtz->hide();
}

void WallOperateForm::hideEvent(QHideEvent* event)
{
    // Leaving the tab closes the panel for good; returning does not reopen it.
    HidePtz();
    WaitTaskWidget::hideEvent(event);
}

void WallOperateForm::OnSelChanged()
{
    SetCurPane();
}

void WallOperateForm::OnSelCamera(CHN_ID lChnId)
{
    // For ids of 0 or less the channel tree keeps its present selection.
    if (lChnId > 0)
        ui->oGroup->GetChannelPanel()->SelectChannel(lChnId);
}

void WallOperateForm::OnOpenCollectDialog(CHN_ID lChnId)
{
    if (lChnId < 0)
        return;
    ChannelCollectDialog dlg(lChnId, kCollectChannelMask, this);
    dlg.exec();
}

void WallOperateForm::OnHideShowCollectPanel(bool bShow)
{
    ui->btnCollect->setVisible(bShow);
}

void WallOperateForm::OnPlayStream(CHN_ID lChnId, int nStream)
{
    // Plays in the selected pane only; without one the request is logged and dropped, with no
    // message to the user.
    WallPane* pPane = ui->oWallArea->GetSelPane(false);
    if (!pPane) {
        UI_LOG(4, "pSelPane is null");
        return;
    }
    pPane->PlayChannel(lChnId, nStream, 0);
}

void WallOperateForm::OnPlayback(CHN_ID lChnId)
{
    WallPane* pPane = ui->oWallArea->GetSelPane(false);
    if (!pPane) {
        UI_LOG(4, "pSelPane is null");
        return;
    }
    pPane->SearchRecord(lChnId);
}

void WallOperateForm::OnPlayToSelScreen()
{
    PlayChannels(true);
}

void WallOperateForm::OnPlayToWall()
{
    PlayChannels(false);
}

// Shared by both play commands; bSelOnly is handed to BatchPlay and is their only difference.
// Channels and pane are checked before the stream dialog opens, so the user is not asked for a
// stream that could not be played.
void WallOperateForm::PlayChannels(bool bSelOnly)
{
    QList<CHN_ID> lstChn;
    if (!ui->oGroup->GetChannelPanel()->GetSelectChannels(lstChn, true))
        return;
    WallPane* pPane = ui->oWallArea->GetSelPane(false);
    if (!pPane) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(0, tr("Please select a window.")));
        return;
    }
    PlaySelectStream dlg(nullptr);
    // Cancelling keeps the checked channels, so the user can try again; they are cleared only
    // after BatchPlay was called.
    if (dlg.exec() != QDialog::Accepted)
        return;
    pPane->BatchPlay(lstChn, dlg.GetStream(), bSelOnly);
    ui->oGroup->GetChannelPanel()->ClearCheck();
}

void WallOperateForm::OnPlayRecord(N_TIME_T lTime, RECORD_SRC_E src)
{
    // Without a selected pane the request is dropped silently, as in OnGetPlayTime.
    if (WallPane* pPane = ui->oWallArea->GetSelPane(false))
        pPane->PlayRecord(lTime, int(src));
}

void WallOperateForm::OnGetPlayTime()
{
    if (WallPane* pPane = ui->oWallArea->GetSelPane(false))
        pPane->RequestPlayTime();
}

// This and the following handlers pass library events to the wall area as a whole, independent of
// the selected pane.
void WallOperateForm::RefreshPaneStatus()
{
    ui->oWallArea->RefreshPaneStatus();
}

void WallOperateForm::RepaintWalls()
{
    ui->oWallArea->RepaintWalls();
}

void WallOperateForm::OnWndsChanged(const WallChangeList& lstChange, int nOp)
{
    ui->oWallArea->OnWndsChanged(lstChange, nOp);
}

void WallOperateForm::OnLedsChanged(const WallChangeList& lstChange, int nOp)
{
    ui->oWallArea->OnLedsChanged(lstChange, nOp);
}

void WallOperateForm::OnAlarmLink(CHN_ID lChnId)
{
    ui->oWallArea->AlarmLink(lChnId);
}
