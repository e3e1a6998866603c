/*
 * Fills the broadcast screen's tree with audio channels, asking the service layer with one channel
 * kind and one mask whether it lists a device or a logical group. The tree's tick changes are
 * passed on as sel_changed. Voice states come in through Update as heap copies, cross to the GUI
 * thread over a queued signal and are freed there without touching the tree.
 */
#include "broadcast_panel.h"

#include <QCoreApplication>

#include "client_codes.h"
#include "intercom_panel.h"
#include "voice_state.h"

namespace {
// Audio channels that take broadcasts.
const unsigned int kBroadcastChannelMask = 32;
} // namespace

BroadcastPanel::BroadcastPanel(QWidget* parent) : LogicDevicePanel(parent)
{
    InitTree(true, false, false, false);
    connect(this, &DevicePanel::check_changed, this, &BroadcastPanel::sel_changed);
    connect(this, &BroadcastPanel::voice_status, this, &BroadcastPanel::OnVoiceStatus, Qt::QueuedConnection);
    Svc()->AvAttachVoiceTalkManager(this);
}

BroadcastPanel::~BroadcastPanel()
{
    // New work is cut off before the flush: rebuilds stop, the observer is detached, then the
    // queued voice states are delivered by hand. Events still posted when a QObject dies are
    // dropped, and the copies they point to would leak.
    StopRebuilds();
    Svc()->AvDetachVoiceTalkManager(this);
    m_bClosing = true;
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
}

void BroadcastPanel::Update(CVoiceStateInfo* pBean)
{
    if (pBean)
        emit voice_status(new CVoiceStateInfo(*pBean));
}

void BroadcastPanel::OnVoiceStatus(CVoiceStateInfo* pBean)
{
    // The slot owns the copy made in Update, so it must be freed on this path.
    delete pBean;
}

void BroadcastPanel::GetDevChannels(DEV_ID device, std::list<CChannelBean>& channels)
{
    const int ret = Svc()->DevGetChannelList(device, kAudioChannelKind, kBroadcastChannelMask, channels);
    if (ret != 0)
        ShowFailure(ret);
}

bool BroadcastPanel::FilterDevice(const CDeviceBean& device, bool& keepEmpty)
{
    return IsAudioTreeDevice(device) && LogicDevicePanel::FilterDevice(device, keepEmpty);
}

void BroadcastPanel::GetLogicChannels(ORG_ID group, std::list<CChannelBean>& channels)
{
    const int ret = Svc()->DevGetLogicChannelList(group, kAudioChannelKind, kBroadcastChannelMask, channels);
    if (ret != 0)
        ShowFailure(ret);
}
