#pragma once
// Table of the channels linked to the alarm in view: the pane number (from 1) and the
// channel's name, asked of the library per cell. Reads the owner's list in pane order.

#include <QList>

#include "model_ex.h"
#include "svc_types.h"

class TableViewEx;

class AlarmLinkDevModelEx : public ModelEx
{
    Q_OBJECT
public:
    AlarmLinkDevModelEx(TableViewEx* view, QList<CHN_ID>* channels, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    QList<CHN_ID>* m_pChannels;
    TableViewEx* m_pView;
};
