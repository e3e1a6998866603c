#pragma once
// JPEGs written by libjpeg with choices an encoder makes (restart markers, scans of full
// precision), and what a hostile sender makes of them:
//   const QByteArray restarts = LibJpeg(image, {/*restartMcus*/ 1});      // RST0 to RST7, over and over
//   const QByteArray bomb = ScansJpeg(image, 30000);                      // 30,000 scans
// Link JPEG::JPEG.

#include <QByteArray>
#include <QImage>
#include <cstdio>
// After <cstdio>, which the encoder's header needs first.
#include <jpeglib.h>

namespace coded_jpegs {

// Sequential, or progressive: the DC scan, then for each component one AC scan at full
// precision (Full) or an AC scan of all but the lowest bit and its refinement (Refined).
enum class Scans { One, Full, Refined };

struct Coding {
    int restartMcus = 0; // a restart marker after that many MCUs (0: none)
    Scans scans = Scans::One;
    int quality = 85;
};

// image (RGB32 or Grayscale8) as a JPEG at 4:2:0 (colour) written by libjpeg.
inline QByteArray LibJpeg(const QImage& image, const Coding& coding = Coding())
{
    const bool grey = image.format() == QImage::Format_Grayscale8;
    const QImage source = grey ? image : image.convertToFormat(QImage::Format_RGB888);
    jpeg_compress_struct info;
    jpeg_error_mgr errors;
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* out = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &out, &size);
    info.image_width = JDIMENSION(source.width());
    info.image_height = JDIMENSION(source.height());
    info.input_components = grey ? 1 : 3;
    info.in_color_space = grey ? JCS_GRAYSCALE : JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, coding.quality, TRUE);
    info.restart_interval = JDIMENSION(coding.restartMcus);
    jpeg_scan_info scans[7];
    if (coding.scans != Scans::One) {
        const int components = info.num_components;
        const bool refined = coding.scans == Scans::Refined;
        int n = 0;
        scans[n++] = jpeg_scan_info {components, {0, 1, 2, 3}, 0, 0, 0, 0};
        for (int c = 0; c < components; ++c)
            scans[n++] = jpeg_scan_info {1, {c, 0, 0, 0}, 1, 63, 0, refined ? 1 : 0};
        for (int c = 0; refined && c < components; ++c)
            scans[n++] = jpeg_scan_info {1, {c, 0, 0, 0}, 1, 63, 1, 0};
        info.scan_info = scans;
        info.num_scans = n;
    }
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        JSAMPROW row = const_cast<uchar*>(source.constScanLine(int(info.next_scanline)));
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    const QByteArray bytes(reinterpret_cast<const char*>(out), int(size));
    jpeg_destroy_compress(&info);
    free(out);
    return bytes;
}

// The JPEG with its last scan written times more before its end marker: of full precision
// a repeat the decoder walks again; a last refinement repeated is out of step, corrupt.
inline QByteArray RepeatLastScan(const QByteArray& jpeg, int times)
{
    const int end = jpeg.size() - 2;
    const int scan = jpeg.lastIndexOf(QByteArray("\xff\xda", 2));
    const QByteArray last = jpeg.mid(scan, end - scan);
    QByteArray repeated;
    repeated.reserve(last.size() * times);
    for (int i = 0; i < times; ++i)
        repeated += last;
    return jpeg.left(end) + repeated + jpeg.mid(end);
}

// image (RGB32 or Grayscale8) as a progressive JPEG of scans scans in all (at least those
// of its script), its last repeated.
inline QByteArray ScansJpeg(const QImage& image, int scans, Scans script = Scans::Full, int quality = 85)
{
    const int components = image.format() == QImage::Format_Grayscale8 ? 1 : 3;
    const int written = 1 + components * (script == Scans::Refined ? 2 : 1);
    return RepeatLastScan(LibJpeg(image, {0, script, quality}), qMax(0, scans - written));
}

} // namespace coded_jpegs
