/*
 * Keeps the two-way audio screen in step with the library's voice state and passes the operator's
 * actions to the pane or the service layer. SetVoiceStatus is the centre: it stores the state,
 * looks up the talk's channel, chooses between live video and the device picture, and ends in
 * RefreshStatus, which redraws from the stored members. Starting a talk goes from the tree, pane
 * or picture through OnPlayAudio to the pane. The stop paths meet in StopRunningTalk, and mute and
 * volume go straight to the service.
 */
#include "intercom_form.h"

#include <QDialog>

#include "client_codes.h"
#include "intercom_device.h"
#include "intercom_panel.h"
#include "intercom_play_ctrl.h"
#include "intercom_status.h"
#include "my_messag_box.h"
#include "pop_info.h"
#include "ui_intercom_form.h"
#include "ui_intercom_status.h"
#include "video_play.h"
#include "voice_state.h"

namespace {
const int kTalkScreen = 6;
const int kMainStream = 0;
} // namespace

IntercomForm::IntercomForm(QWidget* parent) : QWidget(parent), ui(new Ui::IntercomForm)
{
    // Must be -1 before the RefreshStatus at the end of the constructor, which takes any other id
    // for a known channel.
    m_oTalkChn.lId = -1;
    ui->setupUi(this);
    ui->btnGroup->setObjectName(QStringLiteral("PanelCtrl"));
    ui->oLeftframe->setObjectName(QStringLiteral("PanelBackgroud"));
    ui->oRightPanel->setObjectName(QStringLiteral("PanelBackgroud"));
    ui->liveGroupPanel->setObjectName(QStringLiteral("PanelBackgroud"));
    // Lifts the size limits of these widgets: QWIDGETSIZE_MAX is Qt's value for no maximum.
    for (QWidget* w : {static_cast<QWidget*>(ui->oLeftPanel), static_cast<QWidget*>(ui->oLeftframe),
             static_cast<QWidget*>(ui->oGroup)}) {
        w->setMinimumSize(0, 0);
        w->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
    ui->oPlayCtrl->SetTalkMode(true);
    m_bDevicePicture = false;

    // Neither the picture nor the pane is in the grid yet; RefreshStatus places the one that
    // m_bDevicePicture selects.
    m_pDevice = new IntercomDevice(this);
    m_pDevice->hide();
    m_pPane = new VideoPlay(true, 0, kTalkScreen, this, 3);

    connect(ui->oGroup, &IntercomPanel::play_audio, this, &IntercomForm::OnPlayAudio);
    connect(m_pPane, &VideoPlay::play_audio, this, &IntercomForm::OnPlayAudio);
    connect(m_pDevice, &IntercomDevice::play_audio, this, &IntercomForm::OnPlayAudio);
    connect(ui->oPlayCtrl, &IntercomPlayCtrl::set_mute, this, &IntercomForm::OnSetMute);
    connect(ui->oPlayCtrl, &IntercomPlayCtrl::set_silent, this, &IntercomForm::OnSetSilent);
    connect(ui->oPlayCtrl, &IntercomPlayCtrl::set_mic_vol, this, &IntercomForm::OnSetMicVol);
    connect(ui->oPlayCtrl, &IntercomPlayCtrl::set_speaker_vol, this, &IntercomForm::OnSetSpeakerVol);
    connect(ui->oPlayCtrl, &IntercomPlayCtrl::ctrl_intercom, this, &IntercomForm::OnCtrlIntercom);

    RefreshStatus();
}

IntercomForm::~IntercomForm()
{
    delete ui;
}

void IntercomForm::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Only the voice state is fetched again. The talk channel and the picture choice stay as the
    // last SetVoiceStatus left them.
    Svc()->AvGetVoiceStatus(m_oVoice);
    RefreshStatus();
}

void IntercomForm::RefreshStatus()
{
    QString name;
    QString status;
    // Both conditions are needed: a running talk whose channel lookup failed has id -1 and leaves
    // both labels empty.
    if (IsTalkRunning(m_oVoice) && m_oTalkChn.lId != -1) {
        name = tr("Channel: %1").arg(QString::fromStdString(m_oTalkChn.strName));
        status = tr("Two-way audio in use");
    }
    ui->oStatus->ui->lblName->setText(name);
    ui->oStatus->ui->lblStatus->setText(status);
    ui->oStatus->update();

    QWidget* shown = m_bDevicePicture ? static_cast<QWidget*>(m_pDevice) : static_cast<QWidget*>(m_pPane);
    QWidget* hidden = m_bDevicePicture ? static_cast<QWidget*>(m_pPane) : static_cast<QWidget*>(m_pDevice);
    // The unused widget leaves the layout before the other is added, so cell (0, 0) holds one of
    // them at a time.
    hidden->hide();
    ui->gridLayout->removeWidget(hidden);
    ui->gridLayout->addWidget(shown, 0, 0);
    shown->show();

    ui->oPlayCtrl->UpdateState(m_oVoice);
}

void IntercomForm::SetVoiceStatus(CVoiceStateInfo* pBean)
{
    m_oVoice = *pBean;
    const bool talk = IsTalkRunning(m_oVoice);
    if (talk) {
        // Starts from a fresh bean so that nothing of the previous talk's channel survives; kind
        // and id are filled in before the lookup.
        m_oTalkChn = CChannelBean();
        m_oTalkChn.nKind = kAudioChannelKind;
        m_oTalkChn.lId = m_oVoice.lTalkChn;
        if (Svc()->GetChnInfo(m_oVoice.lTalkChn, m_oTalkChn) != 0) {
            // A talk on a channel nobody knows: nothing to show, and no live request.
            m_oTalkChn.lId = -1;
            m_oTalkChn.nAudioSrc = 1;
            m_oTalkChn.lCameraVideoChn = -1;
            m_bDevicePicture = false;
            m_pPane->OnClickClose();
            RefreshStatus();
            return;
        }
        // Audio source 0 means the picture and no video. Any other value plays the main stream of
        // the channel's camera, so a talk with source 1 and camera channel 7 leads to PlayLive(7,
        // 0).
        m_bDevicePicture = m_oTalkChn.nAudioSrc == 0;
        if (m_bDevicePicture) {
            m_pPane->OnClickClose();
            RefreshStatus();
            return;
        }
    } else {
        m_oTalkChn.lId = -1;
        m_bDevicePicture = false;
    }
    if (talk)
        m_pPane->PlayLive(m_oTalkChn.lCameraVideoChn, kMainStream);
    else
        m_pPane->OnClickClose();
    RefreshStatus();
}

void IntercomForm::StopPaneVideo(CVoiceStateInfo* pBean)
{
    // Judges by the state handed in, not by m_oVoice, which the GUI thread writes. The atomic
    // picture flag still describes the state shown before this one.
    if (!IsTalkRunning(*pBean) || m_bDevicePicture)
        m_pPane->StopPlayNow();
}

bool IntercomForm::ConfirmBroadcastStop()
{
    // Without a broadcast there is nothing to ask, and the caller goes on at once.
    if (!IsBroadcastRunning(m_oVoice))
        return true;
    return MyMessagBox::ShowMessage(1, tr("Broadcast is in use. Stop now?")) == QDialog::Accepted;
}

void IntercomForm::OnPlayAudio(CHN_ID lChnId)
{
    if (!ConfirmBroadcastStop())
        return;
    // The form changes nothing itself here; the screen follows when the new voice state arrives.
    m_pPane->StartIntercomByChn(lChnId);
}

void IntercomForm::StopRunningTalk()
{
    if (!IsTalkRunning(m_oVoice))
        return;
    // m_oVoice is not altered by the stop, so the status line and the controls are drawn from the
    // old state until SetVoiceStatus brings the next one.
    m_pPane->StopIntercom();
    m_pPane->OnClickClose();
    m_bDevicePicture = false;
    RefreshStatus();
}

void IntercomForm::OnCtrlIntercom(bool bStart, bool bForce)
{
    // Start requests are dropped, since talks begin through OnPlayAudio. A forced stop ends any
    // running talk, an unforced one only a talk whose window field is 0.
    if (bStart)
        return;
    if (bForce || m_oVoice.lTalkWnd == 0)
        StopRunningTalk();
}

void IntercomForm::StopTalk()
{
    if (m_oVoice.lTalkWnd == 0)
        StopRunningTalk();
}

void IntercomForm::ResetPage()
{
    StopRunningTalk();
    ui->oGroup->ReloadTree();
}

void IntercomForm::OnSetMute(bool bMute)
{
    // true means muted, so it closes the microphone; OnSetSilent treats the loudspeaker the same
    // way.
    if (bMute)
        Svc()->AvMicClose();
    else
        Svc()->AvMicOpen();
}

void IntercomForm::OnSetSilent(bool bSilent)
{
    if (bSilent)
        Svc()->AvSpeakerClose();
    else
        Svc()->AvSpeakerOpen();
}

void IntercomForm::OnSetMicVol(int nVolume)
{
    const int ret = Svc()->AvSetMicVolume(nVolume);
    if (ret != 0)
        ShowFailure(ret);
}

void IntercomForm::OnSetSpeakerVol(int nVolume)
{
    const int ret = Svc()->AvSetSpeakerVolume(nVolume);
    if (ret != 0)
        ShowFailure(ret);
}
