/*
 * Decides which cameras and devices can take part in alarm linkage, and reads source ids out of
 * the alarm trees. The capability tests turn cloud devices away first, then check one bit in a
 * channel record fetched from the service manager. The tree helpers work on TreeItem nodes and
 * compare their node type, so one implementation serves trees of cameras and of devices.
 */
#include "alarm_link_capability.h"

#include <QCoreApplication>
#include <QThread>

#include "svc_manager.h"
#include "tree_model.h"

namespace {

const unsigned int kCapCameraLink = 1u << 13;
const unsigned int kCapDeviceAlarms = 1u << 14;
const char* const kAlarmPageSource = "code/UI/vexalarmconfig_form";

} // namespace

bool IsCloudAlarmDevice(int deviceType)
{
    return deviceType == 36870 || deviceType == 36871;
}

bool IsCameraLinkCapable(int channelNumber, const CDeviceBean& device)
{
    if (IsCloudAlarmDevice(device.nType))
        return false;
    CChannelBean channel;
    CServiceManager::GetInstance()->GetChnInfo(MakeChnId(device.lId, channelNumber), channel);
    return (channel.uCapability & kCapCameraLink) != 0;
}

bool IsDeviceLinkCapable(const CDeviceBean& device)
{
    if (IsCloudAlarmDevice(device.nType))
        return false;
    CChannelBean channel;
    CServiceManager::GetInstance()->GetChnInfo(ChnToDevId(device.lId), channel);
    return (channel.uCapability & kCapDeviceAlarms) != 0;
}

void AppendNodeIds(const TreeModel* model, int nodeType, std::list<long long>& ids)
{
    // The ids are added to what the caller's list already holds; it is not cleared here.
    QList<TreeItem*> nodes;
    model->GetAllChildren(model->RootItem(), nodes);
    for (const TreeItem* node : qAsConst(nodes)) {
        if (node->bean.nodeType == nodeType)
            ids.push_back(node->bean.IdValue());
    }
}

bool ClickedSourceId(const QModelIndex& index, int nodeType, long long& id)
{
    // A default QModelIndex has row and column -1 and no model, so it ends here without a log
    // entry.
    if (index.row() < 0 || index.column() < 0 || !index.model())
        return false;
    const TreeItem* node = static_cast<const TreeItem*>(index.internalPointer());
    if (!node) {
        CServiceManager::GetInstance()->SysLog(QCoreApplication::applicationPid(), QThread::currentThreadId(), 4,
            kAlarmPageSource, __LINE__, QStringLiteral("pItem is null"));
        return false;
    }
    // A node of another type still returns true, with -1 as the id, so the caller can tell a click
    // on such a node from a click that found none. On false, id is left untouched.
    id = node->bean.nodeType == nodeType ? node->bean.IdValue() : -1;
    return true;
}
