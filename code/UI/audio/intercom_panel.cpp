/*
 * Lists talk-capable audio channels, marks the one in use and asks for a talk on a double-click. A
 * voice state arrives on the library's thread, is copied and queued, and on the GUI thread sets
 * m_lTalkChn and requests a tree refresh. The refresh takes that id through SnapshotState, and
 * FilterChannel compares channels with the snapshot rather than with the member. The destructor
 * has to detach and flush before the object goes, as queued copies are owned by the slot.
 */
#include "intercom_panel.h"

#include <QCoreApplication>
#include <QThread>

#include "client_codes.h"
#include "tree_model.h"
#include "voice_state.h"

namespace {

// Audio channels that take part in two-way audio.
const unsigned int kTalkChannelMask = 0x20010;
const char* const kIntercomLogSource = "code/UI/intercom_form";
const char* const kTalkMark = ":/pic/status/intercom_sign.png";

void IntercomLog(int level, int line, const QString& text)
{
    // The line comes from the caller's __LINE__, so the entry points to the place that logged it
    // and not to this helper.
    Svc()->SysLog(
        QCoreApplication::applicationPid(), QThread::currentThreadId(), level, kIntercomLogSource, line, text);
}

} // namespace

bool IsAudioTreeDevice(const CDeviceBean& device)
{
    // Categories 0, 4 and 5 pass. The broadcast tree filters with this function too, so a change
    // here affects both trees.
    return device.nCategory == 0 || device.nCategory == 4 || device.nCategory == 5;
}

IntercomPanel::IntercomPanel(QWidget* parent) : LogicDevicePanel(parent)
{
    InitTree(false, true, false, false);
    connect(this, &IntercomPanel::voice_status, this, &IntercomPanel::OnVoiceStatus, Qt::QueuedConnection);
    Svc()->AvAttachVoiceTalkManager(this);
}

IntercomPanel::~IntercomPanel()
{
    // m_bClosing is set before the flush, so OnVoiceStatus frees the pending copies without asking
    // a half-destroyed panel for another refresh.
    StopRebuilds();
    Svc()->AvDetachVoiceTalkManager(this);
    m_bClosing = true;
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
}

void IntercomPanel::Update(CVoiceStateInfo* pBean)
{
    // The slot runs later on another thread, so it gets its own copy instead of the caller's
    // pointer. Null is ignored.
    if (pBean)
        emit voice_status(new CVoiceStateInfo(*pBean));
}

void IntercomPanel::OnVoiceStatus(CVoiceStateInfo* pBean)
{
    if (!m_bClosing) {
        // -1 stands for no talk. The mark moves with the refresh requested next, not at this line.
        m_lTalkChn = IsTalkRunning(*pBean) ? pBean->lTalkChn : -1;
        RefreshTreeLater();
    }
    delete pBean;
}

void IntercomPanel::onTreeItemDoubleClicked(QModelIndex& index)
{
    if (index.row() < 0 || index.column() < 0 || !index.model()) {
        IntercomLog(3, __LINE__, QStringLiteral("Invalid index"));
        return;
    }
    // internalPointer is cast only for an index of this panel's own model; an index of another
    // model ends as null and is logged.
    const TreeItem* node = index.model() == m_pModel ? static_cast<const TreeItem*>(index.internalPointer()) : nullptr;
    if (!node) {
        IntercomLog(4, __LINE__, QStringLiteral("pItem is null"));
        return;
    }
    if (!IsOnline(node->bean.status)) {
        IntercomLog(2, __LINE__, QStringLiteral("Node [%1] status is offline ").arg(node->bean.name));
        return;
    }
    // Double-clicks on online nodes of other types pass through here without any action.
    if (node->bean.nodeType == TREE_NODE_CHN_AUDIO_NVR || node->bean.nodeType == TREE_NODE_CHN_AUDIO_CAM)
        emit play_audio(node->bean.IdValue());
}

// A failing listing shows its notice; the tree goes on with what the library left.
void IntercomPanel::GetDevChannels(DEV_ID device, std::list<CChannelBean>& channels)
{
    const int ret = Svc()->DevGetChannelList(device, kAudioChannelKind, kTalkChannelMask, channels);
    if (ret != 0)
        ShowFailure(ret);
}

bool IntercomPanel::FilterDevice(const CDeviceBean& device, bool& keepEmpty)
{
    return IsAudioTreeDevice(device) && LogicDevicePanel::FilterDevice(device, keepEmpty);
}

bool IntercomPanel::FilterChannel(const CChannelBean& channel, QStringList& marks)
{
    // The list is an output, so it is emptied before the talk mark is added and the base class
    // gets it.
    marks.clear();
    if (channel.lId == State<Snapshot>().talkChn)
        marks << QString::fromLatin1(kTalkMark);
    return LogicDevicePanel::FilterChannel(channel, marks);
}

std::shared_ptr<const DevicePanel::BuildState> IntercomPanel::SnapshotState() const
{
    // A copy of the id gives a build one fixed talk channel, even if m_lTalkChn changes in the
    // meantime.
    auto state = std::make_shared<Snapshot>();
    state->talkChn = m_lTalkChn;
    return state;
}

void IntercomPanel::GetLogicChannels(ORG_ID group, std::list<CChannelBean>& channels)
{
    const int ret = Svc()->DevGetLogicChannelList(group, kAudioChannelKind, kTalkChannelMask, channels);
    if (ret != 0)
        ShowFailure(ret);
}
