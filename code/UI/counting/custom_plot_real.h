#pragma once
// The realtime tab's curve: people entered, left and remaining over the newest seven
// samples, one point per sample from key 0. It draws no ticks or tick labels; the
// time of the first and last sample and the value range go out through
// update_axislabel for the labels around it.
//   plot->AddRealData(sample); plot->UpdateAxes(); plot->RefreshGraphs();

#include <QList>
#include <QString>

#include <qcustomplot.h>

#include "svc_traffic.h"

class CustomPlotReal : public QCustomPlot
{
    Q_OBJECT
public:
    static const int kMaxSamples = 7;

    explicit CustomPlotReal(QWidget* parent = nullptr);
    ~CustomPlotReal() override;

    // Appends a sample, dropping the oldest beyond seven.
    void AddRealData(const CPassengerRealData& sample);
    // Drops every sample; the drawing stays until the next RefreshGraphs.
    void ClearRealData();
    // Styles the chart, sets both ranges and emits update_axislabel; no redraw.
    void UpdateAxes();
    // Puts the samples into the three graphs and redraws.
    void RefreshGraphs();
    // The larger of entered and left over the samples, times 1.2, at least 10.
    void GetMaxValue(unsigned int& maxValue) const;
    // The oldest sample's time, and the newest's once seven are held; unchanged otherwise.
    void GetTimeRange(QString& first, QString& last) const;

    const QList<CPassengerRealData>& Samples() const { return m_samples; }

signals:
    void update_axislabel(QString first, QString last, uint minValue, uint maxValue);

private:
    QList<CPassengerRealData> m_samples;
};
