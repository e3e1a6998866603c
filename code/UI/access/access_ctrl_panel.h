#pragma once
// The device tree of door control: devices of classes 3 and 7, kept without channel
// nodes and without counts.

#include <list>

#include "device_panel.h"

class AccessCtrlPanel : public DevicePanel
{
    Q_OBJECT
public:
    explicit AccessCtrlPanel(QWidget* parent = nullptr);
    ~AccessCtrlPanel() override;

protected:
    void GetDevChannels(DEV_ID device, std::list<CChannelBean>& channels) override;
    bool FilterDevice(const CDeviceBean& device, bool& keepEmpty) override;
};
