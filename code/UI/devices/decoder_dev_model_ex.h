#pragma once
// Table model of the decoding-device page over the page's device list (not owned),
// with the ticked device ids in tick order. A device that leaves the list takes its tick
// with it.

#include <QList>

#include "model_ex.h"
#include "svc_devices.h"
#include "ticked_rows.h"

class DecoderDevModelEx : public ModelEx
{
    Q_OBJECT
public:
    enum Column { ColCheck, ColName, ColIp, ColModel, ColType, ColStatus, ColCount };

    DecoderDevModelEx(TableViewEx* view, QList<CDeviceBean>* devices, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

    // Clears every tick; unless all listed devices were ticked, then ticks the rows the
    // view shows, in row order. Resets the model.
    void ToggleCheckAll();
    // The ticked device ids; a reload keeps those still listed (KeepListed), a device
    // deleted is unticked, its id given again later naming another device.
    TickedRows<long long, CDeviceBean>& Ticks() { return m_ticks; }
    const TickedRows<long long, CDeviceBean>& Ticks() const { return m_ticks; }

    // "KVJ" and "TMQ" for the decoder codes 128 and 129, otherwise empty.
    static QString TypeText(const CDeviceBean& dev);

public slots:
    void OnChangePos(int first, int second);

private:
    QList<CDeviceBean>* m_devices;
    TickedRows<long long, CDeviceBean> m_ticks;
};
