#pragma once
// The week schedule grid's column header: a 0-to-24-hour scale over the bars with ticks
// every quarter hour and a number every two hours.

#include <QHeaderView>

class RecPlanViewHeader : public QHeaderView
{
    Q_OBJECT
public:
    explicit RecPlanViewHeader(QWidget* parent = nullptr);

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
};
