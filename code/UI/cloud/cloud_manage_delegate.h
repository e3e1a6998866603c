#pragma once
// Item painter of the management lists: a dark line under each cell, the row's colour
// kept on selected rows, and a 24-pixel first row.

#include <QStyledItemDelegate>

class CloudManageDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit CloudManageDelegate(QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // The line, then the cell through base (both management delegates paint so).
    static void PaintManaged(const QStyledItemDelegate* base, QPainter* painter, const QStyleOptionViewItem& option,
        const QModelIndex& index);
    static QSize ManagedSizeHint(const QStyleOptionViewItem& option, const QModelIndex& index);
};
