#pragma once
// The report tab's chart: people entered and left per time unit of a result, as two
// line graphs or as pairs of bars, at most 30 units in view (31 once scrolled). Point n
// on the x axis is slot n - 1 of the result. Hovering a unit shows a note with its time
// and counts and marks it (a dotted line, or a framed bar). GUI thread only.
//   chart->SetShowEntered(true); chart->SetShowLeft(true); chart->SetResultData(sum);
//   chart->SetPeriodType(type); chart->SetTimeRange(begin, end);
//   chart->SetupAxes(sum.uUnits, chart->GetMaxCount(sum.auEnter, sum.auLeave, sum.uUnits));
//   chart->DrawChart(true, true, curve, sum);

#include <QString>

#include <qcustomplot.h>

#include "svc_traffic.h"

class CInfornote;

class CustomPlotEx : public QCustomPlot
{
    Q_OBJECT
public:
    explicit CustomPlotEx(QWidget* parent = nullptr);
    ~CustomPlotEx() override;

    // Store the flag only; the next DrawChart uses it.
    void SetShowEntered(bool show);
    void SetShowLeft(bool show);
    void SetCurveMode(bool curve);
    // TRAFFIC_UNIT_E of the result; any other value gives empty time texts.
    void SetPeriodType(int period);
    void SetTimeRange(unsigned int start, unsigned int end);
    void SetResultData(const CTrafficStatisticsData& data);

    // The largest of the first count slots of both arrays; 0 when count is 0.
    unsigned int GetMaxCount(const unsigned int* entered, const unsigned int* left, unsigned int count) const;
    // Shows the chart and sets ranges, ticks and labels for a result of count units.
    void SetupAxes(unsigned int count, unsigned int maxCount);
    // Draws the chosen series of data in line or bar mode; nothing for a result of no units.
    void DrawChart(bool entered, bool left, bool curve, const CTrafficStatisticsData& data);
    // The x grid shows in line mode only.
    void UpdateGridVisible();
    // Shows or hides axes and series and switches hovering; the note is hidden.
    void SetChartVisible(bool visible);
    // The time of point n: minute and hour points end their interval, day and month
    // points are their own date. Short form for the axis, long form elsewhere.
    void FormatPointTime(int period, int point, QString& out, bool shortForm) const;

public slots:
    // Scroll bar under the chart: 0 shows points 1 to 30, v shows points v to v + 30.
    void OnXAxisChanged(int lValue);

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void SetTickLabels(int first, int last);
    double RaisedBarValue(double value) const;
    double ValueTop() const;
    void ShowTip(int k, double x);
    void ShowLineTip(int k);
    void ShowBarTip(int k, double x);

    CInfornote* m_pNote = nullptr;
    bool m_showEntered = false;
    bool m_showLeft = false;
    bool m_curveMode = true;
    bool m_hoverEnabled = false;
    CTrafficStatisticsData m_result;
    int m_periodType = -1;
    unsigned int m_startTime = 0;
    unsigned int m_endTime = 0;
    double m_mouseX = -1;
    double m_mouseY = -1;
    QCPBars* m_pEnteredBars = nullptr;
    QCPBars* m_pLeftBars = nullptr;
    QCPBars* m_pHaloBar = nullptr;
    QCPBars* m_pHighlightBar = nullptr;
};
