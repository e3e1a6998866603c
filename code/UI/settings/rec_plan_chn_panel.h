#pragma once
// Channel tree of the recording-schedule page: video channels of capability 0x1000, by
// device or by logical group, without check boxes.

#include "logic_device_panel.h"

class RecPlanChnPanel : public LogicDevicePanel
{
    Q_OBJECT
public:
    explicit RecPlanChnPanel(QWidget* parent = nullptr);
    ~RecPlanChnPanel() override;

protected:
    void GetDevChannels(DEV_ID device, std::list<CChannelBean>& channels) override;
    void GetLogicChannels(ORG_ID group, std::list<CChannelBean>& channels) override;
};
