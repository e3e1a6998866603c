#pragma once
// The member table's view: an edit icon and a delete icon in each row's operation cell
// (column 11). The icon under the pointer is lit and tells its name; a press on an icon
// emits signalEdit(row) or signalDel(row). The library page shows at most 32 members, so
// only rows 0 to 31 keep an operation rectangle and a button state; later rows answer
// neither hover nor press.

#include <QRect>

#include "table_view_ex.h"

class FaceLibMemberViewEx : public TableViewEx
{
    Q_OBJECT
public:
    static constexpr int kMaxRows = 32;
    static constexpr int kOperationColumn = 11;
    // Button states.
    enum { BtnNone, BtnEdit, BtnDel };

    explicit FaceLibMemberViewEx(QWidget* parent = nullptr);

    // Records the painted operation cell of a row (rows below 32 only).
    void SetOperationRect(int row, const QRect& rect);
    // The row's last painted operation cell; a null rectangle before its first painting.
    QRect OperationRect(int row) const;
    // 0 none, 1 pointer on the row's edit icon, 2 on its delete icon.
    int ButtonState(int row) const;
    int HoverRow() const { return m_hoverRow; }

    // The edit and delete icons' 24 x 24 squares in an operation cell.
    static QRect EditIconRect(const QRect& cell);
    static QRect DelIconRect(const QRect& cell);
    // The icon (BtnEdit, BtnDel or BtnNone) under pos in a cell; borders are outside.
    static int HitTest(const QRect& cell, const QPoint& pos);

signals:
    void signalEdit(int row);
    void signalDel(int row);

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    // The icon under pos in the operation cell of index's row; BtnNone elsewhere.
    int IconAt(const QModelIndex& index, const QPoint& pos) const;

    int m_btnStates[kMaxRows];
    QRect m_opRects[kMaxRows];
    int m_hoverRow = -1;
};
