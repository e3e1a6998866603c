#pragma once
// Table of the alarms with linked live video: source, type and time of each alarm of
// the owner's list, newest first. Reads the list; the owner refreshes after changes.

#include <QList>

#include "model_ex.h"
#include "svc_alarm.h"

class TableViewEx;

class AlarmSrcDevModelEx : public ModelEx
{
    Q_OBJECT
public:
    AlarmSrcDevModelEx(TableViewEx* view, QList<CAlarmBean>* alarms, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    TableViewEx* m_pView;
    QList<CAlarmBean>* m_pAlarms;
};
