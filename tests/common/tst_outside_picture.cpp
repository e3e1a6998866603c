// Pictures decoded for a place on screen: a quick one at once, a costly one on a worker and
// given to the place when ready, only the last one asked for, and never to a place gone.
#include <QBuffer>
#include <QImage>
#include <QThreadPool>
#include <QtTest>
#include <memory>

#include "heavy_pictures.h"
#include "outside_picture.h"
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
    bool onGuiThread = false;
};

OutsidePicture::Done Recorder(Given& given)
{
    return [&given](const QImage& image, const QString& problem) {
        ++given.count;
        given.size = image.size();
        given.problem = problem;
        given.onGuiThread = QThread::currentThread() == qApp->thread();
    };
}

// Every decode asked for has ended and its answer been handled.
void Settle()
{
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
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
    const QString many = QStringLiteral("The picture holds too many pixels (8000 x 8000) to be shown here; please use a smaller one.");
    QTest::newRow("small JPEG") << Jpeg(320, 200) << int(OutsidePicture::Photo) << true << QSize(320, 200) << QString();
    QTest::newRow("8000 x 4000 JPEG, photo") << m_large << int(OutsidePicture::Photo) << false << QSize(2000, 1000) << QString();
    QTest::newRow("8000 x 4000 JPEG, face") << m_large << int(OutsidePicture::Face) << false << QSize(1000, 500) << QString();
    // Refused from the header: no decode.
    QTest::newRow("16-bit 8000 square PNG") << heavy_pictures::HeavyPng(8000, 8000, 16, true)
                                            << int(OutsidePicture::Photo) << true << QSize(0, 0) << many;
    QTest::newRow("not a picture") << QByteArray("no picture") << int(OutsidePicture::Photo) << true << QSize(0, 0)
                                   << QStringLiteral("The file is not a whole picture the client can read.");
}

void TstOutsidePicture::givenWhenReady()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, use);
    QFETCH(bool, atOnce);
    QFETCH(QSize, size);
    QFETCH(QString, problem);
    QObject place;
    Given given;
    OutsidePicture::DecodeLater(bytes, OutsidePicture::Use(use), &place, Recorder(given));
    QCOMPARE(given.count, atOnce ? 1 : 0);
    QTRY_COMPARE_WITH_TIMEOUT(given.count, 1, kServiceWaitMs);
    QVERIFY(given.onGuiThread);
    QCOMPARE(given.size, size);
    QCOMPARE(given.problem, problem);
    Settle();
    QCOMPARE(given.count, 1);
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
#include "tst_outside_picture.moc"
} // namespace tst_outside_picture
