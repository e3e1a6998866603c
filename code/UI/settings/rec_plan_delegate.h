#pragma once
// Paints the week schedule grid's cells: the row label in column 0, the day's periods as
// bars over hour lines in column 1, dated-holiday rows on their own background, and the
// line under the selected row's bar.

#include <QItemDelegate>

class CDayPlan;
class CPlanBean;

class RecPlanDelegate : public QItemDelegate
{
    Q_OBJECT
public:
    explicit RecPlanDelegate(QObject* parent = nullptr);

    // The schedule painted; not owned, kept alive by the grid's host.
    void SetPlan(CPlanBean* plan) { m_pPlan = plan; }
    void SetSelectedRow(int row) { m_nSelectedRow = row; }
    int SelectedRow() const { return m_nSelectedRow; }

    // The day plan a grid row shows: rows 0 to 6 Monday to Sunday, 7 the general
    // holiday plan, 8 and up the dated holidays in list order; none past them.
    static CDayPlan* DayOfRow(CPlanBean* plan, int row);
    // Horizontal offset of second secs (0 to 86400) in a bar of width pixels.
    static int BarOffset(int secs, int width);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    CPlanBean* m_pPlan = nullptr;
    int m_nSelectedRow = -1;
};
