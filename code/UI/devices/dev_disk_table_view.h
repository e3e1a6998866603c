#pragma once
// Table of disks whose bars the operator drags to share out extra space.

#include <QList>
#include <QTableView>

#include "disk_distribute_delegate.h"

class DevDiskTableView : public QTableView
{
    Q_OBJECT

public:
    explicit DevDiskTableView(QWidget* parent = nullptr);
    ~DevDiskTableView() override;

    // Neither list is owned; the owner keeps them alive while the view shows them.
    void SetData(QList<DevDiskRecord*>* disks, QList<int>* amounts);

signals:
    void data_changed(QModelIndex index);

protected:
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    QList<DevDiskRecord*>* m_disks = nullptr;
    QList<int>* m_amounts = nullptr;
    DiskDistributeDelegate* m_delegate;
};
