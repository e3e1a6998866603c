#pragma once
// Painter of the device status table: expander, status and recording icons, a grid
// line under every cell and the model's row colours.

#include <QStyledItemDelegate>

#include "no_focus_delegate.h"

class DevStatusViewDelegate : public QStyledItemDelegate, public CellWidths
{
    Q_OBJECT

public:
    explicit DevStatusViewDelegate(QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    // The text's advance after its indent or icon.
    int ContentWidth(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
