#pragma once
// Model of all devices shared with the account (DevCloudShareManage) over the page's
// row list (not owned), with its ticks. Status and colour
// follow the cloud's online flag; the filter matches the Status column only.

#include <QList>

#include "cloud_share_row.h"
#include "model_ex.h"
#include "ticked_rows.h"

class CloudShareDevManageModelEx : public ModelEx
{
    Q_OBJECT
public:
    enum Column { ColCheck, ColAdded, ColName, ColModel, ColIp, ColOwner, ColValidUntil, ColStatus, ColCount };

    CloudShareDevManageModelEx(TableViewEx* view, QList<CloudShareRow*>* rows, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    void FilterRows(const QString& keyword) override;
    void CheckAllRows();

    // The ticked device ids in tick order; a reload keeps them (the page drops the ids
    // of devices gone).
    TickedRows<long long, CloudShareRow*>& Ticks() { return m_ticks; }
    const TickedRows<long long, CloudShareRow*>& Ticks() const { return m_ticks; }

public slots:
    void OnChangePos(int first, int second);

private:
    QList<CloudShareRow*>* m_rows;
    TickedRows<long long, CloudShareRow*> m_ticks;
};
