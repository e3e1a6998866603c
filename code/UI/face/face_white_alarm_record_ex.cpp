/*
 * Announces the current row whenever the table's selection changes, and stays silent while there
 * is none.
 */
#include "face_white_alarm_record_ex.h"

FaceWhiteAlarmRecordEx::FaceWhiteAlarmRecordEx(QWidget* parent) : TableViewEx(parent)
{
    setMouseTracking(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
}

void FaceWhiteAlarmRecordEx::selectionChanged(const QItemSelection& selected, const QItemSelection& deselected)
{
    TableViewEx::selectionChanged(selected, deselected);
    // Taken from the current index, not from `selected`, so a mere deselection can announce the
    // same row again.
    const int row = currentIndex().row();
    if (row != -1)
        emit rowSelectChanged(row);
}
