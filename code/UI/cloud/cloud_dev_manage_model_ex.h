#pragma once
// Model of all the account's own devices (DevCloudMineManage) over the page's row list
// (not owned), with its ticks. Status and colour follow the
// cloud's online flag; the filter matches the Status column only. GUI thread only.

#include <QList>

#include "model_ex.h"
#include "svc_devices.h"
#include "ticked_rows.h"

class CloudDevManageModelEx : public ModelEx
{
    Q_OBJECT
public:
    enum Column { ColCheck, ColAdded, ColCloudName, ColLocalName, ColModel, ColIp, ColStatus, ColCount };

    CloudDevManageModelEx(TableViewEx* view, QList<CDeviceBean*>* rows, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    void FilterRows(const QString& keyword) override;
    void CheckAllRows();

    // The ticked device ids in tick order; a reload keeps them (the page drops the ids
    // of devices gone).
    TickedRows<long long, CDeviceBean*>& Ticks() { return m_ticks; }
    const TickedRows<long long, CDeviceBean*>& Ticks() const { return m_ticks; }

public slots:
    void OnChangePos(int first, int second);

private:
    QList<CDeviceBean*>* m_rows;
    TickedRows<long long, CDeviceBean*> m_ticks;
};
