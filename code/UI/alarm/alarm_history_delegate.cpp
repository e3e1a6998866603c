#include "alarm_history_delegate.h"

#include <QPainter>
#include <QPixmap>

#include "alarm_history_model_ex.h"
#include "alarm_record_form.h"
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
        const int level = m_records->at(index.row()).nLevel;
        const QString text = AlarmRecordForm::GetAlarmLevelText(level);
        const int w = AlarmRecordForm::GetTextPixelWidth(painter, text);
        const int cx = (r.left() + r.right()) / 2;
        const int y0 = r.top() + (r.bottom() - r.top() - 11) / 2;
        painter->drawText(QPoint(cx - w - 11, y0 + 11), text);
        painter->save();
        painter->setPen(QColor(255, 255, 255, 255));
        painter->setBrush(AlarmRecordForm::GetAlarmLevelColor(level));
        painter->drawRoundedRect(QRect(cx - 6, y0, 12, 12), 2, 2);
        painter->restore();
    } else if (index.column() == ALarmHistoryModelEx::ColPreview && m_view) {
        m_view->SetIconRect(r, index);
        QString icon = QStringLiteral(":/pic/button/picture_normal.png");
        if (index.data(Qt::UserRole).toBool())
            icon = QStringLiteral(":/pic/button/nopicture.png");
        else if (index.row() == m_view->HoverIconRow())
            icon = QStringLiteral(":/pic/button/picture_active.png");
        painter->drawPixmap(QPoint(r.left(), r.top() + (r.bottom() - r.top() - 15) / 2), QPixmap(icon));
    }
}
