/*
 * Serves the editor's row list as a flat two-column table; it reads through the pointer on each
 * call, so the owner must refresh the model after changing the list.
 */
#include "plan_model.h"

PlanModel::PlanModel(const QList<PlanRow>* rows) : ModelEx(nullptr, nullptr), m_pRows(rows)
{
    m_headerLabels << QString() << QString();
}

int PlanModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_pRows->size();
}

int PlanModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 2;
}

QVariant PlanModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_pRows->size())
        return QVariant();
    if (role == Qt::DisplayRole) {
        const PlanRow& row = m_pRows->at(index.row());
        return index.column() == 0 ? row.strLabel : row.strText;
    }
    return ModelEx::data(index, role);
}

bool PlanModel::setData(const QModelIndex& index, const QVariant&, int)
{
    // Reports success for a valid cell but stores nothing.
    return index.isValid();
}
