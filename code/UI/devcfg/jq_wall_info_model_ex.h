#pragma once
// Rows of the keyboard page's wall section: check, keyboard number and wall text of
// each entry of the section's list. A row is ticked by its number.

#include <QList>

#include "model_ex.h"
#include "svc_keyboard.h"
#include "ticked_rows.h"

class JQWallInfoModelEx : public ModelEx
{
    Q_OBJECT
public:
    JQWallInfoModelEx(TableViewEx* view, QList<CNetKBJQWallInfo>* records, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

    // Checks the visible rows, or clears every check once all rows are checked.
    void ToggleCheckAll();
    TickedRows<int, CNetKBJQWallInfo>& Ticks() { return m_ticks; }

public slots:
    void OnChangePos(int first, int second);

private:
    QList<CNetKBJQWallInfo>* m_records;
    TickedRows<int, CNetKBJQWallInfo> m_ticks;
};
