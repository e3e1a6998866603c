#pragma once
// The report chart at a fixed size on screen, loaded with a result the way the report
// tab does it, and driven by mouse events sent straight to it.

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QtTest>

#include "custom_plot_ex.h"
#include "infornote.h"

namespace chart_test {

inline CTrafficStatisticsData Result(const QVector<unsigned int>& entered, const QVector<unsigned int>& left)
{
    CTrafficStatisticsData data;
    data.nResult = 1;
    data.uUnits = unsigned(entered.size());
    for (int i = 0; i < entered.size(); ++i) {
        data.auEnter[i] = entered.at(i);
        data.auLeave[i] = left.at(i);
    }
    return data;
}

// count units: entered 10 + i, left 20 + i.
inline CTrafficStatisticsData Rising(int count)
{
    QVector<unsigned int> entered;
    QVector<unsigned int> left;
    for (int i = 0; i < count; ++i) {
        entered << unsigned(10 + i);
        left << unsigned(20 + i);
    }
    return Result(entered, left);
}

struct ChartHost {
    CustomPlotEx chart;

    explicit ChartHost(int width = 800, int height = 400)
    {
        chart.setFixedSize(width, height);
        chart.show();
        QVERIFY(QTest::qWaitForWindowExposed(&chart));
    }
    // What the report tab does when a result arrives.
    void Load(const CTrafficStatisticsData& data, int period, unsigned int start, bool curve = true)
    {
        chart.SetShowEntered(true);
        chart.SetShowLeft(true);
        const unsigned int max = chart.GetMaxCount(data.auEnter, data.auLeave, data.uUnits);
        chart.SetResultData(data);
        chart.SetPeriodType(period);
        chart.SetTimeRange(start, start + data.uUnits * 60);
        chart.SetupAxes(data.uUnits, max);
        chart.DrawChart(true, true, curve, data);
    }
    void Move(const QPoint& pos)
    {
        QMouseEvent move(QEvent::MouseMove, pos, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&chart, &move);
    }
    void Leave()
    {
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(&chart, &leave);
    }
    // The whole pixel nearest to a plot point.
    QPoint At(double key, double value) const
    {
        return QPointF(chart.xAxis->coordToPixel(key), chart.yAxis->coordToPixel(value)).toPoint();
    }
    CInfornote* Note() const { return chart.findChild<CInfornote*>(); }
    // The note's lines that are not hidden: time, entered, left.
    QStringList NoteLines() const
    {
        QStringList lines;
        for (QLabel* label : Note()->findChildren<QLabel*>())
            if (!label->isHidden())
                lines << label->text();
        return lines;
    }
    QCPBars* Bars(int i) { return qobject_cast<QCPBars*>(chart.plottable(i)); }
};

} // namespace chart_test
