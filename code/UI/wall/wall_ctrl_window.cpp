/*
 * Shows the state of one pane and its screen on buttons, a speed slider, a timeline and a patrol
 * list. SetCurPane drives the refresh: it stores the pane, sets the screen buttons and then picks
 * the sequence, playback, live or idle display. The choice is kept in m_nShowState, from which
 * on_btnPlay_clicked decides what a click means. Wall commands from the buttons leave as signals
 * for the owner to carry out, while changes in the patrol list act on the held pane directly.
 * Nothing here polls, so the owner calls SetCurPane again after a state change.
 */
#include "wall_ctrl_window.h"

#include <QPushButton>
#include <utility>

#include "common_constants.h"
#include "patrol_list.h"
#include "play_ctrl_layout.h"
#include "playback_timeline_form.h"
#include "svc_view.h"
#include "svc_wall.h"
#include "ui_wall_ctrl_window.h"
#include "video_play.h"
#include "wall_pane.h"
#include "wall_screen.h"
#include "wall_types.h"

namespace {
// An extra value of m_nShowState beside the WALL_SUBWND states, for a screen in sequence display.
// It must stay different from the states compared with it.
const int kCtrlShowSeq = 6;
// Bits of the mask from GetChnRights: 3 enables both live and playback, 2 playback alone.
const int kCtrlRightLive = 0x1;
const int kCtrlRightPlayback = 0x2;
const int kCtrlRecordType = 18;
const int kCtrlNoSource = 0xFFFF;
} // namespace

WallCtrlWindow::WallCtrlWindow(QWidget* parent) : QWidget(parent), ui(new Ui::WallCtrlWindow)
{
    ui->setupUi(this);
    ui->oTimeline->SetBottomPanelVisible(false);
    ui->oTimeline->SetTitleVisible(false);
    ui->oTimeline->SetSearchButtonVisible(true);
    ui->oTimeline->SetCrossDay(false);

    // The form's names are replaced only after setupUi has used them to connect the
    // on_btn..._clicked slots.
    ui->frame->setObjectName(QStringLiteral("FrameCtrlWindow"));
    ui->btn1->setObjectName(QStringLiteral("WallScreen1"));
    ui->btn4->setObjectName(QStringLiteral("WallScreen4"));
    ui->btn9->setObjectName(QStringLiteral("WallScreen9"));
    ui->btn16->setObjectName(QStringLiteral("WallScreen16"));
    ui->btnLayout->setObjectName(QStringLiteral("WallScreenLayout"));
    ui->btnPlay->setObjectName(QStringLiteral("WallBtnPlay"));
    ui->btnStop->setObjectName(QStringLiteral("WallBtnStop"));
    ui->btnBottom->setObjectName(QStringLiteral("WallBtnBottom"));
    ui->btnLock->setObjectName(QStringLiteral("WallBtnLock"));
    ui->btnFull->setObjectName(QStringLiteral("WallFullScreen"));
    for (QPushButton* b : {ui->btnLive, ui->btnPlayback, ui->btnStatus, ui->btnClose})
        b->setObjectName(QStringLiteral("WallbtnPlayback"));
    ui->sldSpeed->setObjectName(QStringLiteral("PlaybackSpeed"));
    ui->label_speed->setObjectName(QStringLiteral("WallPlayBackSpeed"));
    ui->btnFull->setCheckable(true);
    ui->btnLock->setCheckable(true);

    ui->oPatrolList->SetEditable(false);
    ui->oPatrolList->SetWallMode(true);

    // The slider holds an index into the speed tables, not a speed. The range is set before
    // valueChanged is connected, so setting it cannot send a speed command.
    ui->sldSpeed->setRange(0, SPEED_TABLE_SIZE - 1);
    m_pLayout = new PlayCtrlLayout(this);
    m_pLayout->hide();
    ui->btnStatus->hide();

    connect(ui->btnFull, &QPushButton::clicked, this, &WallCtrlWindow::maximize);
    connect(ui->btnClose, &QPushButton::clicked, this, &WallCtrlWindow::close_wnd);
    connect(ui->btnStop, &QPushButton::clicked, this, &WallCtrlWindow::stop_play);
    connect(ui->btnLive, &QPushButton::clicked, this, &WallCtrlWindow::live_view);
    connect(ui->btnPlayback, &QPushButton::clicked, this, &WallCtrlWindow::play_back);
    connect(m_pLayout, &PlayCtrlLayout::OnClickLayout, this, &WallCtrlWindow::set_layout);
    connect(ui->oPatrolList, &PatrolList::change_stream, this, &WallCtrlWindow::OnChangeStream);
    connect(ui->oPatrolList, &PatrolList::change_preset, this, &WallCtrlWindow::OnChangePreset);
    connect(ui->oPatrolList, &PatrolList::delete_all, this, &WallCtrlWindow::OnDeleteAll);
    connect(ui->sldSpeed, &QSlider::valueChanged, this, &WallCtrlWindow::OnSpeedChanged);
    connect(ui->oTimeline, &PlayBackTimelineForm::playRecord, this, &WallCtrlWindow::play_record);
    connect(ui->oTimeline, &PlayBackTimelineForm::get_play_time, this, &WallCtrlWindow::get_play_time);
    // The timeline's search button and btnPlayback lead to the same signal.
    connect(ui->oTimeline, &PlayBackTimelineForm::click_search, this, &WallCtrlWindow::play_back);
}

WallCtrlWindow::~WallCtrlWindow()
{
    delete m_pLayout;
    delete ui;
}

void WallCtrlWindow::SetCurPane(WallPane* pPane)
{
    // Stored before the refresh because ShowLive reads the rights from m_pPane, and the patrol
    // list handlers compare their owner with it.
    m_pPane = pPane;
    WallScreen* screen = pPane ? pPane->GetScreen() : nullptr;
    RefreshScreenButtons(screen);
    RefreshPaneButtons(pPane, screen);
}

// The mode is only stored here; the playback button follows it at the next pane refresh, so call
// this before SetCurPane.
void WallCtrlWindow::SetCtrlVisible(bool bFullScreen, bool bWndOperate, int nMode)
{
    ui->btnBottom->setVisible(bWndOperate);
    ui->btnLock->setVisible(bWndOperate);
    ui->btnClose->setVisible(bWndOperate);
    ui->btnFull->setVisible(bFullScreen);
    m_nMode = nMode;
}

void WallCtrlWindow::SetPlayTime(N_TIME_T lTime)
{
    ui->oTimeline->SetPlayTime(lTime);
}

void WallCtrlWindow::RefreshScreenButtons(WallScreen* pScreen)
{
    if (!pScreen) {
        // Without a screen the empty list disables all split buttons, and the text tells the user
        // what to do.
        ApplyLayoutList({}, tr("Select a window on the wall first."));
        ui->btnBottom->setEnabled(false);
        ui->btnLock->setChecked(false);
        ui->btnLock->setEnabled(false);
        ui->btnFull->setChecked(false);
        ui->btnFull->setEnabled(false);
        ui->btnStatus->setEnabled(false);
        ui->btnClose->setEnabled(false);
        return;
    }
    std::list<tagVideoLayout> items;
    pScreen->GetLayoutItems(items);
    ApplyLayoutList(QList<VIDEO_LAYOUT_E>(items.begin(), items.end()), pScreen->NoLayoutReason());
    ui->btnBottom->setEnabled(true);
    bool fixed = false;
    bool lockable = false;
    pScreen->GetLockState(fixed, lockable);
    // setChecked does not emit clicked, so showing the state sends no set_lock. It comes before
    // RefreshLockTip, which takes its text from the checked state.
    ui->btnLock->setChecked(fixed);
    ui->btnLock->setEnabled(lockable);
    RefreshLockTip();
    bool max = false;
    bool canMax = false;
    pScreen->GetMaxState(max, canMax);
    ui->btnFull->setChecked(max);
    ui->btnFull->setEnabled(canMax);
    ui->btnStatus->setEnabled(true);
    ui->btnClose->setEnabled(true);
}

// Enables the four quick splits that the list contains. With VIDEO_LAYOUT_0 and VIDEO_LAYOUT_3 in
// it, btn1 and btn4 are enabled, while btn9 and btn16 are disabled with the reason as tooltip. An
// empty reason falls back to the decoder text.
void WallCtrlWindow::ApplyLayoutList(const QList<VIDEO_LAYOUT_E>& lstLayout, const QString& why)
{
    const QString missing = why.isEmpty() ? tr("The window's decoder does not offer this split.") : why;
    const std::pair<QPushButton*, VIDEO_LAYOUT_E> splits[] = {{ui->btn1, VIDEO_LAYOUT_0}, {ui->btn4, VIDEO_LAYOUT_3},
        {ui->btn9, VIDEO_LAYOUT_11}, {ui->btn16, VIDEO_LAYOUT_15}};
    for (const auto& split : splits) {
        const bool offered = lstLayout.contains(split.second);
        split.first->setEnabled(offered);
        // A disabled split says why.
        split.first->setToolTip(offered ? QString() : missing);
    }
    ui->btnLayout->setEnabled(!lstLayout.isEmpty());
    ui->btnLayout->setToolTip(
        lstLayout.isEmpty() ? tr("More Layout") + QLatin1Char('\n') + missing : tr("More Layout"));
    QList<VIDEO_LAYOUT_E> layouts = lstLayout;
    m_pLayout->SetLayoutList(layouts);
}

// Chooses the display. A sequence belongs to the screen and is tested first, so it wins over
// whatever state the pane reports. For playback and idle, res stays at its defaults and the patrol
// list gets no channel from here.
void WallCtrlWindow::RefreshPaneButtons(WallPane* pPane, WallScreen* pScreen)
{
    m_nShowState = pPane ? pPane->GetSubWndInfo().nState : WALL_SUBWND_IDLE;
    CViewRes res;
    if (pScreen && pScreen->IsSeqDisplay()) {
        m_nShowState = kCtrlShowSeq;
        ShowSeqDisplay(pScreen);
        res.nType = 1;
        res.nSeqId = pScreen->GetWndInfo().lSeqId;
    } else if (pPane && m_nShowState == WALL_SUBWND_PLAYBACK) {
        ShowPlayback(pPane);
    } else if (pPane && m_nShowState == WALL_SUBWND_LIVE) {
        ShowLive();
        pPane->GetViewRes(res);
    } else {
        ShowIdle(pPane);
    }
    ui->oPatrolList->ShowViewRes(pPane, res);
}

void WallCtrlWindow::ShowIdle(WallPane* pPane)
{
    // Without a pane the rights are 0, which disables both play and playback.
    const int rights = pPane ? pPane->GetChnRights() : 0;
    ui->btnLive->hide();
    ui->btnPlayback->setVisible(m_nMode != WALL_SCENE_MODE_ALARM_CFG);
    ui->btnPlayback->setEnabled(rights & kCtrlRightPlayback);
    ui->btnPlay->setCheckable(false);
    ui->btnPlay->setEnabled(rights & kCtrlRightLive);
    ui->btnStop->setEnabled(false);
    ui->sldSpeed->hide();
    ui->label_speed->hide();
    ui->oTimeline->hide();
    RefreshPlayTip();
}

void WallCtrlWindow::ShowLive()
{
    const int rights = m_pPane ? m_pPane->GetChnRights() : 0;
    ui->btnLive->hide();
    ui->btnPlayback->setVisible(m_nMode != WALL_SCENE_MODE_ALARM_CFG);
    ui->btnPlayback->setEnabled(rights & kCtrlRightPlayback);
    ui->btnPlay->setCheckable(false);
    // The pane is already live, so starting is disabled and stopping is what remains.
    ui->btnPlay->setEnabled(false);
    ui->btnStop->setEnabled(true);
    ui->sldSpeed->hide();
    ui->label_speed->hide();
    ui->oTimeline->hide();
    RefreshPlayTip();
}

void WallCtrlWindow::ShowPlayback(WallPane* pPane)
{
    ui->btnLive->show();
    ui->btnLive->setEnabled(pPane->GetChnRights() & kCtrlRightLive);
    ui->btnPlayback->hide();
    ui->btnStop->setEnabled(true);
    QWidget* player = pPane->GetPreview();
    // isHidden is true only for a widget that is itself hidden, so a player whose parent window is
    // not on screen still counts as shown.
    const bool shown = player && !player->isHidden();
    // Must come before setChecked, which has no effect on a button that is not checkable. Checked
    // means the play is running.
    ui->btnPlay->setCheckable(shown);
    ui->btnPlay->setEnabled(shown);
    ui->btnPlay->setChecked(shown && !pPane->IsPlayPaused());
    ui->sldSpeed->setVisible(shown);
    ui->label_speed->setVisible(shown);
    if (!shown) {
        ui->oTimeline->hide();
        RefreshPlayTip();
        return;
    }
    const int speed = pPane->GetPlaySpeed();
    // Turns the pane's speed back into a slider index; a speed not in the table leaves the slider
    // where it is. A changed index emits valueChanged, so OnSpeedChanged updates the label and
    // sends speed_play with the speed the pane already has.
    for (int i = 0; i < SPEED_TABLE_SIZE; ++i) {
        if (WALL_PLAYBACK_SPEED_VALUE[i] == speed) {
            ui->sldSpeed->setValue(i);
            break;
        }
    }
    CViewRes res;
    pPane->GetViewRes(res);
    ui->oTimeline->SetRecords(res.lChnId, pPane->GetRecordDate(), pPane->GetRecords(), kCtrlRecordType, -1);
    const int src = pPane->GetRecordSrc();
    ui->oTimeline->SetPlaySource(RECORD_SRC_E(src));
    // 0xFFFF has the three low bits set, so without this test it would turn on all source rows. A
    // real mask such as 5 passes true, false, true.
    if (src != 0 && src != kCtrlNoSource) {
        ui->oTimeline->ShowSourceRows(src & 0x1, src & 0x2, src & 0x4);
        ui->oTimeline->show();
    }
    RefreshPlayTip();
}

void WallCtrlWindow::ShowSeqDisplay(WallScreen* pScreen)
{
    ui->btnLive->hide();
    ui->btnPlayback->show();
    ui->btnPlayback->setEnabled(false);
    ui->btnPlay->setCheckable(true);
    ui->btnPlay->setEnabled(true);
    // The same meaning as in playback: checked while running, here while nSeqPaused is 0.
    ui->btnPlay->setChecked(pScreen->GetWndInfo().nSeqPaused == 0);
    ui->btnStop->setEnabled(true);
    ui->sldSpeed->hide();
    ui->label_speed->hide();
    ui->oTimeline->hide();
    RefreshPlayTip();
}

// Call it after the checked state is set, since a checked button offers Pause. Outside playback
// and sequence the button is not checkable and starts decoding.
void WallCtrlWindow::RefreshPlayTip()
{
    if (m_nShowState == WALL_SUBWND_PLAYBACK || m_nShowState == kCtrlShowSeq)
        ui->btnPlay->setToolTip(ui->btnPlay->isChecked() ? tr("Pause") : tr("Play"));
    else
        ui->btnPlay->setToolTip(tr("Start Decoding"));
}

void WallCtrlWindow::RefreshLockTip()
{
    ui->btnLock->setToolTip(ui->btnLock->isChecked() ? tr("Unlock") : tr("Lock"));
}

void WallCtrlWindow::on_btn1_clicked()
{
    emit set_layout(VIDEO_LAYOUT_0);
}

void WallCtrlWindow::on_btn4_clicked()
{
    emit set_layout(VIDEO_LAYOUT_3);
}

void WallCtrlWindow::on_btn9_clicked()
{
    emit set_layout(VIDEO_LAYOUT_11);
}

void WallCtrlWindow::on_btn16_clicked()
{
    emit set_layout(VIDEO_LAYOUT_15);
}

void WallCtrlWindow::on_btnLayout_clicked()
{
    m_pLayout->ToggleAbove(ui->btnLayout);
    // The popup's list is refilled for each selected screen, so its size is fitted once it is
    // open.
    if (m_pLayout->isVisible())
        m_pLayout->adjustSize();
}

void WallCtrlWindow::on_btnPlay_clicked()
{
    if (m_nShowState == WALL_SUBWND_IDLE)
        emit live_view();
    else if (m_nShowState == WALL_SUBWND_PLAYBACK || m_nShowState == kCtrlShowSeq)
        emit pause_play(!ui->btnPlay->isChecked());
    RefreshPlayTip();
}

void WallCtrlWindow::on_btnBottom_clicked()
{
    emit set_bottom();
}

void WallCtrlWindow::on_btnLock_clicked()
{
    // With a direct connection the owner has refreshed the button before emit returns, so the
    // tooltip below describes the resulting lock state.
    emit set_lock();
    RefreshLockTip();
}

void WallCtrlWindow::OnSpeedChanged(int nPos)
{
    // Guards both table lookups, which use the position as index.
    if (nPos < 0 || nPos >= SPEED_TABLE_SIZE)
        return;
    ui->label_speed->setText(PLAYBACK_SPEED_TEXT[nPos] + "x");
    emit speed_play(tagPlaybackSpeed(WALL_PLAYBACK_SPEED_VALUE[nPos]));
}

// The owner is the sub-window the list was last shown for; a stale one is ignored.
void WallCtrlWindow::OnChangeStream(N_LPVOID pOwner, int nStream)
{
    // pOwner is only compared, not dereferenced. Once the pane is destroyed data() is null and
    // cannot equal a non-null owner, so past this line m_pPane is valid.
    if (!pOwner || pOwner != m_pPane.data())
        return;
    // Plays the channel the pane holds now with the new stream.
    m_pPane->PlayChannel(m_pPane->GetSubWndInfo().lChnId, nStream, 0);
}

void WallCtrlWindow::OnChangePreset(N_LPVOID pOwner, CHN_ID lChnId, int nPreset)
{
    if (!pOwner || pOwner != m_pPane.data())
        return;
    // The channel comes from the list entry, unlike the stream change, which takes the pane's own.
    m_pPane->GotoPreset(lChnId, nPreset);
}

void WallCtrlWindow::OnDeleteAll(N_LPVOID pOwner)
{
    // The same owner test keeps a late request from clearing a pane selected in the meantime.
    if (!pOwner || pOwner != m_pPane.data())
        return;
    m_pPane->ClearChn();
}
