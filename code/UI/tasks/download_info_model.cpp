/*
 * Supplies the download table's rows from the shared list and keeps the check marks apart from it,
 * by task id. data and setData handle column 0's check state themselves; data passes the rest to
 * ModelEx. The delegate is created here over the same list and set on the view.
 */
#include "download_info_model.h"

#include "record_download_delegate.h"
#include "table_view_ex.h"

namespace {
const int kDownloadColumns = 8;
}

DownloadInfoModel::DownloadInfoModel(TableViewEx* view, DownloadRowList* rows)
    : ModelEx(view), m_rows(rows), m_delegate(new RecordDownloadDelegate(rows, this)),
      m_ticks(rows, [](const CDownloadTaskRow& row) { return row.bean.uTaskId; }, view)
{
    if (view)
        view->setItemDelegate(m_delegate);
    for (int i = 0; i < kDownloadColumns; ++i)
        m_headerLabels << QString();
}

DownloadInfoModel::~DownloadInfoModel() = default;

int DownloadInfoModel::rowCount(const QModelIndex& /*parent*/) const
{
    return m_rows ? m_rows->size() : 0;
}

int DownloadInfoModel::columnCount(const QModelIndex& /*parent*/) const
{
    return kDownloadColumns;
}

QVariant DownloadInfoModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return QVariant();
    if (role == Qt::CheckStateRole && index.column() == 0)
        return m_ticks.IsTicked(m_rows->at(index.row()).bean.uTaskId) ? Qt::Checked : Qt::Unchecked;
    return ModelEx::data(index, role);
}

bool DownloadInfoModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid())
        return false;
    if (index.column() == 0 && role == Qt::CheckStateRole && index.row() < rowCount()) {
        const int state = value.toInt();
        // A partial state changes nothing, yet the call still returns true, as it does for other
        // columns and roles.
        if (state == Qt::Unchecked || state == Qt::Checked) {
            m_ticks.TickRow(index.row(), state == Qt::Checked);
            emit dataChanged(index, index);
        }
    }
    return true;
}

void DownloadInfoModel::RefreshRows(const QModelIndex& first, const QModelIndex& last)
{
    emit dataChanged(first, last);
}

void DownloadInfoModel::CheckAll()
{
    // Toggle can change every row's mark, so the whole model is refreshed rather than single
    // cells.
    m_ticks.Toggle();
    RefreshModel();
}
