#pragma once
// The channel picker of the add-channel dialog: the logical channel tree with check boxes,
// narrowed to video channels with the dialog's capability mask of encoding devices
// (device classes 0, 4 and 5).

#include <QList>

#include "logic_device_panel.h"

class CollChnPanel : public LogicDevicePanel
{
public:
    explicit CollChnPanel(QWidget* parent = nullptr);
    ~CollChnPanel() override { StopRebuilds(); }

    // Stores the mask and rebuilds the tree with it.
    void SetChannelMask(int mask);
    int ChannelMask() const { return m_nChnMask; }
    // The checked video channels; treeOrder: in tree order, else in checked order.
    // A channel checked under two parents counts twice.
    bool GetSelectChannels(QList<CHN_ID>& ids, bool treeOrder);

protected:
    void GetDevChannels(DEV_ID device, std::list<CChannelBean>& channels) override;
    bool FilterDevice(const CDeviceBean& device, bool& keepEmpty) override;
    void GetLogicChannels(ORG_ID group, std::list<CChannelBean>& channels) override;
    std::shared_ptr<const BuildState> SnapshotState() const override;

private:
    struct Snapshot : BuildState {
        unsigned int chnMask = 0;
    };
    int m_nChnMask = 0;
};
