/*
 * Presents the page's list of shared devices as a table and passes tick changes on to m_ticks.
 * Cells are read from the row objects at each request, so nothing is cached here and a changed
 * list needs a refresh to show. Sorting arrives as changePos signals that swap entries of the
 * page's own list. Ticks are keyed by device id and not by row number, so they stay with their
 * device when rows move.
 */
#include "cloud_share_dev_manage_model_ex.h"

#include "cloud_rows.h"
#include "svc_common_util.h"
#include "table_rows.h"

CloudShareDevManageModelEx::CloudShareDevManageModelEx(TableViewEx* view, QList<CloudShareRow*>* rows, QObject* parent)
    : ModelEx(view, parent), m_rows(rows), m_ticks(rows, [](CloudShareRow* const& row) { return row->device.lId; }, view)
{
    // The labels follow the order of the Column enum; a new column needs its place in both.
    m_headerLabels << QStringLiteral("√") << tr("Added") << tr("Device Name") << tr("Model") << tr("IP Address")
                   << tr("Owner") << tr("Valid Until") << tr("Status");
    SetIpColumn(ColIp);
    connect(this, &ModelEx::changePos, this, &CloudShareDevManageModelEx::OnChangePos);
}

int CloudShareDevManageModelEx::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() || !m_rows ? 0 : m_rows->size();
}

int CloudShareDevManageModelEx::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColCount;
}

QVariant CloudShareDevManageModelEx::data(const QModelIndex& index, int role) const
{
    // rowCount is 0 for a null list, so this check also guards the access to m_rows below.
    if (!index.isValid() || index.row() >= rowCount())
        return QVariant();
    const CloudShareRow& row = *m_rows->at(index.row());
    const CDeviceBean& dev = row.device;
    if (role == Qt::DisplayRole) {
        switch (index.column()) {
        case ColCheck:
            // The check column has no text; its box comes from CheckStateRole further down.
            return QString();
        case ColAdded:
            return CloudRows::AddedText(dev.managedFlag);
        case ColName:
            return QString::fromUtf8(dev.strName.c_str());
        case ColModel:
            return QString::fromUtf8(dev.strModel.c_str());
        case ColIp:
            return QString::fromUtf8(dev.strAddress.c_str());
        case ColOwner:
            return QString::fromUtf8(row.share.shareUser.c_str());
        case ColValidUntil:
            return QString::fromUtf8(CCommonUtil::GetLocalTimeString(row.share.validUntil).c_str());
        case ColStatus:
            return CloudRows::OnlineText(dev.onlineFlag);
        default:
            return QVariant();
        }
    }
    // Uses the same flag as the Status text, so colour and text agree.
    if (role == Qt::ForegroundRole)
        return CloudRows::RowColour(dev.onlineFlag != 0);
    if (role == Qt::CheckStateRole && index.column() == ColCheck)
        return m_ticks.IsTicked(dev.lId) ? Qt::Checked : Qt::Unchecked;
    return ModelEx::data(index, role);
}

bool CloudShareDevManageModelEx::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid())
        return false;
    // Accepts the two definite states; a partially checked value changes nothing.
    if (role == Qt::CheckStateRole && index.column() == ColCheck && index.row() < rowCount()
        && (value.toInt() == Qt::Checked || value.toInt() == Qt::Unchecked)) {
        m_ticks.Tick(m_rows->at(index.row())->device.lId, value.toInt() == Qt::Checked);
        // Announces the one cell, as a tick alters nothing else in the row.
        emit dataChanged(index, index, {Qt::CheckStateRole});
    }
    return true;
}

void CloudShareDevManageModelEx::FilterRows(const QString& keyword)
{
    if (!m_view)
        return;
    // Matches the text that data returns for the Status cell, so the filter works on the
    // translated words the user sees. Typing "line" keeps both "Online" and "Offline" rows in
    // English.
    CloudRows::FilterStatus(
        m_view, rowCount(), [this](int row) { return data(index(row, ColStatus)).toString(); }, keyword);
    m_keyword = keyword;
}

void CloudShareDevManageModelEx::CheckAllRows()
{
    m_ticks.Toggle();
    // Toggling may touch many rows, so the whole model is refreshed instead of single cells.
    RefreshModel();
}

void CloudShareDevManageModelEx::OnChangePos(int first, int second)
{
    TableRows::Swap(m_rows, first, second);
}
