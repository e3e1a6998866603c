// The movable box on a canvas with a 2 x 2 wall of 1080p screens (content 400 x 225 of
// a 400 x 400 canvas): hover zones, moves and resizes, the release's clamp and report,
// and the wall-unit conversions of the canvas.
#include <QSignalSpy>
#include <QtTest>

#include "test_main.h"
#include "test_site.h"
#include "wall_pane_base.h"
#include "wall_scene.h"

namespace tst_wall_pane_base {

namespace {

struct ProbeBox : WallPaneBase {
    using WallPaneBase::WallPaneBase;
    int Zone() const { return m_nZone; }
    QRect Area() const { return m_rcArea; }
};

// Counts mouse presses that reach the canvas.
struct PressCounter : QObject {
    int presses = 0;
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::MouseButtonPress)
            ++presses;
        return false;
    }
};

struct Canvas {
    WallScene scene{false};
    ProbeBox* box = nullptr;
    QVector<QRect> reported; // pane_moved

    explicit Canvas(const QRect& area = QRect(QPoint(0, 0), QPoint(10080, 10080)))
    {
        CVideoWallInfo wall;
        wall.nCols = 2;
        wall.nRows = 2;
        wall.nOutFormat = VIDEO_FMT_1080P60;
        CKVJCapability cap;
        scene.resize(400, 400);
        scene.SetWallInfo(wall, cap);
        box = new ProbeBox(scene.MaxXPos(), scene.MaxYPos(), &scene);
        QObject::connect(box, &WallPaneBase::convert_screen_2_pos_x, &scene, &WallScene::OnScreen2PosX);
        QObject::connect(box, &WallPaneBase::convert_screen_2_pos_y, &scene, &WallScene::OnScreen2PosY);
        QObject::connect(box, &WallPaneBase::convert_pos_2_screen, &scene, &WallScene::OnPos2Screen);
        QObject::connect(box, &WallPaneBase::convert_pos_2_pixel, &scene, &WallScene::OnPos2Pixel);
        QObject::connect(box, &WallPaneBase::pane_moved, [this](QRect& a) { reported << a; });
        box->setMouseTracking(true); // as every subclass does
        box->SetArea(area);
        scene.show();
    }

    // Sends a mouse event at a point of the box (box coordinates); returns whether it was accepted.
    bool Send(QEvent::Type type, QPoint local, Qt::MouseButton button = Qt::NoButton)
    {
        const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::MouseButtons(button)
            : type == QEvent::MouseMove                                ? m_held
                                                                       : Qt::NoButton;
        if (type == QEvent::MouseButtonPress)
            m_held = button;
        else if (type == QEvent::MouseButtonRelease)
            m_held = Qt::NoButton;
        QMouseEvent e(type, local, local, box->mapToGlobal(local), button, held, Qt::NoModifier);
        QApplication::sendEvent(box, &e);
        return e.isAccepted();
    }
    Qt::MouseButtons m_held = Qt::NoButton;
    // Hovers, presses with the left button, drags by delta and releases there.
    void Drag(QPoint at, QPoint delta)
    {
        Send(QEvent::MouseMove, at);
        Send(QEvent::MouseButtonPress, at, Qt::LeftButton);
        // The box moves under the pointer: aim by the canvas position of the press.
        const QPoint target = box->mapToParent(at) + delta;
        Send(QEvent::MouseMove, box->mapFromParent(target));
        Send(QEvent::MouseButtonRelease, box->mapFromParent(target), Qt::LeftButton);
    }
};

} // namespace

} // namespace tst_wall_pane_base
Q_DECLARE_METATYPE(WallAxis)
namespace tst_wall_pane_base {

class TstWallPaneBase : public QObject
{
    Q_OBJECT
private slots:
    void contentAndPlacement();
    void hoverZones_data();
    void hoverZones();
    void fixedBoxStays();
    void minimumWidthAgainstCorner();
    void dragPastCanvasIsClamped_data();
    void dragPastCanvasIsClamped();
    void pressWithoutDragReportsNothing();
    void rightPressStaysInBox();
    void setAreaWithoutWall();
    void conversions_data();
    void conversions();
    void realPixels();
};

void TstWallPaneBase::contentAndPlacement()
{
    Canvas c;
    QCOMPARE(c.scene.GetContentWidth(), 400);
    QCOMPARE(c.scene.GetContentHeight(), 225);
    QCOMPARE(c.box->geometry(), QRect(QPoint(0, 0), QPoint(200, 112)));
    c.scene.resize(800, 800);
    c.box->RefreshGeometry();
    QCOMPARE(c.box->geometry(), QRect(QPoint(0, 0), QPoint(400, 225)));
}

void TstWallPaneBase::hoverZones_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<int>("zone");
    QTest::addColumn<int>("cursor");
    const QSize s(201, 113);
    const int fd = Qt::SizeFDiagCursor;
    const int bd = Qt::SizeBDiagCursor;
    QTest::newRow("top-left corner") << s << QPoint(0, 0) << 4 << fd;
    QTest::newRow("top-left square's far pixel") << s << QPoint(2, 2) << 4 << fd;
    QTest::newRow("bottom-right") << s << QPoint(200, 112) << 6 << fd;
    QTest::newRow("bottom-left") << s << QPoint(1, 110) << 5 << bd;
    QTest::newRow("top-right") << s << QPoint(198, 0) << 7 << bd;
    QTest::newRow("left edge") << s << QPoint(0, 50) << 2 << int(Qt::SizeHorCursor);
    QTest::newRow("right edge") << s << QPoint(198, 50) << 3 << int(Qt::SizeHorCursor);
    QTest::newRow("top edge") << s << QPoint(100, 2) << 0 << int(Qt::SizeVerCursor);
    QTest::newRow("bottom edge") << s << QPoint(100, 112) << 1 << int(Qt::SizeVerCursor);
    QTest::newRow("beside the left band") << s << QPoint(3, 50) << 8 << int(Qt::ArrowCursor);
    QTest::newRow("inside") << s << QPoint(100, 50) << 8 << int(Qt::ArrowCursor);
    // Every band covers the middle pixel of a tiny box: the top-left corner wins.
    QTest::newRow("tiny box") << QSize(5, 5) << QPoint(2, 2) << 4 << fd;
}

void TstWallPaneBase::hoverZones()
{
    QFETCH(QSize, size);
    QFETCH(QPoint, at);
    QFETCH(int, zone);
    QFETCH(int, cursor);
    Canvas c;
    c.box->resize(size);
    c.Send(QEvent::MouseMove, at);
    QCOMPARE(c.box->Zone(), zone);
    QCOMPARE(int(c.box->cursor().shape()), cursor);
}

void TstWallPaneBase::fixedBoxStays()
{
    Canvas c;
    c.box->SetFixed(true);
    QVERIFY(c.box->IsFixed());
    c.Send(QEvent::MouseMove, QPoint(0, 0));
    QCOMPARE(c.box->Zone(), 8);
    QCOMPARE(c.box->cursor().shape(), Qt::ArrowCursor);
    const QRect before = c.box->geometry();
    c.Drag(QPoint(100, 50), QPoint(40, 30));
    c.Drag(QPoint(200, 50), QPoint(40, 0));
    QCOMPARE(c.box->geometry(), before);
    QVERIFY(c.reported.isEmpty());
}

void TstWallPaneBase::minimumWidthAgainstCorner()
{
    // The left edge keeps the minimum width; the bottom-left corner moves it regardless.
    Canvas c(QRect(QPoint(10080, 0), QPoint(20160, 10080)));
    c.box->setMinimumWidth(150);
    const QRect start = c.box->geometry();
    QCOMPARE(start, QRect(QPoint(200, 0), QPoint(400, 112)));
    c.Send(QEvent::MouseMove, QPoint(0, 50));
    c.Send(QEvent::MouseButtonPress, QPoint(0, 50), Qt::LeftButton);
    c.Send(QEvent::MouseMove, QPoint(60, 50)); // right - P.x = 140
    QCOMPARE(c.box->geometry().left(), 200);
    c.Send(QEvent::MouseMove, QPoint(49, 50)); // right - P.x = 151
    QCOMPARE(c.box->geometry().left(), 249);
    c.Send(QEvent::MouseButtonRelease, QPoint(0, 50), Qt::LeftButton);
    QCOMPARE(c.box->Zone(), 8);

    Canvas d(QRect(QPoint(10080, 0), QPoint(20160, 10080)));
    d.box->setMinimumWidth(150);
    d.Send(QEvent::MouseMove, QPoint(0, 112));
    QCOMPARE(d.box->Zone(), 5);
    d.Send(QEvent::MouseButtonPress, QPoint(0, 112), Qt::LeftButton);
    d.Send(QEvent::MouseMove, QPoint(60, 100));
    QCOMPARE(d.box->geometry(), QRect(260, 0, 150, 100)); // the widget keeps its minimum width
}

void TstWallPaneBase::dragPastCanvasIsClamped_data()
{
    QTest::addColumn<QRect>("area");
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<QPoint>("delta");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QRect>("reported");
    const QRect screen1(QPoint(0, 0), QPoint(10080, 10080));
    // Moved far right and down: the box stops at the content's edge, the area keeps its size.
    QTest::newRow("move past the corner") << screen1 << QPoint(100, 50) << QPoint(900, 900) << QRect(199, 112, 201, 113)
                                          << QRect(QPoint(10029, 10035), QPoint(20109, 20115));
    // Resized past the right and bottom: stops at the content's edge.
    QTest::newRow("resize past the corner")
        << screen1 << QPoint(200, 112) << QPoint(900, 900) << QRect(QPoint(0, 0), QPoint(400, 225))
        << QRect(QPoint(0, 0), QPoint(20160, 20160));
    // An area wider than the wall: moved, it stays on the canvas's left edge; its report is clamped to the wall.
    QTest::newRow("wider than the wall") << QRect(QPoint(0, 0), QPoint(30240, 10080)) << QPoint(100, 50)
                                         << QPoint(10, 0) << QRect(-201, 0, 601, 113)
                                         << QRect(QPoint(0, 0), QPoint(20160, 10080));
    QTest::newRow("beyond the left, pushed back")
        << QRect(QPoint(-5040, 0), QPoint(5040, 10080)) << QPoint(150, 50) << QPoint(-20, 0)
        << QRect(QPoint(0, 0), QPoint(200, 112)) << QRect(QPoint(0, 0), QPoint(10080, 10080));
}

void TstWallPaneBase::dragPastCanvasIsClamped()
{
    QFETCH(QRect, area);
    QFETCH(QPoint, at);
    QFETCH(QPoint, delta);
    QFETCH(QRect, geometry);
    QFETCH(QRect, reported);
    Canvas c(area);
    c.Drag(at, delta);
    QCOMPARE(c.box->geometry(), geometry);
    QCOMPARE(c.reported, QVector<QRect>{reported});
    QCOMPARE(c.box->Area(), area); // the box leaves storing to its owner
    QCOMPARE(c.box->Zone(), 8);
}

void TstWallPaneBase::pressWithoutDragReportsNothing()
{
    Canvas c;
    for (const QPoint at : {QPoint(100, 50), QPoint(200, 50)}) {
        c.Send(QEvent::MouseMove, at);
        c.Send(QEvent::MouseButtonPress, at, Qt::LeftButton);
        c.Send(QEvent::MouseButtonRelease, at, Qt::LeftButton);
    }
    QVERIFY(c.reported.isEmpty());
    QCOMPARE(c.box->geometry(), QRect(QPoint(0, 0), QPoint(200, 112)));
}

void TstWallPaneBase::rightPressStaysInBox()
{
    Canvas c;
    PressCounter counter;
    c.scene.installEventFilter(&counter);
    QVERIFY(c.Send(QEvent::MouseButtonPress, QPoint(100, 50), Qt::RightButton));
    c.Send(QEvent::MouseButtonRelease, QPoint(100, 50), Qt::RightButton);
    QCOMPARE(counter.presses, 0);
    // Other buttons take the widget's path up to the canvas.
    c.Send(QEvent::MouseButtonPress, QPoint(100, 50), Qt::MiddleButton);
    QCOMPARE(counter.presses, 1);
}

void TstWallPaneBase::setAreaWithoutWall()
{
    TestSite site;
    QVERIFY(site.IsValid());
    WallScene scene(false);
    int maxX = 0;
    int maxY = 0;
    WallPaneBase box(&maxX, &maxY, &scene);
    box.setGeometry(5, 6, 70, 80);
    box.SetArea(QRect(0, 0, 100, 100));
    QCOMPARE(box.geometry(), QRect(5, 6, 70, 80));
    QVERIFY(TestSite::Logged(4, "Invalid param: 0 0"));
}

void TstWallPaneBase::conversions_data()
{
    QTest::addColumn<WallAxis>("axis");
    QTest::addColumn<int>("pos");
    QTest::addColumn<int>("screen");
    QTest::addColumn<int>("back");
    WallAxis uniform;
    uniform.maxPos = 20160;
    uniform.content = 400;
    uniform.count = 2;
    QTest::newRow("uniform middle") << uniform << 10080 << 200 << 10080;
    QTest::newRow("uniform truncates") << uniform << 100 << 1 << 50;
    // LED wall: two columns of 100 and 300 real pixels on 400 canvas pixels.
    WallAxis led = uniform;
    led.ledPitch = true;
    led.pitch = 100;
    led.last = 300;
    QTest::newRow("led front column") << led << 5040 << 50 << 5040;
    QTest::newRow("led last column") << led << 15120 << 250 << 15120;
    QTest::newRow("led edge") << led << 10080 << 100 << 10080;
    WallAxis none;
    QTest::newRow("no wall yet") << none << 10080 << 0 << 0;
}

void TstWallPaneBase::conversions()
{
    QFETCH(WallAxis, axis);
    QFETCH(int, pos);
    QFETCH(int, screen);
    QFETCH(int, back);
    QCOMPARE(WallPosToScreen(axis, pos), screen);
    QCOMPARE(WallScreenToPos(axis, screen), back);
}

void TstWallPaneBase::realPixels()
{
    // 1080p screens: a screen in real pixels and back.
    Canvas c;
    QRect px;
    c.scene.OnPos2Pixel(QRect(QPoint(10080, 0), QPoint(20160, 10080)), px);
    QCOMPARE(px, QRect(QPoint(1920, 0), QPoint(3840, 1080)));
    // LED wall of 100 + 300 by 50 + 50 real pixels: each column maps by its own width.
    WallAxis x;
    x.maxPos = 20160;
    x.content = 400;
    x.real = 400;
    x.count = 2;
    x.ledPitch = true;
    x.pitch = 100;
    x.last = 300;
    WallAxis y = x;
    y.real = 100;
    y.pitch = 50;
    y.last = 50;
    y.isY = true;
    const QRect last(QPoint(10080, 0), QPoint(20160, 10080));
    QCOMPARE(WallRectToPixel(x, y, last), QRect(QPoint(100, 0), QPoint(400, 50)));
    QCOMPARE(WallPixelToRect(x, y, QRect(QPoint(100, 0), QPoint(400, 50))), last);
    const QRect front(QPoint(0, 0), QPoint(10080, 10080));
    QCOMPARE(WallRectToPixel(x, y, front), QRect(QPoint(0, 0), QPoint(100, 50)));
    QCOMPARE(WallPixelToRect(x, y, QRect(QPoint(0, 0), QPoint(100, 50))), front);
}

HALVERN_TEST_MAIN(TstWallPaneBase)
#include "tst_wall_pane_base.moc"
} // namespace tst_wall_pane_base
