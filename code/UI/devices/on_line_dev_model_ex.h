#pragma once
// Rows of the discovery panel: one discovered device each, with its check box and
// whether the system already manages its address.

#include <QList>

#include "model_ex.h"
#include "svc_discovery.h"

struct OnLineDevItem {
    CDiscoveryBean bean;
    bool checked = false;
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

    // With a visible row unchecked: checks the visible rows and unchecks the hidden
    // ones; otherwise unchecks every row.
    void CheckAllRows();

public slots:
    void OnChangePos(int first, int second);

private:
    bool Hidden(int row) const;

    QList<OnLineDevItem*>* m_rows;
};
