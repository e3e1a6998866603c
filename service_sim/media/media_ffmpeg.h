#pragma once
// FFmpeg headers and owners for the media engine.

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libavutil/opt.h>
#include <libavutil/time.h>
#include <libswscale/swscale.h>
}

#include "media_ffmpeg_api.h"

#include <QString>
#include <memory>
#include <mutex>
#include <pthread.h>
#include <sched.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

struct AvPacketFree {
    void operator()(AVPacket* p) const { av_packet_free(&p); }
};
struct AvFrameFree {
    void operator()(AVFrame* f) const { av_frame_free(&f); }
};
struct AvCodecFree {
    void operator()(AVCodecContext* c) const { avcodec_free_context(&c); }
};
struct SwsFree {
    void operator()(SwsContext* s) const { sws_freeContext(s); }
};
using AvPacketPtr = std::unique_ptr<AVPacket, AvPacketFree>;
using AvFramePtr = std::unique_ptr<AVFrame, AvFrameFree>;
using AvCodecPtr = std::unique_ptr<AVCodecContext, AvCodecFree>;
using SwsPtr = std::unique_ptr<SwsContext, SwsFree>;

inline QString AvErrorText(int err)
{
    char buf[AV_ERROR_MAX_STRING_SIZE] = {0};
    av_strerror(err, buf, sizeof buf);
    return QString::fromUtf8(buf);
}

// Encode types of a channel.
enum MediaEncode { kEncodeMjpeg = 0, kEncodeH264 = 1, kEncodeH265 = 2 };

// FFmpeg's own messages: errors only (the engine logs what matters itself).
inline void MediaQuietLog()
{
    static std::once_flag once;
    std::call_once(once, [] { av_log_set_level(AV_LOG_ERROR); });
}

// Puts the calling thread below the GUI thread's priority (a nice value of its own; the
// engine's threads never raise it again).
inline void MediaLowerThreadPriority(int nice)
{
    setpriority(PRIO_PROCESS, id_t(syscall(SYS_gettid)), nice);
}

// Marks the calling thread as batch work: the scheduler never lets it preempt a running
// thread when it wakes, so a chain of freshly woken players cannot keep a preempted GUI
// thread waiting for a core. Its nice value stays.
inline void MediaBatchThread()
{
    sched_param param {};
    pthread_setschedparam(pthread_self(), SCHED_BATCH, &param);
}
