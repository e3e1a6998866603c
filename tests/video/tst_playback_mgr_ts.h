/*
 * Encodes plain pictures one at a time and muxes the packets into a file, all inside one function.
 * A single success flag joins the steps: once it is false the later ones are skipped, and control
 * still reaches the cleanup at the end. The order matters: the encoder is opened before its
 * parameters are copied to the stream, the header precedes the packets, and the trailer follows
 * the flush.
 */
#pragma once
// Writes a short MPEG transport stream (MPEG-2 video, grey frames) with FFmpeg's
// libraries, for local file playback.

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
}
#include <QByteArray>
#include <QString>

namespace pbmgr {

// False when any step fails.
inline bool WriteTestTs(const QString& path, int seconds, int fps = 10)
{
    const QByteArray file = path.toLocal8Bit();
    AVFormatContext* fmt = nullptr;
    if (avformat_alloc_output_context2(&fmt, nullptr, "mpegts", file.constData()) < 0 || !fmt)
        return false;
    const AVCodec* codec = avcodec_find_encoder(AV_CODEC_ID_MPEG2VIDEO);
    AVCodecContext* enc = codec ? avcodec_alloc_context3(codec) : nullptr;
    AVStream* stream = avformat_new_stream(fmt, nullptr);
    AVFrame* frame = av_frame_alloc();
    AVPacket* pkt = av_packet_alloc();
    bool ok = enc && stream && frame && pkt;
    if (ok) {
        enc->width = 160;
        enc->height = 120;
        enc->time_base = AVRational{1, fps};
        enc->framerate = AVRational{fps, 1};
        enc->gop_size = fps;
        enc->max_b_frames = 0;
        enc->pix_fmt = AV_PIX_FMT_YUV420P;
        // Has to be set before avcodec_open2(), which is when the encoder decides where its
        // headers go.
        if (fmt->oformat->flags & AVFMT_GLOBALHEADER)
            enc->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
        ok = avcodec_open2(enc, codec, nullptr) >= 0 && avcodec_parameters_from_context(stream->codecpar, enc) >= 0;
    }
    if (ok) {
        stream->time_base = enc->time_base;
        ok = avio_open(&fmt->pb, file.constData(), AVIO_FLAG_WRITE) >= 0 && avformat_write_header(fmt, nullptr) >= 0;
    }
    if (ok) {
        frame->format = enc->pix_fmt;
        frame->width = enc->width;
        frame->height = enc->height;
        ok = av_frame_get_buffer(frame, 0) >= 0;
    }
    auto drain = [&]() {
        while (avcodec_receive_packet(enc, pkt) >= 0) {
            // Writing the header sets the stream's time base to 1/90000, so at 10 fps pts 3
            // becomes 27000.
            av_packet_rescale_ts(pkt, enc->time_base, stream->time_base);
            pkt->stream_index = stream->index;
            if (av_interleaved_write_frame(fmt, pkt) < 0)
                ok = false;
        }
    };
    for (int i = 0; ok && i < seconds * fps; ++i) {
        // The encoder may still hold a reference to the previous picture's buffer.
        ok = av_frame_make_writable(frame) >= 0;
        // Luma stays within 16 to 215; picture 29 gets 16 + 203 % 200 = 19.
        for (int y = 0; ok && y < enc->height; ++y)
            memset(frame->data[0] + y * frame->linesize[0], 16 + (i * 7) % 200, enc->width);
        // 4:2:0 chroma planes have half the width and height; 128 is neutral, hence grey.
        for (int y = 0; ok && y < enc->height / 2; ++y) {
            memset(frame->data[1] + y * frame->linesize[1], 128, enc->width / 2);
            memset(frame->data[2] + y * frame->linesize[2], 128, enc->width / 2);
        }
        frame->pts = i;
        ok = ok && avcodec_send_frame(enc, frame) >= 0;
        drain();
    }
    if (ok) {
        // A null frame starts draining, so packets still held back come out before the trailer.
        avcodec_send_frame(enc, nullptr);
        drain();
        ok = av_write_trailer(fmt) >= 0;
    }
    if (fmt && fmt->pb)
        avio_closep(&fmt->pb);
    av_packet_free(&pkt);
    av_frame_free(&frame);
    avcodec_free_context(&enc);
    avformat_free_context(fmt);
    return ok;
}

} // namespace pbmgr
