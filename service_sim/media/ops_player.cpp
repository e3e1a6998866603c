// Pane player operations: each window's player runs in the media engine; this file
// keeps what the operations add to it (channel, stream, speed code, source) and
// turns the engine's events into the library's.
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QRect>
#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "media_engine.h"
#include "media_source.h"
#include "service_private.h"
#include "sim_files.h"
#include "sim_osd_areas.h"
#include "sim_recordings.h"
#include "svc_common_util.h"
#include "svc_events.h"
#include "svc_manager.h"
#include "svc_player.h"
#include "svc_result_codes.h"

namespace {

std::string Chn(CHN_ID chn)
{
    return "chn=" + std::to_string(chn);
}

// For operations that do nothing here beyond going through a call scope: a forced result wins,
// otherwise rc is the answer. The scope is built from name and args first, so it exists in both
// cases.
int Answer(CServiceManagerPrivate* d, const char* name, const std::string& args, int rc)
{
    SimCallScope call(d, name, args);
    if (call.Forced())
        return call.Result();
    return call.Done(rc);
}

const int kNoLiveRight = 2026;

// What the operations know of a window besides its player.
struct PaneState {
    // Stays -1 for a pane playing a local file; StopSubject tells a file from a recording by it.
    CHN_ID chn = -1;
    std::string name;          // channel name, or the file's base name
    int stream = 0;
    int autoStream = 0;
    int playType = VIDEO_PLAY_NONE;
    bool player = false;       // false: a live request that could not start
    // The code the caller passed to AvSpeedPlay, not the factor: AvGetPlaySpeed and
    // AvPlayGetStatus give this code back. A new play starts with a fresh PaneState and so at
    // normal speed.
    int speedCode = PLAY_SPEED_NORMAL;
    int source = RECORD_SRC_CENTER;
    // Milliseconds, while the operations take and return seconds. AvGetPlayTime falls back on it
    // as long as the player reports no time of its own.
    qint64 startMs = -1;       // requested play time
    qint64 lastDecoded = -1;   // for CVideoData::nNewFrame
    unsigned int chnCapability = 0;
    int ptz = 0;
    CHN_ID talk = -1;
    double fileLength = -1;    // seconds of a local file, known once it is opened
    bool starting = false;     // its player is being started: not yet in the engine
    // A logged start not yet seen playing: its operation, caller and play span, for an
    // entry of its failure.
    std::string startLog;
    // Taken under the session lock when the play starts, so that an entry written later names the
    // user of that moment and not whoever is logged in by then.
    std::string startUser;
    long long logBegin = -1;
    long long logEnd = -1;
};

// Guards g_panes. It is not recursive, and Pane, SetPane, EditPane and ForgetPane each take it, so
// none of them may be called with it held. Pane asks the engine for a player while holding it, so
// the engine must not call back into these helpers with a lock of its own that Player needs.
std::mutex g_panesMutex;
std::map<N_HWND, PaneState> g_panes;

MediaEngine& Engine() { return MediaEngine::Instance(); }

// The stream an automatic window plays: the sub stream where there is one.
int AutoStream(const CChannelBean& ch)
{
    // A stream count of 0 is treated as 1. So counts 0 and 1 give stream 0, and counts 2 and 3
    // give stream 1.
    return qMax(1, ch.nStreamCount) > 1 ? 1 : 0;
}

// The window's state; false (and forgotten) when it plays nothing any more.
bool Pane(N_HWND wnd, PaneState* out = nullptr)
{
    std::lock_guard<std::mutex> lock(g_panesMutex);
    auto it = g_panes.find(wnd);
    if (it == g_panes.end())
        return false;
    // Each of the three conditions matters. A refused live request has no player and must be kept,
    // a starting one is not in the engine yet, and just a pane that should have a player but has
    // none is dropped.
    if (it->second.player && !it->second.starting && !Engine().Player(wnd)) {
        g_panes.erase(it);  // its window was destroyed
        return false;
    }
    // The caller gets a copy, which may be outdated as soon as the lock is released. Changes to
    // the stored state go through EditPane or SetPane.
    if (out)
        *out = it->second;
    return true;
}

// Replaces the whole state, so nothing of the window's former play survives, such as its speed
// code or its pending start log.
void SetPane(N_HWND wnd, const PaneState& state)
{
    std::lock_guard<std::mutex> lock(g_panesMutex);
    g_panes[wnd] = state;
}

// Runs fn on the stored state under the lock, and does nothing when the window is unknown. fn must
// stay short and must not call Pane, SetPane, EditPane or ForgetPane, which would lock the same
// mutex again.
template <class Fn>
void EditPane(N_HWND wnd, Fn fn)
{
    std::lock_guard<std::mutex> lock(g_panesMutex);
    auto it = g_panes.find(wnd);
    if (it != g_panes.end())
        fn(it->second);
}

// Keeps the window's state and starts its player. Until the engine holds the player, a
// status read on another thread must not take the window for destroyed.
void StartPlayer(N_HWND wnd, PaneState pane, const MediaPlayConfig& config, int type, long long chn = -1)
{
    // The order counts: the state is stored with starting set before the engine is asked, and the
    // flag is cleared once Start has returned. Stored without the flag, the pane could be erased
    // by Pane on another thread in between, and the player would then run without a state.
    pane.player = true;
    pane.starting = true;
    SetPane(wnd, pane);
    Engine().Start(wnd, config, type, chn);
    EditPane(wnd, [](PaneState& state) { state.starting = false; });
}

void ForgetPane(N_HWND wnd)
{
    std::lock_guard<std::mutex> lock(g_panesMutex);
    g_panes.erase(wnd);
}

// A logged start that fails before its first picture gets an entry of its failure; one
// that plays needs none.
void LogStartOutcome(int type, long long w, int code)
{
    // Other pane events say nothing about whether a start succeeded, so the pending entry waits
    // for an error or a status.
    if (type != SvcEvent::Panes::kError && type != SvcEvent::Panes::kStatus)
        return;
    const N_HWND wnd = reinterpret_cast<N_HWND>(w);
    // A status alone does not prove that the video plays, as it may come before the first picture.
    // Until the box has counted a decoded picture the start stays pending, and a later error can
    // still be logged.
    if (type == SvcEvent::Panes::kStatus) {
        auto box = Engine().Box(wnd);
        if (!box || box->decoded == 0)
            return;
    }
    SimLogSubject subject;
    std::string operation;
    {
        std::lock_guard<std::mutex> lock(g_panesMutex);
        auto it = g_panes.find(wnd);
        if (it == g_panes.end() || it->second.startLog.empty())
            return;
        // The swap empties the stored name, so one start has one outcome: the first error or the
        // first status with a picture takes it, and later events find nothing to log. Taken by a
        // status, it is dropped without an entry.
        operation.swap(it->second.startLog);
        subject.channel = it->second.chn;
        subject.user = it->second.startUser;
        subject.begin = it->second.logBegin;
        subject.end = it->second.logEnd;
    }
    if (type == SvcEvent::Panes::kError) {
        // The time is fixed here because the entry itself is written later. An error that carries
        // code 0 is logged as SVC_ERR_FAILED, so that the entry does not read as a success.
        subject.time = SimPrivate()->clock.Now();
        SimLogLater(operation, subject, code ? code : SVC_ERR_FAILED);
    }
}

// Called by each operation that starts a player, before the start, so that no early event of the
// new player is missed. The sink keeps the bare pointer d, which must stay valid as long as the
// engine may raise events.
void EnsureEventSink(CServiceManagerPrivate* d)
{
    Engine().SetEventSink([d](int group, int type, long long w1, long long w2, std::shared_ptr<std::string> path) {
        // The log outcome is settled before the event is passed on, so a listener that reacts by
        // starting the window again cannot have its new start mistaken for the old one.
        if (group == SvcEvent::Panes::kGroup)
            LogStartOutcome(type, w1, int(w2));
        // An event with a path carries the address of the string in place of w1. The shared
        // pointer is handed over along with it, because the bare address alone would not keep the
        // string alive until the event is delivered.
        if (path)
            d->notifier.PostEvent(group, CEventBean(type, reinterpret_cast<long long>(path.get()), w2, 0), path);
        else
            d->notifier.PostEvent(group, CEventBean(type, w1, w2, 0));
    });
}

// HALVERN_CLIP_CACHE lets several sites (the test runs) share their encoded clips.
// Only a folder no one else may write to: another user could plant the clip that plays.
QString ClipFolder(CServiceManagerPrivate* d)
{
    const QString shared = qEnvironmentVariable("HALVERN_CLIP_CACHE");
    const bool trusted = !shared.isEmpty() && SimFiles::MakePrivateDir(shared) && SimFiles::IsTrustedDir(shared);
    // When the shared folder is unset or does not pass both checks, clips go to "media" under the
    // site's own root, without an error.
    return trusted ? shared : d->Root() + QStringLiteral("/media");
}

// The synthetic clip of a format: channels of one encoding share it.
MediaClipFormat SyntheticClip(int encode, const QSize& size, int fps)
{
    MediaClipFormat f;
    f.encode = encode;
    f.width = size.width();
    f.height = size.height();
    f.fps = fps;
    f.seconds = Engine().ClipSeconds();
    // At 25 frames a second this gives 50 frames from one key picture to the next. The lower bound
    // of 1 keeps the value usable for a frame rate of 0.
    f.gopFrames = qMax(1, fps * 2);  // a key picture every two seconds
    f.label = MediaClip::FormatLabel(encode, size);
    return f;
}

// A channel's camera sends each stream as its encoding records say: format, size and
// frame rate. A size the engine was given (tests) wins, at the default frame rate.
MediaClipFormat SyntheticClip(CServiceManagerPrivate* d, CHN_ID chn, int stream)
{
    SimStreamFormat f;
    // A stream without an encoding record is no error: it plays as H.264 in the engine's size for
    // that stream, at the default frame rate. With a record and a set size, the encoding still
    // comes from the record and just size and rate are replaced.
    const bool known = SimStreamEncoding(d->store, chn, stream, f);
    if (Engine().StreamSizeSet(stream) || !known)
        return SyntheticClip(known ? f.encode : int(kEncodeH264), Engine().StreamSize(stream), MediaClipFormat().fps);
    return SyntheticClip(f.encode, QSize(f.width, f.height), f.fps);
}

// Serves live view and recordings alike; AvRecordPlay adds its segments and times to the result.
// The clip and its folder are filled in even for a channel with an address of its own.
MediaPlayConfig SyntheticConfig(CServiceManagerPrivate* d, const CChannelBean& ch, int stream)
{
    MediaPlayConfig c;
    c.url = Engine().ChannelAddress(ch.lId);
    c.clip = SyntheticClip(d, ch.lId, stream);
    c.clipFolder = ClipFolder(d);
    // A channel without an address plays the synthetic clip and gets a fixed loss figure; one with
    // an address gets -1 instead of an invented figure.
    c.lossHundredths = c.url.isEmpty() ? 12 : -1;
    // A network address is not paced here, as opposed to a file or the synthetic clip, whose empty
    // address does not count as a network one.
    c.paced = !MediaSource::IsNetwork(c.url);
    return c;
}

} // namespace

// The channel's own address wins; otherwise the clip of its main stream (0) is ensured and its
// path returned. looping is written in both cases and must not be null. error goes just to the
// making of the clip, so it stays untouched for a channel with an address.
QString SimChannelVideo(CServiceManagerPrivate* d, const CChannelBean& ch, bool* looping, QString* error)
{
    const QString address = Engine().ChannelAddress(ch.lId);
    *looping = address.isEmpty();
    // Returned as it was set, without a check that anything answers there.
    if (!address.isEmpty())
        return address;
    return MediaClip::Ensure(ClipFolder(d), SyntheticClip(d, ch.lId, 0), error);
}

namespace {

// Sub streams first (grids of many panes play them), then main and third; each format
// the channels encode once.
std::vector<MediaClipFormat> SiteClipFormats(CServiceManagerPrivate* d)
{
    std::vector<MediaClipFormat> formats;
    const std::vector<CHN_ID> channels = SimVideoChannelIds(d->store);
    for (int stream : {1, 0, 2}) {
        for (CHN_ID chn : channels) {
            // Formats are compared by the file name they lead to, since that is what channels
            // share. Ten channels of equal sub streams thus add one entry, placed where the first
            // of them was met.
            const MediaClipFormat f = SyntheticClip(d, chn, stream);
            const QString name = MediaClip::FileName(f);
            if (std::none_of(formats.begin(), formats.end(),
                    [&](const MediaClipFormat& g) { return MediaClip::FileName(g) == name; }))
                formats.push_back(f);
        }
    }
    return formats;
}

} // namespace

// Gives an empty list while there is no service. The names follow the order of SiteClipFormats,
// without the folder.
QStringList SimControl::SiteClipNames()
{
    QStringList names;
    if (CServiceManagerPrivate* d = SimPrivate())
        for (const MediaClipFormat& f : SiteClipFormats(d))
            names << MediaClip::FileName(f);
    return names;
}

void SimPrepareClips(CServiceManagerPrivate* d)
{
    // Test runs sharing a cache encode what they play; labels need a GUI application's fonts.
    if (!qEnvironmentVariableIsEmpty("HALVERN_CLIP_CACHE")
        || !qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return;
    // The formats are worked out on the calling thread, as this reads the store; the engine then
    // gets a finished list.
    const std::vector<MediaClipFormat> formats = SiteClipFormats(d);
    Engine().PrepareClips(ClipFolder(d), formats);
}

namespace {

// The service's clock in local time, as 14 digits from year to second. It is the simulated clock
// and not the computer's, so file names agree with the times in the log.
QString Stamp(CServiceManagerPrivate* d)
{
    return QDateTime::fromSecsSinceEpoch(d->clock.Now()).toString(QStringLiteral("yyyyMMddhhmmss"));
}

// Closes a running recording of the window and raises its event.
int FinishRecording(CServiceManagerPrivate* d, N_HWND wnd, int kind)
{
    // Kind 0 is the local recording and kind 1 the central one. A window without a player, or
    // without a running recording of that kind, gives SVC_ERR_FAILED and raises no event, so the
    // stop paths can call this for both kinds without asking first.
    auto player = Engine().Player(wnd);
    if (!player || !player->Recording(kind))
        return SVC_ERR_FAILED;
    QString path;
    const int rc = player->StopRecord(kind, &path);
    if (kind == 0) {
        // The event carries the address of this string, so the shared pointer is posted with it.
        // The result of the stop travels as the second value, so a listener also hears of a
        // recording that could not be closed properly.
        auto payload = std::make_shared<std::string>(path.toStdString());
        d->notifier.PostEvent(SvcEvent::LivePage::kGroup,
            CEventBean(SvcEvent::LivePage::kLocalRecordStopped, reinterpret_cast<long long>(payload.get()), rc, 0),
            payload);
    } else {
        d->notifier.PostEvent(
            SvcEvent::LivePage::kGroup, CEventBean(SvcEvent::LivePage::kCentralRecordStopped, 0, 0, 0));
    }
    return rc;
}

int StartRecording(CServiceManagerPrivate* d, CServiceManager* m, N_HWND wnd, int kind)
{
    PaneState pane;
    auto player = Engine().Player(wnd);
    // Both are needed: the state gives the name for the file and the player does the recording. A
    // refused live request has a state but no player and ends here.
    if (!Pane(wnd, &pane) || !player)
        return SVC_ERR_NOT_FOUND;
    // Asking twice is no error: the running recording goes on in its file, and no second one is
    // opened.
    if (player->Recording(kind))
        return SVC_OK;
    CRecordParam param;
    m->GetSysConfig(3, &param);
    // The folder comes from the system settings on each start, so a changed setting applies to the
    // next recording. An empty one means "record" under the site's root.
    QString folder = QString::fromStdString(param.strLocalRecPath);
    if (folder.isEmpty())
        folder = d->Root() + QStringLiteral("/record/");
    if (!SimFiles::MakePrivateDir(folder))
        return SVC_ERR_IO;
    // The channel name may hold characters a path cannot take, so it is cleaned before it becomes
    // part of the file name.
    const QString name = SimFileSafe(QString::fromStdString(pane.name));
    const QString path = QDir(folder).filePath(QStringLiteral("%1_%2.ts").arg(name, Stamp(d)));
    return player->StartRecord(kind, path);
}

// What stops in a pane, for its entry: the channel as it was played (perhaps deleted
// meanwhile by another program) and the variant, live view or playback. False for a pane
// playing a file or nothing, or whose start was refused: its stop logs nothing.
bool StopSubject(CServiceManagerPrivate* d, const PaneState& pane, SimLogSubject& subject)
{
    // A live request that never played stops nothing.
    if (!pane.player)
        return false;
    // A local file has no channel to resolve, and a caller without d gets just the variant. The
    // pane's own name steps in when the lookup finds none, as for a channel that has been deleted.
    if (d && pane.chn >= 0) {
        SimLogResolve(d, subject);
        if (subject.channelName.empty())
            subject.channelName = pane.name;
    }
    switch (pane.playType) {
    case VIDEO_PLAY_LIVE_REQUESTED:
    case VIDEO_PLAY_LIVE:
        subject.variant = "live";
        return true;
    case VIDEO_PLAY_RECORD:
    case VIDEO_PLAY_RECORD_INSTANT:
        subject.variant = "playback";
        return true;
    case VIDEO_PLAY_SPEED_OR_FILE:
        // This play type is shared by local files and recordings at another speed; the channel
        // tells them apart. A file has -1 and its stop is not logged.
        if (pane.chn < 0)
            return false;
        subject.variant = "playback";
        return true;
    default:
        return false;
    }
}

// Names a pane's channel in its call's log entry; with stopping, also what stops there.
void LogPane(SimCallScope& call, N_HWND wnd, bool stopping, CServiceManagerPrivate* d = nullptr)
{
    // Must run before the pane is stopped or forgotten, because everything the entry needs comes
    // from the stored state. An unknown window leaves the entry without a channel.
    PaneState pane;
    if (!Pane(wnd, &pane))
        return;
    call.Log().channel = pane.chn;
    if (stopping)
        StopSubject(d, pane, call.Log());
}

// A pane the library ends itself gets the entry its stop by the operator would: under
// the user who started it.
void LogEndedPane(CServiceManagerPrivate* d, const PaneState& pane)
{
    SimLogSubject subject;
    subject.channel = pane.chn;
    if (!StopSubject(d, pane, subject))
        return;
    // Panes started by AvFilePlay or refused by AvPlayLive hold no user; for an empty one the
    // current session's user is taken, under the session lock.
    std::string user = pane.startUser;
    if (user.empty()) {
        QMutexLocker lock(&d->sessionMutex);
        user = d->user.strName;
    }
    subject.user = user;
    // The row is looked up by operation and variant, "AvStopPlay@live" or "AvStopPlay@playback".
    // Without such a row nothing is written.
    if (const SimLogRow* row = SimLogRowOf("AvStopPlay@" + subject.variant))
        SimWriteLogEntry(d, *row, subject, user, SVC_OK);
}

} // namespace

// Ends the panes with a player that pick chooses, or all of them when pick is empty, and tells
// each window the reason in code. It works in two steps: a snapshot under the panes' lock, then
// one window at a time without it, since stopping, logging and picking take locks of their own.
void SimEndPanes(CServiceManagerPrivate* d, const std::function<bool(CHN_ID chn, int playType)>& pick, int code)
{
    struct Playing {
        N_HWND wnd;
        CHN_ID chn;
        int playType;
    };
    std::vector<Playing> playing;
    {
        std::lock_guard<std::mutex> lock(g_panesMutex);
        for (const auto& entry : g_panes)
            if (entry.second.player)
                playing.push_back({entry.first, entry.second.chn, entry.second.playType});
    }
    // Picked without the panes' lock: the rule may take the session's.
    for (const Playing& window : playing) {
        if (pick && !pick(window.chn, window.playType))
            continue;
        const N_HWND wnd = window.wnd;
        // The snapshot may be outdated by now, so the pane is read again and must still have a
        // player, the same channel and the same play type. Otherwise a play that began in the
        // meantime would be ended by a rule that never judged it.
        PaneState now;
        if (!Pane(wnd, &now) || !now.player || now.chn != window.chn || now.playType != window.playType)
            continue;  // the window plays something else meanwhile
        const bool live = window.playType == VIDEO_PLAY_LIVE || window.playType == VIDEO_PLAY_LIVE_REQUESTED;
        // Recordings are closed before the engine stops the window, because FinishRecording finds
        // them through the window's player.
        FinishRecording(d, wnd, 0);
        FinishRecording(d, wnd, 1);
        SimForgetOsdAreas(wnd);
        // Stopped here: the window's next picture is never rendered.
        if (!Engine().Stop(wnd))
            continue;  // stopped meanwhile by its own call
        SimViewStopped(wnd);
        LogEndedPane(d, now);
        if (live && code == kNoLiveRight) {
            // As a start the right refuses: the window still asks for the channel.
            EditPane(wnd, [](PaneState& p) {
                // With player false, Pane keeps the state although the engine holds nothing for
                // the window. The next AvPlayLive for this channel then counts as a retry and
                // writes no second start entry.
                p.player = false;
                p.playType = VIDEO_PLAY_LIVE_REQUESTED;
            });
        } else {
            ForgetPane(wnd);
        }
        const long long w = reinterpret_cast<long long>(wnd);
        // Status first, then the error with its code: a listener that reads the status on the
        // first event already finds the player gone. These go straight to the notifier and not
        // through the engine's sink, so LogStartOutcome does not see them.
        d->notifier.PostEvent(SvcEvent::Panes::kGroup, CEventBean(SvcEvent::Panes::kStatus, w, 0, 0));
        d->notifier.PostEvent(SvcEvent::Panes::kGroup, CEventBean(SvcEvent::Panes::kError, w, code, 0));
    }
}

// Makes one path component out of a free text and never returns an empty one. "Gate 1/2:A" becomes
// "Gate 1_2_A"; an empty text, "." and ".." become "video", as they would name a folder and not a
// file.
QString SimFileSafe(const QString& text)
{
    QString s = text;
    for (QChar& c : s) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char(':') || c.unicode() < 32)
            c = QLatin1Char('_');
    }
    if (s.isEmpty() || s == QLatin1String(".") || s == QLatin1String(".."))
        s = QStringLiteral("video");
    return s;
}

int CServiceManager::AvPlayLive(CHN_ID chn, N_HWND wnd, int stream)
{
    SimCallScope call(d, "AvPlayLive", Chn(chn) + " " + Wnd(wnd) + " stream=" + std::to_string(stream));
    call.Log().channel = chn;
    if (call.Forced())
        return call.Result();
    // 0 to 2 name a stream and 255 leaves the choice to AutoStream. Other values are refused
    // before anything is touched, so the window's present play goes on.
    if (!wnd || (stream != 255 && (stream < 0 || stream > 2)))
        return call.Done(SVC_ERR_INVALID_PARAM);
    CChannelBean ch;
    if (GetChnInfo(chn, ch) != SVC_OK || ch.nNumber == 0)
        return call.Done(SVC_ERR_NOT_FOUND);
    EnsureEventSink(d);
    // A window still asking for this channel, whose start was refused, tries again: its
    // start is logged already.
    PaneState before;
    // Must be read before AvStopPlay below, which forgets the pane. The engine's type is asked
    // too, because a pane with a player keeps LIVE_REQUESTED in its own state even after its
    // picture has come.
    const bool retry = Pane(wnd, &before) && before.chn == chn && before.playType == VIDEO_PLAY_LIVE_REQUESTED
                       && (!before.player || Engine().PlayType(wnd) == VIDEO_PLAY_LIVE_REQUESTED);
    if (retry)
        call.NoEntry();
    AvStopPlay(wnd);
    PaneState pane;
    pane.chn = chn;
    pane.name = ch.strName;
    pane.autoStream = stream == 255;
    const int streams = qMax(1, ch.nStreamCount);
    // A stream the channel does not have falls back to its last one: stream 2 on a channel with
    // two streams gives min(2, 1) = 1.
    pane.stream = stream == 255 ? AutoStream(ch) : qMin(stream, streams - 1);
    pane.playType = VIDEO_PLAY_LIVE_REQUESTED;
    pane.chnCapability = ch.uCapability;
    pane.ptz = ch.nPtz;
    pane.talk = ch.lTalkChn;
    const long long w = reinterpret_cast<long long>(wnd);
    // No player is started for an offline channel or without right bit 0x1, yet the state is
    // stored, so the window still counts as asking for the channel. A channel that is offline and
    // also lacks the right is reported as offline.
    if (!Online(ch.nStatus) || !(ch.uRights & 0x1)) {
        SetPane(wnd, pane);
        d->notifier.PostEvent(SvcEvent::Panes::kGroup, CEventBean(SvcEvent::Panes::kStatus, w, 0, 0));
        const int refused = Online(ch.nStatus) ? kNoLiveRight : MediaPlayer::kOffline;
        d->notifier.PostEvent(SvcEvent::Panes::kGroup, CEventBean(SvcEvent::Panes::kError, w, refused, 0));
        // The window hears the refusal as an event; the entry records it.
        call.LogAs(refused);
        return call.Done(SVC_OK);
    }
    // Set for a first try alone: its failure before the first picture then gets an entry. A retry
    // leaves it empty, and LogStartOutcome passes over it.
    if (!retry)
        pane.startLog = "AvPlayLive";
    {
        QMutexLocker lock(&d->sessionMutex);
        pane.startUser = d->user.strName;
    }
    StartPlayer(wnd, pane, SyntheticConfig(d, ch, pane.stream), MediaEngine::kLive, chn);
    return call.Done(SVC_OK);
}

int CServiceManager::AvRealPlayChangeStream(N_HWND wnd, int stream)
{
    SimCallScope call(d, "AvRealPlayChangeStream", Wnd(wnd) + " stream=" + std::to_string(stream));
    if (call.Forced())
        return call.Result();
    // The comparison relies on the order of the play types: those above VIDEO_PLAY_LIVE are
    // recordings and files, which have no live stream to change.
    PaneState pane;
    if (!Pane(wnd, &pane) || pane.playType > VIDEO_PLAY_LIVE)
        return call.Done(SVC_ERR_NOT_FOUND);
    // A re-choice that keeps an automatic window on its stream leaves its video running.
    CChannelBean ch;
    // A negative stream asks for the automatic choice again. If a channel's stream count falls
    // from 2 to 1, AutoStream gives 0 while the pane plays 1, so the window is restarted; with an
    // unchanged count nothing happens.
    if (stream < 0 && pane.autoStream && pane.player && Engine().Player(wnd) && GetChnInfo(pane.chn, ch) == SVC_OK
        && AutoStream(ch) == pane.stream)
        return call.Done(SVC_OK);
    return call.Done(AvPlayLive(pane.chn, wnd, stream < 0 ? 255 : stream));
}

int CServiceManager::AvStopPlay(N_HWND wnd)
{
    SimCallScope call(d, "AvStopPlay", Wnd(wnd));
    // Before the forced result and before the stop, while the pane still tells its channel and
    // variant.
    LogPane(call, wnd, true, d);
    if (call.Forced())
        return call.Result();
    SimForgetOsdAreas(wnd);
    // For a window without state the engine is still told to stop, which covers a player left
    // without one, but no status event is raised. The call succeeds, so stopping twice is allowed.
    if (!Pane(wnd)) {
        Engine().Stop(wnd);
        SimViewStopped(wnd);
        return call.Done(SVC_OK);
    }
    // Recordings end while the player still exists; after Engine().Stop it could no longer be
    // found and their events would not be raised.
    FinishRecording(d, wnd, 0);
    FinishRecording(d, wnd, 1);
    Engine().Stop(wnd);
    ForgetPane(wnd);
    SimViewStopped(wnd);
    d->notifier.PostEvent(
        SvcEvent::Panes::kGroup, CEventBean(SvcEvent::Panes::kStatus, reinterpret_cast<long long>(wnd), 0, 0));
    return call.Done(SVC_OK);
}

int CServiceManager::AvPlayGetStatus(N_HWND wnd, CPlayStatusBean& status)
{
    SimCallScope call(d, "AvPlayGetStatus", Wnd(wnd));
    if (call.Forced())
        return call.Result();
    CPlayStatusBean s;
    PaneState pane;
    // A window that plays nothing is no error: it gets the default values, plus the display ratio
    // and view status filled in below, which do not depend on a play.
    if (Pane(wnd, &pane)) {
        auto player = Engine().Player(wnd);
        auto box = Engine().Box(wnd);
        // With a player the engine knows the present type, which moves on from the requested one.
        // Without a player the stored type is the only source and keeps a refused request visible.
        s.nPlayType = pane.player ? Engine().PlayType(wnd) : pane.playType;
        s.lChnId = pane.chn;
        s.nStream = pane.stream;
        s.nAutoStream = pane.autoStream;
        s.nSpeed = pane.speedCode;
        if (player) {
            // Counts as playing once at least one picture has been decoded; a started player that
            // is still connecting does not.
            s.nPlaying = s.nPlayType != VIDEO_PLAY_NONE && box && box->decoded > 0;
            s.nPaused = player->Paused();
            s.nLocalRec = player->Recording(0);
            s.nCentralRec = player->Recording(1);
        }
    }
    s.nDisplayRatio = Engine().KeepAspect(wnd) ? 1 : 0;
    SimFillViewStatus(wnd, s);
    // The bean is built aside and copied at the end, so no field left over from the caller's last
    // use shows through.
    status = s;
    return call.Done(SVC_OK);
}

int CServiceManager::AvPlayGetCapability(N_HWND wnd, unsigned int& bits)
{
    SimCallScope call(d, "AvPlayGetCapability", Wnd(wnd));
    if (call.Forced())
        return call.Result();
    PaneState pane;
    if (!Pane(wnd, &pane)) {
        bits = 0;
        return call.Done(SVC_OK);
    }
    // Same choice of source as in AvPlayGetStatus, so the abilities fit the type reported there.
    const int type = pane.player ? Engine().PlayType(wnd) : pane.playType;
    const bool live = type == VIDEO_PLAY_LIVE || type == VIDEO_PLAY_LIVE_REQUESTED;
    unsigned int b = PANE_CAP_DIGITAL_ZOOM | PANE_CAP_SNAPSHOT | PANE_CAP_AUDIO;
    if (live)
        b |= PANE_CAP_LOCAL_RECORD | PANE_CAP_CENTRAL_RECORD | PANE_CAP_VIDEO_SETTINGS;
    if (pane.ptz)
        b |= PANE_CAP_PTZ;
    // Relies on the order of the play types: recordings and all types after them can be clipped.
    if (type >= VIDEO_PLAY_RECORD)
        b |= PANE_CAP_CLIP;
    if (pane.talk > 0)
        b |= PANE_CAP_TALK;
    if (SimIsFisheye(pane.chn))
        b |= PANE_CAP_FISHEYE;
    if (pane.chnCapability & 0x2)
        b |= PANE_CAP_INSTANT_PLAYBACK;
    bits = b;
    return call.Done(SVC_OK);
}

int CServiceManager::AvSetRenderScale(N_HWND wnd, int mode)
{
    SimCallScope call(d, "AvSetRenderScale", Wnd(wnd) + " mode=" + std::to_string(mode));
    if (call.Forced())
        return call.Result();
    if (!wnd || (mode != 0 && mode != 1))
        return call.Done(SVC_ERR_INVALID_PARAM);
    // Kept per window across its plays; the renderer follows at once.
    Engine().SetKeepAspect(wnd, mode == 1);
    return call.Done(SVC_OK);
}

int CServiceManager::AvSnapshot(N_HWND wnd, bool manual, std::string& file)
{
    SimCallScope call(d, "AvSnapshot", Wnd(wnd) + " manual=" + std::to_string(manual));
    LogPane(call, wnd, false);
    if (call.Forced())
        return call.Result();
    PaneState pane;
    auto player = Engine().Player(wnd);
    // The window needs a state for the name and a player for the picture, so a refused live
    // request gives SVC_ERR_NOT_FOUND.
    if (!Pane(wnd, &pane) || !player)
        return call.Done(SVC_ERR_NOT_FOUND);
    if (const int refused = call.Denied(pane.chn))
        return call.Done(refused);
    CSnapshotParam param;
    GetSysConfig(2, &param);
    QString folder = QString::fromUtf8(param.strPicPath.c_str());
    if (folder.isEmpty())
        folder = d->Root() + QStringLiteral("/snapshot/");
    const QString name = SimFileSafe(QString::fromStdString(pane.name));
    // A manual capture waits for the operator in "<channel>/manual" under the folder, so
    // the folder two levels above the picture names its channel.
    if (manual)
        folder = QDir(folder).filePath(name.isEmpty() ? QStringLiteral("snapshot") : name) + QStringLiteral("/manual/");
    if (!SimFiles::MakePrivateDir(folder))
        return call.Done(SVC_ERR_IO);
    // Format 0 is BMP and all other values are JPG; the suffix and the format given to the player
    // follow the same flag, so they cannot differ.
    const bool bmp = param.nPicFormat == 0;
    const QString path = QDir(folder).filePath(
        QStringLiteral("%1_%2.%3").arg(name, Stamp(d), bmp ? QStringLiteral("bmp") : QStringLiteral("jpg")));
    const int rc = player->Snapshot(path, bmp ? "BMP" : "JPG");
    // file is written on success alone and in the file system's encoding, so the caller can open
    // it with plain file functions.
    if (rc == SVC_OK)
        file = QFile::encodeName(path).toStdString();
    return call.Done(rc);
}

int CServiceManager::AvStartRecord(N_HWND wnd)
{
    SimCallScope call(d, "AvStartRecord", Wnd(wnd));
    LogPane(call, wnd, false);
    if (call.Forced())
        return call.Result();
    PaneState pane;
    // The right is checked for the pane's channel, so a window without a pane skips it;
    // StartRecording then answers SVC_ERR_NOT_FOUND.
    if (Pane(wnd, &pane))
        if (const int refused = call.Denied(pane.chn))
            return call.Done(refused);
    return call.Done(StartRecording(d, this, wnd, 0));
}

int CServiceManager::AvStopRecord(N_HWND wnd)
{
    SimCallScope call(d, "AvStopRecord", Wnd(wnd));
    LogPane(call, wnd, false);
    if (call.Forced())
        return call.Result();
    return call.Done(FinishRecording(d, wnd, 0));
}

int CServiceManager::AvStartManualRec(N_HWND wnd)
{
    SimCallScope call(d, "AvStartManualRec", Wnd(wnd));
    LogPane(call, wnd, false);
    if (call.Forced())
        return call.Result();
    PaneState pane;
    if (Pane(wnd, &pane))
        if (const int refused = call.Denied(pane.chn))
            return call.Done(refused);
    return call.Done(StartRecording(d, this, wnd, 1));
}

int CServiceManager::AvStopManualRec(N_HWND wnd)
{
    SimCallScope call(d, "AvStopManualRec", Wnd(wnd));
    LogPane(call, wnd, false);
    if (call.Forced())
        return call.Result();
    PaneState pane;
    // Refused before the recording is touched, so it goes on running when the right is missing.
    if (Pane(wnd, &pane))
        if (const int refused = call.Denied(pane.chn))
            return call.Done(refused);
    return call.Done(FinishRecording(d, wnd, 1));
}

int CServiceManager::AvFilePlay(N_HWND wnd, const char* localPath)
{
    SimCallScope call(d, "AvFilePlay", Wnd(wnd) + " " + (localPath ? localPath : ""));
    // The log entry gets the bare file name, while the call's arguments hold the whole path. A
    // null path is caught here because this runs before the parameter check.
    call.Log().p1 = localPath ? QFileInfo(QFile::decodeName(localPath)).fileName().toStdString() : std::string();
    if (call.Forced())
        return call.Result();
    if (!wnd || !localPath || !*localPath)
        return call.Done(SVC_ERR_INVALID_PARAM);
    const QString path = QFile::decodeName(localPath);
    if (!QFileInfo(path).isFile())
        return call.Done(SVC_ERR_NOT_FOUND);
    // The file is opened here, as a player does before it answers: an unreadable file
    // fails, and its length is known at once.
    double length = -1;
    {
        // Never set: the source takes an address of a stop flag, and this short probe is not
        // interrupted from outside. The block closes the probe before the player opens the same
        // file.
        const std::atomic<bool> stop{false};
        MediaSource probe(&stop);
        MediaSource::Options options;
        if (probe.Open(path, options) < 0)
            return call.Done(SVC_ERR_FAILED);
        length = probe.Duration();
    }
    EnsureEventSink(d);
    // Comes after the probe, so a file that is missing or cannot be opened leaves the window's
    // present play running.
    AvStopPlay(wnd);
    PaneState pane;
    pane.fileLength = length;
    pane.name = QFileInfo(path).completeBaseName().toStdString();
    pane.playType = VIDEO_PLAY_SPEED_OR_FILE;
    pane.source = RECORD_SRC_LOCAL;
    MediaPlayConfig c;
    c.url = path;
    // A local file that has ended or failed is not opened again, unlike a channel, whose
    // configuration keeps the default here.
    c.reopen = false;
    c.connectTimeoutMs = c.readTimeoutMs = 5000;
    StartPlayer(wnd, pane, c, MediaEngine::kFile);
    return call.Done(SVC_OK);
}

int CServiceManager::AvGetFileTime(N_HWND wnd, int& seconds)
{
    SimCallScope call(d, "AvGetFileTime", Wnd(wnd));
    if (call.Forced())
        return call.Result();
    PaneState pane;
    auto player = Engine().Player(wnd);
    if (!player && !Pane(wnd, &pane))
        return call.Done(SVC_ERR_NOT_FOUND);
    // The player's own length comes first; the one found by the probe in AvFilePlay bridges the
    // time until the player knows it. Negative means unknown, so a live channel ends in
    // SVC_ERR_FAILED.
    double length = player ? player->LengthSeconds() : -1;
    if (length < 0 && Pane(wnd, &pane))
        length = pane.fileLength;
    if (length < 0)
        return call.Done(SVC_ERR_FAILED);
    // Rounded up so that the last part of a second counts, less a millisecond against rounding
    // noise: 10.0004 gives 10, and 10.2 gives 11.
    seconds = int(std::ceil(length - 0.001));
    return call.Done(SVC_OK);
}

int CServiceManager::AvVideoGetStatistics(N_HWND wnd, CStreamStatBean& stat)
{
    SimCallScope call(d, "AvVideoGetStatistics", Wnd(wnd));
    if (call.Forced())
        return call.Result();
    // Pinned figures win even for a window without a player, so they are asked first.
    if (SimPinnedStatistics(wnd, stat))
        return call.Done(SVC_OK);
    auto player = Engine().Player(wnd);
    if (!player)
        return call.Done(SVC_ERR_NOT_FOUND);
    const MediaPlayer::Stats s = player->Statistics();
    stat.nFrameRate = s.frameRate;
    stat.nBitRate = s.bitRate;
    stat.nLossRate = s.loss;
    // Works on the bean once it is filled, so it has to follow the assignments above.
    SimApplyLossReset(wnd, player, stat);
    return call.Done(SVC_OK);
}

int CServiceManager::AvVideoGetPictureSize(N_HWND wnd, int& width, int& height)
{
    SimCallScope call(d, "AvVideoGetPictureSize", Wnd(wnd));
    if (call.Forced())
        return call.Result();
    if (SimPinnedPictureSize(wnd, width, height))
        return call.Done(SVC_OK);
    auto player = Engine().Player(wnd);
    if (!player)
        return call.Done(SVC_ERR_NOT_FOUND);
    const MediaPlayer::Stats s = player->Statistics();
    // The size is unknown until the player has seen the video. width and height then keep the
    // caller's values, so they must not be read after a failure.
    if (s.width <= 0)
        return call.Done(SVC_ERR_FAILED);
    width = s.width;
    height = s.height;
    return call.Done(SVC_OK);
}

int CServiceManager::AvVideoGetEncodeType(N_HWND wnd, int& encode)
{
    SimCallScope call(d, "AvVideoGetEncodeType", Wnd(wnd));
    if (call.Forced())
        return call.Result();
    auto player = Engine().Player(wnd);
    if (!player)
        return call.Done(SVC_ERR_NOT_FOUND);
    const int e = player->Statistics().encode;
    if (e < 0)
        return call.Done(SVC_ERR_FAILED);
    encode = e;
    return call.Done(SVC_OK);
}

// Frames queued by the test control (ops_ptzinput.cpp).
bool SimTakeQueuedVideoData(N_HWND wnd, CVideoData& data);

int CServiceManager::AvGetVideoData(N_HWND wnd, CVideoData& data)
{
    SimCallScope call(d, "AvGetVideoData", Wnd(wnd));
    if (call.Forced())
        return call.Result();
    // A queued frame is handed out first, and for a window without a player too.
    if (SimTakeQueuedVideoData(wnd, data))
        return call.Done(SVC_OK);
    auto player = Engine().Player(wnd);
    auto box = Engine().Box(wnd);
    if (!player || !box)
        return call.Done(SVC_ERR_NOT_FOUND);
    QByteArray yuv;
    int w = 0, h = 0;
    if (!player->VideoData(yuv, w, h))
        return call.Done(SVC_ERR_FAILED);
    const qint64 decoded = box->decoded;
    int fresh = 1;
    // Compares the count of decoded pictures with that of the last call: the first call finds -1
    // and is fresh, and a second call before the next picture gives 0. The value is read and
    // replaced under one lock, so two callers cannot both take the same picture as new.
    EditPane(wnd, [&](PaneState& p) {
        fresh = p.lastDecoded != decoded;
        p.lastDecoded = decoded;
    });
    // The three planes lie one after another, with chroma halved in both directions. For 640 by
    // 480 that is 307200 bytes of Y, then 76800 of U and 76800 of V.
    const int ySize = w * h;
    const int cSize = (w / 2) * (h / 2);
    data.nNewFrame = fresh;
    data.nWidth = w;
    data.nHeight = h;
    data.baY.assign(yuv.constData(), size_t(ySize));
    data.baU.assign(yuv.constData() + ySize, size_t(cSize));
    data.baV.assign(yuv.constData() + ySize + cSize, size_t(cSize));
    return call.Done(SVC_OK);
}

int CServiceManager::AvRecordPlay(N_HWND wnd, CVideoRecordParam& param)
{
    SimCallScope call(d, "AvRecordPlay", Wnd(wnd) + " " + Chn(param.lChnId) + " time=" + std::to_string(param.nPlayTime)
                                             + " source=" + std::to_string(param.nSource) + " records="
                                             + std::to_string(param.lstRecord.size()) + " smart="
                                             + std::to_string(param.nSmart));
    call.Log().channel = param.lChnId;
    // Without a play time (negative) the entry starts at the beginning of the day. The same two
    // values are copied into the pane below for an entry of a later failure.
    call.Log().begin = param.nPlayTime >= 0 ? param.nPlayTime : param.nDayBegin;
    call.Log().end = param.nDayEnd;
    if (call.Forced())
        return call.Result();
    if (!wnd)
        return call.Done(SVC_ERR_INVALID_PARAM);
    CChannelBean ch;
    if (GetChnInfo(param.lChnId, ch) != SVC_OK || ch.nNumber == 0)
        return call.Done(SVC_ERR_NOT_FOUND);
    if (!(ch.uRights & 0x2))
        return call.Done(kNoLiveRight);
    EnsureEventSink(d);
    AvStopPlay(wnd);
    MediaPlayConfig c = SyntheticConfig(d, ch, ch.nStreamCount > 1 ? 1 : 0);
    const int now = d->clock.Now();
    for (const CRecordBean& r : param.lstRecord) {
        // A recording still being written may carry an end in the future, so it is cut at the
        // present: with now at 150, a span of 100 to 200 becomes 100 to 150. One that begins at or
        // after now is left out.
        const N_TIME_T end = qMin(r.nEnd, N_TIME_T(now));
        if (end > r.nBegin)
            c.segments.emplace_back(qint64(r.nBegin) * 1000, qint64(end) * 1000);
    }
    // Sorted before use, as the default play time below is the begin of the first segment.
    std::sort(c.segments.begin(), c.segments.end());
    // The play time is settled in this order: the caller's, the begin of the first listed segment,
    // the begin of the day. If all are negative, there is nothing to go by and the call is
    // refused.
    N_TIME_T play = param.nPlayTime;
    if (play < 0)
        play = !c.segments.empty() ? N_TIME_T(c.segments.front().first / 1000) : param.nDayBegin;
    if (play < 0)
        return call.Done(SVC_ERR_INVALID_PARAM);
    N_TIME_T day = param.nDayBegin;
    // Midnight in local time of the day that holds the play time.
    if (day < 0)
        day = N_TIME_T(QDateTime::fromSecsSinceEpoch(play).date().startOfDay().toSecsSinceEpoch());
    // Also reached when the list held nothing but spans that begin in the future. An end of day
    // that is missing or not after its begin is replaced by begin plus 86400 seconds.
    if (c.segments.empty()) {
        // No list given: the store's recordings of that day.
        const N_TIME_T dayEnd = param.nDayEnd > day ? param.nDayEnd : day + 86400;
        if (!SimEnsureRecordings(d->store, now))
            return call.Done(SVC_ERR_FAILED);
        const int source = param.nSource > 0 ? param.nSource : RECORD_SRC_CENTER;
        // Smart playback plays the day's smart segments.
        if (param.nSmart == 1) {
            for (const SimSegment& s : SimSegments(d->store, now, ch.lId, source, RECORD_TYPE_SMART, day, dayEnd))
                c.segments.emplace_back(qint64(s.begin) * 1000, qint64(s.end) * 1000);
        }
        // Smart playback on a day without smart segments falls back to all recorded spans, and so
        // does ordinary playback.
        if (c.segments.empty()) {
            for (const auto& s : SimRecordedSpans(d->store, now, ch.lId, source, day, dayEnd))
                c.segments.emplace_back(qint64(s.first) * 1000, qint64(s.second) * 1000);
        }
        if (c.segments.empty())
            return call.Done(SVC_ERR_NOT_FOUND);
    }
    // Past the last recorded second there is nothing to play.
    if (!c.segments.empty() && qint64(play) * 1000 > MediaPlayer::LastRecordedMs(c.segments))
        return call.Done(SVC_ERR_NOT_FOUND);
    // Both are absolute times in milliseconds; the segments above use the same unit.
    c.baseMs = qint64(day) * 1000;
    c.startMs = qint64(play) * 1000;
    PaneState pane;
    pane.chn = ch.lId;
    pane.name = ch.strName;
    pane.stream = ch.nStreamCount > 1 ? 1 : 0;
    pane.playType = VIDEO_PLAY_RECORD_INSTANT;
    pane.source = param.nSource;
    pane.startMs = c.startMs;
    pane.chnCapability = ch.uCapability;
    pane.ptz = ch.nPtz;
    // A playback that fails before its first picture is logged under this name, with the span
    // asked for. There is no retry case as in AvPlayLive.
    pane.startLog = "AvRecordPlay";
    pane.logBegin = call.Log().begin;
    pane.logEnd = call.Log().end;
    {
        QMutexLocker lock(&d->sessionMutex);
        pane.startUser = d->user.strName;
    }
    StartPlayer(wnd, pane, c, MediaEngine::kRecord, ch.lId);
    return call.Done(SVC_OK);
}

int CServiceManager::AvSpeedPlay(N_HWND wnd, int speed)
{
    SimCallScope call(d, "AvSpeedPlay", Wnd(wnd) + " speed=" + std::to_string(speed));
    if (call.Forced())
        return call.Result();
    const double m = CCommonUtil::GetPlaybackSpeedMagnification(speed);
    auto player = Engine().Player(wnd);
    if (!player)
        return call.Done(SVC_ERR_NOT_FOUND);
    // A factor of 0 stands for a speed code without a magnification. As the player is asked for
    // first, a bad code on an empty window gives SVC_ERR_NOT_FOUND.
    if (m == 0)
        return call.Done(SVC_ERR_INVALID_PARAM);
    player->SetSpeed(m);
    // The player takes the factor and the pane keeps the code. The status event follows both, so a
    // listener reading the status finds the new speed.
    EditPane(wnd, [speed](PaneState& p) { p.speedCode = speed; });
    d->notifier.PostEvent(
        SvcEvent::Panes::kGroup, CEventBean(SvcEvent::Panes::kStatus, reinterpret_cast<long long>(wnd), 0, 0));
    return call.Done(SVC_OK);
}

int CServiceManager::AvGetPlaySpeed(N_HWND wnd, int& speed)
{
    SimCallScope call(d, "AvGetPlaySpeed", Wnd(wnd));
    if (call.Forced())
        return call.Result();
    PaneState pane;
    if (!Pane(wnd, &pane))
        return call.Done(SVC_ERR_NOT_FOUND);
    speed = pane.speedCode;
    return call.Done(SVC_OK);
}

int CServiceManager::AvPausePlay(N_HWND wnd, int pause)
{
    SimCallScope call(d, "AvPausePlay", Wnd(wnd) + " pause=" + std::to_string(pause));
    if (call.Forced())
        return call.Result();
    auto player = Engine().Player(wnd);
    if (!player)
        return call.Done(SVC_ERR_NOT_FOUND);
    player->SetPaused(pause != 0);
    d->notifier.PostEvent(
        SvcEvent::Panes::kGroup, CEventBean(SvcEvent::Panes::kStatus, reinterpret_cast<long long>(wnd), 0, 0));
    return call.Done(SVC_OK);
}

int CServiceManager::AvSetPlayTime(N_HWND wnd, N_TIME_T time)
{
    SimCallScope call(d, "AvSetPlayTime", Wnd(wnd) + " time=" + std::to_string(time));
    if (call.Forced())
        return call.Result();
    auto player = Engine().Player(wnd);
    if (!player)
        return call.Done(SVC_ERR_NOT_FOUND);
    if (time < 0)
        return call.Done(SVC_ERR_INVALID_PARAM);
    // A negative value means the player sets no limit, so every time from 0 on is passed to it.
    // With a limit of 90500 ms, second 90 is accepted and 91 refused.
    const qint64 last = player->LastRecordedMs();
    if (last >= 0 && qint64(time) * 1000 > last)
        return call.Done(SVC_ERR_NOT_FOUND);
    player->SeekTime(qint64(time) * 1000);
    // Keeps the new time as the fallback of AvGetPlayTime; otherwise the old start would be
    // reported until the player has a time again.
    EditPane(wnd, [time](PaneState& p) { p.startMs = qint64(time) * 1000; });
    return call.Done(SVC_OK);
}

int CServiceManager::AvGetPlayTime(N_HWND wnd, N_TIME_T& time)
{
    SimCallScope call(d, "AvGetPlayTime", Wnd(wnd));
    if (call.Forced())
        return call.Result();
    PaneState pane;
    auto player = Engine().Player(wnd);
    if (!player || !Pane(wnd, &pane) || Engine().PlayType(wnd) == MediaEngine::kNone)
        return call.Done(SVC_ERR_FAILED);
    const qint64 ms = player->PlayTimeMs();
    if (ms < 0 && pane.startMs < 0)
        return call.Done(SVC_ERR_FAILED);
    // Cut down to whole seconds: 12999 ms gives 12.
    time = N_TIME_T((ms >= 0 ? ms : pane.startMs) / 1000);
    return call.Done(SVC_OK);
}

int CServiceManager::AvGetPlaySrc(N_HWND wnd, int& source)
{
    SimCallScope call(d, "AvGetPlaySrc", Wnd(wnd));
    if (call.Forced())
        return call.Result();
    PaneState pane;
    if (!Pane(wnd, &pane))
        return call.Done(SVC_ERR_NOT_FOUND);
    source = pane.source;
    return call.Done(SVC_OK);
}

int CServiceManager::AvStepBack(N_HWND wnd)
{
    SimCallScope call(d, "AvStepBack", Wnd(wnd));
    if (call.Forced())
        return call.Result();
    auto player = Engine().Player(wnd);
    if (!player)
        return call.Done(SVC_ERR_NOT_FOUND);
    // The sign is the direction, one picture back; AvStepForward is its counterpart with 1.
    player->Step(-1);
    return call.Done(SVC_OK);
}

int CServiceManager::AvStepForward(N_HWND wnd)
{
    SimCallScope call(d, "AvStepForward", Wnd(wnd));
    if (call.Forced())
        return call.Result();
    auto player = Engine().Player(wnd);
    if (!player)
        return call.Done(SVC_ERR_NOT_FOUND);
    player->Step(1);
    return call.Done(SVC_OK);
}

// ---------------------------------------------------------------- test control

void SimControl::SetChannelMedia(long long channel, const QString& address)
{
    Engine().SetChannelAddress(channel, address);
}

void SimControl::SetMediaStreamSize(int stream, int width, int height)
{
    Engine().SetStreamSize(stream, width, height);
}

void SimControl::SetMediaClipSeconds(int seconds) { Engine().SetClipSeconds(seconds); }

void SimChannelStatusChanged(CServiceManagerPrivate* d, long long channel, int status)
{
    // Going offline alone is handled; a channel that comes back starts nothing here.
    if (Online(status))
        return;
    std::vector<N_HWND> playing;
    {
        std::lock_guard<std::mutex> lock(g_panesMutex);
        for (const auto& entry : g_panes) {
            const int type = entry.second.playType;
            // Recordings of the channel play on, since they do not need the camera. Live requests
            // refused earlier match too, so their windows hear the events as well.
            if (entry.second.chn == channel && (type == VIDEO_PLAY_LIVE_REQUESTED || type == VIDEO_PLAY_LIVE))
                playing.push_back(entry.first);
        }
    }
    // Done after the lock is released, as EditPane takes the same mutex.
    for (N_HWND wnd : playing) {
        Engine().Stop(wnd);
        // The window goes on asking for the channel, so a later AvPlayLive for it counts as a
        // retry.
        EditPane(wnd, [](PaneState& p) {
            p.player = false;
            p.playType = VIDEO_PLAY_LIVE_REQUESTED;
        });
        const long long w = reinterpret_cast<long long>(wnd);
        d->notifier.PostEvent(SvcEvent::Panes::kGroup, CEventBean(SvcEvent::Panes::kStatus, w, 0, 0));
        d->notifier.PostEvent(
            SvcEvent::Panes::kGroup, CEventBean(SvcEvent::Panes::kError, w, MediaPlayer::kOffline, 0));
    }
}

void SimClearRenderModes()
{
    Engine().ClearKeepAspect();
    Engine().ClearDataOnly();
}

long long SimControl::RenderedFrames(void* window)
{
    auto box = Engine().Box(window);
    return box ? box->shown.load() : 0;
}

std::function<long long()> SimControl::FrameCounter(void* window)
{
    auto box = Engine().Box(window);
    if (!box)
        return [] { return 0LL; };
    // The counter keeps the box found now and does not ask the engine again, so it can be polled
    // cheaply. Decoded and shown pictures are added up: any change means progress, but the sum is
    // not a number of frames.
    return [box] { return static_cast<long long>(box->decoded.load() + box->shown.load()); };
}

int CServiceManager::AvOnReportEvent(N_HWND wnd, CEventBean* event)
{
    // The event is not kept or acted on; a null one shows as type -1 in the arguments.
    return Answer(d, "AvOnReportEvent", Wnd(wnd) + " type=" + std::to_string(event ? event->nType : -1), SVC_OK);
}

int CServiceManager::AvPlayTransByTime(N_HWND wnd, CHN_ID chn, N_TIME_T begin, N_TIME_T end, int source, long long session)
{
    // Starts nothing: unless a result is forced, the caller is told SVC_ERR_FAILED, with its
    // arguments in the call's record.
    return Answer(d, "AvPlayTransByTime", Wnd(wnd) + " " + Chn(chn) + " " + std::to_string(begin) + "-" + std::to_string(end) + " source=" + std::to_string(source) + " session=" + std::to_string(session), SVC_ERR_FAILED);
}
