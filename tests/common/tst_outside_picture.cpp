// Pictures decoded for a place on screen: a quick one at once, a costly one on a worker and
// given to the place when ready, only the last one asked for, and never to a place gone.
#include <QBuffer>
#include <QImage>
#include <QSignalSpy>
#include <QElapsedTimer>
#include <QMutex>
#include <QThreadPool>
#include <QVector>
#include <sched.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>
#include <atomic>
#include <QtTest>
#include <memory>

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
    void onlyTheLastIsGiven();
    void notGivenToAPlaceGone();
    void cellPicturesCached();
    void workersYieldToTheGuiThread();
    void resultsAppliedInSlices();

private:
    QByteArray m_large;  // a JPEG that decodes on a worker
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
    const QString many = QStringLiteral("The picture holds too many pixels (8000 x 8000) to be shown here; please use a smaller one.");
    const QString unreadable = QStringLiteral("The file is not a whole picture the client can read.");
    using namespace heavy_pictures;
    QTest::newRow("small JPEG") << Jpeg(320, 200) << int(OutsidePicture::Photo) << true << QSize(320, 200) << QString() << 1;
    QTest::newRow("8000 x 4000 JPEG, photo") << m_large << int(OutsidePicture::Photo) << false << QSize(2000, 1000) << QString() << 1;
    QTest::newRow("8000 x 4000 JPEG, face") << m_large << int(OutsidePicture::Face) << false << QSize(1000, 500) << QString() << 1;
    // Refused at once: nothing decoded.
    QTest::newRow("16-bit 8000 square PNG") << HeavyPng(8000, 8000, 16, true)
                                            << int(OutsidePicture::Photo) << true << QSize(0, 0) << many << 0;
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
                                                       << true << QSize(0, 0) << many << 0;
    QTest::newRow("8000 JPEG, map") << FlatJpeg(8000, 8000, 3, false) << int(OutsidePicture::Map) << true << QSize(0, 0)
                                    << many << 0;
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
