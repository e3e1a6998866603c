/*
 * Turns a flat list of device and camera rows into the values of the status table. data finds the
 * row and passes display requests to Display, which calls TypeText and DiskText for device rows.
 * Two extra roles tell the painter whether a row is a device and which expander it has. Some cells
 * hold raw values, such as a bool or the word "NA", that the delegate turns into icons and text.
 * Nothing here writes to the list.
 */
#include "encode_dev_status_model_ex.h"

#include <QColor>

#include "table_view_ex.h"

namespace {

const int kStatusColumns = 6;
const double kMbPerGb = 1024.0;
const int kDomeType = 36865;
const int kEncoderType = 36866;
const int kCloudNvrType = 36870;
const int kCloudCameraType = 36871;

} // namespace

EncodeDevStatusModelEx::EncodeDevStatusModelEx(TableViewEx* view, QList<CDevStatusBean>* rows, QObject* parent)
    : ModelEx(view, parent), m_rows(rows)
{
    m_headerLabels << tr("Name") << tr("Device Type") << tr("IP Address") << tr("Status") << tr("Recording")
                   << tr("Disk Status(Free/Total)");
}

int EncodeDevStatusModelEx::rowCount(const QModelIndex& parent) const
{
    // A flat table: rows have no children.
    return m_rows && !parent.isValid() ? m_rows->size() : 0;
}

int EncodeDevStatusModelEx::columnCount(const QModelIndex&) const
{
    return kStatusColumns;
}

bool EncodeDevStatusModelEx::setData(const QModelIndex& index, const QVariant&, int)
{
    // Accepts an edit of a valid cell without storing anything.
    return index.isValid();
}

QString EncodeDevStatusModelEx::DiskText(const CDiskListInfo& disks) const
{
    // Free space is the total less the used part, rounded to whole GB. A total of 10240 MB with
    // 4096 used gives "6GB/10GB)"; the closing bracket matches the one opened by the status word,
    // as in "Normal(6GB/10GB)".
    const QString amounts = QString::number((disks.nTotalMB - disks.nUsedMB) / kMbPerGb, 'f', 0) + QStringLiteral("GB/")
        + QString::number(disks.nTotalMB / kMbPerGb, 'f', 0) + QStringLiteral("GB)");
    switch (disks.nStatus) {
    case -1:
        return QStringLiteral("--");
    case 0:
        return tr("No disk");
    case 1:
        return tr("Abnormal(") + amounts;
    case 2:
        return tr("Normal(") + amounts;
    default:
        return QString();
    }
}

QString EncodeDevStatusModelEx::TypeText(const CDeviceBean& device)
{
    const int type = device.nType;
    // The two family tests come first, so the switch below sees only types that neither of them
    // claims.
    if (DevStatus::IsNvrType(type))
        return tr("NVR");
    if (DevStatus::IsIpcType(type))
        return tr("IPC");
    // The other encoding devices the window lists.
    switch (type) {
    case kDomeType:
        return tr("Dome Camera");
    case kEncoderType:
        return tr("Encoder");
    case kCloudNvrType:
        return tr("Cloud NVR");
    case kCloudCameraType:
        return tr("Cloud Camera");
    default:
        break;
    }
    // A type without a name: the model text, as the device list shows it.
    return device.strModel.empty() ? tr("Unknown") : QString::fromStdString(device.strModel);
}

QVariant EncodeDevStatusModelEx::Display(const CDevStatusBean& row, int column) const
{
    const bool camera = row.nKind == DevStatus::kKindCamera;
    const int type = row.devInfo.nType;
    // A camera is online by its own state, a device by its status code, so a camera row does not
    // follow its device here.
    const bool online = camera ? row.cameraInfo.nState == 1 : DevStatus::IsDeviceOnline(row.devInfo.statusCode);
    const QString recording = row.nRecording ? QStringLiteral("true") : QStringLiteral("false");
    switch (column) {
    case 0:
        return QString::fromStdString(camera ? row.cameraInfo.strName : row.devInfo.strName);
    case 1:
        if (camera)
            return tr("Camera");
        return TypeText(row.devInfo);
    case 2:
        // Camera rows leave the address blank.
        if (camera)
            return QString();
        return QString::fromStdString(
            row.devInfo.strAddress2.empty() ? row.devInfo.strAddress : row.devInfo.strAddress2);
    case 3:
        return online;
    case 4:
        // An NVR's own row leaves recording blank. Other rows show "true" or "false" while online
        // and "NA" otherwise, whatever the recording flag says.
        if (!camera && DevStatus::IsNvrType(type))
            return QString();
        return online ? recording : QStringLiteral("NA");
    case 5:
        // Disk amounts belong to NVR rows only; the invalid value reads as empty text, so the
        // delegate draws nothing in the cell.
        if (camera || !DevStatus::IsNvrType(type))
            return QVariant();
        return DiskText(row.diskInfo);
    default:
        return QVariant();
    }
}

QVariant EncodeDevStatusModelEx::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return QVariant();
    const CDevStatusBean& row = m_rows->at(index.row());
    switch (role) {
    case Qt::DisplayRole:
        return Display(row, index.column());
    case Qt::ForegroundRole:
        return row.IsOnline() ? QColor(0xff, 0xff, 0xff) : QColor(0x93, 0x9f, 0xb1);
    case kDeviceRowRole:
        return row.nKind != DevStatus::kKindCamera;
    case kExpanderRole:
        // The expander exists in the first column only; the base class answers for the others.
        if (index.column() != 0)
            return ModelEx::data(index, role);
        // Cameras, and devices without cameras, have nothing to expand.
        if (row.nKind == DevStatus::kKindCamera || !row.bHasCamera)
            return 0;
        return row.bExpand ? 2 : 1;
    default:
        return ModelEx::data(index, role);
    }
}
