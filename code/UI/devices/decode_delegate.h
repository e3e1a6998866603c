#pragma once
// Item painter of the encoding-device table: selected rows keep the status colour,
// and the operation cell (column 7) shows the view's four icons.

#include "no_focus_delegate.h"

class DecodeManagerViewEx;

class DecodeDelegate : public NoFocusDelegate
{
    Q_OBJECT
public:
    explicit DecodeDelegate(DecodeManagerViewEx* view);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    DecodeManagerViewEx* m_view;
};
