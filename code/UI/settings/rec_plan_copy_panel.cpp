#include "rec_plan_copy_panel.h"

#include <QMutex>

#include "client_codes.h"

namespace {
const unsigned int kCopyPlanMask = 4096;

// The tree may be built off the GUI thread: the list is read under its lock.
QMutex& SourceMutex()
{
    static QMutex mutex;
    return mutex;
}

QList<qlonglong>& Sources()
{
    static QList<qlonglong> sources;
    return sources;
}
}  // namespace

RecPlanCopyPanel::RecPlanCopyPanel(QWidget* parent) : LogicDevicePanel(parent)
{
    InitTree(true, false, false, false);
    m_bShowCount = false;
}

RecPlanCopyPanel::~RecPlanCopyPanel()
{
    StopRebuilds();
}

void RecPlanCopyPanel::SetSourceDevices(const QList<qlonglong>& devices)
{
    QMutexLocker lock(&SourceMutex());
    Sources() = devices;
}

QList<qlonglong> RecPlanCopyPanel::SourceDevices()
{
    QMutexLocker lock(&SourceMutex());
    return Sources();
}

// Under organisations too only video channels that take a schedule: the base would list
// every kind and capability.
void RecPlanCopyPanel::GetDevChannels(DEV_ID device, std::list<CChannelBean>& channels)
{
    channels.clear();
    const int ret = CServiceManager::GetInstance()->DevGetChannelList(device, CHN_TYPE_VIDEO, kCopyPlanMask, channels);
    if (ret != 0)
        ShowFailure(ret);
}

void RecPlanCopyPanel::GetLogicChannels(ORG_ID group, std::list<CChannelBean>& channels)
{
    channels.clear();
    const int ret = CServiceManager::GetInstance()->DevGetLogicChannelList(group, CHN_TYPE_VIDEO, kCopyPlanMask, channels);
    if (ret != 0)
        ShowFailure(ret);
}

bool RecPlanCopyPanel::FilterChannel(const CChannelBean& channel, QStringList& marks)
{
    const QList<qlonglong> sources = SourceDevices();
    if (sources.isEmpty())
        return false;
    CDeviceBean device;
    CServiceManager::GetInstance()->DevGetElement(sources.first(), device);
    if (!IsOnline(channel.nStatus) || channel.lOwnerId != device.lOwnerId)
        return false;
    return DevicePanel::FilterChannel(channel, marks);
}
