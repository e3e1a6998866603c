#pragma once
// Check-box channel trees of the plan's link action panels: live view (video channels),
// goto preset (PTZ channels) and alarm output (alarm outputs). The live and preset trees
// list devices of class 0, 4 and 5; the output tree devices whose type has a bit of 0x3FFF.

#include "device_panel.h"

class LinkChannelPanel : public DevicePanel
{
    Q_OBJECT
public:
    ~LinkChannelPanel() override { StopRebuilds(); }

protected:
    // Devices chosen by class (byClass) or by type bits; channels of that kind and mask.
    LinkChannelPanel(bool byClass, int channelKind, unsigned int channelMask, QWidget* parent);

    bool FilterDevice(const CDeviceBean& device, bool& keepEmpty) override;
    void GetDevChannels(DEV_ID device, std::list<CChannelBean>& channels) override;

private:
    const bool m_byClass;
    const int m_channelKind;
    const unsigned int m_channelMask;
};

class LinkLivePanel : public LinkChannelPanel
{
    Q_OBJECT
public:
    explicit LinkLivePanel(QWidget* parent = nullptr);
    ~LinkLivePanel() override { StopRebuilds(); }
};

class LinkPresetPanel : public LinkChannelPanel
{
    Q_OBJECT
public:
    explicit LinkPresetPanel(QWidget* parent = nullptr);
    ~LinkPresetPanel() override { StopRebuilds(); }
};

class LinkSwitchPanel : public LinkChannelPanel
{
    Q_OBJECT
public:
    explicit LinkSwitchPanel(QWidget* parent = nullptr);
    ~LinkSwitchPanel() override { StopRebuilds(); }
};
