#pragma once
// Table view of alarm records: a preview button per row (column 6), a double-click
// that asks for the alarm records page, and a signal when it is hidden.

#include <QRect>
#include <QVector>

#include "table_view_ex.h"

class AlarmRecordViewEx : public TableViewEx
{
    Q_OBJECT
public:
    explicit AlarmRecordViewEx(QWidget* parent = nullptr);

    // The delegate records the preview button it painted last; only that row has one.
    void SetIconRect(const QRect& rect, const QModelIndex& index);
    void ClearIconRects();
    int HoverButtonRow() const { return m_hoverRow; }

signals:
    void openPreviewSig(int row);
    void hideViewSig();
    void hiddenAlarmList();

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    bool InButton(int row, const QPoint& pos) const;

    static const int kRects = 300;
    QVector<QRect> m_rects;
    int m_hoverRow = -1;
};
