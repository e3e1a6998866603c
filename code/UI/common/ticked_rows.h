#pragma once
// The ticks of a table model over a QList of rows (not owned): the ticked row ids in tick
// order, each once; the tick-all toggles over the rows the view shows; the ticks the search
// hides; the ticks as they stand when a question is answered; and a reload that keeps the
// ticks of the rows still listed. A model hands out the component, never its list.
// GUI thread only.
//   TickedRows<long long, CDeviceBean> m_ticks{&m_devices, [](const CDeviceBean& d) { return d.lId; }, view};
//   const QList<long long> ids = m_ticks.AtAnswer([](int n, int hidden) { return Ask(n, hidden); });

#include <QHash>
#include <QList>
#include <QString>
#include <functional>

#include "table_view_ex.h"

template <class Id, class Row> class TickedRows
{
public:
    using IdOf = std::function<Id(const Row&)>;
    // A tick names the place of its row, not the row: it stays there when the rows are
    // sorted or read again.
    struct ByRowNumber {
    };

    // The view (may be null: nothing hidden) tells the rows the search hides.
    TickedRows(const QList<Row>* rows, IdOf idOf, const QTableView* view = nullptr)
        : m_rows(rows), m_idAt([rows, idOf](int row) { return idOf(rows->at(row)); }), m_view(view)
    {
    }
    TickedRows(const QList<Row>* rows, ByRowNumber, const QTableView* view = nullptr)
        : m_rows(rows), m_idAt([](int row) { return Id(row); }), m_view(view)
    {
    }

    const QList<Id>& Ids() const { return m_ids; }
    bool IsEmpty() const { return m_ids.isEmpty(); }
    bool IsTicked(const Id& id) const { return m_ids.contains(id); }
    bool IsRowTicked(int row) const { return InRange(row) && m_ids.contains(m_idAt(row)); }
    // Ticks an id once, however often it is ticked, or unticks it.
    void Tick(const Id& id, bool ticked)
    {
        if (!ticked)
            m_ids.removeAll(id);
        else if (!m_ids.contains(id))
            m_ids.append(id);
    }
    void TickRow(int row, bool ticked)
    {
        if (InRange(row))
            Tick(m_idAt(row), ticked);
    }
    void Clear() { m_ids.clear(); }

    // Empties the ticks; unless every row was ticked (as many ticks as rows), then ticks
    // the rows the view shows, in row order.
    void Toggle()
    {
        const bool allTicked = m_ids.size() == Count();
        m_ids.clear();
        if (!allTicked)
            m_ids = Shown();
    }
    // Ticks the rows the view shows, in row order; unless each of them is ticked already
    // (or none is shown), then empties the ticks.
    void ToggleShown()
    {
        const QList<Id> shown = Shown();
        bool allTicked = true;
        for (const Id& id : shown)
            allTicked = allTicked && m_ids.contains(id);
        m_ids = allTicked ? QList<Id>() : shown;
    }
    // Unticks the rows the view hides.
    void UntickHidden()
    {
        for (int row = 0; m_view && row < Count(); ++row)
            if (m_view->isRowHidden(row))
                Tick(m_idAt(row), false);
    }

    // After a reload: the ticks of the ids still among the rows, in tick order.
    void KeepListed()
    {
        QList<Id> listed;
        for (int row = 0; row < Count(); ++row)
            listed.append(m_idAt(row));
        QList<Id> kept;
        for (const Id& id : qAsConst(m_ids))
            if (listed.contains(id))
                kept.append(id);
        m_ids.swap(kept);
    }

    // Around a reload (reload(), false when the list could not be read) of a list whose
    // change events name no row: the ticks as they were before it, of which those of the
    // rows still listed under the key (keyOf, e.g. the name) they had stay, in tick order;
    // an id now naming a row of another key was given again meanwhile, or the row was
    // renamed elsewhere, and loses its tick. A reload that could not read keeps them all.
    template <class KeyOf, class Reload> void ReloadKeepingSame(KeyOf keyOf, Reload reload)
    {
        const QList<Id> before = m_ids;
        const QHash<Id, QString> keys = Keys(keyOf, true);
        const bool read = reload();
        m_ids = before;
        if (!read)
            return;
        const QHash<Id, QString> listed = Keys(keyOf, false);
        QList<Id> kept;
        for (const Id& id : before) {
            const auto now = listed.constFind(id);
            const auto was = keys.constFind(id);
            if (now != listed.constEnd() && was != keys.constEnd() && *now == *was)
                kept.append(id);
        }
        m_ids.swap(kept);
    }

    // The ticks whose rows the view hides; ticks of ids no longer listed count nowhere.
    int Hidden() const
    {
        int hidden = 0;
        for (int row = 0; m_view && row < Count(); ++row)
            if (m_view->isRowHidden(row) && m_ids.contains(m_idAt(row)))
                ++hidden;
        return hidden;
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
    int Count() const { return m_rows ? m_rows->size() : 0; }
    bool InRange(int row) const { return row >= 0 && row < Count(); }
    // The ids of the rows the view shows, in row order, each once.
    QList<Id> Shown() const
    {
        QList<Id> shown;
        for (int row = 0; row < Count(); ++row) {
            if (m_view && m_view->isRowHidden(row))
                continue;
            const Id id = m_idAt(row);
            if (!shown.contains(id))
                shown.append(id);
        }
        return shown;
    }
    // The key of each listed row by its id; of the ticked rows only when tickedOnly.
    template <class KeyOf> QHash<Id, QString> Keys(KeyOf keyOf, bool tickedOnly) const
    {
        QHash<Id, QString> keys;
        for (int row = 0; row < Count(); ++row) {
            const Id id = m_idAt(row);
            if (!tickedOnly || m_ids.contains(id))
                keys.insert(id, keyOf(m_rows->at(row)));
        }
        return keys;
    }

    const QList<Row>* m_rows;
    std::function<Id(int)> m_idAt;
    const QTableView* m_view;
    QList<Id> m_ids;
};
