#pragma once
// The camera tree of the monitoring task editor: checkable, without dragging, listing the
// devices that can serve a face monitoring task (smart capability 0x04) with their video
// channels; a channel a task already uses carries the monitor mark and stays checkable.
//   auto* tree = new FaceConfigChnPanel(this);   // loads the tree at once

#include "device_panel.h"

class FaceConfigChnPanel : public DevicePanel
{
    Q_OBJECT
public:
    explicit FaceConfigChnPanel(QWidget* parent = nullptr);
    ~FaceConfigChnPanel() override;

protected:
    void GetDevChannels(DEV_ID device, std::list<CChannelBean>& channels) override;
    bool FilterDevice(const CDeviceBean& device, bool& keepEmpty) override;
    bool FilterChannel(const CChannelBean& channel, QStringList& marks) override;
};
