#pragma once
// Table model over an owner's list of alarm records: check, time, source, type,
// level, remarks and preview columns; rows of levels not shown are hidden on the view.

#include <QList>

#include "model_ex.h"
#include "svc_alarm.h"

class QTableView;

class ALarmRecordModelEx : public ModelEx
{
    Q_OBJECT
public:
    enum Column { ColCheck, ColTime, ColSource, ColType, ColLevel, ColRemarks, ColPreview, ColCount };

    // The records stay the caller's; rows follow the list at every RefreshModel.
    ALarmRecordModelEx(QTableView* view, QList<CAlarmBean>* records, QObject* parent = nullptr);

    void SetShownLevels(const QList<int>& levels) { m_levels = levels; }
    const QList<int>& ShownLevels() const { return m_levels; }
    const QList<int>& CheckedIds() const { return m_checkedIds; }
    void CheckAllRows();

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    // Hides the rows whose level is not shown; the keyword is not used.
    void FilterRows(const QString& keyword) override;

public slots:
    void OnChangePos(int a, int b);
    // The view was hidden: its preview windows close (none are opened yet).
    void hideViewSlot();
    // The preview button of a row was pressed (the preview window is not built yet).
    void openPreviewSlot(int row);

private:
    void FillHeader();

    QList<CAlarmBean>* m_records;
    QList<int> m_checkedIds;
    QList<int> m_levels;
};
