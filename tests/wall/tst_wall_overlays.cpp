// The sub-window status bar, the split-line overlay and the area outline overlay, on
// rendered images.
#include <QLabel>
#include <QMovie>
#include <QPushButton>
#include <QtTest>

#include "test_main.h"
#include "wall_custom_screen.h"
#include "wall_grid.h"
#include "wall_pane_status.h"
#include "test_site.h"

namespace tst_wall_overlays {

namespace {

// Checks three overlay widgets by their state and by the pixels they paint into a QImage. For the
// split lines, Expected builds the Segments a layout should have, Render paints the grid, and
// splitLines compares in both directions: each dark pixel must lie on a segment, and each segment
// must show enough dark pixels. The outline is compared pixel by pixel with the border its size
// implies, and the status bar is examined through its named child widgets. A Segment is an
// axis-parallel line: at is its fixed coordinate, from and to bound it along the other axis.
struct Segment {
    bool vertical;
    int at; // x of a vertical line, y of a horizontal one
    // The scan in splitLines runs from this value up to, but not including, to, so a full-height
    // line is 0 to h.
    int from;
    int to;
};
using Segments = QVector<Segment>;

// The split lines of a layout at w x h: every position divides first, multiplies after.
Segments Expected(int type, int w, int h)
{
    // The order of division and multiplication matters on sizes that do not divide evenly. At
    // height 71, y(2, 3) is 2 * 23 = 46, while 2 * 71 / 3 would be 47. For the same reason x(3, 3)
    // at width 97 is 96, one short of the edge.
    auto x = [w](int k, int n) { return k * (w / n); };
    auto y = [h](int k, int n) { return k * (h / n); };
    // n columns and n rows need n - 1 lines each way, so k stops before n and the outer edges get
    // no line.
    auto grid = [&](int n) {
        Segments s;
        for (int k = 1; k < n; ++k)
            s << Segment{true, x(k, n), 0, h} << Segment{false, y(k, n), 0, w};
        return s;
    };
    switch (type) {
    case 1:
        return {{true, w / 2, 0, h}};
    case 2:
        return {{true, x(1, 3), 0, h}, {true, x(2, 3), 0, h}};
    case 3:
        return {{true, w / 2, 0, h}, {false, h / 2, 0, w}};
    case 4:
        // At 97 x 71: a full-height line at 32, a line at 64 from 46 down to 71, and a horizontal
        // at 46 from 32 to 96. The left column stays whole and the upper right pane spans two
        // thirds.
        return {{true, x(1, 3), 0, h}, {true, x(2, 3), y(2, 3), h}, {false, y(2, 3), x(1, 3), x(3, 3)}};
    case 6:
        return {{true, x(1, 3), 0, h}, {true, x(2, 3), 0, h}, {false, y(1, 3), x(1, 3), x(2, 3)},
            {false, y(2, 3), x(1, 3), x(2, 3)}};
    case 7:
        return {{true, x(1, 3), 0, h}, {true, x(2, 3), 0, h}, {false, y(1, 3), x(2, 3), x(3, 3)},
            {false, y(2, 3), x(2, 3), x(3, 3)}};
    case 8:
        return {{true, x(2, 3), 0, h}, {true, x(1, 3), y(2, 3), h}, {false, y(1, 3), x(2, 3), x(3, 3)},
            {false, y(2, 3), 0, x(3, 3)}};
    case 9:
        return {{true, x(1, 3), 0, h}, {true, x(2, 3), 0, h}, {false, y(1, 3), x(1, 3), x(3, 3)},
            {false, y(2, 3), x(1, 3), x(3, 3)}};
    case 10:
        // One large pane of three quarters each way, with a strip of smaller ones below and to the
        // right: 1 + 3 + 3 and the shared corner make 8 panes. The short lines must not cross the
        // large pane, so they start at 3/4.
        return {{true, x(3, 4), 0, h}, {true, x(1, 4), y(3, 4), h}, {true, x(2, 4), y(3, 4), h}, {false, y(3, 4), 0, w},
            {false, y(1, 4), x(3, 4), x(4, 4)}, {false, y(2, 4), x(3, 4), x(4, 4)}};
    case 11:
        return grid(3);
    case 12: {
        Segments s{{true, x(4, 5), 0, h}, {false, y(4, 5), 0, w}};
        // The same shape in fifths. k ends at 3 because the line at 4/5 is already there in full
        // length.
        for (int k = 1; k <= 3; ++k)
            s << Segment{true, x(k, 5), y(4, 5), h} << Segment{false, y(k, 5), x(4, 5), x(5, 5)};
        return s;
    }
    case 13:
        // The upper half has two panes; the quarter lines start at the middle, so the lower half
        // has two rows of four.
        return {{true, x(2, 4), 0, h}, {true, x(1, 4), y(2, 4), h}, {true, x(3, 4), y(2, 4), h}, {false, y(2, 4), 0, w},
            {false, y(3, 4), 0, w}};
    case 14:
        // The middle lines are broken into pieces that stay in the outer strips. That leaves the
        // centre as one pane with twelve small ones around it.
        return {{true, x(1, 4), 0, h}, {true, x(3, 4), 0, h}, {true, x(2, 4), 0, y(1, 4)}, {true, x(2, 4), y(3, 4), h},
            {false, y(1, 4), 0, w}, {false, y(3, 4), 0, w}, {false, y(2, 4), 0, x(1, 4)},
            {false, y(2, 4), x(3, 4), x(4, 4)}};
    case 15:
        return grid(4);
    case 16: {
        Segments s{{true, x(1, 5), 0, h}, {true, x(4, 5), 0, h}, {false, y(1, 5), 0, w}, {false, y(4, 5), 0, w}};
        for (int k = 2; k <= 3; ++k)
            s << Segment{true, x(k, 5), 0, y(1, 5)} << Segment{true, x(k, 5), y(4, 5), h}
              << Segment{false, y(k, 5), 0, x(1, 5)} << Segment{false, y(k, 5), x(4, 5), x(5, 5)};
        return s;
    }
    case 17:
        return grid(5);
    case 19:
        return grid(6);
    case 20:
        return grid(8);
    // Types without a case expect no line at all. splitLines feeds 0, 5, 18, 21 and 22 through
    // here and then demands an image without dark pixels.
    default:
        return {};
    }
}

bool Dark(const QImage& image, int px, int py)
{
    // The bounds are tested first because a line's neighbour column can fall outside the image.
    // The threshold is well above mid grey, so a black pixel that is half covered over white,
    // about 127, still counts.
    return px >= 0 && py >= 0 && px < image.width() && py < image.height() && qGray(image.pixel(px, py)) < 200;
}

// An antialiased 1-pixel line at a whole position covers the pixels on both sides of it.
bool OnSegment(const Segment& s, int px, int py)
{
    const int along = s.vertical ? py : px;
    const int across = s.vertical ? px : py;
    // A vertical line at 32 may darken columns 31 and 32. Along its length one pixel before from
    // and the pixel at to are allowed as well, for the soft ends of a line.
    return (across == s.at - 1 || across == s.at) && along >= s.from - 1 && along <= s.to;
}

// The bar's parts by their object names.
template <class T = QWidget> T* Part(WallPaneStatus& bar, const char* name)
{
    // Searches the whole tree below the bar and gives null if no child has both the name and the
    // type T. The default QWidget therefore lets a test assert that a name is absent for any kind
    // of widget.
    return bar.findChild<T*>(QLatin1String(name));
}
QLabel* Alarming(WallPaneStatus& bar)
{
    return Part<QLabel>(bar, "labelAlarming");
}
QPushButton* AlarmButton(WallPaneStatus& bar)
{
    return Part<QPushButton>(bar, "AlarmChannel");
}
QLabel* State(WallPaneStatus& bar)
{
    return Part<QLabel>(bar, "labelStatus");
}
QPushButton* Close(WallPaneStatus& bar)
{
    return Part<QPushButton>(bar, "CloseBtn3");
}

QImage Render(QWidget& widget)
{
    QImage image(widget.size(), QImage::Format_ARGB32);
    // A new QImage has undefined contents, and without DrawWindowBackground the render does not
    // fill the background either, so white has to be laid down first for Dark to be meaningful.
    image.fill(Qt::white);
    widget.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

} // namespace

class TstWallOverlays : public QObject
{
    Q_OBJECT
private slots:
    void statusBarForm();
    void statusBarButtons_data();
    void statusBarButtons();
    void statusBarArrowOverClose();
    void splitLines_data();
    void splitLines();
    void splitLinesOffKeepsFrame();
    void outline_data();
    void outline();
    void outlineFollowsAndStacks();
};

void TstWallOverlays::statusBarForm()
{
    WallPaneStatus bar;
    QCOMPARE(bar.objectName(), QString("WallPaneStatus"));
    QCOMPARE(bar.size(), QSize(94, 16));
    QVERIFY(AlarmButton(bar));
    QVERIFY(Close(bar));
    QVERIFY(!Part(bar, "btnAlarm") && !Part(bar, "btnClose"));
    QCOMPARE(bar.CloseButton(), Close(bar));
    QVERIFY(Part<QFrame>(bar, "frame"));
    for (QWidget* part : {static_cast<QWidget*>(Alarming(bar)), static_cast<QWidget*>(AlarmButton(bar)),
             static_cast<QWidget*>(State(bar)), static_cast<QWidget*>(Close(bar))}) {
        // isHidden() reports the part's own hidden flag. isVisible() would prove nothing here, as
        // the bar itself has not been shown.
        QVERIFY(part->isHidden());
        QCOMPARE(part->maximumSize(), QSize(16, 16));
    }
    QMovie* movie = Alarming(bar)->movie();
    QVERIFY(movie);
    QCOMPARE(movie->fileName(), QString(":/pic/gif/alarm.gif"));
    QVERIFY(movie->isValid());
    // The animation is expected to run from the start, although its label is still hidden.
    QCOMPARE(movie->state(), QMovie::Running);
    QVERIFY(movie->frameCount() > 1);
}

void TstWallOverlays::statusBarButtons_data()
{
    QTest::addColumn<bool>("close");
    QTest::addColumn<bool>("status");
    QTest::addColumn<bool>("alarm");
    QTest::addColumn<int>("shown");
    QTest::addColumn<int>("width");
    // Each shown part adds 16 to the width, but with nothing shown the bar keeps a width of 1, not
    // 0.
    QTest::newRow("none") << false << false << false << 0 << 1;
    QTest::newRow("close") << true << false << false << 1 << 16;
    QTest::newRow("status and alarm") << false << true << true << 2 << 32;
    QTest::newRow("all") << true << true << true << 3 << 48;
}

void TstWallOverlays::statusBarButtons()
{
    QFETCH(bool, close);
    QFETCH(bool, status);
    QFETCH(bool, alarm);
    QFETCH(int, shown);
    QFETCH(int, width);
    QWidget owner;
    owner.resize(200, 100);
    WallPaneStatus bar(&owner);
    bar.resize(30, 16);
    // The previous state does not count.
    bar.SetButtons(!close, !status, !alarm);
    // Called after the opposite setting, so parts left over from that call would spoil the count,
    // the width or the hidden flags below.
    QCOMPARE(bar.SetButtons(close, status, alarm), shown);
    QCOMPARE(bar.size(), QSize(width, 16));
    QCOMPARE(Close(bar)->isHidden(), !close);
    QCOMPARE(State(bar)->isHidden(), !status);
    QCOMPARE(Alarming(bar)->isHidden(), !alarm);
    // The alarm flag switches the animated label; the button AlarmChannel stays hidden whatever is
    // passed.
    QVERIFY(AlarmButton(bar)->isHidden());
    owner.show();
    QVERIFY(QTest::qWaitForWindowExposed(&owner));
    if (shown) {
        // What shows sits in the bar's width, right to left in the order close, state, alarm.
        QTRY_COMPARE_WITH_TIMEOUT(Part(bar, "frame")->width(), width, kServiceWaitMs);
        if (close)
            QCOMPARE(Close(bar)->geometry().right(), width - 1);
    }
}

void TstWallOverlays::statusBarArrowOverClose()
{
    QWidget owner;
    owner.setCursor(Qt::SizeAllCursor);
    WallPaneStatus bar(&owner);
    bar.setCursor(Qt::SizeAllCursor);
    bar.SetButtons(true, false, false);
    QEvent enter(QEvent::Enter);
    // sendEvent delivers at once and does not take ownership, so the event can live on the stack.
    // The bar has its own move cursor set above, so reading an arrow from it shows that entering
    // the close button changed it.
    QApplication::sendEvent(Close(bar), &enter);
    QCOMPARE(bar.cursor().shape(), Qt::ArrowCursor);
    // The button itself still sees the event.
    QSignalSpy clicked(Close(bar), &QPushButton::clicked);
    Close(bar)->click();
    QCOMPARE(clicked.count(), 1);
}

void TstWallOverlays::splitLines_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("w");
    QTest::addColumn<int>("h");
    for (int type = 0; type <= 22; ++type)
        QTest::addRow("type %d at 97 x 71", type) << type << 97 << 71;
    // These four types are built from thirds, and neither 100 nor 101 divides by three. At height
    // 101 the second line belongs at 2 * 33 = 66, not at 67.
    for (int type : {2, 4, 8, 9})
        QTest::addRow("type %d at 100 x 101", type) << type << 100 << 101;
    // Eighths make the rounding larger: 7 * (203 / 8) = 175, while multiplying first would give
    // 177.
    QTest::newRow("type 20 at 203 x 149") << 20 << 203 << 149;
}

void TstWallOverlays::splitLines()
{
    QFETCH(int, type);
    QFETCH(int, w);
    QFETCH(int, h);
    WallGrid grid;
    // A frame would paint along the edges, where its pixels would be reported as stray.
    grid.setFrameShape(QFrame::NoFrame);
    grid.resize(w, h);
    grid.SetLayoutType(type);
    grid.SetDrawing(true);
    const QImage image = Render(grid);
    const Segments expected = Expected(type, w, h);
    int dark = 0;
    for (int py = 0; py < h; ++py)
        for (int px = 0; px < w; ++px) {
            if (!Dark(image, px, py))
                continue;
            ++dark;
            bool covered = false;
            for (const Segment& s : expected)
                covered = covered || OnSegment(s, px, py);
            // This pass alone would accept a blank image, so the loop after it looks for the lines
            // themselves.
            if (!covered)
                QFAIL(qPrintable(QString("stray line pixel at %1,%2").arg(px).arg(py)));
        }
    // Each expected line shows its dots along its whole length.
    for (const Segment& s : expected) {
        int hits = 0;
        int span = 0;
        for (int along = s.from; along < s.to; ++along) {
            ++span;
            const bool a = s.vertical ? Dark(image, s.at - 1, along) || Dark(image, s.at, along)
                                      : Dark(image, along, s.at - 1) || Dark(image, along, s.at);
            hits += a ? 1 : 0;
        }
        // The line is dotted, so a quarter of the positions is enough. A full-height line at 71
        // needs 18 hits, as 17 * 4 = 68 falls short.
        QVERIFY2(hits * 4 >= span,
            qPrintable(QString("line at %1 from %2 to %3 shows %4 of %5")
                           .arg(s.at)
                           .arg(s.from)
                           .arg(s.to)
                           .arg(hits)
                           .arg(span)));
    }
    // The two sides must agree both ways: a layout with lines has to paint, and one without has to
    // leave the image white.
    QCOMPARE(dark > 0, !expected.isEmpty());
}

void TstWallOverlays::splitLinesOffKeepsFrame()
{
    WallGrid grid;
    grid.setStyleSheet("WallGrid{border: 2px solid rgb(0, 0, 255); background: rgb(255, 255, 255);}");
    grid.resize(97, 71);
    grid.SetLayoutType(11);
    grid.SetDrawing(true);
    QImage on = Render(grid);
    QCOMPARE(QColor(on.pixel(0, 30)), QColor(0, 0, 255));
    bool lineShows = false;
    // Width 97 puts the first line of the three by three layout at 32, covering columns 31 and 32.
    // Because of the gaps between dots a single pixel proves nothing, so a whole stretch clear of
    // the 2-pixel border is searched.
    for (int py = 5; py < 65; ++py)
        lineShows = lineShows || Dark(on, 32, py) || Dark(on, 31, py);
    QVERIFY(lineShows);
    grid.SetDrawing(false);
    const QImage off = Render(grid);
    // Switching the lines off must leave the style sheet's border in place; the columns that held
    // the line show the background again.
    QCOMPARE(QColor(off.pixel(0, 30)), QColor(0, 0, 255));
    QCOMPARE(QColor(off.pixel(32, 30)), QColor(255, 255, 255));
    QCOMPARE(QColor(off.pixel(31, 30)), QColor(255, 255, 255));
    // The layout type outlives the switch, so drawing can be turned on again without setting it
    // anew.
    QCOMPARE(grid.GetLayoutType(), 11);
    QVERIFY(!grid.IsDrawing());
}

void TstWallOverlays::outline_data()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("37 x 23") << QSize(37, 23);
    // At 1 x 1 and 2 x 5 every pixel is border, and at 0 x 0 nothing may be painted.
    QTest::newRow("1 x 1") << QSize(1, 1);
    QTest::newRow("2 x 5") << QSize(2, 5);
    QTest::newRow("0 x 0") << QSize(0, 0);
}

void TstWallOverlays::outline()
{
    QFETCH(QSize, size);
    QWidget canvas;
    canvas.resize(120, 90);
    // Declared after its parent so that it is destroyed first; otherwise the canvas would delete a
    // child that lives on the stack.
    WallCustomScreen overlay(&canvas);
    overlay.setGeometry(QRect(QPoint(10, 20), size));
    // Larger than the biggest overlay tested, so paint beyond the widget's edge would be found as
    // well.
    QImage image(40, 30, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    overlay.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    for (int py = 0; py < image.height(); ++py)
        for (int px = 0; px < image.width(); ++px) {
            // The last column and row are size - 1: for 37 x 23 the border runs through x = 36 and
            // y = 22.
            const bool border = px < size.width() && py < size.height()
                && (px == 0 || py == 0 || px == size.width() - 1 || py == size.height() - 1);
            const QRgb pixel = image.pixel(px, py);
            if (border)
                QVERIFY2(pixel == qRgba(255, 255, 255, 255), qPrintable(QString("border %1,%2").arg(px).arg(py)));
            else
                QVERIFY2(qAlpha(pixel) == 0, qPrintable(QString("inside %1,%2").arg(px).arg(py)));
        }
}

void TstWallOverlays::outlineFollowsAndStacks()
{
    QWidget canvas;
    canvas.resize(200, 150);
    WallCustomScreen overlay(&canvas);
    overlay.setGeometry(10, 10, 50, 40);
    // Created after the overlay and covering the whole canvas, so it starts above it and gives
    // BringToFront something to change.
    QWidget window(&canvas);
    window.setGeometry(0, 0, 200, 150);
    canvas.show();
    QVERIFY(QTest::qWaitForWindowExposed(&canvas));
    overlay.setGeometry(20, 30, 60, 25);
    overlay.hide();
    overlay.show();
    overlay.BringToFront();
    QVERIFY(overlay.isVisible());
    QCOMPARE(overlay.geometry(), QRect(20, 30, 60, 25));
    // Raising a widget moves it to the end of its parent's child list, so the last child is the
    // one on top.
    QCOMPARE(canvas.children().last(), &overlay);
    // The outline follows the new size with no trace of the old one.
    QImage image(80, 60, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    overlay.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    // For 60 x 25 the right edge is column 59 and the bottom edge row 24. Column 49 and row 39
    // were the edges at 50 x 40 and must now be clear.
    QCOMPARE(image.pixel(59, 10), qRgba(255, 255, 255, 255));
    QCOMPARE(image.pixel(30, 24), qRgba(255, 255, 255, 255));
    QCOMPARE(qAlpha(image.pixel(49, 10)), 0);
    QCOMPARE(qAlpha(image.pixel(30, 39)), 0);
}

HALVERN_TEST_MAIN(TstWallOverlays)
#include "tst_wall_overlays.moc"
} // namespace tst_wall_overlays
