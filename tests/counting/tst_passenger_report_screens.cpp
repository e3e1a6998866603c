// The report tab on a real X server with the shipped style sheet: today's hourly counts
// of the recorder's counting channel as a bar chart with a hover note, and the progress
// layer over the tab during a search; the pictures are kept with the others.
#include <QApplication>
#include <QDir>
#include <QMouseEvent>
#include <QStyleFactory>
#include <QtTest>

#include "infornote.h"
#include "report_fixture.h"
#include "screen_shot.h"
#include "shot_checks.h"
#include "test_main.h"
#include "video_types.h"
#include "zone_scope.h"

namespace tst_passenger_report_screens {

using namespace report_test;

class TstPassengerReportScreens : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void barChartWithNote();
    void progressLayer();

private:
    std::unique_ptr<ZoneScope> m_zone;
    std::unique_ptr<Site> m_site;
    std::unique_ptr<ReportTab> m_tab;
};

void TstPassengerReportScreens::initTestCase()
{
    RegisterVideoTypes();
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QVERIFY(ApplyShippedStyleSheet());
    QVERIFY(QDir().mkpath(QStringLiteral(HALVERN_SCREENSHOT_DIR)));
}

// The tab on screen over a fresh site, recorder's counting channel ticked.
void TstPassengerReportScreens::init()
{
    m_zone.reset(new ZoneScope("UTC0"));
    m_site.reset(new Site(LocalSecs(QDate(2026, 6, 10), QTime(18, 30))));
    QVERIFY(m_site->Ready());
    m_tab.reset(new ReportTab);
    ReportTab& t = *m_tab;
    t.host.resize(1600, 900);
    t.host.move(20, 20);
    t.host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&t.host));
    t.ui()->osplitter->setSizes({300, 1300});
    PanelFixture::View(t.Tree())->expandAll();
    t.Tick(kNvrCounter);
}

void TstPassengerReportScreens::cleanup()
{
    m_tab.reset();
    m_site.reset();
    m_zone.reset();
}

void TstPassengerReportScreens::barChartWithNote()
{
    ReportTab& t = *m_tab;
    t.tab->OnBtnTodayClicked();
    t.FinishSearch();
    t.ui()->btn_Bargraph->click();
    CustomPlotEx* chart = t.ui()->oFormgraph;
    QVERIFY(WaitPainted(chart));
    const QPoint at = QPointF(chart->xAxis->coordToPixel(10.0), chart->yAxis->coordToPixel(1.0)).toPoint();
    QMouseEvent move(QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(chart, &move);
    QVERIFY(chart->findChild<CInfornote*>()->isVisible());
    QVERIFY(WaitPainted(&t.host));
    const QImage shot
        = ShootScreen(&t.host, QStringLiteral(HALVERN_SCREENSHOT_DIR), QStringLiteral("counting_report_bars"));
    QVERIFY(HasContent(shot));
    QVERIFY(ShotShowsWidget(shot, &t.host, chart->findChild<CInfornote*>()));
    QCOMPARE(FirstBlankButton(&t.host), QString());
}

void TstPassengerReportScreens::progressLayer()
{
    ReportTab& t = *m_tab;
    t.tab->OnBtnLastThirtyClicked();
    t.tab->OnGetSearchProgress();
    QVERIFY(t.tab->Progress()->isVisible());
    QVERIFY(WaitPainted(&t.host));
    const QImage shot
        = ShootScreen(&t.host, QStringLiteral(HALVERN_SCREENSHOT_DIR), QStringLiteral("counting_report_progress"));
    QVERIFY(HasContent(shot));
    QCOMPARE(MissingText(shot, &t.host, {"Progress", "Stop"}), QString());
}

HALVERN_TEST_MAIN(TstPassengerReportScreens)
#include "tst_passenger_report_screens.moc"
} // namespace tst_passenger_report_screens
