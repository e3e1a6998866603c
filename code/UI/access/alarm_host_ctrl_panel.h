#pragma once
// The device tree of the alarm-host tabs: devices of classes 3 and 6, kept without
// channel nodes and without counts.

#include <list>

#include "device_panel.h"

class AlarmHostCtrlPanel : public DevicePanel
{
    Q_OBJECT
public:
    explicit AlarmHostCtrlPanel(QWidget* parent = nullptr);
    ~AlarmHostCtrlPanel() override;

protected:
    void GetDevChannels(DEV_ID device, std::list<CChannelBean>& channels) override;
    bool FilterDevice(const CDeviceBean& device, bool& keepEmpty) override;
};
