// The report chart read through QCustomPlot's own data: axes, ticks and labels for a
// result, scrolling, point times in several zones, line and bar drawing, the hover
// note and marker.
#include <QSignalSpy>
#include <QtTest>
#include <memory>

#include "chart_host.h"
#include "test_main.h"
#include "zone_scope.h"
#include "test_site.h"

namespace tst_custom_plot_ex {

using namespace chart_test;

namespace {

// Feeds known counts to the report chart through ChartHost and reads the outcome back from
// QCustomPlot's axes, tick vectors, pens, brushes and data. Units are numbered from 1, and unit n
// is drawn around x = n. Series are reached by index: bars 0 and 1 and graphs 0 and 1 are entered
// and left, bars 2 and 3 are the halo and highlight of a hovered bar, and graph 2 is the hover
// marker. Stored show flags and the arguments of DrawChart are separate inputs, so cases set both.
// Hover cases load a result first, then send mouse events and read the note.
const QColor kEntered(0x7e, 0xc0, 0x36);
const QColor kLeft(0xff, 0xb9, 0x4b);
const QColor kTick(0x93, 0x9f, 0xb1);
// Switching mode or leaving out a series does not remove its plottable; it is painted in this
// fully transparent colour, so cases compare pens and brushes to tell that nothing shows.
const QColor kClear(0, 0, 0, 0);

unsigned int LocalSecs(const QString& local)
{
    // The text is read in the local zone in force at the call, so a case with its own ZoneScope
    // has to create it first.
    return unsigned(QDateTime::fromString(local, QStringLiteral("yyyy-MM-dd HH:mm")).toSecsSinceEpoch());
}

// "position=label" of every tick in view, as the last replot laid them out.
QStringList TickLabels(QCPAxis* axis)
{
    QStringList ticks;
    // value(i) gives an empty string where there is no label for a tick, so an unlabelled tick 7
    // reads "7=" rather than failing.
    for (int i = 0; i < axis->tickVector().size(); ++i)
        ticks << QString("%1=%2").arg(axis->tickVector().at(i)).arg(axis->tickVectorLabels().value(i));
    return ticks;
}

// Ticks first..last, labelled by day from 1 March 2026 on the points given, else empty.
QStringList DayTicks(int first, int last, int firstPoint, int lastPoint)
{
    // Point t is 1 March plus t - 1 days. DayTicks(1, 7, 1, 5) gives "1=03/01" to "5=03/05", then
    // "6=" and "7=" without a label.
    QStringList ticks;
    for (int t = first; t <= last; ++t)
        ticks << QString("%1=%2").arg(t).arg(
            t >= firstPoint && t <= lastPoint ? QDate(2026, 3, 1).addDays(t - 1).toString("MM/dd") : "");
    return ticks;
}

// Serves graphs and bars alike, since the elements of both containers have a key and a value. The
// containers are sorted by key, so the points come out from left to right.
template <class Data> QList<QPointF> Points(const QSharedPointer<Data>& data)
{
    QList<QPointF> points;
    for (auto it = data->constBegin(); it != data->constEnd(); ++it)
        points << QPointF(it->key, it->value);
    return points;
}

QList<double> Keys(const QList<QPointF>& points)
{
    QList<double> keys;
    for (const QPointF& p : points)
        keys << p.x();
    return keys;
}

} // namespace

class TstCustomPlotEx : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void construction();
    void xAxis_data();
    void xAxis();
    void yAxis_data();
    void yAxis();
    void scrolling_data();
    void scrolling();
    void pointTimes_data();
    void pointTimes();
    void dayPointsAcrossClockChanges_data();
    void dayPointsAcrossClockChanges();
    void noUnitsDrawsNothing();
    void lineMode_data();
    void lineMode();
    void barMode_data();
    void barMode();
    void gridAndVisibility();
    void hoverIgnored_data();
    void hoverIgnored();
    void lineTip_data();
    void lineTip();
    void barTip_data();
    void barTip();
    void notePushedInside_data();
    void notePushedInside();
    void leavingAndSwitchingMode();

private:
    std::unique_ptr<ZoneScope> m_zone;
};

void TstCustomPlotEx::init()
{
    m_zone.reset(new ZoneScope("UTC"));
}

void TstCustomPlotEx::construction()
{
    CustomPlotEx chart;
    QCOMPARE(chart.plottableCount(), 7);
    QCOMPARE(chart.graphCount(), 3);
    // The four bars must be added before the graphs: plottables are numbered in order of creation,
    // and the other cases rely on plottable(0) to plottable(3) being bars.
    for (int i = 0; i < 4; ++i)
        QVERIFY(qobject_cast<QCPBars*>(chart.plottable(i)));
    for (int i = 0; i < 3; ++i)
        QCOMPARE(chart.plottable(4 + i), static_cast<QCPAbstractPlottable*>(chart.graph(i)));
    // Both axes stay hidden until a result has been loaded.
    QVERIFY(!chart.xAxis->visible());
    QVERIFY(!chart.yAxis->visible());
    QCOMPARE(chart.axisRect(0)->backgroundBrush().color(), QColor(0x34, 0x42, 0x57));
    // QCustomPlot's own dragging and zooming are off, so the ranges change only when the chart's
    // code sets them.
    QCOMPARE(int(chart.interactions()), 0);
    CInfornote* note = chart.findChild<CInfornote*>();
    QVERIFY(note);
    QVERIFY(note->isHidden());
    QCOMPARE(note->objectName(), QString("InfoBody"));
    // The note lies over the plot. If it took mouse events, a pointer moving onto it would no
    // longer drive the hover.
    QVERIFY(note->testAttribute(Qt::WA_TransparentForMouseEvents));
    QCOMPARE(note->size(), QSize(94, 52));
    QCOMPARE(note->findChildren<QLabel*>().size(), 3);
    for (QLabel* label : note->findChildren<QLabel*>())
        QCOMPARE(label->objectName(), QString("Infolabel"));
}

// x range, which ticks carry which label, rotation; the look of both axes.
void TstCustomPlotEx::xAxis_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<double>("upper");
    QTest::addColumn<int>("lastTick");
    QTest::addColumn<double>("rotation");
    // The upper end is the number of units in view plus 0.6, with at least 7 and at most 30 in
    // view: 5 units give 7.6, 8 give 8.6 and 45 give 30.6.
    QTest::newRow("5 units") << 5 << 7.6 << 7 << 0.0;
    QTest::newRow("7 units") << 7 << 7.6 << 7 << 0.0;
    QTest::newRow("8 units") << 8 << 8.6 << 8 << 0.0;
    QTest::newRow("20 units") << 20 << 20.6 << 20 << 0.0;
    // The rows for 20 and 21 units mark the point where labels turn: up to 20 they stay level,
    // from 21 on they are rotated by 60 degrees.
    QTest::newRow("21 units") << 21 << 21.6 << 21 << 60.0;
    QTest::newRow("45 units") << 45 << 30.6 << 30 << 60.0;
}

void TstCustomPlotEx::xAxis()
{
    QFETCH(int, count);
    QFETCH(double, upper);
    QFETCH(int, lastTick);
    QFETCH(double, rotation);
    ChartHost host;
    host.Load(Rising(count), TRAFFIC_BY_DAY, LocalSecs("2026-03-01 00:00"));
    QCPAxis* x = host.chart.xAxis;
    QVERIFY(x->visible());
    QCOMPARE(x->range().lower, 0.5);
    QCOMPARE(x->range().upper, upper);
    // With 5 units the axis still has ticks 6 and 7, but their labels are empty because no point
    // lies there. With 45 units only the first 30 are in view.
    QCOMPARE(TickLabels(x), DayTicks(1, lastTick, 1, count));
    QCOMPARE(x->tickLabelRotation(), rotation);
    QVERIFY(!x->subTicks());
    for (QCPAxis* axis : {host.chart.xAxis, host.chart.yAxis}) {
        QCOMPARE(axis->tickLabelColor(), kTick);
        QCOMPARE(axis->basePen(), QPen(kTick));
        QCOMPARE(axis->tickPen(), QPen(kTick));
        QCOMPARE(axis->tickLengthIn(), 0);
        QCOMPARE(axis->tickLengthOut(), 5);
    }
    QCOMPARE(host.chart.yAxis->label(), QString("People"));
    QCOMPARE(host.chart.yAxis->labelColor(), QColor(Qt::white));
}

// The y top over the largest count, and the tick step chosen for it, rounded and kept.
void TstCustomPlotEx::yAxis_data()
{
    QTest::addColumn<QVector<unsigned int>>("entered");
    QTest::addColumn<QVector<unsigned int>>("left");
    QTest::addColumn<double>("top");
    QTest::addColumn<double>("step");
    using V = QVector<unsigned int>;
    // The top is 1.2 times the largest count, rounded down and never below 10: 7 gives 8.4 and so
    // 10, 11 gives 13.2 and so 13, 25 gives 30.
    QTest::newRow("no people") << V{0, 0} << V{0, 0} << 10.0 << 2.0;
    QTest::newRow("largest 7") << V{7, 1} << V{3, 2} << 10.0 << 2.0;
    QTest::newRow("largest 9") << V{0} << V{9} << 10.0 << 2.0;
    // The steps match a fifth of the range, moved to the nearest of 1, 2, 2.5, 5 or 10 times a
    // power of ten and then rounded to a whole number. Here 12 / 5 = 2.4 goes to 2.5 and then to
    // 3; for a top of 120, 24 goes to 25.
    QTest::newRow("12 by 2.5 rounds to 3") << V{10} << V{4} << 12.0 << 3.0;
    QTest::newRow("floor of 13.2") << V{11} << V{0} << 13.0 << 3.0;
    QTest::newRow("largest 25") << V{1, 25} << V{24, 0} << 30.0 << 5.0;
    QTest::newRow("largest 100") << V{100} << V{99} << 120.0 << 25.0;
}

void TstCustomPlotEx::yAxis()
{
    QFETCH(QVector<unsigned int>, entered);
    QFETCH(QVector<unsigned int>, left);
    QFETCH(double, top);
    QFETCH(double, step);
    ChartHost host;
    host.Load(Result(entered, left), TRAFFIC_BY_HOUR, LocalSecs("2026-03-01 00:00"));
    QCPAxis* y = host.chart.yAxis;
    QCOMPARE(y->range().lower, 0.0);
    QCOMPARE(y->range().upper, top);
    // The cast yields null for any other kind of ticker, and the check below then stops the case
    // before fixed is used.
    auto fixed = y->ticker().dynamicCast<QCPAxisTickerFixed>();
    QVERIFY(fixed);
    QCOMPARE(fixed->tickStep(), step);
    // With ssNone the ticker uses the step exactly as set; the other strategies may replace it by
    // a multiple or a power when the range is large.
    QCOMPARE(fixed->scaleStrategy(), QCPAxisTickerFixed::ssNone);
    // The next check reads the first two ticks, so both must exist.
    QVERIFY(y->tickVector().size() >= 2);
    QCOMPARE(y->tickVector().at(1) - y->tickVector().at(0), step);
}

// Scrolling a 45-unit result: labelled points and x range; the y range stays.
void TstCustomPlotEx::scrolling_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<double>("lower");
    QTest::addColumn<double>("upper");
    QTest::addColumn<int>("firstPoint");
    QTest::addColumn<int>("lastPoint");
    // At value v the view runs from point v, or 1 if v is 0, to point v + 30, with 0.5 free before
    // and 0.6 after: 7 shows 7 to 37 over 6.5 to 37.6. The start therefore shows 30 points and
    // later positions 31. The last value is 45 - 30 = 15.
    QTest::newRow("start") << 0 << 0.5 << 30.6 << 1 << 30;
    QTest::newRow("one on") << 1 << 0.5 << 31.6 << 1 << 31;
    QTest::newRow("middle") << 7 << 6.5 << 37.6 << 7 << 37;
    QTest::newRow("end") << 15 << 14.5 << 45.6 << 15 << 45;
}

void TstCustomPlotEx::scrolling()
{
    QFETCH(int, value);
    QFETCH(double, lower);
    QFETCH(double, upper);
    QFETCH(int, firstPoint);
    QFETCH(int, lastPoint);
    ChartHost host;
    host.Load(Rising(45), TRAFFIC_BY_DAY, LocalSecs("2026-03-01 00:00"));
    const QCPRange yRange = host.chart.yAxis->range();
    host.chart.OnXAxisChanged(value);
    QCOMPARE(host.chart.xAxis->range().lower, lower);
    QCOMPARE(host.chart.xAxis->range().upper, upper);
    // Each tick in view carries a label here, since scrolling never leaves the 45 points.
    QCOMPARE(TickLabels(host.chart.xAxis), DayTicks(firstPoint, lastPoint, firstPoint, lastPoint));
    QCOMPARE(host.chart.xAxis->tickLabelRotation(), 60.0);
    // The y range comes from the whole result and is not fitted again to the points in view, so
    // heights stay comparable while scrolling.
    QCOMPARE(host.chart.yAxis->range(), yRange);
}

void TstCustomPlotEx::pointTimes_data()
{
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<QString>("start");
    QTest::addColumn<int>("period");
    QTest::addColumn<int>("point");
    QTest::addColumn<QString>("shortText");
    QTest::addColumn<QString>("longText");
    // Minute and hour points are named by the end of their interval, so point n is the start plus
    // n units: 09:30 and point 1 give 09:31, 23:59 and point 2 give 00:01 on the next day.
    QTest::newRow("minute ends its interval") << QByteArray("UTC") << "2026-06-10 09:30" << 0 << 1 << "09:31"
                                              << "2026/06/10 09:31";
    QTest::newRow("minute past midnight") << QByteArray("UTC") << "2026-06-10 23:59" << 0 << 2 << "00:01"
                                          << "2026/06/11 00:01";
    QTest::newRow("hour ends its interval") << QByteArray("Asia/Shanghai") << "2026-06-10 09:00" << 1 << 1 << "10"
                                            << "2026/06/10 10";
    QTest::newRow("hour past a year end") << QByteArray("Asia/Shanghai") << "2026-12-31 22:00" << 1 << 3 << "01"
                                          << "2027/01/01 01";
    // Day and month points are named by the unit itself, so point n is the start plus n - 1: from
    // 30 December, point 3 is 1 January. Counting as for hours would shift each label by one day.
    QTest::newRow("day is its own date") << QByteArray("America/New_York") << "2026-06-10 00:00" << 2 << 1 << "06/10"
                                         << "2026/06/10";
    QTest::newRow("day past a year end") << QByteArray("America/New_York") << "2026-12-30 00:00" << 2 << 3 << "01/01"
                                         << "2027/01/01";
    QTest::newRow("month is its own month") << QByteArray("UTC") << "2026-06-10 00:00" << 3 << 1 << "2026/06"
                                            << "2026/06";
    QTest::newRow("month past a year end") << QByteArray("UTC") << "2026-11-01 00:00" << 3 << 3 << "2027/01"
                                           << "2027/01";
    // Thirteen months after November 2026 is December 2027, so the month count has to carry into
    // the year.
    QTest::newRow("month a year on") << QByteArray("UTC") << "2026-11-01 00:00" << 3 << 14 << "2027/12"
                                     << "2027/12";
    // A period type outside the four known ones must clear the text, not leave what the caller had
    // in it.
    QTest::newRow("other period") << QByteArray("UTC") << "2026-06-10 00:00" << 4 << 1 << ""
                                  << "";
    QTest::newRow("unset period") << QByteArray("UTC") << "2026-06-10 00:00" << -1 << 1 << ""
                                  << "";
}

void TstCustomPlotEx::pointTimes()
{
    QFETCH(QByteArray, zone);
    QFETCH(QString, start);
    QFETCH(int, period);
    QFETCH(int, point);
    QFETCH(QString, shortText);
    QFETCH(QString, longText);
    // Set before the start is parsed, so that the parsing and the chart's formatting use the same
    // zone.
    ZoneScope scope(zone.constData());
    CustomPlotEx chart;
    // The end is passed as 0, and the texts still come out right: a point's time depends on the
    // start, the period and the point number.
    chart.SetTimeRange(LocalSecs(start), 0);
    // Filled beforehand so that a call which leaves the text untouched is told apart from one
    // which sets it to empty.
    QString text = "stale";
    chart.FormatPointTime(period, point, text, true);
    QCOMPARE(text, shortText);
    chart.FormatPointTime(period, point, text, false);
    QCOMPARE(text, longText);
}

// Day points from local midnight before a clock change, by calendar day.
void TstCustomPlotEx::dayPointsAcrossClockChanges_data()
{
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QStringList>("dates");
    // 29 March has only 23 hours in this zone. Steps of 24 hours would reach 01:00 on the 30th and
    // still name the right dates, so this row guards the other direction of the change.
    QTest::newRow("spring, 23 hours") << QByteArray("Europe/Berlin") << "2026-03-28 00:00"
                                      << QStringList{"2026/03/28", "2026/03/29", "2026/03/30", "2026/03/31"};
    // 25 October has 25 hours here. Steps of 24 hours would put point 3 at 23:00 on the 25th and
    // name that date twice, so days must be added on the calendar.
    QTest::newRow("autumn, 25 hours") << QByteArray("Europe/Berlin") << "2026-10-24 00:00"
                                      << QStringList{"2026/10/24", "2026/10/25", "2026/10/26", "2026/10/27"};
    // At midnight ending 17 February the clocks go back to 23:00, so that day has 25 hours. Point
    // 3, taken as 48 hours after the start, would still fall on the 17th instead of the 18th.
    QTest::newRow("clocks back at midnight") << QByteArray("America/Sao_Paulo") << "2018-02-16 00:00"
                                             << QStringList{"2018/02/16", "2018/02/17", "2018/02/18", "2018/02/19"};
}

void TstCustomPlotEx::dayPointsAcrossClockChanges()
{
    QFETCH(QByteArray, zone);
    QFETCH(QString, start);
    QFETCH(QStringList, dates);
    ZoneScope scope(zone.constData());
    CustomPlotEx chart;
    chart.SetTimeRange(LocalSecs(start), 0);
    QStringList texts;
    QString text;
    for (int n = 1; n <= dates.size(); ++n) {
        chart.FormatPointTime(TRAFFIC_BY_DAY, n, text, false);
        texts << text;
    }
    QCOMPARE(texts, dates);
}

void TstCustomPlotEx::noUnitsDrawsNothing()
{
    ChartHost host;
    host.Load(Rising(3), TRAFFIC_BY_HOUR, 0);
    // Created after the load, so it counts only replots caused by the empty result.
    QSignalSpy replots(&host.chart, &QCustomPlot::afterReplot);
    // Asks for bar mode on purpose. With no units the call must return before it touches anything:
    // the line keeps its three points and its colour, the bars stay empty and nothing is
    // replotted.
    host.chart.DrawChart(true, true, false, CTrafficStatisticsData());
    QCOMPARE(replots.size(), 0);
    QCOMPARE(host.chart.graph(0)->data()->size(), 3);
    QCOMPARE(host.chart.graph(0)->pen().color(), kEntered);
    QCOMPARE(host.Bars(0)->data()->size(), 0);
}

// Line mode: the drawn series get their points, pen and circles; the rest draws nothing.
void TstCustomPlotEx::lineMode_data()
{
    QTest::addColumn<bool>("entered");
    QTest::addColumn<bool>("left");
    QTest::newRow("both") << true << true;
    QTest::newRow("entered") << true << false;
    QTest::newRow("left") << false << true;
}

void TstCustomPlotEx::lineMode()
{
    QFETCH(bool, entered);
    QFETCH(bool, left);
    ChartHost host;
    // Loads in bar mode first, so the switch to lines has coloured bars to clear.
    host.Load(Result({4, 0, 9}, {1, 7, 0}), TRAFFIC_BY_HOUR, 0, false);
    host.chart.SetShowEntered(entered);
    host.chart.SetShowLeft(left);
    host.chart.SetCurveMode(true);
    // Differs from the loaded result in all but one count, so points left over from the load would
    // not pass for new ones.
    CTrafficStatisticsData data = Result({5, 0, 8}, {2, 6, 1});
    host.chart.DrawChart(entered, left, true, data);

    const QList<QList<QPointF>> expected{{{1, 5}, {2, 0}, {3, 8}}, {{1, 2}, {2, 6}, {3, 1}}};
    const QList<bool> drawn{entered, left};
    const QList<QColor> colours{kEntered, kLeft};
    for (int i = 0; i < 2; ++i) {
        QCPGraph* line = host.chart.graph(i);
        if (!drawn.at(i)) {
            // For a series that is not drawn only the pen is checked; whether its old points
            // remain in the graph is left open.
            QCOMPARE(line->pen().color(), kClear);
            continue;
        }
        QCOMPARE(Points(line->data()), expected.at(i));
        QCOMPARE(line->pen(), QPen(colours.at(i), 2));
        QCOMPARE(line->scatterStyle().shape(), QCPScatterStyle::ssCircle);
        QCOMPARE(line->scatterStyle().size(), 4.0);
    }
    QCOMPARE(host.chart.graph(2)->pen().color(), kClear);
    // Covers the halo and highlight as well as the two series, since all four belong to bar mode.
    for (int i = 0; i < 4; ++i)
        QCOMPARE(host.Bars(i)->brush(), QBrush(kClear));
}

// Bar mode: widths and offsets follow the stored flags, the drawn series the arguments;
// every bar is at least five pixels tall.
void TstCustomPlotEx::barMode_data()
{
    QTest::addColumn<bool>("showEntered");
    QTest::addColumn<bool>("showLeft");
    QTest::addColumn<bool>("entered");
    QTest::addColumn<bool>("left");
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("offset");
    // Bars of width 0.3 centred 0.2 to either side of the unit span 0.05 to 0.35 from its centre,
    // which leaves a gap of 0.1 between the two. A series alone gets one bar of 0.5 on the centre.
    QTest::newRow("pair") << true << true << true << true << 0.3 << 0.2;
    QTest::newRow("entered alone") << true << false << true << false << 0.5 << 0.0;
    QTest::newRow("left alone") << false << true << false << true << 0.5 << 0.0;
    // Here the flags and the arguments disagree: the flags say both, so the entered bars keep the
    // narrow width and the shift although nothing is drawn beside them.
    QTest::newRow("pair, entered drawn") << true << true << true << false << 0.3 << 0.2;
}

void TstCustomPlotEx::barMode()
{
    QFETCH(bool, showEntered);
    QFETCH(bool, showLeft);
    QFETCH(bool, entered);
    QFETCH(bool, left);
    QFETCH(double, width);
    QFETCH(double, offset);
    ChartHost host;
    const CTrafficStatisticsData data = Result({0, 50, 100}, {100, 0, 30});
    // Loads in line mode first, so the switch to bars has visible lines to clear.
    host.Load(data, TRAFFIC_BY_HOUR, 0, true);
    host.chart.SetShowEntered(showEntered);
    host.chart.SetShowLeft(showLeft);
    host.chart.SetCurveMode(false);
    host.chart.DrawChart(entered, left, false, data);

    QCPAxis* y = host.chart.yAxis;
    // Pixel rows grow downwards, so five pixels above the zero line is its row minus 5.
    const double floorPixel = y->coordToPixel(0) - 5;
    const QList<bool> drawn{entered, left};
    const QList<QColor> colours{kEntered, kLeft};
    const QList<QList<unsigned int>> counts{{0, 50, 100}, {100, 0, 30}};
    for (int s = 0; s < 2; ++s) {
        QCPBars* bars = host.Bars(s);
        if (!drawn.at(s)) {
            QCOMPARE(bars->brush(), QBrush(kClear));
            continue;
        }
        QCOMPARE(bars->width(), width);
        QCOMPARE(bars->brush(), QBrush(colours.at(s)));
        QCOMPARE(bars->pen(), QPen(Qt::NoPen));
        const QList<QPointF> points = Points(bars->data());
        // Entered bars stand left of the unit's centre and left bars right of it. With an offset
        // of 0 both keys fall on the unit itself.
        const double shift = s == 0 ? -offset : offset;
        QCOMPARE(Keys(points), (QList<double>{1 + shift, 2 + shift, 3 + shift}));
        for (int i = 0; i < 3; ++i) {
            const unsigned int count = counts.at(s).at(i);
            // A count of 0 is stored as the small value that reaches five pixels high at the
            // current scale, so the value in the bar data is not the count. The other counts here
            // are tall enough to be stored unchanged.
            if (count == 0)
                QVERIFY(qAbs(y->coordToPixel(points.at(i).y()) - floorPixel) < 1e-6);
            else
                QCOMPARE(points.at(i).y(), double(count));
        }
    }
    for (int i = 0; i < 3; ++i)
        QCOMPARE(host.chart.graph(i)->pen().color(), kClear);
}

void TstCustomPlotEx::gridAndVisibility()
{
    ChartHost host;
    host.Load(Rising(5), TRAFFIC_BY_HOUR, 0);
    // The vertical grid belongs to line mode. Setting the mode only stores it; the checks read the
    // grid after UpdateGridVisible().
    host.chart.SetCurveMode(false);
    host.chart.UpdateGridVisible();
    QVERIFY(!host.chart.xAxis->grid()->visible());
    host.chart.SetCurveMode(true);
    host.chart.UpdateGridVisible();
    QVERIFY(host.chart.xAxis->grid()->visible());

    host.Move(host.At(2, 5));
    QVERIFY(host.Note()->isVisible());
    // Created after the hover, which replots too, so the count starts from zero at the call that
    // hides the chart.
    QSignalSpy replots(&host.chart, &QCustomPlot::afterReplot);
    host.chart.SetChartVisible(false);
    // The cleared chart is drawn again, not left showing the last result.
    QCOMPARE(replots.size(), 1);
    QVERIFY(!host.chart.xAxis->visible());
    QVERIFY(!host.chart.yAxis->visible());
    for (int i = 0; i < host.chart.plottableCount(); ++i)
        QVERIFY(!host.chart.plottable(i)->visible());
    QVERIFY(host.Note()->isHidden());
    // While the chart is hidden, neither a move nor a leave may bring the note back or cause a
    // replot, hence the count of 1 again below.
    host.Move(host.At(3, 5));
    QVERIFY(host.Note()->isHidden());
    host.Leave();
    QCOMPARE(replots.size(), 1);

    // Loading a result is enough to make the plottables visible again; no separate call to show
    // the chart is needed.
    host.Load(Rising(5), TRAFFIC_BY_HOUR, 0);
    for (int i = 0; i < host.chart.plottableCount(); ++i)
        QVERIFY(host.chart.plottable(i)->visible());
}

void TstCustomPlotEx::hoverIgnored_data()
{
    QTest::addColumn<QString>("state");
    QTest::addColumn<double>("key");
    QTest::newRow("before any result") << "fresh" << 2.0;
    // The axis starts at 0.5, so key 0.2 lies left of the plot area.
    QTest::newRow("left of the plot area") << "loaded" << 0.2;
    QTest::newRow("below the plot area") << "below" << 2.0;
    // Key 6.7 is inside the axis range, which runs to 7.6 even for 5 units, but it belongs to unit
    // 7, for which there is no data.
    QTest::newRow("past the last point") << "loaded" << 6.7;
    QTest::newRow("both series hidden") << "hidden" << 2.0;
}

void TstCustomPlotEx::hoverIgnored()
{
    QFETCH(QString, state);
    QFETCH(double, key);
    ChartHost host;
    if (state != "fresh")
        host.Load(Rising(5), TRAFFIC_BY_HOUR, 0);
    if (state == "hidden") {
        // Only the flags change and nothing is redrawn, so the hover itself has to consult them.
        host.chart.SetShowEntered(false);
        host.chart.SetShowLeft(false);
    }
    QPoint pos = host.At(key, 5);
    if (state == "below")
        pos.setY(host.chart.axisRect(0)->rect().bottom() + 3);
    QSignalSpy replots(&host.chart, &QCustomPlot::afterReplot);
    host.Move(pos);
    QVERIFY(host.Note()->isHidden());
    // An ignored move leaves no trace: no marker points, no highlight bar and, below, no replot.
    QCOMPARE(host.chart.graph(2)->data()->size(), 0);
    QCOMPARE(host.Bars(3)->data()->size(), 0);
    QCOMPARE(replots.size(), 0);
}

// Line mode: the note lists the shown series; the dotted marker spans the y range.
void TstCustomPlotEx::lineTip_data()
{
    QTest::addColumn<bool>("entered");
    QTest::addColumn<bool>("left");
    QTest::addColumn<QStringList>("lines");
    // Three hours after 09:00 is 12, the end of the third interval, and the third counts are 5 and
    // 1.
    QTest::newRow("both") << true << true
                          << QStringList{"2026/06/10 12", "Total People Entered: 5", "Total People Left: 1"};
    QTest::newRow("entered") << true << false << QStringList{"2026/06/10 12", "Total People Entered: 5"};
    QTest::newRow("left") << false << true << QStringList{"2026/06/10 12", "Total People Left: 1"};
}

void TstCustomPlotEx::lineTip()
{
    QFETCH(bool, entered);
    QFETCH(bool, left);
    QFETCH(QStringList, lines);
    ChartHost host;
    const CTrafficStatisticsData data = Result({3, 12, 5}, {25, 0, 1});
    host.Load(data, TRAFFIC_BY_HOUR, LocalSecs("2026-06-10 09:00"));
    host.chart.SetShowEntered(entered);
    host.chart.SetShowLeft(left);
    host.chart.DrawChart(entered, left, true, data);
    // A little right of point 3's centre still belongs to point 3.
    host.Move(host.At(3.3, 2));
    QVERIFY(host.Note()->isVisible());
    QCOMPARE(host.NoteLines(), lines);
    QCPGraph* marker = host.chart.graph(2);
    // The marker stands on the whole unit 3, not at the pointer's 3.3, and goes from 0 to the top
    // of the axis: 1.2 times the largest count, 25, is 30.
    QCOMPARE(Points(marker->data()), (QList<QPointF>{{3, 0}, {3, 30}}));
    QCOMPARE(marker->pen(), QPen(QBrush(Qt::white), 1, Qt::DotLine));
    // The top stays 30 even when only entered is shown, because the range was set by the load from
    // both series, and neither the later DrawChart nor the marker changes it.
    QCOMPARE(host.chart.yAxis->range().upper, 30.0);
}

// Bar mode: the half of the unit under the cursor names the series; halo and highlight
// frame the hovered bar in the other series' colour.
void TstCustomPlotEx::barTip_data()
{
    QTest::addColumn<bool>("pair");
    QTest::addColumn<int>("side");
    QTest::addColumn<double>("key");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QColor>("highlight");
    QTest::addColumn<QColor>("halo");
    // The key is the hovered bar's own position: 1.8 is unit 2 shifted by 0.2 to the left, 2.2 the
    // same to the right. Starting from 10 June, day point 2 is 11 June.
    QTest::newRow("pair, left half") << true << -1 << 1.8 << "Total People Entered: 0" << kEntered << kLeft;
    QTest::newRow("pair, at the centre") << true << 0 << 1.8 << "Total People Entered: 0" << kEntered << kLeft;
    QTest::newRow("pair, right half") << true << 1 << 2.2 << "Total People Left: 40" << kLeft << kEntered;
    // With one series shown the half no longer matters and the bar sits on the unit itself. The
    // halo still takes the colour of the series that is not shown.
    QTest::newRow("entered alone, right half") << false << 1 << 2.0 << "Total People Entered: 0" << kEntered << kLeft;
}

void TstCustomPlotEx::barTip()
{
    QFETCH(bool, pair);
    QFETCH(int, side);
    QFETCH(double, key);
    QFETCH(QString, line);
    QFETCH(QColor, highlight);
    QFETCH(QColor, halo);
    ChartHost host;
    const CTrafficStatisticsData data = Result({7, 0, 3}, {2, 40, 9});
    host.Load(data, TRAFFIC_BY_DAY, LocalSecs("2026-06-10 00:00"), false);
    host.chart.SetShowLeft(pair);
    host.chart.SetCurveMode(false);
    host.chart.DrawChart(true, pair, false, data);

    // The whole pixel at or just left of point 2's centre, or one pixel to either side.
    const double centre = host.chart.xAxis->coordToPixel(2);
    // Rounding down puts side 0 at or just left of the centre, which counts as the left half; one
    // pixel more is then certainly right of it, whatever the fraction.
    const int x = int(std::floor(centre)) + side;
    host.Move(QPoint(x, host.At(2, 20).y()));
    QCOMPARE(host.NoteLines(), (QStringList{"2026/06/11", line}));

    // The halo comes before the highlight among the plottables, and QCustomPlot paints later ones
    // on top within a layer, so the halo shows only as a frame.
    QCPBars* haloBar = host.Bars(2);
    QCPBars* highlightBar = host.Bars(3);
    QCOMPARE(highlightBar->brush(), QBrush(highlight));
    QCOMPARE(haloBar->brush(), QBrush(halo));
    QCOMPARE(highlightBar->pen(), QPen(Qt::NoPen));
    QCOMPARE(haloBar->pen(), QPen(Qt::NoPen));
    const double width = pair ? 0.3 : 0.5;
    QCOMPARE(highlightBar->width(), width);
    QCPAxis* xAxis = host.chart.xAxis;
    QCPAxis* yAxis = host.chart.yAxis;
    // The halo is four pixels wider and two pixels taller than the hovered bar.
    const double unitPixels = xAxis->coordToPixel(1) - xAxis->coordToPixel(0);
    QVERIFY(qAbs((haloBar->width() - width) * unitPixels - 4) < 1e-6);
    const QList<QPointF> top = Points(highlightBar->data());
    const QList<QPointF> frame = Points(haloBar->data());
    QCOMPARE(top.size(), 1);
    QCOMPARE(frame.size(), 1);
    QCOMPARE(top.at(0).x(), key);
    QCOMPARE(frame.at(0).x(), key);
    // Unit 2 has 0 entered and 40 left. For the 0 the hovered bar was drawn five pixels high, and
    // the highlight must have that same height to cover it.
    const double hovered = line.endsWith(": 40") ? 40 : 0;
    if (hovered > 0)
        QCOMPARE(top.at(0).y(), hovered);
    else
        QVERIFY(qAbs(yAxis->coordToPixel(top.at(0).y()) - (yAxis->coordToPixel(0) - 5)) < 1e-6);
    // Two pixels higher on the screen means a smaller row number, hence the minus.
    QVERIFY(qAbs(yAxis->coordToPixel(frame.at(0).y()) - (yAxis->coordToPixel(top.at(0).y()) - 2)) < 1e-6);
}

void TstCustomPlotEx::notePushedInside_data()
{
    QTest::addColumn<double>("key");
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("pushedLeft");
    QTest::addColumn<bool>("pushedUp");
    // The two directions are decided separately, so the corner row needs both corrections at once.
    QTest::newRow("free") << 2.0 << 20.0 << false << false;
    QTest::newRow("right edge") << 7.0 << 20.0 << true << false;
    QTest::newRow("bottom edge") << 2.0 << 0.0 << false << true;
    QTest::newRow("corner") << 7.0 << 0.0 << true << true;
}

void TstCustomPlotEx::notePushedInside()
{
    QFETCH(double, key);
    QFETCH(double, value);
    QFETCH(bool, pushedLeft);
    QFETCH(bool, pushedUp);
    ChartHost host(600, 300);
    host.Load(Rising(7), TRAFFIC_BY_MINUTE, LocalSecs("2026-06-10 09:00"));
    const QPoint pos = host.At(key, value);
    host.Move(pos);
    CInfornote* note = host.Note();
    QVERIFY(note->isVisible());
    const QRect geometry = note->geometry();
    // Normally the note starts 0.2 units right of the hovered unit and ten pixels below the
    // pointer. The position is cut to a whole pixel, as int() does here.
    const int px = int(host.chart.xAxis->coordToPixel(key + 0.2));
    // A note that would cross the right or bottom edge is moved back until it touches that edge
    // from inside.
    QCOMPARE(geometry.x(), pushedLeft ? host.chart.width() - geometry.width() : px);
    QCOMPARE(geometry.y(), pushedUp ? host.chart.height() - geometry.height() : pos.y() + 10);
    QVERIFY(QRect(QPoint(), host.chart.size()).contains(geometry));
    // The rest needs the note in its normal place, where its centre lies over a different unit
    // from the one it describes.
    if (pushedLeft || pushedUp)
        return;
    // A pointer moving over the note, through the window system, still drives the hover.
    const QPoint over = geometry.center();
    // Adding 0.5 and cutting off the fraction finds the nearest unit, so unit n reaches from n -
    // 0.5 up to n + 0.5.
    const int under = int(host.chart.xAxis->pixelToCoord(over.x()) + 0.5);
    QString time;
    host.chart.FormatPointTime(TRAFFIC_BY_MINUTE, under, time, false);
    // If both times were equal, the poll below would pass at once without the move having had any
    // effect.
    QVERIFY(time != host.NoteLines().first());
    // Sent to the window rather than to the chart, so Qt itself picks the widget under the
    // pointer. Move() posts straight to the chart and could not tell whether the note blocks it.
    QTest::mouseMove(host.chart.windowHandle(), over);
    QTRY_COMPARE_WITH_TIMEOUT(host.NoteLines().first(), time, kServiceWaitMs);
}

void TstCustomPlotEx::leavingAndSwitchingMode()
{
    ChartHost host;
    const CTrafficStatisticsData data = Rising(5);
    host.Load(data, TRAFFIC_BY_HOUR, 0);
    host.Move(host.At(4, 3));
    QVERIFY(host.Note()->isVisible());
    QSignalSpy replots(&host.chart, &QCustomPlot::afterReplot);
    host.Leave();
    QCOMPARE(replots.size(), 1);
    QVERIFY(host.Note()->isHidden());
    // Leaving hides the note but not the marker: both of its points remain at unit 4 and its pen
    // stays white.
    QCOMPARE(Keys(Points(host.chart.graph(2)->data())), (QList<double>{4, 4}));
    QCOMPARE(host.chart.graph(2)->pen().color(), QColor(Qt::white));

    host.chart.SetCurveMode(false);
    host.chart.UpdateGridVisible();
    host.chart.DrawChart(true, true, false, data);
    QVERIFY(!host.chart.xAxis->grid()->visible());
    // A marker left over from line mode must vanish on the switch to bars, even though no mouse
    // event follows.
    QCOMPARE(host.chart.graph(2)->pen().color(), kClear);
    // Hovers in bar mode so that halo and highlight are filled; the switch back to lines then has
    // to clear them both.
    host.Move(host.At(4, 3));
    host.chart.SetCurveMode(true);
    host.chart.UpdateGridVisible();
    host.chart.DrawChart(true, true, true, data);
    QVERIFY(host.chart.xAxis->grid()->visible());
    for (int i = 2; i < 4; ++i)
        QCOMPARE(host.Bars(i)->brush(), QBrush(kClear));
}

HALVERN_TEST_MAIN(TstCustomPlotEx)
#include "tst_custom_plot_ex.moc"
} // namespace tst_custom_plot_ex
