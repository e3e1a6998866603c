/*
 * Presents a record list owned by the caller as a three-column table with check boxes. The model
 * holds only a pointer to that list, so the list must outlive it, and row count and cell texts are
 * read from it on demand. Check state lives apart in m_ticks, keyed by nKeyNo, so a tick stays
 * with its record when OnChangePos swaps two rows.
 */
#include "jq_wall_info_model_ex.h"

#include "keyboard_common.h"
#include "table_view_ex.h"

JQWallInfoModelEx::JQWallInfoModelEx(TableViewEx* view, QList<CNetKBJQWallInfo>* records, QObject* parent)
    : ModelEx(view, parent), m_records(records),
      m_ticks(records, [](const CNetKBJQWallInfo& record) { return record.nKeyNo; }, view)
{
    m_headerLabels << QStringLiteral("\u221A") << tr("Keyboard No.") << tr("PZ Video Wall");
    // Direct, so the records are already swapped when the emit of changePos returns.
    connect(this, &ModelEx::changePos, this, &JQWallInfoModelEx::OnChangePos, Qt::DirectConnection);
}

int JQWallInfoModelEx::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_records->size();
}

int JQWallInfoModelEx::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 3;
}

QVariant JQWallInfoModelEx::data(const QModelIndex& index, int role) const
{
    // A view may still ask for a row that the shared list has since lost.
    if (!index.isValid() || index.row() >= m_records->size())
        return QVariant();
    const CNetKBJQWallInfo& record = m_records->at(index.row());
    if (role == Qt::CheckStateRole && index.column() == 0)
        return m_ticks.IsTicked(record.nKeyNo) ? Qt::Checked : Qt::Unchecked;
    if (role == Qt::DisplayRole) {
        switch (index.column()) {
        case 1: return record.nKeyNo;
        // Looked up through the service on each request; nothing is cached here.
        case 2: return Keyboard::WallText(record.lWallId);
        default: return QString();
        }
    }
    return ModelEx::data(index, role);
}

bool JQWallInfoModelEx::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid())
        return false;
    if (role == Qt::CheckStateRole && index.column() == 0 && index.row() < m_records->size()) {
        // Any other check value leaves the tick alone, though dataChanged is still emitted.
        if (value.toInt() == Qt::Unchecked || value.toInt() == Qt::Checked)
            m_ticks.TickRow(index.row(), value.toInt() == Qt::Checked);
        emit dataChanged(index, index);
    }
    return true;
}

void JQWallInfoModelEx::ToggleCheckAll()
{
    m_ticks.Toggle();
    RefreshModel();
}

void JQWallInfoModelEx::OnChangePos(int first, int second)
{
    Keyboard::SwapRecords(*m_records, first, second);
}
