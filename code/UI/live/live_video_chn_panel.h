#pragma once
// The "Video Channel" tree of the live pages: video channels of the encoding devices by
// logical group, marked while a live pane plays them, with favourite stars and device
// refresh buttons; a double-click plays a channel or a whole group, the context menu
// picks a stream or renames a camera or group.
//
// The map of playing channels is one for the whole process (GUI thread only): live
// panes report through PlayingWndHooks, and every registered panel rebuilds 500 ms
// after a burst of changes.
//   LiveVideoChnPanel::RegisterPanel(panel);   // by the live page that owns it

#include <QList>
#include <QModelIndex>
#include <QPoint>
#include <QSet>
#include <QVariant>
#include <list>

#include "logic_device_panel.h"

class QAction;

class LiveVideoChnPanel : public LogicDevicePanel
{
    Q_OBJECT
public:
    explicit LiveVideoChnPanel(QWidget* parent = nullptr);
    ~LiveVideoChnPanel() override;

    static void AddPlayingWnd(CHN_ID chn, N_HWND wnd);
    static void RemovePlayingWnd(N_HWND wnd);
    static bool IsChannelPlaying(CHN_ID chn);
    // Panels that rebuild when the map changes; a panel leaves on destruction. The
    // first registration installs the map for the live screens' panes.
    static void RegisterPanel(LiveVideoChnPanel* panel);
    static void UnregisterPanel(LiveVideoChnPanel* panel);

signals:
    void play_stream(CHN_ID chn, int stream);
    void play_group(std::list<CHN_ID>& channels);

public slots:
    void OnMain();
    void OnSub();
    void OnThird();
    void onTreeItemDoubleClicked(QModelIndex& index) override;
    void onTreeItemRightClicked(QVariant id, TREE_NODE_TYPE_E type, QPoint globalPos) override;
    // Favourite stars on channel nodes from the next rebuild on.
    void OnShowColFlag(bool show);
    void OnModifyCamera();
    void OnModifyGroup();

protected:
    void GetDevChannels(DEV_ID device, std::list<CChannelBean>& channels) override;
    void GetLogicChannels(ORG_ID group, std::list<CChannelBean>& channels) override;
    bool FilterDevice(const CDeviceBean& device, bool& keepEmpty) override;
    bool FilterChannel(const CChannelBean& channel, QStringList& marks) override;
    bool DecorateChannel(const CChannelBean& channel, QList<TreeItemButton>& buttons,
                         QStringList& hoverIcons) override;
    bool DecorateDevice(const CDeviceBean& device, QList<TreeItemButton>& buttons, QStringList& hoverIcons) override;
    bool IsShowDevice(bool keepEmpty, unsigned int channelCount, int deviceType) override;
    bool IsRemoveEmptyDevice(int childCount, int deviceType) override;
    std::shared_ptr<const BuildState> SnapshotState() const override;
    // What this panel's hooks read during a build; subclasses extend it.
    struct Snapshot : BuildState {
        QSet<CHN_ID> playing;
        bool showColFlag = true;
    };
    void FillSnapshot(Snapshot& state) const;

private:
    static void RefreshAll();
    static bool MayRename();
    void PlayStream(int stream);

    QAction* m_pMain = nullptr;
    QAction* m_pSub = nullptr;
    QAction* m_pThird = nullptr;
    QAction* m_pModifyCamera = nullptr;
    QAction* m_pModifyGroup = nullptr;
    long long m_lChosenId = -1;
    bool m_bShowColFlag = true;
};
