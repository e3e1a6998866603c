#pragma once
// The report tab's channel tree: video channels that count people, on encoding and
// analysis devices (classes 0, 4 and 5), by logical group, with check boxes and no
// dragging. A failing channel listing shows its own failure notice.

#include "logic_device_panel.h"

class PassengerVideoChnPanel : public LogicDevicePanel
{
    Q_OBJECT
public:
    explicit PassengerVideoChnPanel(QWidget* parent = nullptr);
    ~PassengerVideoChnPanel() override;

protected:
    void GetDevChannels(DEV_ID device, std::list<CChannelBean>& channels) override;
    bool FilterDevice(const CDeviceBean& device, bool& keepEmpty) override;
    bool FilterChannel(const CChannelBean& channel, QStringList& marks) override;
    void GetLogicChannels(ORG_ID group, std::list<CChannelBean>& channels) override;
};
