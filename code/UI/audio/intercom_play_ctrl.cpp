/*
 * Translates between the voice state and a row of buttons and sliders, in talk or broadcast mode.
 * Clicks and slider moves leave as signals, and UpdateState sets the controls back from the
 * library's state. Both directions share the sliders' valueChanged, so whether a slider is enabled
 * decides if a new value is reported. A checked volume button means muted or silent and disables
 * its slider.
 */
#include "intercom_play_ctrl.h"

#include "ui_intercom_play_ctrl.h"
#include "voice_state.h"

namespace {
const int kMaxAudioVolume = 255;
}

IntercomPlayCtrl::IntercomPlayCtrl(QWidget* parent) : QWidget(parent), ui(new Ui::IntercomPlayCtrl)
{
    ui->setupUi(this);
    // The on_..._clicked slots are connected by object name inside setupUi, so the renaming has to
    // come after it. Done earlier, the buttons would no longer match their slots.
    ui->frame->setObjectName(QStringLiteral("PlayCtrlPanel"));
    ui->btnMicVol->setObjectName(QStringLiteral("Mic1"));
    ui->btnSpeakerVol->setObjectName(QStringLiteral("Speaker1"));
    ui->sldMic->setObjectName(QStringLiteral("hsliderPublic"));
    ui->sldSpeaker->setObjectName(QStringLiteral("hsliderPublic"));
    ui->btnSpeaker->setObjectName(QStringLiteral("SpeakerOn"));
    ui->btnMic->setObjectName(QStringLiteral("MicOn"));
    for (QPushButton* button : {ui->btnSpeakerVol, ui->btnMicVol, ui->btnSpeaker, ui->btnMic})
        button->setCheckable(true);
    for (QSlider* slider : {ui->sldMic, ui->sldSpeaker}) {
        slider->setRange(0, kMaxAudioVolume);
        slider->setSingleStep(1);
    }
    connect(ui->sldMic, &QSlider::valueChanged, this, &IntercomPlayCtrl::onMicVolChanged);
    connect(ui->sldSpeaker, &QSlider::valueChanged, this, &IntercomPlayCtrl::onSpeakerVolChanged);
}

IntercomPlayCtrl::~IntercomPlayCtrl()
{
    delete ui;
}

void IntercomPlayCtrl::on_btnSpeakerVol_clicked()
{
    // A checkable button toggles before clicked() is emitted, so isChecked() is already the state
    // the operator wants: checked asks for silence.
    emit set_silent(ui->btnSpeakerVol->isChecked());
}

void IntercomPlayCtrl::on_btnMicVol_clicked()
{
    emit set_mute(ui->btnMicVol->isChecked());
}

void IntercomPlayCtrl::on_btnSpeaker_clicked()
{
    // With no broadcast the button is unchecked, so a click checks it and sends true for start;
    // during a broadcast the click sends false.
    emit ctrl_broadcast(ui->btnSpeaker->isChecked());
}

// UpdateState leaves the button checked during a talk, so the click unchecks it and sends start =
// false with force = true. The talk screen ignores start = true.
void IntercomPlayCtrl::on_btnMic_clicked()
{
    // Enabled only while a talk runs, so a click always asks to stop it.
    emit ctrl_intercom(ui->btnMic->isChecked(), true);
}

void IntercomPlayCtrl::onMicVolChanged(int value)
{
    // A disabled slider is moved only by UpdateState; returning here keeps such a move from going
    // out as a volume request.
    if (!ui->sldMic->isEnabled())
        return;
    ui->sldMic->setToolTip(QString::number(value));
    emit set_mic_vol(value);
}

void IntercomPlayCtrl::onSpeakerVolChanged(int value)
{
    if (!ui->sldSpeaker->isEnabled())
        return;
    ui->sldSpeaker->setToolTip(QString::number(value));
    emit set_speaker_vol(value);
}

void IntercomPlayCtrl::UpdateState(const CVoiceStateInfo& state)
{
    if (m_bTalkMode) {
        const bool talk = IsTalkRunning(state);
        // With no talk the button shows as muted and is locked, which also disables the microphone
        // slider further down.
        ui->btnMicVol->setChecked(!talk || state.nTalkMic == 0);
        ui->btnMicVol->setEnabled(talk);
        ui->btnSpeakerVol->setChecked(!talk || state.nTalkSpeaker == 0);
        ui->btnSpeakerVol->setEnabled(talk);
        ui->btnMic->setChecked(talk);
        ui->btnMic->setEnabled(talk);
        ui->btnMic->setToolTip(talk ? tr("Stop Two-way Audio") : tr("Start Two-way Audio"));
        ui->btnMic->show();
        ui->btnSpeaker->hide();
        ui->btnSpeakerVol->setToolTip(ui->btnSpeakerVol->isChecked() ? tr("Turn Audio On") : tr("Turn Audio Off"));
        // Enabling comes before setValue because the change handler tests it. With sound on and
        // the volume going from 100 to 120, set_speaker_vol(120) is emitted; when silent, the
        // slider moves without a signal.
        ui->sldSpeaker->setEnabled(!ui->btnSpeakerVol->isChecked());
        ui->sldSpeaker->setValue(state.nSpeakerVol);
        ui->sldSpeaker->setToolTip(QString::number(ui->sldSpeaker->value()));
    } else {
        const bool broadcast = IsBroadcastRunning(state);
        ui->btnMicVol->setChecked(!broadcast || state.nBroadcastMic == 0);
        ui->btnMicVol->setEnabled(broadcast);
        ui->btnSpeaker->setChecked(broadcast);
        // Stays enabled without a broadcast, since the same button starts one.
        ui->btnSpeaker->setEnabled(true);
        ui->btnSpeaker->setToolTip(broadcast ? tr("Stop Voice Broadcast") : tr("Start Voice Broadcast"));
        ui->btnSpeakerVol->hide();
        ui->sldSpeaker->hide();
        ui->btnSpeaker->show();
        ui->btnMic->hide();
    }
    ui->btnMicVol->setToolTip(ui->btnMicVol->isChecked() ? tr("Turn MIC On") : tr("Turn MIC Off"));
    ui->sldMic->setEnabled(!ui->btnMicVol->isChecked());
    ui->sldMic->setValue(state.nMicVol);
    // Reads the slider and not the state, because setValue clamps to 0..255: a volume of 300 shows
    // as 255. It is also set here because the handler skips a disabled slider.
    ui->sldMic->setToolTip(QString::number(ui->sldMic->value()));
}
