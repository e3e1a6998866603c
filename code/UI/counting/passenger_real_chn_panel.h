#pragma once
// The people-counting channel tree: video channels that count people, with check boxes
// for the counted set. A counted channel carries the counting mark, a channel playing in
// the counting grid the playing mark; logical groups stay empty, so every channel hangs
// under its device. Double-click and drag play channels as in the live tree.

#include <QList>

#include "live_video_chn_panel.h"

class PassengerRealChnPanel : public LiveVideoChnPanel
{
    Q_OBJECT
public:
    explicit PassengerRealChnPanel(QWidget* parent = nullptr);
    ~PassengerRealChnPanel() override;

    // The counted channels, marked from the next rebuild (500 ms from now).
    void SetCountingChannels(const QList<CHN_ID>& channels);
    // Unticks these channel nodes without emitting check_changed().
    void UncheckChannels(const QList<CHN_ID>& channels);

protected:
    void GetDevChannels(DEV_ID device, std::list<CChannelBean>& channels) override;
    void GetLogicChannels(ORG_ID group, std::list<CChannelBean>& channels) override;
    bool FilterChannel(const CChannelBean& channel, QStringList& marks) override;
    bool DecorateChannel(const CChannelBean& channel, QList<TreeItemButton>& buttons, QStringList& hoverIcons) override;
    bool DecorateDevice(const CDeviceBean& device, QList<TreeItemButton>& buttons, QStringList& hoverIcons) override;
    bool IsShowDevice(bool keepEmpty, unsigned int channelCount, int deviceType) override;
    bool IsRemoveEmptyDevice(int childCount, int deviceType) override;
    std::shared_ptr<const BuildState> SnapshotState() const override;

private:
    struct CountingSnapshot : Snapshot {
        QList<CHN_ID> counting;
        QSet<CHN_ID> countPlaying;
    };
    QList<CHN_ID> m_countingChannels;
};
