#pragma once
// The tick and row order rules shared by the table models over a QList of rows: one tick
// per id, the tick-all toggle over the rows the view shows, the ticks a reload keeps (also
// where a deleted row's id may come back on another row), the ticks the search hides, and
// the swap of ModelEx's sort.

#include <QColor>
#include <QHash>
#include <QList>
#include <QString>

#include "table_view_ex.h"

namespace RowTicks {

// The text colour of a device row: white online, grey otherwise.
inline QColor StatusColour(bool online)
{
    return online ? QColor(0xFF, 0xFF, 0xFF) : QColor(0x93, 0x9F, 0xB1);
}

// Ticks an id once, however often it is ticked, or unticks it.
template <class Id> void Tick(QList<Id>& ticks, const Id& id, bool ticked)
{
    if (!ticked)
        ticks.removeAll(id);
    else if (!ticks.contains(id))
        ticks.append(id);
}

// Empties the ticks; unless every row was ticked, then ticks the rows the view shows,
// in row order (idOf gives a row's id).
template <class Id, class Row, class IdOf>
void Toggle(QList<Id>& ticks, const QList<Row>& rows, const TableViewEx* view, IdOf idOf)
{
    const bool allTicked = ticks.size() == rows.size();
    ticks.clear();
    if (allTicked)
        return;
    for (int row = 0; row < rows.size(); ++row)
        if (!view || !view->isRowHidden(row))
            ticks.append(idOf(rows.at(row)));
}

// After a reload: keeps the ticks of the ids still among the rows, in tick order, and
// drops the others (idOf gives a row's id).
template <class Id, class Row, class IdOf> void KeepListed(QList<Id>& ticks, const QList<Row>& rows, IdOf idOf)
{
    QList<Id> listed;
    for (const Row& row : rows)
        listed.append(idOf(row));
    QList<Id> kept;
    for (const Id& id : qAsConst(ticks))
        if (listed.contains(id))
            kept.append(id);
    ticks.swap(kept);
}

// Before a reload of a list whose change events name no row: the key (keyOf, e.g. the
// name) of each ticked row, by its id.
template <class Id, class Row, class IdOf, class KeyOf>
QHash<Id, QString> TickedKeys(const QList<Id>& ticks, const QList<Row>& rows, IdOf idOf, KeyOf keyOf)
{
    QHash<Id, QString> keys;
    for (const Row& row : rows)
        if (ticks.contains(idOf(row)))
            keys.insert(idOf(row), keyOf(row));
    return keys;
}

// After that reload: keeps, in tick order, the ticks of the rows still listed with the key
// they had. An id that now names a row of another key was deleted and given again
// meanwhile: its tick goes, as does the tick of a row renamed elsewhere.
template <class Id, class Row, class IdOf, class KeyOf>
void KeepSame(QList<Id>& ticks, const QHash<Id, QString>& keys, const QList<Row>& rows, IdOf idOf, KeyOf keyOf)
{
    QHash<Id, QString> listed;
    for (const Row& row : rows)
        listed.insert(idOf(row), keyOf(row));
    QList<Id> kept;
    for (const Id& id : qAsConst(ticks)) {
        const auto now = listed.constFind(id);
        const auto was = keys.constFind(id);
        if (now != listed.constEnd() && was != keys.constEnd() && *now == *was)
            kept.append(id);
    }
    ticks.swap(kept);
}

// The ticks whose rows the view hides (the search); ticks of ids no longer listed count
// nowhere (idOf gives a row's id).
template <class Id, class Row, class IdOf>
int HiddenTicks(const QList<Id>& ticks, const QList<Row>& rows, const TableViewEx* view, IdOf idOf)
{
    int hidden = 0;
    if (!view)
        return hidden;
    for (int row = 0; row < rows.size(); ++row)
        if (view->isRowHidden(row) && ticks.contains(idOf(rows.at(row))))
            ++hidden;
    return hidden;
}

// Swaps two rows for ModelEx's sort; positions outside the list change nothing.
template <class Row> void Swap(QList<Row>* rows, int first, int second)
{
    if (!rows || first < 0 || second < 0 || first >= rows->size() || second >= rows->size())
        return;
    rows->swapItemsAt(first, second);
}

} // namespace RowTicks
