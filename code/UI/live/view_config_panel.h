#pragma once
// The channel tree of the view editor: video channels with the live capability of the
// encoding devices (device classes 0, 4 and 5), by logical group, with check boxes for
// Batch Add and channel nodes to drag onto the editor's panes. A channel bound to a pane
// of the edited view carries the bound mark from the next rebuild on.
//   panel->AddBindChn(chn);
//   panel->RefreshTreeLater();

#include <QList>

#include "logic_device_panel.h"

class ViewConfigPanel : public LogicDevicePanel
{
    Q_OBJECT
public:
    explicit ViewConfigPanel(QWidget* parent = nullptr);
    ~ViewConfigPanel() override;

    // One entry per pane bound to the channel; removing drops one entry.
    void AddBindChn(CHN_ID chn);
    void RemoveBindChn(CHN_ID chn);
    const QList<CHN_ID>& BindChannels() const { return m_bindChannels; }
    // Makes the channel's first node current.
    void SelectChannel(CHN_ID chn);

protected:
    void GetDevChannels(DEV_ID device, std::list<CChannelBean>& channels) override;
    bool FilterDevice(const CDeviceBean& device, bool& keepEmpty) override;
    bool FilterChannel(const CChannelBean& channel, QStringList& marks) override;
    void GetLogicChannels(ORG_ID group, std::list<CChannelBean>& channels) override;
    std::shared_ptr<const BuildState> SnapshotState() const override;

private:
    // Whole channel ids: the low word alone names the device.
    struct Snapshot : BuildState {
        QList<CHN_ID> bindChannels;
    };
    QList<CHN_ID> m_bindChannels;
};
