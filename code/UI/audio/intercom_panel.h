#pragma once
// The audio channel tree of the two-way audio screen: audio channels (talk capable) of
// encoding devices by logical group. An online channel starts a talk on a double-click
// or when dragged onto the screen; the running talk's channel carries the talk mark,
// moved at the reload after each voice change.

#include "logic_device_panel.h"

class IntercomPanel : public LogicDevicePanel, public IObserver<CVoiceStateInfo>
{
    Q_OBJECT
public:
    explicit IntercomPanel(QWidget* parent = nullptr);
    ~IntercomPanel() override;

    using DevicePanel::Update;
    using IObserver<CVoiceStateInfo>::Update;
    // Library thread: queues a copy of the state.
    void Update(CVoiceStateInfo* pBean) override;

    CHN_ID TalkChannel() const { return m_lTalkChn; }

signals:
    void play_audio(CHN_ID lChnId);
    void voice_status(CVoiceStateInfo* pBean);

private slots:
    void OnVoiceStatus(CVoiceStateInfo* pBean);

protected slots:
    void onTreeItemDoubleClicked(QModelIndex& index) override;

protected:
    void GetDevChannels(DEV_ID device, std::list<CChannelBean>& channels) override;
    bool FilterDevice(const CDeviceBean& device, bool& keepEmpty) override;
    bool FilterChannel(const CChannelBean& channel, QStringList& marks) override;
    void GetLogicChannels(ORG_ID group, std::list<CChannelBean>& channels) override;
    std::shared_ptr<const BuildState> SnapshotState() const override;

private:
    struct Snapshot : BuildState {
        CHN_ID talkChn = -1;
    };
    CHN_ID m_lTalkChn = -1; // 64-bit like every channel id
    bool m_bClosing = false; // the destructor runs: queued copies are only freed
};

// Device classes whose audio channels the audio trees list.
bool IsAudioTreeDevice(const CDeviceBean& device);
