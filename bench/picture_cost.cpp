// What a picture costs to decode, inside the size limits: the pictures of two hostile
// file probes (8000 x 8000 16-bit RGBA PNG, 8000 x 8000 RGB PNG, 8000 x 8000 JPEG, a
// 100 x 100 PNG whose data inflates to 500 MB; a 100 x 100 PNG with 40 text chunks of
// 7.6 MB, icon files holding an 8000 x 8000 16-bit PNG and a 30000 x 30000 PNG, an SVG
// of 100,000 shapes, a progressive 8000 x 8000 4:4:4 JPEG), made here, through the
// stand-in's FaceProcessPic, FaceImport and PicAddElement and the client's picture helper
// for each use, and the largest PNGs the limits take, and a camera's 12-megapixel photo
// (4000 x 3000, progressive and baseline): the verdict, the time and the peak memory each
// call added, beside a plain decode without the rule (once, where it is slow). Then
// progressive JPEGs whose scans repeat a legal scan (a hostile sender's: 30,000 scans of
// 4000 x 4000, member photos of 512 KiB, 1,000 scans in 43 KB) and the costliest ones the
// rule takes (the most scans, of the most blocks each use holds, flat and detailed), and
// the slowest decode of any picture taken.
// Run on one core: taskset -c 3 build/bin/bench/bench_picture_cost [runs] [hostile|photos|scans]

#include <QBuffer>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QTemporaryDir>
#include <cstdio>
#include <malloc.h>
#include <functional>

#include "coded_jpegs.h"
#include "demo_site.h"
#include "heavy_pictures.h"
#include "outside_picture.h"

namespace {

// The slowest call that took its picture (the stand-in's and the client's, not a plain decode).
struct Slowest {
    double ms = 0;
    QString what;
} g_slowest;

long long StatusKb(const char* field)
{
    QFile file(QStringLiteral("/proc/self/status"));
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : file.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(int(qstrlen(field))).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

// The call's time in ms and the peak resident memory it added in MB (the peak is reset
// before it through /proc/self/clear_refs, freed memory given back first).
void Measure(const char* what, int runs, const std::function<QString()>& call)
{
    double best = 1e99;
    double worst = 0;
    long long peak = 0;
    QString verdict;
    for (int run = 0; run < runs; ++run) {
        malloc_trim(0);
        QFile clear(QStringLiteral("/proc/self/clear_refs"));
        if (clear.open(QIODevice::WriteOnly))
            clear.write("5");
        clear.close();
        const long long before = StatusKb("VmRSS:");
        QElapsedTimer timer;
        timer.start();
        verdict = call();
        const double ms = timer.nsecsElapsed() / 1e6;
        best = qMin(best, ms);
        worst = qMax(worst, ms);
        peak = qMax(peak, StatusKb("VmHWM:") - before);
    }
    std::printf("  %-34s %-44s %8.1f ms (worst %8.1f)  +%6.1f MB\n", what, qPrintable(verdict), best, worst,
        peak / 1024.0);
    const bool ruled = !QByteArray(what).startsWith("plain") && !QByteArray(what).startsWith("client:");
    const bool taken = !verdict.startsWith(QLatin1String("refused")) && !verdict.endsWith(QLatin1String("(refused)"));
    if (ruled && taken && worst > g_slowest.ms)
        g_slowest = {worst, QString::fromLatin1(what)};
    std::fflush(stdout);
}

QByteArray Jpeg(int side)
{
    // Grey squares: small enough a file for a face photo.
    QImage image(side, side, QImage::Format_Grayscale8);
    for (int y = 0; y < side; ++y) {
        uchar* row = image.scanLine(y);
        for (int x = 0; x < side; ++x)
            row[x] = uchar(((x / 512) + (y / 512)) * 16);
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "JPG");
    writer.setQuality(50);
    writer.setOptimizedWrite(true);
    writer.write(image);
    return bytes;
}

// A grey picture (or colour, 4:2:0) of flat squares, detail in every block or noise,
// progressive as a DC scan and for each component an AC scan of full precision (or one
// and its refinement), its last scan repeated to scans in all.
enum Pattern { Flat, Detailed, Noise };
QByteArray Scans(int side, bool grey, Pattern pattern, int scans, bool refined = false)
{
    QImage image(side, side, grey ? QImage::Format_Grayscale8 : QImage::Format_RGB32);
    quint32 noise = 2463534242u;
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            noise ^= noise << 13;
            noise ^= noise >> 17;
            noise ^= noise << 5;
            const int level = pattern == Noise ? int(noise & 255) : pattern == Detailed ? (x ^ y) & 255
                                                                                        : ((x / 512) + (y / 512)) * 16;
            if (grey)
                image.scanLine(y)[x] = uchar(level);
            else
                image.setPixel(x, y, qRgb(level, 128, 255 - level));
        }
    using coded_jpegs::Scans;
    return coded_jpegs::ScansJpeg(image, scans, refined ? Scans::Refined : Scans::Full, 95);
}

// As many scans as fit in bytes.
QByteArray ScansWithin(int side, bool grey, qint64 bytes)
{
    const int least = grey ? 2 : 4;
    const QByteArray one = Scans(side, grey, Flat, least);
    const qint64 scan = Scans(side, grey, Flat, least + 1).size() - one.size();
    return Scans(side, grey, Flat, int((bytes - one.size()) / scan) + least);
}

QString Client(const QByteArray& bytes, OutsidePicture::Use use)
{
    QString problem;
    const QImage image = OutsidePicture::Decode(bytes, &problem, nullptr, use);
    return image.isNull() ? QStringLiteral("refused: ") + problem.left(30)
                          : QStringLiteral("%1 x %2").arg(image.width()).arg(image.height());
}

QString Code(int rc)
{
    return rc == 0 ? QStringLiteral("0 (taken)") : QStringLiteral("%1 (refused)").arg(rc);
}

} // namespace

int main(int argc, char** argv)
{
    // Every large buffer mapped and unmapped: what a call allocates shows in its peak.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    QGuiApplication app(argc, argv);
    const int runs = argc > 1 ? qMax(1, std::atoi(argv[1])) : 3;
    QTemporaryDir home;
    if (!bench::StartDemoSite(home.path() + QStringLiteral("/svc")))
        return 1;
    CServiceManager* svc = CServiceManager::GetInstance();
    using namespace heavy_pictures;
    const struct {
        const char* name;
        QByteArray bytes;
        bool slowPlain; // the plain decode takes seconds and gigabytes: run once
    } pictures[] = {
        {"8000 x 8000 16-bit RGBA PNG", HeavyPng(8000, 8000, 16, true), false},
        {"8000 x 8000 RGB PNG", HeavyPng(8000, 8000, 8, false), false},
        {"8000 x 8000 grey JPEG", Jpeg(8000), false},
        {"100 x 100 PNG inflating to 500 MB", HeavyPng(100, 100, 8, true, 500 << 20), false},
        {"100 x 100 PNG, 40 text chunks of 7.6 MB", PngWithTexts(100, 100, 40, 7600000), true},
        {"ICO (16 x 16) of a 16-bit 8000 x 8000 PNG", Ico(HeavyPng(8000, 8000, 16, true), 16, 16), true},
        {"ICO (16 x 16) of a 30000 x 30000 PNG", Ico(HeavyPng(30000, 30000, 8, false), 16, 16), true},
        {"SVG 10 x 10 of 100,000 shapes", ManyShapesSvg(10, 100000), true},
        {"progressive 8000 x 8000 4:4:4 JPEG", FlatJpeg(8000, 8000, 3, true), true},
        {"8000 x 8000 4:4:4 JPEG", FlatJpeg(8000, 8000, 3, false), false},
        // The largest PNGs the limits take: for a face photo, a vehicle photo, any other.
        {"1024 x 1024 16-bit RGBA PNG", HeavyPng(1024, 1024, 16, true), false},
        {"1448 x 1448 RGB PNG", HeavyPng(1448, 1448, 8, false), false},
        {"2048 x 2048 16-bit RGBA PNG", HeavyPng(2048, 2048, 16, true), false},
        {"2896 x 2896 RGB PNG", HeavyPng(2896, 2896, 8, false), false},
        {"2508 x 2508 16-bit RGBA PNG", HeavyPng(2508, 2508, 16, true), false},
        {"3546 x 3546 RGB PNG", HeavyPng(3546, 3546, 8, false), false},
        // A camera's photo, as cameras and web pages write it.
        {"12 MP progressive photo JPEG 4000 x 3000", PhotoJpeg(4000, 3000, true, 24), false},
        {"12 MP baseline photo JPEG 4000 x 3000", PhotoJpeg(4000, 3000, false, 24), false},
        // Scans repeated by a hostile sender.
        {"scans: 4000 x 4000, 30,000 scans", Scans(4000, false, Flat, 30000), true},
        {"scans: 1600 x 1600 grey, 512 KiB", ScansWithin(1600, true, 524288), true},
        {"scans: 400 x 400, 512 KiB", ScansWithin(400, false, 524288), true},
        {"scans: 1000 x 1000, 1,000 scans", Scans(1000, false, Flat, 1000), true},
        {"scans: 4900 x 4900 grey detailed, refinement repeated", Scans(4900, true, Detailed, 20, true), true},
        // The most scans taken, of the most blocks a use takes: a map or record (4900
        // grey at 1/8, 4000 colour), a face (1600 grey at 1/2), the GUI thread (560 grey).
        {"scans: 4900 x 4900 grey, 20 scans", Scans(4900, true, Flat, 20), false},
        {"scans: 4900 x 4900 grey detailed, 20 scans", Scans(4900, true, Detailed, 20), false},
        {"scans: 4000 x 4000 detailed, 20 scans", Scans(4000, false, Detailed, 20), false},
        {"scans: 1600 x 1600 grey detailed, 20 scans", Scans(1600, true, Detailed, 20), false},
        {"scans: 560 x 560 grey detailed, 20 scans", Scans(560, true, Detailed, 20), false},
        // Noise: two scans fill a map file's 20 MB; a decode costs by its bytes there.
        {"scans: 4900 x 4900 grey noise, 2 scans", Scans(4900, true, Noise, 2), false},
    };
    const bool onlyNew = argc > 2 && QByteArray(argv[2]) == "hostile";
    const bool onlyPhotos = argc > 2 && QByteArray(argv[2]) == "photos";
    const bool onlyScans = argc > 2 && QByteArray(argv[2]) == "scans";
    int member = 0;
    for (const auto& picture : pictures) {
        if (onlyNew && !picture.slowPlain && !QByteArray(picture.name).startsWith("8000 x 8000 4:4:4"))
            continue;
        if (onlyPhotos && !QByteArray(picture.name).startsWith("12 MP"))
            continue;
        if (onlyScans != QByteArray(picture.name).startsWith("scans:") && (onlyScans || onlyNew || onlyPhotos))
            continue;
        std::printf("%s, %d bytes\n", picture.name, int(picture.bytes.size()));
        Measure("stand-in FaceProcessPic", runs, [&] {
            CFaceInfo info;
            info.baPic = picture.bytes;
            return Code(svc->FaceProcessPic(info));
        });
        Measure("stand-in FaceProcessPic+FaceImport", runs, [&] {
            CFaceInfo info;
            info.strName = "Bench";
            info.strIdNo = "BENCH-" + std::to_string(++member);
            info.baPic = picture.bytes;
            const int processed = svc->FaceProcessPic(info);
            return processed != 0 ? Code(processed) : Code(svc->FaceImport(1, info));
        });
        Measure("stand-in FaceImport alone", runs, [&] {
            CFaceInfo info;
            info.strName = "Bench";
            info.strIdNo = "BENCH-" + std::to_string(++member);
            info.baPic = picture.bytes;
            return Code(svc->FaceImport(1, info));
        });
        Measure("stand-in PicAddElement", runs, [&] {
            QFile file(home.path() + QStringLiteral("/map.jpg"));
            if (!file.open(QIODevice::WriteOnly) || file.write(picture.bytes) != picture.bytes.size())
                return QStringLiteral("not written");
            file.close();
            CEmapPic map;
            map.strName = "Bench";
            map.strPath = file.fileName().toStdString();
            const int rc = svc->PicAddElement(map);
            if (rc == 0) {
                std::list<CBatchTaskResult> gone{CBatchTaskResult(map.lId, 0)};
                svc->PicDelElements(gone);
            }
            return Code(rc);
        });
        // (The scans' plain decode is the rule's before: minutes.)
        if (!QByteArray(picture.name).startsWith("scans:"))
            Measure("plain decode, no rule (before)", picture.slowPlain ? 1 : runs, [&] {
                const QImage image = QImage::fromData(picture.bytes);
                return image.isNull() ? QStringLiteral("null")
                                      : QStringLiteral("%1 x %2").arg(image.width()).arg(image.height());
            });
        Measure("client helper, face photo", runs, [&] { return Client(picture.bytes, OutsidePicture::Face); });
        Measure("client helper, vehicle photo", runs, [&] { return Client(picture.bytes, OutsidePicture::Photo); });
        Measure("client helper, record picture", runs, [&] { return Client(picture.bytes, OutsidePicture::Any); });
        Measure("client helper, map", runs, [&] { return Client(picture.bytes, OutsidePicture::Map); });
        Measure("client: on the GUI thread?", runs, [&] {
            return OutsidePicture::QuickToDecode(picture.bytes, OutsidePicture::Face) ? QStringLiteral("face: at once")
                                                                                       : QStringLiteral("face: worker");
        });
    }
    std::printf("slowest call that took its picture: %.1f ms (%s)\n", g_slowest.ms, qPrintable(g_slowest.what));
    return 0;
}
