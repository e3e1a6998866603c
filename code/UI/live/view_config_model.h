#pragma once
// Table model of the saved-view page: one row per custom view of the page's list (not
// owned; sorting swaps that list's entries), and the ticked rows' ids. GUI thread only.

#include <QList>

#include "model_ex.h"
#include "svc_view.h"
#include "ticked_rows.h"

class ViewConfigModel : public ModelEx
{
    Q_OBJECT
public:
    ViewConfigModel(TableViewEx* view, QList<CViewBean*>* views, QObject* parent = nullptr);
    ~ViewConfigModel() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    // Only the check state of column 0 changes anything: the row's id joins or leaves the
    // check set.
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

    // Checks every row the filter shows, unless every row was checked: then clears all.
    void ToggleCheckAll();

    TickedRows<qint64, CViewBean*>& Ticks() { return m_ticks; }

public slots:
    // Swaps rows a and b of the page's list when both exist.
    void OnChangePos(int a, int b);

private:
    QList<CViewBean*>* m_pViews;
    TickedRows<qint64, CViewBean*> m_ticks;
};
