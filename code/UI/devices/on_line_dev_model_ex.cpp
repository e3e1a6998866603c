/*
 * Presents the discovery panel's list as a flat table and keeps the ticks beside it. The rows are
 * pointers in a list owned by the panel, so the panel must refresh the model after changing that
 * list. Ticks are looked up by the device's bean rather than by row number, so they stay with
 * their device when sorting swaps rows.
 */
#include "on_line_dev_model_ex.h"

#include "table_rows.h"
#include "table_view_ex.h"

namespace OnLineDevColumns {

const int kCount = 7;
const int kAddress = 1;
const int kAdded = 6;

} // namespace OnLineDevColumns

OnLineDevModelEx::OnLineDevModelEx(TableViewEx* view, QList<OnLineDevItem*>* rows)
    : ModelEx(view), m_rows(rows), m_ticks(rows, [](OnLineDevItem* const& item) { return item->bean; }, view)
{
    m_headerLabels << tr("√") << tr("IP Address") << tr("Model") << tr("Device Configuration") << tr("Serial No.")
                   << tr("Version Info") << tr("Added");
    SetIpColumn(OnLineDevColumns::kAddress);
    // Direct, so both rows have changed places before the emitting sort goes on; a queued swap
    // would come too late for its next step.
    connect(this, &ModelEx::changePos, this, &OnLineDevModelEx::OnChangePos, Qt::DirectConnection);
}

int OnLineDevModelEx::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() || !m_rows ? 0 : m_rows->size();
}

int OnLineDevModelEx::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : OnLineDevColumns::kCount;
}

QVariant OnLineDevModelEx::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.column() < 0 || !m_rows || index.row() >= m_rows->size())
        return QVariant();
    const OnLineDevItem* item = m_rows->at(index.row());
    if (role == Qt::DisplayRole) {
        switch (index.column()) {
        case 0:
            // The tick column has no text; its state is answered under CheckStateRole below.
            return QString();
        case 1:
            return QString::fromStdString(item->bean.strAddress);
        case 2:
            return QString::fromStdString(item->bean.strModel);
        case 3:
            return QString::fromStdString(item->bean.strConfig);
        case 4:
            return QString::fromStdString(item->bean.strSerial);
        case 5:
            return QString::fromStdString(item->bean.strVersion);
        case OnLineDevColumns::kAdded:
            return item->added ? tr("Yes") : tr("No");
        default:
            break;
        }
    }
    if (role == Qt::CheckStateRole && index.column() == 0)
        return m_ticks.IsTicked(item->bean) ? Qt::Checked : Qt::Unchecked;
    return ModelEx::data(index, role);
}

bool OnLineDevModelEx::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || !m_rows || index.row() < 0 || index.row() >= m_rows->size())
        return false;
    if (role == Qt::CheckStateRole && index.column() == 0) {
        // Only Qt::Checked ticks the row; a partially checked value would untick it.
        m_ticks.TickRow(index.row(), value.toInt() == Qt::Checked);
        emit dataChanged(index, index);
    }
    return true;
}

void OnLineDevModelEx::CheckAllRows()
{
    m_ticks.ToggleShown();
    // The toggle can change many rows at once, so the whole model is refreshed instead of one
    // index as in setData.
    RefreshModel();
}

void OnLineDevModelEx::OnChangePos(int first, int second)
{
    TableRows::Swap(m_rows, first, second);
}
