/*
 * Keeps a time window as a centre in epoch seconds plus a span, and converts between times and
 * pixels to draw the ruler. Dragging and stepping move m_centre, then ClampToDay may hold it
 * inside m_date, FollowDate may change m_date, and Report repaints and announces the window to
 * listeners. Zooming picks a span and tick count by level and keeps the time under the pointer in
 * place. The pointer position in m_tipPos is shared by painting, zooming and GetTipTime.
 */
#include "time_line_view_header.h"

#include <QApplication>
#include <QDateTime>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <cmath>

#include "color_table.h"
#include "svc_common_util.h"

namespace {
// Both tables are indexed by zoom level: the visible seconds and the number of ticks they are
// divided into. Each span divides evenly by its tick count, such as 3600 / 6 = 600 seconds per
// tick, and new levels should keep to that because TickPositions uses integer division.
const int kSpans[TimeLineViewHeader::kLevelCount] = {300, 600, 1200, 3600, 7200, 14400, 28800, 43200, 57600, 72000, 86400};
const long kTicks[TimeLineViewHeader::kLevelCount] = {5, 10, 10, 6, 4, 8, 8, 12, 8, 10, 12};
}

TimeLineViewHeader::TimeLineViewHeader(QWidget* parent)
    : QHeaderView(Qt::Horizontal, parent)
    , m_levelSpans(kSpans, kSpans + kLevelCount)
    , m_levelTicks(kTicks, kTicks + kLevelCount)
{
    setFixedHeight(21);
    m_date = QDate::currentDate();
    // Noon with the default span of 86400 seconds puts the whole day in the window.
    m_centre = static_cast<double>(QDateTime(m_date, QTime(12, 0, 0)).toSecsSinceEpoch());
    // paintSection is const and can't store the drawn tip position itself, so it emits this signal
    // and the slot stores it.
    connect(this, &TimeLineViewHeader::sig_setTipPosOri, this, &TimeLineViewHeader::onSetTipPosOri);
}

TimeLineViewHeader::~TimeLineViewHeader() = default;

int TimeLineViewHeader::TimeAtPixel(double centre, int span, double x, int width)
{
    if (width <= 0)
        return static_cast<int>(centre);
    // Linear from the window's start: with centre 43200, span 86400 and width 800, pixel 200 is 0
    // + 86400 * 200 / 800 = 21600.
    return static_cast<int>(centre - span / 2 + static_cast<double>(span) * x / width);
}

int TimeLineViewHeader::PixelOfTime(double centre, int span, double t, int left, int width)
{
    // The inverse of TimeAtPixel, shifted by left. Times outside the window give pixels outside
    // the section; nothing is clamped.
    const double start = centre - span / 2;
    return static_cast<int>(left + width * (t - start) / span);
}

QVector<TimeLineViewHeader::Tick> TimeLineViewHeader::TickPositions(double centre, int span, long tickCount, int left,
                                                                     int width, int tz)
{
    QVector<Tick> ticks;
    if (tickCount <= 0 || span <= 0)
        return ticks;
    // A whole number of pixels per tick, so the spacing is even; positions are measured from the
    // middle of the section.
    const long pixelsPerTick = width / tickCount;
    const long secsPerTick = span / tickCount;
    if (secsPerTick <= 0)
        return ticks;
    // Ticks are counted in local time so that labels fall on round local hours or minutes. With
    // 7200 seconds per tick and tz 28800, i = 6 is 12:00 local, stored as 43200 - 28800 = 14400.
    const double localFrom = centre - span / 2 + tz;
    const double localTo = centre + span / 2 + tz;
    const long long first = static_cast<long long>(std::floor(localFrom / secsPerTick));
    const long long last = static_cast<long long>(std::floor(localTo / secsPerTick + 1));
    const int right = left + width - 1;
    for (long long i = first; i <= last; ++i) {
        // Middle of the section plus pixelsPerTick for every tick between the centre and tick i.
        // With width 1200, 100 pixels and 7200 seconds per tick, centre 43200 and tz 0, tick 0
        // lands at 600 - 600 = 0 and tick 6 at 600.
        const double x = left + width / 2 + static_cast<double>(pixelsPerTick) * i
            - static_cast<double>(pixelsPerTick) * tz / secsPerTick - pixelsPerTick * centre / secsPerTick;
        const int xi = static_cast<int>(x);
        // The range from first to last can reach past both ends of the window, so ticks outside
        // the section are dropped here.
        if (xi >= left && xi <= right)
            ticks.append(Tick{xi, i * secsPerTick - tz});
    }
    return ticks;
}

long long TimeLineViewHeader::ZoomCentre(double centre, int s0, int s1, double p, int width)
{
    const double c = p - width / 2.0;
    // Works out to centre + c * (s0 - s1) / width. Zooming from 86400 to 43200 about pixel 300 of
    // 1200 with centre 43200 gives 43200 - 300 * 43200 / 1200 = 32400, and pixel 300 shows 21600
    // before and after.
    return static_cast<long long>(s1 * ((static_cast<double>(s0) * c / s1 - c) / width) + centre);
}

int TimeLineViewHeader::LocalOffset()
{
    return CCommonUtil::GetTimeZone() * 3600 + (CCommonUtil::GetDST() == 1 ? 3600 : 0);
}

int TimeLineViewHeader::LevelSpan(int level)
{
    return level >= 0 && level < kLevelCount ? kSpans[level] : 0;
}

int TimeLineViewHeader::LevelTicks(int level)
{
    return level >= 0 && level < kLevelCount ? static_cast<int>(kTicks[level]) : 0;
}

int TimeLineViewHeader::SectionWidth() const
{
    // Falls back to the widget's width while there is no section or it has no size.
    const int w = count() > 0 ? sectionSize(0) : 0;
    return w > 0 ? w : width();
}

void TimeLineViewHeader::SetZoomLevel(int level)
{
    if (level < 0 || level >= kLevelCount)
        return;
    // ZoomCentre needs the span from before the change.
    const int oldSpan = m_span;
    m_span = m_levelSpans[level];
    m_tickCount = m_levelTicks[level];
    const int w = SectionWidth();
    // With the pointer inside the section the zoom is anchored there; SetCenterTime already clamps
    // and reports, hence the return. Otherwise the centre stays, apart from clamping.
    if (m_tipPos > 0 && m_tipPos < w) {
        SetCenterTime(static_cast<int>(ZoomCentre(m_centre, oldSpan, m_span, m_tipPos, w)));
        return;
    }
    ClampToDay();
    Report();
}

void TimeLineViewHeader::SetCenterTime(int t)
{
    // The date follows the new centre directly, without emitting date_changed, and must be set
    // first because ClampToDay uses it.
    m_date = QDateTime::fromSecsSinceEpoch(t).date();
    m_centre = t;
    ClampToDay();
    Report();
}

void TimeLineViewHeader::SetPlayTime(int t)
{
    m_playTime = t;
    viewport()->update();
}

void TimeLineViewHeader::SetTipPos(int x)
{
    m_tipPos = x;
    emit sigtimeTip(m_tipPos);
}

int TimeLineViewHeader::GetTipTime() const
{
    return TimeAtPixel(m_centre, m_span, m_tipPos, SectionWidth());
}

int TimeLineViewHeader::GetStartTime() const
{
    return static_cast<int>(m_centre - m_span / 2);
}

void TimeLineViewHeader::SetLockList(std::list<CPlaybackLockInfo>* locks)
{
    // Keeps the caller's pointer and reads the list on each paint, so the list must outlive its
    // use here. Null means no flags.
    m_lockList = locks;
}

void TimeLineViewHeader::SetPlaybackType(int type)
{
    m_playbackType = type;
}

long long TimeLineViewHeader::DayStart() const
{
    return QDateTime(m_date, QTime(0, 0, 0)).toSecsSinceEpoch();
}

long long TimeLineViewHeader::DayEnd() const
{
    return QDateTime(m_date, QTime(23, 59, 59)).toSecsSinceEpoch();
}

void TimeLineViewHeader::ClampToDay()
{
    if (bCrossDay)
        return;
    // Pushes the window back by its overhang: with a span of 3600, a centre of 00:10 becomes
    // 00:30, and one of 23:50 becomes 23:29:59.
    const int half = m_span / 2;
    const long long dayStart = DayStart();
    const long long dayEnd = DayEnd();
    if (dayStart > m_centre - half)
        m_centre = static_cast<double>(dayStart + half);
    else if (m_centre + half > dayEnd)
        m_centre = static_cast<double>(dayEnd - half);
}

void TimeLineViewHeader::FollowDate()
{
    // Moves by one day at most per call, and listeners get date_changed before the timeLineChanged
    // sent by Report.
    if (m_centre < DayStart()) {
        m_date = m_date.addDays(-1);
        emit date_changed(m_date);
    } else if (m_centre > DayEnd()) {
        m_date = m_date.addDays(1);
        emit date_changed(m_date);
    }
    Report();
}

void TimeLineViewHeader::Report()
{
    viewport()->update();
    emit timeLineChanged(static_cast<long>(m_centre), m_span);
}

void TimeLineViewHeader::Step(int direction)
{
    if (m_tickCount > 0)
        m_centre += direction * (m_span / m_tickCount);
    ClampToDay();
    FollowDate();
}

void TimeLineViewHeader::onClickLeft()
{
    Step(-1);
}

void TimeLineViewHeader::onClickRight()
{
    Step(1);
}

void TimeLineViewHeader::onSetTipPosOri()
{
    m_tipPosOri = m_tipPos;
}

void TimeLineViewHeader::mousePressEvent(QMouseEvent* event)
{
    QHeaderView::mousePressEvent(event);
    m_lastPoint = event->pos();
    emit click_header();
}

void TimeLineViewHeader::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint pos = event->pos();
    if (event->buttons() & Qt::LeftButton) {
        setCursor(Qt::ClosedHandCursor);
        const int w = SectionWidth();
        const int d = pos.x() - m_lastPoint.x();
        if (w > 0)
            m_centre -= static_cast<double>(m_span) * d / w;
        ClampToDay();
        FollowDate();
    } else {
        setCursor(Qt::OpenHandCursor);
    }
    // Updated without a button held too, because paintSection tests this point against the lock
    // flags.
    m_lastPoint = pos;
    SetTipPos(pos.x());
    viewport()->update();
}

void TimeLineViewHeader::mouseReleaseEvent(QMouseEvent* event)
{
    QHeaderView::mouseReleaseEvent(event);
    setCursor(Qt::OpenHandCursor);
}

void TimeLineViewHeader::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const
{
    painter->save();
    painter->fillRect(rect, UI_COLOR_TABLE[29]);
    // Section 0 alone carries the ruler; the others get just the background.
    if (logicalIndex != 0) {
        painter->restore();
        return;
    }
    const int left = rect.left();
    const int top = rect.top();
    const int right = rect.right();
    const int bottom = rect.bottom();
    const int w = right - left + 1;
    const int tz = LocalOffset();
    // The window's edges and the times compared with them are all shifted by tz, so the shift
    // cancels out in the pixel positions.
    const double localFrom = m_centre - m_span / 2 + tz;
    const double localTo = m_centre + m_span / 2 + tz;

    for (const Tick& tick : TickPositions(m_centre, m_span, m_tickCount, left, w, tz)) {
        painter->setPen(UI_COLOR_TABLE[27]);
        painter->drawLine(tick.x, top + 15, tick.x, top + 1);
        painter->setPen(UI_COLOR_TABLE[28]);
        painter->drawText(QRect(tick.x + 2, top - 1, 60, 14), Qt::AlignLeft | Qt::AlignVCenter,
                          QString::fromStdString(CCommonUtil::GetLocalTimeString2(static_cast<int>(tick.time))));
    }
    painter->setPen(UI_COLOR_TABLE[27]);
    painter->drawLine(left, top + 15, right, top + 15);

    bool hovered = false;
    int hoverX = 0;
    QString hoverText;
    if (m_lockList) {
        const QPixmap flag(QStringLiteral(":/pic/status/lock_flag.png"));
        for (const CPlaybackLockInfo& lock : *m_lockList) {
            if (lock.nBegin <= 0)
                continue;
            const double t = static_cast<double>(lock.nBegin) + tz;
            if (t < localFrom || t > localTo)
                continue;
            const int x = static_cast<int>(left + w * (t - localFrom) / m_span + 1);
            if (x < left || x >= right)
                continue;
            painter->drawPixmap(QRect(x, bottom - 9, 10, 9), flag);
            const QRect hot(QPoint(x + 2, bottom - 7), QPoint(x + 11, bottom + 1));
            // The text is remembered and drawn after the loop, so that later flags and the play
            // marker can't cover it. Where flags overlap, the last one in the list wins.
            if (hot.contains(m_lastPoint)) {
                hovered = true;
                hoverX = x;
                hoverText = QString::fromUtf8(lock.strRemarks.c_str());
            }
        }
    }

    if (m_playTime > 0) {
        const double t = static_cast<double>(m_playTime) + tz;
        if (t >= localFrom && t <= localTo) {
            const int x = static_cast<int>(left + w * (t - localFrom) / m_span + 1);
            if (x >= left && x < right)
                painter->drawPixmap(QRect(x - 4, bottom - 4, 8, 4), QPixmap(QStringLiteral(":/pic/timeline/timepoint.png")));
        }
    }

    if (hovered) {
        const int textWidth = QApplication::fontMetrics().boundingRect(hoverText).width();
        const QRect box(QPoint(hoverX + 15, top - 3), QPoint(hoverX + 15 + textWidth + 3, top + 17));
        painter->fillRect(box, UI_COLOR_TABLE[32]);
        painter->setPen(UI_COLOR_TABLE[31]);
        painter->drawText(box, Qt::AlignLeft | Qt::AlignVCenter, hoverText);
    } else if (m_tipPos > 0 && m_tipPos < w) {
        const QRect box(static_cast<int>(left + m_tipPos - 50), top - 3, 100, 23);
        painter->drawPixmap(box, QPixmap(QStringLiteral(":/pic/timeline/timetip.png")));
        painter->setPen(UI_COLOR_TABLE[31]);
        const int t = TimeAtPixel(m_centre, m_span, m_tipPos, w);
        painter->drawText(box, Qt::AlignCenter, QString::fromStdString(CCommonUtil::GetLocalTimeString4(t)));
        // Emits once per new tip position. The first signal runs onSetTipPosOri directly and makes
        // both positions equal, so a repaint triggered by the second doesn't emit again and loop.
        if (m_tipPos != m_tipPosOri) {
            TimeLineViewHeader* self = const_cast<TimeLineViewHeader*>(this);
            emit self->sig_setTipPosOri();
            emit self->sig_repaint();
        }
    }
    painter->restore();
}
