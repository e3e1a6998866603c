#pragma once
// Table view of the alarm history: a preview icon per row (column 10) that asks for
// the alarm's pictures when pressed.

#include <QRect>
#include <QVector>

#include "table_view_ex.h"

class AlarmRecordHistoryViewEx : public TableViewEx
{
    Q_OBJECT
public:
    explicit AlarmRecordHistoryViewEx(QWidget* parent = nullptr);

    // The delegate records the icon it painted last; only that row has a rectangle.
    void SetIconRect(const QRect& rect, const QModelIndex& index);
    void ClearIconRects();
    int HoverIconRow() const { return m_hoverRow; }

signals:
    void getAlarmInfoSignal(int row);

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    bool InIcon(int row, const QPoint& pos) const;

    static const int kIconRects = 200;
    QVector<QRect> m_rects;
    int m_hoverRow = -1;
};
