/*
 * Mirrors the voice state into buttons and sliders, and passes the operator's actions on to the
 * service returned by Svc(). A button click opens or closes a device first, and the matching
 * slider is then enabled from the button's final state. A slider change sends the volume, whether
 * the operator or SetVoiceState moved it. The window watches its own events to notice when it is
 * deactivated.
 */
#include "video_volume.h"
#include "client_codes.h"

#include <QEvent>
#include <QPushButton>
#include <QSlider>

#include "pop_info.h"
#include "svc_manager.h"
#include "txt_err_code.h"
#include "ui_video_volume.h"

namespace {

const int kMaxVolume = 255;

// A failed open is told to the operator; the caller puts the button back.
bool Opened(int ret)
{
    // Only 0 counts as success; another code is turned into its error text and shown.
    if (ret == 0)
        return true;
    PopInfo::GetInstance()->ShowMsg(PopMsg(0, TxtErrCode::GetInstance()->GetErrorText(ret)));
    return false;
}

} // namespace

VideoVolume::VideoVolume(bool speakerRow, bool micRow, QWidget* parent) : QWidget(parent), ui(new Ui::VideoVolume)
{
    ui->setupUi(this);
    ui->frame->setObjectName(QStringLiteral("PopWindBackgroud"));
    // The buttons are renamed only after setupUi, which connects slots such as
    // on_btnSpeaker_clicked by object name. Under the new names that match would fail and the
    // clicks would go nowhere.
    ui->btnSpeaker->setObjectName(QStringLiteral("Speaker"));
    ui->btnSpeaker->setCheckable(true);
    ui->btnMic->setObjectName(QStringLiteral("Mic"));
    ui->btnMic->setCheckable(true);
    ui->sldSpeaker->setObjectName(QStringLiteral("hsliderPublic"));
    ui->sldMic->setObjectName(QStringLiteral("hsliderPublic"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    ui->sldSpeaker->setRange(0, kMaxVolume);
    ui->sldSpeaker->setSingleStep(1);
    ui->sldMic->setRange(0, kMaxVolume);
    ui->sldMic->setSingleStep(1);
    // A single remaining slider stands without a button, so each of these two blocks hides both
    // buttons. If both flags are false, nothing stays visible.
    if (!micRow) {
        ui->btnMic->hide();
        ui->sldMic->hide();
        ui->btnSpeaker->hide();
    }
    if (!speakerRow) {
        ui->btnSpeaker->hide();
        ui->sldSpeaker->hide();
        ui->btnMic->hide();
    }
    // Connected after the ranges are set, so the setup itself sends no volume to the library.
    connect(ui->sldSpeaker, &QSlider::valueChanged, this, &VideoVolume::OnSldSpeakerValueChanged);
    connect(ui->sldMic, &QSlider::valueChanged, this, &VideoVolume::OnSldMicValueChanged);
    installEventFilter(this);
    // Runs after the rows are hidden, so the window shrinks to what is left.
    adjustSize();
}

VideoVolume::~VideoVolume()
{
    delete ui;
}

void VideoVolume::SetVoiceState(bool speakerOn, int speakerVolume, bool micOn, int micVolume)
{
    // setChecked does not emit clicked, so showing a reported state neither opens nor closes a
    // device.
    ui->btnSpeaker->setChecked(speakerOn);
    ui->sldSpeaker->setEnabled(speakerOn);
    ui->sldSpeaker->setValue(speakerVolume);
    ui->btnMic->setChecked(micOn);
    ui->sldMic->setEnabled(micOn);
    ui->sldMic->setValue(micVolume);
    // Set here as well because a slider that already holds the value emits no valueChanged.
    // Reading the slider back gives the value after clamping: a reported 300 shows as 255.
    ui->sldSpeaker->setToolTip(QString::number(ui->sldSpeaker->value()));
    ui->sldMic->setToolTip(QString::number(ui->sldMic->value()));
    RefreshTips();
}

void VideoVolume::RefreshTips()
{
    ui->btnMic->setToolTip(ui->btnMic->isChecked() ? tr("Turn MIC Off") : tr("Turn MIC On"));
    ui->btnSpeaker->setToolTip(ui->btnSpeaker->isChecked() ? tr("Turn Audio Off") : tr("Turn Audio On"));
}

bool VideoVolume::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == this && event->type() == QEvent::WindowDeactivate) {
        hide();
        // Returning true ends the handling of the deactivation here; other events go on to the
        // widget as usual.
        return true;
    }
    return false;
}

void VideoVolume::on_btnSpeaker_clicked(bool checked)
{
    // The button has already toggled when clicked arrives. After a failed open, setChecked(false)
    // puts it back without another clicked, so AvSpeakerClose is not called for a device that
    // never opened.
    if (checked && !Opened(Svc()->AvSpeakerOpen()))
        ui->btnSpeaker->setChecked(false);
    else if (!checked)
        Svc()->AvSpeakerClose();
    // Reads the button and not the argument, since a failed open has just unchecked it.
    ui->sldSpeaker->setEnabled(ui->btnSpeaker->isChecked());
    RefreshTips();
}

void VideoVolume::on_btnMic_clicked(bool checked)
{
    // Works as for the speaker: a failed open unchecks the button without a close call.
    if (checked && !Opened(Svc()->AvMicOpen()))
        ui->btnMic->setChecked(false);
    else if (!checked)
        Svc()->AvMicClose();
    ui->sldMic->setEnabled(ui->btnMic->isChecked());
    RefreshTips();
}

void VideoVolume::OnSldSpeakerValueChanged(int)
{
    const int value = ui->sldSpeaker->value();
    ui->sldSpeaker->setToolTip(QString::number(value));
    // Activates the window that holds the slider. This also happens when SetVoiceState changes the
    // value, not only when the operator drags.
    ui->sldSpeaker->activateWindow();
    Svc()->AvSetSpeakerVolume(value);
}

void VideoVolume::OnSldMicValueChanged(int)
{
    const int value = ui->sldMic->value();
    ui->sldMic->setToolTip(QString::number(value));
    ui->sldMic->activateWindow();
    Svc()->AvSetMicVolume(value);
}
