#pragma once
// Ticks that tick-list models keep as row ids in ticking order.
//   SetTick(m_checked, id, value);                       // from setData, check-state role
//   ToggleShownTicks(m_checked, rows, m_view, [](const Row& r) { return r.id; });

#include <QList>
#include <QTableView>
#include <QVariant>

// A check state of 0 unticks the id, any other ticks it once.
template <class Id> void SetTick(QList<Id>& ticks, Id id, const QVariant& value)
{
    if (value == QVariant(0))
        ticks.removeOne(id);
    else if (!ticks.contains(id))
        ticks.append(id);
}

// Clears the ticks when every row was ticked, else ticks exactly the rows the view shows.
template <class Id, class Rows, class IdOf>
void ToggleShownTicks(QList<Id>& ticks, const Rows& rows, const QTableView* view, IdOf idOf)
{
    const bool allTicked = ticks.size() == rows.size();
    ticks.clear();
    if (allTicked)
        return;
    for (int row = 0; row < rows.size(); ++row)
        if (!view || !view->isRowHidden(row))
            ticks.append(idOf(rows.at(row)));
}
