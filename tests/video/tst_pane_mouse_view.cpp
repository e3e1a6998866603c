// A pane's geometry, hover and context menu against the stand-in and its media engine,
// on an X screen: where the toolbar, slider and overlay sit, what the library is told
// about the covered strips and the play area, and when the toolbar and menu appear.
#include <QCursor>
#include <QElapsedTimer>
#include <QResizeEvent>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <memory>

#include "custom_slider.h"
#include "smart_search.h"
#include "test_main.h"
#include "tst_pane_mouse_support.h"
#include "video_play_ctrl.h"
#include "video_play_status.h"
#include "video_play_status_bean.h"
#include "video_playback_mgr.h"
#include "video_ptz_manager.h"

namespace tst_pane_mouse_view {

using namespace panemouse;

// Each case builds its own VideoPlay, brings it into a state (size, marks, running video,
// drawing), then drives it with resizes, sent events or the real cursor position. Results are read
// back from two sides: the pane's own widgets and signals, and SimControl, which holds what the
// library was told for the pane's play window. Call counts only mean something after
// SimControl::ClearCalls(), so it runs once the setup is finished. init() and cleanup() run around
// every data row, so no row inherits a site, a login or a cursor position from the one before.
class TstPaneMouseView : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { RegisterVideoTypes(); }
    void init();
    void cleanup();
    void controlsPlaced_data();
    void controlsPlaced();
    void resizeTellsLibraryAndPtz();
    void coveredStrips();
    void quietAfterInnerResize();
    void hover_data();
    void hover();
    void leaveKeepsToolbarWhileInside();
    void menu_data();
    void menu();
    void menuForwardedOnlyWhenAsked();

private:
    std::unique_ptr<TestSite> m_site;
};

void TstPaneMouseView::init()
{
    UseSmallMediaClips();
    m_site.reset(new TestSite());
    QVERIFY(m_site->IsValid());
    QCOMPARE(m_site->Login(), 0);
    // Away from every pane until a case moves it.
    QCursor::setPos(1900, 1060);
}

void TstPaneMouseView::cleanup()
{
    // The case's pane was a local and is already gone; events still queued are flushed while the
    // site exists, and only then is the site dropped.
    SimControl::FlushEvents();
    m_site.reset();
}

void TstPaneMouseView::controlsPlaced_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("toolbarShown");
    // How many overlay marks are on, added in a fixed order: recording, then paused, then
    // intercom.
    QTest::addColumn<int>("marks");
    QTest::newRow("toolbar shown, no marks") << QSize(640, 360) << true << 0;
    QTest::newRow("hidden by a leave, two marks") << QSize(640, 360) << false << 2;
    QTest::newRow("small pane, three marks") << QSize(200, 150) << true << 3;
}

void TstPaneMouseView::controlsPlaced()
{
    QFETCH(QSize, size);
    QFETCH(bool, toolbarShown);
    QFETCH(int, marks);
    VideoPlay pane(true, 0, 0);
    VideoPlayCtrl* ctrl = pane.GetCtrl();
    VideoPlayStatus* overlay = pane.GetStatus();
    if (toolbarShown)
        ctrl->ShowCtrl();
    else
        ctrl->HideCtrl();
    // The thresholds add up: marks = 2 turns on recording and paused but not intercom, which gives
    // a 32 pixel wide overlay.
    overlay->SetRecordingMark(marks >= 1);
    overlay->SetPausedMark(marks >= 2);
    overlay->SetIntercomMark(marks >= 3);
    const int s = overlay->width();
    // Each mark takes 16 pixels; with none the overlay keeps a width of 1, not 0, and the position
    // check below relies on that.
    QCOMPARE(s, marks == 0 ? 1 : marks * 16);
    pane.resize(size);
    pane.show();
    QVERIFY(QTest::qWaitForWindowExposed(&pane));

    const int w = size.width();
    const int h = size.height();
    const int t = ctrl->height();
    QVERIFY(t > 0);
    // The toolbar's rectangle is the same whether it is shown or hidden; only the slider moves
    // with its state.
    QCOMPARE(ctrl->geometry(), QRect(1, h - t - 1, w, t));
    // With the toolbar shown, one free row stays between the 6 pixel slider and the toolbar.
    // Hidden, the slider drops by the toolbar's height: in a pane 360 high it starts at row 352.
    QCOMPARE(pane.GetSlider()->geometry(), QRect(1, toolbarShown ? h - t - 8 : h - 8, w - 2, 6));
    // One column stays free at the right edge: two marks in a pane 640 wide put the overlay at x =
    // 640 - 32 - 1 = 607.
    QCOMPARE(overlay->pos(), QPoint(w - s - 1, 1));
}

void TstPaneMouseView::resizeTellsLibraryAndPtz()
{
    // The second argument, 4, is the number that size_changed must carry back.
    VideoPlay pane(true, 4, 0);
    pane.resize(300, 200);
    pane.show();
    QVERIFY(QTest::qWaitForWindowExposed(&pane));
    // Attached after the pane is exposed, so the first layout is not counted and the resize below
    // must give exactly one signal.
    QSignalSpy sized(&pane, &VideoPlay::size_changed);
    SimControl::ClearCalls();

    pane.resize(320, 240);
    QTRY_COMPARE_WITH_TIMEOUT(sized.count(), 1, kServiceWaitMs);
    QCOMPARE(sized.at(0).at(0).toInt(), 4);
    const SimControl::PaneView view = SimControl::ViewOf(pane.GetPlayWnd());
    QVERIFY(view.hasArea);
    // A QRect built from two points includes both corners, so 320 x 240 ends at (319, 239).
    QCOMPARE(view.playArea, QRect(QPoint(0, 0), QPoint(319, 239)));
    QCOMPARE(CountOf("AvStopDigital", pane), 1);
    QCOMPARE(pane.GetPtzManager()->GetPaneSize(), QSize(320, 240));

    // The video area follows through the layout: its rectangle goes to the PTZ manager,
    // which refreshes the library's display with it.
    QWidget* area = pane.findChild<QWidget*>("oVideoPlayArea");
    // Polled because the layout settles later than the pane's own resize; the area's size is read
    // anew on each try.
    QTRY_COMPARE_WITH_TIMEOUT(pane.GetPtzManager()->GetPaneRect(),
        QRect(QPoint(0, 0), QPoint(area->width() - 1, area->height() - 1)), kServiceWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(SimControl::ViewOf(pane.GetPlayWnd()).refreshWidth, area->width(), kServiceWaitMs);
    QCOMPARE(SimControl::ViewOf(pane.GetPlayWnd()).refreshHeight, area->height());
}

void TstPaneMouseView::coveredStrips()
{
    VideoPlay pane(true, 0, 0);
    pane.resize(400, 300);
    pane.show();
    QVERIFY(QTest::qWaitForWindowExposed(&pane));
    QVERIFY(PlayLive(pane, kGate));
    VideoPlayCtrl* ctrl = pane.GetCtrl();
    VideoPlayStatus* overlay = pane.GetStatus();
    // Reads the library's current values on each call, in the order bottom strip, overlay height,
    // overlay width.
    auto panel = [&] {
        const SimControl::PaneView v = SimControl::ViewOf(pane.GetPlayWnd());
        return QList<float>{v.bottomStrip, v.overlayHeight, v.overlayWidth};
    };

    // Enter: the toolbar shows and counts, the overlay shows its close button.
    QCursor::setPos(pane.mapToGlobal(QPoint(200, 150)));
    SendEnter(&pane);
    // isHidden() is Qt's widget state, IsHidden() the control's own; the toolbar counts as shown
    // only when both are false.
    QVERIFY(!ctrl->isHidden() && !ctrl->IsHidden());
    QVERIFY(overlay->IsCloseVisible());
    QCOMPARE(panel(), (QList<float>{float(ctrl->height()), float(overlay->height()), float(overlay->width())}));

    // A mark shown or hidden reports again through the overlay.
    overlay->SetRecordingMark(true);
    // 32 is 16 for the close button plus 16 for the recording mark.
    QCOMPARE(panel(), (QList<float>{float(ctrl->height()), float(overlay->height()), 32.0f}));

    // Leave with the cursor outside: the toolbar is hidden by the leave, the mark stays.
    QCursor::setPos(pane.mapToGlobal(QPoint(500, 500)));
    SendLeave(&pane);
    QVERIFY(ctrl->IsHidden());
    QVERIFY(!overlay->IsCloseVisible());
    // The close button went with the leave, so only the mark's 16 remain in the width.
    QCOMPARE(panel(), (QList<float>{0.0f, float(overlay->height()), 16.0f}));

    // The overlay hides: nothing of it counts any more; a shown slider does.
    overlay->SetRecordingMark(false);
    QVERIFY(overlay->isHidden());
    QCOMPARE(panel(), (QList<float>{0.0f, 0.0f, 0.0f}));
    pane.GetSlider()->show();
    // With the toolbar hidden, the bottom strip is just the slider's height of 6.
    QCOMPARE(panel(), (QList<float>{6.0f, 0.0f, 0.0f}));
}

void TstPaneMouseView::quietAfterInnerResize()
{
    VideoPlay pane(true, 0, 0);
    QLabel* label = pane.findChild<QLabel*>("label");
    QSignalSpy moved(&pane, &VideoPlay::mouse_move_in_pane);
    // Sent synchronously, so the spy's count can be read right after the call.
    auto moveOver = [&](QWidget* w) { SendMouse(w, QEvent::MouseMove, QPoint(5, 5), Qt::NoButton, Qt::NoButton); };

    // No resize seen yet: a move counts.
    QVERIFY(pane.GetLastResize().isNull());
    moveOver(label);
    QCOMPARE(moved.count(), 1);

    // A hint widget is laid out anew: moves within the next second are the layout's.
    QWidget* hint = pane.findChild<QWidget*>("oNoVideo");
    // Both moves must fall inside that second: a machine too slow for it tries again.
    QResizeEvent resized(QSize(50, 40), QSize(40, 30));
    // Restarted just before each resize event, so it never shows less time than has passed since
    // the pane saw that resize.
    QElapsedTimer since;
    QElapsedTimer tries;
    tries.start();
    int before = 0;
    do {
        before = moved.count();
        since.start();
        QApplication::sendEvent(hint, &resized);
        moveOver(label);
        moveOver(hint);
    } while (since.elapsed() >= 900 && tries.elapsed() < kServiceWaitMs);
    // before was taken in the last round, so moves that slipped through in an earlier, too slow
    // round do not count.
    QCOMPARE(moved.count(), before);
    // The comma expression sends a new move on every try and then looks at the count; a single
    // move could fall inside the quiet second and be lost.
    QTRY_VERIFY_WITH_TIMEOUT((moveOver(label), moved.count() > before), kServiceWaitMs);
    // Shows that the move was accepted because the second had run out, not sooner.
    QVERIFY(since.elapsed() >= 1000);
}

void TstPaneMouseView::hover_data()
{
    QTest::addColumn<bool>("live");
    QTest::addColumn<int>("screen");
    QTest::addColumn<bool>("play");
    QTest::addColumn<bool>("drawing");
    QTest::addColumn<bool>("toolbar");
    QTest::addColumn<bool>("closeButton");
    QTest::newRow("idle live pane") << true << 0 << false << false << false << false;
    QTest::newRow("live pane with video") << true << 0 << true << false << true << true;
    // play is false but closeButton true: this pair sends hover() into its branch for a requested
    // channel without video.
    QTest::newRow("live pane waiting for video") << true << 0 << false << false << false << true;
    QTest::newRow("talk pane") << true << 6 << true << false << false << false;
    QTest::newRow("playback pane without channel") << false << 1 << false << false << false << false;
    QTest::newRow("playback page") << false << 1 << true << false << true << true;
    QTest::newRow("e-map playback") << false << 10 << true << false << true << true;
    QTest::newRow("single-pane window") << false << 14 << true << false << true << true;
    QTest::newRow("playback on the alarm view") << false << 5 << true << false << false << false;
    // Drawing takes away the toolbar only; the close button still appears, unlike on the talk
    // pane.
    QTest::newRow("drawing smart grid") << false << 1 << true << true << false << true;
}

void TstPaneMouseView::hover()
{
    QFETCH(bool, live);
    QFETCH(int, screen);
    QFETCH(bool, play);
    QFETCH(bool, drawing);
    QFETCH(bool, toolbar);
    QFETCH(bool, closeButton);
    VideoPlay pane(live, 0, screen);
    pane.resize(400, 300);
    pane.show();
    QVERIFY(QTest::qWaitForWindowExposed(&pane));
    if (play) {
        QVERIFY(live ? PlayLive(pane, kGate) : PlayRecording(pane));
    } else if (closeButton) {
        // A live request for a channel that is offline: play type 1, no video.
        QVERIFY(SimControl::SetChannelStatus(kGate, 2005));
        pane.PlayLive(kGate, 0);
        // Waiting for the requested state matters: before it arrives the pane would look like the
        // idle row, which has no close button.
        QTRY_COMPARE_WITH_TIMEOUT(pane.GetPlayState().nPlayType, int(VIDEO_PLAY_LIVE_REQUESTED), kServiceWaitMs);
        QCOMPARE(pane.GetPlayState().nPlaying, 0);
    }
    CSmartSearch grid;
    if (drawing) {
        pane.AttachSmartSearch(true, &grid);
        pane.SetSmartAreaDrawing(true);
    }
    // Drops the calls made while starting the video, so the count of 1 below belongs to the enter
    // alone.
    SimControl::ClearCalls();
    SendEnter(&pane);
    // Holds for every row: the play area is reported once on enter, even when nothing plays and no
    // toolbar appears.
    QCOMPARE(CountOf("AvSetPlayAreaRect", pane), 1);
    VideoPlayCtrl* ctrl = pane.GetCtrl();
    QCOMPARE(!ctrl->isHidden() && !ctrl->IsHidden(), toolbar);
    QCOMPARE(pane.GetStatus()->IsCloseVisible(), closeButton);
}

void TstPaneMouseView::leaveKeepsToolbarWhileInside()
{
    VideoPlay pane(true, 0, 0);
    pane.resize(400, 300);
    pane.show();
    QVERIFY(QTest::qWaitForWindowExposed(&pane));
    QVERIFY(PlayLive(pane, kGate));
    // The real cursor stays inside the pane during the leave below; that is what separates this
    // case from the leave in coveredStrips(), where it is moved outside.
    QCursor::setPos(pane.mapToGlobal(QPoint(200, 150)));
    SendEnter(&pane);
    QVERIFY(pane.GetPtzManager()->IsTimerActive());
    // A leave into a child over the pane: the toolbar stays, the PTZ timer stops.
    SendLeave(&pane);
    QVERIFY(!pane.GetCtrl()->IsHidden());
    QVERIFY(pane.GetStatus()->IsCloseVisible());
    QVERIFY(!pane.GetPtzManager()->IsTimerActive());
}

void TstPaneMouseView::menu_data()
{
    QTest::addColumn<bool>("live");
    QTest::addColumn<int>("screen");
    QTest::addColumn<bool>("drawing");
    QTest::addColumn<bool>("shown");
    QTest::newRow("live page") << true << 0 << false << true;
    QTest::newRow("talk pane") << true << 6 << false << false;
    QTest::newRow("playback page") << false << 1 << false << true;
    QTest::newRow("e-map playback") << false << 10 << false << true;
    QTest::newRow("single-pane window") << false << 14 << false << true;
    QTest::newRow("alarm view playback") << false << 5 << false << false;
    // Same pane as the plain playback row; only the drawing mode suppresses the menu.
    QTest::newRow("playback page, drawing grid") << false << 1 << true << false;
}

void TstPaneMouseView::menu()
{
    QFETCH(bool, live);
    QFETCH(int, screen);
    QFETCH(bool, drawing);
    QFETCH(bool, shown);
    VideoPlay pane(live, 0, screen);
    pane.resize(400, 300);
    pane.show();
    QVERIFY(QTest::qWaitForWindowExposed(&pane));
    QVERIFY(live ? PlayLive(pane, kGate) : PlayRecording(pane));
    CSmartSearch grid;
    if (drawing) {
        pane.AttachSmartSearch(true, &grid);
        pane.SetSmartAreaDrawing(true);
    }
    // Starting the video polls the status too; without clearing, the check after the menu event
    // could pass on those old calls.
    SimControl::ClearCalls();
    const QStringList texts = MenuOf(&pane);
    // The status is read again first, menu or not.
    QVERIFY(CountOf("AvPlayGetStatus", pane) > 0);
    // MenuOf() gives an empty list when no popup came up, so the list doubles as the sign that a
    // menu was shown.
    QCOMPARE(!texts.isEmpty(), shown);
    if (shown)
        QVERIFY(texts.contains("Close"));
}

void TstPaneMouseView::menuForwardedOnlyWhenAsked()
{
    VideoPlay pane(true, 0, 12);
    pane.resize(400, 300);
    pane.show();
    QVERIFY(QTest::qWaitForWindowExposed(&pane));
    QVERIFY(PlayLive(pane, kGate));
    QSignalSpy forwarded(&pane, &VideoPlay::screen_contextmenuevent);
    QVERIFY(!MenuOf(&pane).isEmpty());
    // The menu did appear, but the signal stays silent until forwarding is switched on.
    QCOMPARE(forwarded.count(), 0);

    pane.SetForwardContextMenu(true);
    // QMenu::addAction() does not take ownership of an existing action, so this local must outlive
    // the menu shown below.
    QAction extra(QStringLiteral("Preview"));
    connect(&pane, &VideoPlay::screen_contextmenuevent, this, [&](QMenu& menu) { menu.addAction(&extra); });
    const QStringList texts = MenuOf(&pane);
    QCOMPARE(forwarded.count(), 1);
    // Being last shows that the receiver's action was added after the pane's own entries and
    // before the menu opened.
    QCOMPARE(texts.last(), QString("Preview"));
}

HALVERN_TEST_MAIN(TstPaneMouseView)
#include "tst_pane_mouse_view.moc"
} // namespace tst_pane_mouse_view
