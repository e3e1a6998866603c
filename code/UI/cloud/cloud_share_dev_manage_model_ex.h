#pragma once
// Model of all devices shared with the account (DevCloudShareManage) over the page's
// row list (not owned), with the ticked device ids in tick order. Status and colour
// follow the cloud's online flag; the filter matches the Status column only.

#include <QList>

#include "cloud_share_row.h"
#include "model_ex.h"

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

    QList<long long> checkedIds;

public slots:
    void OnChangePos(int first, int second);

private:
    QList<CloudShareRow*>* m_rows;
};
