#pragma once
// The rights table of the user dialog: one row per right with a check box. The rows
// belong to the dialog; the model keeps only the marks (checked codes) and the hover row.

#include <QAbstractTableModel>
#include <QList>
#include <QStringList>

#include "ticked_rows.h"

class PrivilegeView;

// One row of the rights table: a right code and its text.
struct PrivilegeItem {
    int nCode = -1;
    QString strText;
};

class PrivilegeModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    PrivilegeModel(PrivilegeView* view, QList<PrivilegeItem>* rows, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // Header of column 0: marks every shown row, or clears every mark when all rows are marked.
    void ToggleAllChecks();
    void SetHoverRow(int row);

    // The ticked right codes.
    TickedRows<int, PrivilegeItem>& Ticks() { return m_ticks; }
    const TickedRows<int, PrivilegeItem>& Ticks() const { return m_ticks; }
    bool AllChecked() const { return m_allChecked; }
    // Shows rows and marks changed in bulk.
    void Reset()
    {
        beginResetModel();
        endResetModel();
    }

private:
    QList<PrivilegeItem>* m_rows;
    bool m_allChecked = false;
    PrivilegeView* m_view;
    TickedRows<int, PrivilegeItem> m_ticks;
    int m_hoverRow = -1;
    QStringList m_headers;
};
