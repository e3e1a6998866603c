#pragma once
// Item painter of the own managed cloud list: selected rows keep the status colour, and
// the operation cell (column 7) shows the view's four icons at 0, 32, 64 and 96 pixels.

#include "no_focus_delegate.h"

class DecodeManagerViewEx;

class DecodeCloudDelegate : public NoFocusDelegate
{
    Q_OBJECT
public:
    explicit DecodeCloudDelegate(DecodeManagerViewEx* view);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // Paints a cell of an operation list: the cell with the row's colour, then in the
    // operation column the four icons, registering the cell with the view.
    static void PaintOperationCell(const NoFocusDelegate* base, DecodeManagerViewEx* view, int operationColumn,
        QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index);

private:
    DecodeManagerViewEx* m_view;
};
