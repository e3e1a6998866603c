#pragma once
// Painter of the rows of a TreeViewEx: dark rows with white text, selection and hover
// colours, node icon with marks, check box, fold marks of top-level rows, folder icons
// and the node's item buttons after its text. Rows are 28 px high.

#include "parent_delegate.h"

class TreeItemDelegate : public ParentDelegate
{
    Q_OBJECT
public:
    TreeItemDelegate(bool checkBoxes, bool fitWidth, bool foldMarks, bool buttonsAlways, QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    void SetCheckable(bool checkable) override { m_checkBoxes = checkable; }
    void SetHScroll(bool hScroll) override { m_fitWidth = hScroll; }

    static constexpr int kRowHeight = 28;
    static constexpr int kButtonWidth = 24;

private:
    bool m_foldMarks;
    bool m_checkBoxes;
    bool m_fitWidth;
    bool m_buttonsAlways;
};
