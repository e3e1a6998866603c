#pragma once
// The channel tree of the wall page: video channels of the encoding devices (device
// classes 0, 4 and 5) by logical group, with check boxes, drags of one channel or of the
// checked ones onto the wall, and favourite stars. Channels of cloud devices are left
// out: the wall cannot play them.

#include "logic_device_panel.h"

class WallChannelPanel : public LogicDevicePanel
{
    Q_OBJECT
public:
    explicit WallChannelPanel(QWidget* parent = nullptr);
    ~WallChannelPanel() override;

    // Makes the channel's node current; an id not in the tree changes nothing.
    void SelectChannel(CHN_ID chn);

public slots:
    // Favourite stars on channel nodes from the next rebuild on.
    void OnShowColFlag(bool show);

protected:
    void GetDevChannels(DEV_ID device, std::list<CChannelBean>& channels) override;
    bool FilterDevice(const CDeviceBean& device, bool& keepEmpty) override;
    bool FilterChannel(const CChannelBean& channel, QStringList& marks) override;
    bool DecorateChannel(const CChannelBean& channel, QList<TreeItemButton>& buttons, QStringList& hoverIcons) override;
    void GetLogicChannels(ORG_ID group, std::list<CChannelBean>& channels) override;
    std::shared_ptr<const BuildState> SnapshotState() const override;

private:
    struct Snapshot : BuildState {
        bool showColFlag = true;
    };
    bool m_bShowColFlag = true;
};
