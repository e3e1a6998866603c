#pragma once
// The searchable tree of organisations, devices and channels beside most pages, and the
// base of every channel and device picker. Pickers shape the tree only through the
// virtual hooks below. 500 ms after a burst of device events while it is shown, the rows
// of each device an event names are brought up to date in place; other changes rebuild
// the whole tree, as every show does. Those rebuilds build the new tree on a worker
// thread while the old one stays in use, then swap it in with the view state kept; a
// rebuild asked for meanwhile starts when the one under way has been swapped in. The
// first build (construction, InitTree) and ReloadTree stay on the calling thread: the
// tree is there when they return. The hooks run on the worker too: a hook reads the
// library, its arguments and the copy SnapshotState took on the GUI thread before the
// build (State<T>()), never the panel's members; and every subclass's destructor calls
// StopRebuilds() first.
//   class LiveChannels : public DevicePanel {
//       ~LiveChannels() override { StopRebuilds(); }
//       ...
//   };
//   panel->InitTree(false, true, false, false);

#include <QList>
#include <QModelIndex>
#include <QMutex>
#include <QPoint>
#include <QSet>
#include <QStringList>
#include <QTimer>
#include <QVariant>
#include <QWidget>
#include <atomic>
#include <functional>
#include <list>
#include <memory>
#include <vector>

#include "svc_manager.h"
#include "tree_item.h"

class QThread;
class TreeModel;

namespace Ui {
class DevicePanel;
}

class DevicePanel : public QWidget, public IObserver<CEventBean>
{
    Q_OBJECT
public:
    explicit DevicePanel(QWidget* parent = nullptr);
    ~DevicePanel() override;

    // Set-up every subclass makes after construction: check boxes, drag options, then a
    // full load with the subclass's hooks.
    void InitTree(bool checkable, bool drag, bool dragAnyNode, bool dragParents);
    // Full rebuild: checks, current node, expansion and the filter are dropped.
    void ReloadTree();
    // One rebuild 500 ms from now (or from the pending one), keeping the view state.
    void RefreshTreeLater();
    // A rebuild runs on its worker thread; the tree shown is the one before it.
    bool IsRebuilding() const { return !m_jobs.empty() || m_adopting; }

    // Checked channels grouped by node type (video first); tip shows a notice when none.
    bool GetSelectChannels(QList<CHN_ID>& ids, bool tip);
    bool GetSelectDevices(QList<DEV_ID>& ids, bool tip);
    void SetCheckItems(QList<qlonglong>& ids, int typeMask, bool check);
    void ClearCheck();
    // Undoes the last check-box change without emitting anything.
    void RestoreCheck();
    // The current node's id, -1 when there is none or it is of another type.
    qlonglong GetCurrentId(TREE_NODE_TYPE_E type);

    void AddDeviceNode(const CDeviceBean& device, TreeItem* parent, int& online, int& total);

    // A device or channel state counts as online.
    static bool IsOnline(int status) { return status == 0 || status == 2014 || status == 5095; }
    // The state a channel is drawn and counted with: an online channel of an offline
    // device takes the device's state.
    static int ShownState(int channelStatus, int deviceStatus)
    {
        return IsOnline(channelStatus) && !IsOnline(deviceStatus) ? deviceStatus : channelStatus;
    }
    // Tree icon of a device by type, state and notification flag.
    static QString DeviceIcon(const CDeviceBean& device);
    // Node type of a channel by kind; 0 for kinds that get no node.
    static int ChannelNodeType(const CChannelBean& channel);

    using IObserver<CEventBean>::Update;

signals:
    void report_event();
    void check_changed();
    void sel_changed();
    void open_collect_dialog(CHN_ID id);
    void del_collect_chn(CHN_ID id);
    void refresh_device_chn(DEV_ID id);

public slots:
    void OnSetSelectChn(CHN_ID id);

private slots:
    void on_Filter(QString text);
    void onEventReport();
    void OnRefreshTree();

protected slots:
    virtual void onTreeItemLeftClicked(long button, QModelIndex& index);
    virtual void onTreeItemDoubleClicked(QModelIndex& index);
    virtual void onTreeItemRightClicked(QVariant id, TREE_NODE_TYPE_E type, QPoint globalPos);
    virtual void OnMouseOverTreeButton(int button);

public:
    // Library thread: device events while shown ask the GUI thread for a refresh.
    void Update(CEventBean* event) override;

protected:
    // The copy of the panel's state its hooks read during one build.
    struct BuildState {
        virtual ~BuildState() = default;
    };
    // GUI thread, before every build: a copy of what the hooks read besides the library
    // (null when they read nothing else).
    virtual std::shared_ptr<const BuildState> SnapshotState() const { return nullptr; }
    // In a hook: the snapshot of the build under way on the calling thread.
    template <class T> static const T& State() { return static_cast<const T&>(*CurrentState()); }
    static const BuildState* CurrentState();
    // A build off the GUI thread whose result will be dropped: builders stop early.
    static bool BuildCancelled();
    // Cancels the builds under way and waits for them. Every subclass's destructor calls
    // it first, before its own parts (and what its hooks dispatch to) go.
    void StopRebuilds();

    virtual void GetDevChannels(DEV_ID device, std::list<CChannelBean>& channels);
    virtual bool FilterDevice(const CDeviceBean& device, bool& keepEmpty);
    virtual bool FilterChannel(const CChannelBean& channel, QStringList& marks);
    virtual bool DecorateChannel(const CChannelBean& channel, QList<TreeItemButton>& buttons,
                                 QStringList& hoverIcons);
    virtual bool DecorateDevice(const CDeviceBean& device, QList<TreeItemButton>& buttons, QStringList& hoverIcons);
    virtual bool IsShowDevice(bool keepEmpty, unsigned int channelCount, int deviceType);
    virtual bool IsRemoveEmptyDevice(int childCount, int deviceType);
    virtual void LoadTree(bool reset);
    virtual void BuildTree();
    virtual TreeItem* AddChannelNode(const CChannelBean& channel, TreeItem* parent);
    virtual TreeItem* AddOrgNode(const COrgBean& org, TreeItem* parent, int& online, int& total);
    // Brings one device's rows up to date (state, name, channels; added or removed);
    // false when only a full rebuild can place them.
    virtual bool UpdateDeviceRows(DEV_ID device);

    // Builders add and drop nodes through these: in the model, or in the detached tree of
    // a build off the GUI thread (parent null: the top level).
    TreeItem* AddNode(TreeItem* item, TreeItem* parent);
    void DropNode(TreeItem* node, TreeItem* parent);

    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

    // The favourite star of a channel node: orange (button 1, delete) for a favourite,
    // white (button 0, add) otherwise.
    static void AddFavouriteStar(const CChannelBean& channel, QList<TreeItemButton>& buttons,
                                 QStringList& hoverIcons);
    // Appends "(online/total)" to a node's name when counts are shown.
    void AppendCount(TreeItem* node, int online, int total);
    // Any thread: the notice is shown on the GUI thread.
    static void ShowFailure(int result);
    // Channels of every kind, each kind through query(kind, list); a failing kind shows
    // its notice and the other kinds go on.
    static void CollectChannels(const std::function<int(int, std::list<CChannelBean>&)>& query,
                                std::list<CChannelBean>& channels);
    // Adds to the "(online/total)" of node and of every node above it that shows one.
    void AdjustCounts(TreeItem* node, int online, int total);
    // Where a device new to the tree goes: its organisation's node and the row before the
    // rows of the devices listed after it (-1 at the end); false when it has no node.
    bool PlaceNewDevice(DEV_ID device, TreeItem*& org, int& row);
    void UpdateChannelRow(TreeItem* node, bool deviceExists);
    // The device of a channel: the one whose rows are being built when it is that one,
    // else the library's record; false when the library has none.
    bool ChannelDevice(const CChannelBean& channel, CDeviceBean& device) const;
    // ShownState of a channel and its device (its own state when the library has none).
    int ShownState(const CChannelBean& channel) const;
    // The refresh of the events so far, 500 ms from now or from the pending one.
    void ScheduleRefresh();

    struct BuildContext;
    struct RebuildJob;
    class BuildScope;
    // Where the calling thread builds; null outside a build.
    static BuildContext* CurrentBuild();
    BuildContext MakeContext();
    // A full rebuild on a worker thread, or after the one under way.
    void StartRebuild();
    void CancelRebuilds();
    void OnRebuildFinished(QThread* thread);
    void AdoptRebuilt();
    void EndRebuild(std::shared_ptr<RebuildJob> job);

    Ui::DevicePanel* ui;
    QString m_strFilter;
    bool m_bRefreshPending = false;
    bool m_bShowCount = true;
    TreeModel* m_pModel = nullptr;
    std::atomic<bool> m_bShown{false};  // written on the GUI thread, read in Update
    QSet<TreeItem*> m_orgNodes; // organisation nodes of the organisation tree
    std::vector<std::pair<QThread*, std::shared_ptr<RebuildJob>>> m_jobs; // rebuilds under way
    std::shared_ptr<RebuildJob> m_adopting; // built and checked, shown on the next turn
    QTimer m_adoptTimer;
    quint64 m_generation = 0; // of the newest build; older results are dropped
    bool m_rebuildAgain = false; // asked for while a build runs: started when it ends

    QMutex m_eventMutex;
    QSet<DEV_ID> m_changedDevices; // named by events since the last refresh; m_eventMutex
    bool m_fullRefresh = false; // m_eventMutex
    bool m_lastNamedDevice = false; // library thread only
};
