#pragma once
// Item painter of the shared managed cloud list: as DecodeCloudDelegate, with the
// operation icons in column 8.

#include "no_focus_delegate.h"

class DecodeManagerViewEx;

class DecodeCloudShareDelegate : public NoFocusDelegate
{
    Q_OBJECT
public:
    explicit DecodeCloudShareDelegate(DecodeManagerViewEx* view);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    DecodeManagerViewEx* m_view;
};
