#pragma once
// Model of the device status table over the window's shown rows (not owned).

#include <QList>

#include "dev_status_bean.h"
#include "model_ex.h"

class EncodeDevStatusModelEx : public ModelEx
{
    Q_OBJECT

public:
    // bool: a device row.
    static const int kDeviceRowRole = 255;
    // int, column 0: 0 no expander, 1 collapsed, 2 expanded.
    static const int kExpanderRole = 256;

    EncodeDevStatusModelEx(TableViewEx* view, QList<CDevStatusBean>* rows, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    // The "Device Type" text of a device row.
    static QString TypeText(const CDeviceBean& device);

private:
    QVariant Display(const CDevStatusBean& row, int column) const;
    QString DiskText(const CDiskListInfo& disks) const;

    QList<CDevStatusBean>* m_rows;
};
