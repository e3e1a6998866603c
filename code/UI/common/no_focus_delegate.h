#pragma once
// Item painter of the list views: no focus frame, the model's text colour kept on
// selected rows, and a dark line under each cell.

#include <QStyledItemDelegate>

class NoFocusDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit NoFocusDelegate(QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    // The cell's width by the row height. Table views with a fixed vertical header
    // ignore it; subclasses inherit it.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

protected:
    int m_rowHeight = 100;
};
