// The pane grid's floating panels against the stand-in: where a panel goes beside a
// pane, the PTZ and fisheye panels following the selection, closing a pane, hiding the
// grid, the panel signals, and Snapshot All in both snapshot modes.
#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTimer>
#include <QSlider>
#include <QtTest>
#include <memory>

#include "fisheye_ex.h"
#include "notices.h"
#include "manual_snap.h"
#include "pane_page_hooks.h"
#include "svc_ptz.h"
#include "svc_settings.h"
#include "test_main.h"
#include "tst_video_manager_fixture.h"
#include "video_camera_info.h"
#include "video_ptz.h"

namespace tst_video_manager_panels {

using namespace grid_test;

namespace {

CSnapshotParam SnapshotSettings()
{
    CSnapshotParam param;
    CServiceManager::GetInstance()->GetSysConfig(SYS_CFG_SNAPSHOT, &param);
    return param;
}

void SetSnapshotSettings(int format, int mode)
{
    CSnapshotParam param = SnapshotSettings();
    param.nPicFormat = format;
    param.nSnapMode = mode;
    CServiceManager::GetInstance()->SetSysConfig(SYS_CFG_SNAPSHOT, &param);
}

VideoPtz* Ptz(const Grid& g)
{
    return qobject_cast<VideoPtz*>(g.grid->GetPtzPanel());
}

} // namespace

class TstVideoManagerPanels : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void panelPos_data();
    void panelPos();
    void panelsAtCreation();
    void ptzFollowsSelection();
    void ptzToggleAndInvalidPane();
    void fisheyeFollowsSelection();
    void panelsInsideScreen_data();
    void panelsInsideScreen();
    void panelsAfterSwap();
    void closingAPaneHidesItsPanels();
    void hidingTheGrid();
    void panelSignals();
    void settingsDialog();
    void leastPtzPanel();
    void snapAllManual();
    void snapAllAuto();
    void snapAllUnreadableSettings();
    void snapAllRefusedDoesNothing_data();
    void snapAllRefusedDoesNothing();
    void actionsNeedTheChannelsRight();

private:
    std::unique_ptr<TestSite> m_site;
};

void TstVideoManagerPanels::initTestCase()
{
    RegisterVideoTypes();
    VideoPtz::InstallGridPanel();
}

void TstVideoManagerPanels::init()
{
    UseSmallMediaClips();
    m_site.reset(new TestSite());
    QVERIFY(m_site->IsValid());
    QCOMPARE(m_site->Login(), 0);
}

void TstVideoManagerPanels::cleanup()
{
    PanePageHooks::InstallSettingsDialog(PanePageHooks::SettingsOpener());
    SimControl::FlushEvents();
    m_site.reset();
}

void TstVideoManagerPanels::panelPos_data()
{
    QTest::addColumn<QRect>("pane");
    QTest::addColumn<int>("height");
    QTest::addColumn<QPoint>("pos");
    // The grid spans (100, 50) to (900, 650).
    QTest::newRow("below") << QRect(100, 50, 400, 300) << 200 << QPoint(100, 350);
    QTest::newRow("below, touching the bottom") << QRect(500, 250, 400, 200) << 200 << QPoint(500, 450);
    QTest::newRow("above") << QRect(500, 350, 400, 300) << 200 << QPoint(500, 150);
    QTest::newRow("above, touching the top") << QRect(100, 250, 400, 300) << 200 << QPoint(100, 50);
    QTest::newRow("bottom edge") << QRect(100, 50, 800, 600) << 200 << QPoint(100, 450);
    QTest::newRow("taller than the grid") << QRect(300, 200, 200, 150) << 700 << QPoint(300, -50);
}

void TstVideoManagerPanels::panelPos()
{
    QFETCH(QRect, pane);
    QFETCH(int, height);
    QFETCH(QPoint, pos);
    QCOMPARE(VideoManager::PanelPos(pane, QRect(100, 50, 800, 600), height), pos);
}

void TstVideoManagerPanels::panelsAtCreation()
{
    QWidget page;
    auto* grid = new VideoManager(&page);
    grid->InitScreen(0, true, 0);
    QVERIFY(qobject_cast<VideoPtz*>(grid->GetPtzPanel()));
    QCOMPARE(grid->GetPtzPanel()->parentWidget(), &page);
    QCOMPARE(grid->GetFisheyePanel()->parentWidget(), &page);
    QCOMPARE(grid->GetCameraInfoPanel()->parentWidget(), static_cast<QWidget*>(grid));
    const Qt::WindowFlags onTop = Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint;
    QCOMPARE(grid->GetPtzPanel()->windowFlags() & (Qt::WindowType_Mask | onTop), Qt::Tool | onTop);
    QCOMPARE(grid->GetCameraInfoPanel()->windowFlags() & (Qt::WindowType_Mask | onTop), Qt::Tool | onTop);
    QCOMPARE(grid->GetFisheyePanel()->windowFlags() & (Qt::WindowType_Mask | onTop), Qt::Dialog | onTop);
    QVERIFY(grid->GetPtzPanel()->isHidden());
    QVERIFY(grid->GetFisheyePanel()->isHidden());
    QVERIFY(grid->GetCameraInfoPanel()->isHidden());
    QVERIFY(!grid->GetPtzPanel()->m_bOpen);
    QCOMPARE(grid->objectName(), QStringLiteral("VideoManager"));
}

void TstVideoManagerPanels::ptzFollowsSelection()
{
    Grid g;
    g.host.show();
    QVERIFY(PlayAndWait(g.Pane(0), kPtzCamera));
    QVERIFY(PlayAndWait(g.Pane(1), kPlainCamera));
    QVERIFY(PlayAndWait(g.Pane(3), kGate));
    QVERIFY(g.Pane(0)->IsPtzEnabled());
    PtzPanelBase* ptz = g.grid->GetPtzPanel();
    QSignalSpy opened(g.grid, &VideoManager::ptzOpened);
    emit g.Pane(0)->show_ptz(0);
    QVERIFY(ptz->isVisible());
    QVERIFY(ptz->m_bOpen);
    QCOMPARE(ptz->m_lWndId, 0);
    QCOMPARE(Ptz(g)->GetChnId(), kPtzCamera);
    QCOMPARE(Ptz(g)->GetName(), QStringLiteral("Window1"));
    QCOMPARE(ptz->pos(), g.grid->GetPanelPos(0, ptz->frameGeometry()));
    QVERIFY(opened.count() >= 1);
    // Every pane's mouse PTZ hears that the panel is open.
    QVERIFY(g.Pane(2)->GetPtzManager()->IsPtzPanelOpen());

    g.grid->SetSelPane(1); // no PTZ: hidden, still wanted
    QVERIFY(ptz->isHidden());
    QVERIFY(ptz->m_bOpen);
    g.grid->SetSelPane(3); // another PTZ camera: bound and placed there
    QVERIFY(ptz->isVisible());
    QCOMPARE(ptz->m_lWndId, 3);
    QCOMPARE(Ptz(g)->GetChnId(), kGate);
    QCOMPARE(Ptz(g)->GetName(), QStringLiteral("Window4"));
    // Above the pane, moved left to end at the screen's right edge.
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QCOMPARE(ptz->pos(), QPoint(screen.right() + 1 - ptz->frameGeometry().width(), g.grid->GetPanelPos(3, ptz->frameGeometry()).y()));
    g.grid->SetSelPane(2); // plays nothing
    QVERIFY(ptz->isHidden());
    QVERIFY(ptz->m_bOpen);

    // The PTZ camera stops while selected: its status refresh hides the panel.
    g.grid->SetSelPane(0);
    QVERIFY(ptz->isVisible());
    QVERIFY(StopAndWait(g.Pane(0)));
    emit g.Pane(0)->refresh_status(0);
    QVERIFY(ptz->isHidden());

    // The panel's own close button clears the wish and tells the panes.
    QVERIFY(PlayAndWait(g.Pane(0), kPtzCamera));
    g.grid->SetSelPane(0);
    QVERIFY(ptz->isVisible());
    ptz->findChild<QPushButton*>(QStringLiteral("CloseBtn4"))->click();
    QVERIFY(!ptz->m_bOpen);
    QVERIFY(!g.Pane(2)->GetPtzManager()->IsPtzPanelOpen());
    g.grid->SetSelPane(3);
    QVERIFY(ptz->isHidden());
}

void TstVideoManagerPanels::ptzToggleAndInvalidPane()
{
    Grid g;
    g.host.show();
    QVERIFY(PlayAndWait(g.Pane(1), kPtzCamera));
    PtzPanelBase* ptz = g.grid->GetPtzPanel();
    g.grid->OnShowPtz(1);
    QVERIFY(ptz->isVisible());
    // The same pane's button again closes it.
    g.grid->OnShowPtz(1);
    QVERIFY(ptz->isHidden());
    QVERIFY(!ptz->m_bOpen);
    g.grid->OnShowPtz(1);
    QVERIFY(ptz->isVisible());
    g.grid->OnShowPtz(9);
    QVERIFY(TestSite::Logged(3, "Invalid pane [9]"));
    QVERIFY(ptz->isHidden());
    QVERIFY(!ptz->m_bOpen);
}

void TstVideoManagerPanels::fisheyeFollowsSelection()
{
    Grid g;
    g.host.show();
    QVERIFY(PlayAndWait(g.Pane(0), kFisheyeCamera));
    QVERIFY(PlayAndWait(g.Pane(1), kPlainCamera));
    QVERIFY(g.Pane(0)->GetCapabilityFlags().fisheye);
    QCOMPARE(CServiceManager::GetInstance()->AvSetFishEyePtzFixMode(g.Pane(0)->GetPlayWnd(), 7, 2), 0);
    CFisheyeEx* fisheye = g.grid->GetFisheyePanel();
    emit g.Pane(0)->show_fisheye(0);
    QVERIFY(fisheye->isVisible());
    QVERIFY(fisheye->m_bShow);
    QCOMPARE(fisheye->m_lWndId, 0);
    QCOMPARE(fisheye->pos(), g.grid->GetPanelPos(0, fisheye->frameGeometry()));
    // The pane's modes as the library holds them.
    int fix = -1;
    int ptz = -1;
    fisheye->GetFixPtzMode(fix, ptz);
    int libPtz = -1;
    int libFix = -1;
    QCOMPARE(CServiceManager::GetInstance()->AvGetFishEyePtzFixMode(g.Pane(0)->GetPlayWnd(), libPtz, libFix), 0);
    QCOMPARE(libFix, 2);
    QCOMPARE(libPtz, 7);
    QCOMPARE(fix, 2);
    QCOMPARE(ptz, 7);

    g.grid->SetSelPane(1);
    QVERIFY(fisheye->isHidden());
    QVERIFY(fisheye->m_bShow);
    g.grid->SetSelPane(0);
    QVERIFY(fisheye->isVisible());
    emit g.Pane(0)->show_fisheye(0); // toggles off
    QVERIFY(fisheye->isHidden());
    QVERIFY(!fisheye->m_bShow);
    g.grid->onShowFisheye(64);
    QVERIFY(!fisheye->m_bShow);

    // A failed read of the modes shows both as 0.
    g.grid->onShowFisheye(0);
    SimControl::ForceResult("AvGetFishEyePtzFixMode", 5);
    g.grid->OnRefreshPlayStatus(0);
    fisheye->GetFixPtzMode(fix, ptz);
    QCOMPARE(fix, 0);
    QCOMPARE(ptz, 0);
}

void TstVideoManagerPanels::panelsInsideScreen_data()
{
    // The grid (801 x 601, panes of 2 x 2, never wholly on the 800 x 600 screen) moved there.
    QTest::addColumn<QPoint>("gridAt");
    QTest::addColumn<int>("ptzPane");
    QTest::addColumn<int>("fisheyePane");
    QTest::newRow("right column at the screen's right edge") << QPoint(0, 0) << 1 << 3;
    QTest::newRow("grid partly right of the screen") << QPoint(500, 0) << 0 << 2;
    QTest::newRow("grid partly left of the screen") << QPoint(-300, 0) << 0 << 2;
    QTest::newRow("grid partly below the screen") << QPoint(0, 300) << 0 << 1;
    QTest::newRow("grid partly above the screen") << QPoint(0, -300) << 2 << 3;
}

// The PTZ, fisheye and camera information panels open wholly inside the screen, wherever
// the pane they open beside lies.
void TstVideoManagerPanels::panelsInsideScreen()
{
    QFETCH(QPoint, gridAt);
    QFETCH(int, ptzPane);
    QFETCH(int, fisheyePane);
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QCOMPARE(screen, QRect(0, 0, 800, 600));
    Grid g;
    g.host.move(gridAt);
    g.host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&g.host));
    QVERIFY(!screen.contains(g.host.frameGeometry()));
    QVERIFY(PlayAndWait(g.Pane(ptzPane), kPtzCamera));
    QVERIFY(PlayAndWait(g.Pane(fisheyePane), kFisheyeCamera));
    g.grid->OnShowPtz(ptzPane);
    QWidget* ptz = g.grid->GetPtzPanel();
    QVERIFY(ptz->isVisible());
    QVERIFY2(screen.contains(ptz->frameGeometry()), qPrintable(QStringLiteral("PTZ panel at %1, %2").arg(ptz->x()).arg(ptz->y())));
    emit g.Pane(fisheyePane)->show_fisheye(fisheyePane);
    QWidget* fisheye = g.grid->GetFisheyePanel();
    QVERIFY(fisheye->isVisible());
    QVERIFY2(screen.contains(fisheye->frameGeometry()),
        qPrintable(QStringLiteral("fisheye panel at %1, %2").arg(fisheye->x()).arg(fisheye->y())));
    g.grid->OnViewCameraInfo(fisheyePane);
    QWidget* info = g.grid->GetCameraInfoPanel();
    QVERIFY(info->isVisible());
    QVERIFY2(screen.contains(info->frameGeometry()), qPrintable(QStringLiteral("camera information at %1, %2").arg(info->x()).arg(info->y())));
}

void TstVideoManagerPanels::panelsAfterSwap()
{
    Grid g;
    g.host.show();
    QVERIFY(PlayAndWait(g.Pane(0), kPtzCamera));
    QVERIFY(PlayAndWait(g.Pane(2), kPlainCamera));
    PtzPanelBase* ptz = g.grid->GetPtzPanel();
    g.grid->OnShowPtz(0);
    // The PTZ camera's pane dragged onto pane 3: the panel is bound to its new number.
    emit g.Pane(3)->swap_wnd(0, 3);
    QCOMPARE(ptz->m_lWndId, 3);
    QCOMPARE(Ptz(g)->GetChnId(), kPtzCamera);
    QVERIFY(ptz->m_bOpen);
    // A pane without PTZ dropped onto it closes the panel.
    emit g.Pane(3)->swap_wnd(2, 3);
    QVERIFY(!ptz->m_bOpen);
    QVERIFY(ptz->isHidden());
}

void TstVideoManagerPanels::closingAPaneHidesItsPanels()
{
    Grid g;
    g.host.show();
    QVERIFY(PlayAndWait(g.Pane(0), kPtzCamera));
    QVERIFY(PlayAndWait(g.Pane(1), kFisheyeCamera));
    PtzPanelBase* ptz = g.grid->GetPtzPanel();
    CFisheyeEx* fisheye = g.grid->GetFisheyePanel();
    g.grid->OnShowPtz(0);
    QVERIFY(ptz->isVisible());
    // A pane the panel is not bound to closes: the panel stays.
    emit g.Pane(2)->close_wnd(2);
    QVERIFY(ptz->isVisible());
    emit g.Pane(0)->close_wnd(0);
    QVERIFY(ptz->isHidden());
    QVERIFY(ptz->m_bOpen);

    g.grid->onShowFisheye(1);
    QVERIFY(fisheye->isVisible());
    g.grid->ClosePane(1);
    QVERIFY(fisheye->isHidden());
    QTRY_COMPARE_WITH_TIMEOUT(g.Pane(1)->GetPlayState().nPlayType, int(VIDEO_PLAY_NONE), kServiceWaitMs);
}

void TstVideoManagerPanels::hidingTheGrid()
{
    Grid g;
    g.host.show();
    QVERIFY(PlayAndWait(g.Pane(0), kPtzCamera));
    QVERIFY(PlayAndWait(g.Pane(1), kFisheyeCamera));
    g.grid->OnShowPtz(0);
    CFisheyeEx* fisheye = g.grid->GetFisheyePanel();
    fisheye->m_bShow = true;
    fisheye->show();
    VideoCameraInfo* info = g.grid->GetCameraInfoPanel();
    g.grid->OnViewCameraInfo(1);
    QVERIFY(g.grid->GetPtzPanel()->isVisible());
    QVERIFY(fisheye->isVisible());
    QVERIFY(info->isVisible());
    QSignalSpy closed(info, &VideoCameraInfo::wdtClosed);
    g.host.hide();
    QVERIFY(g.grid->GetPtzPanel()->isHidden());
    QVERIFY(g.grid->GetFisheyePanel()->isHidden());
    QVERIFY(info->isHidden());
    QCOMPARE(closed.count(), 1);
    // The wishes stay for when the grid is shown again.
    QVERIFY(g.grid->GetPtzPanel()->m_bOpen);
    QVERIFY(g.grid->GetFisheyePanel()->m_bShow);
}

void TstVideoManagerPanels::panelSignals()
{
    Grid g;
    g.host.show();
    QVERIFY(PlayAndWait(g.Pane(0), kPtzCamera));
    PtzPanelBase* ptz = g.grid->GetPtzPanel();
    g.grid->OnShowPtz(0);
    // The panel grows: it is placed again for the selected pane.
    ptz->move(0, 0);
    ptz->resize(ptz->width(), ptz->height() + 40);
    QCOMPARE(ptz->pos(), g.grid->GetPanelPos(0, ptz->frameGeometry()));
    // The selected pane resized: the same.
    ptz->move(0, 0);
    emit g.Pane(1)->size_changed(1);
    QCOMPARE(ptz->pos(), QPoint(0, 0));
    emit g.Pane(0)->size_changed(0);
    QCOMPARE(ptz->pos(), g.grid->GetPanelPos(0, ptz->frameGeometry()));
    // A fisheye choice reaches the pane of its index and the library.
    SimControl::ClearCalls();
    emit g.grid->GetFisheyePanel()->fisheye_fixptzmode(0, 2, 7, true);
    QCOMPARE(CallCount("AvSetFishEyePtzFixMode", g.Pane(0)->GetPlayWnd()), size_t(1));
    emit g.grid->GetFisheyePanel()->fisheye_fixptzmode(12, 2, 7, true);
    QVERIFY(TestSite::Logged(3, "Invalid pane [12]"));
    // The 3D positioning request of the PTZ panel names a pane that must exist.
    emit ptz->setDigitalOffSig(40);
    QVERIFY(TestSite::Logged(3, "Invalid pane [40]"));
    // For a pane that exists, it ends the pane's digital zoom.
    QVERIFY(QMetaObject::invokeMethod(g.Pane(0), "onClickZoom"));
    QCOMPARE(SimControl::ViewOf(g.Pane(0)->GetPlayWnd()).digitalStatus, 1);
    emit ptz->setDigitalOffSig(0);
    QCOMPARE(SimControl::ViewOf(g.Pane(0)->GetPlayWnd()).digitalStatus, 0);
    g.Pane(0)->RefreshPlayStatus();
    QCOMPARE(g.Pane(0)->GetPlayState().nDigitalZoom, 0);
    // A pane's play-status signal passes through the grid.
    QSignalSpy status(g.grid, &VideoManager::playstatus_changed);
    emit g.Pane(2)->playstatus_changed(VIDEO_PLAY_LIVE, kGate, g.Pane(2)->GetPlayWnd());
    QCOMPARE(status.count(), 1);
}

void TstVideoManagerPanels::settingsDialog()
{
    Grid g;
    QWidget* parent = nullptr;
    int opened = 0;
    PanePageHooks::InstallSettingsDialog([&](QWidget* p) {
        parent = p;
        ++opened;
    });
    emit g.Pane(1)->sys_config();
    QCOMPARE(opened, 1);
    QCOMPARE(parent, static_cast<QWidget*>(g.grid));
}

void TstVideoManagerPanels::leastPtzPanel()
{
    VideoPtz ptz;
    QCOMPARE(ptz.m_lWndId, -1);
    QVERIFY(!ptz.m_bOpen);
    int wndStorage = 0;
    N_HWND wnd = &wndStorage;
    ptz.SetChannel("Window2", kPtzCamera, 1, wnd);
    QCOMPARE(ptz.m_lWndId, 1);
    QCOMPARE(ptz.GetName(), QStringLiteral("Window2"));
    QCOMPARE(ptz.findChild<QSlider*>(QStringLiteral("sldSpeed"))->value(), 5);
    ptz.SetChannel("Window2", kGate, 1, wnd);
    QCOMPARE(ptz.GetChnId(), kGate);
    // A channel without PTZ hides the panel and keeps its binding; a negative one is
    // only logged.
    ptz.show();
    ptz.SetChannel("Window3", kPlainCamera, 2, wnd);
    QVERIFY(ptz.isHidden());
    QCOMPARE(ptz.m_lWndId, 1);
    QCOMPARE(ptz.GetChnId(), kGate);
    QCOMPARE(ptz.GetName(), QStringLiteral("Window2"));
    ptz.SetChannel("Window4", -1, 3, wnd);
    QVERIFY(TestSite::Logged(3, "Invalid Chn [-1]"));
    QCOMPARE(ptz.m_lWndId, 1);
    // Resizes are reported only while the panel is open.
    QSignalSpy size(&ptz, &PtzPanelBase::sizeChanged);
    ptz.resize(450, 200);
    ptz.show();
    QCOMPARE(size.count(), 0);
    ptz.m_bOpen = true;
    ptz.resize(460, 220);
    QCOMPARE(size.count(), 1);
    // 3D positioning first asks for the bound pane's digital zoom to end; switching
    // it off does not.
    QSignalSpy digitalOff(&ptz, &PtzPanelBase::setDigitalOffSig);
    ptz.findChild<QPushButton*>(QStringLiteral("3DPosition"))->click();
    QCOMPARE(digitalOff.count(), 1);
    QCOMPARE(digitalOff.at(0).at(0).toInt(), 1);
    ptz.findChild<QPushButton*>(QStringLiteral("3DPositionOff"))->click();
    QCOMPARE(digitalOff.count(), 1);
}

void TstVideoManagerPanels::snapAllManual()
{
    Grid g;
    QVERIFY(PlayAndWait(g.Pane(0), kPlainCamera));
    QVERIFY(PlayAndWait(g.Pane(2), kGate));
    SetSnapshotSettings(1, 1);
    SimControl::ClearCalls();
    int formatWhileOpen = -1;
    int tiles = -1;
    bool flagsWhileOpen = false;
    QTimer::singleShot(0, this, [&] {
        auto* dialog = qobject_cast<ManualSnap*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        formatWhileOpen = SnapshotSettings().nPicFormat;
        tiles = dialog->Items().size();
        flagsWhileOpen = g.Pane(0)->IsManualSnap() && g.Pane(3)->IsManualSnap();
        dialog->reject(); // the operator cancels
    });
    emit g.Pane(1)->snap_all();
    QCOMPARE(formatWhileOpen, 0);
    QCOMPARE(tiles, 2);
    QVERIFY(flagsWhileOpen);
    QCOMPARE(CallCount("AvSnapshot"), size_t(2));
    QCOMPARE(CallCount("AvSnapshot", g.Pane(0)->GetPlayWnd()), size_t(1));
    QCOMPARE(CallCount("AvSnapshot", g.Pane(2)->GetPlayWnd()), size_t(1));
    QCOMPARE(SnapshotSettings().nPicFormat, 1);
    QCOMPARE(SnapshotSettings().nSnapMode, 1);
    for (int i = 0; i < 4; ++i)
        QVERIFY(!g.Pane(i)->IsManualSnap());
    // The panes are no longer tied to the dialog: a later snapshot reaches nobody else.
    g.Pane(0)->Snap();
    QCOMPARE(CallCount("AvSnapshot"), size_t(3));
}

void TstVideoManagerPanels::snapAllAuto()
{
    Grid g;
    g.grid->SetPaneLayout(VIDEO_LAYOUT_11);
    QVERIFY(PlayAndWait(g.Pane(1), kPlainCamera));
    QVERIFY(PlayAndWait(g.Pane(7), kGate));
    SetSnapshotSettings(1, 0);
    SimControl::ClearCalls();
    g.grid->OnClickSnapAll();
    QCOMPARE(CallCount("AvSnapshot"), size_t(2));
    QCOMPARE(CallCount("AvSnapshot", g.Pane(1)->GetPlayWnd()), size_t(1));
    QCOMPARE(CallCount("AvSnapshot", g.Pane(7)->GetPlayWnd()), size_t(1));
    QCOMPARE(CallCount("SetSysConfig"), size_t(0));
    const QString folder = QString::fromStdString(SnapshotSettings().strPicPath);
    QCOMPARE(QDir(folder).entryList({"*.jpg"}, QDir::Files).size(), 2);
}

void TstVideoManagerPanels::snapAllUnreadableSettings()
{
    Grid g;
    QVERIFY(PlayAndWait(g.Pane(0), kPlainCamera));
    SetSnapshotSettings(1, 1);
    SimControl::ClearCalls();
    SimControl::ForceResult("GetSysConfig", 5, 1);
    bool dialogShown = false;
    QTimer::singleShot(0, this, [&] {
        if (auto* dialog = QApplication::activeModalWidget()) {
            dialogShown = true;
            dialog->close();
        }
    });
    g.grid->OnClickSnapAll();
    // Nothing is written over the stored settings.
    QCOMPARE(CallCount("SetSysConfig"), size_t(0));
    QVERIFY(!dialogShown);
    QCOMPARE(SnapshotSettings().nPicFormat, 1);
    QVERIFY(TestSite::Logged(3, "Get snapshot config failed [5]"));
}

void TstVideoManagerPanels::snapAllRefusedDoesNothing_data()
{
    QTest::addColumn<int>("mode");
    QTest::newRow("auto") << 0;
    QTest::newRow("manual") << 1;
}

// An operator with live view and no snapshot right on the playing channels: the notice
// says so, and neither the dialog opens nor the snapshot settings are written.
void TstVideoManagerPanels::snapAllRefusedDoesNothing()
{
    QFETCH(int, mode);
    CServiceManager::GetInstance()->SessionLogout();
    QCOMPARE(m_site->LoginAsOperator("live-only", {{0, {kPlainCamera, kGate}}}), 0);
    SetSnapshotSettings(1, mode);
    QCOMPARE(SnapshotSettings().nSnapMode, mode);
    Notices notices;
    Grid g;
    g.host.show();
    QVERIFY(PlayAndWait(g.Pane(0), kPlainCamera));
    QVERIFY(PlayAndWait(g.Pane(2), kGate));
    QVERIFY(g.Pane(0)->GetPlayState().nPlaying && g.Pane(2)->GetPlayState().nPlaying);
    SimControl::ClearCalls();
    bool dialogShown = false;
    QTimer::singleShot(0, this, [&] {
        if (auto* dialog = qobject_cast<ManualSnap*>(QApplication::activeModalWidget())) {
            dialogShown = true;
            dialog->close();
        }
    });
    g.grid->OnClickSnapAll();
    RunTimersDueWithin(0);
    QVERIFY(!dialogShown);
    QCOMPARE(CallCount("AvSnapshot"), size_t(0));
    QCOMPARE(CallCount("SetSysConfig"), size_t(0));
    notices.Settle(1);
    QCOMPARE(notices.texts, QStringList{QStringLiteral("You do not have permission for this operation.")});
}

// An operator with live view of both PTZ cameras, and snapshots and PTZ control of the
// gate camera only: Snapshot All takes the gate's picture alone, and the PTZ panel
// steers the gate but answers the other camera with the notice and no command.
void TstVideoManagerPanels::actionsNeedTheChannelsRight()
{
    CServiceManager::GetInstance()->SessionLogout();
    const std::list<long long> gate{kGate};
    QCOMPARE(m_site->LoginAsOperator("gate-only", {{0, {kPtzCamera, kGate}}, {34, gate}, {35, gate}}), 0);
    Notices notices;
    Grid g;
    g.host.show();
    QVERIFY(PlayAndWait(g.Pane(0), kPtzCamera));
    QVERIFY(PlayAndWait(g.Pane(3), kGate));
    SetSnapshotSettings(1, 0);
    SimControl::ClearCalls();
    g.grid->OnClickSnapAll();
    QCOMPARE(CallCount("AvSnapshot"), size_t(1));
    QCOMPARE(CallCount("AvSnapshot", g.Pane(3)->GetPlayWnd()), size_t(1));
    // The gate's own success notice, and one refusal for the other pane.
    notices.Settle(2);
    const QString refused = QStringLiteral("You do not have permission for this operation.");
    QCOMPARE(notices.texts.count(refused), 1);

    emit g.Pane(0)->show_ptz(0);
    VideoPtz* ptz = Ptz(g);
    QCOMPARE(ptz->GetChnId(), kPtzCamera);
    const char* actions[] = {"on_btnN_pressed", "on_btnZoomPlus_pressed", "on_btnRec_clicked"};
    for (const char* action : actions) {
        notices.texts.clear();
        SimControl::ClearCalls();
        QVERIFY(QMetaObject::invokeMethod(ptz, action));
        ptz->OnBtnReleased();
        ptz->OnGotoPreset(1, true);
        ptz->OnSetSpeed(5);
        notices.Settle(3);
        QCOMPARE(notices.texts, (QStringList{refused, refused, refused}));
        QVERIFY(CallCount("PtzSetCommand") + CallCount("PtzGotoPreset") + CallCount("PtzSetSpeed")
                    + CallCount("PtzRecordCruiseTrackRec") == 0);
    }

    g.grid->SetSelPane(3);
    QCOMPARE(ptz->GetChnId(), kGate);
    notices.texts.clear();
    SimControl::ClearCalls();
    QVERIFY(QMetaObject::invokeMethod(ptz, "on_btnN_pressed"));
    ptz->OnBtnReleased();
    QCOMPARE(CallCount("PtzSetCommand"), size_t(2));
    notices.Settle();
    QVERIFY(!notices.texts.contains(refused));
}

HALVERN_TEST_MAIN(TstVideoManagerPanels)
#include "tst_video_manager_panels.moc"
} // namespace tst_video_manager_panels
