/*
 * Keeps one entry per playing window and lets any thread start or stop it, while widgets are
 * touched on the GUI thread. Start replaces the window's entry, starts a player and posts
 * AttachSurface, which lays a surface over the window or, in data-only mode, just watches for its
 * destruction. The player reports to OnNote, which updates the play type and raises events to the
 * sink. Stop takes the entry out of the map, ends the player and has the surface removed. m_mutex
 * guards the maps and settings and is released before a sink or a player's Start or Stop is
 * called.
 */
#include "media_engine.h"

#include <QApplication>
#include <QMetaObject>
#include <QPointer>
#include <QThread>
#include <QTimer>
#include <QWidget>

#include "media_surface.h"
#include "store/sim_log.h"

namespace {
// How long a shown window waits for its first painted picture before it plays anyway.
constexpr int kPaintWaitMs = 5000;
// Clips are encoded at the players' priority (players wait for them), below the GUI thread.
constexpr int kPrepareNice = 10;
} // namespace

// One playback of one window. Callbacks and most posted jobs hold it weakly, so they do nothing
// once it is gone. The atomic fields are read and written by several threads without m_mutex.
struct MediaEngine::Entry {
    void* window = nullptr;
    long long channel = -1;
    std::atomic<int> playType{0};
    std::shared_ptr<MediaFrameBox> box = std::make_shared<MediaFrameBox>();
    std::shared_ptr<MediaPlayer> player;
    // Tells other threads whether a surface exists, since the surface pointer itself may be read
    // on the GUI thread only.
    std::atomic<bool> hasSurface{false};
    // Set once and never cleared: a new Start makes a new entry, so late jobs of the old one can
    // tell that they are out of date.
    std::atomic<bool> stopped{false};
    std::atomic<bool> dataOnly{false};
    QPointer<MediaSurface> surface;  // GUI thread only
    QMetaObject::Connection watch;   // a data-only window's destruction; GUI thread only
};

namespace {

MediaEngine::Overlay& LiveOverlay()
{
    static MediaEngine::Overlay overlay;
    return overlay;
}

} // namespace

void MediaEngine::SetOverlay(Overlay overlay)
{
    LiveOverlay() = std::move(overlay);
}

MediaEngine& MediaEngine::Instance()
{
    static MediaEngine engine;
    return engine;
}

MediaEngine::MediaEngine() {}

// The dispatcher goes last, because stopping a player may still post a detach to it.
MediaEngine::~MediaEngine()
{
    StopPreparing();
    StopAll();
    delete m_dispatcher;
}

void MediaEngine::SetEventSink(EventSink sink)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_sink = std::move(sink);
}

// The sink is copied under the lock and called without it, so a sink that asks the engine
// something, such as PlayType, does not block on m_mutex.
void MediaEngine::Raise(int group, int type, long long w1, long long w2, std::shared_ptr<std::string> path)
{
    EventSink sink;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        sink = m_sink;
    }
    if (sink)
        sink(group, type, w1, w2, std::move(path));
}

// Queues a job for the GUI thread, even when called from that thread. Without a QApplication the
// job is dropped, and players run with no surface.
void MediaEngine::Post(std::function<void()> job)
{
    QCoreApplication* app = QCoreApplication::instance();
    if (!qobject_cast<QApplication*>(app))
        return;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!m_dispatcher) {
            m_dispatcher = new QObject;
            // An object can only be moved by the thread it lives in, so it is moved right where it
            // is created.
            m_dispatcher->moveToThread(app->thread());
        }
    }
    QMetaObject::invokeMethod(m_dispatcher, std::move(job), Qt::QueuedConnection);
}

void MediaEngine::Start(void* window, const MediaPlayConfig& config, int playType, long long channel)
{
    // Ends the window's former player before the new entry takes its place in the map.
    Stop(window);
    auto entry = std::make_shared<Entry>();
    entry->window = window;
    entry->channel = channel;
    // Live play begins as requested and becomes live when a picture is shown or, with nothing to
    // show it in, decoded.
    entry->playType = playType == kLive ? int(kLiveRequested) : playType;
    std::weak_ptr<Entry> weak = entry;
    entry->player = std::make_shared<MediaPlayer>(
        config, entry->box, [this, weak](MediaPlayer::Note note, int code, const QString& text) {
            if (auto e = weak.lock())
                OnNote(e, note, code, text);
        });
    {
        // The remembered settings are read under the same lock that publishes the entry, so a
        // SetDataOnly on another thread either is seen here or finds the entry.
        std::lock_guard<std::mutex> lock(m_mutex);
        auto keep = m_keepAspect.find(window);
        entry->box->keepAspect = keep != m_keepAspect.end() && keep->second;
        auto dataOnly = m_dataOnly.find(window);
        entry->dataOnly = dataOnly != m_dataOnly.end() && dataOnly->second;
        m_entries[window] = entry;
    }
    Raise(13, 62, reinterpret_cast<long long>(window));
    Post([this, weak] {
        if (auto e = weak.lock())
            AttachSurface(e);
    });
    // Started from the windows' thread, a data-only window is watched at once: deleted
    // before the attach above runs, it would leave its player running.
    if (entry->dataOnly && qobject_cast<QApplication*>(qApp) && QThread::currentThread() == qApp->thread())
        WatchWindow(entry);
    // Started last, so that its first note finds the entry in the map and the opening event
    // already raised.
    entry->player->Start();
}

// Runs on the GUI thread, perhaps after the entry was stopped. If the handle belongs to no widget
// of this process, no surface is made and OnNote announces play from the first decoded picture.
void MediaEngine::AttachSurface(const std::shared_ptr<Entry>& entry)
{
    if (entry->stopped || entry->surface)
        return;
    if (entry->dataOnly) {
        WatchWindow(entry);
        return;
    }
    QWidget* pane = QWidget::find(WId(reinterpret_cast<quintptr>(entry->window)));
    if (!pane)
        return;
    auto* surface = new MediaSurface(pane, entry->box);
    std::weak_ptr<Entry> weak = entry;
    if (entry->channel >= 0 && (entry->playType == kLive || entry->playType == kLiveRequested) && LiveOverlay()) {
        const long long channel = entry->channel;
        surface->overlay = [channel](QPainter& painter, const QRect& area) { LiveOverlay()(channel, painter, area); };
    }
    surface->onShown = [this, weak] {
        auto e = weak.lock();
        if (!e || e->stopped)
            return;
        if (e->playType == kLiveRequested)
            e->playType = int(kLive);
        Raise(13, 62, reinterpret_cast<long long>(e->window));
    };
    surface->onGone = [this, weak] {
        auto e = weak.lock();
        if (!e || e->stopped)
            return;
        // The window went away without a stop.
        e->surface = nullptr;
        e->hasSurface = false;
        // The window may have been started again meanwhile. Only if the map still holds this very
        // entry is the window stopped; otherwise the newer playback would be ended.
        bool mine = false;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            auto it = m_entries.find(e->window);
            mine = it != m_entries.end() && it->second == e;
        }
        if (mine)
            Stop(e->window);
    };
    // A surface attached after the first-frame note gets no request from OnNote, so it is made
    // here as well.
    surface->AnnounceNextPicture();
    entry->surface = surface;
    entry->hasSurface = true;
}

// Does for a data-only window what onGone does for one with a surface. The dispatcher is the
// receiver and must exist, so calls come from a posted job or after Post.
void MediaEngine::WatchWindow(const std::shared_ptr<Entry>& entry)
{
    // Start and the attach it posted may both come here; the second finds the watch set and does
    // not connect again.
    if (entry->stopped || entry->watch)
        return;
    QWidget* window = QWidget::find(WId(reinterpret_cast<quintptr>(entry->window)));
    if (!window)
        return;
    std::weak_ptr<Entry> weak = entry;
    entry->watch = QObject::connect(window, &QObject::destroyed, m_dispatcher, [this, weak] {
        auto e = weak.lock();
        if (!e || e->stopped)
            return;
        e->watch = QMetaObject::Connection();
        bool mine = false;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            auto it = m_entries.find(e->window);
            mine = it != m_entries.end() && it->second == e;
        }
        if (mine)
            Stop(e->window);
    });
}

void MediaEngine::DetachSurface(const std::shared_ptr<Entry>& entry)
{
    if (entry->watch) {
        QObject::disconnect(entry->watch);
        entry->watch = QMetaObject::Connection();
    }
    if (MediaSurface* s = entry->surface) {
        entry->surface = nullptr;
        // Cleared before the delete, so that removing the surface on purpose is not taken for a
        // lost window.
        s->onGone = nullptr;
        QWidget* pane = s->parentWidget();
        delete s;
        // Repaints the area the surface had covered.
        if (pane)
            pane->update();
    }
}

// Notes of a stopped entry are dropped. Play types and events are handled in the calling thread,
// but anything that touches the surface is posted.
void MediaEngine::OnNote(const std::shared_ptr<Entry>& entry, MediaPlayer::Note note, int code, const QString& text)
{
    const long long w = reinterpret_cast<long long>(entry->window);
    if (entry->stopped)
        return;
    switch (note) {
    case MediaPlayer::kFirstFrame:
        if (entry->hasSurface) {
            std::weak_ptr<Entry> weak = entry;
            Post([this, weak, w] {
                auto e = weak.lock();
                if (!e || !e->surface || e->stopped)
                    return;
                if (e->surface->isVisible()) {
                    // Announced with its first painted picture, or after five seconds
                    // when nothing gets painted (the window is covered or has no area).
                    e->surface->AnnounceNextPicture();
                    MediaSurface* surface = e->surface;
                    // With the surface as context, the timer is dropped when the surface is
                    // deleted, so the plain pointer is not used after that.
                    QTimer::singleShot(kPaintWaitMs, surface, [surface] { surface->AnnounceIfPending(); });
                    return;
                }
                // A window that is not shown plays from the first decoded picture too.
                if (e->playType == kLiveRequested)
                    e->playType = int(kLive);
                Raise(13, 62, w);
            });
        } else {
            // Nothing to show it in: playing from the first decoded picture.
            if (entry->playType == kLiveRequested)
                entry->playType = int(kLive);
            Raise(13, 62, w);
        }
        break;
    case MediaPlayer::kFailed:
    case MediaPlayer::kLost:
        // Back to requested, so that a later first picture turns it live again and is announced
        // anew.
        if (entry->playType == kLive)
            entry->playType = int(kLiveRequested);
        Raise(13, 63, w, code);
        break;
    case MediaPlayer::kFinished: {
        // The entry stays in the map with no play type, so Player and Box still answer until Stop
        // is called.
        entry->playType = int(kNone);
        std::weak_ptr<Entry> weak = entry;
        Post([weak] {
            auto e = weak.lock();
            if (e && e->surface && !e->stopped)
                e->surface->ShowIdle();
        });
        Raise(13, 62, w);
        break;
    }
    case MediaPlayer::kRecordFailed:
        // Names no window: the first value is 0, the second the code, and the text travels as the
        // path.
        Raise(14, 67, reinterpret_cast<long long>(nullptr), code, std::make_shared<std::string>(text.toStdString()));
        break;
    }
}

// Returns false when the window has no entry. Erasing under the lock means that of two
// simultaneous calls only one gets the entry.
bool MediaEngine::Stop(void* window)
{
    std::shared_ptr<Entry> entry;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        auto it = m_entries.find(window);
        if (it == m_entries.end())
            return false;
        entry = it->second;
        m_entries.erase(it);
    }
    // Set before the player is stopped, so that notes it sends while ending are ignored.
    entry->stopped = true;
    entry->player->Stop();
    entry->playType = int(kNone);
    QCoreApplication* app = QCoreApplication::instance();
    // On the GUI thread the surface goes at once. From elsewhere the posted job holds the entry
    // strongly, which keeps it alive after leaving the map until its surface is deleted.
    if (app && QThread::currentThread() == app->thread())
        DetachSurface(entry);
    else
        Post([this, entry] { DetachSurface(entry); });
    return true;
}

void MediaEngine::StopAll()
{
    // The handles are copied first, because Stop takes the same lock and changes the map.
    std::vector<void*> windows;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        for (const auto& e : m_entries)
            windows.push_back(e.first);
    }
    for (void* w : windows)
        Stop(w);
}

// The caller shares ownership, so the player object outlives a Stop made meanwhile by another
// thread.
std::shared_ptr<MediaPlayer> MediaEngine::Player(void* window) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_entries.find(window);
    return it == m_entries.end() ? nullptr : it->second->player;
}

int MediaEngine::PlayType(void* window) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_entries.find(window);
    return it == m_entries.end() ? int(kNone) : it->second->playType.load();
}

long long MediaEngine::Channel(void* window) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_entries.find(window);
    return it == m_entries.end() ? -1 : it->second->channel;
}

// Remembered for the window even when nothing plays, for the next Start; a running playback gets
// it at once through its box.
void MediaEngine::SetKeepAspect(void* window, bool keep)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_keepAspect[window] = keep;
    auto it = m_entries.find(window);
    if (it != m_entries.end())
        it->second->box->keepAspect = keep;
}

bool MediaEngine::KeepAspect(void* window) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_keepAspect.find(window);
    return it != m_keepAspect.end() && it->second;
}

void MediaEngine::ClearKeepAspect()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_keepAspect.clear();
    for (auto& entry : m_entries)
        entry.second->box->keepAspect = false;
}

void MediaEngine::SetDataOnly(void* window, bool on)
{
    std::shared_ptr<Entry> entry;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_dataOnly[window] = on;
        auto it = m_entries.find(window);
        if (it == m_entries.end() || it->second->dataOnly == on)
            return;
        entry = it->second;
        entry->dataOnly = on;
    }
    std::weak_ptr<Entry> weak = entry;
    Post([this, weak, on] {
        auto e = weak.lock();
        // If the mode was switched on and off again quickly, the first job finds a different value
        // and leaves the work to the later one.
        if (!e || e->stopped || e->dataOnly != on)
            return;
        if (!on) {
            DetachSurface(e);
            AttachSurface(e);
            return;
        }
        DetachSurface(e);
        // From here a first-frame note takes the path without a surface and is announced straight
        // away.
        e->hasSurface = false;
        WatchWindow(e);
        // A picture that waited to be shown first counts as shown.
        if (e->box->decoded > 0 && e->playType == kLiveRequested) {
            e->playType = int(kLive);
            Raise(13, 62, reinterpret_cast<long long>(e->window));
        }
    });
}

bool MediaEngine::DataOnly(void* window) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_dataOnly.find(window);
    return it != m_dataOnly.end() && it->second;
}

// Forgets the choices for later starts only; entries already playing keep their mode, unlike in
// ClearKeepAspect.
void MediaEngine::ClearDataOnly()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_dataOnly.clear();
}

std::shared_ptr<MediaFrameBox> MediaEngine::Box(void* window) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_entries.find(window);
    return it == m_entries.end() ? nullptr : it->second->box;
}

int MediaEngine::Count() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return int(m_entries.size());
}

void MediaEngine::SetChannelAddress(long long channel, const QString& address)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (address.isEmpty())
        m_addresses.erase(channel);
    else
        m_addresses[channel] = address;
}

QString MediaEngine::ChannelAddress(long long channel) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_addresses.find(channel);
    return it == m_addresses.end() ? QString() : it->second;
}

// 0 by 0 restores the default, a side under 16 changes nothing, and odd sides are rounded down, so
// 705x577 becomes 704x576.
void MediaEngine::SetStreamSize(int stream, int width, int height)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    static const QSize kDefault[3] = {QSize(1920, 1080), QSize(704, 576), QSize(352, 288)};
    if (stream < 0 || stream >= 3)
        return;
    if (width == 0 && height == 0) {
        m_sizes[stream] = kDefault[stream];
        m_sizeSet[stream] = false;
    } else if (width >= 16 && height >= 16) {
        m_sizes[stream] = QSize(width & ~1, height & ~1);
        m_sizeSet[stream] = true;
    }
}

bool MediaEngine::StreamSizeSet(int stream) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Here an index out of range is clamped, so 7 reads stream 2, while SetStreamSize ignores it.
    return m_sizeSet[qBound(0, stream, 2)];
}

QSize MediaEngine::StreamSize(int stream) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_sizes[qBound(0, stream, 2)];
}

void MediaEngine::SetClipSeconds(int seconds)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_clipSeconds = qBound(1, seconds, 60);
}

int MediaEngine::ClipSeconds() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_clipSeconds;
}

// Encodes the clips in a background thread that works on its own copies of folder and formats. A
// run still going is stopped and waited for first.
void MediaEngine::PrepareClips(const QString& folder, const std::vector<MediaClipFormat>& formats)
{
    std::lock_guard<std::mutex> lock(m_prepareMutex);
    m_prepareStop = true;
    if (m_preparer.joinable())
        m_preparer.join();
    // Cleared only after the join, or the old thread could miss the stop and go on.
    m_prepareStop = false;
    // Clips are drawn with the application's fonts: the work ends before the application.
    static std::once_flag once;
    std::call_once(once, [] { qAddPostRoutine([] { MediaEngine::Instance().StopPreparing(); }); });
    m_preparer = std::thread([this, folder, formats] {
        MediaLowerThreadPriority(kPrepareNice);
        for (const MediaClipFormat& format : formats) {
            if (m_prepareStop)
                return;
            QString error;
            // A failed clip is logged and the next one tried; a stop is not logged as a failure.
            if (MediaClip::Ensure(folder, format, &error, &m_prepareStop).isEmpty() && !m_prepareStop)
                SimLog::Internal(2, QStringLiteral("media: synthetic clip: %1").arg(error));
        }
    });
}

// Can be called again after the thread has ended, as the exit routine and the destructor both do.
// The mutex may be held during the join, since the thread's loop does not take it.
void MediaEngine::StopPreparing()
{
    std::lock_guard<std::mutex> lock(m_prepareMutex);
    m_prepareStop = true;
    if (m_preparer.joinable())
        m_preparer.join();
}
