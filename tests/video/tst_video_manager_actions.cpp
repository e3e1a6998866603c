// The pane grid's pane actions against the stand-in: maximise and restore by double
// click, swapping panes, the pane a new stream goes to, closing all panes of a live and
// a playback grid, and the screen described as a view.
#include <QSignalSpy>
#include <QtTest>
#include <memory>

#include "svc_devices.h"
#include "svc_view.h"
#include "test_main.h"
#include "tst_video_manager_fixture.h"
#include "video_play_status_bean.h"

namespace tst_video_manager_actions {

using namespace grid_test;

// Drives a VideoManager through its slots and its panes' signals, then checks the widgets, the
// panes' status beans and what SimControl holds of the library's calls and screens. QtTest runs
// init before and cleanup after each test function and each data row, so a case starts on a new
// site with a fresh login. Each test keeps its grid as a local, which is gone before cleanup drops
// the site. Playing, stopping and the return of hidden panes finish later and are awaited; other
// results are read at once.
class TstVideoManagerActions : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { RegisterVideoTypes(); }
    void init();
    void cleanup();
    void maximiseAndRestore();
    void maximiseInLayoutZero();
    void layoutChangeEndsMaximise();
    void swapPanes();
    void swapOfInvalidPanes();
    void pickPane_data();
    void pickPane();
    void closeAllLive();
    void closeAllPlayback();
    void closeAllBeforeInit();
    void closePane();
    void viewResources();
    void fullScreen();

private:
    std::unique_ptr<TestSite> m_site;
};

void TstVideoManagerActions::init()
{
    UseSmallMediaClips();
    // reset(new ...) builds the new object before deleting the old one. Cleanup has already
    // emptied the pointer, so two sites never exist side by side.
    m_site.reset(new TestSite());
    QVERIFY(m_site->IsValid());
    QCOMPARE(m_site->Login(), 0);
}

void TstVideoManagerActions::cleanup()
{
    // Flushed while the site still exists, so the order of these two lines matters.
    SimControl::FlushEvents();
    m_site.reset();
}

void TstVideoManagerActions::maximiseAndRestore()
{
    Grid g;
    g.grid->SetPaneLayout(VIDEO_LAYOUT_15);
    SimControl::ClearCalls();
    emit g.Pane(6)->double_click_pane(6);
    QVERIFY(g.grid->IsMaximised());
    QCOMPARE(g.Shown(), QList<int>{6});
    QCOMPARE(g.Cell(6), QStringLiteral("0,0,1,1"));
    QCOMPARE(SimControl::ScreenLayout(0), 0);
    QCOMPARE(g.grid->GetSelPane(), 6);
    for (int i = 0; i < 16; ++i)
        QVERIFY(g.Pane(i)->GetStatusBean()->maximized);
    // The grid's layout stays 15 while one pane fills it; only the library hears 0.
    QCOMPARE(g.grid->GetCurLayout(), VIDEO_LAYOUT_15);
    // LastScreenState starts both values at -100, so a read that fills in nothing cannot pass for
    // layout 15 with view -1.
    QCOMPARE(LastScreenState(0), std::make_pair(15, -1LL));

    emit g.Pane(6)->double_click_pane(6);
    QVERIFY(!g.grid->IsMaximised());
    // The hidden panes come back a batch per turn.
    QTRY_COMPARE_WITH_TIMEOUT(g.Shown().size(), 16, kServiceWaitMs);
    // In the 4 x 4 layout pane 6 lies at row 6 / 4 = 1, column 6 % 4 = 2, so it has left the
    // single cell 0,0 it had while maximised.
    QCOMPARE(g.Cell(6), QStringLiteral("1,2,1,1"));
    QCOMPARE(SimControl::ScreenLayout(0), 15);
    for (int i = 0; i < 16; ++i)
        QVERIFY(!g.Pane(i)->GetStatusBean()->maximized);
    // Counted from ClearCalls, after the first SetPaneLayout: one call for layout 0 on maximising
    // and one for 15 on restoring. The batches that bring panes back must not add calls.
    const auto layouts = SimControl::CallsOf("AvSetLayout");
    QCOMPARE(int(layouts.size()), 2);
}

void TstVideoManagerActions::maximiseInLayoutZero()
{
    // Layout 0 shows only pane 0 anyway, so the shown panes and the library's layout look the same
    // before and after. Only IsMaximised and the pane's flag prove the double click took effect.
    Grid g;
    g.grid->SetPaneLayout(VIDEO_LAYOUT_0);
    g.grid->OnDoubleClickPane(0);
    QVERIFY(g.grid->IsMaximised());
    QVERIFY(g.Pane(0)->GetStatusBean()->maximized);
    QCOMPARE(g.Shown(), QList<int>{0});
    QCOMPARE(SimControl::ScreenLayout(0), 0);
}

void TstVideoManagerActions::layoutChangeEndsMaximise()
{
    Grid g;
    g.grid->SetPaneLayout(VIDEO_LAYOUT_11);
    g.grid->OnDoubleClickPane(7);
    g.grid->SetPaneLayout(VIDEO_LAYOUT_15);
    QVERIFY(!g.grid->IsMaximised());
    // Read without waiting, unlike the restore by double click: after SetPaneLayout all 16 panes
    // must be shown on return.
    QCOMPARE(g.Shown().size(), 16);
    QCOMPARE(SimControl::ScreenLayout(0), 15);
    for (int i = 0; i < 16; ++i)
        QVERIFY(!g.Pane(i)->GetStatusBean()->maximized);
    // A pane selected outside the new layout goes back to pane 0 on the way down.
    g.grid->OnDoubleClickPane(12);
    g.grid->SetPaneLayout(VIDEO_LAYOUT_3);
    QCOMPARE(g.Shown(), (QList<int>{0, 1, 2, 3}));
    QCOMPARE(g.grid->GetSelPane(), 0);
}

void TstVideoManagerActions::swapPanes()
{
    Grid g;
    g.grid->SetPaneLayout(VIDEO_LAYOUT_8); // pane 0 spans 2 x 2
    // Held as pointers because g.Pane(i) looks a pane up by its current number and returns the
    // other object after the swap.
    VideoPlay* dragged = g.Pane(4);
    VideoPlay* target = g.Pane(0);
    QVERIFY(PlayAndWait(dragged, kPlainCamera));
    const N_HWND draggedWnd = dragged->GetPlayWnd();
    const N_HWND targetWnd = target->GetPlayWnd();
    SimControl::ClearCalls();
    // The target pane reports the drop of pane 4 on it.
    emit target->swap_wnd(4, 0);
    QCOMPARE(g.Pane(0), dragged);
    QCOMPARE(g.Pane(4), target);
    QCOMPARE(dragged->GetPaneIndex(), 0u);
    QCOMPARE(target->GetPaneIndex(), 4u);
    // Cells belong to pane numbers, not widgets: the dragged pane takes over the 2 x 2 span of
    // number 0, and the target shrinks into the single cell of number 4.
    QCOMPARE(g.Cell(0), QStringLiteral("0,0,2,2"));
    QCOMPARE(g.Cell(4), QStringLiteral("2,1,1,1"));
    QCOMPARE(g.grid->GetSelPane(), 0);
    QCOMPARE(dragged->GetPlayState().lChnId, kPlainCamera);
    QCOMPARE(dragged->GetPlayWnd(), draggedWnd);
    // One call must carry the new window order for both panes, each keeping its own window handle.
    QCOMPARE(CallCount("AvSetScreenWnd"), size_t(1));
    const std::vector<void*> wnds = SimControl::ScreenWnds(0);
    QCOMPARE(wnds[0], draggedWnd);
    QCOMPARE(wnds[4], targetWnd);
    // The swapped order holds over a forced re-layout and a later layout change.
    g.grid->SetPaneLayout(VIDEO_LAYOUT_3);
    QCOMPARE(g.Cell(0), QStringLiteral("0,0,1,1"));
    QVERIFY(g.Pane(0)->isVisibleTo(g.grid));
    // The target is now number 4, outside the panes 0 to 3 of this layout, so it is hidden
    // although it began as pane 0.
    QVERIFY(target->isHidden());
}

void TstVideoManagerActions::swapOfInvalidPanes()
{
    Grid g;
    SimControl::ClearCalls();
    // The valid number comes first, so a swap that changed pane 1 before checking pane 9 would
    // show in the index below.
    g.grid->OnSwapWnd(1, 9);
    QVERIFY(TestSite::Logged(3, "Invalid pane [9]"));
    QCOMPARE(CallCount("AvSetScreenWnd"), size_t(0));
    QCOMPARE(g.Pane(1)->GetPaneIndex(), 1u);
    QCOMPARE(g.grid->GetSelPane(), -1);
}

void TstVideoManagerActions::pickPane_data()
{
    QTest::addColumn<int>("layout");
    QTest::addColumn<QList<int>>("playing");
    QTest::addColumn<int>("selected"); // -1: none
    QTest::addColumn<bool>("maximise"); // the selected pane
    QTest::addColumn<bool>("hideSelected");
    QTest::addColumn<int>("picked");
    // Panes 0, 2 and 3 are free here, yet busy pane 1 is picked because it fills the grid.
    QTest::newRow("maximised busy pane") << 3 << QList<int>{1} << 1 << true << false << 1;
    QTest::newRow("free selected over earlier free") << 3 << QList<int>{} << 2 << false << false << 2;
    QTest::newRow("busy selected: first free") << 3 << QList<int>{0, 2} << 2 << false << false << 1;
    // Pane 2 is selected and free, but hidden, so it does not count. Pane 0 is busy, which leaves
    // pane 1 as the first free one.
    QTest::newRow("hidden selected: first free") << 3 << QList<int>{0} << 2 << false << true << 1;
    QTest::newRow("all busy: selected") << 0 << QList<int>{0} << 0 << false << false << 0;
    QTest::newRow("all busy: selected inside") << 3 << QList<int>{0, 1, 2, 3} << 2 << false << false << 2;
    QTest::newRow("all busy: nothing selected") << 3 << QList<int>{0, 1, 2, 3} << -1 << false << false << 0;
}

void TstVideoManagerActions::pickPane()
{
    QFETCH(int, layout);
    QFETCH(QList<int>, playing);
    QFETCH(int, selected);
    QFETCH(bool, maximise);
    QFETCH(bool, hideSelected);
    QFETCH(int, picked);
    Grid g;
    // The layout must be set before the maximise below, since a layout change ends it.
    g.grid->SetPaneLayout(VIDEO_LAYOUT_E(layout));
    for (int i : playing)
        QVERIFY(PlayAndWait(g.Pane(i), kPlainCamera));
    if (selected >= 0)
        g.grid->SetSelPane(selected);
    if (maximise)
        g.grid->OnDoubleClickPane(selected);
    if (hideSelected)
        g.Pane(selected)->hide();
    QCOMPARE(g.grid->PickPane(), picked);
}

void TstVideoManagerActions::closeAllLive()
{
    Grid g;
    g.grid->SetPaneLayout(VIDEO_LAYOUT_15);
    QVERIFY(PlayAndWait(g.Pane(1), kPlainCamera));
    QVERIFY(PlayAndWait(g.Pane(12), kPtzCamera));
    // Pane 1 is now hidden but still playing, so CloseAll has to stop panes that are out of sight
    // too.
    g.grid->OnDoubleClickPane(12);
    // The flags are set directly, without opening a panel, so the checks below show that CloseAll
    // clears them by itself.
    g.grid->GetPtzPanel()->m_bOpen = true;
    g.grid->GetFisheyePanel()->m_bShow = true;
    QSignalSpy closePanel(g.grid, &VideoManager::close_all_panel);
    g.grid->CloseAll();
    QTRY_COMPARE_WITH_TIMEOUT(g.Pane(1)->GetPlayState().nPlayType, int(VIDEO_PLAY_NONE), kServiceWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(g.Pane(12)->GetPlayState().nPlayType, int(VIDEO_PLAY_NONE), kServiceWaitMs);
    QCOMPARE(closePanel.count(), 0);
    QVERIFY(!g.grid->IsMaximised());
    QVERIFY(!g.grid->GetPtzPanel()->m_bOpen);
    QVERIFY(!g.grid->GetFisheyePanel()->m_bShow);
    QCOMPARE(g.grid->GetCurLayout(), VIDEO_LAYOUT_3);
    QCOMPARE(g.Shown(), (QList<int>{0, 1, 2, 3}));
    // Panes beyond the four shown are hidden, not destroyed.
    QCOMPARE(g.Created(), 16);
}

void TstVideoManagerActions::closeAllPlayback()
{
    Grid g(1, false, 16);
    g.grid->SetPaneLayout(VIDEO_LAYOUT_15);
    g.grid->OnDoubleClickPane(3);
    SimControl::ClearCalls();
    QSignalSpy closePanel(g.grid, &VideoManager::close_all_panel);
    // The pane's "Close All" entry keeps the layout; CloseAll returns to four panes.
    emit g.Pane(0)->close_all_inthread();
    QCOMPARE(closePanel.count(), 1);
    QVERIFY(g.grid->IsMaximised());
    QCOMPARE(g.grid->GetCurLayout(), VIDEO_LAYOUT_15);
    g.grid->CloseAll();
    // The spy counts on from the menu entry above: one signal from that and one from CloseAll. A
    // live grid sends none.
    QCOMPARE(closePanel.count(), 2);
    QCOMPARE(g.grid->GetCurLayout(), VIDEO_LAYOUT_3);
    QCOMPARE(g.Shown(), (QList<int>{0, 1, 2, 3}));
    QCOMPARE(CallCount("AvStopPlay"), size_t(0));
    QCOMPARE(SimControl::ScreenLayout(1), 3);
}

void TstVideoManagerActions::closeAllBeforeInit()
{
    // Without InitScreen the screen number is -1, and CloseAll must stop there before it sends a
    // layout.
    VideoManager grid;
    grid.CloseAll();
    QVERIFY(TestSite::Logged(3, "Invalid screen [-1]"));
    QCOMPARE(CallCount("AvSetLayout"), size_t(0));
}

void TstVideoManagerActions::closePane()
{
    Grid g;
    QVERIFY(PlayAndWait(g.Pane(1), kPlainCamera));
    // Both panes play the same channel, so closing by channel instead of by pane would stop pane 2
    // as well.
    QVERIFY(PlayAndWait(g.Pane(2), kPlainCamera));
    g.grid->ClosePane(1);
    QTRY_COMPARE_WITH_TIMEOUT(g.Pane(1)->GetPlayState().nPlayType, int(VIDEO_PLAY_NONE), kServiceWaitMs);
    QCOMPARE(g.Pane(2)->GetPlayState().lChnId, kPlainCamera);
    g.grid->ClosePane(7);
    QVERIFY(TestSite::Logged(3, "Invalid pane [7]"));
}

void TstVideoManagerActions::viewResources()
{
    Grid g;
    g.grid->SetPaneLayout(VIDEO_LAYOUT_15);
    // Streams 255 and 0 both differ from PlayAndWait's default of 1, so the view must take each
    // pane's own stream.
    QVERIFY(PlayAndWait(g.Pane(0), kPlainCamera, 255));
    QVERIFY(PlayAndWait(g.Pane(9), kGate, 0));
    CViewBean view;
    view.mapRes[70].lChnId = 5; // a stale entry goes
    g.grid->GetViewResources(view);
    // The size is checked before mapRes is indexed, because operator[] adds a missing key. The
    // view holds keys 0 to 63 whatever the layout, with channel -1 for panes that play nothing.
    QCOMPARE(int(view.mapRes.size()), 64);
    QCOMPARE(view.mapRes.rbegin()->first, 63);
    QCOMPARE(view.nLayout, 15);
    QCOMPARE(view.mapRes[0].lChnId, kPlainCamera);
    QCOMPARE(view.mapRes[0].nStream, 255);
    QCOMPARE(view.mapRes[9].lChnId, kGate);
    QCOMPARE(view.mapRes[9].nStream, 0);
    // The device code of the channel's own device, read with the whole channel id.
    CDeviceBean device;
    QCOMPARE(CServiceManager::GetInstance()->DevGetElement(kGate, device), 0);
    QVERIFY(!device.strCode.empty());
    QCOMPARE(view.mapRes[9].strDevCode, device.strCode);
    CDeviceBean owner;
    // The cast keeps only the low 32 bits of the id. The lookup still succeeds but gives another
    // code, so a shortened id would go unnoticed without the comparison above.
    QCOMPARE(CServiceManager::GetInstance()->DevGetElement(static_cast<qint32>(kGate), owner), 0);
    QVERIFY(owner.strCode != device.strCode);
    QCOMPARE(view.mapRes[1].lChnId, -1LL);

    // While a pane is maximised the view keeps the grid's layout; in a smaller layout
    // the hidden panes stay out of the view.
    g.grid->OnDoubleClickPane(9);
    g.grid->GetViewResources(view);
    QCOMPARE(view.nLayout, 15);
    QCOMPARE(view.mapRes[9].lChnId, kGate);
    g.grid->SetPaneLayout(VIDEO_LAYOUT_3);
    g.grid->GetViewResources(view);
    QCOMPARE(int(view.mapRes.size()), 64);
    QCOMPARE(view.nLayout, 3);
    QCOMPARE(view.mapRes[0].lChnId, kPlainCamera);
    QCOMPARE(view.mapRes[9].lChnId, -1LL);
}

void TstVideoManagerActions::fullScreen()
{
    Grid g;
    g.grid->SetPaneLayout(VIDEO_LAYOUT_11);
    QSignalSpy full(g.grid, &VideoManager::sig_full_screen);
    // The signal only passes the request up through the grid; the panes' flags are set by
    // SetFullScreen, which the test calls itself.
    emit g.Pane(4)->full_screen();
    QCOMPARE(full.count(), 1);
    g.grid->SetFullScreen(true);
    for (int i = 0; i < 9; ++i)
        QVERIFY(g.Pane(i)->GetStatusBean()->fullScreen);
    g.grid->SetFullScreen(false);
    QVERIFY(!g.Pane(8)->GetStatusBean()->fullScreen);
}

HALVERN_TEST_MAIN(TstVideoManagerActions)
#include "tst_video_manager_actions.moc"
} // namespace tst_video_manager_actions
