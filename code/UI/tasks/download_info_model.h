#pragma once
// Model of the task window's download table over the window's row list (not owned).
// Eight columns: check box, names, times, progress, and four button columns that the
// delegate paints. Check marks are kept as task ids, so they follow their task.

#include <QList>

#include "download_task_row.h"
#include "model_ex.h"
#include "ticked_rows.h"

class RecordDownloadDelegate;

class DownloadInfoModel : public ModelEx
{
    Q_OBJECT
public:
    DownloadInfoModel(TableViewEx* view, DownloadRowList* rows);
    ~DownloadInfoModel() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

    // Repaints the cells from first to last.
    void RefreshRows(const QModelIndex& first, const QModelIndex& last);
    // The ticked task ids; a task whose row leaves the list is unticked by the caller.
    TickedRows<unsigned int, CDownloadTaskRow>& Ticks() { return m_ticks; }
    RecordDownloadDelegate* Delegate() const { return m_delegate; }

public slots:
    // All rows checked: clears every check; otherwise checks every shown row.
    void CheckAll();

private:
    DownloadRowList* m_rows;
    RecordDownloadDelegate* m_delegate;
    TickedRows<unsigned int, CDownloadTaskRow> m_ticks;
};
