/*
 * Presents a page's list of cloud devices as a table with a tick column. Rows are read straight
 * from the caller's list, while ticks are kept by device id, so a tick belongs to a device and not
 * to a row position. Ticking goes through setData or CheckAllRows, and changePos reorders the
 * shared list itself.
 */
#include "cloud_dev_model_ex.h"

#include "cloud_rows.h"
#include "svc_manager.h"
#include "table_rows.h"

CloudDevModelEx::CloudDevModelEx(TableViewEx* view, QList<CDeviceBean*>* rows, QObject* parent)
    : ModelEx(view, parent), m_rows(rows), m_ticks(rows, [](CDeviceBean* const& dev) { return dev->lId; }, view)
{
    // The labels must keep the order of the Col constants, which data() uses to pick a cell's
    // text.
    m_headerLabels << QStringLiteral("√") << tr("Cloud Name") << tr("Local Name") << tr("Model")
                   << tr("Device Configuration") << tr("IP Address") << tr("Status") << tr("Operation");
    SetIpColumn(ColIp);
    connect(this, &ModelEx::changePos, this, &CloudDevModelEx::OnChangePos);
}

int CloudDevModelEx::rowCount(const QModelIndex& parent) const
{
    // A valid parent has no children, as this is a flat table; a null list counts as empty.
    return parent.isValid() || !m_rows ? 0 : m_rows->size();
}

int CloudDevModelEx::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColCount;
}

QVariant CloudDevModelEx::data(const QModelIndex& index, int role) const
{
    // The row is checked against the current list, which may have become shorter since the index
    // was made.
    if (!index.isValid() || index.row() >= rowCount())
        return QVariant();
    const CDeviceBean& dev = *m_rows->at(index.row());
    if (role == Qt::DisplayRole) {
        switch (index.column()) {
        case ColCheck:
            return QString();
        case ColCloudName:
            return QString::fromUtf8(dev.strName.c_str());
        case ColLocalName:
            // The alias is looked up by device id on each request for the text and is not stored
            // in the row.
            return QString::fromUtf8(CServiceManager::GetInstance()->MyCloudGetAlias(dev.lId).c_str());
        case ColModel:
            return QString::fromUtf8(dev.strModel.c_str());
        case ColConfig:
            return QString::fromUtf8(dev.deviceConfig.c_str());
        case ColIp:
            return QString::fromUtf8(dev.strAddress.c_str());
        case ColStatus:
            return CloudRows::StatusText(dev.statusCode, true);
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

bool CloudDevModelEx::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid())
        return false;
    // Only a plain checked or unchecked value changes a tick; a partial one is ignored. The result
    // is still true for any valid index.
    if (role == Qt::CheckStateRole && index.column() == ColCheck && index.row() < rowCount()
        && (value.toInt() == Qt::Checked || value.toInt() == Qt::Unchecked)) {
        m_ticks.Tick(m_rows->at(index.row())->lId, value.toInt() == Qt::Checked);
        emit dataChanged(index, index, {Qt::CheckStateRole});
    }
    return true;
}

void CloudDevModelEx::CheckAllRows()
{
    // Many rows can change at once, so the whole model is refreshed instead of one cell as in
    // setData.
    m_ticks.Toggle();
    RefreshModel();
}

void CloudDevModelEx::OnChangePos(int first, int second)
{
    // Swaps the entries in the page's own list, so whoever shares that list sees the new order
    // too.
    TableRows::Swap(m_rows, first, second);
}
