#pragma once
// The synthetic camera of a channel: a short clip encoded once with libavcodec and
// kept in a cache folder. The picture moves (a bar crossing the lower third) and
// carries the channel's name on a background colour of its own.

#include <QColor>
#include <QImage>
#include <QSize>
#include <QString>
#include <atomic>

#include "media_ffmpeg.h"

struct MediaClipFormat {
    int encode = kEncodeH264;  // MediaEncode
    int width = 704;
    int height = 576;
    int fps = 25;
    int seconds = 10;
    int gopFrames = 50;        // a key frame every gopFrames pictures
    QString label;             // drawn on the picture
};

class MediaClip
{
public:
    // Path of the clip in folder, encoding it first when it is not there yet. Empty
    // when encoding failed (error says why) or stop became true meanwhile.
    static QString Ensure(const QString& folder, const MediaClipFormat& format, QString* error = nullptr,
                          const std::atomic<bool>* stop = nullptr);
    // Label of the clip every channel of one encoding and size shares.
    static QString FormatLabel(int encode, const QSize& size);
    // File name of the clip in its cache folder.
    static QString FileName(const MediaClipFormat& format);
    // Frame number n of the clip, as it is encoded.
    static QImage Picture(const MediaClipFormat& format, int n);
    // Background colour of a label's picture (the upper third away from the text).
    static QColor Background(const QString& label);
};
