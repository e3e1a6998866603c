#include "rec_plan_copy_panel.h"

#include <QMutex>

#include "client_codes.h"

namespace {
const unsigned int kRecPlanMask = 4096;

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

RecPlanCopyPanel::~RecPlanCopyPanel() = default;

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

void RecPlanCopyPanel::GetLogicChannels(ORG_ID group, std::list<CChannelBean>& channels)
{
    channels.clear();
    const int ret = CServiceManager::GetInstance()->DevGetLogicChannelList(group, CHN_TYPE_VIDEO, kRecPlanMask, channels);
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
