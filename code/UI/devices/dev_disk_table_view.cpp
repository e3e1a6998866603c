/*
 * Turns a drag over the second column into an amount of extra space for that row's disk, writes it
 * into the owner's list and emits data_changed. The delegate gets the same two lists, so it works
 * on the values written here.
 */
#include "dev_disk_table_view.h"

#include <QHeaderView>
#include <QMouseEvent>

DevDiskTableView::DevDiskTableView(QWidget* parent) : QTableView(parent), m_delegate(new DiskDistributeDelegate)
{
    setItemDelegate(m_delegate);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    horizontalHeader()->setHighlightSections(false);
    verticalHeader()->hide();
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setMouseTracking(true);
}

DevDiskTableView::~DevDiskTableView()
{
    delete m_delegate;
}

void DevDiskTableView::SetData(QList<DevDiskRecord*>* disks, QList<int>* amounts)
{
    m_disks = disks;
    m_amounts = amounts;
    m_delegate->SetData(disks, amounts);
}

void DevDiskTableView::mouseMoveEvent(QMouseEvent* event)
{
    QTableView::mouseMoveEvent(event);
    // Mouse tracking also delivers moves without a button; those must not change an amount.
    if (event->buttons() == Qt::NoButton)
        return;
    const QModelIndex index = indexAt(event->localPos().toPoint());
    if (!index.isValid())
        return;
    const int row = index.row();
    if (index.column() == 1 && m_disks && m_amounts && row < m_disks->size() && row < m_amounts->size()
        && m_disks->at(row) && m_disks->at(row)->nTotal > 0) {
        const DevDiskRecord& disk = *m_disks->at(row);
        const double x = event->localPos().x();
        const int width = columnWidth(1) - 1;
        // The column width stands for the disk's total. With total 1000, free 400 and width 200,
        // the free part starts 120 pixels into the column, and a drag 50 pixels beyond that gives
        // 1000 * 50 / 200 = 250.
        const int start
            = columnWidth(0) + static_cast<int>(static_cast<double>(disk.nTotal - disk.nFree) * width / disk.nTotal);
        if (width > 0 && x > start) {
            (*m_amounts)[row] = static_cast<int>(static_cast<double>(disk.nTotal) * (x - start) / width);
            emit data_changed(index);
        }
    }
    viewport()->update();
}
