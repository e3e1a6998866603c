// The realtime curve: the value maximum, the window of the newest seven samples, the
// time texts it reports, redraws only on request, and its look, read through
// QCustomPlot's own data and settings.
#include <QSignalSpy>
#include <QtTest>

#include "custom_plot_real.h"
#include "test_main.h"

namespace tst_custom_plot_real {

namespace {

// Remaining is held at 0 when more left than entered, because the unsigned subtraction would wrap
// to a huge number: 10 and 3 give 7, while 5 and 20 give 0.
CPassengerRealData Sample(unsigned int entered, unsigned int left, const char* time = "")
{
    CPassengerRealData s;
    s.uEnter = entered;
    s.uLeave = left;
    s.uRemain = entered >= left ? entered - left : 0;
    s.strTime = time;
    return s;
}

// QCustomPlot keeps a graph's points sorted by key, so the values come out from left to right and
// can be compared with a list written in sample order.
QList<double> Values(QCPGraph* graph)
{
    QList<double> values;
    for (auto it = graph->data()->constBegin(); it != graph->data()->constEnd(); ++it)
        values << it->value;
    return values;
}

QList<double> Keys(QCPGraph* graph)
{
    QList<double> keys;
    for (auto it = graph->data()->constBegin(); it != graph->data()->constEnd(); ++it)
        keys << it->key;
    return keys;
}

// Reads the plot's own background brush, which QCustomPlot keeps protected.
class ProbePlot : public CustomPlotReal
{
public:
    QBrush PlotBrush() const { return mBackgroundBrush; }
};

} // namespace

using Pair = QPair<unsigned int, unsigned int>;
} // namespace tst_custom_plot_real
// The macro specialises a Qt template and has to stand at global scope, so the namespace is closed
// before it and opened again after it. The alias also hides the comma of QPair, which would split
// the argument of this macro and of QFETCH.
Q_DECLARE_METATYPE(QList<tst_custom_plot_real::Pair>)
namespace tst_custom_plot_real {

class TstCustomPlotReal : public QObject
{
    Q_OBJECT

private slots:
    void valueMaximum_data();
    void valueMaximum();
    void windowKeepsNewestSeven();
    void clearAloneLeavesDrawing();
    void look();
};

// The expected maximum is a fifth above the largest entered or left count of all samples, cut to a
// whole number and never below 10. So 14 gives 16.8 and then 16, while 8 would give 9.6 and is
// raised to 10.
void TstCustomPlotReal::valueMaximum_data()
{
    QTest::addColumn<QList<Pair>>("samples");
    QTest::addColumn<uint>("max");
    QTest::newRow("no sample") << QList<Pair>{} << 10u;
    QTest::newRow("zeros") << QList<Pair>{{0, 0}, {0, 0}} << 10u;
    QTest::newRow("entered 9") << QList<Pair>{{9, 0}} << 10u;
    QTest::newRow("entered 10") << QList<Pair>{{10, 3}} << 12u;
    QTest::newRow("floor of 13.2") << QList<Pair>{{11, 0}} << 13u;
    QTest::newRow("floor of 16.8") << QList<Pair>{{14, 2}} << 16u;
    QTest::newRow("left larger") << QList<Pair>{{5, 20}} << 24u;
    QTest::newRow("largest of all samples") << QList<Pair>{{100, 40}, {30, 2}, {0, 0}} << 120u;
    // Remaining is not looked at.
    QTest::newRow("remaining ignored") << QList<Pair>{{8, 0}} << 10u;
}

void TstCustomPlotReal::valueMaximum()
{
    QFETCH(QList<Pair>, samples);
    QFETCH(uint, max);
    CustomPlotReal plot;
    QSignalSpy labels(&plot, &CustomPlotReal::update_axislabel);
    for (const Pair& p : samples) {
        CPassengerRealData s = Sample(p.first, p.second);
        // Every sample gets a remaining count far above the table's other numbers. If it took part
        // in the maximum, each row would end at 600 instead of its own value.
        s.uRemain = 500;
        plot.AddRealData(s);
    }
    plot.UpdateAxes();
    // One signal for one UpdateAxes call also shows that adding samples reports nothing by itself.
    // Its arguments are the first and last time text, then the lower and upper value.
    QCOMPARE(labels.size(), 1);
    QCOMPARE(labels.at(0).at(2).toUInt(), 0u);
    QCOMPARE(labels.at(0).at(3).toUInt(), max);
    QCOMPARE(plot.yAxis->range().lower, 0.0);
    QCOMPARE(plot.yAxis->range().upper, double(max));
}

void TstCustomPlotReal::windowKeepsNewestSeven()
{
    CustomPlotReal plot;
    QSignalSpy labels(&plot, &CustomPlotReal::update_axislabel);
    const char* times[] = {"t1", "t2", "t3", "t4", "t5", "t6", "t7", "t8"};
    QStringList ends;
    for (int i = 0; i < 8; ++i) {
        // Each sample can be told by its numbers: sample n has 10n entered, n left and 9n
        // remaining, so the eighth has 80, 8 and 72.
        plot.AddRealData(Sample(10 * (i + 1), i + 1, times[i]));
        plot.UpdateAxes();
        plot.RefreshGraphs();
        // The first text changes only when i is 7, as the eighth sample drops "t1" from the
        // window.
        QCOMPARE(labels.last().at(0).toString(), QString(i < 7 ? "t1" : "t2"));
        ends << labels.last().at(1).toString();
        QCOMPARE(plot.graph(0)->data()->size(), qMin(i + 1, 7));
    }
    // The end text stays empty until the window is full, so six empty texts come before "t7".
    QCOMPARE(ends, (QStringList{"", "", "", "", "", "", "t7", "t8"}));
    // The eighth sample pushed the first out: every point moved one key left.
    QCOMPARE(Keys(plot.graph(1)), (QList<double>{0, 1, 2, 3, 4, 5, 6}));
    // Graphs 0, 1 and 2 hold entered, left and remaining. All three must begin with the second
    // sample, 20, 2 and 18, or the curves would no longer belong to the same moments.
    QCOMPARE(Values(plot.graph(0)), (QList<double>{20, 30, 40, 50, 60, 70, 80}));
    QCOMPARE(Values(plot.graph(1)), (QList<double>{2, 3, 4, 5, 6, 7, 8}));
    QCOMPARE(Values(plot.graph(2)), (QList<double>{18, 27, 36, 45, 54, 63, 72}));
    QCOMPARE(plot.xAxis->range().lower, 0.0);
    QCOMPARE(plot.xAxis->range().upper, 6.0);
}

// Clearing drops the samples but not the points already drawn. Those stay until the next
// RefreshGraphs, so a caller that wants an empty plot has to ask for both.
void TstCustomPlotReal::clearAloneLeavesDrawing()
{
    CustomPlotReal plot;
    for (unsigned int v : {3u, 4u, 5u})
        plot.AddRealData(Sample(v, 1, "x"));
    plot.RefreshGraphs();
    plot.ClearRealData();
    QCOMPARE(plot.graph(0)->data()->size(), 3);
    // Without samples the time texts stay as the caller had them.
    QString first = "keep";
    QString last = "keep";
    plot.GetTimeRange(first, last);
    QCOMPARE(first, QString("keep"));
    plot.AddRealData(Sample(9, 2, "y"));
    plot.RefreshGraphs();
    // A single point, 9 entered and 7 remaining, shows that the old three samples were really gone
    // and not just hidden.
    QCOMPARE(Values(plot.graph(0)), (QList<double>{9}));
    QCOMPARE(Values(plot.graph(2)), (QList<double>{7}));
}

void TstCustomPlotReal::look()
{
    ProbePlot plot;
    plot.AddRealData(Sample(1, 1));
    plot.RefreshGraphs();
    QCOMPARE(plot.PlotBrush().color(), QColor(38, 48, 64));
    QCOMPARE(plot.axisRect(0)->backgroundBrush().color(), QColor(52, 66, 87));
    // Pens and shapes are listed in graph order, entered, left and remaining, and are read with
    // the same index in the loop below.
    const QList<QColor> pens{QColor(126, 192, 54), QColor(255, 185, 75), QColor(67, 141, 224)};
    const QList<QCPScatterStyle::ScatterShape> shapes{
        QCPScatterStyle::ssCircle, QCPScatterStyle::ssSquare, QCPScatterStyle::ssSquare};
    // This check has to come first: a failed QCOMPARE leaves the function, whereas graph(i) gives
    // null for a missing graph and the loop would dereference it.
    QCOMPARE(plot.graphCount(), 3);
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(plot.graph(i)->pen().color(), pens.at(i));
        QCOMPARE(plot.graph(i)->pen().width(), 2);
        QCOMPARE(plot.graph(i)->scatterStyle().shape(), shapes.at(i));
        QCOMPARE(plot.graph(i)->scatterStyle().size(), 4.0);
        QCOMPARE(plot.graph(i)->lineStyle(), QCPGraph::lsLine);
    }
    // All four axes are shown without ticks or labels, which leaves a plain frame. Its colour
    // equals the axis rect's background checked above, so the two have to change together.
    for (QCPAxis* axis : {plot.xAxis, plot.yAxis, plot.xAxis2, plot.yAxis2}) {
        QVERIFY(axis->visible());
        QVERIFY(!axis->ticks());
        QVERIFY(!axis->subTicks());
        QVERIFY(!axis->tickLabels());
        QCOMPARE(axis->basePen().color(), QColor(52, 66, 87));
        QCOMPARE(axis->basePen().width(), 2);
    }
    // The grid of the x axis draws the vertical lines and that of the y axis the horizontal ones,
    // so only vertical lines remain.
    QVERIFY(!plot.yAxis->grid()->visible());
    QVERIFY(plot.xAxis->grid()->visible());
}

HALVERN_TEST_MAIN(TstCustomPlotReal)
#include "tst_custom_plot_real.moc"
} // namespace tst_custom_plot_real
