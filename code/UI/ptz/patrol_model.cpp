/*
 * Turns the page's sequence records into table cells and keeps the ticks by sequence id instead of
 * by row. Sorting can therefore swap list entries through OnChangePos while each tick stays with
 * its sequence. The check box cells read and write the same tick set that the page uses for its
 * commands.
 */
#include "patrol_model.h"

#include "table_view_ex.h"

namespace {

// Must agree with the header labels and with the column cases in data.
const int kColumnCount = 4;

}  // namespace

PatrolModel::PatrolModel(TableViewEx* view, QList<CPatrolBean*>* patrols, QObject* parent)
    : ModelEx(view, parent), m_pPatrols(patrols),
      m_ticks(patrols, [](CPatrolBean* const& patrol) { return patrol->lId; }, view)
{
    m_headerLabels << QStringLiteral("\u221a") << tr("Name") << tr("Remarks") << tr("Status");
    connect(this, &ModelEx::changePos, this, &PatrolModel::OnChangePos);
}

// The rows belong to the page.
PatrolModel::~PatrolModel() = default;

int PatrolModel::rowCount(const QModelIndex& parent) const
{
    // A valid parent asks for the children of a cell, and a table has none.
    if (parent.isValid() || !m_pPatrols)
        return 0;
    return m_pPatrols->size();
}

int PatrolModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : kColumnCount;
}

QVariant PatrolModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= kColumnCount)
        return QVariant();
    const CPatrolBean* patrol = m_pPatrols->at(index.row());
    if (role == Qt::DisplayRole) {
        switch (index.column()) {
        case 1:
            return QString::fromStdString(patrol->strName);
        case 2:
            return QString::fromStdString(patrol->strRemarks);
        case 3:
            return patrol->nEnable != 0 ? tr("Enabled") : tr("Disabled");
        default:
            return QString();
        }
    }
    // Only column 0 has a check box; its display text is empty, and other roles are left to
    // ModelEx.
    if (role == Qt::CheckStateRole && index.column() == 0)
        return m_ticks.IsTicked(patrol->lId) ? Qt::Checked : Qt::Unchecked;
    return ModelEx::data(index, role);
}

bool PatrolModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || index.row() >= rowCount())
        return false;
    if (role != Qt::CheckStateRole || index.column() != 0)
        return false;
    const COMMON_ID id = m_pPatrols->at(index.row())->lId;
    // Any state but unchecked counts as a tick, a partial check included.
    m_ticks.Tick(id, value.toInt() != Qt::Unchecked);
    emit dataChanged(index, index);
    return true;
}

void PatrolModel::ToggleCheckAll()
{
    m_ticks.Toggle();
    RefreshModel();
}

void PatrolModel::OnChangePos(int a, int b)
{
    // Both positions must exist for the swap: with 3 rows that means 0 to 2, and a request with 3
    // changes nothing.
    if (!m_pPatrols || a < 0 || b < 0 || a >= m_pPatrols->size() || b >= m_pPatrols->size())
        return;
    m_pPatrols->swapItemsAt(a, b);
}
