#pragma once
// Demuxes the video stream of a file, an rtsp:// or an http:// address with
// libavformat. Every blocking call gives up at its time-out or as soon as the stop
// flag is set. A looping source (a synthetic clip) plays on a timeline without end:
// its timestamps are rewritten so that they keep growing across loops.

#include <QString>
#include <atomic>

#include "media_ffmpeg.h"

class MediaSource
{
public:
    struct Options {
        int connectTimeoutMs = 5000;
        int readTimeoutMs = 5000;
        bool loop = false;
    };

    explicit MediaSource(const std::atomic<bool>* stop);
    ~MediaSource();
    MediaSource(const MediaSource&) = delete;
    MediaSource& operator=(const MediaSource&) = delete;

    // 0, or an AVERROR code (error says why).
    int Open(const QString& url, const Options& options, QString* error = nullptr);
    void Close();
    bool IsOpen() const { return m_ctx != nullptr; }
    static bool IsNetwork(const QString& url);

    // The next packet of the video stream (timestamps in Stream()->time_base):
    // 0, AVERROR_EOF at the end of a file, or another AVERROR.
    int Read(AVPacket* pkt);
    AVStream* Stream() const { return m_stream; }
    // Seconds of a timestamp of the stream on the timeline.
    double Seconds(int64_t ts) const;
    // Length in seconds (one loop of a looping source), -1 when unknown.
    double Duration() const;
    // Moves to the key frame at or before t seconds on the timeline; 0 or AVERROR.
    int Seek(double t);

private:
    static int Interrupted(void* opaque);
    void Arm(int ms);

    const std::atomic<bool>* m_stop;
    AVFormatContext* m_ctx = nullptr;
    AVStream* m_stream = nullptr;
    Options m_options;
    int64_t m_deadline = 0;    // av_gettime_relative() microseconds
    int64_t m_start = 0;       // first timestamp of the stream
    int64_t m_loopLength = 0;  // one loop in stream units (looping only)
    int64_t m_loopOffset = 0;  // added to every timestamp of the current loop
    int64_t m_end = 0;         // end of the latest packet read, before the offset
};
