#include "alarm_link_capability.h"

#include <QCoreApplication>
#include <QThread>

#include "svc_manager.h"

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

void LogMissingAlarmNode(int line)
{
    CServiceManager::GetInstance()->SysLog(QCoreApplication::applicationPid(), QThread::currentThreadId(), 4,
        kAlarmPageSource, line, QStringLiteral("pItem is null"));
}
