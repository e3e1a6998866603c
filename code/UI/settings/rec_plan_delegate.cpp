/*
 * Draws the schedule cells and maps grid rows to day plans. For column 1, paint finds the row's
 * plan through DayOfRow, converts each period to seconds and scales it to pixels with BarOffset.
 * The plan is read through the pointer at every paint, so edits show at the next repaint, and a
 * null plan simply gives no bars.
 */
#include "rec_plan_delegate.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <iterator>

#include "color_table.h"
#include "svc_common_util.h"
#include "svc_schedule.h"

namespace {
const int kCellBand = 22; // the bar's band at the top of a row
const int kCellDaySecs = 86400;
} // namespace

RecPlanDelegate::RecPlanDelegate(QObject* parent) : QItemDelegate(parent) {}

CDayPlan* RecPlanDelegate::DayOfRow(CPlanBean* plan, int row)
{
    if (!plan || row < 0)
        return nullptr;
    // aDay[0] is the general holiday plan, so weekdays are shifted by one: row 0 reads aDay[1] and
    // row 6 reads aDay[7].
    if (row < 7)
        return &plan->aDay[row + 1].stDay;
    if (row == 7)
        return &plan->aDay[0].stDay;
    const int entry = row - 8;
    if (entry >= static_cast<int>(plan->lstHoliday.size()))
        return nullptr;
    return &std::next(plan->lstHoliday.begin(), entry)->stDay;
}

int RecPlanDelegate::BarOffset(int secs, int width)
{
    // Second 43200 in a bar 960 pixels wide gives 480. The product is formed in 64 bits because
    // 86400 times a large width can exceed an int.
    return static_cast<int>(static_cast<long long>(secs) * width / kCellDaySecs);
}

void RecPlanDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const QRect& r = option.rect;
    const int x1 = r.left();
    const int y1 = r.top();
    const int x2 = r.right();
    const int y2 = r.bottom();
    const int w = x2 - x1 + 1;
    const int row = index.row();

    painter->save();
    if (row >= 8)
        painter->fillRect(r, UI_COLOR_TABLE[94]);

    if (index.column() == 1) {
        if (const CDayPlan* day = DayOfRow(m_pPlan, row)) {
            for (const CPeriod& period : day->aPeriod) {
                const int s = CCommonUtil::TimeStringToSecCount2(period.strStart);
                const int e = CCommonUtil::TimeStringToSecCount2(period.strEnd);
                // Both ends at zero mark an unused period; without the skip it would paint a bar
                // one pixel wide, since a QRect built from two points includes both.
                if (s == 0 && e == 0)
                    continue;
                painter->fillRect(
                    QRect(QPoint(x1 + BarOffset(s, w), y1 + 3), QPoint(x1 + BarOffset(e, w), y1 + 18)),
                    UI_COLOR_TABLE[95]);
            }
        }
    }

    painter->setPen(UI_COLOR_TABLE[92]);
    painter->drawLine(x1, y2, x2, y2);
    painter->drawLine(x2, y1 + kCellBand, x2, y1);
    if (row == m_nSelectedRow)
        painter->drawLine(x1, y1 + kCellBand, x2, y1 + kCellBand);
    painter->setPen(UI_COLOR_TABLE[93]);

    if (index.column() == 1) {
        painter->setPen(UI_COLOR_TABLE[92]);
        // i counts quarter hours, so each step is one hour: with w 960 and x1 100, i = 4 puts the
        // first line at 140.
        for (int i = 4; i <= 96; i += 4) {
            // trunc(i / 96 * w + x1), exactly.
            const int x = static_cast<int>((static_cast<long long>(i) * w + 96LL * x1) / 96);
            painter->drawLine(x, y1 + kCellBand, x, y1);
        }
        painter->setPen(UI_COLOR_TABLE[93]);
    } else if (index.column() == 0) {
        const QString text = index.data(Qt::DisplayRole).toString();
        QApplication::style()->drawItemText(painter, QRect(QPoint(x1 + 20, y1), QPoint(x2, y1 + kCellBand)),
            Qt::AlignLeft | Qt::AlignVCenter, QApplication::palette(), true, text);
    }
    painter->restore();
}
