#pragma once
// Base of the client's list views: dark rows painted by NoFocusDelegate, 30-pixel
// rows, whole-row extended selection, sorting by header click, and check boxes in
// column 0 that follow the selection. The model (a ModelEx) configures the view.

#include <QTableView>

class TableViewEx : public QTableView
{
    Q_OBJECT
public:
    explicit TableViewEx(QWidget* parent = nullptr);

    // Called by the model: stores whether column 0 holds check boxes and turns
    // sorting on with the sort indicator hidden.
    void SetCheckColumn(bool checkColumn);
    // Widens every column the operator sizes (not the stretched last one) to show its
    // header whole; never narrows one. Run by the model after each
    // refresh while the view shows, and when it is shown.
    void FitColumns();

signals:
    void editCurrentGroup(QModelIndex index);
    // The mouse left the view or moved over no cell.
    void mouse_over_reset();

public slots:
    // Shows the sort indicator, except for the check-box column or with sorting off.
    void onHeaderClicked(int column);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // Checks exactly the selected rows after a click outside column 0.
    void SyncCheckColumn(QMouseEvent* event);

    bool m_checkColumn = true;
};
