#pragma once
// The tick and row order rules shared by the device table models over a QList of rows.

#include <QColor>
#include <QList>

#include "table_view_ex.h"

namespace RowTicks {

// The text colour of a device row: white online, grey otherwise.
inline QColor StatusColour(bool online)
{
    return online ? QColor(0xFF, 0xFF, 0xFF) : QColor(0x93, 0x9F, 0xB1);
}

// Empties the ticks; unless every row was ticked, then ticks the rows the view shows,
// in row order (idOf gives a row's id).
template <class Row, class IdOf>
void Toggle(QList<long long>& ticks, const QList<Row>& rows, const TableViewEx* view, IdOf idOf)
{
    const bool allTicked = ticks.size() == rows.size();
    ticks.clear();
    if (allTicked)
        return;
    for (int row = 0; row < rows.size(); ++row)
        if (!view || !view->isRowHidden(row))
            ticks.append(idOf(rows.at(row)));
}

// Swaps two rows for ModelEx's sort; positions outside the list change nothing.
template <class Row> void Swap(QList<Row>* rows, int first, int second)
{
    if (!rows || first < 0 || second < 0 || first >= rows->size() || second >= rows->size())
        return;
    rows->swapItemsAt(first, second);
}

} // namespace RowTicks
