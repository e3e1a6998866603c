// The splice dialog on the demo card wall under a real X server with the shipped style
// sheet: window 1 shown as one spliced screen over screens 1 and 2, the others bound;
// a fresh bind and splice bar with its four buttons; the wall configuration dialog editing
// the demo card wall and the output format dialog filled for a demo output. Kept as PNGs
// for people to look at.
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QPushButton>
#include <QStyleFactory>
#include <QtTest>

#include "control/sim_control.h"
#include "decoder_chnconfig.h"
#include "screen_shot.h"
#include "shot_checks.h"
#include "test_main.h"
#include "test_site.h"
#include "wall_cfg_pane.h"
#include "wall_config_dlg.h"
#include "wall_layout.h"
#include "wall_split_dlg.h"
#include "wall_wnd.h"

namespace tst_wall_binding_screen {

namespace {

const WALL_ID kCardWall = 3;

QImage Shoot(QWidget* widget, const QString& name)
{
    widget->show();
    if (!WaitPainted(widget))
        return QImage();
    return ShootScreen(widget, QStringLiteral(HALVERN_SCREENSHOT_DIR), name);
}

} // namespace

class TstWallBindingScreen : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void spliceDialog();
    void bar();
    void configDialog();
    void outputDialog();
};

void TstWallBindingScreen::initTestCase()
{
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QVERIFY(ApplyShippedStyleSheet());
    QVERIFY(QDir(QStringLiteral(HALVERN_SCREENSHOT_DIR)).mkpath(QStringLiteral(".")));
}

void TstWallBindingScreen::spliceDialog()
{
    TestSite site;
    QVERIFY(site.IsValid());
    QCOMPARE(site.Login(), 0);
    CVideoWallScene scene;
    QCOMPARE(CServiceManager::GetInstance()->VideoWallGetCurScene(kCardWall, 2, scene), 0);
    WallSplitDlg dlg(scene, 1);
    auto* grid = dlg.findChild<WallWnd*>();
    QCOMPARE(grid->Cell(0, 0)->m_nColSpan, 2);
    // Screen 4 selected: Splice shows, disabled.
    QTest::mouseClick(grid->Cell(1, 1), Qt::LeftButton);
    const QImage shot = Shoot(&dlg, QStringLiteral("wall_splice_screens"));
    QVERIFY(HasContent(shot));
    QCOMPARE(MissingText(shot, &dlg, {"Splice Screens", "OK", "Cancel"}), QString());
    QCOMPARE(FirstBlankButton(&dlg), QString());
    QVERIFY(grid->Cell(0, 0)->width() > 2 * grid->Cell(1, 0)->width() - 10);
}

void TstWallBindingScreen::bar()
{
    WallLayout bar;
    bar.resize(300, 40);
    const QImage shot = Shoot(&bar, QStringLiteral("wall_bind_splice_bar"));
    QVERIFY(!shot.isNull());
    // Each button shows its picture: light strokes on the dark bar.
    const qreal scale = qreal(shot.width()) / bar.width();
    for (const char* name : {"Unbind", "BindAll", "splice", "unsplice"}) {
        const auto* btn = bar.findChild<QPushButton*>(QLatin1String(name));
        const QImage icon = shot.copy(QRect(btn->mapTo(&bar, QPoint(0, 0)) * scale, btn->size() * scale));
        int light = 0;
        for (int y = 0; y < icon.height(); ++y)
            for (int x = 0; x < icon.width(); ++x)
                light += qGray(icon.pixel(x, y)) > 110 ? 1 : 0;
        QVERIFY2(light > 20, name);
    }
}

void TstWallBindingScreen::configDialog()
{
    TestSite site;
    QVERIFY(site.IsValid());
    QCOMPARE(site.Login(), 0);
    WallConfigDlg dlg(VIDEO_WALL_CARD, 0, kCardWall);
    auto* grid = dlg.findChild<WallWnd*>();
    QCOMPARE(grid->Cell(0, 0)->m_nColSpan, 2);
    const QImage shot = Shoot(&dlg, QStringLiteral("wall_config_dialog"));
    QVERIFY(HasContent(shot));
    QCOMPARE(MissingText(shot, &dlg, {"Auto-Bind Channel", "OK"}), QString());
    QCOMPARE(FirstBlankButton(&dlg), QString());
    QVERIFY(grid->Cell(0, 0)->width() > 2 * grid->Cell(1, 0)->width() - 10);
}

void TstWallBindingScreen::outputDialog()
{
    TestSite site;
    QVERIFY(site.IsValid());
    QCOMPARE(site.Login(), 0);
    DecoderChnConfig dlg;
    dlg.SetChannel(MakeChnId(20, 1), 20);
    QCOMPARE(dlg.findChild<QComboBox*>()->currentData().toInt(), 20);
    const QImage shot = Shoot(&dlg, QStringLiteral("wall_output_format_dialog"));
    QVERIFY(HasContent(shot));
    QVERIFY(ShotShowsWidget(shot, &dlg, dlg.findChild<QComboBox*>()));
    QCOMPARE(FirstBlankButton(&dlg), QString());
}

HALVERN_TEST_MAIN(TstWallBindingScreen)
#include "tst_wall_binding_screen.moc"
} // namespace tst_wall_binding_screen
