#pragma once
// The channel tree by the library's logical groups, with the organisation tree as the
// root with id 1. Groups hold their channels directly; every hook of DevicePanel works
// unchanged inside the organisation root, and GetLogicChannels narrows the groups.

#include "device_panel.h"

class LogicDevicePanel : public DevicePanel
{
    Q_OBJECT
public:
    explicit LogicDevicePanel(QWidget* parent = nullptr);
    ~LogicDevicePanel() override;

protected:
    void BuildTree() override;
    virtual void GetLogicChannels(ORG_ID group, std::list<CChannelBean>& channels);

    TreeItem* AddLogicOrgNode(const COrgBean& group, TreeItem* parent, int& online, int& total);
};
