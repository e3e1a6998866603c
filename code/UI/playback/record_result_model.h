#pragma once
// The timeline's model: always three rows (Center, Device, Backup) in one column. It keeps
// no data; the row painter reads the timeline widget's fields through pointers.

#include <QMap>

#include "model_ex.h"
#include "svc_player.h"
#include "svc_types.h"

class TimelineView;

class RecordResultModel : public ModelEx
{
    Q_OBJECT
public:
    RecordResultModel(TimelineView* view, QMap<RECORD_SRC_E, RECORD_LIST>* records, CHN_ID* channel, int* playTime,
                      int* clipStart);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

private:
    TimelineView* m_timelineView = nullptr;
    QMap<RECORD_SRC_E, RECORD_LIST>* m_records = nullptr;
    CHN_ID* m_channel = nullptr;
};
