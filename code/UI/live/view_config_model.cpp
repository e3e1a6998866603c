/*
 * Presents the page's list of views as a flat table with check boxes in column 0. Cells are read
 * from the shared list at each request, so code that changes the list must refresh the model
 * afterwards. Ticks are held by view id, not by row number, so they stay with their view when
 * OnChangePos swaps entries.
 */
#include "view_config_model.h"

#include "table_view_ex.h"

namespace {

const int kColumnCount = 3;

}  // namespace

ViewConfigModel::ViewConfigModel(TableViewEx* view, QList<CViewBean*>* views, QObject* parent)
    : ModelEx(view, parent), m_pViews(views),
      m_ticks(views, [](CViewBean* const& row) { return static_cast<qint64>(row->lId); }, view)
{
    m_headerLabels << QStringLiteral("\u221a") << tr("Name") << tr("Remarks");
    connect(this, &ModelEx::changePos, this, &ViewConfigModel::OnChangePos);
}

// The rows belong to the page.
ViewConfigModel::~ViewConfigModel() = default;

int ViewConfigModel::rowCount(const QModelIndex& parent) const
{
    // A valid parent asks for the children of a cell, and a flat table has none.
    if (parent.isValid() || !m_pViews)
        return 0;
    return m_pViews->size();
}

int ViewConfigModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : kColumnCount;
}

QVariant ViewConfigModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= kColumnCount)
        return QVariant();
    const CViewBean* view = m_pViews->at(index.row());
    if (role == Qt::CheckStateRole && index.column() == 0)
        return m_ticks.IsTicked(view->lId) ? Qt::Checked : Qt::Unchecked;
    if (role == Qt::DisplayRole) {
        switch (index.column()) {
        case 0:
            return QString();
        case 1:
            return QString::fromUtf8(view->strName.c_str());
        case 2:
            return QString::fromUtf8(view->strRemarks.c_str());
        default:
            return QVariant();
        }
    }
    return ModelEx::data(index, role);
}

bool ViewConfigModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || index.row() >= rowCount())
        return false;
    if (role != Qt::CheckStateRole || index.column() != 0)
        return false;
    // Anything but Unchecked (0) ticks the row, so PartiallyChecked (1) counts the same as Checked
    // (2).
    m_ticks.TickRow(index.row(), value.toInt() != Qt::Unchecked);
    emit dataChanged(index, index);
    return true;
}

void ViewConfigModel::ToggleCheckAll()
{
    m_ticks.Toggle();
    // Toggling can change many rows, so the whole model is refreshed instead of one cell.
    RefreshModel();
}

void ViewConfigModel::OnChangePos(int a, int b)
{
    // With 3 rows the valid positions are 0 to 2; a swap of 1 and 3 is ignored.
    if (!m_pViews || a < 0 || b < 0 || a >= m_pViews->size() || b >= m_pViews->size())
        return;
    m_pViews->swapItemsAt(a, b);
}
