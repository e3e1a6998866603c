#pragma once
// Channel picker of the user dialog: organisations, devices and their video channels,
// the channels of cloud devices (36870, 36871) left out, without online counts.

#include "logic_device_panel.h"

class TreeModel;

class PermissionCameraPanel : public LogicDevicePanel
{
    Q_OBJECT
public:
    explicit PermissionCameraPanel(QWidget* parent = nullptr);
    ~PermissionCameraPanel() override;
    TreeModel* GetTreeModel() const { return m_pModel; }

protected:
    void GetDevChannels(DEV_ID device, std::list<CChannelBean>& channels) override;
    bool FilterChannel(const CChannelBean& channel, QStringList& marks) override;
    void GetLogicChannels(ORG_ID group, std::list<CChannelBean>& channels) override;
};
