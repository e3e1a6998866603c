// The map canvas on a real X server with the shipped style sheet: the demo's "Campus"
// zoomed in once, the overview's rectangle dragged, kept as a PNG.
#include <QDir>
#include <QPushButton>
#include <QScrollBar>
#include <QSlider>
#include <QtTest>

#include "emap_fixture.h"
#include "map_prev_wdt.h"
#include "map_preview_panel.h"
#include "screen_shot.h"
#include "shot_checks.h"
#include "test_main.h"

namespace tst_emap_canvas_screen {

// Zooms the root map of a test site by one click, drags the rectangle of the preview and judges a
// screenshot of the result. The steps build on one another: the picture settles before the zoom,
// the zoom comes before the drag, and the shot comes last so that it shows both. A drag in the
// preview has to arrive at the canvas as a moved horizontal scroll bar.
class TstEmapCanvasScreen : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void campus();
};

// Qt Test runs this before the test functions and skips them when a check in it fails, so no shot
// is taken unstyled or without its directory.
void TstEmapCanvasScreen::initTestCase()
{
    QVERIFY(ApplyShippedStyleSheet());
    QVERIFY(QDir().mkpath(QStringLiteral(HALVERN_SCREENSHOT_DIR)));
}

void TstEmapCanvasScreen::campus()
{
    TestSite site;
    QVERIFY(site.IsValid());
    MapWidget canvas;
    canvas.resize(900, 560);
    canvas.show();
    QVERIFY(QTest::qWaitForWindowExposed(&canvas));
    QVERIFY(canvas.LoadRootMap());
    QVERIFY(SettlePictures());
    const int fitted = canvas.ZoomSlider()->value();
    canvas.findChild<QPushButton*>("MapZoomIn")->click();
    QCOMPARE(canvas.ZoomSlider()->value(), fitted + 40);

    MapPrevWdt* prev = canvas.PreviewPanel()->PrevWdt();
    const QRectF before = prev->Rect();
    // The centre of the rectangle, so that the press lands inside it.
    const QPoint grip = before.center().toPoint();
    QTest::mousePress(prev, Qt::LeftButton, Qt::NoModifier, grip);
    // A move event has no button of its own; the held left button goes into the buttons state,
    // which tells a drag from a hover.
    QMouseEvent drag(QEvent::MouseMove, grip + QPoint(60, 40), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(prev, &drag);
    QTest::mouseRelease(prev, Qt::LeftButton, Qt::NoModifier, grip + QPoint(60, 40));
    QVERIFY(prev->Rect().x() > before.x());
    QVERIFY(canvas.horizontalScrollBar()->value() > canvas.horizontalScrollBar()->minimum());
    QVERIFY(WaitPainted(&canvas));

    const QImage shot = ShootScreen(&canvas, QStringLiteral(HALVERN_SCREENSHOT_DIR), QStringLiteral("emap_canvas"));
    QVERIFY(!shot.isNull());
    QVERIFY(HasContent(shot));
    for (const char* name : {"MapReset", "MapZoomIn", "MapZoomOut", "btnEmapPre"})
        QVERIFY2(canvas.findChild<QPushButton*>(name)->isVisible(), name);
    QCOMPARE(FirstBlankButton(&canvas), QString());
    // The map picture fills the view, and the preview shows it in small.
    QVERIFY(ShotColours(shot, &canvas, QRect(canvas.viewport()->mapToGlobal(QPoint(0, 0)), QSize(120, 120))) > 20);
    QVERIFY(ShotShowsWidget(shot, &canvas, prev));
}

HALVERN_TEST_MAIN(TstEmapCanvasScreen)
#include "tst_emap_canvas_screen.moc"
} // namespace tst_emap_canvas_screen
