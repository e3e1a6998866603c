#include "privilege_model.h"

#include <QColor>

#include "color_table.h"
#include "privilege_view.h"

namespace {

const int kColumnCount = 3;
const int kCheckColumn = 0;
const int kTextColumn = 2;

} // namespace

PrivilegeModel::PrivilegeModel(PrivilegeView* view, QList<PrivilegeItem>* rows, QObject* parent)
    : QAbstractTableModel(parent), m_rows(rows), m_view(view)
{
    m_headers << QStringLiteral("\u221A") << QStringLiteral(" ") << tr("User Permissions");
}

int PrivilegeModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() || !m_rows ? 0 : m_rows->size();
}

int PrivilegeModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : kColumnCount;
}

QVariant PrivilegeModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return QVariant();
    const PrivilegeItem& row = m_rows->at(index.row());
    switch (role) {
    case Qt::CheckStateRole:
        if (index.column() == kCheckColumn)
            return m_checked.contains(row.nCode) ? Qt::Checked : Qt::Unchecked;
        return QVariant();
    case Qt::BackgroundRole:
        if (m_view && m_view->currentIndex().isValid() && m_view->currentIndex().row() == index.row())
            return QColor(UI_COLOR_TABLE[1]);
        if (index.row() == m_hoverRow)
            return QColor(UI_COLOR_TABLE[2]);
        return QColor(UI_COLOR_TABLE[3]);
    case Qt::DisplayRole:
        if (index.column() == kTextColumn)
            return row.strText;
        return QVariant();
    default:
        return QVariant();
    }
}

bool PrivilegeModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || index.row() >= rowCount())
        return false;
    if (role == Qt::CheckStateRole && index.column() == kCheckColumn) {
        const int code = m_rows->at(index.row()).nCode;
        if (value.toInt() == Qt::Unchecked)
            m_checked.removeAll(code);
        else if (value.toInt() == Qt::Checked)
            AddChecked(code);
        emit dataChanged(index, index, {Qt::CheckStateRole});
    }
    return true;
}

QVariant PrivilegeModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < m_headers.size())
        return m_headers.at(section);
    return QAbstractTableModel::headerData(section, orientation, role);
}

Qt::ItemFlags PrivilegeModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    if (index.column() == kCheckColumn)
        return Qt::ItemIsSelectable | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled;
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled;
}

void PrivilegeModel::ToggleAllChecks()
{
    if (m_checked.size() == rowCount()) {
        m_checked.clear();
        m_allChecked = false;
    } else {
        m_checked.clear();
        for (int row = 0; row < rowCount(); ++row)
            if (!m_view || !m_view->isRowHidden(row))
                AddChecked(m_rows->at(row).nCode);
        m_allChecked = true;
    }
    Reset();
}

void PrivilegeModel::SetHoverRow(int row)
{
    m_hoverRow = row;
    if (rowCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, kColumnCount - 1), {Qt::BackgroundRole});
}

void PrivilegeModel::AddChecked(int code)
{
    if (!m_checked.contains(code))
        m_checked.append(code);
}
