/*
 * Runs the playback control bar: it turns button and slider input into signals for the page and
 * shows the state the page reports back. The playback type decides which controls are visible, and
 * SetPlayCtrlStatus then enables them from the state of one pane. The speed slider holds a
 * position in the installed table, so table, labels and range change together in
 * InstallSpeedTable. Button looks are set with setChecked, which does not raise clicked, so
 * showing a state sends no new request; the speed slider listens to valueChanged and does report
 * such moves.
 */
#include "playback_playctrl.h"

#include <QCursor>
#include <QSignalBlocker>

#include "common_constants.h"
#include "log_util.h"
#include "play_ctrl_layout.h"
#include "ui_playback_playctrl.h"

namespace {

const int kCenterSource = RECORD_SRC_CENTER;

// Layouts the pop-up offers: 1, 3, 4, 4 other, 5 other, 6, 7, 8, 9, 10, 10 other, 13 and 16 panes.
const VIDEO_LAYOUT_E kLayouts[] = {VIDEO_LAYOUT_0,  VIDEO_LAYOUT_2,  VIDEO_LAYOUT_3,  VIDEO_LAYOUT_4, VIDEO_LAYOUT_7,
                                   VIDEO_LAYOUT_8,  VIDEO_LAYOUT_9,  VIDEO_LAYOUT_10, VIDEO_LAYOUT_11, VIDEO_LAYOUT_12,
                                   VIDEO_LAYOUT_13, VIDEO_LAYOUT_14, VIDEO_LAYOUT_15};

bool IsEventOrVca(int type)
{
    return (type >= PLAYBACK_TYPE_EVENT && type <= PLAYBACK_TYPE_EVENT_VIDEO_LOSS)
        || (type >= PLAYBACK_TYPE_VCA && type <= PLAYBACK_TYPE_VCA_AUTO_TRACKING);
}

QString Hex(const void* pointer)
{
    return QStringLiteral("0x%1").arg(reinterpret_cast<quintptr>(pointer), 0, 16);
}

}  // namespace

PlaybackPlayctrl::PlaybackPlayctrl(QWidget* parent) : QWidget(parent), ui(new Ui::PlaybackPlayctrl)
{
    // The static makes the registration run once however many bars are built; Qt needs the type
    // registered to pass it through queued connections.
    static const int registered = qRegisterMetaType<PLAYBACK_SPEED_E>("PLAYBACK_SPEED_E");
    Q_UNUSED(registered);

    // 1. The form; the later object names only select style-sheet rules.
    ui->setupUi(this);
    ui->frame->setObjectName(QStringLiteral("PlayCtrlPanel"));
    ui->btnCloseAll->setObjectName(QStringLiteral("CloseAll"));
    ui->btnSnapAll->setObjectName(QStringLiteral("SnapAll"));
    ui->btnLock->setObjectName(QStringLiteral("BtnLockRecord"));
    ui->btnTag->setObjectName(QStringLiteral("QuickTag"));
    ui->btnTagDetail->setObjectName(QStringLiteral("CustomTag"));
    ui->btnSync->setObjectName(QStringLiteral("Sync"));
    ui->btnPlay->setObjectName(QStringLiteral("Resume"));
    ui->btnStop->setObjectName(QStringLiteral("CloseOne"));
    ui->btnDownload->setObjectName(QStringLiteral("DownLoadBtn"));
    ui->btnFull->setObjectName(QStringLiteral("btnFullScreen"));
    ui->btnSmartEdit->setObjectName(QStringLiteral("SmartAreaEdit"));
    ui->btnSmartAll->setObjectName(QStringLiteral("SmartAreaAll"));
    ui->btnSmartClear->setObjectName(QStringLiteral("SmartAreaClear"));
    ui->btnSenMinus->setObjectName(QStringLiteral("btnSpeedDe"));
    ui->btnSenPlus->setObjectName(QStringLiteral("btnSpeedIn"));
    ui->sldSmart->setObjectName(QStringLiteral("PlaybackSpeed"));
    ui->sldSpeed->setObjectName(QStringLiteral("PlaybackSpeed"));
    ui->btnSmartSearch->setObjectName(QStringLiteral("SmartAreaSearch"));
    for (QLabel* divider : {ui->divider, ui->divider_2, ui->divider_3, ui->divider_4, ui->divider_smart})
        divider->setObjectName(QStringLiteral("PlayCtrlDivider"));
    ui->btnSync->setCheckable(true);
    ui->btnPlay->setCheckable(true);
    ui->btnFull->setCheckable(true);
    ui->btnLock->hide();
    ui->btnTag->hide();
    ui->btnTagDetail->hide();
    ui->sldSmart->setRange(1, 8);
    ui->sldSmart->setValue(5);

    // 2. The layout pop-up, hidden until btnLayout opens it.
    m_pLayout = new PlayCtrlLayout(this);
    QList<VIDEO_LAYOUT_E> layouts(std::begin(kLayouts), std::end(kLayouts));
    m_pLayout->SetLayoutList(layouts);
    m_pLayout->hide();

    // 3. Normal playback at normal speed; the table waits for the page's first type.
    m_nPlaybackType = PLAYBACK_TYPE_NORMAL;
    SetSyncButton(false);
    emit sync_play(false);
    InstallSpeedTable(PLAYBACK_SPEED_VALUE, PLAYBACK_SPEED_TEXT, SPEED_TABLE_SIZE);
    // The slider keeps the range and position just set while the table is dropped again, so
    // SetSpeed logs and returns until SetPlaybackType, SetSyncMode or SetSpeedList installs a
    // table.
    m_pSpeedList = nullptr;
    m_pSpeedShow = nullptr;
    m_nSpeedCount = 0;

    // 4. Checkable tools, the full-screen look and the connections.
    ui->btnSmartEdit->setCheckable(true);
    ui->btnLock->setCheckable(true);
    SetFullScreenButton(false);
    connect(ui->btnDownload, &QPushButton::clicked, this, &PlaybackPlayctrl::OnBtnDownLoad);
    // valueChanged covers setValue as well as dragging, so from here on a speed set by code is
    // reported too, if it moves the slider.
    connect(ui->sldSpeed, &QSlider::valueChanged, this, &PlaybackPlayctrl::OnSpeedChanged);
    connect(ui->btnSmartEdit, &QPushButton::clicked, this, &PlaybackPlayctrl::OnBtnSmartCusotm);
    connect(ui->btnLock, &QPushButton::clicked, this, &PlaybackPlayctrl::OnBtnLockRecord);
    connect(ui->btnSmartAll, &QPushButton::clicked, this, &PlaybackPlayctrl::OnBtnSmartAll);
    connect(ui->btnSmartClear, &QPushButton::clicked, this, &PlaybackPlayctrl::OnBtnSmartClear);
    connect(ui->btnSmartSearch, &QPushButton::clicked, this, &PlaybackPlayctrl::OnSamrtRecordSearch);
    connect(ui->btnPlay, &QPushButton::clicked, this, &PlaybackPlayctrl::OnBtnPlayClicked);
    connect(ui->btnSync, &QPushButton::clicked, this, &PlaybackPlayctrl::OnBtnSyncClicked);
    connect(ui->btnSenMinus, &QPushButton::clicked, this, &PlaybackPlayctrl::OnSensitivityDown);
    connect(ui->btnSenPlus, &QPushButton::clicked, this, &PlaybackPlayctrl::OnSensitivityUp);
    RefreshSmartEditButton();
}

PlaybackPlayctrl::~PlaybackPlayctrl()
{
    // Deleting a child object takes it out of its parent's list, so the base class does not delete
    // the pop-up a second time.
    delete m_pLayout;
    delete ui;
}

// ---- playback type -------------------------------------------------------------------

void PlaybackPlayctrl::SetPlaybackType(int type)
{
    // SetPlayCtrlStatus chooses its rules by this value, so the type must be set before a pane's
    // state is shown.
    m_nPlaybackType = type;
    InstallSpeedTable(PLAYBACK_SPEED_VALUE, PLAYBACK_SPEED_TEXT, SPEED_TABLE_SIZE);
    ShowForType(type);
    // For a local record the forward table replaces the one installed above, so the slider ends
    // with FORWARD_SPEED_TABLE_SIZE positions.
    if (type == PLAYBACK_TYPE_SMART)
        RefreshSmartAreaButtons();
    else if (type == PLAYBACK_TYPE_LOCAL_RECORD)
        InstallSpeedTable(FORWARD_SPEED_VALUE, FORWARD_SPEED_TEXT, FORWARD_SPEED_TABLE_SIZE);
}

void PlaybackPlayctrl::ShowForType(int type)
{
    for (QLabel* divider : {ui->divider, ui->divider_2, ui->divider_3, ui->divider_4})
        divider->setVisible(type != PLAYBACK_TYPE_LOCAL_PICTURE);

    const bool normal = type == PLAYBACK_TYPE_NORMAL;
    const bool eventOrVca = IsEventOrVca(type);
    const bool smart = type == PLAYBACK_TYPE_SMART;
    const bool local = type == PLAYBACK_TYPE_LOCAL_RECORD;
    // An unknown type leaves the controls below as they were, though the dividers have been set
    // already.
    if (!normal && !eventOrVca && !smart && !local && type != PLAYBACK_TYPE_LOCAL_PICTURE) {
        UI_LOG(3, QStringLiteral("Invalid playback type [%1]").arg(type));
        return;
    }
    ui->btnLayout->setVisible(normal);
    ui->btnCloseAll->setVisible(normal || local);
    ui->btnSnapAll->setVisible(normal);
    if (!normal) {
        ui->btnLock->hide();
        ui->btnTag->hide();
        ui->btnTagDetail->hide();
    }
    ui->smart_frame->setVisible(smart);
    ui->btnSync->setVisible(normal);
    ui->btnStepBack->setVisible(normal || eventOrVca);
    ui->btnStepForward->setVisible(normal || eventOrVca);
    ui->btnPlay->setVisible(normal || eventOrVca || smart || local);
    ui->btnStop->setVisible(normal || eventOrVca || local);
    ui->sldSpeed->setVisible(normal || eventOrVca || local);
    ui->label_speed->setVisible(normal || eventOrVca || local);
    ui->btnDownload->setVisible(normal || eventOrVca);
}

// ---- state of the selected pane ------------------------------------------------------

void PlaybackPlayctrl::SetPlayCtrlStatus(bool sync, int playSrc, bool noRecords, const PlaybackPaneState& state,
                                         bool locking)
{
    CChannelBean channel;
    // A failed lookup falls back to a fresh channel, so that nothing half filled decides whether
    // stepping is enabled.
    if (CServiceManager::GetInstance()->GetChnInfo(state.status.lChnId, channel) != 0)
        channel = CChannelBean();
    const bool playing = state.status.nPlaying != 0;
    const bool paused = state.status.nPaused != 0;
    // Stopped and paused both count as idle: the next click should start playback, so the button
    // shows Play.
    const bool idle = !playing || paused;
    const bool canStep = channel.nFrameStep != 0;
    const int type = m_nPlaybackType;

    if (type == PLAYBACK_TYPE_NORMAL) {
        const bool central = playing && playSrc == kCenterSource;
        ui->btnLock->setEnabled(central);
        ui->btnLock->setChecked(locking);
        RefreshLockButton();
        ui->btnTag->setEnabled(central);
        ui->btnTagDetail->setEnabled(central);
        SetPlayButton(idle);
        // While the pane plays, the button pauses and stays enabled. When it is idle, noRecords
        // disables the button with sync off, but not with sync on.
        ui->btnPlay->setEnabled(idle ? (!noRecords || sync) : true);
        ui->btnStop->setEnabled(sync || playing);
        // If this moves the slider, OnSpeedChanged runs and changePlaySpeed goes out as for a
        // drag; a speed missing from the table leaves the slider alone.
        SetSpeed(state.nSpeed);
        ui->sldSpeed->setEnabled(sync || playing);
        // This sets the look only: sync_play is not emitted and the speed table stays, unlike in
        // SetSyncMode.
        SetSyncButton(sync);
        ui->btnStepBack->setEnabled(playing && !sync && canStep);
        ui->btnStepForward->setEnabled(playing && !sync && canStep);
    } else if (IsEventOrVca(type) || type == PLAYBACK_TYPE_LOCAL_RECORD) {
        SetPlayButton(idle);
        ui->btnPlay->setEnabled(playing);
        ui->btnStop->setEnabled(playing);
        ui->sldSpeed->setEnabled(playing);
        SetSpeed(state.nSpeed);
        ui->btnStepBack->setEnabled(playing && canStep);
        ui->btnStepForward->setEnabled(playing && canStep);
    } else if (type == PLAYBACK_TYPE_SMART) {
        ui->btnSmartEdit->setEnabled(playing);
        // Must follow the line above, because the two area buttons depend on whether the edit
        // button is enabled.
        RefreshSmartAreaButtons();
        SetPlayButton(paused);
        ui->btnPlay->setEnabled(playing);
        ui->btnSmartSearch->setEnabled(playing);
        ui->sldSmart->setEnabled(playing);
        ui->btnSenMinus->setEnabled(playing);
        ui->btnSenPlus->setEnabled(playing);
    } else {
        UI_LOG(3, QStringLiteral("Invalid playback type [%1]").arg(type));
    }
}

void PlaybackPlayctrl::SetFullScreenButton(bool full)
{
    ui->btnFull->setChecked(full);
    ui->btnFull->setToolTip(full ? tr("Exit Full Screen") : tr("Full Screen"));
}

int PlaybackPlayctrl::GetSensitivity() const
{
    return ui->sldSmart->value();
}

bool PlaybackPlayctrl::IsMouseOver() const
{
    // The bar's own rectangle on the desktop, wherever the bar sits.
    const QPoint origin = mapToGlobal(QPoint(0, 0));
    const QPoint cursor = QCursor::pos();
    // The comparisons are strict: with the left edge at 100 and a width of 50, cursor positions
    // 101 to 149 count as over the bar.
    return origin.x() < cursor.x() && cursor.x() < origin.x() + width() && origin.y() < cursor.y()
        && cursor.y() < origin.y() + height();
}

// ---- speed ---------------------------------------------------------------------------

void PlaybackPlayctrl::SetSpeedList(const int* speeds, const QString* labels, int count)
{
    InstallSpeedTable(speeds, labels, count);
}

void PlaybackPlayctrl::InstallSpeedTable(const int* speeds, const QString* labels, int count)
{
    // The pointers are kept, not the contents, so both arrays must outlive their use here and hold
    // count entries in the same order.
    m_pSpeedList = speeds;
    m_pSpeedShow = labels;
    m_nSpeedCount = count;
    const int before = ui->sldSpeed->value();
    {
        // A position the new range cuts off must not be reported with the new table.
        const QSignalBlocker blocker(ui->sldSpeed);
        ui->sldSpeed->setRange(0, qMax(0, count - 1));
    }
    // Take a slider at 8 and a new table of 5 entries: the range clamps it to 4. If normal speed
    // sits at 2, SetSpeed moves the slider there and valueChanged reports it. If normal speed is
    // at 4 or missing, the slider does not move again, and the last test reports position 4.
    const int clamped = ui->sldSpeed->value();
    SetSpeed(PLAY_SPEED_NORMAL);
    // A range change that moved the slider went unheard; report where it stands now.
    if (clamped != before && ui->sldSpeed->value() == clamped)
        OnSpeedChanged(clamped);
}

void PlaybackPlayctrl::SetSpeed(int speed)
{
    if (!m_pSpeedList) {
        UI_LOG(4, "pSpeedList is null");
        return;
    }
    for (int i = 0; i < m_nSpeedCount; ++i) {
        if (m_pSpeedList[i] == speed) {
            ui->sldSpeed->setValue(i);
            return;
        }
    }
}

void PlaybackPlayctrl::OnSpeedChanged(int position)
{
    if (!m_pSpeedList || !m_pSpeedShow) {
        UI_LOG(3, QStringLiteral("Invalid param (pSpeedList: %1, pSpeedShow: %2)")
                      .arg(Hex(m_pSpeedList), Hex(m_pSpeedShow)));
        return;
    }
    if (position < 0 || position >= m_nSpeedCount)
        return;
    ui->label_speed->setText(m_pSpeedShow[position] + QLatin1Char('x'));
    // The signal carries the speed from the table and not the position, so a listener need not
    // know which table is installed.
    emit changePlaySpeed(static_cast<PLAYBACK_SPEED_E>(m_pSpeedList[position]));
}

// ---- sync and play -------------------------------------------------------------------

void PlaybackPlayctrl::OnBtnSyncClicked()
{
    // The button is down in normal mode.
    SetSyncMode(!ui->btnSync->isChecked());
}

// sync_play goes out before the table changes, so a directly connected page knows the mode before
// InstallSpeedTable reports a speed.
void PlaybackPlayctrl::SetSyncMode(bool sync)
{
    SetSyncButton(sync);
    emit sync_play(sync);
    if (sync)
        InstallSpeedTable(SYNC_PLAYBACK_SPEED_VALUE, SYNC_PLAYBACK_SPEED_TEXT, SPEED_TABLE_SIZE);
    else
        InstallSpeedTable(PLAYBACK_SPEED_VALUE, PLAYBACK_SPEED_TEXT, SPEED_TABLE_SIZE);
}

void PlaybackPlayctrl::SetSyncButton(bool sync)
{
    // The button is inverted: checked means normal playback, and the tooltip names the mode that
    // is on.
    ui->btnSync->setChecked(!sync);
    ui->btnSync->setToolTip(sync ? tr("Synchronous Playback") : tr("Normal Playback"));
}

void PlaybackPlayctrl::OnBtnPlayClicked()
{
    // The page refreshes the look from the pane's real state; without a pane the
    // button keeps the look it had.
    const bool play = ui->btnPlay->isChecked();
    // Qt has already toggled the button when clicked arrives. From the Play look, unchecked, a
    // click gives checked and play is true; SetPlayButton(true) then unchecks it again, back to
    // the Play look.
    SetPlayButton(play);
    emit play_record(play);
}

void PlaybackPlayctrl::SetPlayButton(bool showPlay)
{
    ui->btnPlay->setChecked(!showPlay);
    ui->btnPlay->setToolTip(showPlay ? tr("Play") : tr("Pause"));
}

// setupUi connects this slot by its name, so the two must be renamed together if the button's name
// in the form changes.
void PlaybackPlayctrl::on_btnLayout_clicked()
{
    m_pLayout->ToggleAbove(ui->btnLayout);
}

void PlaybackPlayctrl::OnBtnDownLoad()
{
    emit download_event();
}

// ---- motion-search area tools --------------------------------------------------------

void PlaybackPlayctrl::OnBtnSmartCusotm(bool on)
{
    ui->btnSmartEdit->setChecked(on);
    RefreshSmartEditButton();
    emit smart_area(on);
}

void PlaybackPlayctrl::RefreshSmartEditButton()
{
    ui->btnSmartEdit->setToolTip(ui->btnSmartEdit->isChecked() ? tr("Motion Detection: Finish Drawing")
                                                               : tr("Motion Detection: Draw Area"));
    RefreshSmartAreaButtons();
}

void PlaybackPlayctrl::RefreshSmartAreaButtons()
{
    // A checked edit button that is disabled does not count as drawing, so both area buttons go
    // off when SetPlayCtrlStatus disables it for a pane that is not playing.
    const bool drawing = ui->btnSmartEdit->isChecked() && ui->btnSmartEdit->isEnabled();
    ui->btnSmartClear->setEnabled(drawing);
    ui->btnSmartAll->setEnabled(drawing);
}

void PlaybackPlayctrl::OnBtnSmartAll()
{
    emit clear_all_area(true);
}

void PlaybackPlayctrl::OnBtnSmartClear()
{
    emit clear_all_area(false);
}

void PlaybackPlayctrl::OnSamrtRecordSearch()
{
    // The search goes out while drawing is still on. Unchecking by code raises no clicked, so the
    // refresh and smart_area(false) that OnBtnSmartCusotm would do are done here.
    emit samrtrecord_search(true);
    ui->btnSmartEdit->setChecked(false);
    RefreshSmartEditButton();
    emit smart_area(false);
}

void PlaybackPlayctrl::OnSensitivityDown()
{
    // At 1 the slider clamps the result, so a further click changes nothing; OnSensitivityUp stops
    // at 8 the same way.
    ui->sldSmart->setValue(ui->sldSmart->value() - 1);
}

void PlaybackPlayctrl::OnSensitivityUp()
{
    ui->sldSmart->setValue(ui->sldSmart->value() + 1);
}

// ---- lock ----------------------------------------------------------------------------

void PlaybackPlayctrl::OnBtnLockRecord(bool on)
{
    RefreshLockButton();
    emit rec_lock(on);
}

void PlaybackPlayctrl::OnSetBtnLockStatus(bool on)
{
    // Shows a state decided elsewhere: setChecked does not raise clicked, so rec_lock is not
    // emitted.
    ui->btnLock->setChecked(on);
    RefreshLockButton();
}

void PlaybackPlayctrl::RefreshLockButton()
{
    ui->btnLock->setToolTip(ui->btnLock->isChecked() ? tr("Stop Locking") : tr("Start Locking"));
}
