// The wall overlays on a real X server with the shipped style sheet: split lines of two
// layouts, a status bar with its three indicators and the area outline over a dark
// canvas, kept as a PNG for people to look at.
#include <QDir>
#include <QLabel>
#include <QtTest>

#include "screen_shot.h"
#include "shot_checks.h"
#include "test_main.h"
#include "wall_custom_screen.h"
#include "wall_grid.h"
#include "wall_pane_status.h"

namespace tst_wall_overlays_screen {

class TstWallOverlaysScreen : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void overlays();
};

void TstWallOverlaysScreen::initTestCase()
{
    QVERIFY(ApplyShippedStyleSheet());
    QVERIFY(QDir().mkpath(QStringLiteral(HALVERN_SCREENSHOT_DIR)));
}

void TstWallOverlaysScreen::overlays()
{
    QWidget canvas;
    canvas.setObjectName("canvas");
    canvas.setStyleSheet("QWidget#canvas{background: #1b2738;}");
    canvas.resize(520, 250);
    WallGrid* grids[2];
    const int layouts[2] = {11, 4};
    for (int i = 0; i < 2; ++i) {
        grids[i] = new WallGrid(&canvas);
        grids[i]->setStyleSheet("WallGrid{border: 1px solid #5e6a7a; background: #c8c8c8;}");
        grids[i]->setGeometry(10 + i * 170, 10, 160, 120);
        grids[i]->SetLayoutType(layouts[i]);
        grids[i]->SetDrawing(true);
    }
    auto* bar = new WallPaneStatus(grids[1]);
    bar->findChild<QLabel*>("labelStatus")->setStyleSheet("border-image: url(:/pic/video/chrome/instant_mark.png);");
    QCOMPARE(bar->SetButtons(true, true, true), 3);
    bar->move(grids[1]->width() - bar->width() - 1, 1);
    auto* outline = new WallCustomScreen(&canvas);
    outline->setGeometry(360, 20, 140, 200);
    canvas.show();
    outline->show();
    outline->BringToFront();
    QVERIFY(WaitPainted(&canvas));

    const QImage shot = ShootScreen(&canvas, QStringLiteral(HALVERN_SCREENSHOT_DIR), QStringLiteral("wall_overlays"));
    QVERIFY(!shot.isNull());
    const qreal scale = qreal(shot.width()) / canvas.width();
    auto at = [&](QPoint p) { return shot.pixelColor(p * scale); };
    // The outline's corners are white, its inside shows the canvas through.
    QCOMPARE(at(QPoint(360, 20)), QColor(Qt::white));
    QCOMPARE(at(QPoint(499, 219)), QColor(Qt::white));
    QCOMPARE(at(QPoint(430, 120)), QColor("#1b2738"));
    // The close button is drawn at the bar's right end.
    const QPoint close = bar->mapTo(&canvas, QPoint(bar->width() - 8, 8));
    QVERIFY(at(close) != QColor("#c8c8c8"));
}

HALVERN_TEST_MAIN(TstWallOverlaysScreen)
#include "tst_wall_overlays_screen.moc"
} // namespace tst_wall_overlays_screen
