/*
 * Draws a moving test picture and encodes it into a Matroska file that later calls reuse. Ensure
 * takes the path from FileName and, only when no file stands there, has Encode write a part file
 * that gets the clip's name once it is whole. Encode draws the still part once, adds the bar for
 * each frame, converts the colours and passes the packets through Drain to the muxer. A mutex per
 * path holds back threads of this process, and a lock file holds back other processes. Picture
 * uses the same drawing helpers, so it needs neither encoder nor cache.
 */
#include "media_clip.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QLockFile>
#include <QPainter>
#include <malloc.h>
#include <map>
#include <memory>
#include <mutex>

#include "store/sim_files.h"

namespace {

// Serves both as the encoder name to look up and as the prefix of the cache file's name, so
// changing a string here also makes existing clips go unfound. An unknown value counts as H.264.
const char* CodecName(int encode)
{
    switch (encode) {
    case kEncodeMjpeg: return "mjpeg";
    case kEncodeH265: return "hevc";
    default: return "h264";
    }
}

// One lock per clip file, so that two players wanting the same clip encode it once.
std::shared_ptr<std::mutex> ClipLock(const QString& path)
{
    static std::mutex guard;
    // Entries stay for the life of the process. Erasing one while a thread still holds its mutex
    // would give the next caller a different mutex for the same path.
    static std::map<QString, std::shared_ptr<std::mutex>> locks;
    std::lock_guard<std::mutex> lock(guard);
    auto& m = locks[path];
    if (!m)
        m = std::make_shared<std::mutex>();
    return m;
}

// Closes the file and frees the context on every return from Encode. The file goes first, because
// its pointer is kept inside the context.
struct Muxer {
    AVFormatContext* ctx = nullptr;
    ~Muxer()
    {
        if (!ctx)
            return;
        if (ctx->pb)
            avio_closep(&ctx->pb);
        avformat_free_context(ctx);
    }
};

// Writes out each packet the encoder has ready. "Needs more input" and "fully flushed" both count
// as success, so the same loop serves after a frame and at the end.
int Drain(AVCodecContext* enc, AVFormatContext* fmt, AVStream* st, AVPacket* pkt)
{
    for (;;) {
        int rc = avcodec_receive_packet(enc, pkt);
        if (rc == AVERROR(EAGAIN) || rc == AVERROR_EOF)
            return 0;
        if (rc < 0)
            return rc;
        // The encoder counts in frames, the stream in the time base the muxer settled on. With 25
        // fps and a millisecond base, pts 3 becomes 120.
        av_packet_rescale_ts(pkt, enc->time_base, st->time_base);
        pkt->stream_index = st->index;
        // The call takes over the packet's data and leaves pkt blank, so it can be filled again
        // without an unref.
        rc = av_interleaved_write_frame(fmt, pkt);
        if (rc < 0)
            return rc;
    }
}

// The clip's picture without its moving bar: background, label and the bar's track line.
QImage StillPicture(const MediaClipFormat& format)
{
    QImage img(format.width, format.height, QImage::Format_RGB32);
    img.fill(MediaClip::Background(format.label));
    QPainter p(&img);
    // For a height of 576 the line covers rows 382 and 383, just above the bar, which starts at
    // row 384.
    p.fillRect(QRect(0, format.height * 2 / 3 - 2, format.width, 2), Qt::black);
    // Text needs the font database of a GUI application.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) && !format.label.isEmpty()) {
        QFont f(QStringLiteral("Liberation Sans"));
        f.setPixelSize(qMax(8, format.height / 10));
        f.setBold(true);
        p.setFont(f);
        p.setPen(Qt::white);
        p.drawText(QRect(0, format.height / 3, format.width, format.height / 3), Qt::AlignCenter, format.label);
    }
    return img;
}

// The bar crosses the lower third once every two seconds.
void DrawBar(QImage& img, const MediaClipFormat& format, int n)
{
    // At 704 pixels and 25 fps the period is 50 and the bar 58 wide: frame 0 puts it at -58, out
    // of sight, frame 25 at 323, frame 49 at 688, and frame 50 starts over.
    const int period = format.fps * 2;
    const int barW = qMax(4, format.width / 12);
    const int x = int((qint64(n % period) * (format.width + barW)) / period) - barW;
    QPainter p(&img);
    p.fillRect(QRect(x, format.height * 2 / 3, barW, format.height / 3), Qt::white);
}

// Returns an empty string on success, otherwise the reason. A failed or stopped run leaves its
// unfinished file for the caller to remove.
QString Encode(const QString& path, const MediaClipFormat& format, const std::atomic<bool>* stop)
{
    const AVCodec* codec = nullptr;
    if (format.encode == kEncodeH264)
        codec = avcodec_find_encoder_by_name("libx264");
    else if (format.encode == kEncodeH265)
        codec = avcodec_find_encoder_by_name("libx265");
    if (!codec)
        codec = avcodec_find_encoder_by_name(CodecName(format.encode));
    if (!codec)
        return QStringLiteral("no encoder for %1").arg(CodecName(format.encode));

    AvCodecPtr enc(avcodec_alloc_context3(codec));
    enc->width = format.width;
    enc->height = format.height;
    // One tick per frame, so the loop below can use the frame number as pts.
    enc->time_base = AVRational{1, format.fps};
    enc->framerate = AVRational{format.fps, 1};
    enc->gop_size = format.gopFrames;
    enc->max_b_frames = 0;
    enc->thread_count = 2;
    enc->pix_fmt = format.encode == kEncodeMjpeg ? AV_PIX_FMT_YUVJ420P : AV_PIX_FMT_YUV420P;
    if (format.encode == kEncodeMjpeg) {
        enc->flags |= AV_CODEC_FLAG_QSCALE;
        enc->global_quality = FF_QP2LAMBDA * 6;
    } else if (format.encode == kEncodeH264) {
        av_opt_set(enc->priv_data, "preset", "ultrafast", 0);
        av_opt_set(enc->priv_data, "crf", "30", 0);
        // Scene cuts would add key frames of their own; without them the distance between key
        // frames stays at gopFrames.
        av_opt_set(enc->priv_data, "x264-params", "scenecut=0:bframes=0:log=-1", 0);
    } else {
        av_opt_set(enc->priv_data, "preset", "ultrafast", 0);
        av_opt_set(enc->priv_data, "crf", "32", 0);
        const QByteArray p = QStringLiteral("keyint=%1:min-keyint=%1:scenecut=0:bframes=0:log-level=none")
                                 .arg(enc->gop_size).toLatin1();
        av_opt_set(enc->priv_data, "x265-params", p.constData(), 0);
    }

    Muxer mux;
    const QByteArray file = QFile::encodeName(path);
    // The format is named outright, because the ".part" ending of the path would not tell the
    // muxer which one to use.
    int rc = avformat_alloc_output_context2(&mux.ctx, nullptr, "matroska", file.constData());
    if (rc < 0)
        return AvErrorText(rc);
    // Has to be set before the encoder is opened, since it decides whether the codec headers go
    // into extradata, which is copied to the stream after opening.
    if (mux.ctx->oformat->flags & AVFMT_GLOBALHEADER)
        enc->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    rc = avcodec_open2(enc.get(), codec, nullptr);
    if (rc < 0)
        return QStringLiteral("encoder: %1").arg(AvErrorText(rc));
    AVStream* st = avformat_new_stream(mux.ctx, nullptr);
    avcodec_parameters_from_context(st->codecpar, enc.get());
    st->time_base = enc->time_base;
    st->avg_frame_rate = enc->framerate;
    rc = avio_open(&mux.ctx->pb, file.constData(), AVIO_FLAG_WRITE);
    if (rc < 0)
        return AvErrorText(rc);
    rc = avformat_write_header(mux.ctx, nullptr);
    if (rc < 0)
        return AvErrorText(rc);

    AvFramePtr frame(av_frame_alloc());
    frame->format = enc->pix_fmt;
    frame->width = format.width;
    frame->height = format.height;
    if (av_frame_get_buffer(frame.get(), 0) < 0)
        return QStringLiteral("out of memory");
    SwsPtr sws(sws_getContext(format.width, format.height, AV_PIX_FMT_RGB32, format.width, format.height,
                              enc->pix_fmt, SWS_BILINEAR, nullptr, nullptr, nullptr));
    AvPacketPtr pkt(av_packet_alloc());
    const int frames = format.fps * format.seconds;
    // Only the bar moves: the rest is drawn once.
    const QImage still = StillPicture(format);
    QImage img = still;
    for (int n = 0; n < frames; ++n) {
        if (stop && *stop)
            return QStringLiteral("stopped");
        // The encoder may still hold the previous frame's buffer; this gives the frame a new one
        // in that case instead of overwriting pixels in use.
        av_frame_make_writable(frame.get());
        // Shares the pixels until DrawBar paints, which makes a copy, so still never gets a bar.
        img = still;
        DrawBar(img, format, n);
        const uint8_t* src[1] = {img.constBits()};
        const int srcStride[1] = {int(img.bytesPerLine())};
        sws_scale(sws.get(), src, srcStride, 0, format.height, frame->data, frame->linesize);
        frame->pts = n;
        // With a gop of 50, frames 0, 50, 100 and so on are forced to be key frames.
        frame->pict_type = n % enc->gop_size == 0 ? AV_PICTURE_TYPE_I : AV_PICTURE_TYPE_NONE;
        frame->quality = enc->global_quality;
        rc = avcodec_send_frame(enc.get(), frame.get());
        if (rc >= 0)
            rc = Drain(enc.get(), mux.ctx, st, pkt.get());
        if (rc < 0)
            return AvErrorText(rc);
    }
    // A null frame tells the encoder that no more input comes, so Drain gets the pictures it still
    // holds. The trailer must wait until these are written.
    avcodec_send_frame(enc.get(), nullptr);
    rc = Drain(enc.get(), mux.ctx, st, pkt.get());
    if (rc >= 0)
        rc = av_write_trailer(mux.ctx);
    if (rc < 0)
        return AvErrorText(rc);
    return QString();
}

}  // namespace

// Every field goes into the hash, so any change of format names another file. A change to the
// drawing or encoder settings does not, and old clips stay in use unless the "v1" part changes
// too.
QString MediaClip::FileName(const MediaClipFormat& format)
{
    const QByteArray key = QStringLiteral("%1|%2|%3|%4|%5|%6|%7|v1")
                               .arg(format.encode).arg(format.width).arg(format.height).arg(format.fps)
                               .arg(format.seconds).arg(format.gopFrames).arg(format.label).toUtf8();
    const QString hash = QString::fromLatin1(
        QCryptographicHash::hash(key, QCryptographicHash::Sha1).toHex().left(12));
    return QStringLiteral("%1_%2x%3_%4.mkv")
        .arg(QLatin1String(CodecName(format.encode))).arg(format.width).arg(format.height).arg(hash);
}

QString MediaClip::Ensure(const QString& folder, const MediaClipFormat& format, QString* error,
                          const std::atomic<bool>* stop)
{
    // Zero fps or gopFrames would otherwise end in a division by zero in DrawBar or Encode.
    if (format.width < 16 || format.height < 16 || format.fps <= 0 || format.seconds <= 0 || format.gopFrames <= 0) {
        if (error)
            *error = QStringLiteral("bad clip size");
        return QString();
    }
    SimFiles::MakePrivateDir(folder);
    const QString path = QDir(folder).filePath(FileName(format));
    auto lock = ClipLock(path);
    std::lock_guard<std::mutex> guard(*lock);
    if (QFile::exists(path))
        return path;
    // The cache folder can be shared by several processes: one encodes while the others
    // wait for it (a lock of a process that died is taken over). Each encodes into a
    // file of its own, and the first to finish names the clip.
    QLockFile fileLock(path + QStringLiteral(".lock"));
    // Zero turns off expiry by age, so an encode that outlasts Qt's default of 30 seconds keeps
    // its lock.
    fileLock.setStaleLockTime(0);
    // Waits in steps of 100 ms so that stop is noticed in between.
    while (!fileLock.tryLock(100)) {
        if (stop && *stop) {
            if (error)
                *error = QStringLiteral("stopped");
            return QString();
        }
        if (fileLock.error() != QLockFile::LockFailedError)
            break; // no lock to be had here: encode all the same
    }
    // The lock is written with the umask's mode; like the cache's other files it is ours.
    if (fileLock.isLocked())
        QFile::setPermissions(path + QStringLiteral(".lock"), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // Another process may have finished the clip during the wait.
    if (QFile::exists(path))
        return path;
    // FFmpeg is opened only to encode: a clip already made needs none of it.
    MediaQuietLog();
    const QString part = QStringLiteral("%1.%2.part").arg(path).arg(QCoreApplication::applicationPid());
    const QString failure
        = SimFiles::EnsurePrivateFile(part) ? Encode(part, format, stop) : QStringLiteral("cannot write %1").arg(part);
    // An encoder leaves much memory free in its thread's heap: given back, so that it
    // does not stay resident with the players.
    malloc_trim(0);
    // QFile::rename does not replace an existing file. When another process has named the clip
    // first, the rename fails, the existing clip is used and this part file is dropped.
    if (failure.isEmpty() && (QFile::rename(part, path) || QFile::exists(path))) {
        QFile::remove(part);
        return path;
    }
    QFile::remove(part);
    if (error)
        *error = failure.isEmpty() ? QStringLiteral("cannot write %1").arg(path) : failure;
    return QString();
}

QColor MediaClip::Background(const QString& label)
{
    const uint h = qHash(label);
    // The remainder is taken while the hash is unsigned, which keeps the hue within 0 to 359; a
    // cast first could make it negative.
    return QColor::fromHsv(int(h % 360), 160, 150);
}

QImage MediaClip::Picture(const MediaClipFormat& format, int n)
{
    QImage img = StillPicture(format);
    DrawBar(img, format, n);
    return img;
}

QString MediaClip::FormatLabel(int encode, const QSize& size)
{
    const char* name = encode == kEncodeMjpeg ? "MJPEG" : encode == kEncodeH265 ? "H.265" : "H.264";
    return QStringLiteral("%1 %2x%3").arg(QLatin1String(name)).arg(size.width()).arg(size.height());
}
