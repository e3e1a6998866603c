#pragma once
// Device picker of the user dialog: organisations and the devices of category 0 (but
// types 36867 to 36869), without channels and without online counts.

#include "device_panel.h"

class TreeModel;

class PermissionDevicePanel : public DevicePanel
{
    Q_OBJECT
public:
    explicit PermissionDevicePanel(QWidget* parent = nullptr);
    ~PermissionDevicePanel() override;
    TreeModel* GetTreeModel() const { return m_pModel; }

protected:
    void GetDevChannels(DEV_ID device, std::list<CChannelBean>& channels) override;
    bool FilterDevice(const CDeviceBean& device, bool& keepEmpty) override;
};
