#pragma once
// The audio channel tree of the broadcast screen: broadcast-capable audio channels of
// encoding devices by logical group, with check boxes and no drags. Ticks the operator
// changes are announced by the panel's own sel_changed().

#include "logic_device_panel.h"

class BroadcastPanel : public LogicDevicePanel, public IObserver<CVoiceStateInfo>
{
    Q_OBJECT
public:
    explicit BroadcastPanel(QWidget* parent = nullptr);
    ~BroadcastPanel() override;

    using DevicePanel::Update;
    using IObserver<CVoiceStateInfo>::Update;
    // Library thread: queues a copy of the state.
    void Update(CVoiceStateInfo* pBean) override;

signals:
    void voice_status(CVoiceStateInfo* pBean);
    // The operator ticked or unticked a node (not DevicePanel::sel_changed).
    void sel_changed();

private slots:
    void OnVoiceStatus(CVoiceStateInfo* pBean);

protected:
    void GetDevChannels(DEV_ID device, std::list<CChannelBean>& channels) override;
    bool FilterDevice(const CDeviceBean& device, bool& keepEmpty) override;
    void GetLogicChannels(ORG_ID group, std::list<CChannelBean>& channels) override;

private:
    bool m_bClosing = false; // the destructor runs: queued copies are only freed
};
