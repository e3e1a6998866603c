/*
 * Draws people counts per time unit as lines or bars and answers the mouse with a note and a
 * marked unit. The setters only store state; SetupAxes then fixes ranges, value step and time
 * labels, and DrawChart fills the plottables. Bar heights depend on those ranges, so DrawChart has
 * to come second. Hovering reads the stored result, not the one given to DrawChart, so both must
 * be the same. The hover marks use a third graph and two extra bars, which DrawChart makes
 * transparent again.
 */
#include "custom_plot_ex.h"

#include <QDateTime>
#include <QMouseEvent>
#include <algorithm>
#include <cmath>

#include "chart_colours.h"
#include "infornote.h"

namespace report_chart {

const QColor kAxisLabelColour(0xff, 0xff, 0xff);
const QColor kTickColour(0x93, 0x9f, 0xb1);
const QColor kClearedColour(0, 0, 0, 0);
const int kViewUnits = 30;
const int kRotateFromPoint = 21;
const double kTickLabelRotation = 60;
const double kMinBarPixels = 5;
const double kPairOffset = 0.2;
const double kPairWidth = 0.3;
const double kSingleWidth = 0.5;

// QCustomPlot's own tick step choice, kept for reading back after a replot.
class StepReadingTicker : public QCPAxisTicker
{
public:
    double chosenStep = 0;

protected:
    double getTickStep(const QCPRange& range) override
    {
        chosenStep = QCPAxisTicker::getTickStep(range);
        return chosenStep;
    }
};

// The top of the value range: a fifth above the largest count, at least 10.
double ValueRangeTop(unsigned int maxCount)
{
    // 37 people give 44.4, cut to 44; 5 give 6, raised to 10, which also keeps the range from
    // being empty when every count is 0.
    return std::floor(std::max(10.0, 1.2 * maxCount));
}

void StyleAxis(QCPAxis* axis)
{
    QPen pen;
    pen.setColor(kTickColour);
    axis->setTickLabelColor(kTickColour);
    axis->setBasePen(pen);
    axis->setTickPen(pen);
    axis->setSubTicks(false);
    axis->setTickLength(0, 5);
}

} // namespace report_chart

using namespace report_chart;

CustomPlotEx::CustomPlotEx(QWidget* parent) : QCustomPlot(parent)
{
    m_pNote = new CInfornote(this);
    m_pNote->hide();
    setBackground(QBrush(kChartBackground));
    axisRect(0)->setBackground(QBrush(kPlotAreaBackground));
    xAxis->setVisible(false);
    yAxis->setVisible(false);
    // Plottables register with the plot as they are made; they draw in this order.
    m_pEnteredBars = new QCPBars(xAxis, yAxis);
    m_pLeftBars = new QCPBars(xAxis, yAxis);
    // The halo comes before the highlight, so that the highlight covers all of it but a rim.
    m_pHaloBar = new QCPBars(xAxis, yAxis);
    m_pHighlightBar = new QCPBars(xAxis, yAxis);
    addGraph();
    addGraph();
    addGraph();
}

CustomPlotEx::~CustomPlotEx() = default;

void CustomPlotEx::SetShowEntered(bool show)
{
    m_showEntered = show;
}

void CustomPlotEx::SetShowLeft(bool show)
{
    m_showLeft = show;
}

void CustomPlotEx::SetCurveMode(bool curve)
{
    m_curveMode = curve;
}

void CustomPlotEx::SetPeriodType(int period)
{
    m_periodType = period;
}

// FormatPointTime counts from the start, so it has to be in place, like the period type, before
// SetupAxes builds the labels.
void CustomPlotEx::SetTimeRange(unsigned int start, unsigned int end)
{
    m_startTime = start;
    m_endTime = end;
}

// Hovering and ValueTop index this result up to uUnits without a further check, so uUnits must not
// exceed the length of its arrays.
void CustomPlotEx::SetResultData(const CTrafficStatisticsData& data)
{
    m_result = data;
}

unsigned int CustomPlotEx::GetMaxCount(const unsigned int* entered, const unsigned int* left, unsigned int count) const
{
    unsigned int largest = 0;
    for (unsigned int i = 0; i < count; ++i)
        largest = std::max({largest, entered[i], left[i]});
    return largest;
}

void CustomPlotEx::SetupAxes(unsigned int count, unsigned int maxCount)
{
    SetChartVisible(true);
    yAxis->setLabel(tr("People"));
    yAxis->setLabelColor(kAxisLabelColour);
    // Point n is centred on n, so half a unit is kept at the left. Fewer than 8 units still get
    // room for seven; 24 units end at 24.6, and 100 at 30.6 with the rest reached by scrolling.
    xAxis->setRange(0.5, count < 8 ? 7.6 : std::min<unsigned int>(count, kViewUnits) + 0.6);
    yAxis->setRange(0, ValueRangeTop(maxCount));
    QSharedPointer<StepReadingTicker> valueTicker(new StepReadingTicker);
    yAxis->setTicker(valueTicker);
    xAxis->setTicker(QSharedPointer<QCPAxisTicker>(new QCPAxisTicker));
    StyleAxis(xAxis);
    StyleAxis(yAxis);
    xAxis->setTickLabels(false);
    // This replot makes the value ticker choose its step for the new range; without it chosenStep
    // below would still be 0.
    replot();

    QSharedPointer<QCPAxisTickerFixed> fixed(new QCPAxisTickerFixed);
    fixed->setScaleStrategy(QCPAxisTickerFixed::ssNone);
    // People are whole, so the step is rounded to the nearest whole number: 2.5 becomes 3.
    fixed->setTickStep(std::trunc(valueTicker->chosenStep + 0.5));
    yAxis->setTicker(fixed);
    SetTickLabels(1, int(count));
}

// Labels go to the whole-number ticks by position: the empty first entry lands on the
// tick before the first point, and ticks past the list stay unlabelled.
void CustomPlotEx::SetTickLabels(int first, int last)
{
    QVector<QString> labels{QString()};
    QString text;
    for (int p = first; p <= last; ++p) {
        FormatPointTime(m_periodType, p, text, true);
        labels << text;
    }
    QSharedPointer<QCPAxisTickerText> ticker(new QCPAxisTickerText);
    ticker->setSubTickCount(0);
    // Scrolled to 5, the range starts at 4.5: tick 4 gets the empty entry, tick 5 the label of
    // point 5, and tick 36, past the list, stays blank.
    const int from = int(std::floor(xAxis->range().lower));
    const int to = int(std::ceil(xAxis->range().upper));
    for (int tick = from, j = 0; tick <= to; ++tick, ++j)
        ticker->addTick(tick, j < labels.size() ? labels.at(j) : QString());
    xAxis->setTicker(ticker);
    xAxis->setTickLabels(true);
    xAxis->setTickLabelRotation(last < kRotateFromPoint ? 0 : kTickLabelRotation);
}

// A bar at least five pixels tall at the current axis geometry.
double CustomPlotEx::RaisedBarValue(double value) const
{
    // Pixel y grows downwards, so the smaller value is the taller bar. With the axis bottom at
    // pixel 300, a count at 298 is lifted to 295 and one at 100 stays. A count of 0 also gets five
    // pixels, so its unit can be seen and hovered.
    const double floorPixel = yAxis->coordToPixel(yAxis->range().lower) - kMinBarPixels;
    return yAxis->pixelToCoord(std::min(floorPixel, yAxis->coordToPixel(value)));
}

double CustomPlotEx::ValueTop() const
{
    return ValueRangeTop(GetMaxCount(m_result.auEnter, m_result.auLeave, m_result.uUnits));
}

void CustomPlotEx::DrawChart(bool entered, bool left, bool curve, const CTrafficStatisticsData& data)
{
    if (data.uUnits == 0)
        return;
    // Side by side placing follows the stored show flags, not the entered and left arguments;
    // ShowBarTip places its mark by the same flags, so the two agree.
    const bool pair = m_showEntered && m_showLeft;
    QVector<double> keys;
    QVector<double> enteredValues;
    QVector<double> leftValues;
    QVector<double> enteredBarKeys;
    QVector<double> leftBarKeys;
    QVector<double> enteredBarValues;
    QVector<double> leftBarValues;
    for (unsigned int i = 0; i < data.uUnits; ++i) {
        const double n = i + 1;
        keys << n;
        enteredValues << data.auEnter[i];
        leftValues << data.auLeave[i];
        // In a pair, unit 3 has its entered bar centred on 2.8 and its left bar on 3.2; at 0.3
        // wide they leave a gap of 0.1.
        enteredBarKeys << (pair ? n - kPairOffset : n);
        leftBarKeys << (pair ? n + kPairOffset : n);
        enteredBarValues << RaisedBarValue(data.auEnter[i]);
        leftBarValues << RaisedBarValue(data.auLeave[i]);
    }

    // Clearing by colour hides the old series and the old hover mark while their data stays. A
    // series not drawn below thus remains invisible, as after a switch from bars to lines.
    for (QCPBars* bars : {m_pEnteredBars, m_pLeftBars, m_pHaloBar, m_pHighlightBar})
        bars->setBrush(QBrush(kClearedColour));
    for (int i = 0; i < 3; ++i)
        graph(i)->setPen(QPen(kClearedColour));

    const auto drawLine = [&](QCPGraph* line, const QVector<double>& values, const QColor& colour) {
        line->setData(keys, values);
        line->setPen(QPen(colour, 2));
        QCPScatterStyle points(QCPScatterStyle::ssCircle, 6);
        points.setSize(4);
        line->setScatterStyle(points);
    };
    const auto drawBars
        = [&](QCPBars* bars, const QVector<double>& barKeys, const QVector<double>& values, const QColor& colour) {
              bars->setWidth(pair ? kPairWidth : kSingleWidth);
              bars->setData(barKeys, values);
              bars->setPen(Qt::NoPen);
              bars->setBrush(QBrush(colour));
          };
    if (curve) {
        if (entered)
            drawLine(graph(0), enteredValues, kEnteredColour);
        if (left)
            drawLine(graph(1), leftValues, kLeftColour);
    } else {
        if (entered)
            drawBars(m_pEnteredBars, enteredBarKeys, enteredBarValues, kEnteredColour);
        if (left)
            drawBars(m_pLeftBars, leftBarKeys, leftBarValues, kLeftColour);
    }
    replot();
}

void CustomPlotEx::UpdateGridVisible()
{
    xAxis->grid()->setVisible(m_curveMode);
}

void CustomPlotEx::SetChartVisible(bool visible)
{
    xAxis->setVisible(visible);
    yAxis->setVisible(visible);
    for (int i = 0; i < 3; ++i)
        graph(i)->setVisible(visible);
    for (QCPBars* bars : {m_pEnteredBars, m_pLeftBars, m_pHaloBar, m_pHighlightBar})
        bars->setVisible(visible);
    m_pNote->hide();
    m_hoverEnabled = visible;
    // Without it a cleared chart would keep showing the last result.
    replot();
}

void CustomPlotEx::FormatPointTime(int period, int point, QString& out, bool shortForm) const
{
    const QDateTime start = QDateTime::fromSecsSinceEpoch(m_startTime);
    switch (period) {
    case TRAFFIC_BY_MINUTE:
        // With a start of 08:00, point 1 reads 08:01. 60LL moves the sum to 64 bits, so a late
        // start cannot wrap.
        out = QDateTime::fromSecsSinceEpoch(m_startTime + 60LL * point)
                  .toString(shortForm ? QStringLiteral("HH:mm") : QStringLiteral("yyyy/MM/dd HH:mm"));
        break;
    case TRAFFIC_BY_HOUR:
        out = QDateTime::fromSecsSinceEpoch(m_startTime + 3600LL * point)
                  .toString(shortForm ? QStringLiteral("HH") : QStringLiteral("yyyy/MM/dd HH"));
        break;
    case TRAFFIC_BY_DAY:
        // Calendar days: a day of 23 or 25 hours moves no later point off its date.
        out = start.date().addDays(point - 1).toString(
            shortForm ? QStringLiteral("MM/dd") : QStringLiteral("yyyy/MM/dd"));
        break;
    case TRAFFIC_BY_MONTH:
        out = QDate(start.date().year(), start.date().month(), 1)
                  .addMonths(point - 1)
                  .toString(QStringLiteral("yyyy/MM"));
        break;
    default:
        out.clear();
        break;
    }
}

void CustomPlotEx::OnXAxisChanged(int lValue)
{
    if (lValue < 1) {
        xAxis->setRange(0.5, kViewUnits + 0.6);
        SetTickLabels(1, kViewUnits);
    } else {
        // A position of 5 shows 4.5 to 35.6, which is points 5 to 35, 31 in all.
        xAxis->setRange(lValue - 0.5, lValue + kViewUnits + 0.6);
        SetTickLabels(lValue, lValue + kViewUnits);
    }
    replot();
}

// The base handler is not called, so QCustomPlot's own mouse move signal and range dragging do not
// run here.
void CustomPlotEx::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_hoverEnabled)
        return;
    const QPoint pos = event->pos();
    if (!axisRect(0)->rect().contains(pos))
        return;
    m_mouseX = pos.x();
    m_mouseY = pos.y();
    if (!m_showEntered && !m_showLeft)
        return;
    // Half a unit is added so that truncation finds the nearest point: axis 2.5 up to 3.5 becomes
    // 3.0 up to 4.0, hence k = 3. ShowBarTip takes the half off again.
    const double x = xAxis->pixelToCoord(m_mouseX) + 0.5;
    const int k = int(x);
    // k - 1 indexes the result's arrays, so points outside 1 to uUnits stop here; the last note
    // stays where it was.
    if (k <= 0 || k > int(m_result.uUnits))
        return;
    ShowTip(k, x);
}

void CustomPlotEx::ShowTip(int k, double x)
{
    QString time;
    FormatPointTime(m_periodType, k, time, false);
    m_pNote->SetTimeText(time);
    m_pNote->SetCountsVisible(false);
    if (m_curveMode)
        ShowLineTip(k);
    else
        ShowBarTip(k, x);

    // The note sits just right of the unit and 10 pixels below the cursor. It is measured only
    // after its texts are set and pushed back at an edge: in a chart 600 wide, a 150 wide note
    // wanted at 500 goes to 450.
    const double px = xAxis->coordToPixel(k + kPairOffset);
    const double py = m_mouseY + 10;
    m_pNote->adjustSize();
    const int noteWidth = m_pNote->width();
    const int noteHeight = m_pNote->height();
    const int leftEdge = noteWidth + px > width() ? width() - noteWidth : int(px);
    const int topEdge = noteHeight + py > height() ? height() - noteHeight : int(py);
    m_pNote->show();
    m_pNote->move(leftEdge, topEdge);
    replot();
}

void CustomPlotEx::ShowLineTip(int k)
{
    if (m_showEntered)
        m_pNote->SetEnteredText(tr("Total People Entered: %1").arg(m_result.auEnter[k - 1]));
    if (m_showLeft)
        m_pNote->SetLeftText(tr("Total People Left: %1").arg(m_result.auLeave[k - 1]));
    // Two points with the same key make a vertical line over the whole value range.
    graph(2)->setData({double(k), double(k)}, {0, ValueTop()});
    graph(2)->setPen(QPen(QBrush(kAxisLabelColour), 1, Qt::DotLine));
}

void CustomPlotEx::ShowBarTip(int k, double x)
{
    const bool pair = m_showEntered && m_showLeft;
    bool enteredHovered = m_showEntered;
    if (pair) {
        // The entered bar stands on the left half of a unit, its centre included.
        const double cursor = x - 0.5;
        // For k = 3, a cursor at 2.7 picks the entered bar and one at 3.2 the left bar.
        enteredHovered = k - 0.5 < cursor && cursor <= k;
    }
    double key = k;
    if (pair)
        key += enteredHovered ? -kPairOffset : kPairOffset;
    const unsigned int count = enteredHovered ? m_result.auEnter[k - 1] : m_result.auLeave[k - 1];
    if (enteredHovered)
        m_pNote->SetEnteredText(tr("Total People Entered: %1").arg(count));
    else
        m_pNote->SetLeftText(tr("Total People Left: %1").arg(count));
    m_pHighlightBar->setBrush(QBrush(enteredHovered ? kEnteredColour : kLeftColour));
    m_pHaloBar->setBrush(QBrush(enteredHovered ? kLeftColour : kEnteredColour));

    const double value = RaisedBarValue(count);
    const double half = pair ? kPairWidth / 2 : kSingleWidth / 2;
    const double barWidth = pair ? kPairWidth : kSingleWidth;
    // Four pixels turned into axis units at the bar's edge. The halo is centred on the same key,
    // so it shows 2 pixels on each side, matching the 2 pixels added at its top.
    const double extra = xAxis->pixelToCoord(xAxis->coordToPixel(key + half) + 4) - (key + half);
    const double haloTop = yAxis->pixelToCoord(yAxis->coordToPixel(value) - 2);
    m_pHighlightBar->setWidth(barWidth);
    m_pHighlightBar->setData({key}, {value});
    m_pHighlightBar->setPen(Qt::NoPen);
    m_pHaloBar->setWidth(barWidth + extra);
    m_pHaloBar->setData({key}, {haloTop});
    m_pHaloBar->setPen(Qt::NoPen);
}

void CustomPlotEx::leaveEvent(QEvent* event)
{
    Q_UNUSED(event);
    if (!m_hoverEnabled)
        return;
    replot();
    m_pNote->hide();
}
