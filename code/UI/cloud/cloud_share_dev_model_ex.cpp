/*
 * Presents the locally managed shared devices as a table, reading each cell from the page's row
 * objects when the view asks for it. The device record supplies name, model, address and status,
 * and the share record supplies the owner and the expiry. Status text and row colour both derive
 * from statusCode, whereas the list of all shared devices goes by the cloud's online flag. Row
 * moves are applied to the page's list itself, so the model keeps no order of its own.
 */
#include "cloud_share_dev_model_ex.h"

#include "cloud_rows.h"
#include "svc_common_util.h"
#include "svc_result_codes.h"
#include "table_rows.h"

CloudShareDevModelEx::CloudShareDevModelEx(TableViewEx* view, QList<CloudShareRow*>* rows, QObject* parent)
    : ModelEx(view, parent), m_rows(rows), m_ticks(rows, [](CloudShareRow* const& row) { return row->device.lId; }, view)
{
    // One label for each Column value, in enum order; a label out of place would head the wrong
    // data.
    m_headerLabels << QStringLiteral("√") << tr("Device Name") << tr("Model") << tr("Device Configuration")
                   << tr("IP Address") << tr("Status") << tr("Owner") << tr("Valid Until") << tr("Operation");
    SetIpColumn(ColIp);
    connect(this, &ModelEx::changePos, this, &CloudShareDevModelEx::OnChangePos);
}

int CloudShareDevModelEx::rowCount(const QModelIndex& parent) const
{
    // A valid parent gets 0 because a table's cells have no children; a null list counts as empty.
    return parent.isValid() || !m_rows ? 0 : m_rows->size();
}

int CloudShareDevModelEx::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColCount;
}

QVariant CloudShareDevModelEx::data(const QModelIndex& index, int role) const
{
    // The row is compared with the current count, so an index kept from before the list shrank
    // yields an empty value instead of reading past the end.
    if (!index.isValid() || index.row() >= rowCount())
        return QVariant();
    const CloudShareRow& row = *m_rows->at(index.row());
    const CDeviceBean& dev = row.device;
    if (role == Qt::DisplayRole) {
        switch (index.column()) {
        case ColCheck:
            return QString();
        case ColName:
            return QString::fromUtf8(dev.strName.c_str());
        case ColModel:
            return QString::fromUtf8(dev.strModel.c_str());
        case ColConfig:
            // The strings in the beans are UTF-8 and must be decoded as such, or names outside
            // ASCII would be garbled.
            return QString::fromUtf8(dev.deviceConfig.c_str());
        case ColIp:
            return QString::fromUtf8(dev.strAddress.c_str());
        case ColStatus:
            // With false, code 4 keeps its own error text and is not shown as a timeout.
            return CloudRows::StatusText(dev.statusCode, false);
        case ColOwner:
            return QString::fromUtf8(row.share.shareUser.c_str());
        case ColValidUntil:
            return QString::fromUtf8(CCommonUtil::GetLocalTimeString(row.share.validUntil).c_str());
        // The Operation column ends up here, since it has no text to show.
        default:
            return QVariant();
        }
    }
    if (role == Qt::ForegroundRole)
        return CloudRows::RowColour(SvcStatusOnline(dev.statusCode));
    if (role == Qt::CheckStateRole && index.column() == ColCheck)
        return m_ticks.IsTicked(dev.lId) ? Qt::Checked : Qt::Unchecked;
    return ModelEx::data(index, role);
}

bool CloudShareDevModelEx::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid())
        return false;
    if (role == Qt::CheckStateRole && index.column() == ColCheck && index.row() < rowCount()
        && (value.toInt() == Qt::Checked || value.toInt() == Qt::Unchecked)) {
        m_ticks.Tick(m_rows->at(index.row())->device.lId, value.toInt() == Qt::Checked);
        emit dataChanged(index, index, {Qt::CheckStateRole});
    }
    return true;
}

void CloudShareDevModelEx::CheckAllRows()
{
    m_ticks.Toggle();
    RefreshModel();
}

void CloudShareDevModelEx::OnChangePos(int first, int second)
{
    // The pointers change places in the list, so the row objects stay where they are in memory.
    TableRows::Swap(m_rows, first, second);
}
