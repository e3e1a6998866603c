/*
 * Passes the library's voice state to the two audio screens and resets them at login. Each state
 * travels as a heap copy: Update creates it, the queued voice_status signal carries it, and
 * OnVoiceStatus stores its value and deletes it. The screens may be built after the first state
 * has come, so m_oLastVoice bridges the gap.
 */
#include "audio_form.h"

#include <QCoreApplication>

#include "broadcast_form.h"
#include "client_codes.h"
#include "intercom_form.h"
#include "ui_audio_form.h"
#include "voice_state.h"

namespace {
// User right to use two-way audio.
const int kRightIntercom = 5;
} // namespace

AudioForm::AudioForm(QWidget* parent) : PageForm(parent), ui(new Ui::AudioForm)
{
    // Connected before attaching, since a copy emitted with no receiver would never be freed.
    connect(this, &AudioForm::voice_status, this, &AudioForm::OnVoiceStatus, Qt::QueuedConnection);
    Svc()->AvAttachVoiceTalkManager(this);
    BuildNowOrLater();
}

void AudioForm::BuildPage()
{
    ui->setupUi(this);
    auto* intercom = new IntercomForm(ui->tabWidget);
    m_pBroadcast = new BroadcastForm(ui->tabWidget);
    if (m_bHaveVoice) {
        intercom->SetVoiceStatus(&m_oLastVoice);
        m_pBroadcast->SetVoiceStatus(&m_oLastVoice);
    }
    // Set last because the other methods take a non-null pointer here as the sign that both
    // screens are ready, and Update reads it from another thread.
    m_pIntercom = intercom;
}

void AudioForm::InitWhileWaiting()
{
    // What the screens' reset asks of the library, without the screens.
    if (m_bHaveVoice && IsTalkRunning(m_oLastVoice))
        Svc()->AvStopIntercom();
    Svc()->AvStopBroadcast();
}

AudioForm::~AudioForm()
{
    // The order matters: detach so that no new copies are queued, set the flag, then deliver the
    // waiting calls so that OnVoiceStatus frees their copies. Only then may the screens go.
    Svc()->AvDetachVoiceTalkManager(this);
    // Copies still queued are freed without being shown.
    m_bClosing = true;
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
    delete m_pBroadcast;
    delete m_pIntercom.load();
    delete ui;
}

void AudioForm::InitPage()
{
    IntercomForm* intercom = m_pIntercom.load();
    intercom->ResetPage();
    m_pBroadcast->ResetPage();
    // clear() takes the tabs out without deleting their pages, so the same screen can be added
    // again at the next login.
    ui->tabWidget->clear();
    if (Svc()->SessionQueryUserPermission(kRightIntercom)) {
        intercom->show();
        ui->tabWidget->addTab(intercom, tr("Two-way Audio"));
    } else {
        intercom->hide();
    }
    m_pBroadcast->hide();
    ui->tabWidget->setCurrentIndex(0);
}

void AudioForm::OnPageClose()
{
    if (!IsBuilt())
        return;
    m_pIntercom.load()->StopTalk();
    m_pBroadcast->OnCtrlBroadcast(false);
}

void AudioForm::Update(CVoiceStateInfo* pBean)
{
    if (!pBean)
        return;
    auto* copy = new CVoiceStateInfo(*pBean);
    // Runs before the emit, while the copy still belongs to this thread. Once emitted it may be
    // deleted at any moment.
    if (IntercomForm* intercom = m_pIntercom.load())
        intercom->StopPaneVideo(copy);
    emit voice_status(copy);
}

void AudioForm::OnVoiceStatus(CVoiceStateInfo* pBean)
{
    if (!m_bClosing) {
        m_oLastVoice = *pBean;
        m_bHaveVoice = true;
        if (IntercomForm* intercom = m_pIntercom.load()) {
            intercom->SetVoiceStatus(pBean);
            m_pBroadcast->SetVoiceStatus(pBean);
        }
    }
    // Freed on both paths, as this slot is the last owner of the copy.
    delete pBean;
}
