/*
 * Draws a timeline row by mapping times in seconds to pixels inside a window given by its centre
 * and span. The setters store addresses or plain values and trigger no repaint, so the caller has
 * to update the view. paint layers its parts from back to front: bar, recordings, lock range,
 * tags, clip, play line and pointer line. The channel and record pointers and a positive span must
 * be set before anything is drawn.
 */
#include "playback_timeline_delegate.h"

#include <QPainter>
#include <QPen>

#include "color_table.h"
#include "log_util.h"

PlayBackTimelineDelegate::PlayBackTimelineDelegate(QObject* parent)
    : QStyledItemDelegate(parent)
{
}

PlayBackTimelineDelegate::~PlayBackTimelineDelegate() = default;

void PlayBackTimelineDelegate::SetData(QMap<RECORD_SRC_E, RECORD_LIST>* records, CHN_ID* channel, int* playTime,
                                       int* clipStart)
{
    // Since addresses are kept, a new play time shows at the next paint without another call. The
    // fields must outlive the delegate's last paint.
    m_records = records;
    m_channel = channel;
    m_playTime = playTime;
    m_clipStart = clipStart;
}

void PlayBackTimelineDelegate::SetLockRange(int* lockStart, int* lockEnd)
{
    m_lockStart = lockStart;
    m_lockEnd = lockEnd;
}

void PlayBackTimelineDelegate::SetTagList(std::list<CPlaybackTagInfo>* tags)
{
    m_tags = tags;
}

// Unlike the other pointers, this one is read right away and turned into a row. A later change of
// *source has no effect until this is called again. Null or an unlisted source leaves no play row.
void PlayBackTimelineDelegate::SetPlaySource(const RECORD_SRC_E* source)
{
    m_playRow = -1;
    if (!source)
        return;
    switch (static_cast<int>(*source)) {
    case RECORD_SRC_CENTER: m_playRow = 0; break;
    case RECORD_SRC_DEVICE: m_playRow = 1; break;
    case RECORD_SRC_BACKUP: m_playRow = 2; break;
    default: break;
    }
}

void PlayBackTimelineDelegate::SetRecordType(int type)
{
    m_recordType = type;
}

void PlayBackTimelineDelegate::SetTimeWindow(long centre, long span)
{
    m_centre = centre;
    m_span = span;
}

void PlayBackTimelineDelegate::GettimeTipPos(double pos)
{
    // Pixels from the row's left edge; 0 or less hides the line.
    m_tipPos = pos;
}

int PlayBackTimelineDelegate::SourceOfRow(int row)
{
    switch (row) {
    case 0: return RECORD_SRC_CENTER;
    case 1: return RECORD_SRC_DEVICE;
    case 2: return RECORD_SRC_BACKUP;
    default:
        UI_LOG(4, QString("Invalid play row[%1]").arg(row));
        return 0;
    }
}

// Gives an index into UI_COLOR_TABLE, not a colour; unlisted types share entry 34.
int PlayBackTimelineDelegate::ColorOfType(int type)
{
    switch (type) {
    case 10: return 33;
    case 5: return 39;
    case 1:
    case 6:
    case 8:
    case 9: return 37;
    default: return 34;
    }
}

QSize PlayBackTimelineDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const
{
    // PlayBackTimelineForm::ShowSourceRows counts on this height of 26 when it limits the table.
    return QSize(option.rect.width(), 26);
}

void PlayBackTimelineDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                     const QModelIndex& index) const
{
    if (!m_channel || !m_records) {
        UI_LOG(3, QString("Invalid param (pChn: %1, pRec: %2)")
                      .arg(reinterpret_cast<quintptr>(m_channel), 0, 16)
                      .arg(reinterpret_cast<quintptr>(m_records), 0, 16));
        return;
    }
    // xOf divides by the span, so it must be positive.
    if (!index.isValid() || m_span <= 0)
        return;

    const QRect& r = option.rect;
    const int left = r.left();
    const int top = r.top();
    const int right = r.right();
    const int bottom = r.bottom();
    // QRect::right() is the last pixel inside, hence the + 1.
    const double w = right - left + 1;
    // With left 0, w 1000 and a span of 86400, start is centre - 43200. The centre then lands on
    // 1000 * 43200 / 86400 = 500, and start itself on 0.
    const double start = m_centre - m_span / 2;
    auto xOf = [&](double t) { return static_cast<int>(left + w * (t - start) / m_span); };
    const int row = index.row();
    const bool playRow = row == m_playRow;

    // Pen and brush changes are undone by restore, so they do not leak into the next row.
    painter->save();
    // Bar and the strip below it.
    QRect bar = r;
    // For a row from 0 to 25 the bar covers 0 to 17 and the strip 18 to 25.
    bar.setBottom(bottom - 8);
    painter->fillRect(bar, UI_COLOR_TABLE[playRow ? 45 : 46]);
    painter->setPen(QPen(UI_COLOR_TABLE[playRow ? 47 : 48], 2));
    painter->drawLine(left, top + 1, right, top + 1);
    painter->fillRect(QRect(QPoint(left, bottom - 7), QPoint(right, bottom)), UI_COLOR_TABLE[44]);
    const int barTop = top + 1;
    const int barBottom = bottom - 8;

    // Recordings of the row's source.
    const auto found = m_records->constFind(static_cast<RECORD_SRC_E>(SourceOfRow(row)));
    // A source without an entry just leaves the bar empty.
    if (found != m_records->constEnd()) {
        for (const CRecordBean& rec : found.value()) {
            if (rec.nBegin == -1 || rec.nEnd == -1)
                continue;
            const int xs = xOf(rec.nBegin);
            // nEnd is the last second included. With + 1, a recording of 10 to 19 ends where one
            // beginning at 20 starts, leaving no gap.
            const int xe = xOf(static_cast<double>(rec.nEnd) + 1);
            if (xs > right || xe < left)
                continue;
            // Short recordings are widened to the left so they stay visible: xs 100 and xe 102
            // give 97 to 101, five pixels.
            int l = xe - xs <= 5 ? xe - 5 : xs;
            int rr = xe - 1;
            // Clipping keeps one pixel free at both edges of the row.
            if (l <= left)
                l = left + 1;
            if (rr >= right)
                rr = right - 1;
            painter->fillRect(QRect(QPoint(l, barTop), QPoint(rr, barBottom)), UI_COLOR_TABLE[ColorOfType(rec.nType)]);
        }
    }

    auto drawRange = [&](int a, int b, int rangeTop, int rangeBottom, int fill, int outline) {
        // The ends may arrive in reverse order, as when the play position has moved before the
        // start of a clip.
        const int lo = qMin(a, b);
        const int hi = qMax(a, b);
        const int xl = xOf(lo);
        const int xr = xOf(hi);
        if (xl >= right || xr <= left)
            return;
        const int l = xl > left ? xl : left + 1;
        // xr is exclusive: 100 to 200 fills pixels 100 to 199.
        const int rr = qMin(xr, right - 1) - 1;
        const QRect box(QPoint(l, rangeTop), QPoint(rr, rangeBottom));
        painter->fillRect(box, UI_COLOR_TABLE[fill]);
        painter->setPen(QPen(UI_COLOR_TABLE[outline], 1));
        painter->setBrush(Qt::NoBrush);
        // A one pixel pen draws the right and bottom sides one pixel beyond the rectangle; the
        // adjustment puts them back on the box's edge.
        painter->drawRect(box.adjusted(0, 0, -1, -1));
    };

    const bool hasPlay = m_playTime && *m_playTime > 0;
    // Lock range (a lock being marked runs to the play position).
    if (row == 0 && m_lockStart && m_lockEnd && hasPlay && *m_lockStart > 0) {
        // Start 1000, no end and play time 1300 give a range of 1000 to 1300 that grows with
        // playback.
        const int end = *m_lockEnd > 0 ? *m_lockEnd : *m_playTime;
        drawRange(*m_lockStart, end, barTop, barBottom - 1, 51, 42);
    }
    // Tags.
    if (row == 0) {
        if (!m_tags) {
            UI_LOG(3, "pRecTagMap is null");
        } else {
            for (const CPlaybackTagInfo& tag : *m_tags) {
                if (tag.nTime == -1)
                    continue;
                const int x = xOf(tag.nTime);
                // A tag is one instant, so its mark is a single pixel wide.
                painter->fillRect(QRect(QPoint(x, barTop), QPoint(x, barBottom)), UI_COLOR_TABLE[50]);
            }
        }
    }
    // Clip being cut, on the play row.
    if (playRow && m_clipStart && hasPlay && *m_clipStart > 0)
        drawRange(*m_clipStart, *m_playTime, barTop + 1, barBottom - 1, 43, 51);
    // Play line.
    if (m_playTime && *m_playTime != -1) {
        const int x = static_cast<int>(left + w * (*m_playTime - start) / m_span + 1);
        // Strictly inside the row, so a play time outside the window draws nothing.
        if (x > left && x < right) {
            painter->setPen(QPen(UI_COLOR_TABLE[40], 2));
            painter->drawLine(x, bottom, x, top);
        }
    }
    // Line under the pointer.
    if (m_tipPos > 0 && m_tipPos < w) {
        const int x = static_cast<int>(left + m_tipPos);
        painter->setPen(QPen(UI_COLOR_TABLE[40], 1));
        painter->drawLine(x, bottom, x, top);
    }
    painter->restore();
}
