#pragma once
// The channel tree of the sequence editor: video channels of encoding devices (device
// classes 0, 4 and 5) with the live capability, by device or by logical group.

#include "logic_device_panel.h"

class PatrolChnPanel : public LogicDevicePanel
{
    Q_OBJECT
public:
    explicit PatrolChnPanel(QWidget* parent = nullptr);
    ~PatrolChnPanel() override;

protected:
    void GetDevChannels(DEV_ID device, std::list<CChannelBean>& channels) override;
    bool FilterDevice(const CDeviceBean& device, bool& keepEmpty) override;
    void GetLogicChannels(ORG_ID group, std::list<CChannelBean>& channels) override;
};
