/*
 * Builds a channel tree from the service's root list. BuildTree turns the root with id 1 into the
 * organisation nodes and hands each other root to AddLogicOrgNode, which adds a group, recurses
 * into its sub-groups, then adds its channels and writes the count. Counts travel upwards through
 * the online and total references. With no roots at all the plain tree of DevicePanel is built
 * instead.
 */
#include "logic_device_panel.h"

#include "tree_model.h"

namespace {

const ORG_ID kOrganisationRoot = 1;
const ORG_ID kGroupRoot = -1;
const ORG_ID kDefaultGroup = 1;
const int kSubOrgKind = 3;
const char* const kGroupIcon = ":/pic/widget/org_normal.png";

}  // namespace

LogicDevicePanel::LogicDevicePanel(QWidget* parent) : DevicePanel(parent) {}

LogicDevicePanel::~LogicDevicePanel()
{
    // Called here because virtual calls reach only DevicePanel's versions once this destructor has
    // ended.
    StopRebuilds();
}

void LogicDevicePanel::BuildTree()
{
    CServiceManager* svc = CServiceManager::GetInstance();
    std::list<ORG_ID> roots;
    int ret = svc->OrgGetRootOrgList(roots);
    if (ret != 0) {
        ShowFailure(ret);
        return;
    }
    if (roots.empty()) {
        DevicePanel::BuildTree();
        return;
    }
    for (ORG_ID root : roots) {
        int online = 0;
        int total = 0;
        if (root == kOrganisationRoot) {
            std::list<COrgBean> orgs;
            ret = svc->OrgGetOrgList(0, orgs);
            if (ret != 0) {
                ShowFailure(ret);
                return;
            }
            for (const COrgBean& org : orgs)
                AddOrgNode(org, nullptr, online, total);
            continue;
        }
        // A group whose record cannot be read is left out and the loop goes on, while a failing
        // root or organisation list ends the build.
        COrgBean group;
        if (svc->OrgGetLogicOrgBean(root, group) == 0)
            AddLogicOrgNode(group, nullptr, online, total);
    }
}

void LogicDevicePanel::GetLogicChannels(ORG_ID group, std::list<CChannelBean>& channels)
{
    CServiceManager* svc = CServiceManager::GetInstance();
    CollectChannels([svc, group](int kind, std::list<CChannelBean>& part) {
        return svc->DevGetLogicChannelList(group, kind, 0, part);
    }, channels);
}

TreeItem* LogicDevicePanel::AddLogicOrgNode(const COrgBean& group, TreeItem* parent, int& online, int& total)
{
    online = 0;
    total = 0;
    if (BuildCancelled())
        return nullptr;
    std::list<CChannelBean> channels;
    GetLogicChannels(group.lId, channels);
    // A failing sub-group list reads as none.
    std::list<COrgBean> subGroups;
    CServiceManager::GetInstance()->OrgGetSubOrgList(group.lId, subGroups, kSubOrgKind);
    if (channels.empty() && subGroups.empty())
        return nullptr;

    TreeItem item(nullptr);
    item.bean.id = qlonglong(group.lId);
    item.bean.name = group.lId == kGroupRoot ? tr("Group") : QString::fromStdString(group.strName);
    if (group.nKind == 0)
        item.bean.nodeType = TREE_NODE_ORG;
    else if (group.nKind == 2)
        item.bean.nodeType = TREE_NODE_DEV_GROUP;
    item.icon = kGroupIcon;
    TreeItem* node = AddNode(&item, parent);

    for (COrgBean sub : subGroups) {
        if (sub.lId == kDefaultGroup)
            sub.strName = tr("Default Group").toStdString();
        int subOnline = 0;
        int subTotal = 0;
        AddLogicOrgNode(sub, node, subOnline, subTotal);
        // Counts are set even when the sub-group was dropped for having no nodes, so its channels
        // still count here.
        online += subOnline;
        total += subTotal;
    }
    for (const CChannelBean& channel : channels) {
        const TreeItem* added = AddChannelNode(channel, node);
        // Channels without a node count too: with three channels of which two got nodes, total
        // grows by 3, and ShownState supplies the third one's state.
        ++total;
        if (IsOnline(added ? added->bean.status : ShownState(channel)))
            ++online;
    }

    QList<TreeItem*> below;
    m_pModel->GetAllChildren(node, below);
    // A group with neither channel nor sub-group nodes is taken out again.
    if (below.isEmpty()) {
        DropNode(node, parent);
        return nullptr;
    }
    AppendCount(node, online, total);
    return node;
}
