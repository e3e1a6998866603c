#pragma once
// Model of all the account's own devices (DevCloudMineManage) over the page's row list
// (not owned), with the ticked device ids in tick order. Status and colour follow the
// cloud's online flag; the filter matches the Status column only. GUI thread only.

#include <QList>

#include "model_ex.h"
#include "svc_devices.h"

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

    QList<long long> checkedIds;

public slots:
    void OnChangePos(int first, int second);

private:
    QList<CDeviceBean*>* m_rows;
};
