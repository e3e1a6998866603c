// The report chart on a real X server with the shipped style sheet: both series as
// bars with the note over a hovered bar, and the entered series as a line with its
// marker; the pictures are kept with the others.
#include <QApplication>
#include <QDir>
#include <QStyleFactory>
#include <QtTest>
#include <memory>

#include "chart_host.h"
#include "screen_shot.h"
#include "shot_checks.h"
#include "test_main.h"
#include "zone_scope.h"

namespace tst_report_chart_screens {

using namespace chart_test;

namespace {

// Feeds one fixed day of two 14-value series to the report chart, moves the pointer over it and
// takes a picture with the note showing, once as bars and once as a line. Each test builds its own
// chart host and follows the same order: load, choose the mode, draw, hover, wait for the paint,
// shoot. The zone is shared by both tests and set before either runs.
CTrafficStatisticsData Day()
{
    return Result(
        {3, 0, 12, 25, 41, 38, 30, 22, 17, 26, 33, 19, 8, 2}, {1, 4, 9, 18, 30, 44, 35, 28, 20, 15, 29, 24, 11, 5});
}

} // namespace

class TstReportChartScreens : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void barsWithNote();
    void lineWithMarker();

private:
    std::unique_ptr<ZoneScope> m_zone;
};

void TstReportChartScreens::initTestCase()
{
    // No cleanup slot resets this, so the zone stays pinned for both tests and is put back when
    // the test object is destroyed.
    m_zone.reset(new ZoneScope("UTC"));
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QVERIFY(ApplyShippedStyleSheet());
    QVERIFY(QDir().mkpath(QStringLiteral(HALVERN_SCREENSHOT_DIR)));
}

void TstReportChartScreens::barsWithNote()
{
    ChartHost host(900, 420);
    host.chart.move(20, 20);
    host.Load(Day(), TRAFFIC_BY_HOUR, 1781078400, false);
    host.chart.SetCurveMode(false);
    host.chart.UpdateGridVisible();
    host.chart.DrawChart(true, true, false, Day());
    // The pointer is just right of position 6, where the series hold 30 and 35; with both drawn,
    // the note needs one line for each.
    host.Move(host.At(6.1, 30));
    QVERIFY(host.Note()->isVisible());
    QCOMPARE(host.NoteLines().size(), 2);
    QVERIFY(WaitPainted(&host.chart));
    const QImage shot
        = ShootScreen(&host.chart, QStringLiteral(HALVERN_SCREENSHOT_DIR), QStringLiteral("counting_chart_bars"));
    QVERIFY(HasContent(shot));
    QVERIFY(ShotShowsWidget(shot, &host.chart, host.Note()));
}

void TstReportChartScreens::lineWithMarker()
{
    ChartHost host(900, 420);
    host.chart.move(20, 20);
    host.Load(Day(), TRAFFIC_BY_HOUR, 1781078400, true);
    host.chart.SetShowLeft(false);
    host.chart.DrawChart(true, false, true, Day());
    // Position 13 is the last of 0 to 13. The first series is only 2 there, so the pointer at
    // height 30 is far above the line and the note must still appear.
    host.Move(host.At(13, 30));
    QVERIFY(host.Note()->isVisible());
    QCOMPARE(host.chart.graph(2)->data()->size(), 2);
    QVERIFY(WaitPainted(&host.chart));
    const QImage shot
        = ShootScreen(&host.chart, QStringLiteral(HALVERN_SCREENSHOT_DIR), QStringLiteral("counting_chart_line"));
    QVERIFY(HasContent(shot));
    QVERIFY(ShotShowsWidget(shot, &host.chart, host.Note()));
}

HALVERN_TEST_MAIN(TstReportChartScreens)
#include "tst_report_chart_screens.moc"
} // namespace tst_report_chart_screens
