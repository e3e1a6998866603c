#pragma once
// Writes a stream's packets as they are (no re-encoding) into an MPEG-TS file,
// starting at a key frame. Used on the player's thread only.

#include <QString>

#include "media_ffmpeg.h"

class MediaRecorder
{
public:
    MediaRecorder() = default;
    ~MediaRecorder();
    MediaRecorder(const MediaRecorder&) = delete;
    MediaRecorder& operator=(const MediaRecorder&) = delete;

    // 0 or an AVERROR; the file is created at once.
    int Open(const QString& path, const AVCodecParameters* input, AVRational timeBase,
             QString* error = nullptr);
    // Writes one packet of the input stream (skipped until the first key frame); 0 or AVERROR.
    int Write(const AVPacket* pkt);
    // Finishes the file; 0 or the first error met while writing.
    int Close();
    bool IsOpen() const { return m_ctx != nullptr; }
    QString Path() const { return m_path; }
    qint64 Packets() const { return m_packets; }

private:
    AVFormatContext* m_ctx = nullptr;
    AVStream* m_out = nullptr;
    AVRational m_inBase{1, 90000};
    int64_t m_first = AV_NOPTS_VALUE;
    int64_t m_lastDts = AV_NOPTS_VALUE;
    qint64 m_packets = 0;
    int m_error = 0;
    QString m_path;
};
