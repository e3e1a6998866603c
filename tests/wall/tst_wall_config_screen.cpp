// The wall configuration dialog editing the demo card wall and the output format dialog
// filled for a demo output, under a real X server with the shipped style sheet. Kept as
// PNGs for people to look at.
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QStyleFactory>
#include <QtTest>

#include "decoder_chnconfig.h"
#include "screen_shot.h"
#include "sim_control.h"
#include "test_site.h"
#include "wall_cfg_pane.h"
#include "wall_config_dlg.h"
#include "wall_wnd.h"

namespace {

const WALL_ID kCardWall = 3;

QImage ShootDialog(QWidget* widget, const QString& name)
{
    widget->show();
    // A window that does not appear in time gives a null image, which the callers' HasContent
    // check is there to catch.
    if (!QTest::qWaitForWindowExposed(widget, kServiceWaitMs))
        return QImage();
    // An exposed window may not have finished painting, so this leaves time for the contents to be
    // drawn before the shot.
    QTest::qWait(200);
    return ShootScreen(widget, QStringLiteral(HALVERN_SCREENSHOT_DIR), name);
}

} // namespace

class TstWallConfigScreen : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void configDialog();
    void outputDialog();

private:
    // Created in init and deleted in cleanup, so each dialog is filled from a fresh, logged-in
    // site.
    TestSite* m_site = nullptr;
};

void TstWallConfigScreen::initTestCase()
{
    // Fusion is built into Qt, so the pictures do not depend on the desktop's own theme.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QVERIFY(ApplyShippedStyleSheet());
    QVERIFY(QDir(QStringLiteral(HALVERN_SCREENSHOT_DIR)).mkpath(QStringLiteral(".")));
}

void TstWallConfigScreen::init()
{
    m_site = new TestSite;
    QVERIFY(m_site->IsValid());
    QCOMPARE(m_site->Login(), 0);
}

void TstWallConfigScreen::cleanup()
{
    delete m_site;
    m_site = nullptr;
}

void TstWallConfigScreen::configDialog()
{
    WallConfigDlg dlg(VIDEO_WALL_CARD, 0, kCardWall);
    auto* grid = dlg.findChild<WallWnd*>();
    QCOMPARE(grid->Cell(0, 0)->m_nColSpan, 2);
    const QImage shot = ShootDialog(&dlg, QStringLiteral("wall_config_dialog"));
    QVERIFY(HasContent(shot));
    // The spliced cell must be about as wide as two single ones, with 10 pixels of slack: for
    // single cells of 200 it has to exceed 390.
    QVERIFY(grid->Cell(0, 0)->width() > 2 * grid->Cell(1, 0)->width() - 10);
}

void TstWallConfigScreen::outputDialog()
{
    DecoderChnConfig dlg;
    // Output 1 of device 20, whose current format, 20, must come up selected.
    dlg.SetChannel(MakeChnId(20, 1), 20);
    QCOMPARE(dlg.findChild<QComboBox*>()->currentData().toInt(), 20);
    QVERIFY(HasContent(ShootDialog(&dlg, QStringLiteral("wall_output_format_dialog"))));
}

QTEST_MAIN(TstWallConfigScreen)
#include "tst_wall_config_screen.moc"
