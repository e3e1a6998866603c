// What the stand-in takes from outside: pictures are sized from their header before they
// are decoded and must decode whole, through every operation that takes one; files named
// by the operator are read only when they are regular files, so a pipe or a device is
// refused at once.
#include <QBuffer>
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>
#include <sys/stat.h>

#include "coded_jpegs.h"
#include "heavy_pictures.h"
#include "svc_common_util.h"
#include "test_main.h"
#include "test_site.h"

namespace tst_sim_untrusted {

namespace {

CServiceManager* Svc()
{
    return CServiceManager::GetInstance();
}

QByteArray Encoded(const QImage& image, const char* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// A picture of noise, which compresses badly: cutting it short loses pixels.
QImage Noise(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    quint32 x = 2463534242u;
    for (int y = 0; y < h; ++y)
        for (int c = 0; c < w; ++c) {
            x ^= x << 13;
            x ^= x >> 17;
            x ^= x << 5;
            image.setPixel(c, y, x);
        }
    return image;
}

// A one-bit palette picture of any size: a few kilobytes, however many pixels.
QByteArray Plain(int w, int h)
{
    QImage image(w, h, QImage::Format_Mono);
    image.fill(0);
    return Encoded(image, "PNG");
}

quint32 Crc32(const QByteArray& bytes)
{
    quint32 crc = 0xffffffffu;
    for (char c : bytes) {
        crc ^= quint8(c);
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// A small picture whose header claims w x h pixels: what a decoder would be asked to fill.
QByteArray ClaimedSize(int w, int h)
{
    QByteArray png = Plain(8, 8);
    // Signature (8), IHDR length (4), "IHDR" (4), width and height (4 each), ... CRC at 29.
    for (int i = 0; i < 4; ++i) {
        png[16 + i] = char(quint32(w) >> (24 - 8 * i));
        png[20 + i] = char(quint32(h) >> (24 - 8 * i));
    }
    const quint32 crc = Crc32(png.mid(12, 17));
    for (int i = 0; i < 4; ++i)
        png[29 + i] = char(crc >> (24 - 8 * i));
    return png;
}

// A GIF of w x h pixels in four colours, as a GIF encoder writes one: the LZW codes are
// literal, three between clear codes, so they stay three bits wide.
QByteArray Gif(int w, int h)
{
    QByteArray gif("GIF89a");
    gif += char(w & 0xff), gif += char(w >> 8), gif += char(h & 0xff), gif += char(h >> 8);
    gif += char(0x81), gif += '\0', gif += '\0';  // a global table of 4 colours
    gif += QByteArray::fromHex("000000ff0000" "00ff000000ff");
    gif += ',';
    gif += QByteArray(4, '\0');
    gif += char(w & 0xff), gif += char(w >> 8), gif += char(h & 0xff), gif += char(h >> 8);
    gif += '\0';
    gif += char(2);  // the least code size
    QByteArray codes;
    quint32 bits = 0;
    int count = 0;
    const auto put = [&](int code) {
        bits |= quint32(code) << count;
        for (count += 3; count >= 8; count -= 8, bits >>= 8)
            codes += char(bits & 0xff);
    };
    for (int i = 0; i < w * h; ++i) {
        if (i % 3 == 0)
            put(4);  // clear
        put((i % w + i / w) % 4);
    }
    put(5);  // end
    if (count > 0)
        codes += char(bits & 0xff);
    for (int at = 0; at < codes.size(); at += 255) {
        const QByteArray block = codes.mid(at, 255);
        gif += char(block.size());
        gif += block;
    }
    gif += '\0';
    gif += ';';
    return gif;
}

// A BMP whose pixels are another picture's file (compression 4 JPEG, 5 PNG), as the format
// allows for printers.
QByteArray BmpHolding(const QByteArray& inner, int compression)
{
    uchar header[54] = {'B', 'M'};
    qToLittleEndian<quint32>(quint32(54 + inner.size()), header + 2);
    qToLittleEndian<quint32>(54, header + 10);
    qToLittleEndian<quint32>(40, header + 14);
    qToLittleEndian<qint32>(16, header + 18);
    qToLittleEndian<qint32>(16, header + 22);
    qToLittleEndian<quint16>(1, header + 26);
    qToLittleEndian<quint32>(quint32(compression), header + 30);
    qToLittleEndian<quint32>(quint32(inner.size()), header + 34);
    return QByteArray(reinterpret_cast<const char*>(header), sizeof header) + inner;
}

// A flat 16 x 16 grey JPEG in 12 bits a sample (an extended Huffman frame).
QByteArray TwelveBitJpeg()
{
    QByteArray jpeg = heavy_pictures::FlatJpeg(16, 16, 1, false);
    const int frame = jpeg.indexOf(QByteArray("\xff\xc0", 2));
    jpeg[frame + 1] = char(0xc1);
    jpeg[frame + 4] = 12;
    return jpeg;
}

// A flat 16 x 16 grey lossless JPEG: every sample its prediction, coded "0".
QByteArray LosslessJpeg()
{
    using heavy_pictures::Marker;
    QByteArray jpeg("\xff\xd8", 2);
    jpeg += Marker(0xc3, QByteArray::fromHex("0800100010" "01" "011100"));
    QByteArray table(17, '\0');
    table[1] = 1;
    jpeg += Marker(0xc4, table + QByteArray(1, '\0'));
    jpeg += Marker(0xda, QByteArray::fromHex("01" "0100" "010000"));
    return jpeg + QByteArray(16 * 16 / 8, '\0') + QByteArray("\xff\xd9", 2);
}

// A 16 x 16 grey JPEG coded arithmetically (by libjpeg, arith_code set).
QByteArray ArithmeticJpeg()
{
    return QByteArray::fromHex(
        "ffd8ffdb004300080606070605080707070909080a0c140d0c0b0b0c1912130f141d1a1f1e1d1a1c1c20242e2720222c231c1c2837"
        "292c30313434341f27393d38323c2e333432ffc9000b080010001001011100ffcc000600101005ffda0008010100003f00ff00b286"
        "3417ed6ebdeb1ff7c09a8ab838ffd9");
}

QString WriteFile(const QString& folder, const QString& name, const QByteArray& bytes)
{
    QFile file(folder + QLatin1Char('/') + name);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return QString();
    return file.fileName();
}

} // namespace

class TstSimUntrusted : public QObject
{
    Q_OBJECT
private slots:
    void pictures_data();
    void pictures();
    void pictureCostByUse_data();
    void pictureCostByUse();
    void hostilePictures_data();
    void hostilePictures();
    void notRegularFiles_data();
    void notRegularFiles();
    void boundedQueries();
    void namesMustBeUtf8();
    void siteRecordNamesMustBeUtf8_data();
    void siteRecordNamesMustBeUtf8();
};

void TstSimUntrusted::pictures_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("taken");
    const QByteArray jpeg = Encoded(Noise(160, 120), "JPG");
    const QByteArray png = Encoded(Noise(160, 120), "PNG");
    QTest::newRow("jpeg") << jpeg << true;
    QTest::newRow("png") << png << true;
    QTest::newRow("8000 wide") << Plain(8000, 4) << true;
    QTest::newRow("8001 wide") << Plain(8001, 4) << false;
    QTest::newRow("8001 high") << Plain(4, 8001) << false;
    QTest::newRow("30000 square") << ClaimedSize(30000, 30000) << false;
    QTest::newRow("jpeg cut short") << jpeg.left(jpeg.size() * 2 / 3) << false;
    QTest::newRow("png cut short") << png.left(png.size() * 2 / 3) << false;
    QTest::newRow("not a picture") << QByteArray("GIF89a but not really") << false;
    // Real files of every format the rule refuses.
    const QByteArray gif = Gif(40, 30);
    QCOMPARE(QImage::fromData(gif, "GIF").size(), QSize(40, 30));
    QTest::newRow("gif") << gif << false;
    const QByteArray ico = Encoded(Noise(32, 32), "ICO");
    QCOMPARE(QImage::fromData(ico, "ICO").size(), QSize(32, 32));
    QTest::newRow("ico") << ico << false;
    const QByteArray svg = heavy_pictures::ManyShapesSvg(16, 4);
    QCOMPARE(QImage::fromData(svg, "SVG").size(), QSize(16, 16));
    QTest::newRow("svg") << svg << false;
    QTest::newRow("bmp holding a jpeg") << BmpHolding(Encoded(Noise(16, 16), "JPG"), 4) << false;
    QTest::newRow("bmp holding a png") << BmpHolding(Encoded(Noise(16, 16), "PNG"), 5) << false;
    QTest::newRow("12-bit jpeg") << TwelveBitJpeg() << false;
    QTest::newRow("lossless jpeg") << LosslessJpeg() << false;
    QTest::newRow("arithmetic-coded jpeg") << ArithmeticJpeg() << false;
    QTest::newRow("bmp") << Encoded(Noise(160, 120), "BMP") << true;
    QTest::newRow("bmp cut short") << Encoded(Noise(160, 120), "BMP").left(30000) << false;
    // Inside the size limits, far beyond what a decode may cost.
    QTest::newRow("8000 square 16-bit RGBA") << heavy_pictures::HeavyPng(8000, 8000, 16, true) << false;
    QTest::newRow("100 square inflating to 500 MB") << heavy_pictures::HeavyPng(100, 100, 8, true, 500 << 20) << false;
}

// Each operation that takes a picture, with the same verdict.
void TstSimUntrusted::pictures()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, taken);
    TestSite site;
    QVERIFY(site.IsValid());
    QCOMPARE(site.Login(), 0);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const int want = taken ? 0 : 2;
    QImage image;
    QCOMPARE(CCommonUtil::DecodePicture(bytes, image) == CCommonUtil::PictureOk, taken);
    QCOMPARE(image.isNull(), !taken);

    CFaceInfo checked;
    checked.baPic = bytes;
    QCOMPARE(Svc()->FaceProcessPic(checked), want);
    CFaceInfo added;
    added.strName = "Photo";
    added.strIdNo = "ID-untrusted";
    added.baPic = bytes;
    QCOMPARE(Svc()->FaceImport(1, added), want);
    CFaceInfo edited;
    edited.lId = 1;
    edited.baPic = bytes;
    QCOMPARE(Svc()->FaceEditInfo(1, edited), want);
    CEmapPic map;
    map.strName = "Photo";
    map.strPath = WriteFile(folder.path(), QStringLiteral("map.png"), bytes).toStdString();
    QCOMPARE(Svc()->PicAddElement(map), want);
}

void TstSimUntrusted::pictureCostByUse_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("use");
    QTest::addColumn<int>("check");
    QTest::addColumn<QSize>("decoded");
    const QByteArray png16 = heavy_pictures::HeavyPng(8000, 8000, 16, true);
    const QByteArray png = heavy_pictures::HeavyPng(8000, 8000, 8, false);
    const QByteArray bomb = heavy_pictures::HeavyPng(100, 100, 8, true, 500 << 20);
    const QByteArray wide = heavy_pictures::HeavyPng(3000, 1000, 8, false);
    const QByteArray flat = heavy_pictures::HeavyPng(2000, 1000, 8, false);
    QImage grey(8000, 4000, QImage::Format_Grayscale8);
    grey.fill(0x80);
    const QByteArray jpeg = Encoded(grey, "JPG");
    const QByteArray small = Encoded(Noise(640, 480), "JPG");
    const int ok = CCommonUtil::PictureOk;
    const int large = CCommonUtil::PictureTooLarge;
    const int unreadable = CCommonUtil::PictureUnreadable;
    const struct {
        const char* use;
        int value;
    } uses[] = {{"record", CCommonUtil::PictureAny}, {"face", CCommonUtil::PictureFace},
        {"photo", CCommonUtil::PicturePhoto}, {"map", CCommonUtil::PictureMap}};
    for (const auto& u : uses) {
        const bool face = u.value == CCommonUtil::PictureFace;
        const bool photo = u.value == CCommonUtil::PicturePhoto;
        QTest::addRow("%s: 8000 square 16-bit PNG", u.use) << png16 << u.value << large << QSize(0, 0);
        QTest::addRow("%s: 8000 square PNG", u.use) << png << u.value << large << QSize(0, 0);
        QTest::addRow("%s: inflating PNG", u.use) << bomb << u.value << unreadable << QSize(0, 0);
        // A JPEG decodes at 1/2, 1/4 or 1/8 of its size where the use shows it smaller, or
        // where its own size would take more than the use's bytes.
        QTest::addRow("%s: 8000 x 4000 JPEG", u.use)
            << jpeg << u.value << ok << (face ? QSize(1000, 500) : photo ? QSize(2000, 1000) : QSize(4000, 2000));
        // Any other format is shrunk after its decode, within fewer pixels.
        QTest::addRow("%s: 2000 x 1000 PNG", u.use)
            << flat << u.value << ok << (face ? QSize(1024, 512) : QSize(2000, 1000));
        QTest::addRow("%s: 3000 x 1000 PNG", u.use)
            << wide << u.value << (face ? large : ok)
            << (face ? QSize(0, 0) : photo ? QSize(2048, 682) : QSize(3000, 1000));
        QTest::addRow("%s: 640 x 480 JPEG", u.use) << small << u.value << ok << QSize(640, 480);
    }
}

// What a picture may cost depends on its use; the stand-in's member photos are face photos.
void TstSimUntrusted::pictureCostByUse()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, use);
    QFETCH(int, check);
    QFETCH(QSize, decoded);
    QImage image;
    QSize size;
    QCOMPARE(CCommonUtil::DecodePicture(bytes, image, &size, use), check);
    QCOMPARE(image.size(), decoded);
    QVERIFY(size.isValid());
    if (use != CCommonUtil::PictureFace)
        return;
    TestSite site;
    QVERIFY(site.IsValid());
    QCOMPARE(site.Login(), 0);
    CFaceInfo member;
    member.strName = "Photo";
    member.strIdNo = "ID-cost";
    member.baPic = bytes;
    const int want = check == CCommonUtil::PictureOk ? 0 : 2;
    QCOMPARE(Svc()->FaceProcessPic(member), want);
    QCOMPARE(Svc()->FaceImport(1, member), want);
}

// Pictures made to cost far more than their header says, with the use they are given
// to: the answer, the size decoded, and whether anything was decoded at all. A refusal
// comes before any pixel is decoded, through the stand-in's operations too.
void TstSimUntrusted::hostilePictures_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("use");
    QTest::addColumn<int>("check");
    QTest::addColumn<QSize>("decoded");
    using namespace heavy_pictures;
    const int ok = CCommonUtil::PictureOk;
    const int large = CCommonUtil::PictureTooLarge;
    const int unreadable = CCommonUtil::PictureUnreadable;
    const int face = CCommonUtil::PictureFace;
    const int map = CCommonUtil::PictureMap;
    const int record = CCommonUtil::PictureAny;
    // 40 text chunks of 7.6 MB each: skipped unread, the 100 x 100 pixels decoded.
    const QByteArray texts = PngWithTexts(100, 100, 40, 7600000);
    QTest::newRow("PNG with 300 MB of text, face") << texts << face << ok << QSize(100, 100);
    QTest::newRow("PNG with 300 MB of text, map") << texts << map << ok << QSize(100, 100);
    // The icon's directory says 16 x 16.
    const QByteArray icon16 = Ico(HeavyPng(8000, 8000, 16, true), 16, 16);
    const QByteArray icon30000 = Ico(HeavyPng(30000, 30000, 8, false), 16, 16);
    QTest::newRow("ICO holding a 16-bit 8000 PNG, face") << icon16 << face << unreadable << QSize(0, 0);
    QTest::newRow("ICO holding a 16-bit 8000 PNG, map") << icon16 << map << unreadable << QSize(0, 0);
    QTest::newRow("ICO holding a 30000 PNG, map") << icon30000 << map << unreadable << QSize(0, 0);
    QTest::newRow("ICO holding a 30000 PNG, record") << icon30000 << record << unreadable << QSize(0, 0);
    const QByteArray svg = ManyShapesSvg(10, 100000);
    QTest::newRow("SVG of 100000 shapes, record") << svg << record << unreadable << QSize(0, 0);
    QTest::newRow("SVG of 100000 shapes, map") << svg << map << unreadable << QSize(0, 0);
    // Every coefficient kept: 8000 x 8000 x 3 x 2 bytes, far beyond any use.
    const QByteArray progressive = FlatJpeg(8000, 8000, 3, true);
    QTest::newRow("progressive 8000 JPEG 4:4:4, face") << progressive << face << large << QSize(0, 0);
    QTest::newRow("progressive 8000 JPEG 4:4:4, record") << progressive << record << large << QSize(0, 0);
    QTest::newRow("progressive 8000 JPEG 4:4:4, map") << progressive << map << large << QSize(0, 0);
    QTest::newRow("progressive 1000 grey JPEG, face") << FlatJpeg(1000, 1000, 1, true) << face << ok << QSize(1000, 1000);
    // Its 6 MB of coefficients and half its size fit a face photo's 8 MB.
    QTest::newRow("progressive 1000 JPEG 4:4:4, face") << FlatJpeg(1000, 1000, 3, true) << face << ok << QSize(500, 500);
    QTest::newRow("progressive 1500 JPEG 4:4:4, face") << FlatJpeg(1500, 1500, 3, true) << face << large << QSize(0, 0);
    // In one scan an 8000 JPEG decodes at an eighth for a face, at a quarter for a map.
    QTest::newRow("8000 grey JPEG, face") << FlatJpeg(8000, 8000, 1, false) << face << ok << QSize(1000, 1000);
    QTest::newRow("8000 JPEG, map") << FlatJpeg(8000, 8000, 3, false) << map << ok << QSize(2000, 2000);
    // A legal scan repeated: every block walked once a scan.
    QImage grey(1600, 1600, QImage::Format_Grayscale8);
    grey.fill(0x80);
    const QByteArray scans = coded_jpegs::ScansJpeg(grey, 1000);
    const int tooManyScans = CCommonUtil::PictureTooManyScans;
    QTest::newRow("1600 JPEG of 1,000 scans, face") << scans << face << tooManyScans << QSize(0, 0);
    QTest::newRow("1600 JPEG of 1,000 scans, map") << scans << map << tooManyScans << QSize(0, 0);
    // Run-length rows are bottom-up only: a negative height is no such BMP.
    const QByteArray topDownRle = RleBmp(320, 200).replace(22, 4, Le(quint32(-200), 4));
    QTest::newRow("run-length BMP from the top, face") << topDownRle << face << unreadable << QSize(0, 0);
    QTest::newRow("run-length BMP from the top, map") << topDownRle << map << unreadable << QSize(0, 0);
}

void TstSimUntrusted::hostilePictures()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, use);
    QFETCH(int, check);
    QFETCH(QSize, decoded);
    const bool taken = check == CCommonUtil::PictureOk;
    const int before = CCommonUtil::PicturesDecoded();
    QCOMPARE(CCommonUtil::MeasurePicture(bytes, use), check);
    QCOMPARE(CCommonUtil::PicturesDecoded(), before);
    QImage image;
    QCOMPARE(CCommonUtil::DecodePicture(bytes, image, nullptr, use), check);
    QCOMPARE(image.size(), decoded);
    QVERIFY(image.textKeys().isEmpty());
    QCOMPARE(CCommonUtil::PicturesDecoded(), before + (taken ? 1 : 0));
    if (use != CCommonUtil::PictureFace && use != CCommonUtil::PictureMap)
        return;
    TestSite site;
    QVERIFY(site.IsValid());
    QCOMPARE(site.Login(), 0);
    const int stand = CCommonUtil::PicturesDecoded();
    const int want = taken ? 0 : 2;
    if (use == CCommonUtil::PictureFace) {
        CFaceInfo member;
        member.strName = "Photo";
        member.strIdNo = "ID-hostile";
        member.baPic = bytes;
        QCOMPARE(Svc()->FaceProcessPic(member), want);
        QCOMPARE(Svc()->FaceImport(1, member), want);
    } else {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        CEmapPic map;
        map.strName = "Map";
        map.strPath = WriteFile(folder.path(), QStringLiteral("map.jpg"), bytes).toStdString();
        QCOMPARE(Svc()->PicAddElement(map), want);
        // Stored under the name of what it holds.
        if (taken)
            QVERIFY(QString::fromStdString(map.strFileName)
                        .endsWith(CCommonUtil::PictureFormatOf(bytes) == CCommonUtil::PicturePng ? QLatin1String(".png")
                                                                                                 : QLatin1String(".jpg")));
    }
    if (!taken)
        QCOMPARE(CCommonUtil::PicturesDecoded(), stand);
}

void TstSimUntrusted::notRegularFiles_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("pipe") << QStringLiteral("pipe");
    QTest::newRow("/dev/zero") << QStringLiteral("/dev/zero");
    QTest::newRow("folder") << QStringLiteral("folder");
}

// Each operation that reads a file it is given refuses one that is not a regular file
// without blocking on it or reading it without end.
void TstSimUntrusted::notRegularFiles()
{
    QFETCH(QString, kind);
    TestSite site;
    QVERIFY(site.IsValid());
    QCOMPARE(site.Login(), 0);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QString path = kind;
    if (kind == QLatin1String("pipe")) {
        path = folder.filePath(QStringLiteral("map.jpg"));
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    } else if (kind == QLatin1String("folder")) {
        path = folder.filePath(QStringLiteral("map.jpg"));
        QVERIFY(QDir().mkpath(path));
    }
    QByteArray bytes;
    QCOMPARE(CCommonUtil::ReadRegularFile(path, 1 << 20, bytes), int(CCommonUtil::FileNotRegular));
    CEmapPic map;
    map.strName = "Map";
    map.strPath = path.toStdString();
    QCOMPARE(Svc()->PicAddElement(map), 2);
    QCOMPARE(Svc()->ImportSysConfig(path.toUtf8().constData()), 5034);
}

// Lists, counts and texts past the limits are refused with 2 before the store is asked.
void TstSimUntrusted::boundedQueries()
{
    TestSite site;
    QVERIFY(site.IsValid());
    QCOMPARE(site.Login(), 0);
    const auto acs = [](int conds, size_t valueBytes, int count) {
        CAcsLogQueryInfo query;
        query.nCount = count;
        for (int i = 0; i < conds; ++i) {
            CAcsLogQueryCond cond;
            cond.nField = 0;
            cond.nOperator = 5;
            cond.strValue = std::string(valueBytes, 'a');
            query.lstCond.push_back(cond);
        }
        std::list<CAcsLog> logs;
        int total = 0;
        return Svc()->FindACSLogs(query, logs, &total);
    };
    QCOMPARE(acs(32, 1024, 1000), 0);
    QCOMPARE(acs(33, 1, 20), 2);
    QCOMPARE(acs(40000, 1, 20), 2);
    QCOMPARE(acs(1, 1025, 20), 2);
    QCOMPARE(acs(1, 100 * 1024 * 1024, 20), 2);
    QCOMPARE(acs(1, 1, 1001), 2);

    unsigned int total = 0;
    const auto pieces = [](int n) {
        QStringList parts;
        for (int i = 0; i < n; ++i)
            parts << QStringLiteral("fl_log_type= 0 ");
        return parts.join(QStringLiteral(" AND ")).toUtf8();
    };
    QCOMPARE(Svc()->LogQueryElement(pieces(32).constData(), &total), 0);
    QCOMPARE(Svc()->LogQueryElement(pieces(33).constData(), &total), 2);
    QCOMPARE(Svc()->LogQueryElement(pieces(3000).constData(), &total), 2);
    const auto names = [](int n) {
        QStringList listed;
        for (int i = 0; i < n; ++i)
            listed << QStringLiteral("'u%1'").arg(i);
        return (QStringLiteral("fl_log_user IN (") + listed.join(',') + ')').toUtf8();
    };
    QCOMPARE(Svc()->LogQueryElement(names(1000).constData(), &total), 0);
    QCOMPARE(Svc()->LogQueryElement(names(1001).constData(), &total), 2);

    CLocalRecordPlanBean plan;
    QCOMPARE(Svc()->CameraGetLocalRecordPlan(MakeChnId(1, 1), plan), 0);
    std::list<CHN_ID> channels(4097, MakeChnId(1, 1));
    SimControl::ClearCalls();
    QCOMPARE(Svc()->CopyRecplan(channels, plan, 0), 2);
}

// A name that is not UTF-8 is refused with 2, never stored with replacement characters.
void TstSimUntrusted::namesMustBeUtf8()
{
    TestSite site;
    QVERIFY(site.IsValid());
    QCOMPARE(site.Login(), 0);
    const std::string bad("Li \xff\xfe Wei");
    CFaceLibInfo lib;
    lib.strName = bad;
    QCOMPARE(Svc()->FaceAddLib(lib), 2);
    lib.lId = 1;
    QCOMPARE(Svc()->FaceEditLib(lib), 2);
    QImage photo(40, 40, QImage::Format_RGB32);
    photo.fill(Qt::gray);
    CFaceInfo member;
    member.strName = bad;
    member.strIdNo = "ID-utf8";
    member.baPic = Encoded(photo, "JPG");
    QCOMPARE(Svc()->FaceImport(1, member), 2);
    member.lId = 1;
    QCOMPARE(Svc()->FaceEditInfo(1, member), 2);
    CVehicleTaskInfo task;
    task.strName = bad;
    task.strPlate = "京A00001";
    QCOMPARE(Svc()->VehicleAddTaskInfo(task), 2);
    CAcsPerson person;
    person.strName = bad;
    QCOMPARE(Svc()->ACSPersonCtrl(ACS_PERSON_ADD, person), 2);
    CUserBean user;
    user.strName = bad;
    user.strPassword = "Pass#2026word";
    user.nLevel = 2;
    QCOMPARE(Svc()->UserAddElement(user), 2);
    CAlarmPlanBean plan;
    plan.strName = bad;
    plan.lTemplateId = 2;
    QCOMPARE(Svc()->AlarmAddPlan(plan), 2);
    // An alarm plan's name is 1 to 64 characters.
    plan.strName = "";
    QCOMPARE(Svc()->AlarmAddPlan(plan), 2);
    plan.strName = QString(65, QChar(0x591c)).toStdString();
    QCOMPARE(Svc()->AlarmAddPlan(plan), 2);
    plan.strName = QString(64, QChar(0x591c)).toStdString();
    QCOMPARE(Svc()->AlarmAddPlan(plan), 0);
}

void TstSimUntrusted::siteRecordNamesMustBeUtf8_data()
{
    QTest::addColumn<QString>("op");
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<int>("code");
    const QStringList ops{"DevAddElement", "DevModifyElement", "GroupAddElement", "GroupModifyElement",
                          "GroupSetCamera", "ViewAddElement", "ViewModifyElement", "EmapAddElement",
                          "EmapModifyElement", "VideoWallAddWall", "VideoWallEditWall", "VideoWallAddScene",
                          "VideoWallEditSceneName"};
    const QByteArray valid = QString::fromUtf8("Café Ünter 北门 ½").toUtf8();
    for (const QString& op : ops) {
        QTest::newRow(qPrintable(op + ": invalid bytes")) << op << QByteArray("Gate \xff\xfe A") << 2;
        QTest::newRow(qPrintable(op + ": Latin-1 byte alone")) << op << QByteArray("Caf\xe9") << 2;
        QTest::newRow(qPrintable(op + ": valid accents and CJK")) << op << valid << 0;
    }
}

// Names of devices, groups, views, e-map elements, walls and scenes are stored only as valid
// UTF-8: other bytes are refused, not kept as replacement characters.
void TstSimUntrusted::siteRecordNamesMustBeUtf8()
{
    QFETCH(QString, op);
    QFETCH(QByteArray, name);
    QFETCH(int, code);
    TestSite site;
    QVERIFY(site.IsValid());
    QCOMPARE(site.Login(), 0);
    const std::string text = name.toStdString();
    int rc = -1;
    if (op.startsWith("Dev")) {
        CDeviceBean dev;
        if (op == "DevModifyElement") {
            QCOMPARE(Svc()->DevGetElement(5, dev), 0);
        } else {
            dev.strAddress = "192.168.7.7";
            dev.nPort = 8000;
        }
        dev.strName = text;
        rc = op == "DevAddElement" ? Svc()->DevAddElement(dev, -1) : Svc()->DevModifyElement(dev);
    } else if (op.startsWith("Group")) {
        CGroupBean group;
        group.lId = 2;
        group.strName = text;
        CDeviceBean camera;
        QCOMPARE(Svc()->DevGetElement(5, camera), 0);
        camera.strName = text;
        rc = op == "GroupAddElement"      ? Svc()->GroupAddElement(group)
             : op == "GroupModifyElement" ? Svc()->GroupModifyElement(group)
                                          : Svc()->GroupSetCamera(2, camera);
    } else if (op.startsWith("View")) {
        CViewBean view;
        view.strName = "Before";
        if (op == "ViewModifyElement")
            QCOMPARE(Svc()->ViewAddElement(view), 0);
        view.strName = text;
        rc = op == "ViewAddElement" ? Svc()->ViewAddElement(view) : Svc()->ViewModifyElement(view);
    } else if (op.startsWith("Emap")) {
        CEmapPointBean zone;
        if (op == "EmapModifyElement") {
            QCOMPARE(Svc()->EmapGetElement(3, zone), 0);
        } else {
            zone.lParentId = 1;
            zone.nKind = 1;
            zone.lLinkId = 2;
        }
        zone.strName = text;
        rc = op == "EmapAddElement" ? Svc()->EmapAddElement(zone) : Svc()->EmapModifyElement(zone);
    } else if (op.contains("Wall")) {
        const WALL_ID wall = 1;
        CVideoWallInfo info;
        if (op == "VideoWallEditWall")
            QCOMPARE(Svc()->VideoWallGetWall(wall, info), 0);
        else
            info.lDecDevId = 24;
        info.strName = text;
        CVideoWallSceneInfo scene;
        scene.lSceneId = 2;
        scene.strName = text;
        rc = op == "VideoWallAddWall"    ? Svc()->VideoWallAddWall(info)
             : op == "VideoWallEditWall" ? Svc()->VideoWallEditWall(info)
             : op == "VideoWallAddScene" ? Svc()->VideoWallAddScene(wall, scene)
                                         : Svc()->VideoWallEditSceneName(wall, scene);
    }
    QCOMPARE(rc, code);
}

HALVERN_TEST_GUILESS_MAIN(TstSimUntrusted)
#include "tst_sim_untrusted.moc"
} // namespace tst_sim_untrusted
