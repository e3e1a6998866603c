#pragma once
// The channel tree of the e-map's edit mode: the logical-group tree narrowed to the
// channel kinds and device types of the chosen filter; its nodes are dragged onto the
// map canvas.

#include <QList>

#include "logic_device_panel.h"

class MapChnPanel : public LogicDevicePanel
{
    Q_OBJECT
public:
    explicit MapChnPanel(QWidget* parent = nullptr);
    ~MapChnPanel() override;

    // Stores the filter and rebuilds the tree.
    void SetFilter(int deviceTypeMask, const QList<CHN_TYPE_E>& kinds);

protected:
    void GetDevChannels(DEV_ID device, std::list<CChannelBean>& channels) override;
    bool FilterDevice(const CDeviceBean& device, bool& keepEmpty) override;
    bool FilterChannel(const CChannelBean& channel, QStringList& marks) override;
    void GetLogicChannels(ORG_ID group, std::list<CChannelBean>& channels) override;
    std::shared_ptr<const BuildState> SnapshotState() const override;

private:
    struct Snapshot : BuildState {
        QList<CHN_TYPE_E> kinds;
        int typeMask = 0;
    };
    QList<CHN_TYPE_E> m_kinds;
    int m_typeMask = 0;
};
