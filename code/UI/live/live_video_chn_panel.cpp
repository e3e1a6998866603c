/*
 * Fills the live page's channel tree and turns double-clicks and menu choices into play signals.
 * One process-wide map records which window plays which channel; the hooks installed per screen
 * feed it, and its refresh callback asks each registered panel to rebuild later. A rebuild reads a
 * snapshot of that map and of the favourites flag, which the filter and decoration hooks consult
 * for each node. Menu actions carry no id, so the chosen node is parked in m_lChosenId before the
 * menu opens.
 */
#include "live_video_chn_panel.h"
#include "client_codes.h"

#include <QAction>
#include <QMenu>
#include <map>

#include "group_info.h"
#include "log_util.h"
#include "patrol_list.h"
#include "playing_channel_map.h"
#include "playing_wnd_hooks.h"
#include "pop_info.h"
#include "tree_model.h"
#include "txt_err_code.h"

namespace {

const int kRightDeviceManagement = 28;
const int kNameExists = 2033;
const int kLiveScreens[] = {0, 2, 3, 4};

// Ids given to the tree buttons, so that a device being refreshed can be told apart from one that
// is ready.
const int kButtonRefresh = 2;
const int kButtonRefreshing = 3;

const char* const kPlayingMark = ":/pic/status/playing_sign.png";
const char* const kRefresh = ":/pichalvern/button/refresh_dev.png";
const char* const kRefreshing = ":/pichalvern/button/refresh_dev_wait.png";

PlayingChannelMap& PlayingMap()
{
    // Created on first use and shared by all panels, so a channel playing on one page is marked in
    // the trees of the others too.
    static PlayingChannelMap map;
    return map;
}

QList<LiveVideoChnPanel*>& Panels()
{
    static QList<LiveVideoChnPanel*> panels;
    return panels;
}

void ShowError(int result)
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(0, TxtErrCode::GetInstance()->GetErrorText(result)));
}

}  // namespace

LiveVideoChnPanel::LiveVideoChnPanel(QWidget* parent) : LogicDevicePanel(parent)
{
    m_pMain = new QAction(PatrolList::GetStreamName(0), this);
    m_pSub = new QAction(PatrolList::GetStreamName(1), this);
    m_pThird = new QAction(PatrolList::GetStreamName(2), this);
    m_pModifyCamera = new QAction(tr("Rename"), this);
    m_pModifyGroup = new QAction(tr("Rename"), this);
    connect(m_pMain, &QAction::triggered, this, &LiveVideoChnPanel::OnMain);
    connect(m_pSub, &QAction::triggered, this, &LiveVideoChnPanel::OnSub);
    connect(m_pThird, &QAction::triggered, this, &LiveVideoChnPanel::OnThird);
    connect(m_pModifyCamera, &QAction::triggered, this, &LiveVideoChnPanel::OnModifyCamera);
    connect(m_pModifyGroup, &QAction::triggered, this, &LiveVideoChnPanel::OnModifyGroup);

    InitTree(false, true, false, true);
}

LiveVideoChnPanel::~LiveVideoChnPanel()
{
    // Rebuilds call virtual hooks of this class, so they have to stop before its part of the
    // object is destroyed.
    StopRebuilds();
    UnregisterPanel(this);
    delete m_pMain;
    delete m_pSub;
    delete m_pThird;
}

// ---- playing channels ----------------------------------------------------------------

void LiveVideoChnPanel::AddPlayingWnd(CHN_ID chn, N_HWND wnd)
{
    PlayingMap().Add(chn, wnd);
}

void LiveVideoChnPanel::RemovePlayingWnd(N_HWND wnd)
{
    // The window alone identifies the entry, so a caller need not know which channel was playing
    // in it.
    PlayingMap().Remove(wnd);
}

bool LiveVideoChnPanel::IsChannelPlaying(CHN_ID chn)
{
    return PlayingMap().IsPlaying(chn);
}

void LiveVideoChnPanel::RegisterPanel(LiveVideoChnPanel* panel)
{
    // The map and the hooks serve the whole process; only the first registration sets them up, and
    // later panels are just added to the list.
    static bool installed = false;
    if (!installed) {
        installed = true;
        // Only registered panels rebuild: before the first one there is nothing to refresh.
        PlayingMap().SetRefresh(&LiveVideoChnPanel::RefreshAll);
        PlayingWndRegister reg;
        reg.add = &LiveVideoChnPanel::AddPlayingWnd;
        reg.remove = &LiveVideoChnPanel::RemovePlayingWnd;
        for (int screen : kLiveScreens)
            PlayingWndHooks::Install(screen, reg);
    }
    // A panel registered twice would be asked to rebuild twice per change.
    if (panel && !Panels().contains(panel))
        Panels().append(panel);
}

void LiveVideoChnPanel::UnregisterPanel(LiveVideoChnPanel* panel)
{
    // Both the page and the panel's destructor call this; removing a panel that is no longer
    // listed does nothing.
    Panels().removeAll(panel);
}

void LiveVideoChnPanel::RefreshAll()
{
    for (LiveVideoChnPanel* panel : Panels())
        panel->RefreshTreeLater();
}

// ---- tree hooks ----------------------------------------------------------------------

void LiveVideoChnPanel::GetDevChannels(DEV_ID device, std::list<CChannelBean>& channels)
{
    channels.clear();
    const int ret = CServiceManager::GetInstance()->DevGetChannelList(device, CHN_TYPE_VIDEO, kLiveMask, channels);
    if (ret != 0) {
        // A failed query may have left some channels behind; clearing them keeps a partial list
        // out of the tree.
        channels.clear();
        ShowFailure(ret);
    }
}

void LiveVideoChnPanel::GetLogicChannels(ORG_ID group, std::list<CChannelBean>& channels)
{
    channels.clear();
    const int ret = CServiceManager::GetInstance()->DevGetLogicChannelList(group, CHN_TYPE_VIDEO, kLiveMask, channels);
    if (ret != 0) {
        channels.clear();
        ShowFailure(ret);
    }
}

bool LiveVideoChnPanel::FilterDevice(const CDeviceBean& device, bool& keepEmpty)
{
    // Devices of other categories are rejected before the base class applies its own filter.
    if (device.nCategory != 0 && device.nCategory != 4 && device.nCategory != 5)
        return false;
    return LogicDevicePanel::FilterDevice(device, keepEmpty);
}

bool LiveVideoChnPanel::FilterChannel(const CChannelBean& channel, QStringList& marks)
{
    marks.clear();
    // The snapshot is used instead of the live map, so one rebuild marks channels consistently
    // even if playback changes meanwhile. The list is cleared first and then handed on to the base
    // class.
    if (State<Snapshot>().playing.contains(channel.lId))
        marks.append(QLatin1String(kPlayingMark));
    return LogicDevicePanel::FilterChannel(channel, marks);
}

bool LiveVideoChnPanel::DecorateChannel(const CChannelBean& channel, QList<TreeItemButton>& buttons,
                                        QStringList& hoverIcons)
{
    if (State<Snapshot>().showColFlag)
        AddFavouriteStar(channel, buttons, hoverIcons);
    return true;
}

bool LiveVideoChnPanel::DecorateDevice(const CDeviceBean& device, QList<TreeItemButton>& buttons,
                                       QStringList& hoverIcons)
{
    // Other device types are still accepted, just without a refresh button.
    if (device.nType != 1 && device.nType != 36869)
        return true;
    // State 1 gives the waiting picture and button id 3, any other state the normal picture and id
    // 2. Button and hover use the same icon.
    const bool refreshing = device.nRefreshState == 1;
    const QString icon = QLatin1String(refreshing ? kRefreshing : kRefresh);
    buttons.append(TreeItemButton(refreshing ? kButtonRefreshing : kButtonRefresh, icon));
    hoverIcons.append(icon);
    return true;
}

bool LiveVideoChnPanel::IsShowDevice(bool keepEmpty, unsigned int channelCount, int deviceType)
{
    // A device with a single channel does not qualify by its count: with keepEmpty false and type
    // 5, one channel gives false and two give true. Type 1 always qualifies.
    return keepEmpty || channelCount > 1 || deviceType == 1;
}

bool LiveVideoChnPanel::IsRemoveEmptyDevice(int childCount, int deviceType)
{
    // Type 1 stays even without children, in line with IsShowDevice.
    return childCount == 0 && deviceType != 1;
}

std::shared_ptr<const DevicePanel::BuildState> LiveVideoChnPanel::SnapshotState() const
{
    auto state = std::make_shared<Snapshot>();
    FillSnapshot(*state);
    return state;
}

void LiveVideoChnPanel::FillSnapshot(Snapshot& state) const
{
    // Only the channel ids are copied; the windows do not matter for the mark.
    for (const auto& playing : PlayingMap().Entries())
        state.playing.insert(playing.first);
    state.showColFlag = m_bShowColFlag;
}

void LiveVideoChnPanel::OnShowColFlag(bool show)
{
    // Takes effect with the next snapshot, since DecorateChannel reads the flag from there.
    m_bShowColFlag = show;
}

// ---- playing -------------------------------------------------------------------------

void LiveVideoChnPanel::onTreeItemDoubleClicked(QModelIndex& index)
{
    if (index.row() < 0 || index.column() < 0 || !index.model()) {
        UI_LOG(3, "Invalid index");
        return;
    }
    // The favourites' tree sends its own model's nodes here too.
    const auto* model = qobject_cast<const TreeModel*>(index.model());
    // internalPointer may be read as a TreeItem only if the index comes from a TreeModel; another
    // model could store something else in it.
    const TreeItem* node = model ? static_cast<const TreeItem*>(index.internalPointer()) : nullptr;
    if (!node) {
        UI_LOG(4, "pItem is null");
        return;
    }
    if (!IsOnline(node->bean.status)) {
        UI_LOG(2, QStringLiteral("Node [%1] status is offline ").arg(node->bean.name));
        return;
    }
    switch (node->bean.nodeType) {
    case TREE_NODE_ORG:
    case TREE_NODE_FOLDER:
    case TREE_NODE_DEVICE:
    case TREE_NODE_DEV_GROUP: {
        std::list<qlonglong> ids;
        // Only channels currently shown below the node are collected, so a double-click on a
        // filtered group plays what the user sees.
        model->GetShownIds(TREE_NODE_CHN_VIDEO, ids, index);
        std::list<CHN_ID> channels(ids.begin(), ids.end());
        emit play_group(channels);
        break;
    }
    case TREE_NODE_CHN_VIDEO:
        // The menu sends stream 0, 1 or 2, whereas a double-click sends 255.
        emit play_stream(node->bean.IdValue(), 255);
        break;
    default:
        break;
    }
}

// ---- context menu --------------------------------------------------------------------

bool LiveVideoChnPanel::MayRename()
{
    return CServiceManager::GetInstance()->SessionQueryUserPermission(kRightDeviceManagement) == 1;
}

void LiveVideoChnPanel::onTreeItemRightClicked(QVariant id, TREE_NODE_TYPE_E type, QPoint globalPos)
{
    if (type == TREE_NODE_DEV_GROUP) {
        bool ok = false;
        const long long groupId = id.toLongLong(&ok);
        // Groups with an id of 1 or less cannot be renamed, nor can an id that is not a number.
        if (!ok || groupId <= 1 || !MayRename())
            return;
        m_lChosenId = groupId;
        QMenu menu(this);
        menu.addAction(m_pModifyGroup);
        menu.exec(globalPos);
        return;
    }
    if (type != TREE_NODE_CHN_VIDEO)
        return;
    const CHN_ID chn = CTreeItemBean::IdValue(id);
    CChannelBean channel;
    // The status is asked again here because the node in the tree may be out of date.
    if (CServiceManager::GetInstance()->GetChnInfo(chn, channel) != 0 || !IsOnline(channel.nStatus))
        return;
    QMenu menu(this);
    // The menu offers as many streams as the channel has: a count of 2 adds the first two actions
    // and leaves out the third.
    if (channel.nStreamCount >= 1)
        menu.addAction(m_pMain);
    if (channel.nStreamCount >= 2)
        menu.addAction(m_pSub);
    if (channel.nStreamCount >= 3)
        menu.addAction(m_pThird);
    if (MayRename())
        menu.addAction(m_pModifyCamera);
    if (menu.actions().isEmpty())
        return;
    // Set before exec, because the chosen action's slot runs while the menu is still open and
    // reads this id.
    m_lChosenId = chn;
    menu.exec(globalPos);
}

void LiveVideoChnPanel::PlayStream(int stream)
{
    emit play_stream(m_lChosenId, stream);
}

void LiveVideoChnPanel::OnMain() { PlayStream(0); }

void LiveVideoChnPanel::OnSub() { PlayStream(1); }

void LiveVideoChnPanel::OnThird() { PlayStream(2); }

void LiveVideoChnPanel::OnModifyCamera()
{
    CServiceManager* svc = CServiceManager::GetInstance();
    GroupInfo dlg(this);
    dlg.setWindowTitle(tr("Camera Info"));
    CDeviceBean camera;
    if (svc->DevGetElement(m_lChosenId, camera) != 0)
        return;
    dlg.SetGroupName(QString::fromStdString(camera.strName));
    if (dlg.exec() != QDialog::Accepted)
        return;
    // The record just read goes back with nothing but the name changed, so its other fields are
    // preserved.
    camera.strName = dlg.GetGroupName().toStdString();
    const int ret = svc->GroupSetCamera(m_lChosenId, camera);
    if (ret != 0)
        ShowError(ret);
}

void LiveVideoChnPanel::OnModifyGroup()
{
    CServiceManager* svc = CServiceManager::GetInstance();
    CGroupBean group;
    if (svc->GroupGetElement(m_lChosenId, group) != 0)
        return;
    GroupInfo dlg(this);
    dlg.SetGroupName(QString::fromStdString(group.strName));
    if (dlg.exec() != QDialog::Accepted)
        return;
    const QString name = dlg.GetGroupName();
    // The built-in group's translated name is reserved in any letter case, and the user sees the
    // same error text as for a name already taken.
    if (name.compare(tr("Default Group"), Qt::CaseInsensitive) == 0) {
        ShowError(kNameExists);
        return;
    }
    group.strName = name.toStdString();
    const int ret = svc->GroupModifyElement(group);
    if (ret != 0)
        ShowError(ret);
}
