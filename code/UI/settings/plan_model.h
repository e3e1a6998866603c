#pragma once
// Rows of the schedule editor's week grid: a label and an always empty second text.
// The grid paints the periods itself.

#include <QList>
#include <QString>

#include "model_ex.h"

struct PlanRow {
    QString strLabel;
    QString strText;
};

class PlanModel : public ModelEx
{
    Q_OBJECT
public:
    // The rows are the editor's; not owned.
    explicit PlanModel(const QList<PlanRow>* rows);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

private:
    const QList<PlanRow>* m_pRows;
};
