/*
 * Remuxes one encoded stream into an MPEG-TS file: Open builds the muxer and writes the header,
 * Write shifts and rescales packet times, and Close writes the trailer and frees the context. A
 * non-null m_ctx between calls means that a header was written and a trailer is still owed. The
 * first write error stays in m_error, which makes further Write calls return it at once until
 * Close reports and clears it.
 */
#include "media_recorder.h"

#include <QFile>
#include <QFileInfo>

#include "store/sim_files.h"

MediaRecorder::~MediaRecorder() { Close(); }

int MediaRecorder::Open(const QString& path, const AVCodecParameters* input, AVRational timeBase,
                        QString* error)
{
    Close();
    m_error = 0;
    m_first = AV_NOPTS_VALUE;
    m_lastDts = AV_NOPTS_VALUE;
    m_packets = 0;
    const QByteArray file = QFile::encodeName(path);
    // Only a file this call made is removed when the open fails.
    const bool existed = QFileInfo(path).exists() || QFileInfo(path).isSymLink();
    int rc = avformat_alloc_output_context2(&m_ctx, nullptr, "mpegts", file.constData());
    if (rc >= 0) {
        m_out = avformat_new_stream(m_ctx, nullptr);
        rc = avcodec_parameters_copy(m_out->codecpar, input);
        // The copied tag belongs to the source's container; zero lets the muxer choose its own.
        m_out->codecpar->codec_tag = 0;
        m_out->time_base = AVRational{1, 90000};
        m_inBase = timeBase;
    }
    if (rc >= 0) {
        m_ctx->flush_packets = 1;  // every packet reaches the file: a full disk shows at once
        // Made 0600 first: the muxer's open keeps the mode of an existing file.
        rc = SimFiles::EnsurePrivateFile(path) ? avio_open(&m_ctx->pb, file.constData(), AVIO_FLAG_WRITE)
                                               : AVERROR(EACCES);
    }
    if (rc >= 0)
        rc = avformat_write_header(m_ctx, nullptr);
    if (rc < 0) {
        if (error)
            *error = AvErrorText(rc);
        if (m_ctx) {
            if (m_ctx->pb)
                avio_closep(&m_ctx->pb);
            avformat_free_context(m_ctx);
        }
        m_ctx = nullptr;
        if (!existed)
            QFile::remove(path);
        return rc;
    }
    m_path = path;
    return 0;
}

int MediaRecorder::Write(const AVPacket* pkt)
{
    if (!m_ctx || m_error)
        return m_error;
    if (m_first == AV_NOPTS_VALUE) {
        if (!(pkt->flags & AV_PKT_FLAG_KEY))
            return 0;
        m_first = pkt->dts != AV_NOPTS_VALUE ? pkt->dts : pkt->pts;
    }
    // The clone shares the payload but has its own times, so the caller's packet stays unchanged.
    AvPacketPtr copy(av_packet_clone(pkt));
    if (!copy)
        return m_error = AVERROR(ENOMEM);
    // Both times lose the same offset, which keeps their distance. With an input base of 1/1000
    // and m_first 5000, a dts of 5040 becomes 40, then 3600 in 1/90000 ticks.
    if (copy->pts != AV_NOPTS_VALUE)
        copy->pts -= m_first;
    if (copy->dts != AV_NOPTS_VALUE)
        copy->dts -= m_first;
    copy->stream_index = 0;
    av_packet_rescale_ts(copy.get(), m_inBase, m_out->time_base);
    // A source that jumped back (a re-opened stream) must not break the muxer.
    if (copy->dts != AV_NOPTS_VALUE && m_lastDts != AV_NOPTS_VALUE && copy->dts <= m_lastDts)
        return 0;
    m_lastDts = copy->dts;
    int rc = av_interleaved_write_frame(m_ctx, copy.get());
    // I/O errors can show up only in the output context, not in the muxer's result.
    if (rc >= 0 && m_ctx->pb && m_ctx->pb->error < 0)
        rc = m_ctx->pb->error;
    if (rc < 0)
        return m_error = rc;
    ++m_packets;
    return 0;
}

int MediaRecorder::Close()
{
    if (!m_ctx)
        return 0;
    int rc = m_error;
    // Needed even after a write error, as it also releases the muxer's private data, and it must
    // run while pb is open.
    int trailer = av_write_trailer(m_ctx);
    if (!rc && trailer < 0)
        rc = trailer;
    if (m_ctx->pb) {
        avio_flush(m_ctx->pb);
        if (!rc && m_ctx->pb->error < 0)
            rc = m_ctx->pb->error;
        avio_closep(&m_ctx->pb);
    }
    avformat_free_context(m_ctx);
    m_ctx = nullptr;
    m_out = nullptr;
    m_error = 0;
    return rc;
}
