/*
 * Assembles the recording playback page and decides what it shows in each mode. BuildPage creates
 * the widgets and routes the signals of the panes, the timeline, the right panel and the control
 * bar to the page's slots. A change of type or source updates the state fields first, then pushes
 * them down through SetChildrenPlaybackType and ApplyTypeLayout, and panel visibility is worked
 * out again from those fields by UpdatePanelVisibility. Ticked channels are reduced to one capped
 * list, m_lstSelChn, which drives the calendar marks. Full screen runs on two timers, one for the
 * delayed entry and one that hides idle panels.
 */
#include "playback_form.h"

#include <QScreen>
#include <QKeyEvent>
#include <QShowEvent>

#include "channel_collect_dialog.h"
#include "collect_panel.h"
#include "favourites_root.h"
#include "custom_calendar.h"
#include "custom_edit.h"
#include "log_util.h"
#include "my_messag_box.h"
#include "panelctrl_btn.h"
#include "play_ctrl_layout.h"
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
#include "ui_playback_form.h"
#include "ui_playback_playctrl.h"
#include "video_play.h"
#include "video_playback_mgr.h"
#include "view_panel.h"

namespace {

// Full-screen panels hide on the tick after this many idle ticks of 200 ms.
const int kIdleTicks = 14;
const int kPanelTickMs = 200;
const int kFullScreenDelayMs = 100;
// Stored by the page reset so that the next type change applies the type in full.
const int kNoPlaybackType = -1;

} // namespace

PlayBackForm::PlayBackForm(int screen, QWidget* parent)
    : PageForm(parent), ui(new Ui::PlayBackForm), m_nScreen(screen)
{
    // Called from this constructor's body, where ui and m_nScreen are already set and a virtual
    // call to BuildPage resolves to this class.
    BuildNowOrLater();
}

// Runs in a fixed order: setupUi first, because everything else uses its widgets, then the panes,
// then the state and type, and the signal connections after the initial values are in place.
void PlayBackForm::BuildPage()
{
    ui->setupUi(this);
    ui->splitter->setChildrenCollapsible(false);
    ui->btnDeviceRecord->setCheckable(true);
    ui->btnLocalRecord->setCheckable(true);
    // The group and the timers are members as well as children. Members are destroyed before the
    // QObject base deletes its children, and each then takes itself off the child list, so none is
    // deleted twice.
    m_srcButtons.setParent(this);
    m_srcButtons.setExclusive(true);
    m_srcButtons.addButton(ui->btnDeviceRecord);
    m_srcButtons.addButton(ui->btnLocalRecord);
    ui->btnDeviceRecord->setChecked(true);
    ui->radioBtnRecord->setChecked(true);
    m_bRightPanel = true;
    ui->oDivider->setCheckable(true);

    ui->oCollect->SetChannelMask(6);
    ui->oCollect->SetCheckable(true);
    ui->oCollect->InitTree(false, false, false);

    const QList<QPair<PanelCtrlBtn*, QWidget*>> pages = {
        {ui->btnGroup, ui->oGroupPanel}, {ui->btnCollect, ui->oCollect}, {ui->btnView, ui->oView}};
    for (const auto& page : pages) {
        page.first->SetPanel(page.second);
        page.first->SetParentPanel(ui->stackedWidget);
        page.first->setCheckable(true);
    }

    ui->oView->m_bPlayback = true;
    ui->oView->InitTree();

    ui->channel_collect->setObjectName(QStringLiteral("PanelCtrl"));
    ui->channel_collect->AddCtrlButton(ui->btnGroup);
    ui->channel_collect->AddCtrlButton(ui->btnCollect);
    ui->channel_collect->AddCtrlButton(ui->btnView);
    ui->channel_collect->InitPointButton();
    ui->btnGroup->setChecked(true);

    // Created without a parent and shared with pane 0 by pointer, so the page owns it and the
    // destructor deletes it.
    m_pSmartSearch = new CSmartSearch(nullptr);

    ui->oVideoPlay->InitScreen(m_nScreen, false, kPanes);
    // mid() returns at most kPanes entries and fewer if fewer exist, so m_panes.size() has to be
    // tested as well as kPanes. The list is taken after InitScreen has set the screen up.
    m_panes = ui->oVideoPlay->GetPanes().mid(0, kPanes);

    m_panelTimer.setParent(this);
    m_panelTimer.setSingleShot(false);
    m_fullScreenTimer.setParent(this);
    m_fullScreenTimer.setSingleShot(true);
    m_fullScreenTimer.setInterval(kFullScreenDelayMs);
    ui->splitter->setStretchFactor(0, 0);
    ui->splitter->setStretchFactor(1, 1);
    ui->oGroupPanel->show();
    m_nRecordSrc = RECORD_SRC_DEVICE;
    m_nPlaybackType = PLAYBACK_TYPE_NORMAL;

    ui->oPlayCtrl->SetPlaybackType(PLAYBACK_TYPE_NORMAL);
    // The row is found by its stored value, not by its position, so reordering the chooser does no
    // harm. Setting the index in code does not emit activated, so code that changes the row must
    // call OnSetPlaybackType itself, as OnPageClose does.
    ui->oRcdType->setCurrentIndex(ui->oRcdType->findData(m_nPlaybackType, Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive));
    connect(ui->oRcdType, QOverload<int>::of(&QComboBox::activated), this, &PlayBackForm::OnSetPlaybackType);
    // Reads m_nRecordSrc and m_nPlaybackType, so it comes after both have been assigned.
    UpdatePanelVisibility();

    const QDate today = QDate::currentDate();
    // The default range covers today in whole seconds, 00:00:00 to 23:59:59, and so stays within
    // one date.
    ui->oStartTime->setDateTime(QDateTime(today, QTime(0, 0, 0)));
    ui->oEndTime->setDateTime(QDateTime(today, QTime(23, 59, 59)));
    for (CustomDateTimeEdit* edit : {ui->oStartTime, ui->oEndTime}) {
        edit->SetCalendarMode(2);
        edit->SetTimeFormat(0);
    }

    // Renaming must come after setupUi. The slots on_oDivider_clicked and on_btnQuery_clicked are
    // bound by name there, using the names from the form, and an existing connection survives a
    // rename. Some names are shared by several widgets, so they cannot identify a single one.
    ui->btnDeviceRecord->setObjectName(QStringLiteral("CustomTabBtn2"));
    ui->btnLocalRecord->setObjectName(QStringLiteral("CustomTabBtn2"));
    ui->frame->setObjectName(QStringLiteral("PanelBackgroud"));
    ui->oTimePanel->setObjectName(QStringLiteral("PanelBackgroud"));
    ui->oPlayCtrl->setObjectName(QStringLiteral("PanelBackgroud"));
    ui->btnTime->setObjectName(QStringLiteral("PanelCtrl"));
    ui->btnQuery->setObjectName(QStringLiteral("btnPublic"));
    ui->oDivider->setObjectName(QStringLiteral("btnRightPanelCtrl"));
    ui->oStartTime->setObjectName(QStringLiteral("CustomPopDateTimeEdit"));
    ui->oEndTime->setObjectName(QStringLiteral("CustomPopDateTimeEdit"));
    ui->btnGroup->setObjectName(QStringLiteral("btnChannel"));
    ui->btnCollect->setObjectName(QStringLiteral("btnCollect"));
    ui->btnCollect->setToolTip(tr("Favorites"));
    ui->SearchType->setObjectName(QString());

    connect(ui->oGroupPanel, &DevicePanel::open_collect_dialog, this, &PlayBackForm::OnOpenCollectDialog);
    connect(ui->oGroupPanel, &DevicePanel::del_collect_chn, ui->oCollect, &CollectPanel::OnDeleteOneChn);
    connect(m_pSmartSearch, &CSmartSearch::smartarea_draw, ui->oPlayCtrl, &PlaybackPlayctrl::OnBtnSmartCusotm);
    connect(&m_panelTimer, &QTimer::timeout, this, &PlayBackForm::OnShowPanelTimeout);
    connect(&m_fullScreenTimer, &QTimer::timeout, this, &PlayBackForm::OnFullScreenTimeout);
    connect(ui->oRightPanel->PictureView(), &PlaybackPictureView::picture_preview, ui->oPicturePanel,
            &CShowPictureWidget::PicturePreview);
    connect(ui->oPicturePanel, &CShowPictureWidget::picture_changed, ui->oRightPanel->PictureView(),
            &PlaybackPictureView::PictureChanged);
    connect(ui->oCollect, &CollectPanel::check_changed, this, &PlayBackForm::OnColCheckedChanged);
    connect(ui->oGroupPanel, &DevicePanel::check_changed, this, &PlayBackForm::OnChnCheckedChanged);
    connect(ui->oCollect, &CollectPanel::select_chn, this, &PlayBackForm::GetSelSmartChn);
    connect(ui->oGroupPanel, &PlaybackVideoChnPanel::select_chn, this, &PlayBackForm::GetSelSmartChn);
    if (PlayCtrlLayout* layout = ui->oPlayCtrl->GetLayoutPopup())
        connect(layout, &PlayCtrlLayout::OnClickLayout, ui->oVideoPlay, &VideoManager::ChooseLayout);

    // The bar's buttons are reached through its public ui member, so renaming a button in that
    // form breaks these lines at compile time.
    Ui::PlaybackPlayctrl* bar = ui->oPlayCtrl->ui;
    connect(bar->btnFull, &QPushButton::clicked, this, &PlayBackForm::OnFullScreen);
    connect(bar->btnCloseAll, &QPushButton::clicked, this, &PlayBackForm::OnCloseAll);
    connect(bar->btnSnapAll, &QPushButton::clicked, ui->oVideoPlay, &VideoManager::OnClickSnapAll);
    connect(bar->btnStop, &QPushButton::clicked, this, &PlayBackForm::OnStop);
    connect(bar->btnStepBack, &QPushButton::clicked, this, &PlayBackForm::OnStepBack);
    connect(bar->btnStepForward, &QPushButton::clicked, this, &PlayBackForm::OnStepForward);
    connect(bar->btnTag, &QPushButton::clicked, this, &PlayBackForm::OnQuickTag);
    connect(bar->btnTagDetail, &QPushButton::clicked, this, &PlayBackForm::OnDetailTag);
    connect(ui->oPlayCtrl, &PlaybackPlayctrl::play_record, this, &PlayBackForm::OnPausePlay);
    connect(ui->oPlayCtrl, &PlaybackPlayctrl::changePlaySpeed, this, &PlayBackForm::OnChangeSpeed);
    connect(ui->oPlayCtrl, &PlaybackPlayctrl::sync_play, this, &PlayBackForm::OnSyncPlay);
    connect(ui->oPlayCtrl, &PlaybackPlayctrl::download_event, this, &PlayBackForm::OnRecordDownload);
    connect(ui->oPlayCtrl, &PlaybackPlayctrl::smart_area, this, &PlayBackForm::OnDrawSmartArea);
    connect(ui->oPlayCtrl, &PlaybackPlayctrl::clear_all_area, this, &PlayBackForm::OnClearOrFullScreenDraw);
    connect(ui->oPlayCtrl, &PlaybackPlayctrl::samrtrecord_search, this, &PlayBackForm::OnSmartRecordSearch);
    connect(ui->oPlayCtrl, &PlaybackPlayctrl::rec_lock, this, &PlayBackForm::OnLockRecord);

    PlayBackTimelineForm* timeline = ui->oSearchResult;
    // OnPlayRecord has two overloads, so each connection has to name its own: the timeline sends a
    // time and a source, while the right panel sends a record pointer.
    connect(timeline, &PlayBackTimelineForm::playRecord, this,
            QOverload<N_TIME_T, RECORD_SRC_E>::of(&PlayBackForm::OnPlayRecord));
    connect(timeline, &PlayBackTimelineForm::playSyncRecord, this, &PlayBackForm::OnPlaySyncRecord);
    connect(timeline, &PlayBackTimelineForm::get_play_time, this, &PlayBackForm::OnGetPlayTime);
    connect(timeline, &PlayBackTimelineForm::sync_play_time, this, &PlayBackForm::OnSyncPlayTime);
    connect(timeline, &PlayBackTimelineForm::pop_calendar_daliyrec, this, &PlayBackForm::OnPopCalendarDailyRec);
    connect(timeline, &PlayBackTimelineForm::date_changed, this, &PlayBackForm::OnCurDateChanged);
    connect(timeline, &PlayBackTimelineForm::show_lock, this, &PlayBackForm::OnShowLock);

    PlaybackRightPanel* right = ui->oRightPanel;
    connect(right, &PlaybackRightPanel::playRecord, this, QOverload<CRecordBean*>::of(&PlayBackForm::OnPlayRecord));
    connect(right, &PlaybackRightPanel::play_tagtime, this, &PlayBackForm::OnPlayTagTime);
    connect(right, &PlaybackRightPanel::modify_del_tag, this, &PlayBackForm::OnModifyOrDelTag);
    connect(right, &PlaybackRightPanel::show_lock, this, &PlayBackForm::OnShowLock);
    connect(right, &PlaybackRightPanel::unlock_record, this, &PlayBackForm::OnUnlockRecord);

    connect(ui->oCalendar, &CustomCalendar::currentpage_changed, this, &PlayBackForm::OnCalendarCurrentPageChanged);
    connect(ui->oVideoPlay, &VideoManager::sel_pane_refresh, this, &PlayBackForm::OnSelPaneRefresh);
    connect(ui->oVideoPlay, &VideoManager::sig_full_screen, this, &PlayBackForm::OnFullScreen);
    connect(ui->oVideoPlay, &VideoManager::close_all_panel, this, &PlayBackForm::OnCloseAll);
    connect(ui->btnDeviceRecord, &QPushButton::clicked, this, &PlayBackForm::OnBtnDeviceRecordClicked);
    connect(ui->btnLocalRecord, &QPushButton::clicked, this, &PlayBackForm::OnBtnLocalRecordClicked);
    connect(ui->radioBtnRecord, &QRadioButton::clicked, this, &PlayBackForm::OnRadioBtnClicked);
    connect(ui->radioBtnPicture, &QRadioButton::clicked, this, &PlayBackForm::OnRadioBtnClicked);
    connect(ui->oPicturePanel, &CShowPictureWidget::mouse_move, this, &PlayBackForm::OnMouseMoveInPane);
    connect(ui->oView, &ViewPanel::play_view, this, &PlayBackForm::OnViewRecordSearch);
    connect(ui->btnGroup, &QPushButton::clicked, this, &PlayBackForm::OnBtnSelGroup);
    connect(ui->btnView, &QPushButton::clicked, this, &PlayBackForm::OnBtnSelView);
    for (int i = 0; i < m_panes.size(); ++i)
        ConnectPane(i);

    ShowRightPanel();
    ui->oVideoPlay->SetSelPane(0);

    // A page built after the login learns the favourites root as the others did.
    if (m_login) {
        ConnectLoginDialog(m_login);
        bool available = false;
        // Signals sent before the connection above are not repeated, so the known state is applied
        // by calling the same slots directly. If it is not known yet, the button stays as it is
        // until the dialog reports.
        if (FavouritesRootKnown(available)) {
            OnHideShowCollectPanel(available);
            ui->oGroupPanel->OnShowColFlag(available);
        }
    }
}

PlayBackForm::~PlayBackForm()
{
    // Pane 0 must not keep a grid that goes before it.
    if (VideoPlay* pane = Pane(0))
        pane->AttachSmartSearch(false, nullptr);
    // Frees only the structure of pointers. The widgets are children of the page and are deleted
    // later by the base class, when the grid is already gone, which is why pane 0 has to let go of
    // it first.
    delete ui;
    delete m_pSmartSearch;
}

// Meant to run once per pane: these connections are not unique, so a second call would deliver
// every signal twice. Many of the manager's signals carry a pane number, which lets one slot serve
// all panes.
void PlayBackForm::ConnectPane(int i)
{
    VideoPlay* pane = m_panes[i];
    if (!pane)
        return;
    connect(pane, &VideoPlay::play_record, this, &PlayBackForm::OnPlayWndRecord);
    connect(pane, &VideoPlay::mouse_move_in_pane, this, &PlayBackForm::OnMouseMoveInPane);
    connect(pane, &VideoPlay::record_cut, this, &PlayBackForm::OnRecordCut);
    connect(pane, &VideoPlay::download_event, this, &PlayBackForm::OnDownloadRecrod);
    VideoPlaybackMgr* mgr = pane->GetPlaybackMgr();
    // A pane without a manager still has its own four signals connected.
    if (!mgr)
        return;
    connect(mgr, &VideoPlaybackMgr::setDownloadBeginTime, this, &PlayBackForm::OnSetDowStartTime);
    connect(mgr, &VideoPlaybackMgr::resetDownloadStatus, this, &PlayBackForm::OnSetDowEndTime);
    connect(mgr, &VideoPlaybackMgr::refresh_play_time, this, &PlayBackForm::OnSetPlayPos);
    // refresh_record is overloaded on both sides, so both ends are picked explicitly: one form
    // carries a day's records for a pane, the other a map by channel. Non-const references cannot
    // pass through a queued connection, so the managers have to emit these in the GUI thread.
    connect(mgr, QOverload<QDate&, QMap<RECORD_SRC_E, RECORD_LIST>*, int>::of(&VideoPlaybackMgr::refresh_record), this,
            QOverload<QDate&, QMap<RECORD_SRC_E, RECORD_LIST>*, int>::of(&PlayBackForm::OnRefreshRecord));
    connect(mgr, QOverload<std::map<CHN_ID, RECORD_LIST>&>::of(&VideoPlaybackMgr::refresh_record), this,
            QOverload<std::map<CHN_ID, RECORD_LIST>&>::of(&PlayBackForm::OnRefreshRecord));
    connect(mgr, &VideoPlaybackMgr::refresh_picture, this, &PlayBackForm::OnRefreshPicture);
    connect(mgr, &VideoPlaybackMgr::refresh_alarmrecord, this, &PlayBackForm::OnRefreshAlarmRec);
    connect(mgr, QOverload<QDate, RECORDTAG_LIST&, int>::of(&VideoPlaybackMgr::refresh_recordTags), this,
            &PlayBackForm::OnRefreshRecordTag);
    connect(mgr, &VideoPlaybackMgr::add_taginfo, this, &PlayBackForm::OnFinishAddTag);
    connect(mgr, &VideoPlaybackMgr::refresh_dailyrecresult, this, &PlayBackForm::OnRefreshDailyRecResult);
    connect(mgr, &VideoPlaybackMgr::setRecordLockBeginTime, this, &PlayBackForm::OnSetRecordLockStartTime);
    connect(mgr, &VideoPlaybackMgr::record_Lock, this, &PlayBackForm::OnSetRecordLock);
    connect(mgr, QOverload<QDate, RECORDLOCK_LIST&, int>::of(&VideoPlaybackMgr::refresh_recordLocks), this,
            &PlayBackForm::OnRefreshRecordLock);
    connect(mgr, &VideoPlaybackMgr::add_lockinfo, this, &PlayBackForm::OnFinishAddLock);
    connect(mgr, &VideoPlaybackMgr::finish_del_lock, this, &PlayBackForm::OnFinishDelLock);
    connect(mgr, &VideoPlaybackMgr::setBtnLockStatus, ui->oPlayCtrl, &PlaybackPlayctrl::OnSetBtnLockStatus);
    connect(mgr, QOverload<RECORD_SRC_E, int>::of(&VideoPlaybackMgr::finish_playback), this,
            &PlayBackForm::OnFinshRecPlay);
    connect(mgr, &VideoPlaybackMgr::finish_close_playback, this, &PlayBackForm::OnFinishClosePlayBack);
}

int PlayBackForm::SelPane() const
{
    return ui->oVideoPlay->GetSelPane();
}

void PlayBackForm::InitPage()
{
    // Opening the page only brings the list of playing channels up to date; type, source and
    // selection stay as they were, since OnPageClose is what resets them.
    RefreshPlayingChannels();
}

void PlayBackForm::OnPageClose()
{
    // The grid is released before the panes are closed and the type is reset, while the page is
    // still in the mode that used it.
    ReleaseSmartGrid();
    OnCloseAll();
    ui->oSearchResult->Reset();
    ui->oGroupPanel->ReloadTree();
    ui->oCalendar->ClearRecordMonth();
    const QDate today = QDate::currentDate();
    ui->oStartTime->setDateTime(QDateTime(today, QTime(0, 0, 0)));
    ui->oEndTime->setDateTime(QDateTime(today, QTime(23, 59, 59)));
    ui->oCalendar->SetDateTime(QDateTime::currentDateTime());
    // Forces the call below to do its full work. If the page is closed in the normal type, the
    // chooser also gives the normal type, and without this value OnSetPlaybackType would see no
    // change and return early. Between here and that call no real type is set.
    m_nPlaybackType = kNoPlaybackType;
    ui->oPicturePanel->ClearPictures();
    ui->oRightPanel->PictureView()->ClearPictures();
    // Has to be back to the device source before OnSetPlaybackType, which hands the source to the
    // channel tree and uses it to choose the visible panels.
    m_nRecordSrc = RECORD_SRC_DEVICE;
    ui->btnDeviceRecord->setChecked(true);
    ui->oRcdType->setCurrentIndex(
        ui->oRcdType->findData(PLAYBACK_TYPE_NORMAL, Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive));
    ui->oRcdType->setEnabled(true);
    OnSetPlaybackType(ui->oRcdType->currentIndex());
    m_bSync = false;
    m_nCurSpeed = PLAY_SPEED_NORMAL;
    m_bSyncPaused = true;
    m_lCurChn = -1;
}

void PlayBackForm::ReleaseSmartGrid()
{
    // The grid is null until BuildPage has created it.
    if (!m_pSmartSearch)
        return;
    m_pSmartSearch->SetAllAreas(1);
    if (m_pSmartSearch->IsDrawEnabled()) {
        m_pSmartSearch->SetDrawEnable(false);
        m_pSmartSearch->SetDrawing(false);
    }
    if (VideoPlay* pane = Pane(0))
        pane->AttachSmartSearch(false, nullptr);
}

void PlayBackForm::CheckChannels(QList<CHN_ID>& ids)
{
    QList<qlonglong> list;
    for (CHN_ID id : ids)
        list << id;
    // The explicit call below applies the ticks whether or not the tree reports them. If it does
    // report them, the second pass finds the same list in ApplyChannelSelection and stops. Outside
    // the normal type the boxes are ticked but m_lstSelChn does not change.
    ui->oGroupPanel->SetCheckItems(list, 8, true);
    OnChnCheckedChanged();
}

void PlayBackForm::keyReleaseEvent(QKeyEvent* event)
{
    // OnFullScreen is a toggle, so without the m_bFullScreen test the Escape key would also enter
    // full screen from the normal window.
    if (m_bFullScreen && event->key() == Qt::Key_Escape) {
        OnFullScreen();
        return;
    }
    PageForm::keyReleaseEvent(event);
}

void PlayBackForm::showEvent(QShowEvent* event)
{
    setAttribute(Qt::WA_Mapped);
    PageForm::showEvent(event);
}

// ---- modes ----

void PlayBackForm::UpdatePanelVisibility()
{
    // Takes no arguments and derives everything from the type, the source, the full-screen flags
    // and m_bRightPanel. Callers must therefore change those fields first and call this
    // afterwards.
    const bool local = m_nRecordSrc == RECORD_SRC_LOCAL;
    ui->frame_tagKeyWords->hide();
    ui->oRadioBtnPanel->setVisible(local);
    ui->oFrameRcdType->setVisible(!local);
    ui->SearchType->setVisible(!m_bFullScreen);
    // The view page is not offered for smart search or local files. If it was open when such a
    // mode starts, the stack is moved to the group page; otherwise it would keep showing a page
    // whose button is hidden.
    ui->btnView->setVisible(m_nPlaybackType != PLAYBACK_TYPE_SMART && !local);
    if (m_nPlaybackType == PLAYBACK_TYPE_SMART || local) {
        ui->btnGroup->setChecked(true);
        ui->btnView->setChecked(false);
        ui->stackedWidget->setCurrentWidget(ui->oGroupPanel);
    }

    // In a normal window the bar is always shown. In full screen it depends on m_bPanelsShown,
    // which OnMouseMoveInPane sets and OnShowPanelTimeout clears.
    const bool bar = !m_bFullScreen || m_bPanelsShown;
    switch (m_nPlaybackType) {
    case PLAYBACK_TYPE_NORMAL:
    case PLAYBACK_TYPE_SMART:
        ui->oPlayCtrl->setVisible(bar);
        ui->oSearchResult->setVisible(bar);
        if (m_nPlaybackType == PLAYBACK_TYPE_NORMAL) {
            ShowRightPanel();
        } else {
            ui->oDivider->hide();
            ui->oRightPanel->hide();
        }
        ui->oCalendar->show();
        ui->oTimeRange->hide();
        ui->oVideoPlay->show();
        ui->oPicturePanel->hide();
        break;
    case PLAYBACK_TYPE_EVENT:
    case PLAYBACK_TYPE_LOCAL_RECORD:
    case PLAYBACK_TYPE_VCA:
    case PLAYBACK_TYPE_LOCAL_PICTURE:
        // These types search a span of time and list the results, so the time range replaces the
        // calendar and the timeline stays hidden. Local pictures also swap the video panes for the
        // picture panel.
        ui->oPlayCtrl->setVisible(bar);
        ui->oSearchResult->hide();
        ShowRightPanel();
        ui->oCalendar->hide();
        ui->oTimeRange->show();
        ui->oVideoPlay->setVisible(m_nPlaybackType != PLAYBACK_TYPE_LOCAL_PICTURE);
        ui->oPicturePanel->setVisible(m_nPlaybackType == PLAYBACK_TYPE_LOCAL_PICTURE);
        break;
    default:
        // Reached with kNoPlaybackType, for example. The widgets handled before the switch have
        // already been updated, while the left panel and the type's own panels keep their state.
        UI_LOG(3, QString("Invalid playback type [%1]").arg(m_nPlaybackType));
        return;
    }
    ui->oLeftPanel->setVisible(!m_bFullScreen);
}

void PlayBackForm::ShowRightPanel()
{
    ui->oDivider->show();
    ui->oRightPanel->setVisible(m_bRightPanel);
    // A checked divider means a collapsed panel, the reverse of m_bRightPanel.
    ui->oDivider->setChecked(!m_bRightPanel);
}

void PlayBackForm::on_oDivider_clicked()
{
    // The click has already toggled the checkable button. ShowRightPanel sets its state again from
    // m_bRightPanel, so the flag decides and the two cannot drift apart. That setChecked does not
    // emit clicked, so there is no loop.
    m_bRightPanel = !m_bRightPanel;
    ShowRightPanel();
}

int PlayBackForm::GetPlaybackType(int value)
{
    if (value == PLAYBACK_TYPE_NORMAL || value == PLAYBACK_TYPE_SMART)
        return value;
    // Relies on the enumerators of a group lying between its first and last value. A new event
    // sub-item placed outside this range would be logged and treated as normal playback.
    if (value >= PLAYBACK_TYPE_EVENT && value <= PLAYBACK_TYPE_EVENT_VIDEO_LOSS)
        return PLAYBACK_TYPE_EVENT;
    if (value >= PLAYBACK_TYPE_VCA && value <= PLAYBACK_TYPE_VCA_AUTO_TRACKING)
        return PLAYBACK_TYPE_VCA;
    UI_LOG(4, QString("Invalid playback type (value: %1)").arg(value));
    return PLAYBACK_TYPE_NORMAL;
}

int PlayBackForm::ChooserValue() const
{
    return ui->oRcdType->currentData(Qt::UserRole).toInt();
}

void PlayBackForm::OnSetPlaybackType(int)
{
    // The row index passed in is ignored; the stored value decides. Sub-items collapse to their
    // group, so moving from one event sub-item to another gives the same type and leaves the
    // results and the playback alone.
    const int type = GetPlaybackType(ChooserValue());
    if (type == m_nPlaybackType)
        return;
    // Drawing is switched off before the panes are changed, so that no other type inherits an
    // active drawing grid.
    if (type != PLAYBACK_TYPE_SMART && m_pSmartSearch->IsDrawEnabled()) {
        m_pSmartSearch->SetDrawEnable(false);
        m_pSmartSearch->SetDrawing(false);
    }
    OnCloseAll();
    m_nPlaybackType = type;
    m_bSync = false;
    ui->oSearchResult->Reset();
    // With the list empty, ticking the same channels again counts as a new selection. Otherwise
    // ApplyChannelSelection would find an equal list and never restore the calendar marks cleared
    // below.
    m_lstSelChn.clear();
    ui->oCalendar->ClearRecordMonth();
    m_lCurChn = -1;
    ApplyTypeToPanes(type);
}

// Steps shared by a type change and the return to the Device source.
void PlayBackForm::ApplyTypeToPanes(int type)
{
    // The caller must already have stored type in m_nPlaybackType, because the visibility step
    // reads the field and not this argument. Pane 0 is the one that carries the grid, and it is
    // selected last, once the new layout is set.
    ui->oVideoPlay->SetSmartSearch(type == PLAYBACK_TYPE_SMART);
    if (VideoPlay* pane = Pane(0))
        pane->AttachSmartSearch(type == PLAYBACK_TYPE_SMART, m_pSmartSearch);
    SetChildrenPlaybackType(type);
    ApplyTypeLayout(type);
    ui->oVideoPlay->SetSelPane(0);
}

void PlayBackForm::SetChildrenPlaybackType(int type)
{
    UpdatePanelVisibility();
    // The type and source are written into the tree before InitTree, so that the rebuild can work
    // with the new values.
    ui->oGroupPanel->m_nPlaybackType = type;
    ui->oGroupPanel->m_nRecordSrc = m_nRecordSrc;
    ui->oGroupPanel->InitTree(type != PLAYBACK_TYPE_SMART, false, false, false);
    ui->oSearchResult->SetPlaybackType(type);
    ui->oRightPanel->SetSearchType(type);
    ui->oPlayCtrl->SetPlaybackType(type);
    RefreshPlayCtrl();
}

void PlayBackForm::ApplyTypeLayout(int type)
{
    switch (type) {
    case PLAYBACK_TYPE_SMART:
        // Smart search, event, VCA and normal playback reopen the right panel, while the two local
        // types keep whatever the user last chose with the divider.
        m_bRightPanel = true;
        // Smart search works on one channel, delivered by select_chn, so the favourites tree
        // offers no check boxes here.
        ui->oCollect->SetCheckable(false);
        ui->oVideoPlay->SetPaneLayout(VIDEO_LAYOUT_0);
        if (VideoPlay* pane = Pane(0))
            CServiceManager::GetInstance()->AvSetRenderScale(pane->GetPlayWnd(), 0);
        break;
    case PLAYBACK_TYPE_EVENT:
    case PLAYBACK_TYPE_VCA:
        m_bRightPanel = true;
        ui->oCollect->SetCheckable(true);
        ui->oVideoPlay->SetPaneLayout(VIDEO_LAYOUT_0);
        break;
    case PLAYBACK_TYPE_LOCAL_RECORD:
    case PLAYBACK_TYPE_LOCAL_PICTURE:
        ui->oCollect->SetCheckable(true);
        ui->oVideoPlay->SetPaneLayout(VIDEO_LAYOUT_0);
        break;
    default:
        m_bRightPanel = true;
        ui->oCollect->SetCheckable(true);
        ui->oVideoPlay->SetPaneLayout(VIDEO_LAYOUT_3);
        break;
    }
    // The visibility step ran before m_bRightPanel was set above, so the panel has to be applied
    // again. Example: the panel is collapsed and the type goes from normal to event; the earlier
    // step leaves it hidden, the case sets the flag to true, and this call opens it. Smart search
    // keeps it hidden.
    if (type != PLAYBACK_TYPE_SMART)
        ShowRightPanel();
}

void PlayBackForm::OnBtnDeviceRecordClicked()
{
    // A click on the source already in use is ignored before the question is asked.
    if (m_nRecordSrc == RECORD_SRC_DEVICE)
        return;
    if (MyMessagBox::ShowMessage(1, tr("Switching the source will clear current search results. Continue?")) != 1) {
        // The exclusive group has already moved the check to the clicked button by the time this
        // slot runs, so a refusal has to put it back on the source still in use. setChecked does
        // not emit clicked, so the question does not come up again.
        if (m_nRecordSrc == RECORD_SRC_LOCAL)
            ui->btnLocalRecord->setChecked(true);
        return;
    }
    if (m_nPlaybackType == PLAYBACK_TYPE_LOCAL_PICTURE) {
        ui->oPicturePanel->ClearPictures();
        ui->oRightPanel->PictureView()->ClearPictures();
        RefreshPlayingChannels();
    } else if (m_nPlaybackType == PLAYBACK_TYPE_LOCAL_RECORD) {
        OnCloseAll();
    }
    m_nRecordSrc = RECORD_SRC_DEVICE;
    m_nCurSpeed = PLAY_SPEED_NORMAL;
    // Local mode hides the chooser without changing its row, so the earlier choice comes back.
    // Example: event search, then local, then device returns to event search.
    m_nPlaybackType = GetPlaybackType(ChooserValue());
    ui->oRcdType->setEnabled(true);
    ui->oRightPanel->SetSearchType(PLAYBACK_TYPE_EVENT);
    m_lCurChn = -1;
    if (m_nPlaybackType != PLAYBACK_TYPE_SMART && m_pSmartSearch->IsDrawEnabled()) {
        m_pSmartSearch->SetDrawEnable(false);
        m_pSmartSearch->SetDrawing(false);
    }
    ApplyTypeToPanes(m_nPlaybackType);
}

void PlayBackForm::OnBtnLocalRecordClicked()
{
    if (m_nRecordSrc == RECORD_SRC_LOCAL)
        return;
    if (MyMessagBox::ShowMessage(1, tr("Switching the source will clear current search results. Continue?")) != 1) {
        if (m_nRecordSrc == RECORD_SRC_DEVICE)
            ui->btnDeviceRecord->setChecked(true);
        return;
    }
    m_nRecordSrc = RECORD_SRC_LOCAL;
    // The radio buttons keep their last choice while the device source is in use, so local mode
    // returns to records or pictures as the user left it.
    m_nPlaybackType = ui->radioBtnRecord->isChecked() ? PLAYBACK_TYPE_LOCAL_RECORD : PLAYBACK_TYPE_LOCAL_PICTURE;
    OnCloseAll();
    m_nCurSpeed = PLAY_SPEED_NORMAL;
    ui->oSearchResult->Reset();
    m_lstSelChn.clear();
    ui->oCalendar->ClearRecordMonth();
    m_lCurChn = -1;
    // Neither local type is a smart search, so the smart mode is switched off outright and pane 0
    // gets a null grid.
    ui->oVideoPlay->SetSmartSearch(false);
    if (m_pSmartSearch->IsDrawEnabled()) {
        m_pSmartSearch->SetDrawEnable(false);
        m_pSmartSearch->SetDrawing(false);
    }
    if (VideoPlay* pane = Pane(0))
        pane->AttachSmartSearch(false, nullptr);
    SetChildrenPlaybackType(m_nPlaybackType);
    ApplyTypeLayout(m_nPlaybackType);
}

void PlayBackForm::OnRadioBtnClicked()
{
    // Both the button and the current type are tested, so clicking the radio button already in
    // effect falls through to the return and clears nothing.
    if (ui->radioBtnPicture->isChecked() && m_nPlaybackType == PLAYBACK_TYPE_LOCAL_RECORD) {
        OnCloseAll();
        m_nPlaybackType = PLAYBACK_TYPE_LOCAL_PICTURE;
    } else if (ui->radioBtnRecord->isChecked() && m_nPlaybackType == PLAYBACK_TYPE_LOCAL_PICTURE) {
        ui->oPicturePanel->ClearPictures();
        ui->oRightPanel->PictureView()->ClearPictures();
        RefreshPlayingChannels();
        m_nPlaybackType = PLAYBACK_TYPE_LOCAL_RECORD;
    } else {
        return;
    }
    // ApplyTypeLayout is not needed here: both local types share one case there, with the same
    // layout and check boxes.
    SetChildrenPlaybackType(m_nPlaybackType);
}

// ---- channel choice ----

void PlayBackForm::OnBtnSelView()
{
    // Remembered until the group button is clicked, because a view played from that page may have
    // set a layout larger than the page's channel limit.
    m_bViewChosen = true;
}

void PlayBackForm::OnBtnSelGroup()
{
    // Example: a view with 25 windows exceeds kMaxChannels, 16, so returning to the group page
    // falls back to VIDEO_LAYOUT_15, while a view with 9 windows keeps its layout.
    // UpdatePanelVisibility checks this button in code, which emits no clicked signal and so does
    // not come through here.
    if (m_bViewChosen && m_nPlaybackType == PLAYBACK_TYPE_NORMAL
        && CCommonUtil::GetWndCountByViewLayout(ui->oVideoPlay->GetCurLayout()) > kMaxChannels)
        ui->oVideoPlay->SetPaneLayout(VIDEO_LAYOUT_15);
    m_bViewChosen = false;
}

void PlayBackForm::OnChnCheckedChanged()
{
    if (m_nPlaybackType != PLAYBACK_TYPE_NORMAL)
        return;
    QList<CHN_ID> list;
    ui->oGroupPanel->GetSelectChannels(list, false);
    // The flag tells ApplyChannelSelection which tree sent the ticks: 1 for the device tree, 0 for
    // the favourites tree.
    ApplyChannelSelection(list, 1);
}

void PlayBackForm::OnColCheckedChanged()
{
    if (m_nPlaybackType != PLAYBACK_TYPE_NORMAL)
        return;
    QList<CHN_ID> list;
    ui->oCollect->GetSelectChannels(list, false);
    ApplyChannelSelection(list, 0);
}

void PlayBackForm::ApplyChannelSelection(QList<CHN_ID> list, int treeFlag)
{
    if (list.size() <= kMaxChannels) {
        // The comparison depends on order, so the same channels in another order count as a change
        // and refresh the calendar again. A repeated report of the same list ends here.
        if (list == m_lstSelChn)
            return;
        m_lstSelChn = list;
    } else {
        PopInfo::GetInstance()->ShowMsg(
            PopMsg(1, tr("Up to %1 video channels are allowed at a time.").arg(kMaxChannels)));
        // Channels already selected keep their places and the free ones are filled in list order.
        // Example: with 14 selected and 18 ticked, those 14 included, the first 2 new channels are
        // added and the other 2 are dropped.
        for (CHN_ID chn : list) {
            if (m_lstSelChn.size() >= kMaxChannels)
                break;
            if (!m_lstSelChn.contains(chn))
                m_lstSelChn << chn;
        }
        // Both trees are handed back the kept channels, so that neither shows more checks
        // than the page searches. An empty list drops every check without a report.
        QList<qlonglong> none;
        QList<qlonglong> kept;
        for (CHN_ID chn : m_lstSelChn)
            kept << chn;
        if (treeFlag == 1) {
            ui->oGroupPanel->SetCheckItems(none, 8, false);
            ui->oGroupPanel->SetCheckItems(kept, 8, false);
        } else {
            ui->oCollect->SetCheckItems(none, 8, false);
            ui->oCollect->SetCheckItems(kept, 8, false);
        }
    }
    RefreshCalendarMarks();
}

void PlayBackForm::RefreshCalendarMarks()
{
    // An empty selection clears the marks in every type and sends no query.
    if (m_lstSelChn.isEmpty()) {
        ui->oCalendar->ClearRecordMonth();
        return;
    }
    if (m_nPlaybackType != PLAYBACK_TYPE_NORMAL && m_nPlaybackType != PLAYBACK_TYPE_SMART)
        return;
    int year = 0;
    int month = 0;
    ui->oCalendar->GetCurrentPage(year, month);
    // Takes the same path as a user turning the calendar page, so marks for the month on display
    // are requested in one place only.
    OnCalendarCurrentPageChanged(year, month);
}

void PlayBackForm::GetSelSmartChn(CHN_ID chn)
{
    // The current channel is stored for every type, but only smart search also makes it the whole
    // selection, replacing the previous one.
    m_lCurChn = chn;
    if (m_nPlaybackType != PLAYBACK_TYPE_SMART)
        return;
    m_lstSelChn = QList<CHN_ID>{chn};
    RefreshCalendarMarks();
}

void PlayBackForm::RefreshPlayingChannels()
{
    ui->oGroupPanel->m_lstPlayingChn.clear();
    for (int i = 0; i < m_panes.size(); ++i) {
        VideoPlaybackMgr* mgr = Mgr(i);
        // Panes without a manager or without a positive channel number are left out, so the list
        // holds only channels that a pane has open.
        if (mgr && mgr->GetChnId() > 0)
            ui->oGroupPanel->m_lstPlayingChn << mgr->GetChnId();
    }
    ui->oGroupPanel->RefreshTreeLater();
}

void PlayBackForm::ConnectLoginDialog(QObject* login)
{
    // Kept even when the page is not built yet, since BuildPage calls this again with the stored
    // pointer. The QPointer turns null if the dialog is destroyed in between, and unique
    // connections make a repeated call harmless.
    m_login = login;
    if (!login || !IsBuilt())
        return;
    // Connecting by signal name lets the page take a plain QObject without knowing the dialog's
    // class, but a misspelt or renamed signal then shows up only at run time.
    connect(login, SIGNAL(hide_collect(bool)), this, SLOT(OnHideShowCollectPanel(bool)), Qt::UniqueConnection);
    connect(login, SIGNAL(hide_chn_col_btn(bool)), ui->oGroupPanel, SLOT(OnShowColFlag(bool)),
            Qt::UniqueConnection);
}

void PlayBackForm::OnHideShowCollectPanel(bool show)
{
    ui->btnCollect->setVisible(show);
}

void PlayBackForm::OnOpenCollectDialog(CHN_ID chn)
{
    if (chn < 0)
        return;
    ChannelCollectDialog dialog(chn, 2, this);
    dialog.exec();
}

// ---- full screen ----

void PlayBackForm::OnFullScreen()
{
    if (!m_bFullScreen) {
        m_bFullScreen = true;
        m_bPanelsShown = false;
        UpdatePanelVisibility();
        // Changing the window flags hides the widget, so it has to be shown again: by
        // showFullScreen when the timer fires on entry, and by showNormal on the way out.
        setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
        m_fullScreenTimer.start();
    } else {
        m_bFullScreen = false;
        // A pending entry must not make the page full screen again after it was left.
        m_fullScreenTimer.stop();
        UpdatePanelVisibility();
        // Replaces the whole flag set, so Qt::Window goes away and the page is embedded in its
        // parent again.
        setWindowFlags(Qt::SubWindow);
        setWindowFlags(windowFlags() & ~Qt::FramelessWindowHint);
        showNormal();
        emit sig_full_screen(PageNumber(), false);
        m_panelTimer.stop();
    }
    // m_bFullScreen has already been flipped, so these two lines serve both directions.
    ui->oPlayCtrl->SetFullScreenButton(m_bFullScreen);
    ui->oVideoPlay->SetFullScreen(m_bFullScreen);
}

void PlayBackForm::OnFullScreenTimeout()
{
    if (!m_bFullScreen)
        return;
    emit sig_full_screen(PageNumber(), true);
    showFullScreen();
    // The parent's screen is used because the page is now a window of its own and could be on
    // another monitor than the main window. Without a screen, the geometry from showFullScreen
    // stays.
    QWidget* ref = parentWidget() ? parentWidget() : this;
    if (QScreen* screen = ref->screen())
        setGeometry(screen->geometry());
}

void PlayBackForm::OnMouseMoveInPane()
{
    if (!m_bFullScreen)
        return;
    // The first movement shows the panels and starts the timer; later ones only restart the idle
    // count. isHidden reports the page's own hide call, whatever the state of the parent widgets.
    if (ui->oPlayCtrl->isHidden()) {
        m_bPanelsShown = true;
        UpdatePanelVisibility();
        m_nIdleTicks = 0;
        m_panelTimer.start(kPanelTickMs);
    } else {
        m_nIdleTicks = 0;
    }
}

void PlayBackForm::OnShowPanelTimeout()
{
    // In smart search the panels stay once they have been shown, and the timer runs on until full
    // screen is left.
    if (m_nPlaybackType == PLAYBACK_TYPE_SMART)
        return;
    // The count rises from 0 to 15 over fifteen ticks, and the sixteenth gets past this test. At
    // 200 ms per tick the panels hide about 3.2 s after the last movement.
    if (m_nIdleTicks <= kIdleTicks) {
        ++m_nIdleTicks;
        return;
    }
    // A pointer resting on the bar or the timeline sends no movement from the panes, so it is
    // checked here and restarts the full wait.
    if (ui->oPlayCtrl->IsMouseOver() || ui->oSearchResult->testAttribute(Qt::WA_UnderMouse)) {
        m_nIdleTicks = 0;
        return;
    }
    m_bPanelsShown = false;
    UpdatePanelVisibility();
    m_nIdleTicks = 0;
    m_panelTimer.stop();
}

bool PlayBackForm::ValidSelPane(int level) const
{
    // Both upper bounds are needed, as m_panes may hold fewer than kPanes entries. A true result
    // covers only the index; Mgr can still return null for that pane.
    const int sel = SelPane();
    if (sel < 0 || sel >= kPanes || sel >= m_panes.size()) {
        UI_LOG(level, QString("Invalid pane [%1]").arg(sel));
        return false;
    }
    return true;
}

VideoPlaybackMgr* PlayBackForm::Mgr(int i) const
{
    // Null for an index out of range, an empty entry or a pane without a manager, so callers need
    // just one test.
    VideoPlay* pane = Pane(i);
    return pane ? pane->GetPlaybackMgr() : nullptr;
}

int PlayBackForm::PlayType(int i) const
{
    VideoPlay* pane = Pane(i);
    // A missing pane counts as not playing, so loops over pane numbers need no null check of their
    // own.
    return pane ? pane->GetPlayState().nPlayType : VIDEO_PLAY_NONE;
}
