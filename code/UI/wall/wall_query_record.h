#pragma once
// The "Search Recording" dialog of one wall sub-window: a calendar that marks the days
// holding recordings of the channel, the chosen day's recordings on a timeline, a
// preview pane to play them, and a start time that OK accepts when a recording of the
// chosen source runs from it (or begins later that day). Searches, month marks and the
// preview go through the preview pane's playback manager and its worker thread; the
// dialog itself calls no library operation. Kept by its sub-window and reused:
// SetChannel, exec(), then the accessors. GUI thread only.

#include <QDate>
#include <QMap>

#include "dialog_ex.h"
#include "svc_player.h"
#include "svc_record_month.h"

namespace Ui {
class WallQueryRecord;
}

class VideoPlay;
class VideoPlaybackMgr;

class WallQueryRecord : public DialogEx
{
    Q_OBJECT
public:
    explicit WallQueryRecord(QWidget* parent = nullptr);
    ~WallQueryRecord() override;

    // Closes the preview, asks the shown month's marks and searches the selected day.
    void SetChannel(CHN_ID lChnId);
    QDate GetDate() const { return m_oDate; }
    N_TIME_T GetStartTime() const { return m_lStartTime; }
    RECORD_SRC_E GetRecordSrc() const { return m_enRecordSrc; }
    // The day's recordings as OK copied them and the record source; nothing without a source.
    void GetRecordList(QMap<RECORD_SRC_E, RECORD_LIST>& mapRecords, RECORD_SRC_E& enSrc);

    // Whether a recording of the source runs from the time, or begins after it on the
    // chosen day; on success the start time is the later of the two. Otherwise the
    // notice "No recording for the specified time.".
    bool CheckRecordAt(RECORD_SRC_E enSrc, N_TIME_T lTime);
    // Moves the speed slider to the wall speed code's position; another code changes nothing.
    void SetSpeedByCode(int nCode);
    void RefreshMonthMarks();

public slots:
    void OnDateChanged(QDate oDate);
    void OnPlayRecord(N_TIME_T lTime, RECORD_SRC_E enSrc);
    void OnSetPlayPos(N_TIME_T lTime, int nId);
    void OnRefreshRecord(QDate& oDate, QMap<RECORD_SRC_E, RECORD_LIST>* pRecords, int nId);
    void OnGetPlayTime();
    void OnPlayWndRecord(int nPaneId);
    void OnRefreshDailyRecResult(CRecMonthResult& oRecMonthResult);

private slots:
    void OnClickPause();
    void OnClickPlay();
    void OnClickStop();
    void OnSpeedPlay(int nPos);
    void RefreshStatus();
    void on_btnOK_clicked();
    void on_btnCancel_clicked();
    void OnCalendarCurrentPageChanged(int nYear, int nMonth);
    void OnFinshRecPlay(RECORD_SRC_E enPlaySrc, int nPanelId);
    void OnFinishClosePlayback();

protected:
    void hideEvent(QHideEvent* event) override;

private:
    VideoPlaybackMgr* PlaybackMgr() const;
    // Starts the preview at the day and the time edit's time on the source the day offers.
    void PlayFromTimeEdit();
    void ClosePreview();
    N_TIME_T TimeEditTime() const;

    Ui::WallQueryRecord* ui;
    VideoPlay* m_pPreview = nullptr;
    CHN_ID m_lChnId = -1;
    QDate m_oDate;
    N_TIME_T m_lStartTime = 0;
    RECORD_SRC_E m_enRecordSrc = RECORD_SRC_DEVICE;
    QMap<RECORD_SRC_E, RECORD_LIST> m_mapRecords;
};
