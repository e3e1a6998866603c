#pragma once
// Base of the client's list models. A subclass keeps its row records itself, answers
// rowCount, columnCount and the display role, appends its header labels in its
// constructor and calls RefreshModel after every change of its rows.
//
// Sorting never moves data here: sort() asks the subclass to swap two adjacent rows
// by emitting changePos(first, first + 1) and reads the cells again right after, so
// the subclass must connect changePos directly and swap before the signal returns.
// A model that does not connect it cannot be sorted. GUI thread only.

#include <QAbstractTableModel>
#include <QStringList>

class TableViewEx;

class ModelEx : public QAbstractTableModel
{
    Q_OBJECT
public:
    // The view (may be null, not owned) is given check boxes in column 0 and its
    // mouse_over_reset() clears the hover row. The owner sets the model on the view.
    explicit ModelEx(TableViewEx* view, QObject* parent = nullptr);

    void SetCheckColumn(bool checkColumn);
    // The row under the mouse, from the view's entered(QModelIndex); -1 none.
    void SetHoverRow(int row);
    // The column compared as IPv4 addresses when sorting; -1 none.
    void SetIpColumn(int column);
    // The column compared as whole numbers when sorting; -1 none.
    void SetNumberColumn(int column);
    // Resets the model, then applies the last filter keyword and the last sort.
    void RefreshModel();

    // Background by current/hover/other row and the text colour; nothing else.
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // Stable bubble sort carried out by the subclass through changePos.
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;
    // Hides every row of the view in which no column contains the keyword (any case).
    virtual void FilterRows(const QString& keyword);

signals:
    void changePos(int first, int second);

public slots:
    void OnMouseLeaveView();

protected:
    TableViewEx* m_view = nullptr;
    bool m_checkColumn = true;
    int m_hoverRow = -1;
    QStringList m_headerLabels;
    QString m_keyword;
    int m_sortColumn = -1;
    int m_sortOrder = Qt::AscendingOrder;
    int m_ipColumn = -1;
    int m_numberColumn = -1;

private:
    // Negative when a sorts before b, 0 when equal, positive after.
    int CompareCells(const QModelIndex& a, const QModelIndex& b) const;
};
