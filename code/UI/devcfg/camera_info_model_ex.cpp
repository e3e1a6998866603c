/*
 * Serves a flat table of keyboard camera entries to a view. The records stay in the caller's list,
 * reached through a pointer, so that list must outlive the model; ticks live apart from it, keyed
 * by nKeyNo. Moving a row swaps two entries of that list directly.
 */
#include "camera_info_model_ex.h"

#include "client_codes.h"
#include "keyboard_common.h"
#include "svc_manager.h"
#include "table_view_ex.h"

CameraInfoModelEx::CameraInfoModelEx(TableViewEx* view, QList<CNetKBCameraInfo>* records, QObject* parent)
    : ModelEx(view, parent), m_records(records),
      m_ticks(records, [](const CNetKBCameraInfo& record) { return record.nKeyNo; }, view)
{
    m_headerLabels << QStringLiteral("\u221A") << tr("Keyboard No.") << tr("Name") << tr("Stream Type");
    // Cached under the same codes 0 to 2 that records carry, so data() gets an empty text for
    // another code.
    for (int type = 0; type < 3; ++type)
        m_streamTexts.insert(type, StreamText(type));
    // A direct connection has the records swapped by the time the emit of changePos returns.
    connect(this, &ModelEx::changePos, this, &CameraInfoModelEx::OnChangePos, Qt::DirectConnection);
}

QString CameraInfoModelEx::StreamText(int streamType)
{
    switch (streamType) {
    case 0: return tr("Main Stream");
    case 1: return tr("Sub Stream");
    case 2: return tr("Third Stream");
    default: return QString();
    }
}

int CameraInfoModelEx::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_records->size();
}

int CameraInfoModelEx::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 4;
}

QVariant CameraInfoModelEx::data(const QModelIndex& index, int role) const
{
    // The list can shrink outside the model, so an old index may point past its end.
    if (!index.isValid() || index.row() >= m_records->size())
        return QVariant();
    const CNetKBCameraInfo& record = m_records->at(index.row());
    if (role == Qt::CheckStateRole && index.column() == 0)
        return m_ticks.IsTicked(record.nKeyNo) ? Qt::Checked : Qt::Unchecked;
    if (role == Qt::DisplayRole) {
        switch (index.column()) {
        case 1: return record.nKeyNo;
        case 2: {
            CCameraBean camera;
            // The record holds just the camera id; the name is looked up at each display request.
            Svc()->GroupGetCamera(record.lCameraId, camera);
            return QString::fromUtf8(camera.strName.c_str());
        }
        case 3: return m_streamTexts.value(record.nStreamType);
        default: return QString();
        }
    }
    return ModelEx::data(index, role);
}

bool CameraInfoModelEx::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid())
        return false;
    if (role == Qt::CheckStateRole && index.column() == 0 && index.row() < m_records->size()) {
        // A partly checked value leaves the tick as it is.
        if (value.toInt() == Qt::Unchecked || value.toInt() == Qt::Checked)
            m_ticks.TickRow(index.row(), value.toInt() == Qt::Checked);
        emit dataChanged(index, index);
    }
    return true;
}

void CameraInfoModelEx::ToggleCheckAll()
{
    m_ticks.Toggle();
    RefreshModel();
}

void CameraInfoModelEx::OnChangePos(int first, int second)
{
    Keyboard::SwapRecords(*m_records, first, second);
}
