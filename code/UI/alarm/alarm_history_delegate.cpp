/*
 * Adds two drawings to cells the base delegate has already painted: the level of the row's record,
 * and a picture icon chosen by the model's Qt::UserRole answer and the view's hover row. The
 * records and the view are borrowed, and a null one leaves its column as the base paints it.
 */
#include "alarm_history_delegate.h"

#include <QPainter>
#include <QPixmap>

#include "alarm_delegate.h"
#include "alarm_history_model_ex.h"
#include "alarm_record_history_view_ex.h"

AlarmHistoryDelegate::AlarmHistoryDelegate(
    QObject* parent, AlarmRecordHistoryViewEx* view, const QList<CAlarmBean>* records)
    : NoFocusDelegate(parent), m_view(view), m_records(records)
{
}

void AlarmHistoryDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    NoFocusDelegate::paint(painter, option, index);
    const QRect r = option.rect;
    if (index.column() == ALarmHistoryModelEx::ColLevel && m_records && index.row() < m_records->size()) {
        AlarmDelegate::PaintLevel(painter, r, m_records->at(index.row()).nLevel);
    } else if (index.column() == ALarmHistoryModelEx::ColPreview && m_view) {
        m_view->SetIconRect(r, index);
        QString icon = QStringLiteral(":/pic/button/picture_normal.png");
        // A missing picture wins over hovering, so such a row never shows the active icon.
        if (index.data(Qt::UserRole).toBool())
            icon = QStringLiteral(":/pic/button/nopicture.png");
        else if (index.row() == m_view->HoverIconRow())
            icon = QStringLiteral(":/pic/button/picture_active.png");
        // Centres for a height of 15: a row from 0 to 29 gives (29 - 15) / 2 = 7 pixels above the
        // icon.
        painter->drawPixmap(QPoint(r.left(), r.top() + (r.bottom() - r.top() - 15) / 2), QPixmap(icon));
    }
}

int AlarmHistoryDelegate::ContentWidth(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    // The same test as in paint(), so the level measured is the level drawn.
    if (index.column() == ALarmHistoryModelEx::ColLevel && m_records && index.row() < m_records->size())
        return AlarmDelegate::LevelWidth(option.fontMetrics, m_records->at(index.row()).nLevel);
    return NoFocusDelegate::ContentWidth(option, index);
}
