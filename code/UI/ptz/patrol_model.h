#pragma once
// Table model of the sequence resource page: one row per sequence of the page's list
// (not owned; sorting swaps that list's entries), and the ids of the checked rows in the
// order they were checked. GUI thread only.

#include <QList>

#include "model_ex.h"
#include "svc_patrol.h"
#include "svc_types.h"
#include "ticked_rows.h"

class PatrolModel : public ModelEx
{
    Q_OBJECT
public:
    PatrolModel(TableViewEx* view, QList<CPatrolBean*>* patrols, QObject* parent = nullptr);
    ~PatrolModel() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    // Only the check state of column 0 changes anything: the row's id joins or leaves the
    // check set.
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

    // Checks every row the filter shows, unless every row was checked: then clears all.
    void ToggleCheckAll();

    TickedRows<COMMON_ID, CPatrolBean*>& Ticks() { return m_ticks; }

public slots:
    // Swaps rows a and b of the page's list when both exist.
    void OnChangePos(int a, int b);

private:
    QList<CPatrolBean*>* m_pPatrols;
    TickedRows<COMMON_ID, CPatrolBean*> m_ticks;
};
