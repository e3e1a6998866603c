// The simulated PTZ heads: steering, speed, auxiliary switches, the positions of
// presets, patrol routes, the recorded patrol and the patrol events (16/75, 16/76).
// A head moves while a move, zoom or focus command holds: its position is worked out
// from the time the command has held, at the head's speed.
#include <QPainter>
#include <QSqlQuery>
#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cmath>
#include <mutex>
#include <thread>
#include <vector>

#include "media_engine.h"
#include "service_private.h"
#include "sim_ptz_head.h"
#include "svc_events.h"
#include "svc_manager.h"

namespace {

// Keeps one Head per channel in a shared State and answers the steering, preset and patrol calls
// from it. Most service calls go through WithHead, which checks the call, takes the lock, settles
// the position, applies the change and posts an event after unlocking. Patrols are ended by a
// clock thread that starts with the first route and sleeps until the earliest end. DrawHead paints
// a copy of the head over the live picture. Code that reads or changes a position calls Settle
// first, under the State mutex.
const qint64 kCapabilityPtz = 0x8;
// Channels of these two kinds are refused by SimPtzTarget even when their capability has the PTZ
// bit.
const int kKindAlarmInput = 2;
const int kKindAudio = 4;
const int kDefaultSpeed = 5;
const int kDefaultPatrolSeconds = 20;
const char* const kRecordedName = "Recorded Patrol";

// GPU drawing per window.
std::mutex g_gpuMutex;
// Holds 1 or 0; a window without an entry reads as 0. It has its own mutex, apart from the one in
// State.
std::map<N_HWND, int> g_gpuDraw;

// Device types whose heads hold routes 1 to 4 only.
bool IsSmallDome(int deviceType) { return deviceType == 36865 || deviceType == 36871; }

// The channel that supports recording a patrol, and holds one from the start.
CHN_ID RecordingChannel() { return MakeChnId(1, 2); }

// Milliseconds on the steady clock, so setting the system time neither moves a head nor ends a
// patrol.
qint64 SteadyMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Settle and SimPtzAreaZoom keep pan within 0 to 360 degrees, tilt within -15 to 90 and zoom
// within 1 to 30; Settle keeps focus within 0 to 100.
struct Position {
    double pan = 0;
    double tilt = 0;
    double zoom = 1;
    double focus = 50;
};

// Guarded by the State mutex. Plain values throughout, so DrawHead can copy it and work on the
// copy without the lock.
struct Head {
    Position pos;
    int panDir = 0;    // -1 left, 1 right
    int tiltDir = 0;   // -1 down, 1 up
    int zoomDir = 0;   // -1 out, 1 in
    int focusDir = 0;  // -1 minus, 1 plus
    // A SteadyMs time. HeadOf sets it when the head is made; left at 0, the first Settle would
    // count all the time since the clock's start.
    qint64 since = 0;  // when pos was last worked out
    int speed = kDefaultSpeed;
    // Bits as in kAux and kSwitches: 1 wiper, 2 light, 4 heat, 8 IR, 16 snow.
    int aux = 0;
    // Positions stored since the head was made; for a number not in here SimPtzPresetRecalled uses
    // DefaultPreset.
    std::map<int, Position> presets;
    SimPtzRoutes routes;
    int running = -1;      // route number, -1 none
    // Kept when a route stops, so the status calls can still name it.
    int lastRoute = 0;     // running or last run
    // A SteadyMs time, with a meaning only while running is 0 or more.
    qint64 runUntil = 0;
    bool recording = false;
    Position recordFrom;
};

// The mutex guards the other fields, and wake tells the clock thread that an end time or stop has
// changed.
struct State {
    std::mutex mutex;
    std::condition_variable wake;
    std::map<CHN_ID, Head> heads;
    int patrolSeconds = kDefaultPatrolSeconds;
    std::thread clock;
    bool stop = false;

    ~State()
    {
        {
            // Setting stop under the lock keeps the clock thread from testing it just before and
            // then sleeping through the notify.
            std::lock_guard<std::mutex> lock(mutex);
            stop = true;
        }
        wake.notify_all();
        // A std::thread destroyed while joinable ends the program, and the thread still uses this
        // State, so it must finish first.
        if (clock.joinable())
            clock.join();
    }
};

State& S()
{
    // Built at first use, so it is ready even for code that runs during static initialisation.
    static State state;
    return state;
}

double Clamp(double v, double lo, double hi) { return v < lo ? lo : (v > hi ? hi : v); }

// SetPtzSpeed stores any number, so the limit is applied at use: 0 moves like 1, and 20 like 9.
int EffectiveSpeed(const Head& h) { return static_cast<int>(Clamp(h.speed, 1, 9)); }

// Folds the motion since the last look into the position.
void Settle(Head& h, qint64 now)
{
    // The rates per speed step and second are 10 degrees of pan, 5 of tilt, 0.5 of zoom and 5 of
    // focus. At speed 5, two seconds to the right add 100 degrees.
    const double secs = (now - h.since) / 1000.0;
    // Moved on for an idle head too, so the idle time is not taken for motion once a command
    // starts.
    h.since = now;
    if (secs <= 0)
        return;
    const int speed = EffectiveSpeed(h);
    if (h.panDir) {
        // Pan wraps round: 300 + 100 gives 40. fmod keeps the sign, so 30 - 100 gives -70, and the
        // step below makes it 290.
        h.pos.pan = std::fmod(h.pos.pan + h.panDir * speed * 10.0 * secs, 360.0);
        if (h.pos.pan < 0)
            h.pos.pan += 360.0;
    }
    // The head halts at the end of its range, but tiltDir stays set until a command clears it, so
    // PtzHeadOf still reports it as moving.
    if (h.tiltDir)
        h.pos.tilt = Clamp(h.pos.tilt + h.tiltDir * speed * 5.0 * secs, -15, 90);
    if (h.zoomDir)
        h.pos.zoom = Clamp(h.pos.zoom + h.zoomDir * speed * 0.5 * secs, 1, 30);
    if (h.focusDir)
        h.pos.focus = Clamp(h.pos.focus + h.focusDir * speed * 5.0 * secs, 0, 100);
}

// Where a preset points when nothing was stored for it.
Position DefaultPreset(int number)
{
    // Spreads the presets by number, so different ones are easy to tell apart. Number 9 gives pan
    // 405 % 360 = 45, tilt 10 + 63 % 50 = 23 and zoom 1 + 1 = 2; focus stays 50.
    Position p;
    p.pan = (number * 45) % 360;
    p.tilt = 10 + (number * 7) % 50;
    p.zoom = 1 + (number % 4);
    return p;
}

SimPtzRoute MakeRoute(const std::string& name, int tracks)
{
    SimPtzRoute route;
    route.name = name;
    // Positions and presets count from 1: three tracks visit presets 1, 2 and 3 with a pause of 10
    // at each.
    for (int i = 0; i < tracks; ++i) {
        CTrackBean t;
        t.nPosition = i + 1;
        t.nPause = 10;
        t.nPreset = i + 1;
        route.tracks.push_back(t);
    }
    return route;
}

// The head of a PTZ channel, made with the demo routes at first use. Lock held.
Head& HeadOf(CHN_ID chn)
{
    auto it = S().heads.find(chn);
    if (it != S().heads.end())
        return it->second;
    // Adding other heads leaves this reference valid, but SimClearPtzHeads destroys the head, so
    // the caller must keep the lock while using it.
    Head& h = S().heads[chn];
    h.since = SteadyMs();
    h.routes[1] = MakeRoute("Perimeter", 2);
    h.routes[2] = MakeRoute("Entrance", 3);
    h.routes[3] = MakeRoute("Parking", 5);
    if (chn == RecordingChannel())
        h.routes[PTZ_ROUTE_RECORDED] = MakeRoute(kRecordedName, 2);
    return h;
}

void PostPatrolEvent(CServiceManagerPrivate* d, int type, CHN_ID chn)
{
    d->notifier.PostEvent(SvcEvent::Ptz::kGroup, CEventBean(type, chn, 0, 0));
}

// Ends patrols whose time is up, with event 76 for each. Runs on a thread of its own.
void RunPatrolClock()
{
    State& s = S();
    // Held except while waiting or posting, so the scan below sees the heads in a steady state.
    std::unique_lock<std::mutex> lock(s.mutex);
    while (!s.stop) {
        const qint64 now = SteadyMs();
        // The earliest end among the running routes; 0 means that none is running.
        qint64 next = 0;
        std::vector<CHN_ID> ended;
        for (auto& entry : s.heads) {
            Head& h = entry.second;
            if (h.running < 0)
                continue;
            if (h.runUntil <= now) {
                // Cleared before the lock is released, so a stop call that arrives meanwhile finds
                // nothing running and sends no second event.
                h.running = -1;
                ended.push_back(entry.first);
            } else if (!next || h.runUntil < next) {
                next = h.runUntil;
            }
        }
        if (!ended.empty()) {
            // The event goes out without the lock, so a receiver that calls back into these
            // functions does not block on it.
            lock.unlock();
            for (CHN_ID chn : ended)
                PostPatrolEvent(SimPrivate(), SvcEvent::Ptz::kPatrolStopped, chn);
            lock.lock();
            // The heads or stop may have changed while the lock was off, so look again before
            // sleeping.
            continue;
        }
        if (next)
            s.wake.wait_for(lock, std::chrono::milliseconds(next - now));
        else
            s.wake.wait(lock);
    }
}

// Starts a route on a head. Lock held.
void StartRoute(Head& h, int route)
{
    // Takes over from a route already running, without a stopped event for that one. A run is just
    // an end time here: the head's position is not led along the tracks.
    h.running = route;
    h.lastRoute = route;
    // The duration is read now, so a later SetPatrolDuration does not change this run. Widening to
    // qint64 first keeps the product from overflowing an int.
    h.runUntil = SteadyMs() + qint64(S().patrolSeconds) * 1000;
    // One thread serves all heads. It is made under the lock and lasts until State is destroyed,
    // so this happens once.
    if (!S().clock.joinable())
        S().clock = std::thread(RunPatrolClock);
    // The clock may be sleeping towards a later end, or with none at all, and must take this one
    // into account.
    S().wake.notify_all();
}

std::string ChnArg(CHN_ID chn) { return std::to_string(chn); }

// Runs change on the head of a PTZ channel after the call's checks; change returns the
// result and may name an event to raise once the lock is released.
template <typename Change>
int WithHead(CServiceManagerPrivate* d, SimCallScope& call, CHN_ID chn, Change change)
{
    // A forced result comes before permission and channel checks. HeadOf comes after SimPtzTarget,
    // so a missing or non-PTZ channel gets no head through here.
    if (call.Forced())
        return call.Result();
    if (const int refused = call.Denied(chn))
        return call.Done(refused);
    if (const int refused = SimPtzTarget(d, chn))
        return call.Done(refused);
    int event = 0;
    int rc = 0;
    {
        std::lock_guard<std::mutex> lock(S().mutex);
        Head& h = HeadOf(chn);
        // Counts the motion so far with the old direction and speed. A second at speed 5 adds its
        // 50 degrees of pan before a change to 9 applies.
        Settle(h, SteadyMs());
        rc = change(h, event);
    }
    // A refused change sends nothing, even if it has already named an event. The lock is off by
    // now, as PostPatrolEvent expects no State lock.
    if (rc == SVC_OK && event)
        PostPatrolEvent(d, event, chn);
    return call.Done(rc);
}

// Stops the running route of a head; the event when one ran. Lock held.
int StopRunning(Head& h, int& event)
{
    // With no route running, event stays as the caller set it. lastRoute is left alone for the
    // status calls.
    if (h.running >= 0) {
        h.running = -1;
        event = SvcEvent::Ptz::kPatrolStopped;
        // Lets the clock drop the end time it may be waiting for.
        S().wake.notify_all();
    }
    return SVC_OK;
}

// The head's state over the live picture of its channel: a cross where the head
// points (pan across, tilt up and down), its size growing with the zoom, the figures,
// and the switches, lit when on.
void DrawHead(long long chn, QPainter& p, const QRect& area)
{
    Head h;
    {
        std::lock_guard<std::mutex> lock(S().mutex);
        auto it = S().heads.find(chn);
        // A channel whose head has not been used yet gets no overlay; drawing does not create one.
        if (it == S().heads.end())
            return;
        Settle(it->second, SteadyMs());
        // Painting works on this copy, so the lock is not held during the slow part.
        h = it->second;
    }
    if (area.height() < 40)
        return;
    p.save();
    // Pan 180 in a pane 720 wide lands 360 from the left. Tilt 90 is at the top and -15 at the
    // bottom, a span of 105.
    const double x = area.left() + h.pos.pan / 360.0 * area.width();
    const double y = area.top() + (90 - h.pos.tilt) / 105.0 * area.height();
    // Zoom 1 gives a radius of 5.5, zoom 30 one of 49.
    const double r = 4 + h.pos.zoom * 1.5;
    p.setPen(QPen(QColor(255, 200, 0), 2));
    p.drawEllipse(QPointF(x, y), r, r);
    p.drawLine(QPointF(x - r - 4, y), QPointF(x + r + 4, y));
    p.drawLine(QPointF(x, y - r - 4), QPointF(x, y + r + 4));
    QFont f = p.font();
    // A pane 240 high gets 10 pixel text, and one of 480 or more the upper limit of 20.
    f.setPixelSize(qBound(9, area.height() / 24, 20));
    p.setFont(f);
    const QString figures = QStringLiteral("P %1  T %2  Z %3x")
                                .arg(h.pos.pan, 0, 'f', 1)
                                .arg(h.pos.tilt, 0, 'f', 1)
                                .arg(h.pos.zoom, 0, 'f', 1);
    const int line = f.pixelSize() + 4;
    QRect text(area.left() + 8, area.bottom() - 2 * line - 4, area.width() - 16, line);
    p.setPen(Qt::white);
    p.drawText(text, Qt::AlignLeft | Qt::AlignVCenter, figures);
    // Listed in drawing order. The bits must match kAux in PtzSetCommand, or the wrong label
    // lights up.
    static const std::pair<int, const char*> kSwitches[] = {
        {2, "LIGHT"}, {1, "WIPER"}, {8, "IR"}, {4, "HEAT"}, {16, "SNOW"}};
    int left = text.left();
    text.translate(0, line);
    for (const auto& sw : kSwitches) {
        const QString label = QString::fromLatin1(sw.second);
        p.setPen((h.aux & sw.first) ? QColor(255, 220, 60) : QColor(110, 110, 110));
        p.drawText(QRect(left, text.top(), area.width(), line), Qt::AlignLeft | Qt::AlignVCenter, label);
        left += p.fontMetrics().horizontalAdvance(label) + 8;
    }
    p.restore();
}

// Exists for its side effect: the comma expression installs DrawHead during static initialisation
// and then yields true for the variable.
[[maybe_unused]] const bool g_overlayInstalled = (MediaEngine::SetOverlay(DrawHead), true);

}  // namespace

int SimPtzTarget(CServiceManagerPrivate* d, CHN_ID chn)
{
    // Tells three refusals apart: a failed query, a channel that is not in the table, and one that
    // cannot steer. The store lock covers reading the row as well as running the query.
    QMutexLocker lock(&d->store.Mutex());
    QSqlQuery q;
    if (!d->store.Exec(QStringLiteral("SELECT kind, capability FROM channels WHERE id = ?"), {chn}, &q))
        return SVC_ERR_FAILED;
    if (!q.next())
        return SVC_ERR_NOT_FOUND;
    const int kind = q.value(0).toInt();
    const qint64 capability = q.value(1).toLongLong();
    if (kind == kKindAlarmInput || kind == kKindAudio || !(capability & kCapabilityPtz))
        return SVC_ERR_NOT_SUPPORTED;
    return SVC_OK;
}

int SimPtzRouteMax(CServiceManagerPrivate* d, CHN_ID chn)
{
    const int type = d->store
                         .Value(QStringLiteral("SELECT d.type FROM channels c JOIN devices d ON d.id = c.dev"
                                               " WHERE c.id = ?"),
                                {chn})
                         .toInt();
    // The type comes from the channel's device; a type that IsSmallDome does not name gets the
    // larger limit.
    return IsSmallDome(type) ? PTZ_ROUTE_MAX_SMALL : PTZ_ROUTE_MAX;
}

void SimWithPtzRoutes(CHN_ID chn, const std::function<void(SimPtzRoutes&)>& fn)
{
    // fn runs with the lock held, and std::mutex is not recursive, so fn must not call a function
    // here that takes it. The channel is not checked, and a missing head is created.
    std::lock_guard<std::mutex> lock(S().mutex);
    fn(HeadOf(chn).routes);
}

void SimPtzPresetStored(CHN_ID chn, int preset)
{
    std::lock_guard<std::mutex> lock(S().mutex);
    Head& h = HeadOf(chn);
    // Needed for a head in motion: the preset takes the position it has at this moment, not the
    // one last looked at.
    Settle(h, SteadyMs());
    h.presets[preset] = h.pos;
}

void SimPtzPresetRecalled(CHN_ID chn, int preset)
{
    std::lock_guard<std::mutex> lock(S().mutex);
    Head& h = HeadOf(chn);
    Settle(h, SteadyMs());
    auto it = h.presets.find(preset);
    h.pos = it != h.presets.end() ? it->second : DefaultPreset(preset);
    // A command still held would carry the head away from the preset at the next Settle.
    h.panDir = h.tiltDir = h.zoomDir = h.focusDir = 0;
}

// The picture spans 60 degrees of pan across its width and 45 of tilt down its height at
// zoom 1, z times less at zoom z. The head turns at once by the offset of the area's
// centre from the picture's centre (right of it: pan up; above it: tilt up), and a
// move, zoom or focus under way stops. An area with both sides above 0 changes the
// zoom by the smaller of pane width / area width and pane height / area height: times
// that factor, or divided by it when the area was drawn upwards. A click (an area of no
// size) only turns the head.
void SimPtzAreaZoom(CHN_ID chn, const CZoomAreaBean& area, bool upward)
{
    const double paneW = area.nPaneWidth;
    const double paneH = area.nPaneHeight;
    // Keeps the divisions below from dividing by zero.
    if (paneW <= 0 || paneH <= 0)
        return;
    // The offset is a share of the pane, held to half of it either way. Centre 600 in a pane 800
    // wide gives 0.25, which at zoom 2 turns the head 0.25 * 60 / 2 = 7.5 degrees.
    const double dx = Clamp(area.nCenterX / paneW - 0.5, -0.5, 0.5);
    const double dy = Clamp(area.nCenterY / paneH - 0.5, -0.5, 0.5);
    std::lock_guard<std::mutex> lock(S().mutex);
    Head& h = HeadOf(chn);
    Settle(h, SteadyMs());
    h.panDir = h.tiltDir = h.zoomDir = h.focusDir = 0;
    // Uses the zoom from before the change below, since the area was drawn on the picture at that
    // zoom.
    h.pos.pan = std::fmod(h.pos.pan + dx * 60.0 / h.pos.zoom, 360.0);
    if (h.pos.pan < 0)
        h.pos.pan += 360.0;
    // Subtracted because pane y grows downwards while tilt grows upwards.
    h.pos.tilt = Clamp(h.pos.tilt - dy * 45.0 / h.pos.zoom, -15, 90);
    if (area.nWidth > 0 && area.nHeight > 0) {
        // A 400 by 150 area in an 800 by 600 pane gives min(2, 4) = 2, so the whole area stays in
        // the picture.
        const double factor = std::min(paneW / area.nWidth, paneH / area.nHeight);
        h.pos.zoom = Clamp(upward ? h.pos.zoom / factor : h.pos.zoom * factor, 1, 30);
    }
}

void SimPtzPresetDeleted(CHN_ID chn, int preset)
{
    std::lock_guard<std::mutex> lock(S().mutex);
    // Erasing an absent number does nothing. A later recall of it falls back to DefaultPreset.
    HeadOf(chn).presets.erase(preset);
}

void SimClearPtzHeads()
{
    {
        // This lock is released before the State lock is taken, so the two are not held together
        // and need no fixed order.
        std::lock_guard<std::mutex> lock(g_gpuMutex);
        g_gpuDraw.clear();
    }
    std::lock_guard<std::mutex> lock(S().mutex);
    // Running patrols vanish without a stopped event. A channel used again gets a new head with
    // the demo routes.
    S().heads.clear();
    S().patrolSeconds = kDefaultPatrolSeconds;
    // The clock thread lives on; it wakes, finds no route and waits without a time limit.
    S().wake.notify_all();
}

void SimFillPtzChannel(CChannelBean& channel)
{
    if (!(channel.uCapability & kCapabilityPtz))
        return;
    channel.nRecordCruise = channel.lId == RecordingChannel() ? 1 : 0;
    std::lock_guard<std::mutex> lock(S().mutex);
    // Looks the head up without HeadOf, so filling in a channel does not create one; without a
    // head the default speed is reported.
    auto it = S().heads.find(channel.lId);
    channel.nPtzSpeed = it == S().heads.end() ? kDefaultSpeed : it->second.speed;
}

SimControl::PtzHead SimControl::PtzHeadOf(long long channel)
{
    PtzHead out;
    std::lock_guard<std::mutex> lock(S().mutex);
    auto it = S().heads.find(channel);
    // A channel without a head returns PtzHead as constructed, and none is made for it.
    if (it == S().heads.end())
        return out;
    Head& h = it->second;
    Settle(h, SteadyMs());
    out.pan = h.pos.pan;
    out.tilt = h.pos.tilt;
    out.zoom = h.pos.zoom;
    out.focus = h.pos.focus;
    out.moving = h.panDir || h.tiltDir || h.zoomDir || h.focusDir;
    out.aux = h.aux;
    out.speed = h.speed;
    out.running = h.running;
    out.recording = h.recording;
    return out;
}

void SimControl::SetPtzSpeed(long long channel, int speed)
{
    std::lock_guard<std::mutex> lock(S().mutex);
    // Stored without a range check; EffectiveSpeed limits it when the head moves, while
    // PtzSetSpeed refuses values outside 1 to 9.
    HeadOf(channel).speed = speed;
}

void SimControl::SetPatrolDuration(int seconds)
{
    std::lock_guard<std::mutex> lock(S().mutex);
    // Applies to routes started from now on; a running one keeps its end time.
    S().patrolSeconds = seconds;
}

void SimControl::SetPtzRoutes(long long channel, const std::list<CCruiseBean>& routes)
{
    std::lock_guard<std::mutex> lock(S().mutex);
    SimPtzRoutes& table = HeadOf(channel).routes;
    // The given list replaces the demo routes as well. If a number occurs twice, the later entry
    // wins.
    table.clear();
    for (const CCruiseBean& r : routes)
        table[r.nNumber] = SimPtzRoute{r.strName, r.lstTrack};
}

int CServiceManager::PtzSetCommand(CHN_ID chn, int command)
{
    SimCallScope call(d, "PtzSetCommand", ChnArg(chn) + " cmd=" + std::to_string(command));
    return WithHead(d, call, chn, [&](Head& h, int&) {
        // The low byte is the action and the bits above it the function: 0x0B01 is function 0x0B
        // with action 1, which sets bit 2, the light.
        const int function = command >> 8;
        const int action = command & 0xFF;
        // Auxiliary switches: function -> bit; action 1 on, 2 off.
        static const std::map<int, int> kAux = {{0x0A, 1}, {0x0B, 2}, {0x0C, 4}, {0x0D, 8}, {0x13, 16}};
        auto aux = kAux.find(function);
        if (aux != kAux.end()) {
            if (action == 1)
                h.aux |= aux->second;
            else if (action == 2)
                h.aux &= ~aux->second;
            else
                return int(SVC_ERR_INVALID_PARAM);
            // The casts give every return in the lambda the type int, as its deduced return type
            // must be the same throughout.
            return int(SVC_OK);
        }
        // Steering commands set both axes, so a new one replaces the last: UP after LEFT stops the
        // pan. Zoom and focus have their own stop commands and run on through PTZ_CMD_STOP.
        switch (command) {
        case PTZ_CMD_FOCUS_STOP: h.focusDir = 0; break;
        case PTZ_CMD_FOCUS_MINUS: h.focusDir = -1; break;
        case PTZ_CMD_FOCUS_PLUS: h.focusDir = 1; break;
        case PTZ_CMD_ZOOM_IN: h.zoomDir = 1; break;
        case PTZ_CMD_ZOOM_OUT: h.zoomDir = -1; break;
        case PTZ_CMD_ZOOM_STOP: h.zoomDir = 0; break;
        case PTZ_CMD_UP: h.panDir = 0; h.tiltDir = 1; break;
        case PTZ_CMD_DOWN: h.panDir = 0; h.tiltDir = -1; break;
        case PTZ_CMD_RIGHT: h.panDir = 1; h.tiltDir = 0; break;
        case PTZ_CMD_LEFT: h.panDir = -1; h.tiltDir = 0; break;
        case PTZ_CMD_LEFT_UP: h.panDir = -1; h.tiltDir = 1; break;
        case PTZ_CMD_LEFT_DOWN: h.panDir = -1; h.tiltDir = -1; break;
        case PTZ_CMD_RIGHT_UP: h.panDir = 1; h.tiltDir = 1; break;
        case PTZ_CMD_RIGHT_DOWN: h.panDir = 1; h.tiltDir = -1; break;
        case PTZ_CMD_STOP: h.panDir = 0; h.tiltDir = 0; break;
        default: return int(SVC_ERR_INVALID_PARAM);
        }
        return int(SVC_OK);
    });
}

int CServiceManager::PtzSetSpeed(CHN_ID chn, int speed)
{
    SimCallScope call(d, "PtzSetSpeed", ChnArg(chn) + " speed=" + std::to_string(speed));
    // Checked ahead of WithHead, so a bad speed is refused before permission and channel are
    // looked at. A forced result still wins, as WithHead returns it.
    if (!call.Forced() && (speed < 1 || speed > 9))
        return call.Done(SVC_ERR_INVALID_PARAM);
    return WithHead(d, call, chn, [&](Head& h, int&) {
        h.speed = speed;
        return int(SVC_OK);
    });
}

int CServiceManager::PtzDelPreset(CHN_ID chn, int preset)
{
    SimCallScope call(d, "PtzDelPreset", ChnArg(chn) + " number=" + std::to_string(preset));
    call.Log().channel = chn;
    call.Log().p2 = std::to_string(preset);
    if (call.Forced())
        return call.Result();
    if (const int refused = call.Denied(chn))
        return call.Done(refused);
    if (const int refused = SimPtzTarget(d, chn))
        return call.Done(refused);
    // Loads the demo presets first when the site was just seeded.
    std::list<CResourceBean> presets;
    // The result and the list are not used. Without the load here, a later first load would bring
    // the deleted preset back.
    PtzGetPresetList(chn, presets);
    int deleted = 0;
    {
        QMutexLocker lock(&d->store.Mutex());
        QSqlQuery q;
        if (!d->store.Exec(QStringLiteral("DELETE FROM presets WHERE chn = ? AND number = ?"), {chn, preset}, &q))
            return call.Done(SVC_ERR_FAILED);
        // Tells a deleted row from a number that was not there, which the query itself reports as
        // success.
        deleted = q.numRowsAffected();
    }
    if (deleted <= 0)
        return call.Done(SVC_ERR_NOT_FOUND);
    SimPtzPresetDeleted(chn, preset);
    return call.Done(SVC_OK);
}

int CServiceManager::PtzGetCruiseList(CHN_ID chn, std::list<CCruiseBean>& routes)
{
    SimCallScope call(d, "PtzGetCruiseList", ChnArg(chn));
    return WithHead(d, call, chn, [&](Head& h, int&) {
        // Replaces the caller's list in one step; a refused call leaves that list as it was.
        std::list<CCruiseBean> found;
        for (const auto& entry : h.routes) {
            CCruiseBean route(entry.first, entry.second.name);
            route.lstTrack = entry.second.tracks;
            found.push_back(route);
        }
        routes.swap(found);
        return int(SVC_OK);
    });
}

int CServiceManager::PtzDelCruise(CHN_ID chn, int route)
{
    SimCallScope call(d, "PtzDelCruise", ChnArg(chn) + " route=" + std::to_string(route));
    call.Log().channel = chn;
    call.Log().p2 = std::to_string(route);
    return WithHead(d, call, chn, [&](Head& h, int& event) {
        // The recorded patrol is reported as not found here, although PtzGetCruiseList lists it;
        // PtzRecordCruiseTrackDel removes it.
        if (route == PTZ_ROUTE_RECORDED || !h.routes.count(route))
            return int(SVC_ERR_NOT_FOUND);
        // Stopped before the erase, so the head does not run a route that is gone, and the stopped
        // event is sent.
        if (h.running == route)
            StopRunning(h, event);
        h.routes.erase(route);
        return int(SVC_OK);
    });
}

int CServiceManager::PtzStartCruise(CHN_ID chn, int route)
{
    SimCallScope call(d, "PtzStartCruise", ChnArg(chn) + " route=" + std::to_string(route));
    call.Log().channel = chn;
    call.Log().p2 = std::to_string(route);
    return WithHead(d, call, chn, [&](Head& h, int& event) {
        if (route == PTZ_ROUTE_RECORDED || !h.routes.count(route))
            return int(SVC_ERR_NOT_FOUND);
        // A head that is recording cannot run a patrol until the recording stops.
        if (h.recording)
            return int(SVC_ERR_FAILED);
        StartRoute(h, route);
        event = SvcEvent::Ptz::kPatrolStarted;
        return int(SVC_OK);
    });
}

int CServiceManager::PtzStopCruise(CHN_ID chn, int route)
{
    SimCallScope call(d, "PtzStopCruise", ChnArg(chn) + " route=" + std::to_string(route));
    call.Log().channel = chn;
    call.Log().p2 = std::to_string(route);
    return WithHead(d, call, chn, [&](Head& h, int& event) {
        // Stopping a route that does not run changes nothing.
        if (h.running == route)
            StopRunning(h, event);
        return int(SVC_OK);
    });
}

namespace {

int ReadStatus(CServiceManagerPrivate* d, SimCallScope& call, CHN_ID chn, CCruiseStatus& status)
{
    // On a refused call status is left untouched.
    return WithHead(d, call, chn, [&](Head& h, int&) {
        status.nRecording = h.recording ? 1 : 0;
        status.nRunning = h.running >= 0 ? 1 : 0;
        // After route 2 has ended this reads nRunning 0 and nCurrent 2; before any run nCurrent is
        // 0.
        status.nCurrent = h.running >= 0 ? h.running : h.lastRoute;
        return int(SVC_OK);
    });
}

}  // namespace

int CServiceManager::GetCruiseStatus(CHN_ID chn, CCruiseStatus& status)
{
    SimCallScope call(d, "GetCruiseStatus", ChnArg(chn));
    return ReadStatus(d, call, chn, status);
}

int CServiceManager::UpdateCruiseStatus(CHN_ID chn, CCruiseStatus& status)
{
    SimCallScope call(d, "UpdateCruiseStatus", ChnArg(chn));
    return ReadStatus(d, call, chn, status);
}

int CServiceManager::PtzGetCruiseStatus(CHN_ID chn, CIpcCruiseStatus& status)
{
    SimCallScope call(d, "PtzGetCruiseStatus", ChnArg(chn));
    return WithHead(d, call, chn, [&](Head& h, int&) {
        status.nRunning = h.running >= 0 ? 1 : 0;
        status.nCurrent = h.running >= 0 ? h.running : h.lastRoute;
        return int(SVC_OK);
    });
}

namespace {

std::string TrackArgs(CHN_ID chn, const CTrackCruiseBean& track)
{
    return ChnArg(chn) + " name=" + track.strName;
}

// Recorded-patrol operations need a channel that supports them.
template <typename Change>
int WithRecordingHead(CServiceManagerPrivate* d, SimCallScope& call, CHN_ID chn, Change change)
{
    // Refuses a working PTZ channel that cannot record. Missing and non-PTZ channels, and forced
    // calls, pass on to WithHead, which returns their own result.
    if (!call.Forced() && chn != RecordingChannel() && SimPtzTarget(d, chn) == SVC_OK)
        return call.Done(SVC_ERR_NOT_SUPPORTED);
    return WithHead(d, call, chn, change);
}

}  // namespace

int CServiceManager::PtzRecordCruiseTrackRec(CHN_ID chn, CTrackCruiseBean& track)
{
    SimCallScope call(d, "PtzRecordCruiseTrackRec", TrackArgs(chn, track));
    call.Log().channel = chn;
    call.Log().p2 = track.strName.empty() ? std::to_string(PTZ_ROUTE_RECORDED) : track.strName;
    return WithRecordingHead(d, call, chn, [&](Head& h, int& event) {
        if (h.recording)
            return int(SVC_ERR_FAILED);
        // If a route was running, its stopped event is replaced by the started event below, since
        // one call can raise one event.
        StopRunning(h, event);
        h.recording = true;
        h.recordFrom = h.pos;
        event = SvcEvent::Ptz::kPatrolStarted;
        return int(SVC_OK);
    });
}

int CServiceManager::PtzRecordCruiseTrackRecStop(CHN_ID chn, CTrackCruiseBean& track)
{
    SimCallScope call(d, "PtzRecordCruiseTrackRecStop", TrackArgs(chn, track));
    call.Log().channel = chn;
    call.Log().p2 = track.strName.empty() ? std::to_string(PTZ_ROUTE_RECORDED) : track.strName;
    return WithRecordingHead(d, call, chn, [&](Head& h, int& event) {
        if (!h.recording)
            return int(SVC_ERR_FAILED);
        h.recording = false;
        // The route gets the same two tracks whatever moves were made, and exists again if it had
        // been deleted.
        h.routes[PTZ_ROUTE_RECORDED] = MakeRoute(kRecordedName, 2);
        // Lets the status calls name the recorded patrol although it has not been run.
        h.lastRoute = PTZ_ROUTE_RECORDED;
        event = SvcEvent::Ptz::kPatrolStopped;
        return int(SVC_OK);
    });
}

int CServiceManager::PtzRecordCruiseTrackStart(CHN_ID chn, CTrackCruiseBean& track)
{
    SimCallScope call(d, "PtzRecordCruiseTrackStart", TrackArgs(chn, track));
    call.Log().channel = chn;
    call.Log().p2 = track.strName.empty() ? std::to_string(PTZ_ROUTE_RECORDED) : track.strName;
    return WithRecordingHead(d, call, chn, [&](Head& h, int& event) {
        // After a delete, a recording must be started and stopped before the patrol can run again.
        if (!h.routes.count(PTZ_ROUTE_RECORDED))
            return int(SVC_ERR_NOT_FOUND);
        if (h.recording)
            return int(SVC_ERR_FAILED);
        StartRoute(h, PTZ_ROUTE_RECORDED);
        event = SvcEvent::Ptz::kPatrolStarted;
        return int(SVC_OK);
    });
}

int CServiceManager::PtzRecordCruiseTrackStop(CHN_ID chn, CTrackCruiseBean& track)
{
    SimCallScope call(d, "PtzRecordCruiseTrackStop", TrackArgs(chn, track));
    call.Log().channel = chn;
    call.Log().p2 = track.strName.empty() ? std::to_string(PTZ_ROUTE_RECORDED) : track.strName;
    return WithRecordingHead(d, call, chn, [&](Head& h, int& event) {
        // Another route that is running goes on, and the call still succeeds.
        if (h.running == PTZ_ROUTE_RECORDED)
            StopRunning(h, event);
        return int(SVC_OK);
    });
}

int CServiceManager::PtzRecordCruiseTrackDel(CHN_ID chn, CTrackCruiseBean& track)
{
    SimCallScope call(d, "PtzRecordCruiseTrackDel", TrackArgs(chn, track));
    call.Log().channel = chn;
    call.Log().p2 = track.strName.empty() ? std::to_string(PTZ_ROUTE_RECORDED) : track.strName;
    return WithRecordingHead(d, call, chn, [&](Head& h, int& event) {
        if (!h.routes.count(PTZ_ROUTE_RECORDED))
            return int(SVC_ERR_NOT_FOUND);
        // Stops the patrol while its route still exists, so its end is reported.
        if (h.running == PTZ_ROUTE_RECORDED)
            StopRunning(h, event);
        h.routes.erase(PTZ_ROUTE_RECORDED);
        return int(SVC_OK);
    });
}

int CServiceManager::AvGetGpuDraw(N_HWND wnd, int& on)
{
    SimCallScope call(d, "AvGetGpuDraw", "wnd=" + std::to_string(reinterpret_cast<quintptr>(wnd)));
    if (call.Forced())
        return call.Result();
    std::lock_guard<std::mutex> lock(g_gpuMutex);
    auto it = g_gpuDraw.find(wnd);
    // Looked up with find, so asking does not add an entry.
    on = it == g_gpuDraw.end() ? 0 : it->second;
    return call.Done(SVC_OK);
}

int CServiceManager::AvSetGpuDraw(N_HWND wnd, int on)
{
    SimCallScope call(d, "AvSetGpuDraw",
                      "wnd=" + std::to_string(reinterpret_cast<quintptr>(wnd)) + " on=" + std::to_string(on));
    if (call.Forced())
        return call.Result();
    // A null window is refused here, while AvGetGpuDraw accepts one and reads 0 for it.
    if (!wnd)
        return call.Done(SVC_ERR_INVALID_PARAM);
    std::lock_guard<std::mutex> lock(g_gpuMutex);
    // Reduced to 0 or 1, so setting 5 reads back as 1.
    g_gpuDraw[wnd] = on ? 1 : 0;
    return call.Done(SVC_OK);
}
