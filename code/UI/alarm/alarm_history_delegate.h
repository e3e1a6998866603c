#pragma once
// Painter of the alarm history table: the level as text and colour square (column 4)
// and the preview icon (column 10).

#include <QList>

#include "no_focus_delegate.h"
#include "svc_alarm.h"

class AlarmRecordHistoryViewEx;

class AlarmHistoryDelegate : public NoFocusDelegate
{
    Q_OBJECT
public:
    AlarmHistoryDelegate(QObject* parent, AlarmRecordHistoryViewEx* view, const QList<CAlarmBean>* records);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    int ContentWidth(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    AlarmRecordHistoryViewEx* m_view;
    const QList<CAlarmBean>* m_records;
};
