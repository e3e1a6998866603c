/*
 * Ties the time ruler in the header to the record rows painted by the delegate, so both show the
 * same window and pointer position. The header owns the window and reports changes, which
 * onTimeLineChanged passes to the delegate. Mouse moves over the rows go the other way, into the
 * header's tip position, which then gives the time for clicks. Record, lock and tag data stay with
 * the caller and are handed on as pointers.
 */
#include "timeline_view.h"

#include <QItemSelectionModel>
#include <QMouseEvent>
#include <QScrollBar>
#include <QWheelEvent>

#include "log_util.h"
#include "playback_timeline_delegate.h"
#include "time_line_view_header.h"

TimelineView::TimelineView(QWidget* parent)
    : QTableView(parent)
{
    setFrameShape(QFrame::NoFrame);
    setAutoScroll(false);
    verticalHeader()->setDefaultSectionSize(26);
    verticalHeader()->hide();
    verticalScrollBar()->setObjectName(QStringLiteral("TimelineScrollbarVertical"));
    verticalScrollBar()->hide();
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    m_header = new TimeLineViewHeader(this);
    setHorizontalHeader(m_header);
    m_header->setHighlightSections(false);
    m_header->setSectionResizeMode(QHeaderView::Stretch);
    m_header->show();
    setShowGrid(false);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Moves must arrive without a button held, or the time tip would not follow the pointer.
    setMouseTracking(true);
    m_delegate = new PlayBackTimelineDelegate(this);
    setItemDelegate(m_delegate);

    connect(m_header, &TimeLineViewHeader::timeLineChanged, this, &TimelineView::onTimeLineChanged);
    connect(m_header, &TimeLineViewHeader::date_changed, this, &TimelineView::date_changed);
    // Any SetTipPos call, whether from the header or from the rows, reaches the delegate through
    // this signal.
    connect(m_header, &TimeLineViewHeader::sigtimeTip, m_delegate, &PlayBackTimelineDelegate::GettimeTipPos);
    connect(m_header, &TimeLineViewHeader::click_header, this, &TimelineView::OnHeaderClicked);
}

TimelineView::~TimelineView() = default;

void TimelineView::SetData(QMap<RECORD_SRC_E, RECORD_LIST>* records, CHN_ID* channel, int* playTime, int* clipStart)
{
    if (!m_delegate) {
        UI_LOG(4, "pDelegate is null");
        return;
    }
    m_delegate->SetData(records, channel, playTime, clipStart);
    // The view keeps the bare pointers, so the caller must keep the data alive while they are in
    // use.
    m_records = records;
    m_channel = channel;
    m_playTime = playTime;
    m_clipStart = clipStart;
    viewport()->update();
}

void TimelineView::SetLockRange(int* lockStart, int* lockEnd)
{
    m_delegate->SetLockRange(lockStart, lockEnd);
}

void TimelineView::SetPlaySource(const RECORD_SRC_E* source)
{
    m_delegate->SetPlaySource(source);
}

void TimelineView::SetRecordType(int type)
{
    m_delegate->SetRecordType(type);
}

void TimelineView::SetTagList(std::list<CPlaybackTagInfo>* tags)
{
    m_delegate->SetTagList(tags);
}

void TimelineView::SetPlaybackType(int type)
{
    m_header->SetPlaybackType(type);
}

void TimelineView::SetLockList(std::list<CPlaybackLockInfo>* locks)
{
    m_lockList = locks;
    m_header->SetLockList(locks);
}

void TimelineView::onTimeLineChanged(long lCenterTime, long lShowTime)
{
    m_delegate->SetTimeWindow(lCenterTime, lShowTime);
    viewport()->update();
}

void TimelineView::OnHeaderClicked()
{
    if (!m_lockList) {
        UI_LOG(4, "pLockList is null");
        return;
    }
    const int t = m_header->GetTipTime();
    const long ticks = m_header->TickCount() > 0 ? m_header->TickCount() : 1;
    // A lock counts as hit within a fifth of a tick on either side: 86400 / 12 / 5 = 1440 seconds
    // at the widest zoom. The guard above avoids dividing by zero.
    const int tolerance = static_cast<int>((m_header->Span() / ticks) / 5);
    CPlaybackLockInfo* hit = nullptr;
    for (CPlaybackLockInfo& lock : *m_lockList) {
        if (lock.nBegin >= t - tolerance && lock.nBegin <= t + tolerance) {
            // Takes the first match in list order, not the nearest. The pointer refers into the
            // caller's list.
            hit = &lock;
            break;
        }
    }
    // Also emitted with null when no lock is near, so receivers must handle that.
    emit show_lock(hit);
}

void TimelineView::mousePressEvent(QMouseEvent* event)
{
    QTableView::mousePressEvent(event);
    if (!m_delegate) {
        UI_LOG(4, "pDelegate is null");
        return;
    }
    if (event->button() != Qt::LeftButton && event->button() != Qt::RightButton)
        return;
    const QModelIndex index = indexAt(event->pos());
    // A press outside the rows drops the current index and starts no playback.
    if (!index.isValid()) {
        if (selectionModel())
            selectionModel()->clearCurrentIndex();
        return;
    }
    viewport()->update();
    if (index.column() != 0)
        return;
    const int source = PlayBackTimelineDelegate::SourceOfRow(index.row());
    // The time comes from the header's tip position, as set by the last mouse move, not from this
    // event. A row whose source is 0 is reported as RECORD_SRC_CENTER.
    emit playRecordView(m_header->GetTipTime(), static_cast<RECORD_SRC_E>(source ? source : RECORD_SRC_CENTER));
}

void TimelineView::mouseReleaseEvent(QMouseEvent* event)
{
    QTableView::mouseReleaseEvent(event);
    // Checked again after the base class has handled the release, so that empty space doesn't end
    // up with a current row.
    if ((event->button() == Qt::LeftButton || event->button() == Qt::RightButton) && !indexAt(event->pos()).isValid()
        && selectionModel())
        selectionModel()->clearCurrentIndex();
}

void TimelineView::mouseMoveEvent(QMouseEvent* event)
{
    const QModelIndex index = indexAt(event->pos());
    if (!index.isValid()) {
        if (selectionModel())
            selectionModel()->clearCurrentIndex();
        return;
    }
    if (index.column() == 0) {
        // The x within the rows is used unchanged as the header's x. SetTipPos itself doesn't
        // repaint, so the header's viewport is updated separately.
        m_header->SetTipPos(event->pos().x());
        m_header->viewport()->update();
    }
    viewport()->update();
    QTableView::mouseMoveEvent(event);
}

void TimelineView::wheelEvent(QWheelEvent* event)
{
    // Reports the direction, true for wheel up, and changes nothing here. The base class isn't
    // called, so the table doesn't scroll, and accepting the event keeps it from the parent.
    emit time_line_change(event->angleDelta().y() > 0);
    event->accept();
    viewport()->update();
}

void TimelineView::leaveEvent(QEvent* event)
{
    // -1 hides the time tip and makes a later SetZoomLevel keep the centre instead of a pointer
    // position.
    m_header->SetTipPos(-1);
    m_header->viewport()->update();
    viewport()->update();
    QTableView::leaveEvent(event);
}
