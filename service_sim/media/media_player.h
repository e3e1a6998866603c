#pragma once
// One player per window: a worker thread of its own demuxes, decodes, paces and
// scales to the window's pixel size, and leaves only the newest picture in the
// window's frame box. Nothing here touches a widget; the owner is told through a
// hand-over callback (called on the worker) that a picture waits in the box.

#include <QByteArray>
#include <QImage>
#include <QString>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include <QRectF>

#include "media_clip.h"
#include "media_ffmpeg.h"
#include "media_recorder.h"

// The newest picture of a window, shared by its player and its render surface.
struct MediaFrameBox {
    std::mutex mutex;
    QImage pending;            // scaled picture not shown yet (at most one)
    qint64 pendingTimeMs = 0;  // its play time
    // A picture is pending: the GUI thread polls this instead of being posted to, so the
    // players (below its priority) never hold a lock it waits for.
    std::atomic<bool> ready{false};
    QImage spare;              // a picture buffer given back for reuse
    QImage returned;           // a second one, when spare is taken (freed by the player)
    std::atomic<int> targetWidth{0};   // the surface's size in device pixels; 0 = not shown
    std::atomic<int> targetHeight{0};
    // The size a stretched picture is scaled to for a target: a side of odd length gets one
    // pixel more, which the surface leaves out at the right or the bottom. swscale's fast
    // paths take even sizes only; an odd width took three times as long to scale.
    static int PictureSide(int target) { return target + (target & 1); }
    // Scale mode: the picture keeps its aspect ratio inside the target, with black bars;
    // otherwise (stretch) it fills the target.
    std::atomic<bool> keepAspect{false};
    // Digital zoom: the part of the picture drawn over the whole window, as fractions of
    // the picture (empty: all of it). Guarded by mutex.
    QRectF zoom;
    std::atomic<qint64> decoded{0};
    std::atomic<qint64> dropped{0}; // pictures replaced before the GUI took them, or too late
    std::atomic<qint64> shown{0};

    // Swaps the shown picture for the waiting one (GUI thread): the shown picture's
    // buffer goes back to the player, which frees or reuses it, so the GUI thread never
    // frees a player's memory (that would take the player's heap lock). false when no
    // picture waits, or when the player holds the box (ready stays set and the next
    // poll tries again).
    bool Exchange(QImage& shown, qint64& timeMs);
    // The zoom, unless the player holds the box.
    bool TryZoom(QRectF& zoom);
};

struct MediaPlayConfig {
    QString url;               // a file, rtsp:// or http:// address; empty: the synthetic clip
    MediaClipFormat clip;
    QString clipFolder;
    int lossHundredths = -1;   // loss reported for the source (-1 unknown)
    int connectTimeoutMs = 5000;
    int readTimeoutMs = 5000;
    int retryMaxMs = 4000;     // longest wait between re-opening attempts
    bool reopen = true;        // live: re-open a dropped stream; files end instead
    bool paced = true;         // follow the timestamps (network sources are paced by the sender)
    qint64 baseMs = 0;         // play time of timeline 0 (recordings: the day's start)
    qint64 startMs = -1;       // first play time (-1 from the start)
    std::vector<std::pair<qint64, qint64>> segments;  // recorded spans in play time, ascending
};

class MediaPlayer
{
public:
    enum Note {
        kFirstFrame,     // first decoded picture after (re-)opening
        kFailed,         // could not open (code: offline)
        kLost,           // the stream dropped or broke (code)
        kFinished,       // end of the file or of the recordings
        kRecordFailed,   // a recording stopped on a write error (code, path)
    };
    using Listener = std::function<void(Note note, int code, const QString& text)>;

    // Result codes of the engine.
    static const int kOffline = 2020;
    static const int kStreamLost = 5003;

    MediaPlayer(const MediaPlayConfig& config, std::shared_ptr<MediaFrameBox> box, Listener listener);
    ~MediaPlayer();
    MediaPlayer(const MediaPlayer&) = delete;
    MediaPlayer& operator=(const MediaPlayer&) = delete;

    void Start();
    // Ends the worker; returns when it has ended (recordings are closed first).
    void Stop();

    void SetPaused(bool paused);
    bool Paused() const { return m_paused; }
    // Magnification: 1/16 … 16 forward, negative backward.
    void SetSpeed(double speed);
    double Speed() const;
    void SeekTime(qint64 playMs);
    // Shows the next (+1) or the previous (-1) frame and pauses.
    void Step(int direction);
    // Play time of the latest decoded picture, or the time of a seek asked for and not
    // yet shown; -1 before the first picture of a play without a start time.
    qint64 PlayTimeMs() const;
    // Length of a file in seconds, -1 unknown.
    double LengthSeconds() const { return m_length; }
    bool Finished() const { return m_finished; }
    // End of the latest recorded span, -1 without spans.
    qint64 LastRecordedMs() const { return LastRecordedMs(m_config.segments); }
    static qint64 LastRecordedMs(const std::vector<std::pair<qint64, qint64>>& segments);

    // kind 0 local, 1 manual. 0, or 1 when there is no stream yet, or 6 when the file
    // cannot be written.
    int StartRecord(int kind, const QString& path);
    // Closes the file: 0, or the write error; path gets the file's path.
    int StopRecord(int kind, QString* path = nullptr);
    bool Recording(int kind) const;

    // Writes the latest decoded picture at full size: 0, 1 none yet, 6 not written.
    int Snapshot(const QString& path, const char* format) const;
    // The latest decoded picture at full size; false before the first.
    bool Picture(QImage& image) const;
    // The latest decoded picture as planar YUV 4:2:0; false before the first.
    bool VideoData(QByteArray& yuv, int& width, int& height) const;

    struct Stats {
        int bitRate = 0;    // bits over the last second
        int frameRate = 0;  // pictures decoded over the last second
        int loss = -1;      // hundredths of a percent, -1 unknown
        int width = 0;
        int height = 0;
        int encode = -1;    // MediaEncode, -1 unknown
    };
    Stats Statistics() const;

private:
    void Run();
    bool OpenSource();
    void CloseSource();
    bool WaitMs(int ms);  // false when stopping
    int Decode(const AVPacket* pkt);
    void OnFrame(AVFrame* frame);
    void Deliver(const AVFrame* frame, qint64 playMs);
    void ApplySeek(qint64 playMs, bool exact);
    bool StepBackward();
    // Recorded spans: moves to the span that follows (or precedes) playMs; false at the end.
    bool FollowSegments(qint64 playMs, bool forward);
    void CountPacket(int bytes);
    void WriteRecorders(const AVPacket* pkt);
    void Notify(Note note, int code, const QString& text = QString());

    const MediaPlayConfig m_config;
    std::shared_ptr<MediaFrameBox> m_box;
    Listener m_listener;
    std::thread m_thread;
    std::atomic<bool> m_stop{false};

    mutable std::mutex m_cmdMutex;
    std::condition_variable m_wake;
    double m_speed = 1.0;
    qint64 m_seekMs = -1;       // pending seek
    bool m_seekExact = false;
    int m_steps = 0;            // pending frame steps forward
    bool m_stepBack = false;
    std::atomic<bool> m_paused{false};
    std::atomic<qint64> m_playMs{-1};
    std::atomic<bool> m_finished{false};
    std::atomic<double> m_length{-1};

    // Worker state.
    std::unique_ptr<class MediaSource> m_source;
    AvCodecPtr m_decoder;
    SwsPtr m_scaler;
    AvPacketPtr m_pkt;
    AvFramePtr m_frame;
    bool m_waitKey = true;
    bool m_firstAfterOpen = true;
    bool m_delivered = false; // a picture went to the window since the source opened
    double m_discardBelow = -1;   // exact seek: timeline seconds shown from
    bool m_unpaced = false;       // backward play shows key frames at its own pace
    bool m_clockSet = false;
    static constexpr int kMaxLateRun = 4; // late pictures dropped in a row before one shows
    int m_lateRun = 0;
    qint64 m_clockWallUs = 0;
    double m_clockPts = 0;
    double m_lastPts = 0;
    double m_frameSeconds = 0.04;

    mutable std::mutex m_frameMutex;
    AvFramePtr m_last;            // latest decoded picture
    int m_encode = -1;

    mutable std::mutex m_statsMutex;
    std::deque<std::pair<qint64, int>> m_bytes;   // (ms, bytes) of the last second
    std::deque<qint64> m_frames;                  // ms of pictures of the last second

    mutable std::mutex m_recMutex;
    MediaRecorder m_recorders[2];
    AVCodecParameters* m_params = nullptr;        // of the open stream, for recordings
    AVRational m_timeBase{1, 90000};
};
