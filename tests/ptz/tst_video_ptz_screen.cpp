// The PTZ panel over a playing PTZ pane on an X screen: the head it steers turns on
// the picture and comes back with a preset; the patrol view's picture is kept.
#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QStyleFactory>
#include <QtTest>

#include "control/sim_control.h"
#include "ptz_preset_combo_box.h"
#include "screen_shot.h"
#include "test_main.h"
#include "tst_video_manager_fixture.h"
#include "video_ptz.h"

namespace tst_video_ptz_screen {

using namespace grid_test;

namespace {
// Mean column of the head's cross drawn over the picture (-1 when none is drawn).
double CrossColumn(QWidget* pane)
{
    const QImage image = pane->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRgb cross = qRgb(255, 200, 0);
    double sum = 0;
    int n = 0;
    for (int y = 0; y < image.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (line[x] == cross) {
                sum += x;
                ++n;
            }
    }
    return n ? sum / n / image.width() : -1;
}
}  // namespace

class TstVideoPtzScreen : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void headTurnsOnThePicture();
};

void TstVideoPtzScreen::initTestCase()
{
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QVERIFY(ApplyShippedStyleSheet());
    VideoPtz::InstallGridPanel();
    UseSmallMediaClips();
}

void TstVideoPtzScreen::headTurnsOnThePicture()
{
    TestSite site;
    QCOMPARE(site.Login(), 0);
    Grid g;
    g.host.move(40, 40);
    g.host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&g.host));
    QVERIFY(PlayAndWait(g.Pane(0), kPtzCamera));
    g.grid->SetSelPane(0);
    g.grid->OnShowPtz(0);
    auto* ptz = qobject_cast<VideoPtz*>(g.grid->GetPtzPanel());
    QVERIFY(ptz);
    QTRY_VERIFY_WITH_TIMEOUT(ptz->isVisible(), kServiceWaitMs);
    QCOMPARE(ptz->GetChnId(), kPtzCamera);

    // Start from preset 1, an eighth of the way round.
    auto* presets = ptz->findChild<PresetComboBoxInPtz*>();
    presets->showPopup();
    presets->hidePopup();
    presets->setCurrentIndex(0);
    ptz->findChild<QPushButton*>(QStringLiteral("GotoPreset"))->click();
    QTRY_VERIFY_WITH_TIMEOUT(qAbs(CrossColumn(g.Pane(0)) - 0.125) < 0.03, kServiceWaitMs);

    // Holding "East" turns the head; the stop button stops it.
    auto* east = ptz->findChild<QPushButton*>(QStringLiteral("East"));
    QTest::mousePress(east, Qt::LeftButton, {}, east->rect().center());
    QTRY_VERIFY_WITH_TIMEOUT(CrossColumn(g.Pane(0)) > 0.3, kServiceWaitMs);
    ptz->findChild<QPushButton*>(QStringLiteral("PtzStop"))->click();
    QTest::mouseRelease(east, Qt::LeftButton, {}, east->rect().center());
    QVERIFY(!SimControl::PtzHeadOf(kPtzCamera).moving);
    const double stopped = SimControl::PtzHeadOf(kPtzCamera).pan / 360.0;
    QTRY_VERIFY_WITH_TIMEOUT(qAbs(CrossColumn(g.Pane(0)) - stopped) < 0.03, kServiceWaitMs);
    QVERIFY(HasContent(ShootScreen(g.Pane(0), HALVERN_SCREENSHOT_DIR, QStringLiteral("ptz_head_turned"))));

    // The preset brings it back (a refresh of the panel may have cleared the choice).
    presets->setCurrentIndex(0);
    ptz->findChild<QPushButton*>(QStringLiteral("GotoPreset"))->click();
    QTRY_VERIFY_WITH_TIMEOUT(qAbs(CrossColumn(g.Pane(0)) - 0.125) < 0.03, kServiceWaitMs);

    ptz->findChild<QPushButton*>(QStringLiteral("btnPatrol"))->click();
    QCOMPARE(ptz->GetView(), 1);
    QVERIFY(HasContent(ShootScreen(ptz, HALVERN_SCREENSHOT_DIR, QStringLiteral("ptz_panel_patrol"))));
    SimControl::FlushEvents();
}

HALVERN_TEST_MAIN(TstVideoPtzScreen)
#include "tst_video_ptz_screen.moc"
} // namespace tst_video_ptz_screen
