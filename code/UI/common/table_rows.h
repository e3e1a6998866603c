#pragma once
// Rules shared by the table models over a QList of rows: the text colour of a device row
// and the swap of ModelEx's sort. Ticks are TickedRows' (ticked_rows.h).

#include <QColor>
#include <QList>

namespace TableRows {

// The text colour of a device row: white online, grey otherwise.
inline QColor StatusColour(bool online)
{
    return online ? QColor(0xFF, 0xFF, 0xFF) : QColor(0x93, 0x9F, 0xB1);
}

// Swaps two rows for ModelEx's sort; positions outside the list change nothing.
template <class Row> void Swap(QList<Row>* rows, int first, int second)
{
    if (!rows || first < 0 || second < 0 || first >= rows->size() || second >= rows->size())
        return;
    rows->swapItemsAt(first, second);
}

} // namespace TableRows
