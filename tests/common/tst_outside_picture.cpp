// Pictures decoded for a place on screen: a quick one at once, a costly one on a worker and
// given to the place when ready, only the last one asked for, and never to a place gone.
#include <QBuffer>
#include <QImage>
#include <QSignalSpy>
#include <QElapsedTimer>
#include <QMutex>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QVector>
#include <sched.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>
#include <atomic>
#include <QtTest>
#include <memory>

#include "coded_jpegs.h"
#include "heavy_pictures.h"
#include "outside_picture.h"
#include "picture_cache.h"
#include "settle_pictures.h"
#include "svc_common_util.h"
#include "test_main.h"
#include "test_site.h"

namespace tst_outside_picture {

namespace {

QByteArray Jpeg(int width, int height)
{
    QImage image(width, height, QImage::Format_Grayscale8);
    image.fill(0x80);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG");
    return bytes;
}

// A grey picture with a few soft squares, as small a file as a JPEG gets.
QImage Squares(int width, int height, bool grey)
{
    QImage image(width, height, grey ? QImage::Format_Grayscale8 : QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const int level = 96 + ((x / 128 + y / 128) % 2) * 32;
            image.setPixel(x, y, grey ? uint(level) : qRgb(level, level, 128));
        }
    return image;
}

// A progressive JPEG of scans scans in all, its last (of full precision, or refining the
// lowest bit) repeated.
QByteArray ScansJpeg(int width, int height, bool grey, int scans, bool refined = false)
{
    using coded_jpegs::Scans;
    return coded_jpegs::ScansJpeg(Squares(width, height, grey), scans, refined ? Scans::Refined : Scans::Full);
}

struct Given {
    int count = 0;
    QSize size;
    QString problem;
    QStringList texts;
    bool onGuiThread = false;
};

OutsidePicture::Done Recorder(Given& given)
{
    return [&given](const QImage& image, const QString& problem) {
        ++given.count;
        given.size = image.size();
        given.problem = problem;
        given.texts = image.textKeys();
        given.onGuiThread = QThread::currentThread() == qApp->thread();
    };
}

// Every decode asked for has ended and its answer been handled.
void Settle()
{
    QVERIFY(SettlePictures());
    QCoreApplication::sendPostedEvents();
}

} // namespace

class TstOutsidePicture : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void givenWhenReady_data();
    void givenWhenReady();
    void oneJudgment_data();
    void oneJudgment();
    void refusalNamesTheLargestSize_data();
    void refusalNamesTheLargestSize();
    void onlyTheLastIsGiven();
    void notGivenToAPlaceGone();
    void cellPicturesCached();
    void workersYieldToTheGuiThread();
    void resultsAppliedInSlices();

private:
    QByteArray m_large;  // a JPEG that decodes on a worker
    std::unique_ptr<TestSite> m_site;  // the stand-in's side of oneJudgment
    int m_members = 0;
};

void TstOutsidePicture::initTestCase()
{
    m_large = Jpeg(8000, 4000);
    QVERIFY(!OutsidePicture::QuickToDecode(m_large, OutsidePicture::Photo));
}

void TstOutsidePicture::givenWhenReady_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("use");
    QTest::addColumn<bool>("atOnce");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("problem");
    QTest::addColumn<int>("decodes");
    const QString many
        = QStringLiteral("The picture is too large (8000 x 8000 pixels); at most 8000 x 8000 pixels and %1 million pixels.");
    const QString unreadable = QStringLiteral("The file is not a whole picture the client can read.");
    using namespace heavy_pictures;
    QTest::newRow("small JPEG") << Jpeg(320, 200) << int(OutsidePicture::Photo) << true << QSize(320, 200) << QString() << 1;
    QTest::newRow("8000 x 4000 JPEG, photo") << m_large << int(OutsidePicture::Photo) << false << QSize(2000, 1000) << QString() << 1;
    QTest::newRow("8000 x 4000 JPEG, face") << m_large << int(OutsidePicture::Face) << false << QSize(1000, 500) << QString() << 1;
    // Refused at once: nothing decoded.
    QTest::newRow("16-bit 8000 square PNG") << HeavyPng(8000, 8000, 16, true)
                                            << int(OutsidePicture::Photo) << true << QSize(0, 0) << many.arg("4.1") << 0;
    QTest::newRow("not a picture") << QByteArray("no picture") << int(OutsidePicture::Photo) << true << QSize(0, 0)
                                   << unreadable << 0;
    // Its 300 MB of text is never read: the 100 x 100 pixels alone are quick.
    QTest::newRow("PNG with 40 text chunks of 7.6 MB") << PngWithTexts(100, 100, 40, 7600000)
                                                       << int(OutsidePicture::Photo) << true << QSize(100, 100) << QString() << 1;
    // Judged by what it holds, not by the icon's directory (16 x 16).
    QTest::newRow("ICO holding a 16-bit 8000 PNG") << Ico(HeavyPng(8000, 8000, 16, true), 16, 16)
                                                   << int(OutsidePicture::Any) << true << QSize(0, 0) << unreadable << 0;
    QTest::newRow("ICO holding a 30000 PNG") << Ico(HeavyPng(30000, 30000, 8, false), 16, 16)
                                             << int(OutsidePicture::Map) << true << QSize(0, 0) << unreadable << 0;
    QTest::newRow("SVG of 100000 shapes") << ManyShapesSvg(10, 100000) << int(OutsidePicture::Any) << true << QSize(0, 0)
                                          << unreadable << 0;
    // Every coefficient of a progressive picture is kept: 384 MB.
    QTest::newRow("progressive 8000 JPEG 4:4:4, face") << FlatJpeg(8000, 8000, 3, true) << int(OutsidePicture::Face)
                                                       << true << QSize(0, 0) << many.arg("1.3") << 0;
    // Quick by its pixels, but its scans walk them 20,000 times: refused before a decode.
    QTest::newRow("400 JPEG of 20,000 scans, face")
        << ScansJpeg(400, 400, false, 20000) << int(OutsidePicture::Face) << true << QSize(0, 0)
        << QStringLiteral("The picture is written in more than 20 scans; cameras and programs write far fewer.") << 0;
    // Decoded at a quarter, on a worker.
    QTest::newRow("8000 JPEG, map") << FlatJpeg(8000, 8000, 3, false) << int(OutsidePicture::Map) << false
                                    << QSize(2000, 2000) << QString() << 1;
}

void TstOutsidePicture::givenWhenReady()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, use);
    QFETCH(bool, atOnce);
    QFETCH(QSize, size);
    QFETCH(QString, problem);
    QFETCH(int, decodes);
    QObject place;
    Given given;
    const int before = CCommonUtil::PicturesDecoded();
    OutsidePicture::DecodeLater(bytes, OutsidePicture::Use(use), &place, Recorder(given));
    QCOMPARE(given.count, atOnce ? 1 : 0);
    QTRY_COMPARE_WITH_TIMEOUT(given.count, 1, kServiceWaitMs);
    QVERIFY(given.onGuiThread);
    QCOMPARE(given.size, size);
    QCOMPARE(given.problem, problem);
    QCOMPARE(given.texts, QStringList());
    Settle();
    QCOMPARE(given.count, 1);
    QCOMPARE(CCommonUtil::PicturesDecoded() - before, decodes);
}

// Every picture with the answer of the client (decoded at once or on a worker, as every
// place on screen asks for it), of the library's rule and of the stand-in's operations
// for the same use: one answer, and an accepted picture decoded at the size its use takes.
void TstOutsidePicture::oneJudgment_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("use");
    QTest::addColumn<int>("check");
    QTest::addColumn<QSize>("decoded");
    using namespace heavy_pictures;
    const int record = OutsidePicture::Any;
    const int face = OutsidePicture::Face;
    const int photo = OutsidePicture::Photo;
    const int map = OutsidePicture::Map;
    const int ok = OutsidePicture::Readable;
    const int large = OutsidePicture::TooLarge;
    const int unreadable = OutsidePicture::NotPicture;
    const int scans = OutsidePicture::TooManyScans;
    const struct {
        const char* name;
        int value;
    } uses[] = {{"record", record}, {"face", face}, {"photo", photo}, {"map", map}};
    // A camera's 12-megapixel photo: its coefficients (36 MB) and half its size fit a map
    // or a record's panel; a face or vehicle photo cannot hold its coefficients.
    const QByteArray progressive = PhotoJpeg(4000, 3000, true);
    const QByteArray baseline = PhotoJpeg(4000, 3000, false);
    const QByteArray small = PhotoJpeg(640, 480, false);
    const QByteArray smallProgressive = PhotoJpeg(640, 480, true);
    const QByteArray afterMetadata = JpegAfterMetadata(small, 18); // its frame after 1.1 MiB
    const QByteArray motion = small + QByteArray(100 * 1024, '\x42'); // a phone's clip after the end
    // Cut in half, its end marker put back: the decoder finds data missing.
    const QByteArray cutBack = small.left(small.size() / 2) + QByteArray("\xff\xd9", 2);
    const QByteArray progressiveCutBack = smallProgressive.left(smallProgressive.size() / 2) + QByteArray("\xff\xd9", 2);
    const QByteArray cut = small.left(small.size() * 2 / 3);
    const QByteArray topDown = TopDownBmp(320, 200);
    const QByteArray rle = RleBmp(320, 200);
    const QByteArray flat8000 = FlatJpeg(8000, 8000, 3, false);
    const QByteArray png8000 = HeavyPng(8000, 8000, 8, false);
    const QByteArray wide = HeavyPng(8001, 100, 8, false);
    const QByteArray texts = PngWithTexts(100, 100, 40, 7600000);
    const QByteArray icon = Ico(HeavyPng(8000, 8000, 16, true), 16, 16);
    const QByteArray svg = ManyShapesSvg(10, 100000);
    const QByteArray progressive8000 = FlatJpeg(8000, 8000, 3, true);
    const QByteArray png16 = HeavyPng(8000, 8000, 16, true);
    const QByteArray bomb = HeavyPng(100, 100, 8, true, 500 << 20);
    const QByteArray cmyk = FlatJpeg(64, 48, 4, false);
    // A restart marker after every MCU: RST0 to RST7 over and over.
    const QByteArray restarts = coded_jpegs::LibJpeg(Stripes(320, 200), {1});
    // Notes of the decoder, not missing data: a scan header giving Se 0 for a baseline
    // scan, and stray bytes between two header segments.
    QByteArray seZero = small;
    const int sos = seZero.indexOf(QByteArray("\xff\xda", 2));
    seZero[sos + 4 + 1 + 2 * seZero.at(sos + 4) + 1] = 0;
    const int app0 = 2 + 2 + qFromBigEndian<quint16>(small.constData() + 4);
    const QByteArray strayBytes("\x01\x02\x00\x7f", 4);
    const QByteArray stray = small.left(app0) + strayBytes + small.mid(app0);
    // The same after a table between two scans.
    const int table = smallProgressive.indexOf(QByteArray("\xff\xc4", 2), smallProgressive.indexOf(QByteArray("\xff\xda", 2)));
    const int afterTable = table + 2 + qFromBigEndian<quint16>(smallProgressive.constData() + table + 2);
    const QByteArray strayBetweenScans = smallProgressive.left(afterTable) + strayBytes + smallProgressive.mid(afterTable);
    // A restart marker there, a marker without a length.
    const QByteArray restartBetweenScans
        = smallProgressive.left(afterTable) + QByteArray("\xff\xd0", 2) + smallProgressive.mid(afterTable);
    // Scans repeated: a 4000 x 4000 picture of 1.6 MB and 30,000 scans, a member photo
    // of 1,000 scans, and the most scans taken.
    const QByteArray scans30000 = ScansJpeg(4000, 4000, false, 30000);
    const QByteArray scans1000 = ScansJpeg(1600, 1600, true, 1000);
    const QByteArray scans21 = ScansJpeg(1600, 1600, true, 21);
    const QByteArray scans20 = ScansJpeg(1600, 1600, true, 20);
    // A refinement repeated refines bits already refined: out of step, corrupt.
    const QByteArray refinedAgain = ScansJpeg(1600, 1600, true, 4, true);
    for (const auto& u : uses) {
        const bool shown = u.value == record || u.value == map;
        QTest::addRow("12 MP progressive JPEG, %s", u.name)
            << progressive << u.value << (shown ? ok : large) << (shown ? QSize(2000, 1500) : QSize(0, 0));
        QTest::addRow("12 MP baseline JPEG, %s", u.name)
            << baseline << u.value << ok
            << (u.value == face ? QSize(1000, 750) : u.value == photo ? QSize(2000, 1500) : QSize(4000, 3000));
        QTest::addRow("JPEG after 1.1 MiB of metadata, %s", u.name) << afterMetadata << u.value << ok << QSize(640, 480);
        QTest::addRow("JPEG with 100 KB after its end, %s", u.name) << motion << u.value << ok << QSize(640, 480);
        QTest::addRow("JPEG cut, end marker put back, %s", u.name) << cutBack << u.value << unreadable << QSize(0, 0);
        QTest::addRow("progressive JPEG cut, end marker put back, %s", u.name)
            << progressiveCutBack << u.value << unreadable << QSize(0, 0);
        QTest::addRow("JPEG cut, %s", u.name) << cut << u.value << unreadable << QSize(0, 0);
        QTest::addRow("top-down BMP, %s", u.name) << topDown << u.value << ok << QSize(320, 200);
        QTest::addRow("run-length BMP, %s", u.name) << rle << u.value << ok << QSize(320, 200);
        // At an eighth for a face, a quarter for the rest.
        QTest::addRow("8000 x 8000 JPEG, %s", u.name)
            << flat8000 << u.value << ok << (u.value == face ? QSize(1000, 1000) : QSize(2000, 2000));
        QTest::addRow("8000 x 8000 PNG, %s", u.name) << png8000 << u.value << large << QSize(0, 0);
        QTest::addRow("8001 x 100 PNG, %s", u.name) << wide << u.value << large << QSize(0, 0);
        QTest::addRow("PNG with 300 MB of text, %s", u.name) << texts << u.value << ok << QSize(100, 100);
        QTest::addRow("ICO holding a 16-bit 8000 PNG, %s", u.name) << icon << u.value << unreadable << QSize(0, 0);
        QTest::addRow("SVG of 100000 shapes, %s", u.name) << svg << u.value << unreadable << QSize(0, 0);
        QTest::addRow("progressive 8000 JPEG 4:4:4, %s", u.name) << progressive8000 << u.value << large << QSize(0, 0);
        QTest::addRow("16-bit 8000 PNG, %s", u.name) << png16 << u.value << large << QSize(0, 0);
        QTest::addRow("PNG inflating to 500 MB, %s", u.name) << bomb << u.value << unreadable << QSize(0, 0);
        QTest::addRow("CMYK JPEG, %s", u.name) << cmyk << u.value << ok << QSize(64, 48);
        QTest::addRow("JPEG with restart markers, %s", u.name) << restarts << u.value << ok << QSize(320, 200);
        QTest::addRow("baseline JPEG whose scan gives Se 0, %s", u.name) << seZero << u.value << ok << QSize(640, 480);
        QTest::addRow("JPEG with stray bytes between segments, %s", u.name) << stray << u.value << ok << QSize(640, 480);
        QTest::addRow("progressive JPEG with stray bytes between scans, %s", u.name)
            << strayBetweenScans << u.value << ok << QSize(640, 480);
        QTest::addRow("progressive JPEG with a restart marker between scans, %s", u.name)
            << restartBetweenScans << u.value << ok << QSize(640, 480);
        // Its coefficients are too many for a face or vehicle photo first.
        QTest::addRow("4000 JPEG of 30,000 scans, %s", u.name)
            << scans30000 << u.value << (shown ? scans : large) << QSize(0, 0);
        QTest::addRow("1600 JPEG of 1,000 scans, %s", u.name) << scans1000 << u.value << scans << QSize(0, 0);
        QTest::addRow("1600 JPEG of 21 scans, %s", u.name) << scans21 << u.value << scans << QSize(0, 0);
        QTest::addRow("1600 JPEG of 20 scans, %s", u.name)
            << scans20 << u.value << ok << (u.value == face ? QSize(800, 800) : QSize(1600, 1600));
        QTest::addRow("1600 JPEG refining its lowest bit twice, %s", u.name)
            << refinedAgain << u.value << unreadable << QSize(0, 0);
        QTest::addRow("not a picture, %s", u.name) << QByteArray("GIF89a but not really") << u.value << unreadable << QSize(0, 0);
    }
}

void TstOutsidePicture::oneJudgment()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, use);
    QFETCH(int, check);
    QFETCH(QSize, decoded);
    const bool taken = check == OutsidePicture::Readable;
    // The client, as a place on screen asks.
    QObject place;
    Given given;
    OutsidePicture::DecodeLater(bytes, OutsidePicture::Use(use), &place, Recorder(given));
    QTRY_COMPARE_WITH_TIMEOUT(given.count, 1, kServiceWaitMs);
    QCOMPARE(given.size, decoded);
    QCOMPARE(given.problem.isEmpty(), taken);
    OutsidePicture::Check why = OutsidePicture::Readable;
    QString problem;
    QCOMPARE(OutsidePicture::Decode(bytes, &problem, &why, OutsidePicture::Use(use)).size(), decoded);
    QCOMPARE(int(why), check);
    QCOMPARE(problem, given.problem);
    // The library's rule, which the stand-in runs.
    const int rule = taken ? CCommonUtil::PictureOk
                   : check == OutsidePicture::TooLarge ? CCommonUtil::PictureTooLarge
                   : check == OutsidePicture::TooManyScans ? CCommonUtil::PictureTooManyScans
                                                       : CCommonUtil::PictureUnreadable;
    QImage image;
    QCOMPARE(CCommonUtil::DecodePicture(bytes, image, nullptr, use), rule);
    QCOMPARE(image.size(), decoded);
    // The stand-in's operations of that use (a record's and a vehicle's pictures come
    // from the stand-in, which does not take them from outside).
    if (use != OutsidePicture::Face && use != OutsidePicture::Map)
        return;
    if (!m_site) {
        m_site = std::make_unique<TestSite>();
        QVERIFY(m_site->IsValid());
        QCOMPARE(m_site->Login(), 0);
    }
    CServiceManager* svc = CServiceManager::GetInstance();
    const int want = taken ? 0 : 2;
    if (use == OutsidePicture::Face) {
        // A member photo's file is bounded first, before any decode (as the import bounds it).
        const int photoWant = bytes.size() > 524288 ? 2097 : want;
        CFaceInfo member;
        member.strName = "Photo";
        member.strIdNo = "ID-judged-" + std::to_string(++m_members);
        member.baPic = bytes;
        QCOMPARE(svc->FaceProcessPic(member), photoWant);
        QCOMPARE(svc->FaceImport(1, member), photoWant);
        return;
    }
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QFile file(folder.filePath(QStringLiteral("map.jpg")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), qint64(bytes.size()));
    file.close();
    CEmapPic map;
    map.strName = "Map";
    map.strPath = file.fileName().toStdString();
    QCOMPARE(svc->PicAddElement(map), want);
    // The site holds 16 maps at most: each row's taken again.
    if (taken) {
        std::list<CBatchTaskResult> gone{CBatchTaskResult(map.lId, 0)};
        QCOMPARE(svc->PicDelElements(gone), 0);
    }
}

// A picture too large is refused with the largest its use takes, in the same words for
// a side too long and for too many pixels.
void TstOutsidePicture::refusalNamesTheLargestSize_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("use");
    QTest::addColumn<QString>("problem");
    using namespace heavy_pictures;
    const QString text = QStringLiteral("The picture is too large (%1 pixels); at most 8000 x 8000 pixels and %2 million pixels.");
    const int map = OutsidePicture::Map;
    QTest::newRow("8001 x 100 PNG, map") << HeavyPng(8001, 100, 8, false) << map << text.arg("8001 x 100", "12.5");
    QTest::newRow("8000 x 8000 PNG, map") << HeavyPng(8000, 8000, 8, false) << map << text.arg("8000 x 8000", "12.5");
    QTest::newRow("3000 x 1000 PNG, face") << HeavyPng(3000, 1000, 8, false) << int(OutsidePicture::Face)
                                           << text.arg("3000 x 1000", "2.0");
    QTest::newRow("16-bit 8000 PNG, photo") << HeavyPng(8000, 8000, 16, true) << int(OutsidePicture::Photo)
                                            << text.arg("8000 x 8000", "4.1");
    // A JPEG decodes at an eighth: only its side limits it.
    QTest::newRow("8001 x 100 JPEG, map") << FlatJpeg(8001, 100, 3, false) << map << text.arg("8001 x 100", "64.0");
    // A progressive one keeps its coefficients: 6 bytes a pixel at 4:4:4.
    QTest::newRow("progressive 4:4:4 8000 JPEG, map") << FlatJpeg(8000, 8000, 3, true) << map
                                                      << text.arg("8000 x 8000", "8.3");
}

void TstOutsidePicture::refusalNamesTheLargestSize()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, use);
    QFETCH(QString, problem);
    QString given;
    QVERIFY(OutsidePicture::Decode(bytes, &given, nullptr, OutsidePicture::Use(use)).isNull());
    QCOMPARE(given, problem);
}

void TstOutsidePicture::onlyTheLastIsGiven()
{
    QObject place;
    QObject other;
    Given first, last, elsewhere;
    OutsidePicture::DecodeLater(m_large, OutsidePicture::Photo, &place, Recorder(first));
    OutsidePicture::DecodeLater(m_large, OutsidePicture::Face, &other, Recorder(elsewhere));
    OutsidePicture::DecodeLater(Jpeg(64, 48), OutsidePicture::Photo, &place, Recorder(last));
    QCOMPARE(last.count, 1);
    Settle();
    QCOMPARE(first.count, 0);
    QCOMPARE(last.count, 1);
    QCOMPARE(last.size, QSize(64, 48));
    // Another place keeps its own.
    QCOMPARE(elsewhere.count, 1);
    QCOMPARE(elsewhere.size, QSize(1000, 500));
}

void TstOutsidePicture::notGivenToAPlaceGone()
{
    auto place = std::make_unique<QObject>();
    Given given;
    OutsidePicture::DecodeLater(m_large, OutsidePicture::Photo, place.get(), Recorder(given));
    place.reset();
    Settle();
    QCOMPARE(given.count, 0);
}

HALVERN_TEST_MAIN(TstOutsidePicture)
void TstOutsidePicture::cellPicturesCached()
{
    // Small pictures too: a cell never decodes on the GUI thread.
    const QByteArray small = Jpeg(40, 20);
    std::atomic<int> shaped{0};
    std::atomic<bool> shapedOnGui{false};
    auto shape = [&shaped, &shapedOnGui](const QImage& decoded) {
        ++shaped;
        if (QThread::currentThread() == qApp->thread())
            shapedOnGui = true;
        return decoded.isNull() ? QImage() : decoded.scaled(20, 10);
    };
    auto* cache = new PictureCache(OutsidePicture::Photo, shape, 2);
    QSignalSpy ready(cache, &PictureCache::Ready);
    QVERIFY(cache->Picture(small).isNull());
    QVERIFY(cache->Picture(small).isNull()); // asked again while decoded: one decode
    OutsidePicture::Workers()->waitForDone();
    QVERIFY(cache->Picture(small).isNull()); // not before the loop turns
    QCOMPARE(ready.count(), 0);
    Settle();
    QCOMPARE(ready.count(), 1);
    QCOMPARE(ready.at(0).at(0).toByteArray(), small);
    QCOMPARE(cache->Picture(small).size(), QSize(20, 10));
    QVERIFY(!shapedOnGui);
    QCOMPARE(shaped.load(), 1);

    // Bounded: the oldest is dropped; a picture that does not decode is kept as null.
    const QByteArray broken("not a picture");
    cache->Picture(m_large);
    cache->Picture(broken);
    Settle();
    QCOMPARE(ready.count(), 3);
    QCOMPARE(cache->Count(), 2);
    QVERIFY(!cache->Has(small));
    QCOMPARE(cache->Picture(m_large).size(), QSize(20, 10));
    QVERIFY(cache->Has(broken));
    QVERIFY(cache->Picture(broken).isNull());
    QCOMPARE(shaped.load(), 3);

    // A cache gone before its pictures arrive gets nothing (and leaks nothing).
    QVERIFY(cache->Picture(Jpeg(30, 30)).isNull());
    OutsidePicture::Workers()->waitForDone();
    delete cache;
    Settle();
    QCOMPARE(ready.count(), 3);
}

// The pictures' own workers: fewer than the cores, each decode on one of them at a nice
// value above the GUI thread's.
void TstOutsidePicture::workersYieldToTheGuiThread()
{
    cpu_set_t set;
    CPU_ZERO(&set);
    QCOMPARE(sched_getaffinity(0, sizeof set, &set), 0);
    const int cores = CPU_COUNT(&set);
    QCOMPARE(OutsidePicture::Workers()->maxThreadCount(), qMax(1, cores - 1));
    QVERIFY(OutsidePicture::Workers() != QThreadPool::globalInstance());

    struct Seen {
        QThread* thread;
        int nice;
    };
    QMutex mutex;
    QVector<Seen> seen;
    OutsidePicture::SetDecodeWatchForTest([&](const QByteArray&) {
        QMutexLocker lock(&mutex);
        seen.push_back({QThread::currentThread(), getpriority(PRIO_PROCESS, id_t(syscall(SYS_gettid)))});
    });
    const int guiNice = getpriority(PRIO_PROCESS, id_t(syscall(SYS_gettid)));
    std::vector<std::unique_ptr<QObject>> places;
    Given given;
    for (int i = 0; i < 4; ++i) {
        places.push_back(std::make_unique<QObject>());
        OutsidePicture::DecodeLater(m_large, OutsidePicture::Face, places.back().get(), Recorder(given));
    }
    auto* cache = new PictureCache(OutsidePicture::Photo, nullptr, 4);
    cache->Picture(Jpeg(60, 40));
    Settle();
    OutsidePicture::SetDecodeWatchForTest(nullptr);
    delete cache;
    QCOMPARE(given.count, 4);
    QCOMPARE(seen.size(), 5);
    for (const Seen& decode : seen) {
        QVERIFY(decode.thread != qApp->thread());
        QCOMPARE(decode.nice, qMin(19, guiNice + 5));
    }
}

// Results that arrive together are applied over several turns of the event loop: an
// event posted after them is handled before the last of them.
void TstOutsidePicture::resultsAppliedInSlices()
{
    const int count = 20;
    int applied = 0;
    int appliedBeforeOther = -1;
    for (int i = 0; i < count; ++i)
        OutsidePicture::Apply([&applied] {
            // Each costs 3 ms of the GUI thread's time.
            QElapsedTimer cost;
            cost.start();
            while (cost.nsecsElapsed() < 3000000) {
            }
            ++applied;
        });
    QMetaObject::invokeMethod(qApp, [&] { appliedBeforeOther = applied; }, Qt::QueuedConnection);
    QCOMPARE(applied, 0);
    Settle();
    QCOMPARE(applied, count);
    QVERIFY2(appliedBeforeOther >= 1 && appliedBeforeOther <= 2, qPrintable(QString::number(appliedBeforeOther)));
}

#include "tst_outside_picture.moc"
} // namespace tst_outside_picture
