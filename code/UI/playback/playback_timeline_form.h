#pragma once
// The playback timeline: one channel's recordings of one day on up to three rows (Center,
// Device, Backup) under a zoomable time ruler, with tags, locks, the clip being cut, the
// play position and a date pop-up. A row click asks to play from that time and source.
// A 1000 ms clock asks the page for the play time or, in synchronous playback, runs a
// clock of its own. GUI thread only.

#include <QDate>
#include <QMap>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <list>

#include "svc_player.h"
#include "svc_types.h"

namespace Ui {
class PlayBackTimelineForm;
}

class CustomCalendar;
class RecordResultModel;
class TimelineView;
class TimeLineViewHeader;

class PlayBackTimelineForm : public QWidget
{
    Q_OBJECT
public:
    explicit PlayBackTimelineForm(QWidget* parent = nullptr);
    ~PlayBackTimelineForm() override;

    void Reset();
    void Clear();
    void SetRecords(CHN_ID channel, QDate date, QMap<RECORD_SRC_E, RECORD_LIST>* records, int recordType,
                    int clipStart);
    void SetTags(CHN_ID channel, QDate date, std::list<CPlaybackTagInfo>& tags);
    void SetLocks(CHN_ID channel, QDate date, std::list<CPlaybackLockInfo>& locks);
    void SetPlaySource(RECORD_SRC_E source);
    void ShowSourceRows(bool center, bool device, bool backup);
    void SetPlayTime(N_TIME_T t);
    void GetPlayMarker(int* out);
    void SetDate(QDate date);
    void SetPlaybackType(int type);
    void SetCrossDay(bool on);
    void SetBottomPanelVisible(bool visible);
    void SetTitleVisible(bool visible);
    void SetSearchButtonVisible(bool visible);
    void SetSyncMode(bool on);
    void SetSyncSpeed(tagPlaybackSpeed speed);
    void SetSyncTime(int seconds);
    void SetSyncPaused(bool paused);
    N_TIME_T GetStartTime();
    // The held copy of the last search result, by record source.
    const QMap<RECORD_SRC_E, RECORD_LIST>& GetRecords() const { return m_records; }

    TimelineView* View() const;
    TimeLineViewHeader* Ruler() const;
    int PlayTime() const { return nPlayTime; }
    CHN_ID Channel() const { return m_channel; }
    const std::list<CPlaybackTagInfo>& Tags() const { return m_tags; }
    const std::list<CPlaybackLockInfo>& Locks() const { return m_locks; }

    RECORD_SRC_E nPlaySource = static_cast<RECORD_SRC_E>(0);
    int nClipStartTime = -1;
    int nLockStartTime = -1;
    int nLockEndTime = -1;
    RECORD_SRC_E nSyncSource = static_cast<RECORD_SRC_E>(0);
    CustomCalendar* pCalendar = nullptr;

signals:
    void playRecord(N_TIME_T time, RECORD_SRC_E source);
    void playSyncRecord(N_TIME_T time, RECORD_SRC_E source);
    void get_play_time();
    void sync_play_time(RECORD_SRC_E source, N_TIME_T standardTime, N_TIME_T threshold);
    void date_changed(QDate date);
    void dateChanged(QDate date);
    void sig_strChnName(QString name);
    void click_search();
    void pop_calendar_daliyrec(QDate date);
    void show_lock(CPlaybackLockInfo* pInfo);

public slots:
    void OnPlayRecord(N_TIME_T time, RECORD_SRC_E source);
    void OnHeaderDateChanged(QDate date);
    void OnEditDateChanged(QDate date);
    void OnCalendarPageChanged(int year, int month);
    void OnSetChnName(QString name);
    void OnRepaint();
    void on_btndateEdit_clicked();
    void OnShowLock(CPlaybackLockInfo* pInfo);
    void OnDelLock(CPlaybackLockInfo& oInfo);

private slots:
    void on_pushButton_zoomin_clicked();
    void on_pushButton_zoomout_clicked();
    void on_verticalSlider_valueChanged(int value);
    void OnTimelineWheel(bool up);
    void OnSyncTimeOut();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Refresh();
    void ColourLabels();
    bool LockBeingMarked() const { return nLockStartTime > 0 && nLockEndTime <= 0; }

    Ui::PlayBackTimelineForm* ui;
    CHN_ID m_channel = -1;
    QMap<RECORD_SRC_E, RECORD_LIST> m_records;
    std::list<CPlaybackTagInfo> m_tags;
    std::list<CPlaybackLockInfo> m_locks;
    int nPlayTime = -1;
    bool m_syncMode = false;
    bool m_clockRunning = false;
    int m_clockSpeed = PLAY_SPEED_NORMAL;
    double m_clock = 0;
    int m_tickCounter = 0;
    RecordResultModel* m_model = nullptr;
    QTimer m_timer;
};
