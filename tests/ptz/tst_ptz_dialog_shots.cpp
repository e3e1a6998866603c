// The route editor and the guard dialog on an X screen with the shipped style sheet:
// a demo route's rows with decoded live video in the preview pane, and the guard
// settings; the pictures are kept with the other screenshots.
#include <QLabel>
#include <QRadioButton>
#include <QTableWidget>

#include "live_patrol_route.h"
#include "live_watch_dlg.h"
#include "ptz_dialog_fixture.h"
#include "screen_shot.h"
#include "table_row_data.h"
#include "test_main.h"
#include "video_play.h"

namespace tst_ptz_dialog_shots {

using namespace ptz_test;

// Opens the two PTZ dialogs on known data, checks a few of their widgets and stores a picture of
// each. Before each test a new logged-in site gets three presets and one route on the gate
// channel, and cleanup flushes events before it drops that site. The dialogs read this prepared
// data when they are told to load, so the set-up has to come first.
class TstPtzDialogShots : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void routeEditorWithLiveVideo();
    void guardDialog();

private:
    std::unique_ptr<TestSite> m_site;
};

void TstPtzDialogShots::initTestCase()
{
    QVERIFY(ApplyShippedStyleSheet());
}

void TstPtzDialogShots::init()
{
    UseSmallMediaClips();
    m_site.reset(new TestSite());
    QVERIFY(m_site->IsValid());
    QCOMPARE(m_site->Login(), 0);
    SetPresets(GateChannel(), {{1, "Gate"}, {2, "Yard"}, {3, "Door"}});
    // The stops visit presets 1, 3 and 2 in that order, so row 1 of the editor must read 3[Door]
    // and not 2[Yard].
    SimControl::SetPtzRoutes(GateChannel(), {Route(2, "Entrance", {Track(1, 10), Track(3, 25), Track(2, 40)})});
}

void TstPtzDialogShots::cleanup()
{
    SimControl::FlushEvents();
    m_site.reset();
}

void TstPtzDialogShots::routeEditorWithLiveVideo()
{
    LivePatrolRoute dlg;
    dlg.SetChannel(GateChannel());
    dlg.SetRouteText("2[Entrance]");
    dlg.SetEditMode(1);
    dlg.LoadRoute();
    dlg.show();
    dlg.StartPreviewVideo();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    QCOMPARE(dlg.RowCount(), 3);
    QCOMPARE(dlg.Rows().at(1)->PresetBox()->currentText(), QStringLiteral("3[Door]"));
    // More than two rendered frames are awaited first; otherwise the picture could be taken with
    // the preview pane still empty.
    QTRY_VERIFY_WITH_TIMEOUT(SimControl::RenderedFrames(dlg.PreviewPane()->GetPlayWnd()) > 2, kServiceWaitMs);
    const QImage shot = ShootScreen(&dlg, HALVERN_SCREENSHOT_DIR, "ptz_route_editor");
    QVERIFY(HasContent(shot));
}

void TstPtzDialogShots::guardDialog()
{
    CWatchBean guard;
    guard.nEnable = 1;
    guard.nMode = 0;
    guard.nNumber = 3;
    guard.nIdle = 90;
    // The guard is stored through the service before the dialog exists, so LoadGuard has to fetch
    // it. Number 3 must then resolve to the preset named Door in init().
    QCOMPARE(CServiceManager::GetInstance()->PtzSetGuard(GateChannel(), guard), 0);
    LiveWatchDlg dlg(GateChannel(), nullptr);
    dlg.LoadGuard();
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    QVERIFY(dlg.findChild<QRadioButton*>("radButOn")->isChecked());
    QCOMPARE(dlg.findChild<QComboBox*>("cmbPreset")->currentText(), QStringLiteral("3[Door]"));
    const QImage shot = ShootScreen(&dlg, HALVERN_SCREENSHOT_DIR, "ptz_guard_dialog");
    QVERIFY(HasContent(shot));
}

HALVERN_TEST_MAIN(TstPtzDialogShots)
#include "tst_ptz_dialog_shots.moc"
} // namespace tst_ptz_dialog_shots
