/*
 * Narrows the device tree to devices with one capability bit and marks the channels that are
 * already monitored. Each filter makes its own check and then leaves the decision to DevicePanel.
 */
#include "face_config_chn_panel.h"

namespace {

const unsigned int kTaskTreeSmartCap = 0x04;
const int kTaskTreeChannelKind = 0;
const unsigned int kTaskTreeChannelMask = 1;
const char* const kTaskTreeMonitorMark = ":/pic/status/monitor_sign.png";

} // namespace

FaceConfigChnPanel::FaceConfigChnPanel(QWidget* parent) : DevicePanel(parent)
{
    // Called here and not in the base constructor, where virtual calls would not reach the
    // overrides below.
    InitTree(true, false, false, false);
}

FaceConfigChnPanel::~FaceConfigChnPanel()
{
    // Once the base destructor runs, this class's overrides are gone, so rebuilds must stop before
    // that.
    StopRebuilds();
}

void FaceConfigChnPanel::GetDevChannels(DEV_ID device, std::list<CChannelBean>& channels)
{
    channels.clear();
    const int ret = CServiceManager::GetInstance()->DevGetChannelList(device, kTaskTreeChannelKind, kTaskTreeChannelMask, channels);
    if (ret != 0)
        ShowFailure(ret);
}

bool FaceConfigChnPanel::FilterDevice(const CDeviceBean& device, bool& keepEmpty)
{
    // A capability value of 0x06 passes, 0x03 does not.
    if ((static_cast<unsigned int>(device.nSmartCap) & kTaskTreeSmartCap) == 0)
        return false;
    return DevicePanel::FilterDevice(device, keepEmpty);
}

bool FaceConfigChnPanel::FilterChannel(const CChannelBean& channel, QStringList& marks)
{
    marks.clear();
    if (CServiceManager::GetInstance()->isFaceChnMonitor(channel.lId) == 1)
        marks.append(QLatin1String(kTaskTreeMonitorMark));
    return DevicePanel::FilterChannel(channel, marks);
}
