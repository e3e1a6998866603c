#pragma once
// Item painter of the shared management list; paints as CloudManageDelegate.

#include <QStyledItemDelegate>

#include "no_focus_delegate.h"

class CloudShareManageDelegate : public QStyledItemDelegate, public CellWidths
{
    Q_OBJECT
public:
    explicit CloudShareManageDelegate(QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    // The text as the base painter draws it (the size hint is the cell's own).
    int ContentWidth(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
