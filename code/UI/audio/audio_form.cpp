#include "audio_form.h"

#include <QCoreApplication>

#include "broadcast_form.h"
#include "client_codes.h"
#include "intercom_form.h"
#include "ui_audio_form.h"

namespace {
// User right to use two-way audio.
const int kRightIntercom = 5;
} // namespace

AudioForm::AudioForm(QWidget* parent) : PageForm(parent), ui(new Ui::AudioForm)
{
    ui->setupUi(this);
    m_pIntercom = new IntercomForm(ui->tabWidget);
    m_pBroadcast = new BroadcastForm(ui->tabWidget);
    connect(this, &AudioForm::voice_status, this, &AudioForm::OnVoiceStatus, Qt::QueuedConnection);
    Svc()->AvAttachVoiceTalkManager(this);
}

AudioForm::~AudioForm()
{
    Svc()->AvDetachVoiceTalkManager(this);
    // Copies still queued are freed without being shown.
    m_bClosing = true;
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
    delete m_pBroadcast;
    delete m_pIntercom;
    delete ui;
}

void AudioForm::InitPage()
{
    m_pIntercom->ResetPage();
    m_pBroadcast->ResetPage();
    ui->tabWidget->clear();
    if (Svc()->SessionQueryUserPermission(kRightIntercom)) {
        m_pIntercom->show();
        ui->tabWidget->addTab(m_pIntercom, tr("Two-way Audio"));
    } else {
        m_pIntercom->hide();
    }
    m_pBroadcast->hide();
    ui->tabWidget->setCurrentIndex(0);
}

void AudioForm::OnPageClose()
{
    m_pIntercom->StopTalk();
    m_pBroadcast->OnCtrlBroadcast(false);
}

void AudioForm::Update(CVoiceStateInfo* pBean)
{
    if (!pBean)
        return;
    auto* copy = new CVoiceStateInfo(*pBean);
    m_pIntercom->StopPaneVideo(copy);
    emit voice_status(copy);
}

void AudioForm::OnVoiceStatus(CVoiceStateInfo* pBean)
{
    if (!m_bClosing) {
        m_pIntercom->SetVoiceStatus(pBean);
        m_pBroadcast->SetVoiceStatus(pBean);
    }
    delete pBean;
}
