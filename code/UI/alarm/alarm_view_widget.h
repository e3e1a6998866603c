#pragma once
// The alarm-linked live view window: the latest alarms that carry linked live video
// (event 4/42), the channels linked to the alarm in view and a live grid playing them,
// each pane closing when its play time has run out. New alarms within a second are
// shown by one refresh. The window observes the library for its whole life; closing it
// only hides it. GUI thread, except Update.

#include <QList>
#include <QMap>
#include <QMutex>
#include <QPoint>
#include <QRect>
#include <QSet>
#include <QWidget>
#include <list>

#include "svc_alarm.h"
#include "svc_observer.h"
#include "svc_types.h"

class AlarmLinkDevModelEx;
class AlarmSrcDevModelEx;
class LiveVideoManager;
class PlayCtrlLayout;
class QModelIndex;
class QTimer;

namespace Ui {
class AlarmViewWidget;
}

class AlarmViewWidget : public QWidget, public IObserver<CEventBean>
{
    Q_OBJECT
public:
    static constexpr int kMaxAlarms = 300;

    AlarmViewWidget(int screen, QWidget* parent = nullptr);
    ~AlarmViewWidget() override;

    int GetScreen() const { return m_nScreen; }
    // While false, new alarms are kept but schedule no refresh.
    bool IsLinkView() const { return m_bShowLinkView; }
    void SetLinkView(bool link) { m_bShowLinkView = link; }
    bool IsFullScreen() const { return m_bFullScreen; }

    // After each login: empties both tables, closes the panes, unlocks, and shows
    // "Locate on Map" only with an e-map right.
    void Reset();

    // Library thread: copies a 4/42 event with its alarm and links and queues it.
    using IObserver<CEventBean>::Update;
    void Update(CEventBean& event) override;

    // State for the pages' tests.
    const QList<CAlarmBean>& GetAlarms() const { return m_alarms; }
    const QList<CHN_ID>& GetShownChannels() const { return m_chnList; }
    const CAlarmBean& GetCurrentAlarm() const { return m_curAlarm; }
    std::list<CLinkLiveBean> GetLinks(long long alarmId) const { return m_linkMap.value(alarmId); }
    // The grid, its panes made first if the window has not shown or played yet.
    LiveVideoManager* GetGrid();
    QTimer* GetPlayTimer() const { return m_pPlayTimer; }
    int GetTickCount() const { return m_nTick; }
    bool IsRefreshPending() const { return m_bRefreshPending; }
    PlayCtrlLayout* GetLayoutChooser() const { return m_pLayout; }

signals:
    void report_event(CEventBean* pEvent);
    void show_alarm_view();
    void show_alarm_record();
    void locate_chn_on_map(CHN_ID chn);

public slots:
    void on_btnLayout_clicked();
    void on_btnFullScreen_clicked();
    void on_btnGotoMap_clicked();
    void on_btnGotoRecord_clicked();
    void OnReportEvent(CEventBean* pEvent);
    void OnLockWindow(bool bLock);
    void OnAutoRefreshWindow(bool bNotAuto);
    void RefreshWindow(const QModelIndex& index);
    void OnTimeout();
    void OnMaximize();
    void OnFullScreen();
    void OnRefresh();

protected:
    void keyReleaseEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    LiveVideoManager* Grid();
    void AddAlarm(const CAlarmBean& alarm, const std::list<CLinkLiveBean>& links);
    void ScheduleRefresh(bool changed);
    void PlayLinkList(const std::list<CLinkLiveBean>& links);
    QList<int> GetExpiredPanes(int tick) const;
    // Frees a queued copy with the alarm and links it carries.
    static void FreeEventCopy(CEventBean* event);
    void SaveNormalGeometry();

    bool m_gridReady = false;
    bool m_bShowLinkView = true;
    bool m_bFullScreen = false;
    Ui::AlarmViewWidget* ui;
    PlayCtrlLayout* m_pLayout;
    AlarmSrcDevModelEx* m_pSrcModel;
    AlarmLinkDevModelEx* m_pLinkModel;
    int m_nScreen;
    QList<CAlarmBean> m_alarms;
    // Links of each listed alarm, by its whole alarm id.
    QMap<long long, std::list<CLinkLiveBean>> m_linkMap;
    QList<CHN_ID> m_chnList;
    bool m_bAutoFollow = true;
    bool m_bLockLayout = false;
    bool m_bRefreshPending = false;
    bool m_bRefreshNeeded = false;
    CAlarmBean m_curAlarm;
    QTimer* m_pPlayTimer;
    QList<int> m_playTimes;
    int m_nTick = 0;
    int m_nLongest = -1;
    bool m_bMaximised = false;
    QPoint m_savedPos;
    QRect m_savedGeometry{0, 0, 1160, 680};
    // Copies emitted but not yet handled; freed with the window.
    QMutex m_pendingMutex;
    QSet<CEventBean*> m_pendingEvents;
};
