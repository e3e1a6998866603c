#pragma once
// Model of the shared devices under local management (DevCloudShare) over the page's
// row list (not owned), with the ticked device ids in tick order. GUI thread only.

#include <QList>

#include "cloud_share_row.h"
#include "model_ex.h"

class CloudShareDevModelEx : public ModelEx
{
    Q_OBJECT
public:
    enum Column {
        ColCheck,
        ColName,
        ColModel,
        ColConfig,
        ColIp,
        ColStatus,
        ColOwner,
        ColValidUntil,
        ColOperation,
        ColCount
    };

    CloudShareDevModelEx(TableViewEx* view, QList<CloudShareRow*>* rows, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    void CheckAllRows();

    QList<long long> checkedIds;

public slots:
    void OnChangePos(int first, int second);

private:
    QList<CloudShareRow*>* m_rows;
};
