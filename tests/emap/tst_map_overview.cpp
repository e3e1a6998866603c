// The overview: the thumbnail the canvas writes, the strip's two sizes, collapsing on
// hide, the rectangle following zoom and scroll, dragging it, and its painting.
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSlider>
#include <QtTest>

#include "emap_fixture.h"
#include "map_prev_wdt.h"
#include "map_preview_panel.h"
#include "test_main.h"

namespace tst_map_overview {

namespace {

// The tolerance is absolute, so an expected 0, such as the rectangle's x at the left end, can be
// compared too. QCOMPARE judges doubles relative to their size and is no help around zero.
bool Near(double a, double b)
{
    return qAbs(a - b) < 1e-6;
}

} // namespace

class TstMapOverview : public QObject
{
    Q_OBJECT
private slots:
    // QtTest pairs a slot named x_data with x by name and runs x once per row, so the two have to
    // be renamed together.
    void thumbnail_data();
    void thumbnail();
    void strip();
    void hideCollapses();
    void canvasShowRestores();
    void rectFollowsView();
    void drag_data();
    void drag();
    void moveMap_data();
    void moveMap();
    void painting();
};

// A picture is fitted into 280 x 210 with its shape kept, the smaller of the two factors deciding.
// For 1600 x 1000 these are 0.175 and 0.21, so 0.175 gives 280 x 175; for 600 x 1000 the height
// decides with 0.21 and gives 126 x 210.
void TstMapOverview::thumbnail_data()
{
    QTest::addColumn<int>("w");
    QTest::addColumn<int>("h");
    QTest::addColumn<double>("tw");
    QTest::addColumn<double>("th");
    // The size in memory keeps its fraction, while the image file can only have whole pixels,
    // hence separate columns.
    QTest::addColumn<QSize>("file");
    QTest::newRow("wide") << 1600 << 1000 << 280.0 << 175.0 << QSize(280, 175);
    QTest::newRow("tall") << 600 << 1000 << 126.0 << 210.0 << QSize(126, 210);
    // 700 * 280 / 1001 is about 195.8: the canvas keeps the fraction, and the file gets 195 rows,
    // not the rounded 196.
    QTest::newRow("truncated") << 1001 << 700 << 280.0 << 700 * 280 / 1001.0 << QSize(280, 195);
    // Both factors are 0.5 here, so neither side leaves a margin.
    QTest::newRow("exactly the area's shape") << 560 << 420 << 280.0 << 210.0 << QSize(280, 210);
}

// Loads map 1 on a picture of the row's size, then follows the thumbnail through three places: the
// size the canvas holds, the size handed to the overview, and the file on disk.
void TstMapOverview::thumbnail()
{
    QFETCH(int, w);
    QFETCH(int, h);
    QFETCH(double, tw);
    QFETCH(double, th);
    QFETCH(QSize, file);
    TestSite site;
    QVERIFY(LoadEmapSite(site, PicJson(1, w, h), MapJson(1, 1)));
    MapWidget canvas;
    QVERIFY(ShowCanvas(canvas));
    QVERIFY(canvas.LoadMap(1, true));
    // The thumbnail is looked at only after the picture work has settled; a check made straight
    // after loading could come too early.
    SettlePictures();
    QVERIFY(Near(canvas.ThumbSize().width(), tw) && Near(canvas.ThumbSize().height(), th));
    QCOMPARE(canvas.PreviewPanel()->PrevWdt()->PicSize(), canvas.ThumbSize());
    const QImage thumb(ThumbPath());
    QCOMPARE(thumb.size(), file);
    // The picture scaled, not cropped: its centre lands in the thumbnail's centre.
    const QImage picture(PicPath(1));
    // For 1600 x 1000 this sets pixel (800, 500) against pixel (140, 87) of the thumbnail. Scaling
    // blends neighbouring pixels, so each colour channel may differ by up to 39.
    const QColor a = picture.pixelColor(w / 2, h / 2);
    const QColor b = thumb.pixelColor(file.width() / 2, file.height() / 2);
    QVERIFY(qAbs(a.red() - b.red()) < 40 && qAbs(a.green() - b.green()) < 40 && qAbs(a.blue() - b.blue()) < 40);
}

// The strip toggles between 292 and 12 wide, always 210 high.
void TstMapOverview::strip()
{
    QWidget host;
    host.resize(600, 400);
    // The host on the stack owns the panel and deletes it, so the test must not.
    auto* panel = new MapPreviewPanel(&host);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    QCOMPARE(panel->size(), QSize(292, 210));
    // Attached after the panel is shown, so that the counts below cover the clicks alone.
    QSignalSpy resized(panel, &MapPreviewPanel::resize_signal);
    auto* strip = panel->findChild<QPushButton*>("btnEmapPre");
    QVERIFY(strip);
    QVERIFY(!strip->icon().isNull());
    strip->click();
    QCOMPARE(resized.count(), 1);
    // The signal carries the new width, the new height and whether the panel is now expanded.
    QCOMPARE(resized.at(0), QVariantList({12, 210, false}));
    QCOMPARE(panel->size(), QSize(12, 210));
    // isHidden() tells that the widget itself was hidden, whereas isVisible() further down also
    // needs every parent to be on screen, which is why the host was shown first.
    QVERIFY(panel->PrevWdt()->isHidden());
    strip->click();
    QCOMPARE(resized.at(1), QVariantList({292, 210, true}));
    QCOMPARE(panel->size(), QSize(292, 210));
    QVERIFY(panel->PrevWdt()->isVisible());
}

// Hiding an expanded panel collapses it; a collapsed one says nothing.
void TstMapOverview::hideCollapses()
{
    QWidget host;
    auto* panel = new MapPreviewPanel(&host);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    QSignalSpy resized(panel, &MapPreviewPanel::resize_signal);
    panel->hide();
    QCOMPARE(resized.count(), 1);
    QCOMPARE(resized.at(0), QVariantList({12, 210, false}));
    QVERIFY(!panel->IsExpanded());
    panel->show();
    // Showing the panel again does not expand it. It is still collapsed at this second hide, so
    // the count stays at the one signal from the first.
    panel->hide();
    QCOMPARE(resized.count(), 1);
}

// The canvas keeps the state of its overview across its own hiding.
void TstMapOverview::canvasShowRestores()
{
    TestSite site;
    QVERIFY(site.IsValid());
    MapWidget canvas;
    QVERIFY(ShowCanvas(canvas));
    QVERIFY(canvas.LoadRootMap());
    SettlePictures();
    MapPreviewPanel* panel = canvas.PreviewPanel();
    QVERIFY(panel->IsExpanded());
    // Hiding the canvas hides the panel inside it, which collapses as in hideCollapses(). The
    // panel's own state is therefore lost, and the canvas has to remember the expanded state for
    // the next show.
    canvas.hide();
    QVERIFY(!panel->IsExpanded());
    QVERIFY(canvas.OverviewExpanded());
    canvas.show();
    QVERIFY(panel->IsExpanded());
    // QRect::bottomRight() is the last point inside, so (599, 399) means flush with the corner of
    // the 600 x 400 canvas.
    QCOMPARE(panel->geometry().bottomRight(), QPoint(599, 399));

    // Collapsed by the operator, it comes back collapsed.
    panel->findChild<QPushButton*>("btnEmapPre")->click();
    // A click on the strip changes the state the canvas remembers, unlike the collapse that comes
    // with hiding.
    QVERIFY(!canvas.OverviewExpanded());
    canvas.hide();
    canvas.show();
    QVERIFY(!panel->IsExpanded());
    // Still in the bottom right corner: 600 - 12 = 588 and 400 - 210 = 190.
    QCOMPARE(panel->geometry(), QRect(588, 190, 12, 210));
}

// "Campus" (1600 x 1000, fit 350) on 600 x 400: the whole thumbnail at the fit level,
// the shown part above it, placed by the scroll bars.
void TstMapOverview::rectFollowsView()
{
    TestSite site;
    QVERIFY(site.IsValid());
    MapWidget canvas;
    QVERIFY(ShowCanvas(canvas));
    QSignalSpy rects(&canvas, &MapWidget::drawRectSig);
    QVERIFY(canvas.LoadRootMap());
    SettlePictures();
    MapPrevWdt* prev = canvas.PreviewPanel()->PrevWdt();
    QCOMPARE(canvas.ZoomSlider()->value(), 350);
    // The thumbnail is 280 x 175 in an area 210 high, so it is centred with (210 - 175) / 2 = 17.5
    // above it. The rectangle's coordinates include this margin.
    QCOMPARE(prev->Rect(), QRectF(0, 17.5, 280, 175));

    // At level 390 the picture is scaled by 1.02^-10, about 0.82, which makes it roughly 1312 x
    // 820. That exceeds the 600 x 400 view both ways, so both scroll bars have a range to move
    // through.
    canvas.ZoomSlider()->setValue(390);
    // 600 * 280 / 1600 and 400 * 175 / 1000, grown by 1.02^(400 - 390).
    const double rw = 105 * std::pow(1.02, 10);
    // The rectangle comes to about 128 x 85.33, the size that the rows of moveMap_data() use.
    const double rh = 70 * std::pow(1.02, 10);
    QScrollBar* hBar = canvas.horizontalScrollBar();
    QScrollBar* vBar = canvas.verticalScrollBar();
    hBar->setValue(hBar->minimum());
    vBar->setValue(vBar->minimum());
    QVERIFY(Near(prev->Rect().x(), 0) && Near(prev->Rect().y(), 17.5));
    QVERIFY(Near(prev->Rect().width(), rw) && Near(prev->Rect().height(), rh));
    // At the far end the rectangle's right and bottom edges meet those of the thumbnail, so its
    // corner is the thumbnail's size less its own, plus the margin of 17.5 in y.
    hBar->setValue(hBar->maximum());
    vBar->setValue(vBar->maximum());
    QVERIFY(Near(prev->Rect().x(), 280 - rw));
    QVERIFY(Near(prev->Rect().y(), 17.5 + 175 - rh));
    QCOMPARE(rects.last().at(0).toDouble(), prev->Rect().x());
}

// The rectangle starts at rect and the pointer moves by move. endsAt is where it must stop, in
// widget coordinates, and offset is the same point measured from the picture's top left corner,
// which is what the signal reports.
void TstMapOverview::drag_data()
{
    QTest::addColumn<QSizeF>("pic");
    QTest::addColumn<QRectF>("rect");
    QTest::addColumn<QPoint>("move");
    QTest::addColumn<QPointF>("endsAt");
    QTest::addColumn<QPointF>("offset");
    // 280 x 105: the picture spans y 52.5 to 157.5.
    QTest::newRow("above the picture") << QSizeF(280, 105) << QRectF(40, 60, 100, 40) << QPoint(0, -50)
                                       << QPointF(40, 52.5) << QPointF(40, 0);
    // 60 + 90 = 150 would go too low. The lowest place is 157.5 - 40 = 117.5, which is 65 below
    // the picture's top.
    QTest::newRow("below the picture") << QSizeF(280, 105) << QRectF(40, 60, 100, 40) << QPoint(0, 90)
                                       << QPointF(40, 117.5) << QPointF(40, 65);
    // 40 + 300 = 340 is cut back to 280 - 100 = 180; the untouched y of 60 is reported as 60 -
    // 52.5 = 7.5.
    QTest::newRow("past the right edge") << QSizeF(280, 105) << QRectF(40, 60, 100, 40) << QPoint(300, 0)
                                         << QPointF(180, 60) << QPointF(180, 7.5);
    // A picture 126 wide spans x 77 to 203, so 100 - 90 = 10 is raised to 77 and reported as 0.
    QTest::newRow("left of a narrow picture")
        << QSizeF(126, 210) << QRectF(100, 0, 50, 60) << QPoint(-90, 10) << QPointF(77, 10) << QPointF(0, 10);
    // With no room sideways x stays at 0, while y still follows the pointer to 65.
    QTest::newRow("as wide as the picture")
        << QSizeF(280, 105) << QRectF(0, 60, 280, 40) << QPoint(30, 5) << QPointF(0, 65) << QPointF(0, 12.5);
    // Wider than the picture: the left edge holds.
    QTest::newRow("wider than the picture")
        << QSizeF(126, 210) << QRectF(60, 0, 150, 60) << QPoint(-10, 0) << QPointF(77, 0) << QPointF(0, 0);
    QTest::newRow("inside") << QSizeF(280, 105) << QRectF(40, 60, 100, 40) << QPoint(20, 10) << QPointF(60, 70)
                            << QPointF(60, 17.5);
}

// A dragged rectangle stays on the picture and reports its offset from the picture.
void TstMapOverview::drag()
{
    QFETCH(QSizeF, pic);
    QFETCH(QRectF, rect);
    QFETCH(QPoint, move);
    QFETCH(QPointF, endsAt);
    QFETCH(QPointF, offset);
    MapPrevWdt prev;
    prev.resize(280, 210);
    prev.show();
    QVERIFY(QTest::qWaitForWindowExposed(&prev));
    prev.SetPicSize(pic.width(), pic.height());
    prev.drawRectSlot(rect.x(), rect.y(), rect.width(), rect.height());
    QSignalSpy moved(&prev, &MapPrevWdt::moveMapSig);
    // In the rows with a picture 126 wide this point lies below the rectangle. The drag goes by
    // how far the pointer moves, and the press need not hit the rectangle.
    const QPoint from(140, 100);
    QTest::mousePress(&prev, Qt::LeftButton, Qt::NoModifier, from);
    // A move event names no button of its own; the held left button is passed in the button state.
    // sendEvent() delivers it at once, so the results can be checked without running the event
    // loop.
    QMouseEvent drag(QEvent::MouseMove, from + move, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&prev, &drag);
    QCOMPARE(prev.Rect().topLeft(), endsAt);
    QCOMPARE(prev.Rect().size(), rect.size());
    QCOMPARE(moved.count(), 1);
    QCOMPARE(moved.at(0), QVariantList({offset.x(), offset.y(), rect.width(), rect.height()}));
}

// At level 390 the rectangle is about 128 x 85.33 on a thumbnail of 280 x 175, leaving 152 and
// 89.67 of free room. Those are the offsets of the bottom right row, and half of them those of the
// middle row.
void TstMapOverview::moveMap_data()
{
    QTest::addColumn<QRectF>("dragged");
    QTest::addColumn<QString>("h");
    QTest::addColumn<QString>("v");
    QTest::newRow("top left") << QRectF(0, 0, 128, 85.33) << "min"
                              << "min";
    QTest::newRow("bottom right") << QRectF(152, 89.67, 128, 85.33) << "max"
                                  << "max";
    QTest::newRow("middle") << QRectF(76, 44.835, 128, 85.33) << "half"
                            << "half";
    QTest::newRow("as wide as the overview") << QRectF(0, 0, 280, 210) << "zero"
                                             << "zero";
    // The width fills the whole 280 of the overview and gives 0. The height of 175 fills the
    // thumbnail but not the 210 of the overview, so the vertical bar goes to its minimum instead.
    QTest::newRow("no room left") << QRectF(0, 0, 280, 175) << "zero"
                                  << "min";
}

// Offsets from the overview turn into scroll values in proportion to the free room.
void TstMapOverview::moveMap()
{
    QFETCH(QRectF, dragged);
    QFETCH(QString, h);
    QFETCH(QString, v);
    TestSite site;
    QVERIFY(site.IsValid());
    MapWidget canvas;
    QVERIFY(ShowCanvas(canvas));
    QVERIFY(canvas.LoadRootMap());
    SettlePictures();
    canvas.ZoomSlider()->setValue(390);
    QScrollBar* hBar = canvas.horizontalScrollBar();
    QScrollBar* vBar = canvas.verticalScrollBar();
    // Starts away from the places the rows ask for, so that a slot doing nothing would be noticed.
    hBar->setValue((hBar->minimum() + hBar->maximum()) / 3);
    vBar->setValue((vBar->minimum() + vBar->maximum()) / 3);
    const QRectF before = canvas.PreviewPanel()->PrevWdt()->Rect();
    QSignalSpy rects(&canvas, &MapWidget::drawRectSig);

    // Called by name through the meta-object; invokeMethod() returns false when no slot has this
    // name and these argument types, hence the check.
    QVERIFY(QMetaObject::invokeMethod(&canvas, "moveMapSlot", Q_ARG(double, dragged.x()), Q_ARG(double, dragged.y()),
        Q_ARG(double, dragged.width()), Q_ARG(double, dragged.height())));
    // "zero" is the plain value 0, which need not be the bar's minimum. The words other than
    // "zero" and "min" go through the proportion, where 76 of 152 lands halfway along the range
    // and the fraction is cut off.
    auto expect = [](QScrollBar* bar, const QString& at, double start, double room) {
        if (at == "zero")
            return 0;
        if (at == "min")
            return bar->minimum();
        return int(bar->minimum() + (bar->maximum() - bar->minimum()) * start / room);
    };
    const QSizeF thumb = canvas.ThumbSize();
    QCOMPARE(hBar->value(), expect(hBar, h, dragged.x(), thumb.width() - dragged.width()));
    QCOMPARE(vBar->value(), expect(vBar, v, dragged.y(), thumb.height() - dragged.height()));
    if (h == "max")
        QVERIFY(hBar->value() >= hBar->maximum() - 1);
    // The overview drove the scroll: no rectangle is sent back.
    QCOMPARE(rects.count(), 0);
    // The slot was called directly, without a drag in the overview, so the rectangle there has to
    // stay as it was.
    QCOMPARE(canvas.PreviewPanel()->PrevWdt()->Rect(), before);
}

// Outlined in full, filled up to the picture's edge; without the thumbnail file only
// the background and the rectangle.
void TstMapOverview::painting()
{
    TestSite site;
    QVERIFY(site.IsValid());
    // The first rendering needs the file to be absent, whatever was left there before.
    QFile::remove(ThumbPath());
    MapPrevWdt prev;
    prev.resize(280, 210);
    QPalette palette;
    // A background unlike both the fill and the later thumbnail lets a single pixel tell which of
    // them was drawn.
    palette.setColor(QPalette::Window, QColor(10, 20, 30));
    prev.setPalette(palette);
    // A 200 x 150 picture: x 40 to 240, y 30 to 180.
    prev.SetPicSize(200, 150);
    // Spans x 180 to 260, so its last 20 pixels lie beyond the picture's edge at 240.
    prev.drawRectSlot(180, 60, 80, 40);
    const QColor fill(0xf7, 0xff, 0x57);
    const QColor back(10, 20, 30);
    // render() draws into an image off screen, so the widget is never shown.
    auto render = [&] {
        QImage image(280, 210, QImage::Format_RGB32);
        prev.render(&image);
        return image;
    };
    // One pixel of the exact fill colour is enough; x1 and y1 are exclusive. The areas searched
    // keep clear of the outline and of the picture's edge.
    auto yellowIn = [&](const QImage& image, int x0, int x1, int y0, int y1) {
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                if (image.pixelColor(x, y) == fill)
                    return true;
        return false;
    };
    QImage image = render();
    QVERIFY(yellowIn(image, 182, 238, 62, 98));
    QVERIFY(!yellowIn(image, 241, 258, 62, 98));
    QCOMPARE(image.pixelColor(250, 80), back);
    // The outline's right side past the edge.
    QVERIFY(image.pixelColor(260, 80).lightness() > 90 || image.pixelColor(259, 80).lightness() > 90);
    // Inside the picture, outside the rectangle: background only.
    QCOMPARE(image.pixelColor(100, 120), back);
    QCOMPARE(image.pixelColor(5, 5), back);

    // With the thumbnail file its picture shows there.
    QImage thumb(200, 150, QImage::Format_RGB32);
    thumb.fill(QColor(200, 40, 40));
    QVERIFY(thumb.save(ThumbPath()));
    // Nothing tells the widget about the new file between the two renderings, so it has to pick
    // the file up when it paints.
    image = render();
    // The background's red is 10 and the thumbnail's 200, so 150 separates them with room for
    // small changes from saving and drawing.
    QVERIFY(image.pixelColor(100, 120).red() > 150);
    QCOMPARE(image.pixelColor(5, 5), back);
}

// The .moc include below is needed because a class with Q_OBJECT is defined in a source file
// rather than a header.
HALVERN_TEST_MAIN(TstMapOverview)
#include "tst_map_overview.moc"
} // namespace tst_map_overview
