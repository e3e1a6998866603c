#pragma once
// Table model of the alarm history page over the page's record list: eleven columns,
// the ticked alarm ids and the alarms known to have no picture (whole 64-bit ids).

#include <QList>

#include "model_ex.h"
#include "svc_alarm.h"
#include "svc_types.h"
#include "ticked_rows.h"

class QTableView;

class ALarmHistoryModelEx : public ModelEx
{
    Q_OBJECT
public:
    enum Column {
        ColCheck,
        ColTime,
        ColSource,
        ColType,
        ColLevel,
        ColRemarksHidden,
        ColStatus,
        ColAckUser,
        ColAckTime,
        ColRemarks,
        ColPreview,
        ColCount
    };

    // The records stay the caller's; rows follow the list at every RefreshModel.
    ALarmHistoryModelEx(QTableView* view, QList<CAlarmBean>* records, QObject* parent = nullptr);

    TickedRows<long long, CAlarmBean>& Ticks() { return m_ticks; }
    const TickedRows<long long, CAlarmBean>& Ticks() const { return m_ticks; }
    const QList<long long>& NoPictureIds() const { return m_noPictureIds; }
    // Checks every visible row, or unchecks all when every record was checked.
    void CheckAllRows();

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

signals:
    void openPictureSignal(long long sourceId, N_TIME_T time, ALARM_TYPE_E type);

public slots:
    void OnChangePos(int a, int b);
    void getAlarmInfoSlot(int row);
    void openPictureResultSlot(long long sourceId, N_TIME_T time, ALARM_TYPE_E type, bool hasPicture);

private:
    QList<CAlarmBean>* m_records;
    TickedRows<long long, CAlarmBean> m_ticks;
    QList<long long> m_noPictureIds;
};
