#pragma once
// The device tree of the alarm configuration page: encoding devices whose alarms can be
// linked, by organisation, without channels or counts. A left click reports the device
// (-1 for any other node).

#include <list>

#include "alarm_link_capability.h"
#include "device_panel.h"

class AlarmCfgDevicePanel : public DevicePanel
{
    Q_OBJECT
public:
    explicit AlarmCfgDevicePanel(QWidget* parent = nullptr);
    ~AlarmCfgDevicePanel() override { StopRebuilds(); }

    using DevicePanel::InitTree;
    void InitTree(bool checkable, bool drag, bool dragAnyNode, bool dragParents, DevFilterFunc filter);
    // Appends every device of the tree, the ones the search text hides too.
    void GetAllDevices(std::list<long long>& ids);

signals:
    void select_chn(DEV_ID id);

protected slots:
    void onTreeItemLeftClicked(long button, QModelIndex& index) override;

protected:
    void GetDevChannels(DEV_ID device, std::list<CChannelBean>& channels) override;
    bool FilterDevice(const CDeviceBean& device, bool& keepEmpty) override;
    std::shared_ptr<const BuildState> SnapshotState() const override;

private:
    struct Snapshot : BuildState {
        DevFilterFunc filter = nullptr;
    };
    DevFilterFunc m_filter = nullptr;
};
