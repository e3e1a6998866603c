/*
 * Runs the strip of controls over one pane's video. Clicks on sound and talk leave as signals for
 * the pane, while moving the mouse onto either button, once checked, opens its volume pop-up
 * through the event filter. Pop-ups are made on first use, so code that only hides or updates one
 * must expect a null pointer. Showing the strip starts the timer that refreshes the label; hiding
 * it stops the timer and closes the pop-ups.
 */
#include "video_play_ctrl.h"

#include <QEvent>
#include <QPushButton>
#include <QTimer>

#include "common_constants.h"
#include "screen_place.h"
#include "svc_manager.h"
#include "ui_video_play_ctrl.h"
#include "video_camera_info.h"
#include "video_speed.h"
#include "video_volume.h"

namespace {
const int kInfoIntervalMs = 200;
}

VideoPlayCtrl::VideoPlayCtrl(N_HWND hWnd, QWidget* parent) : QWidget(parent), ui(new Ui::VideoPlayCtrl)
{
    // setupUi connects on_btnSpeed_clicked by the button's object name, so the renaming below must
    // come after it.
    ui->setupUi(this);
    ui->btnSound->setCheckable(true);
    ui->btnSound->setObjectName(QStringLiteral("Sound"));
    ui->btnIntercom->setCheckable(true);
    ui->btnIntercom->setObjectName(QStringLiteral("Intercom"));
    ui->btnCut->setCheckable(true);
    ui->btnCut->setObjectName(QStringLiteral("CutBegin"));
    ui->btnPlay->setCheckable(true);
    ui->btnPlay->setObjectName(QStringLiteral("Resume1"));
    ui->btnPlayBack->setObjectName(QStringLiteral("InstantPlayback"));
    ui->btnStop->setObjectName(QStringLiteral("StopInstantPlayback"));
    ui->btnSnap->setObjectName(QStringLiteral("Snapshot"));
    ui->btnRec->setCheckable(true);
    ui->btnRec->setObjectName(QStringLiteral("RecordStart"));
    ui->btnPtz->setObjectName(QStringLiteral("Ptz"));
    ui->btnFisheye->setObjectName(QStringLiteral("FishEye"));
    ui->btnZoom->setCheckable(true);
    ui->btnZoom->setObjectName(QStringLiteral("ZoomStart"));
    ui->btnSpeed->setObjectName(QStringLiteral("PlaybackSpeed"));
    ui->btnAlarmOut->setObjectName(QStringLiteral("AlarmOut"));
    ui->btnImageEnhance->setObjectName(QStringLiteral("ImageEnhance"));
    ui->btnImageEnhance->hide();
    videoWnd = hWnd;
    // A flag of its own, changed only here and by ShowCtrl and HideCtrl; plain show and hide calls
    // do not touch it.
    hidden = true;
    // The style sheet paints the strip behind the buttons.
    setAttribute(Qt::WA_StyledBackground);
    // Out of sight until the pane shows it over a pane with video.
    hide();

    // The timer has no parent, so the destructor has to delete it.
    infoTimer = new QTimer();
    connect(infoTimer, &QTimer::timeout, this, &VideoPlayCtrl::OnUpdateCamInfo);
    connect(ui->btnSound, &QPushButton::clicked, this, &VideoPlayCtrl::OnSoundClicked);
    connect(ui->btnIntercom, &QPushButton::clicked, this, &VideoPlayCtrl::OnIntercomClicked);
    // The filter is how the toolbar notices the mouse entering these two buttons.
    ui->btnSound->installEventFilter(this);
    ui->btnIntercom->installEventFilter(this);
}

VideoPlayCtrl::~VideoPlayCtrl()
{
    delete infoTimer;
    delete speakerPopup;
    delete talkPopup;
    delete speedPopup;
    delete ui;
}

void VideoPlayCtrl::ShowCtrl()
{
    OnUpdateCamInfo();
    infoTimer->start(kInfoIntervalMs);
    raise();
    hidden = false;
}

void VideoPlayCtrl::HideCtrl()
{
    // hide() sends no hide event when the toolbar is already hidden, so the timer and pop-ups are
    // dealt with here as well as in hideEvent.
    infoTimer->stop();
    HidePopups();
    hide();
    hidden = true;
}

void VideoPlayCtrl::SetPlaySpeedText(int speed)
{
    // The code's position in the value table also selects the text and the slider position, so
    // these tables must keep the same order.
    for (int i = 0; i < FORWARD_SPEED_TABLE_SIZE; ++i) {
        if (FORWARD_SPEED_VALUE[i] != speed)
            continue;
        ui->btnSpeed->setText(FORWARD_SPEED_TEXT[i] + QStringLiteral("x"));
        speedIndex = i;
        if (speedPopup)
            speedPopup->SetSliderValue(i);
    }
}

// The pop-ups are made when first wanted: a grid makes up to 64 toolbars at once.
VideoVolume* VideoPlayCtrl::VolumePopup(VideoVolume*& popup, bool micRow)
{
    // popup refers to the caller's member, so the new pop-up is stored there and later calls
    // return the same one.
    if (!popup) {
        popup = new VideoVolume(true, micRow, this);
        popup->hide();
    }
    return popup;
}

VideoVolume* VideoPlayCtrl::GetSpeakerPopup() { return VolumePopup(speakerPopup, false); }

VideoVolume* VideoPlayCtrl::GetTalkPopup() { return VolumePopup(talkPopup, true); }

VideoSpeed* VideoPlayCtrl::GetSpeedPopup()
{
    if (!speedPopup) {
        speedPopup = new VideoSpeed(this);
        // Catches up with a speed set before the pop-up existed; -1 means none was set. This comes
        // before the connect, so placing the slider does not send out a speed change.
        if (speedIndex >= 0)
            speedPopup->SetSliderValue(speedIndex);
        connect(speedPopup, &VideoSpeed::setPlaySpeed, this, &VideoPlayCtrl::setPlaySpeed);
    }
    return speedPopup;
}

void VideoPlayCtrl::on_btnSpeed_clicked()
{
    VideoSpeed* popup = GetSpeedPopup();
    // The pop-up is to sit on top of the button: with the button at screen height 700 and a pop-up
    // 120 high, it is placed at 580.
    const QPoint at = mapToGlobal(ui->btnSpeed->pos());
    ScreenPlace::Move(popup, QPoint(at.x(), at.y() - popup->height()), this);
    popup->show();
}

void VideoPlayCtrl::OnSoundClicked(bool checked)
{
    emit set_sound(checked);
    // Tests the member instead of calling GetSpeakerPopup, which would create a pop-up only to
    // hide it.
    if (!checked && speakerPopup)
        speakerPopup->hide();
}

void VideoPlayCtrl::OnIntercomClicked(bool checked)
{
    emit set_intercom(checked);
    if (!checked && talkPopup)
        talkPopup->hide();
}

// Opens the volume pop-up of the button the mouse enters. Every path returns false, so the button
// still gets its event.
bool VideoPlayCtrl::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::Enter)
        return false;
    const bool speaker = watched == ui->btnSound;
    QPushButton* button = speaker ? ui->btnSound : watched == ui->btnIntercom ? ui->btnIntercom : nullptr;
    // An unchecked button has no sound or talk running, so it opens no pop-up.
    if (!button || !button->isChecked())
        return false;
    VideoVolume* popup = speaker ? GetSpeakerPopup() : GetTalkPopup();
    // Only one volume pop-up stays open at a time.
    if (VideoVolume* other = speaker ? talkPopup : speakerPopup)
        other->hide();
    const QRect r = button->geometry();
    // Centred over the button with its lower edge at the button's top: a button from 100 to 131
    // has its middle at 115, so a pop-up 60 wide starts at 85.
    const QPoint at(
        (r.left() + r.right()) / 2 - popup->width() / 2, r.top() - popup->height());
    ScreenPlace::Move(popup, mapToGlobal(at), this);
    // Read on each entry, so the sliders start from the current volumes.
    CVoiceStateInfo voice;
    CServiceManager::GetInstance()->AvGetVoiceStatus(voice);
    if (speaker)
        popup->SetVoiceState(true, voice.nSpeakerVol, false, voice.nMicVol);
    else
        popup->SetVoiceState(voice.nTalkSpeaker != 0, voice.nSpeakerVol, voice.nTalkMic != 0, voice.nMicVol);
    popup->show();
    return false;
}

void VideoPlayCtrl::OnUpdateCamInfo()
{
    QString size;
    QString rate;
    VideoCameraInfo::GetResolutionText(videoWnd, size);
    VideoCameraInfo::GetBitRateText(videoWnd, rate);
    // The label depends on the bit rate: without one it is cleared even if the size is known;
    // without a size the rate stands alone.
    if (rate.isEmpty())
        ui->labCamInfo->clear();
    else if (size.isEmpty())
        ui->labCamInfo->setText(QStringLiteral("(") + rate + QStringLiteral(")"));
    else
        ui->labCamInfo->setText(QStringLiteral("(") + rate + QStringLiteral(", ") + size + QStringLiteral(")"));
}

// The empty handler accepts the press. QWidget's own would pass it on to the pane beneath.
void VideoPlayCtrl::mousePressEvent(QMouseEvent*) { }

void VideoPlayCtrl::enterEvent(QEvent* event)
{
    // Without a cursor of its own the toolbar would take over whatever cursor the pane has set.
    setCursor(Qt::ArrowCursor);
    QWidget::enterEvent(event);
}

void VideoPlayCtrl::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    OnUpdateCamInfo();
    infoTimer->start(kInfoIntervalMs);
}

void VideoPlayCtrl::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    infoTimer->stop();
    HidePopups();
}

void VideoPlayCtrl::HidePopups()
{
    // The casts give the three pointers one type for the list; pop-ups not yet made are null and
    // skipped.
    for (QWidget* popup : {static_cast<QWidget*>(speakerPopup), static_cast<QWidget*>(talkPopup),
             static_cast<QWidget*>(speedPopup)})
        if (popup)
            popup->hide();
}
