#pragma once
// Table model of the encoding-device page over the page's device list (not owned),
// with the ticked device ids. A device that leaves the list takes its tick with it.

#include <QList>

#include "model_ex.h"
#include "svc_devices.h"
#include "ticked_rows.h"

class EncodeDevModelEx : public ModelEx
{
    Q_OBJECT
public:
    enum Column { ColCheck, ColName, ColIp, ColStatus, ColModel, ColConfig, ColVersion, ColOperation, ColCount };

    EncodeDevModelEx(TableViewEx* view, QList<CDeviceBean>* devices, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

    // Ticks every row the view shows, or clears every tick when all shown rows are
    // ticked already (also with no row shown); then resets the model.
    void CheckAll();
    // The ticked device ids; a reload keeps those still listed (KeepListed), a device
    // deleted is unticked, its id given again later naming another device.
    TickedRows<long long, CDeviceBean>& Ticks() { return m_ticks; }
    const TickedRows<long long, CDeviceBean>& Ticks() const { return m_ticks; }

    // "Online", "Online(server mode)", "Online(bind alarm fail)" or "Offline(<reason>)".
    static QString StatusText(int status);

public slots:
    void OnChangePos(int first, int second);

private:
    QList<CDeviceBean>* m_devices;
    TickedRows<long long, CDeviceBean> m_ticks;
};
