/*
 * Serves the rows of one group as a table of tick, name, address and status. Ticks are held by
 * device id, so they follow a row when OnChangePos swaps it with another in the shared list.
 * setData changes a single tick and ToggleCheckAll many, while data reports the result as check
 * states.
 */
#include "group_dev_model_ex.h"

#include <QColor>

#include "svc_result_codes.h"
#include "table_rows.h"
#include "txt_err_code.h"

GroupDevModelEx::GroupDevModelEx(TableViewEx* view, QList<GroupCameraRow>* rows, QObject* parent)
    : ModelEx(view, parent), m_rows(rows),
      m_ticks(rows, [](const GroupCameraRow& row) { return row.deviceId; }, view)
{
    m_headerLabels << QStringLiteral("√") << tr("Name") << tr("IP Address") << tr("Status");
    SetIpColumn(ColIp);
    connect(this, &ModelEx::changePos, this, &GroupDevModelEx::OnChangePos);
}

int GroupDevModelEx::rowCount(const QModelIndex& parent) const
{
    // A missing list counts as an empty table.
    return parent.isValid() || !m_rows ? 0 : m_rows->size();
}

int GroupDevModelEx::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColCount;
}

QVariant GroupDevModelEx::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return QVariant();
    const GroupCameraRow& row = m_rows->at(index.row());
    if (role == Qt::CheckStateRole && index.column() == ColCheck)
        return m_ticks.IsTicked(row.deviceId) ? Qt::Checked : Qt::Unchecked;
    if (role == Qt::ForegroundRole)
        return TableRows::StatusColour(SvcStatusOnline(row.status));
    // The tooltip names the cameras one per line; a row without such a list falls through to the
    // base class.
    if (role == Qt::ToolTipRole && index.column() == ColName && !row.cameras.isEmpty())
        return row.cameras.join(QLatin1Char('\n'));
    if (role != Qt::DisplayRole)
        return ModelEx::data(index, role);
    switch (index.column()) {
    case ColCheck:
        return QString();
    case ColName:
        // tr fills in the count and arg then adds the name: "Gate" with 4 cameras reads "Gate (4
        // cameras)" once translations supply the plural form. Since the name goes in last, a "%n"
        // inside it stays as it is.
        if (!row.cameras.isEmpty())
            return tr("%1 (%n cameras)", nullptr, row.cameras.size()).arg(row.name);
        return row.name;
    case ColIp:
        return row.address;
    case ColStatus:
        if (SvcStatusOnline(row.status))
            return tr("Online");
        return tr("Offline(%1)").arg(TxtErrCode::GetInstance()->GetErrorTextInSentence(row.status));
    default:
        return QVariant();
    }
}

bool GroupDevModelEx::setData(const QModelIndex& index, const QVariant& value, int role)
{
    // Unlike a tick, any other edit is refused with false.
    if (!index.isValid() || index.row() >= rowCount() || role != Qt::CheckStateRole || index.column() != ColCheck)
        return false;
    const DEV_ID id = m_rows->at(index.row()).deviceId;
    // A tick has two states only, so a partially checked value is refused and the row keeps its
    // tick.
    if (value.toInt() != Qt::Unchecked && value.toInt() != Qt::Checked)
        return false;
    m_ticks.Tick(id, value.toInt() == Qt::Checked);
    emit dataChanged(index, index, {Qt::CheckStateRole});
    return true;
}

void GroupDevModelEx::ToggleCheckAll()
{
    m_ticks.Toggle();
    // Resetting the model redraws every check box, since the toggle can touch all rows.
    RefreshModel();
}

void GroupDevModelEx::OnChangePos(int first, int second)
{
    TableRows::Swap(m_rows, first, second);
}
