#pragma once
// The ticks of a table model over a QList of rows (not owned): the ticked row ids in tick
// order, the tick-all toggles over the rows the view shows, the ticks the search hides,
// the ticks as they stand when a question is answered, and a reload that keeps the ticks
// of the rows still listed. GUI thread only.
//   TickedRows<long long, CDeviceBean> m_ticks{&m_devices, [](const CDeviceBean& d) { return d.lId; }, view};
//   const QList<long long> ids = m_ticks.AtAnswer([](int n, int hidden) { return Ask(n, hidden); });

#include <QHash>
#include <QList>
#include <QString>
#include <functional>

#include "row_ticks.h"

template <class Id, class Row> class TickedRows
{
public:
    using IdOf = std::function<Id(const Row&)>;

    // The view (may be null: nothing hidden) tells the rows the search hides.
    TickedRows(const QList<Row>* rows, IdOf idOf, const TableViewEx* view = nullptr)
        : m_rows(rows), m_idOf(std::move(idOf)), m_view(view)
    {
    }

    const QList<Id>& Ids() const { return m_ids; }
    bool IsEmpty() const { return m_ids.isEmpty(); }
    bool IsTicked(const Id& id) const { return m_ids.contains(id); }
    bool IsRowTicked(int row) const { return InRange(row) && m_ids.contains(m_idOf(m_rows->at(row))); }
    void Tick(const Id& id, bool ticked) { RowTicks::Tick(m_ids, id, ticked); }
    void TickRow(int row, bool ticked)
    {
        if (InRange(row))
            Tick(m_idOf(m_rows->at(row)), ticked);
    }
    void Clear() { m_ids.clear(); }

    // Empties the ticks; unless every row was ticked, then ticks the rows the view shows.
    void Toggle()
    {
        if (m_rows)
            RowTicks::Toggle(m_ids, *m_rows, m_view, m_idOf);
    }
    // Ticks the rows the view shows, in row order; unless each of them is ticked already
    // (or none is shown), then empties the ticks.
    void ToggleShown()
    {
        QList<Id> shown;
        bool allTicked = true;
        for (int row = 0; m_rows && row < m_rows->size(); ++row) {
            if (m_view && m_view->isRowHidden(row))
                continue;
            const Id id = m_idOf(m_rows->at(row));
            shown << id;
            allTicked = allTicked && m_ids.contains(id);
        }
        m_ids = allTicked ? QList<Id>() : shown;
    }

    // After a reload: the ticks of the ids still among the rows, in tick order.
    void KeepListed()
    {
        if (m_rows)
            RowTicks::KeepListed(m_ids, *m_rows, m_idOf);
    }

    // Around a reload (reload(), false when the list could not be read: the ticks stay) of a
    // list whose change events name no row: keeps, in tick order, the ticks of the rows still
    // listed under the key (keyOf, e.g. the name) they had; an id now naming a row of
    // another key was given again meanwhile and loses it.
    template <class KeyOf, class Reload> void ReloadKeepingSame(KeyOf keyOf, Reload reload)
    {
        const QHash<Id, QString> keys
            = m_rows ? RowTicks::TickedKeys(m_ids, *m_rows, m_idOf, keyOf) : QHash<Id, QString>();
        if (reload() && m_rows)
            RowTicks::KeepSame(m_ids, keys, *m_rows, m_idOf, keyOf);
    }

    // The ticks whose rows the view hides.
    int Hidden() const
    {
        return m_rows ? RowTicks::HiddenTicks(m_ids, *m_rows, m_view, m_idOf) : 0;
    }

    // Asks ask(count, hidden) and gives the ticks as they stand at its answer (a row that
    // left meanwhile took its tick with it); none at "No".
    template <class Ask> QList<Id> AtAnswer(Ask ask) const
    {
        if (!ask(m_ids.size(), Hidden()))
            return QList<Id>();
        return m_ids;
    }

private:
    bool InRange(int row) const { return m_rows && row >= 0 && row < m_rows->size(); }

    const QList<Row>* m_rows;
    IdOf m_idOf;
    const TableViewEx* m_view;
    QList<Id> m_ids;
};
