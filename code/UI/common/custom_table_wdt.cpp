/*
 * Keeps a check box for each row in column 0 and lets a click on that column's header switch them
 * together. The row accessors share one lookup that accepts a bare check box or one inside a
 * container widget, so a row where it finds none reads as unchecked and ignores being set.
 */
#include "custom_table_wdt.h"

#include <QCheckBox>
#include <QHeaderView>

#include "no_focus_delegate.h"

CustomTableWdt::CustomTableWdt(QWidget* parent) : QTableWidget(parent)
{
    horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    horizontalHeader()->setStretchLastSection(true);
    horizontalHeader()->setHighlightSections(false);
    setSelectionMode(QAbstractItemView::NoSelection);
    setShowGrid(false);
    setItemDelegate(new NoFocusDelegate(this));
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, &CustomTableWdt::CheckAllTableRow);
}

QCheckBox* CustomTableWdt::RowBox(int row) const
{
    QWidget* cell = cellWidget(row, 0);
    if (!cell)
        return nullptr;
    if (auto* box = qobject_cast<QCheckBox*>(cell))
        return box;
    // A CustomCenterCheck: its layout first, its check box second.
    const QObjectList& children = cell->children();
    return children.size() > 1 ? qobject_cast<QCheckBox*>(children.at(1)) : nullptr;
}

bool CustomTableWdt::IsRowChecked(int row) const
{
    QCheckBox* box = RowBox(row);
    return box && box->isChecked();
}

void CustomTableWdt::SetRowChecked(int row, bool checked)
{
    if (QCheckBox* box = RowBox(row))
        box->setChecked(checked);
}

// An empty table counts as all checked, since no row fails the test.
bool CustomTableWdt::IsAllChecked() const
{
    for (int row = 0; row < rowCount(); ++row)
        if (!IsRowChecked(row))
            return false;
    return true;
}

void CustomTableWdt::CheckAllTableRow(int column)
{
    if (column != 0 || !m_checkAll)
        return;
    // Settled once before the loop changes the rows: checked, unchecked, checked gives true and
    // checks all three, and the next click clears them.
    const bool newState = !IsAllChecked();
    for (int row = 0; row < rowCount(); ++row)
        SetRowChecked(row, newState);
}
