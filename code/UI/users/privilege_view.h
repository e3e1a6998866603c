#pragma once
// The view of the rights table: whole rows, no grid, mouse tracking. A left or right
// release on a row reports switch_row; in the check column also click_check, after the
// mark has changed.

#include <QTableView>

class PrivilegeView : public QTableView
{
    Q_OBJECT
public:
    explicit PrivilegeView(QWidget* parent = nullptr);

signals:
    void switch_row(QModelIndex index);
    void click_check(QModelIndex index);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    bool m_checkClick = true;
};
