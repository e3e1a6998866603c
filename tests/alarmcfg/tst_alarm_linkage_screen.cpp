// The alarm configuration page in the main window under a real X server with the
// shipped style sheet: a camera of "NVR-A" with its stored motion linkage. The
// screenshot is kept under the build tree.
#include <QAction>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QtTest>

#include "alarm_cfg_camera_panel.h"
#include "alarm_config_link_cfg.h"
#include "frame_fixture.h"
#include "screen_shot.h"
#include "shot_checks.h"
#include "test_main.h"
#include "vex_alarm_config_form.h"

namespace tst_alarm_linkage_screen {

class TstAlarmLinkageScreen : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY(ApplyShippedStyleSheet()); }
    void cameraMotionLinkage();
};

void TstAlarmLinkageScreen::cameraMotionLinkage()
{
    FrameFixture fx;
    QVERIFY(fx.IsValid());
    Frame* frame = fx.frame.get();
    frame->InitAfterLogin();
    QVERIFY(QTest::qWaitForWindowExposed(frame));
    frame->OpenPage(TAB_ALARM_CONFIG);
    auto* page = qobject_cast<VexAlarmConfigForm*>(frame->Page(TAB_ALARM_CONFIG));
    QVERIFY(page);
    auto* editor = page->findChild<AlarmConfigLinkCfg*>(QStringLiteral("oCameraLinkCfg"));
    auto* tree = page->findChild<AlarmCfgCameraPanel*>();
    QVERIFY(editor && tree);
    emit tree->select_chn(MakeChnId(1, 1));
    editor->GetTypeAction(501)->trigger();
    auto* table = editor->findChild<QTableWidget*>(QStringLiteral("tableWidget"));
    QCOMPARE(table->rowCount(), 3);
    auto* tabs = editor->findChild<QTabWidget*>(QStringLiteral("oAlarmTabWgt"));
    tabs->setCurrentIndex(1);
    QVERIFY(WaitPainted(frame));
    const QImage shot = ShootScreen(frame, QStringLiteral(HALVERN_SCREENSHOT_DIR), QStringLiteral("alarm_config_page"));
    QVERIFY(HasContent(shot));
    QVERIFY(ShotShowsWidget(shot, frame, table->viewport()));
    QCOMPARE(FirstBlankButton(editor), QString());
}

HALVERN_TEST_MAIN(TstAlarmLinkageScreen)
#include "tst_alarm_linkage_screen.moc"
} // namespace tst_alarm_linkage_screen
