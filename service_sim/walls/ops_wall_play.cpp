// Video walls of the stand-in: play on sub-windows, sequence displays, LED text boxes,
// screen power, the alarm linkage of PZ walls and the wall helpers of CCommonUtil.
#include <QTime>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

#include "service_private.h"
#include "sim_walls.h"
#include "svc_common_util.h"
#include "svc_events.h"
#include "svc_manager.h"

namespace {

// Carries out play, sequence, LED and screen power calls on simulated video walls by changing the
// stored wall, with no real device involved. The service methods open a call scope, let a forced
// result end the call, check their arguments and then change the wall in a lambda given to
// SimWallEdit, or read it through SimWallRead or SimWallLoad. Such a lambda sets ch.changed only
// where it has altered something, and events about the change go through the transaction of the
// same edit. Alarm linkages work apart from this: a background thread watches their end times on
// the sim clock and posts an end event for each. The SimControl methods at the end let tests act
// on the same walls without a service call.
const int kPlayOpAdded = 0;
const int kPlayOpDeleted = 1;
const int kPlayOpModified = 2;
const int kErrNoRight = 2026;
const int kErrOffline = 2020;
const int kErrLedLimit = 14;
const int kStreamAutomatic = 255;
const unsigned int kLiveRight = 0x1;
const int kDelayMinutesMax = 720;

// Takes the transaction of a running edit, so it belongs inside the edit lambda. The item is the
// pair of window id and wall id, in that order.
void PlayWndEvent(CServiceManagerPrivate* d, SimTransaction& tx, WALL_ID wall, int wnd)
{
    SimWallPostList(d, tx, SvcEvent::Walls::kWindows, {{wnd, wall}}, kPlayOpModified);
}

// The wall id fills both places of the pair, since the changed item is the wall itself and not one
// of its windows.
void PlayStateEvent(CServiceManagerPrivate* d, SimTransaction& tx, WALL_ID wall)
{
    SimWallPostList(d, tx, SvcEvent::Walls::kSceneState, {{wall, wall}}, kPlayOpModified);
}

// The sub-window of a window of a wall's live scene; null when either is unknown.
CVideoWallSceneSubWndInfo* PlaySub(SimWall& wall, int wnd, int sub)
{
    // The result points into the map of the wall passed in, so it is usable only as long as that
    // wall object and its entry exist. Callers must not keep it beyond the edit lambda or the
    // loaded copy.
    CVideoWallSceneWndBean* w = wall.Wnd(wnd);
    if (!w)
        return nullptr;
    auto it = w->mapSub.find(sub);
    return it == w->mapSub.end() ? nullptr : &it->second;
}

// Assigning a fresh value resets the fields together: channel, stream, state, task and preset. The
// id has to be saved first because the assignment would wipe it too, and the entry would no longer
// agree with its key in mapSub.
void ClearSub(CVideoWallSceneSubWndInfo& s)
{
    const int id = s.nSubId;
    s = CVideoWallSceneSubWndInfo();
    s.nSubId = id;
}

// Checks of a channel to be played on the wall: known (8), live right (2026), online (2020).
int PlayableChannel(CServiceManager* svc, CHN_ID chn, int kind, bool needLive)
{
    // The kind is set before the lookup because GetChnInfo receives this bean, and the rights and
    // status tested below are read from it afterwards.
    CChannelBean channel;
    channel.nKind = kind;
    if (chn <= 0 || svc->GetChnInfo(chn, channel) != SVC_OK)
        return SVC_ERR_NOT_FOUND;
    // Signal sources are exempt from the right check but not from the online check below. A caller
    // that needs no live right, such as playback, passes needLive as false.
    if (needLive && kind != CHN_TYPE_SIGNAL_SOURCE && !(channel.uRights & kLiveRight))
        return kErrNoRight;
    if (!SvcStatusOnline(channel.nStatus))
        return kErrOffline;
    return SVC_OK;
}

// Shared by VideoWallRealPlay and VideoWallStartLive, which differ only in the state they pass.
// Refusals come in a fixed order: stream, then sub-window, then channel. The caller's param gets a
// task number only when the edit succeeds, so a failed call leaves it as it was.
int StartOnSub(CServiceManagerPrivate* d, CServiceManager* svc, CVideoWallLiveParam& param, int state)
{
    // Only streams 0, 1 and 2 are accepted. The automatic value 255 must be turned into a real
    // stream beforehand, as CCommonUtil::SwitchStreamId does.
    if (param.nStream == kStreamAutomatic || param.nStream < 0 || param.nStream > 2)
        return SVC_ERR_INVALID_PARAM;
    // For a signal source the play kind decides the channel kind, and nChnKind of the caller is
    // ignored.
    const int kind = param.nPlayKind == kWallPlaySignalSource ? CHN_TYPE_SIGNAL_SOURCE : param.nChnKind;
    {
        // This early look at a loaded copy makes an unknown window win over an unknown or offline
        // channel. The copy goes out of scope before the channel is looked up.
        SimWall wall;
        if (!SimWallLoad(d, param.lWallId, wall) || !PlaySub(wall, param.nWndId, param.nSubId))
            return SVC_ERR_NOT_FOUND;
    }
    if (const int refused = PlayableChannel(svc, param.lChnId, kind, true))
        return refused;
    const int task = SimWallNewTask();
    const int rc = SimWallEdit(d, param.lWallId, [&](SimWall& wall, SimWallChange& ch) {
        // Looked up again because the edit hands in its own wall object; a pointer into the
        // earlier copy would not change the stored wall, and the window may have gone since that
        // check.
        CVideoWallSceneSubWndInfo* s = PlaySub(wall, param.nWndId, param.nSubId);
        if (!s)
            return int(SVC_ERR_NOT_FOUND);
        s->lChnId = param.lChnId;
        s->nChnKind = kind;
        s->nStream = param.nStream;
        s->nState = state;
        s->nTask = task;
        s->nPreset = 0;
        ch.changed = true;
        return int(SVC_OK);
    });
    if (rc == SVC_OK)
        param.nTask = task;
    return rc;
}

// Clearing an idle sub-window succeeds as well; only an unknown window or sub-window is refused.
// The sub-window stays in place, ready for the next play.
int StopOnSub(CServiceManagerPrivate* d, WALL_ID wall, int wnd, int sub)
{
    return SimWallEdit(d, wall, [&](SimWall& w, SimWallChange& ch) {
        CVideoWallSceneSubWndInfo* s = PlaySub(w, wnd, sub);
        if (!s)
            return int(SVC_ERR_NOT_FOUND);
        ClearSub(*s);
        ch.changed = true;
        return int(SVC_OK);
    });
}

// Sequence display of a window (type 0) or of the wall's group patrol (type 1).
int SeqChange(CServiceManagerPrivate* d, WALL_ID wall, long long target, int type,
    const std::function<void(CVideoWallSceneWndBean&)>& onWnd, const std::function<void(SimWall&)>& onWall)
{
    // Refused before the edit starts, so that the else branch below can take every type other than
    // a window to be the group patrol.
    if (type != RESOURCE_WINDOW && type != RESOURCE_GROUP_PATROL)
        return SVC_ERR_INVALID_PARAM;
    return SimWallEdit(d, wall, [&](SimWall& w, SimWallChange& ch) {
        // The target is a window id only in this branch. For the group patrol it is not used,
        // since the patrol belongs to the wall as a whole.
        if (type == RESOURCE_WINDOW) {
            CVideoWallSceneWndBean* wnd = w.Wnd(static_cast<int>(target));
            if (!wnd)
                return int(SVC_ERR_NOT_FOUND);
            // The callbacks return nothing and so cannot refuse; once the window is found, the
            // change counts as made and its event is posted.
            onWnd(*wnd);
            PlayWndEvent(d, ch.tx, wall, wnd->nWndId);
        } else {
            onWall(w);
            PlayStateEvent(d, ch.tx, wall);
        }
        ch.changed = true;
        return int(SVC_OK);
    });
}

// The right and bottom edges may equal the wall size but not pass it: on a wall 3840 wide, a box
// from 0 to 3840 fits and one from 0 to 3841 does not. Boxes with no width or height are refused
// by the strict comparisons.
bool LedInside(const SimWall& wall, const CVideoWallLEDBean& led)
{
    return led.nLeft >= 0 && led.nTop >= 0 && led.nLeft < led.nRight && led.nTop < led.nBottom
        && led.nRight <= wall.Width() && led.nBottom <= wall.Height();
}

// Pairs each id with the wall and hands them over as one list, so a batch delete makes a single
// post. The ids of one call therefore share one operation code.
void LedEvent(CServiceManagerPrivate* d, SimTransaction& tx, WALL_ID wall, const std::list<long long>& ids, int op)
{
    std::list<std::pair<long long, WALL_ID>> items;
    for (long long id : ids)
        items.push_back({id, wall});
    SimWallPostList(d, tx, SvcEvent::Walls::kLeds, items, op);
}

int LedAdd(CServiceManagerPrivate* d, WALL_ID wall, CVideoWallLEDBean& led)
{
    // The id is fetched before the edit, so an add that is then refused has already drawn one.
    const long long id = SimWallNewId(d, "led");
    return SimWallEdit(d, wall, [&](SimWall& w, SimWallChange& ch) {
        if (!LedInside(w, led))
            return int(SVC_ERR_INVALID_PARAM);
        // A limit of zero or less means the wall takes no LED at all. With a limit of 4, the
        // fourth LED is accepted and the fifth gets error 14. A box outside the wall is reported
        // first, even when the wall is full.
        if (w.cap.nLedLimit <= 0 || int(w.leds.size()) >= w.cap.nLedLimit)
            return kErrLedLimit;
        CVideoWallLEDBean stored = led;
        stored.lLedId = id;
        w.leds.push_back(stored);
        // The new id goes back to the caller only once the LED is accepted; ChangeByOtherClient
        // reads it from here.
        led.lLedId = id;
        ch.changed = true;
        LedEvent(d, ch.tx, wall, {id}, kPlayOpAdded);
        return int(SVC_OK);
    });
}

// Replaces the stored LED as a whole, including its enabled flag, so callers must pass a complete
// bean and not just the fields they want changed.
int LedEdit(CServiceManagerPrivate* d, WALL_ID wall, const CVideoWallLEDBean& led)
{
    return SimWallEdit(d, wall, [&](SimWall& w, SimWallChange& ch) {
        CVideoWallLEDBean* stored = w.Led(led.lLedId);
        if (!stored)
            return int(SVC_ERR_NOT_FOUND);
        if (!LedInside(w, led))
            return int(SVC_ERR_INVALID_PARAM);
        *stored = led;
        ch.changed = true;
        LedEvent(d, ch.tx, wall, {led.lLedId}, kPlayOpModified);
        return int(SVC_OK);
    });
}

int LedEnable(CServiceManagerPrivate* d, WALL_ID wall, COMMON_ID led, int enable)
{
    return SimWallEdit(d, wall, [&](SimWall& w, SimWallChange& ch) {
        CVideoWallLEDBean* stored = w.Led(led);
        if (!stored)
            return int(SVC_ERR_NOT_FOUND);
        // Any non-zero value is stored as 1, so the stored flag holds only 0 or 1 after this call.
        stored->nEnabled = enable ? 1 : 0;
        ch.changed = true;
        LedEvent(d, ch.tx, wall, {led}, kPlayOpModified);
        return int(SVC_OK);
    });
}

// The outcome is given per item in nResult, while the edit itself succeeds even if no id was
// known. A caller that needs to know whether a certain LED went must look at its item.
int LedDelete(CServiceManagerPrivate* d, WALL_ID wall, std::list<CBatchTaskResult>& items)
{
    return SimWallEdit(d, wall, [&](SimWall& w, SimWallChange& ch) {
        std::list<long long> gone;
        for (auto& item : items) {
            // The lookup runs against the list as already shortened by earlier items. If an id is
            // given twice, the first entry succeeds and the second gets SVC_ERR_NOT_FOUND.
            item.nResult = w.Led(item.lId) ? SVC_OK : SVC_ERR_NOT_FOUND;
            if (item.nResult != SVC_OK)
                continue;
            w.leds.remove_if([&](const CVideoWallLEDBean& l) { return l.lLedId == item.lId; });
            gone.push_back(item.lId);
        }
        // If no LED was removed, the wall is not marked as changed and no event goes out.
        if (!gone.empty()) {
            ch.changed = true;
            LedEvent(d, ch.tx, wall, gone, kPlayOpDeleted);
        }
        return int(SVC_OK);
    });
}

// Accepts a full time of day such as 08:30:00; 24:00:00 or a text without seconds is refused.
bool TimeText(const std::string& text)
{
    return QTime::fromString(QString::fromStdString(text), QStringLiteral("hh:mm:ss")).isValid();
}

// Alarm linkages of PZ walls that end once the sim clock passes their time.
struct LinkState {
    // Guards ends and stop, and also the one-time start of the clock thread in
    // StartPzAlarmLinkage.
    std::mutex mutex;
    std::condition_variable wake;
    std::list<long long> ends; // sim-clock seconds
    // Not started until the first linkage. From then on it is joinable, which is how
    // StartPzAlarmLinkage knows not to start a second one.
    std::thread clock;
    bool stop = false;

    ~LinkState()
    {
        {
            // The flag is set under the mutex so that the thread cannot miss the wake-up between
            // testing stop and going to sleep.
            std::lock_guard<std::mutex> lock(mutex);
            stop = true;
        }
        wake.notify_all();
        // A std::thread that is still joinable when destroyed terminates the program, so it must
        // be joined here. If no linkage was ever started there is nothing to join.
        if (clock.joinable())
            clock.join();
    }
};

// The state is built on first use and destroyed at program exit, where its destructor ends the
// thread.
LinkState& Links()
{
    static LinkState state;
    return state;
}

// Polls the sim clock, which tests may move forward at once.
void RunLinkClock()
{
    LinkState& s = Links();
    std::unique_lock<std::mutex> lock(s.mutex);
    while (!s.stop) {
        // With no linkage pending there is nothing to poll for, so the thread sleeps until it is
        // notified. Going back to the loop head tests stop and the list again, which also covers a
        // spurious wake-up.
        if (s.ends.empty()) {
            s.wake.wait(lock);
            continue;
        }
        const long long now = SimPrivate()->clock.Now();
        int ended = 0;
        // An end time equal to the current second already counts as reached. Each expired entry is
        // counted, so two linkages ending in the same second give two end events.
        for (auto it = s.ends.begin(); it != s.ends.end();) {
            if (*it <= now) {
                it = s.ends.erase(it);
                ++ended;
            } else {
                ++it;
            }
        }
        if (ended) {
            // Events are posted without the mutex, so code that runs in response can start or
            // clear linkages without blocking on it. The expired entries are already off the list
            // and counted, so changes made meanwhile do not disturb this batch.
            lock.unlock();
            for (int i = 0; i < ended; ++i)
                SimPrivate()->notifier.PostEvent(
                    SvcEvent::Walls::kGroup, CEventBean(SvcEvent::Walls::kAlarmLinkEnd, 0, 0, 0));
            lock.lock();
            // While the mutex was free, stop may have been set or the list changed, so both are
            // tested again before any wait.
            continue;
        }
        // A jump of the sim clock does not notify this condition variable, so the wait is kept to
        // 20 ms of real time. A new linkage or the shutdown ends it sooner.
        s.wake.wait_for(lock, std::chrono::milliseconds(20));
    }
}

} // namespace

// Pending linkages are dropped without an end event. The thread is not stopped; it finds the list
// empty and sleeps until the next linkage. Ends it had already taken off the list are still
// posted.
void SimClearWallLinkages()
{
    std::lock_guard<std::mutex> lock(Links().mutex);
    Links().ends.clear();
}

// Stores channel and stream as given, so the caller answers for both. The state always becomes
// live, the window event is posted within the edit, and task is written only on success.
int SimWallTransfer(CServiceManagerPrivate* d, WALL_ID wall, int wnd, int sub, CHN_ID chn, int stream, int& task)
{
    const int newTask = SimWallNewTask();
    const int rc = SimWallEdit(d, wall, [&](SimWall& w, SimWallChange& ch) {
        CVideoWallSceneSubWndInfo* s = PlaySub(w, wnd, sub);
        if (!s)
            return int(SVC_ERR_NOT_FOUND);
        s->lChnId = chn;
        s->nChnKind = CHN_TYPE_VIDEO;
        s->nStream = stream;
        s->nState = WALL_SUBWND_LIVE;
        s->nTask = newTask;
        ch.changed = true;
        PlayWndEvent(d, ch.tx, wall, wnd);
        return int(SVC_OK);
    });
    if (rc == SVC_OK)
        task = newTask;
    return rc;
}

// ---------------------------------------------------------------- play

int CServiceManager::VideoWallRealPlay(CVideoWallLiveParam& param)
{
    SimCallScope call(d, "VideoWallRealPlay",
        Args({param.lWallId, param.nWndId, param.nSubId, param.lChnId, param.nStream, param.nPlayKind}));
    call.Log().channel = param.lChnId;
    // A forced result ends the call here, before any check and before the wall is touched. The
    // other service methods follow the same pattern, so new checks belong after this test.
    if (call.Forced())
        return call.Result();
    return call.Done(StartOnSub(d, this, param, WALL_SUBWND_LIVE));
}

// Goes through the same checks and edit as VideoWallRealPlay, but the sub-window ends up in the
// alarm live state, which tells the two kinds of play apart.
int CServiceManager::VideoWallStartLive(CVideoWallLiveParam& param)
{
    SimCallScope call(d, "VideoWallStartLive",
        Args({param.lWallId, param.nWndId, param.nSubId, param.lChnId, param.nStream, param.nPlayKind}));
    call.Log().channel = param.lChnId;
    if (call.Forced())
        return call.Result();
    return call.Done(StartOnSub(d, this, param, WALL_SUBWND_ALARM_LIVE));
}

int CServiceManager::VideoWallStopPlay(WALL_ID wall, int wnd, int sub)
{
    SimCallScope call(d, "VideoWallStopPlay", Args({wall, wnd, sub}));
    call.Log().p1 = SimLogWallName(d, wall);
    if (call.Forced())
        return call.Result();
    return call.Done(StopOnSub(d, wall, wnd, sub));
}

int CServiceManager::VideoWallStopLinkLive(WALL_ID wall, int wnd, int sub, int task)
{
    SimCallScope call(d, "VideoWallStopLinkLive", Args({wall, wnd, sub, task}));
    if (call.Forced())
        return call.Result();
    return call.Done(StopOnSub(d, wall, wnd, sub));
}

int CServiceManager::VideoWallStopPlayback(WALL_ID wall, int wnd, int sub, int task)
{
    SimCallScope call(d, "VideoWallStopPlayback", Args({wall, wnd, sub, task}));
    if (call.Forced())
        return call.Result();
    return call.Done(StopOnSub(d, wall, wnd, sub));
}

int CServiceManager::VideoWallPlaybackByTime(CVideoWallPlaybackParam& param)
{
    SimCallScope call(d, "VideoWallPlaybackByTime",
        Args({param.lWallId, param.nWndId, param.nSubId, param.lChnId, param.uStart, param.uEnd, param.nSource}));
    if (call.Forced())
        return call.Result();
    // An empty range is refused too: the start must lie strictly before the end.
    if (param.uStart >= param.uEnd)
        return call.Done(SVC_ERR_INVALID_PARAM);
    {
        SimWall wall;
        if (!SimWallLoad(d, param.lWallId, wall) || !PlaySub(wall, param.nWndId, param.nSubId))
            return call.Done(SVC_ERR_NOT_FOUND);
    }
    // Playback asks for no live right, yet the channel must still be known and online.
    if (const int refused = PlayableChannel(this, param.lChnId, CHN_TYPE_VIDEO, false))
        return call.Done(refused);
    const int task = SimWallNewTask();
    const int rc = SimWallEdit(d, param.lWallId, [&](SimWall& wall, SimWallChange& ch) {
        CVideoWallSceneSubWndInfo* s = PlaySub(wall, param.nWndId, param.nSubId);
        if (!s)
            return int(SVC_ERR_NOT_FOUND);
        s->lChnId = param.lChnId;
        s->nChnKind = CHN_TYPE_VIDEO;
        s->nState = WALL_SUBWND_PLAYBACK;
        s->nTask = task;
        s->nPreset = 0;
        ch.changed = true;
        return int(SVC_OK);
    });
    // As with live play, the caller sees a task number only if the sub-window really took the
    // playback.
    if (rc == SVC_OK)
        param.nTask = task;
    return call.Done(rc);
}

int CServiceManager::VideoWallSubWndBindChn(WALL_ID wall, int wnd, int sub, CHN_ID chn, int stream, int flag)
{
    SimCallScope call(d, "VideoWallSubWndBindChn", Args({wall, wnd, sub, chn, stream, flag}));
    call.Log().p1 = SimLogWallName(d, wall);
    call.Log().variant = flag ? "bind" : "unbind";
    if (call.Forced())
        return call.Result();
    // The stream matters only when binding; an unbind may carry any value, 255 included, because
    // ClearSub resets the stream anyway.
    if (flag && (stream == kStreamAutomatic || stream < 0 || stream > 2))
        return call.Done(SVC_ERR_INVALID_PARAM);
    return call.Done(SimWallEdit(d, wall, [&](SimWall& w, SimWallChange& ch) {
        CVideoWallSceneSubWndInfo* s = PlaySub(w, wnd, sub);
        if (!s)
            return int(SVC_ERR_NOT_FOUND);
        // Binding records the channel and stream but leaves state and task alone, so it does not
        // by itself start play. Unbinding resets the sub-window just as a stop does.
        if (flag) {
            s->lChnId = chn;
            s->nStream = stream;
        } else {
            ClearSub(*s);
        }
        ch.changed = true;
        return int(SVC_OK);
    }));
}

int CServiceManager::VideoWallGetWndDeCodeInfo(WALL_ID wall, int wnd, int sub, CVideoWallWndDeCodeInfo& info)
{
    SimCallScope call(d, "VideoWallGetWndDeCodeInfo", Args({wall, wnd, sub}));
    if (call.Forced())
        return call.Result();
    SimWall w;
    if (!SimWallLoad(d, wall, w) || !PlaySub(w, wnd, sub))
        return call.Done(SVC_ERR_NOT_FOUND);
    // Wnd can be dereferenced without a test because PlaySub has just found a sub-window inside
    // that window of the same copy.
    info = SimWallDecodeInfo(w, *w.Wnd(wnd), sub);
    return call.Done(SVC_OK);
}

// ---------------------------------------------------------------- sequences

int CServiceManager::VideoWallStartSeqDisplay(WALL_ID wall, long long target, long long sequence, int type)
{
    SimCallScope call(d, "VideoWallStartSeqDisplay", Args({wall, target, sequence, type}));
    if (call.Forced())
        return call.Result();
    CPatrolBean patrol;
    // The sequence is checked before SeqChange looks at the type and the window, so an unknown
    // sequence is what gets reported when several arguments are wrong.
    if (sequence <= 0 || PatrolGetElement(sequence, patrol) != SVC_OK)
        return call.Done(SVC_ERR_NOT_FOUND);
    return call.Done(SeqChange(
        d, wall, target, type,
        [&](CVideoWallSceneWndBean& w) {
            w.lSeqId = sequence;
            // A newly started sequence runs at once, even if the one before it on this window had
            // been paused.
            w.nSeqPaused = 0;
        },
        [&](SimWall& w) {
            w.patrolRunning = 1;
            w.patrolStatus = PATROL_STATUS_PLAYING;
            w.patrolFlag = 1;
            w.patrolId = sequence;
        }));
}

int CServiceManager::VideoWallPauseSeqDisplay(WALL_ID wall, long long target, int type)
{
    SimCallScope call(d, "VideoWallPauseSeqDisplay", Args({wall, target, type}));
    if (call.Forced())
        return call.Result();
    // Pausing leaves the sequence id of a window and the running flag of the patrol as they are,
    // so a later resume goes on with the same sequence.
    return call.Done(SeqChange(
        d, wall, target, type, [](CVideoWallSceneWndBean& w) { w.nSeqPaused = 1; },
        [](SimWall& w) { w.patrolStatus = PATROL_STATUS_PAUSED; }));
}

int CServiceManager::VideoWallResumeSeqDisplay(WALL_ID wall, long long target, int type)
{
    SimCallScope call(d, "VideoWallResumeSeqDisplay", Args({wall, target, type}));
    if (call.Forced())
        return call.Result();
    return call.Done(SeqChange(
        d, wall, target, type, [](CVideoWallSceneWndBean& w) { w.nSeqPaused = 0; },
        [](SimWall& w) { w.patrolStatus = PATROL_STATUS_PLAYING; }));
}

int CServiceManager::VideoWallStopSeqDisplay(WALL_ID wall, long long target, int type)
{
    SimCallScope call(d, "VideoWallStopSeqDisplay", Args({wall, target, type}));
    if (call.Forced())
        return call.Result();
    return call.Done(SeqChange(
        d, wall, target, type,
        [](CVideoWallSceneWndBean& w) {
            w.lSeqId = 0;
            w.nSeqPaused = 0;
        },
        [](SimWall& w) {
            w.patrolRunning = 0;
            w.patrolStatus = PATROL_STATUS_NONE;
            w.patrolFlag = 0;
        }));
}

// Off means paused here, not stopped: patrolRunning keeps its value. The window callback is empty
// because SeqChange does not call it for a group patrol.
int CServiceManager::VideoWallSetGroupPatrolStatus(WALL_ID wall, int target, int on)
{
    SimCallScope call(d, "VideoWallSetGroupPatrolStatus", Args({wall, target, on}));
    if (call.Forced())
        return call.Result();
    return call.Done(SeqChange(
        d, wall, target, RESOURCE_GROUP_PATROL, [](CVideoWallSceneWndBean&) {},
        [&](SimWall& w) { w.patrolStatus = on ? PATROL_STATUS_PLAYING : PATROL_STATUS_PAUSED; }));
}

int CServiceManager::GetPatrolStatus(WALL_ID wall, int& running, tagPatrolStatus& status)
{
    SimCallScope call(d, "GetPatrolStatus", Args({wall}));
    if (call.Forced())
        return call.Result();
    return call.Done(SimWallRead(d, wall, [&](SimWall& w) {
        // The two values answer different questions: after a start and a pause, running is 1 while
        // the status is PATROL_STATUS_PAUSED; after a stop they are 0 and PATROL_STATUS_NONE.
        running = w.patrolRunning;
        status = static_cast<tagPatrolStatus>(w.patrolStatus);
        return int(SVC_OK);
    }));
}

// ---------------------------------------------------------------- LEDs

int CServiceManager::VideoWallGetLEDList(WALL_ID wall, std::list<CVideoWallLEDBean>& leds)
{
    SimCallScope call(d, "VideoWallGetLEDList", Args({wall}));
    if (call.Forced())
        return call.Result();
    return call.Done(SimWallRead(d, wall, [&](SimWall& w) {
        leds = w.leds;
        return int(SVC_OK);
    }));
}

int CServiceManager::VideoWallAddLED(WALL_ID wall, CVideoWallLEDBean& led)
{
    SimCallScope call(d, "VideoWallAddLED", Args({wall, led.nLeft, led.nTop, led.nRight, led.nBottom}));
    if (call.Forced())
        return call.Result();
    return call.Done(LedAdd(d, wall, led));
}

int CServiceManager::VideoWallEditLED(WALL_ID wall, CVideoWallLEDBean& led)
{
    SimCallScope call(d, "VideoWallEditLED", Args({wall, led.lLedId}));
    if (call.Forced())
        return call.Result();
    return call.Done(LedEdit(d, wall, led));
}

// The list is both input and output: it brings the ids and returns a result for each.
int CServiceManager::VideoWallDelLED(WALL_ID wall, std::list<CBatchTaskResult>& leds)
{
    SimCallScope call(d, "VideoWallDelLED", Args({wall, static_cast<long long>(leds.size())}));
    if (call.Forced())
        return call.Result();
    return call.Done(LedDelete(d, wall, leds));
}

int CServiceManager::VideoWallLEDSetEnable(WALL_ID wall, COMMON_ID led, int enable)
{
    SimCallScope call(d, "VideoWallLEDSetEnable", Args({wall, led, enable}));
    if (call.Forced())
        return call.Result();
    return call.Done(LedEnable(d, wall, led, enable));
}

// ---------------------------------------------------------------- screen power

int CServiceManager::VideoWallGetComInfoList(WALL_ID wall, std::list<CVideoWallComCfgInfo>& ports)
{
    SimCallScope call(d, "VideoWallGetComInfoList", Args({wall}));
    if (call.Forced())
        return call.Result();
    return call.Done(SimWallRead(d, wall, [&](SimWall& w) {
        ports.clear();
        for (unsigned int port : w.ports) {
            CVideoWallComCfgInfo info;
            info.uPort = port;
            // Stored ports count from 0 and shown names from 1, so port 0 is listed as COM1 while
            // uPort stays 0.
            info.strName = "COM" + std::to_string(port + 1);
            ports.push_back(info);
        }
        return int(SVC_OK);
    }));
}

int CServiceManager::VideoWallGetScreenCtrlInfo(WALL_ID wall, CVideoWallScreenCtrlInfo& info)
{
    SimCallScope call(d, "VideoWallGetScreenCtrlInfo", Args({wall}));
    if (call.Forced())
        return call.Result();
    return call.Done(SimWallRead(d, wall, [&](SimWall& w) {
        info = w.screenCtrl;
        return int(SVC_OK);
    }));
}

int CServiceManager::VideoWallSetScreenCtrlInfo(WALL_ID wall, CVideoWallScreenCtrlInfo& info)
{
    SimCallScope call(d, "VideoWallSetScreenCtrlInfo", Args({wall, info.nProtocol, info.uPort}));
    if (call.Forced())
        return call.Result();
    // Only the protocol is checked, and must be 0, 1 or 2; the rest of the settings is stored as
    // given.
    if (info.nProtocol < 0 || info.nProtocol > 2)
        return call.Done(SVC_ERR_INVALID_PARAM);
    return call.Done(SimWallEdit(d, wall, [&](SimWall& w, SimWallChange& ch) {
        w.screenCtrl = info;
        ch.changed = true;
        return int(SVC_OK);
    }));
}

int CServiceManager::VideoWallGetTimingSwitchInfo(WALL_ID wall, CVideoWallTimingSwitchInfo& info)
{
    SimCallScope call(d, "VideoWallGetTimingSwitchInfo", Args({wall}));
    if (call.Forced())
        return call.Result();
    return call.Done(SimWallRead(d, wall, [&](SimWall& w) {
        info = w.timing;
        return int(SVC_OK);
    }));
}

int CServiceManager::VideoWallSetTimingSwitchInfo(WALL_ID wall, CVideoWallTimingSwitchInfo& info)
{
    SimCallScope call(d, "VideoWallSetTimingSwitchInfo",
        Args({wall, info.nOnEnabled, info.nOffEnabled}) + "," + info.strOnTime + "," + info.strOffTime);
    if (call.Forced())
        return call.Result();
    // A time is checked only if its switch is enabled, so a disabled switch may come with an
    // unfilled time and is stored that way.
    if ((info.nOnEnabled && !TimeText(info.strOnTime)) || (info.nOffEnabled && !TimeText(info.strOffTime)))
        return call.Done(SVC_ERR_INVALID_PARAM);
    return call.Done(SimWallEdit(d, wall, [&](SimWall& w, SimWallChange& ch) {
        w.timing = info;
        ch.changed = true;
        return int(SVC_OK);
    }));
}

int CServiceManager::VideoWallManualSwitchPower(WALL_ID wall, int type)
{
    SimCallScope call(d, "VideoWallManualSwitchPower", Args({wall, type}));
    if (call.Forced())
        return call.Result();
    if (type != SCREEN_SWITCH_ON && type != SCREEN_SWITCH_OFF)
        return call.Done(SVC_ERR_INVALID_PARAM);
    return call.Done(SimWallEdit(d, wall, [&](SimWall& w, SimWallChange& ch) {
        w.screensOn = type == SCREEN_SWITCH_ON;
        ch.changed = true;
        return int(SVC_OK);
    }));
}

int CServiceManager::VideoWallDelaySwitchPower(WALL_ID wall, CVideoWallDelaySwitchInfo& info)
{
    SimCallScope call(d, "VideoWallDelaySwitchPower", Args({wall, info.nType, info.nMinutes}));
    if (call.Forced())
        return call.Result();
    // Only switching off can be delayed, by 1 to 720 minutes.
    if (info.nType != SCREEN_SWITCH_OFF || info.nMinutes < 1 || info.nMinutes > kDelayMinutesMax)
        return call.Done(SVC_ERR_INVALID_PARAM);
    return call.Done(SimWallEdit(d, wall, [&](SimWall& w, SimWallChange& ch) {
        w.delayMinutes = info.nMinutes;
        // The due time is kept in sim-clock seconds, so tests can reach it by moving that clock:
        // 30 minutes are due 1800 seconds from now. A second request replaces the first, since a
        // wall holds just one due time.
        w.delayDue = d->clock.Now() + 60LL * info.nMinutes;
        ch.changed = true;
        return int(SVC_OK);
    }));
}

// Zero in both fields stands for no pending switch, so the call also succeeds when none was set.
int CServiceManager::VideoWallDelDelaySwitchPower(WALL_ID wall)
{
    SimCallScope call(d, "VideoWallDelDelaySwitchPower", Args({wall}));
    if (call.Forced())
        return call.Result();
    return call.Done(SimWallEdit(d, wall, [&](SimWall& w, SimWallChange& ch) {
        w.delayMinutes = 0;
        w.delayDue = 0;
        ch.changed = true;
        return int(SVC_OK);
    }));
}

// ---------------------------------------------------------------- helpers

int CCommonUtil::GetRealPixel(int format, int& width, int& height)
{
    // The format number is the row index, so a new format needs its size at exactly that position
    // and the table must reach up to VIDEO_FMT_LAST.
    static const int kSizes[][2] = {{720, 486}, {720, 576}, {1024, 768}, {1280, 720}, {1280, 720}, {1280, 720},
        {1280, 720}, {1280, 720}, {1280, 1024}, {1360, 768}, {1400, 1050}, {1440, 900}, {1600, 1200}, {1920, 1080},
        {1920, 1080}, {1920, 1080}, {1920, 1080}, {1920, 1080}, {1920, 1080}, {1920, 1080}, {1920, 1080}, {1920, 1200},
        {2048, 1536}, {2560, 1600}, {2560, 1440}, {3840, 2160}, {3840, 2160}};
    // Returns 1 for success and 0 for failure, unlike the SVC codes elsewhere. On failure width
    // and height keep the caller's values.
    if (format < VIDEO_FMT_FIRST || format > VIDEO_FMT_LAST)
        return 0;
    width = kSizes[format][0];
    height = kSizes[format][1];
    return 1;
}

void CCommonUtil::GetDefaultWallLayout(int outputs, int& rows, int& cols)
{
    if (outputs <= 0) {
        rows = cols = 2;
        return;
    }
    // The smallest square that holds them, then as few rows as still hold them.
    cols = 1;
    while (cols * cols < outputs)
        ++cols;
    // Division rounded up: 5 outputs give 3 columns, as 2 x 2 is too small, and (5 + 2) / 3 = 2
    // rows. For 10 outputs it is 4 columns and 3 rows.
    rows = (outputs + cols - 1) / cols;
}

// Replaces only the automatic value 255: layouts of up to four windows get stream 0, larger ones
// stream 1. A stream chosen explicitly is left alone.
void CCommonUtil::SwitchStreamId(int layout, int& stream)
{
    if (stream == 255)
        stream = GetWndCountByViewLayout(layout) <= 4 ? 0 : 1;
}

void CCommonUtil::SwitchWallStreamId(int layout, int& stream)
{
    SwitchStreamId(layout, stream);
}

// ---------------------------------------------------------------- test control

long long SimControl::ChangeByOtherClient(WALL_ID wall, int op, const CVideoWallLEDBean& led)
{
    CServiceManagerPrivate* d = SimPrivate();
    // Operation 0 adds, 1 deletes, 3 sets the enabled flag and any other value edits. The LED
    // helpers are called directly, so forced results of the service methods do not apply, while
    // the LED events are posted as usual. The answer is the LED id, or -1 on failure.
    if (op == 0) {
        // A copy is needed because LedAdd writes the new id into the bean it is given.
        CVideoWallLEDBean added = led;
        return LedAdd(d, wall, added) == SVC_OK ? added.lLedId : -1;
    }
    if (op == 1) {
        std::list<CBatchTaskResult> items{CBatchTaskResult(led.lLedId, 0)};
        // LedDelete succeeds as a whole even for an unknown id, so the item's own result has to be
        // tested as well.
        return LedDelete(d, wall, items) == SVC_OK && items.front().nResult == SVC_OK ? led.lLedId : -1;
    }
    if (op == 3)
        return LedEnable(d, wall, led.lLedId, led.nEnabled) == SVC_OK ? led.lLedId : -1;
    return LedEdit(d, wall, led) == SVC_OK ? led.lLedId : -1;
}

void SimControl::StartPzAlarmLinkage(WALL_ID wall, long long channel, int seconds)
{
    CServiceManagerPrivate* d = SimPrivate();
    (void)wall;
    // The event carries the 64-bit channel id as two halves. Going through unsigned 32-bit types
    // keeps each half from being sign-extended: 0x100000002 gives low 2 and high 1.
    const long long low = static_cast<long long>(static_cast<quint32>(channel & 0xFFFFFFFFLL));
    const long long high = static_cast<long long>(static_cast<quint32>((static_cast<quint64>(channel) >> 32)));
    // The alarm linkage onto a window follows the alarm in each program: not the site's.
    d->notifier.PostEvent(SvcEvent::Walls::kGroup, CEventBean(SvcEvent::Walls::kAlarmLink, low, high, 0));
    LinkState& s = Links();
    std::lock_guard<std::mutex> lock(s.mutex);
    // The end is queued after the start event has been posted, so this linkage's end event cannot
    // come before its start.
    s.ends.push_back(d->clock.Now() + seconds);
    // Tested and started under the mutex, so two callers cannot both start a thread. The new
    // thread first waits for this same mutex and then finds the end time already in the list.
    if (!s.clock.joinable())
        s.clock = std::thread(RunLinkClock);
    s.wake.notify_all();
}

bool SimControl::WallScreensOn(WALL_ID wall)
{
    CServiceManagerPrivate* d = SimPrivate();
    // Held over both loading the wall and applying the delay, so the two steps see the same state.
    QMutexLocker wallLock(&SimWallLock());
    SimWall w;
    if (!SimWallLoad(d, wall, w))
        return false;
    // A delayed switch-off may have come due since the wall was last changed; it is applied first
    // so that the answer fits the current sim time. An unknown wall answers false, the same as
    // screens that are off.
    SimWallApplyDelay(d, w);
    return w.screensOn;
}

bool SimControl::SetWndDecodeInfo(WALL_ID wall, int wnd, int sub, const CVideoWallWndDeCodeInfo& info)
{
    return SimWallEdit(SimPrivate(), wall, [&](SimWall& w, SimWallChange& ch) {
        if (!PlaySub(w, wnd, sub))
            return int(SVC_ERR_NOT_FOUND);
        CVideoWallWndDeCodeInfo pinned = info;
        // The ids are overwritten so that the stored info agrees with its key, whatever ids the
        // test filled in.
        pinned.nWndId = wnd;
        pinned.nSubId = sub;
        w.decode[{wnd, sub}] = pinned;
        ch.changed = true;
        return int(SVC_OK);
    }) == SVC_OK;
}
