/*
 * Opens an input, picks its best video stream and hands out that stream's packets one by one. Open
 * sets the start and loop length that Seconds, Read and Seek count from, so it comes first. Read
 * keeps the furthest end seen in m_end and adds m_loopOffset to packets of later loops, while Seek
 * recomputes that offset. Arm sets a deadline that libavformat checks through Interrupted while it
 * blocks; zero means no limit.
 */
#include "media_source.h"

#include <QFile>

extern "C" {
#include <libavutil/time.h>
}

MediaSource::MediaSource(const std::atomic<bool>* stop) : m_stop(stop) {}

MediaSource::~MediaSource() { Close(); }

bool MediaSource::IsNetwork(const QString& url)
{
    return url.contains(QLatin1String("://")) && !url.startsWith(QLatin1String("file:"));
}

// libavformat polls this during blocking calls, and 1 makes the call give up. The stop flag counts
// even when no deadline is set.
int MediaSource::Interrupted(void* opaque)
{
    auto* self = static_cast<MediaSource*>(opaque);
    if (self->m_stop && *self->m_stop)
        return 1;
    return self->m_deadline && av_gettime_relative() > self->m_deadline ? 1 : 0;
}

// Widened before the multiplication, since an int of microseconds overflows beyond about 2147
// seconds.
void MediaSource::Arm(int ms) { m_deadline = av_gettime_relative() + int64_t(ms) * 1000; }

int MediaSource::Open(const QString& url, const Options& options, QString* error)
{
    Close();
    m_options = options;
    m_ctx = avformat_alloc_context();
    m_ctx->interrupt_callback.callback = &MediaSource::Interrupted;
    m_ctx->interrupt_callback.opaque = this;
    AVDictionary* opts = nullptr;
    const QByteArray timeoutUs = QByteArray::number(qint64(options.readTimeoutMs) * 1000);
    if (url.startsWith(QLatin1String("rtsp://"), Qt::CaseInsensitive)) {
        av_dict_set(&opts, "rtsp_transport", "tcp", 0);
        av_dict_set(&opts, "timeout", timeoutUs.constData(), 0);
    } else if (IsNetwork(url)) {
        av_dict_set(&opts, "rw_timeout", timeoutUs.constData(), 0);
    }
    const QByteArray name = IsNetwork(url) ? url.toUtf8() : QFile::encodeName(url);
    // One deadline covers both opening and probing the streams; it is cleared at the end.
    Arm(options.connectTimeoutMs);
    int rc = avformat_open_input(&m_ctx, name.constData(), nullptr, &opts);
    av_dict_free(&opts);
    if (rc < 0) {
        m_ctx = nullptr;  // freed by avformat_open_input
        if (error)
            *error = AvErrorText(rc);
        return rc;
    }
    rc = avformat_find_stream_info(m_ctx, nullptr);
    if (rc >= 0)
        rc = av_find_best_stream(m_ctx, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    if (rc < 0) {
        if (error)
            *error = AvErrorText(rc);
        Close();
        return rc;
    }
    m_stream = m_ctx->streams[rc];
    // Lets the demuxer drop the other streams early; Read still checks the index of each packet.
    for (unsigned i = 0; i < m_ctx->nb_streams; ++i)
        m_ctx->streams[i]->discard = int(i) == rc ? AVDISCARD_DEFAULT : AVDISCARD_ALL;
    m_start = m_stream->start_time != AV_NOPTS_VALUE ? m_stream->start_time : 0;
    m_loopLength = 0;
    // Ten seconds, 10000000 microseconds, become 900000 units at a time base of 1/90000. With no
    // known duration the length stays 0 and Read or Seek measures it from m_end.
    if (options.loop && m_ctx->duration > 0)
        m_loopLength = av_rescale_q(m_ctx->duration, AV_TIME_BASE_Q, m_stream->time_base);
    m_loopOffset = 0;
    m_end = m_start;
    m_deadline = 0;
    return 0;
}

void MediaSource::Close()
{
    if (m_ctx)
        avformat_close_input(&m_ctx);
    m_ctx = nullptr;
    m_stream = nullptr;
}

double MediaSource::Seconds(int64_t ts) const
{
    if (!m_stream || ts == AV_NOPTS_VALUE)
        return 0;
    return double(ts - m_start) * av_q2d(m_stream->time_base);
}

double MediaSource::Duration() const
{
    if (!m_ctx)
        return -1;
    if (m_loopLength > 0)
        return double(m_loopLength) * av_q2d(m_stream->time_base);
    return m_ctx->duration > 0 ? double(m_ctx->duration) / AV_TIME_BASE : -1;
}

int MediaSource::Read(AVPacket* pkt)
{
    if (!m_ctx)
        return AVERROR(EINVAL);
    for (int loops = 0;;) {
        Arm(m_options.readTimeoutMs);
        int rc = av_read_frame(m_ctx, pkt);
        m_deadline = 0;
        // At most two rewinds per call, so an input that yields no packets ends with AVERROR_EOF
        // instead of spinning here.
        if (rc == AVERROR_EOF && m_options.loop && loops++ < 2) {
            // Start the next loop where this one ended.
            if (m_loopLength <= 0)
                m_loopLength = m_end - m_start;
            m_loopOffset += m_loopLength;
            rc = av_seek_frame(m_ctx, m_stream->index, m_start, AVSEEK_FLAG_BACKWARD);
            if (rc < 0)
                return rc;
            continue;
        }
        if (rc < 0)
            return rc;
        if (pkt->stream_index != m_stream->index) {
            av_packet_unref(pkt);
            continue;
        }
        int64_t dur = pkt->duration;
        // One frame's length stands in for a missing duration: at 25 fps and 1/90000 that is 3600
        // units.
        if (dur <= 0 && m_stream->avg_frame_rate.num > 0)
            dur = av_rescale_q(1, av_inv_q(m_stream->avg_frame_rate), m_stream->time_base);
        const int64_t ts = pkt->pts != AV_NOPTS_VALUE ? pkt->pts : pkt->dts;
        // Keeps the maximum, as packets come in decoding order and their pts can step back.
        if (ts != AV_NOPTS_VALUE && ts + dur > m_end)
            m_end = ts + dur;
        if (m_loopOffset) {
            if (pkt->pts != AV_NOPTS_VALUE)
                pkt->pts += m_loopOffset;
            if (pkt->dts != AV_NOPTS_VALUE)
                pkt->dts += m_loopOffset;
        }
        return 0;
    }
}

int MediaSource::Seek(double t)
{
    if (!m_ctx)
        return AVERROR(EINVAL);
    if (t < 0)
        t = 0;
    int64_t target = m_start + int64_t(t / av_q2d(m_stream->time_base));
    if (m_options.loop) {
        if (m_loopLength <= 0)
            m_loopLength = m_end > m_start ? m_end - m_start : 0;
        if (m_loopLength > 0) {
            const int64_t rel = target - m_start;
            // With a loop of 900000 units, a rel of 2250000 gives an offset of 1800000 and a
            // target 450000 past the start.
            m_loopOffset = (rel / m_loopLength) * m_loopLength;
            target = m_start + rel % m_loopLength;
        }
    }
    Arm(m_options.readTimeoutMs);
    int rc = av_seek_frame(m_ctx, m_stream->index, target, AVSEEK_FLAG_BACKWARD);
    m_deadline = 0;
    return rc;
}
