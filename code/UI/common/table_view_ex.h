#pragma once
// Base of the client's list views: dark rows painted by NoFocusDelegate, 30-pixel
// rows, whole-row extended selection, sorting by header click, and check boxes in
// column 0 that follow the selection. The model (a ModelEx) configures the view.

#include <QHash>
#include <QList>
#include <QSet>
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
    // header and the cells of the rows in view whole, as the item painter measures them;
    // after the model's rows were reset or removed it narrows a column it widened back
    // to what the rows in view need, never below the width the page gave it; it leaves a
    // column the operator sized alone. Run by the model
    // after each refresh while the view shows, when it is shown, resized or scrolled, and
    // (once the events queued before have run) after its model's rows change.
    void FitColumns();
    // Whether the last column stopped stretching because its texts need more than the
    // room the others leave (the view scrolls sideways to it).
    bool LastColumnUnstretched() const { return m_lastUnstretched; }
    void setModel(QAbstractItemModel* model) override;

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
    void resizeEvent(QResizeEvent* event) override;

private:
    // Checks exactly the selected rows after a click outside column 0.
    void SyncCheckColumn(QMouseEvent* event);

    bool m_checkColumn = true;
    // Columns the operator resized; FitColumns keeps their width.
    QSet<int> m_sizedByOperator;
    bool m_fitting = false;
    // Columns FitColumns widened: the width they had before, and the width it set.
    QHash<int, int> m_ownWidths;
    QHash<int, int> m_fitWidths;
    // The rows were reset or removed since the last fit.
    bool m_narrowNext = false;
    bool m_fitQueued = false;
    // The last column stopped stretching to show its texts whole.
    bool m_lastUnstretched = false;
    QList<QMetaObject::Connection> m_modelConnections;
    // FitColumns once the events queued before have run, while the view shows.
    void QueueFit();
};
