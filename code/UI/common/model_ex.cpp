/*
 * Supplies the sorting, filtering, hover state and colours that list models share, while the rows
 * stay in the subclass. RefreshModel is the path after a row change: it resets the model, filters,
 * sorts and refits the columns of a visible view. Sorting and filtering both read the cells'
 * display text and keep their last setting in members, so a refresh can apply it again. Hidden
 * rows are a state of the view, not of the model.
 */
#include "model_ex.h"

#include <QHeaderView>

#include "color_table.h"
#include "pinyin_manager.h"
#include "svc_common_util.h"
#include "table_view_ex.h"

ModelEx::ModelEx(TableViewEx* view, QObject* parent) : QAbstractTableModel(parent), m_view(view)
{
    if (m_view) {
        m_view->SetCheckColumn(true);
        connect(m_view, &TableViewEx::mouse_over_reset, this, &ModelEx::OnMouseLeaveView);
    }
}

void ModelEx::SetCheckColumn(bool checkColumn)
{
    m_checkColumn = checkColumn;
    if (m_view)
        m_view->SetCheckColumn(checkColumn);
}

void ModelEx::SetHoverRow(int row)
{
    m_hoverRow = row;
}

void ModelEx::OnMouseLeaveView()
{
    m_hoverRow = -1;
}

void ModelEx::SetIpColumn(int column)
{
    m_ipColumn = column;
}

void ModelEx::SetNumberColumn(int column)
{
    m_numberColumn = column;
}

void ModelEx::RefreshModel()
{
    beginResetModel();
    endResetModel();
    // Needed for a model without a sort column; sort() repeats it after moving the rows.
    FilterRows(m_keyword);
    if (m_sortColumn >= 0)
        sort(m_sortColumn, static_cast<Qt::SortOrder>(m_sortOrder));
    if (m_view && m_view->isVisible() && m_view->model() == this)
        m_view->FitColumns();
}

QVariant ModelEx::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return QVariant();
    if (role == Qt::BackgroundRole) {
        if (m_view && index.row() == m_view->currentIndex().row())
            return UI_COLOR_TABLE[1];
        if (index.row() == m_hoverRow)
            return UI_COLOR_TABLE[2];
        return UI_COLOR_TABLE[3];
    }
    if (role == Qt::ForegroundRole)
        return UI_COLOR_TABLE[7];
    return QVariant();
}

QVariant ModelEx::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return m_headerLabels.value(section);
    // A last column wider than its room: its title at its start, where the view shows it.
    if (orientation == Qt::Horizontal && role == Qt::TextAlignmentRole && m_view
        && section == m_view->horizontalHeader()->logicalIndex(columnCount() - 1) && m_view->LastColumnUnstretched())
        return QVariant(int(Qt::AlignLeft | Qt::AlignVCenter));
    return QAbstractTableModel::headerData(section, orientation, role);
}

Qt::ItemFlags ModelEx::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    if (index.column() == 0 && m_checkColumn)
        return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsUserCheckable;
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled;
}

int ModelEx::CompareCells(const QModelIndex& a, const QModelIndex& b) const
{
    const QString textA = a.data(Qt::DisplayRole).toString();
    const QString textB = b.data(Qt::DisplayRole).toString();
    if (a.column() == m_ipColumn) {
        const quint32 ipA = static_cast<quint32>(CCommonUtil::ToULongIp(textA.toUtf8().constData()));
        const quint32 ipB = static_cast<quint32>(CCommonUtil::ToULongIp(textB.toUtf8().constData()));
        // Compared rather than subtracted, since the difference of two 32-bit addresses may not
        // fit the int result.
        return ipA < ipB ? -1 : (ipA > ipB ? 1 : 0);
    }
    if (a.column() == m_numberColumn) {
        // Text that is no whole number converts to 0 and sorts with the zeros.
        const qlonglong numberA = textA.toLongLong();
        const qlonglong numberB = textB.toLongLong();
        return numberA < numberB ? -1 : (numberA > numberB ? 1 : 0);
    }
    return PinyinManager::GetInstance()->Compare(textA, textB);
}

void ModelEx::sort(int column, Qt::SortOrder order)
{
    // Kept even with fewer than two rows, so that RefreshModel sorts rows added later.
    m_sortColumn = column;
    m_sortOrder = order;

    if (rowCount() >= 2) {
        // Each swap is done by the subclass before changePos returns, so every
        // comparison reads the cells as they are now.
        for (int pass = 0; pass < rowCount() - 1; ++pass) {
            // Each pass carries the largest remaining row to the end, or the smallest when
            // descending, so the next pass stops one row earlier. Ascending 3, 1, 2 becomes 1, 3,
            // 2 and then 1, 2, 3 in pass 0; pass 1 compares the first two and swaps nothing.
            for (int pos = 0; pos < rowCount() - pass - 1; ++pos) {
                const QModelIndex first = index(pos, column);
                const QModelIndex second = index(pos + 1, column);
                if (!first.isValid() || !second.isValid())
                    continue;
                const int result = CompareCells(first, second);
                if ((order == Qt::AscendingOrder && result > 0) || (order == Qt::DescendingOrder && result < 0))
                    emit changePos(pos, pos + 1);
            }
        }
    }

    if (m_view) {
        // The swaps moved records under hidden flags that stay with the row numbers, so the rows
        // are hidden anew. The repaint is asked for here because sort() itself emits no
        // layoutChanged.
        FilterRows(m_keyword);
        m_view->viewport()->update();
    }
}

void ModelEx::FilterRows(const QString& keyword)
{
    if (!m_view)
        return;
    const int rows = rowCount();
    const int columns = columnCount();
    for (int row = 0; row < rows; ++row) {
        m_view->setRowHidden(row, true);
        for (int column = 0; column < columns; ++column) {
            const QString text = index(row, column).data(Qt::DisplayRole).toString();
            // An empty keyword is found at position 0 of any text, so it shows the rows again.
            if (text.indexOf(keyword, 0, Qt::CaseInsensitive) != -1) {
                m_view->setRowHidden(row, false);
                break;
            }
        }
    }
    m_keyword = keyword;
}
