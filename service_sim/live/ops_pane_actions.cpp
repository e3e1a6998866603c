// What a pane does with the video it shows besides playing it: processor load, area
// zoom and fisheye modes, the VCA overlay, sound and talk with their pending requests,
// broadcast, the manual alarm, image settings and alarm outputs.
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QTextStream>
#include <algorithm>
#include <chrono>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "service_private.h"
#include "sim_control.h"
#include "svc_common_util.h"
#include "svc_events.h"
#include "svc_manager.h"
#include "svc_result_codes.h"

namespace {

const int kDefaultPendingMs = 300;
// Both values reach callers as the nState that QueryVoiceStatus reports, where 0 means no request
// is pending.
const int kVoiceStarting = 1;
const int kVoiceClosing = 3;
const int kBroadcastOffline = 2020;

// A default-built object is the reset state: SimClearPaneActions assigns a fresh one over g_state.
// A new field therefore needs an initializer holding the value it should have after a reset.
struct PaneActionState {
    // Negative means measure the real load; 0 and above is reported as it stands, so 0 is a valid
    // override.
    int cpuOverride = -1;
    std::map<N_HWND, bool> areaZoom;
    std::map<N_HWND, std::pair<int, int>> fisheye;  // ptz mode, fix mode
    std::map<N_HWND, bool> iva;
    std::map<CHN_ID, CImageEnhanceInfo> image;
    std::map<CHN_ID, int> outputState;  // 0 triggered, 1 cleared
    std::map<CHN_ID, CHN_ID> talkChannel;
    std::set<CHN_ID> fisheyeChannels{MakeChnId(1, 3)};  // the demo recorder's third camera
    // Voice: the request still being processed and the running talk and broadcast.
    int pendingMs = kDefaultPendingMs;
    // Not put back to 0 when the time runs out. The request counts as pending only while
    // pendingUntil lies ahead, so both fields must be read together.
    int pendingState = 0;
    CHN_ID pendingChn = -1;
    qint64 pendingUntil = 0;
    // Holds a talk channel's id, which need not be the camera's own id; -1 means no talk, and the
    // code tests for > 0.
    CHN_ID talk = -1;
    long long talkWnd = 0; // the talk window field; 0: the talk ends with the audio page
    N_HWND soundWnd = nullptr;
    std::list<CBroadcastChn> broadcast;  // the running broadcast's channels and results
    // The last /proc/stat reading: busy and total jiffies.
    unsigned long long lastBusy = 0;
    unsigned long long lastTotal = 0;
};

// Guards all of g_state and is not recursive. SimFillTalkChannel, SimIsFisheye and
// SimFillVoiceState take it themselves, so channel and play status lookups and the voice
// notifications are made with it released; a call that came back into one of those while it was
// held would lock it twice.
std::mutex g_actionsMutex;
PaneActionState g_state;

qint64 NowMs() { return QDateTime::currentMSecsSinceEpoch(); }

// Marks a start (1) or close (3) request of the channel as being processed for a while.
void SetPending(int state, CHN_ID chn)
{
    // The caller must hold g_actionsMutex. There is one slot for all channels, so a new request
    // replaces the one before it, even if that one belongs to another channel.
    g_state.pendingState = state;
    g_state.pendingChn = chn;
    // The end time is fixed here, so a later SetVoicePendingMs affects only later requests. With
    // 300 ms, a request made at 1000 is reported until 1299 and is gone at 1300.
    g_state.pendingUntil = NowMs() + g_state.pendingMs;
}

// Sums the first line of /proc/stat, the totals over all processors since boot. For "cpu 100 0 50
// 800 50" the total is 1000 and busy is 150, as fields 4 and 5 are left out. False means the file
// could not be read or had another form.
bool ReadCpuTimes(unsigned long long& busy, unsigned long long& total)
{
    QFile f(QStringLiteral("/proc/stat"));
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    // The kernel puts two spaces after "cpu". Without simplified() the split would give an empty
    // field there and shift idle and iowait away from indexes 4 and 5.
    const QList<QByteArray> parts = f.readLine().simplified().split(' ');
    if (parts.size() < 5 || parts[0] != "cpu")
        return false;
    busy = total = 0;
    for (int i = 1; i < parts.size(); ++i) {
        const unsigned long long v = parts[i].toULongLong();
        total += v;
        if (i != 4 && i != 5)  // idle and iowait
            busy += v;
    }
    // A zero total is refused because QueryCpuUtilization divides by it on the first reading.
    return total > 0;
}

// An output's state; at first a device's first output is triggered, the others cleared.
int OutputState(CHN_ID chn, bool first)
{
    // The caller must hold g_actionsMutex. A stored state wins; the position in the device's list
    // matters only for an output that was never switched.
    auto it = g_state.outputState.find(chn);
    return it == g_state.outputState.end() ? (first ? 0 : 1) : it->second;
}

// The channel a pane's window plays, or -1.
CHN_ID PlayingChannel(CServiceManager* svc, N_HWND wnd)
{
    // A failed status query and a window that plays nothing both end as -1, so callers need only
    // test for a negative channel. The query runs before callers take g_actionsMutex.
    CPlayStatusBean status;
    if (svc->AvPlayGetStatus(wnd, status) != SVC_OK || status.nPlayType == VIDEO_PLAY_NONE)
        return -1;
    return status.lChnId;
}

}  // namespace

// Drops the test settings too: the processor override, the pending time and the talk channel
// assignments return to their defaults. No observer is told, so a running talk or broadcast
// vanishes without an event.
void SimClearPaneActions()
{
    std::lock_guard<std::mutex> lock(g_actionsMutex);
    g_state = PaneActionState();
}

// Writes only when a talk channel was assigned through SetTalkChannel; otherwise the value the
// caller already filled in stays.
void SimFillTalkChannel(CChannelBean& channel)
{
    std::lock_guard<std::mutex> lock(g_actionsMutex);
    auto it = g_state.talkChannel.find(channel.lId);
    if (it != g_state.talkChannel.end())
        channel.lTalkChn = it->second;
}

bool SimIsFisheye(CHN_ID chn)
{
    std::lock_guard<std::mutex> lock(g_actionsMutex);
    return g_state.fisheyeChannels.count(chn) > 0;
}

// Everything is copied under one lock, so the talk and the broadcast in the result belong to the
// same moment. The active flags are derived here and not stored.
void SimFillVoiceState(CVoiceStateInfo& state)
{
    std::lock_guard<std::mutex> lock(g_actionsMutex);
    state.lTalkChn = g_state.talk;
    state.lTalkActive = g_state.talk > 0 ? 1 : 0;
    state.lTalkWnd = g_state.talkWnd;
    state.lBroadcastActive = g_state.broadcast.empty() ? 0 : 1;
    state.lstBroadcast = g_state.broadcast;
}

namespace {

// Each channel with its result: 8 unknown, 2020 offline, 0 taking part.
std::list<CBroadcastChn> BroadcastResults(CServiceManager* svc, const std::list<long long>& chns)
{
    std::list<CBroadcastChn> out;
    for (long long chn : chns) {
        CBroadcastChn b;
        // Every requested id gets an entry, in the given order, whatever its result. An id that is
        // known and online keeps the bean's initial nResult.
        b.lChnId = chn;
        CChannelBean channel;
        if (svc->GetChnInfo(chn, channel) != SVC_OK)
            b.nResult = SVC_ERR_NOT_FOUND;
        else if (!Online(channel.nStatus))
            b.nResult = kBroadcastOffline;
        out.push_back(b);
    }
    return out;
}

std::string ChnArgs(const std::list<long long>& chns)
{
    std::string args;
    for (long long chn : chns)
        args += (args.empty() ? "" : " ") + std::to_string(chn);
    return args;
}

// A broadcast change: the voice observers, then 1/39.
void NotifyBroadcastChanged()
{
    SimNotifyVoice();
    SimPrivate()->notifier.PostEvent(SvcEvent::Broadcast::kGroup, CEventBean(SvcEvent::Broadcast::kChanged, 0, 0, 0));
}

}  // namespace

// Carries a device's status change into the running broadcast. A channel at result 0 that goes
// offline turns to 2020 and sends kLeft, then the general change; when it returns it goes back to
// 0 and sends only the change. Entries with another result, such as unknown channels, stay as they
// are, and a repeated status sends nothing.
void SimBroadcastChannelStatus(long long channel, int status)
{
    const int result = Online(status) ? SVC_OK : kBroadcastOffline;
    bool left = false;
    // Both flags are gathered under the lock and acted on after it is released, since the voice
    // notification must not run with the mutex held.
    bool changed = false;
    {
        std::lock_guard<std::mutex> lock(g_actionsMutex);
        for (CBroadcastChn& b : g_state.broadcast) {
            if (b.lChnId != channel || b.nResult == result || (b.nResult != SVC_OK && b.nResult != kBroadcastOffline))
                continue;
            left = result != SVC_OK;
            b.nResult = result;
            changed = true;
        }
    }
    if (!changed)
        return;
    if (left)
        SimPrivate()->notifier.PostEvent(
            SvcEvent::Broadcast::kGroup, CEventBean(SvcEvent::Broadcast::kLeft, channel, 1, 0));
    NotifyBroadcastChanged();
}

// Ends the talk and the broadcast that pick selects by returning true; an empty pick ends both. It
// works in three steps: copy the ids under the lock, ask pick without it, then lock again and
// apply the answers.
void SimEndVoice(const std::function<bool(int right, CHN_ID chn)>& pick)
{
    CHN_ID talk = -1;
    std::vector<long long> broadcast;
    {
        std::lock_guard<std::mutex> lock(g_actionsMutex);
        talk = g_state.talk;
        for (const CBroadcastChn& b : g_state.broadcast)
            broadcast.push_back(b.lChnId);
    }
    // Picked without the actions' lock: the rule may take the session's.
    const bool endTalk = talk > 0 && (!pick || pick(SimRight::Audio, talk));
    // The broadcast ends whole when a channel of it may no longer take part.
    const bool endBroadcast = std::any_of(broadcast.begin(), broadcast.end(),
        [&pick](long long chn) { return !pick || pick(SimRight::Broadcast, chn); });
    bool talkEnded = false;
    bool broadcastEnded = false;
    {
        std::lock_guard<std::mutex> lock(g_actionsMutex);
        // The talk may have been stopped or replaced while pick ran unlocked. Comparing the id
        // keeps a newly started talk from being ended by an answer given for the old one.
        if (endTalk && g_state.talk == talk) {
            SetPending(kVoiceClosing, g_state.talk);
            g_state.talk = -1;
            talkEnded = true;
        }
        if (endBroadcast && !g_state.broadcast.empty()) {
            g_state.broadcast.clear();
            broadcastEnded = true;
        }
    }
    // NotifyBroadcastChanged already tells the voice observers, so when both ended one
    // notification covers the talk as well.
    if (broadcastEnded)
        NotifyBroadcastChanged();
    else if (talkEnded)
        SimNotifyVoice();
}

int CServiceManager::QueryCpuUtilization(int& percent)
{
    SimCallScope call(d, "QueryCpuUtilization");
    if (call.Forced())
        return call.Result();
    std::lock_guard<std::mutex> lock(g_actionsMutex);
    // An override returns before the last reading is touched, so the first measurement after it is
    // lifted covers the whole time since the previous real one.
    if (g_state.cpuOverride >= 0) {
        percent = g_state.cpuOverride;
        return call.Done(SVC_OK);
    }
    unsigned long long busy = 0, total = 0;
    if (!ReadCpuTimes(busy, total))
        return call.Done(SVC_ERR_IO);
    // The second condition also catches two calls so close together that the counters have not
    // moved, where the difference would be a division by zero. A first reading of busy 150 and
    // total 1000 gives 15.
    if (g_state.lastTotal == 0 || total <= g_state.lastTotal) {
        // No earlier reading: the load since the machine started.
        percent = static_cast<int>(busy * 100 / total);
    } else {
        // Load since the previous call, rounded down. After busy 150 of 1000, a reading of 250 of
        // 1200 gives 100 * 100 / 200 = 50. The interval is shared by all callers, as there is one
        // stored reading.
        percent = static_cast<int>((busy - g_state.lastBusy) * 100 / (total - g_state.lastTotal));
    }
    g_state.lastBusy = busy;
    g_state.lastTotal = total;
    return call.Done(SVC_OK);
}

int CServiceManager::AvGetAreaZoomStatus(N_HWND wnd, int& state)
{
    SimCallScope call(d, "AvGetAreaZoomStatus", Wnd(wnd));
    if (call.Forced())
        return call.Result();
    std::lock_guard<std::mutex> lock(g_actionsMutex);
    auto it = g_state.areaZoom.find(wnd);
    // A window that was never set reads 0 and the call still succeeds.
    state = it != g_state.areaZoom.end() && it->second ? 1 : 0;
    return call.Done(SVC_OK);
}

int CServiceManager::AvGetFishEyePtzFixMode(N_HWND wnd, int& ptz, int& fix)
{
    SimCallScope call(d, "AvGetFishEyePtzFixMode", Wnd(wnd));
    if (call.Forced())
        return call.Result();
    std::lock_guard<std::mutex> lock(g_actionsMutex);
    auto it = g_state.fisheye.find(wnd);
    ptz = it == g_state.fisheye.end() ? 0 : it->second.first;
    fix = it == g_state.fisheye.end() ? 0 : it->second.second;
    return call.Done(SVC_OK);
}

int CServiceManager::AvSetFishEyePtzFixMode(N_HWND wnd, int ptz, int fix)
{
    SimCallScope call(d, "AvSetFishEyePtzFixMode", Wnd(wnd) + " ptz=" + std::to_string(ptz) + " fix=" + std::to_string(fix));
    if (call.Forced())
        return call.Result();
    // Modes 5 and 6 are refused along with everything outside 0 to 12. The modes are kept per
    // window and need no running play.
    const bool ptzOk = (ptz >= 0 && ptz <= 4) || (ptz >= 7 && ptz <= 12);
    if (!wnd || !ptzOk || fix < 0 || fix > 2)
        return call.Done(SVC_ERR_INVALID_PARAM);
    std::lock_guard<std::mutex> lock(g_actionsMutex);
    g_state.fisheye[wnd] = {ptz, fix};
    return call.Done(SVC_OK);
}

int CServiceManager::AvSetIvaState(N_HWND wnd, bool on)
{
    SimCallScope call(d, "AvSetIvaState", Wnd(wnd) + " on=" + std::to_string(on));
    if (call.Forced())
        return call.Result();
    // Switching the overlay off needs a playing window as well. The flag is stored by window, not
    // by channel, so it stays when the window changes channel.
    if (PlayingChannel(this, wnd) < 0)
        return call.Done(SVC_ERR_NOT_FOUND);
    std::lock_guard<std::mutex> lock(g_actionsMutex);
    g_state.iva[wnd] = on;
    return call.Done(SVC_OK);
}

int CServiceManager::AvStartSound(N_HWND wnd)
{
    SimCallScope call(d, "AvStartSound", Wnd(wnd));
    if (call.Forced())
        return call.Result();
    const CHN_ID chn = PlayingChannel(this, wnd);
    if (chn < 0)
        return call.Done(SVC_ERR_NOT_FOUND);
    std::lock_guard<std::mutex> lock(g_actionsMutex);
    g_state.soundWnd = wnd;
    // Sound uses the same pending slot as talk, so QueryVoiceStatus reports the pane's channel as
    // starting for a short while.
    SetPending(kVoiceStarting, chn);
    return call.Done(SVC_OK);
}

int CServiceManager::AvStopSound()
{
    SimCallScope call(d, "AvStopSound");
    if (call.Forced())
        return call.Result();
    std::lock_guard<std::mutex> lock(g_actionsMutex);
    // The pending slot is left alone: a start made just before is still reported until its time
    // runs out.
    g_state.soundWnd = nullptr;
    return call.Done(SVC_OK);
}

int CServiceManager::AvStartIntercom(N_HWND wnd)
{
    SimCallScope call(d, "AvStartIntercom", Wnd(wnd));
    if (call.Forced())
        return call.Result();
    const CHN_ID chn = PlayingChannel(this, wnd);
    call.Log().channel = chn;
    CChannelBean channel;
    if (chn < 0 || GetChnInfo(chn, channel) != SVC_OK)
        return call.Done(SVC_ERR_NOT_FOUND);
    // The talk runs on the camera's talk channel, not on the camera itself. For camera 11 with
    // talk channel 40, both the running talk and the pending request name 40; 0 or less means the
    // camera has none.
    if (channel.lTalkChn <= 0)
        return call.Done(SVC_ERR_NOT_SUPPORTED);
    {
        std::lock_guard<std::mutex> lock(g_actionsMutex);
        g_state.talk = channel.lTalkChn;
        // Talk and broadcast exclude each other: starting either one ends the other within the
        // same lock, so no reader sees both.
        g_state.broadcast.clear();
        SetPending(kVoiceStarting, channel.lTalkChn);
    }
    SimNotifyVoice();
    return call.Done(SVC_OK);
}

int CServiceManager::AvStartIntercom(CHN_ID chn)
{
    SimCallScope call(d, "AvStartIntercom", "chn=" + std::to_string(chn));
    // Set before the first return so that forced and refused calls are logged with their channel
    // too.
    call.Log().channel = chn;
    if (call.Forced())
        return call.Result();
    if (const int refused = call.Denied(chn))
        return call.Done(refused);
    CChannelBean channel;
    if (GetChnInfo(chn, channel) != SVC_OK)
        return call.Done(SVC_ERR_NOT_FOUND);
    // The offline status itself is the error code handed back, so the caller learns why the
    // channel cannot be reached.
    if (!Online(channel.nStatus))
        return call.Done(channel.nStatus);
    {
        std::lock_guard<std::mutex> lock(g_actionsMutex);
        g_state.talk = chn;
        g_state.broadcast.clear();
        SetPending(kVoiceStarting, chn);
    }
    SimNotifyVoice();
    return call.Done(SVC_OK);
}

int CServiceManager::AvStopIntercom()
{
    SimCallScope call(d, "AvStopIntercom");
    if (call.Forced())
        return call.Result();
    bool changed = false;
    {
        std::lock_guard<std::mutex> lock(g_actionsMutex);
        if (g_state.talk > 0) {
            // Must come before talk is set to -1, because the closing request and the log entry
            // take the channel from it. Without a running talk nothing becomes pending and no
            // observer is told, yet the call returns SVC_OK.
            SetPending(kVoiceClosing, g_state.talk);
            changed = true;
            call.Log().channel = g_state.talk;
            call.Log().variant = "active";
        }
        g_state.talk = -1;
    }
    if (changed)
        SimNotifyVoice();
    return call.Done(SVC_OK);
}

int CServiceManager::AvStartBroadcast(std::list<long long>& chns)
{
    SimCallScope call(d, "AvStartBroadcast", ChnArgs(chns));
    call.Log().p1 = SimLogChannelNames(d, std::vector<long long>(chns.begin(), chns.end()));
    if (call.Forced())
        return call.Result();
    if (chns.empty())
        return call.Done(SVC_ERR_INVALID_PARAM);
    // Built before locking because it queries every channel. Unknown or offline channels do not
    // stop the broadcast; they are listed with their own result.
    std::list<CBroadcastChn> results = BroadcastResults(this, chns);
    {
        std::lock_guard<std::mutex> lock(g_actionsMutex);
        g_state.broadcast = std::move(results);
        g_state.talk = -1;
    }
    NotifyBroadcastChanged();
    return call.Done(SVC_OK);
}

int CServiceManager::AvModifyBroadcast(std::list<long long>& chns)
{
    SimCallScope call(d, "AvModifyBroadcast", ChnArgs(chns));
    if (call.Forced())
        return call.Result();
    std::list<CBroadcastChn> results = BroadcastResults(this, chns);
    {
        std::lock_guard<std::mutex> lock(g_actionsMutex);
        if (g_state.broadcast.empty())
            return call.Done(SVC_ERR_NOT_FOUND);
        // The new list replaces the old one and is not merged with it. An empty list is accepted
        // here and ends the broadcast, after which another change returns SVC_ERR_NOT_FOUND.
        g_state.broadcast = std::move(results);
    }
    NotifyBroadcastChanged();
    return call.Done(SVC_OK);
}

int CServiceManager::AvCtrlBroadcastVoice(long long chn, int on)
{
    SimCallScope call(d, "AvCtrlBroadcastVoice", "chn=" + std::to_string(chn) + " on=" + std::to_string(on));
    if (call.Forced())
        return call.Result();
    if (on != 0 && on != 1)
        return call.Done(SVC_ERR_INVALID_PARAM);
    std::lock_guard<std::mutex> lock(g_actionsMutex);
    // Being listed is enough: a channel whose result is offline or unknown is accepted too. The on
    // value is checked and logged but not stored.
    for (const CBroadcastChn& b : g_state.broadcast)
        if (b.lChnId == chn)
            return call.Done(SVC_OK);
    return call.Done(SVC_ERR_NOT_FOUND);
}

int CServiceManager::AvRefreshBroadcastStatus()
{
    SimCallScope call(d, "AvRefreshBroadcastStatus");
    if (call.Forced())
        return call.Result();
    SimNotifyVoice();
    return call.Done(SVC_OK);
}

int CServiceManager::AvStopBroadcast()
{
    SimCallScope call(d, "AvStopBroadcast");
    if (call.Forced())
        return call.Result();
    bool changed = false;
    {
        std::lock_guard<std::mutex> lock(g_actionsMutex);
        changed = !g_state.broadcast.empty();
        // The ids are copied before the list is cleared, since the log entry needs the channel
        // names afterwards.
        std::vector<long long> ids;
        for (const CBroadcastChn& c : g_state.broadcast)
            ids.push_back(c.lChnId);
        g_state.broadcast.clear();
        if (changed) {
            call.Log().variant = "active";
            call.Log().p1 = SimLogChannelNames(d, ids);
        }
    }
    if (changed)
        NotifyBroadcastChanged();
    return call.Done(SVC_OK);
}

int CServiceManager::QueryVoiceStatus(CVoiceOpenState& state)
{
    SimCallScope call(d, "QueryVoiceStatus");
    if (call.Forced())
        return call.Result();
    std::lock_guard<std::mutex> lock(g_actionsMutex);
    // No timer ends a request; it lapses when the clock passes its end time, and from then on the
    // answer is state 0 with channel -1.
    if (g_state.pendingState != 0 && NowMs() < g_state.pendingUntil) {
        state.nState = g_state.pendingState;
        state.lChnId = g_state.pendingChn;
    } else {
        state.nState = 0;
        state.lChnId = -1;
    }
    return call.Done(SVC_OK);
}

int CServiceManager::AlarmTriggerEmergency(CHN_ID chn)
{
    SimCallScope call(d, "AlarmTriggerEmergency", "chn=" + std::to_string(chn));
    call.Log().channel = chn;
    if (call.Forced())
        return call.Result();
    if (const int refused = call.Denied(chn))
        return call.Done(refused);
    CChannelBean channel;
    if (GetChnInfo(chn, channel) != SVC_OK)
        return call.Done(SVC_ERR_NOT_FOUND);
    // Stored and told like every other alarm, under the next free id and the site's time.
    CAlarmBean alarm;
    alarm.nType = ALARM_TYPE_MANUAL;
    alarm.lSrcId = chn;
    alarm.strText1 = channel.strName;
    alarm.strSrcName = channel.strName;
    return call.Done(SimRaiseAlarm(d, alarm) ? SVC_OK : kStoreFailed);
}

int CServiceManager::GetImageEnhanceInfo(CHN_ID chn, CImageEnhanceInfo& info)
{
    SimCallScope call(d, "GetImageEnhanceInfo", "chn=" + std::to_string(chn));
    if (call.Forced())
        return call.Result();
    CChannelBean channel;
    if (GetChnInfo(chn, channel) != SVC_OK)
        return call.Done(SVC_ERR_NOT_FOUND);
    std::lock_guard<std::mutex> lock(g_actionsMutex);
    auto it = g_state.image.find(chn);
    // A channel whose settings were never stored gets the default values, not an error.
    info = it == g_state.image.end() ? CImageEnhanceInfo() : it->second;
    return call.Done(SVC_OK);
}

int CServiceManager::SetImageEnhanceInfo(CHN_ID chn, const CImageEnhanceInfo& info)
{
    const std::string args = "chn=" + std::to_string(chn) + " " + std::to_string(info.nBrightness) + ","
        + std::to_string(info.nContrast) + "," + std::to_string(info.nSaturation) + ","
        + std::to_string(info.nSharpness);
    SimCallScope call(d, "SetImageEnhanceInfo", args);
    if (call.Forced())
        return call.Result();
    if (const int refused = call.Denied(chn))
        return call.Done(refused);
    // All four values must lie in 0 to 255, so -1 or 256 is refused. The check comes before
    // storing, so a bad value leaves the earlier settings whole.
    for (int v : {info.nBrightness, info.nContrast, info.nSaturation, info.nSharpness})
        if (v < 0 || v > 255)
            return call.Done(SVC_ERR_INVALID_PARAM);
    CChannelBean channel;
    if (GetChnInfo(chn, channel) != SVC_OK)
        return call.Done(SVC_ERR_NOT_FOUND);
    std::lock_guard<std::mutex> lock(g_actionsMutex);
    g_state.image[chn] = info;
    return call.Done(SVC_OK);
}

int CServiceManager::GetRelatedChnList(CHN_ID chn, int kind, std::list<CChannelBean>& channels)
{
    SimCallScope call(d, "GetRelatedChnList", "chn=" + std::to_string(chn) + " kind=" + std::to_string(kind));
    if (call.Forced())
        return call.Result();
    // Cleared ahead of the lookups, so a failure after this point leaves an empty list and no
    // leftovers from the caller. Other kinds than alarm outputs succeed with that empty list.
    channels.clear();
    CChannelBean channel;
    if (GetChnInfo(chn, channel) != SVC_OK)
        return call.Done(SVC_ERR_NOT_FOUND);
    if (kind != CHN_TYPE_ALARM_OUT)
        return call.Done(SVC_OK);
    std::list<CChannelBean> outputs;
    const int rc = DevGetChannelList(channel.lDevId, CHN_TYPE_ALARM_OUT, 0, outputs);
    if (rc != SVC_OK)
        return call.Done(rc);
    std::lock_guard<std::mutex> lock(g_actionsMutex);
    bool first = true;
    for (CChannelBean& out : outputs) {
        // Only the head of the device's list counts as first. Outputs 21, 22 and 23 that were
        // never switched read 0, 1, 1; once 21 is cleared, all read 1.
        out.nAlarmOutState = OutputState(out.lId, first);
        first = false;
        channels.push_back(out);
    }
    return call.Done(SVC_OK);
}

// The list is both input and output: lId names an output and nResult receives its outcome. Once
// the checks pass, the call returns SVC_OK even if single outputs failed, so callers must look at
// each nResult.
int CServiceManager::AlarmOutTrigger(int action, std::list<CBatchTaskResult>& results)
{
    std::string args = "action=" + std::to_string(action);
    for (const CBatchTaskResult& r : results)
        args += " " + std::to_string(r.lId);
    SimCallScope call(d, "AlarmOutTrigger", args);
    if (call.Forced())
        return call.Result();
    if (action != 0 && action != 1)
        return call.Done(SVC_ERR_INVALID_PARAM);
    // Outputs of a device the session lacks: nothing is switched.
    for (const CBatchTaskResult& r : results)
        if (const int refused = call.Denied(r.lId))
            return call.Done(refused);
    for (CBatchTaskResult& r : results) {
        CChannelBean output;
        output.nKind = CHN_TYPE_ALARM_OUT;
        // The kind is preset for the lookup and compared again after it, so an id that turns out
        // to be another kind of channel gets SVC_ERR_INVALID_PARAM.
        if (GetChnInfo(r.lId, output) != SVC_OK) {
            r.nResult = SVC_ERR_NOT_FOUND;
        } else if (output.nKind != CHN_TYPE_ALARM_OUT) {
            r.nResult = SVC_ERR_INVALID_PARAM;
        } else if (!Online(output.nStatus)) {
            r.nResult = output.nStatus;
        } else {
            // Locked for each output alone, because the channel lookup of the next one must run
            // without the mutex.
            std::lock_guard<std::mutex> lock(g_actionsMutex);
            g_state.outputState[r.lId] = action;  // 0 triggered, 1 cleared
            r.nResult = SVC_OK;
        }
    }
    return call.Done(SVC_OK);
}

int CServiceManager::SetImageMarks(const char* marks, const char* path)
{
    // Null pointers are replaced for the log text, as building a std::string from null is
    // undefined; they are refused further down, after a forced result has had its turn.
    SimCallScope call(d, "SetImageMarks", std::string(marks ? marks : "") + " | " + (path ? path : ""));
    if (call.Forced())
        return call.Result();
    if (!marks || !path)
        return call.Done(SVC_ERR_INVALID_PARAM);
    const QString file = QFile::decodeName(path);
    // The picture is loaded whole before the writer is used, because the result goes back into the
    // same file.
    QImage image(file);
    if (image.isNull())
        return call.Done(SVC_ERR_IO);
    // The marks travel as the picture's comment.
    QImageWriter writer(file, "jpg");
    // The picture is encoded again as JPEG whatever its earlier format, so the highest quality
    // keeps the loss small. The text has to be set before write().
    writer.setQuality(100);
    writer.setText(QStringLiteral("Description"), QString::fromLocal8Bit(marks));
    return call.Done(writer.write(image) ? SVC_OK : SVC_ERR_IO);
}

// Lists only outputs that AlarmOutTrigger has switched; those still at their initial state are
// absent.
std::map<long long, int> SimControl::SwitchedAlarmOutputs()
{
    std::lock_guard<std::mutex> lock(g_actionsMutex);
    return std::map<long long, int>(g_state.outputState.begin(), g_state.outputState.end());
}

// A negative value lifts the override and returns to measuring.
void SimControl::SetCpu(int percent)
{
    std::lock_guard<std::mutex> lock(g_actionsMutex);
    g_state.cpuOverride = percent;
}

void SimControl::SetAreaZoom(void* window, bool on)
{
    std::lock_guard<std::mutex> lock(g_actionsMutex);
    g_state.areaZoom[window] = on;
}

bool SimControl::IvaState(void* window)
{
    std::lock_guard<std::mutex> lock(g_actionsMutex);
    auto it = g_state.iva.find(window);
    return it != g_state.iva.end() && it->second;
}

void SimControl::SetVoicePendingMs(int ms)
{
    std::lock_guard<std::mutex> lock(g_actionsMutex);
    g_state.pendingMs = ms;
}

// Unlike AvStartBroadcast this accepts an empty list, which ends the broadcast and leaves a
// running talk alone.
void SimControl::StartBroadcast(const std::list<long long>& channels)
{
    std::list<CBroadcastChn> results = BroadcastResults(CServiceManager::GetInstance(), channels);
    {
        std::lock_guard<std::mutex> lock(g_actionsMutex);
        g_state.broadcast = std::move(results);
        if (!channels.empty())
            g_state.talk = -1;
    }
    NotifyBroadcastChanged();
}

void SimControl::SetTalkWindow(long long window)
{
    {
        std::lock_guard<std::mutex> lock(g_actionsMutex);
        // Setting the same window again tells nobody, so observers hear only of real changes.
        if (g_state.talkWnd == window)
            return;
        g_state.talkWnd = window;
    }
    SimNotifyVoice();
}

void SimControl::SetTalkChannel(long long channel, long long talk)
{
    std::lock_guard<std::mutex> lock(g_actionsMutex);
    g_state.talkChannel[channel] = talk;
}

CImageEnhanceInfo SimControl::ImageSettings(long long channel)
{
    std::lock_guard<std::mutex> lock(g_actionsMutex);
    auto it = g_state.image.find(channel);
    return it == g_state.image.end() ? CImageEnhanceInfo() : it->second;
}

// Both separators count, so "a/b\c.jpg" gives "c.jpg". A path that ends in a separator gives an
// empty name.
std::string CCommonUtil::GetFileName(const std::string& path)
{
    const size_t cut = path.find_last_of("/\\");
    return cut == std::string::npos ? path : path.substr(cut + 1);
}

// The separator is dropped: "dir/x.jpg" gives "dir". A bare name and a file directly under the
// root, such as "/x.jpg", both give an empty path.
std::string CCommonUtil::GetFilePath(const std::string& path)
{
    const size_t cut = path.find_last_of("/\\");
    return cut == std::string::npos ? std::string() : path.substr(0, cut);
}

void CCommonUtil::ConvertFolderPath(const QString& in, QString& out)
{
    // cleanPath drops the trailing slash, which the next step restores: "a//b/" becomes "a/b" and
    // then "a/b/", while "/" stays as it is. The input is read again after the output is written,
    // so the two must not be the same string.
    out = QDir::cleanPath(in);
    if (in.endsWith(QLatin1Char('/')) && !out.endsWith(QLatin1Char('/')))
        out += QLatin1Char('/');
}
