#pragma once
// Painter of the device status table: expander, status and recording icons, a grid
// line under every cell and the model's row colours.

#include <QStyledItemDelegate>

class DevStatusViewDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit DevStatusViewDelegate(QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
