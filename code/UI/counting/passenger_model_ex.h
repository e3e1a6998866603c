#pragma once
// The report table's model: one row per channel and time unit, five centred text
// columns. The report owns the row list and orders it itself; the model only shows
// the texts, stores no edit and never sorts.

#include <QList>

#include "model_ex.h"
#include "svc_traffic.h"

class CPassengerModelEx : public ModelEx
{
    Q_OBJECT
public:
    // rows: the report's list, read only; it must outlive the model.
    CPassengerModelEx(TableViewEx* view, const QList<CPassengerInfo*>* rows, QObject* parent = nullptr);
    ~CPassengerModelEx() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

private:
    const QList<CPassengerInfo*>* m_pRows;
};
