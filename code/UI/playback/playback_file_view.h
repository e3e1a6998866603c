#pragma once
// The recording-file list of the playback page: channels with their recorded segments,
// the segment that plays marked, and a play button on each segment.

#include <QDate>
#include <QMap>
#include <QModelIndex>
#include <QWidget>

#include "svc_player.h"

namespace Ui {
class PlaybackFileView;
}
class TreeModel;
class TreeViewEx;

using ChannelRecordMap = QMap<CHN_ID, QMap<RECORD_SRC_E, RECORD_LIST>>;

class PlaybackFileView : public QWidget
{
    Q_OBJECT
public:
    explicit PlaybackFileView(QWidget* parent = nullptr);
    ~PlaybackFileView() override;

    // One channel's result of one day, clipped to the day.
    void SetDayRecords(CHN_ID channel, QDate date, QMap<RECORD_SRC_E, RECORD_LIST>* records);
    // Several channels as they are; no segment counts as chosen afterwards.
    void SetRecordMap(ChannelRecordMap& records);
    void GetRecordMap(ChannelRecordMap& out) const;
    void ClearRecords();
    void SetPlaySource(int source);
    // Rebuilds only when time leaves the marked segment.
    void SetPlayTime(int time);
    void RefreshTree();

    // The records of each source that overlap [begin, end], cut to it; every source stays.
    static QMap<RECORD_SRC_E, RECORD_LIST> ClipRecordsToDay(
        const QMap<RECORD_SRC_E, RECORD_LIST>& records, int begin, int end);

    TreeViewEx* View() const;
    TreeModel* Model() const { return m_model; }

signals:
    // Points into this list's own record map, valid until it is next replaced.
    void playRecord(CRecordBean* record);

private slots:
    void OnTreeDoubleClicked(QModelIndex& index);
    void on_pushTreeItemButton(long buttonId, QModelIndex& index);

private:
    Ui::PlaybackFileView* ui;
    TreeModel* m_model = nullptr;
    int m_playTime = -1;
    int m_playSource = 0;
    ChannelRecordMap m_records;
    int m_markedBegin = -1;
    int m_markedEnd = -1;
    CRecordBean m_played;
};
