/*
 * Paints the two header sections by hand: the day column gets just a bottom and a right line, the
 * bar column the hour scale. Other sections stay empty.
 */
#include "rec_plan_view_header.h"

#include <QPainter>

#include "color_table.h"

RecPlanViewHeader::RecPlanViewHeader(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) { setFixedHeight(22); }

void RecPlanViewHeader::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const
{
    const int x1 = rect.left();
    const int y1 = rect.top();
    const int x2 = rect.right();
    const int y2 = rect.bottom();
    painter->save();
    painter->setPen(UI_COLOR_TABLE[92]);
    if (logicalIndex == 0) {
        painter->drawLine(x1, y2, x2, y2);
        painter->drawLine(x2, y2, x2, y1);
    } else if (logicalIndex == 1) {
        const int w = x2 - x1 + 1;
        // Tick heights are in eighths of the section: at 22 px u is 2, so the tops lie 14, 10, 6
        // and 0 px below y1 for quarter, half, full and every second hour. The later tests
        // override the earlier ones, so their order matters.
        const int u = (y2 - y1 + 1) / 8;
        painter->setPen(UI_COLOR_TABLE[93]);
        painter->drawText(QPoint(x1 + 3, y1 + 4 * u + 2), QStringLiteral("0"));
        painter->setPen(UI_COLOR_TABLE[92]);
        painter->drawLine(x1, y2, x2, y2);
        for (int i = 1; i <= 96; ++i) {
            // xd = i / 96 * w + x1; trunc(xd) and trunc(xd + 3), exactly.
            const long long scaled = static_cast<long long>(i) * w;
            const int x = static_cast<int>((scaled + 96LL * x1) / 96);
            int top = y1 + 7 * u;
            if (i % 2 == 0)
                top = y1 + 5 * u;
            if (i % 4 == 0)
                top = y1 + 3 * u;
            if (i % 8 == 0)
                top = y1;
            painter->drawLine(x, y2, x, top);
            // Four ticks make an hour, so i = 8 is labelled 2. The last tick gets no number, as 24
            // would start beyond the section's right edge.
            if (i % 8 == 0 && i < 96) {
                painter->setPen(UI_COLOR_TABLE[93]);
                const int tx = static_cast<int>((scaled + 96LL * (x1 + 3)) / 96);
                painter->drawText(QPoint(tx, y1 + 4 * u + 2), QString::number(i / 4));
                painter->setPen(UI_COLOR_TABLE[92]);
            }
        }
    }
    painter->restore();
}
