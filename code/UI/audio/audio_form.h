#pragma once
// The audio page: one tab "Two-way Audio" (for users with right 5) holding the two-way
// audio screen, and the broadcast screen, built but never shown. The page is the one
// receiver of the library's voice state for both screens: each notification is copied
// on the library's thread and handed on the GUI thread to the two-way screen first.

#include "page_form.h"
#include "svc_observer.h"
#include "svc_player.h"

namespace Ui {
class AudioForm;
}

class BroadcastForm;
class IntercomForm;

class AudioForm : public PageForm, public IObserver<CVoiceStateInfo>
{
    Q_OBJECT
public:
    explicit AudioForm(QWidget* parent = nullptr);
    ~AudioForm() override;

    void InitPage() override;
    void OnPageClose() override;

    using IObserver<CVoiceStateInfo>::Update;
    // Library thread: copies the state, lets the two-way screen stop its pane's video at
    // once, and queues the copy.
    void Update(CVoiceStateInfo* pBean) override;

    IntercomForm* Intercom() const { return m_pIntercom; }
    BroadcastForm* Broadcast() const { return m_pBroadcast; }

    Ui::AudioForm* ui;

signals:
    void voice_status(CVoiceStateInfo* pBean);

private slots:
    void OnVoiceStatus(CVoiceStateInfo* pBean);

private:
    IntercomForm* m_pIntercom = nullptr;
    BroadcastForm* m_pBroadcast = nullptr;
    bool m_bClosing = false; // the destructor runs: queued copies are only freed
};
