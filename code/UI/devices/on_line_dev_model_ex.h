#pragma once
// Rows of the discovery panel: one discovered device each, with its tick (by the device:
// serial number, address and port) and whether the system already manages its address.

#include <QList>

#include "model_ex.h"
#include "svc_discovery.h"
#include "ticked_rows.h"

struct OnLineDevItem {
    CDiscoveryBean bean;
    bool added = false;
};

class OnLineDevModelEx : public ModelEx
{
    Q_OBJECT
public:
    // rows is the panel's shown list; neither is owned.
    OnLineDevModelEx(TableViewEx* view, QList<OnLineDevItem*>* rows);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

    // With a visible row unticked: ticks the visible rows and unticks the hidden ones;
    // otherwise unticks every row.
    void CheckAllRows();
    TickedRows<CDiscoveryBean, OnLineDevItem*>& Ticks() { return m_ticks; }

public slots:
    void OnChangePos(int first, int second);

private:
    QList<OnLineDevItem*>* m_rows;
    TickedRows<CDiscoveryBean, OnLineDevItem*> m_ticks;
};
