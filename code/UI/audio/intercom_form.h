#pragma once
// The two-way audio screen: the audio channel tree on the left; on the right the video
// area (the talk's pane, or the device picture for recorder audio), the status line
// and the control bar in talk mode. Starting asks the pane; everything shown follows
// the voice state that the audio page hands over.

#include <QWidget>
#include <atomic>

#include "svc_devices.h"
#include "svc_player.h"

namespace Ui {
class IntercomForm;
}

class IntercomDevice;
class VideoPlay;

class IntercomForm : public QWidget
{
    Q_OBJECT
public:
    explicit IntercomForm(QWidget* parent = nullptr);
    ~IntercomForm() override;

    // Page initialisation: stops any talk, then reloads the tree.
    void ResetPage();
    // Page close: stops a talk whose talk window field is 0.
    void StopTalk();
    // Library thread, before the state is queued: stops the pane's video at once when
    // no talk runs or the talk shows the device picture.
    void StopPaneVideo(CVoiceStateInfo* pBean);
    // GUI thread: takes the new state and shows it.
    void SetVoiceStatus(CVoiceStateInfo* pBean);

    VideoPlay* Pane() const { return m_pPane; }
    IntercomDevice* DevicePicture() const { return m_pDevice; }
    bool ShowsDevicePicture() const { return m_bDevicePicture; }

    Ui::IntercomForm* ui;

public slots:
    void OnPlayAudio(CHN_ID lChnId);
    void OnCtrlIntercom(bool bStart, bool bForce);
    void OnSetMute(bool bMute);
    void OnSetSilent(bool bSilent);
    void OnSetMicVol(int nVolume);
    void OnSetSpeakerVol(int nVolume);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void RefreshStatus();
    bool ConfirmBroadcastStop();
    // The stop shared by the three stop paths; nothing when no talk runs.
    void StopRunningTalk();

    VideoPlay* m_pPane = nullptr;
    IntercomDevice* m_pDevice = nullptr;
    // Read on the library's thread in StopPaneVideo, written on the GUI thread.
    std::atomic<bool> m_bDevicePicture{false};
    CChannelBean m_oTalkChn; // lId -1 while no channel is known
    CVoiceStateInfo m_oVoice;
};
