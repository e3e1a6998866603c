#pragma once
// Painter of alarm tables: a bottom line per cell, the level as text and colour
// square (column 4) and the preview button (column 6).

#include <QList>
#include <QStyledItemDelegate>

#include "no_focus_delegate.h"

#include "svc_alarm.h"

class AlarmRecordViewEx;

class AlarmDelegate : public QStyledItemDelegate, public CellWidths
{
    Q_OBJECT
public:
    // The view it paints and the records its model reads.
    AlarmDelegate(QObject* parent, AlarmRecordViewEx* view, const QList<CAlarmBean>* records);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    // The level cell of alarm tables: the level's text left of the centre, its colour
    // square at the centre.
    static void PaintLevel(QPainter* painter, const QRect& rect, int level);
    // The width a level cell needs: its text and square around the centre.
    static int LevelWidth(const QFontMetrics& metrics, int level);
    int ContentWidth(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    AlarmRecordViewEx* m_view;
    const QList<CAlarmBean>* m_records;
};
