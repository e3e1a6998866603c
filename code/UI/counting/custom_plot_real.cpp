/*
 * Shows a sliding window of the latest samples as three curves: entered, left and remaining
 * people. AddRealData and ClearRealData change only the stored samples; UpdateAxes then derives
 * the value range and sends the axis texts out by signal, and RefreshGraphs loads the curves and
 * repaints. UpdateAxes does not repaint by itself, so it belongs before RefreshGraphs.
 */
#include "custom_plot_real.h"

#include <algorithm>

#include "chart_colours.h"

namespace {

const QColor kAxisPen(0x34, 0x42, 0x57);
const QColor kRemainPen(0x43, 0x8d, 0xe0);
const int kPenWidth = 2;
const double kPointSize = 4;
const double kMinAxisMax = 10.0;
const double kHeadroom = 1.2;

QSharedPointer<QCPAxisTickerFixed> FixedTicker(double step)
{
    QSharedPointer<QCPAxisTickerFixed> ticker(new QCPAxisTickerFixed);
    ticker->setTickStep(step);
    ticker->setScaleStrategy(QCPAxisTickerFixed::ssNone);
    return ticker;
}

void Style(QCPGraph* graph, const QColor& colour, QCPScatterStyle::ScatterShape shape)
{
    graph->setPen(QPen(colour, kPenWidth));
    QCPScatterStyle points(shape);
    points.setSize(kPointSize);
    graph->setScatterStyle(points);
}

} // namespace

CustomPlotReal::CustomPlotReal(QWidget* parent) : QCustomPlot(parent)
{
    addGraph();
    addGraph();
    addGraph();
    UpdateAxes();
}

CustomPlotReal::~CustomPlotReal() = default;

void CustomPlotReal::AddRealData(const CPassengerRealData& sample)
{
    m_samples.append(sample);
    // Dropping the oldest moves the other samples one index down, which shifts the curves left, as
    // the index is the x key.
    while (m_samples.size() > kMaxSamples)
        m_samples.removeFirst();
}

void CustomPlotReal::ClearRealData()
{
    m_samples.clear();
}

void CustomPlotReal::UpdateAxes()
{
    xAxis->setRange(0, kMaxSamples - 1);
    xAxis->setTicker(FixedTicker(1));
    QCPAxisRect* rect = axisRect(0);
    rect->setupFullAxesBox(false);
    yAxis->grid()->setVisible(false);
    rect->setBackground(QBrush(kPlotAreaBackground));
    setBackground(QBrush(kChartBackground));
    xAxis->setTickLabels(false);
    yAxis->setTickLabels(false);
    setContentsMargins(0, 0, 0, 0);
    xAxis->setLabelPadding(0);
    xAxis->setTickLabelPadding(0);
    const QPen axisPen(kAxisPen, kPenWidth);
    // setupFullAxesBox has made the top and right axes visible, so all four need the same style.
    for (QCPAxis* axis : {xAxis, yAxis, xAxis2, yAxis2}) {
        axis->setTicks(false);
        axis->setSubTicks(false);
        axis->setBasePen(axisPen);
    }
    unsigned int maxValue = 0;
    GetMaxValue(maxValue);
    yAxis->setRange(0, maxValue);
    // One step spans the whole range; GetMaxValue gives at least 10, so neither can be zero.
    yAxis->setTicker(FixedTicker(maxValue));
    QString first;
    QString last;
    GetTimeRange(first, last);
    emit update_axislabel(first, last, 0, maxValue);
}

void CustomPlotReal::RefreshGraphs()
{
    QVector<double> keys;
    QVector<double> entered;
    QVector<double> left;
    QVector<double> remaining;
    for (int i = 0; i < m_samples.size(); ++i) {
        keys << i;
        entered << m_samples.at(i).uEnter;
        left << m_samples.at(i).uLeave;
        remaining << m_samples.at(i).uRemain;
    }
    // The keys are ascending indexes, so the plot can be told they are sorted already.
    graph(0)->setData(keys, entered, true);
    graph(1)->setData(keys, left, true);
    graph(2)->setData(keys, remaining, true);
    Style(graph(0), kEnteredColour, QCPScatterStyle::ssCircle);
    Style(graph(1), kLeftColour, QCPScatterStyle::ssSquare);
    Style(graph(2), kRemainPen, QCPScatterStyle::ssSquare);
    replot();
}

void CustomPlotReal::GetMaxValue(unsigned int& maxValue) const
{
    unsigned int largest = 0;
    for (const CPassengerRealData& sample : m_samples)
        largest = std::max({largest, sample.uEnter, sample.uLeave});
    // A largest count of 20 gives 24, while 5 gives 6 and is raised to 10.
    maxValue = static_cast<unsigned int>(std::max(kMinAxisMax, largest * kHeadroom));
}

void CustomPlotReal::GetTimeRange(QString& first, QString& last) const
{
    if (m_samples.isEmpty())
        return;
    first = QString::fromStdString(m_samples.first().strTime);
    // The newest sample reaches the right edge, index kMaxSamples - 1, only in a full window;
    // until then the end text stays as the caller passed it, which from UpdateAxes is empty.
    if (m_samples.size() == kMaxSamples)
        last = QString::fromStdString(m_samples.last().strTime);
}
