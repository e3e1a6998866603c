#pragma once
// The players of every window, keyed by the window's native handle. Any thread may
// start and stop; pictures reach the windows on the GUI thread only, through a
// dispatcher object living there. A window destroyed while playing stops its player.
//
// Events raised (group 13): 62 (play status changed: playing once the first picture
// is shown, finished, stopped), 63 (error: w2 = 2020 offline, 5003 stream lost);
// group 14: 67 with the file's path (std::string payload) and w2 = error code when a
// local recording stopped on a write error.

#include <QRect>
#include <QSize>
#include <QString>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "media_player.h"

class QPainter;

class QObject;
class MediaSurface;

class MediaEngine
{
public:
    using EventSink = std::function<void(int group, int type, long long w1, long long w2,
                                         std::shared_ptr<std::string> path)>;

    static MediaEngine& Instance();
    ~MediaEngine();

    void SetEventSink(EventSink sink);
    // What live pictures of a channel show over the video (e.g. a PTZ head's state);
    // called on the GUI thread at every paint.
    using Overlay = std::function<void(long long channel, QPainter& painter, const QRect& area)>;
    static void SetOverlay(Overlay overlay);

    // Play types as the player status reports them.
    enum { kNone = 0, kLiveRequested = 1, kLive = 2, kRecord = 4, kFile = 5 };

    // Starts playing into the window (an earlier player of it is stopped first).
    void Start(void* window, const MediaPlayConfig& config, int playType, long long channel = -1);
    // false for a window that does not play.
    bool Stop(void* window);
    void StopAll();

    std::shared_ptr<MediaPlayer> Player(void* window) const;
    int PlayType(void* window) const;
    long long Channel(void* window) const;
    std::shared_ptr<MediaFrameBox> Box(void* window) const;
    int Count() const;

    // Render mode of a window, kept across its plays: true scale (the picture keeps its
    // aspect ratio, with bars), false stretch (the picture fills the window; the default).
    void SetKeepAspect(void* window, bool keep);
    bool KeepAspect(void* window) const;
    void ClearKeepAspect();
    // Data-only windows, kept across their plays: the player decodes and keeps the
    // latest picture (MediaPlayer::VideoData) and nothing is drawn into the window,
    // which paints the frames itself. Switching it while the window plays removes or
    // adds its picture at once. A destroyed data-only window still stops its player.
    void SetDataOnly(void* window, bool on);
    bool DataOnly(void* window) const;
    void ClearDataOnly();

    // Channel sources set by tests or the site: an address in place of the synthetic clip.
    void SetChannelAddress(long long channel, const QString& address);
    QString ChannelAddress(long long channel) const;
    // Picture size of a stream of the synthetic cameras (0 main, 1 sub, 2 third). A size
    // set here (tests: small clips) wins over the channels' encodings; 0 by 0 forgets it.
    void SetStreamSize(int stream, int width, int height);
    QSize StreamSize(int stream) const;
    bool StreamSizeSet(int stream) const;
    // Length of the synthetic clips in seconds (2 by default).
    void SetClipSeconds(int seconds);
    int ClipSeconds() const;
    // Encodes the clips in the background, in order and below the players' priority, so
    // that they are ready when windows first play them. A later call replaces the list;
    // StopPreparing ends the work and waits for it.
    void PrepareClips(const QString& folder, const std::vector<MediaClipFormat>& formats);
    void StopPreparing();

private:
    struct Entry;
    MediaEngine();
    void Raise(int group, int type, long long w1, long long w2 = 0, std::shared_ptr<std::string> path = nullptr);
    void OnNote(const std::shared_ptr<Entry>& entry, MediaPlayer::Note note, int code, const QString& text);
    void Post(std::function<void()> job);
    void AttachSurface(const std::shared_ptr<Entry>& entry);   // GUI thread
    void DetachSurface(const std::shared_ptr<Entry>& entry);   // GUI thread
    void WatchWindow(const std::shared_ptr<Entry>& entry);     // GUI thread

    mutable std::mutex m_mutex;
    std::map<void*, std::shared_ptr<Entry>> m_entries;
    std::map<long long, QString> m_addresses;
    std::map<void*, bool> m_keepAspect;
    std::map<void*, bool> m_dataOnly;
    QSize m_sizes[3] = {QSize(1920, 1080), QSize(704, 576), QSize(352, 288)};
    bool m_sizeSet[3] = {false, false, false};
    int m_clipSeconds = 2; // the bar's one crossing: the loop shows no seam
    EventSink m_sink;
    QObject* m_dispatcher = nullptr;

    std::mutex m_prepareMutex; // guards m_preparer
    std::thread m_preparer;
    std::atomic<bool> m_prepareStop{false};
};
