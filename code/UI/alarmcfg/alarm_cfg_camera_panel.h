#pragma once
// The camera tree of the alarm configuration page: cameras whose alarm linkage can be
// configured, by organisation and logical group. A left click reports the camera (-1
// for any other node). Pickers set it up with check boxes and a device filter.
//   panel->InitTree(true, false, false, false, FilterLinkDevice);

#include <list>

#include "alarm_link_capability.h"
#include "logic_device_panel.h"

class AlarmCfgCameraPanel : public LogicDevicePanel
{
    Q_OBJECT
public:
    explicit AlarmCfgCameraPanel(QWidget* parent = nullptr);
    ~AlarmCfgCameraPanel() override { StopRebuilds(); }

    using DevicePanel::InitTree;
    void InitTree(bool checkable, bool drag, bool dragAnyNode, bool dragParents, DevFilterFunc filter);
    // Appends every camera of the tree, the ones the search text hides too.
    void GetAllCameras(std::list<long long>& ids);

signals:
    void select_chn(CHN_ID id);

protected slots:
    void onTreeItemLeftClicked(long button, QModelIndex& index) override;

protected:
    void GetDevChannels(DEV_ID device, std::list<CChannelBean>& channels) override;
    void GetLogicChannels(ORG_ID group, std::list<CChannelBean>& channels) override;
    bool FilterChannel(const CChannelBean& channel, QStringList& marks) override;
    std::shared_ptr<const BuildState> SnapshotState() const override;

private:
    struct Snapshot : BuildState {
        DevFilterFunc filter = nullptr;
    };
    DevFilterFunc m_filter = nullptr;
};
