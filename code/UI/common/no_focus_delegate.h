#pragma once
// Item painter of the list views: no focus frame, the model's text colour kept on
// selected rows, and a dark line under each cell.

#include <QStyledItemDelegate>

// A painter that tells the width a cell's content needs as it is drawn, for views
// that fit their columns to their content (TableViewEx::FitColumns).
class CellWidths
{
public:
    virtual ~CellWidths() = default;
    virtual int ContentWidth(const QStyleOptionViewItem& option, const QModelIndex& index) const = 0;
};

class NoFocusDelegate : public QStyledItemDelegate, public CellWidths
{
    Q_OBJECT
public:
    explicit NoFocusDelegate(QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    // The cell's width by the row height. Table views with a fixed vertical header
    // ignore it; subclasses inherit it.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    // The style's measure of the cell's text, check box and icon.
    int ContentWidth(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

protected:
    int m_rowHeight = 100;
};
