#pragma once
// Painter of the disk distribution table: each disk's space as a bar, with the extra
// amount being distributed to it.

#include <QList>
#include <QStyledItemDelegate>
#include <string>

// One disk of the distribution table; amounts in one unit.
struct DevDiskRecord {
    std::string strName; // UTF-8
    int nTotal = 0;
    int nFree = 0;
    int nAllocated = 0;
};

class DiskDistributeDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit DiskDistributeDelegate(QObject* parent = nullptr);

    // Neither list is owned; the distribution list has one extra amount per disk.
    void SetData(QList<DevDiskRecord*>* disks, QList<int>* amounts);
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    QList<DevDiskRecord*>* m_disks = nullptr;
    QList<int>* m_amounts = nullptr;
};
