#pragma once
// The week schedule grid: one row per weekday, the general holiday plan and each dated
// holiday. The operator paints periods on a row's 24-hour bar in quarter hours (a press
// inside a period erases, outside adds) and edits them as times in the day-period editor
// shown under the selected row. The grid edits the host's schedule in place.
//   grid->SetPlan(&plan); grid->setModel(model); // two columns, rows as DayOfRow maps them

#include <QTableView>
#include <functional>

class CDayPlan;
class CPlanBean;
class RecPlanDelegate;
class RecPlanTimeSection;
class RecPlanViewHeader;

class RecPlanTableViewEx : public QTableView
{
    Q_OBJECT
public:
    // Milliseconds since 1970; the limit box's 500 ms guard reads it.
    using Clock = std::function<qint64()>;

    explicit RecPlanTableViewEx(QWidget* parent = nullptr, Clock clock = Clock());

    // The schedule edited and painted; not owned, kept alive by the host.
    void SetPlan(CPlanBean* plan);
    CPlanBean* Plan() const { return m_pPlan; }
    // Selects a row (-1 none) as a click does, without loading the editor.
    void SelectRow(int row);
    int SelectedRow() const { return m_nSelRow; }
    void SetEditable(bool editable);
    // Sets column 0 to 100 px once the model gives the columns.
    void setModel(QAbstractItemModel* model) override;
    // "Monday" ... "Sunday", "Holiday" for rows 0 to 7; empty otherwise.
    static QString GetDayName(int row);
    RecPlanTimeSection* TimeSection() const { return m_pTimeSection; }
    RecPlanDelegate* Delegate() const { return m_pDelegate; }

    // Resource mode: a patrol resource per period (off in the schedule editor).
    bool m_bResourceMode = false;

    // Where the mouse is, for a viewport point x with column widths w0 and w1: the quarter
    // hour (0 to 95 over the bar) and the second of the day.
    static int QuarterAt(int x, int w0, int w1);
    static int SecondAt(int x, int w0, int w1);
    // Whether second lies in a period (start included, end not).
    static bool InsidePeriod(const CDayPlan& day, int second);
    // Adds the quarter [qs, qe) to the day and normalises it; false (nothing changed)
    // when the quarter needs a slot and none is empty.
    static bool AddQuarterTo(CDayPlan& day, int qs, int qe);
    // Erases the quarter [qs, qe) from the day and normalises it; the number of periods
    // that needed a split and found no empty slot (left whole).
    static int EraseQuarterFrom(CDayPlan& day, int qs, int qe);
    // Non-empty periods first by start, touching or overlapping ones merged, ends of the
    // day written as the library writes them.
    static void Normalise(CDayPlan& day);

signals:
    void del_row();

public slots:
    void sendDeleteSignal();
    void copyTo(int index);
    void OnTimeEdited();
    void AdjustTimeSectionPos(int value = 0);
    void setTimeSectionResource(int period);
    void checkCombox(bool& result);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // Column 0: 100 px, wider when a day name or date (drawn 20 px in) needs more.
    void FitDayColumn();
    CDayPlan* DayOfRow(int row) const;
    bool InBand(int row, int y) const;
    void UpdateCursor(const QPoint& pos);
    void EditQuarter(int quarter, int mode);
    void AddQuarter(int qs, int qe);
    void EraseQuarter(int qs, int qe);
    void ShowLimit();
    void LoadEditor();

    CPlanBean* m_pPlan = nullptr;
    int m_nSelRow = -1;
    int m_nPrevSelRow = -1;
    int m_nDragMode = 2; // 0 add, 1 erase, 2 none
    int m_nLastQuarter = -1;
    Clock m_clock;
    qint64 m_lastLimit = 0;
    bool m_bEditable = true;
    RecPlanViewHeader* m_pHeader = nullptr;
    RecPlanDelegate* m_pDelegate = nullptr;
    RecPlanTimeSection* m_pTimeSection = nullptr;
};
