// What video windows show on an X screen: a pane zoomed digitally into a quarter of its
// picture, windows whose plays only decode (data-only), and the self-drawn widget
// painting a demo channel's decoded frames. The pictures are kept as test artifacts.
#include <QCursor>
#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <QtTest>
#include <cmath>
#include <memory>

#include "screen_shot.h"
#include "svc_result_codes.h"
#include "test_main.h"
#include "tst_pane_mouse_support.h"
#include "video_play_ctrl.h"
#include "video_play_widget.h"
#include "video_ptz_manager.h"

namespace tst_pane_pictures {

using namespace panemouse;

namespace {

const CHN_ID kPlainCamera = MakeChnId(1, 6);
// Synthetic pictures of UseSmallMediaClips().
const QSize kClip(160, 120);

QString Folder()
{
    return QStringLiteral(HALVERN_SCREENSHOT_DIR);
}

// What the screen shows of a widget (native children included).
QImage Grab(QWidget* w)
{
    const QPoint at = w->mapToGlobal(QPoint(0, 0));
    return QGuiApplication::primaryScreen()->grabWindow(0, at.x(), at.y(), w->width(), w->height()).toImage();
}

int Distance(QRgb a, QRgb b)
{
    return qMax(qAbs(qRed(a) - qRed(b)), qMax(qAbs(qGreen(a) - qGreen(b)), qAbs(qBlue(a) - qBlue(b))));
}

// Whether the colour at p in image matches one of the 3 x 3 pixels around q in model
// within tolerance (codec noise and a pixel of scaling difference).
bool Matches(const QImage& image, QPoint p, const QImage& model, QPoint q, int tolerance)
{
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            const QPoint m(q.x() + dx, q.y() + dy);
            if (model.rect().contains(m) && Distance(image.pixel(p), model.pixel(m)) <= tolerance)
                return true;
        }
    return false;
}

// The darkest row between rows from and to (mean luminance over the whole width): the
// black line that crosses the synthetic picture at two thirds of its height.
int DarkestRow(const QImage& image, int from, int to)
{
    int best = from;
    qint64 bestSum = -1;
    for (int y = from; y < to; ++y) {
        qint64 sum = 0;
        for (int x = 0; x < image.width(); ++x)
            sum += qGray(image.pixel(x, y));
        if (bestSum < 0 || sum < bestSum) {
            bestSum = sum;
            best = y;
        }
    }
    return best;
}

bool HasSurface(QWidget* w)
{
    return w->findChild<QWidget*>(QStringLiteral("mediaSurface")) != nullptr;
}

int PlayType(N_HWND wnd)
{
    CPlayStatusBean status;
    Svc()->AvPlayGetStatus(wnd, status);
    return status.nPlayType;
}

// Whether AvGetVideoData gives a whole frame of the clip, and a new one when fresh is set.
bool Decoded(N_HWND wnd, bool fresh = false)
{
    CVideoData data;
    return Svc()->AvGetVideoData(wnd, data) == 0 && (!fresh || data.nNewFrame) && data.nWidth == kClip.width()
        && data.nHeight == kClip.height() && data.baY.size() == size_t(kClip.width() * kClip.height())
        && data.baU.size() == data.baY.size() / 4 && data.baV.size() == data.baY.size() / 4;
}

} // namespace

class TstPanePictures : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void digitalZoomShowsChosenArea();
    void dataOnlyPlays_data();
    void dataOnlyPlays();
    void destroyedDataOnlyWindowStopsItsPlayer_data();
    void destroyedDataOnlyWindowStopsItsPlayer();
    void widgetPaintsDecodedFrames();

private:
    std::unique_ptr<TestSite> m_site;
};

void TstPanePictures::initTestCase()
{
    RegisterVideoTypes();
    QDir().mkpath(Folder());
}

void TstPanePictures::init()
{
    UseSmallMediaClips();
    m_site.reset(new TestSite());
    QVERIFY(m_site->IsValid());
    QCOMPARE(m_site->Login(), 0);
    QCursor::setPos(1900, 1060);
}

void TstPanePictures::cleanup()
{
    SimControl::FlushEvents();
    m_site.reset();
}

void TstPanePictures::digitalZoomShowsChosenArea()
{
    VideoPlay pane(true, 0, 0);
    pane.GetCtrl()->HideCtrl();
    pane.resize(482, 362);
    pane.show();
    QVERIFY(QTest::qWaitForWindowExposed(&pane));
    QVERIFY(PlayLive(pane, kPlainCamera));
    const N_HWND wnd = pane.GetPlayWnd();
    QWidget* video = QWidget::find(WId(reinterpret_cast<quintptr>(wnd)));
    QVERIFY(video);
    VideoPtzManager* mgr = pane.GetPtzManager();
    QTRY_COMPARE_WITH_TIMEOUT(mgr->GetPaneRect().size(), video->size(), kServiceWaitMs);
    const int w = video->width();
    const int h = video->height();
    QVERIFY2(w >= 400 && h >= 300, qPrintable(QStringLiteral("%1x%2").arg(w).arg(h)));
    qint64 painted = SimControl::RenderedFrames(wnd);
    QTRY_VERIFY_WITH_TIMEOUT(SimControl::RenderedFrames(wnd) > painted + 2, kServiceWaitMs);
    const QImage whole = Grab(video);
    whole.save(QDir(Folder()).filePath(QStringLiteral("digital_zoom_whole.png")));

    // Digital zoom on; a rectangle over the middle quarter of the pane.
    QCOMPARE(Svc()->AvSetDigitalStatus(wnd), 0);
    pane.RefreshPlayStatus();
    QCOMPARE(pane.GetPlayState().nDigitalZoom, 1);
    QVERIFY(mgr->IsFullView());
    const QRect quarter(w / 4, h / 4, w / 2, h / 2);
    mgr->OnMousePress(quarter.topLeft());
    mgr->OnMouseRelease(quarter.topLeft() + QPoint(quarter.width(), quarter.height()));
    QCOMPARE(mgr->GetZoomArea(), QRectF(quarter));
    painted = SimControl::RenderedFrames(wnd);
    QTRY_VERIFY_WITH_TIMEOUT(SimControl::RenderedFrames(wnd) > painted + 2, kServiceWaitMs);
    const QImage zoomed = Grab(video);
    zoomed.save(QDir(Folder()).filePath(QStringLiteral("digital_zoom_quarter.png")));

    // The line at two thirds of the picture's height moves to where the zoom puts it:
    // (line - h/4) x 2.
    const int lineWhole = DarkestRow(whole, h / 2, h);
    QVERIFY2(qAbs(lineWhole - 2 * h / 3) <= 6, qPrintable(QString::number(lineWhole)));
    const int lineZoomed = DarkestRow(zoomed, h / 2, h);
    QVERIFY2(qAbs(lineZoomed - (lineWhole - h / 4) * 2) <= 6,
        qPrintable(QStringLiteral("%1 for %2").arg(lineZoomed).arg(lineWhole)));

    // Above the line the picture does not move (background and the channel's name): each
    // sample matches the unzoomed picture at (x/2 + w/4, y/2 + h/4). The recorder's clock
    // at the top is drawn over the window, not zoomed: the rows below it are compared.
    const int top = 6 + qBound(10, h / 18, 28) + 12;
    const int bottom = (lineWhole - 8 - h / 4) * 2;
    int samples = 0;
    int matched = 0;
    for (int y = top; y < bottom; y += 3)
        for (int x = 0; x < w; x += 3) {
            ++samples;
            matched += Matches(zoomed, QPoint(x, y), whole, QPoint(x / 2 + w / 4, y / 2 + h / 4), 40);
        }
    QVERIFY(samples > 5000);
    QVERIFY2(matched >= samples * 97 / 100, qPrintable(QStringLiteral("%1 of %2").arg(matched).arg(samples)));
}

void TstPanePictures::dataOnlyPlays_data()
{
    QTest::addColumn<bool>("onAtStart");  // data-only before the play starts
    QTest::addColumn<int>("switchTo");    // then switched while it plays (-1: not)
    QTest::addColumn<bool>("drawn");      // the engine draws into the window at the end
    QTest::newRow("data-only from the start") << true << -1 << false;
    QTest::newRow("switched on while drawn") << false << 1 << false;
    QTest::newRow("switched off again") << true << 0 << true;
}

void TstPanePictures::dataOnlyPlays()
{
    QFETCH(bool, onAtStart);
    QFETCH(int, switchTo);
    QFETCH(bool, drawn);
    QWidget window;
    window.resize(320, 240);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const N_HWND wnd = reinterpret_cast<N_HWND>(window.winId());
    QCOMPARE(Svc()->AvSetVideoDataMode(wnd, onAtStart ? 1 : 0), 0);
    QCOMPARE(Svc()->AvPlayLive(kPlainCamera, wnd, 1), 0);
    // Played from the first decoded picture, drawn or not; frames for AvGetVideoData.
    QTRY_COMPARE_WITH_TIMEOUT(PlayType(wnd), int(VIDEO_PLAY_LIVE), kServiceWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(Decoded(wnd), kServiceWaitMs);
    if (onAtStart) {
        QVERIFY(!HasSurface(&window));
        QCOMPARE(SimControl::RenderedFrames(wnd), 0LL);
    } else {
        QTRY_VERIFY_WITH_TIMEOUT(SimControl::RenderedFrames(wnd) > 0, kServiceWaitMs);
    }

    if (switchTo >= 0)
        QCOMPARE(Svc()->AvSetVideoDataMode(wnd, switchTo), 0);
    for (int play = 0; play < 2; ++play) {
        // The mode holds now and, kept for the window, at the next play.
        if (play == 1) {
            QCOMPARE(Svc()->AvPlayLive(kPlainCamera, wnd, 1), 0);
            QTRY_COMPARE_WITH_TIMEOUT(PlayType(wnd), int(VIDEO_PLAY_LIVE), kServiceWaitMs);
        }
        QTRY_COMPARE_WITH_TIMEOUT(HasSurface(&window), drawn, kServiceWaitMs);
        QCoreApplication::processEvents();
        const qint64 before = SimControl::RenderedFrames(wnd);
        int fresh = 0;
        auto twoNewFrames = [&] {
            fresh += Decoded(wnd, true) ? 1 : 0;
            return fresh >= 2;
        };
        QTRY_VERIFY_WITH_TIMEOUT(twoNewFrames(), kServiceWaitMs);
        if (drawn)
            QTRY_VERIFY_WITH_TIMEOUT(SimControl::RenderedFrames(wnd) > before, kServiceWaitMs);
        else
            QCOMPARE(SimControl::RenderedFrames(wnd), before);
        QCOMPARE(PlayType(wnd), int(VIDEO_PLAY_LIVE));
    }
    QCOMPARE(Svc()->AvStopPlay(wnd), 0);
    QCOMPARE(Svc()->AvSetVideoDataMode(wnd, 2), int(SVC_ERR_INVALID_PARAM));
    QCOMPARE(Svc()->AvSetVideoDataMode(nullptr, 1), int(SVC_ERR_INVALID_PARAM));
}

void TstPanePictures::destroyedDataOnlyWindowStopsItsPlayer_data()
{
    QTest::addColumn<bool>("decodedFirst");
    QTest::newRow("after its first picture") << true;
    QTest::newRow("before any event ran") << false;
}

void TstPanePictures::destroyedDataOnlyWindowStopsItsPlayer()
{
    QFETCH(bool, decodedFirst);
    auto* window = new QWidget;
    window->resize(320, 240);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    const N_HWND wnd = reinterpret_cast<N_HWND>(window->winId());
    QCOMPARE(Svc()->AvSetVideoDataMode(wnd, 1), 0);
    QCOMPARE(Svc()->AvPlayLive(kPlainCamera, wnd, 1), 0);
    if (decodedFirst)
        QTRY_VERIFY_WITH_TIMEOUT(Decoded(wnd), kServiceWaitMs);
    delete window;
    CVideoData data;
    QTRY_COMPARE_WITH_TIMEOUT(Svc()->AvGetVideoData(wnd, data), int(SVC_ERR_NOT_FOUND), kServiceWaitMs);
    QCOMPARE(PlayType(wnd), int(VIDEO_PLAY_NONE));
}

void TstPanePictures::widgetPaintsDecodedFrames()
{
    VideoPlayWidget widget;
    widget.resize(480, 360);
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    const N_HWND wnd = reinterpret_cast<N_HWND>(widget.winId());
    QCOMPARE(Svc()->AvSetVideoDataMode(wnd, 1), 0);
    QCOMPARE(Svc()->AvPlayLive(kPlainCamera, wnd, 1), 0);
    widget.StartVideo();
    auto fetched = [&] {
        widget.updateVideo();
        return widget.GetFrameSize() == kClip;
    };
    QTRY_VERIFY_WITH_TIMEOUT(fetched(), kServiceWaitMs);
    const QImage first = widget.GetFrameImage();
    QCOMPARE(first.size(), kClip);
    // The frames move on: the bar crossing the lower third.
    auto moved = [&] {
        widget.updateVideo();
        return widget.GetFrameImage() != first;
    };
    QTRY_VERIFY_WITH_TIMEOUT(moved(), kServiceWaitMs);

    const QImage shot = ShootScreen(&widget, Folder(), QStringLiteral("self_drawn_widget"));
    QVERIFY(!HasSurface(&widget));
    QCOMPARE(SimControl::RenderedFrames(wnd), 0LL);
    QCOMPARE(shot.size(), widget.size());
    QVERIFY(HasContent(shot));
    // The picture stretched over the widget: the background of the upper third (where the
    // engine's clock would be drawn too) and the line at two thirds of the height.
    const QImage frame = widget.GetFrameImage();
    const QRgb background = frame.pixel(kClip.width() / 2, kClip.height() / 8);
    QVERIFY(qMax(qRed(background), qMax(qGreen(background), qBlue(background))) > 60);
    for (const QPoint& p : {QPoint(20, 20), QPoint(240, 20), QPoint(460, 100)})
        QVERIFY2(Distance(shot.pixel(p), background) <= 24, qPrintable(QStringLiteral("at %1,%2").arg(p.x()).arg(p.y())));
    const int line = DarkestRow(shot, 180, 360);
    QVERIFY2(qAbs(line - 240) <= 6, qPrintable(QString::number(line)));

    widget.StopVideo();
    QVERIFY(widget.IsStopped());
    QCOMPARE(Svc()->AvStopPlay(wnd), 0);
}

HALVERN_TEST_MAIN(TstPanePictures)
#include "tst_pane_pictures.moc"
} // namespace tst_pane_pictures
