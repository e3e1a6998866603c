#pragma once
// The playback page's channel picker: video channels of the encoding devices by
// logical group that can play back recordings from the chosen record source, marked
// while a playback pane shows them, with favourite stars. In motion-search mode only
// channels that support motion search are listed and a click reports the channel.
//
// The page writes the playback type, the record source and the playing channels
// directly and then rebuilds or refreshes the tree; the panel reads them only while
// the tree is built and while an item is clicked. GUI thread only.
//   panel->m_nRecordSrc = RECORD_SRC_LOCAL;
//   panel->ReloadTree();

#include <QList>
#include <QModelIndex>

#include "logic_device_panel.h"

class PlaybackVideoChnPanel : public LogicDevicePanel
{
    Q_OBJECT
public:
    explicit PlaybackVideoChnPanel(QWidget* parent = nullptr);
    ~PlaybackVideoChnPanel() override;

    // The capability mask of the channel lists for the current record source.
    unsigned int ChannelMask() const;

    CHN_ID m_lSmartChn = -1;           // the channel clicked in motion-search mode, -1 none
    int m_nPlaybackType = 0;           // PLAYBACK_TYPE_E group value
    bool m_bShowColFlag = true;        // favourite stars from the next build on
    int m_nRecordSrc = RECORD_SRC_DEVICE;
    QList<CHN_ID> m_lstPlayingChn;     // channels shown in a playback pane

signals:
    void select_chn(CHN_ID chn);

public slots:
    void OnShowColFlag(bool show);

protected:
    void GetDevChannels(DEV_ID device, std::list<CChannelBean>& channels) override;
    bool FilterDevice(const CDeviceBean& device, bool& keepEmpty) override;
    bool FilterChannel(const CChannelBean& channel, QStringList& marks) override;
    bool DecorateChannel(const CChannelBean& channel, QList<TreeItemButton>& buttons,
                         QStringList& hoverIcons) override;
    void GetLogicChannels(ORG_ID group, std::list<CChannelBean>& channels) override;
    std::shared_ptr<const BuildState> SnapshotState() const override;

protected slots:
    void onTreeItemLeftClicked(long button, QModelIndex& index) override;

private:
    struct Snapshot : BuildState {
        unsigned int channelMask = 0;
        int playbackType = 0;
        bool showColFlag = true;
        QList<CHN_ID> playing;
    };
};
