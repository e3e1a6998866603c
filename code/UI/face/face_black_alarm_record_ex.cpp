/*
 * Turns a selection change into a signal carrying the current row's number, and stays silent when
 * there is no current row.
 */
#include "face_black_alarm_record_ex.h"

FaceBlackAlarmRecordEx::FaceBlackAlarmRecordEx(QWidget* parent) : TableViewEx(parent)
{
    setMouseTracking(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
}

void FaceBlackAlarmRecordEx::selectionChanged(const QItemSelection& selected, const QItemSelection& deselected)
{
    TableViewEx::selectionChanged(selected, deselected);
    const int row = currentIndex().row();
    if (row != -1)
        emit rowSelectChanged(row);
}
