#pragma once
// Table model of a group's cameras over the pane's row list (not owned), with the
// checked device ids in check order.

#include <QList>
#include <QString>
#include <QStringList>

#include "model_ex.h"
#include "svc_types.h"
#include "ticked_rows.h"

// One camera of the shown group.
struct GroupCameraRow {
    QString name;
    QStringList cameras; // a device of several cameras: their names, else empty
    QString address; // the alternative address when set, else the IP address
    int status = 0;
    DEV_ID deviceId = -1;
    ORG_ID groupId = -1;
};

class GroupDevModelEx : public ModelEx
{
    Q_OBJECT
public:
    enum Column { ColCheck, ColName, ColIp, ColStatus, ColCount };

    GroupDevModelEx(TableViewEx* view, QList<GroupCameraRow>* rows, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

    // Empties the checked set; unless every row was checked, then checks the rows the
    // view shows, in row order. Resets the model.
    void ToggleCheckAll();
    TickedRows<DEV_ID, GroupCameraRow>& Ticks() { return m_ticks; }
    const TickedRows<DEV_ID, GroupCameraRow>& Ticks() const { return m_ticks; }

public slots:
    void OnChangePos(int first, int second);

private:
    QList<GroupCameraRow>* m_rows;
    TickedRows<DEV_ID, GroupCameraRow> m_ticks;
};
