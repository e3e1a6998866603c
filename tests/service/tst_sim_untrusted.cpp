// What the stand-in takes from outside: pictures are sized from their header before they
// are decoded and must decode whole, through every operation that takes one; files named
// by the operator are read only when they are regular files, so a pipe or a device is
// refused at once.
#include <QBuffer>
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>
#include <sys/stat.h>

#include "svc_common_util.h"
#include "test_site.h"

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
    void notRegularFiles_data();
    void notRegularFiles();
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

QTEST_GUILESS_MAIN(TstSimUntrusted)
#include "tst_sim_untrusted.moc"
