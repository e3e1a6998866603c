/*
 * Presents a flat table of three fixed rows and, on construction, hands the view the pointers to
 * the data it paints. Those variables belong to the caller and must stay alive while the view uses
 * them.
 */
#include "record_result_model.h"

#include "timeline_view.h"

RecordResultModel::RecordResultModel(TimelineView* view, QMap<RECORD_SRC_E, RECORD_LIST>* records, CHN_ID* channel,
                                     int* playTime, int* clipStart)
    : ModelEx(nullptr)
    , m_timelineView(view)
    , m_records(records)
    , m_channel(channel)
{
    SetCheckColumn(false);
    m_headerLabels << QString();
    if (m_timelineView)
        m_timelineView->SetData(records, channel, playTime, clipStart);
}

int RecordResultModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 3;
}

int RecordResultModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 1;
}

bool RecordResultModel::setData(const QModelIndex& index, const QVariant&, int)
{
    // Reports success for a valid index but stores nothing and emits no dataChanged.
    return index.isValid();
}
