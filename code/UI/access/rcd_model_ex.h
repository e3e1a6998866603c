#pragma once
// Model of the entry/exit table: eleven columns over a copy of the page's records and
// the ticked rows (by row number: a tick stays put when the rows are sorted).

#include <QList>

#include "model_ex.h"
#include "svc_manager.h"
#include "ticked_rows.h"

class RcdViewEx;

class RcdModelEx : public ModelEx
{
    Q_OBJECT
public:
    static const int kColumns = 11;

    RcdModelEx(RcdViewEx* view, const QList<CAcsLog>& records, QObject* parent = nullptr);
    ~RcdModelEx() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

    // Takes a copy of the list when it differs from the one held, then refreshes.
    void SetRecordList(const QList<CAcsLog>& records);
    // Ticks every visible row, or clears the ticks when every row was ticked.
    void ToggleAllChecked();
    TickedRows<int, CAcsLog>& Ticks() { return m_ticks; }
    const QList<CAcsLog>& Records() const { return m_records; }

    // The texts of a record's columns 1 to 10, as the table and the export show them.
    static QString AlarmTypeText(const CAcsLog& log);
    static QString TimeText(const CAcsLog& log);

public slots:
    void OnChangePos(int a, int b);

private:
    QList<CAcsLog> m_records;
    TickedRows<int, CAcsLog> m_ticks;
};
