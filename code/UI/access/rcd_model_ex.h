#pragma once
// Model of the entry/exit table: eleven columns over a copy of the page's records and
// the marked rows (row numbers, which stay put when the rows are sorted).

#include <QList>

#include "model_ex.h"
#include "svc_manager.h"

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
    // Marks every visible row, or clears the marks when every row was marked.
    void ToggleAllChecked();
    QList<int>& MarkedRows() { return m_markedRows; }
    const QList<CAcsLog>& Records() const { return m_records; }

    // The texts of a record's columns 1 to 10, as the table and the export show them.
    static QString AlarmTypeText(const CAcsLog& log);
    static QString TimeText(const CAcsLog& log);

public slots:
    void OnChangePos(int a, int b);

private:
    RcdViewEx* m_rcdView;
    QList<int> m_markedRows;
    QList<CAcsLog> m_records;
};
