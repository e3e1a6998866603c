#pragma once
// The row of audio controls under both audio screens: loudspeaker and microphone
// switches with their volume sliders, the talk stop button (talk mode) and the
// broadcast start/stop button (broadcast mode). It follows the library only through
// UpdateState and reports the operator's actions as signals.

#include <QWidget>

#include "svc_player.h"

namespace Ui {
class IntercomPlayCtrl;
}

class IntercomPlayCtrl : public QWidget
{
    Q_OBJECT
public:
    explicit IntercomPlayCtrl(QWidget* parent = nullptr);
    ~IntercomPlayCtrl() override;

    // true: talk mode (the default); false: broadcast mode.
    void SetTalkMode(bool talk) { m_bTalkMode = talk; }
    bool IsTalkMode() const { return m_bTalkMode; }
    // Sets every control from the voice state. A slider that stays enabled passes a
    // changed volume on as set_mic_vol / set_speaker_vol.
    void UpdateState(const CVoiceStateInfo& state);

    Ui::IntercomPlayCtrl* ui;

signals:
    void ctrl_intercom(bool start, bool force);
    void ctrl_broadcast(bool start);
    void set_mute(bool mute);
    void set_silent(bool silent);
    void set_speaker_vol(int volume);
    void set_mic_vol(int volume);

private slots:
    void on_btnSpeakerVol_clicked();
    void on_btnMicVol_clicked();
    void on_btnSpeaker_clicked();
    void on_btnMic_clicked();
    void onMicVolChanged(int value);
    void onSpeakerVolChanged(int value);

private:
    bool m_bTalkMode = true;
};
