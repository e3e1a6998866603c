#pragma once
// Painter of the member table: the cells as NoFocusDelegate paints them, and in the
// operation cell the edit and delete icons, the one under the pointer on a blue square.
// Records each painted operation cell in the view for its hit test.

#include "no_focus_delegate.h"

class FaceLibMemberViewEx;

class FaceLibMemberDelegate : public NoFocusDelegate
{
    Q_OBJECT
public:
    FaceLibMemberDelegate(QObject* parent, FaceLibMemberViewEx* view);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    FaceLibMemberViewEx* m_pView;
};
