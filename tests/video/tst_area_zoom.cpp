// 3D positioning on the stand-in: an area of a live PTZ picture turns and zooms the
// channel's simulated head, directly and through a pane's mouse handler.
#include <QtTest>
#include <cmath>
#include <memory>

#include "svc_result_codes.h"
#include "test_main.h"
#include "tst_pane_mouse_support.h"
#include "video_ptz_manager.h"

namespace tst_area_zoom {

using namespace panemouse;

namespace {

// Sends areas in pane pixels to AvAreaZoom and compares the simulated head before and after. Two
// tests call the service directly: LiveWindow supplies a playing native window, Area fills in the
// request, and PtzHeadOf reads pan, tilt and zoom. The last test goes through a real pane, where a
// press and a release on the VideoPtzManager produce the same service call. A new logged-in
// TestSite surrounds every test row, so a head moved by one row is not carried over by the test
// object.
const int kW = 800;
const int kH = 600;
const CHN_ID kPlainCamera = MakeChnId(1, 6);

// Centre, size and pane size share one unit, pane pixels, so the position can be read as a
// fraction of the pane. The pane size is a parameter so that the refusal test can pass a width of
// 0.
CZoomAreaBean Area(QPoint centre, QSize size, int paneW = kW, int paneH = kH)
{
    CZoomAreaBean area;
    area.nCenterX = centre.x();
    area.nCenterY = centre.y();
    area.nWidth = size.width();
    area.nHeight = size.height();
    area.nPaneWidth = paneW;
    area.nPaneHeight = paneH;
    return area;
}

// Pan difference in degrees, -180 to 180.
double PanDelta(double from, double to)
{
    // std::fmod keeps the sign of its dividend, so 540 (360 + 180) is added to keep it positive
    // for headings from 0 to 360. From 350 to 5: -345 + 540 = 195, minus 180 gives 15, not -345.
    // An exact half turn comes out as -180.
    return std::fmod(to - from + 540.0, 360.0) - 180.0;
}

// A native window playing a channel live; the engine keeps its frames only.
struct LiveWindow {
    QWidget widget;
    N_HWND wnd = nullptr;

    explicit LiveWindow(CHN_ID chn)
    {
        widget.resize(kW, kH);
        // winId() makes Qt create the native window, so the handle exists before anything is
        // shown. It is valid as long as the widget member lives.
        wnd = reinterpret_cast<N_HWND>(widget.winId());
        Svc()->AvSetVideoDataMode(wnd, 1);
        // A negative channel leaves the window idle, which the refusal test relies on. The result
        // of the play call is not checked here; a failed start shows up as a refused AvAreaZoom in
        // the tests.
        if (chn >= 0)
            Svc()->AvPlayLive(chn, wnd, 1);
    }
    // The destructor body runs before the members are destroyed, so play stops while the native
    // window still exists.
    ~LiveWindow() { Svc()->AvStopPlay(wnd); }
};

} // namespace

class TstAreaZoom : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { RegisterVideoTypes(); }
    void init();
    void cleanup();
    void headFollowsArea_data();
    void headFollowsArea();
    void motionStopsAndOtherWindowsRefused();
    void paneClicksTurnAndZoomOut();

private:
    std::unique_ptr<TestSite> m_site;
};

void TstAreaZoom::init()
{
    UseSmallMediaClips();
    m_site.reset(new TestSite());
    // A failed check returns from init at once, and Qt Test then skips the test function but still
    // calls cleanup.
    QVERIFY(m_site->IsValid());
    QCOMPARE(m_site->Login(), 0);
}

void TstAreaZoom::cleanup()
{
    // Events are flushed first, while the site still exists; the reset then destroys it before the
    // next row builds its own.
    SimControl::FlushEvents();
    m_site.reset();
}

void TstAreaZoom::headFollowsArea_data()
{
    // The picture spans 60 degrees of pan and 45 of tilt at zoom 1, z times less at zoom z.
    QTest::addColumn<double>("startZoom"); // reached first by a centred box
    QTest::addColumn<QPoint>("centre");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("upward");
    QTest::addColumn<double>("pan"); // change, degrees
    QTest::addColumn<double>("tilt");
    QTest::addColumn<double>("zoom"); // after
    // Expected pan is (x / 800 - 1/2) * 60 / zoom and expected tilt is (1/2 - y / 600) * 45 /
    // zoom. Here (0.75 - 0.5) * 60 = 15. Screen y grows downwards, so a point above the centre
    // gives a positive tilt.
    QTest::newRow("click right turns right") << 1.0 << QPoint(600, 300) << QSize() << 0 << 15.0 << 0.0 << 1.0;
    QTest::newRow("click left turns left") << 1.0 << QPoint(200, 300) << QSize() << 0 << -15.0 << 0.0 << 1.0;
    QTest::newRow("click above tilts up") << 1.0 << QPoint(400, 150) << QSize() << 0 << 0.0 << 11.25 << 1.0;
    QTest::newRow("click below tilts down") << 1.0 << QPoint(400, 450) << QSize() << 0 << 0.0 << -11.25 << 1.0;
    QTest::newRow("click in the centre stays") << 1.0 << QPoint(400, 300) << QSize() << 0 << 0.0 << 0.0 << 1.0;
    // The point is limited to (800, 0) before the turn is worked out: half the picture each way,
    // 30 and 22.5 degrees.
    QTest::newRow("corner beyond the pane is the edge") << 1.0 << QPoint(1600, -600) << QSize() << 0 << 30.0 << 22.5
                                                        << 1.0;
    QTest::newRow("zoomed in, the turn is smaller") << 4.0 << QPoint(600, 300) << QSize() << 0 << 3.75 << 0.0 << 4.0;
    // The box's larger share of the pane sets the factor: 800 / 200 = 4 and 600 / 100 = 6, and the
    // smaller one, 4, is expected so that the whole box stays in view.
    QTest::newRow("box drawn downwards zooms in") << 1.0 << QPoint(400, 300) << QSize(200, 100) << 0 << 0.0 << 0.0
                                                  << 4.0;
    // The turn is measured at the zoom before the call: -15 and -11.25 are the values for zoom 1,
    // not halved by the new zoom of 2.
    QTest::newRow("box off-centre turns and zooms") << 1.0 << QPoint(200, 450) << QSize(400, 300) << 0 << -15.0
                                                    << -11.25 << 2.0;
    // Drawn upwards, the same factor divides: 800 / 200 = 4, and 8 / 4 = 2.
    QTest::newRow("box drawn upwards zooms out") << 8.0 << QPoint(400, 300) << QSize(200, 150) << 1 << 0.0 << 0.0
                                                 << 2.0;
    QTest::newRow("zoom out stops at 1") << 2.0 << QPoint(400, 300) << QSize(200, 150) << 1 << 0.0 << 0.0 << 1.0;
    // 20 * 4 would be 80, so the upper limit decides the result.
    QTest::newRow("zoom in stops at 30") << 20.0 << QPoint(400, 300) << QSize(200, 150) << 0 << 0.0 << 0.0 << 30.0;
    QTest::newRow("a line only turns") << 1.0 << QPoint(400, 300) << QSize(0, 100) << 1 << 0.0 << 0.0 << 1.0;
}

void TstAreaZoom::headFollowsArea()
{
    QFETCH(double, startZoom);
    QFETCH(QPoint, centre);
    QFETCH(QSize, size);
    QFETCH(int, upward);
    QFETCH(double, pan);
    QFETCH(double, tilt);
    QFETCH(double, zoom);
    LiveWindow live(kPtzCamera);
    if (startZoom > 1.0) {
        // A centred box of 1/startZoom of the pane gives that zoom without a turn. For 4 it is
        // 200x150, and 800 / 200 = 4. The start values above 1 in the table all divide 800 and 600
        // without a remainder, so the comparison with startZoom holds.
        const QSize box(qRound(kW / startZoom), qRound(kH / startZoom));
        QCOMPARE(Svc()->AvAreaZoom(live.wnd, 0, Area(QPoint(kW / 2, kH / 2), box)), 0);
    } else {
        // A centre click: the head exists and has not moved.
        QCOMPARE(Svc()->AvAreaZoom(live.wnd, 0, Area(QPoint(kW / 2, kH / 2), QSize(0, 0))), 0);
    }
    // Read after the preparing call, so that only the area under test counts as change.
    const SimControl::PtzHead before = SimControl::PtzHeadOf(kPtzCamera);
    QCOMPARE(before.zoom, startZoom);

    // Click rows carry a default QSize, which is -1x-1 and not valid; it is sent as 0x0. A 0x100
    // line is valid and goes through unchanged.
    QCOMPARE(Svc()->AvAreaZoom(live.wnd, upward, Area(centre, size.isValid() ? size : QSize(0, 0))), 0);
    const SimControl::PtzHead after = SimControl::PtzHeadOf(kPtzCamera);
    // Pan goes through PanDelta because a heading can wrap: a left turn of 15 from 5 ends at 350.
    // Tilt is compared by plain subtraction.
    QVERIFY2(std::fabs(PanDelta(before.pan, after.pan) - pan) < 1e-9, qPrintable(QString::number(after.pan)));
    QVERIFY2(std::fabs(after.tilt - before.tilt - tilt) < 1e-9, qPrintable(QString::number(after.tilt)));
    QCOMPARE(after.zoom, zoom);
    QVERIFY(!after.moving);
}

void TstAreaZoom::motionStopsAndOtherWindowsRefused()
{
    // A head turning left stops where the area puts it.
    {
        LiveWindow live(kPtzCamera);
        QCOMPARE(Svc()->PtzSetCommand(kPtzCamera, 1284), 0);
        QVERIFY(SimControl::PtzHeadOf(kPtzCamera).moving);
        QCOMPARE(Svc()->AvAreaZoom(live.wnd, 0, Area(QPoint(600, 300), QSize(0, 0))), 0);
        const SimControl::PtzHead head = SimControl::PtzHeadOf(kPtzCamera);
        QVERIFY(!head.moving);
        // A second read must give the same pan as the first, so the head is no longer turning.
        QCOMPARE(SimControl::PtzHeadOf(kPtzCamera).pan, head.pan);
    }
    // Windows without a live PTZ picture are refused and move nothing.
    const SimControl::PtzHead still = SimControl::PtzHeadOf(kPtzCamera);
    {
        LiveWindow idle(-1);
        QCOMPARE(Svc()->AvAreaZoom(idle.wnd, 0, Area(QPoint(600, 300), QSize(0, 0))), int(SVC_ERR_NOT_FOUND));
    }
    {
        // A window whose play was stopped must answer like one that never played. The destructor
        // stops it once more and ignores the result.
        LiveWindow stopped(kPtzCamera);
        QCOMPARE(Svc()->AvStopPlay(stopped.wnd), 0);
        QCOMPARE(Svc()->AvAreaZoom(stopped.wnd, 0, Area(QPoint(600, 300), QSize(0, 0))), int(SVC_ERR_NOT_FOUND));
    }
    {
        // This window does play live, so the refusal comes from the camera and carries a different
        // code from the idle one.
        LiveWindow plain(kPlainCamera);
        QCOMPARE(Svc()->AvAreaZoom(plain.wnd, 0, Area(QPoint(600, 300), QSize(0, 0))), int(SVC_ERR_NOT_SUPPORTED));
    }
    {
        // Everything but the pane width is valid here. With a width of 0 the position cannot be
        // expressed as a fraction of the pane.
        LiveWindow live(kPtzCamera);
        QCOMPARE(Svc()->AvAreaZoom(live.wnd, 0, Area(QPoint(600, 300), QSize(0, 0), 0, kH)),
            int(SVC_ERR_INVALID_PARAM));
    }
    // The head was read before the four refusals, so equal values show that none of them moved it.
    const SimControl::PtzHead after = SimControl::PtzHeadOf(kPtzCamera);
    QCOMPARE(after.pan, still.pan);
    QCOMPARE(after.tilt, still.tilt);
    QCOMPARE(after.zoom, still.zoom);
}

void TstAreaZoom::paneClicksTurnAndZoomOut()
{
    // A live pane with 3D positioning on and the PTZ panel open.
    VideoPlay pane(true, 0, 0);
    pane.resize(kW, kH);
    pane.show();
    QVERIFY(QTest::qWaitForWindowExposed(&pane));
    QVERIFY(PlayLive(pane, kPtzCamera));
    QCOMPARE(Svc()->AvSet3DPosition(pane.GetPlayWnd(), 1), 0);
    // The option was set at the service, behind the pane's back; the refresh brings it into the
    // play state, which the next check confirms.
    pane.RefreshPlayStatus();
    QCOMPARE(pane.GetPlayState().n3DPos, 1);
    VideoPtzManager* mgr = pane.GetPtzManager();
    mgr->ptzOpenedSlot();
    const QRect r = mgr->GetPaneRect();
    QVERIFY(r.width() > 100 && r.height() > 100);
    // The count is cumulative after the one ClearCalls below, so the three gestures wait for 1, 2
    // and 3.
    auto areaZooms = [] { return int(SimControl::CallsOf("AvAreaZoom").size()); };
    SimControl::ClearCalls();

    // A click up and to the right of the centre turns the head right and up.
    SimControl::PtzHead before = SimControl::PtzHeadOf(kPtzCamera);
    // Three quarters across and one quarter down corresponds to about 15 degrees of pan and 11.25
    // of tilt; the limits of 10 and 8 below leave room for pixel rounding.
    const QPoint click(r.width() * 3 / 4, r.height() / 4);
    mgr->OnMousePress(click);
    mgr->OnMouseRelease(click);
    // The head may be read only once the call has been recorded, since the release does not
    // guarantee that it has already been made.
    QTRY_COMPARE_WITH_TIMEOUT(areaZooms(), 1, kServiceWaitMs);
    SimControl::PtzHead after = SimControl::PtzHeadOf(kPtzCamera);
    QVERIFY2(PanDelta(before.pan, after.pan) > 10, qPrintable(QString::number(after.pan)));
    QVERIFY2(after.tilt - before.tilt > 8, qPrintable(QString::number(after.tilt)));
    QCOMPARE(after.zoom, 1.0);

    // A box drawn downwards zooms in; the same box drawn upwards zooms back out.
    const QPoint a(r.width() * 3 / 8, r.height() * 3 / 8);
    // From 3/8 to 5/8 the box covers a quarter of the pane each way, which gives a zoom near 4.
    // The check asks for more than 3.5 because whole pixels shift the ratio slightly.
    const QPoint b(r.width() * 5 / 8, r.height() * 5 / 8);
    mgr->OnMousePress(a);
    mgr->OnMouseRelease(b);
    QTRY_COMPARE_WITH_TIMEOUT(areaZooms(), 2, kServiceWaitMs);
    const double zoomedIn = SimControl::PtzHeadOf(kPtzCamera).zoom;
    QVERIFY2(zoomedIn > 3.5, qPrintable(QString::number(zoomedIn)));
    // Swapping press and release keeps the box and reverses its direction, so the factor now
    // divides and the zoom returns to 1.
    mgr->OnMousePress(b);
    mgr->OnMouseRelease(a);
    QTRY_COMPARE_WITH_TIMEOUT(areaZooms(), 3, kServiceWaitMs);
    QVERIFY(SimControl::CallsOf("AvAreaZoom").back().args.find(" up=1 ") != std::string::npos);
    QCOMPARE(SimControl::PtzHeadOf(kPtzCamera).zoom, 1.0);
}

HALVERN_TEST_MAIN(TstAreaZoom)
#include "tst_area_zoom.moc"
} // namespace tst_area_zoom
