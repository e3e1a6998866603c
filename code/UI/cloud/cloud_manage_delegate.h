#pragma once
// Item painter of the management lists: a dark line under each cell, the row's colour
// kept on selected rows, and a 24-pixel first row.

#include <QStyledItemDelegate>

#include "no_focus_delegate.h"

class CloudManageDelegate : public QStyledItemDelegate, public CellWidths
{
    Q_OBJECT
public:
    explicit CloudManageDelegate(QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    // The text as the base painter draws it (the size hint is the cell's own).
    int ContentWidth(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // The line, then the cell through base (both management delegates paint so).
    static void PaintManaged(const QStyledItemDelegate* base, QPainter* painter, const QStyleOptionViewItem& option,
        const QModelIndex& index);
    static QSize ManagedSizeHint(const QStyleOptionViewItem& option, const QModelIndex& index);
};
