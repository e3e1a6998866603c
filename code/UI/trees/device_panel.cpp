/*
 * Builds the tree of organisations, devices and channels and keeps it current while the panel is
 * shown. BuildTree recurses through AddOrgNode, AddDeviceNode and AddChannelNode, either directly
 * into the model from LoadTree or, from StartRebuild, on a worker thread into a detached tree that
 * AdoptRebuilt later hands to the model. A BuildContext bound to the running thread tells these
 * methods where nodes go and what state the hooks may read. Update notes changes under
 * m_eventMutex, and OnRefreshTree then replaces single device rows or starts a rebuild. Since a
 * worker calls virtual hooks, a subclass has to call StopRebuilds in its own destructor.
 */
#include "device_panel.h"
#include "client_codes.h"

#include <QCoreApplication>
#include <QCursor>
#include <QRegularExpression>
#include <QThread>
#include <QTimer>
#include <QToolTip>
#include <algorithm>

#ifdef Q_OS_LINUX
#include <pthread.h>
#include <sched.h>
#endif

#include "log_util.h"
#include "pinyin_manager.h"
#include "pop_info.h"
#include "svc_events.h"
#include "tree_model.h"
#include "txt_err_code.h"
#include "txt_rc.h"
#include "ui_device_panel.h"

namespace {

const int kRefreshDelayMs = 500;
const int kShowRefreshDelayMs = 10;
const int kChannelKinds = 10;  // kinds 0 to 9

// These ids are stored in a node's buttons and come back as the button argument of the click and
// hover slots.
const int kButtonAddFavourite = 0;
const int kButtonDelFavourite = 1;
const int kButtonRefresh = 2;
const int kButtonRefreshing = 3;

const char* const kOrgIcon = ":/pic/widget/org_normal.png";
const char* const kCloudMark = ":/pic/status/cloud_sign.png";

// One per thread, because the GUI thread may load a tree or update rows while a worker is still
// building; each then finds its own context.
thread_local void* t_build = nullptr; // the calling thread's BuildContext

}  // namespace

// What one build reads and writes besides the library: the hooks' snapshot, the device
// whose channels are being added, and where the nodes go.
struct DevicePanel::BuildContext {
    std::shared_ptr<const BuildState> state;
    bool showCount = true;
    // Set only while AddDeviceNode adds that device's channels, so ChannelDevice can answer from
    // the record at hand.
    const CDeviceBean* building = nullptr;
    CDeviceBean looked; // the device last read for a channel outside its device's rows
    TreeItem* root = nullptr; // holder of a detached tree's top level; null: the model
    // Receives the organisation nodes: the panel's own set, or the job's set during a rebuild, so
    // a worker does not touch m_orgNodes.
    QSet<TreeItem*>* orgNodes = nullptr;
    // Null for builds on the GUI thread, which run to their end.
    const std::atomic<bool>* cancel = nullptr;
};

// A rebuild off the GUI thread: its tree until swapped in, and its organisation nodes.
struct DevicePanel::RebuildJob {
    // Written on the GUI thread and polled by the worker at each organisation and device, hence
    // atomic.
    std::atomic<bool> cancel{false};
    // Compared with m_generation when the worker is done. A job started as 5 is discarded once
    // CancelRebuilds has raised the counter to 6.
    quint64 generation = 0;
    TreeItem root{nullptr};
    TreeModel::FoldedNames folded;
    TreeModel::NodeIndex keys;
    QString filter; // the filter text when it started: its marks are set by the worker
    QSet<TreeItem*> orgNodes;
    // Points at root, orgNodes and cancel of this same job, so the job must stay at one address;
    // it is held by shared pointer and not copied.
    BuildContext context;
};

class DevicePanel::BuildScope
{
public:
    // The previous context is put back on leaving, so scopes can nest.
    explicit BuildScope(BuildContext* context) : m_previous(t_build) { t_build = context; }
    ~BuildScope() { t_build = m_previous; }
    BuildScope(const BuildScope&) = delete;
    BuildScope& operator=(const BuildScope&) = delete;

private:
    void* m_previous;
};

DevicePanel::BuildContext* DevicePanel::CurrentBuild()
{
    return static_cast<BuildContext*>(t_build);
}

const DevicePanel::BuildState* DevicePanel::CurrentState()
{
    const BuildContext* context = CurrentBuild();
    return context ? context->state.get() : nullptr;
}

bool DevicePanel::BuildCancelled()
{
    const BuildContext* context = CurrentBuild();
    return context && context->cancel && context->cancel->load();
}

DevicePanel::BuildContext DevicePanel::MakeContext()
{
    BuildContext context;
    // Taken where the context is made, before a worker starts, so hooks can read this snapshot
    // during a build instead of panel members that may change meanwhile.
    context.state = SnapshotState();
    context.showCount = m_bShowCount;
    context.orgNodes = &m_orgNodes;
    return context;
}

DevicePanel::DevicePanel(QWidget* parent) : QWidget(parent), ui(new Ui::DevicePanel)
{
    ui->setupUi(this);
    connect(ui->oSearchEdit, &SearchEdit::input_changed, this, &DevicePanel::on_Filter);

    m_pModel = new TreeModel(ui->treeView, false, false, true, false, 0, nullptr);
    // A timer, not a queued call: the loop polls for input before it fires.
    m_adoptTimer.setSingleShot(true);
    m_adoptTimer.setInterval(0);
    connect(&m_adoptTimer, &QTimer::timeout, this, &DevicePanel::AdoptRebuilt);
    ui->treeView->setModel(m_pModel);

    // During construction virtual calls reach this class's own hooks, so a subclass's filters
    // first apply to a later load, such as the one in InitTree or on show.
    LoadTree(true);

    // Queued, so that Update only records the change and the refresh is scheduled on the panel's
    // own thread.
    connect(this, &DevicePanel::report_event, this, &DevicePanel::onEventReport, Qt::QueuedConnection);
    connect(m_pModel, &TreeModel::check_changed, this, &DevicePanel::check_changed);
    connect(ui->treeView, &TreeViewEx::click_left_button, this, &DevicePanel::onTreeItemLeftClicked);
    connect(ui->treeView, &TreeViewEx::mouse_double_click, this, &DevicePanel::onTreeItemDoubleClicked);
    connect(ui->treeView, &TreeViewEx::mouse_over_button, this, &DevicePanel::OnMouseOverTreeButton);
    connect(ui->treeView, &TreeViewEx::click_right_button, this, &DevicePanel::onTreeItemRightClicked);

    CServiceManager::GetInstance()->AttachServiceEvent(this, SvcEvent::Devices::kGroup);
}

DevicePanel::~DevicePanel()
{
    // Too late for a subclass's hooks, whose destructor stops the builds first; this
    // panel's own parts are still whole here.
    const bool running
        = std::any_of(m_jobs.begin(), m_jobs.end(), [](const auto& job) { return job.first->isRunning(); });
    if (running)
        UI_LOG(2, "a device tree panel subclass did not stop its rebuilds before it went");
    // Has to come before the model and ui are deleted, since a worker uses both the model and this
    // panel's methods.
    StopRebuilds();
    CServiceManager::GetInstance()->DetachServiceEvent(this, SvcEvent::Devices::kGroup);
    // The child widgets outlive this body; a focus change while they go must not reach
    // the model.
    disconnect(ui->oSearchEdit, nullptr, this, nullptr);
    delete ui;
    delete m_pModel;
    m_pModel = nullptr;
}

void DevicePanel::InitTree(bool checkable, bool drag, bool dragAnyNode, bool dragParents)
{
    m_pModel->SetCheckable(checkable);
    ui->treeView->SetDragMode(drag, dragAnyNode, dragParents);
    ui->oSearchEdit->Reset();
    LoadTree(true);
}

void DevicePanel::ReloadTree()
{
    ui->oSearchEdit->Reset();
    LoadTree(true);
}

void DevicePanel::RefreshTreeLater()
{
    {
        QMutexLocker lock(&m_eventMutex);
        // Under the mutex because Update writes the same flag. The lock is released before the
        // refresh is scheduled.
        m_fullRefresh = true;
    }
    ScheduleRefresh();
}

void DevicePanel::ScheduleRefresh()
{
    // Requests within the 500 ms share one timer. What is to be refreshed is kept in m_fullRefresh
    // and m_changedDevices, so nothing is lost by ignoring the later ones.
    if (m_bRefreshPending)
        return;
    m_bRefreshPending = true;
    QTimer::singleShot(kRefreshDelayMs, this, &DevicePanel::OnRefreshTree);
}

// ---- building ----------------------------------------------------------------------

void DevicePanel::LoadTree(bool reset)
{
    if (!m_pModel) {
        UI_LOG(3, "pModel is null");
        return;
    }
    CancelRebuilds(); // this tree is newer than theirs
    BuildContext context = MakeContext();
    BuildScope scope(&context);
    m_pModel->BeginResetTree(!reset);
    // The set holds pointers into the tree being replaced, so it is emptied before BuildTree fills
    // it again.
    m_orgNodes.clear();
    BuildTree();
    m_pModel->EndResetTree(false, !reset);
    if (reset) {
        ui->oSearchEdit->Reset();
        m_strFilter.clear();
    } else if (!m_strFilter.isEmpty()) {
        // The new nodes carry no filter marks yet, so a load that keeps the filter has to apply it
        // again.
        m_pModel->SetFilter(m_strFilter);
    }
}

void DevicePanel::BuildTree()
{
    std::list<COrgBean> orgs;
    const int ret = CServiceManager::GetInstance()->OrgGetOrgList(0, orgs);
    if (ret != 0) {
        ShowFailure(ret);
        return;
    }
    for (const COrgBean& org : orgs) {
        int online = 0;
        int total = 0;
        AddOrgNode(org, nullptr, online, total);
    }
}

TreeItem* DevicePanel::AddOrgNode(const COrgBean& org, TreeItem* parent, int& online, int& total)
{
    // Zeroed first, so that each early return below adds nothing to the caller's sums.
    online = 0;
    total = 0;
    if (BuildCancelled())
        return nullptr;
    CServiceManager* svc = CServiceManager::GetInstance();
    std::list<CDeviceBean> devices;
    int ret = svc->OrgGetDevList(org.lId, devices);
    // A failing list drops this organisation with all below it instead of showing it half filled.
    if (ret != 0) {
        ShowFailure(ret);
        return nullptr;
    }
    std::list<COrgBean> subOrgs;
    ret = svc->OrgGetOrgList(org.lId, subOrgs);
    if (ret != 0) {
        ShowFailure(ret);
        return nullptr;
    }
    if (devices.empty() && subOrgs.empty())
        return nullptr;

    TreeItem item(nullptr);
    item.bean.id = qlonglong(org.lId);
    item.bean.name = org.lId == 1 ? tr("root") : QString::fromStdString(org.strName);
    if (org.nKind == 0)
        item.bean.nodeType = TREE_NODE_ORG;
    else if (org.nKind == 2)
        item.bean.nodeType = TREE_NODE_DEV_GROUP;
    item.icon = kOrgIcon;
    TreeItem* node = AddNode(&item, parent);
    QSet<TreeItem*>& orgNodes = *CurrentBuild()->orgNodes;
    // Entered right after creation. UpdateDeviceRows uses this set to tell a device's rows under
    // an organisation from channel nodes elsewhere.
    orgNodes.insert(node);

    for (const COrgBean& sub : subOrgs) {
        int subOnline = 0;
        int subTotal = 0;
        AddOrgNode(sub, node, subOnline, subTotal);
        // Sums are built from below: a sub-organisation with 2 of 3 online and a device with 1 of
        // 4 make 3/7 here.
        online += subOnline;
        total += subTotal;
    }
    for (const CDeviceBean& device : devices) {
        int devOnline = 0;
        int devTotal = 0;
        AddDeviceNode(device, node, devOnline, devTotal);
        online += devOnline;
        total += devTotal;
    }

    QList<TreeItem*> below;
    m_pModel->GetAllChildren(node, below);
    // The lists were not empty, but the hooks may have filtered everything out. The node leaves
    // the set before the tree, so the set keeps no pointer to a dropped node.
    if (below.isEmpty()) {
        orgNodes.remove(node);
        DropNode(node, parent);
        return nullptr;
    }
    // Appended last, when the sums are complete.
    AppendCount(node, online, total);
    return node;
}

void DevicePanel::AddDeviceNode(const CDeviceBean& device, TreeItem* parent, int& online, int& total)
{
    online = 0;
    total = 0;
    if (!parent) {
        UI_LOG(3, "pParentItem is null");
        return;
    }
    if (BuildCancelled())
        return;
    bool keepEmpty = false;
    if (!FilterDevice(device, keepEmpty))
        return;

    TreeItem item(nullptr);
    item.bean.id = qlonglong(device.lId);
    item.bean.name = QString::fromStdString(device.strName);
    item.bean.nodeType = TREE_NODE_DEVICE;
    item.bean.status = device.statusCode;
    DecorateDevice(device, item.buttons, item.buttonHoverIcons);
    item.icon = DeviceIcon(device);

    std::list<CChannelBean> channels;
    // A hook, called before the node is made because the number of channels helps decide whether
    // the device gets one.
    GetDevChannels(device.lId, channels);

    const bool shown = IsShowDevice(keepEmpty, static_cast<unsigned int>(channels.size()), device.nType);
    TreeItem* deviceNode = shown ? AddNode(&item, parent) : nullptr;
    // Without a node of its own the device is replaced by its channels, which hang directly under
    // the parent and still count in its totals.
    TreeItem* channelParent = deviceNode ? deviceNode : parent;
    BuildContext* context = CurrentBuild();
    const CDeviceBean* outer = context->building;
    // Points at the caller's record and is put back after the loop, before that record can go
    // away.
    context->building = &device;
    for (const CChannelBean& channel : channels) {
        const TreeItem* node = AddChannelNode(channel, channelParent);
        if (!node)
            continue;
        ++total;
        if (IsOnline(node->bean.status))
            ++online;
    }
    context->building = outer;

    // The decision to show counted the channels before FilterChannel. If it refused all of them,
    // for example 3 listed and 0 added, the device node is taken out again here.
    if (deviceNode && !keepEmpty) {
        QList<TreeItem*> below;
        m_pModel->GetAllChildren(deviceNode, below);
        if (IsRemoveEmptyDevice(below.size(), device.nType)) {
            DropNode(deviceNode, parent);
            deviceNode = nullptr;
        }
    }
    if (deviceNode)
        AppendCount(deviceNode, online, total);
}

TreeItem* DevicePanel::AddChannelNode(const CChannelBean& record, TreeItem* parent)
{
    CChannelBean channel = record;
    // Only the copy gets the shown state, so the hooks and the icon below agree with the status
    // stored in the node.
    channel.nStatus = ShownState(record);
    TreeItem item(nullptr);
    item.bean.id = qlonglong(channel.lId);
    item.bean.name = QString::fromStdString(channel.strName);
    item.bean.status = channel.nStatus;
    item.bean.number = channel.nNumber;
    if (!FilterChannel(channel, item.marks))
        return nullptr;
    DecorateChannel(channel, item.buttons, item.buttonHoverIcons);
    const int nodeType = ChannelNodeType(channel);
    // A kind with no node type is left out; the caller then does not count it either.
    if (nodeType == 0)
        return nullptr;
    item.bean.nodeType = nodeType;
    item.icon = TxtRc::GetChannelIcon(channel, false);
    return AddNode(&item, parent);
}

int DevicePanel::ShownState(const CChannelBean& channel) const
{
    CDeviceBean device;
    // The device matters only for a channel that reports itself online. Otherwise, or if the
    // device cannot be read, the channel's own status stands.
    if (!IsOnline(channel.nStatus) || !ChannelDevice(channel, device))
        return channel.nStatus;
    return ShownState(channel.nStatus, device.statusCode);
}

TreeItem* DevicePanel::AddNode(TreeItem* item, TreeItem* parent)
{
    const BuildContext* context = CurrentBuild();
    // A detached build links plain nodes and leaves the model alone, which belongs to the GUI
    // thread. A null parent means the top level, here the job's root.
    if (context && context->root)
        return TreeModel::NewNode(*item, parent ? parent : context->root);
    return m_pModel->AddItem(item, parent);
}

void DevicePanel::DropNode(TreeItem* node, TreeItem* parent)
{
    const BuildContext* context = CurrentBuild();
    if (context && context->root)
        (parent ? parent : context->root)->RemoveChild(node);
    else
        m_pModel->RemoveItem(node, parent);
}

void DevicePanel::AppendCount(TreeItem* node, int online, int total)
{
    const BuildContext* context = CurrentBuild();
    // During a build the copied setting counts, as the member may change while a worker runs.
    if (!node || !(context ? context->showCount : m_bShowCount))
        return;
    CTreeItemBean bean = node->bean;
    // Turns "Hall" with 2 of 5 online into "Hall(2/5)". AdjustCounts parses this ending, so the
    // two formats have to change together.
    bean.name += QStringLiteral("(%1/%2)").arg(online).arg(total);
    node->SetBean(bean);
}

void DevicePanel::AddFavouriteStar(const CChannelBean& channel, QList<TreeItemButton>& buttons,
                                   QStringList& hoverIcons)
{
    const bool favourite = channel.nFavorite == 1;
    const QString icon = favourite ? QStringLiteral(":/pic/button/star_orange.png")
                                   : QStringLiteral(":/pic/button/star_white.png");
    buttons.append(TreeItemButton(favourite ? kButtonDelFavourite : kButtonAddFavourite, icon));
    hoverIcons.append(icon);
}

void DevicePanel::ShowFailure(int result)
{
    QCoreApplication* app = QCoreApplication::instance();
    // The popup is a widget and needs the GUI thread. A worker posts the call there, where the
    // same function takes the path below; the result is copied, so the worker need not wait.
    if (app && QThread::currentThread() != app->thread()) {
        QMetaObject::invokeMethod(
            app, [result] { ShowFailure(result); }, Qt::QueuedConnection);
        return;
    }
    PopInfo::GetInstance()->ShowMsg(PopMsg(0, TxtErrCode::GetInstance()->GetErrorText(result)));
}

QString DevicePanel::DeviceIcon(const CDeviceBean& device)
{
    const bool online = IsOnline(device.statusCode);
    const bool notify = device.nNotify != 0;
    // The notify variant exists for types 1, 36868 and 36869 and is used only when the device is
    // online.
    switch (device.nType) {
    case 1:
        if (!online)
            return QStringLiteral(":/pic/tree_node/dev_nvr_offline.png");
        return notify ? QStringLiteral(":/pichalvern/tree_node/refresh_dev_notify.png")
                      : QStringLiteral(":/pic/tree_node/dev_nvr.png");
    case 2:
    case 256:
    case 1024:
    case 2048:
        return online ? QStringLiteral(":/pic/tree_node/dev_ipc.png") : QStringLiteral(":/pic/tree_node/dev_ipc_offline.png");
    case 4:
    case 8:
        return online ? QStringLiteral(":/pic/tree_node/dev_dc.png") : QStringLiteral(":/pic/tree_node/dev_dc_offline.png");
    case 16:
        return online ? QStringLiteral(":/pic/tree_node/dev_ec.png") : QStringLiteral(":/pic/tree_node/dev_ec_offline.png");
    case 32:
        return online ? QStringLiteral(":/pic/tree_node/dev_vms.png") : QStringLiteral(":/pic/tree_node/dev_vms_offline.png");
    case 64:
    case 4096:
    case 8192:
        return online ? QStringLiteral(":/pic/tree_node/dev_da.png") : QStringLiteral(":/pic/tree_node/dev_da_offline.png");
    case 128:
    case 512:
        return online ? QStringLiteral(":/pic/tree_node/dev_KVJ.png") : QStringLiteral(":/pic/tree_node/dev_KVJ_offline.png");
    case 36868:
    case 36869:
        if (!online)
            return QStringLiteral(":/pichalvern/tree_node/cloud_dev_off.png");
        return notify ? QStringLiteral(":/pichalvern/tree_node/cloud_dev_update.png")
                      : QStringLiteral(":/pic/tree_node/cloud_dev.png");
    default:
        return online ? QStringLiteral(":/pic/tree_node/dev_unknown.png")
                      : QStringLiteral(":/pic/tree_node/dev_unknown_offline.png");
    }
}

int DevicePanel::ChannelNodeType(const CChannelBean& channel)
{
    switch (channel.nKind) {
    case CHN_TYPE_VIDEO:
        return TREE_NODE_CHN_VIDEO;
    case CHN_TYPE_DECODER_OUT:
        return TREE_NODE_CHN_DECODER;
    case CHN_TYPE_ALARM_IN:
    case CHN_TYPE_RING:
        return TREE_NODE_CHN_ALARM_IN;
    case CHN_TYPE_ALARM_OUT:
        return TREE_NODE_CHN_ALARM_OUT;
    case CHN_TYPE_AUDIO:
        return channel.nAudioSrc ? TREE_NODE_CHN_AUDIO_CAM : TREE_NODE_CHN_AUDIO_NVR;
    case CHN_TYPE_ALARM_POINT:
        return TREE_NODE_CHN_ALARM_POINT;
    case CHN_TYPE_DOOR:
        return TREE_NODE_CHN_DOOR;
    default:
        // Zero makes AddChannelNode leave the channel out.
        return 0;
    }
}

// ---- hooks ---------------------------------------------------------------------------

void DevicePanel::Update(CEventBean* event)
{
    // Events for a hidden panel can be dropped because showEvent asks for a full refresh.
    if (!event || !m_bShown.load())
        return;
    switch (event->nType) {
    case SvcEvent::Devices::kStatus:
    case SvcEvent::Devices::kDeviceList: {
        QMutexLocker lock(&m_eventMutex);
        // A set, so repeated events for one device cost one update. The event's id is reduced to
        // that of its device.
        m_changedDevices.insert(ChnToDevId(event->w1));
        m_lastNamedDevice = true;
        break;
    }
    case SvcEvent::Devices::kChanged: {
        // The change event right after an event naming a device is that change's own;
        // any other change (organisations, groups, renames) needs the whole tree.
        QMutexLocker lock(&m_eventMutex);
        if (!m_lastNamedDevice)
            m_fullRefresh = true;
        // Good for one change event only: after status, changed, changed, the first changed is
        // taken as the device's own and the second asks for the whole tree.
        m_lastNamedDevice = false;
        break;
    }
    default:
        return;
    }
    emit report_event();
}

void DevicePanel::GetDevChannels(DEV_ID device, std::list<CChannelBean>& channels)
{
    CServiceManager* svc = CServiceManager::GetInstance();
    CollectChannels([svc, device](int kind, std::list<CChannelBean>& part) {
        return svc->DevGetChannelList(device, kind, 0, part);
    }, channels);
}

void DevicePanel::CollectChannels(const std::function<int(int, std::list<CChannelBean>&)>& query,
                                  std::list<CChannelBean>& channels)
{
    channels.clear();
    for (int kind = 0; kind < kChannelKinds; ++kind) {
        std::list<CChannelBean> part;
        const int ret = query(kind, part);
        if (ret != 0) {
            ShowFailure(ret);
            // A failing kind is reported and skipped, so the list holds the channels of the
            // remaining kinds. Splicing keeps them grouped by kind in ascending order.
            continue;
        }
        channels.splice(channels.end(), part);
    }
}

bool DevicePanel::FilterDevice(const CDeviceBean& /*device*/, bool& keepEmpty)
{
    keepEmpty = false;
    return true;
}

bool DevicePanel::FilterChannel(const CChannelBean& channel, QStringList& marks)
{
    CDeviceBean device;
    if (ChannelDevice(channel, device) && (device.nType == 36870 || device.nType == 36871))
        marks.append(kCloudMark);
    return true;
}

bool DevicePanel::ChannelDevice(const CChannelBean& channel, CDeviceBean& device) const
{
    const DEV_ID id = ChnToDevId(channel.lId);
    BuildContext* context = CurrentBuild();
    if (context && context->building && context->building->lId == id) {
        device = *context->building;
        // First choice is the record of the device being built, which needs no library call.
        return true;
    }
    // Channels of one device come together: its record is read once for them.
    if (context && context->looked.lId == id) {
        device = context->looked;
        return true;
    }
    if (CServiceManager::GetInstance()->DevGetElement(id, device) != 0)
        return false;
    // Only a successful read is remembered; a failing device is asked for again for its next
    // channel.
    if (context)
        context->looked = device;
    return true;
}

bool DevicePanel::DecorateChannel(const CChannelBean& /*channel*/, QList<TreeItemButton>& /*buttons*/,
                                  QStringList& /*hoverIcons*/)
{
    return true;
}

bool DevicePanel::DecorateDevice(const CDeviceBean& /*device*/, QList<TreeItemButton>& /*buttons*/,
                                 QStringList& /*hoverIcons*/)
{
    return true;
}

bool DevicePanel::IsShowDevice(bool keepEmpty, unsigned int channelCount, int deviceType)
{
    if (keepEmpty)
        return true;
    // Type 1 gets a node from one channel on, the others from two. A camera with a single channel
    // is thus shown as just that channel under its organisation.
    return deviceType == 1 ? channelCount >= 1 : channelCount >= 2;
}

bool DevicePanel::IsRemoveEmptyDevice(int childCount, int /*deviceType*/)
{
    return childCount == 0;
}

// ---- refresh -------------------------------------------------------------------------

void DevicePanel::onEventReport()
{
    ScheduleRefresh();
}

void DevicePanel::OnRefreshTree()
{
    // Cleared before the work, so an event arriving during it can schedule the next refresh.
    m_bRefreshPending = false;
    QSet<DEV_ID> devices;
    bool full = false;
    {
        QMutexLocker lock(&m_eventMutex);
        full = m_fullRefresh;
        m_fullRefresh = false;
        // A rebuild under way may have read these devices before they changed: their
        // rows are brought up to date once it is swapped in.
        if (!full && IsRebuilding())
            return;
        // Taken out in one step under the lock, so a change arriving from now on is kept for the
        // next refresh. With a full refresh the set is taken as well, because the rebuild reads
        // those devices anyway.
        devices.swap(m_changedDevices);
    }
    // Stops at the first device whose rows cannot be replaced in place; the rebuild then covers
    // the rest too.
    for (auto it = devices.cbegin(); !full && it != devices.cend(); ++it)
        full = !UpdateDeviceRows(*it);
    if (full)
        StartRebuild();
}

void DevicePanel::StartRebuild()
{
    // One build at a time: a newer request follows the one under way, whose tree is still
    // newer than the one shown. Cancelling it instead would never show a tree while
    // requests come faster than a build ends.
    for (const auto& running : m_jobs) {
        // A cancelled job does not count. It may still be running down while the new one builds
        // beside it, each with its own context.
        if (!running.second->cancel) {
            m_rebuildAgain = true;
            return;
        }
    }
    // A finished tree waiting for its turn in AdoptRebuilt counts as under way, though its job has
    // already left m_jobs.
    if (m_adopting) {
        m_rebuildAgain = true;
        return;
    }
    m_rebuildAgain = false;
    PinyinManager::GetInstance(); // made here, not first on the worker
    auto job = std::make_shared<RebuildJob>();
    job->generation = ++m_generation;
    job->context = MakeContext();
    // From here the context points into the job and no longer at the panel's node set, so a worker
    // fills only what belongs to its job.
    job->context.root = &job->root;
    job->context.orgNodes = &job->orgNodes;
    job->context.cancel = &job->cancel;
    job->filter = m_strFilter;
    // A plain pointer is enough: m_jobs keeps the job alive until the thread has been waited for,
    // both in OnRebuildFinished and in StopRebuilds.
    RebuildJob* work = job.get();
    QThread* thread = QThread::create([this, work] {
#ifdef Q_OS_LINUX
        // Batch work at the GUI thread's priority: it never preempts the GUI thread when it
        // wakes, and it holds the library's locks no longer than the GUI thread would (at a
        // lower priority it kept them while it waited for a core).
        sched_param param{};
        pthread_setschedparam(pthread_self(), SCHED_BATCH, &param);
#endif
        BuildScope scope(&work->context);
        BuildTree();
        // A cancelled build leaves a partial tree that will not be shown, so it is neither indexed
        // nor filtered.
        if (!work->cancel) {
            TreeModel::IndexTree(&work->root, work->folded, work->keys);
            if (!work->filter.isEmpty())
                TreeModel::FilterTree(&work->root, work->filter, work->folded);
        }
    });
    // With this panel as context, the handler runs on the panel's thread and not on the worker
    // that has just finished.
    connect(thread, &QThread::finished, this, [this, thread] { OnRebuildFinished(thread); });
    m_jobs.emplace_back(thread, job);
    thread->start();
}

void DevicePanel::CancelRebuilds()
{
    // Makes the generation of each existing job outdated. This does not wait: a running worker
    // ends by itself and OnRebuildFinished collects it.
    ++m_generation;
    m_rebuildAgain = false;
    for (auto& job : m_jobs)
        job.second->cancel = true;
    m_adoptTimer.stop();
    m_adopting.reset();
}

void DevicePanel::StopRebuilds()
{
    CancelRebuilds();
    // A worker calls this panel's hooks: it stops at its next node and is waited for; its
    // tree goes with the job.
    for (auto& job : m_jobs) {
        // The thread must have ended before it is deleted and before its job, into which it
        // writes, goes with the list.
        job.first->wait();
        delete job.first;
    }
    m_jobs.clear();
}

void DevicePanel::OnRebuildFinished(QThread* thread)
{
    auto it = std::find_if(m_jobs.begin(), m_jobs.end(), [thread](const auto& job) { return job.first == thread; });
    // StopRebuilds has already deleted a thread that is no longer listed, so the pointer is used
    // only for comparing until it has been found.
    if (it == m_jobs.end())
        return;
    std::shared_ptr<RebuildJob> job = it->second;
    m_jobs.erase(it);
    thread->wait();
    delete thread;
    // Only the newest job that was not cancelled may be shown; LoadTree, for one, outdates a job
    // by filling the model itself.
    if (job->generation == m_generation && !job->cancel) {
        // Whether the tree can be merged is read in this turn and the tree shown in the
        // next, so neither holds the GUI thread for both.
        m_pModel->CheckMerge(&job->root);
        m_adopting = std::move(job);
        m_adoptTimer.start();
        return;
    }
    EndRebuild(std::move(job));
}

void DevicePanel::AdoptRebuilt()
{
    std::shared_ptr<RebuildJob> job = std::move(m_adopting);
    if (!job)
        return; // cancelled in between
    // Checked again because a turn of the event loop has passed since OnRebuildFinished.
    if (job->generation == m_generation && !job->cancel) {
        // Merged in, the organisation nodes are those shown in place of the fresh ones.
        m_pModel->AdoptTree(
            &job->root, std::move(job->folded), job->keys, m_strFilter, job->filter, &job->orgNodes);
        // The set has to change together with the tree. The old one goes into the job and is
        // dropped with it.
        m_orgNodes.swap(job->orgNodes);
    }
    EndRebuild(std::move(job));
}

void DevicePanel::EndRebuild(std::shared_ptr<RebuildJob> job)
{
    // Its index and whatever it still holds go on a pool thread.
    TreeModel::DropLater([job = std::move(job)]() mutable { job.reset(); });
    // A request that came in during the build gets its own build now. Single device changes stay
    // noted until a build ends with no request waiting.
    if (m_rebuildAgain) {
        StartRebuild();
        return;
    }
    if (!m_jobs.empty())
        return;
    bool changed = false;
    {
        QMutexLocker lock(&m_eventMutex);
        // Devices that changed during the build were left in the set by OnRefreshTree; with no
        // build left, their rows can be updated.
        changed = !m_changedDevices.isEmpty();
    }
    if (changed)
        ScheduleRefresh();
}

void DevicePanel::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    m_bShown = true;
    {
        QMutexLocker lock(&m_eventMutex);
        m_fullRefresh = true;
    }
    // Does not go through ScheduleRefresh, so a 500 ms timer may be running as well. When that
    // fires later it finds the flag and the set already taken and does nothing unless new events
    // have come in.
    QTimer::singleShot(kShowRefreshDelayMs, this, &DevicePanel::OnRefreshTree);
}

// ---- one device's rows ---------------------------------------------------------------

namespace {

bool IsChannelNode(int type)
{
    return type
        & (TREE_NODE_CHN_VIDEO | TREE_NODE_CHN_DECODER | TREE_NODE_CHN_ALARM_IN | TREE_NODE_CHN_ALARM_OUT
            | TREE_NODE_CHN_ALARM_POINT | TREE_NODE_CHN_DOOR | TREE_NODE_CHN_AUDIO_NVR | TREE_NODE_CHN_AUDIO_CAM);
}

bool IsDeviceOf(const TreeItem* node, DEV_ID device)
{
    return node && node->bean.nodeType == TREE_NODE_DEVICE && node->bean.IdValue() == device;
}

// Online and total channels at and below the nodes.
void CountChannels(const QList<TreeItem*>& nodes, const TreeModel* model, int& online, int& total)
{
    QList<TreeItem*> all;
    for (TreeItem* node : nodes) {
        // Includes the given nodes themselves, since a row may be a channel directly under its
        // organisation.
        all.append(node);
        model->GetAllChildren(node, all);
    }
    for (const TreeItem* node : qAsConst(all)) {
        if (!IsChannelNode(node->bean.nodeType))
            continue;
        ++total;
        online += DevicePanel::IsOnline(node->bean.status) ? 1 : 0;
    }
}

} // namespace

bool DevicePanel::UpdateDeviceRows(DEV_ID device)
{
    // Checks follow their parents through a rebuild; check trees rebuild.
    if (m_pModel->IsCheckable())
        return false;
    // Has no root, so AddNode goes through the model here, and the hooks get a snapshot just as
    // they do in a full build.
    BuildContext context = MakeContext();
    BuildScope scope(&context);
    CServiceManager* svc = CServiceManager::GetInstance();
    CDeviceBean bean;
    // A device that cannot be read is treated as gone: its rows are replaced with nothing.
    const bool exists = svc->DevGetElement(device, bean) == 0;

    // Its rows in the organisation tree (its node, or its channels right under the
    // organisation when it has no node of its own), and its channels elsewhere.
    TreeItem* org = nullptr;
    QList<TreeItem*> rows;
    QList<TreeItem*> elsewhere;
    QList<TreeItem*> all;
    m_pModel->GetAllChildren(m_pModel->RootItem(), all);
    for (TreeItem* node : qAsConst(all)) {
        const int type = node->bean.nodeType;
        if (!IsDeviceOf(node, device) && !(IsChannelNode(type) && ChnToDevId(node->bean.IdValue()) == device))
            continue;
        // A channel below the device's own node moves with that node and is not a row of its own.
        if (IsDeviceOf(node->Parent(), device))
            continue;
        if (m_orgNodes.contains(node->Parent())) {
            // Rows under two organisations cannot be merged in one place, so this asks for a
            // rebuild.
            if (org && org != node->Parent())
                return false;
            org = node->Parent();
            rows.append(node);
        } else if (IsChannelNode(type)) {
            elsewhere.append(node);
        } else {
            return false; // a device node outside the organisation tree
        }
    }
    int row = -1;
    if (!org && exists && !PlaceNewDevice(device, org, row))
        return false;

    if (org) {
        TreeItem holder(nullptr);
        int online = 0;
        int total = 0;
        if (exists) {
            m_pModel->SetDetachedBuild(true);
            AddDeviceNode(bean, &holder, online, total);
            m_pModel->SetDetachedBuild(false);
        }
        int oldOnline = 0;
        int oldTotal = 0;
        // Counted before MergeNodes replaces the rows. If they held 2/4 and the new ones hold 3/4,
        // the organisation and its ancestors get +1 online and +0 in total.
        CountChannels(rows, m_pModel, oldOnline, oldTotal);
        AdjustCounts(org, online - oldOnline, total - oldTotal);
        m_pModel->MergeNodes(org, rows, holder.children, row);
        // An organisation left empty goes, as a build leaves it out.
        TreeItem* left = org;
        // Works upwards: removing one organisation may empty the next. It stops at the first that
        // still has children, or at a node that is no organisation.
        while (m_orgNodes.contains(left) && !left->HasChildren()) {
            TreeItem* parent = left->Parent();
            m_orgNodes.remove(left);
            m_pModel->RemoveNode(left);
            left = parent;
        }
        m_pModel->RefilterBranch(left);
    }
    for (TreeItem* node : qAsConst(elsewhere))
        UpdateChannelRow(node, exists);
    return true;
}

void DevicePanel::UpdateChannelRow(TreeItem* node, bool deviceExists)
{
    TreeItem* parent = node->Parent();
    // Read before the node is merged or removed, as the change in the counts is worked out from
    // it.
    const int wasOnline = IsOnline(node->bean.status) ? 1 : 0;
    CChannelBean channel;
    TreeItem holder(nullptr);
    TreeItem* fresh = nullptr;
    if (deviceExists && CServiceManager::GetInstance()->GetChnInfo(node->bean.IdValue(), channel) == 0) {
        m_pModel->SetDetachedBuild(true);
        fresh = AddChannelNode(channel, &holder);
        m_pModel->SetDetachedBuild(false);
    }
    if (fresh) {
        // One channel replaces one, so only the online number can change: offline to online gives
        // +1 and the total stays.
        AdjustCounts(parent, (IsOnline(fresh->bean.status) ? 1 : 0) - wasOnline, 0);
        m_pModel->MergeNodes(parent, {node}, {fresh});
    } else {
        // The channel is gone or filtered out: the total drops by one, and the online number too
        // if it was online.
        AdjustCounts(parent, -wasOnline, -1);
        m_pModel->RemoveNode(node);
        m_pModel->RefilterBranch(parent);
    }
}

bool DevicePanel::PlaceNewDevice(DEV_ID device, TreeItem*& org, int& row)
{
    CServiceManager* svc = CServiceManager::GetInstance();
    // Looks only at organisations that have a node. A device in one left out so far is not found,
    // and the false result leads to a full rebuild.
    for (TreeItem* node : qAsConst(m_orgNodes)) {
        std::list<CDeviceBean> devices;
        if (svc->OrgGetDevList(node->bean.IdValue(), devices) != 0)
            return false;
        auto it
            = std::find_if(devices.begin(), devices.end(), [device](const CDeviceBean& d) { return d.lId == device; });
        if (it == devices.end())
            continue;
        QSet<DEV_ID> later;
        for (++it; it != devices.end(); ++it)
            later.insert(it->lId);
        org = node;
        row = -1;
        // The new device goes before the first child that belongs to a device listed after it.
        // With children sub-organisation, A, C and the list A, B, C, device B gets row 2; with no
        // later device shown, row stays -1.
        for (int i = 0; i < node->ChildCount() && row < 0; ++i) {
            const TreeItem* child = node->children.at(i);
            const qlonglong id = child->bean.IdValue();
            if ((child->bean.nodeType == TREE_NODE_DEVICE && later.contains(id))
                || (IsChannelNode(child->bean.nodeType) && later.contains(ChnToDevId(id))))
                row = i;
        }
        return true;
    }
    return false;
}

void DevicePanel::AdjustCounts(TreeItem* node, int online, int total)
{
    if (!m_bShowCount || (online == 0 && total == 0))
        return;
    // Anchored at the end, so only the last pair is changed: "Lab (1/2)(3/8)" with +1 online
    // becomes "Lab (1/2)(4/8)".
    static const QRegularExpression count(QStringLiteral("\\((\\d+)/(\\d+)\\)$"));
    for (; node && !m_pModel->IsRoot(node); node = node->Parent()) {
        const QRegularExpressionMatch m = count.match(node->bean.name);
        // A node without a count is passed over and the walk goes on to its parent.
        if (!m.hasMatch())
            continue;
        const QString name = node->bean.name.left(m.capturedStart())
            + QStringLiteral("(%1/%2)").arg(m.captured(1).toInt() + online).arg(m.captured(2).toInt() + total);
        m_pModel->RenameNode(node, name);
    }
}

void DevicePanel::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    m_bShown = false;
}

void DevicePanel::on_Filter(QString text)
{
    if (!m_pModel)
        return;
    m_pModel->SetFilter(text);
    // Kept so that a later rebuild can apply the same filter to its new nodes.
    m_strFilter = text;
}

// ---- selection -----------------------------------------------------------------------

bool DevicePanel::GetSelectChannels(QList<CHN_ID>& ids, bool tip)
{
    ids.clear();
    static const int kMasks[] = {TREE_NODE_CHN_VIDEO,      TREE_NODE_CHN_DECODER,   TREE_NODE_CHN_ALARM_IN,
                                 TREE_NODE_CHN_ALARM_OUT,  TREE_NODE_CHN_AUDIO_NVR | TREE_NODE_CHN_AUDIO_CAM,
                                 TREE_NODE_CHN_ALARM_POINT, TREE_NODE_CHN_DOOR};
    // The ids come grouped by kind in the order of the masks, video first and doors last, not in
    // one run through the tree. Both audio types share a mask and so form one group.
    for (int mask : kMasks) {
        QList<qlonglong> part;
        m_pModel->GetCheckedIds(part, mask, true, true);
        for (qlonglong id : part)
            ids.append(id);
    }
    if (ids.isEmpty() && tip)
        PopInfo::GetInstance()->ShowMsg(PopMsg(1, tr("Please select at least one channel.")));
    return !ids.isEmpty();
}

bool DevicePanel::GetSelectDevices(QList<DEV_ID>& ids, bool tip)
{
    ids.clear();
    QList<qlonglong> part;
    m_pModel->GetCheckedIds(part, TREE_NODE_DEVICE, true, true);
    for (qlonglong id : part)
        ids.append(id);
    if (ids.isEmpty() && tip)
        PopInfo::GetInstance()->ShowMsg(PopMsg(1, tr("Please select at least one device.")));
    return !ids.isEmpty();
}

void DevicePanel::SetCheckItems(QList<qlonglong>& ids, int typeMask, bool check)
{
    m_pModel->SetCheckItems(ids, typeMask, check);
}

void DevicePanel::ClearCheck()
{
    m_pModel->ClearCheck();
}

void DevicePanel::RestoreCheck()
{
    m_pModel->SetCheckedIndexes(m_pModel->PreviousCheckedIndexes());
}

qlonglong DevicePanel::GetCurrentId(TREE_NODE_TYPE_E type)
{
    TreeItem* node = ui->treeView->GetCurrentItem();
    // With no current item, or one of another type, the answer is -1, so a caller can rely on the
    // type of any other id.
    if (!node || node->bean.nodeType != type)
        return -1;
    return node->bean.IdValue();
}

void DevicePanel::OnSetSelectChn(CHN_ID id)
{
    if (id < 0)
        return;
    m_pModel->SelectItem(QVariant(qlonglong(id)), TREE_NODE_CHN_VIDEO);
}

// ---- item buttons --------------------------------------------------------------------

void DevicePanel::onTreeItemLeftClicked(long button, QModelIndex& index)
{
    // An index of another model is refused first, because its internal pointer need not be a
    // TreeItem.
    if (!index.isValid() || index.model() != m_pModel || !index.internalPointer())
        return;
    const TreeItem* node = static_cast<const TreeItem*>(index.internalPointer());
    const qlonglong id = node->bean.IdValue();
    switch (button) {
    case kButtonAddFavourite:
        emit open_collect_dialog(id);
        break;
    case kButtonDelFavourite:
        emit del_collect_chn(id);
        break;
    case kButtonRefresh:
        emit refresh_device_chn(id);
        break;
    // A click without a known button, or on the refreshing mark, has no action of its own but
    // still counts as a selection change below.
    default:
        break;
    }
    emit sel_changed();
}

void DevicePanel::onTreeItemDoubleClicked(QModelIndex& /*index*/)
{
    emit sel_changed();
}

void DevicePanel::onTreeItemRightClicked(QVariant /*id*/, TREE_NODE_TYPE_E /*type*/, QPoint /*globalPos*/) {}

void DevicePanel::OnMouseOverTreeButton(int button)
{
    QString text;
    switch (button) {
    case kButtonAddFavourite:
        text = tr("Add Favorite");
        break;
    case kButtonDelFavourite:
        text = tr("Delete Favorite");
        break;
    case kButtonRefresh:
        text = tr("Refresh");
        break;
    case kButtonRefreshing:
        text = tr("Refreshing");
        break;
    default:
        return;
    }
    QToolTip::showText(QCursor::pos(), text);
}
