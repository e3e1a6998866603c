#pragma once
// Painter of alarm tables: a bottom line per cell, the level as text and colour
// square (column 4) and the preview button (column 6).

#include <QList>
#include <QStyledItemDelegate>

#include "svc_alarm.h"

class AlarmRecordViewEx;

class AlarmDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    // The view it paints and the records its model reads.
    AlarmDelegate(QObject* parent, AlarmRecordViewEx* view, const QList<CAlarmBean>* records);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    AlarmRecordViewEx* m_view;
    const QList<CAlarmBean>* m_records;
};
