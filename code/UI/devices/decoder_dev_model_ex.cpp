/*
 * Presents the page's device list as a six-column table. Rows are read from that list at each
 * call, so whoever changes it has to refresh the model afterwards. Ticks are held by device id
 * instead of by row, which lets them follow their devices when rows are swapped or the list is
 * filled anew.
 */
#include "decoder_dev_model_ex.h"

#include <QColor>

#include "svc_result_codes.h"
#include "table_rows.h"
#include "txt_err_code.h"

namespace {

const int kDecoderKind = 1;
const int kKvjType = 128;
const int kTmqType = 129;

} // namespace

DecoderDevModelEx::DecoderDevModelEx(TableViewEx* view, QList<CDeviceBean>* devices, QObject* parent)
    : ModelEx(view, parent), m_devices(devices),
      m_ticks(devices, [](const CDeviceBean& dev) { return dev.lId; }, view)
{
    // The labels stand in the order of the Column enum.
    m_headerLabels << QStringLiteral("√") << tr("Device Name") << tr("IP Address") << tr("Model") << tr("Type")
                   << tr("Status");
    SetIpColumn(ColIp);
    connect(this, &ModelEx::changePos, this, &DecoderDevModelEx::OnChangePos);
}

int DecoderDevModelEx::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() || !m_devices ? 0 : m_devices->size();
}

int DecoderDevModelEx::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColCount;
}

QString DecoderDevModelEx::TypeText(const CDeviceBean& dev)
{
    if (dev.nCategory != kDecoderKind)
        return QString();
    if (dev.nType == kTmqType)
        return QStringLiteral("TMQ");
    if (dev.nType == kKvjType)
        return QStringLiteral("KVJ");
    return QString();
}

QVariant DecoderDevModelEx::data(const QModelIndex& index, int role) const
{
    // A null list counts as no rows, so it is never dereferenced below.
    if (!index.isValid() || index.row() >= rowCount())
        return QVariant();
    const CDeviceBean& dev = m_devices->at(index.row());
    if (role == Qt::CheckStateRole && index.column() == ColCheck)
        return m_ticks.IsTicked(dev.lId) ? Qt::Checked : Qt::Unchecked;
    // The column is not looked at, so the whole row takes the status colour.
    if (role == Qt::ForegroundRole)
        return TableRows::StatusColour(SvcStatusOnline(dev.statusCode));
    if (role != Qt::DisplayRole)
        return ModelEx::data(index, role);
    switch (index.column()) {
    // The empty text leaves the check box alone in its cell.
    case ColCheck:
        return QString();
    case ColName:
        return QString::fromUtf8(dev.strName.c_str());
    case ColIp:
        // strAddress2 is shown when it is filled, otherwise strAddress.
        return QString::fromUtf8(dev.strAddress2.empty() ? dev.strAddress.c_str() : dev.strAddress2.c_str());
    case ColModel:
        return QString::fromUtf8(dev.strModel.c_str());
    case ColType:
        return TypeText(dev);
    case ColStatus:
        if (SvcStatusOnline(dev.statusCode))
            return tr("Online");
        return tr("Offline(%1)").arg(TxtErrCode::GetInstance()->GetErrorTextInSentence(dev.statusCode));
    default:
        return QVariant();
    }
}

bool DecoderDevModelEx::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || index.row() >= rowCount())
        return false;
    // Other roles and columns are answered with true although nothing is stored.
    if (role != Qt::CheckStateRole || index.column() != ColCheck)
        return true;
    const long long id = m_devices->at(index.row()).lId;
    // A partly checked value leaves the tick as it was; the change is still announced.
    if (value.toInt() == Qt::Unchecked || value.toInt() == Qt::Checked)
        m_ticks.Tick(id, value.toInt() == Qt::Checked);
    emit dataChanged(index, index, {Qt::CheckStateRole});
    return true;
}

void DecoderDevModelEx::ToggleCheckAll()
{
    // Any number of rows may change here, hence the refresh of the model rather than a dataChanged
    // for each cell.
    m_ticks.Toggle();
    RefreshModel();
}

void DecoderDevModelEx::OnChangePos(int first, int second)
{
    // Swaps the records in the page's own list; the ticks need no move, being tied to ids.
    TableRows::Swap(m_devices, first, second);
}



