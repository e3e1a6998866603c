// What the simulated site keeps of a window's picture: digital zoom and 3D positioning
// as the play status reports them, the render mode across plays, the play area and
// covered strips, fisheye mouse steps and the hand-over to a wall.
#include <QtTest>

#include "test_main.h"
#include "test_site.h"

namespace tst_sim_pane_view {

namespace {
// Checks what the simulated site remembers for each window: zoom, positioning, render mode, areas
// and queued frames. Tests change a window through CServiceManager and read it back through the
// play status or through SimControl::ViewOf, which exposes what the status doesn't carry. Windows
// are invented handles, and init() gives every test a site of its own. Several tests end with
// ResetSite to show which state goes with the site.
CServiceManager* Svc() { return CServiceManager::GetInstance(); }
// Makes a handle out of a number; it only has to be non-null and different per window, as no real
// window is opened.
N_HWND Window(quintptr n) { return reinterpret_cast<N_HWND>(n); }

// Returns the bean by value for use inside a comparison. The result code is dropped, so after a
// failed query the caller sees whatever the bean holds.
CPlayStatusBean Status(N_HWND wnd)
{
    CPlayStatusBean status;
    Svc()->AvPlayGetStatus(wnd, status);
    return status;
}
}  // namespace

class TstSimPaneView : public QObject
{
    Q_OBJECT
private slots:
    // QtTest runs this before each test function and skips that function if a check in here fails.
    void init();
    void zoomAndThreeDPerWindow();
    void renderModePerWindow();
    void areaAndStripsRecorded();
    void fisheyeStepsAndWallHandOver();
    void queuedFramesGoWithReset();

private:
    std::unique_ptr<TestSite> m_site;
};

void TstSimPaneView::init()
{
    m_site.reset(new TestSite());
    QVERIFY(m_site->IsValid());
}

void TstSimPaneView::zoomAndThreeDPerWindow()
{
    const N_HWND a = Window(0x5101);
    const N_HWND b = Window(0x5102);
    // Neither on nor off, so the 0 read next must come from the call.
    int on = -1;
    QCOMPARE(Svc()->AvGetDigitalStatus(a, on), 0);
    QCOMPARE(on, 0);
    QCOMPARE(Svc()->AvSetDigitalStatus(a), 0);
    QCOMPARE(Svc()->AvGetDigitalStatus(a, on), 0);
    QCOMPARE(on, 1);
    QCOMPARE(Status(a).nDigitalZoom, 1);
    QCOMPARE(Status(b).nDigitalZoom, 0);
    QCOMPARE(Svc()->AvSetDigitalZoom(a, 1), 0);
    // The view and the play status are separate readings of the same zoom, so both are checked
    // again after the stop.
    QCOMPARE(SimControl::ViewOf(a).digitalZoom, 1);
    QCOMPARE(Svc()->AvStopDigital(a), 0);
    QCOMPARE(Status(a).nDigitalZoom, 0);
    QCOMPARE(SimControl::ViewOf(a).digitalZoom, 0);

    QCOMPARE(Svc()->AvSet3DPosition(a, 1), 0);
    QCOMPARE(Status(a).n3DPos, 1);
    // The optics status and n3DPos report the same switch, set here through AvSet3DPosition.
    QCOMPARE(Svc()->AvGetOpticsStatus(a, on), 0);
    QCOMPARE(on, 1);
    // Takes no value: with positioning on, the call turns it off.
    QCOMPARE(Svc()->AvSetOpticsStatus(a), 0);
    QCOMPARE(Status(a).n3DPos, 0);

    // A stop ends zoom and 3D positioning of that window only.
    QCOMPARE(Svc()->AvSetDigitalStatus(a), 0);
    QCOMPARE(Svc()->AvSet3DPosition(a, 1), 0);
    QCOMPARE(Svc()->AvSetDigitalStatus(b), 0);
    // Succeeds although nothing was started in this window, and still clears its modes.
    QCOMPARE(Svc()->AvStopPlay(a), 0);
    QCOMPARE(Status(a).nDigitalZoom, 0);
    QCOMPARE(Status(a).n3DPos, 0);
    QCOMPARE(Status(b).nDigitalZoom, 1);
    QVERIFY(SimControl::ResetSite());
    QCOMPARE(Status(b).nDigitalZoom, 0);
}

void TstSimPaneView::renderModePerWindow()
{
    const N_HWND a = Window(0x5201);
    QCOMPARE(Status(a).nDisplayRatio, 0);
    QCOMPARE(Svc()->AvSetRenderScale(a, 1), 0);
    QCOMPARE(Status(a).nDisplayRatio, 1);
    QCOMPARE(Status(Window(0x5202)).nDisplayRatio, 0);
    // Scale 2 is refused and the earlier value 1 stays in force.
    QCOMPARE(Svc()->AvSetRenderScale(a, 2), int(SVC_ERR_INVALID_PARAM));
    QCOMPARE(Status(a).nDisplayRatio, 1);
    // Unlike zoom and 3D positioning, the render mode outlives a stop; only the reset brings it
    // back to 0.
    QCOMPARE(Svc()->AvStopPlay(a), 0);
    QCOMPARE(Status(a).nDisplayRatio, 1);
    QVERIFY(SimControl::ResetSite());
    QCOMPARE(Status(a).nDisplayRatio, 0);
}

void TstSimPaneView::areaAndStripsRecorded()
{
    const N_HWND a = Window(0x5301);
    QVERIFY(!SimControl::ViewOf(a).hasArea);
    // A QRect built from two corners includes both, so 0 to 639 is 640 pixels wide and 0 to 359 is
    // 360 high. That equals the QRect(0, 0, 640, 360) expected below.
    QCOMPARE(Svc()->AvSetPlayAreaRect(a, QRect(QPoint(0, 0), QPoint(639, 359))), 0);
    // The order is bottom strip, overlay height, overlay width. Three different values would
    // expose a swapped pair.
    QCOMPARE(Svc()->AvSetCtrlPanel(a, 36.0f, 16.0f, 48.0f), 0);
    QCOMPARE(Svc()->AvDigitalZoom(a, QRectF(10, 20, 300, 200), QRectF(0, 0, 640, 360)), 0);
    QCOMPARE(Svc()->AvRefreshDisplay(a, 640, 360), 0);
    // One snapshot after all four calls, which also shows that none of them wipes what another
    // recorded.
    const SimControl::PaneView view = SimControl::ViewOf(a);
    QCOMPARE(view.playArea, QRect(0, 0, 640, 360));
    QCOMPARE(view.bottomStrip, 36.0f);
    QCOMPARE(view.overlayHeight, 16.0f);
    QCOMPARE(view.overlayWidth, 48.0f);
    QCOMPARE(view.zoomArea, QRectF(10, 20, 300, 200));
    QCOMPARE(view.zoomPane, QRectF(0, 0, 640, 360));
    QCOMPARE(view.refreshWidth, 640);
    QCOMPARE(view.refreshHeight, 360);
    QCOMPARE(Svc()->AvSetPlayAreaRect(nullptr, QRect(0, 0, 5, 5)), int(SVC_ERR_INVALID_PARAM));
}

void TstSimPaneView::fisheyeStepsAndWallHandOver()
{
    const N_HWND a = Window(0x5401);
    // Mode 3 is accepted and 4 refused, with the point 10000,0 passed on unchanged.
    QCOMPARE(Svc()->AvFishEyeOnMouseEvent(a, 3, 0, 120, QPoint(10000, 0)), 0);
    QCOMPARE(Svc()->AvFishEyeOnMouseEvent(a, 4, 0, 0, QPoint(0, 0)), int(SVC_ERR_INVALID_PARAM));
    const auto calls = SimControl::CallsOf("AvFishEyeOnMouseEvent");
    // Refused calls are logged too. The handle appears in decimal there, so 0x5401 reads as
    // wnd=21505.
    QCOMPARE(int(calls.size()), 2);
    QCOMPARE(QString::fromStdString(calls.front().args), QString("wnd=%1 mode=3 0 value=120 10000,0").arg(0x5401));

    int task = 0;
    QCOMPARE(Svc()->AvPlayTransByWnd(nullptr, 1, 0, 0, task), int(SVC_ERR_INVALID_PARAM));
    // The second argument must not be 0. With 1 the call gets past that check and fails later,
    // because nothing plays.
    QCOMPARE(Svc()->AvPlayTransByWnd(a, 0, 0, 0, task), int(SVC_ERR_INVALID_PARAM));
    // A window that plays nothing has no video to send.
    QCOMPARE(Svc()->AvPlayTransByWnd(a, 1, 0, 0, task), int(SVC_ERR_NOT_FOUND));
    // None of the three failed calls may hand out a task number.
    QCOMPARE(task, 0);
}

// Frames queued for a window are handed out once each and do not outlive the site.
void TstSimPaneView::queuedFramesGoWithReset()
{
    const N_HWND a = Window(0x5401);
    CVideoData frame;
    // Two frames go in and one is taken out, so one is still waiting at the reset. With a single
    // frame, the final not-found would only show an empty queue.
    SimControl::QueueVideoData(a, frame);
    SimControl::QueueVideoData(a, frame);
    CVideoData out;
    QCOMPARE(Svc()->AvGetVideoData(a, out), 0);
    QVERIFY(SimControl::ResetSite());
    QCOMPARE(Svc()->AvGetVideoData(a, out), int(SVC_ERR_NOT_FOUND));
}

HALVERN_TEST_MAIN(TstSimPaneView)
#include "tst_sim_pane_view.moc"
} // namespace tst_sim_pane_view
