/*
 * Presents the caller's list of rights as a check table. Ticks are kept by right code in m_ticks,
 * apart from the rows, and data() joins the two when a cell is drawn. Single ticks arrive through
 * setData and announce one cell, while ToggleAllChecks changes them in bulk and resets the model.
 */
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
    : QAbstractTableModel(parent), m_rows(rows), m_view(view),
      m_ticks(rows, [](const PrivilegeItem& row) { return row.nCode; }, view)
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
            return m_ticks.IsTicked(row.nCode) ? Qt::Checked : Qt::Unchecked;
        return QVariant();
    case Qt::BackgroundRole:
        // The current row is tested first, so its colour wins over the hover colour when both fall
        // on the same row.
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
        // A partly checked value changes no tick, yet the cell is still announced and the call
        // returns true.
        if (value.toInt() == Qt::Unchecked || value.toInt() == Qt::Checked)
            m_ticks.TickRow(index.row(), value.toInt() == Qt::Checked);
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
    // Must be worked out before Toggle changes the ticks. With 3 of 5 rows ticked it becomes true,
    // with 5 of 5 false; an empty table without ticks also gives false.
    m_allChecked = m_ticks.Ids().size() != rowCount();
    m_ticks.Toggle();
    // A reset makes the view drop its current index and selection, so the current row's colour
    // goes too.
    Reset();
}

void PrivilegeModel::SetHoverRow(int row)
{
    m_hoverRow = row;
    // The whole table is announced because the row hovered before must lose its colour as well. An
    // empty table has no valid corner indexes to announce. A row of -1 matches none and so clears
    // the hover colour.
    if (rowCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, kColumnCount - 1), {Qt::BackgroundRole});
}
