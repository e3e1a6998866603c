#pragma once
// The audio page: one tab "Two-way Audio" (for users with right 5) holding the two-way
// audio screen, and the broadcast screen, built but never shown. The page is the one
// receiver of the library's voice state for both screens: each notification is copied
// on the library's thread and handed on the GUI thread to the two-way screen first.
// In the main window the two screens are made when the page is first opened; until then
// the page keeps the latest voice state for them and a login's stop requests go straight
// to the library.

#include <atomic>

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

    // Null until the page is built.
    IntercomForm* Intercom() const { return m_pIntercom; }
    BroadcastForm* Broadcast() const { return m_pBroadcast; }

    Ui::AudioForm* ui;

signals:
    void voice_status(CVoiceStateInfo* pBean);

protected:
    void BuildPage() override;
    void InitWhileWaiting() override;

private slots:
    void OnVoiceStatus(CVoiceStateInfo* pBean);

private:
    // Read by Update on the library's thread once the screens exist.
    std::atomic<IntercomForm*> m_pIntercom{nullptr};
    BroadcastForm* m_pBroadcast = nullptr;
    bool m_bClosing = false; // the destructor runs: queued copies are only freed
    CVoiceStateInfo m_oLastVoice; // the latest state, handed to screens made later
    bool m_bHaveVoice = false;
};
