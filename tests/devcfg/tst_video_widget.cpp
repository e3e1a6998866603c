// The configuration preview: placing and dragging display areas between device units
// and pixels, picking, resizing, the context menu, and the preview's start and stop.
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QtTest>

#include "cfg_fixture.h"
#include "client_codes.h"
#include "notices.h"
#include "svc_settings.h"
#include "test_main.h"
#include "video_widget.h"

namespace tst_video_widget {

using namespace CfgFixture;

namespace {

// Expected pixels and device positions in the tests are worked out for this size, so changing it
// means recomputing them. Device units run from 0 to 9999 across each side: 5000 * 366 / 9999
// rounds to 183, and 5000 * 206 / 9999 to 103.
const QSize kPreview(366, 206);

// The library's part: it gives a shown area its extent in the shared array.
void GiveExtent(CVideoWidget& w, int index, int width, int height)
{
    // Area() hands out a const reference, so the cast is what lets the test write into the
    // widget's own array. Call this after SetArea, since the extent is counted from the left and
    // top already there.
    auto& area = const_cast<COSDArea&>(w.Area(index));
    // Right and bottom are inclusive, as in QRect: left 90 with width 40 ends at 129.
    area.right = area.left + width - 1;
    area.bottom = area.top + height - 1;
}

// Delivers the event synchronously through sendEvent, so the widget has handled it on return and
// the real pointer plays no part. As in Qt, button is the one that changed and buttons are those
// held afterwards: a move passes NoButton, and a release leaves its own button out of buttons.
void Mouse(CVideoWidget& w, QEvent::Type type, const QPoint& at, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, at, w.mapToGlobal(at), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(&w, &event);
}

// The entries of the context menu opened at the widget's centre.
QStringList MenuEntries(CVideoWidget& w)
{
    QStringList entries;
    // Queued before the event is sent, because the open menu holds up sendEvent in its own event
    // loop. The timer fires inside that loop, reads the texts and closes the menu, which lets
    // sendEvent return with entries filled.
    QTimer::singleShot(0, [&entries] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        for (QAction* action : menu->actions())
            entries << action->text();
        menu->close();
    });
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(10, 10), w.mapToGlobal(QPoint(10, 10)));
    QApplication::sendEvent(&w, &event);
    return entries;
}

} // namespace

// Qt Test runs each _data slot first and then calls the test of the same name once per row. init()
// and cleanup() surround every row, so rows share no login, notices or widget.
class TstVideoWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void placement_data();
    void placement();
    void drag_data();
    void drag();
    void dragWithTheMouse();
    void resizeKeepsDevicePositions();
    void otherButtons();
    void picking_data();
    void picking();
    void contextMenu();
    void stopPreviewGpuMode_data();
    void stopPreviewGpuMode();
    void failedStartHandsAreas();
    void destroyedWhilePlaying();

private:
    // Both are created in init() and deleted in cleanup(), so a test may use them without owning
    // them.
    TestSite* m_site = nullptr;
    Notices* m_notices = nullptr;
};

void TstVideoWidget::initTestCase()
{
    UseSmallMediaClips();
}

void TstVideoWidget::init()
{
    m_site = new TestSite;
    QVERIFY(m_site->IsValid());
    QCOMPARE(m_site->Login(), 0);
    m_notices = new Notices;
}

void TstVideoWidget::cleanup()
{
    // Pending events are flushed while the notices and the site still exist; the two are then
    // deleted in the reverse order of their creation.
    SimControl::FlushEvents(kServiceWaitMs);
    delete m_notices;
    delete m_site;
}

void TstVideoWidget::placement_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QPoint>("device");
    QTest::addColumn<QPoint>("pixels");
    QTest::newRow("centre") << kPreview << QPoint(5000, 5000) << QPoint(183, 103);
    // 9999 is the full width, so the result is 366, one past the last pixel column 365. Placement
    // does not hold an area inside the picture; the limit belongs to dragging.
    QTest::newRow("far corner") << kPreview << QPoint(9999, 9999) << QPoint(366, 206);
    QTest::newRow("origin") << kPreview << QPoint(0, 0) << QPoint(0, 0);
    // 6666 * 1000 / 9999 is 666.67 and gives 667, where cutting the fraction would give 666. The
    // height of 3 pixels makes a single step as large as 3333 units.
    QTest::newRow("nearest, not cut") << QSize(1000, 3) << QPoint(6666, 6666) << QPoint(667, 2);
}

void TstVideoWidget::placement()
{
    QFETCH(QSize, size);
    QFETCH(QPoint, device);
    QFETCH(QPoint, pixels);
    QCOMPARE(CVideoWidget::PixelsFromDevice(size, device), pixels);
    CVideoWidget w;
    w.resize(size);
    // The label's length is checked below through textLen, 4 for "Gate".
    w.SetArea(3, device, QStringLiteral("Gate"), 1);
    QCOMPARE(QPoint(w.Area(3).left, w.Area(3).top), pixels);
    // Without a size yet: the rectangle moved, still empty.
    QCOMPARE(QPoint(w.Area(3).right, w.Area(3).bottom), pixels - QPoint(1, 1));
    QCOMPARE(w.Area(3).textLen, 4LL);
    // The position must be stored rather than derived from the pixels: in the last row x 6666 sits
    // on pixel 667, which would convert back to 6669.
    QCOMPARE(w.DevicePosition(3), device);
}

void TstVideoWidget::drag_data()
{
    QTest::addColumn<QSize>("normal");
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("offset");
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<QPoint>("device");
    // 90 + 10 and 45 + 5 give (100, 50); 100 * 9999 / 366 rounds to 2732 and 50 * 9999 / 206 to
    // 2427.
    QTest::newRow("inside") << kPreview << QPoint(90, 45) << QPoint(10, 5) << QPoint(100, 50) << QPoint(2732, 2427);
    // The sum (800, 650) is held to the preview size less 30 by 16 pixels, 366 - 30 = 336 and 206
    // - 16 = 190. The scale of 9999 shows here: 336 * 9999 / 366 is 9179.4, while 10000 would give
    // 9180.
    QTest::newRow("farthest") << kPreview << QPoint(300, 150) << QPoint(500, 500) << QPoint(336, 190)
                              << QPoint(9179, 9222);
    QTest::newRow("before the origin") << kPreview << QPoint(5, 5) << QPoint(-50, -9) << QPoint(0, 0) << QPoint(0, 0);
    // 9999 / 22 is exactly 454.5 and must become 455; rounding halves to even would give 454. The
    // x value, 9999 / 36 = 277.75, rounds up either way.
    QTest::newRow("halves away from zero") << QSize(36, 22) << QPoint(0, 0) << QPoint(1, 1) << QPoint(1, 1)
                                           << QPoint(278, 455);
}

void TstVideoWidget::drag()
{
    QFETCH(QSize, normal);
    QFETCH(QPoint, from);
    QFETCH(QPoint, offset);
    QFETCH(QPoint, to);
    QFETCH(QPoint, device);
    QCOMPARE(CVideoWidget::DragTarget(from, offset, normal), to);
    QCOMPARE(CVideoWidget::DeviceFromPixels(to, normal), device);
}

void TstVideoWidget::dragWithTheMouse()
{
    QWidget holder;
    holder.resize(800, 400);
    // The holder owns the widget and deletes it. Being a child also keeps its size out of the
    // window manager's hands, so the pixel values hold.
    CVideoWidget& w = *new CVideoWidget(&holder);
    w.resize(kPreview);
    holder.show();
    QVERIFY(QTest::qWaitForWindowExposed(&holder));
    w.SetArea(1, QPoint(2460, 2185), QStringLiteral("Front"), 1); // pixels (90, 45)
    GiveExtent(w, 1, 40, 16);
    QSignalSpy reported(&w, &CVideoWidget::sigAreaPosChanged);
    Mouse(w, QEvent::MouseButtonPress, QPoint(95, 50), Qt::LeftButton, Qt::LeftButton);
    // The press was 5 pixels inside the area, and the pointer has moved by (10, 5). The area moves
    // by that same amount, from (90, 45) to (100, 50), instead of jumping to the pointer, and its
    // extent stays 40 by 16.
    Mouse(w, QEvent::MouseMove, QPoint(105, 55), Qt::NoButton, Qt::LeftButton);
    QCOMPARE(QRect(QPoint(w.Area(1).left, w.Area(1).top), QPoint(w.Area(1).right, w.Area(1).bottom)),
        QRect(100, 50, 40, 16));
    QCOMPARE(w.cursor().shape(), Qt::SizeAllCursor);
    // Moves change the area at once, but the signal waits for the release, so one drag gives one
    // report.
    QVERIFY(reported.isEmpty());
    // Far outside the widget, to reach the limit. The area stops at 336 although it is 40 wide:
    // the 30 pixel margin is fixed and does not follow the area's extent.
    Mouse(w, QEvent::MouseMove, QPoint(1000, 1000), Qt::NoButton, Qt::LeftButton);
    Mouse(w, QEvent::MouseButtonRelease, QPoint(1000, 1000), Qt::LeftButton, Qt::NoButton);
    QCOMPARE(reported.size(), 1);
    // The signal carries the area's index first and then its position in device units, not pixels.
    QCOMPARE(reported[0][0].value<ulong>(), 1ul);
    QCOMPARE(reported[0][1].toPoint(), QPoint(9179, 9222));
    QCOMPARE(w.DevicePosition(1), QPoint(9179, 9222));
    QCOMPARE(w.cursor().shape(), Qt::ArrowCursor);
    // The drag ended: moving again moves nothing.
    Mouse(w, QEvent::MouseMove, QPoint(10, 10), Qt::NoButton, Qt::LeftButton);
    QCOMPARE(w.Area(1).left, 336);
}

void TstVideoWidget::resizeKeepsDevicePositions()
{
    QWidget holder;
    holder.resize(800, 400);
    CVideoWidget& w = *new CVideoWidget(&holder);
    w.resize(kPreview);
    holder.show();
    QVERIFY(QTest::qWaitForWindowExposed(&holder));
    // The last position shows rounding loss: 1234 falls on pixel row 25 of 206, which alone would
    // convert back to 1213. Resizing therefore has to start from the stored device positions.
    const QPoint positions[] = {{0, 0}, {5000, 5000}, {9999, 1234}};
    for (int i = 0; i < 3; ++i) {
        w.SetArea(i, positions[i], QStringLiteral("A%1").arg(i), 1);
        GiveExtent(w, i, 20, 10);
    }
    w.resize(732, 300);
    // Waits for the new width before the areas are compared with it.
    QTRY_COMPARE_WITH_TIMEOUT(w.width(), 732, kServiceWaitMs);
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(w.DevicePosition(i), positions[i]);
        const QPoint at = CVideoWidget::PixelsFromDevice(QSize(732, 300), positions[i]);
        // Only the origin scales; the extent of 20 by 10 pixels is carried along unchanged.
        QCOMPARE(QRect(QPoint(w.Area(i).left, w.Area(i).top), QPoint(w.Area(i).right, w.Area(i).bottom)),
            QRect(at, QSize(20, 10)));
    }
    // Drags now divide by the new size.
    Mouse(w, QEvent::MouseButtonPress, QPoint(367, 151), Qt::LeftButton, Qt::LeftButton);
    Mouse(w, QEvent::MouseMove, QPoint(367 + 100, 151), Qt::NoButton, Qt::LeftButton);
    QCOMPARE(w.DevicePosition(1), CVideoWidget::DeviceFromPixels(QPoint(466, 150), QSize(732, 300)));
}

void TstVideoWidget::otherButtons()
{
    QWidget holder;
    holder.resize(800, 400);
    CVideoWidget& w = *new CVideoWidget(&holder);
    w.resize(kPreview);
    holder.show();
    QVERIFY(QTest::qWaitForWindowExposed(&holder));
    w.SetArea(0, QPoint(5000, 5000), QStringLiteral("Cam"), 1);
    GiveExtent(w, 0, 30, 14);
    QSignalSpy reported(&w, &CVideoWidget::sigAreaPosChanged);
    // A right-button press and release reports the unchanged position.
    Mouse(w, QEvent::MouseButtonPress, QPoint(190, 108), Qt::RightButton, Qt::RightButton);
    Mouse(w, QEvent::MouseMove, QPoint(220, 130), Qt::NoButton, Qt::RightButton);
    Mouse(w, QEvent::MouseButtonRelease, QPoint(220, 130), Qt::RightButton, Qt::NoButton);
    QCOMPARE(reported.size(), 1);
    QCOMPARE(reported[0][1].toPoint(), QPoint(5000, 5000));
    // Both buttons held move nothing.
    Mouse(w, QEvent::MouseButtonPress, QPoint(190, 108), Qt::LeftButton, Qt::LeftButton);
    Mouse(w, QEvent::MouseMove, QPoint(250, 150), Qt::NoButton, Qt::LeftButton | Qt::RightButton);
    QCOMPARE(w.Area(0).left, 183);
    // The right button is still held here, yet releasing the left one ends the drag and reports
    // the position.
    Mouse(w, QEvent::MouseButtonRelease, QPoint(250, 150), Qt::LeftButton, Qt::RightButton);
    QCOMPARE(reported.size(), 2);
    QCOMPARE(reported[1][1].toPoint(), QPoint(5000, 5000));
}

void TstVideoWidget::picking_data()
{
    QTest::addColumn<int>("enabled2");
    QTest::addColumn<QString>("text2");
    QTest::addColumn<bool>("sized2");
    QTest::addColumn<QPoint>("press");
    QTest::addColumn<int>("picked");  // -1 none
    // Area 2 and area 5 overlap at (183, 103); area 5 is always pickable.
    QTest::newRow("overlap picks the lowest index") << 1 << "Two" << true << QPoint(190, 108) << 2;
    // Area 5 starts at (179, 101) and spans 60 by 30, so it covers all of area 2 and takes the
    // press whenever area 2 cannot be picked.
    QTest::newRow("disabled") << 0 << "Two" << true << QPoint(190, 108) << 5;
    QTest::newRow("empty text") << 1 << "" << true << QPoint(190, 108) << 5;
    // Without an extent, area 2 has its right and bottom one less than its left and top, so even a
    // press on its own origin misses it.
    QTest::newRow("no size") << 1 << "Two" << false << QPoint(183, 103) << 5;
    // (222, 118) is the last pixel of area 2, whose extent is 40 by 16, and still counts as a hit.
    QTest::newRow("edges included") << 1 << "Two" << true << QPoint(183 + 39, 103 + 15) << 2;
    QTest::newRow("outside every area") << 1 << "Two" << true << QPoint(5, 5) << -1;
}

void TstVideoWidget::picking()
{
    QFETCH(int, enabled2);
    QFETCH(QString, text2);
    QFETCH(bool, sized2);
    QFETCH(QPoint, press);
    QFETCH(int, picked);
    QWidget holder;
    holder.resize(800, 400);
    CVideoWidget& w = *new CVideoWidget(&holder);
    w.resize(kPreview);
    holder.show();
    QVERIFY(QTest::qWaitForWindowExposed(&holder));
    w.SetArea(2, QPoint(5000, 5000), text2, enabled2);
    if (sized2)
        GiveExtent(w, 2, 40, 16);
    w.SetArea(5, QPoint(4900, 4900), QStringLiteral("Five"), 1);
    GiveExtent(w, 5, 60, 30);
    QSignalSpy reported(&w, &CVideoWidget::sigAreaPosChanged);
    // A press and release without a move reports the picked area too, so the signal's index
    // reveals the choice. When nothing is picked, no signal comes.
    Mouse(w, QEvent::MouseButtonPress, press, Qt::LeftButton, Qt::LeftButton);
    Mouse(w, QEvent::MouseButtonRelease, press, Qt::LeftButton, Qt::NoButton);
    if (picked < 0) {
        QVERIFY(reported.isEmpty());
        return;
    }
    QCOMPARE(reported.size(), 1);
    QCOMPARE(int(reported[0][0].value<ulong>()), picked);
}

void TstVideoWidget::contextMenu()
{
    QWidget holder;
    holder.resize(500, 300);
    auto* w = new CVideoWidget(&holder);
    w->resize(kPreview);
    holder.show();
    QVERIFY(QTest::qWaitForWindowExposed(&holder));
    // The menu offers the one action that leaves the current state, so its text also tells which
    // state the widget is in.
    QCOMPARE(MenuEntries(*w), QStringList{"Full Screen"});
    w->m_FullScreen_slot();
    // Full screen turns the child into a window of its own; restoring must make it a child again,
    // which isWindow() checks both ways.
    QVERIFY(!w->IsNormal());
    QVERIFY(w->isWindow());
    QVERIFY(w->windowState() & Qt::WindowFullScreen);
    QCOMPARE(MenuEntries(*w), QStringList{"Exit Full Screen"});
    w->m_RestoreScreen_slot();
    QVERIFY(w->IsNormal());
    QVERIFY(!w->isWindow());
    QCOMPARE(MenuEntries(*w), QStringList{"Full Screen"});
    // A left double-click toggles; another button does nothing.
    Mouse(*w, QEvent::MouseButtonDblClick, QPoint(5, 5), Qt::RightButton, Qt::RightButton);
    QVERIFY(w->IsNormal());
    Mouse(*w, QEvent::MouseButtonDblClick, QPoint(5, 5), Qt::LeftButton, Qt::LeftButton);
    QVERIFY(!w->IsNormal());
    QVERIFY(w->isWindow());
    Mouse(*w, QEvent::MouseButtonDblClick, QPoint(5, 5), Qt::LeftButton, Qt::LeftButton);
    QVERIFY(w->IsNormal());
}

void TstVideoWidget::stopPreviewGpuMode_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QStringList>("calls");
    QTest::newRow("mode 0") << 0 << QStringList{"AvStopPlay"};
    // The order matters to the comparison: GPU drawing is switched off before play stops.
    QTest::newRow("mode 1") << 1 << QStringList{"AvSetGpuDraw", "AvStopPlay"};
    QTest::newRow("mode 2") << 2 << QStringList{"AvStopPlay"};
}

void TstVideoWidget::stopPreviewGpuMode()
{
    QFETCH(int, mode);
    QFETCH(QStringList, calls);
    CVideoParam video;
    // The settings are read first and written back with just the mode changed, so the other video
    // settings keep their values.
    QCOMPARE(Svc()->GetSysConfig(SYS_CFG_VIDEO, &video), 0);
    video.nGpuMode = mode;
    QCOMPARE(Svc()->SetSysConfig(SYS_CFG_VIDEO, &video), 0);
    CVideoWidget w;
    // Cleared after the widget is built, so that the calls seen below come from StopPreview.
    SimControl::ClearCalls();
    // The widget's address stands in for a window handle. It is expected unchanged as wnd in the
    // AvSetGpuDraw arguments.
    w.StopPreview(&w);
    QStringList seen;
    for (const SimControl::Call& call : SimControl::Calls()) {
        if (call.name == "AvSetGpuDraw" || call.name == "AvStopPlay")
            seen << QString::fromStdString(call.name);
    }
    QCOMPARE(seen, calls);
    if (mode == 1)
        QCOMPARE(ArgsOf("AvSetGpuDraw").first(), QStringLiteral("wnd=%1 on=0").arg(quintptr(&w)));
}

// A failed start still hands the areas over; a stop, or the widget's end, takes them back.
void TstVideoWidget::failedStartHandsAreas()
{
    const CHN_ID chn = Chn(3, 1);
    // Declared outside the block so that the areas can still be looked up by this handle after the
    // widget is gone.
    void* window = nullptr;
    {
        CVideoWidget w;
        window = reinterpret_cast<void*>(w.winId());
        SimControl::ForceResult("AvPlayLive", 2020, 1);
        // StartPreview returns 0 although play was forced to fail; the failure reaches the user as
        // a notice, so Settle has to come before the texts are read.
        QCOMPARE(w.StartPreview(chn, window), 0);
        m_notices->Settle(1);
        QCOMPARE(m_notices->texts, QStringList{"Media stream not ready."});
        QCOMPARE(m_notices->types, QList<int>{1});
        QVERIFY(SimControl::HasOsdAreas(window));
        QCOMPARE(ArgsOf("AvPlayLive").last(), QStringLiteral("chn=%1 %2 stream=0").arg(chn).arg(Wnd(&w)));
        w.StopPreview(window);
        QVERIFY(!SimControl::HasOsdAreas(window));
        // Started again and deliberately not stopped, so that the widget's destructor is what has
        // to take the areas back.
        QCOMPARE(w.StartPreview(chn, window), 0);
        QVERIFY(SimControl::HasOsdAreas(window));
    }
    QVERIFY(!SimControl::HasOsdAreas(window));
}

// The media engine's surface sizes the areas in place; the widget's end, while it
// plays, leaves the library no address of the array that goes with it.
void TstVideoWidget::destroyedWhilePlaying()
{
    auto* holder = new QWidget;
    holder->resize(500, 300);
    auto* w = new CVideoWidget(holder);
    w->resize(kPreview);
    holder->show();
    QVERIFY(QTest::qWaitForWindowExposed(holder));
    void* window = reinterpret_cast<void*>(w->winId());
    QCOMPARE(w->StartPreview(Chn(3, 1), window), 0);
    w->SetArea(0, QPoint(5000, 5000), QStringLiteral("Gate 1"), 1);
    // Rendering runs on its own time, so this waits for frames and for a filled-in extent.
    // GiveExtent is not used here: the size has to come from the rendering side, while the left
    // edge stays at 183.
    QTRY_VERIFY_WITH_TIMEOUT(SimControl::RenderedFrames(window) > 1 && w->Area(0).right > w->Area(0).left,
        kServiceWaitMs);
    QCOMPARE(w->Area(0).left, 183);
    QVERIFY(w->Area(0).bottom > w->Area(0).top);
    QVERIFY(SimControl::HasOsdAreas(window));
    // Deletes the playing widget through its parent, with no StopPreview before it.
    delete holder;
    QVERIFY(!SimControl::HasOsdAreas(window));
    // Lets timers that are still due run now, so that one reaching for the deleted widget would
    // show up within this test.
    RunTimersDueWithin(50);
}

HALVERN_TEST_MAIN(TstVideoWidget)
#include "tst_video_widget.moc"
} // namespace tst_video_widget
