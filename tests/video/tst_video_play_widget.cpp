// The self-drawing video surface: colour conversion, rubber-band and wheel zoom, pan,
// display areas, motion cells, repaint requests and frames it must skip.
#include <QMouseEvent>
#include <QSignalSpy>
#include <QWheelEvent>
#include <QtTest>
#include <cmath>
#include <memory>

#include "control/sim_control.h"
#include "test_main.h"
#include "test_site.h"
#include "video_play_widget.h"

namespace tst_video_play_widget {

namespace {

// The fixed-point BT.601 formula, computed independently of the widget's tables.
int Channel(double sum)
{
    // The sums are scaled by 65536, and the fraction is dropped, not rounded: luma 235 with
    // neutral chroma gives 76309 * 219 / 65536 = 254.9999, so white comes out as 254.
    return qBound(0, int(std::floor(sum / 65536.0)), 255);
}

// Chroma is centred on 128, where it adds nothing and the result is grey. For 81, 90, 240 the sums
// divided by 65536 are about 254.4, -0.5 and -1.0, which become (254, 0, 0).
QRgb Expected(int y, int u, int v)
{
    const double luma = 76309.0 * (y - 16);
    const int r = Channel(luma + 104597.0 * (v - 128));
    const int g = Channel(luma - (25675.0 * (u - 128) + 53279.0 * (v - 128)));
    const int b = Channel(luma + 132201.0 * (u - 128));
    return qRgb(r, g, b);
}

// Takes the planes as they are and does not check them against the size, so that tests can build
// frames that contradict themselves.
CVideoData Frame(int w, int h, const std::string& y, const std::string& u, const std::string& v)
{
    CVideoData frame;
    frame.nNewFrame = 1;
    frame.nWidth = w;
    frame.nHeight = h;
    frame.baY = y;
    frame.baU = u;
    frame.baV = v;
    return frame;
}

// Each chroma plane has a quarter of the luma samples, one per 2 x 2 block. Negative sizes count
// as 0 for the planes only, since a negative value turned into size_t would ask for a huge string;
// the frame still carries the negative size.
CVideoData Grey(int w, int h, int y)
{
    const size_t luma = size_t(qMax(w, 0)) * size_t(qMax(h, 0));
    return Frame(w, h, std::string(luma, char(y)), std::string(luma / 4, char(128)), std::string(luma / 4, char(128)));
}

// The last argument is the set of buttons held after the event, so a release passes none.
// sendEvent delivers directly, and the widget's state can be checked on the next line without an
// event loop.
void Mouse(QWidget* w, QEvent::Type type, QPointF pos, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, pos, w->mapToGlobal(pos.toPoint()), Qt::LeftButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &event);
}

void Drag(QWidget* w, QPointF from, QPointF to)
{
    Mouse(w, QEvent::MouseButtonPress, from, Qt::LeftButton);
    Mouse(w, QEvent::MouseMove, to, Qt::LeftButton);
    Mouse(w, QEvent::MouseButtonRelease, to, Qt::NoButton);
}

// A delta of 120 is one notch of an ordinary wheel. In this widget a negative delta zooms in and a
// positive one zooms out.
void Wheel(QWidget* w, QPointF pos, int delta)
{
    QWheelEvent event(pos, w->mapToGlobal(pos.toPoint()), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
        Qt::NoScrollPhase, false);
    QApplication::sendEvent(w, &event);
}

} // namespace

// The tests feed the widget synthetic input and frames without showing it. They call grab() in
// place of showing: it delivers a resize event that Qt held back for the hidden widget, then
// paints, so geometry and picture are current afterwards.
class TstVideoPlayWidget : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void conversion_data();
    void conversion();
    void chromaLayout();
    void rubberBand_data();
    void rubberBand();
    void wheelAndPanLimits();
    void resizeResetsZoom();
    void displayAreas_data();
    void displayAreas();
    void motionCells();
    void repaintRequests();
    void badFramesSkipped_data();
    void badFramesSkipped();
    void threeDSignal();

private:
    std::unique_ptr<TestSite> m_site;
};

void TstVideoPlayWidget::init()
{
    // QtTest runs init and cleanup around each data row as well, so the rows of one test do not
    // share a site.
    m_site.reset(new TestSite());
    QVERIFY(m_site->IsValid());
}

void TstVideoPlayWidget::cleanup()
{
    m_site.reset();
}

// Covers both sides of the clamp: luma 0 gives about -18.6 and becomes 0, luma 255 gives about
// 278.3 and becomes 255. The extreme chroma pairs push single channels out of range.
void TstVideoPlayWidget::conversion_data()
{
    QTest::addColumn<int>("y");
    QTest::addColumn<int>("u");
    QTest::addColumn<int>("v");
    QTest::newRow("black") << 16 << 128 << 128;
    QTest::newRow("white") << 235 << 128 << 128;
    QTest::newRow("luma 0") << 0 << 128 << 128;
    QTest::newRow("luma 255") << 255 << 128 << 128;
    QTest::newRow("mid grey") << 128 << 128 << 128;
    QTest::newRow("red extreme") << 81 << 90 << 240;
    QTest::newRow("chroma 0,0") << 128 << 0 << 0;
    QTest::newRow("chroma 255,255") << 128 << 255 << 255;
    QTest::newRow("chroma 0,255") << 16 << 0 << 255;
    QTest::newRow("chroma 255,0") << 235 << 255 << 0;
}

void TstVideoPlayWidget::conversion()
{
    QFETCH(int, y);
    QFETCH(int, u);
    QFETCH(int, v);
    VideoPlayWidget widget;
    // One 2 x 2 block: the sample's luma and the two luma limits share its chroma.
    const int lumas[4] = {y, 0, 255, 128};
    std::string planeY;
    for (int l : lumas)
        planeY += char(l);
    // The luma string is read row by row, so its second byte is pixel (1, 0) and its third is
    // pixel (0, 1).
    widget.SetFrame(Frame(2, 2, planeY, std::string(1, char(u)), std::string(1, char(v))));
    QVERIFY(widget.ConvertFrame());
    const QImage image = widget.GetFrameImage();
    QCOMPARE(image.size(), QSize(2, 2));
    QCOMPARE(image.pixel(0, 0), Expected(y, u, v));
    QCOMPARE(image.pixel(1, 0), Expected(0, u, v));
    QCOMPARE(image.pixel(0, 1), Expected(255, u, v));
    QCOMPARE(image.pixel(1, 1), Expected(128, u, v));
}

void TstVideoPlayWidget::chromaLayout()
{
    // 4 x 4: each 2 x 2 block takes its own chroma sample.
    VideoPlayWidget widget;
    // The four U and V pairs all differ, so a swapped plane or a misplaced block shows up as a
    // wrong colour.
    const std::string u = {char(0), char(255), char(128), char(60)};
    const std::string v = {char(255), char(0), char(128), char(200)};
    widget.SetFrame(Frame(4, 4, std::string(16, char(128)), u, v));
    QVERIFY(widget.ConvertFrame());
    const QImage image = widget.GetFrameImage();
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) {
            // Pixel (3, 1) gives 0 * 2 + 1 = 1 and takes U 255 and V 0; pixel (1, 2) gives 1 * 2 +
            // 0 = 2.
            const int block = (y / 2) * 2 + x / 2;
            // The uchar cast matters where char is signed: 255 would otherwise reach the formula
            // as -1.
            QCOMPARE(image.pixel(x, y), Expected(128, uchar(u[size_t(block)]), uchar(v[size_t(block)])));
        }
}

// The expected zoom is the smaller of 640 / width and 480 / height of the selection, capped at 20,
// and the pan is the selection's top left corner times that zoom. In the quarter row 640 / 320 =
// 480 / 240 = 2, and the corner (320, 240) gives the pan (640, 480).
void TstVideoPlayWidget::rubberBand_data()
{
    QTest::addColumn<QPointF>("from");
    QTest::addColumn<QPointF>("to");
    QTest::addColumn<double>("zoom");
    QTest::addColumn<QPointF>("pan");
    QTest::addColumn<bool>("zoomed");
    QTest::newRow("one pixel caps at 20") << QPointF(10, 10) << QPointF(11, 11) << 20.0 << QPointF(200, 200) << true;
    QTest::newRow("quarter") << QPointF(320, 240) << QPointF(640, 480) << 2.0 << QPointF(640, 480) << true;
    // The start is clamped to (640, 480) and the corners are put in order, which leaves the same
    // selection as in the quarter row.
    QTest::newRow("drawn backwards past the edge")
        << QPointF(700, 500) << QPointF(320, 240) << 2.0 << QPointF(640, 480) << true;
    // The ratios are 10 and 1, so the magnification stays 1.0, yet the widget counts as zoomed:
    // IsZoomed is a state of its own and does not follow from GetZoom.
    QTest::newRow("narrow uses the smaller ratio") << QPointF(0, 0) << QPointF(64, 480) << 1.0 << QPointF(0, 0)
                                                   << true;
    // A selection without width or height would mean a division by zero, so it must leave the
    // widget unzoomed.
    QTest::newRow("empty selection") << QPointF(50, 50) << QPointF(50, 50) << 1.0 << QPointF(0, 0) << false;
    QTest::newRow("no height") << QPointF(50, 50) << QPointF(300, 50) << 1.0 << QPointF(0, 0) << false;
}

void TstVideoPlayWidget::rubberBand()
{
    QFETCH(QPointF, from);
    QFETCH(QPointF, to);
    QFETCH(double, zoom);
    QFETCH(QPointF, pan);
    QFETCH(bool, zoomed);
    VideoPlayWidget widget;
    widget.resize(640, 480);
    // Delivers the held-back resize event now. Arriving after the drag, it would reset the zoom,
    // as resizeResetsZoom shows.
    widget.grab();
    widget.OnSetDigitalZoom(true);
    Drag(&widget, from, to);
    QCOMPARE(widget.GetZoom(), zoom);
    QCOMPARE(widget.GetPan(), pan);
    QCOMPARE(widget.IsZoomed(), zoomed);
    if (zoomed)
        QVERIFY(widget.GetSelection().isNull());
    // Switching digital zoom off resets it all.
    widget.OnSetDigitalZoom(false);
    QCOMPARE(widget.GetZoom(), 1.0);
    QVERIFY(!widget.IsZoomed());
    QCOMPARE(widget.GetPan(), QPointF(0, 0));
}

void TstVideoPlayWidget::wheelAndPanLimits()
{
    VideoPlayWidget widget;
    widget.resize(640, 480);
    widget.grab();
    // Without digital zoom the wheel does nothing.
    Wheel(&widget, QPointF(320, 240), -120);
    QCOMPARE(widget.GetZoom(), 1.0);
    widget.OnSetDigitalZoom(true);
    // One notch from 1.0 gives 1.07. Even at a flat 0.07 per notch the cap is reached after 272
    // notches, so 400 also prove that the zoom stops there.
    for (int i = 0; i < 400; ++i)
        Wheel(&widget, QPointF(640, 480), -120);
    QCOMPARE(widget.GetZoom(), 20.0);
    QVERIFY(widget.IsZoomed());
    // The corner under the pointer stays: the pan is at its far limit.
    QCOMPARE(widget.GetPan(), QPointF(640 * 19, 480 * 19));
    for (int i = 0; i < 400; ++i)
        Wheel(&widget, QPointF(320, 240), 120);
    QCOMPARE(widget.GetZoom(), 1.0);
    // At zoom 1.0 nothing exceeds the widget, so the only pan allowed is 0 whatever the pointer's
    // position.
    QCOMPARE(widget.GetPan(), QPointF(0, 0));
    Wheel(&widget, QPointF(0, 0), -120);
    QVERIFY(qAbs(widget.GetZoom() - 1.07) < 1e-9);
    QCOMPARE(widget.GetPan(), QPointF(0, 0));
    // Zoomed 2x: a drag pans against the pointer, within 0 and the magnified excess.
    widget.OnSetDigitalZoom(false);
    // Off and on again clears the zoom left by the wheel; a drag selects an area only while the
    // widget is not zoomed.
    widget.OnSetDigitalZoom(true);
    // Selects the top left quarter: zoom 2 with pan (0, 0), the starting point of the moves below.
    Drag(&widget, QPointF(0, 0), QPointF(320, 240));
    QCOMPARE(widget.GetPan(), QPointF(0, 0));
    Mouse(&widget, QEvent::MouseButtonPress, QPointF(300, 300), Qt::LeftButton);
    Mouse(&widget, QEvent::MouseMove, QPointF(250, 280), Qt::LeftButton);
    // The pointer went from (300, 300) to (250, 280), so the pan grows by the opposite amount,
    // (50, 20).
    QCOMPARE(widget.GetPan(), QPointF(50, 20));
    Mouse(&widget, QEvent::MouseMove, QPointF(-5000, -5000), Qt::LeftButton);
    // The limit is the size times zoom minus one: 640 * (2 - 1) and 480 * (2 - 1).
    QCOMPARE(widget.GetPan(), QPointF(640, 480));
    Mouse(&widget, QEvent::MouseMove, QPointF(5000, 5000), Qt::LeftButton);
    QCOMPARE(widget.GetPan(), QPointF(0, 0));
    Mouse(&widget, QEvent::MouseButtonRelease, QPointF(5000, 5000), Qt::NoButton);
    // The button is up but the widget is still zoomed, so the cursor offers another pan.
    QCOMPARE(widget.cursor().shape(), Qt::OpenHandCursor);
}

void TstVideoPlayWidget::resizeResetsZoom()
{
    VideoPlayWidget widget;
    widget.resize(640, 480);
    widget.grab();
    widget.OnSetDigitalZoom(true);
    Drag(&widget, QPointF(320, 240), QPointF(640, 480));
    QCOMPARE(widget.GetZoom(), 2.0);
    widget.resize(320, 240);
    widget.grab();
    QCOMPARE(widget.GetZoom(), 1.0);
    QCOMPARE(widget.GetPan(), QPointF(0, 0));
    // The resize resets the magnification and the pan but does not leave the zoomed state.
    QVERIFY(widget.IsZoomed());
}

void TstVideoPlayWidget::displayAreas_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QSize>("widgetSize");
    QTest::addColumn<QPointF>("offset");
    QTest::addColumn<QSizeF>("area");
    QTest::newRow("stretch") << 0 << QSize(800, 400) << QPointF(0, 0) << QSizeF(800, 400);
    // The 320 x 240 frame is 4:3. Here the height limits it: 400 * 4 / 3 = 533.3 wide, with half
    // of the remaining 266.7 on each side.
    QTest::newRow("aspect, wide widget") << 1 << QSize(800, 400) << QPointF(400.0 / 3, 0) << QSizeF(1600.0 / 3, 400);
    // Here the width limits it: 300 * 3 / 4 = 225 high, and (600 - 225) / 2 = 187.5 above and
    // below.
    QTest::newRow("aspect, tall widget") << 1 << QSize(300, 600) << QPointF(0, 187.5) << QSizeF(300, 225);
}

void TstVideoPlayWidget::displayAreas()
{
    QFETCH(int, mode);
    QFETCH(QSize, widgetSize);
    QFETCH(QPointF, offset);
    QFETCH(QSizeF, area);
    VideoPlayWidget widget;
    widget.resize(widgetSize);
    widget.SetDisplayMode(qint16(mode));
    QCOMPARE(widget.GetDisplayMode(), qint16(mode));
    widget.SetFrame(Grey(320, 240, 200));
    QVERIFY(widget.ConvertFrame());
    // The offset and view are read only after this paint, with the frame already converted so that
    // its proportions are known.
    widget.grab();
    QCOMPARE(widget.GetOffset(), offset);
    QCOMPARE(widget.GetView().size(), area);
}

void TstVideoPlayWidget::motionCells()
{
    VideoPlayWidget widget;
    widget.resize(660, 545);
    widget.grab();
    widget.SetMotionGrid(true);
    // 30 x 30 cells (545 / 18 = 30.3 rounds to 30); the last row and column end at the area.
    QCOMPARE(widget.GetCell(0, 0), QRect(QPoint(0, 0), QPoint(30, 30)));
    // GetCell takes the row first: row 2 starts at y = 60, column 3 at x = 90. Both corners belong
    // to the rectangle, so neighbouring cells share their border line.
    QCOMPARE(widget.GetCell(2, 3), QRect(QPoint(90, 60), QPoint(120, 90)));
    QCOMPARE(widget.GetCell(0, 21), QRect(QPoint(630, 0), QPoint(659, 30)));
    // The last row takes up what rounding left over: 17 * 30 = 510 down to 544, the last pixel
    // line of the area, and so is taller than the others.
    QCOMPARE(widget.GetCell(17, 0), QRect(QPoint(0, 510), QPoint(30, 544)));
    // Marked cells are outlined with the mark pen over the picture.
    int flags[VideoPlayWidget::kRows][VideoPlayWidget::kCols] = {};
    flags[2][3] = 1;
    widget.SetMotionCells(flags);
    const QImage shot = widget.grab().toImage();
    // (100, 60) lies on the top border of the marked cell; (200, 200) lies inside an unmarked one
    // and must stay without red.
    QVERIFY(qRed(shot.pixel(100, 60)) > 60);
    QCOMPARE(qRed(shot.pixel(200, 200)), 0);
    // A resize rebuilds the cells.
    widget.resize(220, 180);
    widget.grab();
    QCOMPARE(widget.GetCell(0, 0), QRect(QPoint(0, 0), QPoint(10, 10)));
    QCOMPARE(widget.GetCell(17, 21), QRect(QPoint(210, 170), QPoint(219, 179)));
}

void TstVideoPlayWidget::repaintRequests()
{
    VideoPlayWidget widget;
    widget.resize(64, 48);
    // Stopped: nothing fetched.
    widget.updateVideo();
    QVERIFY(SimControl::CallsOf("AvGetVideoData").empty());
    widget.StartVideo();
    QVERIFY(!widget.IsStopped());
    // winId() creates the native window if there is none yet. The simulator files queued frames
    // under this handle, so it must be the one the widget fetches with.
    const N_HWND wnd = reinterpret_cast<N_HWND>(widget.winId());
    // A window that plays nothing delivers no frame: no repaint.
    widget.updateVideo();
    widget.updateVideo();
    QCOMPARE(int(SimControl::CallsOf("AvGetVideoData").size()), 2);
    QCOMPARE(widget.RepaintRequests(), 0);
    widget.OnSetDigitalZoom(true);
    // Read after zoom is switched on, so a repaint caused by the switch itself is not counted.
    // While digital zoom is on, each update asks for a repaint even without a new frame.
    const int before = widget.RepaintRequests();
    widget.updateVideo();
    widget.updateVideo();
    QCOMPARE(widget.RepaintRequests(), before + 2);
    widget.OnSetDigitalZoom(false);
    // A new frame: one repaint and the picture.
    SimControl::QueueVideoData(wnd, Grey(4, 4, 235));
    const int beforeFrame = widget.RepaintRequests();
    widget.updateVideo();
    QCOMPARE(widget.RepaintRequests(), beforeFrame + 1);
    // The repaint was only requested so far; grab() carries out the paint before the picture is
    // read.
    widget.grab();
    QCOMPARE(widget.GetPicture().toImage().pixel(1, 1), Expected(235, 128, 128));
    widget.StopVideo();
    QVERIFY(widget.IsStopped());
    // Stopping blanks the picture, so the last frame does not stay on screen.
    QCOMPARE(widget.GetPicture().toImage().pixel(0, 0), qRgb(0, 0, 0));
}

// Each row breaks a single rule. The oversized values 4098 and 3074 are even, so they cannot be
// refused for being odd, and the short planes lack just one byte: 63 of 64 for luma, 15 of 16 for
// V.
void TstVideoPlayWidget::badFramesSkipped_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("yShort");
    QTest::addColumn<int>("cShort");
    QTest::newRow("odd width") << 5 << 4 << 0 << 0;
    QTest::newRow("odd height") << 4 << 3 << 0 << 0;
    QTest::newRow("zero") << 0 << 0 << 0 << 0;
    QTest::newRow("negative") << -4 << 4 << 0 << 0;
    QTest::newRow("wider than the buffer") << 4098 << 2 << 0 << 0;
    QTest::newRow("taller than the buffer") << 2 << 3074 << 0 << 0;
    QTest::newRow("short luma") << 8 << 8 << 1 << 0;
    QTest::newRow("short chroma") << 8 << 8 << 0 << 1;
}

void TstVideoPlayWidget::badFramesSkipped()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, yShort);
    QFETCH(int, cShort);
    VideoPlayWidget widget;
    widget.resize(64, 48);
    widget.StartVideo();
    const N_HWND wnd = reinterpret_cast<N_HWND>(widget.winId());
    // A good bright frame comes first, so that there is a known picture and size which the bad
    // frame must leave alone.
    SimControl::QueueVideoData(wnd, Grey(4, 4, 235));
    widget.updateVideo();
    widget.grab();
    const QImage before = widget.GetPicture().toImage();
    // Dark, unlike the good frame, so that a bad frame drawn by mistake would change the picture.
    CVideoData bad = Grey(width, height, 16);
    bad.baY.resize(bad.baY.size() - size_t(yShort));
    bad.baV.resize(bad.baV.size() - size_t(cShort));
    SimControl::QueueVideoData(wnd, bad);
    const int repaints = widget.RepaintRequests();
    widget.updateVideo();
    // A skipped frame must not cost a repaint, though updateVideo did fetch it.
    QCOMPARE(widget.RepaintRequests(), repaints);
    QCOMPARE(widget.GetFrameSize(), QSize(4, 4));
    widget.grab();
    QCOMPARE(widget.GetPicture().toImage(), before);
    // Exactly one line: the frame is reported, and not again by the later paint.
    QVERIFY(SimControl::LogLines().filter(QStringLiteral("skipped")).size() == 1);
}

void TstVideoPlayWidget::threeDSignal()
{
    VideoPlayWidget widget;
    widget.resize(200, 100);
    widget.grab();
    widget.OnSet3DZoom(true);
    QSignalSpy spy(&widget, &VideoPlayWidget::do3DZoomSignal);
    Mouse(&widget, QEvent::MouseButtonPress, QPointF(150.4, 80.6), Qt::LeftButton);
    // Ends outside the widget on both axes: x = 500 is cut to 200 and y = -10 to 0. With the press
    // rounded to (150, 81), the selection is 50 wide and 81 high.
    Mouse(&widget, QEvent::MouseMove, QPointF(500, -10), Qt::LeftButton);
    // The selection is clamped to the widget.
    QCOMPARE(widget.GetSelection(), QRectF(150, 0, 50, 81));
    Mouse(&widget, QEvent::MouseButtonRelease, QPointF(500, -10), Qt::NoButton);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toPoint(), QPoint(150, 81));
    // Only the drawn selection is clamped; the signal carries the release point as it came,
    // outside the widget.
    QCOMPARE(spy.at(0).at(1).toPoint(), QPoint(500, -10));
    // A 3D zoom drag is only reported through the signal and leaves the digital zoom untouched.
    QCOMPARE(widget.GetZoom(), 1.0);
}

// The class with Q_OBJECT is declared in a source file, so the moc output has to be included here
// or its meta-object would be missing at link time.
HALVERN_TEST_MAIN(TstVideoPlayWidget)
#include "tst_video_play_widget.moc"
} // namespace tst_video_play_widget
