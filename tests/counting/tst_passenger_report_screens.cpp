// The report tab on a real X server with the shipped style sheet: today's hourly counts
// of the recorder's counting channel as a bar chart with a hover note, and the progress
// layer over the tab during a search; the pictures are kept with the others.
#include <QApplication>
#include <QDir>
#include <QMouseEvent>
#include <QStyleFactory>
#include <QtTest>

#include "report_fixture.h"
#include "screen_shot.h"
#include "video_types.h"
#include "zone_scope.h"

using namespace report_test;

class TstPassengerReportScreens : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void barChartWithNote();
    void progressLayer();
};

void TstPassengerReportScreens::initTestCase()
{
    RegisterVideoTypes();
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QVERIFY(ApplyShippedStyleSheet());
    QVERIFY(QDir().mkpath(QStringLiteral(HALVERN_SCREENSHOT_DIR)));
}

void TstPassengerReportScreens::barChartWithNote()
{
    ZoneScope zone("UTC0");
    Site site(LocalSecs(QDate(2026, 6, 10), QTime(18, 30)));
    QVERIFY(site.Ready());
    ReportTab t;
    t.host.resize(1366, 768);
    t.host.move(20, 20);
    t.host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&t.host));
    PanelFixture::View(t.Tree())->expandAll();
    t.Tick(kNvrCounter);
    t.tab->OnBtnTodayClicked();
    t.FinishSearch();
    t.ui()->btn_Bargraph->click();
    CustomPlotEx* chart = t.ui()->oFormgraph;
    QTest::qWait(200);
    const QPoint at = QPointF(chart->xAxis->coordToPixel(10.0), chart->yAxis->coordToPixel(1.0)).toPoint();
    QMouseEvent move(QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(chart, &move);
    QTest::qWait(300);
    QVERIFY(HasContent(
        ShootScreen(&t.host, QStringLiteral(HALVERN_SCREENSHOT_DIR), QStringLiteral("counting_report_bars"))));
}

void TstPassengerReportScreens::progressLayer()
{
    ZoneScope zone("UTC0");
    Site site(LocalSecs(QDate(2026, 6, 10), QTime(18, 30)));
    QVERIFY(site.Ready());
    ReportTab t;
    t.host.resize(1366, 768);
    t.host.move(20, 20);
    t.host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&t.host));
    t.Tick(kNvrCounter);
    t.tab->OnBtnLastThirtyClicked();
    t.tab->OnGetSearchProgress();
    QVERIFY(t.tab->Progress()->isVisible());
    QTest::qWait(300);
    QVERIFY(HasContent(
        ShootScreen(&t.host, QStringLiteral(HALVERN_SCREENSHOT_DIR), QStringLiteral("counting_report_progress"))));
}

QTEST_MAIN(TstPassengerReportScreens)
#include "tst_passenger_report_screens.moc"
