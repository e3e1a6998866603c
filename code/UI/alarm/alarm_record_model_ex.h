#pragma once
// Table model over an owner's list of alarm records: check, time, source, type,
// level, remarks and preview columns; rows of levels not shown are hidden on the view.
// The preview button of a row opens the source's video in a small window, a child of
// the view; the windows close when the view is hidden. GUI thread only.

#include <QList>
#include <QMap>

#include "model_ex.h"
#include "svc_alarm.h"
#include "svc_types.h"
#include "ticked_rows.h"

class QTableView;
class QWidget;
class WidgetForm;

class ALarmRecordModelEx : public ModelEx
{
    Q_OBJECT
public:
    enum Column { ColCheck, ColTime, ColSource, ColType, ColLevel, ColRemarks, ColPreview, ColCount };

    // The records stay the caller's; rows follow the list at every RefreshModel.
    ALarmRecordModelEx(QTableView* view, QList<CAlarmBean>* records, QObject* parent = nullptr);

    void SetShownLevels(const QList<int>& levels) { m_levels = levels; }
    const QList<int>& ShownLevels() const { return m_levels; }
    // Whole alarm ids of the ticked rows.
    TickedRows<long long, CAlarmBean>& Ticks() { return m_ticks; }
    const TickedRows<long long, CAlarmBean>& Ticks() const { return m_ticks; }
    // The sort applied at every RefreshModel until the operator sorts by a header.
    void SetSort(int column, Qt::SortOrder order)
    {
        m_sortColumn = column;
        m_sortOrder = order;
    }
    void CheckAllRows();

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    // Hides the rows whose level is not shown; the keyword is not used.
    void FilterRows(const QString& keyword) override;

    // Recorded video around the alarm time when the source's device keeps searchable
    // recordings, else live video; one window per source.
    void OpenPlayWindow(long long sourceId, N_TIME_T alarmTime);
    // Moves the window vertically into the view's extent on screen.
    void KeepPlayWindowInView(QWidget* window);
    const QMap<long long, WidgetForm*>& PlayWindows() const { return m_playWnds; }

public slots:
    void OnChangePos(int a, int b);
    // Closes every preview window.
    void hideViewSlot();
    void openPreviewSlot(int row);
    void wdtClosedSelfSlot(WidgetForm* pPlayWdt);

private:
    void FillHeader();

    QList<CAlarmBean>* m_records;
    TickedRows<long long, CAlarmBean> m_ticks;
    QList<int> m_levels;
    QMap<long long, WidgetForm*> m_playWnds;
};
