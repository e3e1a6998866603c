/*
 * Presents the page's device list as a table and keeps the ticks by device id, not by row, so a
 * tick stays with its device when rows change places. Ticks are set through setData or CheckAll
 * and read back by data as check states. The base class's changePos signal leads to OnChangePos,
 * which swaps the two devices in the shared list itself.
 */
#include "encode_dev_model_ex.h"

#include <QColor>

#include "table_rows.h"
#include "table_view_ex.h"
#include "txt_err_code.h"

namespace {

const int kStatusServerMode = 2014;
const int kStatusBindAlarmFail = 5095;

} // namespace

EncodeDevModelEx::EncodeDevModelEx(TableViewEx* view, QList<CDeviceBean>* devices, QObject* parent)
    : ModelEx(view, parent), m_devices(devices),
      m_ticks(devices, [](const CDeviceBean& dev) { return dev.lId; }, view)
{
    // The labels must keep the order of the Column enum, which data uses to choose a cell's value.
    m_headerLabels << QStringLiteral("√") << tr("Name") << tr("IP Address") << tr("Status") << tr("Model")
                   << tr("Device Configuration") << tr("Version Info") << tr("Operation");
    SetIpColumn(ColIp);
    connect(this, &ModelEx::changePos, this, &EncodeDevModelEx::OnChangePos);
}

int EncodeDevModelEx::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() || !m_devices ? 0 : m_devices->size();
}

int EncodeDevModelEx::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColCount;
}

QString EncodeDevModelEx::StatusText(int status)
{
    if (status == 0)
        return tr("Online");
    if (status == kStatusBindAlarmFail)
        return tr("Online(bind alarm fail)");
    if (status == kStatusServerMode)
        return tr("Online(server mode)");
    // Any code other than 0 and the two special ones counts as offline, with its error text as the
    // reason.
    return tr("Offline(%1)").arg(TxtErrCode::GetInstance()->GetErrorTextInSentence(status));
}

QVariant EncodeDevModelEx::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return QVariant();
    const CDeviceBean& dev = m_devices->at(index.row());
    if (role == Qt::CheckStateRole) {
        // An invalid value keeps a check box from appearing in the other columns.
        if (index.column() != ColCheck)
            return QVariant();
        return m_ticks.IsTicked(dev.lId) ? Qt::Checked : Qt::Unchecked;
    }
    if (role == Qt::ForegroundRole)
        return TableRows::StatusColour(SvcStatusOnline(dev.statusCode));
    if (role != Qt::DisplayRole)
        return ModelEx::data(index, role);
    switch (index.column()) {
    case ColCheck:
        return QString();
    case ColName:
        return QString::fromStdString(dev.strName);
    case ColIp:
        // The second address wins when it is set.
        return QString::fromStdString(dev.strAddress2.empty() ? dev.strAddress : dev.strAddress2);
    case ColStatus:
        return StatusText(dev.statusCode);
    case ColModel:
        return QString::fromStdString(dev.strModel);
    case ColConfig:
        return QString::fromStdString(dev.deviceConfig);
    case ColVersion:
        return QString::fromStdString(dev.strVersion);
    // The operation column has no text and ends up here.
    default:
        return QVariant();
    }
}

bool EncodeDevModelEx::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || index.row() >= rowCount())
        return false;
    // Other edits report success but change nothing.
    if (role != Qt::CheckStateRole || index.column() != ColCheck)
        return true;
    const long long id = m_devices->at(index.row()).lId;
    // Whatever is not Unchecked ticks the device, so a partially checked value does too.
    m_ticks.Tick(id, value.toInt() != Qt::Unchecked);
    emit dataChanged(index, index, {Qt::CheckStateRole});
    return true;
}

void EncodeDevModelEx::CheckAll()
{
    m_ticks.ToggleShown();
    // Many rows may have changed at once, so the whole model is refreshed instead of single cells.
    RefreshModel();
}

void EncodeDevModelEx::OnChangePos(int first, int second)
{
    TableRows::Swap(m_devices, first, second);
}



