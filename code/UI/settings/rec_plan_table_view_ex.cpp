/*
 * Lets the operator paint a day's recording periods in quarter-hour steps on a grid with one row
 * per day. A press picks the row and whether the drag adds or erases; moves then pass quarters
 * through EditQuarter to the static helpers, which change the CDayPlan in place and tidy it with
 * Normalise. The selected row grows to make room for the time editor, which LoadEditor fills from
 * the plan and OnTimeEdited writes back. m_nSelRow ties these parts together.
 */
#include "rec_plan_table_view_ex.h"

#include <QDateTime>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPixmap>
#include <QScrollBar>
#include <iterator>
#include <utility>

#include "my_messag_box.h"
#include "pop_info.h"
#include "rec_plan_delegate.h"
#include "rec_plan_time_section.h"
#include "rec_plan_view_header.h"
#include "svc_common_util.h"
#include "svc_schedule.h"

namespace {

const int kGridBand = 22; // the bar's band at the top of a row
const int kGridRowHeight = 22;
const int kGridDaySecs = 86400;
const int kGridQuarterSecs = 900;
const int kLimitGuardMs = 500;

int PlanSecs(const std::string& text) { return CCommonUtil::TimeStringToSecCount2(text); }

std::string PlanText(int secs)
{
    std::string out;
    CCommonUtil::SecCountToString2(secs, out);
    return out;
}

bool PlanEmpty(const CPeriod& period) { return PlanSecs(period.strStart) == 0 && PlanSecs(period.strEnd) == 0; }

void EmptyPeriod(CPeriod& period)
{
    period.strStart = PlanText(0);
    period.strEnd = PlanText(0);
}

qint64 GridClockMs() { return QDateTime::currentMSecsSinceEpoch(); }

} // namespace

RecPlanTableViewEx::RecPlanTableViewEx(QWidget* parent, Clock clock)
    : QTableView(parent), m_clock(clock ? std::move(clock) : Clock(GridClockMs))
{
    m_lastLimit = m_clock();
    m_pHeader = new RecPlanViewHeader(this);
    setHorizontalHeader(m_pHeader);
    m_pHeader->setDefaultAlignment(Qt::AlignLeft);
    m_pHeader->show();
    m_pDelegate = new RecPlanDelegate(this);
    setItemDelegate(m_pDelegate);
    m_pHeader->setStretchLastSection(true);
    m_pHeader->setHighlightSections(false);
    setAlternatingRowColors(false);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setShowGrid(false);
    verticalHeader()->hide();
    verticalHeader()->setMinimumSectionSize(kGridRowHeight);
    verticalHeader()->setDefaultSectionSize(kGridRowHeight);
    verticalScrollBar()->setCursor(Qt::ArrowCursor);
    // UpdateCursor needs moves with no button pressed, and Qt delivers those only with tracking
    // on.
    setMouseTracking(true);
    setStyleSheet(QStringLiteral("QTableView{selection-background-color:#252f3f;}"));

    m_pTimeSection = new RecPlanTimeSection(this);
    m_pTimeSection->hide();
    connect(m_pTimeSection, &RecPlanTimeSection::del_row, this, &RecPlanTableViewEx::sendDeleteSignal);
    connect(m_pTimeSection, &RecPlanTimeSection::copy_to, this, &RecPlanTableViewEx::copyTo);
    connect(m_pTimeSection, &RecPlanTimeSection::sel_resource, this, &RecPlanTableViewEx::setTimeSectionResource);
    connect(m_pTimeSection, &RecPlanTimeSection::edit_timesection, this, &RecPlanTableViewEx::OnTimeEdited);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, &RecPlanTableViewEx::AdjustTimeSectionPos);
}

void RecPlanTableViewEx::setModel(QAbstractItemModel* model)
{
    QTableView::setModel(model);
    FitDayColumn();
    if (model) {
        connect(model, &QAbstractItemModel::modelReset, this, &RecPlanTableViewEx::FitDayColumn);
        connect(model, &QAbstractItemModel::rowsInserted, this, &RecPlanTableViewEx::FitDayColumn);
        connect(model, &QAbstractItemModel::dataChanged, this, &RecPlanTableViewEx::FitDayColumn);
    }
}

// Column 0 fits the widest label, at least 100 pixels: a 90 pixel text gives 20 + 90 + 4 = 114.
// The last section stretches, so column 1 takes the rest, and the time scale in QuarterAt follows
// both widths.
void RecPlanTableViewEx::FitDayColumn()
{
    int width = 100;
    if (QAbstractItemModel* m = model()) {
        const QFontMetrics metrics(viewport()->font());
        for (int row = 0; row < m->rowCount(); ++row)
            width = qMax(width, 20 + metrics.horizontalAdvance(m->index(row, 0).data().toString()) + 4);
    }
    if (columnWidth(0) != width) {
        setColumnWidth(0, width);
        AdjustTimeSectionPos();
    }
}

// The pointer is kept, not a copy, and the caller's plan is edited through it, so it must stay
// valid until another is set. The delegate gets the same pointer, so both work on one plan.
void RecPlanTableViewEx::SetPlan(CPlanBean* plan)
{
    m_pPlan = plan;
    m_pDelegate->SetPlan(plan);
}

CDayPlan* RecPlanTableViewEx::DayOfRow(int row) const { return RecPlanDelegate::DayOfRow(m_pPlan, row); }

void RecPlanTableViewEx::SelectRow(int row)
{
    m_nSelRow = row;
    m_pDelegate->SetSelectedRow(row);
    m_pTimeSection->ShowDeleteButton(row > 7);
    AdjustTimeSectionPos();
    // Updated last, because AdjustTimeSectionPos still needs the old row to shrink it.
    m_nPrevSelRow = row;
    viewport()->update();
}

void RecPlanTableViewEx::SetEditable(bool editable) { m_bEditable = editable; }

// Rows 0 to 6 are the weekdays and row 7 is Holiday. Rows from 8 are the dated holidays, which
// have no fixed name and give an empty string.
QString RecPlanTableViewEx::GetDayName(int row)
{
    switch (row) {
    case 0:
        return tr("Monday");
    case 1:
        return tr("Tuesday");
    case 2:
        return tr("Wednesday");
    case 3:
        return tr("Thursday");
    case 4:
        return tr("Friday");
    case 5:
        return tr("Saturday");
    case 6:
        return tr("Sunday");
    case 7:
        return tr("Holiday");
    default:
        return QString();
    }
}

// Maps a pixel to one of the 96 quarters of the bar column. With w0 100 and w1 960, x 345 gives
// 245 * 96 / 960 = 24, the quarter from 06:00. Points off the bar can give numbers outside 0 to
// 95, which EditQuarter drops; a zero width gives -1 instead of a division by zero.
int RecPlanTableViewEx::QuarterAt(int x, int w0, int w1)
{
    if (w1 <= 0)
        return -1;
    return static_cast<int>(static_cast<long long>(x - w0) * 96 / w1);
}

// The same scale in seconds: x 345 with w0 100 and w1 960 gives 22050, or 06:07:30. In a 32-bit
// int the product would overflow at offsets above 24855 pixels, hence long long.
int RecPlanTableViewEx::SecondAt(int x, int w0, int w1)
{
    if (w1 <= 0)
        return -1;
    return static_cast<int>(static_cast<long long>(x - w0) * kGridDaySecs / w1);
}

// The end is exclusive, so the second where a period stops is already outside, and a free slot of
// 0 to 0 matches nothing.
bool RecPlanTableViewEx::InsidePeriod(const CDayPlan& day, int second)
{
    for (const CPeriod& period : day.aPeriod)
        if (PlanSecs(period.strStart) <= second && second < PlanSecs(period.strEnd))
            return true;
    return false;
}

// Tries to grow a period that overlaps or touches the quarter, else takes a free slot. Touching
// counts: 08:00-09:00 plus 09:00-09:15 becomes 08:00-09:15, and Normalise then joins a period
// starting at 09:15. False means that no period could grow and no slot was free; the day is then
// unchanged.
bool RecPlanTableViewEx::AddQuarterTo(CDayPlan& day, int qs, int qe)
{
    for (CPeriod& period : day.aPeriod) {
        const int s = PlanSecs(period.strStart);
        const int e = PlanSecs(period.strEnd);
        if (s <= qs && e >= qe)
            return true;
        if (s <= qs && qs <= e && e < qe) {
            period.strEnd = PlanText(qe);
        } else if (qs < s && s <= qe && e > qe) {
            period.strStart = PlanText(qs);
        } else if (qs < s && e < qe) {
            period.strStart = PlanText(qs);
            period.strEnd = PlanText(qe);
        } else {
            continue;
        }
        Normalise(day);
        return true;
    }
    for (CPeriod& period : day.aPeriod) {
        if (!PlanEmpty(period))
            continue;
        period.strStart = PlanText(qs);
        period.strEnd = PlanText(qe);
        Normalise(day);
        return true;
    }
    return false;
}

// Cuts the quarter out of each period and returns how many cuts were refused. Erasing 09:00-09:15
// from 08:00-10:00 leaves 08:00-09:00 and puts 09:15-10:00 in a free slot; with no slot free the
// period stays whole and counts as refused.
int RecPlanTableViewEx::EraseQuarterFrom(CDayPlan& day, int qs, int qe)
{
    int refused = 0;
    for (CPeriod& period : day.aPeriod) {
        const int s = PlanSecs(period.strStart);
        const int e = PlanSecs(period.strEnd);
        if (s >= qs && e <= qe) {
            EmptyPeriod(period);
        } else if (qs <= s && s <= qe) {
            period.strStart = PlanText(qe);
        } else if (qs <= e && e <= qe) {
            period.strEnd = PlanText(qs);
        } else if (s < qs && e > qe) {
            CPeriod* free = nullptr;
            for (CPeriod& other : day.aPeriod)
                if (PlanEmpty(other)) {
                    free = &other;
                    break;
                }
            if (!free) {
                ++refused;
                continue;
            }
            // The tail is copied before the period is shortened, or its end would be lost. If the
            // loop reaches the new slot later, its start is set to qe again, which changes
            // nothing.
            free->strStart = PlanText(qe);
            free->strEnd = period.strEnd;
            period.strEnd = PlanText(qs);
        }
    }
    Normalise(day);
    return refused;
}

// Keeps the day sorted, with touching or overlapping periods joined and free slots at the end, by
// repeating neighbour steps until a pass changes nothing. 08-09, 09-10, 12-13 becomes 08-10, free,
// 12-13 and then 08-10, 12-13, free.
void RecPlanTableViewEx::Normalise(CDayPlan& day)
{
    bool changed = true;
    while (changed) {
        changed = false;
        for (int i = 0; i + 1 < CDayPlan::kPeriods; ++i) {
            CPeriod& cur = day.aPeriod[i];
            CPeriod& next = day.aPeriod[i + 1];
            for (CPeriod* p : {&cur, &next})
                if (PlanSecs(p->strEnd) == kGridDaySecs)
                    p->strEnd = PlanText(kGridDaySecs);
            if (PlanEmpty(next))
                continue;
            if (PlanSecs(next.strStart) < PlanSecs(cur.strStart) || PlanEmpty(cur)) {
                std::swap(cur.strStart, next.strStart);
                std::swap(cur.strEnd, next.strEnd);
                changed = true;
            } else if (PlanSecs(next.strStart) <= PlanSecs(cur.strEnd)) {
                if (PlanSecs(next.strEnd) > PlanSecs(cur.strEnd))
                    cur.strEnd = next.strEnd;
                EmptyPeriod(next);
                changed = true;
            }
        }
    }
}

// A row of normal height is band all over; only in a grown row does the area with the time editor
// fall outside.
bool RecPlanTableViewEx::InBand(int row, int y) const
{
    const int top = rowViewportPosition(row);
    return y >= top && y <= top + kGridBand;
}

void RecPlanTableViewEx::UpdateCursor(const QPoint& pos)
{
    const int row = rowAt(pos.y());
    if (row < 0 || !InBand(row, pos.y())) {
        viewport()->setCursor(Qt::ArrowCursor);
        return;
    }
    const CDayPlan* day = DayOfRow(row);
    // The same test as in mousePressEvent, so the cursor shows whether a drag from here would
    // erase or add.
    if (day && InsidePeriod(*day, SecondAt(pos.x(), columnWidth(0), columnWidth(1))))
        viewport()->setCursor(QCursor(QPixmap(QStringLiteral(":/pic/plan/erasetime.png")), 12, 22));
    else
        viewport()->setCursor(QCursor(QPixmap(QStringLiteral(":/pic/plan/edit.png")), 9, 22));
}

void RecPlanTableViewEx::LoadEditor()
{
    if (const CDayPlan* day = DayOfRow(m_nSelRow))
        m_pTimeSection->LoadPeriods(*day);
}

// The press that selects a row changes no quarter; only a press on the row already selected edits
// at once. Drag mode 1 erases, 0 adds and 2 does nothing. It stays fixed until the next press, so
// a drag that starts in a gap adds over its whole length.
void RecPlanTableViewEx::mousePressEvent(QMouseEvent* event)
{
    QTableView::mousePressEvent(event);
    const QPoint pos = event->pos();
    const int row = rowAt(pos.y());
    if (row < 0) {
        m_nSelRow = -1;
        AdjustTimeSectionPos();
        return;
    }
    // The band and quarter the operator pressed on, before the rows are resized.
    const bool band = InBand(row, pos.y());
    const int w0 = columnWidth(0);
    const int w1 = columnWidth(1);
    const int previous = m_nSelRow;
    m_nSelRow = row;
    if (m_bEditable) {
        m_pDelegate->SetSelectedRow(row);
        m_pTimeSection->ShowDeleteButton(row > 7);
        AdjustTimeSectionPos();
        m_nPrevSelRow = row;
        viewport()->update();
    }
    if (!band) {
        m_nDragMode = 2;
    } else {
        const int quarter = QuarterAt(pos.x(), w0, w1);
        m_nLastQuarter = quarter;
        const CDayPlan* day = DayOfRow(row);
        m_nDragMode = (day && InsidePeriod(*day, SecondAt(pos.x(), w0, w1))) ? 1 : 0;
        if (previous == row) {
            EditQuarter(quarter, m_nDragMode);
            viewport()->update(visualRect(model()->index(row, 1)));
        }
    }
    LoadEditor();
}

void RecPlanTableViewEx::mouseMoveEvent(QMouseEvent* event)
{
    QTableView::mouseMoveEvent(event);
    if (event->buttons() != Qt::LeftButton) {
        UpdateCursor(event->pos());
        return;
    }
    if (m_nSelRow < 0)
        return;
    const int current = QuarterAt(event->pos().x(), columnWidth(0), columnWidth(1));
    if (current != m_nLastQuarter) {
        const int step = current > m_nLastQuarter ? 1 : -1;
        // A fast drag skips pixels, so the quarters between are filled in: from 10 to 13 it edits
        // 10, 11, 12 and 13. The last one is included again because a press that only selected the
        // row has left it untouched.
        for (int quarter = m_nLastQuarter;; quarter += step) {
            EditQuarter(quarter, m_nDragMode);
            if (quarter == current)
                break;
        }
    }
    if (model())
        viewport()->update(visualRect(model()->index(m_nSelRow, 1)));
    m_nLastQuarter = current;
    LoadEditor();
}

void RecPlanTableViewEx::mouseReleaseEvent(QMouseEvent* event)
{
    QTableView::mouseReleaseEvent(event);
    if (rowAt(event->pos().y()) < 0) {
        viewport()->setCursor(Qt::ArrowCursor);
        return;
    }
    UpdateCursor(event->pos());
    LoadEditor();
    m_nLastQuarter = -1;
}

void RecPlanTableViewEx::EditQuarter(int quarter, int mode)
{
    if (quarter < 0 || quarter > 95)
        return;
    const int qs = quarter * kGridQuarterSecs;
    const int qe = qs + kGridQuarterSecs;
    if (mode == 0)
        AddQuarter(qs, qe);
    else if (mode == 1)
        EraseQuarter(qs, qe);
}

void RecPlanTableViewEx::ShowLimit()
{
    MyMessagBox::ShowMessage(2, tr("A maximum of 8 time periods is allowed."));
}

void RecPlanTableViewEx::AddQuarter(int qs, int qe)
{
    CDayPlan* day = DayOfRow(m_nSelRow);
    if (!day || AddQuarterTo(*day, qs, qe))
        return;
    // A drag runs on into further quarters: one box, then silence for a while.
    if (m_clock() - m_lastLimit >= kLimitGuardMs) {
        ShowLimit();
        m_lastLimit = m_clock();
    }
}

void RecPlanTableViewEx::EraseQuarter(int qs, int qe)
{
    CDayPlan* day = DayOfRow(m_nSelRow);
    if (!day)
        return;
    for (int refused = EraseQuarterFrom(*day, qs, qe); refused > 0; --refused)
        ShowLimit();
}

// Heights change before the position is read, because they move the rows below: closing row 2 from
// 58 to 22 shifts row 5 up by 36 pixels.
void RecPlanTableViewEx::AdjustTimeSectionPos(int)
{
    if (!m_bEditable) {
        m_pTimeSection->hide();
        viewport()->update();
        return;
    }
    if (m_nSelRow >= 0)
        setRowHeight(m_nSelRow, m_bResourceMode ? 80 : 58);
    if (m_nPrevSelRow >= 0 && m_nPrevSelRow != m_nSelRow)
        setRowHeight(m_nPrevSelRow, kGridRowHeight);
    m_pTimeSection->ShowResourceRow(m_bResourceMode);
    if (m_nSelRow < 0) {
        m_pTimeSection->hide();
        return;
    }
    // The grid's own place in its parent is added, as the schedule editor lays it out.
    m_pTimeSection->setGeometry(columnViewportPosition(0), rowViewportPosition(m_nSelRow) + y() + 12, 730,
        m_bResourceMode ? 60 : 30);
    const QRect placed = m_pTimeSection->geometry();
    const QRect grid = geometry();
    // Shown only when wholly inside the grid. With the grid from 40 to 339, an editor 30 high at
    // 300 ends at 329 and shows; at 310 it ends at 339 and is hidden.
    m_pTimeSection->setVisible(placed.top() > grid.top() && placed.bottom() < grid.bottom());
    viewport()->update();
}

void RecPlanTableViewEx::OnTimeEdited()
{
    CDayPlan* day = DayOfRow(m_nSelRow);
    if (!day)
        return;
    m_pTimeSection->SavePeriods(*day);
    viewport()->update();
}

// Index 0 copies to the whole plan, 1 to 8 to one entry of aDay, and higher ones to the dated
// holiday whose nNo is index - 8, so 9 means nNo 1. Index 8 lands in aDay[0], as 8 % 8 is 0; the
// test for index < 9 keeps 9 from also hitting aDay[1].
void RecPlanTableViewEx::copyTo(int index)
{
    const CDayPlan* source = DayOfRow(m_nSelRow);
    if (!source || !m_pPlan)
        return;
    const CDayPlan copy = *source;
    for (int i = 0; i < CPlanBean::kDays; ++i)
        if (index == 0 || (index < 9 && index % 8 == i))
            m_pPlan->aDay[i].stDay = copy;
    for (CExPlanBean& holiday : m_pPlan->lstHoliday)
        if (index == 0 || index == holiday.nNo + 8)
            holiday.stDay = copy;
    viewport()->update();
}

// Rows from 8 map to lstHoliday by position, so row 10 erases entry 2. The entry is gone before
// del_row is sent, so receivers see the shortened list. The selection is cleared because the
// following rows have moved up.
void RecPlanTableViewEx::sendDeleteSignal()
{
    if (!m_pPlan || m_nSelRow < 8)
        return;
    const int entry = m_nSelRow - 8;
    if (entry >= static_cast<int>(m_pPlan->lstHoliday.size()))
        return;
    m_pPlan->lstHoliday.erase(std::next(m_pPlan->lstHoliday.begin(), entry));
    emit del_row();
    m_nSelRow = -1;
    AdjustTimeSectionPos();
}

void RecPlanTableViewEx::setTimeSectionResource(int period)
{
    CDayPlan* day = DayOfRow(m_nSelRow);
    if (!day || period < 0 || period >= CDayPlan::kPeriods)
        return;
    const QString text = m_pTimeSection->GetResourceText(period);
    // The number before the bracket is stored: "12[Gate]" gives 12. Text without a bracket gives
    // -1, which checkCombox treats as not chosen.
    const int cut = text.indexOf(QLatin1Char('['));
    day->aPeriod[period].nRes = cut >= 0 ? text.left(cut).toInt() : -1;
}

// Stops at the first row with a used period that lacks a resource, names that row in a message and
// sets result to false. Slots with equal start and end don't count, and without a plan the result
// is true.
void RecPlanTableViewEx::checkCombox(bool& result)
{
    result = true;
    if (!m_pPlan)
        return;
    const int rows = 8 + static_cast<int>(m_pPlan->lstHoliday.size());
    for (int row = 0; row < rows; ++row) {
        const CDayPlan* day = DayOfRow(row);
        bool missing = false;
        for (const CPeriod& period : day->aPeriod)
            if (period.strStart != period.strEnd && period.nRes == -1)
                missing = true;
        if (!missing)
            continue;
        const QString name = row < 8 ? GetDayName(row)
                                     : QString::fromStdString(std::next(m_pPlan->lstHoliday.begin(), row - 8)->strDate);
        PopMsg msg(0, tr("Please select related patrol resource for %1.").arg(name));
        PopInfo::GetInstance()->ShowMsg(msg);
        result = false;
        return;
    }
}
