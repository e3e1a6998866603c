// The pane grid with live video, its camera information and PTZ panels, and the wall
// picker, on an X screen with the shipped style sheet; the pictures are kept with the others.

#include <QApplication>
#include <QComboBox>
#include <QEnterEvent>
#include <QStyleFactory>
#include <QtTest>

#include "control/sim_control.h"
#include "screen_shot.h"
#include "test_main.h"
#include "test_site.h"
#include "tst_video_manager_fixture.h"
#include "ui_video_camera_info.h"
#include "video_camera_info.h"
#include "video_ptz.h"
#include "wall_pane.h"
#include "wall_scene.h"
#include "wall_screen.h"
#include "wall_select_dlg.h"

namespace tst_grid_screens {

using namespace grid_test;

class TstGridScreens : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void gridWithPanels();
    void cameraInfoOfMainStream();
    void wallPicker();

private:
    std::unique_ptr<TestSite> m_site;
};

void TstGridScreens::initTestCase()
{
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QVERIFY(ApplyShippedStyleSheet());
    VideoPtz::InstallGridPanel();
}

void TstGridScreens::init()
{
    UseSmallMediaClips();
    m_site.reset(new TestSite());
    QVERIFY(m_site->IsValid());
    QCOMPARE(m_site->Login(), 0);
}

void TstGridScreens::cleanup()
{
    SimControl::FlushEvents();
    m_site.reset();
}

void TstGridScreens::gridWithPanels()
{
    Grid g;
    g.host.move(40, 40);
    g.host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&g.host));
    QVERIFY(PlayAndWait(g.Pane(0), kPtzCamera));
    QVERIFY(PlayAndWait(g.Pane(1), kPlainCamera));
    QVERIFY(PlayAndWait(g.Pane(3), kGate));
    g.grid->SetSelPane(0);
    // The pointer over the selected pane shows its toolbar.
    QEnterEvent enter(QPointF(100, 100), QPointF(100, 100), g.Pane(0)->mapToGlobal(QPoint(100, 100)));
    QApplication::sendEvent(g.Pane(0), &enter);
    QVERIFY(HasContent(ShootScreen(&g.host, HALVERN_SCREENSHOT_DIR, QStringLiteral("pane_grid"))));

    g.grid->OnShowPtz(0);
    PtzPanelBase* ptz = g.grid->GetPtzPanel();
    QTRY_VERIFY_WITH_TIMEOUT(ptz->isVisible(), kServiceWaitMs);
    QVERIFY(HasContent(ShootScreen(ptz, HALVERN_SCREENSHOT_DIR, QStringLiteral("ptz_panel"))));

    g.grid->OnViewCameraInfo(1);
    VideoCameraInfo* info = g.grid->GetCameraInfoPanel();
    QTRY_VERIFY_WITH_TIMEOUT(info->isVisible(), kServiceWaitMs);
    QVERIFY(HasContent(ShootScreen(info, HALVERN_SCREENSHOT_DIR, QStringLiteral("camera_information"))));
}

// NVR-A-CH01 on its main stream, 1080P as its encoding says: the camera information shows it.
void TstGridScreens::cameraInfoOfMainStream()
{
    SimControl::SetMediaStreamSize(0, 0, 0);
    Grid g;
    g.host.move(40, 40);
    g.host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&g.host));
    QVERIFY(PlayAndWait(g.Pane(0), kPtzCamera, 0));
    // Two seconds of pictures first: the figures are those of a running stream.
    QTRY_VERIFY_WITH_TIMEOUT(SimControl::RenderedFrames(g.Pane(0)->GetPlayWnd()) >= 50, kServiceWaitMs);
    g.grid->OnViewCameraInfo(0);
    VideoCameraInfo* info = g.grid->GetCameraInfoPanel();
    QTRY_VERIFY_WITH_TIMEOUT(info->isVisible(), kServiceWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(info->GetForm()->labResolution->text(), QStringLiteral("1920x1080"), kServiceWaitMs);
    QVERIFY(HasContent(ShootScreen(info, HALVERN_SCREENSHOT_DIR, QStringLiteral("camera_information_main"))));
}

void TstGridScreens::wallPicker()
{
    WallSelectDlg dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // The demo DC wall with its windows, one sub-window selected.
    auto* walls = dialog.findChild<QComboBox*>("cbxWall");
    QVERIFY(walls->count() > 0);
    walls->setCurrentIndex(0);
    emit walls->activated(0);
    WallScreen* quad = dialog.GetScene()->FindScreen(3);
    QVERIFY(quad);
    QTest::mouseClick(quad->GetPanes().value(1), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QVERIFY(dialog.GetScene()->GetSelPane());
    QVERIFY(HasContent(ShootScreen(&dialog, HALVERN_SCREENSHOT_DIR, QStringLiteral("wall_picker"))));
}

HALVERN_TEST_MAIN(TstGridScreens)
#include "tst_grid_screens.moc"
} // namespace tst_grid_screens
